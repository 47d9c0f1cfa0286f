// How the parameter pages react: the unit switch, the amber-only display, the hardware test,
// the auto shut-down delay, the dependent widgets, the time zones.
#include "mainwindowaccess.h"

#include "ambrrec.h"
#include "clock.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "modalboxes.h"
#include "moderec.h"
#include "setvrec.h"
#include "timezonetable.h"
#include "vyrxxdaolayer.h"
#include "windowtestmain.h"

#include <QInputDialog>

#include <memory>

using Access = MainWindowTestAccess;

namespace {

// Handed to VyrClock in init(), so it is in force for each data row and not just the first.
constexpr double kDelayScale = 0.2;
// The whole text of the box that ends the hardware test. testMode() compares it exactly, so the
// line break counts.
const char kTestBox[] = "Cliquer sur OK\npour terminer le test";

} // namespace

// One window serves the whole run, while the frame is reset before each data row and a simulated
// sign exists only in the tests that call startSign(). Qt Test calls init() and cleanup() around
// every row, so a test may change the frame freely but must put back window state that init() does
// not reset. Most page tests follow the same path: fill the frame, map it to the pages, click a
// widget, then compare the frame, the widgets, the boxes and the requests the sign received.
class TestPageBehaviour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void switchUnits_data();
    void switchUnits();
    void switchUnitsOffersErase_data();
    void switchUnitsOffersErase();
    void amberQuestion_data();
    void amberQuestion();
    void leaveAmber_data();
    void leaveAmber();
    void testMode_data();
    void testMode();
    void autoShutDown();
    void adjustMsgDisplay();
    void synchronizeReferenceValues_data();
    void synchronizeReferenceValues();
    void populateTimeZones();
    void timeZoneWithoutDatabase();
    void timeZoneChanged_data();
    void timeZoneChanged();

private:
    // A reference to the window's own frame, not a copy: what a test writes here is what the
    // window's slots then work on.
    QorvFrame &frame() { return Access::frame(*m_window); }
    void startSign();
    void setAllSpeeds(ushort speed);

    std::unique_ptr<MainWindow> m_window;
    // Empty unless the test called startSign(); cleanup() hands it to closeSign() in both cases.
    std::unique_ptr<SimulatedSign> m_sign;
};

void TestPageBehaviour::initTestCase()
{
    // The clock is fixed before the window is built, so that its constructor already runs at the
    // fixed time.
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

// Brings the frame and the pages back to a known state: defaults, revision 511, mode 4. The
// revision comes after frame().init() so that the reset cannot undo it, and the mode is set after
// the selector has moved, so that it is 4 whatever the selector's change did. The pages are filled
// last, from the finished frame.
void TestPageBehaviour::init()
{
    VyrClock::setDelayScale(kDelayScale);
    MessageCapture quiet;
    frame().init();
    frame().setFirmwareRevision(QStringLiteral("511"));
    m_window->tab2_comboBox_position->setCurrentIndex(m_window->GetIhmKnurl(4));
    frame().setMode(4);
    m_window->mapFrameToGui(&frame());
}

// Runs after a failed row too, so a check that leaves a test early does not leave its sign open
// for the next one.
void TestPageBehaviour::cleanup()
{
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
}

void TestPageBehaviour::cleanupTestCase()
{
    MessageCapture quiet;
    // Destroyed here and not with the test object, while the capture still takes the messages of
    // its closing.
    m_window.reset();
}

// Opens a simulated sign on the window and leaves it with an empty request list. Tests set their
// own frame values after this call, since opening the port may touch the frame.
void TestPageBehaviour::startSign()
{
    m_sign.reset(new SimulatedSign(SimulatedSign::V5));
    QVERIFY(m_sign->isValid());
    // chopped(1) drops the star, so "STEST*" becomes a rule for requests starting with STEST,
    // answered with OK.
    for (const char *word : {"STEST*", "SAFDL*", "STMCH*"})
        m_sign->addPrefixRule(QByteArray(word).chopped(1), "OK\r");
    MessageCapture quiet;
    QVERIFY(openSign(*m_window, *m_sign));
    // Set again, so that the revision is 511 whatever opening the port did to the frame.
    frame().setFirmwareRevision(QStringLiteral("511"));
    // Forgets the requests made while opening: the tests count requests from zero and look them up
    // by position.
    m_sign->clearRecords();
}

// Gives one value to every speed set here, so that after a unit switch a single expected number
// fits whichever is looked at.
void TestPageBehaviour::setAllSpeeds(ushort speed)
{
    // The loop below walks through the modes by changing the current one; the caller's mode is
    // kept here and put back afterwards.
    const int saved = frame().getMode();
    for (int mode = 1; mode <= 7; ++mode) {
        frame().setMode(mode);
        SetvRec *speeds = frame().setvRecord();
        speeds->setMinDisplaySpeed(speed);
        speeds->setSpeedThreshold(speed);
        speeds->setBlinkingDisplaySpeed(speed);
        speeds->setMaxDisplaySpeed(speed);
        speeds->setRelaySpeedThreshold(speed);
        speeds->setMidDisplaySpeed(speed);
        // Message speeds are numbered from 1, the points further down from 0.
        for (ushort n = 1; n <= 5; ++n)
            speeds->setMsgDisplaySpeed(n, speed);
    }
    frame().setMode(saved);
    // The points' speeds are set through the frame without a mode, hence once, outside the loop.
    for (ushort index = 0; index < 4; ++index)
        frame().setPointsSpeed(index, speed);
}

void TestPageBehaviour::switchUnits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("clickKm");
    QTest::addColumn<int>("speed");
    // One mile is 1.609 km and the result is rounded to the nearest: 31 mph is 49.89, so 50. Going
    // there and back can lose one: 255 km/h gives 158 mph, and 158 mph gives 254 km/h. 200 mph
    // would be 322, above the ceiling of 255.
    QTest::addColumn<int>("converted");
    QTest::addColumn<bool>("capped");
    QTest::newRow("50 km/h") << 0 << false << 50 << 31 << false;
    QTest::newRow("255 km/h") << 0 << false << 255 << 158 << false;
    QTest::newRow("31 mph") << 1 << true << 31 << 50 << false;
    QTest::newRow("158 mph") << 1 << true << 158 << 254 << false;
    QTest::newRow("200 mph") << 1 << true << 200 << 255 << true;
    // Clicking the unit already in use must convert nothing.
    QTest::newRow("same unit") << 0 << true << 50 << 50 << false;
}

void TestPageBehaviour::switchUnits()
{
    QFETCH(int, unit);
    QFETCH(bool, clickKm);
    QFETCH(int, speed);
    QFETCH(int, converted);
    QFETCH(bool, capped);
    {
        // Confined to this block, so that the capture opened after it holds only what the click
        // logs.
        MessageCapture quiet;
        frame().modeRecord()->setUnit(ushort(unit));
        setAllSpeeds(ushort(speed));
        m_window->mapFrameToGui(&frame());
    }
    MessageCapture capture;
    (clickKm ? m_window->gb13_radioButton_1 : m_window->gb13_radioButton_2)->click();
    // Unit 0 is km/h, unit 1 is mph.
    QCOMPARE(int(frame().modeRecord()->getUnit()), clickKm ? 0 : 1);
    // Mode 4 is the one shown; 1 and 7 are the ends of the range, and prove that the modes not on
    // screen are converted as well.
    for (int mode : {1, 4, 7}) {
        QCOMPARE(int(frame().setvRecord()->getSpeedThreshold(mode)), converted);
        QCOMPARE(int(frame().setvRecord()->getMaxDisplaySpeed(mode)), converted);
    }
    QCOMPARE(int(frame().getPointsSpeed(3)), converted);
    QCOMPARE(m_window->gb1_spinBox_2->value(), converted);
    // The log names the value before and after conversion, 200 and 322, not the 255 that is kept.
    QCOMPARE(capture.contains(QStringLiteral("SpeedThreshold of mode 1 200 gives 322")), capped);
}

void TestPageBehaviour::switchUnitsOffersErase_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("answer");
    QTest::newRow("statistics held, Oui") << true << "Oui";
    QTest::newRow("statistics held, Non") << true << "Non";
    QTest::newRow("no statistics") << false << "Oui";
}

void TestPageBehaviour::switchUnitsOffersErase()
{
    QFETCH(bool, held);
    QFETCH(QString, answer);
    startSign();
    // Added after startSign(), which creates the sign the rule belongs to.
    m_sign->addPrefixRule("STATS-CLEAR", "OK-STATS-CLEAR\r");
    if (held) {
        // The erase goes only once what the sign holds is stored: it holds one past day.
        const QDate yesterday = QDate::currentDate().addDays(-1);
        const qint64 morning = QDateTime(yesterday, QTime(10, 0)).toSecsSinceEpoch();
        // Three entries a minute apart, to agree with the count of 3 in the summary parsed below.
        m_sign->setTrafficDays({{yesterday, {{morning, 48, 0}, {morning + 60, 52, 1}, {morning + 120, 61, 0}}}});
    }
    {
        MessageCapture quiet;
        QString summary = held ? QStringLiteral("OK-STATS-INFO-SD-1-0-x-3-45%-121226")
                               : QStringLiteral("OK-STATS-INFO-SD-1-0-x-0-0%-121226");
        // The summary is fed straight to the frame, without a read from the sign. The field before
        // the percentage is the count: 3 when statistics are held, otherwise 0.
        QVERIFY(frame().parseAnswer(QorvFrame::STATS_INFO, summary));
        QCOMPARE(frame().getStatisticsCount(), held ? 3 : 0);
        frame().modeRecord()->setUnit(0);
        setAllSpeeds(50);
        m_window->mapFrameToGui(&frame());
    }
    MessageCapture quiet;
    // Must exist before the click: the question is modal, and click() returns only once it has
    // been answered.
    ModalBoxes boxes(answer);
    m_window->gb13_radioButton_2->click();
    const QString question = QStringLiteral("Voulez-vous effacer les statistiques ?\n");
    // Looks for the question among the boxes instead of comparing the whole list, as storing the
    // statistics may show boxes of its own.
    QCOMPARE(boxes.boxes().contains(question), held);
    int erases = 0;
    for (const QByteArray &request : m_sign->requests())
        erases += request.startsWith("STATS-CLEAR") ? 1 : 0;
    // Exactly one erase, and only if there was something to erase and the answer was Oui.
    QCOMPARE(erases, held && answer == QLatin1String("Oui") ? 1 : 0);
    // The speeds change whatever the answer.
    QCOMPARE(int(frame().setvRecord()->getSpeedThreshold(1)), 31);
}

void TestPageBehaviour::amberQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("amber");
    QTest::newRow("Oui") << "Oui" << true;
    QTest::newRow("Non") << "Non" << false;
}

void TestPageBehaviour::amberQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, amber);
    MessageCapture quiet;
    // Blinking speed 60 and middle speed 5 are the starting point: accepting amber puts the
    // threshold one below the blinking speed, 59, and the middle speed at 1.
    m_window->gb1_spinBox_3->setValue(60);
    m_window->gb1_spinBox_6->setValue(5);
    m_window->gb5_spinBox_5->setValue(5);
    {
        // The block ends this helper before the second click gets its own, so that each counts
        // only its own boxes.
        ModalBoxes boxes(answer);
        m_window->gb2_radioButton_7->click();
        QCOMPARE(boxes.boxes(), QStringList{QStringLiteral("L'utilisation de l'affichage ambre uniquement va écraser "
                                                           "vos paramètres de vitesse,\n\nsouhaitez-vous poursuivre ?\n\n")});
    }
    QCOMPARE(frame().ambrRecord()->getAmberMode(), amber);
    QCOMPARE(m_window->gb2_radioButton_7->isChecked(), amber);
    QCOMPARE(m_window->gb6_radioButton_3->isChecked(), amber);
    // isHidden() tells whether the widget itself was hidden, so the check does not depend on the
    // window or its page being on screen.
    QCOMPARE(m_window->gb1_spinBox_2->isHidden(), amber);
    QCOMPARE(m_window->gb1_spinBox_6->isHidden(), amber);
    if (amber) {
        QCOMPARE(m_window->gb1_spinBox_2->value(), 59);
        QCOMPARE(m_window->gb1_spinBox_6->value(), 1);
        // The custom mode is shown on the reseller page: it follows.
        QCOMPARE(m_window->gb5_spinBox_2->value(), 59);
        QCOMPARE(m_window->gb5_spinBox_5->value(), 1);
        QVERIFY(!m_window->gb1_checkBox_1->isEnabled());
    }
    // The slot re-attaches itself once: a second click asks nothing more.
    ModalBoxes second(answer);
    m_window->gb2_radioButton_7->click();
    // After Oui amber is already on and nothing is asked; after Non the setting was not taken, so
    // the same click asks again.
    QCOMPARE(second.boxes().size(), amber ? 0 : 1);
}

void TestPageBehaviour::leaveAmber_data()
{
    // Mode 2's minimum, threshold, blinking, maximum and middle speeds; empty: the factory
    // defaults of mode 2 (8, 51, 55, 99 and 5).
    QTest::addColumn<QVector<int>>("modeTwo");
    // Same order as the first column. In the last row the threshold is 50, so a blinking speed of
    // 40 becomes 51, and the maximum of 55 becomes 51 + 10 = 61. In the row before, 70 and 90
    // already satisfy both rules and stay.
    QTest::addColumn<QVector<int>>("shown");
    QTest::newRow("factory defaults") << QVector<int>() << QVector<int>{8, 51, 55, 99, 5};
    QTest::newRow("speeds in order") << QVector<int>{20, 50, 70, 90, 10} << QVector<int>{20, 50, 70, 90, 10};
    // A blinking speed at the threshold moves above it; the maximum then keeps the margin.
    QTest::newRow("blinking below the threshold") << QVector<int>{20, 50, 40, 55, 10}
                                                  << QVector<int>{20, 50, 51, 61, 10};
}

// Leaving amber takes the speeds of mode 2 although mode 4 is shown, so the test prepares mode 2
// and then looks at mode 4.
void TestPageBehaviour::leaveAmber()
{
    QFETCH(QVector<int>, modeTwo);
    QFETCH(QVector<int>, shown);
    {
        MessageCapture quiet;
        // Written to the record directly, since clicking the amber button would ask its question
        // and overwrite speeds.
        frame().ambrRecord()->setAmberMode(true);
        frame().setMode(2);
        SetvRec *speeds = frame().setvRecord();
        // With an empty row the values that init() restored stay in place.
        if (!modeTwo.isEmpty()) {
            speeds->setMinDisplaySpeed(ushort(modeTwo[0]));
            speeds->setSpeedThreshold(ushort(modeTwo[1]));
            speeds->setBlinkingDisplaySpeed(ushort(modeTwo[2]));
            speeds->setMaxDisplaySpeed(ushort(modeTwo[3]));
            speeds->setMidDisplaySpeed(ushort(modeTwo[4]));
        }
        // Back to mode 4 before the pages are filled, because they show the current mode.
        frame().setMode(4);
        m_window->mapFrameToGui(&frame());
    }
    QVERIFY(m_window->gb2_radioButton_7->isChecked());
    MessageCapture quiet;
    ModalBoxes boxes;
    m_window->gb2_radioButton_8->click();
    QVERIFY(boxes.boxes().isEmpty());
    QVERIFY(!frame().ambrRecord()->getAmberMode());
    QVERIFY(m_window->gb2_radioButton_8->isChecked());
    QVERIFY(!m_window->gb1_spinBox_2->isHidden());
    // Mode 2's speeds after the tricolour constraint: the blinking speed stays below the
    // maximum, and the next send carries them into mode 4.
    QCOMPARE((QVector<int>{m_window->gb1_spinBox_1->value(), m_window->gb1_spinBox_2->value(),
                           m_window->gb1_spinBox_3->value(), m_window->gb1_spinBox_4->value(),
                           m_window->gb1_spinBox_6->value()}),
             shown);
    QVERIFY(!m_window->gb1_checkBox_1->isChecked());
    // Selects mode 4 explicitly, as the getters below read the current mode.
    frame().setMode(4);
    QCOMPARE(int(frame().getBlinkingDisplaySpeed()), shown[2]);
    QCOMPARE(int(frame().getMaxDisplaySpeed()), shown[3]);
}

void TestPageBehaviour::testMode_data()
{
    QTest::addColumn<bool>("startAnswered");
    QTest::addColumn<bool>("bothWays");
    // One way there is a start and a stop, 2 requests. Both ways each is followed by its copy, 4
    // requests.
    QTest::addColumn<int>("requestCount");
    QTest::addColumn<QStringList>("boxes");
    const QStringList box{QString::fromUtf8(kTestBox)};
    QTest::newRow("one way") << true << false << 2 << box;
    QTest::newRow("both ways") << true << true << 4 << box;
    // Three silent tries of the start, then the stop all the same. An "OK" names no request:
    // the stop's could be the unanswered start's late answer, so the sign's clock is read
    // first, and its answer shows the sign past the start; then the stop, and both ways its
    // copy, each go once.
    QTest::newRow("start failed") << false << false << 5 << QStringList();
    QTest::newRow("start failed, both ways") << false << true << 6 << QStringList();
}

void TestPageBehaviour::testMode()
{
    QFETCH(bool, startAnswered);
    QFETCH(bool, bothWays);
    QFETCH(int, requestCount);
    QFETCH(QStringList, boxes);
    startSign();
    m_window->gb16_checkBox_1->setChecked(bothWays);
    frame().setTestSpeed(7);
    // Comes after startSign(), or the exchanges of the opening would use up the three silences
    // meant for the start's tries.
    if (!startAnswered)
        m_sign->setSilentFor(3);
    MessageCapture quiet;
    ModalBoxes shown;
    // Enabled by hand, because click() does nothing on a disabled button.
    m_window->tb1_toolButton_5->setEnabled(true);
    m_window->tb1_toolButton_5->click();
    QCOMPARE(shown.boxes(), boxes);
    const QList<QByteArray> requests = m_sign->requests();
    QCOMPARE(requests.size(), requestCount);
    // The stop is the last STEST with a zero speed (before its STSTS copy both ways).
    const QByteArray stop = requests.value(requestCount - (bothWays ? 2 : 1));
    // The speed is field 4 of the request, counting from 0. value() gives an empty array for a
    // missing request or field, so a short list fails the check instead of reading past its end.
    QVERIFY2(stop.startsWith("STEST-") && stop.split('-').value(4) == "0", stop.constData());
    // Indexes 0 to 2 are the three tries of an unanswered start, so the clock is read at index 3.
    // When the start is answered that place holds the stop's copy, or nothing one way.
    QCOMPARE(requests.value(3) == "GTIME", !startAnswered);
    // The stop goes out with speed 0, but the speed set for the test must survive in the frame.
    QCOMPARE(frame().getTestSpeed(), 7);
    // The window is shared, so the box is unticked for the tests that follow.
    m_window->gb16_checkBox_1->setChecked(false);
}

void TestPageBehaviour::autoShutDown()
{
    startSign();
    MessageCapture quiet;
    // Runs inside the input dialog's own event loop, while autoShutDown() is waiting. A failed
    // check in it leaves only the lambda, hence the separate test of answered() below.
    ModalAnswer input([](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->intMaximum(), 65);
        QCOMPARE(dialog->intStep(), 1);
        dialog->setIntValue(13);
        dialog->accept();
    });
    ModalBoxes boxes;
    m_window->autoShutDown();
    QVERIFY(input.answered());
    QCOMPARE(m_window->gb9_spinBox_2->value(), 13);
    QCOMPARE(int(frame().getAutoShutdown()), 13);
    QCOMPARE(m_sign->requests().size(), 1);
    QVERIFY(m_sign->requests().value(0).startsWith("SAFDL-"));
    // The dialog, the spin box and the frame hold 13, while the message speaks in seconds: 13
    // units of 5 seconds make 65.
    QCOMPARE(boxes.boxes(), QStringList{QStringLiteral("Seuil d'auto-extinction 65 sec. transmis au matériel.\n\n")});
}

void TestPageBehaviour::adjustMsgDisplay()
{
    MessageCapture quiet;
    m_window->gb7_spinBox_2->setValue(20);
    m_window->gb7_spinBox_3->setValue(35);
    // The third box follows the two others as their sum: 20 + 35 = 55.
    QCOMPARE(m_window->gb7_spinBox_4->value(), 55);
}

void TestPageBehaviour::synchronizeReferenceValues_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("copied");
    QTest::newRow("mode 4") << 4 << true;
    QTest::newRow("mode 2") << 2 << false;
}

// Four different values show where each result came from. The targets are set first and the
// sources after them, since a target written last would hide the copy. In mode 4 they end at 33
// and 44, in mode 2 they keep 11 and 12.
void TestPageBehaviour::synchronizeReferenceValues()
{
    QFETCH(int, mode);
    QFETCH(bool, copied);
    MessageCapture quiet;
    frame().setMode(mode);
    m_window->gb1_spinBox_1->setValue(11);
    m_window->gb3_spinBox_5->setValue(12);
    m_window->gb5_spinBox_1->setValue(33);
    m_window->gb6_spinBox_5->setValue(44);
    QCOMPARE(m_window->gb1_spinBox_1->value(), copied ? 33 : 11);
    QCOMPARE(m_window->gb3_spinBox_5->value(), copied ? 44 : 12);
}

void TestPageBehaviour::populateTimeZones()
{
    MessageCapture quiet;
    frame().setTimeZone(QStringLiteral("Europe/London"));
    // Emptied first, so that the count below is that of a single fill.
    m_window->gb3_comboBox->clear();
    m_window->populateTimeZones();
    QCOMPARE(m_window->gb3_comboBox->count(), TimeZoneTable::ids().size());
    QCOMPARE(m_window->gb3_comboBox->currentText(), QStringLiteral("Europe/London"));
    QCOMPARE(m_window->gb3_comboBox->currentIndex(), frame().getTimeZoneIndex());
}

// Takes the window's database pointer away for one call: the slot must log the reason and stop
// before asking or sending anything.
void TestPageBehaviour::timeZoneWithoutDatabase()
{
    startSign();
    VyrxxDaoLayer *database = Access::daoLayer(*m_window);
    // daoLayer() returns a reference to the window's pointer, so this assignment changes the
    // window itself.
    Access::daoLayer(*m_window) = nullptr;
    MessageCapture capture;
    ModalBoxes boxes;
    m_window->timeZoneChanged(0);
    // Put back before the first check: a failing one leaves the function at once, and the shared
    // window would stay without its database.
    Access::daoLayer(*m_window) = database;
    QVERIFY(capture.contains(QStringLiteral("Database connection unavailable")));
    QVERIFY(boxes.boxes().isEmpty());
    QVERIFY(m_sign->requests().isEmpty());
}

void TestPageBehaviour::timeZoneChanged_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("sent");
    QTest::newRow("Oui") << "Oui" << true;
    QTest::newRow("Non") << "Non" << false;
}

void TestPageBehaviour::timeZoneChanged()
{
    QFETCH(QString, answer);
    QFETCH(bool, sent);
    startSign();
    VyrxxDaoLayer *database = Access::daoLayer(*m_window);
    QVERIFY(database && database->isValid());
    const QString identification = QStringLiteral("0123456789AB");
    frame().setUnid(identification);
    // An id of -1 means that no product has this identification. It is inserted only then, so the
    // second row reuses the first one's.
    if (database->productDao.loadByIdentification(identification).getId() == -1) {
        ProductRec product(-1);
        product.setIdentification(identification);
        product.setTimeZone(QStringLiteral("Europe/Paris"));
        QVERIFY(database->productDao.insert(product) != -1);
    }
    m_window->gb3_comboBox->setCurrentText(QStringLiteral("America/New_York"));
    // Read and not assumed to be Europe/Paris: an earlier row may already have stored another zone
    // for this product.
    const QString before = database->productDao.loadByIdentification(identification).getTimeZone();

    MessageCapture quiet;
    ModalBoxes boxes(answer);
    // The slot is called by hand with the chosen index, once the helper that answers its boxes is
    // in place.
    m_window->timeZoneChanged(m_window->gb3_comboBox->currentIndex());
    QStringList expected{QStringLiteral("Voulez-vous mettre à jour votre produit avec le fuseau horaire\n\n"
                                        "'America/New_York'")};
    if (sent)
        expected << QStringLiteral("Paramètrage effectué\n");
    QCOMPARE(boxes.boxes(), expected);
    QCOMPARE(m_sign->requests().size(), sent ? 1 : 0);
    if (sent)
        QVERIFY(m_sign->requests().value(0).startsWith("STMCH"));
    // The product changes together with the sign: Oui stores the new zone, Non leaves what was
    // read before the call.
    QCOMPARE(database->productDao.loadByIdentification(identification).getTimeZone(),
             sent ? QStringLiteral("America/New_York") : before);
}

VYR_WINDOW_TEST_MAIN(TestPageBehaviour)
#include "tst_pagebehaviour.moc"
