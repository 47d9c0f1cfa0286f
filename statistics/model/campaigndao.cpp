/*
 * Reads and writes the rows of the SQLite table campaign on the connection it is given. insert()
 * and update() share bindValues() for the columns they both write, while load() and loadActive()
 * pass their prepared queries to loadFirst(), which fills the record through fromQuery(). Dates
 * are stored as text and converted by DateTexts in both directions. A record with the id -1 means
 * that no campaign was found or that the query failed.
 */
#include "campaigndao.h"

#include "statsdatabase.h"

#include "app/core/clock.h"
#include "db/daosupport.h"
#include "db/datetexts.h"

#include <QDebug>
#include <QSqlError>

// Only the pointer is kept, and the methods use it without a null check, so the connection must
// outlive this object.
CampaignDao::CampaignDao(QSqlDatabase *database)
    : m_database(database)
{
    qDebug() << "CampaignDao class instanciated";
}

// AUTOINCREMENT keeps SQLite from giving the id of a deleted campaign to a new one. The empty
// defaults of title and comment apply only when an insert leaves the columns out; an explicit NULL
// is refused.
QString CampaignDao::createStatement()
{
    return QStringLiteral(" CREATE TABLE campaign") + "(" + "`camp_id` INTEGER PRIMARY KEY AUTOINCREMENT,"
           + "`product_prod_id` INTEGER UNSIGNED NOT NULL," + "`camp_date_begin` DATETIME NULL,"
           + "`camp_date_end` DATETIME NULL," + "`date_created` DATETIME NULL," + "`camp_store_mode` INTEGER DEFAULT 0,"
           + "`camp_title` VARCHAR(255) NOT NULL DEFAULT ''," + "`camp_comment` TEXT NOT NULL DEFAULT ''" + ")";
}

void CampaignDao::createTable()
{
    createTableWhenMissing(*m_database, QStringLiteral("campaign"), {createStatement()});
}

// Both the INSERT and the UPDATE must contain all these placeholders, so a column added here has
// to be added to both statements. The creation date and the id are bound by the callers, as each
// belongs to one statement only.
void CampaignDao::bindValues(QSqlQuery &query, const CampaignRec &record)
{
    query.bindValue(QStringLiteral(":product_prod_id"), record.getProductId());
    query.bindValue(QStringLiteral(":camp_date_begin"), DateTexts::toText(record.getDateBegin()));
    query.bindValue(QStringLiteral(":camp_date_end"), DateTexts::toText(record.getDateEnd()));
    query.bindValue(QStringLiteral(":camp_store_mode"), record.getStoreMode());
    query.bindValue(QStringLiteral(":camp_title"), record.getTitle());
    query.bindValue(QStringLiteral(":camp_comment"), record.getComment());
}

// Returns the id SQLite gave the new row, or -1 on failure. The id in the record is ignored, and
// the creation date comes from the clock rather than from the record.
int CampaignDao::insert(const CampaignRec &record)
{
    const QString created = DateTexts::toText(VyrClock::now());
    const QString statement = QStringLiteral("INSERT INTO campaign") + "(" + " product_prod_id" + ",camp_date_begin"
                              + ",camp_date_end" + ",date_created" + ",camp_store_mode" + ",camp_title"
                              + ",camp_comment" + ")" + " VALUES" + "(" + " :product_prod_id" + ",:camp_date_begin"
                              + ",:camp_date_end" + ",:date_created" + ",:camp_store_mode" + ",:camp_title"
                              + ",:camp_comment" + ")";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    bindValues(query, record);
    query.bindValue(QStringLiteral(":date_created"), created);
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return -1;
    }
    qInfo() << "New campaign inserted" << record.getTitle();
    return query.lastInsertId().toInt();
}

// When several campaigns of the product cover the day, the first row SQLite delivers is taken; the
// statement asks for no order. A campaign without a begin or an end date is not found, because a
// comparison with NULL is not true.
CampaignRec CampaignDao::loadActive(int productId, const QDate &day)
{
    // Bounds of either stored form compare as "yyyy-MM-dd hh:mm:ss" text, so a campaign is
    // found from its first day whichever version wrote it.
    const QString statement = QStringLiteral("SELECT * ") + "FROM campaign "
                              + "WHERE product_prod_id=:product_prod_id AND"
                              + "(strftime('%Y-%m-%d %H:%M:%S', camp_date_begin) <= :day "
                              + " AND strftime('%Y-%m-%d %H:%M:%S', camp_date_end) >= :day );";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":product_prod_id"), productId);
    // For 5 March 2024 the bound text is "2024-03-05 00:00:00": a campaign ending at that midnight
    // still matches, one that ended on 4 March at 23:59:59 does not. An invalid day binds a null
    // text, which matches no row.
    query.bindValue(QStringLiteral(":day"), day.isValid() ? DateTexts::dayText(day) + " 00:00:00" : QString());
    CampaignRec record = loadFirst(query);
    // Only this method sets the flag; load() leaves it as the record's constructor made it.
    record.jsonValid = record.getId() >= 0;
    return record;
}

// Executes the query itself, so callers only prepare and bind it. A failed query and an empty
// result both give the id -1, but only the failure is logged.
CampaignRec CampaignDao::loadFirst(QSqlQuery &query)
{
    if (!query.exec()) {
        qWarning() << "Database : Campaign loading failed with error :" << query.lastError().databaseText()
                   << query.lastError().nativeErrorCode();
        return CampaignRec(-1);
    }
    if (!query.next())
        return CampaignRec(-1);
    CampaignRec record(query.value(QStringLiteral("camp_id")).toInt());
    fromQuery(query, record);
    return record;
}

// The query must stand on a row. Columns are read by name, so their order in the table does not
// matter to SELECT *.
void CampaignDao::fromQuery(const QSqlQuery &query, CampaignRec &record)
{
    record.setId(query.value(QStringLiteral("camp_id")).toInt());
    record.setProductId(query.value(QStringLiteral("product_prod_id")).toInt());
    record.setDateBegin(DateTexts::fromText(query.value(QStringLiteral("camp_date_begin")).toString()));
    record.setDateEnd(DateTexts::fromText(query.value(QStringLiteral("camp_date_end")).toString()));
    record.setCreated(DateTexts::fromText(query.value(QStringLiteral("date_created")).toString()));
    record.setStoreMode(query.value(QStringLiteral("camp_store_mode")).toInt());
    record.setTitle(query.value(QStringLiteral("camp_title")).toString());
    record.setComment(query.value(QStringLiteral("camp_comment")).toString());
}

CampaignRec CampaignDao::load(int id)
{
    QSqlQuery query(*m_database);
    query.prepare(QStringLiteral("SELECT * FROM campaign ") + " WHERE camp_id=:camp_id");
    query.bindValue(QStringLiteral(":camp_id"), id);
    return loadFirst(query);
}

bool CampaignDao::update(const CampaignRec &record)
{
    // An UPDATE that matches no row still counts as successful in SQL, so this lookup is what
    // makes an unknown id return false.
    const CampaignRec stored = load(record.getId());
    if (stored.getId() < 0) {
        qWarning() << "Campaign record" << record.getId() << "not found - [Abort]";
        return false;
    }
    // date_created is left out on purpose of the column list, so an update keeps the creation date
    // written by insert().
    const QString statement = QStringLiteral("UPDATE campaign SET") + " product_prod_id=:product_prod_id"
                              + ",camp_date_begin=:camp_date_begin" + ",camp_date_end=:camp_date_end"
                              + ",camp_store_mode=:camp_store_mode" + ",camp_title=:camp_title"
                              + ",camp_comment=:camp_comment" + " WHERE camp_id=:camp_id";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    bindValues(query, record);
    query.bindValue(QStringLiteral(":camp_id"), stored.getId());
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    qDebug() << "Campaign record" << stored.getId() << "updated";
    return true;
}

// The map sorts the titles by id, whatever order the rows arrive in. A failed query gives an empty
// map, which the caller cannot tell from an empty table.
QMap<int, QString> CampaignDao::loadTitles()
{
    QMap<int, QString> titles;
    QSqlQuery query(*m_database);
    if (!query.exec(QStringLiteral("SELECT camp_id, camp_title FROM campaign "))) {
        qCritical() << "Database : Campaigns loading failed with error :" << query.lastError().databaseText()
                    << query.lastError().nativeErrorCode();
        return titles;
    }
    while (query.next())
        titles.insert(query.value(0).toInt(), query.value(1).toString());
    return titles;
}
