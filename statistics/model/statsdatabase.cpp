#include "statsdatabase.h"

#include "db/daosupport.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlQuery>

void createTableWhenMissing(QSqlDatabase &database, const QString &table, const QStringList &statements)
{
    if (database.tables(QSql::Tables).contains(table, Qt::CaseSensitive))
        return;
    if (!database.driverName().startsWith(QLatin1String("QSQLITE"), Qt::CaseSensitive)) {
        qWarning().noquote() << QStringLiteral("Mysql driver for %1 table not implemented - [Skipped]").arg(table);
        return;
    }
    QSqlQuery query(database);
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            DaoSupport::logQueryFailure(statement, query);
            return;
        }
    }
    qInfo().noquote() << QStringLiteral("'%1' table created").arg(table);
}
