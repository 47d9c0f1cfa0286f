/*
 * Moves CampaignDetailsRec records in and out of table campaign_details, on the connection given
 * to the constructor. insert and update fill their statements through bindValues, so a new column
 * must be added to both statements, to bindValues, to fromQuery and to createStatement. The
 * single-row loads prepare a query and leave running it to loadFirst, which passes the row on to
 * fromQuery. Dates are stored as text and go through DateTexts when a record is written or read.
 * The table must exist before the other calls, which is the task of createTable.
 */
#include "campaigndetailsdao.h"

#include "daystatus.h"
#include "statsdatabase.h"

#include "app/core/clock.h"
#include "db/daosupport.h"
#include "db/datetexts.h"

#include <QDebug>
#include <QSqlError>

CampaignDetailsDao::CampaignDetailsDao(QSqlDatabase *database)
    : m_database(database)
{
    qDebug() << "CampaignDetailsDao class instanciated";
}

QString CampaignDetailsDao::createStatement()
{
    // The first piece is a QString so that + can join the plain literals that follow. Only cpd_id
    // is unique: inserting the same product and day twice gives two rows, so a caller that wants
    // one row must look for it first.
    return QStringLiteral(" CREATE TABLE campaign_details") + "(" + "`cpd_id` INTEGER PRIMARY KEY AUTOINCREMENT,"
           + "`product_prod_id` INTEGER UNSIGNED NOT NULL," + "`cpd_date` DATETIME NULL,"
           + "`campaign_camp_id` INTEGER UNSIGNED NOT NULL," + "`cpd_status` TINYINT UNSIGNED NULL DEFAULT 0,"
           + "`cpd_attempt` TINYINT UNSIGNED NULL DEFAULT 0," + "`last_updated` DATETIME NULL,"
           + "`cpd_max_time` DATETIME DEFAULT '0000-00-00 00:00:00'" + ")";
}

void CampaignDetailsDao::createTable()
{
    createTableWhenMissing(*m_database, QStringLiteral("campaign_details"), {createStatement()});
}

// last_updated is taken from the clock, not from the record, whose own value is ignored and stays
// as it was in memory. The id is not bound here because insert has no placeholder for it.
void CampaignDetailsDao::bindValues(QSqlQuery &query, const CampaignDetailsRec &record) const
{
    query.bindValue(QStringLiteral(":product_prod_id"), record.getProductId());
    query.bindValue(QStringLiteral(":cpd_date"), DateTexts::toText(record.getDate()));
    query.bindValue(QStringLiteral(":campaign_camp_id"), record.getCampaignId());
    query.bindValue(QStringLiteral(":cpd_status"), record.getStatus());
    query.bindValue(QStringLiteral(":cpd_attempt"), record.getAttempt());
    query.bindValue(QStringLiteral(":last_updated"), DateTexts::toText(VyrClock::now()));
    query.bindValue(QStringLiteral(":cpd_max_time"), DateTexts::toText(record.getMaxTime()));
}

int CampaignDetailsDao::insert(const CampaignDetailsRec &record)
{
    const QString statement = QStringLiteral("INSERT INTO campaign_details") + "(" + " product_prod_id" + ",cpd_date"
                              + ",campaign_camp_id" + ",cpd_status" + ",cpd_attempt" + ",last_updated"
                              + ",cpd_max_time" + ")" + " VALUES" + "(" + " :product_prod_id" + ",:cpd_date"
                              + ",:campaign_camp_id" + ",:cpd_status" + ",:cpd_attempt" + ",:last_updated"
                              + ",:cpd_max_time" + ")";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    bindValues(query, record);
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return -1;
    }
    // The record is const and keeps its old id. A caller that wants to update it later must first
    // set the id returned here.
    const int id = query.lastInsertId().toInt();
    qInfo() << "New campaign_details inserted cpdId=" << id << DateTexts::toText(record.getDate());
    return id;
}

bool CampaignDetailsDao::update(const CampaignDetailsRec &record)
{
    // A negative id marks a record that has no row yet; it has to go through insert first.
    if (record.getId() < 0) {
        qWarning() << "CampaignDetails record" << record.getId() << "not stored - [Abort]";
        return false;
    }
    const QString statement = QStringLiteral("UPDATE campaign_details SET") + " product_prod_id=:product_prod_id"
                              + ",cpd_date=:cpd_date" + ",campaign_camp_id=:campaign_camp_id"
                              + ",cpd_status=:cpd_status" + ",cpd_attempt=:cpd_attempt" + ",last_updated=:last_updated"
                              + ",cpd_max_time=:cpd_max_time" + " WHERE cpd_id=:cpd_id";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    bindValues(query, record);
    query.bindValue(QStringLiteral(":cpd_id"), record.getId());
    if (!query.exec()) {
        qCritical() << "Database : Query [" << query.lastQuery() << "] - Failed with error :"
                    << query.lastError().text() << query.lastError().databaseText()
                    << query.lastError().driverText();
        return false;
    }
    qDebug() << "CampaignDetails record" << record.getId() << "updated" << DateTexts::toText(record.getDate());
    // True says that the statement ran, not that a row had this id.
    return true;
}

// The query must be prepared and bound but not yet run. A failed query and a missing row both
// return id -1, and only the log tells them apart. The statements have no ORDER BY, so with
// several matches the database decides which row comes first.
CampaignDetailsRec CampaignDetailsDao::loadFirst(QSqlQuery &query, bool logMissing)
{
    if (!query.exec()) {
        qWarning() << "Database : CampaignDetails loading failed with error :" << query.lastError().databaseText()
                   << query.lastError().nativeErrorCode();
        return CampaignDetailsRec(-1);
    }
    if (!query.next()) {
        if (logMissing)
            qDebug() << "Record not found [" << query.lastQuery() << "]" << query.boundValues();
        return CampaignDetailsRec(-1);
    }
    // The id is set here because fromQuery does not read cpd_id.
    CampaignDetailsRec record(query.value(QStringLiteral("cpd_id")).toInt());
    fromQuery(query, record);
    return record;
}

// The condition becomes part of the SQL text, so it must be fixed text with a single "?", which
// takes the value at position 0. A missing row is not logged.
CampaignDetailsRec CampaignDetailsDao::loadWhere(const QString &condition, const QVariant &value)
{
    QSqlQuery query(*m_database);
    query.prepare(QStringLiteral("SELECT * FROM campaign_details ") + condition);
    query.bindValue(0, value);
    return loadFirst(query, false);
}

CampaignDetailsRec CampaignDetailsDao::loadByDate(const QDateTime &day)
{
    // DATE() drops the time of day, so a row stamped 23:59:59 is found from any time on that day.
    // An invalid day binds a default text that no DATE() result equals, so nothing is found.
    return loadWhere(QStringLiteral(" WHERE DATE(cpd_date)=?"), day.isValid() ? DateTexts::dayText(day.date()) : QString());
}

CampaignDetailsRec CampaignDetailsDao::load(int id)
{
    return loadWhere(QStringLiteral(" WHERE cpd_id=?"), id);
}

CampaignDetailsRec CampaignDetailsDao::loadByDateAndProduct(const QDate &day, int productId)
{
    QSqlQuery query(*m_database);
    query.prepare(QStringLiteral("SELECT * FROM campaign_details ") + " WHERE DATE(cpd_date)=:cpd_date AND"
                  + " product_prod_id=:product_prod_id");
    query.bindValue(QStringLiteral(":cpd_date"), day.isValid() ? DateTexts::dayText(day) : QString());
    query.bindValue(QStringLiteral(":product_prod_id"), productId);
    CampaignDetailsRec record = loadFirst(query, true);
    // Here jsonValid tells whether a row was found. load and loadByDate leave it false even for a
    // row they found, so test the id after those.
    record.jsonValid = record.getId() >= 0;
    return record;
}

// The query must stand on a row and hold all these columns, which are looked up by name. The
// record's id and text are left alone.
void CampaignDetailsDao::fromQuery(const QSqlQuery &query, CampaignDetailsRec &record)
{
    record.setProductId(query.value(QStringLiteral("product_prod_id")).toInt());
    record.setDate(DateTexts::fromText(query.value(QStringLiteral("cpd_date")).toString()));
    record.setCampaignId(query.value(QStringLiteral("campaign_camp_id")).toInt());
    // A NULL status reads as 0, which replaces the 3 a new record starts with.
    record.setStatus(query.value(QStringLiteral("cpd_status")).toInt());
    record.setAttempt(query.value(QStringLiteral("cpd_attempt")).toInt());
    record.setLastUpdated(DateTexts::fromText(query.value(QStringLiteral("last_updated")).toString()));
    record.setMaxTime(DateTexts::fromText(query.value(QStringLiteral("cpd_max_time")).toString()));
}

void CampaignDetailsDao::removeByDate(const QDateTime &day)
{
    // Stops before any SQL is run, as there is no day to match.
    if (!day.isValid()) {
        qDebug() << "Invalid date - cannot erase campaign_details [Ok]";
        return;
    }
    const QString dayText = DateTexts::dayText(day.date());
    QSqlQuery query(*m_database);
    // The day is the only condition, so the rows of every product on that day go.
    query.prepare(QStringLiteral("DELETE FROM campaign_details") + " WHERE DATE(cpd_date) =?");
    query.addBindValue(dayText);
    if (query.exec())
        qDebug() << "Erasing campaing_details for" << dayText << "[Ok]";
    else
        qCritical() << "Database : Campaign detail erasing failed with error :" << query.lastError().databaseText()
                    << query.lastError().nativeErrorCode();
}

bool CampaignDetailsDao::markCompleteDaysPartial(const QDate &first, const QDate &last)
{
    QSqlQuery query(*m_database);
    // Both bounds are included: from the 3rd to the 4th covers the rows of two days, for all
    // products. DATE() gives year, month, day, so comparing as text follows the calendar. A first
    // day after the last matches nothing.
    query.prepare(QStringLiteral("UPDATE campaign_details SET cpd_status = :partial, last_updated = :now "
                                 "WHERE cpd_status = :complete AND DATE(cpd_date) BETWEEN :first AND :last"));
    query.bindValue(QStringLiteral(":partial"), int(DayStatus::Partial));
    query.bindValue(QStringLiteral(":complete"), int(DayStatus::Complete));
    query.bindValue(QStringLiteral(":now"), DateTexts::toText(VyrClock::now()));
    query.bindValue(QStringLiteral(":first"), DateTexts::dayText(first));
    query.bindValue(QStringLiteral(":last"), DateTexts::dayText(last));
    if (!query.exec()) {
        DaoSupport::logQueryFailure(query.lastQuery(), query);
        return false;
    }
    qInfo().noquote() << "Complete days from" << DateTexts::dayText(first) << "to" << DateTexts::dayText(last)
                      << "marked partial:" << query.numRowsAffected();
    // Also true when no row was complete and nothing changed.
    return true;
}

QMap<int, QString> CampaignDetailsDao::loadDates()
{
    QMap<int, QString> dates;
    QSqlQuery query(*m_database);
    if (!query.exec(QStringLiteral("SELECT cpd_id, cpd_date FROM campaign_details "))) {
        qCritical() << "Database : CampaignDetailss loading failed with error :" << query.lastError().databaseText()
                    << query.lastError().nativeErrorCode();
        // An empty map can mean a failed query as well as an empty table.
        return dates;
    }
    // Keyed by cpd_id, so two rows of one day both appear. The date is the text as stored, not
    // passed through DateTexts.
    while (query.next())
        dates.insert(query.value(0).toInt(), query.value(1).toString());
    return dates;
}
