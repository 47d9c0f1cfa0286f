/*
 * Checks a Qwt-based plot and the gradient bar in its left scale by reading pixels, scale
 * divisions and widget geometry. The bar is first painted alone into an image, where single pixels
 * can be compared with colours worked out by hand, and is later measured in its place inside the
 * plot. The plot tests build their own plots, so no curve or zoom carries over from one test to
 * another. The last test draws loaded statistics, saves a picture per direction and looks for the
 * bar's top colour in it.
 */
#include "chartfixture.h"
#include "colorbar.h"
#include "dynaplot.h"
#include "kepzoomer.h"
#include "testmain.h"

#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>

#include <QMouseEvent>
#include <QPainter>

using namespace vyrgraph;

// The percentile plot and its colour bar.
class TestDynaPlot : public QObject
{
    Q_OBJECT

private slots:
    void colourBarPixels();
    void colourBarEdges();
    void colourBarIgnoresClicks();
    void construction();
    void curvesByIndex();
    void colourBarFollowsScale();
    void zoomAnchoredAtZero();
    void renderPercentilePlots();
};

namespace {
QImage barImage(ColorBar &bar, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    // Black is a colour that none of the tested ranges produces, so a pixel the bar failed to
    // paint shows up in the comparison.
    image.fill(Qt::black);
    QPainter painter(&image);
    bar.drawColorBar(&painter, QRect(QPoint(0, 0), size));
    return image;
}
}

// Two rows make one section, and section k of n is blended at r = k/n, with each HSV part moved by
// its rounded difference times r. Row 8 lies in section 4 of 10, so its saturation is 255 +
// R(-102) = 153.
void TestDynaPlot::colourBarPixels()
{
    ColorBar bar(Qt::Vertical, nullptr);
    QCOMPARE(bar.light(), QColor(Qt::white));
    QCOMPARE(bar.dark(), QColor(Qt::black));
    bar.setRange(Qt::red, Qt::white);

    // 21 rows: 10 sections of 2 rows and a last odd row in the dark colour.
    const QImage image = barImage(bar, QSize(6, 21));
    // R rounds halves upward: R(-25.5) is -25 and R(-0.5) is 0. Qt gives white the hue -1, so the
    // hue runs from 0 to -1 here, and the bar is plain white as soon as it rounds to -1.
    QCOMPARE(image.pixel(3, 0), QColor(Qt::red).rgb());
    QCOMPARE(image.pixel(3, 1), QColor(Qt::red).rgb());
    QCOMPARE(image.pixel(3, 2), QColor::fromHsv(0, 230, 255).rgb()); // 255 + R(-25.5) = 255 - 25
    QCOMPARE(image.pixel(3, 8), QColor::fromHsv(0, 153, 255).rgb());
    // r = 0.5: the hue stays 0 (R(-0.5) = 0) and the saturation is 255 + R(-127.5) = 128.
    QCOMPARE(image.pixel(3, 10), QColor::fromHsv(0, 128, 255).rgb());
    QCOMPARE(image.pixel(3, 11), QColor::fromHsv(0, 128, 255).rgb());
    // Beyond half way the hue rounds to -1: white.
    QCOMPARE(image.pixel(3, 12), QColor(Qt::white).rgb());
    // Row 19 ends section 9, white through its hue, while row 20 is the odd row that takes the
    // dark colour directly.
    QCOMPARE(image.pixel(3, 19), QColor(Qt::white).rgb());
    QCOMPARE(image.pixel(0, 20), QColor(Qt::white).rgb());

    // Horizontal, two chromatic colours: hues blend by the plain integer difference.
    ColorBar horizontal(Qt::Horizontal, nullptr);
    horizontal.setRange(QColor::fromHsv(300, 255, 255), QColor::fromHsv(60, 255, 255));
    // Eight columns make four sections, so column 2 has r = 1/4 and column 6 has r = 3/4. The
    // difference of -240 gives 300 - 60 = 240 and 300 - 180 = 120.
    const QImage across = barImage(horizontal, QSize(8, 3));
    QCOMPARE(across.pixel(0, 1), QColor::fromHsv(300, 255, 255).rgb());
    QCOMPARE(across.pixel(2, 1), QColor::fromHsv(240, 255, 255).rgb()); // 300 - 60, not through 0
    QCOMPARE(across.pixel(6, 2), QColor::fromHsv(120, 255, 255).rgb());
}

void TestDynaPlot::colourBarEdges()
{
    ColorBar bar(Qt::Vertical, nullptr);
    bar.setRange(Qt::red, Qt::blue);
    // One row leaves no room for a two-row section, so the odd last row is all there is, in the
    // dark colour.
    const QImage tiny = barImage(bar, QSize(6, 1));
    QCOMPARE(tiny.pixel(2, 0), QColor(Qt::blue).rgb());

    bar.setOrientation(Qt::Horizontal);
    QCOMPARE(bar.orientation(), Qt::Horizontal);
    // The sections now run along the width: five columns give two sections and the odd column 4.
    const QImage odd = barImage(bar, QSize(5, 2));
    QCOMPARE(odd.pixel(0, 0), QColor(Qt::red).rgb());
    QCOMPARE(odd.pixel(4, 0), QColor(Qt::blue).rgb());

    // Clipped to the given rectangle.
    QImage wide(20, 20, QImage::Format_ARGB32);
    wide.fill(Qt::green);
    QPainter painter(&wide);
    // The rectangle covers columns 4 to 9, so columns 3 and 10 are the nearest ones that must stay
    // green. Column 4 is pure red because the gradient starts at the rectangle's edge, not the
    // image's.
    bar.drawColorBar(&painter, QRect(4, 4, 6, 6));
    painter.end();
    QCOMPARE(wide.pixel(3, 5), QColor(Qt::green).rgb());
    QCOMPARE(wide.pixel(4, 5), QColor(Qt::red).rgb());
    QCOMPARE(wide.pixel(10, 5), QColor(Qt::green).rgb());
}

void TestDynaPlot::colourBarIgnoresClicks()
{
    ColorBar bar(Qt::Vertical, nullptr);
    bar.resize(6, 40);
    bar.setRange(Qt::red, Qt::white);
    QCOMPARE(bar.cursor().shape(), Qt::PointingHandCursor);
    // The pointing hand suggests a control, yet a click must change neither the drawn pixels nor
    // the range, hence a picture of the whole widget before and after.
    const QImage before = bar.grab().toImage();
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(3, 10));
    QCOMPARE(bar.grab().toImage(), before);
    QCOMPARE(bar.light(), QColor(Qt::red));
}

void TestDynaPlot::construction()
{
    DynaPlot plot(nullptr, "Pourcentage", "Vitesse Km/h", 0, 100, 10, 130);
    QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).upperBound(), 100.0);
    QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft).upperBound(), 130.0);
    // The first two major ticks give the step of the speed axis.
    const QList<double> speeds = plot.axisScaleDiv(QwtPlot::yLeft).ticks(QwtScaleDiv::MajorTick);
    QCOMPARE(speeds.at(1) - speeds.at(0), 10.0);
    QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), QString("Vitesse Km/h"));
    QCOMPARE(plot.axisTitle(QwtPlot::xBottom).color(), QColor(26, 140, 48));
    QCOMPARE(plot.canvasBackground().color(), QColor(246, 246, 246));
    QCOMPARE(plot.axisWidget(QwtPlot::yLeft)->margin(), 10);
    QVERIFY(plot.leftColorBar());
    QCOMPARE(plot.leftColorBar()->parentWidget(), plot.axisWidget(QwtPlot::yLeft));
    QCOMPARE(plot.leftColorBar()->light(), QColor(Qt::red));
    QCOMPARE(plot.leftColorBar()->dark(), QColor(Qt::white));
    QVERIFY(plot.plotZoomer()->isEnabled());
    // Index 0 is the bottom of the zoom stack, so a new plot starts unzoomed.
    QCOMPARE(plot.plotZoomer()->zoomRectIndex(), 0u);
    QCOMPARE(plot.plotPicker()->trackerMode(), QwtPicker::AlwaysOn);
    QVERIFY(plot.title().isEmpty());
    QVERIFY(!plot.legend());

    const auto grids = plot.itemList(QwtPlotItem::Rtti_PlotGrid);
    // A failing QCOMPARE returns from the function, so first() is not reached on an empty list.
    // The filter on Rtti_PlotGrid is what makes the static_cast valid.
    QCOMPARE(grids.size(), 1);
    auto *grid = static_cast<QwtPlotGrid *>(grids.first());
    QVERIFY(grid->xMinEnabled());
    QVERIFY(!grid->yMinEnabled());

    plot.setCanvasBackground(Qt::yellow);
    QCOMPARE(plot.canvasBackground().color(), QColor(Qt::yellow));
    plot.setXScale(10, 90);
    // Read without a replot() here: the new bounds must be in place once setXScale() has returned.
    QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).lowerBound(), 10.0);
}

void TestDynaPlot::curvesByIndex()
{
    DynaPlot plot(nullptr, "x", "y", 0, 100, 10, 130);
    QCOMPARE(plot.itemList(QwtPlotItem::Rtti_PlotCurve).size(), 0);
    plot.newCurve(0, {QPointF(0, 10), QPointF(50, 40)}, Qt::darkGreen);
    // Using index 0 again replaces the curve, with its points and its colour, instead of adding a
    // second one.
    plot.newCurve(0, {QPointF(0, 20), QPointF(50, 50), QPointF(100, 90)}, Qt::darkBlue);
    QCOMPARE(plot.curveCount(), 1);
    // Counting the plot's own items as well shows that the replaced curve is detached and no
    // longer drawn below the new one.
    QCOMPARE(plot.itemList(QwtPlotItem::Rtti_PlotCurve).size(), 1);
    QCOMPARE(int(plot.curveAt(0)->dataSize()), 3);
    QCOMPARE(plot.curveAt(0)->pen().color(), QColor(Qt::darkBlue));
    QVERIFY(plot.curveAt(0)->testRenderHint(QwtPlotItem::RenderAntialiased));
    QCOMPARE(plot.curveAt(0)->style(), QwtPlotCurve::Lines);
    plot.newCurve(1, {QPointF(0, 5)}, Qt::red);
    QCOMPARE(plot.itemList(QwtPlotItem::Rtti_PlotCurve).size(), 2);
}

void TestDynaPlot::colourBarFollowsScale()
{
    DynaPlot plot(nullptr, "x", "y", 0, 100, 10, 130);
    // One plot is measured at two sizes, so a bar placed once and not moved afterwards fails in
    // the second pass.
    for (const QSize &size : {QSize(600, 400), QSize(900, 700)}) {
        plot.resize(size);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        QCoreApplication::processEvents();
        QwtScaleWidget *left = plot.axisWidget(QwtPlot::yLeft);
        const QRect bar = plot.leftColorBar()->geometry();
        // The 10-pixel margin is the right-hand strip of the scale widget: 2 pixels free, 6 for
        // the bar, 2 free.
        QCOMPARE(bar.x(), left->width() - 10 + 2);
        QCOMPARE(bar.width(), 6);
        // Leaving out the border distances at both ends makes the bar exactly as long as the scale
        // line beside it.
        QCOMPARE(bar.y(), left->startBorderDist());
        QCOMPARE(bar.height(), left->height() - left->startBorderDist() - left->endBorderDist());
    }
}

void TestDynaPlot::zoomAnchoredAtZero()
{
    DynaPlot plot(nullptr, "x", "y", 0, 100, 10, 130);
    plot.resize(600, 400);
    plot.replot();
    // The rectangle spans -20 to 60 in y. It is shifted up to 0 to 80, keeping its height, where
    // clipping at zero would have given 0 to 60. The x range stays as asked.
    plot.plotZoomer()->zoom(QRectF(20, -20, 30, 80));
    QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft).lowerBound(), 0.0);
    QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft).upperBound(), 80.0);
    QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).lowerBound(), 20.0);
}

void TestDynaPlot::renderPercentilePlots()
{
    StatisticsSet set;
    bool stepped = false;
    QVERIFY(loadBusyRoad(set, QDir::tempPath() + "/percentiles.db", 2, stepped));
    const char *files[] = {"percentiles-incoming.png", "percentiles-outgoing.png"};
    for (int direction = 0; direction < 2; ++direction) {
        QVERIFY(set.percentileCount(direction) > 0);
        DynaPlot plot(nullptr, "Pourcentage de véhicules", QString("Vitesse %1").arg(set.unitsText()), 0, 100, 10,
                      set.topSpeed(direction));
        // The direction doubles as the curve index, so the second plot gets index 1 without ever
        // having had an index 0.
        plot.newCurve(direction, set.percentileCurve(direction), direction == 0 ? Qt::darkGreen : Qt::darkBlue);
        plot.resize(900, 600);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        QCoreApplication::processEvents();
        const QImage image = plot.grab().toImage();
        QVERIFY(image.save(chartImagePath(files[direction])));
        QVERIFY(paintedShare(image) > 0.05);
        // The colour bar stands in the left scale's margin: its top row is pure red.
        const QRect bar = plot.leftColorBar()->geometry().translated(plot.axisWidget(QwtPlot::yLeft)->pos());
        // The bar's geometry is relative to the scale widget and the picture uses the plot's
        // coordinates, hence the translation above. Two pixels in is still inside the 6-pixel bar.
        QCOMPARE(image.pixelColor(bar.x() + 2, bar.y()), QColor(Qt::red));
    }
}

// The moc output is included after the class because a Q_OBJECT class declared in a .cpp has no
// header to generate it from.
VYR_TEST_MAIN(TestDynaPlot)
#include "tst_dynaplot.moc"
