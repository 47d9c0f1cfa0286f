/*
 * Supplies the built-in speed bands as two constant tables, one in km/h and one in mph, and picks
 * one of them by units code. Consecutive rows with the same name form one zone, so the order of
 * the rows carries the structure and must be kept when rows are added. The caller gets a pointer
 * and a row count into the chosen table, with nothing copied.
 */
#include "speedareadefaults.h"

#include <QtCore/qglobal.h>
#include <iterator>

namespace vyrgraph {

namespace {

// Both bounds belong to the band. Within a zone each low is the previous high plus 1, as in 0-30,
// 31-40, 41-50, so a whole speed falls in one band at most. QT_TRANSLATE_NOOP only marks the name
// for translation and leaves the literal unchanged.
const BuiltInBand kmhBands[] = {
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 30 km/h"), 0, 30},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 30 km/h"), 31, 40},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 30 km/h"), 41, 50},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 30 km/h"), 51, 60},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 30 km/h"), 61, 70},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 30 km/h"), 71, 80},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 50 km/h"), 0, 50},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 50 km/h"), 51, 70},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 50 km/h"), 71, 90},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 50 km/h"), 91, 110},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 70 km/h"), 0, 70},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 70 km/h"), 71, 100},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 70 km/h"), 101, 120},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 90 km/h"), 0, 90},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 90 km/h"), 91, 95},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 90 km/h"), 96, 110},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 90 km/h"), 111, 120},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 110 km/h"), 0, 110},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 110 km/h"), 111, 120},
    {QT_TRANSLATE_NOOP("SpeedArea", "Zone 110 km/h"), 121, 130},
};

// Same layout with bounds in mph. Widths may differ inside a zone: Urban 25 mph goes from 41-45
// straight to 46-65.
const BuiltInBand mphBands[] = {
    {QT_TRANSLATE_NOOP("SpeedArea", "Urban 25 mph"), 0, 25},
    {QT_TRANSLATE_NOOP("SpeedArea", "Urban 25 mph"), 26, 30},
    {QT_TRANSLATE_NOOP("SpeedArea", "Urban 25 mph"), 31, 35},
    {QT_TRANSLATE_NOOP("SpeedArea", "Urban 25 mph"), 36, 40},
    {QT_TRANSLATE_NOOP("SpeedArea", "Urban 25 mph"), 41, 45},
    {QT_TRANSLATE_NOOP("SpeedArea", "Urban 25 mph"), 46, 65},
    {QT_TRANSLATE_NOOP("SpeedArea", "Urban 30 mph"), 0, 30},
    {QT_TRANSLATE_NOOP("SpeedArea", "Urban 30 mph"), 31, 35},
    {QT_TRANSLATE_NOOP("SpeedArea", "Urban 30 mph"), 36, 40},
    {QT_TRANSLATE_NOOP("SpeedArea", "Urban 30 mph"), 41, 45},
    {QT_TRANSLATE_NOOP("SpeedArea", "Urban 30 mph"), 46, 65},
    {QT_TRANSLATE_NOOP("SpeedArea", "Freeway urban"), 0, 40},
    {QT_TRANSLATE_NOOP("SpeedArea", "Freeway urban"), 41, 45},
    {QT_TRANSLATE_NOOP("SpeedArea", "Freeway urban"), 46, 50},
    {QT_TRANSLATE_NOOP("SpeedArea", "Freeway urban"), 51, 55},
    {QT_TRANSLATE_NOOP("SpeedArea", "Freeway urban"), 56, 60},
    {QT_TRANSLATE_NOOP("SpeedArea", "Freeway urban"), 61, 65},
    {QT_TRANSLATE_NOOP("SpeedArea", "Freeway urban"), 66, 70},
    {QT_TRANSLATE_NOOP("SpeedArea", "Freeway urban"), 71, 75},
    {QT_TRANSLATE_NOOP("SpeedArea", "Freeway rural"), 0, 50},
    {QT_TRANSLATE_NOOP("SpeedArea", "Freeway rural"), 51, 55},
    {QT_TRANSLATE_NOOP("SpeedArea", "Freeway rural"), 56, 60},
    {QT_TRANSLATE_NOOP("SpeedArea", "Freeway rural"), 61, 65},
    {QT_TRANSLATE_NOOP("SpeedArea", "Freeway rural"), 66, 70},
    {QT_TRANSLATE_NOOP("SpeedArea", "Freeway rural"), 71, 75},
};

} // namespace

// The result points into static arrays that last as long as the program, so it can be kept but
// must not be freed.
BuiltInAreas builtInAreas(int unitsCode)
{
    // The counts come from the arrays themselves, 25 rows here and 20 below, so a new row needs no
    // other change.
    if (unitsCode == 1)
        return {mphBands, int(std::size(mphBands))};
    return {kmhBands, int(std::size(kmhBands))};
}

} // namespace vyrgraph
