/*
 * Keeps one process-wide override that now() prefers to the system clock.
 */
#include "graphclock.h"

namespace vyrgraph {

namespace {
QDateTime &fixedNow()
{
    // Starts out invalid, so the system clock applies.
    static QDateTime value;
    return value;
}
} // namespace

QDateTime GraphClock::now()
{
    return fixedNow().isValid() ? fixedNow() : QDateTime::currentDateTime();
}

void GraphClock::setFixedNow(const QDateTime &fixed)
{
    fixedNow() = fixed;
}

} // namespace vyrgraph
