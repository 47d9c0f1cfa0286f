/*
 * Holds a weekly schedule of enabled days and daily time ranges, and converts it to and from the
 * protocol text. The constructor and parse both start from built-in defaults, and parse returns to
 * them when any field is wrong, so a faulty answer leaves no mixture of old and new values.
 * setRequest writes the days and ranges in the order in which parse reads them.
 */
#include "plhrrec.h"

#include "clock.h"

namespace {
// Shared by sending and reading, so both sides use four digits: half past seven is "0730".
const QString kTimePattern = QStringLiteral("hhmm");
// Token 2 holds the days, so range i comes from token 3 + i.
constexpr int kFirstRangeToken = 3;
} // namespace


PlhrRec::PlhrRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount)
    : VyrPacket(revision, setWord, getWord, expectedTokenCount)
{
    applyDefaults();
}

void PlhrRec::applyDefaults()
{
    // Each row is start hour, start minute, end hour, end minute: {11, 30, 12, 30} means 11:30 to
    // 12:30.
    static const int defaults[kRangeCount][4] = {{7, 30, 9, 0}, {11, 30, 12, 30}, {13, 30, 14, 30}, {16, 30, 17, 30}};
    for (bool &day : m_dayEnabled)
        day = false;
    for (int i = 0; i < kRangeCount; ++i) {
        m_rangeStart[i] = QTime(defaults[i][0], defaults[i][1]);
        m_rangeEnd[i] = QTime(defaults[i][2], defaults[i][3]);
    }
}

bool PlhrRec::isDayEnabled(int day) const
{
    // The bounds are tested first, so a bad index gives false without touching the array.
    return day >= 0 && day < kDayCount && m_dayEnabled[day];
}

void PlhrRec::setDayEnabled(int day, bool enabled)
{
    if (day >= 0 && day < kDayCount)
        m_dayEnabled[day] = enabled;
}

QTime PlhrRec::getRangeStart(int range) const
{
    // A bad index gives the clock's current time, which looks like an ordinary result; callers
    // have to check the index themselves.
    return range >= 0 && range < kRangeCount ? m_rangeStart[range] : VyrClock::now().time();
}

QTime PlhrRec::getRangeEnd(int range) const
{
    return range >= 0 && range < kRangeCount ? m_rangeEnd[range] : VyrClock::now().time();
}

// A bad index is ignored. The time should be valid, since an invalid QTime becomes an empty text
// in setRequest.
void PlhrRec::setRangeStart(int range, const QTime &time)
{
    if (range >= 0 && range < kRangeCount)
        m_rangeStart[range] = time;
}

void PlhrRec::setRangeEnd(int range, const QTime &time)
{
    if (range >= 0 && range < kRangeCount)
        m_rangeEnd[range] = time;
}

QString PlhrRec::getRequest()
{
    return storeRequest(getGetWord());
}

QString PlhrRec::setRequest()
{
    // The days form one run of letters, then each range follows as "-0730:0900".
    QString text = getSetWord() + QLatin1Char('-');
    for (bool enabled : m_dayEnabled)
        text += enabled ? QLatin1Char('K') : QLatin1Char('N');
    for (int i = 0; i < kRangeCount; ++i)
        text += QLatin1Char('-') + m_rangeStart[i].toString(kTimePattern) + QLatin1Char(':')
                + m_rangeEnd[i].toString(kTimePattern);
    return storeRequest(text);
}

bool PlhrRec::parse(const QVariantList &rgData)
{
    applyDefaults();
    // The device model has checked the token count already.
    beginParse(rgData, 0);
    readDays(token(rgData, 2));
    for (int i = 0; i < kRangeCount; ++i)
        readRange(i, token(rgData, kFirstRangeToken + i));
    // Fields read before the faulty one are already stored, so all of them go back to the defaults
    // together.
    if (!getErrors().isEmpty())
        applyDefaults();
    return endParse();
}

void PlhrRec::readDays(const QString &text)
{
    // The exact size is required before the loop, which indexes the text by day.
    if (text.size() != kDayCount) {
        addWarning(5, QStringLiteral("Incorrect field size %1 expected %2 chars").arg(text).arg(kDayCount));
        return;
    }
    for (int i = 0; i < kDayCount; ++i) {
        // Each wrong letter adds its own warning with the whole text, so two wrong letters give
        // two equal warnings.
        const QChar letter = text.at(i);
        if (letter == QLatin1Char('K'))
            m_dayEnabled[i] = true;
        else if (letter == QLatin1Char('N'))
            m_dayEnabled[i] = false;
        else
            addWarning(7, QStringLiteral("Incorrect field content %1").arg(text));
    }
}

void PlhrRec::readRange(int range, const QString &text)
{
    const QStringList times = text.split(QLatin1Char(':'));
    // "0730:0900" gives two parts; "0730" alone gives one and is a format error.
    if (times.size() != 2) {
        addWarning(3, QStringLiteral("Incorrect field format %1").arg(text));
        return;
    }
    const QTime start = QTime::fromString(times.at(0), kTimePattern);
    const QTime end = QTime::fromString(times.at(1), kTimePattern);
    // Both times are checked before either is stored, so a range is not left half updated.
    // "2460:0900" fails here because hour 24 does not exist.
    if (!start.isValid() || !end.isValid()) {
        addWarning(5, QStringLiteral("Incorrect field content %1").arg(text));
        return;
    }
    m_rangeStart[range] = start;
    m_rangeEnd[range] = end;
}
