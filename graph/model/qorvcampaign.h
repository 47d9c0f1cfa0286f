#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>

#include <memory>

namespace vyrgraph {

class DatabaseManager;
class ProgressSink;

// Vyrgraph's campaign store: reads and maintains the campaign tables of the open
// statistics database given to each operation. Product ids are 1 in every call of the
// program. Not found is -1 (ids, statuses, counts), 0 (download times), an invalid
// date-time or an empty list.
class QorvCampaign : public QObject
{
    Q_OBJECT
public:
    QorvCampaign();
    ~QorvCampaign() override;

    int countRows(DatabaseManager *db, const QString &table);
    int countDetails(DatabaseManager *db) { return countRows(db, "campaign_details"); }
    int countMeasures(DatabaseManager *db) { return countRows(db, "measure"); }

    QString getTitle(DatabaseManager *db, int campId);
    QString getComment(DatabaseManager *db, int campId);
    int getStoreMode(DatabaseManager *db, int campId);

    // The one-time rebuild of both campaign tables from the measures, when either is
    // empty or missing. Runs in one transaction; false when the rebuild failed (nothing
    // kept) or had nothing to build from.
    bool checkCampaigns(DatabaseManager *db, const QDateTime &stamp);
    bool fillCampaignDetails(DatabaseManager *db, const QDateTime &stamp);
    bool fillCampaigns(DatabaseManager *db, const QDateTime &stamp);

    bool getCampaignDates(DatabaseManager *db, int campId, QDateTime &begin, QDateTime &end);
    QDateTime getCreationDate(DatabaseManager *db, int campId);
    QList<int> getCampaignList(DatabaseManager *db, int productId);
    bool checkCampaignEndDates(DatabaseManager *db, int productId);
    bool updateTitleAndComment(DatabaseManager *db, QString title, QString comment, int campId);
    // Deletes the measures of the campaign's period (bounds included), its day rows and
    // the campaign row, in one transaction.
    bool clearCampaign(DatabaseManager *db, int campId);

    uint getDetailMaxTime(DatabaseManager *db, int productId, const QDate &day);
    int findCampaign(DatabaseManager *db, int productId, const QDate &day);
    int findDetail(DatabaseManager *db, int productId, const QDate &day);
    int getDetailStatus(DatabaseManager *db, int productId, const QDate &day);
    int countDetailsWithStatus(DatabaseManager *db, int productId, const QDate &firstDay, int status);
    bool updateDetailStatus(DatabaseManager *db, int productId, const QDate &day, int status, int attempts);
    bool updateDetailMaxTime(DatabaseManager *db, int productId, const QDate &day, uint seconds);
    QDateTime getDetailTimeRange(DatabaseManager *db, int productId, bool first);
    bool verifyCampaign(DatabaseManager *db, int productId, const QDate &firstDay, const QDate &lastDay);

public slots:
    // Advances the rebuild's progress by one step.
    void timerEvent();

private:
    QString getText(DatabaseManager *db, const char *column, int campId, const char *what);
    static QString dayText(const QDate &day);

    std::unique_ptr<ProgressSink> m_pProgress;
    const QString m_szHost;
};

} // namespace vyrgraph
