/*
 * Passes rectangles that are high enough to the library's zoom, then sets the value axis to run
 * from zero.
 */
#include "kepzoomer.h"

#include <qwt_plot.h>

#include <QDebug>

namespace vyrgraph {

namespace {
const double minimumZoomHeight = 5.0;
}

KepZoomer::KepZoomer(QWidget *canvas)
    : QwtPlotZoomer(canvas, true)
{
}

void KepZoomer::zoom(const QRectF &rect)
{
    QRectF r = rect;
    // Shifts without shrinking: -3 to 7 becomes 0 to 10.
    if (r.y() < 0)
        r.moveTop(0);

    if (r.height() > minimumZoomHeight) {
        QwtPlotZoomer::zoom(r);
        if (QwtPlot *owner = plot()) {
            // For a rectangle from 20 to 50, this widens the axis to 0 to 50.
            owner->setAxisScale(yAxis(), 0, r.y() + r.height());
            owner->replot();
        }
    }

    qDebug() << "Final : Top=" << r.y();
    qDebug() << "Final : Bottom=" << r.y() + r.height();
    qDebug() << "Final : height=" << r.height();
    qDebug() << "Final : left=" << r.x();
    qDebug() << "Final : right=" << r.x() + r.width();
    qDebug() << "Final : width=" << r.width();
    qDebug() << "-------------------------";
}

} // namespace vyrgraph
