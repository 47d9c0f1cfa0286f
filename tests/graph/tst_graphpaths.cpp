/*
 * Checks the global path values, the directories made from them and the messages reported on the
 * way. setGraphRoots() gives the two roots, and createDirectories() then fills the derived paths
 * and makes the missing directories. The paths are shared by the whole process and the directories
 * stay on disk between tests, so the slots build on each other and depend on running in the order
 * they are declared.
 */
#include "graphpaths.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace vyrgraph;

class TestGraphPaths : public QObject
{
    Q_OBJECT

private slots:
    // Has to stay first: it expects derived paths that are still empty, and values_data() fills
    // them for the rest of the run.
    void beforeStartUp();
    void values_data();
    void values();
    void creationOrder();
    void secondRunFindsTree();
    void speedAreaFileByUnits();
    void standardPathsReport();
};

void TestGraphPaths::beforeStartUp()
{
    QVERIFY(!QORV_DEBUGMODE());
    QVERIFY(!QORV_VERBOSEMODE());
    QVERIFY(!QORV_RECORDMODE());
    QVERIFY(setGraphRoots());
    QCOMPARE(QORV_DATAROOT(), QDir::homePath() + "/.local/share/vyrcom/");
    QCOMPARE(QORV_DOCROOT(), QDir::homePath() + "/Documents/vyrcom/");
    // Setting the roots alone leaves the derived paths empty.
    QVERIFY(QORV_LOGFILE().isEmpty());
    QVERIFY(QORV_SPDAREAKMHFILE().isEmpty());
    // Two calls must give the same object. The accessors return references, which is why the
    // assignment below is seen by the next call.
    QCOMPARE(&QORV_DB_PATH(), &QORV_DB_PATH());
    QORV_DEBUGMODE() = true;
    QVERIFY(QORV_DEBUGMODE());
    QORV_DEBUGMODE() = false;
}

void TestGraphPaths::values_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QVERIFY(setGraphRoots());
    {
        // The block limits the capture to the directory creation.
        MessageCapture quiet;
        createDirectories();
    }
    const QString data = QDir::homePath() + "/.local/share/vyrcom/";
    const QString doc = QDir::homePath() + "/Documents/vyrcom/";
    // A row stores the value as it is now, so the paths must be filled before the rows are added.
    // The numbers keep the row names distinct.
    QTest::newRow("1 data root") << QORV_DATAROOT() << data;
    QTest::newRow("2 documents root") << QORV_DOCROOT() << doc;
    QTest::newRow("3 configuration") << QORV_CONFIGDIR() << doc + "configuration/";
    QTest::newRow("4 databases") << QORV_DB_PATH() << doc + "stats/";
    QTest::newRow("5 share") << QORV_SHAREDIR() << doc + "share/";
    QTest::newRow("6 data") << QORV_DATADIR() << data + "data/";
    QTest::newRow("7 raw statistics") << QORV_RAWSTATSDIR() << data + "statistiques format brut/";
    QTest::newRow("8 log") << QORV_LOGDIR() << data + "log/";
    QTest::newRow("9 cache") << QORV_CACHEDIR() << data + "cache/";
    QTest::newRow("10 documentation") << QORV_DOCDIR() << data + "documentation/";
    QTest::newRow("11 lang") << QORV_LANGDIR() << data + "lang/";
    QTest::newRow("12 log file") << QORV_LOGFILE() << data + "log/log_graph.txt";
    QTest::newRow("13 fonts") << QORV_FONTSDIR() << data + "fonts/";
    QTest::newRow("14 settings") << QORV_SETTINGSFILE() << doc + "configuration/vyrcom.ini";
    // This one is a prefix in the Qt resources, so it depends on neither root.
    QTest::newRow("15 images") << QORV_IMAGESDIR() << ":/images/";
    QTest::newRow("16 installer") << QORV_INSTALLERFILE() << data + "log/vyrsetup";
    QTest::newRow("17 setup") << QORV_SETUPFILE() << data + "log/setup";
    QTest::newRow("18 devices") << QORV_DEVICESFILE() << data + "data/devices.bin";
    QTest::newRow("19 connection") << QORV_CONNECTIONFILE() << data + "data/connection.bin";
    QTest::newRow("20 record key") << QORV_RECORDKEYFILE() << data + "data/log.bin";
    QTest::newRow("21 database") << QORV_DATABASEFILE() << data + "data/vyrxx.db";
    QTest::newRow("22 km/h areas") << QORV_SPDAREAKMHFILE() << data + "data/spdareakmh.cfg";
    QTest::newRow("23 mph areas") << QORV_SPDAREAMPHFILE() << data + "data/spdareamph.cfg";
    // The areas file in use starts out as the km/h one.
    QTest::newRow("24 areas") << QORV_SPDAREAFILE() << data + "data/spdareakmh.cfg";
}

void TestGraphPaths::values()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(value, expected);
}

void TestGraphPaths::creationOrder()
{
    // values_data() has already made both trees, and an existing directory would not be reported
    // as created.
    QDir(QORV_DOCROOT()).removeRecursively();
    QDir(QORV_DATAROOT()).removeRecursively();
    MessageCapture capture;
    createDirectories();
    QStringList created;
    // The message has two spaces on each side of the quoted path; the group takes the path without
    // its quotes.
    const QRegularExpression pattern("New directory  \"(.*)\"  created");
    for (const QString &line : capture.lines()) {
        const QRegularExpressionMatch match = pattern.match(line);
        if (match.hasMatch())
            created << match.captured(1);
    }
    // The order counts as well as the content: both roots come before the directories inside them,
    // and the log directory is the first of those.
    const QStringList expected{QORV_DOCROOT(), QORV_DATAROOT(), QORV_LOGDIR(), QORV_DB_PATH(),
                               QORV_SHAREDIR(), QORV_CONFIGDIR(), QORV_DATADIR(), QORV_FONTSDIR()};
    QCOMPARE(created, expected);
    for (const QString &path : expected)
        QVERIFY2(QFileInfo(path).isDir(), qPrintable(path));
    // These four have a path value but are not created at start-up.
    for (const QString &path : {QORV_RAWSTATSDIR(), QORV_CACHEDIR(), QORV_DOCDIR(), QORV_LANGDIR()})
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    QVERIFY(capture.contains("QORV_DB_PATH="));
}

// Relies on the tree that creationOrder() leaves behind, so that nothing is missing this time.
void TestGraphPaths::secondRunFindsTree()
{
    MessageCapture capture;
    createDirectories();
    QVERIFY(!capture.contains("missing"));
    QVERIFY(!capture.contains("Failed"));
}

void TestGraphPaths::speedAreaFileByUnits()
{
    QCOMPARE(speedAreaFileFor(0), QORV_SPDAREAKMHFILE());
    QCOMPARE(speedAreaFileFor(1), QORV_SPDAREAMPHFILE());
    // Zero selects km/h; both 1 and 2 lead to the mph file.
    QCOMPARE(speedAreaFileFor(2), QORV_SPDAREAMPHFILE());
}

void TestGraphPaths::standardPathsReport()
{
    MessageCapture capture;
    dumpStandardPaths();
    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 12);
    QVERIFY(lines.first().contains("QDesktopServices::DesktopLocation \""));
    // The tenth line gives the plain data location, without the vyrcom/ that QORV_DATAROOT() adds
    // to it.
    QVERIFY(lines.at(9).contains("QDesktopServices::DataLocation \"" + QDir::homePath() + "/.local/share\" "));
    QVERIFY(lines.last().contains("QORV_LOGFILE= \"" + QORV_LOGFILE() + "\" "));
}

VYR_TEST_CORE_MAIN(TestGraphPaths)
#include "tst_graphpaths.moc"
