/*
 * Draws the time axis, grid and tracker texts of Qwt plots whose x values are seconds since the
 * epoch. DayScaleDraw::draw() first asks labelledTicks() which labels have room, then lets the
 * base class paint the axis with the chosen major labels, and adds the medium ones itself. The
 * choice is measured in pixels through the current scale map, so it changes with the axis length
 * and the font. The grid and the pickers are independent of it; the pickers share axisDateTime()
 * with the axis labels.
 */
#include "timeaxis.h"

#include <algorithm>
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
    // Casting a NaN or a double beyond the range of qint64 is undefined, so non-finite values
    // become 0, the epoch, and the others are clamped before the cast.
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
    // Exact comparison of doubles: it holds for values taken from this same division. A tick in
    // both lists counts as major.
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
    // Settled before the base draw, which calls drawLabel() for the major ticks and so needs
    // m_drawnMajors filled. The painter's font at this point is the one the major labels are
    // measured in.
    const QList<double> labelled = labelledTicks(painter->font());
    const QList<double> majors = scaleDiv().ticks(QwtScaleDiv::MajorTick);
    m_drawnMajors.clear();
    QList<double> mediums;
    for (double tick : labelled)
        (majors.contains(tick) ? m_drawnMajors : mediums) << tick;
    QwtScaleDraw::draw(painter, palette);
    if (!hasComponent(QwtAbstractScaleDraw::Labels))
        return;

    // The base class labels major ticks only. The medium labels call QwtScaleDraw::drawLabel by
    // name, since the override would drop them for not being in m_drawnMajors.
    painter->save();
    painter->setPen(palette.color(QPalette::Text));
    painter->setFont(mediumLabelFont());
    for (double tick : mediums)
        QwtScaleDraw::drawLabel(painter, tick);
    painter->restore();
}

// Used both to measure the medium labels and to paint them; with two different fonts the computed
// gaps would not be those on screen.
QFont DayScaleDraw::mediumLabelFont()
{
    return QFont(QStringLiteral("Arial"), 6);
}

namespace {
// The ticks of one kind inside the division, each once, in ascending order.
QList<double> ticksInside(const QwtScaleDiv &div, QwtScaleDiv::TickType type)
{
    QList<double> ticks;
    for (double tick : div.ticks(type))
        if (div.contains(tick))
            ticks << tick;
    // std::unique removes only adjacent duplicates, so the sort must come first; the label fitting
    // also relies on this order.
    std::sort(ticks.begin(), ticks.end());
    ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
    return ticks;
}

// The skips tried in turn: whole multiples of the division's own periods (hours, days,
// weeks, months), then doubling.
QList<int> labelSteps(int kind)
{
    switch (kind) {
    case DAY_SCALE:
        return {1, 2, 3, 6};
    case YEAR_SCALE:
        return {1, 2, 3, 4, 6, 12};
    default:
        return {1, 2, 3, 7, 14, 28};
    }
}
} // namespace

// labelRect() is relative to the tick, so the tick's pixel position is added: a tick at 100 with a
// rectangle from -20, 40 wide, covers 80 to 120.
DayScaleDraw::Extent DayScaleDraw::extentOf(double value, const QFont &font) const
{
    const double at = scaleMap().transform(value);
    const QRectF rect = labelRect(font, value);
    return {at + rect.left(), at + rect.left() + rect.width()};
}

// The axis's last major tick may stand off the monthly or daily pattern (the year division
// ends two days after the data): the step is chosen over the others, and the last one is
// labelled only on the pattern and clear of the label before it.
QList<double> DayScaleDraw::labelledMajors(const QList<double> &majors, const QFont &font) const
{
    if (majors.size() < 2)
        return majors;
    QVector<Extent> extents;
    for (double tick : majors)
        extents << extentOf(tick, font);
    const auto clear = [&extents](int left, int right) {
        return extents.at(right).left - extents.at(left).right >= minimumLabelGap;
    };
    // Index of the last major tick, which takes no part in choosing the step.
    const int regular = majors.size() - 1;
    QList<int> steps = labelSteps(m_timeScale);
    // Ensures one step that reaches past the regular ticks. It has no pair to compare and
    // therefore fits, so the search below finds a step however narrow the axis is. With 40 regular
    // ticks, 28 is followed by 56.
    while (steps.last() < regular)
        steps << steps.last() * 2;
    int step = steps.last();
    for (int candidate : steps) {
        bool fits = true;
        for (int i = candidate; i < regular && fits; i += candidate)
            fits = clear(i - candidate, i);
        if (fits) {
            step = candidate;
            break;
        }
    }
    QList<double> labelled;
    int last = 0;
    for (int i = 0; i < regular; i += step) {
        labelled << majors.at(i);
        last = i;
    }
    // With 8 majors and a step of 2, ticks 0, 2, 4 and 6 are labelled and 7 is off the pattern.
    // With 7 majors, 0, 2 and 4 are labelled, and 6 too if it clears 4.
    if (regular % step == 0 && clear(last, regular))
        labelled << majors.at(regular);
    return labelled;
}

// Majors claim their room first, then the medium ticks are tried in ascending order, each kept
// only if it clears every labelled major and the last medium kept. Earlier mediums need no check,
// as they lie further off in the same direction.
QList<double> DayScaleDraw::labelledTicks(const QFont &font) const
{
    const QwtScaleDiv &div = scaleDiv();
    const QList<double> majors = ticksInside(div, QwtScaleDiv::MajorTick);
    QList<double> labelled = labelledMajors(majors, font);
    QVector<Extent> taken;
    for (double tick : labelled)
        taken << extentOf(tick, font);

    const QFont small = mediumLabelFont();
    bool haveMedium = false;
    Extent previous{0, 0};
    for (double tick : ticksInside(div, QwtScaleDiv::MediumTick)) {
        if (majors.contains(tick))
            continue; // labelled, if at all, as the major tick it also is
        const Extent extent = extentOf(tick, small);
        const auto apart = [&extent](const Extent &other) {
            return extent.left - other.right >= minimumLabelGap || other.left - extent.right >= minimumLabelGap;
        };
        if ((haveMedium && !apart(previous)) || !std::all_of(taken.cbegin(), taken.cend(), apart))
            continue;
        labelled << tick;
        previous = extent;
        haveMedium = true;
    }
    // The mediums were appended after the majors, so the ascending order has to be restored.
    std::sort(labelled.begin(), labelled.end());
    return labelled;
}

bool DayScaleDraw::isLabelled(double value, const QFont &font) const
{
    const QList<double> majors = ticksInside(scaleDiv(), QwtScaleDiv::MajorTick);
    return !majors.contains(value) || labelledMajors(majors, font).contains(value);
}

void DayScaleDraw::drawLabel(QPainter *painter, double value) const
{
    // Drops the text of majors without room; their tick marks are still drawn by the base class.
    if (m_drawnMajors.contains(value))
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

// QwtPlotGrid draws its main lines on major ticks, so the medium ticks are passed in that place
// and take the major pen. A major tick of the axis gets no main line unless it is a medium tick
// too. The y division passes unchanged.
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
    // The context is named outright because PickerV has no Q_OBJECT, and tr() would look under a
    // base class's name.
    return QwtText(axisDateTime(pos.x()).toString(trackerDateFormat)
                   + QCoreApplication::translate("PickerV", " %1 véhicules/h").arg(pos.y(), 0, 'f', 2));
}

} // namespace vyrgraph
