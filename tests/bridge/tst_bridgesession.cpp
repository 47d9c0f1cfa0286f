/*
 * Checks the bridge's client session from the server's side of a local socket. Each connection
 * test listens first, then creates a BridgeSession, which connects from its constructor, and takes
 * the raw peer socket to read what arrives or to close the connection. The server name is tested
 * apart, through the environment variable alone.
 */
#include "bridge/ui/bridgesession.h"
#include "link/session/packetcodec.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QtTest>

// The bridge's client session against a raw local server.
class TestBridgeSession : public QObject
{
    Q_OBJECT

private slots:
    void longDataPayloadsCutIntoFrames_data();
    void longDataPayloadsCutIntoFrames();
    void serverNameFromEnvironment();
    void endOfSessionSignalled();
};

// The sizes lie around multiples of 4090: 4090 bytes fill one frame, 4091 need a second, and 8181
// are two full frames and one byte, so three.
void TestBridgeSession::longDataPayloadsCutIntoFrames_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("frames");
    QTest::newRow("4090") << 4090 << 1;
    QTest::newRow("4091") << 4091 << 2;
    QTest::newRow("5000") << 5000 << 2;
    QTest::newRow("8181") << 8181 << 3;
}

// A data payload above the frame limit crosses as several data frames that join into it.
void TestBridgeSession::longDataPayloadsCutIntoFrames()
{
    QFETCH(int, size);
    QFETCH(int, frames);
    MessageCapture quiet;
    QLocalServer server;
    QVERIFY(server.listen(QStringLiteral("BridgeSessionTest")));
    BridgeSession session(server.fullServerName());
    QVERIFY(server.waitForNewConnection(2000));
    QLocalSocket *peer = server.nextPendingConnection();
    QTRY_VERIFY(session.isConnected());

    // The pattern repeats every 251 bytes, which doesn't divide 4090: a second frame starts with
    // the value 74, not 0, so frames swapped or lost change the joined bytes.
    QByteArray payload(size, 'x');
    for (int i = 0; i < size; ++i)
        payload[i] = char(i % 251);
    // The result counts the payload only, whatever the number of frames it was cut into.
    QCOMPARE(session.send(payload, KepInternalSocket::Data), size);

    PacketCodec codec;
    QList<PacketCodec::Packet> packets;
    QByteArray joined;
    // A read may end in the middle of a frame, so the one codec is fed across all rounds and the
    // joined bytes are rebuilt from every packet so far.
    QVERIFY(QTest::qWaitFor([&] {
        peer->waitForReadyRead(10);
        packets << codec.feed(peer->readAll());
        joined.clear();
        for (const PacketCodec::Packet &p : qAsConst(packets))
            joined += p.payload;
        return joined.size() >= size;
    }, 5000));
    QCOMPARE(packets.size(), frames);
    for (const PacketCodec::Packet &p : qAsConst(packets)) {
        QCOMPARE(p.type, int(KepInternalSocket::Data));
        QVERIFY(p.payload.size() <= PacketCodec::MaxPayload);
    }
    QCOMPARE(joined, payload);
}

void TestBridgeSession::serverNameFromEnvironment()
{
    qunsetenv(BridgeSession::ServerEnvironment);
    QCOMPARE(BridgeSession::serverName(), QStringLiteral("BluetoothBle"));
    qputenv(BridgeSession::ServerEnvironment, "/run/user/1/BluetoothBle");
    QCOMPARE(BridgeSession::serverName(), QStringLiteral("/run/user/1/BluetoothBle"));
    qunsetenv(BridgeSession::ServerEnvironment);
}

void TestBridgeSession::endOfSessionSignalled()
{
    MessageCapture quiet;
    QLocalServer server;
    QVERIFY(server.listen(QStringLiteral("BridgeSessionEnd")));
    BridgeSession session(server.fullServerName());
    // The spy must be in place before the peer closes, or the signal could pass unseen.
    QSignalSpy ended(&session, &BridgeSession::disconnected);
    QVERIFY(server.waitForNewConnection(2000));
    QLocalSocket *peer = server.nextPendingConnection();
    QTRY_VERIFY(session.isConnected());
    peer->close();
    QVERIFY(ended.wait(2000));
}

VYR_TEST_MAIN(TestBridgeSession)
#include "tst_bridgesession.moc"
