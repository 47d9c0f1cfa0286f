/*
 * Paints a band that runs from the light colour to the dark one along the bar's orientation. The
 * setters store their value and call update(), and the paint event that follows draws the whole
 * widget through drawColorBar(), which can also serve another painter and rectangle.
 */
#include "colorbar.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace vyrgraph {

namespace {
// Nearest integer, halves upwards.
int roundHalfUp(double value)
{
    // Floor, not a cast, because differences can be negative: -2.7 gives -3, where casting -2.2
    // would give -2.
    return int(std::floor(value + 0.5));
}
}

ColorBar::ColorBar(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    setCursor(Qt::PointingHandCursor);
}

void ColorBar::setRange(const QColor &light, const QColor &dark)
{
    m_light = light;
    m_dark = dark;
    update();
}

void ColorBar::setLight(const QColor &light)
{
    m_light = light;
    update();
}

void ColorBar::setDark(const QColor &dark)
{
    m_dark = dark;
    update();
}

void ColorBar::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    update();
}

void ColorBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        event->accept();
}

void ColorBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawColorBar(&painter, QRect(0, 0, width(), height()));
}

void ColorBar::drawColorBar(QPainter *painter, const QRect &rect) const
{
    int hL, sL, vL, hD, sD, vD;
    m_light.getHsv(&hL, &sL, &vL);
    m_dark.getHsv(&hD, &sD, &vD);

    painter->save();
    painter->setClipRect(rect);
    painter->setClipping(true);
    // Stays visible where the sections do not reach: a width of 101 gives 50 sections, and the
    // last pixel keeps the dark colour.
    painter->fillRect(rect, m_dark);

    const bool horizontal = m_orientation == Qt::Horizontal;
    const int sections = (horizontal ? rect.width() : rect.height()) / 2;
    for (int i = 0; i < sections; ++i) {
        const QRect section = horizontal ? QRect(rect.x() + 2 * i, rect.y(), 2, rect.height())
                                         : QRect(rect.x(), rect.y() + 2 * i, rect.width(), 2);
        // Stays below 1: with 50 sections the last ratio is 0.98, so a value going from 255 to 0
        // ends at 5.
        const double ratio = double(i) / sections;
        QColor colour;
        colour.setHsv(hL + roundHalfUp(ratio * (hD - hL)), sL + roundHalfUp(ratio * (sD - sL)),
                      vL + roundHalfUp(ratio * (vD - vL)), 255);
        painter->fillRect(section, colour);
    }
    painter->restore();
}

} // namespace vyrgraph
