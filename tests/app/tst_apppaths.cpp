/*
 * Checks the application's path values and the folder tree that checkDirectories creates, on the
 * real file system. Before each test function or data row, init() removes both vyrcom trees and
 * sets the roots again, so a test that needs an existing tree builds it itself. MessageCapture
 * collects the logged lines, each as a level, a tab and the text, and the tests compare them
 * exactly. expectedDirectories() is the shared reference for which folders must exist and in which
 * order they are logged.
 */
#include "apppaths.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// QtTest runs the private slots in the order declared here and recognises init() and the _data
// function by their names.
class TestAppPaths : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rootsFollowStandardLocations();
    void derivedValues_data();
    void derivedValues();
    void bridgeProfile();
    void firstRunCreatesTree();
    void secondRunOnlyChecks();
    void fileInPlaceOfDirectory();
    void unwritableDocumentsRoot();

private:
    QStringList expectedDirectories() const;
};

void TestAppPaths::init()
{
    // Both trees go with all they hold, wherever the standard locations point, so no folder from
    // an earlier test is found.
    QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/vyrcom").removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vyrcom").removeRecursively();
    QVERIFY(setApplicationRoots());
}

// The order matters: secondRunOnlyChecks compares the log with this list line by line. The raw
// statistics folder is left out because the check does not create it.
QStringList TestAppPaths::expectedDirectories() const
{
    return {QORV_DOCROOT(), QORV_DATAROOT(), QORV_LOGDIR(), QORV_STATSDIR(), QORV_SHAREDIR(),
            QORV_CONFIGDIR(), QORV_DATADIR(), QORV_FONTSDIR(), QORV_LANGDIR(), QORV_CACHEDIR(),
            QORV_DOCDIR()};
}

void TestAppPaths::rootsFollowStandardLocations()
{
    QCOMPARE(QORV_DOCROOT(), QDir::homePath() + "/Documents/vyrcom/");
    QCOMPARE(QORV_DATAROOT(), QDir::homePath() + "/.local/share/vyrcom/");
}

void TestAppPaths::derivedValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    MessageCapture quiet;
    // Runs before the rows are added, since each row copies its path value at that moment.
    checkDirectories();
    const QString doc = QORV_DOCROOT();
    const QString data = QORV_DATAROOT();
    QTest::newRow("config") << QORV_CONFIGDIR() << doc + "configuration/";
    QTest::newRow("stats") << QORV_STATSDIR() << doc + "stats/";
    QTest::newRow("share") << QORV_SHAREDIR() << doc + "share/";
    QTest::newRow("data") << QORV_DATADIR() << data + "data/";
    QTest::newRow("rawstats") << QORV_RAWSTATSDIR() << data + "statistiques format brut/";
    QTest::newRow("log") << QORV_LOGDIR() << data + "log/";
    QTest::newRow("cache") << QORV_CACHEDIR() << data + "cache/";
    QTest::newRow("doc") << QORV_DOCDIR() << data + "documentation/";
    QTest::newRow("lang") << QORV_LANGDIR() << data + "lang/";
    QTest::newRow("fonts") << QORV_FONTSDIR() << data + "fonts/";
    QTest::newRow("logfile") << QORV_LOGFILE() << data + "log/log.txt";
    QTest::newRow("settings") << QORV_SETTINGSFILE() << doc + "configuration/vyrcom.ini";
    QTest::newRow("installer") << QORV_INSTALLERFILE() << data + "log/vyrsetup";
    QTest::newRow("devices") << QORV_DEVICESFILE() << data + "data/devices.bin";
    QTest::newRow("connection") << QORV_CONNECTIONFILE() << data + "data/connection.bin";
    QTest::newRow("recordkey") << QORV_RECORDKEYFILE() << data + "data/log.bin";
    QTest::newRow("database") << QORV_DATABASEFILE() << data + "data/vyrxx.db";
}

void TestAppPaths::derivedValues()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(value, expected);
}

void TestAppPaths::bridgeProfile()
{
    MessageCapture quiet;
    // Emptied beforehand, so that finding it still empty after the call shows the bridge profile
    // does not set the database path.
    QORV_DATABASEFILE().clear();
    checkDirectories(PathProfile::Bridge);
    QCOMPARE(QORV_LOGFILE(), QORV_DATAROOT() + "log/log_ble.txt");
    QVERIFY(QORV_DATABASEFILE().isEmpty());
    for (const QString &dir : expectedDirectories())
        QVERIFY2(QFileInfo(dir).isDir(), qPrintable(dir));
    // Sets the database path again, so later tests do not meet the emptied value.
    checkDirectories(PathProfile::Vyrcom);
}

void TestAppPaths::firstRunCreatesTree()
{
    // Capturing proves the lines go to the installed handler, never to the log file.
    MessageCapture capture;
    checkDirectories();
    const QStringList lines = capture.lines();
    QCOMPARE(lines.first(), QString("debug\tVerifying application directories..."));
    for (const QString &dir : expectedDirectories()) {
        QVERIFY2(QFileInfo(dir).isDir(), qPrintable(dir));
        // The doubled spaces and the quotes belong to the logged text and must match exactly.
        QVERIFY(lines.contains(QString("debug\tChecking directory  \"%1\"  missing").arg(dir)));
        QVERIFY(lines.contains(QString("debug\tNew directory  \"%1\"  created").arg(dir)));
    }
    // One opening line plus three for each of the 11 folders makes 34, so a line about any further
    // folder would fail here.
    QCOMPARE(lines.size(), 1 + 3 * 11);
    // This path has a value, as derivedValues shows, but having one does not mean the folder is
    // made.
    QVERIFY(!QFileInfo::exists(QORV_RAWSTATSDIR()));
    QVERIFY(!QFileInfo::exists(QORV_LOGFILE()));
}

void TestAppPaths::secondRunOnlyChecks()
{
    {
        // The inner scope ends this capture before the next one starts, keeping the lines of the
        // creating run out of the comparison.
        MessageCapture quiet;
        checkDirectories();
    }
    MessageCapture capture;
    checkDirectories();
    QStringList expected{"debug\tVerifying application directories..."};
    for (const QString &dir : expectedDirectories())
        expected << QString("debug\tChecking directory  \"%1\"").arg(dir);
    QCOMPARE(capture.lines(), expected);
}

void TestAppPaths::fileInPlaceOfDirectory()
{
    QVERIFY(QDir().mkpath(QORV_DATAROOT()));
    // A plain file takes the name the log folder needs, so creating that folder fails whatever the
    // user's permissions.
    QFile blocker(QORV_DATAROOT() + "log");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    MessageCapture capture;
    checkDirectories();
    QVERIFY(capture.lines().contains(
        QString("critical\tNew directory creation  \"%1\"  Failed").arg(QORV_LOGDIR())));
    QVERIFY(QFileInfo(QORV_CACHEDIR()).isDir()); // the check goes on
}

void TestAppPaths::unwritableDocumentsRoot()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without write permission the folder can still be entered and listed, but nothing can be
    // created in it.
    QFile::setPermissions(documents, QFile::ReadOwner | QFile::ExeOwner);
    if (QDir().mkdir(documents + "/probe")) { // root ignores permissions
        QDir().rmdir(documents + "/probe");
        QFile::setPermissions(documents, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("permissions are not enforced for this user");
    }
    MessageCapture capture;
    checkDirectories();
    // Restored before the checks: a failing QVERIFY leaves the function at once and would keep the
    // folder read-only for later tests.
    QFile::setPermissions(documents, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QString &dir : {QORV_DOCROOT(), QORV_STATSDIR(), QORV_SHAREDIR(), QORV_CONFIGDIR()})
        QVERIFY(capture.lines().contains(QString("critical\tNew directory creation  \"%1\"  Failed").arg(dir)));
    // The data tree lies outside the documents folder, so it must be created despite the failures
    // there.
    QVERIFY(QFileInfo(QORV_DATADIR()).isDir());
}

VYR_TEST_CORE_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
