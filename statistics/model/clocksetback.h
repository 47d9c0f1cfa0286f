#pragma once
// The stored days a sign records on again once the program sets its clock back. A day stored
// whole is complete only while the sign records nothing more on it; a sign whose clock goes
// back across the start of a day counts on the days between as it reaches them again, so
// the program reopens them before it sends the new time.

#include <QDate>
#include <QDateTime>

class ClockSetBack
{
public:
    struct Days
    {
        QDate first;
        QDate last;
        bool isEmpty() const { return !first.isValid(); }
        bool operator==(const Days &other) const { return first == other.first && last == other.last; }
    };

    // The days the sign may record on again once its clock, at `signClock`, is set to
    // `newTime`: every day from the new date to the old one when the new time is earlier and
    // crosses the start of a day; none otherwise (a clock set forward, or back within its
    // day). The sign's clock is known to the minute only: it may be up to a minute later
    // than `signClock`, and a day it may have begun counts as begun.
    static Days reopenedDays(const QDateTime &signClock, const QDateTime &newTime);
};
