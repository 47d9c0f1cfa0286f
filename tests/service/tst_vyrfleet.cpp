// The firmware transfer engine on the production serial port kind, against the simulated
// sign on a pseudo-terminal: frames, packet ranges, retries, refusals and the final status.
#include "clock.h"
#include "messagecapture.h"
#include "simulatedsign.h"
#include "windowtestmain.h"

#include "link/ports/communicationlayer.h"
#include "link/console/console.h"
#include "link/ports/serialport.h"
#include "service/ui/vyrfleet.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

namespace {

// Bytes 0, 1, 2, ... 255, 0, ... so that every packet's text can be checked.
QByteArray imageBytes(int size)
{
    // 600 bytes give 0 to 255 twice and then 0 to 87, so the last packet of a 600-byte image holds
    // 88 bytes.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i % 256);
    return bytes;
}

QList<QByteArray> withPrefix(const QList<QByteArray> &requests, const QByteArray &prefix)
{
    // Order and duplicates are kept: a frame sent three times counts three times, which the retry
    // tests rely on.
    QList<QByteArray> found;
    for (const QByteArray &request : requests)
        if (request.startsWith(prefix))
            found << request;
    return found;
}

// "nnnn-f-llll" of each data frame.
QStringList dataHeads(const QList<QByteArray> &requests)
{
    QStringList heads;
    // "PFWUD-" fills positions 0 to 5 and the head the 11 characters from 6 to 16; ranges() reads
    // the packet's text from position 18.
    for (const QByteArray &frame : withPrefix(requests, "PFWUD-"))
        heads << QString::fromLatin1(frame.mid(6, 11));
    return heads;
}

} // namespace

// Each test, and each row of its data, runs between its own init() and cleanup(). The sign
// therefore starts with an empty request log, and a test can check positions and exact counts in
// it. A test builds its own VyrFleet on the shared port manager, sends, then judges the transfer
// by what the sign received.
class TestVyrFleet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ranges_data();
    void ranges();
    void announcement_data();
    void announcement();
    void secondAttempt_data();
    void secondAttempt();
    void refusedAnswers_data();
    void refusedAnswers();
    void statusPollingThroughSeam();
    void destructorKeepsOtherReceivers();

private:
    QString writeImage(int size);
    // Usable only between init() and cleanup(): outside them m_layer is null.
    PortManager *manager() const { return m_layer->manager(); }

    // Declared in this order so that destruction, which runs backwards, drops the layer before the
    // sign whose port it opened.
    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<SimulatedSign> m_sign;
    std::unique_ptr<CommunicationLayer> m_layer;
    std::unique_ptr<Console> m_console;
    // The fleet receives a pointer to this string, so it is a member and outlives each fleet built
    // in a test.
    QString m_name = QStringLiteral("VASK-5.58");
};

void TestVyrFleet::initTestCase()
{
    // Set once, before any fleet exists. Without it the waits for silent answers and the status
    // polling would run at full length in each row.
    VyrClock::setDelayScale(0.1);
}

void TestVyrFleet::init()
{
    m_files = std::make_unique<QTemporaryDir>();
    m_sign = std::make_unique<SimulatedSign>(SimulatedSign::Empty);
    QVERIFY(m_sign->isValid());
    // These two requests carry fields after the word (name and size, or packet head and text),
    // hence rules on the prefix.
    m_sign->addPrefixRule("PFWUI", "OK\r");
    m_sign->addPrefixRule("PFWUD", "OK\r");
    m_sign->addRule("PFWUS", "OK\r");
    MessageCapture quiet;
    m_layer = std::make_unique<CommunicationLayer>();
    m_layer->start([] { return QList<AbstractPortFactory *>{new SerialPortFactory}; });
    QVERIFY(manager()->selectPort(PortInfo::SerialType));
    manager()->setBaudRate(57600);
    manager()->setFlowControl(0);
    // The sign has to exist by now, since its port name is only known from the object.
    QVERIFY(manager()->openDevice(m_sign->portName(), 0));
    m_console = std::make_unique<Console>();
}

void TestVyrFleet::cleanup()
{
    MessageCapture quiet;
    // The layer is stopped and dropped while the sign still exists, so the port is not pulled from
    // under an open device.
    m_layer->stop();
    m_layer.reset();
    m_sign.reset();
    m_console.reset();
}

QString TestVyrFleet::writeImage(int size)
{
    const QString path = m_files->filePath(QStringLiteral("image-%1.bin").arg(size));
    QFile file(path);
    // Size 0 passes this check, as 0 bytes written equals 0, and gives a real empty file. An empty
    // path is returned only on failure. The file closes on return, before the fleet reads it.
    if (!file.open(QIODevice::WriteOnly) || file.write(imageBytes(size)) != size)
        return QString();
    return path;
}

void TestVyrFleet::ranges_data()
{
    QTest::addColumn<int>("size"); // bytes of the image, -1 for a missing file
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<QStringList>("heads");
    QTest::addColumn<bool>("result");

    // "end" is exclusive, and 0 to 0 stands for the whole list. The head counts hexadecimal
    // digits, so 256 bytes read 0512. Here 600 - 2 * 256 = 88 bytes are left, which read 0176, and
    // the flag 1 marks the last packet of the image.
    QTest::newRow("600 bytes, whole list") << 600 << 0 << 0 << true
                                           << QStringList{"0000-0-0512", "0001-0-0512", "0002-1-0176"} << true;
    QTest::newRow("packets 0 to 4 of 10") << 2560 << 0 << 5 << true
                                          << QStringList{"0000-0-0512", "0001-0-0512", "0002-0-0512", "0003-0-0512",
                                                         "0004-0-0512"}
                                          << true;
    // An empty range other than 0 to 0 sends no data, yet it is announced, polled and successful.
    QTest::newRow("from 2 to 2 of 10") << 2560 << 2 << 2 << true << QStringList{} << true;
    // The end is cut to the 10 packets of the image, so 8 and 9 go out; 9 is the image's last and
    // has the flag 1.
    QTest::newRow("end beyond the list") << 2560 << 8 << 12 << true << QStringList{"0008-0-0512", "0009-1-0512"}
                                         << true;
    // A refused range fails before anything reaches the sign: no announcement, data or status
    // request.
    QTest::newRow("first beyond the list") << 2560 << 11 << 12 << false << QStringList{} << false;
    QTest::newRow("first after end") << 2560 << 3 << 1 << false << QStringList{} << false;
    QTest::newRow("empty file") << 0 << 0 << 0 << false << QStringList{} << false;
    QTest::newRow("missing file") << -1 << 0 << 0 << false << QStringList{} << false;
}

void TestVyrFleet::ranges()
{
    QFETCH(int, size);
    QFETCH(int, first);
    QFETCH(int, end);
    QFETCH(bool, announced);
    QFETCH(QStringList, heads);
    QFETCH(bool, result);

    MessageCapture quiet;
    VyrFleet fleet(manager(), &m_name, m_console.get());
    const QString path = size < 0 ? m_files->filePath("none.bin") : writeImage(size);
    // The load returns the number of packets, rounded up: (600 + 255) / 256 = 3. An empty or
    // missing file gives 0.
    QCOMPARE(fleet.loadFirmwareFile(path), size <= 0 ? 0 : (size + 255) / 256);
    QCOMPARE(fleet.sendFirmware(first, end), result);

    const QList<QByteArray> requests = m_sign->requests();
    QCOMPARE(withPrefix(requests, "PFWUI-").size(), announced ? 1 : 0);
    QCOMPARE(dataHeads(requests), heads);
    // The status is requested exactly when the announcement was sent, even if no packet followed
    // it.
    QCOMPARE(withPrefix(requests, "PFWUS").isEmpty(), !announced);
    if (announced)
        QVERIFY(requests.first().startsWith("PFWUI-"));
    // Each packet carries its 256 bytes of the image in upper-case hexadecimal.
    const QByteArray image = imageBytes(qMax(size, 0));
    for (const QByteArray &frame : withPrefix(requests, "PFWUD-")) {
        // The packet number counts from the start of the image, not of the range, so it gives the
        // offset directly: packet 8 starts at byte 2048.
        const int number = frame.mid(6, 4).toInt();
        QCOMPARE(frame.mid(18), image.mid(number * 256, 256).toHex().toUpper());
    }
    if (announced)
        QVERIFY(m_console->toPlainText().contains(QStringLiteral("PFWUI-")));
}

void TestVyrFleet::announcement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("frame");

    const QString digest(84, QLatin1Char('0'));
    // The name field is 31 characters wide. A name of 31 fills it, a shorter one is padded with
    // spaces, and one of 32 is cut to 30 plus a space. The size follows as seven decimal digits.
    const QString name31 = QStringLiteral("F").repeated(31);
    QTest::newRow("name of 31 characters") << name31 << 300 << "PFWUI-" + name31 + "|0000300|" + digest;
    QTest::newRow("name of 32 characters cut") << QStringLiteral("G").repeated(32) << 300
                                               << "PFWUI-" + QStringLiteral("G").repeated(30) + " |0000300|" + digest;
    QTest::newRow("short name, 1234 bytes") << "VASK" << 1234
                                            << "PFWUI-VASK" + QString(27, QLatin1Char(' ')) + "|0001234|" + digest;
}

void TestVyrFleet::announcement()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QString, frame);

    MessageCapture quiet;
    VyrFleet fleet(manager(), &name, nullptr);
    fleet.loadFirmwareFile(writeImage(size));
    QVERIFY(fleet.sendFirmware(0, 0));
    const QList<QByteArray> requests = m_sign->requests();
    QCOMPARE(QString::fromLatin1(requests.first()), frame);
    // 6 for the prefix, 31 for the name, 1 + 7 + 1 for the size and its bars, and 84 for the
    // digest make 130. The sign logs requests without their CR, hence the 1 added.
    QCOMPARE(requests.first().size() + 1, 131); // with its CR
}

void TestVyrFleet::secondAttempt_data()
{
    QTest::addColumn<int>("silentAfter"); // requests answered before the sign stays deaf once
    QTest::addColumn<QByteArray>("repeated");
    QTest::newRow("announcement") << 0 << QByteArray("PFWUI-");
    QTest::newRow("data frame") << 1 << QByteArray("PFWUD-0000-");
}

void TestVyrFleet::secondAttempt()
{
    QFETCH(int, silentAfter);
    QFETCH(QByteArray, repeated);

    MessageCapture quiet;
    VyrFleet fleet(manager(), &m_name, nullptr);
    fleet.loadFirmwareFile(writeImage(600));
    // One request is left unanswered after silentAfter answered ones. With 1, the announcement is
    // answered, request 1 (packet 0) is not, and request 2 must be the same frame again.
    m_sign->setSilentFor(1, silentAfter);
    QVERIFY(fleet.sendFirmware(0, 0));
    const QList<QByteArray> requests = m_sign->requests();
    QCOMPARE(withPrefix(requests, repeated).size(), 2);
    QCOMPARE(requests.at(silentAfter), requests.at(silentAfter + 1));
    QStringList heads = dataHeads(requests);
    // The repeated packet 0 appears twice in its row; once merged, the heads must still be the
    // full list in order.
    heads.removeDuplicates();
    QCOMPARE(heads, QStringList({"0000-0-0512", "0001-0-0512", "0002-1-0176"}));
}

void TestVyrFleet::refusedAnswers_data()
{
    QTest::addColumn<QByteArray>("refused"); // the request whose answer is changed
    QTest::addColumn<QByteArray>("answer");  // empty: no answer at all
    QTest::addColumn<int>("announcements");
    QTest::addColumn<QStringList>("heads");
    QTest::addColumn<bool>("polled");

    // Packet 0 is tried three times, then the transfer stops without trying packet 1. The status
    // is still polled, but the result stays false.
    QTest::newRow("unanswered packet") << QByteArray("PFWUD") << QByteArray() << 1
                                       << QStringList{"0000-0-0512", "0000-0-0512", "0000-0-0512"} << true;
    QTest::newRow("packet answered NOK") << QByteArray("PFWUD") << QByteArray("NOK\r") << 1
                                         << QStringList{"0000-0-0512", "0000-0-0512", "0000-0-0512"} << true;
    // Only "OK" with a bare CR is accepted. After three refused announcements neither data nor
    // status requests follow.
    QTest::newRow("announcement OK with CR LF") << QByteArray("PFWUI") << QByteArray("OK\r\n") << 3 << QStringList{}
                                                << false;
}

void TestVyrFleet::refusedAnswers()
{
    QFETCH(QByteArray, refused);
    QFETCH(QByteArray, answer);
    QFETCH(int, announcements);
    QFETCH(QStringList, heads);
    QFETCH(bool, polled);

    // init() gave all three words an OK rule. They are dropped so that the refused word has just
    // this row's answer, or no rule at all when the answer is empty, which leaves the sign silent.
    m_sign->clearRules();
    for (const QByteArray &word : {QByteArray("PFWUI"), QByteArray("PFWUD"), QByteArray("PFWUS")}) {
        if (word != refused)
            m_sign->addPrefixRule(word, "OK\r");
        else if (!answer.isEmpty())
            m_sign->addPrefixRule(word, answer);
    }
    MessageCapture log;
    VyrFleet fleet(manager(), &m_name, nullptr);
    fleet.loadFirmwareFile(writeImage(600));
    QVERIFY(!fleet.sendFirmware(0, 0));
    const QList<QByteArray> requests = m_sign->requests();
    QCOMPARE(withPrefix(requests, "PFWUI-").size(), announcements);
    QCOMPARE(dataHeads(requests), heads);
    QCOMPARE(!withPrefix(requests, "PFWUS").isEmpty(), polled);
    QVERIFY(log.contains("Ack receive error"));
}

void TestVyrFleet::statusPollingThroughSeam()
{
    MessageCapture quiet;
    VyrFleet fleet(manager(), &m_name, nullptr);
    fleet.loadFirmwareFile(writeImage(2560));
    QElapsedTimer elapsed;
    elapsed.start();
    // The range 2 to 2 sends no packet, so the time measured is that of the announcement and the
    // polling.
    QVERIFY(fleet.sendFirmware(2, 2));
    // The 15 s of polling pass through the delay seam (a tenth here): never the real 15 s.
    QVERIFY2(elapsed.elapsed() < 15000, qPrintable(QString::number(elapsed.elapsed())));
    // The sign answers OK to each status request, and still more than one is expected: the first
    // OK does not end the polling.
    QVERIFY(withPrefix(m_sign->requests(), "PFWUS").size() >= 2);
}

void TestVyrFleet::destructorKeepsOtherReceivers()
{
    int received = 0;
    // Declared after the counter, so it is destroyed first and its connection ends before the
    // counter it writes to.
    QObject receiver;
    connect(manager(), &PortManager::readyRead, &receiver, [&] {
        ++received;
        manager()->readAll();
    });
    {
        MessageCapture quiet;
        VyrFleet fleet(manager(), &m_name, nullptr);
    }
    // The fleet is gone by now. Had its destructor disconnected everything from the port manager,
    // these bytes would no longer reach the receiver above.
    m_sign->sendRaw("OK\r");
    // Waits in the event loop, as the bytes arrive through the port's notifications and not within
    // sendRaw().
    QTRY_VERIFY(received > 0);
}

VYR_WINDOW_TEST_MAIN(TestVyrFleet)

#include "tst_vyrfleet.moc"
