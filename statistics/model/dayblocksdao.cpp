/*
 * Keeps one block count per day in a small table. note() creates the table when needed and writes
 * the count; blocksWhenComplete() reads it back and creates nothing, so reading leaves the
 * database unchanged. Both turn the day into its key through the same text function, which lets a
 * stored day be found again.
 */
#include "dayblocksdao.h"

#include "statsdatabase.h"

#include "db/daosupport.h"
#include "db/datetexts.h"

#include <QSqlQuery>
#include <QVariant>

namespace {
const char kTable[] = "day_blocks";
}

DayBlocksDao::DayBlocksDao(QSqlDatabase *database)
    : m_database(database)
{
}

QString DayBlocksDao::createStatement()
{
    return QStringLiteral("CREATE TABLE day_blocks") + "(" + " `dbk_day` DATE PRIMARY KEY NOT NULL,"
           + " `dbk_blocks` INTEGER NOT NULL" + ");";
}

void DayBlocksDao::createTable()
{
    createTableWhenMissing(*m_database, QLatin1String(kTable), {createStatement()});
}

int DayBlocksDao::blocksWhenComplete(const QDate &day)
{
    // Until the first note() the table may not exist; that is an ordinary "none kept", answered
    // without a logged query failure.
    if (!DaoSupport::hasTable(m_database, QLatin1String(kTable)))
        return -1;
    const QString statement = QStringLiteral("SELECT dbk_blocks FROM day_blocks WHERE dbk_day = :dbk_day");
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":dbk_day"), DateTexts::dayText(day));
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return -1;
    }
    return query.next() ? query.value(0).toInt() : -1;
}

bool DayBlocksDao::note(const QDate &day, int blocks)
{
    createTable();
    // The day is the primary key, so a second note replaces the first: 12 blocks, then 15, leaves
    // one row with 15.
    const QString statement =
        QStringLiteral("INSERT OR REPLACE INTO day_blocks (dbk_day, dbk_blocks) VALUES (:dbk_day, :dbk_blocks)");
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":dbk_day"), DateTexts::dayText(day));
    query.bindValue(QStringLiteral(":dbk_blocks"), blocks);
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    return true;
}
