/*
 * Rounds times to half hours, by arithmetic on Unix seconds for measures and by the local clock
 * for the ends of a period.
 */
#include "halfhours.h"

namespace vyrgraph {

qint64 HalfHours::startOf(qint64 seconds)
{
    // % keeps the sign of a time before 1970.
    return seconds - ((seconds % width) + width) % width;
}

bool HalfHours::holdsSomeOf(qint64 start, qint64 begin, qint64 end)
{
    // Touching is not enough at the front: the half hour from 1800 ends before a begin of 3600.
    return begin <= end && start + width > begin && start <= end;
}

QDateTime HalfHours::periodStart(const QDateTime &when)
{
    const QTime time = when.time();
    QDateTime start = when;
    start.setTime(QTime(time.hour(), time.minute() - time.minute() % 30));
    return start.isValid() ? start : when;
}

QDateTime HalfHours::periodEnd(const QDateTime &when)
{
    const QTime time = when.time();
    const int seconds = time.hour() * 3600 + time.minute() * 60 + time.second();
    // Rounds up: 10:10:01 is 36601 seconds and gives 37800, or 10:30:00.
    const int up = ((seconds + int(width) - 1) / int(width)) * int(width);
    const QTime end(up / 3600, (up % 3600) / 60, up % 60);
    QDateTime rounded = when;
    rounded.setTime(end);
    return end.isValid() && rounded.isValid() ? rounded : when;
}

} // namespace vyrgraph
