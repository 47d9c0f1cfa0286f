/*
 * Loads the measures of a period from a database and derives from them, per direction, half-hour
 * samples, a count of readings at each speed and a mean speed. loadStatistics fills m_measures;
 * createSample then walks them in time order and rebuilds the derived maps, which still describe
 * the earlier data until it runs. The minimum speed has to be set before loading, as it is handed
 * to the read, and the range and divider mode before createSample, as they decide the vehicle
 * counts. Clearing samples or intervals empties the map of each direction but keeps its entry.
 */
#include "statisticsset.h"

#include "databasemanager.h"
#include "graphfeedback.h"
#include "halfhours.h"
#include "qorvcampaign.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

#include <vector>

namespace vyrgraph {

StatisticsSet::StatisticsSet()
{
    reset();
}

QString StatisticsSet::unitsText() const
{
    switch (m_units) {
    case 1:
        return QStringLiteral("Mph");
    case 2:
        return QStringLiteral("Knot");
    default:
        return QStringLiteral("Km/h");
    }
}

// The value is expressed in the chosen unit: 9 mph is about 14.5 km/h, close to the 15 used for
// km/h, and knots share the 9.
qint32 StatisticsSet::defaultMinSpeed(int unitsCode)
{
    return unitsCode == 1 || unitsCode == 2 ? 9 : 15;
}

// Number of readings that count as one vehicle. With a fixed divider it is 1; otherwise integer
// division raises it by 3 for each started 50 of range: 50 gives 3, 51 gives 6, 150 gives 9. It is
// never 0, even for a range of 0, so createSample can divide by it.
qint32 StatisticsSet::vehicleDivider() const
{
    const qint32 divider = m_fixedDivider ? 1 : 3 * ((qint32(m_range) - 1) / 50) + 3;
    qDebug() << "Vehicle divider :" << divider;
    return divider;
}

// operator[] adds an entry of 0 for an unknown direction, which is why this method is not const.
double StatisticsSet::meanSpeed(qint32 direction)
{
    return m_meanSpeedOfDirection[direction];
}

// The pointer leads into m_samples, so use it before the map changes. After clearSamples it can
// point to an empty map, so a non-null result does not promise samples.
const StatisticsSet::SampleMap *StatisticsSet::samplesOf(qint32 direction) const
{
    const auto found = m_samples.constFind(direction);
    return found == m_samples.constEnd() ? nullptr : &found.value();
}

void StatisticsSet::setSpeedClasses(const SpeedBandMap &classes, qint32 direction)
{
    m_speedClasses.remove(direction);
    m_speedClasses.insert(direction, classes);
}

// By the direction's own entry: a file of outgoing measures only has one curve, under 1.
qint32 StatisticsSet::percentileCount(qint32 direction) const
{
    return m_percentileCurves.value(direction).size();
}

// A direction without its own curve gets the one of direction 0, or an empty vector if that is
// absent too. percentileCount makes no such substitution, so it can return 0 where this returns
// points.
QVector<QPointF> StatisticsSet::percentileCurve(qint32 direction) const
{
    const auto found = m_percentileCurves.constFind(direction);
    return found == m_percentileCurves.constEnd() ? m_percentileCurves.value(0) : found.value();
}

void StatisticsSet::reset()
{
    m_range = 150;
    m_measures.clear();
    clearSamples();
    clearIntervals();
    m_maxSpeedOfDirection[0] = 0;
    // Both dates at second 0 form the pair that the period figures take as no limit.
    m_startDate = QDateTime::fromSecsSinceEpoch(0);
    m_endDate = QDateTime::fromSecsSinceEpoch(0);
    m_meanSpeedOfDirection[0] = 0.0;
    m_filter = 1800;
    m_speedClasses.clear();
    m_units = 0;
    m_minSpeed = 15;
    m_fixedDivider = true;
}

// Zeroes the results but keeps the bands themselves, whereas clearSpeedClasses drops the bands as
// well.
void StatisticsSet::resetSpeedClasses()
{
    qDebug() << "Ready to reset distribution values ...";
    for (SpeedBandMap &classes : m_speedClasses) {
        for (SpeedClass &speedClass : classes) {
            speedClass.sum = 0;
            speedClass.mean = 0;
            speedClass.readings = 0;
        }
    }
}

void StatisticsSet::resetDistributions()
{
    for (auto &speeds : m_distribution)
        speeds.clear();
    // Writing through operator[] also makes sure both directions have an entry.
    for (qint32 direction : {0, 1}) {
        m_readingCount[direction] = 0;
        m_topSpeed[direction] = 0;
    }
}

void StatisticsSet::clearSamples()
{
    for (SampleMap &samples : m_samples)
        samples.clear();
}

void StatisticsSet::clearIntervals()
{
    for (IntervalMap &intervals : m_intervals)
        intervals.clear();
}

// Returns the number of measures held whatever the outcome, so the count does not tell whether the
// load worked. Measures of an earlier load stay in place until the new file has been opened and
// checked; a path that fails before that leaves them untouched.
qint32 StatisticsSet::loadStatistics(const QString &path, const QDateTime &from, const QDateTime &to)
{
    qDebug() << "+Loading statistics from " << path << from << to;
    const qint64 start = unixSeconds(from);
    const qint64 end = unixSeconds(to);
    m_fileRefused = false;
    // With an empty path nothing is read, and the description and measures stay as they are.
    if (path.isEmpty()) {
        qDebug() << "Raw data availables=" << m_measures.size();
        return m_measures.size();
    }
    // Nothing of the place of another file stays.
    m_szDescription.clear();
    // Only the text before the first dot is split. The place found here is provisional: a campaign
    // title read below replaces it.
    setDescription(QFileInfo(path).fileName().section('.', 0, 0));
    GraphFeedback &feedback = GraphFeedback::current();
    const QString title = tr("Statistiques");
    // The manager would refuse it too; this gives the user the loader's own message.
    if (!QFileInfo(path).isFile()) {
        qWarning() << "Statistics file" << path << "missing [Failed]";
        feedback.notify(NoticeLevel::Warning, title, tr("Ouverture %1 impossible").arg(path));
        return m_measures.size();
    }

    ProgressSpec spec;
    spec.title = title;
    spec.label = tr("Chargement");
    // The framework's own button text, in the framework's translation of the language.
    spec.cancelText = QCoreApplication::translate("QProgressDialog", "Cancel");
    std::unique_ptr<ProgressSink> progress = feedback.progress(spec);
    progress->setLabelText(tr("Connexion base de données..."));
    // The load runs inside this call, so pending events are processed by hand to let the new label
    // appear.
    QCoreApplication::processEvents();

    {
        // The inner block ends the life of the manager before the progress is closed.
        DatabaseManager db;
        qDebug() << "Opening database" << path;
        if (!db.open(path)) {
            // A refused file has had its own message, which names it and says why.
            m_fileRefused = db.refusalTold();
            if (!m_fileRefused)
                feedback.notify(NoticeLevel::Warning, title, tr("Ouverture %1 impossible").arg(path));
        } else {
            progress->setLabelText(tr("Vérification de la base de données"));
            QCoreApplication::processEvents();
            db.checkDatabase();
            progress->setLabelText(tr("Examen des données"));
            QCoreApplication::processEvents();
            // Refusal is tested before emptiness, so a damaged file is not announced as an empty
            // one.
            if (db.wasRefused()) {
                qWarning() << "Database" << path << "found damaged while its tables were made [Failed]";
                m_fileRefused = true;
            } else if (db.isEmptyFlag()) {
                // The tables could not be read or made: the driver says why.
                const QString reason = db.lastError().text();
                feedback.notify(NoticeLevel::Warning, title,
                                tr("La base de données %1 est vide").arg(path)
                                    + (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason));
            } else {
                qDebug() << "Checking database structure";
                db.columnExists("measure", "meas_direction");
                qint64 first = 0;
                qint64 last = 0;
                short units = 0;
                // The old measures go only now, when the file has passed the checks, and before
                // the new ones are read into the same map.
                clearMeasures();
                // The period's own count: it sizes the progress and the measure array.
                const int records = db.countMeasures(start, end);
                progress->setMaximum(records);
                // The rows are counted from the bar's value: it starts empty, at 0 %.
                progress->setValue(0);
                progress->setLabelText(tr("Chargement..."));
                QCoreApplication::processEvents();
                qDebug() << "Loading" << records << "records";
                // The test also keeps a negative count from turning into a huge size in the cast.
                if (records > 0)
                    m_measures.reserve(std::size_t(records));
                // first, last and units start at 0, so a read that sets none of them leaves both
                // dates at second 0 and the units at km/h.
                const int read =
                    db.readMeasures(m_measures, progress.get(), &first, &last, &units, start, end, m_minSpeed);
                // The date index to make, or a page the read met, found the file damaged (or
                // another program holds it): nothing of it is kept, and the manager tells it.
                m_fileRefused = db.wasRefused();
                // The order decides which single notice appears. A read error comes before the
                // test for no rows, so an interrupted read is not described as a file without
                // statistics.
                if (m_fileRefused)
                    clearMeasures();
                else if (!db.readError().isEmpty())
                    feedback.notify(NoticeLevel::Warning, title,
                                    tr("Lecture de la base de données %1 interrompue : %2").arg(path, db.readError()));
                else if (read == 0)
                    feedback.notify(NoticeLevel::Warning, title,
                                    tr("La base de donnée %1 ne contient pas de statistiques").arg(path));
                // Independent of the notices above: a read that ended normally can still have left
                // rows out.
                if (!m_fileRefused && db.unreadableRows() > 0) {
                    qWarning() << db.unreadableRows() << "unreadable measures left out of" << path;
                    feedback.notify(NoticeLevel::Warning, title,
                                    tr("%1 mesures illisibles ignorées").arg(db.unreadableRows()));
                }
                m_startDate = QDateTime::fromSecsSinceEpoch(first);
                m_endDate = QDateTime::fromSecsSinceEpoch(last);
                m_units = units;
                progress->setMaximum(records);
                // A cancelled load is not shown as complete.
                if (records > 0 && !progress->wasCanceled())
                    progress->setValue(records);
            }
            // The title names the place as a whole: it is not split like a file name.
            QorvCampaign campaign;
            // This title hides the outer one, which holds the heading of the notices. Without a
            // campaign title the place taken from the file name stands.
            const QString title = campaign.getTitle(&db, 1);
            if (!title.isEmpty())
                m_szDescription = title;
            m_szCampaignComment = campaign.getComment(&db, 1);
            db.close();
        }
    }
    progress->close();
    progress.reset();
    qDebug() << "Raw data availables=" << m_measures.size();
    return m_measures.size();
}

// Makes one pass over the closed period and collects half-hour samples, counts per speed and speed
// sums together. Unlike the period figures it takes the bounds literally, so 0 and 0 does not mean
// everything. Returns the number of directions with an entry in m_samples, not the number of half
// hours.
qint32 StatisticsSet::createSample(const QDateTime &from, const QDateTime &to)
{
    // Taken once before the loop, because every call writes a debug line.
    const qint32 divider = vehicleDivider();
    clearSamples();
    qDebug() << "createSample Filtre=" << HalfHours::width;
    resetDistributions();
    const qint64 start = unixSeconds(from);
    const qint64 end = unixSeconds(to);
    qDebug() << "createSample::Start date=" << from.toString("dd/MM/yyyy hh:mm:ss");
    qDebug() << "createSample::End date=" << to.toString("dd/MM/yyyy hh:mm:ss");

    // The model holds two directions; the buckets of each are filled in time order, so
    // the open bucket is kept at hand rather than looked up for every measure.
    float speedSum[2] = {0.0f, 0.0f};
    // Inserting into a QMap does not move its other nodes, so a pointer to an open sample stays
    // good while more are added.
    HalfHourSample *open[2] = {nullptr, nullptr};
    std::vector<qint32> perSpeed[2];
    QMap<qint32, qint32> otherSpeeds[2];
    qint64 skipped = 0;
    for (auto it = m_measures.lowerBound(start), last = m_measures.upperBound(end); it != last; ++it) {
        const qint32 direction = it->measure.direction;
        // Must come before the direction is used as an index, since the local arrays have two
        // elements.
        if (direction != 0 && direction != 1) {
            ++skipped;
            continue;
        }
        const qint64 bucket = HalfHours::startOf(it->time);
        const qint32 speed = it->measure.speed;
        // A reference to the pointer, so assigning a new sample below also updates open[direction]
        // for the next measure.
        HalfHourSample *&sample = open[direction];
        if (!sample || sample->time != bucket) {
            SampleMap &samples = m_samples[direction];
            auto found = samples.find(bucket);
            if (found == samples.end()) {
                HalfHourSample fresh;
                fresh.time = bucket;
                // Low and high start from a real speed; starting from 0, low would never rise to
                // the slowest reading.
                fresh.low = fresh.high = fresh.sum = fresh.mean = speed;
                fresh.readings = 1;
                fresh.vehicles = 1;
                sample = &samples.insert(bucket, fresh).value();
                sample->readings = 0; // counted below with the other readings
                sample->sum = 0;
            } else {
                sample = &found.value();
            }
        }
        if (speed < sample->low)
            sample->low = speed;
        if (speed > sample->high)
            sample->high = speed;
        sample->sum += speed;
        sample->readings += 1;
        sample->mean = sample->sum / sample->readings;
        // Rounds up, so a started group counts as a vehicle: with a divider of 9, readings 1 to 9
        // give 1, 10 gives 2 and 20 gives 3. It is worked out again at each reading, so the sample
        // is right wherever the half hour ends.
        sample->vehicles = (sample->readings - 1) / divider + 1;

        if (speed > 0)
            speedSum[direction] += float(speed);
        // Ordinary speeds are counted by index, which avoids a map lookup per measure. The upper
        // bound keeps one extreme value from stretching the vector: a speed of 1000000 goes to the
        // map instead of demanding a million elements.
        if (speed >= 0 && speed < 4096) {
            std::vector<qint32> &counts = perSpeed[direction];
            // The vector grows to the highest speed met: a first speed of 52 makes 53 elements,
            // indexes 0 to 52.
            if (counts.size() <= std::size_t(speed))
                counts.resize(std::size_t(speed) + 1, 0);
            ++counts[std::size_t(speed)];
        } else {
            ++otherSpeeds[direction][speed];
        }
        ++m_readingCount[direction];
    }
    if (skipped > 0)
        qWarning() << "createSample:" << skipped << "measures with a direction other than 0 and 1 skipped";

    // A direction without a reading in the period has no distribution, and so no
    // percentile curve: its plot shows the axes alone.
    for (qint32 direction : {0, 1}) {
        if (m_readingCount.value(direction) == 0) {
            m_distribution.remove(direction);
            continue;
        }
        QMap<qint32, qint32> &speeds = m_distribution[direction];
        // The map holds only speeds below 0 or from 4096 up, and the vector the range between, so
        // the inserts below never overwrite a count.
        speeds = otherSpeeds[direction];
        const std::vector<qint32> &counts = perSpeed[direction];
        for (std::size_t speed = 0; speed < counts.size(); ++speed) {
            // Only speeds that occurred get an entry; the gaps in the vector are left out.
            if (counts[speed] > 0)
                speeds.insert(qint32(speed), counts[speed]);
        }
    }

    // Called once the counts of both directions are in place.
    createDistribution();

    for (qint32 direction : {0, 1}) {
        const qint32 count = m_readingCount.value(direction);
        // A direction without readings has no mean: 0.
        m_meanSpeedOfDirection[direction] = count >= 1 ? double(speedSum[direction] / float(count)) : 0.0;
    }
    return m_samples.size();
}

} // namespace vyrgraph
