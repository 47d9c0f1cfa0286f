#pragma once
// What a walk through the sign's days leaves: the days read, and those not stored whole.

#include <QDate>
#include <QList>
#include <QMap>
#include <QSet>

#include <functional>

namespace StatsRecording {

// Why a day the sign lists is not stored whole: its erase waits, and the user is told.
enum class Shortfall {
    Partial,      // read, some records refused: what was readable is stored
    Unread,       // the read failed, or the buffer held nothing usable
    OverCapacity, // more vehicles than a day holds: nothing of it is stored
    NotStored,    // read, but its store (vehicles or bookkeeping) failed
    TooLate,      // its answer did not come within the read's time-out and its waits
};
using Shortfalls = QMap<QDate, Shortfall>;

} // namespace StatsRecording

// What one walk of the sign's days leaves: which days were read, and which are not stored
// whole.
struct StatsDayWalk
{
    QSet<QDate> walkedDays; // days the walk has gone through
    StatsRecording::Shortfalls shortfalls;
    QList<QDate> givenUp; // days the user chose to lose: not read again
    int daysStored = 0;   // days read and stored in this walk
    int daysUnread = 0; // days whose read, or whose buffer, gave nothing to store
    bool stored = false;     // a recorder committed at least one day
    bool reachedEnd = false; // every day of the range was gone through
    bool cancelled = false;
    bool result = true;      // no recorder failed and nothing was cancelled
    // The walk's progress: the day being read (done false), or gone through (done true).
    std::function<void(const QDate &day, bool done)> showDay;

    // Every day of the range was gone through and stored whole (the line aside).
    bool storedEverything() const { return result && reachedEnd && shortfalls.isEmpty(); }
};
