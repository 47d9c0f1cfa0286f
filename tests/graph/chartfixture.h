#pragma once

// A statistics set loaded from a generated busy-road database, for the chart tests, and
// the folder where the tests leave the images they render.

#include "speedareadefaults.h"
#include "statisticsset.h"
#include "statsdbgenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

namespace vyrgraph {

inline QDateTime chartLocal(const QString &text)
{
    return QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss");
}

// The bands of the first built-in km/h zone ("Zone 30 km/h": 0-30, 31-40 ... 71-80).
inline SpeedBandMap firstKmhZone()
{
    SpeedBandMap bands;
    const BuiltInAreas areas = builtInAreas(0);
    const QString zone = areas.bands[0].zone;
    qint64 index = 0;
    for (int i = 0; i < areas.count && zone == areas.bands[i].zone; ++i) {
        SpeedInterval band;
        band.low = areas.bands[i].low;
        band.high = areas.bands[i].high;
        bands.insert(index++, band);
    }
    return bands;
}

// Loads `days` days of a busy road from 4 March 2024 and builds the charts' series.
inline bool loadBusyRoad(StatisticsSet &set, const QString &path, int days, bool &stepped)
{
    StatsDbGenerator gen(path);
    const QDateTime from = chartLocal("2024-03-04 00:00:00");
    gen.addBusyRoad(from, days, 1500, 50, 7);
    if (!gen.write())
        return false;
    set.setFilter(3600);
    const QDateTime to = from.addDays(days).addSecs(-1);
    if (set.loadStatistics(path, from, to) <= 0)
        return false;
    set.setSpeedClasses(firstKmhZone(), 0);
    set.setSpeedClasses(firstKmhZone(), 1);
    return set.build(from, to, stepped) > 0;
}

// Images stay beside the test binary so that they can be looked at after a run.
inline QString chartImagePath(const QString &name)
{
    const QString folder = QCoreApplication::applicationDirPath() + "/chart-images";
    QDir().mkpath(folder);
    return folder + "/" + name;
}

// Share of pixels that differ from the colour at the top-left corner.
inline double paintedShare(const QImage &image)
{
    const QRgb background = image.pixel(0, 0);
    qint64 painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += image.pixel(x, y) != background ? 1 : 0;
    return double(painted) / (qint64(image.width()) * image.height());
}

} // namespace vyrgraph
