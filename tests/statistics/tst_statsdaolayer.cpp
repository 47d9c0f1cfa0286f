#include "statistics/model/databasemanager.h"
#include "statistics/model/statsdaolayer.h"

#include "app/core/apppaths.h"
#include "app/core/checkedfiles.h"
#include "damagedpage.h"
#include "messagecapture.h"
#include "statstestdb.h"
#include "testmain.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

namespace {
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}
} // namespace

class TestStatsDaoLayer : public QObject
{
    Q_OBJECT

private slots:
    void missingDirectory();
    void notADatabaseStaysInvalid_data();
    void notADatabaseStaysInvalid();
    void freshFileCreatesTablesInOrder();
    void damagedOrForeignRefused_data();
    void damagedOrForeignRefused();
    void checkLeavesTheWindowServed_data();
    void checkLeavesTheWindowServed();
    void everyTableOfTheSuiteAccepted();
    void newLayerOnAnotherFile();
    void secondLiveLayerRefused();
    void layerWithoutFileHoldsNoConnection();
    void twoConnectionsAlternate();
    void committedDayIsInTheFileAlone();
    void databasePath_data();
    void databasePath();

private:
    QTemporaryDir m_dir;
};

void TestStatsDaoLayer::missingDirectory()
{
    MessageCapture capture;
    StatsDaoLayer layer(m_dir.filePath(QStringLiteral("missing/x.db")), QStringLiteral("QSQLITE"),
                        QStringLiteral("operator"), QStringLiteral("secret-word"));
    QVERIFY(!layer.isValid());
    QVERIFY(capture.contains(QStringLiteral("cannot open")));
    QVERIFY(capture.contains(QStringLiteral("with \"operator\"")));
    QVERIFY(!capture.contains(QStringLiteral("secret-word")));
    QVERIFY(!capture.contains(QStringLiteral("table created")));
    // Statements fail and are logged; nothing crashes.
    QCOMPARE(layer.measureDao.count(), 0);
    QCOMPARE(layer.measureDao.mergeDay(QDate(2021, 6, 15), MeasureDao::Match::Vehicles, MeasureDao::Scope::SinceErase),
             -1);
    QCOMPARE(layer.campaignDao.insert(CampaignRec(-1)), -1);
}

void TestStatsDaoLayer::notADatabaseStaysInvalid_data()
{
    // Bytes kept from the start of a real statistics database; -1: a text file instead.
    QTest::addColumn<int>("kept");
    QTest::newRow("text file") << -1;
    QTest::newRow("header only") << 100;
    QTest::newRow("first page only") << 4096;
}

void TestStatsDaoLayer::notADatabaseStaysInvalid()
{
    QFETCH(int, kept);
    const QString path = m_dir.filePath(QStringLiteral("broken-%1.db").arg(kept));
    MessageCapture capture;
    if (kept < 0) {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(QByteArray("timestamp;speed;cat\n").repeated(200));
    } else {
        StatsDaoLayer real(path, QStringLiteral("QSQLITE"), QString(), QString());
        QVERIFY(real.isValid());
        real.measureDao.registerUnits(1);
    }
    if (kept >= 0)
        QVERIFY(QFile::resize(path, kept));
    const QByteArray before = fileBytes(path);
    capture.clear();
    {
        StatsDaoLayer layer(path, QStringLiteral("QSQLITE"), QString(), QString());
        QVERIFY(!layer.isValid());
        layer.measureDao.registerUnits(1);
    }
    QVERIFY(capture.contains(QStringLiteral("critical")));
    QVERIFY(!capture.contains(QStringLiteral("table created")));
    QCOMPARE(fileBytes(path), before);
}

void TestStatsDaoLayer::freshFileCreatesTablesInOrder()
{
    const QString file = m_dir.filePath(QStringLiteral("fresh.db"));
    {
        MessageCapture capture;
        StatsDaoLayer layer(file, QStringLiteral("QSQLITE"), QString(), QString());
        QVERIFY(layer.isValid());
        const QStringList created = capture.lines().filter(QStringLiteral("table created"));
        QCOMPARE(created.size(), 3);
        QVERIFY(created[0].contains(QLatin1String("'measure'")));
        QVERIFY(created[1].contains(QLatin1String("'campaign'")));
        QVERIFY(created[2].contains(QLatin1String("'campaign_details'")));
        // The measure object keeps the objects of its two bookkeeping tables.
        QStringList built;
        for (const QString &line : capture.lines().filter(QStringLiteral(" class instanciated")))
            built << line.section(QStringLiteral(" class instanciated"), 0, 0).section(QLatin1Char('\t'), -1);
        QCOMPARE(built, (QStringList{"MeasureBatchDao", "SignEraseDao", "MeasureDao", "CampaignDao", "CampaignDetailsDao"}));
    }
    MessageCapture capture;
    StatsDaoLayer again(file, QStringLiteral("QSQLITE"), QString(), QString());
    QVERIFY(again.isValid());
    QVERIFY(!capture.contains(QStringLiteral("table created")));
    RawStatsFile raw(file);
    QCOMPARE(raw.column(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index'")), QStringList {"idx_date"});
}

namespace {

// A statistics database of a few days written on the test's own connection, with the
// tables and the date index vyrcom makes.
bool writeStatisticsFile(const QString &path)
{
    RawStatsFile raw(path);
    bool ok = raw.exec(QStringLiteral("CREATE TABLE measure (meas_id INTEGER PRIMARY KEY AUTOINCREMENT, meas_date "
                                      "INTEGER, meas_speed TINYINT, meas_direction TINYINT, meas_category TINYINT NOT "
                                      "NULL DEFAULT 1)"))
              && raw.exec(QStringLiteral("CREATE INDEX idx_date ON measure(meas_date)"))
              && raw.exec(DatabaseManager::campaignTableStatement());
    for (const QString &statement : DatabaseManager::campaignDetailsTableStatements())
        ok = ok && raw.exec(statement);
    ok = ok && raw.exec(QStringLiteral("BEGIN"));
    for (int i = 0; ok && i < 5000; ++i)
        ok = raw.exec(QStringLiteral("INSERT INTO measure (meas_date, meas_speed, meas_direction) VALUES (%1, %2, %3)")
                          .arg(1623715200 + 17 * i)
                          .arg(30 + i % 50)
                          .arg(i % 2));
    return ok && raw.exec(QStringLiteral("COMMIT"));
}

// An exclusive lock on a file, taken by a connection of the test's own, held until released
// or the holder ends.
class ExclusiveLock
{
public:
    explicit ExclusiveLock(const QString &path)
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        holder.setDatabaseName(path);
        m_held = holder.open() && QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~ExclusiveLock()
    {
        release();
        QSqlDatabase::database(name(), false).close();
        QSqlDatabase::removeDatabase(name());
    }
    bool isHeld() const { return m_held; }
    void release()
    {
        if (m_held)
            QSqlQuery(QSqlDatabase::database(name(), false)).exec(QStringLiteral("ROLLBACK"));
        m_held = false;
    }

private:
    static QString name() { return QStringLiteral("test_lock_holder"); }
    bool m_held = false;
};

} // namespace

// A damaged page (here of the date index, which neither the schema nor a table's first row
// reads) or another program's table: both openers of vyrcom refuse the file, say why, and
// leave its bytes as they were.
void TestStatsDaoLayer::damagedOrForeignRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("damaged index page") << "damaged" << "endommagée";
    QTest::newRow("another program's table") << "foreign" << "contient la table customer";
    QTest::newRow("another program's file") << "alien" << "contient la table customer";
}

void TestStatsDaoLayer::damagedOrForeignRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(QStringLiteral("refused-%1.db").arg(kind));
    if (kind == QLatin1String("alien")) {
        RawStatsFile raw(path);
        QVERIFY(raw.exec(QStringLiteral("CREATE TABLE customer (id INTEGER PRIMARY KEY, name TEXT)")));
    } else {
        QVERIFY(writeStatisticsFile(path));
        if (kind == QLatin1String("damaged")) {
            QVERIFY(damageIndexPage(path, QStringLiteral("idx_date")));
            // The table's own pages still read: only a walk of the index finds the damage.
            RawStatsFile raw(path);
            QCOMPARE(raw.column(QStringLiteral("SELECT meas_speed FROM measure LIMIT 1")), QStringList{"30"});
        } else {
            RawStatsFile raw(path);
            QVERIFY(raw.exec(QStringLiteral("CREATE TABLE customer (id INTEGER PRIMARY KEY, name TEXT)")));
        }
    }
    const QByteArray before = fileBytes(path);
    MessageCapture capture;
    {
        StatsDaoLayer layer(path, QStringLiteral("QSQLITE"), QString(), QString());
        QVERIFY(!layer.isValid());
        QVERIFY2(layer.refusal().contains(reason), qPrintable(layer.refusal()));
        QVERIFY(layer.refusal().contains(QStringLiteral("refused-%1.db").arg(kind)));
        layer.measureDao.registerUnits(1);
    }
    {
        DatabaseManager manager;
        QVERIFY(!manager.open(path));
        QVERIFY2(manager.refusal().contains(reason), qPrintable(manager.refusal()));
        manager.checkDatabase();
        manager.close();
    }
    QVERIFY(!QSqlDatabase::contains(DatabaseManager::connectionName()));
    QVERIFY(!capture.contains(QStringLiteral("table created")));
    QCOMPARE(fileBytes(path), before);
}

// The page check of a file opened on the GUI thread runs on a worker while that thread
// serves its events: a timer posted before the open is served while the verdict is still
// pending. Another connection's lock keeps the check from ending before the timer has
// released it, or, released only once the check has ended, makes it one that could not
// check. Each verdict still reaches the open: sound opens, damaged refuses, could not check
// opens and is not kept.
void TestStatsDaoLayer::checkLeavesTheWindowServed_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("lockedThroughCheck");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("stateAfter");
    QTest::newRow("sound") << false << false << true << int(SqliteCheck::Soundness::Sound);
    QTest::newRow("damaged") << true << false << false << int(SqliteCheck::Soundness::Damaged);
    QTest::newRow("could not check") << false << true << true << int(SqliteCheck::Soundness::Pending);
}

void TestStatsDaoLayer::checkLeavesTheWindowServed()
{
    QFETCH(bool, damaged);
    QFETCH(bool, lockedThroughCheck);
    QFETCH(bool, opens);
    QFETCH(int, stateAfter);
    const QString path = m_dir.filePath(QStringLiteral("served-%1.db").arg(QTest::currentDataTag()));
    QVERIFY(writeStatisticsFile(path));
    if (damaged)
        QVERIFY(damageIndexPage(path, QStringLiteral("idx_date")));
    ExclusiveLock lock(path);
    QVERIFY(lock.isHeld());
    bool opening = false;
    bool servedDuringOpen = false;
    SqliteCheck::Soundness stateWhenServed = SqliteCheck::Soundness::Sound;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [&] {
        servedDuringOpen = opening;
        stateWhenServed = SqliteCheck::CheckedFiles::stateOf(path);
        if (lockedThroughCheck && stateWhenServed == SqliteCheck::Soundness::Pending) {
            bool mustCheck = false;
            const auto verdict = SqliteCheck::CheckedFiles::verdictFor(path, &mustCheck);
            if (mustCheck) { // nobody checks it: it is left as unchecked
                SqliteCheck::CheckedFiles::forget(verdict);
                verdict->settle(SqliteCheck::Soundness::Unchecked, QString());
            }
            verdict->wait();
        }
        lock.release();
    });
    timer.start(0);
    DatabaseManager manager;
    opening = true;
    const bool opened = manager.open(path);
    opening = false;
    QVERIFY(servedDuringOpen);
    QCOMPARE(int(stateWhenServed), int(SqliteCheck::Soundness::Pending));
    QCOMPARE(opened, opens);
    QCOMPARE(manager.refusal().contains(QStringLiteral("endommagée")), damaged);
    QCOMPARE(int(SqliteCheck::CheckedFiles::stateOf(path)), stateAfter);
    manager.close();
}

// The tables either program makes, the bookkeeping of the measure batches and of the
// sign's erases among them, belong to a statistics database; so do SQLite's own.
void TestStatsDaoLayer::everyTableOfTheSuiteAccepted()
{
    const QString path = m_dir.filePath(QStringLiteral("suite.db"));
    QVERIFY(writeStatisticsFile(path));
    {
        RawStatsFile raw(path);
        QVERIFY(raw.exec(QStringLiteral("CREATE TABLE measure_batch (mb_id INTEGER PRIMARY KEY AUTOINCREMENT)")));
        QVERIFY(raw.exec(QStringLiteral("CREATE TABLE sign_erase (se_id INTEGER PRIMARY KEY AUTOINCREMENT)")));
        QVERIFY(raw.exec(QStringLiteral("ANALYZE")));
        QVERIFY(raw.column(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE 'sqlite%'")).value(0).toInt()
                >= 2);
    }
    {
        StatsDaoLayer layer(path, QStringLiteral("QSQLITE"), QString(), QString());
        QVERIFY(layer.isValid());
        QVERIFY(layer.refusal().isEmpty());
    }
    DatabaseManager manager;
    QVERIFY(manager.open(path));
    manager.close();
}

void TestStatsDaoLayer::newLayerOnAnotherFile()
{
    auto *first = new StatsDaoLayer(m_dir.filePath(QStringLiteral("one.db")), QStringLiteral("QSQLITE"), QString(),
                                    QString());
    QVERIFY(first->isValid());
    first->measureDao.registerUnits(1);
    delete first;
    StatsDaoLayer second(m_dir.filePath(QStringLiteral("two.db")), QStringLiteral("QSQLITE"), QString(), QString());
    QVERIFY(second.isValid());
    QCOMPARE(second.measureDao.count(), 0);
}

// A second layer while one lives would take over the one connection name: it is refused,
// touches neither file, and the first layer keeps reading and writing, also once the
// refused one is gone.
void TestStatsDaoLayer::secondLiveLayerRefused()
{
    const QString firstFile = m_dir.filePath(QStringLiteral("live.db"));
    const QString secondFile = m_dir.filePath(QStringLiteral("refused.db"));
    StatsDaoLayer first(firstFile, QStringLiteral("QSQLITE"), QString(), QString());
    QVERIFY(first.isValid());
    first.measureDao.registerUnits(1);
    {
        MessageCapture capture;
        StatsDaoLayer second(secondFile, QStringLiteral("QSQLITE"), QString(), QString());
        QVERIFY(!second.isValid());
        QVERIFY(capture.contains(QStringLiteral("already used by a statistics database layer - refused")));
        second.measureDao.registerUnits(1);
        QCOMPARE(first.measureDao.count(), 1);
    }
    QVERIFY(!QFile::exists(secondFile));
    first.measureDao.registerUnits(1);
    QCOMPARE(first.measureDao.count(), 2);
    QCOMPARE(RawStatsFile(firstFile).column(QStringLiteral("SELECT COUNT(*) FROM measure")), QStringList{"2"});
}

// A layer without a file would store into a temporary database that vanishes; it opens
// nothing and leaves the connection name to the layers that come after it, the program's
// static layer first among them.
void TestStatsDaoLayer::layerWithoutFileHoldsNoConnection()
{
    MessageCapture capture;
    {
        StatsDaoLayer layer(QString(), QStringLiteral("QSQLITE"), QString(), QString());
        QVERIFY(!layer.isValid());
        QVERIFY(!QSqlDatabase::contains(StatsDaoLayer::connectionName()));
    }
    StatsDaoLayer *instance = StatsDaoLayer::instance();
    QVERIFY(instance);
    QCOMPARE(StatsDaoLayer::instance(), instance);
    QVERIFY(!instance->isValid());
    QVERIFY(!QSqlDatabase::contains(StatsDaoLayer::connectionName()));
    QCOMPARE(capture.lines().filter(QStringLiteral("No statistics database file given - refused")).size(), 2);
    const QString file = m_dir.filePath(QStringLiteral("after-instance.db"));
    {
        StatsDaoLayer layer(file, QStringLiteral("QSQLITE"), QString(), QString());
        QVERIFY(layer.isValid());
        layer.measureDao.registerUnits(1);
    }
    QCOMPARE(RawStatsFile(file).column(QStringLiteral("SELECT COUNT(*) FROM measure")), QStringList{"1"});
    QVERIFY(!capture.contains(QStringLiteral("already used by a statistics database layer")));
}

// The download keeps the manager's connection open while the recorder writes through the
// layer's; each sees what the other committed.
void TestStatsDaoLayer::twoConnectionsAlternate()
{
    const QString file = m_dir.filePath(QStringLiteral("shared.db"));
    DatabaseManager manager;
    QVERIFY(manager.open(file));
    QVERIFY(manager.isNewDatabase());
    QVERIFY(manager.checkDatabase());
    StatsDaoLayer layer(file, QStringLiteral("QSQLITE"), QString(), QString());
    QVERIFY(layer.isValid());

    QVERIFY(manager.exec(QStringLiteral("INSERT INTO campaign(product_prod_id,camp_date_begin,camp_date_end,"
                                        "date_created) VALUES(1,'2021-06-01 00:00:00','2021-06-30 00:00:00',"
                                        "'2021-06-01 08:00:00')")));
    QCOMPARE(layer.campaignDao.loadActive(1, QDate(2021, 6, 1)).getId(), 1);
    layer.measureDao.registerUnits(1);
    for (int day = 1; day <= 5; ++day) {
        const QDate date(2021, 6, day);
        MeasureBuffer in;
        for (int i = 0; i < day; ++i)
            in.append(quint32(QDateTime(date, QTime(8, i)).toSecsSinceEpoch()), quint8(40 + i), 1);
        layer.measureDao.setRecords(in, 0);
        layer.measureDao.setRecords(MeasureBuffer(), 1);
        QCOMPARE(layer.measureDao.mergeDay(date, MeasureDao::Match::Vehicles, MeasureDao::Scope::SinceErase), day);
        QCOMPARE(manager.countTable(QStringLiteral("measure")), 1 + day * (day + 1) / 2);

        CampaignDetailsRec detail(-1);
        detail.setProductId(1);
        detail.setCampaignId(1);
        detail.setDate(QDateTime(date, QTime(0, 0)));
        detail.setStatus(0);
        QVERIFY(layer.campaignDetailsDao.insert(detail) > 0);
        QVERIFY(manager.exec(QStringLiteral("UPDATE campaign SET camp_date_end='2021-06-%1 08:00:00'")
                                 .arg(day, 2, 10, QLatin1Char('0'))));
        QCOMPARE(layer.campaignDao.load(1).getDateEnd(), QDateTime(date, QTime(8, 0)));
    }
    QCOMPARE(manager.countTable(QStringLiteral("campaign_details")), 5);
    // A day read again through the layer adds only what it lacks; the manager counts the result.
    MeasureBuffer again;
    for (int i = 0; i < 6; ++i)
        again.append(quint32(QDateTime(QDate(2021, 6, 5), QTime(8, i)).toSecsSinceEpoch()), quint8(40 + i), 1);
    layer.measureDao.setRecords(again, 0);
    QCOMPARE(layer.measureDao.mergeDay(QDate(2021, 6, 5), MeasureDao::Match::Vehicles, MeasureDao::Scope::SinceErase), 1);
    QCOMPARE(manager.countTable(QStringLiteral("measure")), 1 + 15 + 1);
    manager.close();
}

// Each day must be on disk when its transaction commits: a write-ahead log with full syncs.
// Once the layer is closed the file is a rollback-journal database again that holds every
// committed day by itself, so that a copy of it alone (an archive, Vyrgraph on another
// machine, a folder it cannot write into) holds them all.
void TestStatsDaoLayer::committedDayIsInTheFileAlone()
{
    const QString file = m_dir.filePath(QStringLiteral("durable.db"));
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString copy = elsewhere.filePath(QStringLiteral("copy.db"));
    {
        StatsDaoLayer layer(file, QStringLiteral("QSQLITE"), QString(), QString());
        QVERIFY(layer.isValid());
        QSqlQuery pragma(QSqlDatabase::database(StatsDaoLayer::connectionName()));
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA journal_mode")) && pragma.next());
        QCOMPARE(pragma.value(0).toString(), QStringLiteral("wal"));
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA synchronous")) && pragma.next());
        QCOMPARE(pragma.value(0).toInt(), 2); // FULL
        pragma.finish();

        for (int d = 0; d < 3; ++d) {
            const QDate day = QDate(2024, 5, 2).addDays(d);
            const qint64 start = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
            MeasureBuffer buffer;
            for (int vehicle = 0; vehicle < 300; ++vehicle)
                buffer.append(quint32(start + vehicle * 60), quint8(30 + vehicle % 40), 1);
            layer.measureDao.setRecords(buffer, 0);
            layer.measureDao.setRecords(MeasureBuffer(), 1);
            QCOMPARE(layer.measureDao.mergeDay(day, MeasureDao::Match::Vehicles, MeasureDao::Scope::Whole), 300);
        }
    }
    QVERIFY(!QFile::exists(file + QStringLiteral("-wal")));
    QVERIFY(QFile::copy(file, copy));
    // Opened read-only, as from a medium nobody writes on.
    QVERIFY(QFile::setPermissions(copy, QFileDevice::ReadOwner));
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copy reader"));
        reader.setDatabaseName(copy);
        reader.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(reader.open());
        QSqlQuery count(reader);
        QVERIFY(count.exec(QStringLiteral("SELECT count(*) FROM measure")) && count.next());
        QCOMPARE(count.value(0).toInt(), 900);
        count.finish();
        reader.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("copy reader"));
    QProcess sqlite3;
    sqlite3.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), copy,
                                              QStringLiteral("PRAGMA journal_mode; SELECT count(*) FROM measure;")});
    QVERIFY2(sqlite3.waitForFinished(30000), qPrintable(sqlite3.errorString()));
    QCOMPARE(sqlite3.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(sqlite3.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
             QStringList({"delete", "900"}));
}

void TestStatsDaoLayer::databasePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("device file name") << "0123ABCD-Radar_Main" << true;
    QTest::newRow("dots inside") << "a..b-c" << true;
    QTest::newRow("slash") << "../etc-x" << false;
    QTest::newRow("backslash") << "a\\b-c" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("empty") << "" << false;
}

void TestStatsDaoLayer::databasePath()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QORV_STATSDIR() = QStringLiteral("/stats/");
    MessageCapture capture;
    QCOMPARE(statisticsDatabasePath(name), accepted ? QStringLiteral("/stats/%1.db").arg(name) : QString());
    QCOMPARE(capture.contains(QStringLiteral("refused")), !accepted);
}

VYR_TEST_CORE_MAIN(TestStatsDaoLayer)
#include "tst_statsdaolayer.moc"
