#include "qorvframe.h"

#include <QDebug>

namespace {

constexpr int kStatisticsHeaderSize = 22;
constexpr int kEmptyAnswerSize = 21;
constexpr int kMaximumSlotCount = 4095;
constexpr int kSecondsPerDay = 24 * 3600;

struct Cp1252Entry
{
    int codePoint;
    quint8 byte;
};

// The characters Windows-1252 puts in 0x80..0x9F (0x81, 0x8D, 0x8F, 0x90, 0x9D are undefined).
const Cp1252Entry kCp1252[] = {
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
    {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
    {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
    {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
    {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
};

qint64 localMidnight(const QDate &day)
{
    return QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
}

// A control byte between records is the line's (the end of an answer in CR LF), not a
// record of the sign's: it is passed over without counting as refused.
bool isLineNoise(int byte)
{
    return byte < 0x20;
}

// The first byte of a record: 0x80 and up, to the last half-hour slot of the day (condensed)
// or its last hour (extended).
constexpr int kFirstRecordByte = 0x80;
constexpr int kLastSlotByte = kFirstRecordByte + 47;
constexpr int kLastHourByte = kFirstRecordByte + 23;
constexpr int kCutShort = -1;

// Walks a day buffer record by record and returns how many parts of it were refused. Any
// byte that starts no record is passed over, refused unless it is line noise. A record has at
// least two bytes; readRecord(pos, &refused) reads the one that starts at pos, counts what of
// it it refuses, and returns where the next may start, or kCutShort when the buffer ends
// inside it: that record is refused and the walk ends.
template <typename ReadRecord>
int scanRecords(const QByteArray &records, int lastRecordByte, ReadRecord readRecord)
{
    const int size = records.size();
    int refused = 0;
    int pos = 0;
    while (pos < size) {
        const int first = quint8(records.at(pos));
        if (first < kFirstRecordByte || first > lastRecordByte) {
            ++pos;
            refused += isLineNoise(first) ? 0 : 1;
            continue;
        }
        pos = pos + 1 < size ? readRecord(pos, &refused) : kCutShort;
        if (pos == kCutShort) {
            ++refused;
            break;
        }
    }
    return refused;
}

quint16 storedSpeed(int speedByte, bool secondDirection)
{
    return quint16(speedByte - 32 + (secondDirection ? 256 : 0));
}

// The last (or first) vehicle of the day; local midnight of the day when there is none.
QDateTime statisticsBoundOfDay(const QMultiMap<qint64, quint16> &records, const QDate &day, bool last)
{
    const char *const bound = last ? "Max" : "Min";
    qDebug().noquote() << bound << "statistics for current day" << day.toString(Qt::ISODate);
    if (records.isEmpty()) {
        qDebug().noquote() << bound << "statistics available=none - empty array";
        return QDateTime(day, QTime(0, 0));
    }
    const auto record = last ? std::prev(records.constEnd()) : records.constBegin();
    const QDateTime time = QDateTime::fromSecsSinceEpoch(record.key());
    qDebug().noquote() << QLatin1String(bound) + QLatin1String(" statistics available=")
                              + time.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                       << "speed=" << record.value();
    return time;
}

} // namespace

const QMap<int, quint8> &QorvFrame::cp1252Table()
{
    static const QMap<int, quint8> table = [] {
        QMap<int, quint8> built;
        for (const Cp1252Entry &entry : kCp1252)
            built.insert(entry.codePoint, entry.byte);
        return built;
    }();
    return table;
}

int QorvFrame::buildCp1252Table()
{
    return cp1252Table().size();
}

QByteArray QorvFrame::bufferDecoding(const QString &text)
{
    const QMap<int, quint8> &table = cp1252Table();
    QByteArray bytes;
    bytes.reserve(text.size() + 1);
    int replacements = 0;
    for (const QChar c : text) {
        const ushort unit = c.unicode();
        if (unit == 0)
            break;
        const auto found = unit > 0xFF ? table.constFind(unit) : table.constEnd();
        if (found != table.constEnd()) {
            bytes.append(char(found.value()));
            ++replacements;
        } else {
            bytes.append(char(unit & 0xFF));
        }
    }
    bytes.append('\0');
    qDebug() << "bufferDecoding done. Total replacement=" << replacements;
    return bytes;
}

bool QorvFrame::parseStatistics(FunctionCode code, const QString &answer)
{
    qDebug() << "Statistics parsing";
    rgStatistics.clear();
    nStatisticsRefused = 0;
    if (code != STATS_GET && code != STATS_GPS) {
        qWarning() << "Internal error - contact your reseller";
        return false;
    }

    QString text = answer;
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);

    QByteArray working;
    if (nStatisticsCodec == 1) {
        qDebug() << "Decoding stats with toLatin1 codec";
        working = text.toLatin1();
    } else if (nStatisticsCodec == 3) {
        qDebug() << "Decoding stats with no codec (binary buffer used). Buffer original size=" << binBuffer.size();
        working = binBuffer;
    } else {
        qDebug() << "Decoding stats with toAscii codec. Buffer original size=" << binBuffer.size();
        working = binBuffer;
    }

    // Control bytes are line noise: they go from the copy and from the text alike.
    for (int i = 0; i < working.size();) {
        if (quint8(working.at(i)) < 0x20) {
            working.remove(i, 1);
            if (i < text.size())
                text.remove(i, 1);
        } else {
            ++i;
        }
    }
    qDebug().noquote() << "Buffer final=[" + QString::fromLatin1(working.toHex(' ')) + "]";

    const QStringList fields = text.split(QLatin1Char('-'));
    if (fields.value(0) != QLatin1String("OK")) {
        qCritical() << "Packet rejected [" << fields.value(0) << "] - ignored";
        return false;
    }
    qDebug() << "Header OK";
    const QString method = fields.value(1) + QLatin1Char('-') + fields.value(2);
    if (method != QLatin1String("STATS-GET") && method != QLatin1String("STATS-GPS")) {
        qCritical() << "Unknown statistics method [" << method << "] - ignored";
        return false;
    }
    qDebug() << "Sub-header OK";

    bool ok = false;
    int length = fields.value(3).toInt(&ok);
    if (!ok || length < 0)
        length = 0;
    qDebug() << "\tHeader size" << kStatisticsHeaderSize << "\tBuffer size" << working.size()
             << "\tdata field length=" << length;
    // The bare header of a day without records (the sign off, a closed road) announces no
    // data: the day holds nothing, and nothing of it is refused.
    const bool announcesNoData = length == 0;
    int expected = length + kStatisticsHeaderSize;
    if (announcesNoData) {
        expected = kEmptyAnswerSize;
        length = -1;
    }
    if (working.size() != expected) {
        qCritical() << "buffer size=" << working.size() << " Data length=" << length
                    << " expected (date+header)=" << expected << "inconsistent - packet rejected";
        return false;
    }

    const bool inOut = getStatisticsDirectionMode() == 1;
    qDebug() << "Extended statistics format (in/out)" << inOut;
    if (!announcesNoData) {
        szBuffer = text.mid(kStatisticsHeaderSize);
        binBuffer = binBuffer.mid(kStatisticsHeaderSize);
    }
    // The buffers of an answer without data keep its header, for the day file.
    const QByteArray records = announcesNoData ? QByteArray() : binBuffer;

    const ushort storage = getStatisticsStorageMode();
    if (storage == 0)
        return parseExtendedStatistics(records, inOut);
    if (storage == 1)
        return parseCondensedStatistics(records, inOut);
    qCritical() << "Unknown mode " << storage << " - ignored";
    return false;
}

bool QorvFrame::parseCondensedStatistics(const QByteArray &records, bool inOut)
{
    qDebug() << "Statistics parsing (condensed mode). Buffer size=" << records.size();
    const qint64 dayStart = localMidnight(getStatisticsReadDate());
    const int size = records.size();
    auto at = [&records](int i) { return int(quint8(records.at(i))); };
    // A half-hour's slot, its speed and its vehicle count in two bytes.
    nStatisticsRefused = scanRecords(records, kLastSlotByte, [&](int pos, int *refused) {
        const int slot = at(pos);
        const int speed = at(pos + 1);
        if (speed > 0xE7) {
            ++*refused;
            return pos + 2;
        }
        if (pos + 2 >= size)
            return kCutShort;
        const int high = at(pos + 2);
        const int low = pos + 3 < size ? at(pos + 3) : 0;
        if (!(high & 0x40) || !(low & 0x40)) {
            ++*refused;
            return pos + 2;
        }
        const bool second = inOut && (high & 0x20);
        const int count = ((high - (second ? 0x60 : 0x40)) << 6) | (low - 0x40);
        if (count >= 1 && count <= kMaximumSlotCount) {
            const int s = slot - 0x80;
            const qint64 base = dayStart + (s / 2) * 3600 + (s % 2) * 1800;
            const int step = 1800 / count;
            for (int k = 0; k < count; ++k)
                rgStatistics.insert(base + k * step, storedSpeed(speed, second));
        }
        return pos + 4;
    });
    logRefusedRecords();
    return true;
}

bool QorvFrame::parseExtendedStatistics(const QByteArray &records, bool inOut)
{
    qDebug() << "Statistics parsing (extended mode). Buffer size=" << records.size();
    const qint64 dayStart = localMidnight(getStatisticsReadDate());
    const int size = records.size();
    auto at = [&records](int i) { return int(quint8(records.at(i))); };
    // An hour and a minute, then each vehicle of that minute as its second and its speed.
    nStatisticsRefused = scanRecords(records, kLastHourByte, [&](int pos, int *refused) {
        const int hourByte = at(pos);
        const int minuteByte = at(pos + 1);
        if (!(minuteByte & 0x80)) {
            ++*refused;
            return pos + 2;
        }
        const int clock = (hourByte - 0x80) * 3600 + (minuteByte - 0x80) * 60;
        // A minute no hour has is no reading of the sign's clock: its records are refused,
        // never moved into the next hour or the next day.
        const bool minuteRefused = minuteByte - 0x80 > 59;
        if (minuteRefused)
            ++*refused;
        int p = pos + 2;
        while (p < size && (at(p) & 0x40)) {
            if (p + 1 >= size)
                return kCutShort;
            const int secondsByte = at(p);
            bool second = false;
            int seconds = secondsByte - 0x40;
            if (inOut) {
                second = secondsByte & 0x20;
                seconds = (secondsByte - (second ? 0x60 : 0x40)) * 2;
            }
            p += 2;
            if (minuteRefused)
                continue;
            if (clock + seconds >= kSecondsPerDay) {
                ++*refused; // after 23:59:59: no time of this day
                continue;
            }
            rgStatistics.insert(dayStart + clock + seconds, storedSpeed(at(p - 1), second));
        }
        return p;
    });
    logRefusedRecords();
    return true;
}

void QorvFrame::logRefusedRecords() const
{
    qDebug() << "Records collected : " << rgStatistics.size();
    if (nStatisticsRefused > 0)
        qWarning().noquote() << "Statistics of" << getStatisticsReadDate().toString(Qt::ISODate) << ":"
                             << nStatisticsRefused << "part(s) of the buffer refused - the day is read in part";
}

QDateTime QorvFrame::getMaxStatisticsOfDay()
{
    return statisticsBoundOfDay(rgStatistics, getStatisticsReadDate(), true);
}

QDateTime QorvFrame::getMinStatisticsOfDay()
{
    return statisticsBoundOfDay(rgStatistics, getStatisticsReadDate(), false);
}
