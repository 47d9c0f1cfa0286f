#pragma once

#include "intervalrecord.h"

#include <QtGlobal>

namespace vyrgraph {

// The built-in speed areas, one row per band in zone order and band order (band index =
// position within its zone). Names are source texts, translated in the "SpeedArea" context.
struct BuiltInBand
{
    const char *zone;
    int low;
    int high;
};

struct BuiltInAreas
{
    const BuiltInBand *bands;
    int count;
};

// Units code 1 gives the mph zones, any other code the km/h zones.
BuiltInAreas builtInAreas(int unitsCode);

// A band as every speed area makes it: the two bounds, the other fields at their defaults.
inline SpeedInterval speedBand(double low, double high)
{
    SpeedInterval interval;
    interval.low = low;
    interval.high = high;
    return interval;
}

} // namespace vyrgraph
