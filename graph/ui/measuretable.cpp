/*
 * Turns the interval records of each direction into table rows and aligns them through a delegate.
 * The fill makes two passes over the same records, one to count the rows and one to create the
 * cells, so both must skip the same records. Sorting stays off from the start of the fill until
 * the last cell is in place.
 */
#include "measuretable.h"

#include "tablewidgetitems.h"

#include <QHeaderView>
#include <QTableWidget>

namespace vyrgraph {

void MeasureTableDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = index.column() == 0 ? Qt::Alignment(Qt::AlignCenter) : Qt::AlignRight | Qt::AlignVCenter;
}

void fillMeasureTable(QTableWidget *table, const QMap<qint32, StatisticsSet::IntervalMap> &intervals,
                      const QString &inboundText, const QString &outboundText)
{
    table->setRowCount(0);
    // With sorting on, setting a cell of the sorted column moves its row at once, and the
    // remaining cells would land in another record's row.
    table->setSortingEnabled(false);
    // A second fill finds the delegate already there. The table does not take ownership of a
    // delegate, so it is made the parent to have it deleted.
    if (!dynamic_cast<MeasureTableDelegate *>(table->itemDelegate()))
        table->setItemDelegate(new MeasureTableDelegate(table));
    int rows = 0;
    for (const StatisticsSet::IntervalMap &direction : intervals)
        for (const IntervalRecord &record : direction)
            rows += record.valid ? 1 : 0;
    table->setRowCount(rows);
    int row = 0;
    for (auto direction = intervals.constBegin(); direction != intervals.constEnd(); ++direction) {
        for (auto interval = direction.value().constBegin(); interval != direction.value().constEnd(); ++interval) {
            // A record whose mean is not above 0 shows 0 vehicles, whatever number it holds.
            const IntervalRecord &record = interval.value();
            if (!record.valid)
                continue;
            // The cells are made from the record's values; their texts are written when shown.
            QTableWidgetItem *cells[6] = {new QTableWidgetItemDate(interval.key()),
                                          new QTableWidgetItemInt(record.readings, 0),
                                          new QTableWidgetItemInt(record.mean > 0 ? record.vehicles : 0, 0),
                                          new QTableWidgetItemInt(record.mean, 2),
                                          new QTableWidgetItemInt(record.high, 2),
                                          new QTableWidgetItemText(direction.key() == 0 ? inboundText : outboundText)};
            // The table owns the cells from here on; setRowCount(0) deletes them at the next fill.
            for (int column = 0; column < 6; ++column)
                table->setItem(row, column, cells[column]);
            ++row;
        }
    }
    table->resizeColumnsToContents();
    table->setAlternatingRowColors(true);
    // Enabling the sorting sorts by the indicator: set first, the rows are sorted once.
    table->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    table->setSortingEnabled(true);
}

} // namespace vyrgraph
