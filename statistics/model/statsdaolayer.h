#pragma once

#include "campaigndao.h"
#include "campaigndetailsdao.h"
#include "measuredao.h"
#include "statsdatabase.h"

#include <QSqlDatabase>
#include <QString>

// One sign's statistics database on the connection "StatsxxDAO_layer" with the access
// objects of its three tables. Opening creates the missing tables, once the file proved a
// sound statistics database. One layer lives at a time: a layer built while another holds
// the connection, or without a file, is invalid and touches nothing.
class StatsDaoLayer
{
public:
    static QString connectionName() { return QStringLiteral("StatsxxDAO_layer"); }

    StatsDaoLayer(const QString &path, const QString &driver, const QString &user, const QString &password);
    ~StatsDaoLayer();
    StatsDaoLayer(const StatsDaoLayer &) = delete;
    StatsDaoLayer &operator=(const StatsDaoLayer &) = delete;

    bool isValid() const { return m_valid; }
    // Why an opened file was refused, for the user; empty otherwise.
    QString refusal() const { return m_refusal; }
    StatsFileProblem problem() const { return m_problem; }
    QString path() const { return m_path; }
    // The layer's connection, for a transaction that spans several of its tables.
    QSqlDatabase *database() const { return m_connection; }
    // A layer of no file that lives as long as the program; it holds no connection.
    static StatsDaoLayer *instance();

private:
    QString m_path;
    QSqlDatabase *m_connection;
    bool m_valid = false;
    QString m_refusal;
    StatsFileProblem m_problem = StatsFileProblem::None;
    // The layer that registered the connection name; null when none lives.
    static StatsDaoLayer *s_owner;

public:
    MeasureDao measureDao;
    CampaignDao campaignDao;
    CampaignDetailsDao campaignDetailsDao;
};

// "<statistics directory><device file name>.db"; empty when the name would leave the folder.
QString statisticsDatabasePath(const QString &deviceFileName);
