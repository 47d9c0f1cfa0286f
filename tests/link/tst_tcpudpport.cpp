/*
 * Checks a TcpUdpPort that has no peer: what it answers while closed, how its server address
 * travels through an INI file, which serial settings it ignores, and what it signals on a load, a
 * scan or a close. No port is shared between tests, so they can run in any order. Where the log
 * matters, a MessageCapture is created before the port and searched at the end; signals are
 * counted with QSignalSpy.
 */
#include "link/ports/tcpudpport.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

// The TCP/UDP port, and the defaults every port kind inherits from the base.
class TestTcpUdpPort : public QObject
{
    Q_OBJECT

private slots:
    void portInfoDefaults();
    void freshPortDoesNotOpen();
    void scanWithoutDiscovery();
    void settings();
    void baseDefaults();
    void closeEmitsFinished();
};

void TestTcpUdpPort::portInfoDefaults()
{
    PortInfo info;
    QCOMPARE(int(info.type), 0);
    QVERIFY(info.name.isEmpty());
    QVERIFY(info.address.isEmpty());
    QCOMPARE(info.port, 0);
    QCOMPARE(info.connectionKind(), 0);
    info.setConnectionKind(2);
    QCOMPARE(info.connectionKind(), 2);
}

void TestTcpUdpPort::freshPortDoesNotOpen()
{
    MessageCapture quiet;
    TcpUdpPort port;
    QVERIFY(!port.open());
    // The text starts with a prefix so that the comparison proves status() appends its word
    // instead of replacing the string.
    QString text = QStringLiteral("state ");
    QVERIFY(!port.status(text));
    QCOMPARE(text, QStringLiteral("state CLOSED"));
    QVERIFY(!port.isOpen(QString()));
    QCOMPARE(port.write("GTIME\r"), 0);
    QCOMPARE(port.readAll(), QByteArray());
    port.flush();
    QVERIFY(!port.isSerial());
}

void TestTcpUdpPort::scanWithoutDiscovery()
{
    TcpUdpPort port;
    QSignalSpy completed(&port, &TcpUdpPort::scanCompleted);
    port.scanDevices(15000);
    // Read straight after the call, with no event loop run by the test, so the signal has to come
    // before scanDevices() returns.
    QCOMPARE(completed.count(), 1);
    QVERIFY(port.enumerateDevices().isEmpty());
}

void TestTcpUdpPort::settings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vyrcom.ini");
    TcpUdpPort port;
    QSignalSpy changed(&port, &AbstractPort::portChanged);
    {
        QSettings empty(path, QSettings::IniFormat);
        // The stale name proves that loading from a file without an entry empties the name rather
        // than keeping the old one.
        port.setName("stale");
        port.loadSettings(&empty);
    }
    QVERIFY(port.name().isEmpty());
    QCOMPARE(changed.count(), 1);

    port.setName("127.0.0.1");
    {
        QSettings settings(path, QSettings::IniFormat);
        port.saveSettings(&settings);
    }
    // The writer's block has ended by now; QSettings writes its pending changes when it is
    // destroyed.
    QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(settings.value("TcpUdpPort/ServerAddress").toString(), QStringLiteral("127.0.0.1"));
    TcpUdpPort other;
    other.loadSettings(&settings);
    QCOMPARE(other.name(), QStringLiteral("127.0.0.1"));
    QCOMPARE(other.hostAddress(), QHostAddress(QHostAddress::LocalHost));
    other.setAddress("second");
    QCOMPARE(other.address(), QStringLiteral("second"));
    other.setProtocol(2);
    QCOMPARE(other.protocol(), 2);
}

void TestTcpUdpPort::baseDefaults()
{
    MessageCapture log;
    TcpUdpPort port;
    port.setBaudRate(57600);
    port.setParity(2);
    port.setFlowControl(1);
    port.setDataBits(7);
    port.setStopBits(2);
    QCOMPARE(port.baudRate(), 0);
    QCOMPARE(port.parity(), 0);
    QCOMPARE(port.flowControl(), 0);
    QCOMPARE(port.dataBits(), 0);
    QCOMPARE(port.stopBits(), 0);
    QVERIFY(port.isAvailable());
    QCOMPARE(port.reservedQuery(), 0);
    QCOMPARE(port.reservedCheck(), 1);
    port.setXonXoff(true);
    QVERIFY(log.contains("Unimplemented XON/XOFF method"));
}

void TestTcpUdpPort::closeEmitsFinished()
{
    MessageCapture log;
    auto *port = new TcpUdpPort;
    QSignalSpy finished(port, &AbstractPort::finished);
    port->close(QString());
    QCOMPARE(finished.count(), 1);
    // Deleted before the log is searched, so what close() and the destructor write both count.
    delete port;
    QVERIFY(log.contains("releasing object"));
    QVERIFY(log.contains("Releasing object"));
}

VYR_TEST_CORE_MAIN(TestTcpUdpPort)
#include "tst_tcpudpport.moc"
