#pragma once

// Checks of an opened SQLite file before anything is written into it, shared by vyrcom and
// Vyrgraph: whether it is a sign's statistics database, and whether its pages are sound.
// Header-only on purpose, as sqlitehandle.h: the app core links no QtSql, and only the
// libraries that open databases include it. The verdicts themselves live in checkedfiles.h.

#include "checkedfiles.h"
#include "sqlitehandle.h"

#include <QAtomicInt>
#include <QFile>
#include <QRunnable>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThreadPool>
#include <QVariant>

#include <functional>
#include <memory>

namespace SqliteCheck {

// Every table vyrcom or Vyrgraph creates in a statistics database. SQLite's own tables
// (sqlite_sequence of the AUTOINCREMENT keys, sqlite_stat1 of ANALYZE) come with them.
inline const QStringList &statisticsTables()
{
    static const QStringList tables{QStringLiteral("measure"), QStringLiteral("campaign"),
                                    QStringLiteral("campaign_details"), QStringLiteral("measure_batch"),
                                    QStringLiteral("sign_erase"), QStringLiteral("sign_erase_unconfirmed"),
                                    QStringLiteral("recording_layout"), QStringLiteral("day_blocks"),
                                    QStringLiteral("reopened_days")};
    return tables;
}

// Why a file must not be used as a statistics database; each program words it.
enum class RefusalKind {
    None,
    NotSqlite,      // a file of bytes that is no SQLite file
    Unreadable,     // its schema does not read (detail: the driver's text)
    ForeignTable,   // it holds a table of another program (table: its name)
    NoMeasureTable, // it has tables, none of them the measures
    Damaged,        // a page is damaged (detail: what SQLite found first)
};

struct Refusal
{
    RefusalKind kind = RefusalKind::None;
    QString table;
    QString detail;
    bool refused() const { return kind != RefusalKind::None; }
};

// Whether a failed statement says nothing of the file's pages: the file is held by another
// program, a journal left by a crash may not be rolled back on a read-only connection, the
// disk or the memory failed. Anything else (a malformed page, no database) is damage.
inline bool saysNothingOfPages(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_NOMEM:
    case SQLITE_PERM:
    case SQLITE_PROTOCOL:
    case SQLITE_FULL:
        return true;
    default:
        return false;
    }
}

inline bool saysNothingOfPages(const QSqlError &error)
{
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    return number && saysNothingOfPages(code);
}

// The outcome of one check: what SQLite found first when not sound.
struct CheckResult
{
    Soundness state = Soundness::Sound;
    QString problem;
};

// SQLite's quick integrity check on the connection (every page of every table and index
// read and its structure verified, without comparing indexes to their tables).
inline CheckResult quickCheckResult(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA quick_check(1)")))
        return {saysNothingOfPages(query.lastError()) ? Soundness::Unchecked : Soundness::Damaged,
                query.lastError().text()};
    if (!query.next())
        return {saysNothingOfPages(query.lastError()) ? Soundness::Unchecked : Soundness::Damaged,
                query.lastError().isValid() ? query.lastError().text() : QStringLiteral("no result")};
    const QString result = query.value(0).toString();
    if (result == QLatin1String("ok"))
        return {};
    return {Soundness::Damaged, result};
}

inline void settleFrom(const std::shared_ptr<Verdict> &verdict, const CheckResult &result)
{
    // Forgotten before anyone waiting wakes: no later use may take it for a verdict.
    if (result.state == Soundness::Unchecked)
        CheckedFiles::forget(verdict);
    verdict->settle(result.state, result.problem);
    CheckedFiles::record(verdict);
}

// The verdict of the file open on the connection, checked here when no run has it yet: a
// check reads every page, which costs more than opening a year of vehicles. Empty when the
// file is sound or could not be checked (which is no verdict), else what SQLite found first.
inline QString integrityProblem(const QSqlDatabase &database)
{
    bool mustCheck = false;
    const std::shared_ptr<Verdict> verdict = CheckedFiles::verdictFor(database.databaseName(), &mustCheck);
    if (mustCheck)
        settleFrom(verdict, quickCheckResult(database));
    return verdict->wait() == Soundness::Damaged ? verdict->problem() : QString();
}

// One check through a connection of its own, opened read-only or not.
inline CheckResult checkThroughOwnConnection(const QString &path, const QString &name, bool readOnly)
{
    CheckResult result;
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        reader.setDatabaseName(path);
        if (readOnly)
            reader.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (reader.open()) {
            result = quickCheckResult(reader);
        } else {
            result.state = saysNothingOfPages(reader.lastError()) ? Soundness::Unchecked : Soundness::Damaged;
            result.problem = reader.lastError().text();
        }
        reader.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// The verdict of a file, its check begun on a worker of the global pool when no run has it
// yet; the worker reads through a read-only connection of its own, so the caller's reads go
// on meanwhile. When that connection cannot read the file (a hot journal, which only a
// writer may roll back, or a lock), the check is run again through a read-write connection
// as the caller's own is: it rolls the journal back as the caller's first read would, and
// writes nothing else. `settled` runs on the worker once the check it began has ended.
inline std::shared_ptr<Verdict> integrityInBackground(const QString &path,
                                                     std::function<void(const Verdict &)> settled = {})
{
    bool mustCheck = false;
    std::shared_ptr<Verdict> verdict = CheckedFiles::verdictFor(path, &mustCheck);
    if (!mustCheck)
        return verdict;
    static QAtomicInt serial;
    const QString name = QStringLiteral("sqlitecheck-%1").arg(serial.fetchAndAddRelaxed(1));
    QThreadPool::globalInstance()->start(QRunnable::create([verdict, path, name, settled] {
        CheckResult result = checkThroughOwnConnection(path, name, true);
        if (result.state == Soundness::Unchecked)
            result = checkThroughOwnConnection(path, name, false);
        settleFrom(verdict, result);
        if (settled)
            settled(*verdict);
    }));
    return verdict;
}

// To call before closing a connection of this process that was found sound (written back
// from its write-ahead log first): the rows it changed keep the file known as sound for the
// rest of the run. A connection that changed no row leaves the verdict to the file's
// identity, so a change by another program meanwhile is checked again.
inline void keepVerdictAfterOwnWrites(const QSqlDatabase &database)
{
    sqlite3 *handle = sqliteHandle(database);
    if (handle && sqlite3_total_changes(handle) > 0)
        CheckedFiles::keepAfterOwnWrites(database.databaseName());
}

// Whether the connection's file may be used as a sign's statistics database, the checks in
// one order for both programs: an SQLite file, whose schema reads, with no table of another
// program, with the measures when it has tables at all (measureTableNeeded: vyrcom creates
// the tables a file lacks, Vyrgraph only reads them) and sound pages. The integrity comes
// from `known` when given (damaged only once its check has said so), else it is waited for.
// Reads only; a new or empty file passes.
inline Refusal statisticsRefusal(const QSqlDatabase &database, bool measureTableNeeded,
                                 const std::shared_ptr<Verdict> &known = nullptr)
{
    Refusal refusal;
    // SQLite opens any file and fails only at the first statement: the header tells first.
    QFile file(database.databaseName());
    if (file.size() > 0
        && (!file.open(QIODevice::ReadOnly) || file.read(16) != QByteArray("SQLite format 3", 16))) {
        refusal.kind = RefusalKind::NotSqlite;
        return refusal;
    }
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        refusal.kind = RefusalKind::Unreadable;
        refusal.detail = query.lastError().text();
        return refusal;
    }
    bool any = false;
    bool measure = false;
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            continue;
        any = true;
        measure = measure || name.compare(QLatin1String("measure"), Qt::CaseInsensitive) == 0;
        if (refusal.table.isEmpty() && !statisticsTables().contains(name, Qt::CaseInsensitive))
            refusal.table = name;
    }
    query.finish();
    if (!refusal.table.isEmpty()) {
        refusal.kind = RefusalKind::ForeignTable;
        return refusal;
    }
    if (measureTableNeeded && any && !measure) {
        refusal.kind = RefusalKind::NoMeasureTable;
        return refusal;
    }
    const QString problem = known ? (known->state() == Soundness::Damaged ? known->problem() : QString())
                                  : integrityProblem(database);
    if (!problem.isEmpty()) {
        refusal.kind = RefusalKind::Damaged;
        refusal.detail = problem;
    }
    return refusal;
}

} // namespace SqliteCheck
