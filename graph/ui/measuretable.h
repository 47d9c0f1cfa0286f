#pragma once

#include "statisticsset.h"

class QTableWidget;

namespace vyrgraph {

// Refills the measure table with one row per interval that holds readings, direction 0
// first, each column with the cell class that sorts it, then sorts it newest first.
void fillMeasureTable(QTableWidget *table, const QMap<qint32, StatisticsSet::IntervalMap> &intervals,
                      const QString &inboundText, const QString &outboundText);

} // namespace vyrgraph
