#include "timeaxis.h"

#include <cmath>

#include <qwt_scale_div.h>
#include <qwt_scale_map.h>
#include <qwt_text.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPalette>

namespace vyrgraph {

namespace {
const char *const trackerDateFormat = "dd/MM/yy hh:mm";
// Free pixels between two labels of the time axis.
const double minimumLabelGap = 6;
}

QDateTime axisDateTime(double value)
{
    // Far outside any date a sign records: held at the bound rather than converted blindly.
    const double limit = 1e15;
    const double clamped = std::isfinite(value) ? qBound(-limit, value, limit) : 0.0;
    return QDateTime::fromSecsSinceEpoch(qint64(clamped));
}

DayScaleDraw::DayScaleDraw()
{
    setTickLength(QwtScaleDiv::MajorTick, 12);
    setTickLength(QwtScaleDiv::MediumTick, 8);
    setTickLength(QwtScaleDiv::MinorTick, 4);
    setLabelAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setSpacing(12);
}

QwtText DayScaleDraw::label(double value) const
{
    const QDateTime when = axisDateTime(value);
    const QwtScaleDiv &div = scaleDiv();
    const bool major = div.ticks(QwtScaleDiv::MajorTick).contains(value);
    const bool medium = div.ticks(QwtScaleDiv::MediumTick).contains(value);

    QwtText text;
    if (major) {
        text = QwtText(when.toString("dd/MM/yy\nhh:mm"));
        text.setColor(Qt::darkBlue);
        return text;
    }
    if (medium && m_timeScale == YEAR_SCALE)
        text = QwtText(when.toString("dd/MM/yy"));
    else
        text = QwtText(when.toString("hh:mm"));
    text.setColor(Qt::black);
    return text;
}

void DayScaleDraw::draw(QPainter *painter, const QPalette &palette) const
{
    QwtScaleDraw::draw(painter, palette);
    if (!hasComponent(QwtAbstractScaleDraw::Labels))
        return;

    painter->save();
    painter->setPen(palette.color(QPalette::Text));
    painter->setFont(QFont("Arial", 6));
    const QwtScaleDiv &div = scaleDiv();
    for (double tick : div.ticks(QwtScaleDiv::MediumTick)) {
        if (div.contains(tick))
            drawLabel(painter, tick);
    }
    painter->restore();
}

bool DayScaleDraw::isLabelled(double value, const QFont &font) const
{
    if (m_timeScale != MONTH_SCALE)
        return true;
    const int day = scaleDiv().ticks(QwtScaleDiv::MajorTick).indexOf(value);
    return day < 0 || day % dayLabelStep(font) == 0;
}

int DayScaleDraw::dayLabelStep(const QFont &font) const
{
    const QList<double> days = scaleDiv().ticks(QwtScaleDiv::MajorTick);
    if (days.size() < 2)
        return 1;
    const double dayWidth = qAbs(scaleMap().transform(days.at(1)) - scaleMap().transform(days.at(0)));
    const double labelWidth = labelSize(font, days.first()).width() + minimumLabelGap;
    for (int step : {1, 2, 3})
        if (step * dayWidth >= labelWidth)
            return step;
    return 7;
}

void DayScaleDraw::drawLabel(QPainter *painter, double value) const
{
    if (isLabelled(value, painter->font()))
        QwtScaleDraw::drawLabel(painter, value);
}

QwtText vertScaleDraw::label(double value) const
{
    return QwtText(QString("%1").arg(value));
}

Grid::Grid()
{
    const auto dottedPen = [](const QColor &colour) {
        return QPen(QBrush(colour, Qt::SolidPattern), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    };
    setMajorPen(dottedPen(Qt::darkBlue));
    setMinorPen(dottedPen(Qt::darkCyan));
}

void Grid::updateScaleDiv(const QwtScaleDiv &xDiv, const QwtScaleDiv &yDiv)
{
    QwtScaleDiv mediumAsMajor(xDiv.lowerBound(), xDiv.upperBound());
    mediumAsMajor.setTicks(QwtScaleDiv::MinorTick, xDiv.ticks(QwtScaleDiv::MinorTick));
    mediumAsMajor.setTicks(QwtScaleDiv::MediumTick, xDiv.ticks(QwtScaleDiv::MediumTick));
    mediumAsMajor.setTicks(QwtScaleDiv::MajorTick, xDiv.ticks(QwtScaleDiv::MediumTick));
    QwtPlotGrid::updateScaleDiv(mediumAsMajor, yDiv);
}

Picker::Picker(int xAxis, int yAxis, RubberBand rubberBand, DisplayMode displayMode, QWidget *canvas,
               const QString &unitsText)
    : QwtPlotPicker(xAxis, yAxis, rubberBand, displayMode, canvas)
    , m_unitsText(unitsText)
{
}

QwtText Picker::trackerTextF(const QPointF &pos) const
{
    return QwtText(axisDateTime(pos.x()).toString(trackerDateFormat)
                   + QString(" %1 %2").arg(pos.y(), 0, 'f', 2).arg(m_unitsText));
}

PickerV::PickerV(int xAxis, int yAxis, RubberBand rubberBand, DisplayMode displayMode, QWidget *canvas)
    : QwtPlotPicker(xAxis, yAxis, rubberBand, displayMode, canvas)
{
}

QwtText PickerV::trackerTextF(const QPointF &pos) const
{
    return QwtText(axisDateTime(pos.x()).toString(trackerDateFormat)
                   + QCoreApplication::translate("PickerV", " %1 véhicules/h").arg(pos.y(), 0, 'f', 2));
}

} // namespace vyrgraph
