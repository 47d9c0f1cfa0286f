/*
 * Keeps a list of days opened again, one row per day. reopen lists the days of a range and marks
 * their campaign rows in the same transaction, isReopened asks for one day, and close takes a day
 * off the list. Only reopen creates the table, so the other two treat its absence as an empty
 * list.
 */
#include "reopeneddaysdao.h"

#include "campaigndetailsdao.h"
#include "statsdatabase.h"

#include "db/daosupport.h"
#include "db/daotransaction.h"
#include "db/datetexts.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const char kReopenedTable[] = "reopened_days";

// Runs a statement on the day's row of the table; false, logged, when it fails.
bool execOnDay(QSqlQuery &query, const QString &statement, const QDate &day)
{
    // The caller owns the query because a SELECT leaves its result on it; the statement must
    // contain :rod_day.
    query.prepare(statement);
    query.bindValue(QStringLiteral(":rod_day"), DateTexts::dayText(day));
    if (query.exec())
        return true;
    DaoSupport::logQueryFailure(statement, query);
    return false;
}

} // namespace

ReopenedDaysDao::ReopenedDaysDao(QSqlDatabase *database)
    : m_database(database)
{
}

QString ReopenedDaysDao::createStatement()
{
    return QStringLiteral("CREATE TABLE reopened_days") + "(" + " `rod_day` DATE PRIMARY KEY NOT NULL" + ");";
}

void ReopenedDaysDao::createTable()
{
    createTableWhenMissing(*m_database, QLatin1String(kReopenedTable), {createStatement()});
}

bool ReopenedDaysDao::reopen(const QDate &first, const QDate &last)
{
    createTable();
    DaoTransaction transaction(m_database);
    // Without a transaction nothing is written, as the list and the day rows must change together.
    if (!transaction.isActive())
        return false;
    // The days of the range that have a row: a day without one has nothing a file could
    // complete over the sign's recording.
    const QString statement = QStringLiteral("INSERT OR IGNORE INTO reopened_days (rod_day) "
                                             "SELECT DISTINCT DATE(cpd_date) FROM campaign_details "
                                             "WHERE DATE(cpd_date) BETWEEN :first AND :last");
    // Both bounds are included. DATE cuts the time off cpd_date, and OR IGNORE lets a day already
    // listed pass without an error.
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":first"), DateTexts::dayText(first));
    query.bindValue(QStringLiteral(":last"), DateTexts::dayText(last));
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    // The commit is reached only when the marking succeeded.
    return CampaignDetailsDao(m_database).markCompleteDaysPartial(first, last) && transaction.commit();
}

bool ReopenedDaysDao::isReopened(const QDate &day)
{
    if (!DaoSupport::hasTable(m_database, QLatin1String(kReopenedTable)))
        return false;
    QSqlQuery query(*m_database);
    // A failed query counts as reopened: the left side is then true and next() is not called.
    // After a query that ran, a found row decides.
    return !execOnDay(query, QStringLiteral("SELECT 1 FROM reopened_days WHERE rod_day = :rod_day"), day)
           || query.next();
}

// Closing a day that is not listed succeeds too, since the DELETE then matches nothing. The day's
// campaign row is left as it is.
bool ReopenedDaysDao::close(const QDate &day)
{
    if (!DaoSupport::hasTable(m_database, QLatin1String(kReopenedTable)))
        return true;
    QSqlQuery query(*m_database);
    return execOnDay(query, QStringLiteral("DELETE FROM reopened_days WHERE rod_day = :rod_day"), day);
}
