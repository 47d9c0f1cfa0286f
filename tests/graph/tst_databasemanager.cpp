/*
 * Runs a DatabaseManager against small SQLite files written to the temporary folder and compares
 * what it reads, creates, refuses and reports. Typically a test builds a file with
 * StatsDbGenerator or a raw connection, opens it with the manager, then checks row counts,
 * captured log messages, recorded notices or the file's digest. The later tests turn on the
 * verdict of a background check of the file: reads may go ahead of it, writes may not. Verdicts
 * and the installed feedback are shared by the whole run, so those tests clear the first before
 * they start and uninstall the second when they end.
 */
#include "app/core/checkedfiles.h"
#include "damagedpage.h"
#include "databasemanager.h"
#include "graphfeedback.h"
#include "messagecapture.h"
#include "poolhold.h"
#include "qorvcampaign.h"
#include "sqliteshell.h"
#include "statisticsset.h"
#include "statsdbgenerator.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QScopeGuard>
#include <QThread>

#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

using namespace vyrgraph;

namespace {

// Cancels as soon as the reader reports a value at or above the threshold.
class CancellingProgress : public CountingProgress
{
public:
    explicit CancellingProgress(int threshold) : m_threshold(threshold) {}
    // The cancel is latched: m_cancelled is set at the threshold and never cleared, so a lower
    // value reported later does not undo it.
    void setValue(int value) override
    {
        CountingProgress::setValue(value);
        if (value >= m_threshold)
            m_cancelled = true;
    }
    bool wasCanceled() const override { return m_cancelled; }

private:
    int m_threshold;
    bool m_cancelled = false;
};

// Keeps notices in the order told as "title|text" and drops the level. Comparing the whole list
// therefore also proves that nothing was told twice.
class RecordingFeedback : public GraphFeedback
{
public:
    void notify(NoticeLevel, const QString &title, const QString &text) override { notices << title + "|" + text; }
    QStringList notices;
};

// Names are fixed, not unique to a run: "units" is units.db in the temporary folder each time. A
// file of an earlier run can still be there, and two tests sharing a name would share the file.
QString dbPath(const QString &name)
{
    return QDir::tempPath() + "/" + name + ".db";
}

// Runs the statements over a connection of its own, apart from the manager's. The first failure
// makes `ok` false and the && then skips the rest; what ran before it is not rolled back here.
bool runSql(const QString &path, const QStringList &statements)
{
    bool ok = false;
    {
        // The inner block ends the lives of the query and the connection object before
        // removeDatabase; Qt warns that the connection is still in use if either one outlives it.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(path);
        ok = other.open();
        QSqlQuery query(other);
        for (const QString &statement : statements)
            ok = ok && query.exec(statement);
        query.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    return ok;
}

// A page of vyrcom's bookkeeping damaged: nothing Vyrgraph reads walks it, only the check.
bool damageBookkeeping(const QString &path)
{
    // The table gets an index so that there is an index page to damage, and 20 rows so that the
    // index has entries. The damage comes second, once runSql has closed its connection, and only
    // if the statements succeeded.
    QStringList statements{QStringLiteral("CREATE TABLE measure_batch (mb_id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                          "mb_day TEXT)"),
                           QStringLiteral("CREATE INDEX idx_batch ON measure_batch(mb_day)")};
    for (int day = 1; day <= 20; ++day)
        statements << QStringLiteral("INSERT INTO measure_batch (mb_day) VALUES ('2024-03-%1')").arg(day);
    return runSql(path, statements) && damageIndexPage(path, QStringLiteral("idx_batch"));
}

// Fingerprint of the whole file, to show that not one byte changed. An empty array means the file
// could not be opened.
QByteArray digest(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                                          : QByteArray();
}

// Last changed an hour ago: well before any check of the test.
bool age(const QString &path)
{
    // setFileTime works only on an open file, hence the open before it.
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime);
}

} // namespace

using Layout = StatsDbGenerator::Layout;
// Lets a Layout travel through a test data column and QFETCH. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(StatsDbGenerator::Layout)

class TestDatabaseManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data, and runs the test once
    // for each row that one adds. Slots run in the order declared here.
    void directionColumn_data();
    void directionColumn();
    void indexCreatedOnce();
    void unitsMarker_data();
    void unitsMarker();
    void minimumSpeedAndPeriod();
    void cancelStopsWithinThousandRows();
    void missingFileRefused_data();
    void missingFileRefused();
    void checkDatabaseCreatesMissingTables();
    void measureMapKeepsMultiMapOrder();
    void storedValueTypes_data();
    void storedValueTypes();
    void periodCountedAlone();
    void measureMapHoldsFarTimesAndBoundsOddValues();
    void writeWaitsForVerdict_data();
    void writeWaitsForVerdict();
    void readMeetsDamagedPage();
    void verdictRememberedAcrossManagers();
    void lockOfAnotherProgram_data();
    void lockOfAnotherProgram();
};

// Both creators' layouts, each with and without the direction column: four rows, as the reader
// must cope with either layout.
void TestDatabaseManager::directionColumn_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<bool>("direction");
    QTest::newRow("creator A, directions") << Layout::CreatorA << true;
    QTest::newRow("creator A, no direction") << Layout::CreatorA << false;
    QTest::newRow("creator B, directions") << Layout::CreatorB << true;
    QTest::newRow("creator B, no direction") << Layout::CreatorB << false;
}

// The three measures carry directions 1, 0, 1. Without the column the same rows must still be
// read, each with direction 0, and the log must say which kind of database was found.
void TestDatabaseManager::directionColumn()
{
    QFETCH(Layout, layout);
    QFETCH(bool, direction);
    const QString path = dbPath("direction");
    StatsDbGenerator gen(path);
    gen.setLayout(layout).setDirectionColumn(direction);
    gen.addMeasure(1000, 40, 1).addMeasure(1001, 50, 0).addMeasure(1002, 60, 1);
    QVERIFY2(gen.write(), qPrintable(gen.errorText()));

    DatabaseManager db;
    QVERIFY(db.open(path));
    QCOMPARE(db.columnExists("measure", "meas_direction"), direction);
    // Part of the column's name in other letter case has to match as well, so the lookup cannot
    // become an exact comparison.
    QCOMPARE(db.columnExists("measure", "DIRECTION"), direction);
    QVERIFY(!db.columnExists("nosuchtable", "meas_date"));
    MessageCapture capture;
    MeasureMap map;
    // Starting at -1 makes an output that the reader leaves untouched show up in the comparisons
    // below.
    qint64 first = -1, last = -1;
    short units = -1;
    QCOMPARE(db.readMeasures(map, nullptr, &first, &last, &units, 0, 5000, 15), 3);
    QCOMPARE(first, qint64(1000));
    QCOMPARE(last, qint64(1002));
    QList<int> directions;
    for (const auto &entry : map)
        directions << entry.measure.direction;
    QCOMPARE(directions, direction ? QList<int>({1, 0, 1}) : QList<int>({0, 0, 0}));
    QVERIFY(capture.contains(direction ? "Bi-directionnal database detected"
                                       : "Mono-directionnal database detected - assuming 'ingoing' direction"));
    db.close();
}

// The first read of a file without idx_date adds the index and logs it; the second must find it
// and stay silent.
void TestDatabaseManager::indexCreatedOnce()
{
    const QString path = dbPath("index");
    StatsDbGenerator gen(path);
    gen.addMeasure(100, 30);
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    // Precondition: with the index already there, the first read would log nothing and the test
    // would prove nothing.
    QVERIFY(!db.indexExists("measure", "idx_date"));
    MeasureMap map;
    qint64 first, last;
    short units;
    {
        MessageCapture capture;
        db.readMeasures(map, nullptr, &first, &last, &units, 0, 1000, 15);
        QVERIFY(capture.contains("Adding index to measure ..."));
    }
    QVERIFY(db.indexExists("measure", "IDX_DATE"));
    // A leading part of an index name counts as a match, and IDX_DATE above shows that case is
    // ignored.
    QVERIFY(db.indexExists("measure", "idx"));
    MessageCapture capture;
    db.readMeasures(map, nullptr, &first, &last, &units, 0, 1000, 15);
    QVERIFY(!capture.contains("Adding index"));
    QCOMPARE(map.size(), 2); // the reader only adds
}

// Markers 0, 1 and none give units 0; markers 2 and 3 give units 1.
void TestDatabaseManager::unitsMarker_data()
{
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("units");
    QTest::newRow("none") << int(StatsDbGenerator::NoMarker) << 0;
    QTest::newRow("older km/h 0") << 0 << 0;
    QTest::newRow("km/h 1") << 1 << 0;
    QTest::newRow("mph 2") << 2 << 1;
    QTest::newRow("3") << 3 << 1;
}

void TestDatabaseManager::unitsMarker()
{
    QFETCH(int, marker);
    QFETCH(int, units);
    const QString path = dbPath("units");
    StatsDbGenerator gen(path);
    gen.setUnitsMarker(marker).addMeasure(100, 30);
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    // The units are asked for twice, by checkUnits here and through the reader's output below, and
    // both must agree.
    QCOMPARE(int(db.checkUnits()), units);
    MeasureMap map;
    qint64 first, last;
    short read = -1;
    // The marker row is no vehicle, even with no minimum speed.
    QCOMPARE(db.readMeasures(map, nullptr, &first, &last, &read, 0, 1000, 0), 1);
    QCOMPARE(int(read), units);
}

// Both ends of the period are included, while the minimum speed is not: a vehicle at exactly 15 is
// left out.
void TestDatabaseManager::minimumSpeedAndPeriod()
{
    const QString path = dbPath("minimum");
    StatsDbGenerator gen(path);
    // Read over 100 to 200 with minimum 15: times 99 and 201 are outside, speed 15 at 100 is
    // dropped, which leaves 16 and 17 at 150 and 90 at 200. The first time is thus 150, not 100,
    // as a dropped row does not count for it.
    gen.addMeasure(99, 80).addMeasure(100, 15).addMeasure(150, 16).addMeasure(150, 17).addMeasure(200, 90)
        .addMeasure(201, 90);
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    MeasureMap map;
    qint64 first, last;
    short units;
    QCOMPARE(db.readMeasures(map, nullptr, &first, &last, &units, 100, 200, 15), 3);
    QCOMPARE(first, qint64(150));
    QCOMPARE(last, qint64(200));

    MeasureMap none;
    // An empty period must reset first and last to 0; they still hold 150 and 200 from the read
    // above.
    QCOMPARE(db.readMeasures(none, nullptr, &first, &last, &units, 300, 400, 15), 0);
    QCOMPARE(first, qint64(0));
    QCOMPARE(last, qint64(0));
}

// A cancelled read keeps what it has read so far and reports it consistently: the count, the map
// and the last time all describe the same rows.
void TestDatabaseManager::cancelStopsWithinThousandRows()
{
    const QString path = dbPath("cancel");
    StatsDbGenerator gen(path);
    for (int i = 0; i < 5000; ++i)
        gen.addMeasure(1000 + i, 50);
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    CancellingProgress progress(1000);
    MeasureMap map;
    qint64 first, last;
    short units;
    MessageCapture capture;
    const int count = db.readMeasures(map, &progress, &first, &last, &units, 0, 100000, 15);
    // The cancel is raised at 1000 and may be noticed up to a thousand rows later, hence the range
    // instead of one exact number.
    QVERIFY2(count >= 1000 && count <= 2000, qPrintable(QString::number(count)));
    QCOMPARE(count, map.size());
    QCOMPARE(first, qint64(1000));
    // Measures are one second apart from 1000 on, so with 1000 rows read the last time is 1999.
    // This holds only if rows are read in time order.
    QCOMPARE(last, qint64(1000 + count - 1));
    QVERIFY(capture.contains("Extraction : fin"));
    // The read's transaction was ended: a new one can start.
    QVERIFY(db.exec("BEGIN;"));
    QVERIFY(db.exec("END;"));
}

void TestDatabaseManager::missingFileRefused_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("nothing there") << false << "No such file";
    QTest::newRow("a folder of that name") << true << "Not a file";
}

// Opening must neither create the file nor accept a folder; SQLite by itself would create an
// absent database.
void TestDatabaseManager::missingFileRefused()
{
    QFETCH(bool, folder);
    QFETCH(QString, reason);
    RecordingFeedback feedback;
    GraphFeedback::install(&feedback);
    const QString path = dbPath("missing");
    // An earlier row or run may have left either a file or a folder under this name, so both kinds
    // are removed.
    QFile::remove(path);
    QDir(path).removeRecursively();
    if (folder)
        QVERIFY(QDir().mkpath(path));
    DatabaseManager db;
    QVERIFY(!db.open(path));
    QVERIFY(db.isEmptyFlag());
    // Nothing may have been created: the path exists afterwards only if the test made the folder.
    QCOMPARE(QFileInfo::exists(path), folder);
    QCOMPARE(feedback.notices, QStringList{"Database manager|Error opening " + path + " : " + reason + " "});
    // -1 tells "no open database" apart from an empty table, which would count 0.
    QCOMPARE(db.countRecords("measure"), -1);
    // The feedback is a local object, so the installed pointer must not outlive this function.
    GraphFeedback::install(nullptr);
}

void TestDatabaseManager::checkDatabaseCreatesMissingTables()
{
    // A file of 0 bytes is never written into: the missing tables are made in a database
    // that holds only its measures.
    const QString path = dbPath("measuresonly");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("measuresonly"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery query(other);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE measure (meas_id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                          "meas_date INTEGER, meas_speed TINYINT, meas_direction TINYINT)")));
        query.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("measuresonly"));
    DatabaseManager db;
    QVERIFY(db.open(path));
    // A database that has its measure table but no campaign tables does not count as empty.
    QVERIFY(!db.isEmptyFlag());
    QVERIFY(db.checkDatabase());
    for (const char *table : {"campaign", "campaign_details", "measure"})
        QVERIFY(db.tableExists(table));
    for (const char *index : {"instruction_FKindex0", "instruction_FKIndex1", "instruction_FKIndex2"})
        QVERIFY(db.indexExists("campaign_details", index));
    // checkDatabase adds whole tables and their indexes, but leaves the columns of the existing
    // measure table as they are.
    QVERIFY(!db.columnExists("measure", "meas_category"));

    MessageCapture capture;
    // A second run finds everything in place and creates nothing.
    QVERIFY(db.checkDatabase());
    QVERIFY(!capture.contains("Creating"));
    QVERIFY(!db.isEmptyFlag());
}

// Entries with equal times come out newest insert first, as in QMultiMap. The speed carries the
// insert's number, so the expected order is 6, 3 (time 3), 5, 2, 1 (time 5), 4 (time 9).
void TestDatabaseManager::measureMapKeepsMultiMapOrder()
{
    MeasureMap map;
    QMultiMap<qint64, int> reference;
    const QList<QPair<qint64, int>> inserts{{5, 1}, {5, 2}, {3, 3}, {9, 4}, {5, 5}, {3, 6}};
    for (const auto &insert : inserts) {
        map.insert(insert.first, RawMeasure{insert.second, 0});
        reference.insert(insert.first, insert.second);
    }
    QList<int> ours;
    for (const auto &entry : map)
        ours << entry.measure.speed;
    QCOMPARE(ours, reference.values());
    // Two entries precede time 5 and three have it, so the bounds lie at 2 and 5.
    QCOMPARE(int(map.lowerBound(5) - map.begin()), 2);
    QCOMPARE(int(map.upperBound(5) - map.begin()), 5);
}

// Rows of other stored types than the recorder's integers are left out and counted.
void TestDatabaseManager::storedValueTypes_data()
{
    // Each text is pasted as it stands into the VALUES list of an INSERT, so it is SQL and quotes
    // belong to it.
    QTest::addColumn<QString>("values"); // meas_date, meas_speed, meas_direction
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("unreadable");
    // Only whole numbers are what the recorder writes: any other stored type is a row left
    // out of the figures and counted.
    QTest::newRow("integers") << "1000, 50, 1" << 1 << qint64(0);
    // SQLite's integer columns accept other types: a real with a fraction stays a real, and text
    // that is no number stays text.
    QTest::newRow("reals") << "1000.6, 50.5, 1" << 0 << qint64(1);
    QTest::newRow("null direction") << "1000, 50, NULL" << 0 << qint64(1);
    QTest::newRow("text direction") << "1000, 50, 'out'" << 0 << qint64(1);
    QTest::newRow("text speed") << "1000, 'fast', 1" << 0 << qint64(1);
    QTest::newRow("text date") << "'2024-01-01 10:00:00', 50, 1" << 0 << qint64(1);
    QTest::newRow("null date") << "NULL, 50, 1" << 0 << qint64(1);
    QTest::newRow("blob date") << "x'00', 50, 1" << 0 << qint64(1);
    QTest::newRow("empty text date") << "'', 50, 1" << 0 << qint64(1);
}

void TestDatabaseManager::storedValueTypes()
{
    QFETCH(QString, values);
    QFETCH(int, count);
    QFETCH(qint64, unreadable);
    const QString path = dbPath("types");
    QFile::remove(path);
    StatsDbGenerator gen(path);
    QVERIFY(gen.write());
    {
        // The raw insert bypasses the generator, whose measures are whole numbers, to get the odd
        // types into the table.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QSqlQuery insert(raw);
        QVERIFY2(insert.exec("INSERT INTO measure (meas_date, meas_speed, meas_direction) VALUES (" + values + ")"),
                 qPrintable(insert.lastError().text()));
    }
    QSqlDatabase::removeDatabase("raw");
    DatabaseManager db;
    QVERIFY(db.open(path));
    MeasureMap map;
    qint64 first = -1, last = -1;
    short units = -1;
    QCOMPARE(db.readMeasures(map, nullptr, &first, &last, &units, 0, 5000, 15), count);
    // In SQLite text and blobs sort after every number, and a comparison with NULL is never true.
    // A plain period condition would therefore drop the odd dates without a trace, yet they must
    // be counted here.
    QCOMPARE(db.unreadableRows(), unreadable);
    if (count > 0) {
        QCOMPARE(qint64(map.begin()->time), qint64(1000));
        QCOMPARE(int(map.begin()->measure.speed), 50);
        QCOMPARE(int(map.begin()->measure.direction), 1);
    }
}

// countMeasures counts rows by time alone, both ends included: 200 to 400 finds the measures at
// 200, 300 and 400. Unlike readMeasures it does not leave out the units marker, so a period from 0
// gives five measures plus one.
void TestDatabaseManager::periodCountedAlone()
{
    const QString path = dbPath("count");
    QFile::remove(path);
    StatsDbGenerator gen(path);
    gen.setUnitsMarker(StatsDbGenerator::Kmh);
    for (int second : {100, 200, 300, 400, 500})
        gen.addMeasure(second, 40);
    QVERIFY(gen.write());
    DatabaseManager db;
    QCOMPARE(db.countMeasures(0, 1000), -1); // not open
    QVERIFY(db.open(path));
    QCOMPARE(db.countMeasures(200, 400), 3);
    QCOMPARE(db.countMeasures(0, 1000), 6); // the units marker sits at time 0
    QCOMPARE(db.countMeasures(600, 700), 0);
}

// Eight bytes a measure: the times of any period a user can choose survive, values no sign
// records stay beyond every speed class.
void TestDatabaseManager::measureMapHoldsFarTimesAndBoundsOddValues()
{
    // Guards the memory cost of a long period. The limits below are those of signed 16-bit and
    // 8-bit numbers, which leaves at most 40 bits for the time.
    QCOMPARE(sizeof(MeasureMap::Entry), std::size_t(8));
    MeasureMap map;
    const qint64 before1970 = QDateTime(QDate(1969, 12, 31), QTime(23, 0)).toSecsSinceEpoch();
    // Past February 2106, where an unsigned 32-bit count of seconds ends.
    const qint64 after2106 = QDateTime(QDate(2107, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    // Values too large are held at the limit, not wrapped: cut to 16 bits, 100000 would turn into
    // -31072 and pass for a low speed. The later time goes in first, so the order checked below
    // comes from the map.
    map.insert(after2106, RawMeasure{100000, 1});
    map.insert(before1970, RawMeasure{-5, 300});
    QCOMPARE(map.size(), 2);
    QCOMPARE(qint64(map.begin()->time), before1970);
    QCOMPARE(int(map.begin()->measure.speed), -5);
    QCOMPARE(int(map.begin()->measure.direction), 127);
    QCOMPARE(qint64((map.begin() + 1)->time), after2106);
    QCOMPARE(int((map.begin() + 1)->measure.speed), 32767);
    QCOMPARE(int((map.begin() + 1)->measure.direction), 1);
}

// Three ways of writing, each on a damaged and on a sound file: six rows.
void TestDatabaseManager::writeWaitsForVerdict_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<bool>("damaged");
    for (const char *write : {"campaign rebuild", "units", "date index"}) {
        QTest::newRow(QByteArray(write).append(", damaged file").constData()) << write << true;
        QTest::newRow(QByteArray(write).append(", sound file").constData()) << write << false;
    }
}

// The file is read while its check runs; a write waits for the verdict, and a damaged
// file is refused, told once and left as it was.
void TestDatabaseManager::writeWaitsForVerdict()
{
    QFETCH(QString, write);
    QFETCH(bool, damaged);
    // Forgets verdicts of earlier tests, so that this file starts unknown and its check is still
    // to come.
    SqliteCheck::CheckedFiles::clear();
    const QString path = dbPath(QStringLiteral("waiting"));
    QFile::remove(path);
    StatsDbGenerator gen(path);
    // For "date index" the index is left out, because adding it during a read is the write under
    // test.
    gen.setIndexDate(write != QLatin1String("date index"));
    // One measure a minute for 50 minutes from 08:00 UTC on 4 March 2024, directions alternating.
    for (int i = 0; i < 50; ++i)
        gen.addMeasure(1709539200 + 60 * i, 50, i % 2);
    QVERIFY2(gen.write(), qPrintable(gen.errorText()));
    QVERIFY(damaged ? damageBookkeeping(path) : runSql(path, {QStringLiteral("CREATE TABLE measure_batch (x)")}));
    // Taken after the deliberate damage and before the manager opens the file, so any difference
    // later is the manager's doing.
    const QByteArray before = digest(path);

    MessageCapture quiet;
    RecordingFeedback feedback;
    GraphFeedback::install(&feedback);
    // Must be in place before the open; otherwise the check could finish first and there would be
    // no wait to observe.
    PoolHold hold;
    DatabaseManager db;
    QVERIFY(db.open(path));
    // Reads go on before the verdict.
    QCOMPARE(db.countMeasures(1, 2000000000), 50);
    QAtomicInt released;
    std::thread releaser([&] {
        QThread::msleep(100);
        // The flag is set before the hold is let go: a write that waited for the verdict finds 1,
        // one that went straight through within the 100 ms finds 0.
        released.storeRelease(1);
        hold.release();
    });
    bool written = false;
    if (write == QLatin1String("campaign rebuild")) {
        QorvCampaign campaigns;
        written = campaigns.checkCampaigns(&db, QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
    } else if (write == QLatin1String("units")) {
        written = db.exec(QStringLiteral("UPDATE measure SET meas_speed = 51 WHERE meas_id = 1"));
    } else {
        MeasureMap map;
        qint64 first = 0, last = 0;
        short units = 0;
        db.readMeasures(map, nullptr, &first, &last, &units, 0, 2000000000, 15);
        // readMeasures does not tell whether it added the index, so the index itself is looked
        // for.
        written = db.indexExists("measure", "idx_date");
    }
    // Read before the join, since after it the flag is 1 in any case.
    const bool waited = released.loadAcquire() == 1;
    // Joined before the first QVERIFY that follows: a failing one returns from the function, and
    // destroying a thread not yet joined ends the program.
    releaser.join();
    QVERIFY(waited);
    QCOMPARE(written, !damaged);
    QCOMPARE(db.wasRefused(), damaged);
    // Closed before the feedback is removed, so that a notice told only on closing is still
    // recorded, and before the digest is taken.
    db.close();
    GraphFeedback::install(nullptr);
    if (damaged) {
        QCOMPARE(digest(path), before);
        QCOMPARE(feedback.notices,
                 QStringList{"Statistiques|La base de statistiques " + path
                             + " est endommagée : elle n'a été ni lue ni modifiée."});
    } else {
        QVERIFY(digest(path) != before);
        QVERIFY2(feedback.notices.isEmpty(), qPrintable(feedback.notices.join('\n')));
    }
}

// A read that meets a damaged page before the file's check has said so: the file is closed
// as damaged, told once, naming it, and the loader keeps nothing of it and adds no box.
void TestDatabaseManager::readMeetsDamagedPage()
{
    SqliteCheck::CheckedFiles::clear();
    const QString path = dbPath(QStringLiteral("damaged-read"));
    QFile::remove(path);
    StatsDbGenerator gen(path);
    // The damaged page has to be in the date index, which the read by period uses, so that the
    // read itself runs into it.
    gen.setIndexDate(true);
    for (int i = 0; i < 50; ++i)
        gen.addMeasure(1709539200 + 60 * i, 50, i % 2);
    QVERIFY2(gen.write(), qPrintable(gen.errorText()));
    QVERIFY(damageIndexPage(path, QStringLiteral("idx_date")));
    const QByteArray before = digest(path);
    const QStringList damaged{"Statistiques|La base de statistiques " + path
                              + " est endommagée : elle n'a été ni lue ni modifiée."};

    MessageCapture quiet;
    RecordingFeedback feedback;
    GraphFeedback::install(&feedback);
    // Runs on every way out, including a failed QVERIFY, and before `feedback` is destroyed,
    // because it is declared after it.
    const auto uninstall = qScopeGuard([] { GraphFeedback::install(nullptr); });
    {
        // Keeps the check's verdict back, so the read is what discovers the damage. Declared
        // before the manager, it is let go only after the manager is gone.
        PoolHold hold;
        DatabaseManager db;
        QVERIFY(db.open(path));
        MeasureMap map;
        qint64 first = 0, last = 0;
        short units = 0;
        db.readMeasures(map, nullptr, &first, &last, &units, 0, 2000000000, 15);
        QVERIFY(db.wasRefused());
        // Damage shows as a refusal, not as a read error; a caller that reports both would
        // otherwise tell the user twice.
        QCOMPARE(db.readError(), QString());
        // The manager holds the notice back until close, which is why refusalTold turns true only
        // after it.
        QVERIFY(!db.refusalTold());
        db.close();
        QVERIFY(db.refusalTold());
        QCOMPARE(feedback.notices, damaged);
    }
    feedback.notices.clear();
    // Forgets what the first part found, so the loader also meets the damage without a known
    // verdict.
    SqliteCheck::CheckedFiles::clear();
    {
        PoolHold hold;
        StatisticsSet set;
        QCOMPARE(set.loadStatistics(path, QDateTime::fromSecsSinceEpoch(0), QDateTime::fromSecsSinceEpoch(2000000000)), 0);
        QVERIFY(set.fileRefused());
        QCOMPARE(feedback.notices, damaged);
    }
    // The verdict known before the load: the open's refusal is the loader's one box.
    QTRY_COMPARE(SqliteCheck::CheckedFiles::stateOf(path), SqliteCheck::Soundness::Damaged);
    feedback.notices.clear();
    StatisticsSet set;
    set.loadStatistics(path, QDateTime::fromSecsSinceEpoch(0), QDateTime::fromSecsSinceEpoch(2000000000));
    QVERIFY(set.fileRefused());
    QCOMPARE(feedback.notices, damaged);
    QCOMPARE(digest(path), before);
}

// A second manager, in this run or the next one, does not check an unchanged file again.
void TestDatabaseManager::verdictRememberedAcrossManagers()
{
    SqliteCheck::CheckedFiles::clear();
    // clear() drops only what is in memory; the stored verdicts lie in this file and would spare
    // the very check counted below.
    QFile::remove(SqliteCheck::CheckedFiles::storeFile());
    const QString path = dbPath(QStringLiteral("remembered"));
    QFile::remove(path);
    StatsDbGenerator gen(path);
    gen.addMeasure(1709539200, 50, 0);
    QVERIFY(gen.write());
    QVERIFY(age(path));
    // The counter runs on for the whole program, so only the difference from here means anything.
    const int before = SqliteCheck::CheckedFiles::checksBegun();
    {
        DatabaseManager db;
        QVERIFY(db.open(path));
        db.close();
    }
    // Lets the background check end, so that its verdict is recorded before the next manager asks
    // for it.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(SqliteCheck::CheckedFiles::checksBegun(), before + 1);
    {
        DatabaseManager db;
        QVERIFY(db.open(path));
        db.close();
    }
    // The next run knows only what the data root remembers.
    SqliteCheck::CheckedFiles::clear();
    {
        DatabaseManager db;
        QVERIFY(db.open(path));
        db.close();
    }
    // Still one check in all, although memory was cleared before the third opening: that verdict
    // came from the store file.
    QCOMPARE(SqliteCheck::CheckedFiles::checksBegun(), before + 1);
}

void TestDatabaseManager::lockOfAnotherProgram_data()
{
    QTest::addColumn<bool>("exclusive");
    // Readers go on past a write lock; only the write waits, once.
    QTest::newRow("write lock") << false;
    // Every statement would wait: the first one that does closes the file to the others.
    QTest::newRow("exclusive lock") << true;
}

// Another program takes the file once it is open: told once as in use, never written into,
// and no further statement waits for it.
void TestDatabaseManager::lockOfAnotherProgram()
{
    QFETCH(bool, exclusive);
    SqliteCheck::CheckedFiles::clear();
    const QString path = dbPath(QStringLiteral("locked"));
    QFile::remove(path);
    StatsDbGenerator gen(path);
    for (int i = 0; i < 50; ++i)
        gen.addMeasure(1709539200 + 60 * i, 50, i % 2);
    QVERIFY2(gen.write(), qPrintable(gen.errorText()));
    const QByteArray before = digest(path);

    MessageCapture quiet;
    RecordingFeedback feedback;
    GraphFeedback::install(&feedback);
    DatabaseManager db;
    QVERIFY(db.open(path));
    SqliteShell other;
    // Taken after the open, so the manager meets the lock at its next statement and not while
    // opening.
    QVERIFY(exclusive ? other.holdExclusiveLock(path) : other.holdWriteLock(path));
    const QString inUse = QStringLiteral("Statistiques|La base de statistiques %1 est utilisée par un autre programme "
                                         ": elle n'a pas été modifiée.")
                              .arg(path);
    // Under an exclusive lock even a count fails and the file is refused. Under a write lock
    // SQLite still lets others read, so only the UPDATE fails and the count stays 50.
    if (exclusive) {
        QCOMPARE(db.countMeasures(1, 2000000000), -1);
        QVERIFY(db.wasRefused());
    } else {
        QVERIFY(!db.exec(QStringLiteral("UPDATE measure SET meas_speed = 51 WHERE meas_id = 1")));
        QVERIFY(!db.wasRefused());
        QCOMPARE(db.countMeasures(1, 2000000000), 50);
    }
    QVERIFY(db.wasInUse());
    // Told at once, without waiting for close as the damage notice does.
    QCOMPARE(feedback.notices, QStringList{inUse});
    // Refused without waiting, even once the other program has let go.
    other.end();
    // Having met the lock once, the manager keeps to its decision until closed: no writes in
    // either case, and reads only if the lock was a write lock.
    QVERIFY(!db.exec(QStringLiteral("UPDATE measure SET meas_speed = 52 WHERE meas_id = 2")));
    QCOMPARE(db.countMeasures(1, 2000000000), exclusive ? -1 : 50);
    db.close();
    // Closing must not tell it a second time.
    QCOMPARE(feedback.notices, QStringList{inUse});
    QCOMPARE(digest(path), before);
    GraphFeedback::install(nullptr);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
VYR_TEST_CORE_MAIN(TestDatabaseManager)
#include "tst_databasemanager.moc"
