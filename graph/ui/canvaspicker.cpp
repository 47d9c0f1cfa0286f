/*
 * Lets the user pick one point of a plot's curves and move it by mouse or key, with the chosen
 * point drawn darker. An event filter on the canvas turns input into calls that share the
 * selectedCurve and selectedPoint pair. A change of selection draws the old point plain, changes
 * the pair, then highlights the new point. A canvas repaint wipes the highlight, so paint events
 * post a User event to the picker, which draws it again afterwards.
 */
#include "canvaspicker.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_directpainter.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace vyrgraph {

namespace {
// In pixels, as closestPoint() measures on the canvas. The limit is exclusive: a click exactly 10
// away selects nothing.
const double selectDistance = 10.0;

// Keeps the order of the plot's item list, which is the order shiftCurveCursor() steps through.
// The rtti test makes the cast valid, because grids and markers can be in the same list.
QList<QwtPlotCurve *> curvesOf(const QwtPlot *plot)
{
    QList<QwtPlotCurve *> result;
    for (QwtPlotItem *item : plot->itemList()) {
        if (item->rtti() == QwtPlotItem::Rtti_PlotCurve)
            result.append(static_cast<QwtPlotCurve *>(item));
    }
    return result;
}
}

// The plot must be the parent: it ends the picker's life with its own, and plot() casts parent()
// back to it.
CanvasPicker::CanvasPicker(QwtPlot *plot)
    : QObject(plot)
{
    QWidget *canvas = plot->canvas();
    canvas->installEventFilter(this);
    // Key events reach the filter only while the canvas has the focus.
    canvas->setFocusPolicy(Qt::StrongFocus);
    canvas->setCursor(Qt::PointingHandCursor);
    if (auto *plotCanvas = qobject_cast<QwtPlotCanvas *>(canvas))
        plotCanvas->setFocusIndicator(QwtPlotCanvas::ItemFocusIndicator);
    canvas->setFocus(Qt::OtherFocusReason);
    canvas->setWhatsThis(
        "All points can be moved using the left mouse button or with these keys:\n\n"
        "- Up:\t\tSelect next curve\n"
        "- Down:\t\tSelect previous curve\n"
        "- Left, \u00b4-\u00b4:\tSelect next point\n"
        "- Right, \u00b4+\u00b4:\tSelect previous point\n"
        "- 7, 8, 9, 4, 6, 1, 2, 3:\tMove selected point");
    // Selects point 0 of the first curve, or nothing if no curve is attached yet.
    shiftCurveCursor(true);
}

QwtPlot *CanvasPicker::plot() const
{
    return static_cast<QwtPlot *>(parent());
}

// Posted events are handled after the current one returns, so the highlight is drawn over the
// finished paint and not under it.
bool CanvasPicker::event(QEvent *event)
{
    if (event->type() == QEvent::User) {
        showCursor(true);
        return true;
    }
    return QObject::event(event);
}

bool CanvasPicker::eventFilter(QObject *object, QEvent *event)
{
    if (object != plot()->canvas())
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        showCursor(true);
        showCursor(false);
        QApplication::postEvent(this, new QEvent(QEvent::User));
        return QObject::eventFilter(object, event);
    case QEvent::FocusOut:
        showCursor(false);
        QApplication::postEvent(this, new QEvent(QEvent::User));
        return QObject::eventFilter(object, event);
    case QEvent::Paint:
        QApplication::postEvent(this, new QEvent(QEvent::User));
        return QObject::eventFilter(object, event);
    case QEvent::MouseButtonPress:
        select(static_cast<QMouseEvent *>(event)->pos());
        return true;
    case QEvent::MouseMove:
        move(static_cast<QMouseEvent *>(event)->pos());
        return true;
    case QEvent::KeyPress:
        return handleKey(static_cast<QKeyEvent *>(event)->key());
    default:
        return QObject::eventFilter(object, event);
    }
}

// True consumes the key. The digit keys leave the switch and return false, so the canvas still
// receives them after the move. Their offsets follow the keypad layout in pixels, with y growing
// downwards: 7 is up and left, (-5, -5).
bool CanvasPicker::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
        shiftCurveCursor(true);
        return true;
    case Qt::Key_Down:
        shiftCurveCursor(false);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Plus:
        if (selectedCurve)
            shiftPointCursor(true);
        else
            shiftCurveCursor(true);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Minus:
        if (selectedCurve)
            shiftPointCursor(false);
        else
            shiftCurveCursor(true);
        return true;
    case Qt::Key_1: moveBy(-5, 5); break;
    case Qt::Key_2: moveBy(0, 5); break;
    case Qt::Key_3: moveBy(5, 5); break;
    case Qt::Key_4: moveBy(-5, 0); break;
    case Qt::Key_6: moveBy(5, 0); break;
    case Qt::Key_7: moveBy(-5, -5); break;
    case Qt::Key_8: moveBy(0, -5); break;
    case Qt::Key_9: moveBy(5, -5); break;
    default: break;
    }
    return false;
}

void CanvasPicker::select(const QPoint &pos)
{
    QwtPlotCurve *found = nullptr;
    // Larger than real pixel distances, so the first curve with a hit takes the lead.
    double distance = 10e10;
    int index = -1;
    for (QwtPlotItem *item : plot()->itemList()) {
        if (item->rtti() != QwtPlotItem::Rtti_PlotCurve)
            continue;
        auto *curve = static_cast<QwtPlotCurve *>(item);
        if (curve->dataSize() == 0)
            continue;
        double d = 0;
        const int idx = curve->closestPoint(pos, &d);
        // Of two curves equally near, the earlier in the item list wins.
        if (idx >= 0 && d < distance) {
            found = curve;
            index = idx;
            distance = d;
        }
    }

    // Must come before the pair changes, because showCursor() draws whatever is selected at that
    // moment. A click too far from the curves then leaves nothing selected.
    showCursor(false);
    selectedCurve = nullptr;
    selectedPoint = -1;
    if (found && distance < selectDistance) {
        selectedCurve = found;
        selectedPoint = index;
        showCursor(true);
    }
}

// Shifts in pixels, so a key press moves the point equally far on screen at any scale. The sum is
// rounded to the nearest pixel: 120.4 with dx 5 gives floor(125.9) = 125.
void CanvasPicker::moveBy(int dx, int dy)
{
    if ((dx == 0 && dy == 0) || !selectedCurve)
        return;
    const QPointF sample = selectedCurve->sample(selectedPoint);
    const double px = plot()->transform(selectedCurve->xAxis(), sample.x());
    const double py = plot()->transform(selectedCurve->yAxis(), sample.y());
    move(QPoint(int(std::floor(px + dx + 0.5)), int(std::floor(py + dy + 0.5))));
}

// setSamples() replaces the whole data, so the curve is rebuilt: the selected sample gets the
// position under pos, converted through the curve's own axes, and the others are copied.
void CanvasPicker::move(const QPoint &pos)
{
    if (!selectedCurve)
        return;
    QVector<double> xs(int(selectedCurve->dataSize()));
    QVector<double> ys(xs.size());
    for (int i = 0; i < xs.size(); ++i) {
        if (i == selectedPoint) {
            xs[i] = plot()->invTransform(selectedCurve->xAxis(), pos.x());
            ys[i] = plot()->invTransform(selectedCurve->yAxis(), pos.y());
        } else {
            const QPointF sample = selectedCurve->sample(i);
            xs[i] = sample.x();
            ys[i] = sample.y();
        }
    }
    selectedCurve->setSamples(xs, ys);
    plot()->replot();
    showCursor(true);
}

// Redraws just the selected point, without a full replot. All points of the curve share one
// symbol, so the darker brush is set only for this drawing and then put back.
void CanvasPicker::showCursor(bool on)
{
    if (!selectedCurve || selectedCurve->dataSize() == 0)
        return;
    // The highlight is the curve's own symbol: a curve without one has nothing to show.
    auto *symbol = const_cast<QwtSymbol *>(selectedCurve->symbol());
    if (!symbol)
        return;
    const QBrush brush = symbol->brush();
    if (on)
        symbol->setBrush(QBrush(symbol->brush().color().darker(150)));

    const bool autoReplot = plot()->autoReplot();
    plot()->setAutoReplot(false);
    QwtPlotDirectPainter directPainter;
    directPainter.drawSeries(selectedCurve, selectedPoint, selectedPoint);
    if (on)
        symbol->setBrush(brush);
    plot()->setAutoReplot(autoReplot);
}

// Wraps at both ends. With 3 curves, up from index 2 gives 3 % 3 = 0 and down from 0 gives (0 - 1
// + 3) % 3 = 2; adding n avoids a negative remainder.
void CanvasPicker::shiftCurveCursor(bool up)
{
    const QList<QwtPlotCurve *> curves = curvesOf(plot());
    if (curves.isEmpty())
        return;
    QwtPlotCurve *next = curves.first();
    if (selectedCurve) {
        const int at = curves.indexOf(selectedCurve);
        // A selected curve that has left the plot is not found, and the first curve is taken
        // instead.
        if (at >= 0) {
            const int n = curves.size();
            next = curves.at(up ? (at + 1) % n : (at - 1 + n) % n);
        }
    }
    showCursor(false);
    selectedCurve = next;
    selectedPoint = 0;
    showCursor(true);
}

void CanvasPicker::shiftPointCursor(bool up)
{
    if (!selectedCurve)
        return;
    const int n = int(selectedCurve->dataSize());
    if (n == 0)
        return;
    // Same wrap as for curves: with 5 points, down from 0 gives (0 + 5 - 1) % 5 = 4. A curve of
    // one point gives the same index and needs no redraw.
    const int index = (selectedPoint + n + (up ? 1 : -1)) % n;
    if (index != selectedPoint) {
        showCursor(false);
        selectedPoint = index;
        showCursor(true);
    }
}

} // namespace vyrgraph
