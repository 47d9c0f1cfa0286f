/*
 * Plots emitted against ambient light as two straight lines, red and green, each between two
 * points taken from spin boxes. Two gb30 spin boxes give the ambient values shared by both curves,
 * gb28 the red levels and gb29 the green ones. A change does not move existing points: adjustCurve
 * has the curve's two series deleted and built anew, then puts them back into the chart. The axes
 * must be in the chart before the first drawing, since the series are attached to them.
 */
#include "luminosity.h"

#include "chartviewsetup.h"

#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

using namespace QtCharts;

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kAxisTitle(0, 255, 0);
constexpr qreal kMarkerSize = 7;
// Every 500 lux: the labels of a closer grid do not fit between their ticks and are elided.
constexpr int kAmbientTicks = 7;
constexpr int kEmittedTicks = 9;

// The ticks are spread evenly from 0 to maximum, both ends included: 7 ticks over 0 to 3000 stand
// 500 apart.
QValueAxis *createAxis(const QString &title, int maximum, int ticks, const QString &labelFormat)
{
    auto *axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setTitleBrush(kAxisTitle);
    axis->setRange(0, maximum);
    axis->setTickAnchor(0);
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTickCount(ticks);
    axis->setLabelFormat(labelFormat);
    return axis;
}

} // namespace

Luminosity::Luminosity(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    createRed();
    createGreen();

    m_chart = new QChart;
    // Set before the series are added, because changing the theme overwrites the look of those
    // already in the chart.
    m_chart->setTheme(QChart::ChartThemeDark);
    m_chart->legend()->hide();
    m_chart->addSeries(m_red.line);
    m_chart->addSeries(m_green.line);
    // The ranges come from the spin boxes' limits, so every value the user can set fits.
    // The emitted levels keep two spaces of room from the curves.
    m_ambientAxis = createAxis(tr("Luminosité ambiante"), gb30_spinBox_2->maximum(), kAmbientTicks, QStringLiteral("%d"));
    m_emittedAxis = createAxis(tr("Luminosité émise"), qMax(gb29_spinBox_1->maximum(), gb28_spinBox_1->maximum()),
                               kEmittedTicks, QStringLiteral("%d  "));
    m_chart->addAxis(m_ambientAxis, Qt::AlignBottom);
    m_chart->addAxis(m_emittedAxis, Qt::AlignLeft);
    showChartInView(luminosity_view, m_chart);
    luminosity_view->setRenderHint(QPainter::Antialiasing);

    connect(gb28_spinBox_1, SIGNAL(valueChanged(int)), this, SLOT(adjustRedCurve()));
    connect(gb28_spinBox_2, SIGNAL(valueChanged(int)), this, SLOT(adjustRedCurve()));
    connect(gb28_checkBox_1, SIGNAL(stateChanged(int)), this, SLOT(adjustRedCurve()));
    connect(gb29_spinBox_1, SIGNAL(valueChanged(int)), this, SLOT(adjustGreenCurve()));
    connect(gb29_spinBox_2, SIGNAL(valueChanged(int)), this, SLOT(adjustGreenCurve()));
    connect(gb29_checkBox_1, SIGNAL(stateChanged(int)), this, SLOT(adjustGreenCurve()));
    // Both curves take their ambient values from these two boxes, so each box is connected to both
    // slots.
    connect(gb30_spinBox_1, SIGNAL(valueChanged(int)), this, SLOT(adjustRedCurve()));
    connect(gb30_spinBox_2, SIGNAL(valueChanged(int)), this, SLOT(adjustRedCurve()));
    connect(gb30_spinBox_1, SIGNAL(valueChanged(int)), this, SLOT(adjustGreenCurve()));
    connect(gb30_spinBox_2, SIGNAL(valueChanged(int)), this, SLOT(adjustGreenCurve()));
    connect(gb30_pushButton_1, SIGNAL(clicked()), this, SLOT(reset()));
    connect(gb30_pushButton_2, SIGNAL(clicked()), this, SLOT(accept()));
    connect(gb30_pushButton_3, SIGNAL(clicked()), this, SLOT(reject()));

    // Only the first drawing is animated.
    m_chart->setAnimationOptions(QChart::AllAnimations);
    adjustRedCurve();
    adjustGreenCurve();
    m_chart->setAnimationOptions(QChart::NoAnimation);
}

// The series are deleted one by one, as removeSeries hands them to the caller. The chart goes
// while its view still exists, so it leaves the view's scene by itself and is not deleted twice.
Luminosity::~Luminosity()
{
    const QList<QAbstractSeries *> series = m_chart->series();
    for (QAbstractSeries *one : series) {
        m_chart->removeSeries(one);
        delete one;
    }
    delete m_chart;
}

// Replaces both series by empty ones that are not yet in the chart. The old pointers are deleted,
// so they must be null on the first call.
void Luminosity::createCurve(CurveSeries &curve, const QColor &colour, const QString &name)
{
    // A deleted series leaves its chart by itself.
    delete curve.line;
    delete curve.points;
    curve.line = new QLineSeries;
    curve.line->setColor(colour);
    curve.line->setName(name);
    curve.points = new QScatterSeries;
    curve.points->setMarkerSize(kMarkerSize);
    curve.points->setColor(curve.line->color());
}

void Luminosity::createGreen()
{
    createCurve(m_green, kGreen, QStringLiteral("green_luminosity_curve"));
}

void Luminosity::createRed()
{
    createCurve(m_red, kRed, QStringLiteral("red_luminosity_curve"));
}

void Luminosity::adjustCurve(CurveSeries &curve, void (Luminosity::*create)(), const QSpinBox *low,
                             const QSpinBox *high, const QCheckBox *visible)
{
    // Re-creating takes the old series out of the chart and deletes them.
    (this->*create)();

    // Drawn as set: a minimum above its maximum gives a falling line.
    if (visible->isChecked()) {
        // With the values of reset the line runs from (50, 20) to (3000, 800), ambient light
        // first.
        const QPointF first(gb30_spinBox_1->value(), low->value());
        const QPointF second(gb30_spinBox_2->value(), high->value());
        curve.line->append(first);
        curve.line->append(second);
        curve.points->append(first);
        curve.points->append(second);
    }
    // A hidden curve keeps its two empty series in the chart.
    for (QXYSeries *series : {static_cast<QXYSeries *>(curve.line), static_cast<QXYSeries *>(curve.points)}) {
        // An axis can only be attached to a series the chart already holds.
        m_chart->addSeries(series);
        series->attachAxis(m_ambientAxis);
        series->attachAxis(m_emittedAxis);
    }
}

void Luminosity::adjustRedCurve()
{
    adjustCurve(m_red, &Luminosity::createRed, gb28_spinBox_1, gb28_spinBox_2, gb28_checkBox_1);
}

void Luminosity::adjustGreenCurve()
{
    adjustCurve(m_green, &Luminosity::createGreen, gb29_spinBox_1, gb29_spinBox_2, gb29_checkBox_1);
}

// The axes keep their ranges; only the curves are rebuilt.
void Luminosity::adjustXScale()
{
    adjustRedCurve();
    adjustGreenCurve();
}

// Each value that changes redraws its curve through the connections; gb30_spinBox_3 has none here.
// The check boxes are left alone, so a hidden curve stays hidden, and two shown curves end up on
// the same line.
void Luminosity::reset()
{
    gb28_spinBox_1->setValue(20);
    gb28_spinBox_2->setValue(800);
    gb29_spinBox_1->setValue(20);
    gb29_spinBox_2->setValue(800);
    gb30_spinBox_1->setValue(50);
    gb30_spinBox_2->setValue(3000);
    gb30_spinBox_3->setValue(50);
}
