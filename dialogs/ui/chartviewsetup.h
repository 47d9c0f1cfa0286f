#pragma once

#include <QtCharts/QChart>
#include <QtCharts/QChartView>

// QChartView makes a chart of its own when it is built and setChart() only lets go of it:
// the caller deletes it, or it stays allocated until the program ends.
inline void showChartInView(QtCharts::QChartView *view, QtCharts::QChart *chart)
{
    QtCharts::QChart *own = view->chart();
    view->setChart(chart);
    if (own != chart)
        delete own;
}
