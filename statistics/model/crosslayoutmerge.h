#pragma once

#include <QList>
#include <QtGlobal>

// What a day read in one recording layout adds to rows of that day stored in another (or
// in a layout no longer known). The two layouts tell the vehicles apart only down to groups
// both can give: a recent sign's five-minute slot and direction (a condensed slot carries
// its mean speed only), an older sign's half-hour, speed and direction. Each group gets what
// it lacks, and nothing stored is removed: a stored row never gives way to a coarser one.
class CrossLayoutMerge
{
public:
    enum class Groups {
        Slots,     // recent firmware: five-minute slots from the day's start, by direction
        HalfHours, // older firmware: half-hours, by speed and direction
    };
    struct Row
    {
        qint64 time; // Unix seconds
        int speed;
        int direction;
    };

    // Indices in `fresh` of the rows to add, ascending. Within a group, a fresh row that is
    // a stored row itself (same time, speed and direction) is taken as stored first; of the
    // others, the latest go in, as many as the group counts more than is stored.
    static QList<int> missing(const QList<Row> &stored, const QList<Row> &fresh, Groups groups, qint64 dayStart);
};
