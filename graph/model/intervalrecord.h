#pragma once

#include <QMap>
#include <QtGlobal>

namespace vyrgraph {

// The one record of the statistics: a half-hour bucket, an interval of the filter length,
// a speed class of a direction, or a band of a speed area.
struct IntervalRecord
{
    qint64 time = 0;
    double low = 0.0;
    double high = 0.0;
    double sum = 0.0;
    double mean = 0.0;
    qint32 readings = 0;
    qint32 vehicles = 0;
    bool valid = true;
};

using HalfHourSample = IntervalRecord;
using SpeedClass = IntervalRecord;
using SpeedInterval = IntervalRecord;

// The bands of one group of a speed area, by 0-based band index.
using SpeedBandMap = QMap<qint64, SpeedInterval>;
// The content of one speed area: group number to its bands (only group 0 is used).
using SpeedZone = QMap<qint32, SpeedBandMap>;

// Speed and direction of one vehicle measure.
struct RawMeasure
{
    qint32 speed = 0;
    qint32 direction = 0;
};

} // namespace vyrgraph
