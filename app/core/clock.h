#pragma once

#include <QDateTime>

// The one source of "now" and of protocol delays. Production code reads the system clock
// and the delays it is given; tests freeze the clock and shrink the delays so that
// time-outs and time-of-day rules run in milliseconds.
class VyrClock
{
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    static qint64 currentMSecsSinceEpoch() { return now().toMSecsSinceEpoch(); }

    // Scales a production delay in milliseconds (never below 1 ms when it was above 0).
    static int delay(int productionMs);

    // Test seams: a frozen clock (an invalid value restores the system clock), a move of
    // the frozen clock, and a factor applied to every delay (1.0 restores the real ones).
    static void setFixedNow(const QDateTime &fixed);
    static void advance(qint64 msecs);
    static void setDelayScale(double factor);
};
