// Intervals, curves, vehicle bars, speed classes and percentiles of StatisticsSet.
#include "statisticsset.h"

#include "halfhours.h"

#include <QDebug>

#include <cmath>

namespace vyrgraph {

// Groups the samples of each direction into intervals of m_filter seconds, then derives the
// curves, percentiles and histogram from them. Returns the number of intervals over all
// directions, fillers included; stepped tells whether a filler had to be put in.
qint32 StatisticsSet::build(const QDateTime &from, const QDateTime &to, bool &stepped)
{
    // Without measures the earlier intervals and curves stay as they were, and stepped is not
    // written, so the caller must initialise it.
    if (m_measures.isEmpty())
        return 0;
    qDebug() << "Creating original sample" << from.toString("dd/MM/yyyy hh:mm") << "to"
             << to.toString("dd/MM/yyyy hh:mm");
    createSample(from, to);
    qDebug() << "Creating original sample [Done]";

    const qint64 filterLength = m_filter;
    qDebug() << "<--------------- CHARGEMENT :: DEBUT------------------->";
    qDebug() << "Filtre=" << filterLength;
    clearIntervals();

    double runningMax[2] = {0.0, 0.0};
    // The intervals start on the half hour that holds the period's start: its first sample,
    // which holds the measures from the start on, counts in the first interval, under its
    // own time. The instants are taken as they are: a text of the clock would name another
    // one in the hour that repeats when the clocks go back.
    const qint64 fromT = HalfHours::startOf(unixSeconds(from));
    const qint64 toT = unixSeconds(to);
    stepped = false;

    for (qint32 direction : {0, 1}) {
        qint64 t = fromT;
        const SampleMap *samples = samplesOf(direction);
        // A filter of zero or less has to stop here: t would never move past the next sample and
        // the loop below would not end.
        if (!samples || filterLength <= 0)
            continue;
        qDebug() << "Sample size for direction" << direction << samples->size();
        qDebug() << "Statistics : quick synchronization ...";
        auto next = samples->lowerBound(fromT);
        const auto last = samples->constEnd();
        if (next != last)
            qDebug() << "Statistics: synchronized on"
                     << QDateTime::fromSecsSinceEpoch(next.key()).toString("dd/MM/yyyy hh:mm:ss") << "Direction="
                     << direction;
        qDebug() << "Statistics: loading values ...";
        while (next != last) {
            // A sample stamped exactly at toT is still taken.
            if (next.key() > toT) {
                ++next;
            } else {
                IntervalRecord record;
                record.time = t;
                // Starting values for the running minimum and maximum. They are never stored as
                // they stand, since a record is kept only once it has readings from a valid
                // sample.
                record.low = 1000.0;
                record.high = 0.0;
                double weighted = 0.0;
                // The interval is half open: with a filter of 1800 and t = 36000 it takes the keys
                // 36000 to 37799, and a sample at 37800 opens the next one.
                while (next != last && next.key() < t + filterLength) {
                    const HalfHourSample &sample = next.value();
                    if (sample.valid) {
                        record.low = qMin(record.low, sample.low);
                        record.high = qMax(record.high, sample.high);
                        record.readings += sample.readings;
                        // Means are weighted by their readings: 10 readings at 40 and 30 at 60
                        // give 2200 / 40 = 55, not 50.
                        weighted += sample.mean * sample.readings;
                        record.vehicles += sample.vehicles;
                        runningMax[direction] = qMax(runningMax[direction], sample.high);
                    }
                    ++next;
                }
                if (record.readings > 0) {
                    record.sum = 0;
                    record.mean = weighted / record.readings;
                    m_intervals[direction].insert(t, record);
                }
            }
            IntervalMap &intervals = m_intervals[direction];
            // A gap still gets a record, so the intervals follow each other without holes. With a
            // filter of 1800 and samples at 36000 and 39600 only, 37800 receives a filler. Its
            // valid flag is false, which is how createHistogram knows to count 0 vehicles despite
            // the 1 stored here.
            if (!intervals.contains(t)) {
                IntervalRecord filler;
                filler.time = t;
                filler.readings = 1;
                filler.vehicles = 1;
                filler.valid = false;
                intervals.insert(t, filler);
                stepped = true;
            }
            if (next == last)
                break;
            t += filterLength;
        }
    }

    qint32 result = 0;
    // Walks from the last direction to the first, stepping back before each read because end()
    // holds no element. The top speed loses its decimals: 58.9 is kept as 58.
    for (auto it = m_intervals.end(); it != m_intervals.begin();) {
        --it;
        const qint32 direction = it.key();
        result += it.value().size();
        if (direction == 0 || direction == 1)
            m_maxSpeedOfDirection[direction] = qint32(runningMax[direction]);
        qDebug() << "TO REMOVE Taille echantillon final direction" << direction << it.value().size();
    }
    // The curves and the histogram read m_intervals, so these calls must come after the loops that
    // fill it.
    createCurves(m_intervals);
    createPercentiles(m_distribution);
    createHistogram(from, to, m_filter);
    qDebug() << "Préparation des graphiques terminée";
    return result;
}

// Rebuilds the mean and maximum curves with one point per interval, time on x and speed on y, and
// finds the time span over all directions. Fillers are plotted too and count in the span.
void StatisticsSet::createCurves(const QMap<qint32, IntervalMap> &intervals)
{
    m_meanCurves.clear();
    m_maxCurves.clear();
    // With no interval at all, these two starting values remain and mark an empty span.
    m_firstTime = noFirstTime;
    m_lastTime = 0;
    for (auto direction = intervals.constBegin(); direction != intervals.constEnd(); ++direction) {
        QVector<QPointF> &means = m_meanCurves[direction.key()];
        QVector<QPointF> &maxima = m_maxCurves[direction.key()];
        means.reserve(direction.value().size());
        maxima.reserve(direction.value().size());
        for (const IntervalRecord &record : direction.value()) {
            m_firstTime = qMin(m_firstTime, record.time);
            m_lastTime = qMax(m_lastTime, record.time);
            means.append(QPointF(double(record.time), record.mean));
            maxima.append(QPointF(double(record.time), record.high));
        }
    }
}

// Makes one bar per interval, its height the number of vehicles. Reads m_intervals and m_filter's
// length as passed in filter, so the value must be the one the intervals were built with.
void StatisticsSet::createHistogram(const QDateTime &from, const QDateTime &to, qint32 filter)
{
    m_histogramCurves.clear();
    const qint64 fromT = unixSeconds(from);
    const qint64 toT = unixSeconds(to);
    qDebug() << "Histogram data creation from " << from.toString("dd/MM/yyyy hh:mm") << " to "
             << to.toString("dd/MM/yyyy hh:mm");
    // Two bounds at Unix time 0 stand for no limit, and the period test is then skipped.
    const bool everything = fromT == 0 && toT == 0;
    for (auto direction = m_intervals.constBegin(); direction != m_intervals.constEnd(); ++direction) {
        // Each direction takes half of the interval, so the bars stand side by side. For a record
        // at 36000 and a filter of 1800, direction 0 spans 36000 to 36900 and direction 1 spans
        // 36900 to 37800.
        const double offset = 0.5 * direction.key();
        QVector<IntervalSample> &bars = m_histogramCurves[direction.key()];
        qint64 total = 0;
        for (const IntervalRecord &record : direction.value()) {
            if (!everything && !HalfHours::holdsSomeOf(record.time, fromT, toT))
                continue;
            const qint32 value = record.valid ? record.vehicles : 0;
            bars.append({double(value), record.time + filter * offset, record.time + filter * (offset + 0.5)});
            total += value;
        }
        qDebug() << "Controle : total vehicules=" << total << "calcul individuel="
                 << vehicleNumber(from, to, direction.key());
    }
}

// Spreads the readings of m_distribution over the speed classes, then turns each class count into
// a share of its direction. Speeds and classes are both walked upwards once, which works only
// while the classes are in rising order.
bool StatisticsSet::createDistribution()
{
    qDebug() << "Speed distribution creation - start";
    resetSpeedClasses();
    qint64 total[2] = {0, 0};
    for (qint32 direction : {0, 1}) {
        qDebug() << "Creating distribution direction=" << direction;
        const QMap<qint32, qint32> speeds = m_distribution.value(direction);
        if (speeds.isEmpty()) {
            qDebug() << "Speed repartition array is empty";
            continue;
        }
        const auto found = m_speedClasses.find(direction);
        if (found == m_speedClasses.end() || found.value().isEmpty())
            continue;
        SpeedBandMap &classes = found.value();
        qDebug() << "Analyzing speed table for direction" << direction << "...";
        auto current = classes.begin();
        qint32 limit = qint32(current.value().high);
        qDebug() << "Current distribution entry" << current.value().low << "-" << current.value().high;
        bool completing = false;
        for (auto speed = speeds.constBegin(); speed != speeds.constEnd(); ++speed) {
            // Moves on until the class reaches the speed. With classes 0-30 and 31-40, speed 28
            // stays in the first and 35 moves to the second. Only the upper bound is tested.
            while (!completing && speed.key() > limit) {
                auto following = current;
                ++following;
                // Speeds above the last class are counted in it: after 31-40 as last class, 50
                // lands there too. No reading is dropped, so the shares of a direction add up to
                // 1.
                if (following == classes.end()) {
                    qDebug() << "Completing distribution set with out-of-bound speeds...";
                    completing = true;
                    break;
                }
                current = following;
                limit = qint32(current.value().high);
                qDebug() << "Current distribution entry" << current.value().low << "-" << current.value().high;
            }
            current.value().sum += speed.key();
            current.value().readings += speed.value();
            total[direction] += speed.value();
        }
    }
    qDebug() << "Total number of directions stored" << m_speedClasses.size();
    for (auto it = m_speedClasses.end(); it != m_speedClasses.begin();) {
        --it;
        const qint32 direction = it.key();
        // The totals array has room for directions 0 and 1 only; another key gets 0 and is passed
        // over below, which also avoids a division by zero.
        const qint64 directionTotal = (direction == 0 || direction == 1) ? total[direction] : 0;
        qDebug() << "TotalDistri[" << direction << "]=" << directionTotal;
        if (directionTotal <= 0)
            continue;
        for (SpeedClass &speedClass : it.value()) {
            // In a speed class, mean holds a share between 0 and 1, not a speed: 30 readings of
            // 120 give 0.25.
            speedClass.mean = double(speedClass.readings) / double(directionTotal);
            qDebug() << "Distri[" << speedClass.low << speedClass.high << speedClass.readings;
        }
    }
    qDebug() << "Speed distribution creation - end";
    return true;
}

// Builds, for each direction, the curve of speed against cumulative percent of vehicles, and reads
// V30, V50 and V85 off the same walk. Speeds must come in rising order, which QMap ensures.
void StatisticsSet::createPercentiles(const Distribution &distribution)
{
    // Every figure is replaced: a direction absent from this distribution reads 0.
    m_percentileCurves.clear();
    m_V30.clear();
    m_V50.clear();
    m_V85.clear();
    const qint32 divider = vehicleDivider();
    for (auto entry = distribution.constBegin(); entry != distribution.constEnd(); ++entry) {
        const qint32 direction = entry.key();
        const QMap<qint32, qint32> &speeds = entry.value();
        m_V85[direction] = 0.0;
        m_V50[direction] = 0.0;
        m_V30[direction] = 0.0;
        // Each speed is divided and rounded down before adding, exactly as for n below. Cumulative
        // therefore ends equal to total, and the last share is 100 percent.
        qint64 total = 0;
        for (qint32 readings : speeds)
            total += readings / divider;
        QVector<QPointF> &curve = m_percentileCurves[direction];
        curve.reserve(101);
        curve.append(QPointF(0, 0));
        // Readings but none reaching a whole vehicle: no share to compute, the flat curve.
        if (speeds.isEmpty() || total == 0) {
            for (int i = 1; i <= 99; ++i)
                curve.append(QPointF(i, 0));
            for (auto speed = speeds.constBegin(); speed != speeds.constEnd(); ++speed)
                m_topSpeed[direction] = qMax(m_topSpeed.value(direction), speed.key());
            continue;
        }
        qint64 cumulative = 0;
        qint32 previous = 0;
        int i = 1;
        for (auto speed = speeds.constBegin(); speed != speeds.constEnd(); ++speed) {
            const qint32 s = speed.key();
            const qint64 n = speed.value() / divider;
            cumulative += n;
            // Extended precision, as the figures have always been computed: 53 of 100 gives 52.
            const long double share = static_cast<long double>(cumulative) / static_cast<long double>(total);
            const int p = int(share * 100.0L);
            // Percents passed over repeat the previous speed, which gives the curve its steps.
            while (i < p) {
                curve.append(QPointF(i, previous));
                ++i;
            }
            if (n > 0) {
                // Keeps the curve at p + 1 points. When two speeds fall in the same percent, the
                // later one replaces the earlier: with 400 vehicles, cumulative counts of 200 and
                // 202 both give p = 50, and only the second speed stays.
                if (p < curve.size())
                    curve.removeLast();
                curve.append(QPointF(p, s));
                previous = s;
            }
            // Each figure ends as the last speed whose percent is within its limit. Speeds 40, 45,
            // 50 and 60 with equal counts give 25, 50, 75 and 100, so V30 = 40, V50 = 45 and V85 =
            // 50. If the first speed is already past a limit, that figure stays 0.
            if (p <= 30)
                m_V30[direction] = s;
            if (p <= 50)
                m_V50[direction] = s;
            if (p <= 85)
                m_V85[direction] = s;
            // Top speed is only raised here, and a speed with too few readings for a whole vehicle
            // still counts.
            if (m_topSpeed.value(direction) < s)
                m_topSpeed[direction] = s;
        }
        while (i <= 99) {
            curve.append(QPointF(i, previous));
            ++i;
        }
    }
}

} // namespace vyrgraph
