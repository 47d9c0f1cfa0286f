/*
 * Drives the terminalIO link worker against a fake sign and checks credit accounting, framing,
 * subscriptions, closing, state reporting and password masking. Tests that need a working link
 * build an OpenLink, which installs the sign as the GATT backend, runs doWork() and waits for
 * readyLink; data then flows from write() through a frame queue to the sign, one credit for each
 * frame. Tests of single reactions call the worker's slots by name through deliver() or
 * invokeMethod, two of them on a link that was never opened. init() and cleanup() give each row
 * its own message log and set and restore the global delay scale.
 */
#include "app/core/clock.h"
#include "bridge/model/device.h"
#include "bridge/model/terminalio.h"
#include "bridge/model/uartidentifiers.h"
#include "faketerminaliosign.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QBluetoothDeviceInfo signInfo()
{
    return QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:11:22:33:44:55")), QStringLiteral("SIGN"), 0);
}

// Cycles through a to z, so the position of a byte shows in its value: frames of 20 bytes start
// with a, u and o. It contains no carriage return; callers add one where a request must end.
QByteArray request(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += char('a' + i % 26);
    return bytes;
}

// Sizes of the frames the sign took from UART RX data, in order.
QList<int> frameSizes(const FakeTerminalIoSign &sign)
{
    QList<int> sizes;
    // The sign records descriptor and credit writes in the same list, so both conditions are
    // needed to leave the data frames.
    for (const FakeTerminalIoSign::Write &w : sign.writes())
        if (w.characteristic == UART_RX_UUID && !w.toDescriptor)
            sizes << w.value.size();
    return sizes;
}

// Calls a slot by name, which also reaches slots that are not public. Object and caller share a
// thread, so the slot has run when this returns. The result tells that a matching slot was found,
// not what it did. The characteristic is an empty one, leaving the UUID to identify the source.
bool deliver(terminalIO *link, const char *slot, const QBluetoothUuid &uuid, const QByteArray &value)
{
    return QMetaObject::invokeMethod(link, slot, Q_ARG(QLowEnergyCharacteristic, QLowEnergyCharacteristic()),
                                     Q_ARG(QBluetoothUuid, uuid), Q_ARG(QByteArray, value));
}

// A link worker opened on this thread against a sign that grants no credit by itself.
struct OpenLink
{
    OpenLink()
    {
        // Both the zero grant and the backend must be in place before doWork(), which starts the
        // connection.
        sign.setCreditGrant(0);
        GattBackend::setCurrent(&sign);
        link = std::make_unique<terminalIO>(QStringLiteral("SIGN"), signInfo());
        // The spy exists before doWork() because the signal may come during that call. wait()
        // reacts just to a new emission, so the count is checked first.
        QSignalSpy ready(link.get(), &terminalIO::readyLink);
        link->doWork();
        opened = ready.count() == 1 || ready.wait(2000);
        // Drops what was recorded while opening, so tests count their own writes from zero.
        sign.clearRecords();
    }
    // Runs before the members are destroyed, so the backend pointer is cleared while the sign
    // still exists.
    ~OpenLink() { GattBackend::setCurrent(nullptr); }

    // Grants credits and waits until the count changes. The amount must be above zero: a grant of
    // 0 changes nothing and would return false after two seconds.
    bool giveCredits(int credits)
    {
        const int before = link->remoteCredits();
        sign.grantCredits(credits);
        return QTest::qWaitFor([&] { return link->remoteCredits() != before; }, 2000);
    }

    // The sign is declared before the link so that it is destroyed after it; the link works
    // against the sign up to its end.
    FakeTerminalIoSign sign;
    std::unique_ptr<terminalIO> link;
    // Each test checks this itself, since a failed QVERIFY inside the constructor would leave the
    // constructor and not the test.
    bool opened = false;
};

} // namespace

class TestTerminalIo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writeWithinCredits_data();
    void writeWithinCredits();
    void writeDuringPendingGrant();
    void creditValues_data();
    void creditValues();
    void grantConfirmation();
    void unsubscribeChain();
    void closeSavesUnreadBytes_data();
    void closeSavesUnreadBytes();
    void stateValues_data();
    void stateValues();
    void passwordFramesMasked();

private:
    // Created in init() and deleted in cleanup(), so it is valid while a test function runs and
    // holds the messages of the current row alone.
    MessageCapture *m_log = nullptr;
};

// Runs before every row. The capture starts before the test builds its link, so messages from
// opening are recorded too.
void TestTerminalIo::init()
{
    VyrClock::setDelayScale(0.05);
    m_log = new MessageCapture;
}

// Also runs after a failed row. The scale is global and would otherwise carry over to later code
// in this process.
void TestTerminalIo::cleanup()
{
    delete m_log;
    m_log = nullptr;
    VyrClock::setDelayScale(1.0);
}

// The 45 bytes make frames of 20, 20 and 5. Five credits cover all three and leave 2; two credits
// send two frames and queue one; with none, all three wait.
void TestTerminalIo::writeWithinCredits_data()
{
    QTest::addColumn<int>("credits");
    QTest::addColumn<QList<int>>("sentNow");
    QTest::addColumn<int>("creditsLeft");
    QTest::addColumn<int>("queued");
    QTest::newRow("5 credits") << 5 << QList<int> {20, 20, 5} << 2 << 0;
    QTest::newRow("2 credits") << 2 << QList<int> {20, 20} << 0 << 1;
    QTest::newRow("no credit") << 0 << QList<int> {} << 0 << 3;
}

// Every byte given is accepted at once; what the credits do not cover leaves, once, as
// credits arrive, with no further write.
void TestTerminalIo::writeWithinCredits()
{
    QFETCH(int, credits);
    QFETCH(QList<int>, sentNow);
    QFETCH(int, creditsLeft);
    QFETCH(int, queued);
    OpenLink open;
    QVERIFY(open.opened);
    if (credits > 0)
        QVERIFY(open.giveCredits(credits));
    QCOMPARE(open.link->remoteCredits(), credits);

    const QByteArray bytes = request(44) + '\r';
    QCOMPARE(open.link->write(bytes), 45);
    // Compared without running the event loop: frames covered by credits leave within the write()
    // call.
    QCOMPARE(frameSizes(open.sign), sentNow);
    QCOMPARE(open.link->remoteCredits(), creditsLeft);
    QCOMPARE(open.link->queuedFrames(), queued);
    if (queued > 0)
        QVERIFY(m_log->contains(QStringLiteral("Remaining characters in fifo :  %1").arg(queued)));
    // An empty write takes nothing and leaves the queue as it is without credits.
    QCOMPARE(open.link->write(QByteArray()), 0);
    QCOMPARE(open.link->queuedFrames(), queued);

    open.sign.grantCredits(10);
    QTRY_COMPARE_WITH_TIMEOUT(open.sign.received(), bytes, 2000);
    QCOMPARE(open.link->queuedFrames(), 0);
    // The sign splits its input at the carriage return and drops it, so the 45 bytes come back as
    // one request of 44.
    QCOMPARE(open.sign.requests(), QList<QByteArray> {request(44)});
    QVERIFY(open.sign.protocolErrors().isEmpty());
}

// Frames of an earlier write wait while a grant of local credits is unconfirmed and leave,
// in order and once, after the confirmation.
void TestTerminalIo::writeDuringPendingGrant()
{
    OpenLink open;
    QVERIFY(open.opened);
    QVERIFY(open.giveCredits(10));
    // Sets up the waiting state directly on the device, as if a grant had been sent and not yet
    // confirmed. Remote credits are plentiful, so they cannot be what holds the frames back.
    open.link->device()->setPendingRxCredits(200);
    QCOMPARE(open.link->write(request(45)), 45);
    QCOMPARE(open.link->write("xyz\r"), 4);
    // Three frames for 45 bytes and one for "xyz\r". Writes are not merged: 49 bytes in a row
    // would have needed just three.
    QCOMPARE(open.link->queuedFrames(), 4);
    QVERIFY(m_log->contains("Send blocked for 10 ms."));
    // Lets the event loop run longer than the 10 ms named in the message, so that a retry which
    // ignored the pending grant would show up as received bytes.
    QTest::qWait(30);
    QVERIFY(open.sign.received().isEmpty());

    QVERIFY(deliver(open.link.get(), "receive", UART_RX_CREDITS, QByteArray(1, char(100))));
    QTRY_COMPARE_WITH_TIMEOUT(open.sign.received(), request(45) + "xyz\r", 2000);
    QCOMPARE(open.link->queuedFrames(), 0);
}

// The value is read as a big-endian number of any length: 01 00 is 256, not 1. Five ff bytes
// exceed int, so the total must stop at the maximum; 7 credits are already there, hence the
// maximum minus 7 as the amount added.
void TestTerminalIo::creditValues_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("added");
    QTest::newRow("05") << QByteArray::fromHex("05") << 5;
    QTest::newRow("00 05") << QByteArray::fromHex("0005") << 5;
    QTest::newRow("01 00") << QByteArray::fromHex("0100") << 256;
    QTest::newRow("ff ff ff ff ff") << QByteArray::fromHex("ffffffffff") << std::numeric_limits<int>::max() - 7;
}

void TestTerminalIo::creditValues()
{
    QFETCH(QByteArray, value);
    QFETCH(int, added);
    terminalIO link(QStringLiteral("SIGN"), signInfo());
    // The first 7 credits show that a second value is added to the count and does not replace it.
    QVERIFY(deliver(&link, "receive", UART_TX_CREDITS, QByteArray(1, char(7))));
    QVERIFY(deliver(&link, "receive", UART_TX_CREDITS, value));
    QCOMPARE(link.remoteCredits(), 7 + added);
    QVERIFY(m_log->contains(" Unable to send credits"));
}

void TestTerminalIo::grantConfirmation()
{
    OpenLink open;
    QVERIFY(open.opened);
    open.link->device()->setRxCredits(32);
    // 32 credits plus the confirmed 223 make the pending total of 255. The byte 223 has its top
    // bit set and would read as -33 if taken as signed. After confirmation the link and its device
    // must agree, with nothing left pending.
    open.link->device()->setPendingRxCredits(255);
    QVERIFY(deliver(open.link.get(), "receive", UART_RX_CREDITS, QByteArray(1, char(223))));
    QCOMPARE(open.link->localCredit(), 255);
    QCOMPARE(open.link->localCreditPending(), 0);
    QCOMPARE(open.link->device()->rxCredits(), 255);
    QCOMPARE(open.link->device()->pendingRxCredits(), 0);
}

// UART TX MTU off, then UART TX data off, then UART TX credits off, each step started by the
// sign's confirmation of the one before.
void TestTerminalIo::unsubscribeChain()
{
    OpenLink open;
    QVERIFY(open.opened);
    QVERIFY(open.link->txMtuSubscribed() && open.link->txSubscribed() && open.link->txCreditsSubscribed());
    // The first confirmation is delivered by hand, with no write behind it, which is why
    // UART_TX_MTU is absent from the list of descriptor writes below.
    QVERIFY(deliver(open.link.get(), "onDescriptorWrite", UART_TX_MTU, QByteArray::fromHex("0000")));
    QVERIFY(!open.link->txMtuSubscribed());
    // Credits are the last step, so waiting for them is enough; the data subscription must be off
    // by then.
    QTRY_VERIFY_WITH_TIMEOUT(!open.link->txCreditsSubscribed(), 2000);
    QVERIFY(!open.link->txSubscribed());
    QList<QBluetoothUuid> cccdOff;
    for (const FakeTerminalIoSign::Write &w : open.sign.writes())
        if (w.toDescriptor && w.value == QByteArray::fromHex("0000"))
            cccdOff << w.characteristic;
    QCOMPARE(cccdOff, (QList<QBluetoothUuid> {UART_TX_UUID, UART_TX_CREDITS}));
    QVERIFY(m_log->contains("terminalIO::unsubscribeTx"));
    QVERIFY(m_log->contains("terminalIO::unsubscribeTxCredits"));
}

void TestTerminalIo::closeSavesUnreadBytes_data()
{
    QTest::addColumn<QByteArray>("unread");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("answer") << QByteArray("GTIME-12:00\r") << QByteArray("GTIME-12:00\r");
    // The log counts all 20 unread bytes, while the file gets the 6 after the password line.
    QTest::newRow("password echo left out") << QByteArray("SBTPW-hunter2\rGTIME\r") << QByteArray("GTIME\r");
}

void TestTerminalIo::closeSavesUnreadBytes()
{
    QFETCH(QByteArray, unread);
    QFETCH(QByteArray, saved);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString previous = QDir::currentPath();
    // close() writes receive.txt into the current directory, so the test moves to a temporary
    // folder and back at the end.
    QVERIFY(QDir::setCurrent(folder.path()));
    QFile earlier(QStringLiteral("receive.txt"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    // The old file is longer than either saved text; if close() overwrote without truncating, the
    // z bytes would remain at the end.
    earlier.write(QByteArray(100, 'z'));
    earlier.close();

    OpenLink open;
    QVERIFY(open.opened);
    QSignalSpy arrived(open.link.get(), &terminalIO::readyRead);
    // Each answer is sent as its own notification. The split leaves an empty last part after the
    // final return, which is skipped, so the number of returns equals the number of arrivals to
    // wait for.
    for (const QByteArray &answer : unread.split('\r'))
        if (!answer.isEmpty())
            open.sign.notify(UART_TX_UUID, answer + '\r');
    QVERIFY(QTest::qWaitFor([&] { return arrived.count() == unread.count('\r'); }, 2000));
    QSignalSpy finished(open.link.get(), &terminalIO::finished);
    open.link->close();
    QVERIFY(m_log->contains(QStringLiteral("Data loss :  %1 bytes not yet transmitted [Ok]").arg(unread.size())));
    QFile file(QStringLiteral("receive.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
    QVERIFY(open.link->read().isEmpty());
    QVERIFY(finished.count() == 1 || finished.wait(2000));
    // A closed link answers -1, distinct from the 0 that an empty write gives on an open one.
    QCOMPARE(open.link->write("late\r"), -1);
    QVERIFY(QDir::setCurrent(previous));
}

// In the last column -1 means that no linkStateChanged is expected. Several states share status 1,
// so the exact state is checked separately.
void TestTerminalIo::stateValues_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("signalled");
    QTest::newRow("disconnected") << 0 << 0 << -1;
    QTest::newRow("tx subscribed") << 6 << 1 << -1;
    QTest::newRow("connected") << 10 << 2 << 2;
    QTest::newRow("disconnect pending") << 11 << 3 << 3;
    QTest::newRow("idle") << 15 << 1 << -1;
    QTest::newRow("above 15") << 16 << 1 << -1;
}

void TestTerminalIo::stateValues()
{
    QFETCH(int, state);
    QFETCH(int, status);
    QFETCH(int, signalled);
    terminalIO link(QStringLiteral("SIGN"), signInfo());
    QSignalSpy statuses(&link, &terminalIO::linkStateChanged);
    QSignalSpy ready(&link, &terminalIO::readyLink);
    QVERIFY(QMetaObject::invokeMethod(&link, "onHandleConnectionState",
                                      Q_ARG(terminalIO::ConnectionState, terminalIO::ConnectionState(state))));
    QCOMPARE(int(link.connectionState()), state);
    QCOMPARE(link.linkStatus(), status);
    QCOMPARE(link.property("status").toInt(), status);
    QCOMPARE(statuses.count(), signalled < 0 ? 0 : 1);
    if (signalled >= 0)
        QCOMPARE(statuses.at(0).at(0).toInt(), signalled);
    // readyLink belongs to state 6 and comes without a status signal, while state 10 signals its
    // status and does not announce readiness again.
    QCOMPARE(ready.count(), state == 6 ? 1 : 0);
}

void TestTerminalIo::passwordFramesMasked()
{
    OpenLink open;
    QVERIFY(open.opened);
    QVERIFY(open.giveCredits(5));
    // The 32 bytes split into frames of 20 and 12. The second holds the end of the password
    // without the word SBTPW, so masking must carry over from the first; hence two masked lines in
    // the log, while the sign receives the bytes unchanged.
    const QByteArray secret = "SBTPW-0123456789-hunter2hunter2\r";
    QCOMPARE(open.link->write(secret), secret.size());
    QCOMPARE(open.sign.received(), secret);
    const QStringList lines = m_log->lines();
    QVERIFY(std::none_of(lines.begin(), lines.end(), [](const QString &l) { return l.contains("hunter"); }));
    QCOMPARE(int(std::count_if(lines.begin(), lines.end(), [](const QString &l) { return l.contains("Send=[ \"SBTPW\" ]"); })), 2);
}

VYR_TEST_MAIN(TestTerminalIo)
#include "tst_terminalio.moc"
