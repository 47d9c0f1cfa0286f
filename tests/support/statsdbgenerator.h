#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

// Writes statistics databases as vyrcom makes them, for Vyrgraph's tests and benchmarks:
// either table creator's layout, with or without the direction column, any units marker
// row, campaigns and day rows, and measures from a few rows up to a year of a busy road.
class StatsDbGenerator
{
public:
    enum class Layout { CreatorA, CreatorB };
    // Marker row values: none, 0 (older recorder, km/h), 1 (km/h), 2 (mph), or any raw value.
    enum Units { NoMarker = -1, KmhLegacy = 0, Kmh = 1, Mph = 2 };

    struct Measure
    {
        qint64 time;
        int speed;
        int direction;
    };
    // Texts are stored as given (NULL for a null string).
    struct Campaign
    {
        QString begin;
        QString end;
        QString created;
        int storeMode = 0;
        QString title;
        QString comment;
        int productId = 1;
    };
    struct Detail
    {
        int campaignId = 0;
        QString day; // "yyyy-MM-dd 00:00:00"
        int status = 0;
        int attempt = 1;
        QString lastUpdated;
        QString maxTime; // null: the column default
        int productId = 1;
    };

    explicit StatsDbGenerator(const QString &path);

    StatsDbGenerator &setLayout(Layout layout);
    StatsDbGenerator &setDirectionColumn(bool present);
    StatsDbGenerator &setUnitsMarker(int marker);
    StatsDbGenerator &setCampaignTables(bool present);
    StatsDbGenerator &setIndexDate(bool present);

    StatsDbGenerator &addMeasure(qint64 time, int speed, int direction = 0);
    StatsDbGenerator &addMeasure(const QDateTime &local, int speed, int direction = 0);
    // Vehicles of a busy road from `start` for `days` days: about vehiclesPerDay a day with
    // a day-and-night profile, speeds around speedMean, both directions; deterministic for
    // a seed. The measures are written in time order.
    StatsDbGenerator &addBusyRoad(const QDateTime &start, int days, int vehiclesPerDay, int speedMean = 50,
                                  quint32 seed = 1);
    int addCampaign(const Campaign &campaign); // returns its future camp_id (1, 2, ...)
    StatsDbGenerator &addDetail(const Detail &detail);

    // Replaces any file at the path. One transaction, prepared multi-row inserts.
    bool write();
    QString errorText() const { return m_error; }
    qint64 measureCount() const { return m_measures.size(); }
    const QVector<Measure> &measures() const { return m_measures; }

private:
    QString measureTableSql() const;

    QString m_path;
    Layout m_layout = Layout::CreatorA;
    bool m_direction = true;
    int m_units = Kmh;
    bool m_campaignTables = true;
    bool m_indexDate = false;
    QVector<Measure> m_measures;
    QVector<Campaign> m_campaigns;
    QVector<Detail> m_details;
    QString m_error;
};
