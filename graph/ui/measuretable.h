#pragma once

#include "statisticsset.h"

#include <QStyledItemDelegate>

class QTableWidget;

namespace vyrgraph {

// Aligns the measure table by column (the date centred, the figures to the right), so that
// no cell of a long table stores an alignment of its own.
class MeasureTableDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

// Refills the measure table with one row per interval that holds readings, direction 0
// first, each column with the cell class that sorts it, then sorts it newest first.
// Installs the table's MeasureTableDelegate.
void fillMeasureTable(QTableWidget *table, const QMap<qint32, StatisticsSet::IntervalMap> &intervals,
                      const QString &inboundText, const QString &outboundText);

} // namespace vyrgraph
