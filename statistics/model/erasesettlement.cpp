/*
 * Two snapshots of a sign's memory are compared to tell whether an erase took place. The earlier
 * one picks the method: days and their blocks when it has a list, otherwise its first day and
 * count. needsDayCompare() starts from wasErased() and can only be true when that says no;
 * dayShrank() works separately, on counts by group.
 */
#include "erasesettlement.h"

namespace {

bool listedDaysErased(const SignHoldings &before, const SignHoldings &now, const QDate &requestDay)
{
    const auto keeps = [&now](const QDate &day, int blocks) {
        return now.listsDays && now.days.contains(day) && now.days.value(day) >= blocks;
    };
    bool heldPast = false;
    bool heldLater = false;
    bool keptPast = false;
    bool keptLater = false;
    for (auto it = before.days.cbegin(); it != before.days.cend(); ++it) {
        if (it.value() < 1)
            continue;
        if (it.key() < requestDay) {
            heldPast = true;
            keptPast = keptPast || keeps(it.key(), it.value());
        } else {
            heldLater = true;
            keptLater = keptLater || keeps(it.key(), it.value());
        }
    }
    // One earlier day kept is enough to deny the erase: held with 4 blocks, it is kept at 4 or
    // more and gone at 3.
    if (heldPast)
        return !keptPast;
    return !heldLater || !keptLater;
}

bool rangeErased(const SignHoldings &before, const SignHoldings &now, const QDate &requestDay)
{
    if (before.count < 1 || !before.first.isValid())
        return true;
    // Checked before the comparison below, since an invalid date sorts before valid ones and would
    // read as a range kept.
    if (now.count < 1 || !now.first.isValid())
        return true;
    if (before.first < requestDay)
        return now.first >= requestDay;
    return now.count < before.count;
}

} // namespace

bool EraseSettlement::wasErased(const SignHoldings &before, const SignHoldings &now, const QDate &requestDay)
{
    return before.listsDays ? listedDaysErased(before, now, requestDay) : rangeErased(before, now, requestDay);
}

bool EraseSettlement::needsDayCompare(const SignHoldings &before, const SignHoldings &now, const QDate &requestDay)
{
    if (wasErased(before, now, requestDay))
        return false;
    if (!before.listsDays)
        return before.first >= requestDay;
    for (auto it = before.days.cbegin(); it != before.days.cend(); ++it) {
        if (it.value() > 0 && it.key() < requestDay)
            return false;
    }
    return true;
}

bool EraseSettlement::dayShrank(const QHash<quint64, int> &stored, const QHash<quint64, int> &onSign)
{
    // A group missing on the sign counts as 0 there; groups found only on the sign are not looked
    // at.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (it.value() > onSign.value(it.key()))
            return true;
    }
    return false;
}
