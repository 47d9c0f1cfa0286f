/*
 * An unknown sign layout counts as unchanged, so it is tested before the stored one.
 */
#include "layoutchange.h"

LayoutChange::Verdict LayoutChange::verdict(const Facts &facts)
{
    if (facts.signLayout.isEmpty() || facts.signLayout == facts.storedLayout)
        return Verdict::Unchanged;
    if (facts.storedLayout.isEmpty())
        return Verdict::FirstNoted;
    return Verdict::Changed;
}
