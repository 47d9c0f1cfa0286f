#pragma once

#include <QDateTime>

namespace vyrgraph {

// The half hours every figure of Vyrgraph is counted in. A measure belongs to the half hour
// of Unix time that holds it (a multiple of 1800 seconds, which is the local half hour in
// every zone whose offset is a whole number of half hours). A period covers each half hour
// that holds some of it: its intervals, rows, bars and CSV lines start on the first of
// them, so that every measure of the period counts once, under the start of its own half
// hour, whatever second the period starts on.
class HalfHours
{
public:
    static constexpr qint64 width = 1800;

    // The start of the half hour that holds the time, before 1970 too.
    static qint64 startOf(qint64 seconds);
    // Whether the half hour starting at `start` holds some of [begin, end] (none when the
    // begin is after the end).
    static bool holdsSomeOf(qint64 start, qint64 begin, qint64 end);

    // The start of a period as the window takes it: the minutes down to the half hour of
    // the clock, second 0.
    static QDateTime periodStart(const QDateTime &when);
    // The end of a period: up to the next half hour of the clock; a time after 23:30 of its
    // day stays as it is.
    static QDateTime periodEnd(const QDateTime &when);
};

} // namespace vyrgraph
