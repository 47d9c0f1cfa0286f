#include "measuretable.h"

#include "numbertext.h"
#include "tablewidgetitems.h"

#include <QTableWidget>

namespace vyrgraph {

void fillMeasureTable(QTableWidget *table, const QMap<qint32, StatisticsSet::IntervalMap> &intervals,
                      const QString &inboundText, const QString &outboundText)
{
    table->setRowCount(0);
    table->setSortingEnabled(false);
    int rows = 0;
    for (const StatisticsSet::IntervalMap &direction : intervals)
        for (const IntervalRecord &record : direction)
            rows += record.valid ? 1 : 0;
    table->setRowCount(rows);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QString dateFormat = QStringLiteral("dd/MM/yyyy hh:mm");
    int row = 0;
    for (auto direction = intervals.constBegin(); direction != intervals.constEnd(); ++direction) {
        for (auto interval = direction.value().constBegin(); interval != direction.value().constEnd(); ++interval) {
            const IntervalRecord &record = interval.value();
            if (!record.valid)
                continue;
            QTableWidgetItem *cells[6] = {new QTableWidgetItemDate(), new QTableWidgetItemInt(),
                                          new QTableWidgetItemInt(),  new QTableWidgetItemInt(),
                                          new QTableWidgetItemInt(),  new QTableWidgetItemText()};
            cells[0]->setText(QDateTime::fromSecsSinceEpoch(interval.key()).toString(dateFormat));
            cells[1]->setText(QString::number(record.readings));
            cells[2]->setText(QString::number(record.mean > 0 ? record.vehicles : 0));
            cells[3]->setText(fixed2(record.mean));
            cells[4]->setText(fixed2(record.high));
            cells[5]->setText(direction.key() == 0 ? inboundText : outboundText);
            cells[0]->setTextAlignment(Qt::AlignCenter);
            for (int column = 0; column < 6; ++column) {
                if (column > 0)
                    cells[column]->setTextAlignment(right);
                table->setItem(row, column, cells[column]);
            }
            ++row;
        }
    }
    table->resizeColumnsToContents();
    table->setAlternatingRowColors(true);
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::DescendingOrder);
}

} // namespace vyrgraph
