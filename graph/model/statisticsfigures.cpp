// Period figures, statistics CSV files and description of StatisticsSet.
#include "statisticsset.h"

#include "halfhours.h"
#include "numbertext.h"
#include "savefile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSaveFile>
#include <QTextCodec>

#include <cmath>

namespace vyrgraph {

namespace {

// Dates of the CSV files: the key as Unix seconds, local time.
QString csvDate(qint64 key)
{
    // Minutes are the finest unit written, so two measures of the same minute get the same date
    // text.
    return QDateTime::fromSecsSinceEpoch(key).toString("dd-MM-yyyy hh:mm");
}

// Swaps characters one for one, so the length stays the same: "a/b c" becomes "a_b c", or "a_b_c"
// when blanks is true.
QString replaceForbidden(QString text, bool blanks)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar &c : text) {
        if (forbidden.contains(c) || (blanks && c == ' '))
            c = '_';
    }
    return text;
}

void reportUnwritable(const QString &fileName)
{
    qWarning() << QCoreApplication::translate("StatisticsSet", "Erreur à l'exportation")
               << QCoreApplication::translate("StatisticsSet", "Ouverture du fichier %1 en écriture impossible")
                      .arg(fileName);
}

} // namespace

// A period of 0 and 0 means no limit and selects every measure. Otherwise the selection starts at
// the first measure at or after b. Call it with the same pair as selectionEnd, since a loop over
// the two relies on them agreeing.
MeasureMap::const_iterator StatisticsSet::selectionBegin(qint64 b, qint64 e) const
{
    return b == 0 && e == 0 ? m_measures.begin() : m_measures.lowerBound(b);
}

// The loops compare iterators with !=, so an end lying before the begin would never be met and the
// loop would run off the map. For b > e this returns the same position as selectionBegin, which
// makes the loop empty.
MeasureMap::const_iterator StatisticsSet::selectionEnd(qint64 b, qint64 e) const
{
    if (b == 0 && e == 0)
        return m_measures.end();
    // upperBound makes the period closed: measures stamped exactly e are still selected.
    const auto end = m_measures.upperBound(e);
    // A begin after the end selects nothing.
    return b > e ? m_measures.lowerBound(b) : end;
}

// Adds up the vehicles that createSample left in the half-hour samples and does not look at the
// measures. The result therefore follows the divider in force when the samples were made, and a
// later change of range or divider shows only after createSample has run again. A direction
// without samples gives 0.
qint32 StatisticsSet::vehicleNumber(const QDateTime &begin, const QDateTime &end, qint32 direction) const
{
    qDebug() << "Histogram data creation with vehicleDivider=" << vehicleDivider();
    qDebug() << "Vehicle number count for direction " << direction;
    const qint64 b = unixSeconds(begin);
    const qint64 e = unixSeconds(end);
    // A half hour's vehicles cannot be split: each half hour that holds some of the range
    // counts whole, the one of a begin inside it too, as its interval does.
    const bool everything = b == 0 && e == 0;
    qint32 sum = 0;
    if (const SampleMap *samples = samplesOf(direction)) {
        for (auto it = samples->constBegin(); it != samples->constEnd(); ++it) {
            if (it.value().valid && (everything || HalfHours::holdsSomeOf(it.key(), b, e)))
                sum += it.value().vehicles;
        }
    }
    qDebug() << "Histogram data creation" << begin.toString("dd/MM/yyyy hh:mm") << "to"
             << end.toString("dd/MM/yyyy hh:mm") << "resultat=" << sum;
    return sum;
}

// Scans the measures of the closed period for one direction. Without a matching measure both
// results are 0, which a caller cannot tell from real speeds of 0.
void StatisticsSet::xmSpeed(const QDateTime &begin, const QDateTime &end, qint32 direction, int &lowest,
                            int &highest) const
{
    const qint64 b = unixSeconds(begin);
    const qint64 e = unixSeconds(end);
    lowest = 0;
    highest = 0;
    bool first = true;
    for (auto it = selectionBegin(b, e), last = selectionEnd(b, e); it != last; ++it) {
        if (it->measure.direction != direction)
            continue;
        const int speed = it->measure.speed;
        // The first match seeds both bounds; otherwise the starting 0 would stay the lowest for
        // ordinary speeds. Speeds 42, 38, 55 give 42/42, then 38/42, then 38/55. Since lowest
        // never exceeds highest from here on, one speed can move only one of them.
        if (first) {
            lowest = highest = speed;
            first = false;
        } else if (speed < lowest) {
            lowest = speed;
        } else if (speed > highest) {
            highest = speed;
        }
    }
    qDebug() << "xmSpeed (" << direction << ")" << begin.toString("dd/MM/yyyy hh:mm") << "to"
             << end.toString("dd/MM/yyyy hh:mm") << "min=" << lowest << "max=" << highest;
}

// Mode 1 gives the geometric mean, computed as the exponential of the mean logarithm; any other
// mode gives the arithmetic mean. For speeds 40 and 90 the first is 60 and the second 65. The
// period is closed, and 0 with 0 takes every measure.
float StatisticsSet::mean(const QDateTime &begin, const QDateTime &end, qint32 direction, int mode) const
{
    const qint64 b = unixSeconds(begin);
    const qint64 e = unixSeconds(end);
    qint64 count = 0;
    float sum = 0.0f;
    float logSum = 0.0f;
    for (auto it = selectionBegin(b, e), last = selectionEnd(b, e); it != last; ++it) {
        if (it->measure.direction != direction)
            continue;
        const int speed = it->measure.speed;
        // The logarithm exists only above 0, so other speeds must not reach it.
        if (speed > 0) {
            sum += float(speed);
            logSum += float(std::log(double(speed)));
        }
        ++count;
    }
    float result = 0.0f;
    // A direction without measures keeps the result 0 instead of dividing by zero.
    if (count > 0)
        result = mode == 1 ? float(std::exp(double(logSum / float(count)))) : sum / float(count);
    qDebug() << "mean (" << direction << ")" << begin.toString("dd/MM/yyyy hh:mm") << "to"
             << end.toString("dd/MM/yyyy hh:mm") << "moyenne=" << result;
    return result;
}

// The exports have always been Latin-1, which spreadsheets of French installations read as
// such. A translated header that Latin-1 cannot hold (Polish letters) would come out as "?":
// such a file is written in UTF-8 instead, with the byte order mark that tells spreadsheets so.
QByteArray StatisticsSet::exportBytes(const QString &text)
{
    QTextCodec *latin1 = QTextCodec::codecForName("ISO-8859-1");
    // The whole text is tested at once, so a single letter outside Latin-1 moves all of it to
    // UTF-8.
    if (latin1->canEncode(text))
        return latin1->fromUnicode(text);
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// QSaveFile collects the bytes in a temporary file and replaces the target only on commit, so a
// return before that leaves an earlier export as it was. The encoding is chosen by exportBytes and
// may be UTF-8 in spite of the name.
bool StatisticsSet::writeLatin1(const QString &fileName, const QString &content) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        reportUnwritable(fileName);
        return false;
    }
    const QByteArray bytes = exportBytes(content);
    // The commit is tried only if the device took every byte; a failed write returns -1, which
    // never equals the size.
    if (file.write(bytes) != bytes.size() || !commitSaveFile(file)) {
        qWarning() << "Export" << fileName << "not written:" << file.errorString() << "[Failed]";
        return false;
    }
    return true;
}

bool StatisticsSet::exportMeasures(const QString &fileName) const
{
    // A year is millions of lines: written in chunks as they are made, never whole in memory.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        reportUnwritable(fileName);
        return false;
    }
    const QString header = QCoreApplication::translate("StatisticsSet", "Date") + ';'
                           + QCoreApplication::translate("StatisticsSet", "Vitesse") + ';'
                           + QCoreApplication::translate("StatisticsSet", "direction") + '\n';
    const int chunkSize = 1 << 20;
    // The header alone settles the encoding, including the byte order mark; the rows appended
    // afterwards fit either choice.
    QByteArray chunk = exportBytes(header);
    // The size is tested after a row is added, so a chunk can pass the limit by one row. A row
    // such as "05-03-2024 14:07;52.00;1" takes 25 bytes with its line end, which the 64 spare
    // bytes hold without a new allocation.
    chunk.reserve(chunkSize + 64);
    bool written = true;
    for (auto entry = m_measures.begin(); written && entry != m_measures.end(); ++entry) {
        // Digits, separators and points only: the same bytes in Latin-1 and in UTF-8.
        chunk += csvDate(entry->time).toLatin1();
        chunk += ';';
        chunk += QByteArray::number(double(entry->measure.speed), 'f', 2);
        chunk += ';';
        chunk += QByteArray::number(int(entry->measure.direction));
        chunk += '\n';
        if (chunk.size() >= chunkSize) {
            // A short write ends the loop through its condition, so no further rows are made for a
            // file that will be dropped.
            written = file.write(chunk) == chunk.size();
            chunk.resize(0); // keeps the reserved capacity
        }
    }
    // Sends the rows left since the last full chunk. After an earlier failure neither this write
    // nor the commit is attempted.
    if (!written || file.write(chunk) != chunk.size() || !commitSaveFile(file)) {
        qWarning() << "Export" << fileName << "not written:" << file.errorString() << "[Failed]";
        return false;
    }
    return true;
}

// Unlike exportMeasures, this builds the whole text in memory, with one row per interval. QMap
// iterates by key, so the rows come out in time order. An empty map still gives a file with its
// header.
bool StatisticsSet::exportMeans(const IntervalMap &intervals, const QString &fileName) const
{
    QString content = QCoreApplication::translate("StatisticsSet", "Date") + ';'
                      + QCoreApplication::translate("StatisticsSet", "Min") + ';'
                      + QCoreApplication::translate("StatisticsSet", "Max") + ';'
                      + QCoreApplication::translate("StatisticsSet", "Moyenne") + '\n';
    for (auto it = intervals.constBegin(); it != intervals.constEnd(); ++it) {
        content += csvDate(it.key()) + ';' + fixed2(it.value().low) + ';' + fixed2(it.value().high) + ';'
                   + fixed2(it.value().mean) + '\n';
    }
    return writeLatin1(fileName, content);
}

// Keeps blanks, so the result is still readable as a text; getStatsFileName replaces them
// afterwards.
QString StatisticsSet::safeDescription() const
{
    return replaceForbidden(m_szDescription, false);
}

QString StatisticsSet::getStatsFileName(const QDateTime &from, const QDateTime &to) const
{
    qDebug() << "getStatsFileName" << from << to;
    // The period 1 to 7 March 2024 with the description "Riverside Road" gives
    // "2024-03-01_2024-03-07_Riverside_Road". No extension is added.
    QString name = from.toString("yyyy-MM-dd") + "_" + to.toString("yyyy-MM-dd");
    // No dangling separator when there is nothing to describe.
    const QString description = safeDescription().trimmed();
    if (!description.isEmpty())
        name += "_" + description;
    return replaceForbidden(name, true);
}

// Takes the place from a name of the form begin_end_place: "2024-03-01_2024-03-07_Riverside" gives
// "Riverside". Empty parts count too, and any number of parts other than three leaves the
// description as it was.
void StatisticsSet::setDescription(const QString &text)
{
    qDebug() << "setDescription" << text;
    const QStringList parts = text.split('_', Qt::KeepEmptyParts);
    if (parts.size() == 3) {
        m_szDescription = parts.at(2);
        qDebug() << "m_szDescription=" << m_szDescription;
    }
}

// Reads the text as local time, with either a blank or a T between date and time. Anything else
// that departs from the format, such as fractions of a second or a zone suffix, gives -1.
qint64 StatisticsSet::isoToTime(const QString &text)
{
    QString normalised = text;
    // The size test must come first, because at(10) requires an eleventh character.
    if (normalised.size() > 10 && normalised.at(10) == ' ')
        normalised[10] = 'T';
    const QDateTime dateTime = QDateTime::fromString(normalised, "yyyy-MM-ddThh:mm:ss");
    if (!dateTime.isValid()) {
        qDebug() << "Invalid ISO8601 datetime string.";
        return -1;
    }
    return dateTime.toSecsSinceEpoch();
}

} // namespace vyrgraph
