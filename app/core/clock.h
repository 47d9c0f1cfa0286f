#pragma once

#include <QDateTime>

class QTimer;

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

    // Starts a single-shot limit on a wait with its production delay, scaled. While a test
    // holds the limits, the timer is kept instead and fires only when the test says so:
    // the test then ends the wait at the moment it has reached (the peer holds the
    // request), whatever the machine's speed.
    static void startLimit(QTimer &timer, int productionMs);
    // Stops a limit whose wait ended: a held one is held no more.
    static void stopLimit(QTimer &timer);

    // Test seams: a frozen clock (an invalid value restores the system clock), a move of
    // the frozen clock, and a factor applied to every delay (1.0 restores the real ones).
    static void setFixedNow(const QDateTime &fixed);
    static void advance(qint64 msecs);
    static void setDelayScale(double factor);
    // Holds every limit started from now on (false ends the hold and fires those still
    // held, so that no wait is left without its limit); heldLimits() counts those waiting;
    // fireHeldLimits() fires them at the next pass of their thread's event loop and
    // answers how many it fired.
    static void holdLimits(bool hold);
    static int heldLimits();
    static int fireHeldLimits();
    // Fires only the held limits that would end first, those of the shortest production
    // delay (a wait's own limit before the longer one of the exchange it waits for), and
    // answers how many it fired.
    static int fireFirstHeldLimits();
};
