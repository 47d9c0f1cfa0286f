/*
 * Lets the user edit a high and a low luminosity curve of seven points each and draws them in one
 * chart per colour. setCurrent loads the pair of a display and colour into working copies and the
 * spin boxes; adjustHighLowCurve takes the boxes back into the copies, stores them and redraws.
 * Tabs and radio buttons lead to setCurrent through checkValues. m_ready holds back the redraw
 * while the boxes are being filled.
 */
#include "advluminosity.h"

#include "chartviewsetup.h"

#include <QDebug>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

using namespace QtCharts;

namespace {

constexpr std::array<int, 7> kHighReset{{10, 20, 30, 40, 50, 60, 70}};
constexpr std::array<int, 7> kLowReset{{5, 10, 15, 20, 25, 30, 35}};
const QColor kHighColour(255, 0, 0);
const QColor kLowColour(0, 255, 0);
const QColor kAxisTitle(26, 140, 48);
constexpr qreal kMarkerSize = 7;
constexpr int kTextDisplay = 0;
constexpr int kNumericDisplay = 1;
constexpr int kAmber = 2;
constexpr int kAmberTab = 2;
// 11 ticks over 0 to 100 put one at every 10 percent.
constexpr int kPowerTicks = 11;

void setSpinBoxes(const std::array<QSpinBox *, 7> &boxes, const std::array<int, 7> &values)
{
    for (size_t k = 0; k < boxes.size(); ++k)
        boxes[k]->setValue(values[k]);
}

// Point k of a curve into spin box k; a point the curve lacks is added as 0.
void showCurve(const std::array<QSpinBox *, 7> &boxes, QorvFrame::LuminosityCurve &curve)
{
    for (size_t k = 0; k < boxes.size(); ++k)
        boxes[k]->setValue(curve[AdvLuminosity::kPointKeys[k]]);
}

// The reverse of showCurve: box k belongs to the key kPointKeys[k], so both directions must use
// the same box order.
void takeCurve(const std::array<QSpinBox *, 7> &boxes, QorvFrame::LuminosityCurve &curve)
{
    for (size_t k = 0; k < boxes.size(); ++k)
        curve[AdvLuminosity::kPointKeys[k]] = boxes[k]->value();
}

void styleTitle(QAbstractAxis *axis, const QString &title)
{
    axis->setTitleText(title);
    axis->setTitleFont(QFont(QStringLiteral("arial"), 8, QFont::Bold));
    axis->setTitleBrush(kAxisTitle);
}

} // namespace

AdvLuminosity::AdvLuminosity(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    reset();

    m_redChart = createChart();
    m_greenChart = createChart();
    m_amberChart = createChart();
    gb40_tabWidget->setCurrentIndex(0);
    const std::array<QPair<QChartView *, QChart *>, 3> views{
        {{gb40_widget_1, m_redChart}, {gb40_widget_2, m_greenChart}, {gb40_widget_3, m_amberChart}}};
    for (const auto &view : views) {
        showChartInView(view.first, view.second);
        view.first->setRenderHint(QPainter::Antialiasing);
    }

    // These connections come after reset and the tab selection above, so neither of them runs the
    // slots during construction.
    connect(gb41_checkBox_1, SIGNAL(stateChanged(int)), this, SLOT(hideShow(int)));
    for (QSpinBox *box : highSpinBoxes())
        connect(box, SIGNAL(valueChanged(int)), this, SLOT(adjustHighLowCurve()));
    connect(gb42_checkBox_1, SIGNAL(stateChanged(int)), this, SLOT(hideShow(int)));
    for (QSpinBox *box : lowSpinBoxes())
        connect(box, SIGNAL(valueChanged(int)), this, SLOT(adjustHighLowCurve()));
    connect(gb40_pushButton_1, SIGNAL(clicked()), this, SLOT(reset()));
    connect(gb40_pushButton_2, SIGNAL(clicked()), this, SLOT(accept()));
    connect(gb40_pushButton_3, SIGNAL(clicked()), this, SLOT(reject()));
    connect(gb40_tabWidget, SIGNAL(currentChanged(int)), this, SLOT(checkValues()));
    // clicked comes from the user only, not from setChecked in code, so switching a button in code
    // does not load other curves.
    connect(gb40_radioButton_1, SIGNAL(clicked(bool)), this, SLOT(checkValues()));
    connect(gb40_radioButton_2, SIGNAL(clicked(bool)), this, SLOT(checkValues()));
}

AdvLuminosity::~AdvLuminosity()
{
    // The charts go before the views that show them.
    delete m_redChart;
    delete m_greenChart;
    delete m_amberChart;
    m_redChart = m_greenChart = m_amberChart = nullptr;
}

// The position in the array is the point number: it pairs a box with its entry in kPointKeys and
// in the reset values, so the order must not change.
std::array<QSpinBox *, 7> AdvLuminosity::highSpinBoxes() const
{
    return {{gb41_spinBox_1, gb41_spinBox_2, gb41_spinBox_3, gb41_spinBox_4, gb41_spinBox_5, gb41_spinBox_6,
             gb41_spinBox_7}};
}

std::array<QSpinBox *, 7> AdvLuminosity::lowSpinBoxes() const
{
    return {{gb42_spinBox_1, gb42_spinBox_2, gb42_spinBox_3, gb42_spinBox_4, gb42_spinBox_5, gb42_spinBox_6,
             gb42_spinBox_7}};
}

QChart *AdvLuminosity::createChart()
{
    auto *chart = new QChart;
    chart->setTheme(QChart::ChartThemeDark);
    chart->legend()->hide();

    // A logarithmic axis cannot start at 0: it keeps its lower bound of 1.
    auto *ambient = new QLogValueAxis;
    ambient->setBase(10);
    styleTitle(ambient, tr("Eclairement extérieur (en Lux)"));
    ambient->setMax(100000);
    ambient->setLabelFormat(QStringLiteral("%d  "));

    auto *power = new QValueAxis;
    styleTitle(power, tr("Puissance d'affichage (%)"));
    power->setRange(0, 100);
    power->setTickAnchor(0);
    power->setTickType(QValueAxis::TicksFixed);
    power->setTickCount(kPowerTicks);
    power->setLabelFormat(QStringLiteral("%d  "));

    // The chart takes ownership of both axes. No pointer is kept, because adjustHighLowCurve finds
    // them again as the first horizontal and the first vertical axis.
    chart->addAxis(ambient, Qt::AlignBottom);
    chart->addAxis(power, Qt::AlignLeft);
    return chart;
}

// The text display has amber curves only, so the colour passed in is ignored for it and the amber
// tab is brought forward at the end.
void AdvLuminosity::setCurrent(int display, int colour)
{
    // Each setValue below may emit valueChanged. Without this flag the first changed box would
    // make adjustHighLowCurve read all fourteen, and the boxes not yet filled would put the
    // previous selection's values into the new curves.
    m_ready = false;
    qDebug() << "SetCurrent device=" << display << "color=" << colour;
    // -1 stands for nothing loaded yet. Otherwise the pair is stored under its old display and
    // colour, before those members change.
    if (m_currentDisplay != -1)
        saveCurrentCurves();

    m_currentHigh.clear();
    m_currentLow.clear();
    m_currentDisplay = display;
    if (display == kTextDisplay) {
        m_currentHigh = textHighCurves[kAmber];
        m_currentLow = textLowCurves[kAmber];
        m_currentColour = kAmber;
    } else {
        m_currentHigh = numericHighCurves[colour];
        m_currentLow = numericLowCurves[colour];
        m_currentColour = colour;
    }
    showCurve(highSpinBoxes(), m_currentHigh);
    showCurve(lowSpinBoxes(), m_currentLow);

    m_ready = true;
    // The redraws held back while filling are made up for by this one call.
    adjustHighLowCurve();
    // Comes last because coming from another tab emits currentChanged, which runs checkValues and
    // then this method again. The second pass finds the amber tab already current, so no further
    // signal follows.
    if (display == kTextDisplay)
        gb40_tabWidget->setCurrentIndex(kAmberTab);
}

// Stores the working pair under the current display and colour. With any other display number,
// such as the initial -1, nothing is written.
void AdvLuminosity::saveCurrentCurves()
{
    if (m_currentDisplay == kTextDisplay) {
        textHighCurves[kAmber] = m_currentHigh;
        textLowCurves[kAmber] = m_currentLow;
    } else if (m_currentDisplay == kNumericDisplay) {
        numericHighCurves[m_currentColour] = m_currentHigh;
        numericLowCurves[m_currentColour] = m_currentLow;
    }
}

void AdvLuminosity::adjustHighLowCurve()
{
    if (!m_ready)
        return;
    QChart *chart = nullptr;
    switch (m_currentColour) {
    case 0:
        chart = m_redChart;
        break;
    case 1:
        chart = m_greenChart;
        break;
    case kAmber:
        chart = m_amberChart;
        break;
    default:
        qWarning() << "Couleur inconnue - impossible de dessiner le graphique";
        break;
    }
    // Leaving before the boxes are read keeps the working and stored curves unchanged for an
    // unknown colour.
    if (!chart) {
        qWarning() << "Missing curve reference - ignore";
        return;
    }

    takeCurve(highSpinBoxes(), m_currentHigh);
    takeCurve(lowSpinBoxes(), m_currentLow);
    saveCurrentCurves();

    // Deletes the old series but leaves the axes in the chart, so the new series can be attached
    // to them.
    chart->removeAllSeries();
    QAbstractAxis *x = chart->axes(Qt::Horizontal).value(0);
    QAbstractAxis *y = chart->axes(Qt::Vertical).value(0);
    // An unticked box only hides its curve; the values were stored above all the same.
    if (gb41_checkBox_1->isChecked())
        drawCurve(chart, x, y, m_currentHigh, kHighColour);
    if (gb42_checkBox_1->isChecked())
        drawCurve(chart, x, y, m_currentLow, kLowColour);
}

void AdvLuminosity::drawCurve(QChart *chart, QAbstractAxis *x, QAbstractAxis *y,
                              const QorvFrame::LuminosityCurve &curve, const QColor &colour)
{
    auto *line = new QLineSeries;
    line->setColor(colour);
    auto *points = new QScatterSeries;
    points->setMarkerSize(kMarkerSize);
    points->setColor(colour);
    // The key is the x value, ambient light in lux, and the value is the display power in percent.
    for (auto it = curve.constBegin(); it != curve.constEnd(); ++it) {
        line->append(it.key(), it.value());
        points->append(it.key(), it.value());
    }
    // A series has to be in the chart before an axis of that chart can be attached. addSeries also
    // hands its ownership to the chart, so the next removeAllSeries frees it.
    for (QXYSeries *series : {static_cast<QXYSeries *>(line), static_cast<QXYSeries *>(points)}) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

// Changes only the pair on show; the curves of other displays and colours keep their values. After
// construction each box that really changes emits valueChanged, and so the slot stores and redraws
// the curves.
void AdvLuminosity::reset()
{
    setSpinBoxes(highSpinBoxes(), kHighReset);
    setSpinBoxes(lowSpinBoxes(), kLowReset);
}

void AdvLuminosity::hideShow(int)
{
    // The new state is not needed as an argument, since the redraw asks both check boxes itself.
    adjustHighLowCurve();
}

void AdvLuminosity::checkValues()
{
    // With the text display chosen, a click on the red tab ends in setCurrent(0, 0), which loads
    // the amber curves and switches back to the amber tab.
    const int display = gb40_radioButton_1->isChecked() ? kNumericDisplay : kTextDisplay;
    const QString page = gb40_tabWidget->currentWidget()->objectName();
    int colour = kAmber;
    // Pages are told apart by object name, so renaming one in the form breaks the match; an
    // unknown name counts as amber.
    if (page == QLatin1String("gb40_tabWidget_1")) {
        colour = 0;
        qDebug() << "Couleur rouge";
    } else if (page == QLatin1String("gb40_tabWidget_2")) {
        colour = 1;
        qDebug() << "Couleur verte";
    } else {
        qDebug() << "Couleur ambre";
    }
    saveCurrentCurves();
    setCurrent(display, colour);
}
