#include "daosupport.h"

#include "clock.h"

#include <QDebug>
#include <QSqlError>
#include <QStringList>

namespace DaoSupport {

bool isSqlite(const QSqlDatabase *database)
{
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

void logQueryFailure(const QString &statement, const QSqlQuery &query)
{
    qCritical() << "Database : Query [" << statement << "] - Failed with error :"
                << query.lastError().databaseText() << query.lastError().nativeErrorCode();
}

void logLoadFailure(const char *text, const QSqlQuery &query)
{
    qCritical() << text << query.lastError().databaseText() << query.lastError().nativeErrorCode();
}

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
