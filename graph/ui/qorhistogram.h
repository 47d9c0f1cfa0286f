#pragma once

#include <qwt_plot_histogram.h>

namespace vyrgraph {

// Bars of one direction in the vehicles chart: raised boxes of the direction's colour.
class qorHistogram : public QwtPlotHistogram
{
public:
    qorHistogram();
    qorHistogram(const QString &title, const QColor &colour);
    ~qorHistogram() override;

    void setColor(const QColor &colour);
    // Sample i holds values[i] over [i, i + 1).
    void setValues(int count, const double *values);
};

} // namespace vyrgraph
