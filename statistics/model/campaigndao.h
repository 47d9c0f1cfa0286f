#pragma once

#include "campaignrec.h"

#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>

// Table campaign on a connection it does not own. Dates are written "yyyy-MM-dd hh:mm:ss";
// rows of older versions in the ISO "T" form are read and found as well.
class CampaignDao
{
public:
    explicit CampaignDao(QSqlDatabase *database);

    void createTable();
    // New camp_id, or -1.
    int insert(const CampaignRec &record);
    // The product's campaign whose bounds cover the day; id -1 when none.
    CampaignRec loadActive(int productId, const QDate &day);
    static void fromQuery(const QSqlQuery &query, CampaignRec &record);
    CampaignRec load(int id);
    bool update(const CampaignRec &record);
    // Binds the columns both insert and update write.
    static void bindValues(QSqlQuery &query, const CampaignRec &record);
    QMap<int, QString> loadTitles();

    static QString createStatement();

private:
    // The first row of the prepared query as a record; id -1 when none or on failure.
    static CampaignRec loadFirst(QSqlQuery &query);

    QSqlDatabase *m_database;
};
