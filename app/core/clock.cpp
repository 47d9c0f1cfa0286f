/*
 * Supplies the current time and starts time limits, with process-wide settings that can freeze the
 * clock, scale delays or hold limits back. startLimit() either starts the timer or, during a hold,
 * puts it in a list that the fire methods empty later. One mutex guards the settings and the list,
 * and the fire methods release it before they start timers.
 */
#include "clock.h"

#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

struct ClockState
{
    QMutex mutex;
    QDateTime fixed;
    double delayScale = 1.0;
    bool holdLimits = false;
    struct Held
    {
        QPointer<QTimer> timer; // a timer destroyed meanwhile leaves a null one
        int productionMs;
    };
    QList<Held> held;
};

// The list does not own its timers. Destroyed ones are removed here so that they are neither
// counted nor chosen as the shortest.
void dropDestroyed(QList<ClockState::Held> &held)
{
    held.erase(std::remove_if(held.begin(), held.end(), [](const ClockState::Held &h) { return h.timer.isNull(); }),
               held.end());
}

int indexOf(const QList<ClockState::Held> &held, const QTimer *timer)
{
    for (int i = 0; i < held.size(); ++i) {
        if (held.at(i).timer.data() == timer)
            return i;
    }
    return -1;
}

// The caller must hold the mutex. With a factor of 0.01, 5000 ms becomes 50 ms, and 20 ms rounds
// to 0 and is raised to 1. Zero and negative delays pass unchanged.
int scaled(const ClockState &s, int productionMs)
{
    if (productionMs <= 0 || s.delayScale == 1.0)
        return productionMs;
    return std::max(1, int(std::lround(productionMs * s.delayScale)));
}

// A QTimer may only be started from its own thread. The automatic connection calls start()
// directly there and queues it from elsewhere.
void startOnItsThread(QTimer *timer, int ms)
{
    QMetaObject::invokeMethod(timer, "start", Qt::AutoConnection, Q_ARG(int, ms));
}

ClockState &state()
{
    static ClockState s;
    return s;
}

} // namespace

QDateTime VyrClock::now()
{
    ClockState &s = state();
    QMutexLocker locker(&s.mutex);
    return s.fixed.isValid() ? s.fixed : QDateTime::currentDateTime();
}

int VyrClock::delay(int productionMs)
{
    ClockState &s = state();
    QMutexLocker locker(&s.mutex);
    return scaled(s, productionMs);
}

void VyrClock::startLimit(QTimer &timer, int productionMs)
{
    timer.setSingleShot(true);
    ClockState &s = state();
    QMutexLocker locker(&s.mutex);
    if (s.holdLimits) {
        dropDestroyed(s.held);
        // A limit restarted while held stays one limit.
        const int at = indexOf(s.held, &timer);
        // The unscaled delay is kept, so that fireFirstHeldLimits() compares real durations and
        // not values the scale may have rounded to the same number.
        if (at < 0)
            s.held.append({&timer, productionMs});
        else
            s.held[at].productionMs = productionMs;
        return;
    }
    timer.start(scaled(s, productionMs));
}

// Covers both cases, a running timer and a held one, so the caller need not know which applies.
void VyrClock::stopLimit(QTimer &timer)
{
    timer.stop();
    ClockState &s = state();
    QMutexLocker locker(&s.mutex);
    const int at = indexOf(s.held, &timer);
    if (at >= 0)
        s.held.removeAt(at);
}

void VyrClock::setFixedNow(const QDateTime &fixed)
{
    ClockState &s = state();
    QMutexLocker locker(&s.mutex);
    s.fixed = fixed;
}

void VyrClock::advance(qint64 msecs)
{
    ClockState &s = state();
    QMutexLocker locker(&s.mutex);
    // Does nothing while the system clock is in use.
    if (s.fixed.isValid())
        s.fixed = s.fixed.addMSecs(msecs);
}

void VyrClock::setDelayScale(double factor)
{
    ClockState &s = state();
    QMutexLocker locker(&s.mutex);
    // Zero, negative and NaN factors fall back to 1.0. Timers already running keep their interval.
    s.delayScale = factor > 0 ? factor : 1.0;
}

void VyrClock::holdLimits(bool hold)
{
    {
        // The inner block releases the mutex before fireHeldLimits() locks it again; it is not
        // recursive, so one scope would deadlock.
        ClockState &s = state();
        QMutexLocker locker(&s.mutex);
        s.holdLimits = hold;
    }
    // No wait stays without its limit once the hold ends.
    if (!hold)
        fireHeldLimits();
}

int VyrClock::heldLimits()
{
    ClockState &s = state();
    QMutexLocker locker(&s.mutex);
    dropDestroyed(s.held);
    return s.held.size();
}

int VyrClock::fireHeldLimits()
{
    ClockState &s = state();
    QList<ClockState::Held> fired;
    {
        QMutexLocker locker(&s.mutex);
        // Taking the whole list at once means a limit held from now on waits for the next call.
        fired.swap(s.held);
    }
    int count = 0;
    for (const ClockState::Held &held : fired) {
        if (!held.timer)
            continue;
        startOnItsThread(held.timer, 0);
        ++count;
    }
    return count;
}

int VyrClock::fireFirstHeldLimits()
{
    ClockState &s = state();
    QList<QPointer<QTimer>> fired;
    {
        QMutexLocker locker(&s.mutex);
        dropDestroyed(s.held);
        if (s.held.isEmpty())
            return 0;
        const auto first = std::min_element(s.held.cbegin(), s.held.cend(),
                                            [](const ClockState::Held &a, const ClockState::Held &b) {
                                                return a.productionMs < b.productionMs;
                                            });
        // Copied out before the loop, because takeAt() invalidates the iterator.
        const int shortest = first->productionMs;
        // Runs backwards so that removals do not shift the indexes still to visit; prepend()
        // restores the order. With 3000, 500 and 500 held, the two of 500 are fired and 3000
        // stays.
        for (int i = s.held.size() - 1; i >= 0; --i) {
            if (s.held.at(i).productionMs == shortest)
                fired.prepend(s.held.takeAt(i).timer);
        }
    }
    for (const QPointer<QTimer> &timer : fired)
        startOnItsThread(timer, 0);
    return fired.size();
}
