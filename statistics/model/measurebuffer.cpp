/*
 * Raw measures are queued, exported as text, or grouped by period into counted aggregates.
 * aggregate() drains the raw queue, so an export of the raw measures has to come before it.
 * Aggregates gather in a second queue over successive calls, while the key of the last group is
 * shared by all aggregators in the process.
 */
#include "measurebuffer.h"
#include "savefile.h"

#include <QFile>
#include <QMap>
#include <QSaveFile>

#include <cstdio>
#include <ctime>

MeasureBuffer::MeasureBuffer(int identifier)
    : m_identifier(identifier)
{
}

MeasureBuffer::~MeasureBuffer() = default;

void MeasureBuffer::append(quint32 time, quint8 speed, quint8 category)
{
    m_records.push_back(MeasureRecord{category, speed, time});
    // Only raised here and reset by clear(): taking records out does not lower it.
    if (qint32(time) > m_latestTime)
        m_latestTime = qint32(time);
}

void MeasureBuffer::clear()
{
    m_records.clear();
    m_latestTime = 0;
}

MeasureRecord MeasureBuffer::takeFirst()
{
    if (m_records.empty())
        return MeasureRecord();
    const MeasureRecord first = m_records.front();
    m_records.pop_front();
    return first;
}

MeasureRecord MeasureBuffer::takeLast()
{
    if (m_records.empty())
        return MeasureRecord();
    const MeasureRecord last = m_records.back();
    m_records.pop_back();
    return last;
}

bool MeasureBuffer::exportCsv(const QByteArray &path) const
{
    // Written beside the target and renamed into place: a failed write keeps the old file.
    QSaveFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Write results are not tested one by one, since QSaveFile remembers an error and refuses the
    // commit.
    file.write("timestamp;speed;cat\n");
    for (const MeasureRecord &record : m_records) {
        const std::time_t time = std::time_t(record.time);
        std::tm local {};
        // The text is in the computer's local time zone, so the same record reads otherwise on a
        // machine set to another zone.
        localtime_r(&time, &local);
        char line[96];
        const int length = std::snprintf(line, sizeof line, "%02d:%02d:%02d %02d/%02d/%04d;%d;%d\n", local.tm_hour,
                                         local.tm_min, local.tm_sec, local.tm_mday, local.tm_mon + 1,
                                         local.tm_year + 1900, int(record.speed), int(record.category));
        file.write(line, length);
    }
    return commitSaveFile(file);
}

// The count is left out: two aggregates of the same group are equal even when their counts differ.
bool AggregateRecord::operator==(const AggregateRecord &other) const
{
    return time == other.time && speed == other.speed && category == other.category;
}

// Category takes no part in the order, so records differing only by it are neither smaller nor
// equal.
bool AggregateRecord::operator<(const AggregateRecord &other) const
{
    return time < other.time || (time == other.time && speed < other.speed);
}

namespace {

// One text for the whole process: an aggregate() on one object changes what key() and decodeKey()
// give on another, and clear() leaves it as it is.
QString &aggregationKey()
{
    static QString key = QStringLiteral("000000000000");
    return key;
}

} // namespace

MeasureAggregator::MeasureAggregator(int identifier)
    : MeasureBuffer(identifier)
{
}

MeasureAggregator::~MeasureAggregator() = default;

void MeasureAggregator::clear()
{
    MeasureBuffer::clear();
    m_aggregates.clear();
}

void MeasureAggregator::aggregate(int period)
{
    if (period <= 0) // a negative period would never reach the next period start
        return;
    const quint32 step = quint32(period);
    // Packed as period start, speed, category: numeric order is the order of the key text.
    QMap<quint64, qint32> counts;
    while (size() > 0) {
        const MeasureRecord record = takeFirst();
        // Rounds down to a multiple of the period: with 300, a time of 1000 falls in the period
        // starting at 900.
        const quint32 start = step * (record.time / step);
        ++counts[(quint64(start) << 16) | (quint64(record.speed) << 8) | record.category];
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const qint32 start = qint32(quint32(it.key() >> 16));
        const quint8 speed = quint8(it.key() >> 8);
        const quint8 category = quint8(it.key());
        // Periods without a measure get an aggregate of zeros. After 900 with a period of 300, a
        // start of 1800 first adds 1200 and 1500; another speed in the same period adds none. The
        // last aggregate may come from an earlier call, so gaps between calls are filled too. The
        // 64-bit counter keeps the addition from overflowing near the end of the 32-bit range.
        if (!m_aggregates.empty()) {
            for (qint64 next = qint64(m_aggregates.back().time) + period; next < start; next += period)
                appendAggregate(qint32(next), 0, 0, 0);
        }
        appendAggregate(start, speed, category, it.value());
    }
    // A call with no measures leaves the previous key in place.
    if (!counts.isEmpty()) {
        const quint64 last = counts.lastKey();
        // Fixed widths let decodeKey() cut the text by position: start 900, speed 50 and category
        // 2 give "000003843202".
        aggregationKey() = QStringLiteral("%1%2%3")
                               .arg(quint32(last >> 16), 8, 16, QLatin1Char('0'))
                               .arg(uint(quint8(last >> 8)), 2, 16, QLatin1Char('0'))
                               .arg(uint(quint8(last)), 2, 16, QLatin1Char('0'));
    }
}

void MeasureAggregator::appendAggregate(qint32 time, quint8 speed, quint8 category, qint32 count)
{
    m_aggregates.push_back(AggregateRecord{count, category, speed, time});
}

AggregateRecord MeasureAggregator::takeFirstAggregate()
{
    if (m_aggregates.empty())
        return AggregateRecord();
    const AggregateRecord first = m_aggregates.front();
    m_aggregates.pop_front();
    return first;
}

AggregateRecord MeasureAggregator::takeLastAggregate()
{
    if (m_aggregates.empty())
        return AggregateRecord();
    const AggregateRecord last = m_aggregates.back();
    m_aggregates.pop_back();
    return last;
}

QString MeasureAggregator::key()
{
    return aggregationKey();
}

MeasureRecord MeasureAggregator::decodeKey()
{
    const QString &text = aggregationKey();
    MeasureRecord record;
    // Any other length cannot be cut into 8, 2 and 2 digits, and gives a default record.
    if (text.size() != 12)
        return record;
    record.time = text.mid(0, 8).toUInt(nullptr, 16);
    record.speed = quint8(text.mid(8, 2).toUInt(nullptr, 16));
    record.category = quint8(text.mid(10, 2).toUInt(nullptr, 16));
    return record;
}
