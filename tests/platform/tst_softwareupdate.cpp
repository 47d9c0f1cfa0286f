#include "mainwindow.h"

#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "app/shell/progresstasks.h"
#include "cloudsetting.h"
#include "localhttpserver.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "platform/model/platformaddress.h"
#include "platform/model/platformauthentication.h"
#include "windowtestmain.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>
#include <memory>

struct MainWindowTestAccess
{
    static ProgressTasks *busyWindow(MainWindow &w) { return w.pBusyWindow; }
};

namespace {

// The fake installer: it tells where it runs and leaves a marker there.
const QByteArray kInstaller = "#!/bin/sh\necho \"fake installer in $(pwd -P)\"\necho ran > installer-ran\n";
const char kMarker[] = "installer-ran";
const QByteArray kOldLog = "log of the session that runs the update\n";

QString sha1(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

QByteArray revisionReply(const QString &version, const QString &url, const QString &signature)
{
    return QStringLiteral(R"({ "version" : "%1", "homepage" : "https://www.vyrweb.example/notes", )"
                          R"("repository" : { "url" : "%2", "signature" : "%3" } })")
        .arg(version, url, signature)
        .toUtf8();
}

// Every file of the log folder but the installer file, with its content.
QMap<QString, QByteArray> logFolderFiles()
{
    QMap<QString, QByteArray> files;
    QDirIterator it(QORV_LOGDIR(), QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path == QORV_INSTALLERFILE())
            continue;
        QFile file(path);
        files.insert(it.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
    }
    return files;
}

// Answers the update question with the button of the given text and the box that may
// follow it with OK, keeping the texts of both.
class UpdateBoxes
{
public:
    // beforeAnswer runs while the question is shown: the revision reply is in, the download
    // not yet asked for.
    explicit UpdateBoxes(const QString &answer, std::function<void()> beforeAnswer = {})
        : m_question(std::make_unique<ModalAnswer>(
              [this, answer, beforeAnswer](QWidget *modal) {
                  if (beforeAnswer)
                      beforeAnswer();
                  m_followUp = std::make_unique<ModalAnswer>(QMessageBox::Ok, 20000);
                  for (QPushButton *button : modal->findChildren<QPushButton *>()) {
                      if (button->text() == answer) {
                          button->click();
                          return;
                      }
                  }
                  ModalAnswer::press(modal, QMessageBox::Ok);
              },
              20000))
    {
    }
    QString question() const { return m_question->answered() ? m_question->text() : QString(); }
    QString followUp() const { return m_followUp && m_followUp->answered() ? m_followUp->text() : QString(); }

private:
    std::unique_ptr<ModalAnswer> m_question;
    std::unique_ptr<ModalAnswer> m_followUp;
};

} // namespace

// The software update against the local HTTPS server, with a shell script as the installer.
class TestSoftwareUpdate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void update_data();
    void update();
    void existingInstallerRemovedFirst();
    void updateBehindAuthentication_data();
    void updateBehindAuthentication();
    void failedRevisionRequestIsTold();

private:
    std::unique_ptr<LocalHttpServer> server;
};

void TestSoftwareUpdate::init()
{
    server = std::make_unique<LocalHttpServer>(LocalHttpServer::Https);
    QVERIFY(server->isListening());
    PlatformAddress::setForTesting(server->baseUrl(), "127.0.0.1");
    QDir(QORV_LOGDIR()).removeRecursively();
    QVERIFY(QDir().mkpath(QORV_LOGDIR()));
    QFile log(QORV_LOGFILE());
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write(kOldLog);
}

void TestSoftwareUpdate::cleanup()
{
    server.reset();
    VyrClock::setDelayScale(1.0);
    VyrClock::holdLimits(false);
    setCloudSetting("httpUser", QVariant());
    setCloudSetting("httpPassword", QVariant());
    PlatformAuthentication::forgetHosts();
}

void TestSoftwareUpdate::update_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("path");      // of the installer address, after the base
    QTest::addColumn<QString>("signature"); // "good", "GOOD" (upper case) or a literal
    QTest::addColumn<bool>("stalls");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("started");

    QTest::newRow("matching download") << "5.60" << "download/vyrsetup" << "good" << false << "Oui" << true
                                       << false << true;
    QTest::newRow("signature in upper case") << "5.58.1" << "download/vyrsetup" << "GOOD" << false << "Oui"
                                             << true << false << true;
    QTest::newRow("SHA-1 mismatch") << "5.60" << "download/vyrsetup" << "0000000000000000000000000000000000000000"
                                    << false << "Oui" << true << true << false;
    QTest::newRow("signature with blanks") << "5.60" << "download/vyrsetup" << " good " << false << "Oui" << true
                                           << true << false;
    QTest::newRow("address ending with /") << "5.60" << "download/" << "good" << false << "Oui" << true << true
                                           << false;
    QTest::newRow("address naming the log file") << "5.60" << "download/log.txt" << "good" << false << "Oui"
                                                 << true << true << false;
    QTest::newRow("stalled download") << "5.60" << "download/vyrsetup" << "good" << true << "Oui" << true << true
                                      << false;
    QTest::newRow("user answers Non") << "5.60" << "download/vyrsetup" << "good" << false << "Non" << true << false
                                      << false;
    QTest::newRow("offered version older") << "5.6" << "download/vyrsetup" << "good" << false << "Oui" << false
                                           << false << false;
}

void TestSoftwareUpdate::update()
{
    QFETCH(QString, version);
    QFETCH(QString, path);
    QFETCH(QString, signature);
    QFETCH(bool, stalls);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(bool, warned);
    QFETCH(bool, started);

    if (signature == "good")
        signature = sha1(kInstaller);
    else if (signature == "GOOD")
        signature = sha1(kInstaller).toUpper();
    else if (signature == " good ")
        signature = " " + sha1(kInstaller) + " ";
    server->setReply("revision", LocalHttpServer::Reply::json(revisionReply(version, server->baseUrl() + path, signature)));
    LocalHttpServer::Reply installer = LocalHttpServer::Reply::text(kInstaller);
    installer.contentType = "application/octet-stream";
    installer.chunkSize = stalls ? 10 : 16;
    installer.chunkGapMs = stalls ? 60000 : 20;
    server->setReply("/download/vyrsetup", installer);
    // Whatever a server sends under another name must not land in that file.
    server->setReply("/download/log.txt", LocalHttpServer::Reply::text("overwritten"));

    MainWindow window("fr_FR", nullptr, nullptr);
    const QMap<QString, QByteArray> before = logFolderFiles();
    const QRegularExpression progress("^Téléchargement en cours : \\d+\\.\\d\\d%$");
    QStringList busyTexts;
    int limitsFired = 0;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, [&] {
        ProgressTasks *busy = MainWindowTestAccess::busyWindow(window);
        if (!busy)
            return;
        busyTexts << busy->gb57_label_2->text();
        // The server holds the download and the window shows its progress: the download's
        // inactivity limit ends the wait now, whatever the pace of the machine. Fired once: a
        // limit the download restarts before it has ended is the same wait's.
        if (stalls && limitsFired == 0 && progress.match(busyTexts.constLast()).hasMatch()
            && server->requests().size() == 2 && VyrClock::heldLimits() > 0)
            limitsFired += VyrClock::fireHeldLimits();
    });
    sampler.start(5);

    // The revision request keeps its real limit, which an answering server never reaches
    // however slow the machine. The download's inactivity limit is held: a moving transfer
    // never meets it, a stalled one meets it once the server holds it. The progress is
    // shown every 1 ms where the server stalls and every 10 ms where it sends a chunk every
    // 20 ms.
    UpdateBoxes boxes(answer, [stalls] {
        VyrClock::setDelayScale(stalls ? 0.005 : 0.05);
        VyrClock::holdLimits(true);
    });
    const bool result = window.softwareUpdate();
    sampler.stop();
    QVERIFY2(limitsFired == (stalls ? 1 : 0), qPrintable(QStringLiteral("%1 limits fired").arg(limitsFired)));

    QCOMPARE(result, started);
    QCOMPARE(!boxes.question().isEmpty(), asked);
    if (asked)
        QCOMPARE(boxes.question(), QStringLiteral("Une nouvelle version de l'application est disponible : %1\n"
                                                  "Souhaitez-vous mettre à jour votre logiciel ?\n\n")
                                       .arg(version));
    QCOMPARE(boxes.followUp(), warned ? QStringLiteral("Une erreur est survenue pendant le téléchargement, veuillez "
                                                       "réessayer ultérieurement ou contacter votre support "
                                                       "technique.")
                                      : QString());
    QVERIFY(!MainWindowTestAccess::busyWindow(window));
    const bool downloaded = asked && answer == "Oui";
    QCOMPARE(server->requests().size(), downloaded ? 2 : 1);
    if (downloaded) {
        QCOMPARE(server->requests().at(1).target, ("/" + path).toUtf8());
        // Only the installer comes in chunks long enough for the progress to be shown; the
        // other addresses answer at once.
        if (path == "download/vyrsetup") {
            QVERIFY2(!busyTexts.filter(progress).isEmpty(), qPrintable(busyTexts.join(" | ")));
        }
    }

    const QString marker = QORV_LOGDIR() + kMarker;
    if (started) {
        QCOMPARE(server->requests().at(1).method, QByteArray("GET"));
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(marker); }, 10000));
        QVERIFY(QFileInfo(QORV_INSTALLERFILE()).isExecutable());
        // Its output goes after the log of this session, in the log folder it runs in.
        const QString expectedLog = QString::fromUtf8(kOldLog) + "fake installer in "
                                    + QDir(QORV_LOGDIR()).canonicalPath() + "\n";
        QVERIFY(QTest::qWaitFor([&] {
            QFile log(QORV_LOGFILE());
            return log.open(QIODevice::ReadOnly) && QString::fromUtf8(log.readAll()) == expectedLog;
        }, 10000));
    } else {
        QTest::qWait(100); // an installer started by mistake would leave its marker by now
        QVERIFY(!QFile::exists(marker));
        QCOMPARE(logFolderFiles(), before);
    }
}

void TestSoftwareUpdate::existingInstallerRemovedFirst()
{
    QFile old(QORV_INSTALLERFILE());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("left by an earlier check");
    old.close();
    server->setReply("revision", LocalHttpServer::Reply::json(R"({ "version" : "5.58" })"));

    MainWindow window("fr_FR", nullptr, nullptr);
    QVERIFY(!window.softwareUpdate());
    QVERIFY(!QFile::exists(QORV_INSTALLERFILE()));
}

void TestSoftwareUpdate::updateBehindAuthentication_data()
{
    QTest::addColumn<QString>("installerHost");
    QTest::addColumn<bool>("started");
    // The revision reply names the installer's address: a platform host gets the credentials
    // it asked for, any other host never.
    QTest::newRow("installer on the platform's host") << "127.0.0.1" << true;
    QTest::newRow("installer on another host") << "localhost" << false;
}

void TestSoftwareUpdate::updateBehindAuthentication()
{
    QFETCH(QString, installerHost);
    QFETCH(bool, started);
    setCloudSetting("httpUser", "operator");
    setCloudSetting("httpPassword", "s3cret-pw");
    const QByteArray credentials = "Basic " + QByteArray("operator:s3cret-pw").toBase64();
    const QString installerUrl = QString("https://%1:%2/download/vyrsetup").arg(installerHost).arg(server->port());
    LocalHttpServer::Reply revision = LocalHttpServer::Reply::json(revisionReply("5.60", installerUrl, sha1(kInstaller)));
    revision.challengeRealm = "vyrweb";
    server->setReply("revision", revision);
    LocalHttpServer::Reply installer = LocalHttpServer::Reply::text(kInstaller);
    installer.contentType = "application/octet-stream";
    installer.challengeRealm = "vyrweb";
    server->setReply("/download/vyrsetup", installer);

    MessageCapture log;
    MainWindow window("fr_FR", nullptr, nullptr);
    UpdateBoxes boxes("Oui");
    QCOMPARE(window.softwareUpdate(), started);
    QVERIFY(!boxes.question().isEmpty()); // the update is offered
    QCOMPARE(!boxes.followUp().isEmpty(), !started);

    QList<LocalHttpServer::Request> requests = server->requests();
    QStringList seen;
    for (const LocalHttpServer::Request &request : requests)
        seen << request.name + (request.header("Authorization").isEmpty() ? "" : " with credentials");
    // The first challenge is answered; the download of the platform's host goes with them.
    QCOMPARE(seen, (QStringList{"revision", "revision with credentials",
                                started ? "/download/vyrsetup with credentials" : "/download/vyrsetup"}));
    QCOMPARE(requests.at(1).header("Authorization"), credentials);
    if (started)
        QVERIFY(QTest::qWaitFor([] { return QFile::exists(QORV_LOGDIR() + kMarker); }, 10000));
    else
        QVERIFY(!QFile::exists(QORV_LOGDIR() + kMarker));

    // The next check of the session: one request, its credentials sent at once.
    server->clearRequests();
    revision.body = R"({ "version" : "5.58" })";
    server->setReply("revision", revision);
    QVERIFY(!window.softwareUpdate());
    requests = server->requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).header("Authorization"), credentials);
    QVERIFY(!log.contains("s3cret-pw"));
    QFile::remove(QORV_LOGDIR() + kMarker);
}

void TestSoftwareUpdate::failedRevisionRequestIsTold()
{
    // A platform asking for credentials the settings do not hold: no offer, and the user is told why.
    LocalHttpServer::Reply revision = LocalHttpServer::Reply::json(R"({ "version" : "5.60" })");
    revision.challengeRealm = "vyrweb";
    server->setReply("revision", revision);
    MainWindow window("fr_FR", nullptr, nullptr);
    ModalAnswer box(QMessageBox::Ok, 20000);
    QVERIFY(!window.softwareUpdate());
    QVERIFY(box.answered());
    QVERIFY2(box.text().startsWith("La recherche des mises à jour n'a pas abouti : "), qPrintable(box.text()));
    QVERIFY(box.text().size() > QString("La recherche des mises à jour n'a pas abouti : ").size());
    QCOMPARE(server->requests().size(), 1);
}

VYR_WINDOW_TEST_MAIN(TestSoftwareUpdate)
#include "tst_softwareupdate.moc"
