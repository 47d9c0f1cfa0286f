// The window's device detection on serial ports: identification of the sign behind a port,
// the port loop, the scanner and manual roads, the automatic detection and the reset.
#include "detectiontest.h"
#include "mainwindowaccess.h"

#include "apppaths.h"
#include "clock.h"
#include "gradrrec.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "modeflags.h"
#include "portselect.h"
#include "progresstasks.h"
#include "simulatedsignrules.h"
#include "windowtestmain.h"

#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QProgressDialog>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <memory>

using Access = MainWindowTestAccess;

namespace {

// The date in this answer is the day that initTestCase() fixes, 15 December 2026, while its time,
// 14:30, differs from the fixed 09:00.
const char kGtimeAnswer[] = "OK-TIME-14-30-00-15-12-26\r";

// A sign of the given firmware revision and GMTRL answer ("MODEL-NUMBER").
void setUpSign(SimulatedSign &sign, int revision, const QByteArray &model)
{
    // init() has already prepared the sign with default values; a test that calls this again with
    // others must not keep the earlier rules.
    sign.clearRules();
    // A found sign is read in full.
    SimulatedSignRules::load(sign, SimulatedSign::V4);
    // The revision and the answers below come after the general V4 rules, which are there for the
    // requests that follow the identification.
    sign.setRevision(revision);
    sign.addRule("GTIME", kGtimeAnswer);
    // The revision travels inside the identity: 450 gives "OK-IDEN-450-SIGN 1". The name "SIGN 1"
    // is the one that the header and slow-sign tests look for in the window.
    sign.addRule("GIDEN", "OK-IDEN-" + QByteArray::number(revision) + "-SIGN 1\r");
    sign.addRule("GFWRV-0", "OK-FWRV-0-4.12-0\r");
    // "MERLON-04" becomes "OK-MTRL-MERLON-04". The model is sent independently of the revision, so
    // a test can make the two disagree.
    sign.addRule("GMTRL", "OK-MTRL-" + model + "\r");
    // Matched by its beginning, unlike the rules above. resetWaitsAndDetectsAgain() depends on
    // this answer.
    sign.addPrefixRule("RESET", "OK\r");
}

// Puts the requests in one text, in order of arrival, so that a single comparison covers their
// number and order and a failure prints the whole exchange.
QByteArray joined(const QList<QByteArray> &requests)
{
    QByteArrayList list(requests);
    return list.join(',');
}

} // namespace

// One window serves all the tests, while each row gets a fresh simulated sign. State left on the
// window or in the global settings therefore reaches the next row unless init(), cleanup() or a
// scope guard puts it back.
class TestDetection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void detectionTriggers_data();
    void detectionTriggers();
    void identification_data();
    void identification();
    void unsupportedFirmware_data();
    void unsupportedFirmware();
    void portLoop_data();
    void portLoop();
    void slowSignTold_data();
    void slowSignTold();
    void slowSignFoundAndRead();
    void progressNamesPortAndSpeed();
    void probeBoxCentredAndMoving_data();
    void probeBoxCentredAndMoving();
    void headerShowsOnlyWhatWasRead();
    void automaticTriesUsbPortsFirst();
    void scannerChoice();
    void scannerRows_data();
    void scannerRows();
    void rowOfPortWithoutSerialNumber();
    void nothingToDetect_data();
    void nothingToDetect();
    void manualDetection_data();
    void manualDetection();
    void resetWaitsAndDetectsAgain();
    void dropEndsDetection_data();
    void dropEndsDetection();
    void secondStartIgnored();

private:
    // The tests take an open port after a detection as the sign that it succeeded, and a closed
    // one as the sign that it failed or never started.
    bool signPortOpen() { return m_window->portManager()->isOpen(QString()); }

    // The ports that the inventory reports. Tests fill it before they start a detection; cleanup()
    // empties it.
    std::shared_ptr<InjectedInventory> m_inventory;
    // Built once in initTestCase() and destroyed in cleanupTestCase(), so it outlives each sign.
    std::unique_ptr<MainWindow> m_window;
    // Replaced by init() for each row; its recorded requests are the main evidence of what the
    // window sent.
    std::unique_ptr<SimulatedSign> m_sign;
};

void TestDetection::initTestCase()
{
    // The clock starts from a fixed moment, and init() then moves it on by one minute before each
    // row.
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    // Waits shrink to a twentieth: a 3 s time-out lasts 150 ms. Tests that need more margin raise
    // the scale to 0.2 and must restore this value.
    VyrClock::setDelayScale(0.05);
    // A silent profile costs three discovery time-outs.
    QSettings(QORV_SETTINGSFILE(), QSettings::IniFormat).setValue(QStringLiteral("misc/discoveryTimeOut"), 2);
    // The injected inventory is in place before the window is built.
    m_inventory = useInjectedPorts();
    MessageCapture quiet;
    // The window is created in French because the tests compare its French texts word for word.
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestDetection::init()
{
    VyrClock::advance(60000);
    m_sign.reset(new SimulatedSign(SimulatedSign::Empty));
    // When this check fails, Qt Test does not run the test function for the row.
    QVERIFY(m_sign->isValid());
    setUpSign(*m_sign, 450, "MERLON-04");
    // unsupportedFirmware() leaves the shared window marked as incompatible; without this the mark
    // would carry over to the next row.
    Access::resetFirmwareCompatibility(*m_window);
}

void TestDetection::cleanup()
{
    MessageCapture quiet;
    // Qt Test calls cleanup() after a failed check too, so the port is closed here rather than at
    // the end of each test.
    closeSign(m_window.get(), m_sign);
    m_inventory->set({});
    m_inventory->setBluetoothScanMs(0);
    // Debug mode is global. The tests that switch it on rely on this line to switch it off, even
    // when they stop at a failed check.
    QORV_DEBUGMODE() = false;
}

void TestDetection::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

void TestDetection::detectionTriggers_data()
{
    QTest::addColumn<QString>("trigger"); // a button's object name, or "action" for the tool bar's
    QTest::newRow("tool-bar action") << "action";
    QTest::newRow("page tool button") << "tb2_toolButton_3";
    QTest::newRow("statistics page") << "gb52_toolButton_3";
    QTest::newRow("no sign panel") << "gb59_toolButton_1";
}

// Checks the wiring alone: the question is answered with No, so that no detection follows.
void TestDetection::detectionTriggers()
{
    QFETCH(QString, trigger);
    // Must exist before the trigger: the question is modal, and trigger() or click() does not
    // return until something has answered it.
    ModalAnswer no(QMessageBox::No);
    if (trigger == QLatin1String("action"))
        Access::detectAction(*m_window)->trigger();
    else {
        // Page buttons that need a sign are disabled without one; the wiring is checked here.
        auto *button = m_window->findChild<QAbstractButton *>(trigger);
        button->setEnabled(true);
        button->click();
    }
    QVERIFY(no.answered());
    QCOMPARE(no.text(), QStringLiteral("Désirez-vous lancer une détection automatique du matériel ?\n"));
}

// The rows vary what the sign answers and at which speed, and give the exact requests, final speed
// and generation that must result.
void TestDetection::identification_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QByteArray>("model");
    // How many of the first requests the sign leaves unanswered; 0 means that it answers from the
    // start.
    QTest::addColumn<int>("silentFor");
    // The one speed at which the sign answers; 0 sets no such limit.
    QTest::addColumn<int>("answerBaud");
    QTest::addColumn<QByteArray>("requests");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("generation");
    QTest::addColumn<bool>("incoherence");
    // GTIME is tried three times at 460800 bauds without an answer, then once at 57600 with one.
    // Revision 399 is not asked for GFWRV-0, whereas 450 is.
    const QByteArray v3 = "GTIME,GTIME,GTIME,GTIME,GIDEN,GMTRL";
    const QByteArray v4 = "GTIME,GIDEN,GFWRV-0,GMTRL";
    // The first three GTIME are lost and the fourth, already at 57600 bauds, is answered. The next
    // row reaches the same exchange by another way: the sign understands 57600 bauds alone.
    QTest::newRow("V3 silent at high speed") << 399 << QByteArray("MERLON-04") << 3 << 0 << v3 << 57600 << 3 << false;
    QTest::newRow("V3 at the default speed only") << 399 << QByteArray("RADAR-03") << 0 << 57600 << v3 << 57600 << 3
                                                  << false;
    QTest::newRow("V4 MERLON-04") << 450 << QByteArray("MERLON-04") << 0 << 0 << v4 << 460800 << 4 << false;
    // Revision 450 brings the V4 requests and speed, but the model answered does not agree: the
    // window falls back to generation 3 and logs the incoherence.
    QTest::newRow("V4 of another model") << 450 << QByteArray("RADAR-05") << 0 << 0 << v4 << 460800 << 3 << true;
}

void TestDetection::identification()
{
    QFETCH(int, revision);
    QFETCH(QByteArray, model);
    QFETCH(int, silentFor);
    QFETCH(int, answerBaud);
    QFETCH(QByteArray, requests);
    QFETCH(int, baud);
    QFETCH(int, generation);
    QFETCH(bool, incoherence);
    // Replaces the revision 450 and MERLON-04 that init() gave the sign.
    setUpSign(*m_sign, revision, model);
    m_sign->setSilentFor(silentFor);
    m_sign->setAnswerBaudRate(answerBaud);

    MessageCapture log;
    DetectionScript script;
    // Without the third argument the detection stops after the identification, which is why the
    // request lists end at GMTRL. The call returns when the detection is over, so its results can
    // be checked at once.
    m_window->detectPort({m_sign->portName()}, PortInfo::SerialType);

    QCOMPARE(script.boxes(), QStringList());
    QVERIFY(signPortOpen());
    // Compares the whole sequence: one retry too many fails as surely as a missing request.
    QCOMPARE(joined(m_sign->requests()), requests);
    QCOMPARE(m_sign->lineBaudRate(), baud);
    QCOMPARE(m_window->getHardware(), generation);
    QCOMPARE(m_window->hardwareV4(), generation == 4);
    // The buffer follows the generation kept in the end, not the revision: the row with revision
    // 450 and RADAR-05 expects 60.
    QCOMPARE(m_window->portManager()->receiveBufferSize(), generation == 4 ? 1024 : 60);
    QCOMPARE(log.contains(QStringLiteral("Incoherence dans la détection de carte V4")), incoherence);
    QVERIFY(!m_window->isDetectionRunning());
}

void TestDetection::unsupportedFirmware_data()
{
    QTest::addColumn<bool>("debug");
    QTest::newRow("outside debug mode") << false;
    QTest::newRow("debug mode") << true;
}

// Revision 510 is refused with a message and a quit outside debug mode, and accepted with a log
// line in debug mode. In both cases the identification runs to its end.
void TestDetection::unsupportedFirmware()
{
    QFETCH(bool, debug);
    QORV_DEBUGMODE() = debug;
    setUpSign(*m_sign, 510, "RADAR-05");

    MessageCapture log;
    DetectionScript script;
    m_window->detectPort({m_sign->portName()}, PortInfo::SerialType);

    // GMTRL answers: the sign counts as found, and no quit reached the exchanges' waits.
    QVERIFY(signPortOpen());
    QVERIFY(m_sign->requests().contains("GMTRL"));
    // In debug mode the window still counts the firmware as compatible; otherwise the flag falls,
    // and init() raises it again for the next row.
    QCOMPARE(m_window->firmwareCompatibility(), debug);
    QCOMPARE(log.contains(QStringLiteral("Ignoring firmware compatibility issue when debug mode activated [Ok]")),
             debug);
    if (debug) {
        QCOMPARE(script.boxes(), QStringList());
    } else {
        // A single box, which must name both the program's version and the sign's revision.
        QCOMPARE(script.boxes().size(), 1);
        const QString box = script.boxes().constFirst();
        QVERIFY2(box.contains(QStringLiteral("VyrCom 5.58 n'est pas compatible")), qPrintable(box));
        QVERIFY2(box.contains(QStringLiteral("(510)")), qPrintable(box));
        QVERIFY(log.contains(QStringLiteral("Quit application")));
    }
}

void TestDetection::portLoop_data()
{
    QTest::addColumn<QStringList>("ports"); // "sign" stands for the sign's terminal
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("gtimeRequests");
    // A port that cannot be opened does not end the loop: the next one is tried, and its sign
    // answers the first GTIME.
    QTest::newRow("first port does not open") << QStringList {"/nonexistent/ttyVYR0", "sign"} << false << true << 1;
    // Three GTIME at each of the two speeds, 460800 then 57600, make 6.
    QTest::newRow("silent sign") << QStringList {"sign"} << true << false << 6;
    // An empty list sends nothing, yet still ends with the box that says no sign was found.
    QTest::newRow("no port") << QStringList() << false << false << 0;
}

void TestDetection::portLoop()
{
    QFETCH(QStringList, ports);
    QFETCH(bool, silent);
    QFETCH(bool, found);
    QFETCH(int, gtimeRequests);
    // Qt Test runs the data function before init() creates the sign, so the table cannot hold its
    // terminal name. The replacement works on parts of strings too: no other path in the table may
    // contain "sign".
    ports.replaceInStrings(QStringLiteral("sign"), m_sign->portName());
    m_sign->setSilent(silent);

    MessageCapture log;
    DetectionScript script;
    m_window->detectPort(ports, PortInfo::SerialType);

    QCOMPARE(signPortOpen(), found);
    QCOMPARE(m_sign->requests().count("GTIME"), gtimeRequests);
    // The row with two ports is the one whose first port cannot be opened.
    if (ports.size() > 1)
        QVERIFY(log.contains(QStringLiteral("Cannot open port \"/nonexistent/ttyVYR0\"")));
    // A found sign is reported without a box; a failure gives exactly one, however many tries were
    // made.
    QCOMPARE(script.boxes().size(), found ? 0 : 1);
    if (!found)
        QVERIFY(script.boxes().constFirst().startsWith(QStringLiteral("Aucun matériel n'a été détecté ?")));
}

void TestDetection::slowSignTold_data()
{
    QTest::addColumn<QByteArray>("identity"); // the answer to GIDEN, or empty: the usual one
    QTest::addColumn<int>("identityDelay");   // ms of the sign's clock before it
    QTest::addColumn<bool>("tooSlow");
    // The refusal comes in time, so the sign does not count as slow: the usual "no sign detected"
    // box is expected.
    QTest::newRow("identity refused at once") << QByteArray("NO\r") << 0 << false;
}

// A sign that answers after the wait of its request is not missing: the box says that it
// answered too slowly, not that no sign is there (drivers, power).
void TestDetection::slowSignTold()
{
    QFETCH(QByteArray, identity);
    QFETCH(int, identityDelay);
    QFETCH(bool, tooSlow);
    // Waits of 20 ms ticks: a late answer stays late under load.
    VyrClock::setDelayScale(0.2);
    // A failed QVERIFY or QCOMPARE returns from the function at once; the destructor restores the
    // scale on that path as well. The other guards in these tests work the same way.
    struct Scale
    {
        ~Scale() { VyrClock::setDelayScale(0.05); }
    } scaleBack;
    if (!identity.isEmpty())
        m_sign->setOverride("GIDEN", identity);
    // The delay goes through the same scale as the window's own waits, which keeps the two in
    // proportion.
    m_sign->setSlowAnswer("GIDEN", VyrClock::delay(identityDelay));

    MessageCapture log;
    DetectionScript script;
    m_window->detectPort({m_sign->portName()}, PortInfo::SerialType);

    QVERIFY(!signPortOpen());
    // One refusal does not settle the matter: the identity is asked for at least once more before
    // the detection gives up.
    QVERIFY(m_sign->requests().count("GIDEN") >= 2);
    QCOMPARE(script.boxes().size(), 1);
    const QString box = script.boxes().constFirst();
    // The two messages exclude each other: one check expects its opening words exactly when the
    // other does not.
    QCOMPARE(box.startsWith(QStringLiteral("Un matériel a répondu sur le port '%1', mais trop lentement")
                                .arg(m_sign->portName())),
             tooSlow);
    QCOMPARE(box.startsWith(QStringLiteral("Aucun matériel n'a été détecté ?")), !tooSlow);
}

// A sign that answers every request in 3.2 s, past the 3 s time-out: it is slow, not silent.
// It is found and read with each request sent once, the same requests as a sign that
// answers at once, its values the sign's.
void TestDetection::slowSignFoundAndRead()
{
    VyrClock::setDelayScale(0.2);
    struct Scale
    {
        ~Scale() { VyrClock::setDelayScale(0.05); }
    } scaleBack;
    // The discovery time-out of the settings' default, 5 s.
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    // Written to the settings before the detection starts; initTestCase() had put 2 there to
    // shorten the other tests.
    settings.setValue(QStringLiteral("misc/discoveryTimeOut"), 5);
    // Declared after the settings object it refers to, so it is destroyed first and can still
    // write the value back.
    struct Discovery
    {
        QSettings &settings;
        ~Discovery() { settings.setValue(QStringLiteral("misc/discoveryTimeOut"), 2); }
    } discoveryBack {settings};
    // Requests of the prompt pass, the reference for the slow one.
    QList<QByteArray> prompt;
    // The pass without delay must come first, since it fills the reference list.
    for (const int delay : {0, 3200}) {
        VyrClock::advance(60000);
        // Without this the second pass would also hold the requests of the first, and the
        // comparison would fail.
        m_sign->clearRecords();
        // At the scale of 0.2, 3200 ms become 640 ms, against 600 ms for the 3 s time-out: each
        // answer comes just after the first limit.
        m_sign->setAnswerDelay(VyrClock::delay(delay));
        MessageCapture log;
        DetectionScript script;
        // The basic detection: identification, then the full read.
        m_window->detectPort({m_sign->portName()}, PortInfo::SerialType, true);
        QVERIFY(signPortOpen());
        QCOMPARE(m_window->currentFrameAddress()->getDeviceName().trimmed(), QStringLiteral("SIGN 1"));
        if (delay == 0) {
            prompt = m_sign->requests();
            // GETV1 is not among the identification's requests, so it shows that the reference
            // covers the full read.
            QVERIFY(prompt.contains("GETV1"));
        } else
            QCOMPARE(joined(m_sign->requests()), joined(prompt));
        // A late answer must be used, not thrown away and asked for again.
        QVERIFY(!log.lines().filter(QStringLiteral("Late answer discarded")).size());
        MessageCapture quiet;
        // Closes the port so that the next pass starts, like the first, from a window without a
        // sign. The capture above takes in the messages of the closing.
        QMetaObject::invokeMethod(m_window.get(), "closePort");
    }
}

// The label names the port and the speed of each try.
void TestDetection::progressNamesPortAndSpeed()
{
    // A silent sign makes the detection go through both speeds, hence through both labels.
    m_sign->setSilent(true);
    QStringList labels;
    // Stays at -1 if no progress box is ever seen, which fails the check on the maximum.
    int maximum = -1;
    QTimer watch;
    // detectPort() blocks this function, but its waits let the event loop run, so the timer can
    // look at the box from inside the call.
    connect(&watch, &QTimer::timeout, this, [&] {
        for (QProgressDialog *progress : m_window->findChildren<QProgressDialog *>()) {
            if (!progress->isVisible())
                continue;
            maximum = progress->maximum();
            // For an empty list value(-1) gives an empty text, so the first label needs no case of
            // its own. A label that has not changed is not added again.
            if (labels.value(labels.size() - 1) != progress->labelText())
                labels << progress->labelText();
        }
    });
    watch.start(2);

    MessageCapture log;
    DetectionScript script;
    m_window->detectPort({m_sign->portName()}, PortInfo::SerialType);
    watch.stop();

    // The bar must have real steps; in Qt a maximum of 0 would show a busy indicator instead.
    QVERIFY(maximum > 1);
    const QString asking = QStringLiteral("Interrogation du port '%1'...\nVitesse : %2 bauds").arg(m_sign->portName());
    const QStringList tries = labels.filter(QStringLiteral("Interrogation"));
    // Exactly two labels, the high speed first: the three tries at one speed share a label.
    QCOMPARE(tries, (QStringList {asking.arg(460800), asking.arg(57600)}));
}

void TestDetection::probeBoxCentredAndMoving_data()
{
    QTest::addColumn<bool>("windowShown"); // false: at start-up, before the window shows
    QTest::newRow("window shown") << true;
    QTest::newRow("window not shown yet") << false;
}

// A silent port: the box stays over the middle of its window (of the screen before the
// window shows) whatever its label, and its bar moves while each speed is waited for.
void TestDetection::probeBoxCentredAndMoving()
{
    QFETCH(bool, windowShown);
    // The window is shared, so it is hidden again on each way out, a failed check included. Other
    // tests run with it hidden.
    struct Hide
    {
        QWidget *window;
        ~Hide() { window->hide(); }
    } hide {m_window.get()};
    if (windowShown) {
        // The size is at least 640 by 480, and larger if the window's minimum hint asks for it.
        m_window->setGeometry(QRect(QPoint(240, 130), m_window->minimumSizeHint().expandedTo(QSize(640, 480))));
        m_window->show();
        // The frame geometry used below as reference is meaningful once the window is really on
        // the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    m_sign->setSilent(true);
    // One state of the progress box as the timer saw it.
    struct Look
    {
        QPoint offset; // of the box's centre from the window's (or the screen's)
        int value;
        int maximum;
        QString label;
    };
    QList<Look> looks;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        // Taken afresh at each look. Before the window shows, the free area of its screen serves
        // as reference.
        const QRect area = windowShown ? m_window->frameGeometry() : m_window->screen()->availableGeometry();
        for (QProgressDialog *box : m_window->findChildren<QProgressDialog *>()) {
            if (!box->isVisible())
                continue;
            const Look look {box->frameGeometry().center() - area.center(), box->value(), box->maximum(),
                             box->labelText()};
            // Keeps a look when the value, label or position has changed, so the list follows the
            // box's changes rather than the timer's ticks.
            if (looks.isEmpty() || looks.last().value != look.value || looks.last().label != look.label
                || looks.last().offset != look.offset)
                looks << look;
        }
    });
    // An interval of 0 fires whenever the event loop has nothing else to do, so that short-lived
    // positions are seen too.
    watch.start(0);

    MessageCapture log;
    DetectionScript script;
    m_window->detectPort({m_sign->portName()}, PortInfo::SerialType);
    watch.stop();

    QVERIFY(!looks.isEmpty());
    for (const Look &look : qAsConst(looks)) {
        // Centres are whole pixels, so an odd difference in size can shift them by one.
        QVERIFY2(qAbs(look.offset.x()) <= 1 && qAbs(look.offset.y()) <= 1,
                 qPrintable(QStringLiteral("%1 off centre by %2, %3")
                                .arg(look.label)
                                .arg(look.offset.x())
                                .arg(look.offset.y())));
    }
    // Each speed takes its share of the bar, and moves through it while the sign is waited for.
    for (int baud : {460800, 57600}) {
        // The bar's position brought to a scale of 200, which gives 100 to each of the two speeds:
        // half of the maximum gives 100 whatever the maximum is.
        QList<int> shares;
        for (const Look &look : qAsConst(looks)) {
            if (look.label.endsWith(QStringLiteral("%1 bauds").arg(baud)))
                shares << look.value * 200 / look.maximum;
        }
        // More than two looks for one speed: a bar that jumped from start to end would not pass.
        QVERIFY2(shares.size() > 2, qPrintable(QString::number(baud)));
        // The first speed runs from 0 to 100, the second from 100 to 200. At 57600 bauds the first
        // look must be at 110 or below and the last at 190 or above.
        const int start = baud == 460800 ? 0 : 100;
        QVERIFY2(shares.constFirst() <= start + 10, qPrintable(QStringLiteral("%1: %2").arg(baud).arg(shares.constFirst())));
        QVERIFY2(shares.constLast() >= start + 90, qPrintable(QStringLiteral("%1: %2").arg(baud).arg(shares.constLast())));
        // The bar may pause but must not go back within a speed.
        QVERIFY(std::is_sorted(shares.cbegin(), shares.cend()));
    }
}

// A slow sign, detected and read: the headers give no name or revision before the sign was
// asked for them, and no verdict before it was asked for its faults; they name the sign as
// soon as it is identified, before the read ends.
void TestDetection::headerShowsOnlyWhatWasRead()
{
    // Waits of 20 ms ticks: each answer comes late, well within its time-out.
    VyrClock::setDelayScale(0.2);
    struct Scale
    {
        ~Scale() { VyrClock::setDelayScale(0.05); }
    } scaleBack;
    // Becomes 20 ms at this scale, long enough for the timer to see the headers between a request
    // and its answer.
    m_sign->setAnswerDelay(VyrClock::delay(100));
    // What had been asked of the sign at one moment, with what the header showed then.
    struct Sample
    {
        bool identityAsked;
        bool faultsAsked;
        QString verdict;
        QString name;
        QString revision;
        // Lets the timer drop a sample equal to the last one.
        bool operator==(const Sample &other) const
        {
            return identityAsked == other.identityAsked && faultsAsked == other.faultsAsked
                   && verdict == other.verdict && name == other.name && revision == other.revision;
        }
    };
    QList<Sample> samples;
    // Gathered in a flag because a QVERIFY inside the timer's function would leave that function
    // alone, not the test.
    bool headersAgree = true;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        // Asked before looked at: what was not asked yet cannot have been answered.
        const QList<QByteArray> asked = m_sign->requests();
        const Sample sample {asked.contains("GIDEN"), asked.contains("GDFLT"), m_window->gb45_label_3->text(),
                             m_window->gb45_label_2->text(), m_window->gb45_label_5->text()};
        // Two pages carry the same header; their verdict, name and revision must agree at each
        // look, not just at the end.
        headersAgree = headersAgree && m_window->gb52_label_3->text() == sample.verdict
                       && m_window->gb52_label_2->text() == sample.name
                       && m_window->gb52_label_5->text() == sample.revision;
        if (samples.isEmpty() || !(samples.last() == sample))
            samples << sample;
    });
    watch.start(0);

    MessageCapture log;
    DetectionScript script;
    m_window->detectPort({m_sign->portName()}, PortInfo::SerialType, true);
    watch.stop();

    QVERIFY(signPortOpen());
    // Without a request for the faults, the checks on the verdict below would have nothing to tell
    // apart.
    QVERIFY(m_sign->requests().contains("GDFLT"));
    QVERIFY(headersAgree);
    // Either verdict will do: the test is about when one appears, not which.
    const QStringList verdicts {QStringLiteral("Votre matériel fonctionne correctement"),
                                QStringLiteral("Votre matériel présente des erreurs")};
    // These two counts show that the loop really met both situations; with no such sample its
    // checks would pass without testing anything.
    int unidentified = 0;
    int identifiedBeforeFaults = 0;
    for (const Sample &sample : qAsConst(samples)) {
        const QString seen = QStringLiteral("%1 | %2 | %3").arg(sample.verdict, sample.name, sample.revision);
        // No port open: the model's name under the question mark, as before any detection.
        if (sample.verdict == QStringLiteral("Veuillez connecter votre matériel et lancer une détection"))
            continue;
        if (!sample.identityAsked) {
            ++unidentified;
            QVERIFY2(sample.name.isEmpty() && sample.revision.isEmpty(), qPrintable(seen));
        }
        if (!sample.faultsAsked) {
            QVERIFY2(!verdicts.contains(sample.verdict), qPrintable(seen));
            // The name is already displayed although the faults have not been asked for, so it did
            // not wait for the end of the read.
            if (sample.name.trimmed() == QLatin1String("SIGN 1"))
                ++identifiedBeforeFaults;
        }
    }
    QVERIFY(unidentified > 0);
    QVERIFY(identifiedBeforeFaults > 0);
    QCOMPARE(m_window->gb45_label_2->text().trimmed(), QStringLiteral("SIGN 1"));
    // The revision 450 set by init(), followed by the generation found.
    QCOMPARE(m_window->gb45_label_5->text(), QStringLiteral("450-V4"));
    QVERIFY2(verdicts.contains(m_window->gb45_label_3->text()), qPrintable(m_window->gb45_label_3->text()));
}

void TestDetection::automaticTriesUsbPortsFirst()
{
    SimulatedSign other(SimulatedSign::V4);
    QVERIFY(other.isValid());
    // The USB port is listed last: a detection that simply followed the list would ask the other
    // sign first, which is able to answer.
    m_inventory->set({listedPort(other.portName(), QStringLiteral("B1"), false),
                      listedPort(m_sign->portName(), QStringLiteral("U1"), true)});

    MessageCapture log;
    DetectionScript script;
    m_window->gb45_toolButton_3->click();

    // The automatic detection asks nothing: no question, no scanner and no message.
    QCOMPARE(script.met(), QStringList());
    QVERIFY(signPortOpen());
    QCOMPARE(m_sign->requests().value(0), QByteArray("GTIME"));
    // The loop stops at the sign it found and leaves the remaining port alone.
    QCOMPARE(other.requests(), QList<QByteArray>());
}

void TestDetection::scannerChoice()
{
    SimulatedSign other(SimulatedSign::V4);
    m_inventory->set({listedPort(other.portName(), QStringLiteral("A0")),
                      listedPort(m_sign->portName(), QStringLiteral("A1"))});

    MessageCapture log;
    // The steps are used in order: Yes to the question, then the row A1 in the scanner.
    DetectionScript script({DetectionScript::press(QMessageBox::Yes), DetectionScript::chooseRow(QStringLiteral("A1"))});
    m_window->gb59_toolButton_1->click();

    QCOMPARE(script.met(), (QStringList {"QMessageBox", "Scanner"}));
    QVERIFY(signPortOpen());
    QCOMPARE(m_window->portManager()->portName(), m_sign->portName());
    QCOMPARE(m_sign->requests().value(0), QByteArray("GTIME"));
    // The other sign comes first in the list, so its silence shows that the chosen row decides the
    // port.
    QCOMPARE(other.requests(), QList<QByteArray>());
}

void TestDetection::scannerRows_data()
{
    QTest::addColumn<QStringList>("serial"); // "path|serial number"
    QTest::addColumn<QStringList>("bluetooth"); // "name|address"
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QStringList>("rows");
    // Two ports with the same serial number give one row, and the first path is kept.
    QTest::newRow("one address twice") << QStringList {"/dev/ttyUSB0|S1", "/dev/ttyUSB1|S1"} << QStringList() << false
                                       << QStringList {"/dev/ttyUSB0|S1"};
    // Without a serial number the path takes its place, so the two ports stay two rows instead of
    // merging as equal.
    QTest::newRow("no serial numbers") << QStringList {"/dev/ttyUSB0|", "/dev/ttyUSB1|"} << QStringList() << false
                                       << QStringList {"/dev/ttyUSB0|/dev/ttyUSB0", "/dev/ttyUSB1|/dev/ttyUSB1"};
    const QStringList signs {"VASK-0A1B|00:1A:7D:DA:71:01", "Speaker|00:1A:7D:DA:71:02"};
    QTest::newRow("other Bluetooth names filtered") << QStringList() << signs << false
                                                    << QStringList {"VASK-0A1B|00:1A:7D:DA:71:01"};
    QTest::newRow("debug mode offers every sign") << QStringList() << signs << true << signs;
}

void TestDetection::scannerRows()
{
    QFETCH(QStringList, serial);
    QFETCH(QStringList, bluetooth);
    QFETCH(bool, debug);
    QFETCH(QStringList, rows);
    QORV_DEBUGMODE() = debug;
    QList<SerialPortDescription> ports;
    // The part before the bar is the path, the rest the serial number: "/dev/ttyUSB0|" gives an
    // empty number.
    for (const QString &entry : serial)
        ports << listedPort(entry.section(QLatin1Char('|'), 0, 0), entry.section(QLatin1Char('|'), 1));
    QList<PortInfo> signs;
    for (const QString &entry : bluetooth)
        signs << PortInfo(PortInfo::BluetoothLeType, entry.section(QLatin1Char('|'), 0, 0),
                          entry.section(QLatin1Char('|'), 1));
    m_inventory->set(ports, signs);

    QStringList shown;
    MessageCapture log;
    // "Ok" without a row: nothing is chosen, nothing is detected.
    DetectionScript script({DetectionScript::press(QMessageBox::Yes), DetectionScript::chooseRow(QString(), &shown)});
    m_window->hardwareDetection();

    QCOMPARE(shown, rows);
    QCOMPARE(script.met(), (QStringList {"QMessageBox", "Scanner"}));
    // Qt's debug output adds a space after "Device ", hence the two spaces. The line is expected
    // when the name is filtered, so not in debug mode.
    QCOMPARE(log.contains(QStringLiteral("Device  \"Speaker\" filtered")), !bluetooth.isEmpty() && !debug);
}

void TestDetection::rowOfPortWithoutSerialNumber()
{
    SimulatedSign other(SimulatedSign::V4);
    other.setSilent(true);
    // Both ports come without a serial number, so the row to choose is found by its path.
    m_inventory->set({listedPort(m_sign->portName(), QString()), listedPort(other.portName(), QString())});

    MessageCapture log;
    DetectionScript script({DetectionScript::press(QMessageBox::Yes), DetectionScript::chooseRow(m_sign->portName())});
    m_window->hardwareDetection();

    QVERIFY(signPortOpen());
    QCOMPARE(m_window->portManager()->portName(), m_sign->portName());
    QCOMPARE(other.requests(), QList<QByteArray>());
}

void TestDetection::nothingToDetect_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("met");
    QTest::newRow("question answered Non") << true << int(QMessageBox::No) << QStringList {"QMessageBox"};
    QTest::newRow("scanner rejected") << true << int(QMessageBox::Yes) << QStringList {"QMessageBox", "Scanner"};
    // The question is still asked and answered with Yes, but with nothing listed the scanner does
    // not appear.
    QTest::newRow("empty inventory") << false << int(QMessageBox::Yes) << QStringList {"QMessageBox"};
}

void TestDetection::nothingToDetect()
{
    QFETCH(bool, listed);
    QFETCH(int, answer);
    QFETCH(QStringList, met);
    if (listed)
        m_inventory->set({listedPort(m_sign->portName(), QStringLiteral("A1"))});

    MessageCapture log;
    // The scanner, when it comes, is rejected by the script.
    DetectionScript script({DetectionScript::press(QMessageBox::StandardButton(answer))});
    m_window->hardwareDetection();
    // Leaves time for a message or a request that would come after the call has returned.
    QTest::qWait(50);

    QCOMPARE(script.met(), met);
    // The one box is the question itself: giving up brings no further message.
    QCOMPARE(script.boxes().size(), 1);
    QVERIFY(!signPortOpen());
    QCOMPARE(m_sign->requests(), QList<QByteArray>());
}

void TestDetection::manualDetection_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("port chosen") << true;
    QTest::newRow("dialog cancelled") << false;
}

void TestDetection::manualDetection()
{
    QFETCH(bool, accepted);
    // The terminal page lists the system's ports only: the sign's terminal is added.
    m_window->comboBox_port->addItem(m_sign->portName());
    // The entry just added is the last one; the same index is used in the dialog and to remove the
    // entry afterwards.
    const int signIndex = m_window->comboBox_port->count() - 1;
    // Moves the page's own selection to the first entry, so that the choice has to come from the
    // dialog.
    m_window->comboBox_port->setCurrentIndex(0);

    QStringList offered;
    MessageCapture log;
    // Runs while manualHardwareDetection() waits on its dialog, so the local variables it refers
    // to are still alive.
    DetectionScript script({[&](QDialog *dialog) {
        auto *select = qobject_cast<PortSelect *>(dialog);
        QVERIFY(select);
        QCOMPARE(select->windowTitle(), QStringLiteral("Choix du port de communication"));
        for (int i = 0; i < select->comboBoxPortSelect->count(); ++i)
            offered << select->comboBoxPortSelect->itemText(i);
        select->comboBoxPortSelect->setCurrentIndex(signIndex);
        if (accepted)
            select->buttonBox->button(QDialogButtonBox::Ok)->click();
        else
            select->buttonBox->button(QDialogButtonBox::Cancel)->click();
    }});
    m_window->manualHardwareDetection();
    // The window is shared: the sign's terminal must not stay in its list for later tests.
    m_window->comboBox_port->removeItem(signIndex);

    QStringList listed;
    for (int i = 0; i < m_window->comboBox_port->count(); ++i)
        listed << m_window->comboBox_port->itemText(i);
    // The dialog must offer the page's ports in the same order. The sign's entry, already removed
    // from the page, is put back at the end for the comparison.
    QCOMPARE(offered, listed << m_sign->portName());
    QCOMPARE(signPortOpen(), accepted);
    QCOMPARE(m_sign->requests().isEmpty(), !accepted);
    QCOMPARE(log.contains(QStringLiteral("User select manually Port=")), accepted);
    // The dialog must be gone whether it was accepted or cancelled.
    QCOMPARE(m_window->findChildren<PortSelect *>().size(), 0);
}

void TestDetection::resetWaitsAndDetectsAgain()
{
    // The reset closes the port and detects again, so the inventory has to offer the sign.
    m_inventory->set({listedPort(m_sign->portName(), QStringLiteral("A1"))});
    {
        MessageCapture quiet;
        QVERIFY(openSign(*m_window, *m_sign));
    }
    // The gain the antenna synchronisation will find changed.
    Access::frame(*m_window).gradrRecord()->setGain(100);
    // Slower than the usual 3 s time-out, well within the reset's 30 s.
    m_sign->setAnswerDelay(VyrClock::delay(10000));

    QStringList texts;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        for (ProgressTasks *busy : m_window->findChildren<ProgressTasks *>()) {
            const QString text = busy->gb57_label_2->text();
            if (texts.isEmpty() || texts.constLast() != text)
                texts << text;
            // The countdown shows that RESET has been dealt with; from here the sign answers at
            // once, so the detection that follows is not slowed.
            if (text.startsWith(QStringLiteral("Reset en cours")))
                m_sign->setAnswerDelay(0);
        }
    });
    watch.start(1);
    QList<int> done;
    connect(m_window.get(), &MainWindow::transmissionDone, this,
            [&](QorvFrame::FunctionCode code, int status) { done << int(code) << status; });

    MessageCapture log;
    DetectionScript script;
    m_window->resetHardware();
    watch.stop();

    const QList<QByteArray> requests = m_sign->requests();
    QCOMPARE(requests.count("RESET"), 1);
    QCOMPARE(requests.value(0), QByteArray("RESET"));
    QCOMPARE(texts.value(0), QStringLiteral("Réinitialisation du matériel"));
    QCOMPARE(texts.value(1), QStringLiteral("Reset en cours (30 sec.) ..."));
    QVERIFY2(texts.contains(QStringLiteral("Reset en cours (1 sec.) ...")), qPrintable(texts.join(QLatin1Char('\n'))));
    // One text for each second from 30 down to 1. Repeats are not recorded, so a skipped second
    // would show in the count.
    QCOMPARE(texts.filter(QStringLiteral("Reset en cours")).size(), 30);
    QCOMPARE(texts.constLast(), QStringLiteral("Vérification des paramètres"));
    QCOMPARE(m_window->findChildren<ProgressTasks *>().size(), 0);
    // The port was closed, then the automatic detection found the sign again.
    QVERIFY(log.contains(QStringLiteral("Removing progressTasks dialog")));
    // This search has to match a whole line, hence the leading ".*"; it gives -1 when no line
    // fits.
    const int closing = log.lines().indexOf(QRegularExpression(QStringLiteral(".*Closing port .* \\[done\\]")));
    QVERIFY(closing >= 0);
    // A missing GTIME would give -1, so this also proves that it was sent.
    QVERIFY(requests.indexOf("GTIME") > requests.indexOf("RESET"));
    // The antenna is synchronised before the detection, and the changed gain told.
    QVERIFY(requests.indexOf("GRADR") > requests.indexOf("RESET"));
    QVERIFY(requests.indexOf("GRADR") < requests.indexOf("GTIME"));
    QVERIFY(signPortOpen());
    // The old value is the 100 set above, the new one the 120 that the sign answers. It is the
    // only box of the whole reset.
    QCOMPARE(script.boxes(), QStringList {QStringLiteral("Le gain du radar a été modifié.<br/>Ancienne valeur : <b>100</b> "
                                                         "<br/>Nouvelle valeur : <b>120</b> <br/>Pouvez-vous vérifier ?")});
    // The detection reads the sign in full.
    QCOMPARE(requests.last(), QByteArray("GREVM"));
    QCOMPARE(done, (QList<int> {int(QorvFrame::RESET), 0}));
}

void TestDetection::dropEndsDetection_data()
{
    QTest::addColumn<int>("request"); // the request whose arrival hangs the line up
    // The answer waits' time limits held: each wait ends on its event alone (the sign's
    // answer, the hang-up's notice), however slow the machine.
    QTest::addColumn<bool>("limitsHeld");
    // GTIME, GIDEN, GFWRV-0 and GMTRL identify the sign; its full read follows.
    QTest::newRow("identification") << 1 << true;
    // Requests count from 0: 1 is GIDEN, in the identification, whose last request, GMTRL, is 3; 6
    // thus falls in the full read.
    QTest::newRow("full read") << 6 << false;
}

// The line hangs up during the detection: the detection ends there, tries no other speed or
// port, and one message says that the line was lost.
void TestDetection::dropEndsDetection()
{
    QFETCH(int, request);
    QFETCH(bool, limitsHeld);
    // A sign that would answer on the second port, there to show that the loop does not go on to
    // it.
    SimulatedSign other(SimulatedSign::V4);
    QVERIFY(other.isValid());
    m_sign->hangUpAt(request);
    VyrClock::holdLimits(limitsHeld);
    // The limits are held for the whole program, so they are released on a failed check too.
    struct Release
    {
        ~Release() { VyrClock::holdLimits(false); }
    } release;
    MessageCapture log;
    DetectionScript script;
    m_window->detectPort({m_sign->portName(), other.portName()}, PortInfo::SerialType, true);

    QCOMPARE(script.met(), QStringList {QStringLiteral("QMessageBox")});
    QCOMPARE(script.boxes().size(), 1);
    QVERIFY2(script.boxes().constFirst().startsWith(QStringLiteral("La liaison avec le radar a été perdue.")),
             qPrintable(script.boxes().constFirst()));
    // Nothing is sent after the drop: with request 1, GTIME and GIDEN are recorded, which makes 2.
    QCOMPARE(m_sign->requests().size(), request + 1);
    QCOMPARE(other.requests(), QList<QByteArray>());
    // The log must show neither a change of speed nor the errors of an ordinary bad exchange: the
    // drop is recognised as such.
    QVERIFY(!log.contains(QStringLiteral("Selecting new speed profile")));
    QVERIFY(!log.contains(QStringLiteral("Fin de trame manquante")));
    QVERIFY(!log.contains(QStringLiteral("Write error packet lost")));
    QVERIFY(!signPortOpen());
}

// "Détecter" pressed again while the inventory waits for the port thread: the running
// detection goes on alone.
void TestDetection::secondStartIgnored()
{
    m_inventory->set({listedPort(m_sign->portName(), QStringLiteral("U1"))});
    // The second press comes while the scan holds the port thread, then the scan ends.
    m_inventory->holdScan();
    QTimer second;
    // The first click blocks below; this timer runs inside its waits and looks every millisecond
    // for the moment when the scan is held.
    connect(&second, &QTimer::timeout, this, [this, &second] {
        if (!m_inventory->isScanWaiting())
            return;
        // Stopped before the click so that the second press happens once.
        second.stop();
        m_window->gb45_toolButton_3->click();
        // Released after the press, so that the press surely falls within the running detection.
        m_inventory->releaseScan();
    });
    second.start(1);
    MessageCapture log;
    DetectionScript script;
    m_window->gb45_toolButton_3->click();

    QCOMPARE(script.met(), QStringList());
    QVERIFY(signPortOpen());
    // A single detection accounts for both inventory lines; a second one running alongside would
    // add its own.
    QCOMPARE(log.lines().filter(QStringLiteral("Device inventory for type")).size(), 2);
    QCOMPARE(log.lines().filter(QStringLiteral("Hardware detection already running - [Ignore]")).size(), 1);
    QCOMPARE(m_sign->requests().count("GTIME"), 2); // the detection's, then the full read's
}

// Supplies the program's entry point. The moc file is included below because the class with
// Q_OBJECT is declared in a source file, not in a header.
VYR_WINDOW_TEST_MAIN(TestDetection)
#include "tst_detection.moc"
