/*
 * Reads stored date texts back as local date-times, creates absent SQLite tables and logs each
 * failed statement.
 */
#include "statsdatabase.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlQuery>

QDateTime StatsDates::fromText(const QString &text)
{
    QDateTime value = QDateTime::fromString(text, dateTimeFormat());
    if (!value.isValid())
        value = QDateTime::fromString(text, Qt::ISODate);
    // ISO text ending in "Z" or an offset does not parse as local time: "2024-01-05T10:00:00Z"
    // becomes 11:00 on a machine at UTC+1.
    if (value.isValid() && value.timeSpec() != Qt::LocalTime)
        value = value.toLocalTime();
    return value;
}


void logQueryFailure(const QSqlQuery &query, const QString &statement)
{
    qCritical() << "Database : Query [" << statement << "] - Failed with error :" << query.lastError().databaseText()
                << query.lastError().nativeErrorCode();
}

void createTableWhenMissing(QSqlDatabase &database, const QString &table, const QStringList &statements)
{
    if (database.tables(QSql::Tables).contains(table, Qt::CaseSensitive))
        return;
    if (!database.driverName().startsWith(QLatin1String("QSQLITE"), Qt::CaseSensitive)) {
        qWarning().noquote() << QStringLiteral("Mysql driver for %1 table not implemented - [Skipped]").arg(table);
        return;
    }
    QSqlQuery query(database);
    // Statements run in list order and stop at the first failure, so one that needs the table,
    // such as an index, has to come after its creation.
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            logQueryFailure(query, statement);
            return;
        }
    }
    qInfo().noquote() << QStringLiteral("'%1' table created").arg(table);
}
