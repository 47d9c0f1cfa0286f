/*
 * Sends real requests through HttpRequestWorker to local HTTP and HTTPS servers, then compares
 * what each server recorded and what the worker reports with the expected bytes, headers, errors
 * and counts. Most tests script a server reply, build an HttpRequestParams, pass it to exchange()
 * and check the Outcome that comes back. The two servers live for the whole run, so init() has to
 * clear their requests, replies, stored credentials and time scale before each test and each data
 * row. The HTTPS server also plays the platform, which is why the authentication, certificate and
 * request-table tests depend on the address set in initTestCase().
 */
#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "cloudsetting.h"
#include "localhttpserver.h"
#include "messagecapture.h"
#include "platform/model/httprequestworker.h"
#include "platform/model/platformaddress.h"
#include "platform/model/platformauthentication.h"
#include "platform/model/platformrequests.h"
#include "testmain.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

// QTest keeps each data column in a QVariant, so the enum has to be a registered metatype before
// addColumn<HttpBodyLayout>() or QFETCH uses it. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(HttpBodyLayout)

namespace {

const QString kDeviceId = QStringLiteral("0123456789AB");

// Returns an empty path when the file can't be opened or is written short. The QFile destructor
// closes and flushes on return, so the content is on disk before the worker reads it.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

// Copy of what the worker held, taken because the worker is destroyed when exchange() returns. The
// -1 states differ from the 1 (running) and 2 (finished) that the tests expect, so a value that
// was never filled in can't pass for a real one.
struct Outcome
{
    int signalCount = 0;
    int stateAfterExecute = -1;
    int stateAfterFinish = -1;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;
    QByteArray response;
};

// Sends one request and waits for its completion signal; a limit above 0 caps the reply.
Outcome exchange(HttpRequestParams &params, int timeoutMs = 10000, qint64 limit = 0)
{
    // The caller's params must outlive the exchange: the worker gets a pointer to them and writes
    // the chosen layout back, which tests read from params.layout afterwards.
    Outcome outcome;
    HttpRequestWorker worker(nullptr, kDeviceId);
    if (limit > 0)
        worker.setMaximumReplyBytes(limit);
    // The spy has to exist before execute() to count every emission. Its wait() only reacts to a
    // signal emitted during the wait, so the worker has to finish from the event loop and not
    // inside execute().
    QSignalSpy finished(&worker, &HttpRequestWorker::on_execution_finished);
    worker.execute(&params);
    outcome.stateAfterExecute = worker.state();
    // On a time-out signalCount stays 0 while error stays NoError, so signalCount is the field
    // that shows a completion that never came.
    if (!finished.wait(timeoutMs))
        return outcome;
    QTest::qWait(20); // a second emission would show here
    outcome.signalCount = finished.count();
    outcome.stateAfterFinish = worker.state();
    outcome.error = worker.errorType;
    outcome.errorText = worker.errorText;
    outcome.response = worker.response;
    return outcome;
}

} // namespace

// The HTTP request worker against the local server: body layouts byte for byte, headers,
// authentication challenges, time-outs, outcomes and the platform's request table.
class TestHttpRequestWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void bodyLayouts_data();
    void bodyLayouts();
    void multipartLayout();
    void encodeFileName_data();
    void encodeFileName();
    void authentication_data();
    void authentication();
    void credentialsGoAheadAfterFirstChallenge_data();
    void credentialsGoAheadAfterFirstChallenge();
    void outcomes_data();
    void outcomes();
    void silentServerTimesOut();
    void replyBeyondItsKindCutOff_data();
    void replyBeyondItsKindCutOff();
    void slowTransferIsNotCut();
    void untrustedCertificateFails();
    void serverOnItsOwnThread();
    void platformRequestTable_data();
    void platformRequestTable();

private:
    // Created once in initTestCase() and shared by all tests. A reply or request left here would
    // reach the next test if init() didn't clear it.
    std::unique_ptr<LocalHttpServer> m_http;
    std::unique_ptr<LocalHttpServer> m_https;
};

void TestHttpRequestWorker::initTestCase()
{
    // A failed check here makes QTest skip all the test functions, so they can use both servers
    // without testing the pointers.
    QVERIFY(setApplicationRoots());
    checkDirectories();
    m_http.reset(new LocalHttpServer(LocalHttpServer::Http));
    m_https.reset(new LocalHttpServer(LocalHttpServer::Https));
    QVERIFY(m_http->isListening());
    QVERIFY(m_https->isListening());
    PlatformAddress::setForTesting(m_https->baseUrl(), QStringLiteral("127.0.0.1"));
}

void TestHttpRequestWorker::init()
{
    // QTest calls init() before every data row as well as every plain test, so rows can't affect
    // one another. The default "{}" answers any request for which a test sets no reply of its own.
    for (LocalHttpServer *server : {m_http.get(), m_https.get()}) {
        server->clearRequests();
        server->clearReplies();
        server->setDefaultReply(LocalHttpServer::Reply::json("{}"));
    }
    setCloudSetting("httpUser", QVariant());
    setCloudSetting("httpPassword", QVariant());
    // A host remembered from an earlier test would get credentials with its first request, and the
    // rows that expect a bare request followed by an authorised one would count 1 instead of 2.
    PlatformAuthentication::forgetHosts();
    // silentServerTimesOut() and slowTransferIsNotCut() shorten the delays and don't put them
    // back; this line does it for the next test.
    VyrClock::setDelayScale(1.0);
}

void TestHttpRequestWorker::bodyLayouts_data()
{
    // The first six columns are inputs and the last five are what the server and params must show.
    // Each value streamed into a row must have its column's exact type: a plain literal is stored
    // as a QString, so the byte columns need an explicit QByteArray(...).
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("variables"); // name, value, name, value...
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<HttpBodyLayout>("preset");
    QTest::addColumn<QByteArray>("wireMethod");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<HttpBodyLayout>("layout");

    const QByteArray form = "application/x-www-form-urlencoded";
    const HttpBodyLayout notSet = HttpBodyLayout::NotSet;
    // The variables go in as b, then A, and come out as A=1&b=2, because 'A' is 0x41 and 'b' is
    // 0x62: insertion order is not kept. A GET carries neither body nor content type.
    QTest::newRow("GET query in ascending code-unit order")
        << "form" << "GET" << QStringList{"b", "2", "A", "1"} << QString() << false << notSet << QByteArray("GET")
        << QByteArray("/form?A=1&b=2") << QByteArray() << QByteArray() << HttpBodyLayout::Query;
    // A space becomes %20 and not '+', and '&' becomes %26, since a bare '&' would start a second
    // variable.
    QTest::newRow("space and ampersand percent-encoded")
        << "form" << "POST" << QStringList{"v", "a b&c"} << QString() << false << notSet << QByteArray("POST")
        << QByteArray("/form") << form << QByteArray("v=a%20b%26c") << HttpBodyLayout::UrlEncoded;
    // Names are encoded as well as values: é is the UTF-8 pair C3 A9, '/' gives %2F and '=' gives
    // %3D, while '~' stays as it is.
    QTest::newRow("UTF-8 and reserved characters")
        << "form" << "POST" << QStringList{QString::fromUtf8("clé"), "x/y=z~"} << QString() << false << notSet
        << QByteArray("POST") << QByteArray("/form") << form << QByteArray("cl%C3%A9=x%2Fy%3Dz~")
        << HttpBodyLayout::UrlEncoded;
    QTest::newRow("empty POST") << "form" << "POST" << QStringList() << QString() << false << notSet
                                << QByteArray("POST") << QByteArray("/form") << form << QByteArray()
                                << HttpBodyLayout::UrlEncoded;
    // The row also has a variable and a file, and neither shows up in the expected body: JSON
    // comes before both. Removing spaces reaches inside strings, so "0123 4567" is sent as
    // "01234567"; a value that needs its spaces can't go this way.
    QTest::newRow("JSON over files, spaces removed inside strings")
        << "form" << "POST" << QStringList{"a", "1"} << R"({ "product" : [ "0123 4567", "89AB" ] })" << true
        << notSet << QByteArray("POST") << QByteArray("/form") << QByteArray("application/json")
        << QByteArray(R"({"product":["01234567","89AB"]})") << HttpBodyLayout::Json;
    // Only the space character is dropped. The tab and both line ends survive, while "b c" becomes
    // "bc".
    QTest::newRow("JSON keeps tabs and line ends")
        << "form" << "PUT" << QStringList() << "{\t\"a\" :\n\"b c\"}" << false << notSet << QByteArray("PUT")
        << QByteArray("/form") << QByteArray("application/json") << QByteArray("{\t\"a\":\n\"bc\"}")
        << HttpBodyLayout::Json;
    // The method is compared with its case, so "get" isn't treated as GET: the variable goes into
    // the body and the verb is sent as written.
    QTest::newRow("lower-case get is a custom verb with a body")
        << "form" << "get" << QStringList{"a", "1"} << QString() << false << notSet << QByteArray("get")
        << QByteArray("/form") << form << QByteArray("a=1") << HttpBodyLayout::UrlEncoded;
    // The variable a=1 appears neither in the target nor in the body, although the form content
    // type is still sent.
    QTest::newRow("DELETE sends no body") << "form" << "DELETE" << QStringList{"a", "1"} << QString() << false
                                          << notSet << QByteArray("DELETE") << QByteArray("/form") << form
                                          << QByteArray() << HttpBodyLayout::UrlEncoded;
    QTest::newRow("a layout set by the requester is kept") // Qt adds its content type to a POST
        << "form" << "POST" << QStringList{"a", "1"} << QString() << false << HttpBodyLayout::Query
        << QByteArray("POST") << QByteArray("/form?a=1") << form << QByteArray() << HttpBodyLayout::Query;
    // The worker puts its own '?' before the variables without looking for one in the URL, which
    // gives /form?x=1?a=1. A caller whose URL already has a query must add further pairs to the
    // URL itself, as platformRequestTable() does.
    QTest::newRow("a URL with a query still gets ?")
        << "form?x=1" << "GET" << QStringList{"a", "1"} << QString() << false << notSet << QByteArray("GET")
        << QByteArray("/form?x=1?a=1") << QByteArray() << QByteArray() << HttpBodyLayout::Query;
}

void TestHttpRequestWorker::bodyLayouts()
{
    QFETCH(QString, path);
    QFETCH(QString, method);
    QFETCH(QStringList, variables);
    QFETCH(QString, json);
    QFETCH(bool, withFile);
    QFETCH(HttpBodyLayout, preset);

    // Declared before the exchange and kept to the end of the test, because the worker opens the
    // file by its path only when it sends.
    QTemporaryDir dir;
    HttpRequestParams params(m_http->baseUrl() + path, method);
    params.layout = preset;
    // Reads the list as name and value pairs; the i + 1 test ignores a last name without a value.
    for (int i = 0; i + 1 < variables.size(); i += 2)
        params.addVariable(variables.at(i), variables.at(i + 1));
    if (!json.isEmpty())
        params.setJsonBody(json);
    if (withFile)
        params.addFile("uploaded", writeFile(dir, "a.bin", "content"), QString(), "text/plain");

    const Outcome outcome = exchange(params);
    QCOMPARE(outcome.signalCount, 1);
    QCOMPARE(m_http->requests().size(), 1);
    const LocalHttpServer::Request request = m_http->requests().at(0);
    QTEST(request.method, "wireMethod");
    QTEST(request.target, "target");
    QTEST(request.header("Content-Type"), "contentType");
    QTEST(request.body, "body");
    QCOMPARE(request.header("User-Agent"), QByteArray("vyrcom/5.0"));
    // Read after the exchange because the worker resolves NotSet to the layout it used and stores
    // it in params. The "empty POST" row shows this: it adds nothing, yet ends as UrlEncoded.
    QTEST(params.layout, "layout");
}

void TestHttpRequestWorker::multipartLayout()
{
    QTemporaryDir dir;
    // The length is explicit because the content starts with a zero byte, which would end a C
    // string at once. The 14 covers the 13 bytes written plus the literal's closing zero. The line
    // end followed by "--" looks like the start of a delimiter and has to pass through as plain
    // content.
    const QByteArray archive("\x00\x01\r\n--binary\xff", 14);
    const QString archivePath = writeFile(dir, "stats_upload-0123456789AB.dbz1", archive);
    const QString dataPath = writeFile(dir, "data.bin", "second");

    HttpRequestParams params(m_http->baseUrl() + "upload", "POST");
    params.layout = HttpBodyLayout::UrlEncoded; // files win over a layout the requester set
    params.addVariable("prod_identification", kDeviceId);
    params.addVariable("a", "x y");
    // An empty request name makes the file's own name the one sent, which the check on
    // requestFileName below confirms.
    params.addFile("uploaded", archivePath, QString(), "text/plain");
    params.addFile("second", dataPath, QString::fromUtf8("été/1.bin"), QString());
    // This entry has no file on disk and the next has no variable name. Both are left out of the
    // body and logged, and the rest of the upload still goes out.
    params.addFile("missing", dir.filePath("none.bin"), QString(), "text/plain");
    params.addFile(QString(), dataPath, QString(), QString());

    MessageCapture log;
    // The boundary's digits start with the time in seconds. The clock may tick over during the
    // exchange, so the value from before and the value from after are both accepted.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    exchange(params);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(m_http->requests().size(), 1);
    const LocalHttpServer::Request request = m_http->requests().at(0);

    // Group 1 is the whole boundary, two underscores, 23 hyphens and the digits; group 2 is the
    // digits alone. The boundary changes with each request, so the expected body has to be built
    // from the captured one.
    const QRegularExpression pattern("^multipart/form-data; boundary=(__-{23}(\\d+))$");
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(request.header("Content-Type")));
    QVERIFY2(match.hasMatch(), request.header("Content-Type").constData());
    const QString digits = match.captured(2);
    QVERIFY(digits.startsWith(QString::number(before)) || digits.startsWith(QString::number(after)));
    QVERIFY(digits.size() > QString::number(before).size());

    const QByteArray delimiter = "--" + match.captured(1).toLatin1();
    // Variables come first in ascending order, so "a" precedes "prod_identification" although it
    // was added second; files follow in the order they were added. Only file parts have a transfer
    // encoding, and a file without a MIME type gets no Content-Type line. The closing delimiter
    // ends in "--" with no line end after it.
    const QByteArray expected =
        delimiter + "\r\nContent-Disposition: form-data; name=\"a\"\r\nContent-Type: text/plain\r\n\r\nx y\r\n"
        + delimiter
        + "\r\nContent-Disposition: form-data; name=\"prod_identification\"\r\nContent-Type: text/plain\r\n\r\n"
          "0123456789AB\r\n"
        + delimiter
        + "\r\nContent-Disposition: form-data; name=\"uploaded\"; filename=\"stats_upload-0123456789AB.dbz1\"\r\n"
          "Content-Type: text/plain\r\nContent-Transfer-Encoding: binary\r\n\r\n"
        + archive + "\r\n" + delimiter
        + "\r\nContent-Disposition: form-data; name=\"second\"; filename=\"t1.bin\"; "
          "filename*=utf-8''%C3%A9t%C3%A9%2F1%2Ebin\r\nContent-Transfer-Encoding: binary\r\n\r\nsecond\r\n"
        + delimiter + "--";
    QCOMPARE(request.body, expected);
    QCOMPARE(params.layout, HttpBodyLayout::Multipart);
    QCOMPARE(params.files.at(0).requestFileName, QString("stats_upload-0123456789AB.dbz1"));
    QVERIFY(log.contains("Uncomplete file transfert information"));
    QVERIFY(log.contains("exist= false"));

    // Nothing sendable: only the closing delimiter.
    m_http->clearRequests();
    HttpRequestParams empty(m_http->baseUrl() + "upload", "POST");
    empty.addFile("missing", dir.filePath("none.bin"), QString(), QString());
    exchange(empty);
    QCOMPARE(m_http->requests().size(), 1);
    const LocalHttpServer::Request bare = m_http->requests().at(0);
    const QByteArray boundary = bare.header("Content-Type").mid(QByteArray("multipart/form-data; boundary=").size());
    QCOMPARE(bare.body, "--" + boundary + "--");
}

void TestHttpRequestWorker::encodeFileName_data()
{
    // A value with an accent, a slash, a backslash or a control character gets two forms: a quoted
    // one with those characters removed and a UTF-8 one with them percent-encoded. A plain
    // printable value gets the quoted form only.
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("printable ASCII") << "filename" << "stats_upload-01.dbz1" << R"(filename="stats_upload-01.dbz1")";
    QTest::newRow("accent") << "filename" << QString::fromUtf8("é.bin")
                            << R"(filename=".bin"; filename*=utf-8''%C3%A9%2Ebin)";
    QTest::newRow("slash") << "filename" << "a/b.c" << R"(filename="ab.c"; filename*=utf-8''a%2Fb%2Ec)";
    QTest::newRow("backslash") << "filename" << "a\\b" << R"(filename="ab"; filename*=utf-8''a%5Cb)";
    QTest::newRow("control character") << "name" << "a\tb" << R"(name="ab"; name*=utf-8''a%09b)";
    // The slash is what triggers the second form here. Hyphen and underscore stay in the quoted
    // form but are escaped in the other, where '-' becomes %2D and '_' becomes %5F.
    QTest::newRow("hyphen and underscore escaped") << "name" << "x-_/" << R"(name="x-_"; name*=utf-8''x%2D%5F%2F)";
    QTest::newRow("empty") << "name" << "" << R"(name=""; name*=utf-8'')";
    // The quote is escaped with a backslash and does not bring in the second form.
    QTest::newRow("double quote does not mark") << "name" << "a\"b" << R"(name="a\"b")";
}

void TestHttpRequestWorker::encodeFileName()
{
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    QTEST(HttpRequestWorker::encodeFileName(attribute, value), "expected");
}

void TestHttpRequestWorker::authentication_data()
{
    QTest::addColumn<bool>("https");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("status"); // of the reply once authorised
    QTest::addColumn<int>("requestCount");
    QTest::addColumn<QNetworkReply::NetworkError>("error");

    // An unanswered challenge and refused credentials end in the same error, so requestCount tells
    // them apart: 1 means only the bare request was sent, 2 means the credentials followed once.
    const auto refused = QNetworkReply::AuthenticationRequiredError;
    QTest::newRow("https platform host, answered once") << true << "127.0.0.1" << "operator" << 200 << 2
                                                        << QNetworkReply::NoError;
    QTest::newRow("plain http left unanswered") << false << "127.0.0.1" << "operator" << 200 << 1 << refused;
    // The same server under another name: the TLS handshake succeeds and the challenge arrives,
    // but the host name isn't the platform's, so no credentials leave.
    QTest::newRow("https host outside the platform") << true << "localhost" << "operator" << 200 << 1 << refused;
    QTest::newRow("no user in the settings") << true << "127.0.0.1" << "" << 200 << 1 << refused;
    QTest::newRow("credentials refused, not answered again") << true << "127.0.0.1" << "operator" << 401 << 2
                                                             << refused;
}

void TestHttpRequestWorker::authentication()
{
    QFETCH(bool, https);
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(int, status);

    LocalHttpServer *server = https ? m_https.get() : m_http.get();
    LocalHttpServer::Reply reply = LocalHttpServer::Reply::json(R"({"session":"s1"})");
    reply.challengeRealm = "vyrweb";
    reply.status = status;
    server->setReply("subscribe", reply);
    setCloudSetting("httpUser", user);
    setCloudSetting("httpPassword", "s3cret-pw");

    MessageCapture log;
    HttpRequestParams params(QStringLiteral("%1://%2:%3/v8/api.php?request=subscribe")
                                 .arg(https ? "https" : "http", host)
                                 .arg(server->port()),
                             "POST");
    const Outcome outcome = exchange(params);
    QCOMPARE(outcome.signalCount, 1);
    QTEST(outcome.error, "error");
    QTEST(server->requests().size(), "requestCount");
    const QList<LocalHttpServer::Request> requests = server->requests();
    // Credentials must wait for a challenge when the host isn't remembered yet, whatever the
    // settings hold.
    QVERIFY(requests.at(0).header("Authorization").isEmpty());
    if (requests.size() > 1) {
        const QByteArray credentials = (user + QString(":s3cret-pw")).toLatin1().toBase64();
        QCOMPARE(requests.at(1).header("Authorization"), "Basic " + credentials);
    }
    if (outcome.error == QNetworkReply::NoError)
        QCOMPARE(outcome.response, QByteArray(R"({"session":"s1"})"));
    QVERIFY(!log.contains("s3cret-pw"));
    QVERIFY(user.isEmpty() || !log.contains(user));
}

void TestHttpRequestWorker::credentialsGoAheadAfterFirstChallenge_data()
{
    QTest::addColumn<QString>("host");        // of the later requests
    QTest::addColumn<QString>("user");        // in the settings for the later requests
    QTest::addColumn<bool>("refused");        // the platform no longer takes the credentials
    QTest::addColumn<bool>("sentAhead");      // each later request carries them from the start
    QTest::addColumn<QNetworkReply::NetworkError>("error");
    QTest::addColumn<int>("requests"); // over the three later calls

    const auto refused = QNetworkReply::AuthenticationRequiredError;
    QTest::newRow("the platform host: one request each") << "127.0.0.1" << "operator" << false << true
                                                         << QNetworkReply::NoError << 3;
    QTest::newRow("another host: never sent ahead") << "localhost" << "operator" << false << false << refused << 3;
    QTest::newRow("user removed from the settings") << "127.0.0.1" << "" << false << false << refused << 3;
    // Challenged although sent ahead, the credentials answer once; the host is then asked
    // bare again: never a loop of refusals.
    QTest::newRow("credentials refused") << "127.0.0.1" << "operator" << true << true << refused << 6;
}

// Each worker has a network manager of its own: the first challenge of a platform host must
// still spare every later request the bare first attempt.
void TestHttpRequestWorker::credentialsGoAheadAfterFirstChallenge()
{
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(bool, refused);
    QFETCH(bool, sentAhead);
    LocalHttpServer::Reply reply = LocalHttpServer::Reply::json(R"({"session":"s1"})");
    reply.challengeRealm = "vyrweb";
    m_https->setReply("subscribe", reply);
    setCloudSetting("httpUser", "operator");
    setCloudSetting("httpPassword", "s3cret-pw");
    const QByteArray credentials = "Basic " + QByteArray("operator:s3cret-pw").toBase64();
    const QString url = QStringLiteral("https://%1:%2/v8/api.php?request=subscribe");

    MessageCapture log;
    HttpRequestParams first(url.arg("127.0.0.1").arg(m_https->port()), "POST");
    // This first call is challenged and makes the host remembered. The later calls depend on it,
    // so its two requests are checked and then cleared before counting starts.
    QCOMPARE(exchange(first).error, QNetworkReply::NoError);
    QCOMPARE(m_https->requests().size(), 2); // challenged once

    m_https->clearRequests();
    // Changed only after the first challenge, so the row without a user shows that a remembered
    // host alone isn't enough: the settings are read again for later requests.
    setCloudSetting("httpUser", user);
    if (refused) {
        reply.acceptedAuthorization = "Basic " + QByteArray("operator:new-pw").toBase64();
        m_https->setReply("subscribe", reply);
    }
    for (int call = 0; call < 3; ++call) {
        HttpRequestParams later(url.arg(host).arg(m_https->port()), "POST");
        const Outcome outcome = exchange(later);
        QCOMPARE(outcome.signalCount, 1);
        QTEST(outcome.error, "error");
    }
    const QList<LocalHttpServer::Request> requests = m_https->requests();
    QTEST(requests.size(), "requests");
    // Each refused call costs two requests, hence six. Call 1 sends credentials ahead (0) and
    // answers the challenge once (1), after which the host is forgotten. Call 2 starts bare (2),
    // and its challenge (3) makes the host remembered again, so call 3 starts with credentials (4,
    // 5).
    if (refused) {
        QCOMPARE(requests.at(0).header("Authorization"), credentials);
        QCOMPARE(requests.at(2).header("Authorization"), QByteArray()); // forgotten
        QCOMPARE(requests.at(4).header("Authorization"), credentials);  // challenged again
    } else {
        for (const LocalHttpServer::Request &request : requests)
            QCOMPARE(request.header("Authorization"), sentAhead ? credentials : QByteArray());
    }
    QVERIFY(!log.contains("s3cret-pw"));
    // mid(6) drops "Basic " and leaves the Base64 text. It must stay out of the log too, because
    // anyone can decode it back to the user and password.
    QVERIFY(!log.contains(QString::fromLatin1(credentials.mid(6))));
}

void TestHttpRequestWorker::outcomes_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QNetworkReply::NetworkError>("error");
    QTest::addColumn<QByteArray>("response");
    QTest::newRow("success") << QByteArray("ok") << QNetworkReply::NoError << QByteArray(R"({"data":{"time":"1"}})");
    QTest::newRow("late answer") << QByteArray("late") << QNetworkReply::NoError << QByteArray(R"({"data":{"time":"1"}})");
    // The worker hands the body over without parsing it, so a maintenance page counts as a success
    // and callers have to check the content themselves.
    QTest::newRow("body that is not JSON") << QByteArray("text") << QNetworkReply::NoError
                                           << QByteArray("<html>maintenance</html>");
    // The server sends a JSON body with the 500, but the worker's response stays empty when the
    // request ends in an error.
    QTest::newRow("HTTP 500") << QByteArray("500") << QNetworkReply::InternalServerError << QByteArray();
    QTest::newRow("connection refused") << QByteArray("refused") << QNetworkReply::ConnectionRefusedError
                                        << QByteArray();
}

void TestHttpRequestWorker::outcomes()
{
    QFETCH(QByteArray, kind);
    QFETCH(QNetworkReply::NetworkError, error);
    QFETCH(QByteArray, response);

    LocalHttpServer::Reply reply = LocalHttpServer::Reply::json(response);
    if (kind == "late")
        reply.delayMs = 200;
    else if (kind == "text")
        reply = LocalHttpServer::Reply::text(response);
    else if (kind == "500")
        reply = LocalHttpServer::Reply::withStatus(500, R"({"error":"internal"})");
    m_http->setReply("ping", reply);

    QString base = m_http->baseUrl();
    if (kind == "refused") {
        // The system picks a free port, which is read while the server listens. The server is
        // destroyed at the end of this block, so nothing listens there when the request is sent
        // and the connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        base = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    }
    HttpRequestParams params(base + "v8/api.php?request=ping", "POST");
    params.addVariable("prod_identification", kDeviceId);
    const Outcome outcome = exchange(params);
    QCOMPARE(outcome.stateAfterExecute, 1);
    QCOMPARE(outcome.signalCount, 1);
    QCOMPARE(outcome.stateAfterFinish, 2);
    QCOMPARE(outcome.error, error);
    // The error text has to be empty on success and filled on every failure.
    QCOMPARE(outcome.errorText.isEmpty(), error == QNetworkReply::NoError);
    QCOMPARE(outcome.response, response);
}

void TestHttpRequestWorker::silentServerTimesOut()
{
    VyrClock::setDelayScale(0.01); // 30 s of silence become 300 ms
    m_http->setReply("ping", LocalHttpServer::Reply::silent());
    HttpRequestParams params(m_http->baseUrl() + "v8/api.php?request=ping", "POST");
    const Outcome outcome = exchange(params);
    QCOMPARE(outcome.signalCount, 1);
    QCOMPARE(outcome.stateAfterFinish, 2);
    // A time-out is reported as a cancelled operation, the code Qt gives an aborted reply. The 300
    // ms fall well inside the 10 s of real time that exchange() waits, so the worker's own limit
    // is what ends the request.
    QCOMPARE(outcome.error, QNetworkReply::OperationCanceledError);
    QVERIFY(!outcome.errorText.isEmpty());
    QVERIFY(outcome.response.isEmpty());
}

void TestHttpRequestWorker::replyBeyondItsKindCutOff_data()
{
    QTest::addColumn<qint64>("limit"); // 0: the JSON reply's default
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<bool>("cut");
    // The limits are inclusive: a reply of exactly this size passes and one byte more is cut. The
    // announced rows give the length up front; the others can only be caught by counting the bytes
    // as they arrive.
    const int json = int(HttpRequestWorker::kMaxJsonReplyBytes);
    const qint64 shortReply = HttpRequestWorker::kMaxShortReplyBytes;
    QTest::newRow("JSON reply, announced beyond") << qint64(0) << json + 1 << true << true;
    QTest::newRow("JSON reply, unannounced beyond") << qint64(0) << json + 1 << false << true;
    QTest::newRow("JSON reply at its limit") << qint64(0) << json << true << false;
    QTest::newRow("ping beyond") << shortReply << int(shortReply) + 1 << false << true;
    QTest::newRow("ping at its limit") << shortReply << int(shortReply) << false << false;
}

// A reply larger than its kind can be ends with an error, and nothing of it is kept.
void TestHttpRequestWorker::replyBeyondItsKindCutOff()
{
    QFETCH(qint64, limit);
    QFETCH(int, size);
    QFETCH(bool, announced);
    QFETCH(bool, cut);
    LocalHttpServer::Reply reply = LocalHttpServer::Reply::json(QByteArray(size, 'x'));
    reply.unknownLength = !announced;
    reply.chunkSize = 256 * 1024;
    m_http->setReply("ping", reply);
    HttpRequestParams params(m_http->baseUrl() + "v8/api.php?request=ping", "POST");
    MessageCapture log;
    // Waits up to 30 s instead of 10 because the JSON rows carry a full limit's worth of data.
    const Outcome outcome = exchange(params, 30000, limit);
    QCOMPARE(outcome.signalCount, 1);
    QCOMPARE(outcome.error, cut ? QNetworkReply::UnknownContentError : QNetworkReply::NoError);
    QCOMPARE(outcome.response.size(), cut ? 0 : size);
    QCOMPARE(log.contains("cut off"), cut);
}

void TestHttpRequestWorker::slowTransferIsNotCut()
{
    // 1.5 s without a byte would cut the exchange; the whole transfer lasts longer than that,
    // with a wide margin between its gaps and the limit for a loaded machine.
    VyrClock::setDelayScale(0.05);
    const QByteArray body(64, 'x');
    LocalHttpServer::Reply reply = LocalHttpServer::Reply::json(body);
    // 64 bytes in pairs make 32 chunks, and at 60 ms each that is about 1.9 s. This is past the
    // 1.5 s limit, so the test fails if the limit is measured from the start of the request and
    // not from the last byte received.
    reply.chunkSize = 2;
    reply.chunkGapMs = 60; // about two seconds in all, two bytes every 60 ms
    m_http->setReply("statisticspush", reply);
    HttpRequestParams params(m_http->baseUrl() + "v8/api.php?request=statisticspush", "POST");
    const Outcome outcome = exchange(params);
    QCOMPARE(outcome.signalCount, 1);
    QCOMPARE(outcome.error, QNetworkReply::NoError);
    QCOMPARE(outcome.response, body);
}

void TestHttpRequestWorker::untrustedCertificateFails()
{
    // Without the fixture among the trusted CAs, the local server's certificate is refused.
    const QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    // The default configuration is shared by the whole process, so the change is made on a copy
    // and the original is kept to be put back.
    QSslConfiguration systemOnly = trusting;
    systemOnly.setCaCertificates(QSslConfiguration::systemCaCertificates());
    QSslConfiguration::setDefaultConfiguration(systemOnly);
    MessageCapture log;
    HttpRequestParams params(PlatformAddress::requestUrl("ping"), "POST");
    const Outcome outcome = exchange(params);
    // Put back before the first check, because a failing QCOMPARE returns from the function at
    // once and would leave the later tests without the trusted certificate.
    QSslConfiguration::setDefaultConfiguration(trusting);
    QCOMPARE(outcome.signalCount, 1);
    QCOMPARE(outcome.error, QNetworkReply::SslHandshakeFailedError);
    QVERIFY(outcome.response.isEmpty());
    QVERIFY(log.contains("SSL error"));
    // The handshake fails before any HTTP data is sent, so the server has no request to record.
    QVERIFY(m_https->requests().isEmpty());
}

void TestHttpRequestWorker::serverOnItsOwnThread()
{
    // The way the platform ping waits: short pauses and one round of events, with the
    // server answering from its own thread.
    LocalHttpServer server(LocalHttpServer::Http, LocalHttpServer::OwnThread);
    QVERIFY(server.isListening());
    LocalHttpServer::Reply reply = LocalHttpServer::Reply::json("pong");
    reply.delayMs = 50;
    server.setReply("ping", reply);
    // The query is already in the URL and no variable is added, so the target has to arrive
    // unchanged, without a second '?'.
    HttpRequestParams params(server.baseUrl() + "v8/api.php?request=ping&prod_identification=" + kDeviceId, "GET");
    HttpRequestWorker worker(nullptr, kDeviceId);
    worker.execute(&params);
    QElapsedTimer waited;
    waited.start();
    // Sleeping blocks this thread, so the worker can only advance in processEvents(). The 5 s
    // bound lets the test fail instead of hanging if state 2 is never reached.
    while (worker.state() != 2 && waited.elapsed() < 5000) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
    }
    QCOMPARE(worker.state(), 2);
    QCOMPARE(worker.response, QByteArray("pong"));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().at(0).target, "/v8/api.php?request=ping&prod_identification=" + kDeviceId.toLatin1());
}

void TestHttpRequestWorker::platformRequestTable_data()
{
    QTest::addColumn<int>("row");
    const QVector<PlatformRequest> &table = platformRequests();
    QCOMPARE(table.size(), 12);
    for (int i = 0; i < table.size(); ++i) {
        const PlatformRequest &request = table.at(i);
        // Compares addresses and not contents, so every pair of name and requester has to be
        // unique: with a duplicate, the lookup would return the same row for both and one
        // comparison would fail.
        QCOMPARE(findPlatformRequest(request.name, request.requester), &request);
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(request.name).arg(int(request.requester)))) << i;
    }
}

void TestHttpRequestWorker::platformRequestTable()
{
    // Each request, sent as its row says, reaches the platform base in the row's layout.
    QFETCH(int, row);
    const PlatformRequest &entry = platformRequests().at(row);
    QTemporaryDir dir;
    // The optional key is appended to the URL text and not added as a variable, since a variable
    // would go into the body or behind another '?'.
    QString url = PlatformAddress::requestUrl(entry.name);
    if (!entry.urlQueryKey.isEmpty())
        url += QStringLiteral("&%1=%2").arg(entry.urlQueryKey, kDeviceId);
    HttpRequestParams params(url, entry.method);
    if (!entry.formVariable.isEmpty())
        params.addVariable(entry.formVariable, kDeviceId);
    if (!entry.jsonKey.isEmpty())
        params.setJsonBody(QStringLiteral(R"({ "%1" : [ "%2" ] })").arg(entry.jsonKey, kDeviceId));
    if (!entry.fileVariable.isEmpty())
        params.addFile(entry.fileVariable, writeFile(dir, "stats_upload-0123456789AB.dbz1", "archive"), QString(),
                       entry.fileMimeType);

    const Outcome outcome = exchange(params);
    QCOMPARE(outcome.error, QNetworkReply::NoError);
    // The layout is never set here, so the worker derives it from the method and content. A table
    // row has to name the layout its own fields lead to.
    QCOMPARE(params.layout, entry.layout);
    QCOMPARE(m_https->requests().size(), 1);
    const LocalHttpServer::Request request = m_https->requests().at(0);
    QCOMPARE(request.method, entry.method.toLatin1());
    QCOMPARE(request.name, entry.name);
    QVERIFY(request.target.startsWith("/v8/api.php?request=" + entry.name.toLatin1()));
    const QByteArray contentType = request.header("Content-Type");
    switch (entry.layout) {
    case HttpBodyLayout::Query:
        QVERIFY(contentType.isEmpty());
        break;
    case HttpBodyLayout::UrlEncoded:
        QCOMPARE(contentType, QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.body, entry.formVariable.toLatin1() + '=' + kDeviceId.toLatin1());
        break;
    case HttpBodyLayout::Json:
        QCOMPARE(contentType, QByteArray("application/json"));
        QCOMPARE(request.body, QStringLiteral(R"({"%1":["%2"]})").arg(entry.jsonKey, kDeviceId).toLatin1());
        break;
    // The boundary changes with each request, so only fragments are checked. The device identifier
    // has to be a part's whole value, which means a multipart row needs a form variable besides
    // its file.
    case HttpBodyLayout::Multipart:
        QVERIFY(contentType.startsWith("multipart/form-data; boundary=__"));
        QVERIFY(request.body.contains("name=\"" + entry.fileVariable.toLatin1() + "\""));
        QVERIFY(request.body.contains("\r\n\r\n" + kDeviceId.toLatin1() + "\r\n"));
        break;
    case HttpBodyLayout::NotSet:
        QFAIL("a row must name the layout sent");
    }
    if (!entry.urlQueryKey.isEmpty())
        QVERIFY(request.target.endsWith(QStringLiteral("&%1=%2").arg(entry.urlQueryKey, kDeviceId).toLatin1()));
}

// The .moc include has to stay after the class, because a Q_OBJECT class defined in a .cpp file
// needs its generated code compiled in the same place.
VYR_TEST_CORE_MAIN(TestHttpRequestWorker)
#include "tst_httprequestworker.moc"
