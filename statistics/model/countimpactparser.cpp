/*
 * Decodes the raw buffer of a road counter into timed tube impacts, with an optional CSV trace,
 * and saves or reloads such buffers as dump files. parse first needs a synchro word, whose clock
 * gives the time base, then walks the buffer word by word and tells the kinds apart by their
 * marker bytes. An impact's time is the start of the day plus the time base plus its ticks.
 * openCsvExport has to come before parse for a trace to be written, and loadDumpFile ends by
 * calling parse itself. m_data points into the caller's buffer and is valid only while parse runs.
 */
#include "countimpactparser.h"

#include "clock.h"
#include "locrec.h"
#include "savefile.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <QSysInfo>

namespace {

constexpr quint32 kDumpMagic = 0xA0B0C0D1;
// loadDumpFile refuses lower versions and reads higher ones with the same field order, so a change
// of layout needs more than a new number here.
constexpr qint32 kDumpVersion = 1;
// The full 21-bit range is 2097152 ticks, and 2097152 x 244.14 microseconds is about 512 s, which
// is where kRolloverSeconds comes from.
constexpr double kMicrosPerTick = 244.14;
constexpr qint64 kRolloverSeconds = 512; // the 21-bit tick count spans about 512 s
constexpr double kTubeSpacings[3] = {0.8, 1.0, 1.2}; // metres
constexpr float kTraceSpeedLimit = 255.0f; // km/h; faster pairs are shown as "n/a"
const char *const kDateTimeFormat = "dd/MM/yyyy hh:mm:ss";
const char *const kTraceHeader = "time (sec);total ticks;nb ticks;category;tube; speed (80 cm);speed (100cm);"
                                 " speed (1,20 cm);status;data; time (raw);source\n";

// Time of the previous trace line: one for the whole program, as traces were always written.
qint64 previousTraceTime = 0;

// Reads the fifth byte, so the caller must have checked that the word is long enough; parse and
// synchronise ask for 8 bytes.
bool isWord(const uchar *word, uchar first, uchar fifth)
{
    return word[0] == first && word[4] == fifth;
}

bool isSynchro(const uchar *word)
{
    return isWord(word, 0xA0, 0xB0);
}

bool isRollover(const uchar *word)
{
    return word[0] == 'R' && word[1] == 'O' && word[2] == 'L' && word[3] == 'L';
}

// Each of the three bytes carries seven bits, highest first, and its top bit is dropped. Bytes 01
// 02 03 give 16384 + 256 + 3 = 16643 ticks.
qint32 tickCount(const uchar *word)
{
    return qint32(word[1] & 0x7F) << 14 | qint32(word[2] & 0x7F) << 7 | qint32(word[3] & 0x7F);
}

qint64 microseconds(qint32 ticks)
{
    // The product is a double, so it cannot overflow an int; the fraction is cut off. 16643 ticks
    // become 4063222 microseconds, about 4 s.
    return qint64(ticks * kMicrosPerTick);
}

// Seconds of the day of a BCD clock (hours, minutes, seconds), or -1 when out of range. The
// unit digit of the seconds has never been checked by the counters' readers.
qint64 clockTime(const uchar *bcd)
{
    // Each byte holds the tens in its high half and the units in its low half, with the unused
    // high bits masked off. Bytes 12 34 56 (hex) read as 12:34:56 and return 43200 + 2040 + 56 =
    // 45296.
    const int hours = (bcd[0] & 0x0F) + ((bcd[0] >> 4) & 0x03) * 10;
    const int minutes = (bcd[1] & 0x0F) + ((bcd[1] >> 4) & 0x07) * 10;
    const int secondTens = (bcd[2] >> 4) & 0x07;
    const int seconds = (bcd[2] & 0x0F) + secondTens * 10;
    if (hours >= 24 || minutes > 59 || secondTens * 10 > 59)
        return -1;
    return hours * 3600 + minutes * 60 + seconds;
}

// Hours are not wrapped at 24: a time base carried past midnight by rollovers shows as 24:00:00
// and on.
QString clockText(qint64 seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// One word of the buffer as the trace shows it.
struct CountImpactParser::TraceLine
{
    qint64 time = 0; // seconds of the day
    qint64 totalTicks = 0;
    qint64 nbTicks = 0;
    const char *category = "";
    int tube = 0;
    // In km/h, one for each entry of kTubeSpacings. They stay 0 when there is no earlier impact to
    // measure from.
    float speeds[3] = {0.0f, 0.0f, 0.0f};
    // Offset of the word in m_data; trace prints `length` bytes from there, so both must lie
    // inside the buffer.
    int position = 0;
    int length = 4;
    qint64 rawTime = -1;
    const char *source = "";
};

// The location may be null: parse does not use it, while saving, loading and setLocation refuse to
// work without it.
CountImpactParser::CountImpactParser(QDate day, LocRec *location)
    : m_day(day)
    , m_location(location)
{
    qDebug() << "Ready to parse buffer for" << day;
}

CountImpactParser::~CountImpactParser() = default;

bool CountImpactParser::parse(const QByteArray &buffer, bool verbose)
{
    m_data = reinterpret_cast<const uchar *>(buffer.constData());
    m_size = buffer.size();
    m_errorCount = 0;
    m_warningCount = 0;
    m_recordCount = 0;
    // Midnight of the counted day in local time, as seconds since the epoch. parseImpact adds the
    // time of day to it, so m_day must be set before parsing.
    m_dayStart = QDateTime(m_day, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    qDebug() << "Count impact parsing. Buffer size=" << m_size << "date=" << m_dayStart
             << m_day.toString(Qt::ISODate);

    // Forgets the last impact of an earlier buffer; otherwise the first impact here would get a
    // speed measured across two buffers.
    m_previousImpactTime = 0.0;
    m_previousImpactTicks = 0;
    m_lastMicros = 0;
    qint64 timeBase = -1; // not synchronised
    int position = 0;
    while (m_size - position > 3) {
        const uchar *word = m_data + position;
        // The 8-byte markers are tried only when 8 bytes are left, which keeps the reads of the
        // fifth byte and of the clock in bytes 5 to 7 inside the buffer.
        const bool longWord = m_size - position >= 8;
        // A later synchro word takes the same path as the first: its clock replaces the time base,
        // including the rollovers added so far.
        if (timeBase == -1 || (longWord && isSynchro(word))) {
            if (timeBase != -1) {
                qWarning() << "Multiples occurrence of 'synchro sequence detected [Ok]";
                ++m_warningCount;
            }
            if (!synchronise(position, timeBase)) {
                // Marks the buffer as used up, so that the check after the loop does not add a
                // warning to the error already counted.
                position = m_size;
                break;
            }
        } else if (isRollover(word)) {
            // The tick count starts again from zero, so the base moves on instead. With a base of
            // 36000 it becomes 36512, and an impact at 16643 ticks then falls at 36516 s, or
            // 10:08:36.
            timeBase += kRolloverSeconds;
            TraceLine line;
            line.time = timeBase;
            line.category = "rollover";
            line.position = position;
            trace(line, true);
            position += 4;
        } else if (longWord && (isWord(word, 0xA8, 0xB8) || isWord(word, 0xA4, 0xB4) || isWord(word, 0xA2, 0xB2))) {
            const qint32 ticks = tickCount(word);
            m_lastMicros = microseconds(ticks);
            TraceLine line;
            line.time = timeBase + m_lastMicros / 1000000;
            line.totalTicks = ticks;
            line.position = position;
            line.length = 8;
            // This clock only goes to the trace; the time base is not corrected from it.
            line.rawTime = clockTime(word + 5);
            bool written = true;
            if (word[0] == 0xA8) {
                line.category = "timeAdd";
            } else {
                const bool internal = word[0] == 0xA4;
                line.category = internal ? "time2sec" : "time2secExt";
                line.source = internal ? "INT" : "EXT";
                written = verbose;
            }
            // Called even when the line is not to be written, because trace also keeps the time of
            // the last line, from which it finds gaps.
            trace(line, written);
            position += 8;
        } else if (word[0] == 0x60) {
            position += 4; // filler
        } else {
            // Whatever matched no marker is taken as an impact; its first byte is not checked
            // further.
            parseImpact(position, timeBase);
            position += 4;
        }
    }
    // One to three bytes can be left, too few for a word. This is a warning and does not make
    // parse fail.
    if (position < m_size) {
        qWarning() << "Malformed packet : " << m_size - position << "byte(s) remaining - [ignore]";
        ++m_warningCount;
    }
    if (m_csvFile)
        m_csvFile->flush();

    qInfo() << "Statistics :";
    qInfo() << "   Error detected :" << m_errorCount;
    qInfo() << " Warning detected :" << m_warningCount;
    qInfo() << "Records collected :" << m_recordCount;
    m_data = nullptr; // the buffer belongs to the caller
    m_size = 0;
    // Warnings leave the result true. An empty buffer never enters the loop and is a success,
    // while 4 to 7 bytes fail for want of a synchro word.
    return m_errorCount == 0;
}

// Skips to the first synchro word with a valid clock and takes its time as the time base.
bool CountImpactParser::synchronise(int &position, qint64 &timeBase)
{
    timeBase = -1;
    while (m_size - position >= 8) {
        const uchar *word = m_data + position;
        if (!isSynchro(word)) {
            // Moves by one byte, as the start of a word is not known before the first synchro.
            // Each byte skipped counts as a warning.
            ++position;
            ++m_warningCount;
            continue;
        }
        TraceLine line;
        line.position = position;
        line.length = 8;
        const qint64 clock = clockTime(word + 5);
        if (clock >= 0) {
            // The clock is taken as the time of tick zero; the word's own ticks are added for its
            // trace line only.
            timeBase = clock;
            const qint32 ticks = tickCount(word);
            m_lastMicros = microseconds(ticks);
            line.time = timeBase + m_lastMicros / 1000000;
            line.totalTicks = ticks;
            line.category = "time";
            trace(line, true);
            position += 8;
            return true;
        }
        qWarning() << "Incorrect synchro value at position" << position << "[Skipping]";
        ++m_errorCount;
        line.time = -1;
        line.totalTicks = m_lastMicros;
        line.category = "Error (time incorrect value)";
        trace(line, true);
        // Passes over the whole bad word and goes on searching. The error stays counted, so parse
        // returns false even if a later synchro is good.
        position += 8;
    }
    qCritical() << "Malformed packet : cannot find 'synchro sequence' and remaining size < 8 - [Abort]";
    ++m_errorCount;
    return false;
}

void CountImpactParser::parseImpact(int position, qint64 timeBase)
{
    const uchar *word = m_data + position;
    // Bit 4 of the first byte is the tube, 0 or 1.
    const quint8 tube = (word[0] >> 4) & 0x01;
    const qint32 ticks = tickCount(word);
    const qint64 micros = microseconds(ticks);
    m_lastMicros = micros;
    const double time = double(timeBase) + double(micros) / 1000000.0;

    TraceLine line;
    const double elapsed = time - m_previousImpactTime;
    // A previous time of 0 means no impact yet. The lower limit also rules out a division by zero
    // and a time that went back after a new synchro.
    if (m_previousImpactTime > 0.0 && elapsed > 1e-5) {
        for (int i = 0; i < 3; ++i)
            line.speeds[i] = float((kTubeSpacings[i] / elapsed) * 3.6);
    }
    line.nbTicks = m_previousImpactTicks == 0 ? 0 : ticks - m_previousImpactTicks;
    line.time = timeBase + micros / 1000000;
    line.totalTicks = ticks;
    line.category = "impact";
    line.tube = tube;
    line.position = position;
    trace(line, true);

    // Whole seconds and the microseconds left over are passed separately: 4063222 microseconds add
    // 4 s and leave 63222.
    m_impacts.push(long(m_dayStart + timeBase + micros / 1000000), long(micros % 1000000), tube);
    ++m_recordCount;
    // Updated last, since the speeds and the tick difference above need the impact before this
    // one.
    m_previousImpactTime = time;
    m_previousImpactTicks = ticks;
}

void CountImpactParser::trace(const TraceLine &line, bool written)
{
    // More than two seconds since the previous line, written or not, puts a blank line in the
    // trace. The time is stored before the early return for that reason.
    const bool gap = line.time > previousTraceTime + 2;
    previousTraceTime = line.time;
    if (!written || !m_csvFile)
        return;

    QString text;
    if (gap)
        text += QLatin1Char('\n');
    text += clockText(line.time) + ';' + QString::number(line.totalTicks) + ';' + QString::number(line.nbTicks) + ';'
        + QLatin1String(line.category) + ';' + QString::number(line.tube) + ';';
    // At 1 m spacing, 255 km/h means about 0.0141 s between impacts; a closer pair gets zeros and
    // "n/a".
    if (line.speeds[0] < kTraceSpeedLimit && line.speeds[1] < kTraceSpeedLimit) {
        for (float speed : line.speeds)
            text += QString::number(speed, 'g', 4) + ';';
        text += QLatin1String("ok;");
    } else {
        text += QLatin1String("0;0;0;n/a;");
    }
    for (int i = 0; i < line.length; ++i)
        text += QStringLiteral("%1 ").arg(uint(m_data[line.position + i]), 2, 16, QLatin1Char('0'));
    text += ';';
    if (line.rawTime > 0)
        text += clockText(line.rawTime);
    text += ';' + QLatin1String(line.source) + '\n';

    if (m_csvFile->write(text.toLatin1()) < 0) {
        qWarning() << "CSV trace write error" << m_csvFile->fileName() << m_csvFile->errorString() << "- [Abort trace]";
        // Dropping the file ends the trace at the first failed write. Parsing goes on and its
        // result is not affected.
        m_csvFile.reset();
    }
}

bool CountImpactParser::openCsvExport(const QString &path)
{
    // Closes an earlier trace first, so if the new file cannot be opened there is no trace at all.
    m_csvFile.reset();
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        qWarning() << "Cannot open" << path << file->errorString();
        return false;
    }
    file->write(kTraceHeader);
    file->flush();
    // Kept only once it is open, so a non-null m_csvFile means a trace can be written.
    m_csvFile = std::move(file);
    return true;
}

bool CountImpactParser::saveDumpFile(const QString &path, const QByteArray &buffer, const QString &platform,
                                     const QString &software)
{
    if (!m_location) {
        qCritical() << "No location record to save - [Abort]";
        return false;
    }
    // QSaveFile replaces the target only on commit, so a failed save leaves an existing dump as it
    // was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical() << tr("File open error") << file.errorString();
        return false;
    }
    QJsonObject json;
    m_location->write(json);
    qDebug() << "JSON data=" << json;

    QDataStream out(&file);
    // loadDumpFile reads these fields back in this same order and with the same types; change both
    // together.
    out << kDumpMagic << kDumpVersion << m_counterFirmware << m_identification << m_serialNumber << platform
        << software << m_day << QJsonDocument(json).toJson(QJsonDocument::Compact) << buffer;
    if (out.status() != QDataStream::Ok || !commitSaveFile(file)) {
        qCritical() << tr("File write error") << path << file.errorString();
        return false;
    }
    return true;
}

bool CountImpactParser::loadDumpFile(const QString &path, const QString &textDumpPath)
{
    if (!m_location) {
        qCritical() << "No location record to load into - [Abort]";
        return false;
    }
    QFile textDump(textDumpPath);
    // The text dump is optional. If it cannot be opened, loading goes on and the dump calls write
    // nothing. Append mode adds each load below the earlier ones.
    if (!textDumpPath.isEmpty() && !textDump.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        qWarning() << "Cannot open " << textDumpPath << " - abort";
    const auto dump = [&textDump](const QString &text) {
        if (textDump.isOpen())
            textDump.write(text.toUtf8() + '\n');
    };
    dump(QStringLiteral("###############################"));
    dump(QStringLiteral("# VYRCOM statistics dump file "));
    dump(QStringLiteral("# Revision : 1.0"));
    dump(QStringLiteral("# Windows version     : ") + QSysInfo::kernelVersion());
    dump(QString());

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << tr("File open error") << file.errorString();
        return false;
    }
    qDebug() << "Raw packet loading" << path;
    QDataStream in(&file);
    quint32 magic = 0;
    in >> magic;
    if (magic != kDumpMagic) {
        qDebug() << tr("Bad file format");
        return false;
    }
    qint32 version = 0;
    in >> version;
    if (version < kDumpVersion) {
        qWarning() << "serialization error - abort";
        return false;
    }

    // Read into copies: the parser changes only when the whole file read well.
    int failures = 0;
    // A stream keeps its first error, so every check after a bad read counts too: the number
    // logged is of failed checks, not of separate faults.
    const auto check = [&in, &failures]() {
        if (in.status() != QDataStream::Ok) {
            qDebug() << "unserialize error";
            ++failures;
        }
    };
    const auto readText = [&in, &check](const char *label) {
        QString text;
        in >> text;
        qDebug() << label << text;
        check();
        return text;
    };
    const QString firmware = readText("\tCounter firmware");
    const QString identification = readText("\tDevice identification");
    const QString serialNumber = readText("\tDevice serial number");
    const QString platform = readText("\tOrigin platform");
    const QString software = readText("\tRecording software");
    dump(QStringLiteral("# Serialization version           : ") + QString::number(version));
    dump(QStringLiteral("# Radar firmware              : ") + firmware);
    dump(QStringLiteral("# Device firmware             : ") + identification);
    dump(QStringLiteral("# Device serial number        : ") + serialNumber);
    dump(QStringLiteral("# Origin platform             : ") + platform);
    dump(QStringLiteral("# Recording software          : ") + software);

    QDate day;
    in >> day;
    check();
    qDebug() << "\tStatistics date" << day.toString(QStringLiteral("yyyy-MM-dd"));
    dump(QStringLiteral("# Recording date                  : ") + VyrClock::now().toString(kDateTimeFormat));
    dump(QStringLiteral("# Statistiques date               : ")
         + QDateTime(day, QTime(0, 0)).toString(kDateTimeFormat));

    QByteArray locationText;
    in >> locationText;
    check();
    QJsonParseError jsonError;
    const QJsonDocument location = QJsonDocument::fromJson(locationText, &jsonError);
    qDebug() << "\tLocation information" << location;
    // Looked at only while the stream is good, so that one broken read is not counted a second
    // time as bad JSON.
    if (in.status() == QDataStream::Ok && !location.isObject()) {
        qDebug() << "unserialize error" << jsonError.errorString();
        ++failures;
    }
    QByteArray buffer;
    in >> buffer;
    check();
    file.close();

    if (failures > 0) {
        qWarning().noquote() << failures << "error(s) detected while unserializing file [Abort]";
        return false;
    }
    m_counterFirmware = firmware;
    m_identification = identification;
    m_serialNumber = serialNumber;
    m_day = day;
    m_location->read(location.object());
    // Must come after m_day is set, since parse works out the start of the day from it. False can
    // therefore also mean parsing errors, with the fields above already replaced.
    return parse(buffer, false);
}

void CountImpactParser::setLocation(const LocRec &location)
{
    // The contents are copied into the record given to the constructor; the parser does not switch
    // to another record.
    if (!m_location) {
        qCritical() << "No location record to copy into - [Abort]";
        return;
    }
    *m_location = location;
}
