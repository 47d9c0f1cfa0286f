/*
 * Watches the scale widgets of a plot through an event filter and converts a mouse press on one of
 * them into a value of that scale. The press position is tested against the backbone rectangle and
 * then passed through the scale's own map. The result stays in m_lastValue until the next press
 * that hits; a miss leaves it unchanged.
 */
#include "scalepicker.h"

#include <qwt_plot.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>

#include <QMouseEvent>

namespace vyrgraph {

namespace {
const int pickTolerance = 10;
}

ScalePicker::ScalePicker(QwtPlot *plot)
    : QObject(plot)
{
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (QwtScaleWidget *scale = plot->axisWidget(axis))
            scale->installEventFilter(this);
    }
}

bool ScalePicker::eventFilter(QObject *object, QEvent *event)
{
    // The class test must come before the cast, as the filter can be installed on other objects
    // too.
    if (event->type() == QEvent::MouseButtonPress && object->inherits("QwtScaleWidget")) {
        mouseClicked(static_cast<const QwtScaleWidget *>(object), static_cast<QMouseEvent *>(event)->pos());
        return true;
    }
    return QObject::eventFilter(object, event);
}

void ScalePicker::mouseClicked(const QwtScaleWidget *scale, const QPoint &pos)
{
    const QRect near = scaleRect(scale).adjusted(-pickTolerance, -pickTolerance, pickTolerance, pickTolerance);
    if (!near.contains(pos))
        return;
    const QwtScaleMap map = scale->scaleDraw()->scaleMap();
    switch (scale->alignment()) {
    case QwtScaleDraw::BottomScale:
    case QwtScaleDraw::TopScale:
        m_lastValue = map.invTransform(pos.x());
        break;
    case QwtScaleDraw::LeftScale:
    case QwtScaleDraw::RightScale:
        m_lastValue = map.invTransform(pos.y());
        break;
    }
    m_hasValue = true;
}

// Computes the strip of the major ticks in widget coordinates, without the border distances at
// both ends. For a bottom scale 400 wide with margin 4, tick length 8 and borders of 20, it is
// QRect(20, 4, 360, 8); mouseClicked() then widens it by the tolerance.
QRect ScalePicker::scaleRect(const QwtScaleWidget *scale) const
{
    const int b = scale->margin();
    const int t = int(scale->scaleDraw()->tickLength(QwtScaleDiv::MajorTick));
    const int s = scale->startBorderDist();
    const int e = scale->endBorderDist();
    const int w = scale->width();
    const int h = scale->height();
    switch (scale->alignment()) {
    case QwtScaleDraw::BottomScale:
        return QRect(s, b, w - s - e, t);
    case QwtScaleDraw::TopScale:
        return QRect(s, h - b - t, w - s - e, t);
    case QwtScaleDraw::LeftScale:
        return QRect(w - b - t, s, t, h - s - e);
    case QwtScaleDraw::RightScale:
        return QRect(b, s, t, h - s - e);
    }
    return QRect();
}

} // namespace vyrgraph
