// The window's parameter dialogs: what each opener shows from the device model, what it
// stores back, and the commands the configuration, radar and statistics dialogs exchange
// with the simulated sign.
#include "mainwindowaccess.h"

#include "../link/detectiontest.h"

#include "advluminosity.h"
#include "clock.h"
#include "configurator.h"
#include "dynamic.h"
#include "flashsettings.h"
#include "gradrrec.h"
#include "luminosity.h"
#include "maxspeed.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "moderec.h"
#include "modeflags.h"
#include "radarsettings.h"
#include "radarsettingsbasic.h"
#include "rdexrec.h"
#include "requestwords.h"
#include "setvrec.h"
#include "simulatedsignrules.h"
#include "statistics.h"
#include "tricrec.h"
#include "windowtestmain.h"

#include <QInputDialog>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>

#include <memory>

using Access = MainWindowTestAccess;
// These declarations let statisticsMode use a sign model as a data column, and let
// configuratorReadWriteReset take a function code out of the signal spy's QVariant.
Q_DECLARE_METATYPE(SimulatedSign::Model)
Q_DECLARE_METATYPE(QorvFrame::FunctionCode)

namespace {

// Shrinks the reset's 30 s wait and the exchange time-outs.
constexpr double kDelayScale = 0.05;
// UTF-8 bytes, decoded with fromUtf8() where they are compared: a Latin-1 conversion would turn
// each accented letter into two characters.
const char kNoSignText[] = "Opération impossible, aucun matériel n'est connecté";

// A widget's own enabled state: some sit in groups that the sign's hardware disables.
bool enabledItself(const QWidget *widget)
{
    // Qt sets this attribute when setEnabled(false) is called on the widget itself, whereas
    // isEnabled() is also false under a disabled parent.
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

void press(QDialog *dialog, bool accept)
{
    // A failing QVERIFY leaves this helper alone: the failure is recorded, but the calling step
    // and the test carry on.
    QVERIFY(ModalAnswer::press(dialog, accept ? QMessageBox::Ok : QMessageBox::Cancel));
}

// A step that checks the dialog of type D (the test fails when another one opened), lets
// `fill` look at it and change it, then accepts or rejects it.
template<class D>
DetectionScript::Step answer(bool accept, std::function<void(D *)> fill = {})
{
    // Accept and fill are captured by copy because the step runs long after answer() has returned.
    return [accept, fill](QDialog *dialog) {
        auto *typed = qobject_cast<D *>(dialog);
        // The unexpected dialog is closed before leaving, since an opener that waits for its
        // dialog would otherwise never return.
        if (!typed) {
            dialog->reject();
            return;
        }
        // The default fill is an empty std::function, and calling one throws, so a step that just
        // answers has to skip it.
        if (fill)
            fill(typed);
        press(dialog, accept);
    };
}

// Eight distinct curves, one per (display, energy, colour) triple the dialog edits.
QorvFrame::LuminosityCurve curveOf(int display, int energy, int colour, int shift = 0)
{
    QorvFrame::LuminosityCurve curve;
    // The product is formed first and then reduced: (1, 1, 0) gives 10 * 9 = 90, 90 % 60 = 30, so
    // the first point is 31 and the following ones rise by one. The shift is added at insertion
    // and leaves these steps unchanged.
    int level = 10 * (display * 6 + energy * 3 + colour) % 60;
    for (int lux : AdvLuminosity::kPointKeys)
        curve.insert(lux, ++level + shift);
    return curve;
}

struct CurveTriple
{
    // Display 0 is the text display and 1 the numeric one; energy 0 picks the low curves and 1 the
    // high ones, as the table of stores in advancedLuminosityCurves() shows. Colour is the key
    // inside such a store.
    int display, energy, colour;
};
// The text display has curves for colour 2 alone, the numeric one for colours 0 to 2. With two
// energies that makes 2 + 6 = 8 entries, the count the test of the loaded curves expects.
const CurveTriple kCurves[] = {{0, 1, 2}, {0, 0, 2}, {1, 1, 0}, {1, 0, 0}, {1, 1, 1}, {1, 0, 1}, {1, 1, 2}, {1, 0, 2}};

} // namespace

// One window serves the whole run, while the model is reset before each test and a simulated sign
// is started just by the tests that exchange commands. The usual path is: set the model, map it to
// the widgets, prepare a DetectionScript that will answer the dialog, trigger the opener, then
// compare what the dialog showed with what the model holds. The script has to exist before the
// trigger, because the opener returns after the dialog has closed.
class TestDialogOpeners : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void configuratorReadWriteReset();
    void configuratorRejectRestoresWord();
    void configuratorButtonAfterLanguageChanges();
    void radarGainCancelRestoresExtension_data();
    void radarGainCancelRestoresExtension();
    void radarGainAccepted_data();
    void radarGainAccepted();
    void radarDigits_data();
    void radarDigits();
    void luminosityThresholds_data();
    void luminosityThresholds();
    void advancedLuminosityCurves();
    void dynamicDisplay_data();
    void dynamicDisplay();
    void dynamicDisplayLock_data();
    void dynamicDisplayLock();
    void flashOnWithoutFlash_data();
    void flashOnWithoutFlash();
    void flashSettings_data();
    void flashSettings();
    void flashIndicators();
    void displayTrigger_data();
    void displayTrigger();
    void smileDurationSetInEveryMode();
    void smileDurationsSurvivePageChange_data();
    void smileDurationsSurvivePageChange();
    void speedOffset_data();
    void speedOffset();
    void statisticsWithoutSign();
    void statisticsMode_data();
    void statisticsMode();

private:
    // Gives the window's own model by reference, so a change made here is what the next opener
    // reads. The widgets do not follow until mapFrameToGui() is called.
    QorvFrame &frame() { return Access::frame(*m_window); }
    // `refused`: set words the sign answers with "NO".
    void startSign(SimulatedSign::Model model, int revision, const Words &refused = {});
    void giveOwnTextDisplay();
    QShortcut *shortcut(const char *keys);
    QString rdexRequest();

    std::shared_ptr<InjectedInventory> m_inventory;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
};

void TestDialogOpeners::initTestCase()
{
    // The clock is pinned before the window is built, so that nothing the window takes from it
    // depends on the day of the run.
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    // The detection after a reset finds no port: nothing of the machine is probed.
    m_inventory = useInjectedPorts();
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
    m_window->show();
    // Several tests open their dialog with a key press on this window, and Qt delivers window
    // shortcuts to the active window.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestDialogOpeners::init()
{
    // Set again for each test. With this factor the 30 s wait of a reset takes 30 * 0.05 = 1.5 s.
    VyrClock::setDelayScale(kDelayScale);
    VyrClock::advance(60000);
    // The debug switch is global and some tests turn it on; it is cleared on both sides of a test
    // so that it cannot change what the next one sees.
    QORV_DEBUGMODE() = false;
    MessageCapture quiet;
    // The order matters: first the model's defaults, then the revision, then the copy to the
    // widgets, and last the locks that depend on them. Without the copy the widgets would keep the
    // previous test's values, which a page change would write back into the model.
    frame().init();
    frame().setFirmwareRevision(QStringLiteral("450"));
    m_window->mapFrameToGui(&frame());
    m_window->checkDynamicDisplay();
    // Window shortcuts need the window active; a closed dialog may have left it inactive.
    QApplication::setActiveWindow(m_window.get());
}

void TestDialogOpeners::cleanup()
{
    MessageCapture quiet;
    // This also runs after tests that started no sign, so closeSign() may be handed an empty
    // pointer.
    closeSign(m_window.get(), m_sign);
    QORV_DEBUGMODE() = false;
}

void TestDialogOpeners::cleanupTestCase()
{
    MessageCapture quiet;
    // The window is destroyed here, while the log is still captured and the delays are still
    // short, and not later with the members of the test object.
    m_window.reset();
    VyrClock::setDelayScale(1.0);
}

// Starts a sign of the given model, opens the window's connection to it and aligns the model's
// revision with the sign's. A failed QVERIFY in here returns to the calling test, which goes on
// running with the failure recorded.
void TestDialogOpeners::startSign(SimulatedSign::Model model, int revision, const Words &refused)
{
    m_sign.reset(new SimulatedSign(model));
    QVERIFY(m_sign->isValid());
    m_sign->clearRules();
    // Prefix rules answer in the order they were added: a refused word's rule comes first.
    for (const QByteArray &word : refused)
        m_sign->addPrefixRule(word, "NO\r");
    SimulatedSignRules::load(*m_sign, model);
    SimulatedSignRules::setRevision(*m_sign, revision);
    // These accepting rules are added last, so that a refused word keeps its "NO": with STATS-SCF
    // in the refused list, the rule added first answers and this one is not reached.
    for (const char *word : {"SCFGW", "RESET", "SRDEX", "STATS-SCF"})
        m_sign->addPrefixRule(word, "OK\r");
    MessageCapture quiet;
    QVERIFY(openSign(*m_window, *m_sign));
    // Set after the opening, so that the tests start from the requested revision whatever the
    // opening exchange left in the model.
    frame().setFirmwareRevision(QString::number(revision));
    // Has to be the last step: it drops the requests of the opening, and the tests compare the
    // complete list of requests that follow.
    m_sign->clearRecords();
}

// The maker's own text display, whose firmware has the flash module.
void TestDialogOpeners::giveOwnTextDisplay()
{
    // The answer is fed to the parser as if a sign had sent it, so no simulated sign is needed.
    // The widgets still show the old hardware afterwards; callers map the model or refresh the
    // flash rows themselves.
    QString answer = QStringLiteral("OK-AFTY-RM-AM-1-RM-0816-5");
    QVERIFY(frame().parseAnswer(QorvFrame::GAFTY, answer));
}

// Searches the window's descendants at any depth and returns the first shortcut with these keys,
// or null when there is none. Callers use the result directly, so the keys must be ones the window
// defines.
QShortcut *TestDialogOpeners::shortcut(const char *keys)
{
    for (QShortcut *candidate : m_window->findChildren<QShortcut *>()) {
        if (candidate->key() == QKeySequence(QString::fromLatin1(keys)))
            return candidate;
    }
    return nullptr;
}

// The gain-extension values of the model as the set request carries them.
QString TestDialogOpeners::rdexRequest()
{
    QString request;
    // Builds the text without sending it: the tests that call this still find no extra request at
    // the sign. One string comparison then covers the values the request carries, in place of one
    // getter for each.
    frame().buildRequest(ushort(frame().getMode()), QorvFrame::SRDEX, &request);
    return request;
}

void TestDialogOpeners::configuratorReadWriteReset()
{
    startSign(SimulatedSign::V4, 450);
    // Differs from the word the sign holds, so a read that did not reach the dialog would show
    // 0x1111 and not 0xAB12.
    frame().setConfigurationWord(0x1111);
    // The spy below is given its signal as text, so Qt must know the argument type by this very
    // name to be able to record it.
    qRegisterMetaType<QorvFrame::FunctionCode>("QorvFrame::FunctionCode");
    QSignalSpy done(m_window.get(), SIGNAL(transmissionDone(QorvFrame::FunctionCode, int)));
    uint shownAfterRead = 0;
    MessageCapture quiet;
    DetectionScript script({[&](QDialog *dialog) {
        // Deferred: the reset below shows boxes the script must be free to answer.
        QTimer::singleShot(0, dialog, [&, dialog] {
            dialog->findChild<QToolButton *>(QStringLiteral("gb64_toolButton_6"))->click();
            // Taken between the two clicks, so it is the word as read, before the second button
            // starts its own exchange.
            shownAfterRead = qobject_cast<Configurator *>(dialog)->confWord();
            dialog->findChild<QToolButton *>(QStringLiteral("gb64_toolButton_8"))->click();
            dialog->accept();
        });
    }});
    m_window->configurator();

    // Only the first name is compared, because the boxes shown by the reset can follow it in the
    // list.
    QCOMPARE(script.met().value(0), QStringLiteral("Configurator"));
    // The sign's word read through the dialog, bits it does not show included, then written
    // back as it was once, and the reset once.
    QCOMPARE(shownAfterRead, 0x0000AB12u);
    // The request carries the word as eight hexadecimal digits, so 0xAB12 travels as 0000AB12.
    const QByteArray written = "SCFGW-0000AB12";
    const Words requests = m_sign->requests();
    // The first three requests fix the order read, write, reset. The counts below look through the
    // whole list and so catch a second write or reset further on, for instance one caused by
    // accepting the dialog.
    QCOMPARE(requests.mid(0, 3), (Words{"GCFGW", written, "RESET"}));
    QCOMPARE(requests.count("RESET"), 1);
    QCOMPARE(requests.count(written), 1);
    QCOMPARE(frame().getConfigurationWord(), shownAfterRead);
    // GCFGW and SCFGW answered through frameRequest, then the reset's end.
    QCOMPARE(done.size(), 3);
    QCOMPARE(done.at(2).at(0).value<QorvFrame::FunctionCode>(), QorvFrame::RESET);
    // The opener must leave no Configurator among the window's children, otherwise each opening
    // would add one for the life of the window.
    QCOMPARE(m_window->findChildren<Configurator *>().size(), 0);
}

void TestDialogOpeners::configuratorRejectRestoresWord()
{
    startSign(SimulatedSign::V4, 450);
    frame().setConfigurationWord(0x1234);
    MessageCapture quiet;
    // The dialog's word is changed and then cancelled. The one request expected below carries the
    // opening word 0x1234, so cancelling writes that word to the sign again, and 0x5678 is never
    // sent.
    DetectionScript script({answer<Configurator>(false, [](Configurator *dialog) { dialog->setConfWord(0x5678); })});
    m_window->configurator();
    QCOMPARE(script.met(), QStringList{"Configurator"});
    QCOMPARE(frame().getConfigurationWord(), 0x1234u);
    QCOMPARE(m_sign->requests(), Words{"SCFGW-00001234"});
}

void TestDialogOpeners::configuratorButtonAfterLanguageChanges()
{
    MessageCapture quiet;
    // Two changes in a row, because a button connected again at each language change would still
    // look right until it is clicked: one click would then open several dialogs.
    for (int change = 0; change < 2; ++change) {
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(m_window.get(), &languageChange);
    }
    // Two answers are ready although one dialog is expected. A second dialog would be answered too
    // and appear in met(), so the test fails on the comparison instead of hanging.
    DetectionScript script({answer<Configurator>(true), answer<Configurator>(true)});
    m_window->tb3_toolButton_7->click();
    QCOMPARE(script.met(), QStringList{"Configurator"});
}

void TestDialogOpeners::radarGainCancelRestoresExtension_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("signReceives");
    QTest::addColumn<bool>("keptAsSent");
    // An empty request means that the sign must receive nothing: this button works on the
    // program's values alone.
    QTest::newRow("Reset") << "gb70_pushButton_1" << QByteArray() << false;
    QTest::newRow("Rafraichir") << "gb70_pushButton_2" << QByteArray("GRDEX") << false;
    // What the sign took stays in the program too: both hold the same values.
    QTest::newRow("Envoyer") << "gb70_pushButton_3" << QByteArray("SRDEX-6-4-20-25-10-31") << true;
}

void TestDialogOpeners::radarGainCancelRestoresExtension()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, signReceives);
    QFETCH(bool, keptAsSent);
    startSign(SimulatedSign::V4, 450);
    QORV_DEBUGMODE() = true;
    frame().setRadarModelIndex(2);
    frame().setAntennaModel(QStringLiteral("5"));
    // The record starts with values that differ from the line typed into the dialog, so that the
    // opening state and the edited state can be told apart.
    RdexRec *rdex = frame().rdexRecord();
    rdex->setGainMax(3);
    rdex->setMinIncomingDistance(77);
    rdex->setMissingOutgoingDistance(66);
    m_window->mapFrameToGui(&frame());
    // Taken after the mapping and before the dialog opens: this is the state a cancel has to bring
    // back.
    const QString opening = rdexRequest();

    QString duringDialog;
    MessageCapture quiet;
    DetectionScript script({answer<RadarSettingsBasic>(false, [&](RadarSettingsBasic *dialog) {
        dialog->gb70_lineEdit->setText(QStringLiteral("6-4-20-25-10-31"));
        dialog->findChild<QPushButton *>(button)->click();
        duringDialog = rdexRequest();
    })});
    m_window->gb9_toolButton_1->click();

    QCOMPARE(script.met(), QStringList{"RadarSettingsBasic"});
    // Guards the next check. Had the button left the model as it was, finding the opening values
    // after the cancel would prove nothing.
    QVERIFY2(duringDialog != opening, qPrintable(duringDialog));
    // After a send the model must equal the very request the sign received; after the other two
    // buttons it must be back at the opening values, even though the refresh had read the sign's.
    QCOMPARE(rdexRequest(), keptAsSent ? QString::fromLatin1(signReceives) : opening);
    QCOMPARE(m_sign->requests(), signReceives.isEmpty() ? Words() : Words{signReceives});
}

void TestDialogOpeners::radarGainAccepted_data()
{
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("range"); // -1 keeps what the dialog shows
    QTest::addColumn<bool>("powerSaving");
    QTest::addColumn<int>("expectedGain");

    // With model 2 the gain is the value of the chosen range, plus 100 for power saving. Range 0
    // gives 54 and range 1 gives 64; range 2 with power saving gives 75 + 100 = 175.
    QTest::newRow("own radar, Faible") << 64 << 2 << 0 << false << 54;
    QTest::newRow("own radar, Longue, power saving") << 64 << 2 << 2 << true << 175;
    QTest::newRow("own radar, Moyenne from Longue") << 175 << 2 << 1 << false << 64;
    // 65 belongs to none of the three ranges, so the dialog shows entry 3 and the gain is left
    // alone. Power saving still adds its 100, which makes 165 in the next row.
    QTest::newRow("manual gain kept") << 65 << 2 << -1 << false << 65;
    QTest::newRow("manual gain, power saving") << 65 << 2 << -1 << true << 165;
    // Model 0's range holds 65 (model 1's starts at 85, where the page's spin box would hold it).
    QTest::newRow("other model keeps the gain") << 65 << 0 << 0 << true << 65;
}

void TestDialogOpeners::radarGainAccepted()
{
    QFETCH(int, gain);
    QFETCH(int, model);
    QFETCH(int, range);
    QFETCH(bool, powerSaving);
    QFETCH(int, expectedGain);
    // The stored model is 2 in every row; the column holds the model chosen in the dialog.
    frame().setRadarModelIndex(2);
    frame().gradrRecord()->setGain(ushort(gain));
    m_window->mapFrameToGui(&frame());

    // A combo box reports -1 or more, so -2 can't be mistaken for a shown entry if the step never
    // runs.
    int shownRange = -2;
    MessageCapture quiet;
    DetectionScript script({answer<RadarSettingsBasic>(true, [&](RadarSettingsBasic *dialog) {
        shownRange = dialog->gb39_comboBox_2->currentIndex();
        dialog->gb39_comboBox_1->setCurrentIndex(model);
        if (range >= 0)
            dialog->gb39_comboBox_2->setCurrentIndex(range);
        dialog->gb39_checkBox_1->setChecked(powerSaving);
    })});
    m_window->checkRadarSettingsBasic();

    QCOMPARE(script.met(), QStringList{"RadarSettingsBasic"});
    if (range < 0)
        QCOMPARE(shownRange, 3);
    QCOMPARE(int(frame().getRadarModelIndex()), model);
    QCOMPARE(int(frame().gradrRecord()->getGain()), expectedGain);
    // The opener must also refresh the page: a spin box still holding the old gain would put it
    // back into the model at the next page change.
    QCOMPARE(m_window->gb9_spinBox_1->value(), expectedGain);
}

void TestDialogOpeners::radarDigits_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("chosenModel");
    QTest::addColumn<int>("hundreds");
    QTest::addColumn<int>("expectedGain");
    // The three spin boxes are the decimal digits of the gain: 1, 8 and 3 make 183, and with
    // hundreds at 0 the same digits make 83. The stored 75 is shown as 0, 7 and 5.
    QTest::newRow("own radar") << 2 << 2 << 1 << 183;
    QTest::newRow("power saving off") << 2 << 2 << 0 << 83;
    QTest::newRow("another model leaves the digits") << 2 << 0 << 1 << 75;
    // With a stored model other than 2 the opener returns without a dialog, so the digits are
    // never typed and the gain of 75 stays.
    QTest::newRow("not the own radar: no dialog") << 1 << 1 << 1 << 75;
}

void TestDialogOpeners::radarDigits()
{
    QFETCH(int, model);
    QFETCH(int, chosenModel);
    QFETCH(int, hundreds);
    QFETCH(int, expectedGain);
    frame().setRadarModelIndex(ushort(model));
    frame().setAntennaModel(QStringLiteral("RM12"));
    frame().gradrRecord()->setGain(75);
    m_window->mapFrameToGui(&frame());

    QList<int> shown;
    bool notice = false;
    // Both flags start at the value the test does not expect in its main row, so a step that never
    // ran can't pass for a correct notice.
    bool noticeAfterEdit = true;
    MessageCapture quiet;
    DetectionScript script({answer<RadarSettings>(true, [&](RadarSettings *dialog) {
        shown = {dialog->gb38_comboBox_1->currentIndex(), dialog->gb38_spinBox_1->value(),
                 dialog->gb38_spinBox_2->value(), dialog->gb38_spinBox_3->value()};
        // The stored antenna name is RM12 and the field shows the digits alone. A failure here
        // leaves the lambda, so the edits below are skipped, but the dialog is still accepted and
        // the test goes on.
        QCOMPARE(dialog->gb38_lineEdit_2->text(), QStringLiteral("12"));
        notice = !dialog->gb38_label_6->isHidden();
        dialog->gb38_comboBox_1->setCurrentIndex(chosenModel);
        dialog->gb38_spinBox_1->setValue(hundreds);
        dialog->gb38_spinBox_2->setValue(8);
        dialog->gb38_spinBox_3->setValue(3);
        noticeAfterEdit = !dialog->gb38_label_6->isHidden();
    })});
    m_window->checkRadarSettings();

    if (model != 2) {
        QVERIFY(script.met().isEmpty());
    } else {
        QCOMPARE(shown, (QList<int>{2, 0, 7, 5}));
        QVERIFY(notice);
        // The notice depends on the hundreds digit: it is shown for 075 and 083 and goes away once
        // the digit is 1.
        QCOMPARE(noticeAfterEdit, hundreds == 0);
    }
    QCOMPARE(int(frame().getRadarModelIndex()), chosenModel);
    QCOMPARE(int(frame().gradrRecord()->getGain()), expectedGain);
}

void TestDialogOpeners::luminosityThresholds_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("accept");
    QTest::newRow("Ctrl+L, accepted") << "Ctrl+L" << true;
    QTest::newRow("Modifier, accepted") << "gb32_pushButton_1" << true;
    QTest::newRow("Modifier, cancelled") << "gb32_pushButton_1" << false;
}

void TestDialogOpeners::luminosityThresholds()
{
    QFETCH(QString, trigger);
    QFETCH(bool, accept);
    // One pair of low and high thresholds for each index. The six values are all different, so a
    // swapped pair or a wrong index shows up in the comparison.
    const ushort opening[3][2] = {{100, 300}, {150, 400}, {200, 500}};
    for (ushort k = 0; k < 3; ++k)
        frame().setLuminosityThresholds(k, opening[k][0], opening[k][1]);
    frame().setLuminosity(42);
    m_window->mapFrameToGui(&frame());

    QList<int> shown;
    MessageCapture quiet;
    DetectionScript script({answer<Luminosity>(accept, [&](Luminosity *dialog) {
        // The order is three threshold pairs, then the luminosity twice, from its spin box and its
        // slider, then two check boxes stored as 1 or 0.
        shown = {dialog->gb28_spinBox_1->value(), dialog->gb28_spinBox_2->value(), dialog->gb29_spinBox_1->value(),
                 dialog->gb29_spinBox_2->value(), dialog->gb30_spinBox_1->value(), dialog->gb30_spinBox_2->value(),
                 dialog->gb30_spinBox_3->value(), dialog->gb30_horizontalSlider_1->value(),
                 dialog->gb28_checkBox_1->isChecked(), dialog->gb29_checkBox_1->isChecked()};
        // One value is changed in each pair, a low one here and high ones in the other two, plus
        // the luminosity. The untouched partners show that the dialog stores each value in its own
        // place.
        dialog->gb28_spinBox_1->setValue(110);
        dialog->gb29_spinBox_2->setValue(420);
        dialog->gb30_spinBox_2->setValue(520);
        dialog->gb30_spinBox_3->setValue(64);
    })});
    // Only the start of the text is looked at: anything that is not a Ctrl key leads to a click on
    // the one button that opens this dialog.
    if (trigger.startsWith(QLatin1String("Ctrl")))
        QTest::keyClick(m_window.get(), Qt::Key_L, Qt::ControlModifier);
    else
        m_window->gb32_pushButton_1->click();

    QCOMPARE(script.met(), QStringList{"Luminosity"});
    QCOMPARE(shown, (QList<int>{100, 300, 150, 400, 200, 500, 42, 42, true, false}));
    // Cancelling must keep all seven opening values, including those already changed in the
    // dialog.
    const QList<int> expected = accept ? QList<int>{110, 300, 150, 420, 200, 520, 64}
                                       : QList<int>{100, 300, 150, 400, 200, 500, 42};
    QList<int> stored;
    for (ushort k = 0; k < 3; ++k) {
        ushort low = 0, high = 0;
        frame().getLuminosityThresholds(k, &low, &high);
        stored << low << high;
    }
    stored << frame().getLuminosity();
    QCOMPARE(stored, expected);
}

void TestDialogOpeners::advancedLuminosityCurves()
{
    for (const CurveTriple &c : kCurves)
        frame().setAdvancedLuminosity(c.display, c.energy, c.colour, curveOf(c.display, c.energy, c.colour));
    m_window->mapFrameToGui(&frame());

    QList<bool> loaded;
    MessageCapture quiet;
    DetectionScript script({answer<AdvLuminosity>(true, [&](AdvLuminosity *dialog) {
        // Pointers to the dialog's own maps, indexed by display and then by energy, so that the
        // loop can both check and change them.
        QorvFrame::LuminosityMap *stores[2][2] = {{&dialog->textLowCurves, &dialog->textHighCurves},
                                                  {&dialog->numericLowCurves, &dialog->numericHighCurves}};
        for (const CurveTriple &c : kCurves) {
            QorvFrame::LuminosityMap &store = *stores[c.display][c.energy];
            // Compared before the same entry is overwritten below; the other way round would test
            // the new curve against the old one.
            loaded << (store.value(c.colour) == curveOf(c.display, c.energy, c.colour));
            // The numeric red curves are on show and follow the spin boxes.
            if (c.display == 0 || c.colour != 0)
                store[c.colour] = curveOf(c.display, c.energy, c.colour, 20);
        }
    })});
    QTest::keyClick(m_window.get(), Qt::Key_B, Qt::ControlModifier);

    QCOMPARE(script.met(), QStringList{"AdvLuminosity"});
    // Eight results are required, so a step that did not run, and left the list empty, fails as
    // well.
    QCOMPARE(loaded, QVector<bool>(8, true).toList());
    for (const CurveTriple &c : kCurves) {
        // Six curves must come back raised by 20. The two numeric red ones, (1, 1, 0) and (1, 0,
        // 0), were not touched in the step and must come back as they were loaded.
        const int shift = c.display == 0 || c.colour != 0 ? 20 : 0;
        QCOMPARE(frame().getAdvancedLuminosity(c.display, c.energy, c.colour),
                 curveOf(c.display, c.energy, c.colour, shift));
    }
}

void TestDialogOpeners::dynamicDisplay_data()
{
    QTest::addColumn<bool>("debug");
    QTest::addColumn<int>("storedPreset");
    QTest::addColumn<int>("choice"); // -1: no entry chosen
    QTest::addColumn<int>("shownChoice");
    QTest::addColumn<QList<int>>("expected"); // cycle, blink, preset

    // A chosen entry brings its own cycle and blink: entry 0 gives 20 and 10, entry 2 gives 12 and
    // 3.
    QTest::newRow("Lent") << false << 1 << 0 << 1 << QList<int>{20, 10, 0};
    QTest::newRow("Rapide") << false << 1 << 2 << 1 << QList<int>{12, 3, 2};
    // In debug mode the typed 30 and 5 are stored, and the preset stays 1 although entry 0 was
    // chosen.
    QTest::newRow("debug values whatever the preset") << true << 1 << 0 << 1 << QList<int>{30, 5, 1};
    // Preset 3 has no entry in the list, so the box shows -1. Accepting without a choice must keep
    // the preset and its values.
    QTest::newRow("stored preset 3 kept") << false << 3 << -1 << -1 << QList<int>{12, 6, 3};
}

void TestDialogOpeners::dynamicDisplay()
{
    QFETCH(bool, debug);
    QFETCH(int, storedPreset);
    QFETCH(int, choice);
    QFETCH(int, shownChoice);
    QFETCH(QList<int>, expected);
    QORV_DEBUGMODE() = debug;
    MessageCapture quiet;
    // Preset 1 is applied first in every row, so that the cycle and blink have the same starting
    // point before the row's own preset is stored.
    frame().setDynamicPreset(1);
    frame().setDynamicPreset(ushort(storedPreset));

    int shown = -2;
    DetectionScript script({answer<Dynamic>(true, [&](Dynamic *dialog) {
        shown = dialog->gb44_comboBox->currentIndex();
        if (choice >= 0)
            dialog->gb44_comboBox->setCurrentIndex(choice);
        // Typed in every row, though only the debug row expects these values: the other rows prove
        // that the spin boxes are ignored outside debug mode.
        dialog->gb44_spinBox_1->setValue(30);
        dialog->gb44_spinBox_2->setValue(5);
    })});
    m_window->gb2_toolButton_3->click();

    QCOMPARE(script.met(), QStringList{"Dynamic"});
    QCOMPARE(shown, shownChoice);
    QCOMPARE((QList<int>{frame().getDynamicCycle(), frame().getDynamicBlink(), frame().getDynamicPreset()}), expected);
}

void TestDialogOpeners::dynamicDisplayLock_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("functions");
    QTest::newRow("dynamic display on") << true << 0xFF;
    QTest::newRow("dynamic display off") << false << 0xFF;
    // 0x7F differs from 0xFF in the bit 0x80 alone; without it the window hides the dynamic
    // display's controls.
    QTest::newRow("sign without the function") << false << 0x7F;
}

void TestDialogOpeners::dynamicDisplayLock()
{
    QFETCH(bool, on);
    QFETCH(int, functions);
    frame().setSupportedFunctions(ushort(functions));
    (on ? m_window->gb2_radioButton_5 : m_window->gb2_radioButton_6)->setChecked(true);
    m_window->gb1_checkBox_1->setChecked(true);
    MessageCapture quiet;
    m_window->checkDynamicDisplay();

    const bool unlocked = !on;
    // One loop covers widgets of several pages, so the failure message names the widget by its
    // object name.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             m_window->gb1_spinBox_1, m_window->gb1_spinBox_3, m_window->gb1_spinBox_4, m_window->gb1_spinBox_5,
             m_window->gb1_checkBox_1, m_window->gb1_horizontalSlider_5, m_window->gb2_radioButton_1,
             m_window->gb2_toolButton_2, m_window->gb3_spinBox_1, m_window->gb3_dateEdit, m_window->groupBox_43})
        QVERIFY2(enabledItself(widget) == unlocked, qPrintable(widget->objectName()));
    // This field must stay usable in all three rows, unlike its neighbours in the list above.
    QVERIFY(enabledItself(m_window->gb1_spinBox_2));
    // The tricolour display is off while the dynamic display runs, its red threshold with it.
    QCOMPARE(frame().tricRecord()->getTriColor(), unlocked);
    QCOMPARE(enabledItself(m_window->gb1_spinBox_6), unlocked);
    // The shortcuts for the thresholds and the speed offset follow the lock, while the one for the
    // advanced curves works in both states.
    QCOMPARE(shortcut("Ctrl+L")->isEnabled(), unlocked);
    QCOMPARE(shortcut("Ctrl+O")->isEnabled(), unlocked);
    QCOMPARE(shortcut("Ctrl+B")->isEnabled(), true);
    // isHidden() reads the widget's own flag, so the check also holds while the page with these
    // controls is not on show.
    QCOMPARE(m_window->gb2_radioButton_5->isHidden(), functions != 0xFF);
    QCOMPARE(m_window->gb2_label_5->isHidden(), functions != 0xFF);
}

void TestDialogOpeners::flashOnWithoutFlash_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Paramètres") << "gb3_radioButton_1";
    QTest::newRow("Revendeur") << "gb6_radioButton_1";
}

void TestDialogOpeners::flashOnWithoutFlash()
{
    QFETCH(QString, button);
    giveOwnTextDisplay();
    // A trigger speed of 255 stands for a flash that is off: the settings button is disabled after
    // the mapping.
    frame().setFlashTriggerSpeed(255);
    m_window->mapFrameToGui(&frame());
    QVERIFY(!m_window->gb3_toolButton_1->isEnabled());

    int shownSpeed = 0;
    MessageCapture quiet;
    DetectionScript script({answer<FlashSettings>(false, [&](FlashSettings *dialog) {
        shownSpeed = dialog->gb63_spinBox_1->value();
    })});
    // Switching on replaces the 255 by 60 before the dialog opens, so the dialog shows 60. The
    // step then cancels, and the 60 must remain: cancelling drops the dialog's edits, not the
    // switch itself.
    m_window->findChild<QRadioButton *>(button)->click();

    QCOMPARE(script.met(), QStringList{"FlashSettings"});
    QCOMPARE(shownSpeed, 60);
    QCOMPARE(int(frame().getFlashTriggerSpeed()), 60);
    QVERIFY(frame().isFlashEnabled());
    // The choice exists on two pages, and both must follow whichever button was clicked.
    QVERIFY(m_window->gb3_radioButton_1->isChecked());
    QVERIFY(m_window->gb6_radioButton_1->isChecked());
    QVERIFY(m_window->gb3_toolButton_1->isEnabled());
    QVERIFY(m_window->gb6_toolButton_1->isEnabled());

    // "Non" switches it off again without a dialog.
    DetectionScript none;
    // The script without steps is there to record any dialog that opens, and its list has to stay
    // empty.
    m_window->gb6_radioButton_2->click();
    QVERIFY(none.met().isEmpty());
    QVERIFY(!frame().isFlashEnabled());
    QVERIFY(m_window->gb3_radioButton_2->isChecked());
    QVERIFY(!m_window->gb3_toolButton_1->isEnabled());
}

void TestDialogOpeners::flashSettings_data()
{
    QTest::addColumn<int>("trigger");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("chosenType"); // -1 leaves the selector as shown
    QTest::addColumn<int>("shownType");
    QTest::addColumn<int>("expectedTrigger");
    QTest::addColumn<int>("expectedMessage");

    // The selector's entry is the message number minus 7: message 8 shows entry 1, and choosing
    // entry 2 stores 9. Numbers outside the list, such as 6 and 12, show -1 and are kept.
    QTest::newRow("Double shown, Triple chosen") << 70 << 8 << 2 << 1 << 70 << 9;
    QTest::newRow("message 12 kept") << 70 << 12 << -1 << -1 << 70 << 12;
    QTest::newRow("message below Simple kept") << 70 << 6 << -1 << -1 << 70 << 6;
    // Opening the settings directly leaves 255 alone, unlike the click in flashOnWithoutFlash(),
    // which turns it into 60.
    QTest::newRow("trigger 255 kept") << 255 << 7 << -1 << 0 << 255 << 7;
}

void TestDialogOpeners::flashSettings()
{
    QFETCH(int, trigger);
    QFETCH(int, message);
    QFETCH(int, chosenType);
    QFETCH(int, shownType);
    QFETCH(int, expectedTrigger);
    QFETCH(int, expectedMessage);
    MessageCapture quiet;
    frame().setFlashTriggerSpeed(ushort(trigger));
    // Messages 6 and 12 must be accepted by the model too, although the selector has no entry for
    // them.
    QVERIFY(frame().setFlashMessage(ushort(message)));

    int shown = -2;
    DetectionScript script({answer<FlashSettings>(true, [&](FlashSettings *dialog) {
        shown = dialog->gb63_comboBox_2->currentIndex();
        if (chosenType >= 0)
            dialog->gb63_comboBox_2->setCurrentIndex(chosenType);
    })});
    m_window->flashDisplay(false);

    QCOMPARE(script.met(), QStringList{"FlashSettings"});
    QCOMPARE(shown, shownType);
    QCOMPARE(int(frame().getFlashTriggerSpeed()), expectedTrigger);
    QCOMPARE(int(frame().getFlashMessage()), expectedMessage);
}

void TestDialogOpeners::flashIndicators()
{
    // A text display without the flash module: the flash rows are hidden.
    MessageCapture quiet;
    // The defaults that init() restored describe a display without the module, so nothing has to
    // be set up for this first part.
    m_window->checkFlashDisplay(false);
    QVERIFY(m_window->gb3_radioButton_1->isHidden());
    QVERIFY(m_window->gb6_label_16->isHidden());
    QVERIFY(m_window->gb3_label_12->isHidden());

    giveOwnTextDisplay();
    frame().setFlashTriggerSpeed(50);
    frame().setMode(4);
    m_window->mapFrameToGui(&frame());
    // The trigger is 50 and a speed is marked from the trigger upwards: 40 and 49 get no mark,
    // while 50, 60 and 120 do. The reseller page gets the list in reverse, so the two pages expect
    // different patterns and can't be confused.
    const int speeds[] = {40, 50, 60, 49, 120};
    QSpinBox *parameters[] = {m_window->gb3_spinBox_1, m_window->gb3_spinBox_2, m_window->gb3_spinBox_3,
                              m_window->gb3_spinBox_4, m_window->gb3_spinBox_5};
    QSpinBox *reseller[] = {m_window->gb6_spinBox_1, m_window->gb6_spinBox_2, m_window->gb6_spinBox_3,
                            m_window->gb6_spinBox_4, m_window->gb6_spinBox_5};
    // The reseller page copies its speeds to the customer page: it is set first.
    for (int n = 0; n < 5; ++n)
        reseller[n]->setValue(speeds[4 - n]);
    for (int n = 0; n < 5; ++n)
        parameters[n]->setValue(speeds[n]);
    // The marks are worked out again here, once both pages hold their speeds.
    m_window->checkFlashDisplay(false);

    QLabel *parameterLabels[] = {m_window->gb3_label_11, m_window->gb3_label_12, m_window->gb3_label_13,
                                 m_window->gb3_label_14, m_window->gb3_label_15};
    QLabel *resellerLabels[] = {m_window->gb6_label_11, m_window->gb6_label_12, m_window->gb6_label_13,
                                m_window->gb6_label_14, m_window->gb6_label_15};
    QString parameterMarks;
    QString resellerMarks;
    for (int n = 0; n < 5; ++n) {
        // Asking for the pixmap by value gives a null one when the label has none, which becomes
        // '-' in the pattern, with one character for each of the five speeds.
        parameterMarks += parameterLabels[n]->pixmap(Qt::ReturnByValue).isNull() ? '-' : 'F';
        resellerMarks += resellerLabels[n]->pixmap(Qt::ReturnByValue).isNull() ? '-' : 'F';
    }
    QCOMPARE(parameterMarks, QStringLiteral("-FF-F"));
    QCOMPARE(resellerMarks, QStringLiteral("F-FF-"));
    QVERIFY(!m_window->gb3_label_11->isHidden());
    QVERIFY(!m_window->gb6_label_16->isHidden());
}

void TestDialogOpeners::displayTrigger_data()
{
    // Display mode 3 is the blocking choice; the other modes are shown as the limit choice.
    // Accepting the limit stores 0, so modes 1, 2 and 4 end up as 0 as well.
    QTest::addColumn<int>("displayMode");
    QTest::addColumn<bool>("chooseBlocking");
    QTest::addColumn<int>("expected");
    for (int mode : {0, 1, 2, 4})
        QTest::addRow("mode %d, limite", mode) << mode << false << 0;
    QTest::newRow("mode 3, limite") << 3 << false << 0;
    QTest::newRow("mode 0, blocage") << 0 << true << 3;
    QTest::newRow("mode 3, blocage") << 3 << true << 3;
}

void TestDialogOpeners::displayTrigger()
{
    QFETCH(int, displayMode);
    QFETCH(bool, chooseBlocking);
    QFETCH(int, expected);
    frame().modeRecord()->setDisplayMode(ushort(displayMode));
    m_window->mapFrameToGui(&frame());

    bool blockingShown = false;
    MessageCapture quiet;
    DetectionScript script({answer<MaxSpeed>(true, [&](MaxSpeed *dialog) {
        blockingShown = dialog->gb34_radioButton_2->isChecked();
        QCOMPARE(dialog->gb34_radioButton_1->isChecked(), !blockingShown);
        (chooseBlocking ? dialog->gb34_radioButton_2 : dialog->gb34_radioButton_1)->setChecked(true);
    })});
    m_window->gb2_toolButton_2->click();

    QCOMPARE(script.met(), QStringList{"MaxSpeed"});
    // The dialog's opening state is checked apart from the stored result, because in each row the
    // step sets a button whatever was shown.
    QCOMPARE(blockingShown, displayMode == 3);
    QCOMPARE(int(frame().modeRecord()->getDisplayMode()), expected);
}

void TestDialogOpeners::smileDurationSetInEveryMode()
{
    MessageCapture quiet;
    frame().setMode(4);
    // The duration is zeroed in every mode, so each 4 found later must come from switching the
    // smile on.
    frame().setSmileDisplayDurationAllModes(0);
    frame().setSmileDisplayEnabled(false);
    m_window->mapFrameToGui(&frame());
    QCOMPARE(m_window->gb7_spinBox_3->value(), 0);

    int shownDuration = -1;
    // Reads the window's spin box while the dialog is open: the duration is set before the dialog
    // appears, and cancelling the dialog does not take it back.
    DetectionScript script({answer<MaxSpeed>(false, [&](MaxSpeed *) {
        shownDuration = m_window->gb7_spinBox_3->value();
    })});
    m_window->gb2_radioButton_3->click();

    QCOMPARE(script.met(), QStringList{"MaxSpeed"});
    QCOMPARE(shownDuration, 4);
    SetvRec *speeds = frame().setvRecord();
    // Modes run from 1 up to, but not including, the limit for the current firmware. The loop
    // covers the modes that are not on show, which a change of the visible field alone would miss.
    for (int mode = 1; mode < QorvFrame::getModeLimit(frame().getFirmwareRevision()); ++mode)
        QVERIFY2(speeds->getSmileDisplayDuration(mode) == 4, qPrintable(QString::number(mode)));

    // "Non" opens nothing.
    DetectionScript none;
    m_window->gb2_radioButton_4->click();
    // Called directly as well, because the check must stay silent when the smile display is off,
    // not just when the button is clicked.
    m_window->checkSmileDisplayDuration();
    QVERIFY(none.met().isEmpty());
}

void TestDialogOpeners::smileDurationsSurvivePageChange_data()
{
    QTest::addColumn<int>("shownMode");
    QTest::newRow("mode 2 shown") << 2;
    QTest::newRow("mode 6 shown") << 6;
    QTest::newRow("mode 4 shown") << 4;
}

void TestDialogOpeners::smileDurationsSurvivePageChange()
{
    QFETCH(int, shownMode);
    MessageCapture quiet;
    // The position box and the model's mode are set together: the window reads the shown mode from
    // the box, and a mismatch would put the duration into another mode's field.
    m_window->tab2_comboBox_position->setCurrentIndex(m_window->GetIhmKnurl(shownMode));
    frame().setMode(shownMode);
    frame().setSmileDisplayDurationAllModes(0);
    frame().setSmileDisplayEnabled(false);
    m_window->mapFrameToGui(&frame());
    QCOMPARE(m_window->gb7_spinBox_3->value(), 0);

    DetectionScript script({answer<MaxSpeed>(true)});
    m_window->gb2_radioButton_3->click();
    QCOMPARE(script.met(), QStringList{"MaxSpeed"});
    // The shown mode's field took the new duration, whatever mode it shows.
    QCOMPARE(m_window->gb7_spinBox_3->value(), 4);
    // A page change copies the pages into the model and back.
    m_window->stackedWidget->setCurrentIndex(m_window->stackedWidget->currentIndex() == 2 ? 1 : 2);
    // Returns to the first page. The step before picks page 1 or 2, whichever is not current,
    // because QStackedWidget reports no change for the page already shown, and then nothing would
    // be copied.
    m_window->stackedWidget->setCurrentIndex(0);
    SetvRec *speeds = frame().setvRecord();
    // A page holding an outdated zero would have overwritten its mode during the two changes.
    for (int mode = 1; mode < QorvFrame::getModeLimit(frame().getFirmwareRevision()); ++mode)
        QVERIFY2(speeds->getSmileDisplayDuration(mode) == 4, qPrintable(QString::number(mode)));
    QCOMPARE(m_window->gb7_spinBox_3->value(), 4);
}

void TestDialogOpeners::speedOffset_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("expected");
    QTest::newRow("-4") << -4 << true << -4;
    // The dialog's spin box is limited to -9 to 9, so a typed 10 is held at 9, and that is what
    // accepting stores.
    QTest::newRow("10 refused") << 10 << true << 9;
    QTest::newRow("-10 refused") << -10 << true << -9;
    QTest::newRow("cancelled") << 5 << false << 2;
}

void TestDialogOpeners::speedOffset()
{
    QFETCH(int, typed);
    QFETCH(bool, accept);
    QFETCH(int, expected);
    // The stored offset differs from each typed value, so a cancelled edit can be told from an
    // accepted one.
    frame().setSpeedOffset(2);
    m_window->mapFrameToGui(&frame());

    int shown = 0;
    MessageCapture quiet;
    DetectionScript script({answer<QInputDialog>(accept, [&](QInputDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Offset de vitesse"));
        // In integer mode QInputDialog edits its value in a child spin box, which is reached by
        // type because it has no public accessor.
        QSpinBox *box = dialog->findChild<QSpinBox *>();
        shown = box->value();
        box->setValue(typed);
    })});
    QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);

    QCOMPARE(script.met(), QStringList{"QInputDialog"});
    QCOMPARE(shown, 2);
    QCOMPARE(int(frame().getSpeedOffset()), expected);
}

void TestDialogOpeners::statisticsWithoutSign()
{
    MessageCapture quiet;
    // Has to exist before the key press, since the message box holds up the opener until something
    // answers it.
    ModalAnswer box(QMessageBox::Ok);
    QTest::keyClick(m_window.get(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(box.answered());
    QCOMPARE(box.text(), QString::fromUtf8(kNoSignText));
    QCOMPARE(box.title(), QStringLiteral("Vyrcom"));
    // Without a sign the opener must stop at the message, before it creates its dialog.
    QCOMPARE(m_window->findChildren<Statistics *>().size(), 0);
}

void TestDialogOpeners::statisticsMode_data()
{
    QTest::addColumn<SimulatedSign::Model>("model");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("chooseCondensed");
    QTest::addColumn<bool>("signRefuses");
    QTest::addColumn<Words>("expectedWords");
    QTest::addColumn<int>("expectedMode");

    // A recent sign's list is asked with its summary: the summary may leave out the running
    // day that holds statistics.
    const Words readV5 = {"STATS-INFO", "STATS-LIST"};
    // An older sign is asked for the summary alone, so its rows have one reading word where the V5
    // rows have two.
    const Words readV4 = {"STATS-INF"};
    // A change is dated by the sign's clock, not yet read on this line.
    const Words clock = {"GTIME"};
    // Keeping the mode that is already stored sends no set word and does not ask for the clock:
    // the two reading words are the whole exchange.
    QTest::newRow("V5, Etendu kept") << SimulatedSign::V5 << 0 << false << false << readV5 << 0;
    QTest::newRow("V5, Condensé kept") << SimulatedSign::V5 << 1 << true << false << readV5 << 1;
    // An accepted change reads the summary and the day list again: they tell whether the
    // sign kept its memory.
    const Words settleV5 = {"STATS-INFO", "STATS-LIST"};
    QTest::newRow("V5, to Condensé") << SimulatedSign::V5 << 0 << true << false
                                     << (readV5 + clock + Words{"STATS-SCONF"} + settleV5) << 1;
    // Traced for an accepted change: two words to read, GTIME, one STATS-SCONF, then the same two
    // again, six requests in all.
    QTest::newRow("V5, to Etendu") << SimulatedSign::V5 << 1 << false << false
                                   << (readV5 + clock + Words{"STATS-SCONF"} + settleV5) << 0;
    // The engine tries a refused command three times.
    QTest::newRow("V5, refused") << SimulatedSign::V5 << 0 << true << true
                                 << (readV5 + clock + repeated("STATS-SCONF", 3)) << 0;
    QTest::newRow("V4, to Condensé") << SimulatedSign::V4 << 0 << true << false
                                     << (readV4 + clock + Words{"STATS-SCF", "STATS-INF"}) << 1;
    // The refused V4 change ends after 1 + 1 + 3 = 5 requests, with no second reading, and the
    // stored mode 1 stays.
    QTest::newRow("V4, refused") << SimulatedSign::V4 << 1 << false << true << (readV4 + clock + repeated("STATS-SCF", 3))
                                 << 1;
}

void TestDialogOpeners::statisticsMode()
{
    QFETCH(SimulatedSign::Model, model);
    QFETCH(int, stored);
    QFETCH(bool, chooseCondensed);
    QFETCH(bool, signRefuses);
    QFETCH(Words, expectedWords);
    QFETCH(int, expectedMode);
    const QByteArray setWord = model == SimulatedSign::V5 ? "STATS-SCONF" : "STATS-SCF";
    // The revision goes with the model, as the set word does. The refused word is handed to
    // startSign() so that its "NO" rule comes before the accepting ones.
    startSign(model, model == SimulatedSign::V5 ? 511 : 450, signRefuses ? Words{setWord} : Words());
    frame().setStatisticsStorageMode(stored);

    bool saveOffered = false;
    MessageCapture quiet;
    DetectionScript script({answer<Statistics>(true, [&](Statistics *dialog) {
                                QCOMPARE(dialog->gb33_radioButton_1->isChecked(), stored == 0);
                                QCOMPARE(dialog->gb33_radioButton_2->isChecked(), stored == 1);
                                // Read before the box is cleared at the end of this step; both the
                                // enabled state and the tick are needed for the offer to count.
                                saveOffered = dialog->gb33_checkBox_1->isEnabled()
                                              && dialog->gb33_checkBox_1->isChecked();
                                (chooseCondensed ? dialog->gb33_radioButton_2 : dialog->gb33_radioButton_1)
                                    ->setChecked(true);
                                // Saving first is the download's own test.
                                dialog->gb33_checkBox_1->setChecked(false);
                            })});
    QTest::keyClick(m_window.get(), Qt::Key_M, Qt::ControlModifier);

    QCOMPARE(script.met().value(0), QStringLiteral("Statistics"));
    // The sign holds statistics: saving them first is offered.
    QVERIFY(saveOffered);
    // Reduced to command words, because the set request also carries values that this test does
    // not check.
    QCOMPARE(commandWords(m_sign->requests()), expectedWords);
    // A mode sent is confirmed, a mode refused is told as refused.
    const bool sent = expectedWords.contains(setWord);
    const QString refused = QString::fromUtf8("Le matériel a refusé le nouveau mode d'enregistrement des "
                                              "statistiques : il garde son mode actuel.");
    QCOMPARE(script.boxes(), !sent        ? QStringList()
                             : signRefuses ? QStringList{refused}
                                           : QStringList{QStringLiteral("Paramètrage effectué\n")});
    // The model must follow the sign: the new mode after an accepted change, the old one after a
    // refusal.
    QCOMPARE(int(frame().getStatisticsStorageMode()), expectedMode);
}

VYR_WINDOW_TEST_MAIN(TestDialogOpeners)
#include "tst_dialogopeners.moc"
