#pragma once

#include "campaigndao.h"
#include "campaigndetailsdao.h"
#include "measuredao.h"

#include <QSqlDatabase>
#include <QString>

// One sign's statistics database on the connection "StatsxxDAO_layer" with the access
// objects of its three tables. Opening creates the missing tables.
class StatsDaoLayer
{
public:
    static QString connectionName() { return QStringLiteral("StatsxxDAO_layer"); }

    StatsDaoLayer(const QString &path, const QString &driver, const QString &user, const QString &password);
    ~StatsDaoLayer();
    StatsDaoLayer(const StatsDaoLayer &) = delete;
    StatsDaoLayer &operator=(const StatsDaoLayer &) = delete;

    bool isValid() const { return m_valid; }
    static StatsDaoLayer *instance();

private:
    QString m_path;
    QSqlDatabase *m_connection;
    bool m_valid = false;

public:
    MeasureDao measureDao;
    CampaignDao campaignDao;
    CampaignDetailsDao campaignDetailsDao;
};

// "<statistics directory><device file name>.db"; empty when the name would leave the folder.
QString statisticsDatabasePath(const QString &deviceFileName);
