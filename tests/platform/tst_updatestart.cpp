/*
 * Runs the start-up in a separate process and judges it from outside, by its exit code, its
 * output, the requests the local server received and a file the installer leaves behind. The
 * settings file and the server's replies have to be in place before the process starts, because it
 * uses them straight away. Two environment variables tell it which home and which server to use,
 * and it refuses to run without them.
 */
#include "app/core/apppaths.h"
#include "localhttpserver.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QSettings>

// vyrcom's start-up, as a program of its own in this test's temporary home (a settings file
// present, so not a first start), against a platform that answers the ping and offers a
// newer version: the installer is fetched, checked and started, and the program ends with
// exit code 0 before its window shows.
class TestUpdateStart : public QObject
{
    Q_OBJECT

private slots:
    void updateAtStartEndsTheProgram();
};

void TestUpdateStart::updateAtStartEndsTheProgram()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
    {
        QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
        settings.setValue("window/pos", QPoint(200, 100));
        // QSettings writes lazily; sync() puts the file on disk now, so that the other process
        // finds it and status() can report a write error.
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }

    // waitForFinished() below blocks this thread without running its event loop, so the server
    // needs a thread of its own to answer meanwhile.
    LocalHttpServer server(LocalHttpServer::Https, LocalHttpServer::OwnThread);
    QVERIFY(server.isListening());
    const QByteArray installer = "#!/bin/sh\necho ran > installer-ran\n";
    // Computed from the script itself, so the signature still fits when the script is changed.
    const QByteArray signature = QCryptographicHash::hash(installer, QCryptographicHash::Sha1).toHex();
    server.setReply("ping", LocalHttpServer::Reply::text("2026-12-15T18:00:00Z"));
    server.setReply("revision", LocalHttpServer::Reply::json(
                                    R"({ "version" : "5.60", "repository" : { "url" : ")"
                                    + server.baseUrl().toUtf8() + R"(download/vyrsetup", "signature" : ")"
                                    + signature + R"(" } })"));
    server.setReply("/download/vyrsetup", LocalHttpServer::Reply::text(installer));

    QProcess vyrcom;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The started program compares this value with its own HOME and exits with code 2 when they
    // differ.
    environment.insert("VYR_UPDATE_TEST_HOME", qEnvironmentVariable("HOME"));
    environment.insert("VYR_UPDATE_TEST_BASE", server.baseUrl());
    environment.remove("QTDIR");
    vyrcom.setProcessEnvironment(environment);
    vyrcom.start(UPDATESTART_BINARY, QStringList());
    QVERIFY(vyrcom.waitForFinished(60000));
    // Read before the verdict so that the end of it can explain a failure, for instance the line
    // printed when the main window shows and the exit code is 3.
    const QByteArray errors = vyrcom.readAllStandardError();
    QVERIFY2(vyrcom.exitStatus() == QProcess::NormalExit && vyrcom.exitCode() == 0,
             errors.right(2000).constData());
    QCOMPARE(vyrcom.readAllStandardOutput(),
             QByteArray("question: Une nouvelle version de l'application est disponible : 5.60 "
                        "Souhaitez-vous mettre à jour votre logiciel ?\n"));

    const QList<LocalHttpServer::Request> requests = server.requests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests.at(0).target, QByteArray("/v8/api.php?request=ping&prod_identification=000000000000"));
    QCOMPARE(requests.at(1).target, QByteArray("/v8/api.php?request=revision"));
    QCOMPARE(requests.at(2).target, QByteArray("/download/vyrsetup"));
    // The program may end before the installer has run, hence the polling. The script writes to a
    // relative path, so finding the file here also shows that it was started in the log directory.
    QVERIFY(QTest::qWaitFor([] { return QFile::exists(QORV_LOGDIR() + "installer-ran"); }, 10000));
}

VYR_TEST_MAIN(TestUpdateStart)
#include "tst_updatestart.moc"
