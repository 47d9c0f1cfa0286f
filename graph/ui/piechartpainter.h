#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QVector>

class QPainter;

namespace vyrgraph {

struct PieSlice
{
    QString label;
    QColor color;
    float percent = 0.0f;
};

// Paints a share chart on any painter: a slanted solid pie with its rim (or a flat pie,
// or bars), a drop shadow, a legend and a title. Lives for one paint.
class PieChartPainter
{
public:
    enum ChartType { BarChart = 0, FlatPie = 1, SolidPie = 2 };
    enum LegendType { ListLegend = 0, CalloutLegend = 1 };

    int setCoordinates(double x, double y, double width, double height);
    int setLegendCoordinates(double x, double y);
    int setType(int type);
    int setLegendType(int type);
    int setShadows(bool shadows);
    int setFont(const QFont &font);
    int addPiece(const QString &label, const QColor &colour, float percent);
    int addPiece(const QString &label, Qt::GlobalColor colour, float percent);

    int draw(QPainter *painter);
    int drawLegend(QPainter *painter);
    int drawTitle(QPainter *painter, const QString &text);

    double startAngleValue() const { return startAngle; }
    QPointF legendAnchor() const { return QPointF(legendX, legendY); }
    const QVector<PieSlice> &slices() const { return pieces; }
    QFont titleFont() const { return font; }

    static double normalisedAngle(double angle);
    static int quadrant(double angle);
    // A point on the top ellipse when both radii are 0, else on the ellipse of those diameters.
    QPointF pointOnEllipse(double angle, double r1 = 0, double r2 = 0) const;
    // Outline of the visible rim of the slice from `start` over `sweep`; moves the start angle on.
    QPainterPath rimPiece(double start, double sweep);
    // Corner and size of the colour square of legend entry `index`.
    QRect legendSquare(int index, int fontHeight) const;

private:
    void drawSolidPie(QPainter *painter, double total);
    void drawFlatPie(QPainter *painter, double total);
    void drawBars(QPainter *painter);
    void drawListLegend(QPainter *painter, int fontHeight);
    void drawCalloutLegend(QPainter *painter, int fontHeight);
    QRect pieRect(double top) const;
    QPolygonF sideFace(const QPointF &p) const;

    double startAngle = 0;
    double x = 0;
    double y = 0;
    double width = 100;
    double height = 100;
    double depth = 50;
    double legendX = 120;
    double legendY = 0;
    bool shadows = true;
    QVector<PieSlice> pieces;
    int chartType = SolidPie;
    int legendType = ListLegend;
    QFont font = defaultFont();

    static QFont defaultFont();
};

} // namespace vyrgraph
