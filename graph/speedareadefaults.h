#pragma once

#include <QtGlobal>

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
