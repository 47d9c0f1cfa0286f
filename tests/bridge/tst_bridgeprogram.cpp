/*
 * Runs the built bridge program as a child process and checks it from outside: by the packets it
 * sends, the way it exits and the log files it leaves. Before each test init() removes those files
 * and sets the environment that the child will copy. The session tests then start the child
 * through BridgeServer, accept its connection, exchange packets and read the log. Where the child
 * is to end on request, closeAndEnd() does it. One test lets BluetoothLePort start the bridge
 * instead, and the last one starts no bridge but lists the libraries of another binary.
 */
#include "app/core/apppaths.h"
#include "bridgeserver.h"
#include "link/ports/bluetoothleport.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QFile>

// The test build of vyrble (over the simulated sign, vyrble/vyrble beside this test) run as
// a child, as vyrcom runs it; and the production binary's libraries.
class TestBridgeProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void versionLeavesLog();
    void logFileStart_data();
    void logFileStart();
    void sessionOpenRelayClose();
    void malformedOrderIgnored();
    void failedOpenEndsProgram();
    void vyrcomPortOpensExchangesCloses();
    void needsNoSerialPortOrSql();

private:
    static QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/vyrble/vyrble"); }
    static QString bridgeLog() { return QORV_LOGDIR() + QStringLiteral("log_ble.txt"); }
    static QByteArray readFile(const QString &path);
    static void writeFile(const QString &path, const QByteArray &bytes);
    static bool closeAndEnd(BridgeServer &vyrcom);
};

void TestBridgeProgram::initTestCase()
{
    MessageCapture quiet;
    QVERIFY(setApplicationRoots());
    checkDirectories();
    // A failure in initTestCase() makes Qt Test skip the test functions, so a child that was not
    // built shows up once, here.
    QVERIFY(QFileInfo(program()).isExecutable());
}

void TestBridgeProgram::init()
{
    // BridgeServer::start() copies this process's environment when it is called, so the variable
    // has to be set before a child starts.
    qputenv("VYRBLE_TEST_DELAY_SCALE", "0.2");
    // Text left by an earlier test would satisfy the contains() checks of the next one. A file
    // that isn't there is no error, as the result is ignored.
    QFile::remove(bridgeLog());
    QFile::remove(QORV_LOGDIR() + QStringLiteral("receive.txt"));
}

void TestBridgeProgram::cleanup()
{
    qunsetenv("VYRBLE_TEST_DELAY_SCALE");
}

// A file that cannot be opened reads as empty, so a test may poll the log before the child has
// created it.
QByteArray TestBridgeProgram::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check marks the test as failed but returns only from this helper; the caller goes on.
// The file is closed on return, so the bytes are in place before a child starts.
void TestBridgeProgram::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Asks the bridge to close and waits up to 15 seconds for the process to end by itself. A crash, a
// non-zero exit code and a timeout all give false. The session must exist, so accept() has to
// succeed first.
bool TestBridgeProgram::closeAndEnd(BridgeServer &vyrcom)
{
    vyrcom.session->send("Stop session", KepInternalSocket::Close);
    // The exit status and code mean something only once the process has finished, hence ended()
    // comes first.
    return vyrcom.ended(15000) && vyrcom.process.exitStatus() == QProcess::NormalExit
           && vyrcom.process.exitCode() == 0;
}

void TestBridgeProgram::versionLeavesLog()
{
    writeFile(bridgeLog(), "earlier run\n");
    QProcess run;
    run.start(program(), {QStringLiteral("-v")});
    QVERIFY(run.waitForFinished(10000));
    QCOMPARE(run.exitCode(), 0);
    QVERIFY(run.readAllStandardOutput().contains("vyrble 1.2"));
    // Comparing the whole file shows that the run neither emptied the log nor added to it.
    QCOMPARE(readFile(bridgeLog()), QByteArray("earlier run\n"));
}

void TestBridgeProgram::logFileStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("earlierKept");
    QTest::newRow("-d -D") << QStringList {"-d", "-D"} << true;
    QTest::newRow("no option") << QStringList {} << false;
}

void TestBridgeProgram::logFileStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, earlierKept);
    writeFile(bridgeLog(), "earlier run\n");
    BridgeServer vyrcom;
    QVERIFY(vyrcom.listening);
    vyrcom.start(program(), arguments, QORV_LOGDIR());
    QVERIFY(vyrcom.accept());
    QVERIFY(closeAndEnd(vyrcom));
    // The child has ended by now, so nothing more can be written to the log while it is checked.
    const QByteArray log = readFile(bridgeLog());
    QCOMPARE(log.startsWith("earlier run\n"), earlierKept);
    if (earlierKept) {
        // Piece 0 is the text written above, so the child's own lines begin at index 1. Three
        // lines that each end in a line feed split into four pieces, the last one empty, which is
        // the least that the size check lets through.
        const QList<QByteArray> lines = log.split('\n');
        QVERIFY(lines.size() > 3);
        QCOMPARE(lines.at(1), QByteArray("Ready to start logging..."));
        QVERIFY2(lines.at(2).endsWith(" : debug : Vyrble revision 1.2 2021-10-20"), lines.at(2).constData());
    } else {
        QVERIFY(!log.contains("earlier run"));
        QVERIFY(!log.contains("Vyrble revision"));
    }
}

// Open, one request and its answer, a session-password request, close: the way vyrcom
// drives its bridge, with the log of "-d -D" checked for the password.
void TestBridgeProgram::sessionOpenRelayClose()
{
    BridgeServer vyrcom;
    QVERIFY(vyrcom.listening);
    vyrcom.start(program(), {QStringLiteral("-d"), QStringLiteral("-D")}, QORV_LOGDIR());
    QVERIFY(vyrcom.accept());

    vyrcom.session->send("SIGN|00:11:22:33:44:55", KepInternalSocket::Open);
    // Waiting for any status, then comparing the whole list, lets a wrong first status fail at
    // once instead of after the full timeout.
    QVERIFY(QTest::qWaitFor([&] { return !vyrcom.statuses.isEmpty(); }, 10000));
    QCOMPARE(vyrcom.statuses, QList<QByteArray> {"CONNECTED"});
    const QByteArray opened = readFile(bridgeLog());
    QVERIFY(opened.contains("synchronous open succeed in"));
    QVERIFY(!opened.contains("synchronous open timeout"));

    vyrcom.session->send("GCFGW\r", KepInternalSocket::Data);
    QVERIFY(QTest::qWaitFor([&] { return !vyrcom.data.isEmpty(); }, 5000));
    // Gives a second copy of the answer time to arrive, which the comparison of the whole list
    // would then catch.
    QTest::qWait(50);
    QCOMPARE(vyrcom.data, QList<QByteArray> {"GCFGW-OK\r"});

    const QByteArray secret = "SBTPW-hunter2hunter2-0042\r";
    vyrcom.session->send(secret, KepInternalSocket::Data);
    QVERIFY(QTest::qWaitFor([&] { return vyrcom.data.size() == 2; }, 5000));
    QCOMPARE(vyrcom.data.at(1), QByteArray("SBTPW-hunter2hunter2-0042-OK\r"));

    QVERIFY(closeAndEnd(vyrcom));
    const QByteArray log = readFile(bridgeLog());
    // Shows that the request did reach the log, reduced to its first word; without this the checks
    // for absence would also pass on a log that never mentioned it.
    QVERIFY(log.contains("Send=[ \"SBTPW\" ]"));
    QVERIFY(!log.contains("hunter2"));
    // Bytes can also be logged as hex, plain or spaced: "hu" would appear as 6875 or as 68 75.
    QVERIFY(!log.contains(QByteArray("hunter2").toHex()));
    QVERIFY(!log.contains(QByteArray("hunter2").toHex(' ')));
    QVERIFY(!readFile(QORV_LOGDIR() + QStringLiteral("receive.txt")).contains("hunter2"));
    // start() merges the child's standard error into its standard output, so this one read covers
    // both.
    QVERIFY(!vyrcom.process.readAll().contains("hunter2"));
}

void TestBridgeProgram::malformedOrderIgnored()
{
    BridgeServer vyrcom;
    QVERIFY(vyrcom.listening);
    vyrcom.start(program(), {QStringLiteral("-d")}, QORV_LOGDIR());
    QVERIFY(vyrcom.accept());
    vyrcom.session->send("SIGN", KepInternalSocket::Open);
    // An ignored order sends no packet back, so the log file is the only place to wait on.
    QVERIFY(QTest::qWaitFor([&] { return readFile(bridgeLog()).contains("Open command ignored"); }, 5000));
    QVERIFY(readFile(bridgeLog()).contains("Open order malformed \"SIGN\" - Abort"));
    // Leaves time for a late status or an exit before both are ruled out.
    QTest::qWait(200);
    QVERIFY(vyrcom.statuses.isEmpty());
    QCOMPARE(vyrcom.process.state(), QProcess::Running);
    QVERIFY(closeAndEnd(vyrcom));
}

// A sign that never connects: the open wait runs out, the status says so, and the program
// ends cleanly while its link thread is still inside the connection wait.
void TestBridgeProgram::failedOpenEndsProgram()
{
    BridgeServer vyrcom;
    QVERIFY(vyrcom.listening);
    // Set only around start(): the child keeps its copy, while programs started later don't
    // inherit the stall.
    qputenv("VYRBLE_TEST_STALL_CONNECT", "1");
    vyrcom.start(program(), {QStringLiteral("-d")}, QORV_LOGDIR());
    qunsetenv("VYRBLE_TEST_STALL_CONNECT");
    QVERIFY(vyrcom.accept());
    vyrcom.session->send("SIGN|00:11:22:33:44:55", KepInternalSocket::Open);
    QVERIFY(QTest::qWaitFor([&] { return !vyrcom.statuses.isEmpty(); }, 10000));
    QCOMPARE(vyrcom.statuses, QList<QByteArray> {"DISCONNECTED - an error occurred"});
    // No close order was sent: after the failed open the program has to end on its own.
    QVERIFY(vyrcom.ended(15000));
    QCOMPARE(vyrcom.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(vyrcom.process.exitCode(), 0);
    QVERIFY(readFile(bridgeLog()).contains("synchronous open timeout [Failed]"));
}

// vyrcom's own BLE port starts the bridge it finds beside the running program, accepts only
// that process, opens, exchanges one request and closes.
void TestBridgeProgram::vyrcomPortOpensExchangesCloses()
{
    // The port runs in this process, so its messages are caught here and not in the bridge's log
    // file.
    MessageCapture log;
    BluetoothLePort port;
    QVERIFY(port.isListening());
    QCOMPARE(BluetoothLePort::bridgeProgram(), program());
    port.setName(QStringLiteral("00:11:22:33:44:55"));
    QVERIFY(port.open());
    QVERIFY(!log.contains("connection refused"));
    QVERIFY(port.isOpen(QString()));
    QCOMPARE(port.readAll(), QByteArray("CONNECTED")); // the link status, until the first read
    QCOMPARE(port.write("GTIME\r"), 6);
    // Polls a copy of the buffer, which leaves the complete answer for the readAll() that follows.
    QVERIFY(QTest::qWaitFor([&] { return port.receiveBufferCopy().endsWith('\r'); }, 5000));
    QCOMPARE(port.readAll(), QByteArray("GTIME-OK\r"));
    port.close(QString());
    // The acknowledgement may come after close() has returned, so it is awaited through the log.
    QVERIFY(QTest::qWaitFor([&] { return log.contains("Connection closed acknowledged"); }, 10000));
}

// readelf -d prints the dynamic section, whose NEEDED entries name the shared libraries that the
// binary itself asks for. Finding the Bluetooth library first proves that the list was really
// read, so the two absences count.
void TestBridgeProgram::needsNoSerialPortOrSql()
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(VYRBLE_PRODUCTION)});
    QVERIFY(readelf.waitForFinished(10000));
    QCOMPARE(readelf.exitCode(), 0);
    const QByteArray needed = readelf.readAllStandardOutput();
    QVERIFY(needed.contains("libQt5Bluetooth"));
    QVERIFY(!needed.contains("libQt5SerialPort"));
    QVERIFY(!needed.contains("libQt5Sql"));
}

VYR_TEST_MAIN(TestBridgeProgram)
#include "tst_bridgeprogram.moc"
