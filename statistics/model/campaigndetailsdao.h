#pragma once

#include "campaignrec.h"

#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>

// Table campaign_details on a connection it does not own: one row per campaign day.
class CampaignDetailsDao
{
public:
    explicit CampaignDetailsDao(QSqlDatabase *database);

    void createTable();
    // New cpd_id, or -1.
    int insert(const CampaignDetailsRec &record);
    bool update(const CampaignDetailsRec &record);
    // The first row of the day, whatever its product; id -1 when none.
    CampaignDetailsRec loadByDate(const QDateTime &day);
    CampaignDetailsRec load(int id);
    CampaignDetailsRec loadByDateAndProduct(const QDate &day, int productId);
    static void fromQuery(const QSqlQuery &query, CampaignDetailsRec &record);
    void removeByDate(const QDateTime &day);
    // The rows from `first` to `last` that say complete say partial from now on, so that those
    // days are read again; the others keep their status. False when they could not be marked.
    bool markCompleteDaysPartial(const QDate &first, const QDate &last);
    QMap<int, QString> loadDates();

    static QString createStatement();

private:
    // The first row of the prepared query as a record; id -1 when none or on failure.
    static CampaignDetailsRec loadFirst(QSqlQuery &query, bool logMissing);
    CampaignDetailsRec loadWhere(const QString &condition, const QVariant &value);
    void bindValues(QSqlQuery &query, const CampaignDetailsRec &record) const;

    QSqlDatabase *m_database;
};
