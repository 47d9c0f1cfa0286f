/*
 * Keeps the campaign and campaign_details tables in step with the days a sign's statistics span,
 * on the caller's DatabaseManager. verifyCampaign is the main path: it cuts the range with
 * campaignRanges, finds where each part stops being covered, inserts campaigns and day rows in one
 * transaction, then lets checkCampaignEndDates move the campaign ends. A day row starts as to read
 * with an epoch time, and updateDetailStatus and updateDetailMaxTime change it later. Days and
 * times are stored as local-time text that sorts in time order, so the lookups depend on one fixed
 * format.
 */
#include "qorvcampaign.h"

#include "databasemanager.h"
#include "daystatus.h"
#include "db/daotransaction.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

// A stored time at most this far after the epoch means "never downloaded" in any zone.
constexpr uint kNeverDownloaded = 85999;

// Listed days further apart than this belong to campaigns of their own.
constexpr qint64 kLongestCampaignGapDays = 31;

QString dayText(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

// Midnight text of a day, such as "2024-03-05 00:00:00". insertDetails stores cpd_date in this
// form and the day lookups compare it as text, so another form here would no longer match the rows
// already stored.
QString dayKey(const QDate &day)
{
    return dayText(day) + QStringLiteral(" 00:00:00");
}

// A stored date-time column read as "yyyy-MM-dd hh:mm:ss" text, whichever form it holds.
QString normalised(const char *column)
{
    // Only %1 is a place marker for arg(): the strftime letters after the other percent signs are
    // no digits, so they reach SQLite unchanged.
    return QStringLiteral("strftime('%Y-%m-%d %H:%M:%S', %1)").arg(QLatin1String(column));
}

QString dateTimeText(const QDateTime &value)
{
    return value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Unix seconds as local wall-clock text, the counterpart of readDateTime. Both must use the same
// zone, or a stored time would come back shifted by the difference.
QString timeText(uint time)
{
    return dateTimeText(QDateTime::fromSecsSinceEpoch(time, Qt::LocalTime));
}

// Accepts only the blank-separated form to the second; other text, an empty one included, gives an
// invalid value that callers must test. Columns that may hold a "T" before the time therefore go
// through strftime in the SELECT first.
QDateTime readDateTime(const QString &text)
{
    QDateTime value = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    value.setTimeSpec(Qt::LocalTime);
    return value;
}

QString nowText()
{
    return dateTimeText(QDateTime::currentDateTime());
}

QString lastError(DatabaseManager *db)
{
    return db->lastError().text();
}

} // namespace

// m_host only heads the log lines; no connection is made with it.
QorvCampaign::QorvCampaign()
    : m_host(QStringLiteral("localhost"))
{
}

// A day is covered when its midnight lies between both bounds, the bounds included. An end of
// "2024-03-10 17:42:05" covers 10 March, since midnight of that day is earlier, but not 11 March.
// Each arg() fills only the literal it is called on, because the call binds tighter than the plus;
// joining the pieces first would give every %1 the product number. The statement has no ORDER BY,
// so with overlapping campaigns SQLite decides which is returned.
int QorvCampaign::findCampaign(DatabaseManager *db, int product, const QDate &day)
{
    // Bounds of either stored form (a blank or a "T" before the time) compare as
    // "yyyy-MM-dd hh:mm:ss" text, so a campaign is found from its first day whichever
    // version wrote it.
    const QString statement = QStringLiteral("SELECT * ") + QStringLiteral("FROM campaign ")
                              + QStringLiteral("WHERE product_prod_id= ") + QStringLiteral("'%1' AND ").arg(product)
                              + QStringLiteral("(%1 <= ").arg(normalised("camp_date_begin"))
                              + QStringLiteral("'%1' ").arg(dayKey(day)) + QStringLiteral(" AND ")
                              + QStringLiteral("%1 >= ").arg(normalised("camp_date_end"))
                              + QStringLiteral("'%1' )").arg(dayKey(day)) + QStringLiteral(";");
    QSqlQuery query = db->getRecord(statement);
    // isValid() tells whether the query stands on a record, so -1 covers a failed query as well as
    // an uncovered day.
    if (query.isValid())
        return query.value(QStringLiteral("camp_id")).toInt();
    qDebug() << m_host << "campaign not found" << statement;
    return -1;
}

int QorvCampaign::findDetail(DatabaseManager *db, int product, const QDate &day)
{
    const QString statement = QStringLiteral("SELECT * ") + QStringLiteral("FROM campaign_details ")
                              + QStringLiteral("WHERE product_prod_id= ") + QStringLiteral("'%1' AND ").arg(product)
                              + QStringLiteral("cpd_date = ") + QStringLiteral("'%1' ").arg(dayKey(day))
                              + QStringLiteral(";");
    QSqlQuery query = db->getRecord(statement);
    return query.isValid() ? query.value(QStringLiteral("cpd_id")).toInt() : -1;
}

// The 1 returned without a row is also the status insertDetails gives a new row, so a day not
// stored yet looks like one still to read.
int QorvCampaign::getDetailStatus(DatabaseManager *db, int product, const QDate &day)
{
    qDebug() << m_host << "Checking database for campaign detail status [" << dayText(day) << "]";
    const QString statement = QStringLiteral("SELECT cpd_status ") + QStringLiteral("FROM campaign_details ")
                              + QStringLiteral("WHERE product_prod_id= ") + QStringLiteral("'%1' AND ").arg(product)
                              + QStringLiteral("cpd_date = ") + QStringLiteral("'%1' ").arg(dayKey(day))
                              + QStringLiteral(";");
    qDebug() << m_host << "SzQuery = [" << statement << "]";
    QSqlQuery query = db->getRecord(statement);
    if (!query.isValid()) {
        qWarning() << m_host << "campaign detail status [" << dayText(day) << "] not found" << statement;
        return 1;
    }
    const int status = query.value(QStringLiteral("cpd_status")).toInt();
    qDebug() << m_host << "campaign detail status [" << dayText(day) << "] found. Value=" << status;
    return status;
}

uint QorvCampaign::getDetailMaxTime(DatabaseManager *db, int product, const QDate &day)
{
    qDebug() << m_host << "Checking database for campaign detail max time [" << dayText(day) << "]";
    // strftime turns either stored form into the one readDateTime parses, and gives NULL for a
    // time it cannot read, which ends as 0 below. The alias is the name the value is fetched by.
    const QString statement =
        QStringLiteral("SELECT strftime('%Y-%m-%d %H:%M:%S', cpd_max_time) as sz_cpd_max_time ")
        + QStringLiteral("FROM campaign_details ") + QStringLiteral("WHERE ")
        + QStringLiteral("product_prod_id='%1' AND ").arg(product) + QStringLiteral("cpd_date='%1' ").arg(dayKey(day))
        + QStringLiteral(";");
    QSqlQuery query = db->getRecord(statement);
    if (!query.isValid()) {
        qWarning() << m_host << "campaign detail status [" << dayText(day) << "] not found" << statement;
        return 0;
    }
    const QString text = query.value(QStringLiteral("sz_cpd_max_time")).toString();
    const QDateTime maxTime = readDateTime(text);
    qDebug() << m_host << "maxDateTime=" << maxTime << "original=" << text;
    uint result = 0;
    // A new row holds the epoch as local text. Written at UTC+1 it is "1970-01-01 01:00:00"; read
    // at UTC+2 that is -3600 seconds, which the cast to uint would turn into 4294963696, a date
    // far in the future. Negative times therefore count as never downloaded.
    if (!maxTime.isValid() || maxTime.toSecsSinceEpoch() < 0)
        qWarning() << m_host << "campaign detail status [" << dayText(day) << "] never downloaded (max)";
    else
        result = uint(maxTime.toSecsSinceEpoch());
    qDebug() << m_host << "campaign detail status [" << dayText(day) << "] found. Value=" << maxTime
             << "Timestamp=" << result;
    return result;
}

// Stores the time as given, without comparing it with the one already there, so a smaller value
// replaces a larger one. An UPDATE that matches no row is no error in SQL: true does not prove
// that the day has a row.
bool QorvCampaign::updateDetailMaxTime(DatabaseManager *db, int product, const QDate &day, uint time)
{
    qDebug() << m_host << "Update database campaign detail max time [" << dayText(day) << "]"
             << "MaxDateTime=" << timeText(time);
    const QString statement = QStringLiteral("UPDATE campaign_details ")
                              + QStringLiteral("SET cpd_max_time='%1' ").arg(timeText(time)) + QStringLiteral("WHERE ")
                              + QStringLiteral("product_prod_id='%1' AND ").arg(product)
                              + QStringLiteral("cpd_date='%1' ").arg(dayKey(day)) + QStringLiteral(";");
    qDebug() << m_host << "SzQuery = [" << statement << "]";
    if (!db->exec(statement)) {
        qCritical() << m_host << "Campaign detail insertion failed" << dayText(day) << statement << lastError(db);
        return false;
    }
    qDebug() << m_host << "Campaign detail : update record product :" << product << dayText(day);
    return true;
}

// Looks the row up first and updates it by its id. The counter is raised inside the statement, so
// its old value need not be read; an increment of 0 changes the status and leaves the attempts as
// they are.
bool QorvCampaign::updateDetailStatus(DatabaseManager *db, int product, const QDate &day, int status, int increment)
{
    const int id = findDetail(db, product, day);
    if (id == -1)
        return true;
    // The closing quote of the last_updated value ends it, so WHERE may follow without a blank.
    const QString statement = QStringLiteral("UPDATE campaign_details SET ") + QStringLiteral("cpd_status= ")
                              + QStringLiteral("'%1', ").arg(status) + QStringLiteral("cpd_attempt = (cpd_attempt + ")
                              + QStringLiteral("%1), ").arg(increment) + QStringLiteral("last_updated='%1'").arg(nowText())
                              + QStringLiteral("WHERE cpd_id = ") + QStringLiteral("'%1' ").arg(id) + QStringLiteral(";");
    if (!db->exec(statement)) {
        qCritical() << m_host << "Campaign detail insertion failed" << statement << lastError(db);
        return false;
    }
    return true;
}

// The first day is included, and the text comparison works because year, month and day stand in
// that order with fixed widths.
int QorvCampaign::countDetailsWithStatus(DatabaseManager *db, int product, const QDate &first, int status)
{
    const QString statement = QStringLiteral("SELECT count(*) as todo ") + QStringLiteral("FROM campaign_details ")
                              + QStringLiteral("WHERE ") + QStringLiteral("product_prod_id='%1' AND ").arg(product)
                              + QStringLiteral("cpd_date >= '%1' AND ").arg(dayKey(first))
                              + QStringLiteral("cpd_status='%1' ").arg(status) + QStringLiteral(";");
    QSqlQuery query = db->getRecord(statement);
    // count(*) gives one row even when nothing matches, so a missing record here means the query
    // failed; no matching day gives 0.
    if (!query.isValid()) {
        qWarning() << m_host << "Campaign detail count status failed" << statement;
        return -1;
    }
    return query.value(QStringLiteral("todo")).toInt();
}

// An end stored as "2024-03-10 00:00:00" whose day row has a latest time of 17:42:05 becomes
// "2024-03-10 17:42:05". It still covers 10 March for findCampaign, and a second run finds the
// same day row again.
bool QorvCampaign::checkCampaignEndDates(DatabaseManager *db, int product)
{
    qDebug() << m_host << "Check database campaign max time";
    bool result = false;
    QSqlQuery query(*db->database());
    const QString statement = QStringLiteral("SELECT camp_id, camp_date_end ") + QStringLiteral("FROM campaign ")
                              + QStringLiteral("WHERE ") + QStringLiteral("product_prod_id='%1' ").arg(product)
                              + QStringLiteral(";");
    // Read every row first: the updates below run on the same connection.
    QList<QPair<int, QString>> campaigns;
    if (query.exec(statement)) {
        while (query.next())
            campaigns.append({query.value(0).toInt(), query.value(1).toString()});
    }
    // Releases the SELECT before the updates, so that no read stays open on the connection while
    // they write.
    query.finish();
    for (const auto &campaign : campaigns) {
        qDebug() << m_host << "\trecord Campaign_id" << campaign.first;
        qDebug() << m_host << "\trecord end date" << campaign.second;
        const QDate lastDay = readDateTime(campaign.second).date();
        const uint maxTime = getDetailMaxTime(db, product, lastDay);
        qDebug() << m_host << "\tmaxTime returned=" << maxTime << timeText(maxTime);
        // A last day without a row or without a download gives 0 or a time near the epoch. Writing
        // that as the end would move it to 1970, before the campaign's begin, and the campaign
        // would cover no day.
        if (maxTime <= kNeverDownloaded)
            continue;
        const QString update = QStringLiteral("UPDATE campaign ")
                               + QStringLiteral("set camp_date_end='%1' ").arg(timeText(maxTime))
                               + QStringLiteral("WHERE camp_id='%1'").arg(campaign.first) + QStringLiteral(";");
        result = db->exec(update);
        if (result)
            qDebug() << m_host << "Campaign" << campaign.first << "updated" << timeText(maxTime) << "successfully";
        else
            qCritical() << m_host << "Campaign" << campaign.first << "updated" << timeText(maxTime) << "failed";
    }
    qDebug() << m_host << "Check database campaign : final status" << (result ? "true" : "false");
    return result;
}

// With first set it takes the smallest cpd_date, otherwise the largest cpd_max_time. The epoch
// text of days not downloaded sorts below later times, so one downloaded day is enough to outrank
// them.
QDateTime QorvCampaign::getDetailTimeRange(DatabaseManager *db, int product, bool first)
{
    const QString statement =
        (first ? QStringLiteral("SELECT MIN(strftime('%Y-%m-%d %H:%M:%S', cpd_date)) as sz_cpd_max_time ")
               : QStringLiteral("SELECT MAX(strftime('%Y-%m-%d %H:%M:%S', cpd_max_time)) as sz_cpd_max_time "))
        + QStringLiteral("FROM campaign_details ") + QStringLiteral("WHERE ")
        + QStringLiteral("product_prod_id='%1'").arg(product) + QStringLiteral(";");
    QSqlQuery query(*db->database());
    if (!query.exec(statement))
        return QDateTime();
    // An aggregate without GROUP BY gives a row even for no matching days; its value is then NULL,
    // which reads as empty text and ends in the invalid result below. exec() leaves the query
    // before that row, so first() is needed before value().
    if (!query.first()) {
        qWarning() << "campaign detail status [" << QDateTime() << "] not found" << statement;
        return QDateTime();
    }
    const QString text = query.value(QStringLiteral("sz_cpd_max_time")).toString();
    const QDateTime value = readDateTime(text);
    if (!value.isValid()) {
        qWarning() << m_host << "campaign detail status [" << "] never downloaded (current)";
        return QDateTime();
    }
    qDebug() << "DateTime=" << value << "original=" << text;
    return value;
}

// The table text is placed right after "from", so it may carry a WHERE clause, as countMeasures
// and countDetails use it. It enters the statement as it stands and must come from fixed text, not
// from input.
int QorvCampaign::countRows(DatabaseManager *db, const QString &table)
{
    QSqlQuery query(*db->database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) as total from %1;").arg(table)) || !query.first()) {
        qCritical() << "An error occurred while enumerating count ?";
        return -1;
    }
    return query.value(QStringLiteral("total")).toInt();
}

int QorvCampaign::countMeasures(DatabaseManager *db)
{
    // The bracket drops a row only when both values are 0. Of the pairs (0, 0), (0, 50) and (1000,
    // 0), the last two are counted.
    return countRows(db, QStringLiteral("measure WHERE NOT (meas_date = 0 AND meas_speed = 0)"));
}

int QorvCampaign::countDetails(DatabaseManager *db, bool downloadedOnly)
{
    QString table = QStringLiteral("campaign_details");
    // Status 1, which a new row gets, is left out, so the two counts differ by at least the days
    // still to read.
    if (downloadedOnly)
        table += QStringLiteral(" WHERE ((cpd_status=%1) OR (cpd_status=%2))").arg(0).arg(2);
    return countRows(db, table);
}

bool QorvCampaign::updateTitleAndComment(DatabaseManager *db, const QString &title, const QString &comment,
                                         int campaignId)
{
    QSqlQuery query(*db->database());
    // The texts are bound, so quotes in a title or comment need no escaping. The call also returns
    // true when no campaign has the id.
    query.prepare(QStringLiteral("UPDATE campaign SET  camp_title=:title, camp_comment=:comment WHERE camp_id=:id"));
    query.bindValue(QStringLiteral(":id"), campaignId);
    query.bindValue(QStringLiteral(":title"), title);
    query.bindValue(QStringLiteral(":comment"), comment);
    if (!query.exec()) {
        qCritical() << m_host << "Campaign update failed" << query.lastError().text() << "title=" << title;
        return false;
    }
    return true;
}

// The column serves both to build the SELECT and to fetch the value by name, so it must be a plain
// column name. An empty result has two meanings: the campaign holds no text, or its record could
// not be read; only the second is logged.
QString QorvCampaign::campaignText(DatabaseManager *db, int campaignId, const QString &column, const char *failure)
{
    QSqlQuery query = db->getRecord(QStringLiteral("SELECT %1 FROM campaign WHERE camp_id=%2").arg(column).arg(campaignId));
    if (query.isValid())
        return query.value(column).toString();
    qCritical() << m_host << failure << query.lastError().text() << (column == QLatin1String("camp_title") ? "title=" : "comment=")
                << QString();
    return QString();
}

QString QorvCampaign::getTitle(DatabaseManager *db, int campaignId)
{
    return campaignText(db, campaignId, QStringLiteral("camp_title"), "Campaign get title failed");
}

QString QorvCampaign::getComment(DatabaseManager *db, int campaignId)
{
    return campaignText(db, campaignId, QStringLiteral("camp_comment"), "Campaign get comment failed");
}

// With campaigns for 1 to 10 March and 11 to 20 March and a range of 1 to 31 March, the cursor
// goes from 1 to 11 to 21, where no campaign is found, and 21 March is returned. Only the first
// gap is reported.
QDate QorvCampaign::firstUncoveredDay(DatabaseManager *db, int product, const QDate &first, const QDate &last)
{
    if (findCampaign(db, product, first) == -1)
        return first;
    // From campaign to campaign rather than day by day: an older sign whose clock was reset
    // gives a range of years, checked before each of its days is stored.
    QDate cursor = first;
    while (cursor <= last) {
        const int campaign = findCampaign(db, product, cursor);
        if (campaign == -1) {
            qDebug() << "No campaign from start date" << dayText(cursor) << "to end date" << dayText(last);
            return cursor;
        }
        // campaignLastDay may be invalid, and an invalid date stays invalid after addDays and
        // sorts before valid ones. The next day then wins, so the cursor moves forward at each
        // turn and the loop ends.
        cursor = std::max(cursor.addDays(1), campaignLastDay(db, campaign).addDays(1));
    }
    // Every day covered, or a covered first day after the last one.
    return QDate();
}

// strftime cuts the time off, so an end moved to the last record's time still gives its day.
QDate QorvCampaign::campaignLastDay(DatabaseManager *db, int campaignId)
{
    QSqlQuery query = db->getRecord(
        QStringLiteral("SELECT strftime('%Y-%m-%d', camp_date_end) AS last_day FROM campaign WHERE camp_id=%1").arg(campaignId));
    return query.isValid() ? QDate::fromString(query.value(0).toString(), Qt::ISODate) : QDate();
}

bool QorvCampaign::verifyCampaign(DatabaseManager *db, int product, const QDate &first, const QDate &last,
                                  int storeMode, const QMap<QDate, int> *dayMap)
{
    qDebug() << m_host << "Verifying campaign" << dayText(first) << dayText(last);
    // The part of each range that no campaign covers yet.
    QList<QPair<QDate, QDate>> uncovered;
    // Coverage is worked out for every range before anything is inserted. A new campaign runs from
    // the first gap to the end of its range, so it may overlap a later campaign inside it;
    // insertDetails then keeps the day rows that exist.
    for (const auto &range : campaignRanges(first, last, dayMap)) {
        const QDate cursor = firstUncoveredDay(db, product, range.first, range.second);
        if (cursor.isValid())
            uncovered.append({cursor, range.second});
        else
            qDebug() << m_host << "Campaign exists :" << dayText(range.first) << dayText(range.second);
    }
    bool result = true;
    if (!uncovered.isEmpty()) {
        DaoTransaction transaction(db->database());
        result = transaction.isActive();
        // The first range that fails ends the loop, and the ranges inserted before it are rolled
        // back with it.
        for (auto it = uncovered.cbegin(); result && it != uncovered.cend(); ++it)
            result = insertCampaignAndDetails(db, product, it->first, it->second, storeMode);
        result = result && transaction.commit();
        if (!result)
            transaction.rollback();
    }
    // Runs after the transaction has ended, and also when nothing was inserted, because downloads
    // may have given a last day a later time. Its result is not used: false may simply mean that
    // no end needed an update.
    checkCampaignEndDates(db, product);
    return result;
}

// Starts with the whole range and cuts it at each wide gap. For 2002-01-01 to 2024-03-10 with
// 2002-01-01, 2002-01-02 and 2024-03-05 listed, it gives 2002-01-01 to 2002-01-02 and 2024-03-05
// to 2024-03-10. The outer bounds stay as given, listed or not. Only the map's keys count, not its
// values.
QList<QPair<QDate, QDate>> QorvCampaign::campaignRanges(const QDate &first, const QDate &last,
                                                        const QMap<QDate, int> *dayMap)
{
    // Listed days far apart (a sign whose clock was reset holds days years before the others)
    // get a campaign each, not one that fills every day of the years between.
    QList<QPair<QDate, QDate>> ranges{{first, last}};
    if (!dayMap)
        return ranges;
    QDate previous;
    for (auto it = dayMap->lowerBound(first); it != dayMap->cend() && it.key() <= last; ++it) {
        // A gap of exactly 31 days, such as 1 January to 1 February, stays in one campaign; 2
        // February would start another. The stretch before the first listed day never cuts, since
        // previous is still invalid.
        if (previous.isValid() && previous.daysTo(it.key()) > kLongestCampaignGapDays) {
            ranges.last().second = previous;
            ranges.append({it.key(), last});
        }
        previous = it.key();
    }
    return ranges;
}

// Must run inside the caller's transaction: a campaign row stays behind when its day rows fail,
// unless the caller rolls back. The caller also passes a from that no campaign covers.
bool QorvCampaign::insertCampaignAndDetails(DatabaseManager *db, int product, const QDate &from, const QDate &last,
                                            int storeMode)
{
    qDebug() << "Adding new campaign" << dayText(from) << "/" << dayText(last);
    const QString statement = QStringLiteral("INSERT INTO campaign ") + QStringLiteral("(")
                              + QStringLiteral("product_prod_id,") + QStringLiteral("camp_date_begin,")
                              + QStringLiteral("camp_date_end,") + QStringLiteral("camp_store_mode,")
                              + QStringLiteral("date_created") + QStringLiteral(") ") + QStringLiteral("VALUES (")
                              + QStringLiteral("%1, ").arg(product) + QStringLiteral("'%1', ").arg(dayKey(from))
                              + QStringLiteral("'%1', ").arg(dayKey(last)) + QStringLiteral("%1, ").arg(storeMode)
                              + QStringLiteral("'%1'").arg(nowText()) + QStringLiteral(");");
    if (!db->exec(statement)) {
        qCritical() << m_host << "Campaign insertion failed :" << dayText(from) << "/" << dayText(last) << statement
                    << lastError(db);
        return false;
    }
    qDebug() << m_host << "New campaign inserted" << dayText(from) << "/" << dayText(last);
    // The insert does not hand back the new id, so it is looked up by the first day. That day was
    // uncovered until now, so the match is the campaign just added.
    const int campaignId = findCampaign(db, product, from);
    // A campaign that begins after its end covers no day: it gets no rows.
    if (campaignId == -1)
        return true;
    return insertDetails(db, product, campaignId, from, last);
}

bool QorvCampaign::insertDetails(DatabaseManager *db, int product, int campaignId, const QDate &from,
                                 const QDate &last)
{
    // The local text of second 0, which getDetailMaxTime reads back as 0 in the same zone and
    // checkCampaignEndDates takes as never downloaded.
    const QString epoch = timeText(0);
    bool result = true;
    for (QDate day = from; day <= last; day = day.addDays(1)) {
        // A day that has a row keeps its status, attempts, latest time and campaign; a second row
        // would make the lookups by product and day ambiguous.
        if (findDetail(db, product, day) != -1)
            continue;
        // Every new row is to read, whether the sign lists the day or not: one it does not
        // list now is not complete, since a clock set back onto it later records on it.
        const DayStatus status = DayStatus::ToRead;
        const QString statement =
            QStringLiteral("INSERT INTO campaign_details ") + QStringLiteral("(") + QStringLiteral("product_prod_id, ")
            + QStringLiteral("campaign_camp_id, ") + QStringLiteral("cpd_date, ") + QStringLiteral("cpd_status, ")
            + QStringLiteral("cpd_attempt, ") + QStringLiteral("last_updated, ") + QStringLiteral("cpd_max_time ")
            + QStringLiteral(") ") + QStringLiteral("VALUES (") + QStringLiteral("%1, ").arg(product)
            + QStringLiteral("%1, ").arg(campaignId) + QStringLiteral("'%1', ").arg(dayKey(day))
            + QStringLiteral("'%1', ").arg(int(status)) + QStringLiteral("'%1', ").arg(0)
            + QStringLiteral("'%1',").arg(nowText()) + QStringLiteral("'%1' ").arg(epoch) + QStringLiteral(");");
        if (!db->exec(statement)) {
            qCritical() << m_host << "Campaign detail insertion for product :" << product << dayText(day) << statement
                        << lastError(db) << "[Failed]";
            // The loop goes on after a failure so that each failing day is logged; the false
            // result still makes verifyCampaign roll everything back.
            result = false;
        }
    }
    return result;
}
