#include "clock.h"

#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace {

struct ClockState
{
    QMutex mutex;
    QDateTime fixed;
    double delayScale = 1.0;
};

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
    if (productionMs <= 0 || s.delayScale == 1.0)
        return productionMs;
    return std::max(1, int(std::lround(productionMs * s.delayScale)));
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
