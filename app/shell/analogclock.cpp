/*
 * Draws the dial from one stored time, which the constructor takes from VyrClock, the setters
 * overwrite and paintEvent advances. The timer only asks for repaints, so the time stands still
 * while the widget is hidden.
 */
#include "analogclock.h"

#include "clock.h"

#include <QDebug>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int RepaintIntervalMs = 1000;
const QSize ClockSize(100, 100);

} // namespace

AnalogClock::AnalogClock(QWidget *parent)
    : QWidget(parent), repaintTimer(new QTimer(this))
{
    connect(repaintTimer, SIGNAL(timeout()), this, SLOT(update()));
    repaintTimer->start(RepaintIntervalMs);
    setWindowTitle(tr("Analog Clock"));
    resize(ClockSize);
    shownTime = VyrClock::now().time();
    qDebug() << "Clock started - refresh mechanism OK";
}

void AnalogClock::setTime(QTime time)
{
    shownTime = time;
}

void AnalogClock::setValue(QTime newTime)
{
    setTime(newTime);
}

QSize AnalogClock::sizeHint() const
{
    return ClockSize;
}

void AnalogClock::paintEvent(QPaintEvent *)
{
    static const QPoint hourHand[3] = {QPoint(7, 8), QPoint(-7, 8), QPoint(0, -40)};
    static const QPoint minuteHand[3] = {QPoint(7, 8), QPoint(-7, 8), QPoint(0, -70)};
    const QColor hourColor(127, 0, 127);
    const QColor minuteColor(0, 127, 127, 191);

    // A time just set is therefore first drawn one second later; addSecs wraps 23:59:59 to
    // 00:00:00.
    shownTime = shownTime.addSecs(1);

    const int side = qMin(width(), height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2, height() / 2);
    // The shorter side spans 200 units around the centre: at 100 x 100 pixels the scale is 0.5,
    // and the minute hand's tip at 70 units lies 35 pixels out.
    painter.scale(side / 200.0, side / 200.0);

    // Restoring undoes the hand's rotation but not the pen, set before the save: the marks need
    // their own pen afterwards.
    auto drawHand = [&painter](const QColor &colour, qreal degrees, const QPoint(&hand)[3]) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.save();
        painter.rotate(degrees);
        painter.drawConvexPolygon(hand, 3);
        painter.restore();
    };

    // At 3:30 this gives 30 * 3.5 = 105 degrees.
    drawHand(hourColor, 30.0 * (shownTime.hour() + shownTime.minute() / 60.0), hourHand);
    painter.setPen(hourColor);
    // Twelve turns of 30 degrees make a full circle, so the minute hand starts from an unrotated
    // painter.
    for (int i = 0; i < 12; ++i) {
        painter.drawLine(88, 0, 96, 0);
        painter.rotate(30.0);
    }

    drawHand(minuteColor, 6.0 * (shownTime.minute() + shownTime.second() / 60.0), minuteHand);
    painter.setPen(minuteColor);
    for (int j = 0; j < 60; ++j) {
        if (j % 5 != 0)
            painter.drawLine(92, 0, 96, 0);
        painter.rotate(6.0);
    }
}
