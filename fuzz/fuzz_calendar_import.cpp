// Calendar-file import: parse, calendar row, slots under new ids, days, in one transaction.
// A failed import must leave every table as it was.
#include "fuzzsetup.h"
#include "caldao.h"
#include "daydao.h"
#include "slotdao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdint>
#include <cstdlib>

namespace {
// One connection serves every input, so rows from accepted imports pile up and each run compares
// against counts taken just before its own import.
QSqlDatabase *database = nullptr;
QString filePath;

// A table name cannot be bound as a parameter, so it is pasted into the SQL; callers pass only
// literals. A failed count aborts instead of passing for a number.
qint64 rowCount(const char *table)
{
    QSqlQuery query(*database);
    if (!query.exec(QString("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))) || !query.next())
        std::abort();
    return query.value(0).toLongLong();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    fuzzsetup::silenceMessages();
    database = new QSqlDatabase(QSqlDatabase::addDatabase("QSQLITE", "fuzz"));
    // An in-memory database lasts only as long as its connection, which therefore stays open
    // between inputs.
    database->setDatabaseName(":memory:");
    if (!database->open())
        std::abort();
    SlotDao(database).createTable();
    CalDao(database).createTable();
    DayDao(database).createTable();
    // Statement failures on demand, so that the fuzzer reaches the roll-back paths.
    QSqlQuery triggers(*database);
    // A slot named "a!b" is refused. ABORT undoes only the failing INSERT and leaves the
    // transaction open, so removing the earlier rows is left to the import's own rollback.
    triggers.exec("CREATE TRIGGER refuse_slot BEFORE INSERT ON slots WHEN NEW.slt_name LIKE '%!%' "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    triggers.exec("CREATE TRIGGER refuse_day BEFORE INSERT ON days WHEN NEW.day_date = '2000-01-01' "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The process id keeps fuzzers running in parallel from overwriting each other's input.
    filePath = QDir::tempPath() + QString("/fuzz_calendar_%1.vyrcl").arg(QCoreApplication::applicationPid());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    // Closing flushes the buffered bytes before the import opens the file by its path.
    file.close();

    const qint64 calendars = rowCount("calendar");
    const qint64 slots_ = rowCount("slots");
    const qint64 days = rowCount("days");
    CalDao dao(database);
    const int id = dao.importCalendar(filePath);
    if (id < 0 && (rowCount("calendar") != calendars || rowCount("slots") != slots_ || rowCount("days") != days))
        std::abort(); // a failed import changed the database
    if (id > 0 && rowCount("calendar") != calendars + 1)
        std::abort();
    // Runs after the checks: the 1001st calendar row empties the tables, and the next input counts
    // from zero.
    if (rowCount("calendar") > 1000) {
        QSqlQuery query(*database);
        query.exec("DELETE FROM days");
        query.exec("DELETE FROM slots");
        query.exec("DELETE FROM calendar");
    }
    return 0;
}
