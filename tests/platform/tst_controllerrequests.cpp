/*
 * Drives a controller against a local HTTPS server and compares the bytes sent, the signals
 * emitted, the state reached and the lines logged. Before each data row the controller, its frame
 * and the server's replies are set afresh, while the server itself stays up for the whole run. A
 * test sets its replies, sends a request by name, waits until the server has seen it and until the
 * controller has no worker child left, and then compares. That order matters, because the check
 * for workers also holds when nothing has been sent yet. The tables of rows hold the expected wire
 * format and outcomes, so a change in the controller's behaviour shows up there.
 */
#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "app/core/messagehandler.h"
#include "app/core/modeflags.h"
#include "cloudsetting.h"
#include "localhttpserver.h"
#include "loglines.h"
#include "messagecapture.h"
#include "platform/model/httprequestworker.h"
#include "platform/model/platformaddress.h"
#include "platform/model/platformrequests.h"
#include "platform/model/qorvcontroller.h"
#include "platform/model/sessionmask.h"
#include "protocol/qorvframe.h"
#include "signalrecorder.h"
#include "testmain.h"

#include <functional>
#include <memory>

// Lets a Reply travel in a QVariant, which the "reply" column of replies_data() and its QFETCH
// need.
Q_DECLARE_METATYPE(LocalHttpServer::Reply)

namespace {

// The one sign the controller knows: init() gives this identifier to the frame. Any other
// identifier, such as FEDCBA987654, is refused.
const QString kId = QStringLiteral("0123456789AB");
// Distinctive text, so that finding it in a log line means the id itself was written there.
const QByteArray kSession = "Se55ion-4f1d9c0e";
const int kWaitMs = 20000; // a loaded machine may take seconds over a TLS handshake

// The controller's state for the sign, in one comparable text.
QString stateText(qorvController &controller)
{
    // One text for all the fields makes a row also catch a field the reply should have left alone.
    // Booleans print as 0 or 1, so a bluetooth reply gives "account=0 connection=1 locked=0
    // internet=0 session=before". The session comes last, so a percent sign in it is not taken for
    // a place marker by a later arg().
    return QStringLiteral("account=%1 connection=%2 locked=%3 internet=%4 session=%5")
        .arg(controller.getAccount(kId))
        .arg(controller.connectionType(kId))
        .arg(controller.getLocked(kId))
        .arg(controller.internetReached())
        .arg(controller.getSession());
}

// Sends one request of the controller by its name.
void send(qorvController &controller, const QString &name, const QString &id = kId)
{
    // Built once and kept for the run, so the lambdas take the controller as an argument instead
    // of capturing one: init() replaces the controller for each row. "subscribe" wraps the
    // identifier in a list, and "task" ignores it because that request depends on the session.
    static const QMap<QString, std::function<void(qorvController &, const QString &)>> senders = {
        {"lock", [](qorvController &c, const QString &i) { c.verifyLock(i); }},
        {"account", [](qorvController &c, const QString &i) { c.verifyAccount(i); }},
        {"position", [](qorvController &c, const QString &i) { c.verifyPosition(i); }},
        {"connection", [](qorvController &c, const QString &i) { c.verifyConnection(i); }},
        {"ping", [](qorvController &c, const QString &i) { c.pingServer(i); }},
        {"subscribe", [](qorvController &c, const QString &i) { c.subscribeSession({i}); }},
        {"statisticslist", [](qorvController &c, const QString &i) { c.verifyStatistics(i); }},
        {"progress", [](qorvController &c, const QString &i) { c.verifyProgress(i); }},
        {"task", [](qorvController &c, const QString &) { c.verifyProgressFull(); }},
    };
    // A name that is not in the map yields an empty std::function, and calling that throws
    // std::bad_function_call. A new row therefore needs its name in the map first.
    senders.value(name)(controller, id);
}

// A request lives as a worker child of the controller and the worker goes once its reply is
// handled, so no child means nothing is in flight. This is also true before a request is made:
// call it only after the request has been sent.
bool repliesHandled(qorvController &controller)
{
    return controller.findChildren<HttpRequestWorker *>().isEmpty();
}

} // namespace

// The controller's requests and their replies against the local HTTPS server: what each
// request puts on the wire, what each reply turns into (state and signals), and a log
// that never holds the session id.
class TestControllerRequests : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase() runs once, init() before each row, and a
    // slot ending in _data fills the table for the function of the same name.
    void initTestCase();
    void init();
    void requests_data();
    void requests();
    void unknownSignSendsNothing_data();
    void unknownSignSendsNothing();
    void progressKey_data();
    void progressKey();
    void taskRequest_data();
    void taskRequest();
    void subscribeBody_data();
    void subscribeBody();
    void replies_data();
    void replies();
    void sessionMask_data();
    void sessionMask();
    void sessionIdNeverLogged_data();
    void sessionIdNeverLogged();
    void workerOfAReplyBeforeTheLoop();

private:
    // Shared by all the tests, so what one row leaves in it (requests and replies) has to be
    // cleared in init().
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<QorvFrame> m_frame;
    // New for each row, so account, connection, lock and internet state start at 0 and no worker
    // is carried over.
    std::unique_ptr<qorvController> m_controller;
};

// The roots are set before the directories are checked. A failure here makes Qt Test skip the test
// functions, which could do nothing without a listening server.
void TestControllerRequests::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
    m_server.reset(new LocalHttpServer(LocalHttpServer::Https));
    QVERIFY(m_server->isListening());
}

// Undoes whatever an earlier row changed, so that rows can run alone or in any order.
void TestControllerRequests::init()
{
    PlatformAddress::setForTesting(m_server->baseUrl(), QStringLiteral("127.0.0.1"));
    // An invalid QVariant takes away the override that sessionIdNeverLogged() sets; otherwise
    // later tests would still be under it.
    setCloudSetting("apiServer", QVariant());
    // Back to real time after the rows of replies() that shorten the delays to 0.02.
    VyrClock::setDelayScale(1.0);
    // The tests read requests().at(0) and count the requests, so the list has to start empty.
    m_server->clearRequests();
    m_server->clearReplies();
    // Answers each request for which the row sets no reply of its own. It is valid JSON without
    // any member, which account handling, for one, takes as a success that changes nothing.
    m_server->setDefaultReply(LocalHttpServer::Reply::json("{}"));
    m_frame.reset(new QorvFrame);
    m_frame->setUnid(kId);
    m_controller.reset(new qorvController(nullptr, m_frame.get()));
}

void TestControllerRequests::requests_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");

    // Gives "prod_identification=0123456789AB", the whole body of each POST row.
    const QByteArray form = "prod_identification=" + kId.toLatin1();
    for (const char *name : {"lock", "account", "connection", "ping", "statisticslist", "progress"})
        QTest::newRow(name) << name << QByteArray("POST") << "/v8/api.php?request=" + QByteArray(name) << form;
    // The only GET row: the identifier travels in the target and the body is empty, which also
    // makes requests() expect no Content-Type header.
    QTest::newRow("position") << "position" << QByteArray("GET")
                              << QByteArray("/v8/api.php?request=position&prod_identification=0123456789AB"
                                            "?prod_identification=0123456789AB")
                              << QByteArray();
}

void TestControllerRequests::requests()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);

    // Connected before the send, because the first taskChanged is emitted inside the call itself.
    SignalRecorder recorder(m_controller.get());
    MessageCapture log;
    send(*m_controller, name);
    // No event has been processed since the send, so this proves that the step text comes at once
    // and not with the reply.
    QCOMPARE(recorder.records, QStringList{"taskChanged(Interrogation du serveur...,false)"});
    QCOMPARE(m_controller->getTask(), QString("Interrogation du serveur..."));
    // The arrival is awaited first and the end of the worker second. After both, the request can
    // be read and the signals of the reply have been recorded.
    QVERIFY(m_server->waitForRequests(1, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*m_controller), kWaitMs);

    const LocalHttpServer::Request request = m_server->requests().at(0);
    QCOMPARE(request.method, method);
    QCOMPARE(request.target, target);
    QCOMPARE(request.body, body);
    // A header that was not sent is expected to read as an empty byte array, as for the GET row.
    QCOMPARE(request.header("Content-Type"),
             body.isEmpty() ? QByteArray() : QByteArray("application/x-www-form-urlencoded"));
    // The platform's request table holds the same method and field for the requests it lists.
    if (const PlatformRequest *row = findPlatformRequest(name, PlatformRequester::Controller)) {
        // Keeps the table and the controller in step: changing the method or the field name in one
        // of them alone fails here. Requests the table does not list give a null row and are
        // passed over.
        QCOMPARE(row->method.toLatin1(), method);
        QCOMPARE(row->layout, HttpBodyLayout::UrlEncoded);
        QCOMPARE(row->formVariable, QString("prod_identification"));
    }
    // The base URL ends with a slash, so the path is appended without one. The closing quote is
    // left out because the URL may go on after the name, as it does for position.
    QVERIFY(log.contains("debug\tRequesting \"" + m_server->baseUrl() + "v8/api.php?request=" + name));
    if (name == "lock")
        QVERIFY(log.contains("debug\tvoid qorvController::verifyLock(QString) \"0123456789AB\" Current Device= \"0123456789AB\""));
    // The ping row checks a line of its own, which names the sign and the request.
    if (name == "ping")
        QVERIFY(log.contains("debug\tszId \"0123456789AB\" Serveur ping"));
    // Only the start and the end of the last signal are compared. The text between them is left
    // open, while the final true marks the step as finished.
    QCOMPARE(recorder.records.last().left(11), QString("taskChanged"));
    QVERIFY(recorder.records.last().endsWith(",true)"));
}

void TestControllerRequests::unknownSignSendsNothing_data()
{
    // "subscribe" and "task" have no row: the first takes a list of signs and the second takes no
    // sign at all.
    QTest::addColumn<QString>("name");
    // The signature opens the warning, so it has to match the logged text exactly, return type
    // included.
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QByteArray>("invokable"); // the meta-object's form without argument, if any
    QTest::newRow("lock") << "lock" << "void qorvController::verifyLock(QString)" << QByteArray("verifyLock");
    QTest::newRow("account") << "account" << "void qorvController::verifyAccount(QString)"
                             << QByteArray("verifyAccount");
    // Position and ping leave the third column empty, so the call without argument is skipped for
    // them.
    QTest::newRow("position") << "position" << "void qorvController::verifyPosition(QString)" << QByteArray();
    QTest::newRow("connection") << "connection" << "void qorvController::verifyConnection(QString)"
                                << QByteArray("verifyConnection");
    QTest::newRow("ping") << "ping" << "void qorvController::pingServer(QString)" << QByteArray();
    QTest::newRow("statisticslist") << "statisticslist" << "void qorvController::verifyStatistics(QString)"
                                    << QByteArray("verifyStatistics");
    QTest::newRow("progress") << "progress" << "void qorvController::verifyProgress(QString)"
                              << QByteArray("verifyProgress");
}

void TestControllerRequests::unknownSignSendsNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, signature);
    QFETCH(QByteArray, invokable);
    // A marker text, set before the recorder is connected so that its own signal is not counted.
    // Finding it unchanged later shows that a refused request does not touch the step text.
    m_controller->setTask("avant", true);
    SignalRecorder recorder(m_controller.get());
    MessageCapture log;
    send(*m_controller, name, "FEDCBA987654");
    QVERIFY(log.contains(QString("warning\t%1 unknown device \"FEDCBA987654\" Abort").arg(signature)));
    // invokeMethod() returns false when the meta-object has no such form, so rows without one must
    // not reach it.
    if (!invokable.isEmpty()) {
        // "000000000000", the identifier of the form without argument, is not pooled either.
        QVERIFY(QMetaObject::invokeMethod(m_controller.get(), invokable.constData()));
        QVERIFY(log.contains(QString("warning\t%1 unknown device \"000000000000\" Abort").arg(signature)));
    }
    // A refused request gives no signal at all, not even a failure; the warning in the log is its
    // only trace.
    QVERIFY(recorder.records.isEmpty());
    QCOMPARE(m_controller->getTask(), QString("avant"));
    QVERIFY(repliesHandled(*m_controller));

    // A request for the pooled sign afterwards is the only one the server sees.
    send(*m_controller, name);
    // Waiting for a request that must arrive gives a wrongly sent one the time to arrive too. With
    // a stray one the count below would be 2 or more instead of 1.
    QVERIFY(m_server->waitForRequests(1, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*m_controller), kWaitMs);
    QCOMPARE(m_server->requests().size(), 1);
}

void TestControllerRequests::progressKey_data()
{
    // Null and empty differ here: QString() is null, while "" gives an empty string that is not
    // null.
    QTest::addColumn<QString>("key"); // the sign's active task key; null: none held
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("logLine"); // a line the request logs, or empty

    // The key goes before the identifier: with "k1" the body is
    // "key=k1&prod_identification=0123456789AB".
    const QByteArray id = "prod_identification=" + kId.toLatin1();
    QTest::newRow("no key") << QString() << id << QString();
    QTest::newRow("key") << "k1" << "key=k1&" + id
                         << R"(debug	szId "0123456789AB" Active task available "k1" (Official) "official")";
    // An upload reply without task leaves an empty key: it is held, and sent.
    QTest::newRow("empty key") << "" << "key=&" + id
                               << R"(debug	szId "0123456789AB" Active task available "" (Official) "official")";
}

void TestControllerRequests::progressKey()
{
    QFETCH(QString, key);
    QFETCH(QString, logLine);
    // Tested with isNull() and not isEmpty(), so that the "empty key" row still adds its key.
    if (!key.isNull())
        m_controller->addActiveTask(kId, key);
    // The task gets a second key that must not be sent. With "k1" held the body carries k1 and
    // "official" only shows in the log; with no key held the body has no key field at all.
    m_controller->findTask(kId)->setKey("official");
    MessageCapture log;
    m_controller->verifyProgress(kId);
    QVERIFY(m_server->waitForRequests(1, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*m_controller), kWaitMs);
    QTEST(m_server->requests().at(0).body, "body");
    // Without a held key the log must not mention one. On failure the first check prints the whole
    // captured log.
    if (!logLine.isEmpty())
        QVERIFY2(log.contains(logLine), qPrintable(log.lines().join('\n')));
    else
        QVERIFY(!log.contains("Active task available"));
}

void TestControllerRequests::taskRequest_data()
{
    QTest::addColumn<QString>("session");
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("session") << "s-42" << QByteArray("/v8/api.php?request=task&session=s-42");
    QTest::newRow("no session: nothing asked") << "" << QByteArray();
    // The id is percent-encoded: & becomes %26, = becomes %3D and the space %20. Sent raw, the &
    // would end the session value after "a" and start another parameter.
    QTest::newRow("id with query characters")
        << "a&b=c d" << QByteArray("/v8/api.php?request=task&session=a%26b%3Dc%20d");
}

void TestControllerRequests::taskRequest()
{
    QFETCH(QString, session);
    m_controller->setSession(session);
    SignalRecorder recorder(m_controller.get());
    m_controller->verifyProgressFull();
    // Without a session the request stops before its step text, so there is neither a signal nor a
    // worker to wait for.
    if (session.isEmpty()) {
        QVERIFY(recorder.records.isEmpty());
        // No worker: no request can leave later.
        QVERIFY(m_controller->findChildren<HttpRequestWorker *>().isEmpty());
        QVERIFY(m_server->requests().isEmpty());
        return;
    }
    QCOMPARE(recorder.records, QStringList{"taskChanged(Etat d'avancement des integrations...,false)"});
    // The worker is tagged with the session id.
    const QList<HttpRequestWorker *> workers = m_controller->findChildren<HttpRequestWorker *>();
    // The worker exists as soon as the call returns, before any event is processed. Other tests
    // rely on this when they wait for the workers to go.
    QCOMPARE(workers.size(), 1);
    QCOMPARE(workers.at(0)->id(), session);
    QVERIFY(m_server->waitForRequests(1, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*m_controller), kWaitMs);
    const LocalHttpServer::Request request = m_server->requests().at(0);
    QCOMPARE(request.method, QByteArray("GET"));
    QTEST(request.target, "target");
    QVERIFY(request.body.isEmpty());
    const PlatformRequest *row = findPlatformRequest("task", PlatformRequester::Controller);
    QVERIFY(row);
    QCOMPARE(row->urlQueryKey, QString("session"));
    // The default "{}" reply has no task list and still closes the step as done.
    QCOMPARE(recorder.records.last(), QString("taskChanged(Done,true)"));
}

void TestControllerRequests::subscribeBody_data()
{
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("two signs") << QStringList{"id1", "id2"} << QByteArray(R"({"product":["id1","id2"]})");
    QTest::newRow("one sign") << QStringList{kId} << QByteArray(R"({"product":["0123456789AB"]})");
    // An empty list is not refused: the request leaves with an empty array.
    QTest::newRow("none") << QStringList() << QByteArray(R"({"product":[]})");
}

void TestControllerRequests::subscribeBody()
{
    QFETCH(QStringList, devices);
    QFETCH(QByteArray, body);
    SignalRecorder recorder(m_controller.get());
    m_controller->subscribeSession(devices);
    // Compared before any event is processed, so the list holds just the opening text.
    QCOMPARE(recorder.records, QStringList{"taskChanged(Ouverture d'une session...,false)"});
    QVERIFY(m_server->waitForRequests(1, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*m_controller), kWaitMs);
    const LocalHttpServer::Request request = m_server->requests().at(0);
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, QByteArray("/v8/api.php?request=subscribe"));
    // This request alone has a JSON body; the other POST requests send a form.
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(request.body, body);
}

void TestControllerRequests::replies_data()
{
    using Reply = LocalHttpServer::Reply;
    QTest::addColumn<QString>("name");
    QTest::addColumn<Reply>("reply");
    // The exact signals in their order, without the opening step text, which replies() leaves out.
    QTest::addColumn<QStringList>("signals");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("logLine"); // a line the reply logs, or empty

    const QString id = kId;
    // The status decides here, not the body: "{}" parses, yet these rows expect the communication
    // error and not the result of an empty object.
    const Reply serverError = Reply::withStatus(500, "{}");
    const Reply notJson = Reply::text("<html>maintenance</html>");
    // The state of a fresh controller with the session set by replies(). Rows that expect it show
    // that the reply changed nothing, or that its last element put the value back to 0.
    const QString none = "account=0 connection=0 locked=0 internet=0 session=before";
    // Closes the step after success and failure alike; the subscribe rows are the exception and
    // end without it.
    const QString doneFor = "taskChanged(Done,true)";

    QTest::newRow("ping") << "ping" << Reply::json(R"({ "data" : { "time" : "12:34:56" } })")
                          << QStringList{"internetSucceed(" + id + ")", doneFor}
                          << "account=0 connection=0 locked=0 internet=1 session=before"
                          << "debug\tInternet check request : server time= \"12:34:56\"";
    // Any answer the transport accepts proves that the server is reached, so a page that is not
    // JSON still sets internet=1. Only the logged time stays empty.
    QTest::newRow("ping, not JSON") << "ping" << notJson << QStringList{"internetSucceed(" + id + ")", doneFor}
                                    << "account=0 connection=0 locked=0 internet=1 session=before"
                                    << "debug\tInternet check request : server time= \"\"";
    QTest::newRow("ping, transport error")
        << "ping" << serverError << QStringList{"internetFailed(" + id + ",Communication error)", doneFor} << none
        << "debug\tvoid qorvController::handle_resultPing(HttpRequestWorker*) Response= \"\" Id= \"0123456789AB\"";

    QTest::newRow("account, registered") << "account" << Reply::json(R"({"account":[{"registered":"yes"}]})")
                                         << QStringList{"checkAccountSucceed(" + id + ")", doneFor}
                                         << "account=1 connection=0 locked=0 internet=0 session=before" << "";
    // The value is judged as text: JSON false becomes "false" and means not registered.
    QTest::newRow("account, JSON false") << "account" << Reply::json(R"({"account":[{"registered":false}]})")
                                         << QStringList{"checkAccountSucceed(" + id + ")", doneFor}
                                         << "account=0 connection=0 locked=0 internet=0 session=before"
                                         << "debug\t\"false\"";
    // The number 0 becomes "0", which is not "false", so the account counts as registered. A
    // change to a boolean conversion would turn this result round.
    QTest::newRow("account, number 0") << "account" << Reply::json(R"({"account":[{"registered":0}]})")
                                       << QStringList{"checkAccountSucceed(" + id + ")", doneFor}
                                       << "account=1 connection=0 locked=0 internet=0 session=before"
                                       << "debug\t\"0\"";
    // Each element overwrites the one before: true sets account to 1, then "false" sets it back to
    // 0.
    QTest::newRow("account, the last element decides")
        << "account" << Reply::json(R"({"account":[{"registered":true},{"registered":"false"}]})")
        << QStringList{"checkAccountSucceed(" + id + ")", doneFor} << none << "";
    // JSON without the list is still a success and leaves the state alone; only text that does not
    // parse is a failure.
    QTest::newRow("account, no list") << "account" << Reply::json("{}")
                                      << QStringList{"checkAccountSucceed(" + id + ")", doneFor} << none << "";
    QTest::newRow("account, not JSON")
        << "account" << notJson << QStringList{"checkAccountFailed(" + id + ",Json parse error)", doneFor} << none
        << "warning\tvoid qorvController::handle_resultAccount(HttpRequestWorker*) Json parse error";
    // An empty body is no JSON document, so it takes the parse error path and not the one of "{}".
    QTest::newRow("account, empty body")
        << "account" << Reply::json("") << QStringList{"checkAccountFailed(" + id + ",Json parse error)", doneFor}
        << none << "";
    QTest::newRow("account, transport error")
        << "account" << serverError << QStringList{"checkAccountFailed(" + id + ",Communication error)", doneFor}
        << none << "";

    QTest::newRow("connection, bluetooth") << "connection" << Reply::json(R"({"data":[{"connection":"bluetooth"}]})")
                                           << QStringList{"checkConnectionSucceed(" + id + ")", doneFor}
                                           << "account=0 connection=1 locked=0 internet=0 session=before"
                                           << "debug\tGetting key  \"bluetooth\"  = \"bluetooth\"";
    QTest::newRow("connection, gprs") << "connection" << Reply::json(R"({"data":[{"connection":"gprs"}]})")
                                      << QStringList{"checkConnectionSucceed(" + id + ")", doneFor}
                                      << "account=0 connection=2 locked=0 internet=0 session=before"
                                      << "debug\tvoid qorvController::handle_resultConnection(HttpRequestWorker*) [Ok]";
    // The comparison is case-sensitive: "GPRS" matches nothing and the connection stays 0,
    // although the check still reports success.
    QTest::newRow("connection, GPRS ignored") << "connection" << Reply::json(R"({"data":[{"connection":"GPRS"}]})")
                                              << QStringList{"checkConnectionSucceed(" + id + ")", doneFor} << none
                                              << "";
    // "bluetooth" sets 1 and "dumb" then puts it back to 0, so again the last element decides.
    QTest::newRow("connection, dumb after bluetooth")
        << "connection" << Reply::json(R"({"data":[{"connection":"bluetooth"},{"connection":"dumb"}]})")
        << QStringList{"checkConnectionSucceed(" + id + ")", doneFor} << none << "";
    QTest::newRow("connection, not JSON")
        << "connection" << notJson << QStringList{"checkConnectionFailed(" + id + ",Json parse error)", doneFor}
        << none << "warning\tvoid qorvController::handle_resultConnection(HttpRequestWorker*) Json parse error";
    QTest::newRow("connection, transport error")
        << "connection" << serverError
        << QStringList{"checkConnectionFailed(" + id + ",Erreur de communication)", doneFor} << none
        << "debug\tvoid qorvController::handle_resultConnection(HttpRequestWorker*) [Failed]";

    // Each element emits its own signal, here locked and then released, and the state keeps the
    // last one, locked=0. Listeners see both changes before the step closes.
    QTest::newRow("lock, two elements")
        << "lock" << Reply::json(R"({"status":[{"locked":true},{"locked":"false"}]})")
        << QStringList{"radarLocked(" + id + ")", "radarReleased(" + id + ")", doneFor} << none
        << "debug\tId= \"0123456789AB\" Device lock status \"true\"";
    // A number works as well: 1 is not "false", so the sign counts as locked.
    QTest::newRow("lock, locked") << "lock" << Reply::json(R"({"status":[{"locked":1}]})")
                                  << QStringList{"radarLocked(" + id + ")", doneFor}
                                  << "account=0 connection=0 locked=1 internet=0 session=before" << "";
    // Unlike account and connection, a lock reply that does not parse has no failure signal: the
    // log line and the closing step are all there is.
    QTest::newRow("lock, not JSON") << "lock" << notJson << QStringList{doneFor} << none
                                    << "warning\tId= lock: Json parse error";
    // The error signal of the lock request carries only a text and no sign identifier.
    QTest::newRow("lock, transport error") << "lock" << serverError
                                           << QStringList{"error(Erreur de communication)", doneFor} << none << "";

    QTest::newRow("subscribe") << "subscribe" << Reply::json(R"({"session":"s-42"})")
                               << QStringList{"sessionEstablished(s-42)"}
                               << "account=0 connection=0 locked=0 internet=0 session=s-42" << "";
    // The missing member reads as an empty text, which replaces "before" and is passed on with the
    // signal.
    QTest::newRow("subscribe, no session") << "subscribe" << Reply::json(R"({"other":"x"})")
                                           << QStringList{"sessionEstablished()"}
                                           << "account=0 connection=0 locked=0 internet=0 session=" << "";
    // A failed request keeps the earlier session, unlike a reply without one.
    QTest::newRow("subscribe, transport error")
        << "subscribe" << serverError << QStringList{"sessionFailed()"} << none << "";

    // No answer at all: the worker's inactivity time-out ends the exchange with an error.
    const Reply silent = Reply::silent();
    QTest::newRow("ping, no answer") << "ping" << silent
                                     << QStringList{"internetFailed(" + id + ",Communication error)", doneFor} << none
                                     << "";
    QTest::newRow("account, no answer")
        << "account" << silent << QStringList{"checkAccountFailed(" + id + ",Communication error)", doneFor} << none
        << "";
    QTest::newRow("connection, no answer")
        << "connection" << silent
        << QStringList{"checkConnectionFailed(" + id + ",Erreur de communication)", doneFor} << none << "";
    QTest::newRow("lock, no answer") << "lock" << silent << QStringList{"error(Erreur de communication)", doneFor}
                                     << none << "";
}

void TestControllerRequests::replies()
{
    QFETCH(QString, name);
    QFETCH(LocalHttpServer::Reply, reply);
    QFETCH(QString, logLine);
    // Replies are chosen by request name, so the answer has to be in place before the request is
    // sent.
    m_server->setReply(name, reply);
    // A known value beforehand lets the state show whether a reply kept, replaced or emptied the
    // session.
    m_controller->setSession("before");
    if (reply.never)
        VyrClock::setDelayScale(0.02); // 30 s of silence become 600 ms

    MessageCapture log;
    send(*m_controller, name);
    // Nothing is missed by connecting this late: the reply can only be handled once events are
    // processed, and the first wait comes after this line.
    SignalRecorder recorder(m_controller.get()); // after the request's own step text
    QVERIFY(m_server->waitForRequests(1, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*m_controller), kWaitMs);
    QTEST(recorder.records, "signals");
    QTEST(stateText(*m_controller), "state");
    if (!logLine.isEmpty())
        QVERIFY2(log.contains(logLine), qPrintable(log.lines().join('\n')));
}

void TestControllerRequests::sessionMask_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QString>("masked");

    QTest::newRow("query pair") << "https://h/v8/api.php?request=task&session=abc&x=1" << QStringList()
                                << "https://h/v8/api.php?request=task&session=<session>&x=1";
    // An empty value holds nothing to hide, so it does not get the placeholder.
    QTest::newRow("empty query value kept") << "request=task&session=" << QStringList() << "request=task&session=";
    // The escaped quote belongs to the value. Stopping at it would leave the rest of the id, here
    // b, in the text.
    QTest::newRow("quoted member") << R"({ "session" : "a\"b", "n" : 1 })" << QStringList()
                                   << R"({ "session" : "<session>", "n" : 1 })";
    // A value without quotes gets them along with the placeholder, so the masked text is still
    // valid JSON.
    QTest::newRow("bare member") << R"({"session":12345})" << QStringList() << R"({"session":"<session>"})";
    // With no closing quote the value runs to the end of the text, and the mask adds the quote. A
    // reply that is cut off must not show the start of an id.
    QTest::newRow("cut short") << R"({"session":"abc)" << QStringList() << R"({"session":"<session>")";
    // Known ids are replaced as plain text, even inside a longer word: "abcd" becomes
    // "<session>d". The empty entry in the list must be skipped, since an empty text would match
    // everywhere.
    QTest::newRow("known id anywhere") << "Id= abc, note abcd" << QStringList{"abc", ""}
                                       << "Id= <session>, note <session>d";
    // Only the exact name counts: "sessions" is another member, and in "request=session" the word
    // is a value and not a key.
    QTest::newRow("nothing to mask") << R"({"sessions":"x"} request=session)" << QStringList{""}
                                     << R"({"sessions":"x"} request=session)";
}

void TestControllerRequests::sessionMask()
{
    QFETCH(QString, text);
    QFETCH(QStringList, known);
    QTEST(SessionMask::apply(text, known), "masked");
}

void TestControllerRequests::sessionIdNeverLogged_data()
{
    QTest::addColumn<bool>("toLogFile"); // the program's log file, else every captured message
    QTest::newRow("log.txt") << true;
    QTest::newRow("captured messages") << false;
}

void TestControllerRequests::sessionIdNeverLogged()
{
    QFETCH(bool, toLogFile);
    // The built-in base leads nowhere; the override setting names the local server.
    PlatformAddress::setForTesting("https://127.0.0.1:1/", QString("127.0.0.1:%1").arg(m_server->port()));
    setCloudSetting("apiServer", m_server->baseUrl());
    // The id of the second session, which must stay out of the log just as the first does.
    const QByteArray other = "0th3r-5e55ion-77";
    // The replies below put the id under "session" and also under other names such as "again",
    // "note" and "message". Masking by name would miss those, so the id held by the controller has
    // to be masked as well.
    m_server->setReply("subscribe", LocalHttpServer::Reply::json(R"({ "session" : ")" + kSession + R"(" })"));
    m_server->setReply("ping", LocalHttpServer::Reply::json(R"({"data":{"time":"12:00"},"session":")" + kSession
                                                            + R"(","again":")" + kSession + R"("})"));
    m_server->setReply("account", LocalHttpServer::Reply::json(R"({"account":[{"registered":true}],"session":)"
                                                               R"("x","note":")" + kSession + R"("})"));
    // Text that does not parse can still be logged as it came, so the id is placed in such a reply
    // too.
    m_server->setReply("lock", LocalHttpServer::Reply::text(R"(not JSON "session":")" + kSession + R"(")"));
    m_server->setReply("task", LocalHttpServer::Reply::json(R"({"task":[{"key":"k1","status":2,"atmel":")"
                                                            + kId.toLatin1() + R"(","message":")" + kSession
                                                            + R"("}],"session":")" + kSession + R"("})"));

    // Starts before the first request, so the subscribe reply, which brings the id for the first
    // time, is covered.
    LogLines log(toLogFile);

    // Subscribing comes first: the task request needs a session, and the other requests are to be
    // logged while an id is held.
    m_controller->subscribeSession({kId});
    QVERIFY(m_server->waitForRequests(1, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*m_controller), kWaitMs);
    const QString session = QString::fromLatin1(kSession);
    QCOMPARE(m_controller->getSession(), session);
    for (const char *name : {"ping", "account", "connection", "lock", "task"}) {
        send(*m_controller, name);
        // The worker exists when send() returns, so waiting for it to go is enough and no count of
        // requests is needed.
        QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*m_controller), kWaitMs);
    }
    // A failed task request: the error text names the URL, which holds the session id.
    m_server->setReply("task", LocalHttpServer::Reply::withStatus(500, "{}"));
    m_controller->verifyProgressFull();
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*m_controller), kWaitMs);
    // A new session replaces the old one: neither id shows.
    m_server->setReply("subscribe", LocalHttpServer::Reply::json(R"({"session":")" + other + R"("})"));
    m_controller->subscribeSession({kId});
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*m_controller), kWaitMs);
    QCOMPARE(m_controller->getSession(), QString::fromLatin1(other));
    // One subscribe, five named requests, one failed task request and the second subscribe make 8.
    // A smaller number would mean that some path was never logged.
    QCOMPARE(m_server->requests().size(), 8);

    const QStringList lines = log.lines();
    // Guards the loop below: with an empty or nearly empty log it would pass without having
    // checked anything.
    QVERIFY(lines.size() > 20);
    const QString joined = lines.join('\n');
    QVERIFY2(joined.contains("Original url"), qPrintable(joined));
    // These texts show that the success and error paths really wrote to the log, so the missing id
    // is not just due to missing lines.
    QVERIFY(joined.contains("Subscribe session request success"));
    QVERIFY(joined.contains("Task progress request success"));
    QVERIFY(joined.contains("Result progress error"));
    for (const QString &line : qAsConst(lines)) {
        QVERIFY2(!line.contains(session), qPrintable(line));
        QVERIFY2(!line.contains(QString::fromLatin1(other)), qPrintable(line));
    }
    // The placeholder proves that an id was there and was replaced.
    QVERIFY(joined.contains("<session>"));
}

// A reply handled in a round of event processing before the main loop runs, as at
// start-up: its worker, with its network manager, goes once the loop runs, not at the end
// of the program.
void TestControllerRequests::workerOfAReplyBeforeTheLoop()
{
    m_server->setReply("ping", LocalHttpServer::Reply::json(R"({"data":{"time":"12:00"}})"));
    // Tells when the reply has been handled, without needing the worker to be gone.
    QSignalSpy handled(m_controller.get(), &qorvController::internetSucceed);
    m_controller->pingServer(kId);
    // A QPointer turns null when its object is destroyed, which is how the end of the worker is
    // seen below.
    const QPointer<HttpRequestWorker> worker = m_controller->findChild<HttpRequestWorker *>();
    QVERIFY(worker);

    // Single rounds, no loop running (a timer wakes a round that would wait for ever).
    QTimer wake;
    wake.start(20);
    QElapsedTimer elapsed;
    elapsed.start();
    // Each pass handles one batch of events and returns, so no event loop is running when the
    // reply's handler is called. That is the start-up case to be reproduced.
    while (handled.isEmpty() && elapsed.elapsed() < kWaitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCOMPARE(handled.size(), 1);
    // The worker is still there after its reply was handled; its removal is left for the loop
    // below.
    QVERIFY(worker);

    QEventLoop loop;
    // The loop ends as soon as the worker is destroyed. The single shot after it ends the loop in
    // any case, so a worker that stays gives a failed check and not a hanging test.
    connect(worker, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    // Restarted so that the limit of one second covers only the loop and not the network exchange
    // before it.
    elapsed.restart();
    loop.exec();
    QVERIFY2(!worker, "the worker outlived its handler");
    // At once, on the loop's first rounds.
    QVERIFY(elapsed.elapsed() < 1000);
}

// The moc output is included below because the Q_OBJECT class is declared in a .cpp file, where no
// header brings its meta-object code into the build.
VYR_TEST_CORE_MAIN(TestControllerRequests)
#include "tst_controllerrequests.moc"
