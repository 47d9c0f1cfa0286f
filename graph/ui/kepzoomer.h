#pragma once

#include <qwt_plot_zoomer.h>

namespace vyrgraph {

// Zoomer of the speed and percentile plots: the value axis stays anchored at zero and
// rectangles of 5 units high or less are ignored.
class KepZoomer : public QwtPlotZoomer
{
public:
    explicit KepZoomer(QWidget *canvas);

    using QwtPlotZoomer::zoom;
    void zoom(const QRectF &rect) override;
};

} // namespace vyrgraph
