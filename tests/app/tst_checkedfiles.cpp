// The verdicts of the databases' integrity checks: remembered by the file's identity, size
// and modification time, within a run and across runs, and the one order of the refusals.
#include "damagedpage.h"
#include "sqlitecheck.h"
#include "sqliteshell.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace SqliteCheck;

// Builds small SQLite files, damages, replaces, locks or ages them, and compares what the
// integrity check says with what was done to them. The helpers write a file through a connection
// of their own and read its problem through another, so each use opens the file anew. The running
// count of checks begun shows whether a verdict was remembered or worked out again, so tests
// compare it with a value taken beforehand. CheckedFiles::clear() plays the start of a new run: it
// drops the verdicts in memory and leaves the stored ones.
class TestCheckedFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row
    // starts with a verdict from the one before.
    void init();
    void refusalKinds_data();
    void refusalKinds();
    void rememberedAcrossRuns();
    void recentFileNotRemembered();
    void replacedFileCheckedAgain_data();
    void replacedFileCheckedAgain();
    void ownWritesKeepVerdict();
    void backgroundCheckSharedByOpens();
    void unreadableFileIsNoVerdict_data();
    void unreadableFileIsNoVerdict();

private:
    // The names are fixed, not unique: tests that share a name, or rows of one test, meet the file
    // left by the previous one.
    QString path(const QString &name) const { return QDir::tempPath() + '/' + name + QStringLiteral(".db"); }
};

namespace {

const QString connection = QStringLiteral("checkedfiles");

// Runs the statements in order and stops executing at the first failure, since `ok` then
// short-circuits the rest. A failed open gives false too.
bool runSql(const QString &file, const QStringList &statements)
{
    bool ok = false;
    {
        // A name other than `connection`, so that a file can be written without touching the
        // connection that checks it.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        database.setDatabaseName(file);
        ok = database.open();
        QSqlQuery query(database);
        for (const QString &statement : statements)
            ok = ok && query.exec(statement);
        // Ends the last statement, so that it holds nothing open on the database when the
        // connection closes.
        query.finish();
        database.close();
    }
    // Outside the block: QSqlDatabase::removeDatabase() wants no QSqlDatabase or QSqlQuery of that
    // connection left alive, and both are destroyed at the brace above.
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    return ok;
}

// A statistics database of a few vehicles with its date index.
bool writeStatistics(const QString &file, int vehicles = 20)
{
    // No IF NOT EXISTS: on a file that already has a measure table the first statement fails and
    // the whole call returns false.
    QStringList statements{QStringLiteral("CREATE TABLE measure (meas_id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                          "meas_date INTEGER, meas_speed TINYINT, meas_direction TINYINT)"),
                           QStringLiteral("CREATE INDEX idx_date ON measure(meas_date)")};
    // One transaction for all the rows; otherwise SQLite would commit, and sync the file, once per
    // INSERT.
    statements << QStringLiteral("BEGIN");
    // The dates are one second apart: 20 vehicles get 1700000000 to 1700000019, so each index
    // entry has its own key.
    for (int i = 0; i < vehicles; ++i)
        statements << QStringLiteral("INSERT INTO measure (meas_date, meas_speed, meas_direction) VALUES (%1, 50, 0)")
                          .arg(1700000000 + i);
    return runSql(file, statements << QStringLiteral("COMMIT"));
}

// Last changed an hour ago: well before any check of the test.
bool age(const QString &file)
{
    QFile handle(file);
    // ReadWrite does not truncate, and setFileTime() needs the file open. Only the time changes,
    // not the content.
    return handle.open(QIODevice::ReadWrite)
           && handle.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime);
}

// The problem found on a fresh connection. An empty text means that no damage was found, which
// covers a file that could not be read because of a lock as well as a sound one; the count of
// checks or stateOf() tells these apart.
QString problemOf(const QString &file)
{
    QString problem;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(file);
        if (!database.open())
            return QStringLiteral("not opened");
        problem = integrityProblem(database);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return problem;
}

} // namespace

void TestCheckedFiles::init()
{
    CheckedFiles::clear();
    // The verdicts on disk have to go too: clear() alone would let a row find what an earlier one
    // stored.
    QFile::remove(CheckedFiles::storeFile());
}

void TestCheckedFiles::refusalKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("measureTableNeeded");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<QString>("table");
    QTest::newRow("text file") << "text" << true << int(RefusalKind::NotSqlite) << "";
    // SQLite takes a file of zero bytes as a database without tables. It is accepted even where a
    // measure table is needed, unlike the "campaigns only" file, which has a table but not that
    // one.
    QTest::newRow("empty file") << "empty" << true << int(RefusalKind::None) << "";
    QTest::newRow("statistics") << "statistics" << true << int(RefusalKind::None) << "";
    QTest::newRow("another program's table") << "foreign" << true << int(RefusalKind::ForeignTable) << "customer";
    // Foreign before damaged, in both programs.
    QTest::newRow("damaged, with another program's table")
        << "damaged foreign" << false << int(RefusalKind::ForeignTable) << "customer";
    QTest::newRow("no measure table") << "campaigns only" << true << int(RefusalKind::NoMeasureTable) << "";
    QTest::newRow("no measure table, made by the recorder") << "campaigns only" << false << int(RefusalKind::None)
                                                            << "";
    QTest::newRow("damaged") << "damaged" << true << int(RefusalKind::Damaged) << "";
}

void TestCheckedFiles::refusalKinds()
{
    QFETCH(QString, kind);
    QFETCH(bool, measureTableNeeded);
    QFETCH(int, refusal);
    QFETCH(QString, table);
    // The row's name makes the file's name, so each row has its own: "no measure table" gives
    // no_measure_table.db.
    const QString file = path(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QFile::remove(file);
    if (kind == QLatin1String("text") || kind == QLatin1String("empty")) {
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("text"))
            text.write("Liste des panneaux\nRue Pasteur;50\n");
    } else if (kind == QLatin1String("campaigns only")) {
        QVERIFY(runSql(file, {QStringLiteral("CREATE TABLE campaign (camp_id INTEGER PRIMARY KEY)")}));
    } else {
        QVERIFY(writeStatistics(file));
        if (kind.contains(QLatin1String("foreign")))
            QVERIFY(runSql(file, {QStringLiteral("CREATE TABLE customer (id INTEGER PRIMARY KEY)")}));
        // "damaged foreign" matches this test and the one above. The damage comes last, so that
        // the customer table is still written into a sound file.
        if (kind.contains(QLatin1String("damaged")))
            QVERIFY(damageIndexPage(file, QStringLiteral("idx_date")));
    }
    // The bytes before the check, compared at the end: judging a file must leave it exactly as it
    // was, refused or not.
    const QByteArray before = [&] {
        QFile bytes(file);
        return bytes.open(QIODevice::ReadOnly) ? bytes.readAll() : QByteArray();
    }();
    Refusal found;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(file);
        QVERIFY(database.open());
        found = statisticsRefusal(database, measureTableNeeded);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    QCOMPARE(int(found.kind), refusal);
    QCOMPARE(found.table, table);
    if (found.kind == RefusalKind::Damaged)
        QVERIFY(!found.detail.isEmpty());
    QFile after(file);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

// A second run (the verdicts of this one forgotten) finds the first one's in the data root.
void TestCheckedFiles::rememberedAcrossRuns()
{
    const QString file = path(QStringLiteral("remembered"));
    QVERIFY(writeStatistics(file));
    // Without this the file would count as just changed and its verdict would not be stored, as
    // recentFileNotRemembered() shows.
    QVERIFY(age(file));
    const int before = CheckedFiles::checksBegun();
    QCOMPARE(problemOf(file), QString());
    QCOMPARE(CheckedFiles::checksBegun(), before + 1);
    QVERIFY(QFile::exists(CheckedFiles::storeFile()));
    // A cache folder may be emptied at any time, and the verdicts would go with it.
    QVERIFY(!CheckedFiles::storeFile().startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));

    CheckedFiles::clear();
    QCOMPARE(problemOf(file), QString());
    // Still one check in all: the second answer came from the store file.
    QCOMPARE(CheckedFiles::checksBegun(), before + 1);
}

// A file changed in the last tick of its clock could change again without its time
// showing it: its verdict holds for this run only.
void TestCheckedFiles::recentFileNotRemembered()
{
    const QString file = path(QStringLiteral("recent"));
    QVERIFY(writeStatistics(file));
    const int before = CheckedFiles::checksBegun();
    QCOMPARE(problemOf(file), QString());
    // Asked twice, checked once: within the run even a recent file's verdict is reused.
    QCOMPARE(problemOf(file), QString());
    QCOMPARE(CheckedFiles::checksBegun(), before + 1);
    CheckedFiles::clear();
    QCOMPARE(problemOf(file), QString());
    // After clear() nothing is found on disk, so the count goes from before + 1 to before + 2.
    QCOMPARE(CheckedFiles::checksBegun(), before + 2);
}

void TestCheckedFiles::replacedFileCheckedAgain_data()
{
    QTest::addColumn<bool>("sameInode");
    QTest::addColumn<bool>("nextRun");
    QTest::newRow("renamed over it, same run") << false << false;
    QTest::newRow("copied into it, same run") << true << false;
    QTest::newRow("renamed over it, next run") << false << true;
    QTest::newRow("copied into it, next run") << true << true;
}

// Found sound, then replaced under its name by a damaged file: the damage is found.
void TestCheckedFiles::replacedFileCheckedAgain()
{
    QFETCH(bool, sameInode);
    QFETCH(bool, nextRun);
    const QString file = path(QStringLiteral("replaced"));
    const QString other = path(QStringLiteral("replacement"));
    // The rows share these two names, and writeStatistics() fails on a file that already has its
    // table. A missing file only makes remove() return false, which is ignored here.
    QFile::remove(file);
    QFile::remove(other);
    QVERIFY(writeStatistics(file));
    QVERIFY(age(file));
    QCOMPARE(problemOf(file), QString());

    QVERIFY(writeStatistics(other, 400));
    QVERIFY(damageIndexPage(other, QStringLiteral("idx_date")));
    // Both files are old enough to be remembered, so a recent time is not what brings on the
    // second check.
    QVERIFY(age(other));
    if (sameInode) {
        QFile source(other);
        QFile target(file);
        // Truncating and writing keeps the file's inode and changes its content, as a copy over an
        // existing file does.
        QVERIFY(source.open(QIODevice::ReadOnly) && target.open(QIODevice::ReadWrite | QIODevice::Truncate));
        QVERIFY(target.write(source.readAll()) > 0);
        // Closed first, so that buffered bytes are written before the time is set; a later write
        // would make the file recent again.
        target.close();
        QVERIFY(age(file));
    } else {
        // The system's rename replaces an existing target and brings the other file's inode along;
        // QFile::rename() refuses when the target exists.
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()) == 0);
    }
    if (nextRun)
        CheckedFiles::clear();
    const int before = CheckedFiles::checksBegun();
    QVERIFY(!problemOf(file).isEmpty());
    QCOMPARE(CheckedFiles::checksBegun(), before + 1);
}

// What the process commits itself keeps the verdict for the rest of the run; another
// program's change does not.
void TestCheckedFiles::ownWritesKeepVerdict()
{
    const QString file = path(QStringLiteral("written"));
    QVERIFY(writeStatistics(file));
    QVERIFY(age(file));
    const int before = CheckedFiles::checksBegun();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(file);
        QVERIFY(database.open());
        QCOMPARE(integrityProblem(database), QString());
        QSqlQuery query(database);
        for (int i = 0; i < 3; ++i)
            QVERIFY(query.exec(QStringLiteral("INSERT INTO measure (meas_date, meas_speed) VALUES (%1, 60)").arg(i)));
        query.finish();
        // Called while the connection is still open and after the last commit, so that the verdict
        // is tied to the file as these inserts left it.
        keepVerdictAfterOwnWrites(database);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    // Opened again after three inserts, yet the count stays at before + 1.
    QCOMPARE(problemOf(file), QString());
    QCOMPARE(CheckedFiles::checksBegun(), before + 1);

    // Another program's change, a while after the last commit of this process.
    QVERIFY(runSql(file, {QStringLiteral("INSERT INTO measure (meas_date, meas_speed) VALUES (1, 70)")}));
    QFile changed(file);
    QVERIFY(changed.open(QIODevice::ReadWrite));
    // Ten seconds ahead, so that the time differs from that of the last own commit even where both
    // fall within one tick of the file system's clock.
    QVERIFY(changed.setFileTime(QDateTime::currentDateTimeUtc().addSecs(10), QFileDevice::FileModificationTime));
    changed.close();
    QCOMPARE(problemOf(file), QString());
    QCOMPARE(CheckedFiles::checksBegun(), before + 2);
}

// Opens on the file while its check runs share that one check and its verdict.
void TestCheckedFiles::backgroundCheckSharedByOpens()
{
    const QString file = path(QStringLiteral("background"));
    QVERIFY(writeStatistics(file, 200));
    QVERIFY(damageIndexPage(file, QStringLiteral("idx_date")));
    const int before = CheckedFiles::checksBegun();
    // Atomic, as the callback may run on another thread than the test's. It is captured by
    // reference, so the test must not end before the callback has run.
    QAtomicInt told;
    const std::shared_ptr<Verdict> first =
        integrityInBackground(file, [&told](const Verdict &verdict) { told.storeRelease(int(verdict.state())); });
    const std::shared_ptr<Verdict> second = integrityInBackground(file);
    // The same Verdict object, not an equal one: the second call joined the check of the first.
    QCOMPARE(second.get(), first.get());
    QCOMPARE(first->wait(), Soundness::Damaged);
    QCOMPARE(CheckedFiles::checksBegun(), before + 1);
    // wait() may return before the callback has run, so the value is awaited with the event loop
    // turning.
    QTRY_COMPARE(told.loadAcquire(), int(Soundness::Damaged));
    // The open on a connection gets the background check's verdict, down to the same text, without
    // a check of its own.
    QCOMPARE(problemOf(file), first->problem());
    QCOMPARE(CheckedFiles::checksBegun(), before + 1);
}

void TestCheckedFiles::unreadableFileIsNoVerdict_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("verdict");
    // A crash left a hot journal: the read-only reader may not roll it back, the check's
    // second reader does, and the file is found as it was before the crashed transaction.
    QTest::newRow("hot rollback journal") << "journal" << int(Soundness::Sound);
    // Another program holds the file past the busy time-out: nothing is known of its pages.
    QTest::newRow("exclusive lock of another program") << "exclusive" << int(Soundness::Unchecked);
}

void TestCheckedFiles::unreadableFileIsNoVerdict()
{
    QFETCH(QString, kind);
    QFETCH(int, verdict);
    const QString original = path(QStringLiteral("original-") + kind);
    const QString file = path(kind);
    QFile::remove(original);
    QVERIFY(writeStatistics(original, 3000));
    const auto hash = [](const QString &name) {
        QFile handle(name);
        return handle.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(handle.readAll(), QCryptographicHash::Sha1)
                                                : QByteArray();
    };
    // Declared out here because its lock has to last through both checks below, until end().
    SqliteShell other;
    if (kind == QLatin1String("journal")) {
        QVERIFY(SqliteShell::makeHotJournal(original, file, "UPDATE measure SET meas_speed = meas_speed + 1;"));
        // The crashed transaction did reach the file. Were the two equal, the comparison after the
        // check would not show that anything was rolled back.
        QVERIFY(hash(file) != hash(original));
    } else {
        QFile::remove(file);
        QVERIFY(QFile::copy(original, file));
        QVERIFY(other.holdExclusiveLock(file));
    }
    const int before = CheckedFiles::checksBegun();
    const std::shared_ptr<Verdict> found = integrityInBackground(file);
    QCOMPARE(int(found->wait()), verdict);
    // vyrcom checks on its own connection: the lock is no damage there either.
    if (kind == QLatin1String("exclusive"))
        QCOMPARE(problemOf(file), QString());
    // The lock is let go before the file is read again; the checks after this need free access to
    // it.
    other.end();
    if (kind == QLatin1String("journal")) {
        QCOMPARE(hash(file), hash(original));
        // The journal is gone once the rollback is complete; one left behind would still be hot
        // for the next reader.
        QVERIFY(!QFile::exists(file + QStringLiteral("-journal")));
    } else {
        QCOMPARE(hash(file), hash(original));
        // Never remembered: the next use checks again, and finds the file sound.
        QCOMPARE(CheckedFiles::stateOf(file), Soundness::Pending);
        QCOMPARE(problemOf(file), QString());
        // Three checks: the one in the background and the one on the connection, both under the
        // lock, then this one on the free file. Only the last gives a verdict that is kept.
        QCOMPARE(CheckedFiles::checksBegun(), before + 3);
        QCOMPARE(CheckedFiles::stateOf(file), Soundness::Sound);
    }
}

// The class is declared in a .cpp file, so the moc output has to be included here, after it.
VYR_TEST_CORE_MAIN(TestCheckedFiles)
#include "tst_checkedfiles.moc"
