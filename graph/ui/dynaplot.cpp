/*
 * Sets up a plot with fixed starting scales, a dotted grid, colour bars beside the vertical axes,
 * and a zoomer and a picker on the canvas. newCurve() adds or refreshes curves by index, and the
 * setters change a scale or the background and replot at once. The event filter on the axis
 * widgets keeps the left bar in line with its scale whenever that widget is resized.
 */
#include "dynaplot.h"

#include "colorbar.h"
#include "kepzoomer.h"
#include "plotprinter.h"

#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include <QDebug>
#include <QEvent>
#include <QPrinter>
#include <QResizeEvent>

namespace vyrgraph {

namespace {
// Room for a colour bar. eventFilter() takes 4 pixels off it for the gaps, so it must stay above 4
// for the bar to have a width.
const int axisMargin = 10;
}

DynaPlot::DynaPlot(QWidget *parent, const QString &xTitle, const QString &yTitle, int xStep, int xMax, int yStep,
                   int yMax)
    : QwtPlot(parent)
{
    plotLayout()->setAlignCanvasToScales(true);
    // The qualified call takes the base version, which spares a replot while the plot is still
    // being built.
    QwtPlot::setCanvasBackground(QColor(246, 246, 246));

    auto *grid = new QwtPlotGrid;
    grid->setMajorPen(QPen(Qt::gray, 0, Qt::DotLine));
    grid->setMinorPen(QPen(Qt::darkGray, 0, Qt::DotLine));
    grid->enableXMin(true);
    grid->enableYMin(false);
    grid->attach(this);

    const QFont axisFont("arial", 7, QFont::Normal);
    setAxisFont(QwtPlot::xBottom, axisFont);
    setAxisFont(QwtPlot::yLeft, axisFont);
    setAxisScale(QwtPlot::xBottom, 0, xMax, xStep);
    setAxisScale(QwtPlot::yLeft, 0, yMax, yStep);

    const auto axisTitle = [](const QString &text) {
        QwtText title(text, QwtText::AutoText);
        title.setFont(QFont("arial", 8, QFont::Bold));
        title.setColor(QColor(26, 140, 48));
        return title;
    };
    setAxisTitle(QwtPlot::yLeft, axisTitle(yTitle));
    setAxisTitle(QwtPlot::xBottom, axisTitle(xTitle));

    // Fixes the space the labels need now as the minimum, so shorter labels after a change of
    // scale do not make the axis shrink and the canvas shift.
    for (int axis : {int(QwtPlot::yLeft), int(QwtPlot::xBottom)}) {
        QwtScaleWidget *scale = axisWidget(axis);
        scale->scaleDraw()->setMinimumExtent(scale->scaleDraw()->extent(scale->font()));
    }
    replot();

    axisWidget(QwtPlot::yLeft)->setMargin(axisMargin);
    axisWidget(QwtPlot::yRight)->setMargin(axisMargin);

    // The right axis is never enabled: its bar exists but stays hidden with it.
    leftBar = new ColorBar(Qt::Vertical, axisWidget(QwtPlot::yLeft));
    leftBar->setRange(Qt::red, Qt::white);
    rightBar = new ColorBar(Qt::Vertical, axisWidget(QwtPlot::yRight));
    rightBar->setRange(Qt::red, Qt::white);
    axisWidget(QwtPlot::yLeft)->installEventFilter(this);
    axisWidget(QwtPlot::yRight)->installEventFilter(this);

    // Made after the scales are set, so that the canvas already has its starting ranges.
    zoomer = new KepZoomer(canvas());
    zoomer->setRubberBandPen(QPen(Qt::red));
    zoomer->setTrackerPen(QPen(Qt::red));
    zoomer->setZoomBase(true);
    zoomer->setEnabled(true);

    picker = new PickerP(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOn,
                         canvas());
    picker->setRubberBandPen(QPen(Qt::green));
    picker->setRubberBand(QwtPicker::CrossRubberBand);
    picker->setTrackerPen(QPen(Qt::blue));
}

// The curves belong to the plot; the map only refers to them.
DynaPlot::~DynaPlot() = default;

// An index already in the map keeps its curve object and gets the new points and colour; a new
// index creates one. Attaching hands ownership to the plot, and attaching a curve again to the
// same plot does no harm.
void DynaPlot::newCurve(int index, const QVector<QPointF> &points, const QColor &colour)
{
    qDebug() << "Creating new curve";
    QwtPlotCurve *curve = curves.value(index);
    if (!curve) {
        curve = new QwtPlotCurve(QString());
        curves.insert(index, curve);
    }
    curve->setPen(QPen(colour));
    curve->setRenderHint(QwtPlotItem::RenderAntialiased);
    curve->setSamples(points);
    curve->attach(this);
    replot();
}

// Resolution and orientation are set before the printer is passed on, so they are its starting
// values.
void DynaPlot::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setCreator("Bode example");
    printer.setPageOrientation(QPageLayout::Landscape);
    printPlotThroughDialog(this, printer);
}

// No step is given, so Qwt works one out from the range, and the step passed to the constructor no
// longer applies.
void DynaPlot::setXScale(double min, double max)
{
    setAxisScale(QwtPlot::xBottom, min, max);
    replot();
}

void DynaPlot::setYScale(double min, double max)
{
    setAxisScale(QwtPlot::yLeft, min, max);
    replot();
}

void DynaPlot::setCanvasBackground(const QColor &colour)
{
    // Must stay qualified: the plain name would call this method again without end.
    QwtPlot::setCanvasBackground(colour);
    replot();
}

// Only observes: the event always goes on to the base class, so the axis widget still lays itself
// out.
bool DynaPlot::eventFilter(QObject *object, QEvent *event)
{
    QwtScaleWidget *left = axisWidget(QwtPlot::yLeft);
    if (event->type() == QEvent::Resize && object == left) {
        const QSize size = static_cast<QResizeEvent *>(event)->size();
        const int margin = left->margin();
        const int start = left->startBorderDist();
        const int end = left->endBorderDist();
        // Centres the bar in the margin with 2 pixels free on each side: for a width of 50 and a
        // margin of 10, x is 42 and w is 6.
        const int x = size.width() - margin + 2;
        const int y = start;
        const int w = margin - 4;
        // Leaves out the border distances at both ends, so the bar is as long as the scale itself
        // and not the whole widget.
        const int h = size.height() - start - end;
        qDebug() << "Object axisWidget(yLeft)";
        qDebug() << "size.width" << size.width();
        qDebug() << "size.height" << size.height();
        qDebug() << "margin" << 2;
        qDebug() << "scaleWidget->margin" << margin;
        qDebug() << "scaleWidget->startBorderDist()" << start;
        qDebug() << "scaleWidget->endBorderDist()" << end;
        qDebug() << "x=" << x << " y=" << y << " w=" << w << " h=" << h;
        leftBar->setGeometry(x, y, w, h);
    }
    return QwtPlot::eventFilter(object, event);
}

} // namespace vyrgraph
