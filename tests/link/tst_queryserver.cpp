// The query server, on a port of the loopback address that was free when the test began:
// the production port is only checked, never bound, so that another program listening on
// it cannot stop the test.
#include "mainwindowaccess.h"

#include "clock.h"
#include "linkseams.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "samepicture.h"
#include "windowtestmain.h"

#include <QHostAddress>

#include <memory>

using Access = MainWindowTestAccess;

namespace {

// The window makes its server again after each client, on the same port: the test needs a
// fixed port rather than any free one.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

class TestQueryServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void productionPort();
    void listensOnLoopback();
    void answers_data();
    void answers();
    void requestSplitOverReads();
    void twoRequestsInOneRead();
    void overlongRequestDropsClient_data();
    void overlongRequestDropsClient();
    void silentClientDropped();
    void secondClientRejected();
    void bindFailureBox();

private:
    std::unique_ptr<QTcpSocket> connectClient();
    // Bytes the client receives within a short wait.
    QByteArray replyTo(QTcpSocket &client, const QByteArray &request, bool expectReply);

    std::unique_ptr<MainWindow> m_window;
    quint16 m_port = 0;
};

void TestQueryServer::initTestCase()
{
    m_port = freeLoopbackPort();
    QVERIFY(m_port != 0);
    setQueryServerPort(m_port);
    // A box the construction shows (the server could not start) is answered, never waited on.
    ModalAnswer unexpected(QMessageBox::Ok);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
    QVERIFY2(!unexpected.answered(), qPrintable(unexpected.text()));
    QorvFrame &frame = Access::frame(*m_window);
    frame.setUnid(QStringLiteral("0123456789"));
    frame.setSupportedFunctions(5);
}

void TestQueryServer::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

std::unique_ptr<QTcpSocket> TestQueryServer::connectClient()
{
    auto client = std::make_unique<QTcpSocket>();
    client->connectToHost(QHostAddress::LocalHost, m_port);
    // Accepted by the window's event loop: wait by processing events, not by blocking.
    (void)QTest::qWaitFor([&] { return client->state() == QAbstractSocket::ConnectedState; }, 5000);
    return client;
}

QByteArray TestQueryServer::replyTo(QTcpSocket &client, const QByteArray &request, bool expectReply)
{
    client.write(request);
    if (expectReply)
        (void)QTest::qWaitFor([&] { return client.bytesAvailable() > 0; }, 5000);
    QTest::qWait(100);
    return client.readAll();
}

// The port the program listens on when nothing chose another; the clients of the field
// connect to it.
void TestQueryServer::productionPort()
{
    QCOMPARE(DefaultQueryServerPort, quint16(8024));
}

void TestQueryServer::listensOnLoopback()
{
    QTcpServer *server = Access::server(*m_window);
    QVERIFY(server);
    QCOMPARE(server->serverAddress(), QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(server->serverPort(), m_port);
    QVERIFY(samePicture(Access::serverIcon(*m_window)->pixmap(Qt::ReturnByValue), ":/images/network-idle-2.png"));
}

void TestQueryServer::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("GUNID CR LF") << QByteArray("GUNID\r\n") << QByteArray("0123456789\r");
    QTest::newRow("GUNID with fields") << QByteArray("GUNID-1") << QByteArray("0123456789\r");
    QTest::newRow("GFEAT") << QByteArray("GFEAT\r") << QByteArray("5\r");
    QTest::newRow("OK-GFEAT") << QByteArray("OK-GFEAT") << QByteArray("5\r");
    QTest::newRow("lower case") << QByteArray("gunid\r\n") << QByteArray();
    QTest::newRow("unknown word") << QByteArray("HELLO\r") << QByteArray();
    QTest::newRow("other command") << QByteArray("GTIME\r") << QByteArray();
}

void TestQueryServer::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    MessageCapture quiet;
    auto client = connectClient();
    QCOMPARE(client->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(replyTo(*client, request, !reply.isEmpty()), reply);
    client->disconnectFromHost();
    QTRY_VERIFY(!Access::serverClient(*m_window));
}

// The word arrives in two reads: the server waits for the end of the request.
void TestQueryServer::requestSplitOverReads()
{
    MessageCapture quiet;
    auto client = connectClient();
    client->write("GUN");
    QTRY_COMPARE(Access::serverPendingBytes(*m_window), 3);
    QCOMPARE(replyTo(*client, "ID\r", true), QByteArray("0123456789\r"));
    client->disconnectFromHost();
    QTRY_VERIFY(!Access::serverClient(*m_window));
}

void TestQueryServer::twoRequestsInOneRead()
{
    MessageCapture quiet;
    auto client = connectClient();
    client->write("GUNID\rGFEAT\r");
    QTRY_COMPARE(client->bytesAvailable(), qint64(13));
    QCOMPARE(client->readAll(), QByteArray("0123456789\r5\r"));
    client->disconnectFromHost();
    QTRY_VERIFY(!Access::serverClient(*m_window));
}

void TestQueryServer::overlongRequestDropsClient_data()
{
    QTest::addColumn<QByteArray>("request");
    // The longest request the server answers is 1024 bytes; whatever follows is never kept.
    QTest::newRow("no end mark") << QByteArray(2000, 'x');
    QTest::newRow("answered word, then a megabyte without end mark") << QByteArray("GFEAT-") + QByteArray(1024 * 1024, 'x');
    QTest::newRow("ended, too long") << QByteArray(1025, 'x') + "\r";
    QTest::newRow("a megabyte") << QByteArray(1024 * 1024, 'x');
}

void TestQueryServer::overlongRequestDropsClient()
{
    QFETCH(QByteArray, request);
    MessageCapture capture;
    auto client = connectClient();
    QTRY_VERIFY(Access::serverClient(*m_window));
    client->write(request);
    QTRY_COMPARE_WITH_TIMEOUT(client->state(), QAbstractSocket::UnconnectedState, 20000);
    QVERIFY(capture.contains(QStringLiteral("client dropped")));
    QVERIFY(!client->readAll().contains("0123456789"));

    // The next client is served, up to the longest request.
    auto next = connectClient();
    QCOMPARE(replyTo(*next, QByteArray("GFEAT-") + QByteArray(1024 - 6, 'y') + "\r", true), QByteArray("5\r"));
    next->disconnectFromHost();
    QTRY_VERIFY(!Access::serverClient(*m_window));
}

// A client that says nothing does not hold the server: it is dropped after the silence
// time-out (shrunk here), and the next client is served.
void TestQueryServer::silentClientDropped()
{
    MessageCapture capture;
    VyrClock::setDelayScale(0.05);
    auto silent = connectClient();
    VyrClock::setDelayScale(1.0);
    QCOMPARE(silent->state(), QAbstractSocket::ConnectedState);
    QTRY_COMPARE_WITH_TIMEOUT(silent->state(), QAbstractSocket::UnconnectedState, 20000);
    QVERIFY(capture.contains(QStringLiteral("silent")));
    auto next = connectClient();
    QCOMPARE(replyTo(*next, "GUNID\r", true), QByteArray("0123456789\r"));
    next->disconnectFromHost();
    QTRY_VERIFY(!Access::serverClient(*m_window));
}

void TestQueryServer::secondClientRejected()
{
    MessageCapture capture;
    auto first = connectClient();
    QTRY_VERIFY(Access::serverClient(*m_window));
    auto second = connectClient();
    QTRY_VERIFY(capture.contains(QStringLiteral("Connection rejected")));
    QCOMPARE(replyTo(*second, "GUNID\r", false), QByteArray());
    QCOMPARE(replyTo(*first, "GFEAT\r", true), QByteArray("5\r"));

    // The first client leaves: the server is made again, the waiting one is dropped.
    first->disconnectFromHost();
    QTRY_COMPARE(second->state(), QAbstractSocket::UnconnectedState);
    auto third = connectClient();
    QCOMPARE(replyTo(*third, "GUNID\r", true), QByteArray("0123456789\r"));
    third->disconnectFromHost();
    QTRY_VERIFY(!Access::serverClient(*m_window));
}

void TestQueryServer::bindFailureBox()
{
    // The test's window holds the port: a second window cannot listen on it.
    ModalAnswer answer(QMessageBox::Ok, 20000);
    MessageCapture quiet;
    MainWindow other(QStringLiteral("fr"), nullptr, nullptr);
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Vyrcom Server"));
    QVERIFY2(answer.text().startsWith(QLatin1String("Unable to start the server: ")), qPrintable(answer.text()));
    QVERIFY(!Access::server(other));
    QVERIFY(samePicture(Access::serverIcon(other)->pixmap(Qt::ReturnByValue), ":/images/network-offline-2.png"));
}

VYR_WINDOW_TEST_MAIN(TestQueryServer)
#include "tst_queryserver.moc"
