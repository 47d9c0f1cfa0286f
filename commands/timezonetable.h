#pragma once

#include <QByteArray>
#include <QList>

// The fixed list of zone identifiers whose positions the signs store as their zone.
class TimeZoneTable
{
public:
    static const QList<QByteArray> &ids();
};
