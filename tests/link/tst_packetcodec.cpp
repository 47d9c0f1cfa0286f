/*
 * Checks how payloads are packed into frames and recovered from a byte stream, first on
 * PacketCodec alone and then through two KepInternalSocket sessions. The codec tests build frames
 * with one codec, damage, split or join the bytes, and feed them to the same or a second codec.
 * The session tests get their two connected ends from connectPair(), send on one end and collect
 * payloads in a readyRead handler on the other. Delivery needs the event loop, so they wait with
 * QTRY_COMPARE before looking at what arrived. MessageCapture holds the log lines that some tests
 * search.
 */
#include "link/session/kepinternalsocket.h"
#include "link/session/packetcodec.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <memory>

// The frame codec, and a server and a client session talking over a real local socket.
class TestPacketCodec : public QObject
{
    Q_OBJECT

private slots:
    void goldenFrames_data();
    void goldenFrames();
    void parseTypes_data();
    void parseTypes();
    void streamSplitsAndJoins();
    void streamResynchronises_data();
    void streamResynchronises();
    void checksumRules();
    void sessionsExchangeEveryType();
    void burstNothingLost();
    void splitWritesArriveWhole();
    void sendLimitsAndUnconnected();
    void passwordFramesNotDumped();

private:
    // The members are destroyed in reverse order, so both sessions go before the server.
    // QLocalServer is the parent of the socket it hands out, and that socket is still in use by
    // serverSide until then.
    struct Pair
    {
        std::unique_ptr<QLocalServer> server;
        std::unique_ptr<KepInternalSocket> serverSide;
        std::unique_ptr<KepInternalSocket> client;
    };
    static Pair connectPair();
};

// A frame is 0x02, three hex length digits, two sequence digits, one type digit, the payload, two
// hex checksum digits and CR. The length counts what stands between itself and the CR, so it is
// the payload size plus 5: "AB" gives 007 and an empty payload 005.
void TestPacketCodec::goldenFrames_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("AB data") << QByteArray("AB") << 0 << QByteArray::fromHex("0230303730303041426161 0d");
    QTest::newRow("empty data") << QByteArray() << 0 << QByteArray::fromHex("02303035303030 3235 0d");
    // The literal is cut after \x02 because a hex escape takes in all the hex digits that follow
    // it. The length is hex too: 12 payload bytes plus 5 make 17, written 011.
    QTest::newRow("close order") << QByteArray("Stop session") << 2
                                 << QByteArray("\x02" "011" "00" "2" "Stop session" "ee" "\r");
    QTest::newRow("open order") << QByteArray("AA:BB|AA:BB") << 1
                                << QByteArray("\x02" "010" "00" "1" "AA:BB|AA:BB") + "??" + "\r";
}

void TestPacketCodec::goldenFrames()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, type);
    QFETCH(QByteArray, frame);
    PacketCodec codec;
    const QByteArray built = codec.build(payload, type);
    if (frame.contains("??")) {
        // Checksum computed independently: byte sum of everything between 0x02 and it.
        quint8 sum = 0;
        // The last three bytes are the two checksum digits and the CR, so the sum stops before
        // them. It wraps at 8 bits: for "AB" the bytes add up to 0x1aa, which leaves aa.
        for (int i = 1; i < built.size() - 3; ++i)
            sum = quint8(sum + quint8(built[i]));
        // The padding matters for sums below 0x10, which would otherwise give one digit and
        // shorten the frame.
        frame.replace("??", QByteArray::number(sum, 16).rightJustified(2, '0'));
    }
    QCOMPARE(built.toHex(' '), frame.toHex(' '));
    // The fixed cost is 1 start byte, 3 length, 2 sequence, 1 type, 2 checksum and 1 CR, 10 in
    // all.
    QCOMPARE(built.size(), payload.size() + 10);
    int parsedType = -1;
    QCOMPARE(codec.parsePacket(built, &parsedType), payload);
    QCOMPARE(parsedType, type);
    QVERIFY(codec.isValid());
}

void TestPacketCodec::parseTypes_data()
{
    QTest::addColumn<char>("digit");
    QTest::addColumn<int>("reported");
    QTest::newRow("0") << '0' << 0;
    QTest::newRow("1") << '1' << 1;
    QTest::newRow("2") << '2' << 2;
    QTest::newRow("5 is other") << '5' << 3;
    QTest::newRow("9 is other") << '9' << 3;
    QTest::newRow("letter is data") << 'x' << 0;
}

void TestPacketCodec::parseTypes()
{
    QFETCH(char, digit);
    QFETCH(int, reported);
    PacketCodec codec;
    QByteArray frame = codec.build("pay", 0);
    // Index 6 is the type digit, after the start byte, three length digits and two sequence
    // digits. The checksum is left as built and no longer matches, which a codec accepts until
    // verification is turned on.
    frame[6] = digit;
    const QList<PacketCodec::Packet> packets = codec.feed(frame);
    QCOMPARE(packets.size(), 1);
    QCOMPARE(packets[0].payload, QByteArray("pay"));
    // The codec reports the type as a number and packetType() maps it to the session's types.
    // Digits without a type of their own, such as 5 and 9, come out as Other (3), while a letter
    // comes out as Data (0).
    QCOMPARE(int(KepInternalSocket::packetType(packets[0].type)), reported);
}

void TestPacketCodec::streamSplitsAndJoins()
{
    PacketCodec sender;
    PacketCodec receiver;
    // The payloads hold start and end bytes on purpose, and the last one is a complete empty frame
    // in itself. The receiver must go by the length and not by searching for 0x02 or CR. 4090
    // bytes is the largest payload, since 4090 + 5 = 4095 is fff, the most that three hex digits
    // can say.
    const QList<QByteArray> payloads = {"\r\r\x02\x02", "OK-IDEN-450\r", QByteArray(), QByteArray(4090, '\x02'),
                                        QByteArray("\x02" "005000" "25\r")};
    QByteArray stream;
    for (const QByteArray &p : payloads)
        stream += sender.build(p, 0);
    // Every split point of the stream, byte by byte.
    QList<QByteArray> got;
    for (char c : qAsConst(stream))
        for (const PacketCodec::Packet &p : receiver.feed(QByteArray(1, c)))
            got << p.payload;
    QCOMPARE(got, payloads);
    QCOMPARE(receiver.pendingBytes(), 0);
    // All of them in one read.
    got.clear();
    // The same receiver is used again, so this also shows that the byte by byte pass left nothing
    // behind that would disturb a later frame.
    for (const PacketCodec::Packet &p : receiver.feed(stream))
        got << p.payload;
    QCOMPARE(got, payloads);
}

// Each row is a piece of noise that the test puts between two good frames. The rows break one
// field at a time: the start, the length, the end byte, the sequence or the checksum digits.
void TestPacketCodec::streamResynchronises_data()
{
    QTest::addColumn<QByteArray>("noise");
    QTest::newRow("leading bytes") << QByteArray("garbage\r\n");
    QTest::newRow("bad length digits") << QByteArray("\x02zz9" "0000\r");
    // A length below 5 cannot even cover the sequence, type and checksum, so 003 is no frame
    // whatever follows it.
    QTest::newRow("length too small") << QByteArray("\x02" "003" "000\r");
    QTest::newRow("missing CR") << QByteArray("\x02" "007" "000AB" "aaX");
    QTest::newRow("bad sequence") << QByteArray("\x02" "007" "g00AB" "aa\r");
    QTest::newRow("bad checksum digits") << QByteArray("\x02" "007" "000AB" "q!\r");
    // A stray start with a long length is seen as no frame as soon as its sequence fails.
    QTest::newRow("stray header") << QByteArray("\x02" "ff0");
    // The next frame's 0x02 lands on the second sequence digit and gives the header away. If the
    // length fff were believed, the receiver would hold back the good frames while waiting for
    // 4095 bytes.
    QTest::newRow("stray header, half sequence") << QByteArray("\x02" "fff" "0");
    QTest::newRow("stray header, letter sequence") << QByteArray("\x02" "fff" "0z");
}

void TestPacketCodec::streamResynchronises()
{
    QFETCH(QByteArray, noise);
    MessageCapture log;
    PacketCodec sender;
    PacketCodec receiver;
    const QByteArray stream = sender.build("first", 0) + noise + sender.build("second", 1) + sender.build("third", 2);
    QList<PacketCodec::Packet> got = receiver.feed(stream);
    // Exactly three packets: the noise must neither yield a packet of its own nor swallow a good
    // one. The size check also guards the indexing below it.
    QCOMPARE(got.size(), 3);
    QCOMPARE(got[0].payload, QByteArray("first"));
    QCOMPARE(got[1].payload, QByteArray("second"));
    QCOMPARE(got[1].type, 1);
    QCOMPARE(got[2].payload, QByteArray("third"));
    // Dropped bytes must leave a trace in the log, at either of the two levels.
    QVERIFY(!log.lines().filter("critical").isEmpty() || !log.lines().filter("warning").isEmpty());
    QCOMPARE(receiver.pendingBytes(), 0);
}

void TestPacketCodec::checksumRules()
{
    MessageCapture log;
    PacketCodec codec;
    QByteArray frame = codec.build("AB", 0);
    // In this 12 byte frame the payload is at 7 and 8, the checksum digits at 9 and 10 and the CR
    // at 11. The true checksum is aa, so 01 is wrong.
    frame[9] = '0';
    frame[10] = '1'; // wrong checksum: accepted while verification is off
    int type = -1;
    QCOMPARE(codec.parsePacket(frame, &type), QByteArray("AB"));
    codec.setCrcVerification(true);
    // With verification on, a bad checksum gives an empty payload, the same as a valid empty frame
    // would. isValid() tells the two apart.
    QCOMPARE(codec.parsePacket(frame, &type), QByteArray());
    QVERIFY(!codec.isValid());
    QVERIFY(log.contains("Packet CRC corrupted"));
    frame[10] = '0'; // 00 is always accepted
    QCOMPARE(codec.parsePacket(frame, &type), QByteArray("AB"));
    QVERIFY(!codec.checkSequence(3));
    QVERIFY(codec.checkSequence(0));
    // The start byte is left out of the sum: 0x41 + 0x42 = 0x83.
    QCOMPARE(PacketCodec::sumFromSecond(QByteArray("\x02" "AB")), quint8(0x83));
    // Only the first two bytes count, and the sum wraps: 0xff + 0x02 = 0x101, kept as 0x01.
    QCOMPARE(PacketCodec::sumOfFirst(QByteArray("\xff\x02" "A"), 2), quint8(0x01));
    codec.setCrcVerification(false);
    // Single-frame parse: bytes around the frame are ignored, an unframed read fails.
    QCOMPARE(codec.parsePacket("xx" + codec.build("mid", 0) + "yy", &type), QByteArray("mid"));
    QCOMPARE(codec.parsePacket("no end", &type), QByteArray());
    QVERIFY(log.contains("End of block marker missing"));
}

// On failure the pair comes back with serverSide still null, so callers check that first.
// serverSide is set after client, so a non-null serverSide means that client exists too.
TestPacketCodec::Pair TestPacketCodec::connectPair()
{
    Pair pair;
    pair.server = std::make_unique<QLocalServer>();
    // On Unix a crashed run can leave the socket file behind, and listen() would then fail because
    // the name is taken.
    QLocalServer::removeServer("BluetoothBle");
    if (!pair.server->listen("BluetoothBle"))
        return pair;
    pair.client = std::make_unique<KepInternalSocket>(QStringLiteral("BluetoothBle"));
    if (!pair.server->waitForNewConnection(3000))
        return pair;
    pair.serverSide = std::make_unique<KepInternalSocket>(pair.server->nextPendingConnection());
    QElapsedTimer timer;
    timer.start();
    // The client learns of its connection through events, so they are run here for up to 3
    // seconds. Running out of time is not reported; a caller that needs the client connected
    // checks it.
    while (!pair.client->isConnected() && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return pair;
}

void TestPacketCodec::sessionsExchangeEveryType()
{
    MessageCapture quiet;
    Pair pair = connectPair();
    QVERIFY(pair.serverSide && pair.client->isConnected());
    QCOMPARE(pair.serverSide->name(), QStringLiteral("auto"));
    QCOMPARE(pair.client->name(), QStringLiteral("BluetoothBle"));

    QList<QPair<int, QByteArray>> atClient, atServer;
    // The payload is fetched inside the handler because it can be taken once, and the next packet
    // brings its own signal.
    connect(pair.client.get(), &KepInternalSocket::readyRead, this,
            [&](KepInternalSocket::PacketType t) { atClient << qMakePair(int(t), pair.client->payload()); });
    connect(pair.serverSide.get(), &KepInternalSocket::readyRead, this,
            [&](KepInternalSocket::PacketType t) { atServer << qMakePair(int(t), pair.serverSide->payload()); });

    // send() returns the payload size, not the frame size: two 17 character addresses and the bar
    // make 35.
    QCOMPARE(pair.serverSide->send("AA:BB:CC:DD:EE:FF|AA:BB:CC:DD:EE:FF", KepInternalSocket::Open), 35);
    QCOMPARE(pair.serverSide->send("GIDEN\r", KepInternalSocket::Data), 6);
    QCOMPARE(pair.serverSide->send("Stop session", KepInternalSocket::Close), 12);
    QCOMPARE(pair.client->send("CONNECTED", KepInternalSocket::Open), 9);
    QCOMPARE(pair.client->send("OK\r\x02\r", KepInternalSocket::Data), 5);
    QCOMPARE(pair.client->send("odd", KepInternalSocket::Other), 3);
    QTRY_COMPARE(atClient.size(), 3);
    QTRY_COMPARE(atServer.size(), 3);
    QCOMPARE(atClient[0], qMakePair(1, QByteArray("AA:BB:CC:DD:EE:FF|AA:BB:CC:DD:EE:FF")));
    QCOMPARE(atClient[1], qMakePair(0, QByteArray("GIDEN\r")));
    QCOMPARE(atClient[2], qMakePair(2, QByteArray("Stop session")));
    QCOMPARE(atServer[0], qMakePair(1, QByteArray("CONNECTED")));
    QCOMPARE(atServer[1], qMakePair(0, QByteArray("OK\r\x02\r")));
    QCOMPARE(atServer[2], qMakePair(3, QByteArray("odd")));
    QCOMPARE(pair.client->payload(), QByteArray()); // each payload is taken once

    QSignalSpy ended(pair.serverSide.get(), &KepInternalSocket::sessionEnd);
    pair.client->close();
    QTRY_COMPARE(ended.count(), 1);
}

void TestPacketCodec::burstNothingLost()
{
    MessageCapture quiet;
    Pair pair = connectPair();
    QVERIFY(pair.serverSide);
    QList<QByteArray> sent, got;
    connect(pair.serverSide.get(), &KepInternalSocket::readyRead, this,
            [&](KepInternalSocket::PacketType) { got << pair.serverSide->payload(); });
    QRandomGenerator random(42);
    for (int i = 0; i < 400; ++i) {
        // Sizes run from 0 to 299 and the bytes are drawn from six values, among them CR, 0x02 and
        // NUL. The fixed seed gives the same burst on each run, so a failure can be repeated.
        QByteArray payload(int(random.bounded(0, 300)), 0);
        for (char &c : payload)
            c = "\r\x02" "ab\n\x00"[random.bounded(6)];
        sent << payload;
        QCOMPARE(pair.client->send(payload, KepInternalSocket::Data), payload.size());
    }
    QTRY_COMPARE_WITH_TIMEOUT(got.size(), sent.size(), 10000);
    QCOMPARE(got, sent);
}

void TestPacketCodec::splitWritesArriveWhole()
{
    MessageCapture quiet;
    Pair pair = connectPair();
    QVERIFY(pair.serverSide);
    QList<QByteArray> got;
    connect(pair.serverSide.get(), &KepInternalSocket::readyRead, this,
            [&](KepInternalSocket::PacketType) { got << pair.serverSide->payload(); });
    PacketCodec codec;
    const QByteArray stream = codec.build("one\r", 0) + codec.build("two", 0);
    QLocalSocket *raw = pair.client->socket();
    // The 27 bytes go out in nine pieces. The first frame is 14 bytes long, so the fifth piece
    // carries its last two bytes together with the start byte of the second frame.
    for (int i = 0; i < stream.size(); i += 3) {
        raw->write(stream.mid(i, 3));
        raw->flush();
        QTest::qWait(2);
    }
    QTRY_COMPARE(got.size(), 2);
    QCOMPARE(got, (QList<QByteArray>{"one\r", "two"}));
}

void TestPacketCodec::sendLimitsAndUnconnected()
{
    MessageCapture log;
    KepInternalSocket lonely(QStringLiteral("NoSuchServer"));
    QVERIFY(!lonely.isConnected());
    QCOMPARE(lonely.send("x", KepInternalSocket::Data), -1);
    QVERIFY(log.contains("No socket available - abort"));

    Pair pair = connectPair();
    QVERIFY(pair.serverSide);
    QCOMPARE(pair.client->send(QByteArray(4090, 'a'), KepInternalSocket::Data), 4090);
    // One byte over the limit, and the payload is refused whole instead of being cut or spread
    // over two frames.
    QCOMPARE(pair.client->send(QByteArray(4091, 'a'), KepInternalSocket::Open), -1);
    QVERIFY(log.contains("exceeds the frame limit"));
}

void TestPacketCodec::passwordFramesNotDumped()
{
    MessageCapture log;
    Pair pair = connectPair();
    QVERIFY(pair.serverSide);
    QByteArray got;
    connect(pair.client.get(), &KepInternalSocket::readyRead, this,
            [&](KepInternalSocket::PacketType) { got = pair.client->payload(); });
    const QByteArray request = "SBTPW-s3cr3t-030\r";
    pair.serverSide->send(request, KepInternalSocket::Data);
    QTRY_COMPARE(got, request);
    // Frames may be logged as text or as spaced hex, so the password is looked for in both forms.
    const QString secretHex = QString::fromLatin1(QByteArray("s3cr3t").toHex(' '));
    for (const QString &line : log.lines()) {
        QVERIFY2(!line.contains("s3cr3t") && !line.contains(secretHex), qPrintable(line));
    }
    // The command word must still be logged; without this check the test would also pass on an
    // empty log.
    QVERIFY(log.contains("SBTPW"));
}

VYR_TEST_CORE_MAIN(TestPacketCodec)
#include "tst_packetcodec.moc"
