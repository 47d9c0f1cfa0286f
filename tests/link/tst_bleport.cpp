/*
 * Drives a BluetoothLePort through opening, data exchange, refusal and closing while a fake bridge
 * program runs as a separate process and talks to it over a local socket. The results show in
 * three places: the port's own return values, the messages caught by MessageCapture, and the log
 * file in which the bridge notes its arguments, server name, process id and orders. That log file
 * outlives a single test, so tests that must see lines of their own bridge remove it before they
 * open the port. Debug mode, record mode and the delay scale are global, and cleanup() puts them
 * back.
 */
#include "fakebridgecopy.h"
#include "link/ports/bluetoothleport.h"
#include "messagecapture.h"
#include "testmain.h"

#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "app/core/modeflags.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The BLE port against this test's own copy of the fake bridge program.
class TestBlePort : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void factoryAndDefaults();
    void normalizeDeviceName_data();
    void normalizeDeviceName();
    void openEchoClose();
    void disconnectedAnsweredFalse();
    void silentBridgeStillOpens();
    void lateStatusCounts_data();
    void lateStatusCounts();
    void argumentsFollowModes_data();
    void argumentsFollowModes();
    void foreignClientRefused();
    void missingBridge();
    void reopenReplacesEarlierBridge();
    void serverInUserOnlyFolder();
    void foreignSocketUnderOldName();
    void failedListenStartsNothing();
    void endsOnlyItsOwnBridge();

private:
    static QString logFile();
    static bool waitForLog(const QString &text, int timeoutMs = 5000);
    static qint64 lastBridgePid();
};

void TestBlePort::initTestCase()
{
    MessageCapture quiet;
    QVERIFY(setApplicationRoots());
    checkDirectories();
    // Before useOwnFakeBridge() the program path lies beside the test executable, afterwards under
    // the temporary folder. The last check guards this, because missingBridge() renames the
    // program and must do so to the private copy.
    QVERIFY(BluetoothLePort::bridgeProgram().startsWith(QCoreApplication::applicationDirPath()));
    QVERIFY(BluetoothLePort::bridgeProgram().endsWith("/vyrble/vyrble"));
    QVERIFY(useOwnFakeBridge());
    QVERIFY(BluetoothLePort::bridgeProgram().startsWith(QDir::tempPath()));
}

// QtTest calls this after each test function and data row, also when a check failed and the
// function returned early. A test may therefore change these globals without restoring them
// itself.
void TestBlePort::cleanup()
{
    QORV_DEBUGMODE() = false;
    QORV_RECORDMODE() = false;
    VyrClock::setDelayScale(1.0);
}

QString TestBlePort::logFile()
{
    QFile file(QORV_LOGFILE());
    // A log file that is not there reads as empty text, so polling can begin before the bridge has
    // written anything.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

qint64 TestBlePort::lastBridgePid()
{
    const QString log = logFile();
    // The log can hold several bridges, so the last match is taken. The 17 skipped characters are
    // the length of the searched text: from "fake bridge pid: 4242" followed by a line end, 4242
    // remains. The result is 0 when no such line exists, which is why the caller checks for a
    // value above 1.
    const int at = log.lastIndexOf("fake bridge pid: ");
    return at < 0 ? 0 : log.mid(at + 17).section('\n', 0, 0).toLongLong();
}

bool TestBlePort::waitForLog(const QString &text, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!logFile().contains(text)) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // qWait() keeps the event loop running, so the port's socket and process events are still
        // handled while the test waits for the bridge.
        QTest::qWait(20);
    }
    return true;
}

void TestBlePort::factoryAndDefaults()
{
    MessageCapture quiet;
    BluetoothLePortFactory factory;
    QCOMPARE(factory.name(), QStringLiteral("Bluetooth Low Energy"));
    QCOMPARE(int(factory.type()), 2);
    // Created without a parent, so the unique_ptr is the sole owner.
    std::unique_ptr<AbstractPort> port(factory.create(nullptr));
    QVERIFY(qobject_cast<BluetoothLePort *>(port.get()));
    QVERIFY(!port->isAvailable());
    QVERIFY(!port->isSerial());
    // The local server listens from construction on, before any open(). foreignClientRefused()
    // depends on that.
    QVERIFY(static_cast<BluetoothLePort *>(port.get())->isListening());
    // A closed port must answer false and leave the caller's text as it was, hence the text that
    // is not empty.
    QString text = "kept";
    QVERIFY(!port->status(text));
    QCOMPARE(text, QStringLiteral("kept"));
    QCOMPARE(port->write("GTIME\r"), -1);
    QVERIFY(!port->isOpen(QString()));
    QVERIFY(port->enumerateDevices().isEmpty());
    // The baud rate has no meaning for this port: setting it is accepted and reading it still
    // gives 0.
    port->setBaudRate(57600);
    QCOMPARE(port->baudRate(), 0);
}

void TestBlePort::normalizeDeviceName_data()
{
    // With exactly one dash, the part after it is filled with zeros on the right up to four
    // characters: "AB-7" becomes "AB-7000" and "AB-" becomes "AB-0000". Four or more characters
    // there, no dash, or two dashes leave the name unchanged.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("listed");
    QTest::newRow("AB-12") << "AB-12" << "AB-1200";
    QTest::newRow("AB-") << "AB-" << "AB-0000";
    QTest::newRow("AB-7") << "AB-7" << "AB-7000";
    QTest::newRow("AB-1234") << "AB-1234" << "AB-1234";
    QTest::newRow("AB-12345") << "AB-12345" << "AB-12345";
    QTest::newRow("AB") << "AB" << "AB";
    QTest::newRow("A-B-C") << "A-B-C" << "A-B-C";
}

void TestBlePort::normalizeDeviceName()
{
    QFETCH(QString, name);
    QFETCH(QString, listed);
    QCOMPARE(BluetoothLePort::normalizeDeviceName(name), listed);
}

void TestBlePort::openEchoClose()
{
    MessageCapture log;
    BluetoothLePort port;
    port.setName("AA:BB:CC:DD:EE:FF");
    // The spy is in place before open(), so the count of 1 after the first echo also shows that
    // the link status itself raises no readyRead.
    QSignalSpy readyRead(&port, &AbstractPort::readyRead);
    QVERIFY(port.open());
    QVERIFY(port.isOpen(QString()));
    QVERIFY(waitForLog("fake bridge open order: AA:BB:CC:DD:EE:FF|AA:BB:CC:DD:EE:FF"));
    // status() appends to the text it is given, so the prefix has to survive.
    QString text = "BLE: ";
    QVERIFY(port.status(text));
    QCOMPARE(text, QStringLiteral("BLE: CONNECTED"));
    // The link status stays readable until flush().
    QCOMPARE(port.receiveBufferCopy(), QByteArray("CONNECTED"));
    port.flush();
    QCOMPARE(port.readAll(), QByteArray());

    QCOMPARE(port.write("GIDEN\r"), 6);
    QTRY_COMPARE(readyRead.count(), 1);
    QCOMPARE(port.readAll(), QByteArray("GIDEN\r"));
    // Data packets not yet read add up.
    port.write("OK-");
    port.write("IDEN\r");
    // The first echo gave one signal and the two writes give one each. Waiting for 3 makes sure
    // both parts have arrived before readAll() joins them.
    QTRY_COMPARE(readyRead.count(), 3);
    QCOMPARE(port.readAll(), QByteArray("OK-IDEN\r"));

    port.close("AA:BB:CC:DD:EE:FF");
    QVERIFY(!log.contains("Connection close procedure failed ?"));
    // The session ends through events that arrive after close() has returned, so the closed state
    // is polled for.
    QTRY_VERIFY(!port.isOpen(QString()));
    QCOMPARE(port.write("x"), -1);
    QVERIFY(log.contains("Bluetooth BLE process [Ok]"));
}

void TestBlePort::disconnectedAnsweredFalse()
{
    MessageCapture log;
    BluetoothLePort port;
    // The fake bridge refuses the link for this name. The open must then fail by that answer, and
    // the port must end up closed.
    port.setName("FAIL-00");
    QVERIFY(!port.open());
    QTRY_VERIFY(!port.isOpen(QString()));
    QVERIFY(log.contains("link refused by the bridge"));
}

namespace {
// A Qt message handler is a plain function and cannot capture anything, so the handler to pass
// messages on to is kept here.
QtMessageHandler handlerBeforeShrink = nullptr;

// The bridge's start and connection keep their whole bound (a loaded machine may need
// seconds); only the wait for the link status that follows is shrunk, from the line the port
// logs between the two waits.
void shrinkDelaysOnceConnected(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("Connection established successfully")))
        VyrClock::setDelayScale(0.05);
    handlerBeforeShrink(type, context, message);
}
} // namespace

void TestBlePort::silentBridgeStillOpens()
{
    QFile::remove(QORV_LOGFILE());
    MessageCapture log;
    // Installed once `log` exists, so the handler in place at that moment still gets the messages
    // and the checks on `log` below work.
    handlerBeforeShrink = qInstallMessageHandler(&shrinkDelaysOnceConnected);
    BluetoothLePort port;
    port.setName("MUTE-00");
    const bool opened = port.open();
    // Put back before the first check, since a failing QVERIFY leaves the function and would keep
    // the shrinking handler installed for later tests.
    qInstallMessageHandler(handlerBeforeShrink);
    QVERIFY(opened);
    QVERIFY(log.contains("Connection established successfully"));
    QVERIFY(waitForLog("fake bridge open order: MUTE-00|MUTE-00"));
    // The bridge stayed silent: open() succeeded after its wait for a status ran out, without
    // reporting a confirmed link.
    QVERIFY(!log.contains("Connection with device established"));
    port.close(QString());
}

void TestBlePort::lateStatusCounts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opened");
    QTest::newRow("link taken") << "AA:BB:CC:DD:EE:08" << true;
    QTest::newRow("link refused") << "FAIL-08" << false;
}

// The bridge answers the open order only once the open waits for that answer on its limit,
// which the test holds: however late the answer comes, it decides the open.
void TestBlePort::lateStatusCounts()
{
    QFETCH(QString, name);
    QFETCH(bool, opened);
    const QByteArray gate = QFile::encodeName(QDir::tempPath() + QStringLiteral("/status-gate"));
    // mkfifo() fails when the path exists, and the second data row uses the same path as the
    // first.
    QFile::remove(QFile::decodeName(gate));
    QCOMPARE(::mkfifo(gate.constData(), 0600), 0);
    // The bridge inherits the environment of this process, so the variable has to be set before
    // open() starts it.
    qputenv("VYR_FAKE_BRIDGE_STATUS_GATE", gate);
    // Without this, the order logged for an earlier bridge would satisfy the timer's condition at
    // once.
    QFile::remove(QORV_LOGFILE());
    VyrClock::setDelayScale(0.05);
    VyrClock::holdLimits(true);
    MessageCapture log;
    int writer = -1;
    QTimer release;
    // This timer can only fire during open() because the port runs an event loop while it waits.
    // The gate is opened once, when a limit is being held and the bridge has logged the order, so
    // the answer surely comes after the wait began. O_RDWR opens a FIFO on Linux without waiting
    // for a reader, where O_WRONLY would block the test.
    connect(&release, &QTimer::timeout, this, [&] {
        if (writer < 0 && VyrClock::heldLimits() > 0 && logFile().contains("fake bridge open order"))
            writer = ::open(gate.constData(), O_RDWR);
    });
    release.start(1);
    BluetoothLePort port;
    port.setName(name);
    const bool result = port.open();
    // Timer, held limits, environment and FIFO are all released before the first check, so a
    // failing row leaves neither a blocked bridge nor held limits behind.
    release.stop();
    VyrClock::holdLimits(false);
    qunsetenv("VYR_FAKE_BRIDGE_STATUS_GATE");
    const bool released = writer >= 0;
    if (!released)
        writer = ::open(gate.constData(), O_RDWR); // lets a bridge still at its gate go on
    ::close(writer);
    QVERIFY2(released, "the open did not wait for the status on its limit");
    QCOMPARE(result, opened);
    // The answer stays in the receive buffer in both cases, also when it made the open fail.
    QCOMPARE(port.receiveBufferCopy(), opened ? QByteArray("CONNECTED") : QByteArray("DISCONNECTED - an error occurred"));
    port.close(QString());
}

void TestBlePort::argumentsFollowModes_data()
{
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("record");
    QTest::addColumn<QString>("arguments");
    QTest::newRow("none") << false << false << "[]";
    QTest::newRow("debug") << true << false << "[-d]";
    QTest::newRow("both") << true << true << "[-d -D]";
}

void TestBlePort::argumentsFollowModes()
{
    QFETCH(bool, debug);
    QFETCH(bool, record);
    QFETCH(QString, arguments);
    QFile::remove(QORV_LOGFILE());
    // The modes are set before open() because they reach the bridge as start arguments: debug
    // alone gives "-d", both together give "-d -D".
    QORV_DEBUGMODE() = debug;
    QORV_RECORDMODE() = record;
    MessageCapture quiet;
    BluetoothLePort port;
    port.setName("AA:BB:CC:DD:EE:01");
    QVERIFY(port.open());
    QVERIFY(waitForLog("fake bridge arguments: " + arguments + "\n"));
    port.close(QString());
}

void TestBlePort::foreignClientRefused()
{
    MessageCapture log;
    BluetoothLePort port;
    QLocalSocket intruder;
    // Watching starts before the connection, so a very quick disconnection is still counted.
    QSignalSpy gone(&intruder, &QLocalSocket::disconnected);
    intruder.connectToServer(port.serverFullName());
    // The connection itself succeeds, since the server accepts it first. The port then compares
    // the client with the bridge it started, drops it and stays closed.
    QVERIFY(intruder.waitForConnected(3000));
    QTRY_VERIFY(log.contains("is not the bridge started"));
    QTRY_COMPARE(gone.count(), 1);
    QVERIFY(!port.isOpen(QString()));
}

void TestBlePort::missingBridge()
{
    // A bridge that cannot start fails the open at once.
    const QString program = BluetoothLePort::bridgeProgram();
    const QString moved = program + ".away";
    QVERIFY(QFile::rename(program, moved));
    MessageCapture log;
    BluetoothLePort port;
    port.setName("AA:BB:CC:DD:EE:02");
    const bool opened = port.open();
    // Moved back before the checks, otherwise a failure here would leave the following tests
    // without a bridge.
    QFile::rename(moved, program);
    QVERIFY(!opened);
    QVERIFY(log.contains("Bluetooth BLE process failed"));
}

void TestBlePort::reopenReplacesEarlierBridge()
{
    MessageCapture log;
    BluetoothLePort port;
    QSignalSpy readyRead(&port, &AbstractPort::readyRead);
    port.setName("AA:BB:CC:DD:EE:03");
    QVERIFY(port.open());
    QVERIFY(port.open()); // the first bridge is ended, the new one takes the session
    QVERIFY(port.isOpen(QString()));
    // Drops the link status, so that readAll() below returns the echo alone.
    port.flush();
    QCOMPARE(port.write("GUNID\r"), 6);
    QTRY_COMPARE(readyRead.count(), 1);
    QCOMPARE(port.readAll(), QByteArray("GUNID\r"));
    port.close(QString());
    QTRY_VERIFY(!port.isOpen(QString()));
}

void TestBlePort::serverInUserOnlyFolder()
{
    MessageCapture quiet;
    BluetoothLePort port;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QCOMPARE(port.serverFullName(), runtime + "/BluetoothBle");
    struct stat folder {};
    QCOMPARE(::stat(QFile::encodeName(runtime).constData(), &folder), 0);
    // No permission bit for group or others may be set: 0700 & 077 is 0, while 0755 & 077 would
    // give 055.
    QCOMPARE(int(folder.st_mode & 077), 0);
    // The bridge is told that name.
    QFile::remove(QORV_LOGFILE());
    port.setName("AA:BB:CC:DD:EE:04");
    QVERIFY(port.open());
    QVERIFY(waitForLog("fake bridge server: " + port.serverFullName() + "\n"));
    port.close(QString());
}

void TestBlePort::foreignSocketUnderOldName()
{
    // Another program already listens under the name in the shared temporary folder: it is
    // neither removed nor reached.
    QLocalServer foreign;
    QVERIFY(foreign.listen("BluetoothBle"));
    QVERIFY(QFileInfo::exists(foreign.fullServerName()));
    MessageCapture log;
    BluetoothLePort port;
    QVERIFY(port.isListening());
    QVERIFY(port.serverFullName() != foreign.fullServerName());
    QVERIFY(QFileInfo::exists(foreign.fullServerName()));
    port.setName("AA:BB:CC:DD:EE:05");
    QVERIFY(port.open());
    QVERIFY(port.isOpen(QString()));
    // Lets the foreign server take in a connection that may be waiting, otherwise the next check
    // could pass too early.
    QCoreApplication::processEvents();
    QVERIFY(!foreign.hasPendingConnections());
    port.close(QString());
}

void TestBlePort::failedListenStartsNothing()
{
    // Something of the user's own holds the socket's place: the open fails at once and no
    // bridge is started.
    const QString place = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/BluetoothBle";
    // A folder at this path keeps the server from creating its socket there, and it cannot be
    // removed the way a leftover socket file can.
    QVERIFY(QDir().mkpath(place));
    QFile::remove(QORV_LOGFILE());
    MessageCapture log;
    VyrClock::setDelayScale(0.05);
    {
        BluetoothLePort port;
        QVERIFY(!port.isListening());
        QVERIFY(log.contains("Unable to start the server"));
        port.setName("AA:BB:CC:DD:EE:06");
        QVERIFY(!port.open());
        QVERIFY(log.contains("Cannot open: the local server is not listening"));
    }
    QDir(place).removeRecursively();
    QVERIFY(!log.contains("Bluetooth BLE process [Ok]"));
    QVERIFY(!logFile().contains("fake bridge"));
}

void TestBlePort::endsOnlyItsOwnBridge()
{
    // A bridge that ended by itself leaves its process id free; a program that gets the same
    // id afterwards is not ended by the next open.
    QFile lastPid("/proc/sys/kernel/ns_last_pid");
    if (!lastPid.open(QIODevice::WriteOnly))
        QSKIP("process ids cannot be steered on this machine (needs root)");
    lastPid.close();
    MessageCapture log;
    BluetoothLePort port;
    port.setName("FAIL-00"); // the bridge refuses the link and quits
    QVERIFY(!port.open());
    const qint64 pid = lastBridgePid();
    QVERIFY(pid > 1);
    // An ended process keeps its entry under /proc until its parent has collected it, and its id
    // is not free before that.
    QTRY_VERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));

    QProcess other;
    // Any other program may start a process between the write and the start and take the id, so
    // this is tried up to 50 times. For a pid of 4242 the value written is 4241. A sleep that got
    // a wrong id is ended first, because a QProcess runs one program at a time.
    for (int attempt = 0; attempt < 50 && other.processId() != pid; ++attempt) {
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished();
        }
        if (lastPid.open(QIODevice::WriteOnly)) {
            lastPid.write(QByteArray::number(pid - 1));
            lastPid.close();
        }
        other.start("sleep", {"30"});
        QVERIFY(other.waitForStarted());
    }
    if (other.processId() != pid) {
        other.kill();
        other.waitForFinished();
        QSKIP("another process took the id first");
    }
    port.setName("AA:BB:CC:DD:EE:07");
    QVERIFY(port.open());
    QTest::qWait(300); // a signal sent during the open would have ended it by now
    // Noted before the test kills the process itself, and checked only after everything is cleaned
    // up. The wait above also lets QProcess notice an exit, which it learns through the event
    // loop.
    const bool otherEnded = other.state() == QProcess::NotRunning;
    other.kill();
    other.waitForFinished();
    port.close(QString());
    QVERIFY(!otherEnded);
}

VYR_TEST_CORE_MAIN(TestBlePort)
#include "tst_bleport.moc"
