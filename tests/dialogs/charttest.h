#pragma once

// Reading what a dialog's chart draws.

#include <QColor>
#include <QVector>
#include <QtCharts/QChart>
#include <QtCharts/QXYSeries>

// The two curve colours of the light output charts.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

// The points of the series of one kind (line or scatter) drawn in one colour; empty when
// there is none. *count receives how many such series the chart holds.
template<class Series>
QVector<QPointF> seriesPoints(QtCharts::QChart *chart, const QColor &colour, int *count = nullptr)
{
    QVector<QPointF> points;
    int found = 0;
    for (QtCharts::QAbstractSeries *series : chart->series()) {
        auto *xy = qobject_cast<Series *>(series);
        if (xy && xy->color() == colour) {
            points = xy->pointsVector();
            ++found;
        }
    }
    if (count)
        *count = found;
    return points;
}
