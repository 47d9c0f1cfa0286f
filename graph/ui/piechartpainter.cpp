/*
 * Turns a list of percentages into a solid pie, a flat pie or bars, with a legend and a title,
 * painted straight onto the caller's QPainter. The setters collect geometry and pieces, then
 * draw() picks the chart by type. startAngle is the shared cursor: both pie styles move it forward
 * slice by slice, and the callout legend walks back from where it stopped, so that legend has to
 * follow draw(). Angles are in degrees, counter-clockwise from three o'clock. The painter keeps
 * whatever pen, brush and font were set last.
 */
#include "piechartpainter.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace vyrgraph {

namespace {
// QPainter::drawPie() takes sixteenths of a degree; the cast cuts towards zero, so 45.05 degrees
// (720.8) becomes 720.
int trunc16(double angle)
{
    return int(16 * angle);
}

double sweepOf(const PieSlice &slice)
{
    return 3.6 * slice.percent;
}
}

QFont PieChartPainter::defaultFont()
{
    QFont f("verdana");
    f.setPixelSize(15);
    return f;
}

// Also puts the legend 20 units to the right of the chart, so setLegendCoordinates() only lasts
// when called after this.
int PieChartPainter::setCoordinates(double px, double py, double w, double h)
{
    x = px;
    y = py;
    width = w;
    height = h;
    legendX = px + w + 20;
    legendY = py;
    return 0;
}

int PieChartPainter::setLegendCoordinates(double px, double py)
{
    legendX = px;
    legendY = py;
    return 0;
}

int PieChartPainter::setType(int type)
{
    chartType = type;
    return 0;
}

int PieChartPainter::setLegendType(int type)
{
    legendType = type;
    return 0;
}

int PieChartPainter::setShadows(bool on)
{
    shadows = on;
    return 0;
}

int PieChartPainter::setFont(const QFont &f)
{
    font = f;
    return 0;
}

int PieChartPainter::addPiece(const QString &label, const QColor &colour, float percent)
{
    pieces.append(PieSlice{label, colour, percent});
    return 0;
}

int PieChartPainter::addPiece(const QString &label, Qt::GlobalColor colour, float percent)
{
    return addPiece(label, QColor(colour), percent);
}

// Folds whole turns away and keeps the fraction: 725.5 gives 0.5 + 5 = 5.5. For angles that are
// not negative the result lies in [0, 360).
double PieChartPainter::normalisedAngle(double angle)
{
    const double whole = std::trunc(angle);
    return (angle - whole) + std::fmod(whole, 360.0);
}

int PieChartPainter::quadrant(double angle)
{
    const double n = normalisedAngle(angle);
    if (n >= 0 && n < 90)
        return 1;
    if (n >= 90 && n < 180)
        return 2;
    if (n >= 180 && n < 270)
        return 3;
    if (n >= 270 && n < 360)
        return 4;
    return 1;
}

QPointF PieChartPainter::pointOnEllipse(double angle, double r1, double r2) const
{
    if (r1 == 0 && r2 == 0) {
        r1 = width;
        r2 = height;
    }
    const double radians = angle * M_PI / 180.0;
    // Screen y grows downwards, so the sine is subtracted: 90 degrees gives the top of the ellipse
    // and 270 the bottom.
    return QPointF(x + width / 2 + r1 / 2 * std::cos(radians), y + height / 2 - r2 / 2 * std::sin(radians));
}

QRect PieChartPainter::pieRect(double top) const
{
    return QRect(int(x), int(top), int(width), int(height));
}

QPolygonF PieChartPainter::sideFace(const QPointF &p) const
{
    const QPointF centre(x + width / 2, y + height / 2);
    QPolygonF face;
    face << p << QPointF(p.x(), p.y() + depth) << QPointF(centre.x(), centre.y() + depth) << centre;
    return face;
}

QRect PieChartPainter::legendSquare(int index, int fontHeight) const
{
    return QRect(int(legendX + 5), int(legendY + 5 + (fontHeight + 10) * index), fontHeight, fontHeight);
}

int PieChartPainter::draw(QPainter *painter)
{
    if (pieces.isEmpty())
        return 0;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    double total = 0;
    for (const PieSlice &slice : pieces)
        total += sweepOf(slice);

    switch (chartType) {
    case SolidPie:
        drawSolidPie(painter, total);
        break;
    case FlatPie:
        drawFlatPie(painter, total);
        break;
    case BarChart:
        drawBars(painter);
        break;
    default:
        break;
    }
    return 0;
}

// Only the lower half of the ellipse, 180 to 360 degrees, shows its rim. The outline follows the
// top arc, drops by depth and returns along the bottom arc with the opposite sweep. The branches
// clip the slice to that half; a slice that stays at the back yields an empty path.
QPainterPath PieChartPainter::rimPiece(double s, double sweep)
{
    const double e = s + sweep;
    const double a0 = normalisedAngle(s);
    const double a1 = normalisedAngle(e);
    const int q0 = quadrant(s);
    const int q1 = quadrant(e);
    startAngle = e;

    const QRectF top(x, y, width, height);
    const QRectF bottom(x, y + depth, width, height);
    const QPointF p = pointOnEllipse(e);
    const QPointF q = pointOnEllipse(s);
    const QPointF left(x, y + height / 2);
    const QPointF right(x + width, y + height / 2 + depth);
    const auto front = [](int quad) { return quad == 3 || quad == 4; };
    const auto back = [](int quad) { return quad == 1 || quad == 2; };

    QPainterPath path;
    if (front(q1) && front(q0) && a1 > a0) {
        path.moveTo(q.x() - 1, q.y());
        path.arcTo(top, s, sweep);
        path.lineTo(p.x(), p.y() + depth);
        path.arcTo(bottom, e, -sweep);
    } else if (front(q1) && front(q0)) {
        // The slice starts and ends in front but goes round the back, as from 300 over 260 degrees
        // to 560, folded to 200. It shows two strips, 180 to 200 and 300 to 360.
        path.moveTo(left);
        path.arcTo(top, 180, a1 - 180);
        path.lineTo(p.x(), p.y() + depth);
        path.arcTo(bottom, a1, 180 - a1);
        path.lineTo(left);
        path.moveTo(q);
        path.arcTo(top, s, 360 - a0);
        path.lineTo(right);
        path.arcTo(bottom, 0, a0 - 360);
    } else if (front(q1) && back(q0) && a1 > a0) {
        path.moveTo(left);
        path.arcTo(top, 180, a1 - 180);
        path.lineTo(p.x(), p.y() + depth);
        path.arcTo(bottom, a1, 180 - a1);
        path.lineTo(left);
    } else if (back(q1) && front(q0) && a0 > a1) {
        // From 300 to 400, folded to 40, the strip runs from 300 to the right edge at 360.
        path.moveTo(q);
        path.arcTo(top, s, 360 - a0);
        path.lineTo(right);
        path.arcTo(bottom, 0, a0 - 360);
    } else if (back(q1) && back(q0) && a0 > a1) {
        // From 150 to 410, folded to 50, the slice passes the entire front half.
        path.moveTo(left);
        path.arcTo(top, 180, 180);
        path.lineTo(right);
        path.arcTo(bottom, 0, -180);
        path.lineTo(left);
    } else if (a0 == 0 && a1 == 0) {
        // A full circle from 0 folds both angles to 0, which no branch above accepts. The arc and
        // the stored end angle stop at 359.999.
        startAngle = 359.999;
        path.moveTo(left);
        path.arcTo(top, 180, 179.999);
        path.lineTo(p.x(), p.y() + depth);
        path.arcTo(bottom, 359.999, -179.999);
        path.lineTo(left);
    }
    return path;
}

void PieChartPainter::drawSolidPie(QPainter *painter, double total)
{
    depth = 50;
    const double cy = y + height / 2;
    // The gradient is twice as wide as the pie, so the slice colour at 0.5 falls on the pie's
    // centre and its edges stay short of pure black and white.
    QLinearGradient face(x - width / 2, cy, x + 1.5 * width, cy);
    face.setColorAt(0, Qt::black);
    face.setColorAt(1, Qt::white);
    QLinearGradient rim(x, y + height, x + width, y + height);
    rim.setColorAt(0, Qt::black);

    if (shadows) {
        painter->setBrush(Qt::darkGray);
        painter->drawPie(pieRect(y + depth + 5), trunc16(startAngle), trunc16(total));
    }

    const auto fillFace = [&](const QPointF &p, const QColor &colour) {
        rim.setColorAt(1, colour);
        painter->setBrush(rim);
        painter->drawPolygon(sideFace(p), Qt::OddEvenFill);
    };
    // The cut walls go down before the slices, which then paint over the parts lying behind them.
    // The end cut is drawn only when it points left, the start cut only when it points right.
    const int endQuadrant = quadrant(startAngle + total);
    if (endQuadrant == 2 || endQuadrant == 3)
        fillFace(pointOnEllipse(startAngle + total), pieces.last().color);
    const int startQuadrant = quadrant(startAngle);
    if (startQuadrant == 1 || startQuadrant == 4)
        fillFace(pointOnEllipse(startAngle), pieces.first().color);

    for (const PieSlice &slice : pieces) {
        const double sweep = sweepOf(slice);
        face.setColorAt(0.5, slice.color);
        painter->setBrush(face);
        // The top is drawn before rimPiece(), which moves startAngle to the slice's end.
        painter->drawPie(pieRect(y), trunc16(startAngle), trunc16(sweep));

        const QPainterPath outline = rimPiece(startAngle, sweep);
        if (!outline.isEmpty()) {
            rim.setColorAt(1, slice.color);
            painter->setBrush(rim);
            painter->drawPath(outline);
        }
    }
}

void PieChartPainter::drawFlatPie(QPainter *painter, double total)
{
    // With no depth, the callout legend does not lower its lines for a rim.
    depth = 0;
    const double cx = x + width / 2;
    QLinearGradient gradient(cx, y, cx, y + 2.5 * height);
    gradient.setColorAt(1, Qt::black);
    if (shadows) {
        painter->setBrush(Qt::darkGray);
        painter->drawPie(pieRect(y + depth + 5), trunc16(startAngle), trunc16(total));
    }
    QPen pen;
    pen.setWidth(2);
    for (const PieSlice &slice : pieces) {
        const double sweep = sweepOf(slice);
        pen.setColor(slice.color);
        painter->setPen(pen);
        gradient.setColorAt(0, slice.color);
        painter->setBrush(gradient);
        painter->drawPie(pieRect(y), trunc16(startAngle), trunc16(sweep));
        // rimPiece() is not used here, so the angle is advanced by hand.
        startAngle += sweep;
    }
}

void PieChartPainter::drawBars(QPainter *painter)
{
    const int n = pieces.size();
    // The n bars and n gaps of 15 fill the width: 4 pieces on 300 give bars of 60, the first at x
    // + 15 and the last ending at x + 300. draw() keeps n above zero.
    const double b = (width - 15.0 * n) / n;
    const double cx = x + width / 2;
    QLinearGradient gradient(cx, y, cx, y + height);
    gradient.setColorAt(0, Qt::black);
    const QFontMetrics metrics(painter->font());

    for (int i = 0; i < n; ++i) {
        const PieSlice &slice = pieces.at(i);
        const double left = x + 15 + (15 + b) * i;
        if (shadows) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(Qt::darkGray);
            painter->drawRect(QRect(int(left - 7.5), int(y + height - 1), int(b),
                                    int(2.5 - height * slice.percent / 100)));
        }
        gradient.setColorAt(1, slice.color);
        painter->setBrush(gradient);
        painter->setPen(QPen(slice.color, 3));
        // The negative height makes the bar grow up from the base line. The extra 5 keeps a 0 %
        // bar visible; with a height of 200, 25 % gives 55.
        painter->drawRect(QRect(int(left), int(y + height), int(b), int(-height * slice.percent / 100 - 5)));

        painter->setPen(QPen(Qt::black));
        const QString text = QString::number(slice.percent, 'g', 6) + "%";
        painter->drawText(QPoint(int(left + b / 2 - metrics.horizontalAdvance(text) / 2),
                                 int(y + height - height * slice.percent / 100 - metrics.height() / 2)),
                          text);
    }

    painter->setPen(QPen(Qt::black));
    for (int k = 1; k <= 9; ++k) {
        const int yk = int(y + height / 10 * k);
        painter->drawLine(int(x - 3), yk, int(x + 3), yk);
    }
    painter->drawLine(int(x), int(y + height), int(x), int(y));
    painter->drawLine(int(x), int(y), int(x + 4), int(y + 10));
    painter->drawLine(int(x), int(y), int(x - 4), int(y + 10));
    painter->drawLine(int(x), int(y + height), int(x + width), int(y + height));
}

int PieChartPainter::drawLegend(QPainter *painter)
{
    if (pieces.isEmpty())
        return 0;
    painter->setPen(QPen(QBrush(Qt::black), 0, Qt::SolidLine));
    // Sizes come from the painter's current font, not from setFont(), whose font only drawTitle()
    // applies.
    const int h = QFontMetrics(painter->font()).height();
    if (legendType == ListLegend)
        drawListLegend(painter, h);
    else if (legendType == CalloutLegend)
        drawCalloutLegend(painter, h);
    return 0;
}

void PieChartPainter::drawListLegend(QPainter *painter, int h)
{
    for (int i = pieces.size() - 1; i >= 0; --i) {
        const PieSlice &slice = pieces.at(i);
        painter->setBrush(slice.color);
        // This repeats the position that legendSquare() computes; change both together or text and
        // square drift apart.
        const double squareX = legendX + 5;
        const double squareY = legendY + 5 + (h + 10) * i;
        painter->drawRect(legendSquare(i, h));
        const QString text = slice.label + " - " + QString(" (%1 %)").arg(double(slice.percent), 0, 'f', 2);
        painter->drawText(QPoint(int(squareX + h + 5), int(squareY + h / 2 + 5)), text);
    }
}

void PieChartPainter::drawCalloutLegend(QPainter *painter, int h)
{
    const QFontMetrics metrics(painter->font());
    // Walks back from the end angle. With slices of 25 % and 75 % ending at 360, the last is
    // centred on 225 and leaves the angle at 90, then the first is centred on 45.
    double angle = startAngle;
    for (int i = pieces.size() - 1; i >= 0; --i) {
        const PieSlice &slice = pieces.at(i);
        const double half = -sweepOf(slice) / 2;
        const double mid = angle + half;
        QPointF p1 = pointOnEllipse(mid);
        QPointF p2 = pointOnEllipse(mid, width + 100, height + 100);
        const int q = quadrant(mid);
        if (q == 3 || q == 4) {
            p1.ry() += depth / 2;
            p2.ry() += depth / 2;
        }
        painter->drawLine(p1.toPoint(), p2.toPoint());

        const double w = metrics.horizontalAdvance(slice.label) + 10;
        const double hh = h + 10;
        const double radians = mid * M_PI / 180.0;
        // The cosine shifts the box sideways: at 0 degrees its left edge meets the line's end, at
        // 180 its right edge does. The negative height below makes by the bottom edge.
        const double bx = p2.x() - w / 2 + w / 2 * std::cos(radians);
        const double by = p2.y() + hh / 2 + hh / 2 * std::sin(radians);
        painter->setBrush(Qt::white);
        painter->drawRoundedRect(QRect(int(bx), int(by), int(w), -int(hh)), 25, 25, Qt::RelativeSize);
        painter->drawText(QPoint(int(bx + 5), int(by - int(hh) / 2 + 5)), slice.label);
        angle = mid + half;
    }
}

int PieChartPainter::drawTitle(QPainter *painter, const QString &text)
{
    // Family, weight and size are overridden, while other attributes given to setFont(), such as
    // italics, stay. The font remains on the painter, so a legend drawn later is measured with it.
    font.setFamily("arial");
    font.setWeight(75);
    font.setPixelSize(13);
    painter->setPen(QColor(234, 103, 6));
    painter->setFont(font);
    painter->drawText(QRect(QPoint(10, 10), QPoint(309, 29)), Qt::AlignHCenter | Qt::AlignVCenter, text);
    return 0;
}

} // namespace vyrgraph
