/*
 * Runs the bridge window inside the test process, between a simulated sign and the recording
 * server, so that consoles, log lines and the sign's own records can be checked directly. init()
 * builds the sign and the server, start() creates the window and accepts its connection, and
 * openLink() orders the link to the sign; data relayed before that order is dropped. Requests then
 * travel from the server's session through the window to the sign, and the answers come back into
 * the server's data list. cleanup() takes it all down in an order that matters.
 */
#include "app/core/clock.h"
#include "bridgeserver.h"
#include "bridge/ui/bridgesession.h"
#include "bridge/ui/bridgewindow.h"
#include "bridge/model/uartidentifiers.h"
#include "faketerminaliosign.h"
#include "link/console/console.h"
#include "link/session/kepinternalsocket.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Gives a request of exactly this size, ending in its only carriage return. The other bytes run
// from '!' (33) to 'z' (33 + 89 = 122), so none can end the request early. The same seed gives the
// same bytes; size must be at least 1, and 1 gives the carriage return alone.
QByteArray request(int size, quint32 seed)
{
    QByteArray bytes(size, 'a');
    QRandomGenerator random(seed);
    for (int i = 0; i < size - 1; ++i)
        bytes[i] = char('!' + random.bounded(90));
    bytes[size - 1] = '\r';
    return bytes;
}

} // namespace

// The bridge window in this process, over the simulated sign, with vyrcom's server here.
class TestBridgeWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openOrders_data();
    void openOrders();
    void relaysRequestAndAnswer();
    void passwordNeverShown();
    void burstsArriveOnceInOrder();
    void dataWithoutLinkDropped();
    void lostCreditConfirmation_data();
    void lostCreditConfirmation();

private:
    bool start();
    bool openLink();

    std::unique_ptr<FakeTerminalIoSign> m_sign;
    std::unique_ptr<BridgeServer> m_vyrcom;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<MessageCapture> m_log;
};

void TestBridgeWindow::init()
{
    VyrClock::setDelayScale(0.2);
    m_log = std::make_unique<MessageCapture>();
    m_sign = std::make_unique<FakeTerminalIoSign>();
    // The responder gets the request without its carriage return and has to add one to the answer,
    // which makes the sign a plain echo.
    m_sign->setResponder([](const QByteArray &request) { return request + '\r'; });
    // The backend is handed a bare pointer while m_sign keeps the ownership, so it must be set
    // before a window opens a link and cleared before the sign is freed.
    GattBackend::setCurrent(m_sign.get());
    m_vyrcom = std::make_unique<BridgeServer>();
}

// Runs after failed tests too, when there may be no window. The link threads end first, then the
// window goes, and only then the server and the sign that they were using.
void TestBridgeWindow::cleanup()
{
    if (m_window)
        m_window->endLinkThreads();
    m_window.reset();
    m_vyrcom.reset();
    GattBackend::setCurrent(nullptr);
    m_sign.reset();
    m_log.reset();
    VyrClock::setDelayScale(1.0);
}

// The server has been listening since init(), so the window finds it when it is created. Nothing
// can be sent through the session until this has returned true.
bool TestBridgeWindow::start()
{
    if (!m_vyrcom->listening)
        return false;
    m_window = std::make_unique<MainWindow>();
    return m_vyrcom->accept();
}

// True only if CONNECTED is the one status received; another status fails it at once, and silence
// fails it after 5 seconds. It needs start() to have succeeded.
bool TestBridgeWindow::openLink()
{
    m_vyrcom->session->send("SIGN|00:11:22:33:44:55", KepInternalSocket::Open);
    return QTest::qWaitFor([&] { return !m_vyrcom->statuses.isEmpty(); }, 5000)
           && m_vyrcom->statuses == QList<QByteArray> {"CONNECTED"};
}

void TestBridgeWindow::openOrders_data()
{
    QTest::addColumn<QByteArray>("order");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("name and address") << QByteArray("SIGN|00:11:22:33:44:55") << true;
    // An order needs exactly two fields, but the name may be empty.
    QTest::newRow("empty name") << QByteArray("|00:11:22:33:44:55") << true;
    QTest::newRow("three fields") << QByteArray("SIGN|00:11:22:33:44:55|x") << false;
    QTest::newRow("no bar") << QByteArray("SIGN") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestBridgeWindow::openOrders()
{
    QFETCH(QByteArray, order);
    QFETCH(bool, accepted);
    QVERIFY(start());
    m_vyrcom->session->send(order, KepInternalSocket::Open);
    if (accepted) {
        QTRY_COMPARE_WITH_TIMEOUT(m_vyrcom->statuses, QList<QByteArray> {"CONNECTED"}, 5000);
        QVERIFY(m_log->contains("synchronous open succeed in"));
        QVERIFY(!m_log->contains("synchronous open timeout"));
        QVERIFY(m_sign->isConnected());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("Open command ignored"), 2000);
        QVERIFY(m_log->contains(QStringLiteral("Open order malformed \"%1\" - Abort").arg(QString::fromLatin1(order))));
        QVERIFY(m_window->statusConsole()->toPlainText().contains("Incorrect parameters - ignored"));
        // Nothing signals that a status will not come, so a short wait precedes the check that
        // none did.
        QTest::qWait(50);
        QVERIFY(m_vyrcom->statuses.isEmpty());
        QVERIFY(!m_sign->isConnected());
    }
}

void TestBridgeWindow::relaysRequestAndAnswer()
{
    QVERIFY(start());
    QVERIFY(openLink());
    m_vyrcom->session->send("GCFGW\r", KepInternalSocket::Data);
    QTRY_COMPARE_WITH_TIMEOUT(m_vyrcom->joinedData(), QByteArray("GCFGW\r"), 5000);
    // The sign records a request without its carriage return, though the answer relayed above
    // still has one.
    QCOMPARE(m_sign->requests(), QList<QByteArray> {"GCFGW"});
    const QString shown = m_window->dataConsole()->toPlainText();
    QVERIFY(shown.contains("> GCFGW"));
    QVERIFY(shown.contains("< GCFGW"));
    const QPalette status = m_window->statusConsole()->palette();
    // A widget takes its colours from another group when its window is inactive or disabled, so
    // each group must carry them.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(status.color(group, QPalette::Base), QColor(Qt::black));
        QCOMPARE(status.color(group, QPalette::Text), QColor(Qt::white));
    }
    QCOMPARE(m_window->dataConsole()->palette().color(QPalette::Text), QColor(Qt::green));
    QVERIFY(m_window->statusConsole()->toPlainText().contains(" : Connected to server"));
}

// The request and the sign's echo of it: neither the consoles nor the log lines show the
// password, while the bytes themselves pass unchanged.
void TestBridgeWindow::passwordNeverShown()
{
    QVERIFY(start());
    QVERIFY(openLink());
    const QByteArray secret = "SBTPW-hunter2hunter2-0042\r";
    m_vyrcom->session->send(secret, KepInternalSocket::Data);
    QTRY_COMPARE_WITH_TIMEOUT(m_vyrcom->joinedData(), secret, 5000);
    QCOMPARE(m_sign->received(), secret);
    const QString shown = m_window->dataConsole()->toPlainText() + m_window->statusConsole()->toPlainText();
    // The length counts the carriage return: 25 visible characters and one more make 26.
    QVERIFY(shown.contains("> SBTPW length=26"));
    QVERIFY(!shown.contains("hunter2"));
    const QStringList lines = m_log->lines();
    for (const QString &line : lines)
        QVERIFY2(!line.contains("hunter2") && !line.contains(QByteArray("hunter2").toHex()), qPrintable(line));
}

// Requests of many sizes sent in bursts while the sign's credits and confirmations come
// late: every answer byte arrives once and in order, and the sign sees each request once.
void TestBridgeWindow::burstsArriveOnceInOrder()
{
    m_sign->setEventDelay(2);
    QVERIFY(start());
    QVERIFY(openLink());
    QList<int> sizes;
    for (int size = 1; size <= 64; ++size)
        sizes << size;
    // Steps of 89 lead from 65 to 4960, which adds 56 sizes to the first 64. With the three below,
    // on both sides of the 4090-byte frame limit and at 5000, there are 123.
    for (int size = 65; size < 5000; size += 89)
        sizes << size;
    sizes << 4090 << 4091 << 5000;
    QByteArray expected;
    QList<QByteArray> requests;
    for (int burst = 0; burst < sizes.size(); burst += 8) {
        // The last burst is shorter: 123 sizes make 15 bursts of 8 and one of 3.
        for (int i = burst; i < qMin(burst + 8, sizes.size()); ++i) {
            // The index serves as seed, so the contents can be repeated from run to run and differ
            // between the longer requests, where a swap would show.
            const QByteArray bytes = request(sizes.at(i), quint32(i));
            requests << bytes.left(bytes.size() - 1);
            expected += bytes; // the sign echoes each request
            m_vyrcom->session->send(bytes, KepInternalSocket::Data);
        }
        // The sizes are totals since the start, so each burst must be answered in full before the
        // next one is sent.
        QVERIFY(QTest::qWaitFor([&] { return m_vyrcom->joinedData().size() >= expected.size(); }, 30000));
    }
    const QByteArray answers = m_vyrcom->joinedData();
    // Comparing the sizes first reports a loss or a duplicate as two numbers.
    QCOMPARE(answers.size(), expected.size());
    QVERIFY(answers == expected);
    QCOMPARE(m_sign->requests(), requests);
    QVERIFY(m_sign->protocolErrors().isEmpty());
    QVERIFY(!m_log->contains("Multiples write errors"));
}

void TestBridgeWindow::dataWithoutLinkDropped()
{
    QVERIFY(start());
    m_vyrcom->session->send("GTIME\r", KepInternalSocket::Data);
    QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("No connection with device - [Ignore]"), 2000);
    QVERIFY(m_sign->requests().isEmpty());
    // A packet of type 7 must bring neither a status nor an answer.
    m_vyrcom->session->send("x", KepInternalSocket::PacketType(7));
    QTest::qWait(50);
    QVERIFY(m_vyrcom->statuses.isEmpty() && m_vyrcom->data.isEmpty());
}

void TestBridgeWindow::lostCreditConfirmation_data()
{
    QTest::addColumn<int>("lost");        // credit confirmations the sign loses
    QTest::addColumn<int>("answerBytes"); // the first answer: the renewals it needs
    QTest::addColumn<bool>("linkGoesOn");
    // 5,000 bytes spend 250 of the 245 + 223 credits: one renewal. 10,000 bytes: two.
    QTest::newRow("one lost") << 1 << 5000 << true;
    QTest::newRow("two lost") << 2 << 10000 << false;
}

// The sign loses the confirmation of a credit renewal: the grant is given up once its wait is
// over and the link goes on; when the sign confirms nothing any more, vyrcom is told that the
// link is lost and the session ends.
void TestBridgeWindow::lostCreditConfirmation()
{
    QFETCH(int, lost);
    QFETCH(int, answerBytes);
    QFETCH(bool, linkGoesOn);
    // The answer to GSTAT is answerBytes long with its carriage return, so 5000 means 4999 letters
    // and the terminator. The value is captured by copy because the sign keeps the responder until
    // cleanup(), after this function's variables are gone.
    m_sign->setResponder([answerBytes](const QByteArray &request) {
        return request == "GSTAT" ? QByteArray(answerBytes - 1, 'x') + '\r' : request + '\r';
    });
    QVERIFY(start());
    QVERIFY(openLink());
    // Set only once the link is open: opening makes a credit grant of its own, and losing that
    // confirmation would fail the open instead of a renewal.
    m_sign->dropConfirmations(UART_RX_CREDITS, lost);
    m_vyrcom->session->send("GSTAT\r", KepInternalSocket::Data);
    if (linkGoesOn) {
        QTRY_COMPARE_WITH_TIMEOUT(m_vyrcom->joinedData().size(), answerBytes, 10000);
        // Empties the record so that joinedData() holds only the answer to the next request.
        m_vyrcom->data.clear();
        m_vyrcom->session->send("GTIME\r", KepInternalSocket::Data);
        QTRY_COMPARE_WITH_TIMEOUT(m_vyrcom->joinedData(), QByteArray("GTIME\r"), 10000);
        // Still the single status from the opening: the lost confirmation was not reported as a
        // disconnection.
        QCOMPARE(m_vyrcom->statuses, QList<QByteArray> {"CONNECTED"});
    } else {
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QTRY_COMPARE_WITH_TIMEOUT(m_vyrcom->statuses, (QList<QByteArray> {"CONNECTED", "DISCONNECTED - link lost"}),
                                  10000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_vyrcom->session->isConnected(), 5000);
        QVERIFY(m_log->contains("link to the sign lost - reported"));
    }
    QVERIFY(m_log->contains("credit grant not confirmed - given up"));
    // The sign spends a grant as soon as it has it: what it sent while the confirmation was
    // awaited is counted against that grant, never found below zero.
    QVERIFY(!m_log->contains("Inconsistancy of rxCredits"));
    QVERIFY(m_sign->protocolErrors().isEmpty());
}

VYR_TEST_MAIN(TestBridgeWindow)
#include "tst_bridgewindow.moc"
