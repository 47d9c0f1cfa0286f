/*
 * Draws and turns a ring of fading capsules. A widget timer drives it: startAnimation() starts the
 * timer, each timerEvent() advances the angle and asks for a repaint, and paintEvent() draws the
 * ring from that angle. The timer's id doubles as the running state, so the methods that start or
 * kill the timer must keep it up to date.
 */
#include "qprogressindicator.h"

#include <QPainter>

QProgressIndicator::QProgressIndicator(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

bool QProgressIndicator::isAnimated() const
{
    // -1 stands for "no timer", a value startTimer() also returns when it fails.
    return timerId != -1;
}

bool QProgressIndicator::isDisplayedWhenStopped() const
{
    return displayedWhenStopped;
}

QSize QProgressIndicator::sizeHint() const
{
    return QSize(32, 32);
}

int QProgressIndicator::heightForWidth(int width) const
{
    return width;
}

void QProgressIndicator::startAnimation()
{
    // On a running indicator this only sends the ring back to its start; a second timer would
    // double the speed and lose the first one's id.
    currentAngle = 0;
    if (timerId == -1)
        timerId = startTimer(delay);
}

void QProgressIndicator::stopAnimation()
{
    if (timerId != -1)
        killTimer(timerId);
    timerId = -1;
    update();
}

void QProgressIndicator::setAnimationDelay(int delay)
{
    // A running timer keeps the interval it was started with, so a new delay takes effect only by
    // replacing the timer.
    if (timerId != -1) {
        killTimer(timerId);
        this->delay = delay;
        timerId = startTimer(delay);
    } else {
        this->delay = delay;
    }
}

void QProgressIndicator::setDisplayedWhenStopped(bool state)
{
    displayedWhenStopped = state;
    update();
}

void QProgressIndicator::setColor(const QColor &color)
{
    colour = color;
    update();
}

void QProgressIndicator::timerEvent(QTimerEvent *)
{
    // Twelve steps make one turn: 330 + 30 wraps to 0.
    currentAngle = (currentAngle + 30) % 360;
    update();
}

QProgressIndicator::Geometry QProgressIndicator::geometryFor(int side)
{
    // A side of 32 gives radii 15 (from 15.5) and 5 (from 5.89), capsules 10 high and 3 wide (from
    // 3.5), and a corner of 1. A side of 33 takes the narrower ratio: radii 16 and 6, height 10,
    // width 2.
    const double outer = (side - 1) * 0.5;
    Geometry geometry;
    geometry.outerRadius = int(outer);
    geometry.innerRadius = int(outer * 0.38);
    geometry.capsuleHeight = geometry.outerRadius - geometry.innerRadius;
    geometry.capsuleWidth = int(geometry.capsuleHeight * (side > 32 ? 0.23 : 0.35));
    geometry.cornerRadius = geometry.capsuleWidth / 2;
    return geometry;
}

void QProgressIndicator::paintEvent(QPaintEvent *)
{
    if (!displayedWhenStopped && !isAnimated())
        return;

    const Geometry geometry = geometryFor(qMin(width(), height()));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i) {
        QColor capsule = colour;
        // Opacity falls from 1 for the leading capsule to 1/12 for the last, so none is fully
        // transparent.
        capsule.setAlphaF(1.0 - i / 12.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(capsule);
        painter.save();
        // Each capsule is drawn upright above the centre and turned into place; save() and
        // restore() keep these turns from adding up.
        painter.translate((width() - 1) / 2, (height() - 1) / 2);
        painter.rotate(currentAngle - 30 * i);
        painter.drawRoundedRect(-(geometry.capsuleWidth / 2), -geometry.outerRadius, geometry.capsuleWidth,
                                geometry.capsuleHeight, geometry.cornerRadius, geometry.cornerRadius);
        painter.restore();
    }
}
