/*
 * Turns one day's raw statistics buffer into vehicle rows, split into an incoming and an outgoing
 * list. parse() resets the counters and both lists, then hands the bytes to parseTimestamps() for
 * single vehicles or to parseSlots() for counts per time slot. The check methods count errors as
 * they refuse a record, and parsing goes on after them, so a false result can come with usable
 * rows. The exception is the capacity check: it stops the parser and makes parse() empty both
 * lists.
 */
#include "statsbufferparser.h"

#include <QDebug>

#include <cstdlib>

namespace {

// Bit 7 clear and bit 6 set in both bytes mark a clock reading. The hour is in the low five bits
// of the first byte and the minute in the low six of the second.
bool isTimestampWord(const uchar *word)
{
    return word[0] >= 0x40 && word[0] <= 0x7F && word[1] >= 0x40 && word[1] <= 0x7F;
}

// Vehicles going in: the share is formed first and both steps are rounded to a 64-bit
// significand, as the recorded counts were always split; some exact products come out one short.
int incomingVehicles(int total, int percentage)
{
    // volatile keeps the compiler from merging the two steps or working them out in another
    // precision, which could change a count by one. The result is cut, not rounded: 30 percent of
    // 7 is 2.1, so 2 go in and the caller counts the other 5 as going out.
    volatile long double share = (long double)percentage / 100.0L;
    volatile long double product = (long double)total * share;
    return int(product);
}

QString hexText(const uchar *data, int size)
{
    return QString::fromLatin1(QByteArray::fromRawData(reinterpret_cast<const char *>(data), size).toHex(' '));
}

} // namespace

StatsBufferParser::StatsBufferParser(const QDate &day, int storage, int vehicle)
    : m_day(day)
    , m_storage(storage)
    , m_vehicle(vehicle)
{
}

// Local midnight of the day in seconds since the epoch; the parsers add their offsets within the
// day to it.
quint32 StatsBufferParser::dayStart() const
{
    return quint32(QDateTime(m_day, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch());
}

bool StatsBufferParser::parse(const QByteArray &buffer, MeasureBuffer *in, MeasureBuffer *out)
{
    qDebug() << "Buffer size to parse:" << buffer.size();
    // Tested before anything is reset, so a refused call leaves the counters of the previous parse
    // in place.
    if (!in || !out) {
        qCritical() << "Incorrect parameters - [Abort]";
        return false;
    }
    m_errors = 0;
    m_warnings = 0;
    m_records = 0;
    m_in = in;
    m_out = out;
    m_in->clear();
    m_out->clear();
    m_maxDateTime = QDateTime();
    m_full = false;
    m_data = reinterpret_cast<const uchar *>(buffer.constData());
    m_size = buffer.size();

    bool result = false;
    if (m_storage == Detailed) {
        qInfo() << "Storage mode : detailed";
        result = parseTimestamps(m_data);
    } else if (m_storage == Condensed) {
        qInfo() << "Storage mode : condensed";
        result = parseSlots(m_data, m_size);
    } else {
        qCritical() << "mode : Unsupported  - [Abort]";
    }
    // The parser has already set the latest time from the rows it had added, so that is put back
    // to the start of the day along with emptying the lists.
    if (m_full) {
        // More vehicles than a day holds is no day's recording: none of it is kept.
        m_in->clear();
        m_out->clear();
        m_maxDateTime = QDateTime::fromSecsSinceEpoch(dayStart(), Qt::LocalTime);
        qWarning() << "Day buffer of" << m_day.toString(Qt::ISODate) << "refused as a whole: nothing of it is kept";
    }
    // Counted after the lists may have been emptied, so a refused day reports 0 records.
    m_records = m_in->size() + m_out->size();

    qInfo() << "Statistics :";
    qInfo() << "    Statistics IN :" << m_in->size();
    qInfo() << "   Statistics OUT :" << m_out->size();
    qInfo() << "   Error detected :" << m_errors;
    qInfo() << " Warning detected :" << m_warnings;
    qInfo() << "Records collected :" << m_records;
    m_data = nullptr; // the buffer belongs to the caller
    return result;
}

bool StatsBufferParser::parseTimestamps(const uchar *data)
{
    const quint32 start = dayStart();
    qDebug() << "Radar spot parsing. Buffer size=" << m_size << "date=" << start
             << m_day.toString(QStringLiteral("yyyy-MM-dd"));
    int p = 0;
    bool haveTimestamp = false;
    // The vehicles under a refused timestamp word belong to that refused record.
    bool timestampRefused = false;
    quint32 timestamp = 0;
    qint64 latest = -1;
    while (m_size - p >= 2) {
        const uchar *word = data + p;
        if (!haveTimestamp && !isTimestampWord(word)) {
            // Bytes before the first timestamp word carry no time: skip them one by one.
            while (m_size - p >= 2 && !isTimestampWord(data + p)) {
                // One byte at a time, since the first timestamp word may start at an odd position.
                // Each byte passed is a warning and not an error, so a good day after some stray
                // bytes still succeeds.
                ++p;
                ++m_warnings;
                qDebug() << "Expected TimeStamp not found [Continue]";
            }
            if (m_size - p < 2) {
                qCritical() << "Malformed packet : cannot find 'timestamp sequence' and remaining size < 2 - [Abort]";
                ++m_errors;
                // Marks the buffer as used up, so that the missing timestamp is not reported a
                // second time as leftover bytes.
                p = m_size;
                break;
            }
            word = data + p;
        }
        if (isTimestampWord(word)) {
            const quint32 hour = word[0] & 0x1F;
            const quint32 minute = word[1] & 0x3F;
            // The bytes 0x48 0x5E read as hour 8 and minute 30, so 28800 + 1800 = 30600 seconds.
            // The following vehicles count from here until the next timestamp word.
            timestamp = hour * 3600 + minute * 60;
            haveTimestamp = true;
            // A clock reading no day holds (hour 25, minute 61) is a refused record: its
            // vehicles are no vehicles of this day, nor of the next one.
            timestampRefused = !checkClockReading(hour, minute);
            p += 2;
        } else if (word[0] & 0x80) {
            // Bits 2 to 6 count steps of two seconds, up to 62 seconds after the timestamp. After
            // 08:30 the bytes 0x96 0x52 give 5 steps, so offset 30610, speed 82 - 32 = 50,
            // category 0, and the set bit 1 sends it to the outgoing list.
            const quint32 offset = timestamp + 2 * quint32((word[0] >> 2) & 0x1F);
            // A refused timestamp has already counted as one error; testing it first keeps its
            // vehicles from adding more.
            if (timestampRefused || !checkDayOffset(offset)) {
                p += 2;
                continue;
            }
            if (!checkDayCapacity(1))
                break;
            const quint32 time = start + offset;
            const quint8 speed = quint8(word[1] - 32);
            const quint8 category = word[0] & 0x01;
            // The highest time is kept rather than the last one, as nothing here requires the
            // timestamps to rise.
            latest = std::max(latest, qint64(time));
            if (word[0] & 0x02)
                m_out->append(time, speed, category);
            else
                m_in->append(time, speed, category);
            p += 2;
        } else if (word[0] >= 0x40 && (word[1] & 0x80)) {
            // The first byte is below 0x80 by now, so this passes over a word made of 0x40 to 0x7F
            // and then 0x80 or more.
            p += 2;
        } else {
            // What remains has a first or a second byte below 0x40, and is passed over together
            // with the two bytes after it.
            p += 4;
        }
    }
    // A day without a vehicle ends at its start, as a condensed day without a slot does.
    const qint64 candidate = latest < 0 ? qint64(start) : latest;
    updateMaxDateTime(QDateTime::fromSecsSinceEpoch(candidate, Qt::LocalTime), false);
    // A lone last byte is only a warning. After a capacity stop the rest was left on purpose, so
    // it is not reported.
    if (p < m_size && !m_full) {
        qWarning() << "Malformed packet : " << (m_size - p) << "byte(s) remaining - [ignore]";
        ++m_warnings;
    }
    return m_errors == 0;
}

bool StatsBufferParser::parseSlots(const uchar *data, int size)
{
    qDebug() << "Radar spot parsing. Buffer size=" << size << "Date=" << m_day.toString(QStringLiteral("yyyy/MM/dd"));
    const quint32 start = dayStart();
    quint32 lastSlot = start;
    const bool trace = m_day.toString(QStringLiteral("yyyy-MM-dd")) == m_traceDay;
    if (trace)
        qDebug() << "Raw Data record=" << "[" << hexText(data, size) << "]";

    int p = 0;
    while (size - p >= 8) {
        const uchar *b = data + p;
        // A record starts with bit 7 set and bits 6, 3 and 2 clear, and its other bytes have bit 7
        // set, except the third: that is the speed and may hold any value. Other bytes can match
        // this by chance, so each refusal below moves on by one byte, not eight, to find a record
        // that starts inside the false one.
        const bool candidate = (b[0] & 0x80) && !(b[0] & 0x4C) && (b[1] & 0x80) && (b[3] & 0x80)
                               && (b[4] & 0x80) && (b[5] & 0x80) && (b[6] & 0x80) && (b[7] & 0x80);
        if (!candidate) {
            ++p;
            continue;
        }
        if (trace)
            qDebug() << "Data record found at position" << p << "[" << hexText(b, 8) << "]";
        StatsSlotRecord record;
        record.slotSize = (b[0] >> 4) & 0x03;
        // Nine bits over two bytes: 0x81 0x90 gives 128 + 16 = slot 144. Nine bits reach 511,
        // hence the range check below.
        record.slotId = quint16(((b[0] & 0x03) << 7) | (b[1] & 0x7F));
        record.speed = b[2] < 32 ? 0 : quint8(b[2] - 32);
        // Fourteen bits over two bytes: 0x81 0x82 gives 128 + 2 = 130 vehicles.
        record.totalVehicle = quint16(((b[3] & 0x7F) << 7) | (b[4] & 0x7F));
        record.vlPercent = quint8(std::min(b[5] & 0x7F, 100));
        // Bit 6 is the sign and the low six bits the size, not two's complement: 0xC5 gives -5.
        record.avgAcceleration = qint8((b[6] & 0x40) ? -(b[6] & 0x3F) : (b[6] & 0x3F));
        // Seven bits can say up to 127; the limit of 100 keeps the incoming share within the
        // total, so that the outgoing count below cannot go negative.
        record.incomingPercentage = quint8(std::min(b[7] & 0x7F, 100));

        if (!checkSlotSize(record.slotSize)) {
            qDebug() << "Incoherent slotSize value found. Try to resynchronize" << p << "[Skipping]";
            ++p;
            continue;
        }
        if (!checkSlotId(record.slotId)) {
            qDebug() << "Incoherent slotId value found. Try to resynchronize" << p << "[Skipping]";
            ++p;
            continue;
        }
        // Unlike the two checks above, this refusal adds no error, so a day with such a pattern
        // can still succeed.
        if (!isCoherent(record)) {
            qDebug() << "Suspicious value found. Try to resynchronize" << p << "[Skipping]";
            ++p;
            continue;
        }
        // A slot id met again adds its vehicles to the slot's, never beyond what a whole day
        // can hold.
        if (!checkDayCapacity(record.totalVehicle))
            break;
        const quint32 time = start + slotSeconds(record);
        // Holds the slot of the last record accepted, which need not be the latest one of the day.
        lastSlot = time;
        const int incoming = incomingVehicles(record.totalVehicle, record.incomingPercentage);
        const int outgoing = record.totalVehicle - incoming;
        if (trace) {
            const QString when = QDateTime::fromSecsSinceEpoch(time, Qt::LocalTime)
                                     .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            qDebug() << "correct record / timestamp=" << when;
            qDebug() << "slotSize" << int(record.slotSize);
            qDebug() << "slotId" << record.slotId;
            qDebug() << "speed" << int(record.speed);
            qDebug() << "totalVehicle" << record.totalVehicle;
            qDebug() << "vlPercent" << int(record.vlPercent);
            qDebug() << "avgAcceleration" << int(record.avgAcceleration);
            qDebug() << "incomingPercentage" << int(record.incomingPercentage);
            qDebug() << "SlotId=" << record.slotId << "Date=" << when << "Speed=" << int(record.speed)
                     << "Total vehicles=" << record.totalVehicle << "In=" << incoming << "Out=" << outgoing
                     << "Percent=" << int(record.incomingPercentage);
        }
        // A slot is spread into one row per vehicle, all with the slot's time, speed and category
        // 1, so both storage modes fill the lists in the same form.
        for (int i = 0; i < incoming; ++i)
            m_in->append(time, record.speed, 1);
        for (int i = 0; i < outgoing; ++i)
            m_out->append(time, record.speed, 1);
        p += 8;
    }
    updateMaxDateTime(QDateTime::fromSecsSinceEpoch(lastSlot, Qt::LocalTime), true);
    qDebug() << "MaxTime=" << m_maxDateTime.toString(Qt::ISODateWithMs);
    // Fewer than eight bytes cannot hold a record. Bytes passed over while looking for one are not
    // counted here.
    if (p < size && !m_full) {
        qWarning() << "Malformed packet : " << (size - p) << "byte(s) remaining - [ignore]";
        ++m_warnings;
    }
    return m_errors == 0;
}

// parse() clears the stored time first, so the candidate it leads to is taken as it is. Only a
// stored time within daylight saving is compared, and then a later candidate alone replaces it.
void StatsBufferParser::updateMaxDateTime(const QDateTime &candidate, bool logged)
{
    // A null date-time counts as outside daylight-saving time.
    const bool saving = m_maxDateTime.isValid() && m_maxDateTime.isDaylightTime();
    if (!saving) {
        if (logged)
            qDebug() << "Not time saving";
        m_maxDateTime = candidate;
        return;
    }
    if (logged)
        qDebug() << "Time saving";
    if (m_maxDateTime < candidate) {
        if (logged)
            qDebug() << "MaxDateTime adjusted";
        m_maxDateTime = candidate;
    } else if (logged) {
        qDebug() << "No MaxDateTime adjustment";
    }
}

bool StatsBufferParser::checkSlotSize(quint16 code)
{
    // The field has two bits, so 3 is the one value refused.
    if (code <= 2)
        return true;
    qWarning() << "Incorrect slot size value" << code;
    ++m_errors;
    return false;
}

bool StatsBufferParser::checkSlotId(quint16 id)
{
    if (id < SlotsPerDay)
        return true;
    qWarning() << "Incorrect slot id value" << id << "exceeds 287";
    ++m_errors;
    return false;
}

bool StatsBufferParser::checkClockReading(quint32 hour, quint32 minute)
{
    // Five bits for the hour and six for the minute can say up to 31 and 63, so readings such as
    // 25:61 do reach this point.
    if (hour < 24 && minute < 60)
        return true;
    qWarning() << "Timestamp" << hour << ":" << minute << "is no time of a day - record refused";
    ++m_errors;
    return false;
}

bool StatsBufferParser::checkDayOffset(quint32 seconds)
{
    // A vehicle may lie up to 62 seconds after its timestamp: at 23:59, 58 seconds give 86398,
    // still in the day, while 60 give 86400, the next midnight.
    if (seconds < quint32(SecondsPerDay))
        return true;
    qWarning() << "Vehicle" << seconds << "s after midnight is past the end of its day - record refused";
    ++m_errors;
    return false;
}

bool StatsBufferParser::checkDayCapacity(int more)
{
    // Counts both lists together and must run before the rows are added. Exactly the limit is
    // accepted; one more sets m_full, which costs the whole day and not only the rest of the
    // buffer.
    if (m_in->size() + m_out->size() + more <= MaxDayVehicles)
        return true;
    qWarning() << "More vehicles than a day can hold:" << m_in->size() + m_out->size() << "+" << more << "exceeds"
               << MaxDayVehicles << "- rest of the buffer ignored [Abort]";
    ++m_errors;
    m_full = true;
    return false;
}

uint StatsBufferParser::slotSeconds(const StatsSlotRecord &record) const
{
    // parseSlots() has already refused such ids; the test keeps the product within the day for a
    // record that did not go through it.
    if (record.slotId >= SlotsPerDay) {
        qWarning() << "Incorrect slot id" << record.slotId;
        return 0;
    }
    return uint(record.slotId) * SlotSeconds;
}

bool StatsBufferParser::isCoherent(const StatsSlotRecord &record)
{
    // The comparison is strict, so a record with speed 0 is refused whatever its acceleration, and
    // so is an empty slot.
    return record.totalVehicle != 0 && std::abs(int(record.avgAcceleration)) < int(record.speed);
}
