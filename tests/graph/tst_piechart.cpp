/*
 * Checks pie geometry on PieChartPainter directly, then the labels, counts and colours that
 * pieChart derives from a SpeedBandMap, and finally renders both to PNG files. The widget tests
 * build speed classes with band, put them in a map with classes, and read results back through
 * slices or by rendering onto a white image. The painter keeps a running start angle that rimPiece
 * and draw move on, so the order of calls on one painter matters.
 */
#include "chartfixture.h"
#include "messagecapture.h"
#include "piechart.h"
#include "piechartpainter.h"
#include "testmain.h"

#include <QPainter>

using namespace vyrgraph;

// The pie chart painter's geometry and the widget's whole-vehicle counts, labels and look.
class TestPieChart : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and pairs a slot with the _data slot of the same
    // name, so the two names must change together.
    void angles_data();
    void angles();
    void coordinates();
    void fullCircleRim();
    void rimPieces();
    void vehicleRounding_data();
    void vehicleRounding();
    void insignificantClassSkipped();
    void everyReadingCounts();
    void labels();
    void colourCycle();
    void nothingPaintedWithoutVehicles();
    void renderPies();
    void renderPainterVariants();
};

namespace {
// The share is a fraction of 1 and is stored in mean. Readings stay 0 unless given, so tests that
// omit them depend on shares alone.
SpeedClass band(double low, double high, double share, int readings = 0)
{
    SpeedClass c;
    c.low = low;
    c.high = high;
    c.mean = share;
    c.readings = readings;
    return c;
}

// Consecutive keys from 0 keep the map in list order, which the tests rely on when they compare
// slices by index.
SpeedBandMap classes(const QList<SpeedClass> &list)
{
    SpeedBandMap map;
    qint64 key = 0;
    for (const SpeedClass &c : list)
        map.insert(key++, c);
    return map;
}

// The widget needs its size set beforehand, because the image takes it over. A new QImage holds
// undefined pixels, hence the white fill before rendering.
QImage grabbed(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}
}

void TestPieChart::angles_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("normalised");
    QTest::addColumn<int>("quadrant");

    QTest::newRow("370.5") << 370.5 << 10.5 << 1;
    QTest::newRow("360") << 360.0 << 0.0 << 1;
    // Negative angles are kept as they are and not moved up by 360, yet they still count as
    // quadrant 1.
    QTest::newRow("-10") << -10.0 << -10.0 << 1;
    QTest::newRow("-5") << -5.0 << -5.0 << 1;
    // A boundary angle belongs to the quadrant it opens: 90 is already in 2, 180 in 3 and 270 in
    // 4.
    QTest::newRow("90") << 90.0 << 90.0 << 2;
    QTest::newRow("180") << 180.0 << 180.0 << 3;
    QTest::newRow("270") << 270.0 << 270.0 << 4;
    QTest::newRow("359.999") << 359.999 << 359.999 << 4;
}

void TestPieChart::angles()
{
    QFETCH(double, angle);
    QFETCH(double, normalised);
    QFETCH(int, quadrant);
    QCOMPARE(PieChartPainter::normalisedAngle(angle), normalised);
    QCOMPARE(PieChartPainter::quadrant(angle), quadrant);
}

void TestPieChart::coordinates()
{
    PieChartPainter pie;
    QCOMPARE(pie.legendAnchor(), QPointF(120, 0));
    pie.setCoordinates(50, 50, 200, 100);
    // The legend starts 20 to the right of the pie: 50 + 200 + 20 = 270, level with its top.
    QCOMPARE(pie.legendAnchor(), QPointF(270, 50));
    // The ellipse is centred on (150, 100) with radii 100 and 50. Angles run anticlockwise on
    // screen, so 90 degrees is the top, at y = 50.
    QCOMPARE(pie.pointOnEllipse(0), QPointF(250, 100));
    QCOMPARE(pie.pointOnEllipse(90).y(), 50.0);
    // A size passed in replaces the stored one but keeps the centre: 150 - 300 / 2 = 0.
    QCOMPARE(pie.pointOnEllipse(180, 300, 200), QPointF(0, 100));
    QCOMPARE(pie.legendSquare(2, 15), QRect(275, 55 + 2 * 25, 15, 15));
    pie.setLegendCoordinates(10.7, 20);
    // The square sits 5 in from the anchor, and fractions are cut off: 10.7 + 5 = 15.7 gives 15,
    // not 16.
    QCOMPARE(pie.legendSquare(0, 15).topLeft(), QPoint(15, 25));
}

void TestPieChart::fullCircleRim()
{
    PieChartPainter pie;
    pie.setCoordinates(50, 50, 200, 100);
    const QPainterPath rim = pie.rimPiece(0, 360);
    // A full circle stops just short of 360, so its end is not taken for angle 0. The right edge
    // checked below is therefore compared with a tolerance.
    QCOMPARE(pie.startAngleValue(), 359.999);
    const QRectF box = rim.boundingRect();
    QCOMPARE(box.left(), 50.0);
    QVERIFY(qAbs(box.right() - 250.0) < 0.01);
    QCOMPARE(box.top(), 100.0); // the centre line
    QVERIFY(qAbs(box.bottom() - 200.0) < 0.01); // the bottom ellipse's lowest point
    // The top ellipse ends at y = 150 and the rim reaches 200, so 175 lies on the visible front.
    QVERIFY(rim.contains(QPointF(150, 175)));   // the front of the rim
    QVERIFY(!rim.contains(QPointF(150, 75)));   // the back half of the top face

    // A single 100 % slice drawn: start face, whole top face and rim, no more.
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PieChartPainter solid;
    solid.setCoordinates(50, 50, 200, 100);
    solid.setShadows(false);
    solid.addPiece("all", Qt::red, 100.0f);
    solid.draw(&painter);
    painter.end();
    QCOMPARE(solid.startAngleValue(), 359.999);
    QVERIFY(image.pixelColor(150, 100) != QColor(Qt::white)); // top face centre
    QVERIFY(image.pixelColor(150, 180) != QColor(Qt::white)); // rim
    QCOMPARE(image.pixelColor(150, 215), QColor(Qt::white));  // below the rim: no shadow
    QImage withShadow(400, 300, QImage::Format_ARGB32);
    withShadow.fill(Qt::white);
    QPainter shadowPainter(&withShadow);
    PieChartPainter shadowed;
    shadowed.setCoordinates(50, 50, 200, 100);
    shadowed.addPiece("all", Qt::red, 100.0f);
    shadowed.draw(&shadowPainter);
    shadowPainter.end();
    // The shadow's lowest point is 150 + 55 = 205 while the rim ends at 200, so y = 203 falls in
    // the narrow strip where only the shadow shows.
    QCOMPARE(withShadow.pixelColor(150, 203), QColor(Qt::darkGray)); // 55 pixels below the pie
}

void TestPieChart::rimPieces()
{
    PieChartPainter pie;
    pie.setCoordinates(50, 50, 200, 100);
    // The arguments are a start angle and a span. Only 180 to 360 degrees faces the viewer, so a
    // back slice has no rim, but the start angle still advances for the next slice.
    QVERIFY(pie.rimPiece(0, 90).isEmpty()); // back quarter
    QCOMPARE(pie.startAngleValue(), 90.0);
    // This slice ends at 180, so it touches the front half in a single point.
    QCOMPARE(pie.rimPiece(90, 90).boundingRect().width(), 0.0); // an arc of 0 degrees: no area
    const QRectF front = pie.rimPiece(180, 180).boundingRect();
    QCOMPARE(front.left(), 50.0);
    QVERIFY(qAbs(front.right() - 250.0) < 0.01);
    // A slice that merely ends at 360 keeps that value; contrast the 359.999 of a full circle.
    QCOMPARE(pie.startAngleValue(), 360.0);

    // 170 to 200 degrees: only 180 to 200 is in front.
    const QRectF part = pie.rimPiece(170, 30).boundingRect();
    QCOMPARE(part.left(), 50.0);
    QVERIFY(qAbs(part.right() - pie.pointOnEllipse(200).x()) < 0.01);
    QCOMPARE(part.top(), 100.0);

    // Wrapping through 360 inside the front half: two pieces either side of 0 degrees.
    const QPainterPath wrap = pie.rimPiece(300, 300);
    // 300 + 300 = 600, which is 240 after one turn. The front parts are 300 to 360 and 180 to 240,
    // with the hidden back half between them.
    QVERIFY(!wrap.isEmpty());
    QCOMPARE(wrap.toSubpathPolygons().size(), 2);
}

void TestPieChart::vehicleRounding_data()
{
    QTest::addColumn<QList<double>>("shares");
    QTest::addColumn<int>("vehicles");
    QTest::addColumn<QList<int>>("counts");

    // The exact values are 3.5, 2.1 and 1.4. Whole parts add up to 6, and the seventh vehicle goes
    // to the largest remainder, 0.5.
    QTest::newRow("7 vehicles 0.5/0.3/0.2") << QList<double>{0.5, 0.3, 0.2} << 7 << QList<int>{4, 2, 1};
    // The exact values are 9.99 and 0.01. The tiny class still shows one vehicle, at the cost of
    // the large one, so the total stays 10.
    QTest::newRow("10 vehicles 0.999/0.001") << QList<double>{0.999, 0.001} << 10 << QList<int>{9, 1};
    QTest::newRow("already whole") << QList<double>{0.5, 0.5} << 10 << QList<int>{5, 5};
    // 0.33 each of 10 vehicles: 3/3/3, the largest remainders get the tenth, the smallest never.
    QTest::newRow("thirds") << QList<double>{0.334, 0.333, 0.333} << 10 << QList<int>{4, 3, 3};
}

void TestPieChart::vehicleRounding()
{
    QFETCH(QList<double>, shares);
    QFETCH(int, vehicles);
    QFETCH(QList<int>, counts);
    QList<SpeedClass> list;
    // Produces adjoining bands 0 to 30, 31 to 50 and 51 to 70. The first needs its own lower
    // bound, since the formula would give 11.
    for (int i = 0; i < shares.size(); ++i)
        list << band(i == 0 ? 0 : 20.0 * i + 11, 20.0 * (i + 1) + 10, shares.at(i));
    const pieChart chart(nullptr, classes(list), 3, "t", "Km/h", vehicles, " (et +)");
    QCOMPARE(chart.roundedVehicles().values(), counts);

    const QVector<PieSlice> slices = chart.slices();
    QCOMPARE(slices.size(), shares.size());
    for (int i = 0; i < slices.size(); ++i) {
        // Counts are padded to six characters, so the expected text includes the leading spaces.
        QVERIFY(slices.at(i).label.endsWith(QString::number(counts.at(i)).rightJustified(6)));
        // The slice angle follows the exact share, not the rounded count: 4 of 7 vehicles is still
        // drawn as 50 %.
        QCOMPARE(slices.at(i).percent, float(shares.at(i) * 100));
    }
}

void TestPieChart::insignificantClassSkipped()
{
    // The capture has to exist before the chart, because the constructor already writes one of the
    // expected messages.
    MessageCapture capture;
    const pieChart chart(nullptr, classes({band(0, 30, 0.5), band(31, 50, 0.0004), band(51, 70, 0.4996)}), 3,
                         "t", "Km/h", 100, " (et +)");
    const QVector<PieSlice> slices = chart.slices();
    // 0.0004 is dropped here, whereas the rounding test keeps a share of 0.001.
    QCOMPARE(slices.size(), 2);
    QCOMPARE(slices.at(1).color, QColor(Qt::darkGreen)); // the next colour, not the skipped class's
    QVERIFY(slices.at(1).label.startsWith(" 51 -  70 Km/h"));
    QVERIFY(capture.contains("too low : ignored"));
    // The logged size counts the classes passed in, including the one that gets no slice.
    QVERIFY(capture.contains("construction pieChart rgDistribution size= 3 Vehicle number= 100"));
}

void TestPieChart::everyReadingCounts()
{
    // With a divider of 1 a class without readings keeps its slice and label, at 0 percent, unlike
    // the tiny share dropped with a divider of 3.
    const pieChart chart(nullptr, classes({band(0, 30, 0.75, 3), band(31, 50, 0.0, 0), band(51, 70, 0.25, 1)}), 1,
                         "t", "Km/h", 4, " (et +)");
    const QVector<PieSlice> slices = chart.slices();
    QCOMPARE(slices.size(), 3);
    QCOMPARE(slices.at(1).percent, 0.0f);
    QVERIFY(slices.at(0).label.endsWith(":      3"));
    QVERIFY(slices.at(1).label.endsWith(":      0"));
    QVERIFY(slices.at(2).label.endsWith(":      1"));

    // A divider below 1 counts as 1.
    const pieChart zero(nullptr, classes({band(0, 30, 1.0, 2)}), 0, "t", "Km/h", 2, QString());
    QVERIFY(zero.slices().at(0).label.endsWith(":      2"));
}

void TestPieChart::labels()
{
    const pieChart chart(nullptr, classes({band(0, 30, 0.5), band(50, 70, 0.3), band(71, 100.5, 0.2)}), 3, "t",
                         "Km/h", 10, " (et +)");
    const QVector<PieSlice> slices = chart.slices();
    // A class starting at 0 shows only its upper bound. Bounds are padded to three characters, and
    // longer ones such as 100.5 or 1000 are not cut.
    QCOMPARE(slices.at(0).label, QString("<=  30 Km/h :      5"));
    QCOMPARE(slices.at(1).label, QString(" 50 -  70 Km/h :      3"));
    QCOMPARE(slices.at(2).label, QString(" 71 - 100.5 Km/h  (et +) :      2"));
    // Passing false leaves out the suffix that the last class receives in the slices above.
    QCOMPARE(chart.classLabel(band(100, 1000, 0), false), QString("100 - 1000 Km/h"));
}

void TestPieChart::colourCycle()
{
    QList<SpeedClass> list;
    // Seventeen classes are one more than the colours available, so index 16 has to start the
    // cycle again.
    for (int i = 0; i < 17; ++i)
        list << band(10.0 * i + 1, 10.0 * i + 10, 1.0 / 17, 1);
    const pieChart chart(nullptr, classes(list), 1, "t", "Km/h", 17, QString());
    const QVector<PieSlice> slices = chart.slices();
    QCOMPARE(slices.size(), 17);
    QCOMPARE(slices.at(15).color, QColor(Qt::black));
    QCOMPARE(slices.at(16).color, QColor(Qt::green));
}

void TestPieChart::nothingPaintedWithoutVehicles()
{
    MessageCapture capture;
    // The class has a full share and five readings, so only the vehicle total of 0 can be what
    // stops the painting.
    pieChart chart(nullptr, classes({band(0, 30, 1.0, 5)}), 1, "Véhicules entrants", "Km/h", 0, " (et +)");
    chart.resize(600, 400);
    const QImage image = grabbed(chart);
    QCOMPARE(paintedShare(image), 0.0);
    QVERIFY(capture.contains("Vehicle count=0 - Cannot produce graph"));

    // An empty distribution still shows the title.
    pieChart empty(nullptr, SpeedBandMap(), 1, "Véhicules entrants", "Km/h", 5, " (et +)");
    empty.resize(600, 400);
    const QImage titled = grabbed(empty);
    QVERIFY(paintedShare(titled) > 0.0);
    // The title fits in the top 40 rows; the 360 rows below must stay blank.
    QCOMPARE(paintedShare(titled.copy(0, 40, 600, 360)), 0.0);
}

void TestPieChart::renderPies()
{
    StatisticsSet set;
    bool stepped = false;
    QVERIFY(loadBusyRoad(set, QDir::tempPath() + "/pie.db", 2, stepped));
    const QDateTime from = chartLocal("2024-03-04 00:00:00");
    const QDateTime to = chartLocal("2024-03-05 23:59:59");
    const struct
    {
        int direction;
        const char *title;
        const char *file;
    } charts[] = {{0, "Véhicules entrants", "pie-incoming.png"}, {1, "Véhicules sortants", "pie-outgoing.png"}};
    for (const auto &entry : charts) {
        const int vehicles = set.vehicleNumber(from, to, entry.direction);
        QVERIFY(vehicles > 0);
        pieChart chart(nullptr, set.speedClassesOf(entry.direction), set.vehicleDivider(), entry.title,
                       set.unitsText(), vehicles, " (et +)");
        chart.resize(900, 600);
        int shown = 0;
        // Takes the count back out of each label, as the text after the last colon. The sum must
        // equal the vehicle total, which proves that rounding neither loses nor adds a vehicle.
        for (const PieSlice &slice : chart.slices())
            shown += slice.label.section(':', -1).trimmed().toInt();
        QCOMPARE(shown, vehicles);
        const QImage image = grabbed(chart);
        QVERIFY(image.save(chartImagePath(entry.file)));
        QVERIFY(paintedShare(image) > 0.05);
    }
}

void TestPieChart::renderPainterVariants()
{
    QImage image(900, 600, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Takes the painter by reference because the pieces are added to it. The percentages add up to
    // 100, so the slices close the circle.
    const auto fill = [](PieChartPainter &pie) {
        pie.addPiece("<=  30 Km/h", Qt::green, 25.0f);
        pie.addPiece(" 31 -  50 Km/h", Qt::darkGreen, 25.0f);
        pie.addPiece(" 51 -  70 Km/h", Qt::yellow, 50.0f);
    };
    PieChartPainter flat;
    flat.setType(PieChartPainter::FlatPie);
    flat.setLegendType(PieChartPainter::CalloutLegend);
    flat.setCoordinates(100, 120, 250, 150);
    fill(flat);
    flat.draw(&painter);
    flat.drawLegend(&painter);
    flat.drawTitle(&painter, "Flat pie, callout legend");
    // Spans of 90, 90 and 180 degrees bring the start angle to exactly 360, because no single
    // slice is a full circle.
    QCOMPARE(flat.startAngleValue(), 360.0);

    PieChartPainter bars;
    bars.setType(PieChartPainter::BarChart);
    bars.setCoordinates(520, 330, 300, 200);
    fill(bars);
    painter.translate(0, 0);
    bars.draw(&painter);
    painter.end();
    QVERIFY(image.save(chartImagePath("pie-painter-variants.png")));
    QVERIFY(paintedShare(image) > 0.05);
}

// The moc include after this is needed because the Q_OBJECT class is declared in a source file,
// not in a header.
VYR_TEST_MAIN(TestPieChart)
#include "tst_piechart.moc"
