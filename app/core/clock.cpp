#include "clock.h"

#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace {

struct ClockState
{
    QMutex mutex;
    QDateTime fixed;
    double delayScale = 1.0;
    bool holdLimits = false;
    QList<QPointer<QTimer>> held; // a timer destroyed meanwhile leaves a null entry
};

int scaled(const ClockState &s, int productionMs)
{
    if (productionMs <= 0 || s.delayScale == 1.0)
        return productionMs;
    return std::max(1, int(std::lround(productionMs * s.delayScale)));
}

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
        s.held.removeAll(nullptr);
        // A limit restarted while held stays one limit.
        if (!s.held.contains(QPointer<QTimer>(&timer)))
            s.held.append(&timer);
        return;
    }
    timer.start(scaled(s, productionMs));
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
    if (s.fixed.isValid())
        s.fixed = s.fixed.addMSecs(msecs);
}

void VyrClock::setDelayScale(double factor)
{
    ClockState &s = state();
    QMutexLocker locker(&s.mutex);
    s.delayScale = factor > 0 ? factor : 1.0;
}

void VyrClock::holdLimits(bool hold)
{
    {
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
    s.held.removeAll(nullptr);
    return s.held.size();
}

int VyrClock::fireHeldLimits()
{
    ClockState &s = state();
    QList<QPointer<QTimer>> fired;
    {
        QMutexLocker locker(&s.mutex);
        fired.swap(s.held);
    }
    int count = 0;
    for (const QPointer<QTimer> &timer : fired) {
        if (!timer)
            continue;
        startOnItsThread(timer, 0);
        ++count;
    }
    return count;
}
