#pragma once

#include "intervalrecord.h"
#include "measuremap.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QPointF>
#include <QVector>

namespace vyrgraph {

// One bar of the vehicles chart: a value over the closed interval [minValue, maxValue].
struct IntervalSample
{
    double value = 0.0;
    double minValue = 0.0;
    double maxValue = 0.0;
};

// The in-memory model behind every figure and chart of Vyrgraph: the measures of the
// loaded period, the analysis parameters, and every series derived from them per
// direction (0 incoming, 1 outgoing). Held by value by the main window.
class StatisticsSet
{
    // Texts are translated under the class's plain name, as statisticsfigures.cpp does.
    Q_DECLARE_TR_FUNCTIONS(StatisticsSet)

public:
    using SampleMap = QMap<qint64, HalfHourSample>;
    using IntervalMap = QMap<qint64, IntervalRecord>;
    using Curves = QMap<qint32, QVector<QPointF>>;
    using Histograms = QMap<qint32, QVector<IntervalSample>>;
    using Distribution = QMap<qint32, QMap<qint32, qint32>>;

    static constexpr qint64 noFirstTime = 932838457459459LL;

    StatisticsSet();

    quint16 range() const { return m_range; }
    void setRange(quint16 metres) { m_range = metres; }
    qint32 filter() const { return m_filter; }
    void setFilter(qint32 seconds) { m_filter = seconds; }
    qint32 minSpeed() const { return m_minSpeed; }
    void setMinSpeed(qint32 speed) { m_minSpeed = speed; }
    bool isFixedDivider() const { return m_fixedDivider; }
    void setFixedDivider(bool fixed) { m_fixedDivider = fixed; }
    qint16 units() const { return m_units; }
    QString unitsText() const;
    static qint32 defaultMinSpeed(int unitsCode);
    qint32 vehicleDivider() const;
    // The place of the measure: the first campaign's title, else taken from the file name.
    QString description() const { return m_szDescription; }
    // The first campaign's comment, as its editor stored it (HTML or plain text).
    QString campaignComment() const { return m_szCampaignComment; }
    QDateTime startDate() const { return m_startDate; }
    QDateTime endDate() const { return m_endDate; }
    qint64 firstTime() const { return m_firstTime; }
    qint64 lastTime() const { return m_lastTime; }
    const MeasureMap &measures() const { return m_measures; }

    double meanSpeed(qint32 direction);
    double getV30(qint32 direction) { return m_V30[direction]; }
    double getV50(qint32 direction) { return m_V50[direction]; }
    double getV85(qint32 direction) { return m_V85[direction]; }
    qint32 topSpeed(qint32 direction) { return m_topSpeed[direction]; }
    double maxSpeedOf(qint32 direction) { return double(m_maxSpeedOfDirection[direction]); }
    double maxSpeedOfAll() { return qMax(maxSpeedOf(1), maxSpeedOf(0)); }
    qint32 readingCount(qint32 direction) const { return m_readingCount.value(direction); }
    const QMap<qint32, qint32> distributionOf(qint32 direction) const { return m_distribution.value(direction); }
    const Distribution &distribution() const { return m_distribution; }

    // None when the direction has no entry.
    const SampleMap *samplesOf(qint32 direction) const;
    IntervalMap &intervalsOf(qint32 direction) { return m_intervals[direction]; }
    QMap<qint32, IntervalMap> &intervalSamples() { return m_intervals; }
    SpeedBandMap speedClassesOf(qint32 direction) { return m_speedClasses[direction]; }
    void setSpeedClasses(const SpeedBandMap &classes, qint32 direction);
    Curves &meanCurves() { return m_meanCurves; }
    Curves &maxCurves() { return m_maxCurves; }
    Histograms &histogramCurves() { return m_histogramCurves; }
    qint32 percentileCount(qint32 direction) const;
    QVector<QPointF> percentileCurve(qint32 direction) const;

    void reset();
    void resetSpeedClasses();
    void resetDistributions();
    void clearSamples();
    void clearIntervals();
    void clearSpeedClasses() { m_speedClasses.clear(); }
    void clearMeasures() { m_measures.clear(); }

    // Reads the measures of [from, to] from a statistics database under a progress
    // dialog; returns the number of measures held afterwards.
    qint32 loadStatistics(const QString &path, const QDateTime &from, const QDateTime &to);
    // Whether the last load's file was refused (damaged, held by another program, or no
    // statistics database): the user has been told so, naming the file; nothing of it is held.
    bool fileRefused() const { return m_fileRefused; }
    qint32 createSample(const QDateTime &from, const QDateTime &to);

    // Rebuilds every derived series for the period; returns the number of intervals.
    qint32 build(const QDateTime &from, const QDateTime &to, bool &stepped);
    void createCurves(const QMap<qint32, IntervalMap> &intervals);
    void createHistogram(const QDateTime &from, const QDateTime &to, qint32 filter);

    bool createDistribution();
    void createPercentiles(const Distribution &distribution);

    qint32 vehicleNumber(const QDateTime &begin, const QDateTime &end, qint32 direction) const;
    void xmSpeed(const QDateTime &begin, const QDateTime &end, qint32 direction, int &lowest, int &highest) const;
    float mean(const QDateTime &begin, const QDateTime &end, qint32 direction, int mode) const;
    bool exportMeasures(const QString &fileName) const;
    bool exportMeans(const IntervalMap &intervals, const QString &fileName) const;
    QString getStatsFileName(const QDateTime &from, const QDateTime &to) const;
    QString safeDescription() const;
    void setDescription(const QString &text);
    static qint64 isoToTime(const QString &text);
    // The bytes of an export's text: Latin-1, or UTF-8 with its mark where Latin-1 falls short.
    static QByteArray exportBytes(const QString &text);

private:
    // Period bounds are Unix seconds, before 1970 and after 2106 too.
    static qint64 unixSeconds(const QDateTime &dateTime) { return dateTime.toSecsSinceEpoch(); }
    MeasureMap::const_iterator selectionBegin(qint64 b, qint64 e) const;
    MeasureMap::const_iterator selectionEnd(qint64 b, qint64 e) const;
    bool writeLatin1(const QString &fileName, const QString &content) const;

    QDateTime m_startDate;
    QDateTime m_endDate;
    MeasureMap m_measures;
    QString m_szDescription;
    QString m_szCampaignComment;
    qint32 m_minSpeed = 15;
    QMap<qint32, SampleMap> m_samples;
    QMap<qint32, IntervalMap> m_intervals;
    QMap<qint32, qint32> m_maxSpeedOfDirection;
    QMap<qint32, double> m_meanSpeedOfDirection;
    QMap<qint32, qint32> m_readingCount;
    QMap<qint32, qint32> m_topSpeed;
    QMap<qint32, double> m_V30;
    QMap<qint32, double> m_V50;
    QMap<qint32, double> m_V85;
    Distribution m_distribution;
    QMap<qint32, SpeedBandMap> m_speedClasses;
    quint16 m_range = 150;
    qint32 m_filter = 1800;
    Curves m_meanCurves;
    Curves m_maxCurves;
    Curves m_percentileCurves;
    Histograms m_histogramCurves;
    qint64 m_firstTime = noFirstTime;
    qint64 m_lastTime = 0;
    qint16 m_units = 0;
    bool m_fixedDivider = true;
    bool m_fileRefused = false;
};

} // namespace vyrgraph
