/*
 * Sends a date and time to the sign and reads the sign's own back. Parsing first collects the
 * seven fields, then checks them together as a time, a weekday and a date, and keeps the result
 * only if no error was recorded. That result is also what a set request sends when the stored
 * clock is selected.
 */
#include "timsrec.h"

#include "clock.h"

#include <limits>


QString TimsRec::getRequest()
{
    return storeRequest(getGetWord());
}

QString TimsRec::setRequest()
{
    clearRequestRefusals();
    // A failed GTIMS leaves the stored clock null: sending it would set the sign to nonsense.
    if (useStoredClock && !clock.isValid()) {
        addWarning(6, QStringLiteral("Stored clock not set - packet creation [Blocked]"));
        return storeRequest(QString());
    }
    // Taken once, so that time and date belong to the same instant; two readings around midnight
    // could mix two days.
    const QDateTime d = useStoredClock ? clock : VyrClock::now();
    const QTime time = d.time();
    const QDate date = d.date();
    // The weekday follows Qt, from 1 for Monday to 7 for Sunday. The year is sent as its distance
    // from 2000, so 2024 goes out as 24.
    const QString request = getSetWord() + QLatin1Char('-') + decimalField(time.hour()) + QLatin1Char('-')
                            + decimalField(time.minute()) + QLatin1Char('-') + decimalField(time.second())
                            + QLatin1Char('-') + QString::number(date.dayOfWeek()) + QLatin1Char('-')
                            + decimalField(date.day()) + QLatin1Char('-') + decimalField(date.month())
                            + QLatin1Char('-') + decimalField(date.year() - 2000);
    return storeRequest(request);
}

bool TimsRec::readNumber(const QVariantList &rgData, int index, const QString &format, int *value)
{
    bool ok = false;
    *value = token(rgData, index).toInt(&ok, 10);
    // A failed conversion leaves 0 in *value, which is a valid hour; callers must rely on the
    // returned flag.
    if (!ok)
        addWarning(5, format.arg(token(rgData, index)));
    return ok;
}

bool TimsRec::parse(const QVariantList &rgData)
{
    beginParse(rgData, 0);
    // Cleared before anything is read, so a refused answer cannot leave the clock of an earlier
    // one behind.
    clock = QDateTime();

    int hour = 0, minutes = 0, seconds = 0, dayOfWeek = 0, day = 0, month = 0, year = 0;
    const bool hourRead = readNumber(rgData, 2, QStringLiteral("Incorrect hour field format=%1"), &hour);
    const bool minutesRead = readNumber(rgData, 3, QStringLiteral("Incorrect minutes field format=%1"), &minutes);
    const bool secondsRead = readNumber(rgData, 4, QStringLiteral("Incorrect seconds field format=%1"), &seconds);
    const bool weekRead = readNumber(rgData, 5, QStringLiteral("Incorrect day of week format=%1"), &dayOfWeek);
    const bool dayRead = readNumber(rgData, 6, QStringLiteral("Incorrect day field format=%1"), &day);
    const bool monthRead = readNumber(rgData, 7, QStringLiteral("Incorrect month field format=%1"), &month);
    const bool yearRead = readNumber(rgData, 8, QStringLiteral("Incorrect year field format=%1"), &year);

    const QTime time(hour, minutes, seconds);
    // Checked only when all three tokens were numbers; otherwise an unreadable token would be
    // reported a second time as a wrong time.
    if (hourRead && minutesRead && secondsRead && !time.isValid())
        addWarning(4, QStringLiteral("Incorrect time value=%1:%2:%3")
                          .arg(decimalField(hour), decimalField(minutes), decimalField(seconds)));

    // The sign's day of the week is 16 bits wide; it is checked but not compared with the date.
    const ushort weekDay = ushort(dayOfWeek);
    if (weekRead && (weekDay < 1 || weekDay > 7))
        addError(7, QStringLiteral("Incorrect day of week value=%1").arg(weekDay));

    // Widened first: a year token near the integer limit must not wrap.
    const qint64 fullYear = qint64(year) + 2000;
    const QDate date = fullYear <= std::numeric_limits<int>::max() ? QDate(int(fullYear), month, day) : QDate();
    if (dayRead && monthRead && yearRead && !date.isValid())
        addWarning(4, QStringLiteral("Incorrect Date value=%1/%2/%3")
                          .arg(decimalField(year, 4), decimalField(month), decimalField(day)));

    // The weekday counts as well: a value of 8 keeps the clock null even when time and date are
    // valid.
    if (getErrors().isEmpty())
        clock = QDateTime(date, time, Qt::LocalTime);
    return endParse();
}
