/*
 * Converts a yearly calendar between a map of ISO day keys to slot numbers and the sign's text
 * fields. parse() resets the record, reads the flags, revision code and end date, then fills the
 * map backwards from that date. setRequest() walks the validity period, places its days in the
 * 366-position layout and keeps the finished text in m_payload. Both share m_dataValid: parse()
 * sets it once the whole answer has been read, and setRequest() returns an empty request without
 * it. A caller who fills the map by hand has to set the period and the valid flag before asking
 * for the request.
 */
#include "caldrec.h"

#include "clock.h"
#include "shortdate.h"

#include <QDebug>

namespace {
constexpr int kMinimumDays = 365;
constexpr int kLastIndex = 365;
constexpr int kFebruary29Index = 59;
const QString kIsoDay = QStringLiteral("yyyy-MM-dd");

// ISO text sorts in date order, which makes firstKey() and lastKey() of a day map its earliest and
// latest day.
QString dayKey(const QDate &date)
{
    return date.toString(kIsoDay);
}

const char *boolText(bool value)
{
    return value ? "true" : "false";
}
} // namespace


CaldRec::CaldRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount)
    : VyrPacket(revision, setWord, getWord, expectedTokenCount)
{
    reset();
}

void CaldRec::reset()
{
    m_payload.clear();
    m_dayMap.clear();
    m_operatingDay = 0;
    m_dataValid = false;
    m_activity = false;
    m_slotRunningMode = false;
    m_revisionCode = QStringLiteral("00");
    // The clock is read once, so both ends are the same day even around midnight. This one-day
    // period is shorter than kMinimumDays, so setRequest() refuses it until real dates are set.
    m_validityStart = VyrClock::today();
    m_validityEnd = m_validityStart;
}

void CaldRec::setDayValue(const QDate &date, int value)
{
    m_dayMap.insert(date.isValid() ? dayKey(date) : QString(), value);
}

// Both ends belong to the period: 2023-01-01 gives 2023-12-31.
QDate CaldRec::validityEnd(const QDate &start)
{
    return start.addYears(1).addDays(-1);
}

// Mirror of validityEnd(): 2023-12-31 goes back to 2022-12-31, then forward one day to 2023-01-01.
QDate CaldRec::validityStart(const QDate &end)
{
    const QDate start = end.addYears(-1).addDays(1);
    qDebug().noquote() << "Start=" << quoted(dayKey(start)) << "End=" << quoted(dayKey(end));
    return start;
}

int CaldRec::dayIndex(const QDate &date)
{
    if (!date.isValid()) {
        qWarning().noquote() << "Invalid date";
        return -1;
    }
    // Position 59 is kept for 29 February, so in a common year the days from March on move up by
    // one. 1 March 2023 is day 60, giving 59 and then 60; 1 March 2024 is day 61 and gives 60
    // directly.
    int index = date.dayOfYear() - 1;
    if (!QDate::isLeapYear(date.year()) && date.month() >= 3)
        ++index;
    return index;
}

// "75" in base 36 is 7 * 36 + 5 = 257, or 0x101: author 0x100 here, revision 1 in revisionValue().
// An unreadable code counts as 0 and so carries no author bit.
int CaldRec::decodeRevision(const QString &code)
{
    bool ok = false;
    int value = code.toInt(&ok, 36);
    if (!ok)
        value = 0;
    const int author = value & ~0xFF;
    qDebug().noquote() << "Calendar revision=" << quoted(code) << "Author="
                       << QStringLiteral("%1 (%2)").arg(author, 2, 16, QLatin1Char('0')).arg(author);
    return author;
}

int CaldRec::revisionValue(const QString &code)
{
    bool ok = false;
    const int value = code.toInt(&ok, 36);
    return ok ? value & 0xFF : 0;
}

// Inverse of the base-36 reading above: 257 gives "75", and 5 is padded to "05".
QString CaldRec::encodeRevision(int value)
{
    return QStringLiteral("%1").arg(value, 2, 36, QLatin1Char('0'));
}

bool CaldRec::isOwnCalendar() const
{
    // Only the one bit is tested, so other author bits set beside it do not matter.
    if (decodeRevision(m_revisionCode) & kOwnAuthor)
        return true;
    qWarning().noquote() << "Calendar has been updated by another source";
    return false;
}

QString CaldRec::setRequest()
{
    if (!m_dataValid) {
        qDebug().noquote() << "Invalid data - cannot create valid payload [Rejected]";
        return storeRequest(QString());
    }
    QMap<QString, int> period;
    // Days without a stored value get 0, and map entries outside the period are left out of the
    // request.
    for (QDate day = m_validityStart; day.isValid() && day <= m_validityEnd; day = day.addDays(1))
        period.insert(dayKey(day), m_dayMap.value(dayKey(day), 0));
    // A finished request is kept: later changes to days or dates do not show in it until reset()
    // or parse() empties m_payload.
    if (!m_payload.isEmpty()) {
        qDebug().noquote() << "Cannot override already filled payload. [Ignored]";
        return storeRequest(m_payload);
    }
    // Has to come before firstKey(), which needs a non-empty map. An invalid start date ends the
    // loop above at once and is caught here.
    if (period.size() < kMinimumDays) {
        qCritical().noquote() << "TimeSlot size issue : cannot create reliable calendar record with" << period.size()
                              << "record(s) - [Abort]";
        return storeRequest(QString());
    }
    // Positions that no day claims stay 0, such as 59 when the period contains no 29 February.
    QVector<int> days(kLayoutDays, 0);
    if (!QDate::fromString(period.firstKey(), kIsoDay).isValid()) {
        qWarning().noquote() << "Calendar max date is invalid" << quoted(period.firstKey()) << "[Abort]";
        return storeRequest(QString());
    }
    for (auto it = period.cbegin(); it != period.cend(); ++it) {
        const int index = dayIndex(QDate::fromString(it.key(), kIsoDay));
        if (index < 0 || index > kLastIndex) {
            qWarning().noquote() << "Day of year out-of-bound" << quoted(it.key()) << "/" << index << "[Abort]";
            return storeRequest(QString());
        }
        days[index] = it.value();
    }
    // The date field carries the last day of the period; parse() likewise takes the end date from
    // token 6 and derives the start.
    QString text = getSetWord() + QLatin1Char('-') + m_revisionCode + QLatin1Char('-')
                   + ShortDate::toDdMMyy(QDate::fromString(period.lastKey(), kIsoDay)) + QLatin1Char('-');
    for (int value : days)
        text += QString::number(value);
    m_payload = text;
    return storeRequest(m_payload);
}

// Text that is not a number leaves *value as it was, while a number other than 0 and 1 sets it to
// false. Both cases return false.
bool CaldRec::readFlag(const QString &text, const char *field, bool *value)
{
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok) {
        qWarning().noquote() << QStringLiteral("Incorrect field for %1").arg(QLatin1String(field)) << quoted(text);
        return false;
    }
    if (number != 0 && number != 1) {
        qWarning().noquote() << QStringLiteral("Incorrect value for %1").arg(QLatin1String(field)) << number;
        *value = false;
        return false;
    }
    *value = number == 1;
    return true;
}

bool CaldRec::parse(const QVariantList &rgData)
{
    reset();
    // Field errors are collected instead of returned at once, so one pass logs the bad fields
    // before the day string is touched.
    bool failed = !readFlag(token(rgData, 2), "calendar activity", &m_activity);

    bool ok = false;
    m_operatingDay = token(rgData, 3).toInt(&ok, 10);
    if (!ok) {
        failed = true;
    } else if (m_operatingDay > kLastIndex) {
        qWarning().noquote() << "Operating day out-of-bound" << m_operatingDay;
        failed = true;
    } else if (m_operatingDay == 0) {
        // Day 0 overrides the activity flag from token 2, so this step must follow that read.
        m_activity = false;
        qDebug().noquote() << "Obsolete calendar";
    }

    // readFlag() stands to the left of || so that it still runs when an earlier field has failed.
    failed = !readFlag(token(rgData, 4), "slot running mode", &m_slotRunningMode) || failed;
    m_revisionCode = token(rgData, 5);

    const QDate end = ShortDate::fromDdMMyy(token(rgData, 6));
    if (!end.isValid()) {
        qCritical().noquote() << "Incorrect date format" << quoted(token(rgData, 6));
        failed = true;
    } else {
        m_validityEnd = end;
        m_validityStart = validityStart(end);
    }
    if (failed) {
        qWarning().noquote() << "Calendar parse interrupted due to error(s) [Abort]";
        return false;
    }
    // Needs m_validityEnd from the step above, because the day string is dated from its end.
    if (!readDayString(token(rgData, 7)))
        return false;
    qDebug().noquote() << "Total days=" << m_dayMap.size();
    dump();
    m_dataValid = true;
    return true;
}

bool CaldRec::readDayString(const QString &days)
{
    if (days.size() < kMinimumDays) {
        qCritical().noquote() << "Total day number incorrect. size=" << days.size() << "expected>=" << kMinimumDays
                              << "[Abort]";
        return false;
    }
    qDebug().noquote() << "Ready to extract" << days.size() << "to" << quoted(m_validityEnd.toString(Qt::ISODate));
    // The last digit belongs to the validity end, the one before it to the previous day, and so
    // on. Counting back works for 365 and 366 digits alike, with no need to know if the period has
    // a 29 February.
    QDate day = m_validityEnd;
    for (int position = days.size(); position > 0; --position, day = day.addDays(-1)) {
        const QChar digit = days.at(position - 1);
        if (digit < QLatin1Char('0') || digit > QLatin1Char('9')) {
            qWarning().noquote() << "Unsupported char at position" << position;
            // Drops the days stored so far together with the flags and dates, so no half-filled
            // calendar remains.
            reset();
            return false;
        }
        m_dayMap.insert(dayKey(day), digit.unicode() - '0');
    }
    return true;
}

void CaldRec::dump() const
{
    qDebug().noquote() << "Calendar ID       :" << quoted(m_revisionCode);
    qDebug().noquote() << "Valid             :" << boolText(m_dataValid);
    qDebug().noquote() << "start validity    :" << quoted(m_validityStart.toString(Qt::ISODate));
    qDebug().noquote() << "end validity      :" << quoted(m_validityEnd.toString(Qt::ISODate));
    qDebug().noquote() << "Active (radar)    :" << boolText(m_activity);
    qDebug().noquote() << "Op day (radar)    :" << m_operatingDay;
    qDebug().noquote() << "Radar active slot :" << boolText(m_slotRunningMode);
}
