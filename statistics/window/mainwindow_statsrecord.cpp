// The statistics recorders of the main window: V5 signs through the data-access layer and
// the day-buffer parser, older signs through the database manager and QorvCampaign.
#include "mainwindow.h"
#include "statsdaywalk.h"
#include "statsrecording.h"

#include "app/core/clock.h"
#include "app/shell/startup.h"
#include "daycachefile.h"
#include "databasemanager.h"
#include "db/daotransaction.h"
#include "db/datetexts.h"
#include "moderec.h"
#include "qorvcampaign.h"
#include "reopeneddaysdao.h"
#include "service/model/diagnostic.h"
#include "signerasedao.h"
#include "signstatsfacts.h"
#include "statsdaolayer.h"
#include "statsdayrecs.h"
#include "statssconfrec.h"
#include "vyrstatistics.h"

#include <QDebug>
#include <QDir>

namespace {

using namespace StatsRecording;

const qint8 kV5FrameType = qint8(QorvFrame::STATS_READ & 0xFF);

// Condensed ("C") buffers parse in storage mode 1, detailed ("D") ones in mode 0.
int parserStorage(QorvFrame *frame)
{
    return frame->statsSconfRecord()->getRecordingMode() ? 0 : 1;
}

// Detailed days are compared vehicle by vehicle, condensed ones by their slots' counts.
MeasureDao::Match dayMatch(int storage)
{
    return storage == 1 ? MeasureDao::Match::SlotCounts : MeasureDao::Match::Vehicles;
}

// The units marker row of an empty measure table: 1 km/h, 2 anything else. Asked for every
// stored day: a count of the table would grow with it.
void registerUnitsWhenEmpty(MeasureDao &measures, QorvFrame *frame)
{
    measures.setTextDates(false);
    if (measures.isEmpty())
        measures.registerUnits(frame->modeRecord()->getUnit() == 0 ? 1 : 2);
}

QDateTime latestTime(VyrStatistics &parser, const QDate &day)
{
    const MeasureBuffer *in = parser.getRecords(0);
    const MeasureBuffer *out = parser.getRecords(1);
    if (in->size() == 0 && out->size() == 0)
        return dayStart(day);
    qint32 latest = in->size() ? in->getLatestTime() : out->getLatestTime();
    if (out->size())
        latest = std::max(latest, out->getLatestTime());
    return QDateTime::fromSecsSinceEpoch(latest, Qt::LocalTime);
}

// The day's row, created with status 1 when missing. A row that cannot be inserted is kept
// in memory with status 3: the day is still read and stored.
CampaignDetailsRec dayRow(CampaignDetailsDao &details, const QDate &day, int campaignId)
{
    CampaignDetailsRec row = details.loadByDate(dayStart(day));
    if (row.getId() != -1)
        return row;
    row.setProductId(kProductId);
    row.setCampaignId(campaignId);
    row.setDate(dayStart(day));
    row.setStatus(DayStatus::ToRead);
    const int id = details.insert(row);
    if (id == -1) {
        qCritical() << "Error while inserting campaign details" << day;
        row.setStatus(DayStatus::Failed);
        return row;
    }
    return details.load(id);
}

// How a parsed day is kept: a buffer read only in part stays partial (2) so that the next
// download reads it again, until a past day has had its attempts.
struct ParsedDay
{
    bool usable = false;
    bool partial = false;
    bool overCapacity = false; // more vehicles than a day holds: nothing of it is kept
    int skipped = 0;
};

ParsedDay parseDay(VyrStatistics &parser, const QDate &day, const QByteArray &data)
{
    ParsedDay result;
    const bool parsed = parser.parse(day, data);
    const int records = parser.getRecords(0)->size() + parser.getRecords(1)->size();
    result.overCapacity = parser.isOverDayCapacity();
    result.partial = !parsed && !result.overCapacity && parser.getErrorCount() > 0 && records > 0;
    result.usable = parsed || result.partial;
    result.skipped = parser.getErrorCount();
    return result;
}

// The walk's progress passes a day once the recorder is done with it, whatever became of
// it; a lost line leaves the progress on the day it was reading.
class DayPassed
{
public:
    DayPassed(StatsDayWalk *walk, const QDate &day) : m_walk(walk), m_day(day) {}
    ~DayPassed()
    {
        if (m_walk && m_walk->showDay)
            m_walk->showDay(m_day, true);
    }
    DayPassed(const DayPassed &) = delete;
    DayPassed &operator=(const DayPassed &) = delete;
    void cancel() { m_walk = nullptr; }

private:
    StatsDayWalk *m_walk;
    QDate m_day;
};

} // namespace

bool MainWindow::recordStatsV5(QString dbName, int campaignId)
{
    currentFrame.statsListRecord()->setDayMap({});
    if (!exchangeFrame(QorvFrame::STATS_LIST, &currentFrame)) {
        qWarning() << "Statistics day list not received [Failed]";
        return false;
    }
    StatsDaoLayer layer(dbName, QStringLiteral("QSQLITE"), QString(), QString());
    if (!layer.isValid()) {
        qCritical().noquote() << "Statistics database unavailable" << dbName << "[Abort]";
        return false;
    }
    const QMap<QDate, int> days = currentFrame.statsListRecord()->getDayMap();
    if (days.isEmpty())
        return false;
    StatsDayWalk walk;
    bool stored = true;
    for (auto it = days.constBegin(); it != days.constEnd() && !isLineLost(); ++it)
        stored = recordStatsV5Day(&layer, it.key(), it.value(), campaignId, &walk) && stored;
    // Nothing left to read counts as done; a failed store never does.
    return stored && (walk.daysStored > 0 || walk.daysUnread == 0);
}

bool MainWindow::recordStatsV5Day(StatsDaoLayer *layer, const QDate &day, int blocks, int campaignId, StatsDayWalk *walk)
{
    const QDate today = currentFrame.signDate();
    DayPassed passed(walk, day);
    walk->walkedDays.insert(day);
    walk->shortfalls.remove(day);
    CampaignDetailsRec row = dayRow(layer->campaignDetailsDao, day, campaignId);
    if (isListedDayComplete(row.getStatus(), day, blocks, today, layer->database()) || walk->givenUp.contains(day)) {
        qDebug().noquote() << "Recording statistics for" << day.toString(QStringLiteral("dd/MM/yyyy"))
                           << "already completed - download skip";
        return true;
    }
    currentFrame.statsReadRecord()->setDay(day);
    if (blocks < 1) {
        // Nothing recorded yet: a past day is complete, the running day is read again, as
        // it may count from now on.
        qDebug() << "Uploading stats skipped for" << day << "no block [Ok]";
        row.setAttempt(0);
        row.setMaxTime(dayStart(day));
        row.setStatus(statusAfterRead(day, today));
        if (!layer->campaignDetailsDao.update(row)) {
            qCritical() << "Day" << day << "with no block not noted [Failed]";
            walk->shortfalls.insert(day, Shortfall::NotStored);
            return false;
        }
        return true;
    }
    currentFrame.statsReadRecord()->setBlock(0);
    if (walk->showDay)
        walk->showDay(day, false);
    const bool read = exchangeFrame(QorvFrame::STATS_READ, &currentFrame);
    // A lost line, or the user's Cancel, is no attempt of the day's: it is read at the next
    // download.
    if (!read && (isLineLost() || walk->cancelled)) {
        qWarning() << "Uploading stats for" << day << "stopped:"
                   << (isLineLost() ? "the line to the sign is lost" : "cancelled by the user");
        walk->walkedDays.remove(day);
        passed.cancel();
        return true;
    }
    // A day listed with blocks whose read announces no data gave nothing: it is no empty day.
    if (!read || currentFrame.statsReadRecord()->getData().isEmpty()) {
        row.setStatus(DayStatus::Failed);
        row.setAttempt(row.getAttempt() + 1);
        if (!layer->campaignDetailsDao.update(row))
            qCritical() << "Failed read of" << day << "not noted";
        qWarning() << "Uploading stats for" << day << "size=" << blocks << "[Failed]";
        walk->shortfalls.insert(day, read || currentFrame.isAnswerComplete() ? Shortfall::Unread : Shortfall::TooLate);
        ++walk->daysUnread;
        return true;
    }
    VyrStatistics parser;
    const int storage = parserStorage(&currentFrame);
    parser.setStorage(storage);
    const ParsedDay parsed = parseDay(parser, day, currentFrame.statsReadRecord()->getData());
    if (!parsed.usable) {
        if (parsed.overCapacity)
            qWarning() << "Statistics of" << day << "hold more vehicles than a day - nothing stored, day left as it was";
        else
            qWarning() << "Statistics parsing error" << day << "- day left as it was";
        walk->shortfalls.insert(day, parsed.overCapacity ? Shortfall::OverCapacity : Shortfall::Unread);
        ++walk->daysUnread;
        return true;
    }
    DayCacheFile::write(&currentFrame, kV5FrameType, day, Diagnostic::platformName(),
                        QString::fromLatin1(VYRCOM_REVISION), SignEraseDao(layer->database()).lastErase());
    registerUnitsWhenEmpty(layer->measureDao, &currentFrame);
    layer->measureDao.setLayout(recordingLayout(currentFrame));
    layer->measureDao.setRecords(*parser.getRecords(0), 0);
    layer->measureDao.setRecords(*parser.getRecords(1), 1);
    // The sign holds what it recorded since the program last erased it: only what the
    // stored day lacks of that is added. The day's row is committed with its vehicles.
    DaoTransaction transaction(layer->database());
    if (!transaction.isActive() || layer->measureDao.mergeDay(day, dayMatch(storage), MeasureDao::Scope::SinceErase) < 0) {
        transaction.rollback();
        qCritical() << "Statistics of" << day << "not stored - the day keeps its earlier vehicles [Failed]";
        walk->shortfalls.insert(day, Shortfall::NotStored);
        return false;
    }
    const int attempt = row.getAttempt() + 1;
    const DayStatus status = statusAfterRead(day, today, parsed.partial, attempt);
    if (parsed.partial && status == DayStatus::Complete) {
        qWarning().noquote() << QStringLiteral("Day %1 stored as it is after %2 attempts: %3 corrupt record(s) skipped")
                                    .arg(day.toString(Qt::ISODate))
                                    .arg(attempt)
                                    .arg(parsed.skipped);
    }
    row.setAttempt(attempt);
    row.setMaxTime(latestTime(parser, day));
    row.setStatus(status);
    // The blocks the day was complete with: listed with others later, it is read again. Not
    // kept, the day is read again at the next download, which stores nothing twice.
    if (status == DayStatus::Complete && !DayBlocksDao(layer->database()).note(day, blocks))
        qWarning() << "Blocks of" << day << "not kept: the day is read again at the next download";
    if (status == DayStatus::Complete && !ReopenedDaysDao(layer->database()).close(day))
        qWarning() << "Day" << day << "still noted as reopened: a file imported leaves it partial";
    // A day whose row keeps its old status and time would be read again as if never
    // stored: its vehicles go only with it.
    if (!layer->campaignDetailsDao.update(row)) {
        transaction.rollback();
        qCritical() << "Statistics of" << day << "not stored: its day row could not be updated [Failed]";
        walk->shortfalls.insert(day, Shortfall::NotStored);
        return false;
    }
    if (!transaction.commit()) {
        qCritical() << "Statistics of" << day << "not stored: the commit failed [Failed]";
        walk->shortfalls.insert(day, Shortfall::NotStored);
        return false;
    }
    // Read in part: named to the user and never erased by this walk's gate, even when it
    // is now kept as it is after its attempts (complete from then on).
    if (parsed.partial)
        walk->shortfalls.insert(day, Shortfall::Partial);
    ++walk->daysStored;
    return true;
}

bool MainWindow::saveStatsV5(QorvFrame *pCFrame, int prodId, QTime *pMaxTime, const QDateTime &captured,
                             bool completeDay)
{
    if (!statsImportLayer) {
        qCritical() << "Database connection unavailable" << "bool MainWindow::saveStatsV5(QorvFrame*, int, QTime*)";
        return false;
    }
    VyrStatistics parser;
    const int storage = parserStorage(pCFrame);
    parser.setStorage(storage);
    const QDate day = pCFrame->getStatisticsReadDate();
    if (!parser.parse(day, pCFrame->statsReadRecord()->getData())) {
        qCritical() << "Statistics parsing error" << prodId << day;
        return false;
    }
    MeasureDao &measures = statsImportLayer->measureDao;
    registerUnitsWhenEmpty(measures, pCFrame);
    measures.setLayout(recordingLayout(*pCFrame));
    const QDateTime noon(day, QTime(12, 0), Qt::LocalTime);
    if (pMaxTime) {
        const QTime latest = parser.getMaxTime();
        *pMaxTime = QTime(latest.hour(), latest.minute(), latest.second(), 0);
    }
    // A file may hold less than the stored day, or what the sign has erased since: it adds
    // only what the day lacks of what the sign held when the file was captured.
    qInfo() << "Adding statistics for" << noon.toString(Qt::ISODate);
    measures.setRecords(*parser.getRecords(0), 0);
    measures.setRecords(*parser.getRecords(1), 1);
    // A complete day's file is named by the day's end, and a running day's read once the
    // sign's clock went back by its start: neither name is when the file was read.
    const MeasureDao::Scope scope = !captured.isValid() ? MeasureDao::Scope::Whole
                                                        : DayCacheFile::importScope(day, captured, completeDay);
    if (measures.mergeDay(day, dayMatch(storage), scope, captured) < 0) {
        qCritical() << "Statistics of" << day << "not stored [Failed]";
        return false;
    }
    return true;
}

CampaignRec MainWindow::prepareCampaign(int prodId, QDate start, QDate end, int storeMode)
{
    qInfo() << "Preparing campaign for" << prodId << "(" << start << "," << end << ") store mode=" << storeMode;
    if (!statsImportLayer) {
        qCritical() << "Database connection unavailable"
                    << "CampaignRec MainWindow::prepareCampaign(int, QDate, QDate, int)";
        return CampaignRec(-1);
    }
    // The campaign and its day rows in one commit: a year's rows would otherwise sync the
    // disk once each before the first day is stored.
    DaoTransaction transaction(statsImportLayer->database());
    CampaignRec campaign = statsImportLayer->campaignDao.loadActive(prodId, start);
    if (campaign.getId() == -1) {
        qInfo() << "Prod_id=" << prodId << "Creating new campaign from" << start << "to" << end;
        campaign.setProductId(prodId);
        campaign.setDateBegin(dayStart(start));
        campaign.setDateEnd(dayStart(end));
        campaign.setStoreMode(storeMode);
        campaign.setTitle(QStringLiteral("auto - created on %1").arg(VyrClock::now().toString(Qt::ISODate)));
        campaign.setComment(QStringLiteral("n/a"));
        const int id = statsImportLayer->campaignDao.insert(campaign);
        if (id != -1)
            campaign.setId(id);
    }
    if (campaign.getId() == -1) {
        qCritical() << "Campaign creation failed" << prodId << "for" << start << "[Abort]";
        return campaign;
    }
    CampaignDetailsDao &details = statsImportLayer->campaignDetailsDao;
    for (QDate day = start; day <= end; day = day.addDays(1)) {
        if (details.loadByDate(dayStart(day)).getId() != -1)
            continue;
        qInfo() << "Prod_id=" << prodId << "Creating new campaign details for" << day << "campaign="
                << campaign.getId();
        CampaignDetailsRec row(-1);
        row.setCampaignId(campaign.getId());
        row.setAttempt(0);
        row.setProductId(prodId);
        row.setDate(dayStart(day));
        row.setMaxTime(dayStart(day));
        row.setStatus(DayStatus::ToRead);
        if (details.insert(row) == -1)
            qWarning() << "Campaign detail creation failed" << prodId << "for" << start << "/" << day << "[Ignore]";
    }
    if (!transaction.commit()) {
        qCritical() << "Campaign and its days not stored" << prodId << "for" << start << "[Abort]";
        return CampaignRec(-1);
    }
    return campaign;
}

bool MainWindow::recordStatsV4(DatabaseManager *pstatsDB, QorvFrame *pCFrame, bool fFullStats, const QDateTime &captured,
                               int *added)
{
    if (pstatsDB->isNewDatabase()) {
        qDebug() << "Database creation ...";
        pstatsDB->checkDatabase();
    }
    const QDate first = pCFrame->getStatisticsStartDate();
    const QDate last = pCFrame->getStatisticsEndDate();
    const QDate day = pCFrame->getStatisticsReadDate();
    const QString dateFormat = QStringLiteral("dd/MM/yyyy");
    qDebug() << "RecordStats start   :" << first.toString(dateFormat);
    qDebug() << "RecordStats end     :" << last.toString(dateFormat);
    qDebug() << "RecordStats current :" << day.toString(dateFormat);

    MeasureDao measures(pstatsDB->database(), -1);
    const bool mph = pCFrame->modeRecord()->getUnit() == 1;
    if (pstatsDB->countTable(QStringLiteral("measure")) <= 0 && measures.registerOlderSignUnits(mph))
        qDebug() << "Units stored";
    QorvCampaign campaign;
    campaign.verifyCampaign(pstatsDB, kProductId, first, last, pCFrame->getAntennaModel().toInt());

    bool result = true;
    if (added)
        *added = 0;
    if (last >= day) {
        const int status = campaign.getDetailStatus(pstatsDB, kProductId, day);
        const uint storedTime = campaign.getDetailMaxTime(pstatsDB, kProductId, day);
        const QDateTime parsedLatest = pCFrame->getMaxStatisticsOfDay();
        const bool reopened = qint64(storedTime) < parsedLatest.toSecsSinceEpoch();
        if (reopened)
            qDebug() << "Campaign closed sooner. Stored MaxHour="
                     << QDateTime::fromSecsSinceEpoch(storedTime, Qt::LocalTime) << "Real maxHour=" << parsedLatest
                     << "[Reopened]";
        if (!reopened && isStoredDayComplete(status, day, pCFrame->signDate(), pstatsDB->database())) {
            qDebug() << "Recording statistics for" << day.toString(dateFormat) << "already completed - skip";
        } else {
            qDebug() << "Recording statistics for" << day.toString(dateFormat) << "min hour=" << storedTime;
            qint64 highest = storedTime;
            const QList<DayMerge::Row> rows = SignStatsFacts::olderSignRows(*pCFrame, &highest);
            qDebug() << "Recording :: " << day.toString(dateFormat) << "=" << rows.size() << "mesures";
            measures.setOlderSignRecords(rows);
            measures.setLayout(recordingLayout(*pCFrame));
            DaoTransaction transaction(pstatsDB->database());
            bool written = transaction.isActive();
            // Without its row the day's stored time is lost with the commit: the next read
            // would add every record again.
            if (written && QorvCampaign::findDetail(pstatsDB, kProductId, day) == -1) {
                qCritical() << "No day row for" << day.toString(Qt::ISODate) << "- its records are not stored";
                written = false;
            }
            // A read is compared with what the sign holds now; a file with what the sign held
            // when its name says it was captured, as far as the name tells it.
            const MeasureDao::Scope scope = !captured.isValid() ? MeasureDao::Scope::SinceErase
                                                                : DayCacheFile::importScope(day, captured, fFullStats);
            const MeasureDao::Match match = pCFrame->getStatisticsStorageMode() == 1 ? MeasureDao::Match::OlderHalfHours
                                                                                     : MeasureDao::Match::OlderVehicles;
            written = written && measures.mergeDay(day, match, scope, captured) >= 0;
            // The records, the status and the stored time commit together: a day counted as
            // stored without its time, or with the old one, would be read twice. The sign's
            // running day is its own, not the computer's.
            // A file of the whole day leaves a day the clock set back reopened to the sign's
            // own read; that read completes it.
            ReopenedDaysDao reopened(pstatsDB->database());
            const bool running = day >= pCFrame->signDate() || !fFullStats
                                 || (captured.isValid() && reopened.isReopened(day));
            if (written && !running && !captured.isValid() && !reopened.close(day))
                qWarning() << "Day" << day << "still noted as reopened: a file imported leaves it partial";
            if (written) {
                written = campaign.updateDetailStatus(pstatsDB, kProductId, day,
                                                      int(running ? DayStatus::Partial : DayStatus::Complete), 1)
                          && campaign.updateDetailMaxTime(pstatsDB, kProductId, day, uint(highest));
            }
            if (!written || !transaction.commit()) {
                qCritical().noquote() << tr("Erreur lors de l'enregistrement des statistiques");
                transaction.rollback();
                result = false;
            } else {
                if (added)
                    *added = measures.lastInserted();
                if (running)
                    qDebug() << "Campaign Partial download completed." << day.toString(Qt::ISODate);
                else
                    qDebug() << "Campaign full download completed" << day.toString(Qt::ISODate);
            }
        }
    }
    campaign.checkCampaignEndDates(pstatsDB, kProductId);
    qDebug() << "Database updated result=" << result;
    return result;
}
