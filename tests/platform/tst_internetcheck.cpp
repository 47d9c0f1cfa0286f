#include "mainwindow.h"

#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "app/shell/progresstasks.h"
#include "cloudsetting.h"
#include "localhttpserver.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "platform/model/httprequestworker.h"
#include "platform/model/platformaddress.h"
#include "platform/model/platformauthentication.h"
#include "windowtestmain.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <memory>

struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
    static QLabel *internetLabel(MainWindow &w) { return w.lblInternet; }
    static ProgressTasks *busyWindow(MainWindow &w) { return w.pBusyWindow; }
    static void openBusyWindow(MainWindow &w, const QString &text) { w.replaceBusyWindow(&w, text); }
    static void closeBusyWindow(MainWindow &w) { w.closeBusyWindow(); }
    static void rebuildMenus(MainWindow &w) { w.createActions(); }
    static QMenu *fileMenu(MainWindow &w) { return w.fileMenu; }
};
using Access = MainWindowTestAccess;

namespace {

const QString kPingTarget = "/v8/api.php?request=ping&prod_identification=000000000000";
const QString kReportTarget = "/v8/api.php?request=report&prod_identification=";
const QByteArray kLog = "the program's log\n";
const QString kSent = "Le rapport a été téléchargé sur le serveur et va être examiné par le S.A.V. Vasktel qui "
                      "vous recontactera.\n";
// The platform answered with an error (and its words): the user's connection is not at fault.
const QString kFailed = "Erreur lors de l'envoi du rapport : la plateforme a répondu par une erreur (HTTP 500) : "
                        "stored.\n\nSi le problème persiste vous pouvez contacter le S.A.V. Vasktel\n";

QString busyText(MainWindow &w)
{
    ProgressTasks *busy = Access::busyWindow(w);
    return busy ? busy->gb57_label_2->text() : QString();
}

// The texts the window's busy window showed while it lived, each once, in order.
class BusyTexts : public QObject
{
public:
    explicit BusyTexts(MainWindow &w)
    {
        connect(&m_timer, &QTimer::timeout, this, [this, &w] {
            const QString text = busyText(w);
            if (!text.isEmpty() && (texts.isEmpty() || texts.last() != text))
                texts << text;
        });
        m_timer.start(2);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

// The part of a multipart body that carries the file: its head line and its content, up to
// the next delimiter (the worker's boundaries begin with "__-").
QByteArray filePart(const QByteArray &body)
{
    const int start = body.indexOf("name=\"uploaded\"");
    return start < 0 ? QByteArray() : body.mid(start, body.indexOf("\r\n--__-", start) - start);
}

class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

// Fires the first of the limits held (the window's own, shorter than the exchange's
// inactivity limit) once the local platform holds a request of that name: a silent
// platform's wait then ends at a moment the test knows, on any machine.
class LimitOnceHeld : public QObject
{
public:
    LimitOnceHeld(const LocalHttpServer &server, const QString &name)
    {
        connect(&m_timer, &QTimer::timeout, this, [this, &server, name] {
            for (const LocalHttpServer::Request &request : server.requests()) {
                if (request.name == name && VyrClock::heldLimits() > 0) {
                    m_fired += VyrClock::fireFirstHeldLimits();
                    m_timer.stop();
                    return;
                }
            }
        });
        m_timer.start(2);
    }
    int fired() const { return m_fired; }

private:
    QTimer m_timer;
    int m_fired = 0;
};

} // namespace

// The window's own platform requests against the local HTTPS server: the ping and the
// internet indicator, the audit report upload with its fallback, the two requests at once.
class TestInternetCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ping_data();
    void ping();
    void pingBusyWindow_data();
    void pingBusyWindow();
    void reportUpload_data();
    void reportUpload();
    void pingDuringUpload_data();
    void pingDuringUpload();
    void reportBehindAuthentication();
    void reportBusyWindowShowsEveryLine_data();
    void reportBusyWindowShowsEveryLine();
    void browserOpensSite();
    void restrictedFileMenu_data();
    void restrictedFileMenu();

private:
    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<MainWindow> window;
};

void TestInternetCheck::init()
{
    server = std::make_unique<LocalHttpServer>(LocalHttpServer::Https);
    QVERIFY(server->isListening());
    PlatformAddress::setForTesting(server->baseUrl(), "127.0.0.1");
    // Real limits: a server that answers never reaches them, however slow the machine (an
    // instrumented build under load). A test whose platform stays silent shortens them.
    VyrClock::setDelayScale(1.0);
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(18, 30, 5)));
    QDir(QORV_LOGDIR()).removeRecursively();
    QVERIFY(QDir().mkpath(QORV_LOGDIR()));
    QFile log(QORV_LOGFILE());
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write(kLog);
    log.close();
    window = std::make_unique<MainWindow>("fr_FR", nullptr, nullptr);
}

void TestInternetCheck::cleanup()
{
    window.reset();
    server.reset();
    setCloudSetting("httpUser", QVariant());
    setCloudSetting("httpPassword", QVariant());
    PlatformAuthentication::forgetHosts();
    VyrClock::setDelayScale(1.0);
    VyrClock::holdLimits(false);
    VyrClock::setFixedNow(QDateTime());
}

void TestInternetCheck::ping_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("reached");
    QTest::addColumn<QString>("accuracyLine");
    QTest::newRow("platform clock ahead") << 200 << false << QByteArray("2026-12-15T17:30:07Z") << true
                                          << "Clock synchronization accuracy (ms) 2000";
    QTest::newRow("body not a date") << 200 << false << QByteArray("pong") << true
                                     << "Clock synchronization accuracy (ms) 0";
    QTest::newRow("server error") << 500 << false << QByteArray("2026-12-15T17:30:07Z") << false << "";
    QTest::newRow("silent platform") << 200 << true << QByteArray() << false << "";
}

void TestInternetCheck::ping()
{
    QFETCH(int, status);
    QFETCH(bool, silent);
    QFETCH(QByteArray, body);
    QFETCH(bool, reached);
    QFETCH(QString, accuracyLine);
    server->setReply("ping", silent ? LocalHttpServer::Reply::silent() : LocalHttpServer::Reply::withStatus(status, body));
    window->setInternet(!reached); // the check must change it

    // A silent platform: the ping's own limit ends the wait once the platform holds the
    // request; the worker's own inactivity limit, held too, is never fired.
    VyrClock::holdLimits(silent);
    LimitOnceHeld limit(*server, "ping");

    MessageCapture messages;
    QCOMPARE(window->pingServer(false), reached);

    QCOMPARE(window->getInternet(), reached);
    QCOMPARE(!Access::internetLabel(*window)->isHidden(), reached);
    QCOMPARE(server->requests().size(), 1);
    QCOMPARE(server->requests().at(0).method, QByteArray("GET"));
    QCOMPARE(QString::fromLatin1(server->requests().at(0).target), kPingTarget);
    QCOMPARE(messages.contains("Server ping [Failed]"), !reached);
    if (reached) {
        QVERIFY2(messages.contains(accuracyLine), qPrintable(messages.lines().join('\n')));
        QCOMPARE(Access::frame(*window).answerText(), QString::fromLatin1(body));
    }
    if (silent) {
        // The ping's own limit ended the wait, not the worker's longer time-out, and the
        // worker went with it: no late completion can reach the window.
        QCOMPARE(limit.fired(), 1);
        QVERIFY(!messages.contains("http request error occurred:"));
        QVERIFY(window->findChildren<HttpRequestWorker *>().isEmpty());
    }
}

void TestInternetCheck::pingBusyWindow_data()
{
    QTest::addColumn<bool>("manual");
    QTest::newRow("manual check, a busy window of its own") << true;
    QTest::newRow("start-up check, another operation's window") << false;
}

void TestInternetCheck::pingBusyWindow()
{
    QFETCH(bool, manual);
    LocalHttpServer::Reply late = LocalHttpServer::Reply::text("pong");
    late.delayMs = 50;
    server->setReply("ping", late);
    if (!manual)
        Access::openBusyWindow(*window, "Another operation");
    ProgressTasks *before = Access::busyWindow(*window);

    BusyTexts during(*window);
    QVERIFY(manual ? window->pingServer() : window->pingServer(false));

    QCOMPARE(during.texts.last(), QStringLiteral("Contrôle connexion serveur Vasktel"));
    if (manual) {
        QVERIFY(!Access::busyWindow(*window));
    } else {
        QCOMPARE(Access::busyWindow(*window), before);
        QCOMPARE(busyText(*window), QStringLiteral("Contrôle connexion serveur Vasktel"));
        Access::closeBusyWindow(*window);
    }
}

void TestInternetCheck::reportUpload_data()
{
    QTest::addColumn<QString>("unid");
    QTest::addColumn<bool>("reportBlocked"); // a folder where the report file goes
    QTest::addColumn<bool>("logPresent");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("sentName"); // empty: nothing sent
    QTest::addColumn<QString>("box");

    const QString report = "261215-183005-0123456789AB.log";
    QTest::newRow("report sent") << "0123456789AB" << false << true << 200 << report << kSent;
    QTest::newRow("report not written, log sent") << "0123456789AB" << true << true << 200 << "log.txt" << kSent;
    QTest::newRow("identification leading out of the folder")
        << "../../0123456789" << false << true << 200 << "log.txt" << kSent;
    QTest::newRow("upload refused") << "0123456789AB" << false << true << 500 << report << kFailed;
    QTest::newRow("nothing to send") << "0123456789AB" << true << false << 200 << ""
                                     << "Le rapport d'audit n'a pas pu être préparé dans " + QORV_LOGDIR()
                                            + " ; rien n'a été envoyé.\n";
}

void TestInternetCheck::reportUpload()
{
    QFETCH(QString, unid);
    QFETCH(bool, reportBlocked);
    QFETCH(bool, logPresent);
    QFETCH(int, status);
    QFETCH(QString, sentName);
    QFETCH(QString, box);
    Access::frame(*window).setUnid(unid);
    const QString reportPath = QORV_LOGDIR() + "261215-183005-" + unid + ".log";
    if (reportBlocked)
        QVERIFY(QDir().mkpath(reportPath));
    if (!logPresent)
        QVERIFY(QFile::remove(QORV_LOGFILE()));
    LocalHttpServer::Reply reply = LocalHttpServer::Reply::withStatus(status, "stored");
    reply.delayMs = 50;
    server->setReply("report", reply);

    BusyTexts during(*window);
    ModalAnswer outcome(QMessageBox::Ok);
    // The summary offers the button once a ping reached the platform.
    window->gb53_toolButton_4->setEnabled(true);
    window->gb53_toolButton_4->click();

    QVERIFY(outcome.answered());
    QCOMPARE(outcome.text(), box);
    QCOMPARE(outcome.title(), QStringLiteral("Vyrcom"));
    QVERIFY(!Access::busyWindow(*window));
    if (sentName.isEmpty()) {
        QVERIFY(server->requests().isEmpty());
        return;
    }
    QCOMPARE(during.texts.last(), "Téléchargement du rapport 261215-183005-" + unid + ".log sur le serveur ...");
    QCOMPARE(server->requests().size(), 1);
    const LocalHttpServer::Request request = server->requests().at(0);
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(QString::fromLatin1(request.target), kReportTarget);
    QVERIFY(request.header("Content-Type").startsWith("multipart/form-data; boundary="));
    QVERIFY(request.body.contains("name=\"prod_identification\"\r\nContent-Type: text/plain\r\n\r\n" + unid.toUtf8()
                                  + "\r\n"));
    const QByteArray part = filePart(request.body);
    QVERIFY2(part.startsWith("name=\"uploaded\"; filename=\"" + sentName.toUtf8()
                             + "\"\r\nContent-Type: text/plain\r\n"),
             part.left(200).constData());
    if (sentName == "log.txt") {
        QVERIFY(part.endsWith("\r\n\r\n" + kLog));
    } else {
        QFile written(reportPath);
        QVERIFY(written.open(QIODevice::ReadOnly)); // left in the log folder
        const QByteArray content = written.readAll();
        QVERIFY(part.endsWith("\r\n\r\n" + content));
        QVERIFY(content.contains("Vyrcom revision 5.58 du 2025-10-13"));
        QVERIFY(content.contains(kLog));
    }
    // Nothing was written outside the log folder.
    QVERIFY(!QFile::exists(QORV_LOGDIR() + "../../0123456789.log"));
}

void TestInternetCheck::pingDuringUpload_data()
{
    QTest::addColumn<int>("uploadStatus");
    QTest::addColumn<bool>("pingAnswered");
    QTest::addColumn<QString>("box");
    // Above 0: the platform answers the ping only this long after it came, which is after
    // the upload's answer (the ping comes once the upload is held, which is answered sooner).
    QTest::addColumn<int>("pingAnswerMs");
    QTest::newRow("upload stored, ping answered") << 200 << true << kSent << 0;
    QTest::newRow("upload stored, ping unanswered") << 200 << false << kSent << 0;
    QTest::newRow("upload refused, ping answered") << 500 << true << kFailed << 0;
    QTest::newRow("upload refused, ping answered after it") << 500 << true << kFailed << 600;
}

void TestInternetCheck::pingDuringUpload()
{
    QFETCH(int, uploadStatus);
    QFETCH(bool, pingAnswered);
    QFETCH(QString, box);
    QFETCH(int, pingAnswerMs);
    Access::frame(*window).setUnid("0123456789AB");
    LocalHttpServer::Reply upload = LocalHttpServer::Reply::withStatus(uploadStatus, "stored");
    upload.delayMs = 300;
    server->setReply("report", upload);
    LocalHttpServer::Reply ping = pingAnswered ? LocalHttpServer::Reply::text("pong") : LocalHttpServer::Reply::silent();
    ping.delayMs = pingAnswerMs;
    server->setReply("ping", ping);

    // The ping starts once the platform holds the whole upload and before it answers; an
    // unanswered ping ends when its limit is fired, once the platform holds it too (the
    // upload has no limit of its own).
    VyrClock::holdLimits(!pingAnswered);
    LimitOnceHeld limit(*server, "ping");
    bool pingResult = !pingAnswered;
    QTimer uploadReceived;
    connect(&uploadReceived, &QTimer::timeout, [&] {
        if (server->requests().isEmpty())
            return;
        uploadReceived.stop();
        pingResult = window->pingServer();
    });
    uploadReceived.start(2);
    ModalAnswer outcome(QMessageBox::Ok);
    window->pushReport();

    QCOMPARE(pingResult, pingAnswered);
    QCOMPARE(window->getInternet(), pingAnswered);
    QCOMPARE(limit.fired(), pingAnswered ? 0 : 1);
    QVERIFY(outcome.answered());
    QCOMPARE(outcome.text(), box);
    QStringList names;
    for (const LocalHttpServer::Request &request : server->requests())
        names << request.name;
    QCOMPARE(names, QStringList({"report", "ping"})); // the report whole, then the ping
    QFile report(QORV_LOGDIR() + "261215-183005-0123456789AB.log");
    QVERIFY(report.open(QIODevice::ReadOnly));
    QVERIFY(filePart(server->requests().at(0).body).endsWith(report.readAll()));
}

void TestInternetCheck::reportBehindAuthentication()
{
    setCloudSetting("httpUser", "operator");
    setCloudSetting("httpPassword", "s3cret-pw");
    const QByteArray credentials = "Basic " + QByteArray("operator:s3cret-pw").toBase64();
    LocalHttpServer::Reply ping = LocalHttpServer::Reply::text("pong");
    ping.challengeRealm = "vyrweb";
    server->setReply("ping", ping);
    LocalHttpServer::Reply report = LocalHttpServer::Reply::text("stored");
    report.challengeRealm = "vyrweb";
    server->setReply("report", report);
    // A log of 88 KB makes a report of as much: it must leave once, not twice.
    QFile log(QORV_LOGFILE());
    QVERIFY(log.open(QIODevice::WriteOnly));
    for (int line = 0; line < 1100; ++line)
        log.write(QByteArray(79, 'x') + '\n');
    log.close();
    Access::frame(*window).setUnid("0123456789AB");

    MessageCapture messages;
    QVERIFY(window->pingServer(false));
    QCOMPARE(server->requests().size(), 2); // the first challenge of the session
    server->clearRequests();
    ModalAnswer outcome(QMessageBox::Ok);
    window->pushReport();
    QVERIFY(outcome.answered());
    QCOMPARE(outcome.text(), kSent);
    const QList<LocalHttpServer::Request> requests = server->requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).name, QString("report"));
    QCOMPARE(requests.at(0).header("Authorization"), credentials);
    QVERIFY(requests.at(0).body.size() > 88000);
    // And the next ping of the session goes once too.
    server->clearRequests();
    QVERIFY(window->pingServer(false));
    QCOMPARE(server->requests().size(), 1);
    QVERIFY(!messages.contains("s3cret-pw"));
}

void TestInternetCheck::reportBusyWindowShowsEveryLine_data()
{
    QTest::addColumn<bool>("theme");
    QTest::newRow("the program's theme") << true;
    QTest::newRow("no style sheet") << false;
}

void TestInternetCheck::reportBusyWindowShowsEveryLine()
{
    QFETCH(bool, theme);
    if (theme) {
        QFile sheet(":/images/themes/glossy.qss");
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()));
    }
    Access::frame(*window).setUnid("0123456789AB");
    LocalHttpServer::Reply reply = LocalHttpServer::Reply::text("stored");
    reply.delayMs = 100;
    server->setReply("report", reply);
    // What the busy window showed of the upload's text: each line whole, inside the window.
    QString shown;
    bool whole = true;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, [&] {
        ProgressTasks *busy = Access::busyWindow(*window);
        if (!busy || !busy->gb57_label_2->text().startsWith("Téléchargement du rapport"))
            return;
        QLabel *label = busy->gb57_label_2;
        shown = label->text();
        whole = whole && label->heightForWidth(label->width()) <= label->height()
                && busy->rect().contains(label->geometry());
    });
    sampler.start(2);
    ModalAnswer outcome(QMessageBox::Ok);
    window->pushReport();
    sampler.stop();
    qApp->setStyleSheet(QString());
    QVERIFY(outcome.answered());
    QCOMPARE(shown, QString("Téléchargement du rapport 261215-183005-0123456789AB.log sur le serveur ..."));
    QVERIFY(whole);
}

void TestInternetCheck::browserOpensSite()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    window->vOpenBrowser();
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl(PlatformAddress::siteUrl())});
}

void TestInternetCheck::restrictedFileMenu_data()
{
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("full menu") << false
                               << QStringList{"&Ouvrir", "Enregi&strer", "&Réinitialiser", "&Paramètrage",
                                              "&Langue", "&Effacer", "E&xit"};
    QTest::newRow("restricted") << true << QStringList{"&Langue", "&Effacer", "E&xit"};
}

void TestInternetCheck::restrictedFileMenu()
{
    QFETCH(bool, restricted);
    QFETCH(QStringList, texts);
    QVERIFY(!window->isMenuRestricted()); // cleared by the constructor
    window->setMenuRestricted(restricted);
    Access::rebuildMenus(*window);
    QStringList shown;
    for (QAction *action : Access::fileMenu(*window)->actions())
        shown << action->text();
    QCOMPARE(shown, texts);
}

VYR_WINDOW_TEST_MAIN(TestInternetCheck)
#include "tst_internetcheck.moc"
