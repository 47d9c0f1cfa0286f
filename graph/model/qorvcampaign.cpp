/*
 * Reads and maintains two tables: campaign, whose rows span a range of days, and campaign_details,
 * which holds a status and a last measure time for a day. When either table has no rows,
 * checkCampaigns fills them from the measures in one transaction, details first, because
 * fillCampaigns groups those details by month. verifyCampaign instead adds a campaign for given
 * days together with its missing details, and the other methods look up or update single values.
 * Dates travel as local-time text, and a query without a current row is handled like a failed one.
 */
#include "qorvcampaign.h"

#include "databasemanager.h"
#include "graphclock.h"
#include "graphfeedback.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vyrgraph {

namespace {

// The strftime calls in the SELECT statements produce this same shape, so what they return can be
// read back by parseLocal.
const char *const dateTimeFormat = "yyyy-MM-dd hh:mm:ss";

// The text is taken as local time. Empty text, as a NULL column gives, or text of another shape
// yields an invalid date-time.
QDateTime parseLocal(const QString &text)
{
    return QDateTime::fromString(text, dateTimeFormat);
}

// Every value the statements carry is bound as the text the statement would have held.
QString number(qint64 value)
{
    return QString::number(value);
}

} // namespace

// In this code the host name only opens log lines; it does not choose the database.
QorvCampaign::QorvCampaign() : QObject(nullptr), m_szHost(QStringLiteral("localhost")) {}

QorvCampaign::~QorvCampaign() = default;

// Gives midnight of the day as text, such as "2025-03-04 00:00:00". Lookups compare it for
// equality, so a change of shape here would make stored days unfindable.
QString QorvCampaign::dayText(const QDate &day)
{
    return day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
}

// Returns -1 without a handler or when the table cannot be read, which keeps a failure apart from
// an empty table's 0. The table name goes into the text because SQL cannot bind names; the calls
// here pass literals.
int QorvCampaign::countRows(DatabaseManager *db, const QString &table)
{
    if (!db)
        return -1;
    QSqlQuery query = db->getRecord(QStringLiteral("SELECT COUNT(*) as total from %1;").arg(table));
    // COUNT yields one row even for an empty table, so a missing row means the statement failed.
    return query.isValid() ? query.value("total").toInt() : -1;
}

// Shared by getTitle and getComment. The column is placed in the statement as text, since a name
// cannot be bound, while the id is bound; `what` serves the log message only. An unknown campaign
// gives a null string, which a caller testing for emptiness cannot tell from an empty title or
// comment.
QString QorvCampaign::getText(DatabaseManager *db, const char *column, int campId, const char *what)
{
    if (!db)
        return QString();
    QSqlQuery query =
        db->getRecord(QStringLiteral("SELECT %1 FROM campaign WHERE camp_id=?").arg(QLatin1String(column)),
                      {number(campId)});
    if (query.isValid())
        return query.value(column).toString();
    qCritical() << m_szHost << QStringLiteral("Campaign get %1 failed").arg(QLatin1String(what))
                << query.lastError().text() << QStringLiteral("%1=").arg(QLatin1String(what)) << "";
    return QString();
}

QString QorvCampaign::getTitle(DatabaseManager *db, int campId)
{
    return getText(db, "camp_title", campId, "title");
}

QString QorvCampaign::getComment(DatabaseManager *db, int campId)
{
    return getText(db, "camp_comment", campId, "comment");
}

// 0 is returned for a missing handler, an unknown campaign and a stored mode of 0 alike, so the
// caller cannot tell them apart; only the unknown campaign is logged as critical.
int QorvCampaign::getStoreMode(DatabaseManager *db, int campId)
{
    if (!db)
        return 0;
    QSqlQuery query = db->getRecord(QStringLiteral("SELECT camp_store_mode FROM campaign WHERE camp_id=?"),
                                    {number(campId)});
    if (!query.isValid()) {
        qCritical() << m_szHost << "Campaign get store mode failed" << query.lastError().text() << "mode=" << 0;
        return 0;
    }
    const int mode = query.value("camp_store_mode").toInt();
    qDebug() << m_szHost << "Campaign" << campId << "Store mode=" << mode;
    return mode;
}

// Makes one detail row for each local day that has measures, with the time of the day's first
// measure as cpd_date and of its last as cpd_max_time. Measures at 07:12:00 and 18:40:05 of one
// day give one row holding those two times. Without any usable measure there is no row to start
// from, and the result is false, which makes checkCampaigns roll back.
bool QorvCampaign::fillCampaignDetails(DatabaseManager *db, const QDateTime &stamp)
{
    if (!db)
        return false;
    // The 'localtime' modifier is applied before grouping, so a measure shortly after local
    // midnight counts for the new local day even where the UTC date is still the day before.
    QSqlQuery days = db->getRecord(QStringLiteral(
        "SELECT MIN(strftime('%Y-%m-%d %H:%M:%S',datetime(meas_date,'unixepoch','localtime'))) AS min_date,"
        "MAX(strftime('%Y-%m-%d %H:%M:%S',datetime(meas_date,'unixepoch','localtime'))) AS max_date,"
        "strftime('%Y-%m-%d',datetime(meas_date,'unixepoch','localtime')) AS day FROM measure WHERE (meas_date >0) "
        "GROUP BY day;"));
    if (!days.isValid())
        return false;
    const QString stampText = stamp.toString(Qt::ISODate);
    // The rows are gathered first and inserted later, so that the table is not written while the
    // SELECT is still being stepped through.
    QList<QVariantList> rows;
    // A date that is no number, or beyond what SQLite's date functions read, gives no day.
    do {
        if (!days.value("day").isNull())
            rows.append({days.value("min_date").toString(), stampText, days.value("max_date").toString()});
    } while (days.next());
    // Releases the SELECT before the inserts begin.
    days.finish();

    // No campaign id is known at this stage, so the details are stored under campaign 0.
    const QString sql = QStringLiteral(
        "INSERT INTO campaign_details (product_prod_id, cpd_date,campaign_camp_id, cpd_status, cpd_attempt, "
        "last_updated, cpd_max_time) VALUES ('1',?,'0','4','1',?,?);");
    for (const QVariantList &row : rows) {
        // Stops at the first failure; the rows already inserted are undone by the ROLLBACK in
        // checkCampaigns.
        if (!db->exec(sql, row)) {
            qDebug() << "Campaign details updated failed (" << sql << row.first().toString() << ")";
            return false;
        }
        qDebug() << "Campaign details updated successfully";
    }
    return true;
}

// Makes one campaign for each month found in campaign_details, from the earliest detail date to
// the latest cpd_max_time of that month. Details from 5 to 28 March thus give a single campaign
// ending at the last measure time of the 28th. It has to follow fillCampaignDetails in the same
// transaction, whose new rows it reads.
bool QorvCampaign::fillCampaigns(DatabaseManager *db, const QDateTime &stamp)
{
    if (!db)
        return false;
    qDebug() << "Filling campaign details ...";
    QSqlQuery months = db->getRecord(QStringLiteral(
        "SELECT MIN(strftime('%Y-%m-%d %H:%M:%S',cpd_date)) AS min_date,MAX(strftime('%Y-%m-%d "
        "%H:%M:%S',cpd_max_time)) AS max_date,strftime('%Y-%m',cpd_date) AS month FROM campaign_details GROUP BY "
        "month;"));
    if (!months.isValid())
        return false;
    const QString stampText = stamp.toString(Qt::ISODate);
    // The title carries the moment of the rebuild and not the month, so the campaigns made by one
    // run share the same title.
    const QString title = tr("Téléchargement du %1").arg(stampText);
    const QString comment = tr("Campagne créée automatiquement");
    QList<QVariantList> rows;
    do {
        // In a do-while, continue jumps to the months.next() test, so a skipped month still moves
        // the query on.
        if (months.value("month").isNull() || months.value("max_date").isNull())
            continue; // a detail row without a date
        const QString maxDate = months.value("max_date").toString();
        rows.append({months.value("min_date").toString(), maxDate, stampText, title, comment});
        qDebug() << m_szHost << "campaign [" << stampText << "]" << maxDate << "added";
    } while (months.next());
    months.finish();

    const QString sql = QStringLiteral(
        "INSERT INTO campaign (product_prod_id, camp_date_begin,camp_date_end, date_created, camp_store_mode, "
        "camp_title, camp_comment) VALUES ('1',?,?,?,'0',?,?);");
    for (const QVariantList &row : rows) {
        if (!db->exec(sql, row)) {
            // The rebuild is one transaction: a month that cannot be stored fails it all.
            qDebug() << "Campaign updated failed (" << sql << row.first().toString() << ")";
            return false;
        }
        qDebug() << "Campaign updated successfully";
    }
    return true;
}

// Returns true at once when both tables hold rows, and otherwise fills them from the measures.
// `stamp` becomes the creation and update time of the new rows. False means that the handler is
// missing, the file was refused, or the rebuild was rolled back.
bool QorvCampaign::checkCampaigns(DatabaseManager *db, const QDateTime &stamp)
{
    if (!db) {
        qCritical() << "Invalid database handler - aborted";
        return false;
    }
    // A count of -1 fails this test just as 0 does, which is why the refusal check has to follow
    // before anything is written.
    if (countRows(db, "campaign_details") >= 1 && countRows(db, "campaign") >= 1)
        return true;
    // Tables that could not be read (held by another program, damaged) are not empty ones:
    // nothing is made in such a file.
    if (db->wasRefused())
        return false;

    qDebug() << "Campaign table information empty.";
    qDebug() << "Verifying database structure";
    // Runs before the measures are counted and before BEGIN, so the structure check is not part of
    // the transaction that may be rolled back.
    db->checkDatabase();
    const int measures = countRows(db, "measure");

    ProgressSpec spec;
    spec.title = QCoreApplication::translate("QObject", "Statistiques");
    spec.label = QCoreApplication::translate("QObject", "Base de données");
    spec.minimum = 0;
    // One step stands for 15,000 measures: 150,000 of them give a maximum of 10, and fewer than
    // 15,000 give 0.
    spec.maximum = qMax(0, measures / 15000);
    // Kept in a member and not in a local variable so that timerEvent can advance it while the
    // statements run.
    m_pProgress = GraphFeedback::current().progress(spec);
    m_pProgress->setLabelText(QCoreApplication::translate("QObject", "Vérification de la structure ..."));
    m_pProgress->setLabelText(QCoreApplication::translate(
        "QObject", "Vérification des campagnes ...<br/>Ce traitement peut prendre du temps mais<br/>est "
                   "effectué une seule fois<br/>"));
    // Lets the progress display appear now, because the work below runs in this same call without
    // returning to the event loop.
    QCoreApplication::processEvents();

    // One transaction covers both tables, so a failure in the months also takes back the days. If
    // BEGIN itself fails, both fills are skipped.
    bool result = db->exec(QStringLiteral("BEGIN;"));
    qDebug() << "Filling campaign. start";
    if (result && !fillCampaignDetails(db, stamp)) {
        qCritical() << "Filling campaign detail error - abort";
        result = false;
    }
    if (result) {
        m_pProgress->setLabelText(QCoreApplication::translate("QObject", "Mise à jour des campagnes"));
        if (!fillCampaigns(db, stamp)) {
            qCritical() << "Filling campaign error - abort";
            result = false;
        } else {
            qDebug() << "Fill campaigns completed successfully";
        }
    }
    if (result)
        result = db->exec(QStringLiteral("COMMIT;"));
    // Reached by a failed BEGIN, fill or COMMIT. The result of ROLLBACK is not looked at, as the
    // outcome is already false.
    if (!result) {
        db->exec(QStringLiteral("ROLLBACK;"));
        qCritical() << "Campaign rebuild rolled back [Failed]";
    }

    // Success and failure both pass through here, so the display is closed either way. Resetting
    // the pointer turns later timerEvent calls into no-ops.
    m_pProgress->setValue(m_pProgress->maximum());
    m_pProgress->close();
    m_pProgress.reset();
    return result;
}

// Takes no QTimerEvent, so it does not override Qt's handler of the same name and has to be
// invoked explicitly. It moves the bar one step and handles pending events, so other code may run
// inside this call; outside a rebuild it does nothing.
void QorvCampaign::timerEvent()
{
    if (m_pProgress) {
        m_pProgress->setValue(m_pProgress->value() + 1);
        QCoreApplication::processEvents();
    }
}

// Gives the span of a campaign with the begin moved back to midnight and the end left at its
// stored time. A campaign from 2025-03-05 07:12:00 to 2025-03-28 18:40:05 comes back as 2025-03-05
// 00:00:00 to 2025-03-28 18:40:05. clearCampaign deletes measures by this span.
bool QorvCampaign::getCampaignDates(DatabaseManager *db, int campId, QDateTime &begin, QDateTime &end)
{
    if (!db)
        return false;
    const QString sql = QStringLiteral(
        "SELECT (strftime('%Y-%m-%d %H:%M:%S', camp_date_begin)) as startDate,(strftime('%Y-%m-%d %H:%M:%S', "
        "camp_date_end)) as endDate  FROM campaign  WHERE camp_id=?;");
    QSqlQuery query = db->getRecord(sql, {number(campId)});
    if (!query.isValid()) {
        qWarning() << "campaign " << campId << "] not found" << sql;
        return false;
    }
    // Both outputs are overwritten before they are checked, so after a false result the caller
    // must not count on their former values.
    begin = parseLocal(query.value("startDate").toString());
    end = parseLocal(query.value("endDate").toString());
    if (!begin.isValid() || !end.isValid()) {
        qCritical() << "Start / End date invalid - abort";
        return false;
    }
    begin.setTime(QTime(0, 0, 0, 0));
    qDebug() << "Start=" << begin.toString(Qt::TextDate) << "End=" << end.toString(Qt::TextDate);
    return true;
}

// An invalid date-time stands for a missing handler, an unknown campaign and a creation date that
// cannot be read.
QDateTime QorvCampaign::getCreationDate(DatabaseManager *db, int campId)
{
    if (!db)
        return QDateTime();
    const QString sql = QStringLiteral(
        "SELECT strftime('%Y-%m-%d %H:%M:%S', date_created) as date_created FROM campaign  WHERE camp_id=?;");
    QSqlQuery query = db->getRecord(sql, {number(campId)});
    if (!query.isValid()) {
        qWarning() << "campaign date created unknown - " << sql;
        return QDateTime();
    }
    const QString raw = query.value("date_created").toString();
    const QDateTime created = parseLocal(raw);
    qDebug() << "DateTime=" << created.toString(Qt::TextDate) << "original=" << raw;
    if (created.isValid())
        qDebug() << m_szHost << "campaign date creaed" << created.toString(Qt::ISODate);
    return created;
}

// Lists the ids from highest to lowest. An empty list can mean no campaigns, a failed query or no
// handler.
QList<int> QorvCampaign::getCampaignList(DatabaseManager *db, int productId)
{
    QList<int> list;
    if (!db)
        return list;
    qDebug() << m_szHost << "Creating campaign list[" << productId << "]";
    QSqlQuery query = db->getRecord(
        QStringLiteral("SELECT camp_id FROM campaign WHERE product_prod_id=? ORDER BY camp_id DESC;"), {productId});
    if (!query.isValid())
        return list;
    // getRecord leaves the query on its first row, so that row is read before next() is called; a
    // plain while loop on next() would lose it.
    do {
        list.append(query.value("camp_id").toInt());
        qDebug() << m_szHost << "campaign [" << list.last() << "] added";
    } while (query.next());
    return list;
}

// Moves the end of each campaign of the product to the last measure time stored for its final day.
// An end of 2025-03-28 00:00:00 becomes 2025-03-28 18:40:05 when that day's detail holds this
// time. True means at least one campaign was changed; false covers both nothing to change and
// updates that failed.
bool QorvCampaign::checkCampaignEndDates(DatabaseManager *db, int productId)
{
    if (!db)
        return false;
    qDebug() << m_szHost << "Check database campaign max time";
    bool result = false;
    // An end stored in either form (a blank or a "T" before the time) is read as
    // "yyyy-MM-dd hh:mm:ss" text: the day is found whichever of the programs wrote it.
    QSqlQuery query = db->getRecord(
        QStringLiteral("SELECT camp_id, strftime('%Y-%m-%d %H:%M:%S', camp_date_end) AS end_text FROM campaign "
                       "WHERE product_prod_id=? ;"),
        {number(productId)});
    // The campaigns are copied out and the query finished before the loop, because the loop
    // updates the very table being read.
    QList<QPair<int, QString>> campaigns;
    if (query.isValid()) {
        do {
            campaigns.append({query.value("camp_id").toInt(), query.value("end_text").toString()});
        } while (query.next());
    }
    query.finish();

    for (const auto &campaign : campaigns) {
        const QDate endDay = parseLocal(campaign.second).date();
        // Gives 0 when the day has no detail or was never downloaded. The limit of 86000 below
        // then skips the campaign, so its end is not pulled back to 1970.
        const uint maxTime = getDetailMaxTime(db, productId, endDay);
        const QString maxText = QDateTime::fromSecsSinceEpoch(maxTime).toString(dateTimeFormat);
        qDebug() << m_szHost << "\trecord Campaign_id" << campaign.first;
        qDebug() << m_szHost << "\trecord end date" << campaign.second;
        qDebug() << m_szHost << "\tmaxTime returned=" << maxTime << maxText;
        // An end that already holds the time is not written again: the file stays as it is.
        if (maxTime < 86000 || campaign.second == maxText)
            continue;
        if (db->exec(QStringLiteral("UPDATE campaign set camp_date_end=? WHERE camp_id=?;"),
                     {maxText, number(campaign.first)})) {
            qDebug() << m_szHost << "Campaign" << campaign.first << "updated" << maxText << "successfully";
            result = true;
        } else {
            qCritical() << m_szHost << "Campaign" << campaign.first << "updated" << maxText << "failed";
        }
    }
    qDebug() << m_szHost << "Check database campaign : final status" << result;
    return result;
}

// The handler argument is ignored. True means that the statement ran, even when no campaign has
// this id and nothing changed. Both texts are bound, so quotes in them need no escaping.
bool QorvCampaign::updateTitleAndComment(DatabaseManager *, QString title, QString comment, int campId)
{
    // Runs on the default connection, which the open statistics database holds.
    QSqlQuery query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    query.prepare(QStringLiteral("UPDATE campaign SET  camp_title=:title, camp_comment=:comment WHERE camp_id=:id"));
    query.bindValue(":id", campId);
    query.bindValue(":title", title);
    query.bindValue(":comment", comment);
    if (!query.exec()) {
        qCritical() << m_szHost << "Campaign update failed" << query.lastError().text() << "title=" << title;
        return false;
    }
    return true;
}

// Deletes a campaign with its details and the measures of its time span, all in one transaction,
// so a failure at any step leaves the three tables as they were. A campaign without readable dates
// is refused before anything is touched.
bool QorvCampaign::clearCampaign(DatabaseManager *db, int campId)
{
    if (!db)
        return false;
    qDebug() << m_szHost << "Clearing database for campaign [" << campId << "]";
    QDateTime begin;
    QDateTime end;
    // The dates have to be read while the campaign row exists, since the measures are selected by
    // time alone.
    if (!getCampaignDates(db, campId, begin, end))
        return false;

    if (!db->exec(QStringLiteral("BEGIN;")))
        return false;
    bool result = true;
    qDebug() << "\tRemoving measure campaign record...";
    // Both bounds are included, and a measure goes by its time whichever campaign it was recorded
    // for. With an end of 18:40:05, a measure at 18:40:06 stays.
    if (!db->exec(QStringLiteral("DELETE FROM measure WHERE  ((meas_date>= ?) AND (meas_date <= ?));"),
                  {number(begin.toSecsSinceEpoch()), number(end.toSecsSinceEpoch())})) {
        qDebug() << "\tRemoving measure campaign record - [Failed]";
        result = false;
    }
    if (result) {
        qDebug() << "\tRemoving detailled campaign record...";
        // Details are matched by campaign id, unlike the measures, which are matched by time.
        if (!db->exec(QStringLiteral("DELETE FROM campaign_details WHERE campaign_camp_id=?;"), {number(campId)})) {
            qDebug() << "\tRemoving detailled campaign record - [Failed]";
            result = false;
        }
    }
    if (result) {
        qDebug() << "\tRemoving campaign record...";
        if (!db->exec(QStringLiteral("DELETE FROM campaign WHERE camp_id=?;"), {number(campId)})) {
            qCritical() << "\tRemoving campaign record - [Failed]";
            result = false;
        }
    }
    if (result)
        result = db->exec(QStringLiteral("COMMIT;"));
    // A failed COMMIT comes here too, so the transaction is not left open for the next statement.
    if (!result) {
        db->exec(QStringLiteral("ROLLBACK;"));
        qCritical() << "Campaign" << campId << "not cleared - rolled back [Failed]";
        return false;
    }
    qDebug() << "Campaign" << campId << "cleared";
    return true;
}

// Returns the last measure time of a day in Unix seconds. 0 stands for no handler, no detail row,
// an unreadable time, and a time at or before 1970 such as the marker written by verifyCampaign.
uint QorvCampaign::getDetailMaxTime(DatabaseManager *db, int productId, const QDate &day)
{
    if (!db)
        return 0;
    qDebug() << m_szHost << "Checking database for campaign detail max time [" << day << "]";
    const QString sql = QStringLiteral(
        "SELECT strftime('%Y-%m-%d %H:%M:%S', cpd_max_time) as sz_cpd_max_time FROM campaign_details WHERE "
        "product_prod_id=? AND cpd_date=? ;");
    QSqlQuery query = db->getRecord(sql, {number(productId), dayText(day)});
    if (!query.isValid()) {
        qWarning() << m_szHost << "campaign detail status [" << day << "] not found" << sql;
        return 0;
    }
    const QString raw = query.value("sz_cpd_max_time").toString();
    const QDateTime maxTime = parseLocal(raw);
    qDebug() << m_szHost << "maxDateTime=" << maxTime.toString(Qt::TextDate) << "original=" << raw;
    if (!maxTime.isValid()) {
        qWarning() << m_szHost << "campaign detail status [" << day << "] never downloaded";
        return 0;
    }
    const qint64 seconds = maxTime.toSecsSinceEpoch();
    // A negative value cast to uint would wrap to a far future time: -3600 would become 4294963696
    // where uint has 32 bits.
    const uint result = seconds > 0 ? uint(seconds) : 0;
    qDebug() << m_szHost << "campaign detail status [" << day << "] found. Value=" << maxTime.toString(Qt::ISODate)
             << "Timestamp=" << result;
    return result;
}

// Finds a campaign by its exact first day, not by a day inside its span: a campaign begun on the
// 5th is not found by asking for the 6th. Returns -1 when none matches.
int QorvCampaign::findCampaign(DatabaseManager *db, int productId, const QDate &day)
{
    if (!db)
        return -1;
    // A begin stored in either form (a blank or a "T" before the time) is compared as
    // "yyyy-MM-dd hh:mm:ss" text: a campaign begun at that day's midnight is found whichever
    // version of vyrcom wrote it.
    QSqlQuery query = db->getRecord(
        QStringLiteral("SELECT * FROM campaign WHERE product_prod_id= ? AND "
                       "strftime('%Y-%m-%d %H:%M:%S', camp_date_begin) = ? ;"),
        {number(productId), dayText(day)});
    if (!query.isValid()) {
        qDebug() << m_szHost << "campaign not found";
        return -1;
    }
    const int id = query.value("camp_id").toInt();
    qDebug() << m_szHost << "Checking database for campaign [" << day << "] found. Id=" << id;
    return id;
}

// Compares cpd_date as it is stored, without the strftime used in findCampaign, so a detail
// matches only if its text equals that of dayText. Returns -1 when none does.
int QorvCampaign::findDetail(DatabaseManager *db, int productId, const QDate &day)
{
    if (!db)
        return -1;
    QSqlQuery query = db->getRecord(
        QStringLiteral("SELECT * FROM campaign_details WHERE product_prod_id= ? AND cpd_date = ? ;"),
        {number(productId), dayText(day)});
    return query.isValid() ? query.value("cpd_id").toInt() : -1;
}

// Returns -1 when the day has no detail, so -1 must not be used as a stored status.
int QorvCampaign::getDetailStatus(DatabaseManager *db, int productId, const QDate &day)
{
    if (!db)
        return -1;
    QSqlQuery query = db->getRecord(
        QStringLiteral("SELECT cpd_status FROM campaign_details WHERE product_prod_id= ? AND cpd_date = ? ;"),
        {number(productId), dayText(day)});
    if (!query.isValid()) {
        qWarning() << m_szHost << "campaign detail status [" << day << "] not found";
        return -1;
    }
    const int status = query.value("cpd_status").toInt();
    qDebug() << m_szHost << "Checking database for campaign detail status [" << day << "] found. Value=" << status;
    return status;
}

// Counts from firstDay onward with no upper limit. Comparing the dates as text follows time order
// because year, month and day are written in that order with fixed widths. -1 means the count
// could not be made, 0 that nothing matched.
int QorvCampaign::countDetailsWithStatus(DatabaseManager *db, int productId, const QDate &firstDay, int status)
{
    if (!db)
        return -1;
    const QString sql = QStringLiteral(
        "SELECT count(*) as todo FROM campaign_details WHERE product_prod_id=? AND cpd_date >= ? AND cpd_status=? ;");
    QSqlQuery query = db->getRecord(sql, {number(productId), dayText(firstDay), number(status)});
    if (!query.isValid()) {
        qWarning() << m_szHost << "Campaign detail count status failed" << sql;
        return -1;
    }
    return query.value("todo").toInt();
}

// `attempts` is added to the stored count and does not replace it: a stored 2 with 1 passed in
// gives 3, and 0 changes only the status and the update time. A day without a detail is left alone
// and reported as success.
bool QorvCampaign::updateDetailStatus(DatabaseManager *db, int productId, const QDate &day, int status,
                                      int attempts)
{
    if (!db)
        return false;
    const int detail = findDetail(db, productId, day);
    if (detail < 0)
        return true;
    qDebug() << m_szHost << "Campaign detail : update record product :" << productId << day;
    return db->exec(QStringLiteral("UPDATE campaign_details SET cpd_status= ?, cpd_attempt = (cpd_attempt + ?), "
                                   "last_updated=? WHERE cpd_id = ? ;"),
                    {number(status), attempts, GraphClock::now().toString(dateTimeFormat), number(detail)});
}

// Writes the time with a "T" between date and time; getDetailMaxTime and getDetailTimeRange pass
// it through strftime, which reads both forms. An UPDATE that matches no day still counts as
// success.
bool QorvCampaign::updateDetailMaxTime(DatabaseManager *db, int productId, const QDate &day, uint seconds)
{
    if (!db)
        return false;
    const QString maxTime = QDateTime::fromSecsSinceEpoch(seconds).toString(Qt::ISODate);
    qDebug() << m_szHost << "Update database campaign detail max time [" << day << "] MaxDateTime=" << maxTime;
    return db->exec(
        QStringLiteral("UPDATE campaign_details SET cpd_max_time=? WHERE product_prod_id=? AND cpd_date=? ;"),
        {maxTime, number(productId), dayText(day)});
}

// Gives the earliest cpd_date when `first` is true and the latest cpd_max_time otherwise. Both
// columns share one alias so that a single read serves either query. The strftime call inside MIN
// and MAX makes the texts uniform first, because a "T" sorts after a blank and would upset the
// comparison.
QDateTime QorvCampaign::getDetailTimeRange(DatabaseManager *db, int productId, bool first)
{
    if (!db)
        return QDateTime();
    const QString select =
        first ? QStringLiteral("SELECT MIN(strftime('%Y-%m-%d %H:%M:%S', cpd_date)) as sz_cpd_max_time ")
              : QStringLiteral("SELECT MAX(strftime('%Y-%m-%d %H:%M:%S', cpd_max_time)) as sz_cpd_max_time ");
    QSqlQuery query =
        db->getRecord(select + QStringLiteral("FROM campaign_details WHERE product_prod_id=?;"), {number(productId)});
    if (!query.isValid())
        return QDateTime();
    // Without details the aggregate still returns one row holding NULL, which ends here as an
    // invalid date-time.
    return parseLocal(query.value("sz_cpd_max_time").toString());
}

// Makes sure that a campaign starts on firstDay and that each day up to lastDay has a detail. It
// can be repeated: a campaign found is reused with its end unchanged, and details already present
// keep their status and times.
bool QorvCampaign::verifyCampaign(DatabaseManager *db, int productId, const QDate &firstDay, const QDate &lastDay)
{
    qDebug() << "Verifying campaign" << firstDay << lastDay;
    if (!db)
        return false;
    int campaign = findCampaign(db, productId, firstDay);
    const QString now = GraphClock::now().toString(dateTimeFormat);
    if (campaign < 0) {
        qDebug() << "Adding new campaign";
        if (!db->exec(QStringLiteral("INSERT INTO campaign (product_prod_id,camp_date_begin,camp_date_end,"
                                     "date_created) VALUES (?, ?, ?, ?);"),
                      {number(productId), dayText(firstDay), dayText(lastDay), now})) {
            qCritical() << m_szHost << "Campaign insertion failed :" << firstDay << "/" << lastDay
                        << db->lastError().text();
            return false;
        }
        qDebug() << "New campaign inserted";
        // Looks the new row up again to learn the id the database gave it, which the details have
        // to carry.
        campaign = findCampaign(db, productId, firstDay);
        if (campaign < 0)
            return true;
    } else {
        qDebug() << "Campaign exists :" << campaign;
    }

    bool result = true;
    // Local text of Unix time 0, for example "1970-01-01 01:00:00" in a zone one hour ahead of
    // UTC. Read back as local time it is 0 again, which getDetailMaxTime returns for a day that
    // holds no data yet.
    const QString marker = QDateTime::fromSecsSinceEpoch(0).toString(dateTimeFormat);
    // Both days are included; a firstDay after lastDay, or an invalid one, adds no details.
    for (QDate day = firstDay; day.isValid() && day <= lastDay; day = day.addDays(1)) {
        if (findDetail(db, productId, day) >= 0)
            continue;
        qDebug() << "Adding new campaign detail for product :" << productId << day;
        // The inserts are not grouped in a transaction here: a day that fails turns the result
        // false, while the remaining days are still tried and those already inserted stay.
        if (db->exec(QStringLiteral("INSERT INTO campaign_details (product_prod_id, campaign_camp_id, cpd_date, "
                                    "cpd_status, cpd_attempt, last_updated, cpd_max_time ) VALUES (?, ?, ?, ?, ?, "
                                    "?, ? );"),
                     {number(productId), number(campaign), dayText(day), number(1), number(0), now, marker})) {
            qDebug() << "Campaign detail inserted for product :" << productId << day << "inserted";
        } else {
            qCritical() << m_szHost << "Campaign detail insertion failed" << day << db->lastError().text();
            result = false;
        }
    }
    return result;
}

} // namespace vyrgraph
