#pragma once

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>

class DatabaseManager;

// Campaign bookkeeping of one sign's statistics database, on the caller's open manager:
// which campaign covers a day, the day rows and their status, attempt counter and latest
// stored record time, the campaign ends, counts and the campaign texts. Only numbers and
// dates formatted here enter the statement texts; titles and comments are bound values.
class QorvCampaign : public QObject
{
    Q_OBJECT

public:
    QorvCampaign();

    // camp_id of the product's campaign covering the day, -1 when none.
    int findCampaign(DatabaseManager *db, int product, const QDate &day);
    // cpd_id of the day's row, -1 when none.
    static int findDetail(DatabaseManager *db, int product, const QDate &day);
    // 1 when the day has no row.
    int getDetailStatus(DatabaseManager *db, int product, const QDate &day);
    // Unix seconds of the day's cpd_max_time; 0 without a row or a valid time.
    uint getDetailMaxTime(DatabaseManager *db, int product, const QDate &day);
    bool updateDetailMaxTime(DatabaseManager *db, int product, const QDate &day, uint time);
    // True without a row (nothing to change).
    bool updateDetailStatus(DatabaseManager *db, int product, const QDate &day, int status, int increment);
    // Rows from the day on with that status, -1 on failure.
    int countDetailsWithStatus(DatabaseManager *db, int product, const QDate &first, int status);
    // Moves each campaign's end to the latest record time of its last day; the outcome of
    // the last update made, false when none was made.
    bool checkCampaignEndDates(DatabaseManager *db, int product);
    // The first stored day (first) or the latest stored record time; invalid when none.
    QDateTime getDetailTimeRange(DatabaseManager *db, int product, bool first);
    int countRows(DatabaseManager *db, const QString &table);
    // The vehicles of measure: the units marker row (time 0, speed 0) is none.
    int countMeasures(DatabaseManager *db);
    // Every day row, or only the downloaded ones (status 0 or 2).
    int countDetails(DatabaseManager *db, bool downloadedOnly);
    bool updateTitleAndComment(DatabaseManager *db, const QString &title, const QString &comment, int campaignId);
    QString getTitle(DatabaseManager *db, int campaignId);
    QString getComment(DatabaseManager *db, int campaignId);
    // Gives the range of days a campaign and day rows: a new campaign from the first
    // uncovered day to the last day and the missing day rows (status 1), all in one
    // transaction. With a day map, listed days more than a month apart are covered by
    // campaigns of their own. False when an insertion failed (nothing of this call is then
    // kept).
    bool verifyCampaign(DatabaseManager *db, int product, const QDate &first, const QDate &last, int storeMode,
                        const QMap<QDate, int> *dayMap = nullptr);

private:
    // The ranges of days that verifyCampaign covers with a campaign each.
    static QList<QPair<QDate, QDate>> campaignRanges(const QDate &first, const QDate &last,
                                                     const QMap<QDate, int> *dayMap);
    // The first uncovered day of the range (the first day when it is uncovered, even after the
    // last one), or an invalid date when the walk leaves the range.
    QDate firstUncoveredDay(DatabaseManager *db, int product, const QDate &first, const QDate &last);
    // The day of a campaign's end bound; invalid when it cannot be read.
    QDate campaignLastDay(DatabaseManager *db, int campaignId);
    bool insertCampaignAndDetails(DatabaseManager *db, int product, const QDate &from, const QDate &last,
                                  int storeMode);
    bool insertDetails(DatabaseManager *db, int product, int campaignId, const QDate &from, const QDate &last);
    QString campaignText(DatabaseManager *db, int campaignId, const QString &column, const char *failure);

    QString m_host;
};
