#include "clocksetback.h"

namespace {

// A clock answer gives the minute: the sign may be up to a minute later than it read.
constexpr int kClockUncertaintySeconds = 60;

} // namespace

ClockSetBack::Days ClockSetBack::reopenedDays(const QDateTime &signClock, const QDateTime &newTime)
{
    if (!signClock.isValid() || !newTime.isValid())
        return {};
    const QDate latest = signClock.addSecs(kClockUncertaintySeconds).date();
    if (newTime.date() >= latest)
        return {};
    return {newTime.date(), latest};
}
