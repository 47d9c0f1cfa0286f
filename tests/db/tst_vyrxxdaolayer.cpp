/*
 * Runs VyrxxDaoLayer on real SQLite files and checks the outcome from outside: with the sqlite3
 * program, the captured log and the bytes of the file. The first tests share one database path and
 * depend on their order: initTestCase fixes the path, createsTheSixTables makes the file there and
 * secondStartCreatesNothing opens that same file again. The tests for invalid files use paths of
 * their own and leave the shared file alone. Each layer lives in an inner block, so that its
 * destructor has run before the checks that follow the block.
 */
#include "apppaths.h"
#include "messagecapture.h"
#include "testmain.h"
#include "vyrxxdaolayer.h"

#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
// The ordinary tables of a database file, as the sqlite3 program lists them.
QStringList tablesBySqlite3(const QString &path)
{
    QProcess process;
    process.start("sqlite3", {path, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name;"});
    // A program that cannot be started, a run over ten seconds and a non-zero exit code all end in
    // this one-entry list, which matches neither the expected names nor the expected count of 7.
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return {"sqlite3 failed"};
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}
} // namespace

class TestVyrxxDaoLayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void createsTheSixTables();
    void secondStartCreatesNothing();
    void failedOpenStaysInvalid();
    void notADatabaseStaysInvalid_data();
    void notADatabaseStaysInvalid();

private:
    // Set once by initTestCase; the file made there stays for the second start.
    QString m_path;
};

void TestVyrxxDaoLayer::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
    m_path = QORV_DATABASEFILE();
    QVERIFY(m_path.endsWith("/vyrxx.db"));
    // A file left by an earlier run would already have its tables, and the "created" lines
    // expected below would not be logged.
    QVERIFY(!QFile::exists(m_path));
}

void TestVyrxxDaoLayer::createsTheSixTables()
{
    MessageCapture capture;
    {
        VyrxxDaoLayer layer(m_path, "QSQLITE", "", "");
        QVERIFY(layer.isValid());
        QVERIFY(QSqlDatabase::contains("VyrxxDAO_layer"));
        CalRec calendar(0, "c");
        QVERIFY(layer.calDao.insert(calendar) > 0);
    }
    QVERIFY(!QSqlDatabase::contains("VyrxxDAO_layer"));
    // Seven names for six tables: SQLite adds sqlite_sequence itself as soon as a table uses
    // AUTOINCREMENT.
    QCOMPARE(tablesBySqlite3(m_path),
             (QStringList{"cal_prod", "calendar", "days", "monitoring", "product", "slots", "sqlite_sequence"}));
    const QStringList lines = capture.lines();
    const QStringList expected{"SlotDao class instanciated", "CalDao class instanciated", "DayDao class instanciated",
                               "CalProdDao class instanciated", "MonDao class instanciated",
                               "ProductDao class instanciated", "Slots table created", "Calendar table created",
                               "Days table created", "CalProd table created", "Monitoring table created",
                               "'product' table created"};
    // Goes through the log once and moves on only when a line ends with the next expected text, so
    // order counts but other lines may lie between. When a text is missing, at stops at its index
    // and the comparison shows which one.
    int at = 0;
    for (const QString &line : lines)
        if (at < expected.size() && line.endsWith('\t' + expected.at(at)))
            ++at;
    QCOMPARE(at, expected.size());
    QVERIFY(capture.contains("Releasing database connection"));
    QVERIFY(capture.contains("Database closed"));
}

void TestVyrxxDaoLayer::secondStartCreatesNothing()
{
    MessageCapture capture;
    {
        VyrxxDaoLayer layer(m_path, "QSQLITE", "", "");
        QVERIFY(layer.isValid());
    }
    QVERIFY(!capture.contains("table created"));
    QVERIFY(!capture.contains("critical"));
    QCOMPARE(tablesBySqlite3(m_path).size(), 7);
}

void TestVyrxxDaoLayer::failedOpenStaysInvalid()
{
    MessageCapture capture;
    const QString password = "s3cret-pass";
    {
        // SQLite creates a missing file but no missing directories, so this open has to fail.
        VyrxxDaoLayer layer(QDir::tempPath() + "/no/such/dir/vyrxx.db", "QSQLITE", "operator", password);
        QVERIFY(!layer.isValid());
        QCOMPARE(layer.calDao.insert(CalRec(0, "c")), -1);
    }
    QVERIFY(capture.contains("critical\tcannot open"));
    QVERIFY(capture.contains("with \"operator\""));
    QVERIFY(!capture.contains("[Ok]"));
    QVERIFY(!capture.contains("table created"));
    // The failure message names the user, so the log is searched line by line to prove that the
    // password is in none of them.
    for (const QString &line : capture.lines())
        QVERIFY2(!line.contains(password), qPrintable(line));
}

void TestVyrxxDaoLayer::notADatabaseStaysInvalid_data()
{
    // Bytes kept from the start of a real database file; -1: a text file instead.
    QTest::addColumn<int>("kept");
    QTest::newRow("text file") << -1;
    // 100 bytes are just the SQLite file header, 4096 one page of the default size: both start
    // like a real database.
    QTest::newRow("header only") << 100;
    QTest::newRow("first page only") << 4096;
}

void TestVyrxxDaoLayer::notADatabaseStaysInvalid()
{
    QFETCH(int, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.db");
    MessageCapture capture;
    if (kept < 0) {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(QByteArray("calendar export of 2024, not a database\n").repeated(100));
    } else {
        { VyrxxDaoLayer real(path, "QSQLITE", "", ""); QVERIFY(real.isValid()); }
        QVERIFY(QFile::resize(path, kept));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // Making the real database above logged its own "table created" lines, which would fail the
    // check below.
    capture.clear();
    {
        VyrxxDaoLayer layer(path, "QSQLITE", "", "");
        QVERIFY(!layer.isValid());
        QVERIFY(layer.calDao.insert(CalRec(0, "c")) < 0);
    }
    QVERIFY(capture.contains("critical"));
    QVERIFY(!capture.contains("table created"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The failed start must leave a foreign or damaged file byte for byte as it was.
    QCOMPARE(file.readAll(), before);
}

VYR_TEST_CORE_MAIN(TestVyrxxDaoLayer)
#include "tst_vyrxxdaolayer.moc"
