#pragma once

// What a sign says it holds, written by day offsets from a base day.

#include "statistics/model/signholdings.h"

#include <QDate>
#include <QList>
#include <QPair>

// A sign that lists its days: "day offset from `base` = blocks".
inline SignHoldings listedFrom(const QDate &base, const QList<QPair<int, int>> &days)
{
    SignHoldings held;
    held.listsDays = true;
    for (const auto &day : days)
        held.days.insert(base.addDays(day.first), day.second);
    return held;
}

// An older sign's summary: its first and last day (offsets from `base`) and record count.
inline SignHoldings rangeFrom(const QDate &base, int first, int last, int count)
{
    SignHoldings held;
    held.first = base.addDays(first);
    held.last = base.addDays(last);
    held.count = count;
    return held;
}
