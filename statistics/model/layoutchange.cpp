#include "layoutchange.h"

LayoutChange::Verdict LayoutChange::verdict(const Facts &facts)
{
    if (facts.signLayout.isEmpty() || facts.signLayout == facts.storedLayout)
        return Verdict::Unchanged;
    if (facts.storedLayout.isEmpty())
        return Verdict::FirstNoted;
    return holdsStoredDays(facts) ? Verdict::MemoryKept : Verdict::MemoryEmptied;
}

bool LayoutChange::holdsStoredDays(const Facts &facts)
{
    if (facts.storedDays.isEmpty())
        return true;
    if (facts.recentFirmware) {
        for (auto it = facts.storedDays.cbegin(); it != facts.storedDays.cend(); ++it) {
            if (!facts.listedDays.contains(it.key()))
                return false;
        }
        return true;
    }
    // An older sign tells its range and its count only: a sign that kept its memory still
    // begins at the first day stored and counts at least what was stored.
    int stored = 0;
    for (const int vehicles : facts.storedDays)
        stored += vehicles;
    return facts.firstDay.isValid() && facts.lastDay.isValid() && facts.firstDay <= facts.storedDays.firstKey()
           && facts.lastDay >= facts.storedDays.lastKey() && facts.vehicles >= stored;
}
