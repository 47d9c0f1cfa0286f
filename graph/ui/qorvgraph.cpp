/*
 * Builds a Qwt plot over time of one of two kinds, picked by the constructor: speed curves or
 * vehicle-count bars. Each build sets up axes, grid and legend, attaches the series, replots so
 * that the scales are worked out, ticks the legend entries, and only then adds zoomer and tracker.
 * A finished zoom reaches interval(), which sends the visible time range on as meantimeChanged.
 * Series keys select the colours, while a key modulo 2 selects the curve or bars that later title
 * updates reach. The plot owns its attached items; the members only refer to them.
 */
#include "qorvgraph.h"

#include "kepzoomer.h"
#include "plotprinter.h"
#include "qorhistogram.h"

#include <qwt_interval_symbol.h>
#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_intervalcurve.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_widget.h>
#include <qwt_series_data.h>
#include <qwt_text.h>

#include <QDebug>
#include <QPrinter>

namespace vyrgraph {

namespace {
const QColor titleColour(234, 103, 6);
const QColor axisTitleColour(26, 140, 48);
}

// Indexed by series key. Callers read it with value(), so a key outside 0 to 6 gives an invalid
// QColor instead of reading past the end.
const QVector<QColor> &qorvGraph::palette()
{
    static const QVector<QColor> colours{QColor(Qt::darkGreen), QColor(Qt::darkBlue), QColor(Qt::darkRed),
                                         QColor(Qt::gray),      QColor(Qt::green),    QColor(Qt::red),
                                         QColor(Qt::magenta)};
    return colours;
}

// With another kind than SpeedKind nothing is built: the plot gets no series, legend or zoomer.
qorvGraph::qorvGraph(QWidget *parent, const StatisticsSet::Curves &curves, const QMap<int, QString> &titles,
                     qint64 first, qint64 last, int filter, int vehicleDivider, int kind, bool stepped,
                     const QString &unitsText)
    : QwtPlot(parent)
    , m_fStepped(stepped)
    , m_szUnits(unitsText)
{
    Q_UNUSED(filter)
    Q_UNUSED(vehicleDivider)
    if (kind == SpeedKind)
        buildSpeedGraph(curves, titles, first, last);
}

qorvGraph::qorvGraph(QWidget *parent, const StatisticsSet::Histograms &series, const QMap<int, QString> &titles,
                     qint64 start, qint64 end, int filter, int kind, bool stepped, const QString &unitsText)
    : QwtPlot(parent)
    , m_fStepped(stepped)
    , m_szUnits(unitsText)
{
    if (kind == VehicleKind)
        buildVehicleGraph(series, titles, start, end, filter);
}

// The map does not own the bars: the plot deletes its attached items.
qorvGraph::~qorvGraph() = default;

QString qorvGraph::vehiclesTitle(int filter)
{
    // The unit stays abbreviated, so that no language needs a plural form of it.
    if (filter == 3600)
        return tr("Nombre de véhicules par heure");
    // The filter is in seconds: 7200 gives 2 h, while 5400 gives 90 min because it is not a whole
    // number of hours. The test for > 0 keeps 0 out of this branch, since 0 % 3600 is 0.
    if (filter > 0 && filter % 3600 == 0)
        return tr("Nombre de véhicules par tranche de %1 h").arg(filter / 3600);
    return tr("Nombre de véhicules par tranche de %1 min").arg(filter / 60);
}

// The speed graph creates m_kepZoomer and the vehicle graph m_zoomer; callers get whichever one is
// in use.
QwtPlotZoomer *qorvGraph::zoomer() const
{
    return m_kepZoomer ? m_kepZoomer : m_zoomer;
}

DayScaleDraw *qorvGraph::makeTimeScaleDraw() const
{
    return new DayScaleDraw;
}

void qorvGraph::applyCanvasLook()
{
    setCanvasBackground(QColor(246, 246, 246));
    if (auto *plotCanvas = qobject_cast<QwtPlotCanvas *>(canvas()))
        plotCanvas->setLineWidth(1);
}

void qorvGraph::setLeftTitle(const QString &text)
{
    QwtText title(text);
    QFont font("arial", 8);
    font.setWeight(75);
    title.setFont(font);
    title.setColor(axisTitleColour);
    setAxisTitle(QwtPlot::yLeft, title);
}

void qorvGraph::setupZoomerPens(QwtPlotZoomer *zoomer)
{
    zoomer->setRubberBandPen(QPen(Qt::red));
    zoomer->setTrackerPen(QPen(Qt::red));
    zoomer->setEnabled(true);
}

void qorvGraph::setupTrackerPens(QwtPlotPicker *picker)
{
    picker->setRubberBandPen(QPen(Qt::green));
    picker->setTrackerPen(QPen(Qt::blue));
}

void qorvGraph::insertCheckableLegend(QwtPlot::LegendPosition position)
{
    // Qwt 6.1 gives the item mode to the entries made after it is set: set it first.
    m_legend = new QwtLegend;
    m_legend->setDefaultItemMode(QwtLegendData::Checkable);
    insertLegend(m_legend, position, -1);
}

void qorvGraph::connectLegend()
{
    // Qwt 6.1 reports a ticked entry through the legend with the item's info.
    connect(m_legend, &QwtLegend::checked, this,
            [this](const QVariant &itemInfo, bool on, int) { showItem(infoToItem(itemInfo), on); });
}

void qorvGraph::checkLegendEntries()
{
    // The list runs in z order, back to front, and the item at index 0 is left as it is. Items
    // without a legend label give null from the cast and are skipped.
    const QwtPlotItemList &items = itemList();
    for (int i = 1; i < items.size(); ++i) {
        QwtPlotItem *item = items.at(i);
        auto *label = qobject_cast<QwtLegendLabel *>(m_legend->legendWidget(itemToInfo(item)));
        if (label) {
            label->setChecked(true);
            item->setVisible(true);
        }
    }
}

void qorvGraph::buildSpeedGraph(const StatisticsSet::Curves &curves, const QMap<int, QString> &titles, qint64 first,
                                qint64 last)
{
    DayScaleDraw *timeDraw = makeTimeScaleDraw();
    applyCanvasLook();
    plotLayout()->setAlignCanvasToScales(true);

    qDebug() << "Axis scale insertion";
    setAxisScaleDiv(QwtPlot::xBottom, scaleDivision(first, last));
    timeDraw->setTimeScale(m_timeScale);

    setAxisFont(QwtPlot::xBottom, QFont("arial", 7));
    setAxisFont(QwtPlot::yLeft, QFont("arial", 7));
    // The plot takes ownership of the scale draw here.
    setAxisScaleDraw(QwtPlot::xBottom, timeDraw);

    auto *speedDraw = new vertScaleDraw;
    speedDraw->setLabelAlignment(Qt::AlignVCenter);
    speedDraw->setSpacing(10);
    setAxisScaleDraw(QwtPlot::yLeft, speedDraw);
    setLeftTitle(QString("%1 %2").arg(tr("vitesse"), m_szUnits));

    qDebug() << "Legend insertion";
    (new Grid)->attach(this);

    insertCheckableLegend(QwtPlot::BottomLegend);

    qDebug() << "Curve insertion";
    // Titles are matched by position, not by key: with curves 0 and 2 and titles 0 and 1, curve 2
    // gets title 1 but the colour of its own key. A missing title becomes an empty string.
    const QList<QString> titleList = titles.values();
    int position = 0;
    for (auto it = curves.cbegin(); it != curves.cend(); ++it, ++position) {
        const QString title = titleList.value(position);
        qDebug() << "Legend=" << title << "Curve length" << it.value().size();
        insertCurve(title, it.key(), it.value(), palette().value(it.key()));
    }

    qDebug() << "Drawing curve";
    replot();
    connectLegend();
    checkLegendEntries();

    // The base is the full time range over 0 .. the auto-scaled top speed.
    const double top = axisScaleDiv(QwtPlot::yLeft).upperBound();
    // A fixed range ends auto-scaling, so the top has to be read after the replot that computed
    // it. The replot that follows applies the range before the zoomer takes the current scales as
    // its base.
    setAxisScale(QwtPlot::yLeft, 0, top);
    replot();
    m_kepZoomer = new KepZoomer(canvas());
    setupZoomerPens(m_kepZoomer);
    m_kepZoomer->setZoomBase(true);
    m_kepZoomer->setEnabled(true);

    m_picker = new Picker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOn,
                          canvas(), m_szUnits);
    setupTrackerPens(m_picker);
    connect(m_kepZoomer, &QwtPlotZoomer::zoomed, this, &qorvGraph::interval);
    qDebug() << "Curve insertion done 1";
}

void qorvGraph::buildVehicleGraph(const StatisticsSet::Histograms &series, const QMap<int, QString> &titles,
                                  qint64 start, qint64 end, int filter)
{
    applyCanvasLook();

    QwtText plotTitle(vehiclesTitle(filter));
    plotTitle.setFont(QFont("Arial", 10));
    plotTitle.setColor(titleColour);
    QwtPlot::setTitle(plotTitle);

    setAxisFont(QwtPlot::xBottom, QFont("arial", 7));
    setAxisFont(QwtPlot::yLeft, QFont("arial", 7));
    DayScaleDraw *timeDraw = makeTimeScaleDraw();
    setAxisScaleDraw(QwtPlot::xBottom, timeDraw);
    setLeftTitle(tr("Nombre de véhicules"));
    (new Grid)->attach(this);

    QwtText bottomTitle(tr("Time"));
    bottomTitle.setFont(QFont("Arial", 10));
    bottomTitle.setColor(axisTitleColour);
    setAxisTitle(QwtPlot::xBottom, bottomTitle);

    setAxisScaleDiv(QwtPlot::xBottom, scaleDivision(start, end));
    timeDraw->setTimeScale(m_timeScale);

    insertCheckableLegend(QwtPlot::RightLegend);

    qDebug() << "Curve insertion";
    const QList<QString> titleList = titles.values();
    int position = 0;
    for (auto it = series.cbegin(); it != series.cend(); ++it, ++position) {
        auto *bars = new qorHistogram(titleList.value(position), palette().value(it.key()));
        // updateHistogram() looks up only keys 0 and 1, so bars stored under other keys keep their
        // first title.
        m_histograms[it.key()] = bars;
        QVector<QwtIntervalSample> samples;
        samples.reserve(it.value().size());
        for (const IntervalSample &sample : it.value())
            samples.append(QwtIntervalSample(sample.value, sample.minValue, sample.maxValue));
        // The bars take ownership of the series data.
        bars->setData(new QwtIntervalSeriesData(samples));
        bars->attach(this);
    }

    replot();
    connectLegend();
    checkLegendEntries();

    m_zoomer = new QwtPlotZoomer(canvas(), true);
    setupZoomerPens(m_zoomer);
    m_zoomer->setZoomBase(true);
    m_zoomer->setEnabled(true);
    // zoom(0) returns to the base and emits zoomed(). The connection to interval() is made later,
    // so building the chart sends no meantimeChanged.
    m_zoomer->zoom(0);

    m_picker = new PickerV(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOn,
                           canvas());
    setupTrackerPens(m_picker);
    connect(m_zoomer, &QwtPlotZoomer::zoomed, this, &qorvGraph::interval);
}

// Hides the base class's setTitle(), so that titles set through this class get the same font and
// colour as the vehicle graph's own.
void qorvGraph::setTitle(const QString &text)
{
    QwtText title(text, QwtText::AutoText);
    title.setFont(QFont("Arial", 10));
    title.setColor(titleColour);
    QwtPlot::setTitle(title);
}

void qorvGraph::insertCurve(const QString &title, int index, const QVector<QPointF> &samples, const QColor &colour)
{
    const QPen pen(colour, 2);
    // Two slots serve all keys: 0 and 2 share slot 0, 1 and 3 share slot 1.
    const int slot = index % 2;
    qDebug() << "insertCurve #" << slot;

    // A curve already in the slot stays attached; only the newest takes new titles.
    auto *curve = new QwtPlotCurve(title);
    m_curve[slot] = curve;
    curve->setRenderHint(QwtPlotItem::RenderAntialiased);
    // Inverted draws the steps from right to left. Fitted passes the points through the curve
    // fitter, so the line is smoothed between samples.
    if (m_fStepped) {
        curve->setStyle(QwtPlotCurve::Steps);
        curve->setCurveAttribute(QwtPlotCurve::Inverted);
    } else {
        curve->setStyle(QwtPlotCurve::Lines);
        curve->setCurveAttribute(QwtPlotCurve::Fitted);
    }
    curve->setPen(pen);
    curve->setLegendAttribute(QwtPlotCurve::LegendShowLine);
    curve->setSamples(samples);
    curve->attach(this);
    replot();
}

void qorvGraph::updateCurve(const QMap<int, QString> &titles)
{
    for (auto it = titles.cbegin(); it != titles.cend(); ++it) {
        // Titles come in key order, so when two keys share a slot the higher key's title wins. An
        // empty slot is skipped.
        const int slot = it.key() % 2;
        qDebug() << "update curve" << slot << "with " << it.value();
        if (m_curve[slot])
            m_curve[slot]->setTitle(it.value());
    }
    replot();
}

void qorvGraph::updateHistogram(const QMap<int, QString> &titles)
{
    for (auto it = titles.cbegin(); it != titles.cend(); ++it) {
        const int slot = it.key() % 2;
        qDebug() << "update histogram" << slot << "with " << it.value();
        // value() returns null for an absent key and, unlike the index operator, adds no entry.
        if (qorHistogram *bars = m_histograms.value(slot))
            bars->setTitle(it.value());
    }
    replot();
}

void qorvGraph::showItem(QwtPlotItem *item, bool on)
{
    if (item)
        item->setVisible(on);
    replot();
}

// The rectangle is in axis units, with time along x. The range is sent on for each zoom, in or
// out; the vertical values go only to the debug output.
void qorvGraph::interval(QRectF rect)
{
    const QDateTime from = axisDateTime(rect.x());
    const QDateTime to = axisDateTime(rect.x() + rect.width());
    const QString top = QString::number(rect.y() + rect.height(), 'f', 2);
    qDebug() << "Informations ZOOM : "
             << from.toString("dd/MM/yy hh:mm") + QString(" Origine=%1 %2").arg(top, m_szUnits)
                    + to.toString("dd/MM/yy hh:mm") + QString(" Destination=%1 %2").arg(top, m_szUnits);
    emit meantimeChanged(from, to);
}

void qorvGraph::print()
{
    QPrinter printer(QPrinter::HighResolution);
    const QString titleText = title().text();
    // An empty title leaves the printer's document name untouched. Name, creator and orientation
    // are set before the dialog opens, so it starts from them.
    if (!titleText.isEmpty())
        printer.setDocName(printDocumentName(titleText, "qorvGraph"));
    printer.setCreator("Bode example");
    printer.setPageOrientation(QPageLayout::Landscape);

    printPlotThroughDialog(this, printer);
}

void qorvGraph::renderDocument(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    QwtPlotRenderer renderer;
    // The size is in millimetres and 85 is the resolution in dpi, so an image file comes out at
    // about 1004 by 669 pixels. The file suffix selects the format.
    renderer.renderDocument(this, fileName, QSizeF(300, 200), 85);
}

// Each call attaches a further band, and setMode() then restyles only the newest. No replot is
// requested here.
void qorvGraph::addIntervalCurve(const QString &title, const QVector<QwtIntervalSample> &samples,
                                 const QColor &colour)
{
    m_intervalCurve = new QwtPlotIntervalCurve(title);
    m_intervalCurve->setRenderHint(QwtPlotItem::RenderAntialiased);
    m_intervalCurve->setPen(QPen(Qt::white));
    // An alpha of 150 out of 255 lets what lies behind the band show through.
    QColor bandColour(colour);
    bandColour.setAlpha(150);
    m_intervalCurve->setBrush(QBrush(bandColour));
    m_intervalCurve->setStyle(QwtPlotIntervalCurve::Tube);
    m_intervalCurve->setSamples(samples);
    m_intervalCurve->attach(this);
}

void qorvGraph::setMode(int mode)
{
    // The band is created by addIntervalCurve; without it there is nothing to restyle.
    if (!m_intervalCurve)
        return;
    // Mode 1 shows a filled tube, other values a separate bar for each sample. The bars use an
    // opaque copy of the brush colour; the brush itself keeps its alpha, so going back to mode 1
    // brings the translucent tube back.
    if (mode == 1) {
        m_intervalCurve->setStyle(QwtPlotIntervalCurve::Tube);
        m_intervalCurve->setSymbol(nullptr);
        m_intervalCurve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
    } else {
        m_intervalCurve->setStyle(QwtPlotIntervalCurve::NoCurve);
        QColor opaque = m_intervalCurve->brush().color();
        opaque.setAlpha(255);
        auto *symbol = new QwtIntervalSymbol(QwtIntervalSymbol::Bar);
        symbol->setWidth(8);
        symbol->setPen(QPen(opaque));
        // The curve owns its symbol and deletes the previous one.
        m_intervalCurve->setSymbol(symbol);
        m_intervalCurve->setRenderHint(QwtPlotItem::RenderAntialiased, false);
    }
    replot();
}

// Fixes the left axis from 0 with a major step of 5, so a maximum of 100 gives 21 major ticks.
// This ends auto-scaling of that axis.
void qorvGraph::setVerticalMax(int max)
{
    m_verticalMax = max;
    setAxisScale(QwtPlot::yLeft, 0, max, 5);
}

} // namespace vyrgraph
