/*
 * Gathers the database checks, time stamp and error logging that the data-access classes rely on.
 * The soundness check goes from cheap to thorough: list the tables, read a row from each, then run
 * the integrity check, stopping at the first failure. Statement failures end up in the two log
 * functions, which add the driver's own error text and code.
 */
#include "daosupport.h"

#include "clock.h"
#include "sqlitecheck.h"

#include <QDebug>
#include <QSqlError>
#include <QStringList>

namespace DaoSupport {

bool isSqlite(const QSqlDatabase *database)
{
    // A prefix test, so driver names that merely begin with this text count as SQLite too.
    return database->driverName().startsWith(QLatin1String("QSQLITE"));
}

bool hasTable(const QSqlDatabase *database, const QString &table)
{
    return database->tables(QSql::Tables).contains(table, Qt::CaseSensitive);
}

QString isoNow()
{
    return VyrClock::now().toString(Qt::ISODate);
}

bool schemaReadable(const QSqlDatabase *database)
{
    if (!isSqlite(database))
        return true;
    const QString schema = QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'");
    QSqlQuery query(*database);
    QStringList tables;
    if (query.exec(schema)) {
        while (query.next())
            tables << query.value(0).toString();
    }
    // Checked after the loop so that it catches both a failed exec and an error while stepping
    // through the rows.
    if (query.lastError().isValid()) {
        qCritical() << "Database" << database->databaseName() << "is not a readable database - [Abort]";
        logQueryFailure(schema, query);
        return false;
    }
    // Iterates by value because replace changes the name in place. Doubling the quotes keeps the
    // identifier whole: a"b is queried as "a""b".
    for (QString table : qAsConst(tables)) {
        const QString probe = QStringLiteral("SELECT 1 FROM \"%1\" LIMIT 1").arg(table.replace('"', "\"\""));
        if (!query.exec(probe)) {
            qCritical() << "Database" << database->databaseName() << "is damaged - [Abort]";
            logQueryFailure(probe, query);
            return false;
        }
    }
    const QString problem = SqliteCheck::integrityProblem(*database);
    if (!problem.isEmpty()) {
        qCritical() << "Database" << database->databaseName() << "is damaged - [Abort]" << problem;
        return false;
    }
    return true;
}

void logQueryFailure(const QString &statement, const QSqlQuery &query)
{
    qCritical() << "Database : Query [" << statement << "] - Failed with error :"
                << query.lastError().databaseText() << query.lastError().nativeErrorCode();
}

void logLoadFailure(const char *text, const QSqlQuery &query)
{
    qCritical() << text << query.lastError().databaseText() << query.lastError().nativeErrorCode();
}

// Success means the statement ran, not that a row matched the value.
bool runWithId(QSqlDatabase *database, const QString &statement, const QString &placeholder, int value)
{
    QSqlQuery query(*database);
    query.prepare(statement);
    query.bindValue(placeholder, value);
    if (query.exec())
        return true;
    logQueryFailure(statement, query);
    return false;
}

} // namespace DaoSupport
