/*
 * Requests one day of power monitoring, decodes the answer and merges the day into three CSV
 * files. parse takes the day first, then decodes a daily buffer and a periodical buffer, both made
 * of fixed-width fields, into the members that the line builders later turn into CSV text. The day
 * ties the steps together: it is sent in the request, compared with the date inside the daily
 * buffer and written as the first field of the CSV lines. So set the day before getRequest, and
 * parse before writeCsvFiles.
 */
#include "pstatsreadrec.h"

#include "powercsvfile.h"
#include "shortdate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>

namespace {
// The first four characters of the daily buffer must give this value when read as hexadecimal.
constexpr int kMagicNumber = 0x3A8C;
constexpr int kTableVersion = 1;
// 240 records of 16 characters: 3840 characters.
constexpr int kPeriodicalLength = PstatsReadRec::kPeriodicalCount * PstatsReadRec::kPeriodicalRecordLength;
// Six minutes between samples: 240 * 360 s = 86400 s, one full day.
constexpr int kSampleSeconds = 360;
const QString kIsoDay = QStringLiteral("yyyy-MM-dd");
// A sample made only of zeros is kept as an empty record instead of being decoded.
const QString kZeroRecord(PstatsReadRec::kPeriodicalRecordLength, QLatin1Char('0'));

// The order must match the values in dailyLines: these 19 columns come first, then one column for
// each loader state. The macro only marks the texts for translation; the lookup is done by
// translated.
const char *const kDailyHeader[] = {
    QT_TRANSLATE_NOOP("QObject", "date"),
    QT_TRANSLATE_NOOP("QObject", "externalEnergy"),
    QT_TRANSLATE_NOOP("QObject", "usedEnergy"),
    QT_TRANSLATE_NOOP("QObject", "batteryLoadingEnergy"),
    QT_TRANSLATE_NOOP("QObject", "publicLightingDuration"),
    QT_TRANSLATE_NOOP("QObject", "solarDuration"),
    QT_TRANSLATE_NOOP("QObject", "powerSupplyDuration"),
    QT_TRANSLATE_NOOP("QObject", "nominalStateDuration"),
    QT_TRANSLATE_NOOP("QObject", "sleepStateDuration"),
    QT_TRANSLATE_NOOP("QObject", "deepSleepStateDuration"),
    QT_TRANSLATE_NOOP("QObject", "offStateDuration"),
    QT_TRANSLATE_NOOP("QObject", "minTemperature"),
    QT_TRANSLATE_NOOP("QObject", "maxTemperature"),
    QT_TRANSLATE_NOOP("QObject", "minBatteryVoltage"),
    QT_TRANSLATE_NOOP("QObject", "maxBatteryVoltage"),
    QT_TRANSLATE_NOOP("QObject", "publicLightingMaxVoltage"),
    QT_TRANSLATE_NOOP("QObject", "peakCurrentMaxSolarLoader"),
    QT_TRANSLATE_NOOP("QObject", "peakCurrentMaxAcdcLoader"),
    QT_TRANSLATE_NOOP("QObject", "ovpLoadingEvents"),
};
// Takes the numbers 1 to 16, for the loader states stored under keys 0 to 15.
const char *const kLoaderStateColumn = QT_TRANSLATE_NOOP("QObject", "Etat %1");
// These 15 columns follow the order of the values in periodicalLines; change both together.
const char *const kPeriodicalHeader[] = {
    QT_TRANSLATE_NOOP("QObject", "Date"),
    QT_TRANSLATE_NOOP("QObject", "Hour"),
    QT_TRANSLATE_NOOP("QObject", "batteryVoltage"),
    QT_TRANSLATE_NOOP("QObject", "externalVoltage"),
    QT_TRANSLATE_NOOP("QObject", "temperature"),
    QT_TRANSLATE_NOOP("QObject", "powerSource"),
    QT_TRANSLATE_NOOP("QObject", "loaderState"),
    QT_TRANSLATE_NOOP("QObject", "batteryLoadCurrent"),
    QT_TRANSLATE_NOOP("QObject", "loaderPeakCurrent"),
    QT_TRANSLATE_NOOP("QObject", "defaultBattery"),
    QT_TRANSLATE_NOOP("QObject", "defaultDisplay"),
    QT_TRANSLATE_NOOP("QObject", "defaultRadar"),
    QT_TRANSLATE_NOOP("QObject", "defaultExtended"),
    QT_TRANSLATE_NOOP("QObject", "defaultMemory"),
    QT_TRANSLATE_NOOP("QObject", "defaultText"),
};
// Same order as the fields built in criticalLines.
const char *const kCriticalHeader[] = {
    QT_TRANSLATE_NOOP("QObject", "Date"),
    QT_TRANSLATE_NOOP("QObject", "Hour"),
    QT_TRANSLATE_NOOP("QObject", "source"),
    QT_TRANSLATE_NOOP("QObject", "reason"),
};

// The context must be the "QObject" used in the tables above, or the translation is not found. The
// lookup happens at each call, so it follows the translators installed at that moment.
QString translated(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

// The array size is deduced, so a table can grow without a separate count to maintain.
template <size_t N>
QStringList translatedColumns(const char *const (&columns)[N])
{
    QStringList texts;
    for (const char *column : columns)
        texts << translated(column);
    return texts;
}

// Six significant digits, no trailing zeros: what a text stream writes by default.
QString number(float value)
{
    // Six digits hide the float rounding, so 0.01f is written as 0.01, and still hold the largest
    // duration, 65535 * 2 = 131070, without an exponent.
    return QString::number(double(value), 'g', 6);
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Every value followed by ";".
QString csvLine(const QStringList &values)
{
    QString line;
    for (const QString &value : values)
        line += value + QLatin1Char(';');
    return line;
}

// Unreadable text becomes 0, which the day, month and year checks in decodeDaily then refuse.
int readDecimal(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// Two hexadecimal digits give at most FF = 255, so the result fits; text that is not hexadecimal
// gives 0.
quint8 readByte(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    return ok ? quint8(value) : 0;
}
} // namespace


// Fills the three maps with zero entries, so that a record that has not been parsed still gives 16
// loader columns, 4 critical lines and 240 samples.
PstatsReadRec::PstatsReadRec(DeviceRevision *revision, const QString &setWord, const QString &getWord,
                             int expectedTokenCount)
    : VyrPacket(revision, setWord, getWord, expectedTokenCount)
{
    for (int i = 0; i < kLoaderStateCount; ++i)
        m_loaderStateDurations.insert(i, 0.0f);
    for (int i = 0; i < kCriticalEventCount; ++i)
        m_criticalEvents.insert(i, CriticalEvent());
    clearPeriodicalRecords();
}

// Puts back 240 empty samples rather than leaving the map empty: replaceDayBlock uses the number
// of lines as its block size, so each day must give the same number.
void PstatsReadRec::clearPeriodicalRecords()
{
    m_periodicalRecords.clear();
    for (int i = 0; i < kPeriodicalCount; ++i)
        m_periodicalRecords.insert(i, PeriodicalRecord());
}

QString PstatsReadRec::getRequest()
{
    return storeRequest(getGetWord() + QLatin1Char('-') + getFlowControlField() + QLatin1Char('-')
                        + ShortDate::toDdMMyy(m_day));
}

QString PstatsReadRec::setRequest()
{
    return storeRequest(getSetWord());
}

bool PstatsReadRec::parse(const QVariantList &rgData)
{
    // The device model has checked the 7 tokens and the answer word.
    beginParse(rgData, 0);
    // The echo is hexadecimal and is compared with the block size this record is set to.
    checkBlockSizeEcho(token(rgData, 3));
    // The day must be stored before decodeDaily, which compares its own date with it. If the field
    // cannot be read, the day that was set earlier stays.
    const QDate day = ShortDate::fromDdMMyy(token(rgData, 4));
    if (!day.isValid())
        addWarning(3, QStringLiteral("Incorrect field for day %1").arg(token(rgData, 4)));
    else
        m_day = day;
    // Each decoder records its own problems and returns nothing, so the samples are still read
    // when the daily buffer is refused.
    decodeDaily(token(rgData, 5));
    decodePeriodical(token(rgData, 6));
    // Errors clear the day and put every sample back to zero values.
    if (!getErrors().isEmpty()) {
        m_day = QDate();
        clearPeriodicalRecords();
    }
    return endParse();
}

// Text that is not hexadecimal only gives a warning, while a different size is an error, which
// parse tests for at the end.
void PstatsReadRec::checkBlockSizeEcho(const QString &text)
{
    bool ok = false;
    const int echoed = text.toInt(&ok, 16);
    if (!ok)
        addWarning(3, QStringLiteral("Incorrect field for block flow control %1").arg(text));
    else if (echoed != getFlowControlBlockSize())
        addError(9, QStringLiteral("Expected block size %1 differs from received value %2")
                        .arg(getFlowControlBlockSize())
                        .arg(text));
}

void PstatsReadRec::decodeDaily(const QString &buffer)
{
    // With the length settled here, the fixed positions used below and in decodeDailyValues are
    // all inside the buffer.
    if (buffer.size() != kDailyLength) {
        addWarning(3, QStringLiteral("Monitoring buffer length incorrect %1 (expected %2) - [Abort]")
                          .arg(buffer)
                          .arg(kDailyLength));
        return;
    }
    const QString magic = buffer.mid(0, 4);
    // Text that is not hexadecimal converts to 0 and so fails this test as well.
    if (magic.toInt(nullptr, 16) != kMagicNumber) {
        addWarning(4, QStringLiteral("Monitoring field magic number incorrect %1 - [Abort]").arg(magic));
        return;
    }
    // The date is in decimal digits, unlike the hexadecimal fields around it: "150324" is day 15,
    // month 3, year 24, so 15 March 2024.
    const int dayOfMonth = readDecimal(buffer.mid(4, 2));
    const int month = readDecimal(buffer.mid(6, 2));
    const int year = readDecimal(buffer.mid(8, 2));
    if (dayOfMonth < 1 || dayOfMonth > 31) {
        addWarning(7, QStringLiteral("Monitoring day number incorrect %1 - [Abort]").arg(buffer.mid(4, 2)));
        return;
    }
    if (month < 1 || month > 12) {
        addWarning(7, QStringLiteral("Monitoring month number incorrect %1 - [Abort]").arg(buffer.mid(6, 2)));
        return;
    }
    // Two digits counted from 2000, so the accepted years are 2022 to 2099.
    if (year < 22 || year > 99) {
        addWarning(7, QStringLiteral("Monitoring year number incorrect %1 - [Abort]").arg(buffer.mid(8, 2)));
        return;
    }
    const QDate date(2000 + year, month, dayOfMonth);
    // The separate range checks still let through days such as 30 February; QDate refuses those.
    if (!date.isValid()) {
        addWarning(6, QStringLiteral("Monitoring date incorrect %1-%2-%3 - [Abort]").arg(year).arg(month).arg(dayOfMonth));
        return;
    }
    if (date != m_day)
        addWarning(8, QStringLiteral("Monitoring date %1 incorrect (expected %2) - [Abort]")
                          .arg(date.toString(kIsoDay), m_day.toString(kIsoDay)));
    const QString version = buffer.mid(10, 2);
    // The positions in decodeDailyValues are used for table version 1 only, so any other version
    // stops before the values are touched.
    if (version.toInt(nullptr, 16) != kTableVersion) {
        addError(7, QStringLiteral("Monitoring table version unattended %1 - [Continue]").arg(version));
        return;
    }
    decodeDailyValues(buffer);
}

// Reads four hexadecimal characters, has them checked against the limits and applies the factor.
// The limits apply to the raw number: "04B0" is 1200, inside 400 to 1740, and with a factor of
// 0.01 gives 12.
float PstatsReadRec::scaled(const QString &buffer, int position, ushort minimum, ushort maximum, const char *label,
                            float factor)
{
    return float(toUShort(buffer.mid(position, 4), minimum, maximum, QLatin1String(label), 16)) * factor;
}

// The fields follow each other without gaps from position 16 to 177, so changing the width of one
// moves all those after it.
void PstatsReadRec::decodeDailyValues(const QString &buffer)
{
    m_externalEnergy = scaled(buffer, 16, 0, 65535, "External energy", 0.01f);
    m_usedEnergy = scaled(buffer, 20, 0, 65535, "Used energy", 0.01f);
    m_batteryLoadingEnergy = scaled(buffer, 24, 0, 65535, "Battery loading energy", 0.01f);
    // Durations are sent at half their value: "02D0" is 720 and is stored as 1440.
    m_publicLightingDuration = scaled(buffer, 28, 0, 65535, "Mublic lighting duration", 2.0f);
    m_solarDuration = scaled(buffer, 32, 0, 65535, "Solar duration", 2.0f);
    m_powerSupplyDuration = scaled(buffer, 36, 0, 65535, "Power supply duration", 2.0f);
    m_nominalStateDuration = scaled(buffer, 40, 0, 65535, "Nominal state duration", 2.0f);
    m_sleepStateDuration = scaled(buffer, 44, 0, 65535, "Sleep state duration", 2.0f);
    m_deepSleepStateDuration = scaled(buffer, 48, 0, 65535, "Deep sleep state duration", 2.0f);
    m_offStateDuration = scaled(buffer, 52, 0, 65535, "Off state duration", 2.0f);
    for (int k = 0; k < kLoaderStateCount; ++k) {
        // The label is built for each state, so this calls toUShort directly instead of going
        // through scaled.
        const QString label = QStringLiteral("Loader state duration %1").arg(k);
        // State 0 starts at 56 and state 15 at 116, ending just before the critical events at 120.
        m_loaderStateDurations.insert(k, float(toUShort(buffer.mid(56 + 4 * k, 4), 0, 65535, label, 16)) * 2.0f);
    }
    for (int k = 0; k < kCriticalEventCount; ++k) {
        // Eight characters for each event: event 3 covers 144 to 151, and the temperatures follow
        // at 152.
        const int position = 120 + 8 * k;
        CriticalEvent event;
        // Hours and minutes are hexadecimal too, so "17" is 23. They are not checked against a
        // clock range.
        event.hour = readByte(buffer.mid(position, 2));
        event.minute = readByte(buffer.mid(position + 2, 2));
        event.source = readByte(buffer.mid(position + 4, 2));
        event.reason = readByte(buffer.mid(position + 6, 2));
        m_criticalEvents.insert(k, event);
    }
    // Temperatures are sent with 50 added so that they are never negative: "4B" is 75 and gives
    // 25. The raw limits 20 to 150 stand for -30 to 100.
    m_cardMinTemperature = short(toShort(buffer.mid(152, 2), 20, 150, QStringLiteral("Card min temperature"), 16) - 50);
    m_cardMaxTemperature = short(toShort(buffer.mid(154, 2), 20, 150, QStringLiteral("Card max temperature"), 16) - 50);
    // The raw limits 400 to 1740 stand for 4 to 17.4 after scaling.
    m_batteryMinVoltage = scaled(buffer, 156, 400, 1740, "Battery min voltage", 0.01f);
    m_batteryMaxVoltage = scaled(buffer, 160, 400, 1740, "Battery max voltage", 0.01f);
    m_publicLightingMaxVoltage = scaled(buffer, 164, 0, 3300, "Public lighting max voltage", 0.01f);
    m_peakCurrentMaxSolarLoader = scaled(buffer, 168, 0, 9000, "Peak crrent max solar loader", 0.001f);
    m_peakCurrentMaxAcdcLoader = scaled(buffer, 172, 0, 9000, "Peak current max AC/DC loader", 0.001f);
    m_ovpLoadingEvents = toShort(buffer.mid(176, 2), 0, 255, QStringLiteral("OVP loading events"), 16);
}

void PstatsReadRec::decodePeriodical(const QString &buffer)
{
    // A buffer of another length is refused as a whole, because the records are found by position
    // alone; the samples already held stay as they are.
    if (buffer.size() != kPeriodicalLength) {
        addWarning(3, QStringLiteral("Periodical buffer length incorrect %1 (expected %2) - [Abort]")
                          .arg(buffer)
                          .arg(kPeriodicalLength));
        return;
    }
    // Record i starts at 16 * i, so the last one, 239, covers characters 3824 to 3839.
    for (int i = 0; i < kPeriodicalCount; ++i)
        decodePeriodicalRecord(i, buffer.mid(kPeriodicalRecordLength * i, kPeriodicalRecordLength));
}

void PstatsReadRec::decodePeriodicalRecord(int index, const QString &text)
{
    if (text.size() != kPeriodicalRecordLength) {
        addWarning(3, QStringLiteral("Unit periodical buffer length incorrect %1 (expected %2) - [Abort]")
                          .arg(text)
                          .arg(kPeriodicalRecordLength));
        return;
    }
    if (index > kPeriodicalCount) {
        addWarning(4, QStringLiteral("Periodical index incorrect %1 (expected %2) - [Abort]").arg(index).arg(kPeriodicalCount));
        return;
    }
    // Starts with zero values, which are what an all-zero sample keeps.
    PeriodicalRecord record;
    // Zeros must skip the checks below: a battery voltage of 0 is under the minimum of 40, and a
    // temperature of 0 would turn into -50.
    if (text != kZeroRecord) {
        // Here each field is one byte, with a coarser step than in the daily buffer: "78" is 120
        // and gives 12.
        record.batteryVoltage = float(toUShort(text.mid(0, 2), 40, 174, QStringLiteral("Battery voltage"), 16)) * 0.1f;
        record.externalVoltage =
            float(toUShort(text.mid(2, 2), 0, 162, QStringLiteral("External voltage / Solar Peak"), 16)) * 0.2f;
        // The same offset of 50 as in the daily buffer; raw 10 to 150 becomes -40 to 100, which
        // fits a qint8.
        record.temperature = qint8(toUShort(text.mid(4, 2), 10, 150, QStringLiteral("Temperature"), 16) - 50);
        // One byte carries two values: the top bit is the energy source and the low four bits are
        // the loader state. "83" gives source 1 and state 3; the limit 143 is hexadecimal 8F.
        const ushort sourceState =
            toUShort(text.mid(6, 2), 0, 143, QStringLiteral("Energy source / Loader state machine"), 16);
        record.energySource = (sourceState & 0x80) ? 1 : 0;
        record.loaderState = quint8(sourceState & 0x0F);
        record.batteryLoadCurrent =
            float(toUShort(text.mid(8, 2), 0, 170, QStringLiteral("Battery load current"), 16)) * 0.05f;
        record.loaderPeakCurrent =
            float(toUShort(text.mid(10, 2), 0, 170, QStringLiteral("Loader peak current"), 16)) * 0.05f;
        // One bit for each fault, from bit 0 for the battery to bit 5 for the text: "05" sets
        // battery and radar. Bits 6 and 7 are not used.
        const ushort flags = toUShort(text.mid(12, 2), 0, 255, QStringLiteral("Default flags"), 16);
        record.defaultBattery = flags & 0x01;
        record.defaultDisplay = flags & 0x02;
        record.defaultRadar = flags & 0x04;
        record.defaultExtended = flags & 0x08;
        record.defaultMemory = flags & 0x10;
        record.defaultText = flags & 0x20;
    }
    // Replaces the entry already held for this index, so the map keeps its 240 samples.
    m_periodicalRecords.insert(index, record);
}

QString PstatsReadRec::companionBase(const QString &path)
{
    // A dot in a folder name does not count: in "/data.d/energy" the last dot comes before the
    // last slash, so the path is returned whole.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A path whose file name has no extension keeps its whole name.
    if (dot < 0 || dot < path.lastIndexOf(QLatin1Char('/')))
        return path;
    return path.left(dot - 1);
}

QStringList PstatsReadRec::dailyLines() const
{
    // Keep the order of kDailyHeader, as nothing else links a value to its column.
    QStringList values{m_day.toString(kIsoDay),
                       number(m_externalEnergy),
                       number(m_usedEnergy),
                       number(m_batteryLoadingEnergy),
                       number(m_publicLightingDuration),
                       number(m_solarDuration),
                       number(m_powerSupplyDuration),
                       number(m_nominalStateDuration),
                       number(m_sleepStateDuration),
                       number(m_deepSleepStateDuration),
                       number(m_offStateDuration),
                       QString::number(m_cardMinTemperature),
                       QString::number(m_cardMaxTemperature),
                       number(m_batteryMinVoltage),
                       number(m_batteryMaxVoltage),
                       number(m_publicLightingMaxVoltage),
                       number(m_peakCurrentMaxSolarLoader),
                       number(m_peakCurrentMaxAcdcLoader),
                       QString::number(m_ovpLoadingEvents)};
    // QMap goes through its keys in ascending order, so state 0 lands in the column numbered 1.
    for (float duration : m_loaderStateDurations)
        values << number(duration);
    return {csvLine(values)};
}

QStringList PstatsReadRec::periodicalLines() const
{
    QStringList lines;
    // The samples carry no time of their own; it is counted from local midnight, so sample 10 is
    // 01:00:00 on a day without a clock change.
    QDateTime time(m_day, QTime(0, 0), Qt::LocalTime);
    for (const PeriodicalRecord &record : m_periodicalRecords) {
        lines << csvLine({time.toString(kIsoDay), time.toString(QStringLiteral("hh:mm:ss")),
                          number(record.batteryVoltage), number(record.externalVoltage),
                          QString::number(record.temperature), QString::number(record.energySource),
                          QString::number(record.loaderState), number(record.batteryLoadCurrent),
                          number(record.loaderPeakCurrent), flag(record.defaultBattery), flag(record.defaultDisplay),
                          flag(record.defaultRadar), flag(record.defaultExtended), flag(record.defaultMemory),
                          flag(record.defaultText)});
        // Adds elapsed time, not clock time. When the clock goes forward an hour during the day,
        // the last samples fall after midnight and carry the next date.
        time = time.addSecs(kSampleSeconds);
    }
    return lines;
}

QStringList PstatsReadRec::criticalLines() const
{
    QStringList lines;
    // Every line begins with the day, which is how replaceDayLines finds them again.
    const QString day = m_day.toString(kIsoDay) + QLatin1Char(';');
    // Empty slots are written too, as 00:00;0;0; while an event at 7:05 with source 2 and reason 1
    // gives 07:05;2;1;
    for (const CriticalEvent &event : m_criticalEvents)
        lines << day
                     + QStringLiteral("%1:%2;").arg(event.hour, 2, 10, QLatin1Char('0')).arg(event.minute, 2, 10, QLatin1Char('0'))
                     + QStringLiteral("%1;%2;").arg(event.source).arg(event.reason);
    return lines;
}

// Handles the daily, periodical and critical files in that order and stops at the first failure.
// Each file is replaced on its own, so those already saved keep the new day.
bool PstatsReadRec::writeCsvFiles(const QString &path) const
{
    const QString day = m_day.toString(kIsoDay);
    const QString base = companionBase(path);

    // The headers are passed on each time, but save uses them only for a file that has none yet.
    QStringList dailyHeader = translatedColumns(kDailyHeader);
    for (int i = 1; i <= kLoaderStateCount; ++i)
        dailyHeader << translated(kLoaderStateColumn).arg(i);

    struct Target
    {
        QString path;
        QString header;
        QStringList lines;
        // Chooses between replaceDayBlock and replaceDayLines.
        bool block;
    };
    const Target targets[] = {
        {path, csvLine(dailyHeader), dailyLines(), false},
        // Its running time may carry the next date after a clock change: a day is its block.
        {base + QStringLiteral("-periodical.csv"), translatedColumns(kPeriodicalHeader).join(QLatin1Char(';')),
         periodicalLines(), true},
        {base + QStringLiteral("-critical.csv"), csvLine(translatedColumns(kCriticalHeader)), criticalLines(), false},
    };
    for (const Target &target : targets) {
        PowerCsvFile file(target.path);
        // Stopping here keeps save from rewriting a file whose existing lines were not read.
        if (!file.load()) {
            qDebug().noquote() << "Cannot open " + target.path + " - abort";
            return false;
        }
        // The loop variable is a reference into the array, so comparing addresses tells the first
        // target from the others.
        if (&target == &targets[0])
            qDebug().noquote() << "Storing Energy statistics into" << target.path;
        if (target.block)
            file.replaceDayBlock(day, target.lines);
        else
            file.replaceDayLines(day, target.lines);
        if (!file.save(target.header)) {
            qDebug().noquote() << "Cannot open " + target.path + " - abort";
            return false;
        }
    }
    return true;
}
