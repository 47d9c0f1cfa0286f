// The parameter pages as a view of the device model: mapping, selector positions, unit
// labels, speed-constraint hooks, language changes, page tool buttons and resets.
#include "mainwindowaccess.h"

#include "clock.h"
#include "gradrrec.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "modalboxes.h"
#include "moderec.h"
#include "powrrec.h"
#include "setvrec.h"
#include "spyrec.h"
#include "srvrec.h"
#include "windowtestmain.h"

#include <QPushButton>

#include <functional>
#include <memory>

using Access = MainWindowTestAccess;
using Value = std::function<QVariant(QorvFrame &)>;
// QTest::addColumn() and QFETCH need the type to be known to Qt's meta-type system. The macro has
// to stand outside any namespace, hence its place before the unnamed one.
Q_DECLARE_METATYPE(Value)

namespace {

// Number of connections of a signal, read through QObject's protected accessor.
struct Receivers : QObject
{
    static int of(const QObject *sender, const char *signal)
    {
        // Named through the derived class, the protected member can be reached, yet the pointer
        // has QObject's type and so works on any sender. `signal` must come from the SIGNAL()
        // macro.
        return (sender->*(&Receivers::receivers))(signal);
    }
};

// The box that each page button shows when no sign is connected.
const char kNoDevice[] = "Opération impossible, aucun matériel n'est connecté";

} // namespace

class TestParameterPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void roundTrip_data();
    void roundTrip();
    void customModeWins();
    void shownFieldsGoBackToTheirMode();
    void smileDurationPatch_data();
    void smileDurationPatch();
    void serverLines();
    void units_data();
    void units();
    void knurlPositions_data();
    void knurlPositions();
    void speedConstraintAttachedOnce();
    void languageChangeKeepsEdits();
    void pageButtonsAfterLanguageChanges_data();
    void pageButtonsAfterLanguageChanges();
    void resets_data();
    void resets();
    void resetMenuAction();

private:
    QorvFrame &frame() { return Access::frame(*m_window); }
    void showMode(int position);

    std::unique_ptr<MainWindow> m_window;
};

void TestParameterPages::initTestCase()
{
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestParameterPages::init()
{
    MessageCapture quiet;
    // The window is shared by all the tests, so each one starts from the model's defaults with the
    // first position, mode 1, on the pages.
    frame().init();
    showMode(0);
}

void TestParameterPages::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

// The "Revendeur" page on a position, the model on its mode (as the position change does).
void TestParameterPages::showMode(int position)
{
    // Selecting the position already shown emits no signal, so the mode and the pages are also set
    // by hand below. This makes the result the same whatever position was shown before.
    m_window->tab2_comboBox_position->setCurrentIndex(position);
    frame().setMode(m_window->getRealKnurl(position));
    m_window->mapFrameToGui(&frame());
}

void TestParameterPages::roundTrip_data()
{
    QTest::addColumn<Value>("value");
    QTest::addColumn<QVariant>("set");
    // Builds a reader for one speed of one mode. The getters take the mode as argument, so the
    // result does not depend on the mode the model is on.
    const auto speedOf = [](int mode, ushort (SetvRec::*get)(int) const) {
        return Value([mode, get](QorvFrame &f) { return QVariant(int((f.setvRecord()->*get)(mode))); });
    };
    // The second column repeats what roundTrip() writes by hand, so a value changed in one place
    // must be changed in the other.
    QTest::newRow("mode 4 threshold") << speedOf(4, &SetvRec::getSpeedThreshold) << QVariant(64);
    QTest::newRow("mode 4 maximum") << speedOf(4, &SetvRec::getMaxDisplaySpeed) << QVariant(120);
    QTest::newRow("mode 4 relay") << speedOf(4, &SetvRec::getRelaySpeedThreshold) << QVariant(150);
    QTest::newRow("mode 1 threshold") << speedOf(1, &SetvRec::getSpeedThreshold) << QVariant(33);
    QTest::newRow("mode 1 blinking") << speedOf(1, &SetvRec::getBlinkingDisplaySpeed) << QVariant(44);
    QTest::newRow("mode 1 speed display") << speedOf(1, &SetvRec::getSpeedDisplayDuration) << QVariant(9);
    QTest::newRow("points speed 2") << Value([](QorvFrame &f) { return QVariant(int(f.getPointsSpeed(2))); })
                                    << QVariant(45);
    QTest::newRow("gain") << Value([](QorvFrame &f) { return QVariant(int(f.gradrRecord()->getGain())); })
                          << QVariant(77);
    QTest::newRow("shutdown") << Value([](QorvFrame &f) { return QVariant(int(f.getAutoShutdown())); }) << QVariant(6);
    QTest::newRow("battery low") << Value([](QorvFrame &f) { return QVariant(int(f.powrRecord()->getLowThreshold())); })
                                 << QVariant(111);
    QTest::newRow("power level") << Value([](QorvFrame &f) { return QVariant(int(f.getPowerLevelThreshold())); })
                                 << QVariant(119);
    QTest::newRow("test stop") << Value([](QorvFrame &f) { return QVariant(f.getTestSpeedStop()); }) << QVariant(150);
    QTest::newRow("bus level 2") << Value([](QorvFrame &f) { return QVariant(f.getBusLevel2()); }) << QVariant("TTL");
    // roundTrip() does not set level 3: the row checks that it stays "232" while level 2 goes to
    // "TTL".
    QTest::newRow("bus level 3") << Value([](QorvFrame &f) { return QVariant(f.getBusLevel3()); }) << QVariant("232");
    QTest::newRow("unit") << Value([](QorvFrame &f) { return QVariant(int(f.modeRecord()->getUnit())); }) << QVariant(1);
    QTest::newRow("speed reference") << Value([](QorvFrame &f) { return QVariant(int(f.modeRecord()->getSpeedReference())); })
                                     << QVariant(1);
    QTest::newRow("time slots") << Value([](QorvFrame &f) { return QVariant(f.modeRecord()->getFlashEnabled()); })
                                << QVariant(true);
    QTest::newRow("dynamic") << Value([](QorvFrame &f) { return QVariant(f.isDynamicDisplayEnabled()); }) << QVariant(true);
    QTest::newRow("flash") << Value([](QorvFrame &f) { return QVariant(f.isFlashEnabled()); }) << QVariant(false);
    QTest::newRow("both ways") << Value([](QorvFrame &f) { return QVariant(int(f.getStatisticsDirectionMode())); })
                               << QVariant(1);
    QTest::newRow("spy mode") << Value([](QorvFrame &f) { return QVariant(int(f.spyRecord()->getSpyMode())); })
                              << QVariant(1);
    QTest::newRow("name") << Value([](QorvFrame &f) { return QVariant(f.getDeviceName().trimmed()); })
                          << QVariant("CARREFOUR");
}

void TestParameterPages::roundTrip()
{
    QFETCH(Value, value);
    QFETCH(QVariant, set);
    // A model filled by hand, as a read would leave it.
    QorvFrame &f = frame();
    // The setters of the speed record write into the current mode, so the mode is chosen before
    // each group. The model ends on mode 1, the one the "Revendeur" page then shows.
    f.setMode(4);
    f.setvRecord()->setSpeedThreshold(64);
    f.setvRecord()->setMaxDisplaySpeed(120);
    f.setvRecord()->setRelaySpeedThreshold(150);
    f.setMode(1);
    f.setvRecord()->setSpeedThreshold(33);
    f.setvRecord()->setBlinkingDisplaySpeed(44);
    f.setvRecord()->setSpeedDisplayDuration(9);
    f.setPointsSpeed(2, 45);
    f.gradrRecord()->setGain(77);
    f.setAutoShutdown(6);
    f.powrRecord()->setLowThreshold(111);
    f.setPowerLevelThreshold(119);
    f.setTestSpeedStop(150);
    f.setBusLevel2Ttl(true);
    f.modeRecord()->setUnit(1);
    f.modeRecord()->setSpeedReference(1);
    f.modeRecord()->setFlashEnabled(true);
    f.setDynamicDisplayEnabled(true);
    f.setFlashEnabled(false);
    f.setStatisticsDirectionMode(1);
    f.spyRecord()->setSpyMode(1);
    f.setDeviceName(QStringLiteral("CARREFOUR"));
    // Checks the row itself before the pages come in: a failure here means that the table and the
    // lines above disagree, not that the mapping is wrong.
    QCOMPARE(value(f), set);

    MessageCapture quiet;
    ModalBoxes spyModeBox; // the fill announces a sign in spy mode
    m_window->mapFrameToGui(&f);
    // Collected into a model that starts elsewhere: every value comes from the pages.
    QorvFrame collected;
    // Starts on the mode the pages were filled with; its other values are defaults, so an entry
    // that is not collected shows up as a difference.
    collected.setMode(1);
    m_window->collectFrameFromGui(&collected);
    QCOMPARE(value(collected), set);
}

void TestParameterPages::customModeWins()
{
    MessageCapture quiet;
    showMode(5); // "Position custom": mode 4 on both pages
    // Both fields stand for the threshold of mode 4. They are given 90 and 60, and the check shows
    // that the gb1 field has the last word.
    m_window->gb5_spinBox_2->setValue(90);
    m_window->gb1_spinBox_2->setValue(60);
    m_window->collectFrameFromGui(&frame());
    QCOMPARE(int(frame().setvRecord()->getSpeedThreshold(4)), 60);
}

void TestParameterPages::shownFieldsGoBackToTheirMode()
{
    MessageCapture quiet;
    // GetIhmKnurl() turns mode 2 into its position in the list, which is what showMode() expects.
    showMode(m_window->GetIhmKnurl(2));
    // Kept to prove that collecting does not write the edited 33 into mode 3, the mode the model
    // is moved to below.
    const ushort modeThree = frame().setvRecord()->getMinDisplaySpeed(3);
    m_window->gb5_spinBox_1->setValue(33);
    m_window->gb7_spinBox_3->setValue(7);
    // The model's mode moved without the pages being filled again: the fields still show
    // mode 2, and go back into mode 2 only.
    frame().setMode(3);
    m_window->collectFrameFromGui(&frame());
    QCOMPARE(int(frame().setvRecord()->getMinDisplaySpeed(2)), 33);
    QCOMPARE(int(frame().setvRecord()->getSmileDisplayDuration(2)), 7);
    QCOMPARE(frame().setvRecord()->getMinDisplaySpeed(3), modeThree);
    // Collecting may change the mode while it stores the fields, but must leave the model on the
    // mode it found.
    QCOMPARE(frame().getMode(), 3);
}

void TestParameterPages::smileDurationPatch_data()
{
    QTest::addColumn<bool>("smile");
    QTest::addColumn<int>("duration");
    // With the smile display on, a duration of 0 is replaced by 4 in every mode; with it off, 0 is
    // kept.
    QTest::newRow("smile on, no duration") << true << 4;
    QTest::newRow("smile off") << false << 0;
}

void TestParameterPages::smileDurationPatch()
{
    QFETCH(bool, smile);
    QFETCH(int, duration);
    // All seven modes are set to 0, not just the shown one, because the replacement is checked for
    // each of them. showMode(0) then brings the model back to mode 1.
    for (int mode = 1; mode <= 7; ++mode) {
        frame().setMode(mode);
        frame().setvRecord()->setSmileDisplayDuration(0);
    }
    MessageCapture capture;
    showMode(0);
    (smile ? m_window->gb2_radioButton_3 : m_window->gb2_radioButton_4)->setChecked(true);
    m_window->collectFrameFromGui(&frame());
    // The log line must appear when the smile is on and must not when it is off, which shows that
    // the 4 comes from this step and not from a field.
    QCOMPARE(capture.contains(QStringLiteral("Patch #1 - smile display duration")), smile);
    for (int mode = 1; mode <= 7; ++mode)
        QCOMPARE(int(frame().setvRecord()->getSmileDisplayDuration(mode)), duration);
}

void TestParameterPages::serverLines()
{
    MessageCapture quiet;
    m_window->mapFrameToGui(&frame());
    // No main server yet: the port proposed is 8025.
    QCOMPARE(m_window->gb53_lineEdit_1->text(), QString());
    QCOMPARE(m_window->gb53_spinBox_1->value(), 8025);

    m_window->gb53_lineEdit_1->setText(QStringLiteral("srv.example.net"));
    m_window->gb53_spinBox_1->setValue(8000);
    // The middle line is left empty on purpose, between two filled ones.
    m_window->gb53_lineEdit_2->clear();
    m_window->gb53_lineEdit_3->setText(QStringLiteral("third.example.net"));
    m_window->gb53_spinBox_3->setValue(9001);
    m_window->collectFrameFromGui(&frame());
    // Ports are written with five digits, so 8000 becomes "08000". The empty second line gives no
    // entry, and the third server follows the first directly.
    QCOMPARE(frame().getDirectives(),
             QStringList({QStringLiteral("srv.example.net:08000"), QStringLiteral("third.example.net:09001")}));
    // The server command is built from the server record: the edit reaches it.
    QCOMPARE(frame().serverRecord()->getAddress(), QStringLiteral("srv.example.net:08000"));
    // The third server does not move up into the second record: that one stays empty, although the
    // list above has closed the gap.
    QCOMPARE(frame().secondaryServerRecord()->getServer(), QString());
}

void TestParameterPages::units_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("km/h") << 0 << "Km/h";
    QTest::newRow("mph") << 1 << "Mph";
    // A unit other than 0 and 1 is shown as Km/h.
    QTest::newRow("no unit") << 2 << "Km/h";
}

void TestParameterPages::units()
{
    QFETCH(int, unit);
    QFETCH(QString, text);
    MessageCapture quiet;
    // Goes through another unit first: 1 before the 0 row, 0 before the others. Without it the
    // Km/h row would pass on labels that were never updated.
    m_window->updateUnits(short(unit == 0 ? 1 : 0));
    m_window->updateUnits(short(unit));
    for (QLabel *label : {m_window->gb1_label_06, m_window->gb5_label_18, m_window->gb8_label_10, m_window->gb16_label_4})
        QCOMPARE(label->text(), text);
}

void TestParameterPages::knurlPositions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("mode");
    QTest::newRow("position 1") << 0 << 1;
    // The positions do not follow the mode numbers: the fourth and fifth select modes 6 and 7, and
    // the two custom ones modes 4 and 5.
    QTest::newRow("position 4") << 3 << 6;
    QTest::newRow("position 5") << 4 << 7;
    QTest::newRow("custom") << 5 << 4;
    QTest::newRow("custom bis") << 6 << 5;
    // An index past the end of the list gives mode 0, which is no mode of the sign.
    QTest::newRow("beyond the list") << 7 << 0;
}

void TestParameterPages::knurlPositions()
{
    QFETCH(int, index);
    QFETCH(int, mode);
    MessageCapture quiet;
    QCOMPARE(m_window->getRealKnurl(index), mode);
    // Back from the mode; mode 5 and the unknown mode 0 both give the last position.
    QCOMPARE(m_window->GetIhmKnurl(mode), mode == 0 ? 6 : index);
}

void TestParameterPages::speedConstraintAttachedOnce()
{
    MessageCapture capture;
    // Brings the hooks to a known state, whether or not the window had attached them; the second
    // call then has nothing to detach and must say so in the log.
    m_window->speedConstraintMode(false);
    QCOMPARE(Receivers::of(m_window->gb1_spinBox_2, SIGNAL(editingFinished())), 0);
    m_window->speedConstraintMode(false);
    QVERIFY(capture.contains(QStringLiteral("speedConstraint already disabled - continue")));
    m_window->speedConstraintMode(true);
    // Asked for twice in a row: the counts below must stay at 1, or the constraint would run twice
    // for one edit.
    m_window->speedConstraintMode(true);
    QCOMPARE(Receivers::of(m_window->gb1_spinBox_2, SIGNAL(editingFinished())), 1);
    QCOMPARE(Receivers::of(m_window->gb1_horizontalSlider_6, SIGNAL(sliderMoved(int))), 1);
    // Not every field of the group takes part: this one stays without a connection even with the
    // constraint on.
    QCOMPARE(Receivers::of(m_window->gb1_spinBox_5, SIGNAL(editingFinished())), 0);
}

void TestParameterPages::languageChangeKeepsEdits()
{
    MessageCapture quiet;
    showMode(1); // mode 2 on the "Revendeur" page
    // The two fields belong to different pages and get different values, so a mix-up between them
    // would show.
    m_window->gb5_spinBox_2->setValue(77);
    m_window->gb1_spinBox_2->setValue(66);
    m_window->installTranslator(QString());
    // Lets any language event still waiting in the queue reach the window before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(m_window->tab2_comboBox_position->currentIndex(), 1);
    QCOMPARE(frame().getMode(), 2);
    QCOMPARE(m_window->gb5_spinBox_2->value(), 77);
    QCOMPARE(m_window->gb1_spinBox_2->value(), 66);
    // The edit has also reached the model, under mode 2, and does not just remain in the field.
    QCOMPARE(int(frame().setvRecord()->getSpeedThreshold(2)), 77);
}

void TestParameterPages::pageButtonsAfterLanguageChanges_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("send page 1") << "tb1_toolButton_4";
    QTest::newRow("send page 2") << "tb2_toolButton_4";
    QTest::newRow("send page 3") << "tb3_toolButton_4";
    QTest::newRow("reload page 1") << "tb1_toolButton_6";
    QTest::newRow("reload page 2") << "tb2_toolButton_6";
    QTest::newRow("reload page 3") << "tb3_toolButton_6";
    QTest::newRow("reload statistics") << "gb45_toolButton_2";
    QTest::newRow("reload summary") << "gb52_toolButton_2";
    QTest::newRow("send diagnostics") << "gb53_toolButton_5";
    QTest::newRow("send messages") << "gb23_pushButton_send";
    QTest::newRow("test page 1") << "tb1_toolButton_5";
    QTest::newRow("test page 2") << "tb2_toolButton_5";
    QTest::newRow("test page 3") << "tb3_toolButton_5";
    QTest::newRow("test messages page") << "tb4_toolButton_13";
    QTest::newRow("send messages to the display") << "tb4_toolButton_12";
}

void TestParameterPages::pageButtonsAfterLanguageChanges()
{
    QFETCH(QString, button);
    MessageCapture quiet;
    m_window->installTranslator(QString());
    m_window->installTranslator(QString());
    QCoreApplication::processEvents();
    // Without a sign both slots say so once: one box per connection. The buttons that need
    // a sign are disabled without one; the count of connections is what is checked here.
    ModalBoxes boxes;
    // Looked up as QAbstractButton because the rows name both tool buttons and a push button.
    auto *pageButton = m_window->findChild<QAbstractButton *>(button);
    pageButton->setEnabled(true);
    pageButton->click();
    QCOMPARE(boxes.boxes(), QStringList{QString::fromUtf8(kNoDevice)});
}

void TestParameterPages::resets_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("firstReset");
    QTest::addColumn<int>("lastReset");
    QTest::addColumn<bool>("factory");
    QTest::newRow("customer page") << 1 << "Oui" << 4 << 7 << false;
    QTest::newRow("reseller page") << 2 << "Oui" << 1 << 3 << false;
    QTest::newRow("factory page") << 3 << "Oui" << 1 << 7 << true;
    QTest::newRow("summary page") << 7 << "Oui" << 1 << 7 << true;
    // The range from 0 to -1 is empty, so no mode counts as reset and `anyReset` below is false.
    QTest::newRow("answer Non") << 3 << "Non" << 0 << -1 << false;
}

void TestParameterPages::resets()
{
    QFETCH(int, page);
    QFETCH(QString, answer);
    QFETCH(int, firstReset);
    QFETCH(int, lastReset);
    QFETCH(bool, factory);
    // Has to differ from the default threshold of each mode, or a mode that was reset would look
    // like one left alone.
    constexpr int edited = 150;
    for (int mode = 1; mode <= 7; ++mode) {
        frame().setMode(mode);
        frame().setvRecord()->setSpeedThreshold(edited);
    }
    // These values differ from the factory ones checked at the end: 130 against 120, 9 against 1,
    // "TTL" against "232". The next two are the opposite of what any reset selects.
    frame().powrRecord()->setGoodThreshold(130);
    frame().setTestSpeedStart(9);
    frame().setBusLevel1Ttl(true);
    frame().setDynamicDisplayEnabled(true);
    frame().setStatisticsDirectionMode(1);
    MessageCapture quiet;
    // Parameters loaded: without them and without a sign the window keeps to page 0.
    Access::offlineProfile(*m_window) = true;
    // Fills the pages from the edited model. The radio button is changed after this, since the
    // fill would overwrite it.
    showMode(0);
    m_window->gb2_radioButton_4->setChecked(true);
    // The page on show decides what reset() covers, so it has to be selected before the call.
    m_window->stackedWidget->setCurrentIndex(page);

    ModalAnswer question([&answer](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // The button is found by its text, "Oui" or "Non". A window that is not a message box
        // gives an empty list, and nothing is clicked.
        for (QAbstractButton *button : box ? box->buttons() : QList<QAbstractButton *>()) {
            if (button->text() == answer)
                button->click();
        }
    });
    // Returns only after the question is answered, so the answer above has to be in place first.
    m_window->reset();
    QVERIFY(question.answered());
    QCOMPARE(question.text(), QString::fromUtf8("Vous allez réinitialiser les paramètres.\n\nDésirez-vous continuer ?\n"));

    for (int mode = 1; mode <= 7; ++mode) {
        // For the customer page, with the range 4 to 7, mode 3 keeps 150 and mode 4 returns to its
        // default.
        const bool reset = mode >= firstReset && mode <= lastReset;
        QCOMPARE(int(frame().setvRecord()->getSpeedThreshold(mode)),
                 reset ? int(QorvFrame::modeDefaults(mode)->speedThreshold) : edited);
    }
    QCOMPARE(int(frame().powrRecord()->getGoodThreshold()), factory ? 120 : 130);
    QCOMPARE(frame().getTestSpeedStart(), factory ? 1 : 9);
    QCOMPARE(frame().getBusLevel1(), QString::fromLatin1(factory ? "232" : "TTL"));
    const bool anyReset = lastReset >= firstReset;
    // Alternative display "Oui", dynamic display "Non", one-way statistics after any reset.
    QCOMPARE(m_window->gb2_radioButton_3->isChecked(), anyReset);
    QCOMPARE(m_window->gb2_radioButton_6->isChecked(), anyReset);
    QCOMPARE(m_window->gb37_radioButton_1->isChecked(), anyReset);
    // init() does not touch this flag and the window is shared, so it is put back for the tests
    // that follow.
    Access::offlineProfile(*m_window) = false;
}

void TestParameterPages::resetMenuAction()
{
    QAction *action = nullptr;
    for (QAction *candidate : m_window->findChildren<QAction *>()) {
        // The menu text keeps the "&" of its shortcut letter, so the comparison needs it as well.
        if (candidate->text() == QString::fromUtf8("&Réinitialiser"))
            action = candidate;
    }
    // Stops here if no action has this text; trigger() below would otherwise be called on a null
    // pointer.
    QVERIFY(action);
    // Closed with Escape: counts as not "Oui".
    ModalAnswer question([](QWidget *modal) {
        // The click on the escape button stands for the key. Nothing is reset, so the test needs
        // no parameters loaded beforehand.
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->escapeButton()->click();
    });
    MessageCapture quiet;
    action->trigger();
    QVERIFY(question.answered());
    QVERIFY(question.text().startsWith(QString::fromUtf8("Vous allez réinitialiser les paramètres.")));
}

VYR_WINDOW_TEST_MAIN(TestParameterPages)
#include "tst_parameterpages.moc"
