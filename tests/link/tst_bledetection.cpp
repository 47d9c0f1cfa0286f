// Detection of a Bluetooth Low Energy sign through the fake bridge relaying to a simulated
// sign: the session login, the wait after a recent connection and the password stored.
#include "detectiontest.h"
#include "fakebridgecopy.h"
#include "mainwindowaccess.h"

#include "apppaths.h"
#include "authenticationstore.h"
#include "clock.h"
#include "commonitoring.h"
#include "messagecapture.h"
#include "samepicture.h"
#include "simulatedsignrules.h"
#include "windowtestmain.h"

#include <QDir>
#include <QLineEdit>
#include <QSettings>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Access = MainWindowTestAccess;

namespace {
QByteArray joinedRequests(const QList<QByteArray> &requests)
{
    return QByteArrayList(requests).join(',');
}

const QString kName = QStringLiteral("VASK-0A1B");
const QString kAddress = QStringLiteral("00:1A:7D:DA:71:13");
const char kRelayVariable[] = "VYR_FAKE_BRIDGE_SIGN";
const char kGateVariable[] = "VYR_FAKE_BRIDGE_GATE";
} // namespace

class TestBleDetection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void sessionDetection_data();
    void sessionDetection();
    void keepAliveOfSession_data();
    void keepAliveOfSession();
    void resetReopensSameSign();
    void lostLinkClosesPort();
    void bridgeAfterOpenGaveUpIsNoLink();

private:
    // The detection through the scanner and the login dialog, which the user answers with
    // the sign's code.
    void detectWithCode();

    std::shared_ptr<InjectedInventory> m_inventory;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
    QString m_code;
};

void TestBleDetection::initTestCase()
{
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    VyrClock::setDelayScale(0.05);
    QVERIFY(useOwnFakeBridge());
    m_inventory = useInjectedPorts();
    m_code = QorvFrame().getShortIdFromAdvertisedName(kName);
    QCOMPARE(m_code.size(), 4);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestBleDetection::init()
{
    VyrClock::advance(60000);
    m_sign.reset(new SimulatedSign(SimulatedSign::V4));
    QVERIFY(m_sign->isValid());
    // A found sign is read in full.
    SimulatedSignRules::load(*m_sign, SimulatedSign::V4);
    // The bridge starts detached from this process and inherits its environment.
    qputenv(kRelayVariable, m_sign->portName().toLocal8Bit());
    m_inventory->set({}, {PortInfo(PortInfo::BluetoothLeType, kName, kAddress)});
    Access::authenticationStore(*m_window)->removePassword(kName);
    QFile::remove(QORV_DEVICESFILE());
    // The bridge's start is a program's start: the open waits for its connection, however
    // long the machine takes, and gives up only when a test says so.
    VyrClock::holdLimits(true);
}

void TestBleDetection::cleanup()
{
    MessageCapture quiet;
    QMetaObject::invokeMethod(m_window.get(), "closePort");
    qunsetenv(kRelayVariable);
    qunsetenv(kGateVariable);
    VyrClock::holdLimits(false);
    m_sign.reset();
}

void TestBleDetection::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

void TestBleDetection::sessionDetection_data()
{
    QTest::addColumn<int>("lastConnectionAgoMs"); // -1: never connected
    QTest::addColumn<int>("countdownMaximum");    // -1: no countdown
    QTest::newRow("first connection") << -1 << -1;
    QTest::newRow("connected 3 s ago") << 3000 << 8;
    QTest::newRow("connected 11 s ago") << 11000 << -1;
}

void TestBleDetection::sessionDetection()
{
    QFETCH(int, lastConnectionAgoMs);
    QFETCH(int, countdownMaximum);
    ComMonitoring history(QORV_CONNECTIONFILE());
    history.deleteDevice(kAddress);
    if (lastConnectionAgoMs >= 0)
        history.addDevice(kAddress, VyrClock::now().addMSecs(-lastConnectionAgoMs));
    QVERIFY(history.saveDeviceList(QORV_CONNECTIONFILE()));

    QList<int> countdowns;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (progress && progress->isVisible() && progress->labelText() == QStringLiteral("Initialisation")
                && !countdowns.contains(progress->maximum()))
                countdowns << progress->maximum();
        }
    });
    watch.start(5);

    MessageCapture log;
    DetectionScript script({DetectionScript::press(QMessageBox::Yes), DetectionScript::chooseRow(kAddress),
                            [this](QDialog *login) {
                                login->findChild<QLineEdit *>(QStringLiteral("gb81_lineEdit"))->setText(m_code);
                                login->accept();
                            }});
    m_window->hardwareDetection();
    watch.stop();

    QCOMPARE(script.met(), (QStringList {"QMessageBox", "Scanner", "BleAuthentication"}));
    QCOMPARE(script.boxes().size(), 1);
    QVERIFY(m_window->portManager()->isOpen(QString()));
    const QList<QByteArray> requests = m_sign->requests();
    QVERIFY2(requests.value(0).startsWith("SBTPW-" + m_code.toLatin1()), requests.value(0).constData());
    QVERIFY(requests.contains("GIDEN"));
    QCOMPARE(m_window->getHardware(), 4);
    QCOMPARE(countdowns, countdownMaximum < 0 ? QList<int>() : QList<int> {countdownMaximum});
    // The session password is kept under the advertised name, and the status bar shows it.
    AuthenticationStore stored(QORV_DEVICESFILE(), false);
    QCOMPARE(stored.password(kName), m_code);
    QCOMPARE(Access::portLabel(*m_window)->text(), kName);
}

void TestBleDetection::detectWithCode()
{
    MessageCapture quiet;
    DetectionScript script({DetectionScript::press(QMessageBox::Yes), DetectionScript::chooseRow(kAddress),
                            [this](QDialog *login) {
                                login->findChild<QLineEdit *>(QStringLiteral("gb81_lineEdit"))->setText(m_code);
                                login->accept();
                            }});
    m_window->hardwareDetection();
    QCOMPARE(script.met(), (QStringList {"QMessageBox", "Scanner", "BleAuthentication"}));
    QVERIFY(m_window->portManager()->isOpen(QString()));
}

void TestBleDetection::keepAliveOfSession_data()
{
    QTest::addColumn<int>("sessionTimeout");
    QTest::addColumn<int>("keepAliveMs");
    // 0.6 of the session time-out when that is the shorter, else the open's own 10 s.
    QTest::newRow("10 s session") << 10 << 6000;
    QTest::newRow("16 s session") << 16 << 9000;
    QTest::newRow("30 s session") << 30 << 10000;
}

void TestBleDetection::keepAliveOfSession()
{
    QFETCH(int, sessionTimeout);
    QFETCH(int, keepAliveMs);
    QSettings(QORV_SETTINGSFILE(), QSettings::IniFormat).setValue(QStringLiteral("session/timeout"), sessionTimeout);
    detectWithCode();
    QSettings(QORV_SETTINGSFILE(), QSettings::IniFormat).remove(QStringLiteral("session/timeout"));
    QCOMPARE(m_window->portManager()->keepAlivePeriod(), keepAliveMs);
    QByteArray login;
    for (const QByteArray &request : m_sign->requests())
        if (login.isEmpty() && request.startsWith("SBTPW-"))
            login = request;
    QVERIFY2(login.endsWith(QByteArray::number(sessionTimeout).rightJustified(3, '0')), login.constData());
}

// After a reset the sign is looked for where it was: the same Bluetooth sign, logged in with
// the password kept at its detection, without a question.
void TestBleDetection::resetReopensSameSign()
{
    detectWithCode();
    m_sign->addPrefixRule("RESET", "OK\r");
    m_sign->clearRecords();
    MessageCapture log;
    DetectionScript script; // any dialog but a box is refused, the login among them
    m_window->resetHardware();

    QCOMPARE(script.met(), QStringList());
    QVERIFY(m_window->portManager()->isOpen(QString()));
    const QList<QByteArray> requests = m_sign->requests();
    QCOMPARE(requests.value(0), QByteArray("RESET"));
    const int login = requests.indexOf(QByteArray("SBTPW-" + m_code.toLatin1() + "-030"));
    QVERIFY2(login > 0, joinedRequests(requests).constData());
    QVERIFY(requests.indexOf("GIDEN", login) > login);
    QCOMPARE(requests.last(), QByteArray("GREVM")); // read in full
    QCOMPARE(Access::portLabel(*m_window)->text(), kName);
}

// The sign's line goes away under the bridge: the bridge says so, the window shows the port
// closed and tells the user once.
void TestBleDetection::lostLinkClosesPort()
{
    detectWithCode();
    MessageCapture log;
    DetectionScript script;
    m_sign->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(script.boxes().size(), 1, 10000);
    QVERIFY2(script.boxes().constFirst().startsWith(QStringLiteral("La liaison avec le radar a été perdue.")),
             qPrintable(script.boxes().constFirst()));
    QVERIFY(log.contains(QStringLiteral("link reported broken by the bridge")));
    QVERIFY(!m_window->portManager()->isOpen(QString()));
    QVERIFY(!m_window->bt_closeport->isEnabled());
    QVERIFY(samePicture(Access::portIcon(*m_window)->pixmap(Qt::ReturnByValue), ":/images/disconnect.png"));
    // Told once: whatever else the port had to say has come by now.
    waitForLinkNotices(*m_window);
    QCOMPARE(script.boxes().size(), 1);
}

// The bridge connects back only after the open gave up on it: the window does not take the
// late session as its link, which would have no keep-alive and no record of the connection.
void TestBleDetection::bridgeAfterOpenGaveUpIsNoLink()
{
    ComMonitoring history(QORV_CONNECTIONFILE());
    history.deleteDevice(kAddress);
    QVERIFY(history.saveDeviceList(QORV_CONNECTIONFILE()));
    const QByteArray gate = QFile::encodeName(QDir::tempPath() + QStringLiteral("/bridge-gate"));
    QFile::remove(QFile::decodeName(gate));
    QCOMPARE(::mkfifo(gate.constData(), 0600), 0);
    qputenv(kGateVariable, gate);
    MessageCapture log;
    // The open gives up as soon as it waits for its bridge, which is held at its gate.
    QTimer giveUp;
    connect(&giveUp, &QTimer::timeout, this, [&giveUp] {
        if (VyrClock::fireHeldLimits() > 0)
            giveUp.stop();
    });
    giveUp.start(1);
    QVERIFY(m_window->portManager()->selectPort(PortInfo::BluetoothLeType));
    const bool opened = m_window->openPort(kAddress, true);
    giveUp.stop();
    QVERIFY(!opened);
    QVERIFY(log.contains(QStringLiteral("Connection established failed")));

    // Opening the FIFO as a writer lets the bridge, if it still runs, pass its gate.
    const int writer = ::open(gate.constData(), O_RDWR);
    QVERIFY(writer >= 0);
    QTRY_VERIFY(log.contains(QStringLiteral("Client connection established"))
                || log.contains(QStringLiteral("Ending the bridge process")));
    ::close(writer);
    QVERIFY(!m_window->portManager()->isOpen(QString()));
    QCOMPARE(m_window->portManager()->keepAlivePeriod(), 0);
    QVERIFY(!ComMonitoring(QORV_CONNECTIONFILE()).lastConnection(kAddress).isValid());
    QVERIFY(!m_window->bt_closeport->isEnabled());
}

VYR_WINDOW_TEST_MAIN(TestBleDetection)
#include "tst_bledetection.moc"
