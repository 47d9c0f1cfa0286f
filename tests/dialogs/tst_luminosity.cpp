/*
 * Checks that the Luminosity dialog draws its red and green curves from its spin boxes. The gb30
 * thresholds give the ambient x values, and the gb28 and gb29 thresholds give the y values of the
 * red and the green curve. Tests change widgets, then read the chart back by series type and
 * colour through pointsOf. They never ask for a redraw, so the chart has to follow the widgets by
 * itself.
 */
#include "charttest.h"
#include "liveobjects.h"
#include "luminosity.h"
#include "qorvframe.h"
#include "testmain.h"

#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

using namespace QtCharts;

namespace {

using Points = QVector<QPointF>;

// Fills the dialog from the device model as its opener does.
void fill(Luminosity &dialog, const QorvFrame &frame)
{
    // One pair of variables serves three calls, so each pair must reach its spin boxes before the
    // next call overwrites it. Index 0 is red, 1 is green and 2 is ambient light.
    ushort low = 0;
    ushort high = 0;
    frame.getLuminosityThresholds(0, &low, &high);
    dialog.gb28_spinBox_1->setValue(low);
    dialog.gb28_spinBox_2->setValue(high);
    // The red curve is switched on before the ambient boxes are filled. In the row with ambient
    // values 20 and 3500, the expected points appear only if those later changes redraw it.
    dialog.gb28_checkBox_1->setChecked(true);
    frame.getLuminosityThresholds(1, &low, &high);
    dialog.gb29_spinBox_1->setValue(low);
    dialog.gb29_spinBox_2->setValue(high);
    dialog.gb29_checkBox_1->setChecked(false);
    frame.getLuminosityThresholds(2, &low, &high);
    dialog.gb30_spinBox_1->setValue(low);
    dialog.gb30_spinBox_2->setValue(high);
    dialog.gb30_spinBox_3->setValue(frame.getLuminosity());
}

QChart *chartOf(Luminosity &dialog)
{
    return dialog.luminosity_view->chart();
}

// Series selects the line or the markers, and colour selects the curve. The count lets a test tell
// a series that is present but empty from one that is absent.
template<class Series>
Points pointsOf(Luminosity &dialog, const QColor &colour, int *count = nullptr)
{
    return seriesPoints<Series>(chartOf(dialog), colour, count);
}

} // namespace

class TestLuminosity : public QObject
{
    Q_OBJECT

private slots:
    void redCurve_data();
    void redCurve();
    void ambientChangeRedrawsBothCurves();
    void hiddenCurveKeepsEmptySeries();
    void resetValues();
    void axesStayFixed();
    void sliderAndSpinBoxFollowEachOther_data();
    void sliderAndSpinBoxFollowEachOther();
    void noChartOutlivesTheDialog();
};

void TestLuminosity::redCurve_data()
{
    QTest::addColumn<int>("redLow");
    QTest::addColumn<int>("redHigh");
    QTest::addColumn<int>("ambientLow");
    QTest::addColumn<int>("ambientHigh");
    QTest::addColumn<Points>("expected");
    QTest::newRow("model thresholds") << 80 << 200 << 400 << 2000 << Points{{400, 80}, {2000, 200}};
    // A minimum above the maximum is neither swapped nor refused: the line simply falls from 300
    // to 100.
    QTest::newRow("minimum above maximum falls") << 300 << 100 << 400 << 2000 << Points{{400, 300}, {2000, 100}};
    // Each spin box clamps its own value: red 900 becomes 800 and 10 becomes 20, ambient 20
    // becomes 50 and 3500 becomes 3000.
    QTest::newRow("outside the ranges shows the bounds") << 900 << 10 << 20 << 3500
                                                         << Points{{50, 800}, {3000, 20}};
}

void TestLuminosity::redCurve()
{
    QFETCH(int, redLow);
    QFETCH(int, redHigh);
    QFETCH(int, ambientLow);
    QFETCH(int, ambientHigh);
    QFETCH(Points, expected);

    QorvFrame frame;
    frame.setLuminosityThresholds(0, ushort(redLow), ushort(redHigh));
    // Green gets real thresholds although its box stays unchecked, so the empty green curve at the
    // end is due to the check box and not to absent values.
    frame.setLuminosityThresholds(1, 200, 600);
    frame.setLuminosityThresholds(2, ushort(ambientLow), ushort(ambientHigh));
    frame.setLuminosity(35);
    Luminosity dialog(nullptr);
    fill(dialog, frame);

    int lines = 0;
    // Low goes with low and high with high: ambient 400 and red 80 make the first point, ambient
    // 2000 and red 200 the second.
    QCOMPARE(pointsOf<QLineSeries>(dialog, kRed, &lines), expected);
    QCOMPARE(lines, 1);
    QCOMPARE(pointsOf<QScatterSeries>(dialog, kRed), expected);
    for (QAbstractSeries *series : chartOf(dialog)->series()) {
        if (auto *line = qobject_cast<QLineSeries *>(series)) {
            QCOMPARE(line->name(), line->color() == kRed ? QStringLiteral("red_luminosity_curve")
                                                         : QStringLiteral("green_luminosity_curve"));
        }
    }
    // Unchecked, the amber/green curve has no points yet.
    QVERIFY(pointsOf<QLineSeries>(dialog, kGreen).isEmpty());
}

void TestLuminosity::ambientChangeRedrawsBothCurves()
{
    Luminosity dialog(nullptr);
    dialog.gb28_checkBox_1->setChecked(true);
    dialog.gb29_checkBox_1->setChecked(true);
    // Only the lower ambient threshold changes, after both curves are on. The other expected
    // numbers are the dialog's starting values, and 700 must become the first x of both curves.
    dialog.gb30_spinBox_1->setValue(700);
    QCOMPARE(pointsOf<QLineSeries>(dialog, kRed), (Points{{700, 80}, {2000, 200}}));
    QCOMPARE(pointsOf<QLineSeries>(dialog, kGreen), (Points{{700, 200}, {2000, 600}}));
    QCOMPARE(pointsOf<QScatterSeries>(dialog, kGreen), (Points{{700, 200}, {2000, 600}}));
}

void TestLuminosity::hiddenCurveKeepsEmptySeries()
{
    Luminosity dialog(nullptr);
    dialog.gb29_checkBox_1->setChecked(true);
    // The curve must have points first, otherwise the emptiness checked below would not show that
    // unchecking clears them.
    QCOMPARE(pointsOf<QLineSeries>(dialog, kGreen), (Points{{400, 200}, {2000, 600}}));
    dialog.gb29_checkBox_1->setChecked(false);
    int lines = 0;
    int markers = 0;
    QVERIFY(pointsOf<QLineSeries>(dialog, kGreen, &lines).isEmpty());
    QVERIFY(pointsOf<QScatterSeries>(dialog, kGreen, &markers).isEmpty());
    QCOMPARE(lines, 1);
    QCOMPARE(markers, 1);
    // The four series are a line and a set of markers for each of the two colours; hiding a curve
    // empties its series but does not remove them.
    QCOMPARE(chartOf(dialog)->series().size(), 4);
}

void TestLuminosity::resetValues()
{
    Luminosity dialog(nullptr);
    dialog.gb28_checkBox_1->setChecked(true);
    // Moves the luminosity away from 50, so that its return to 50 shows the reset at work.
    dialog.gb30_horizontalSlider_1->setValue(80);
    dialog.gb30_pushButton_1->click();

    // Reset puts the thresholds on the outer bounds of their boxes, 50 and 3000 for ambient light,
    // 20 and 800 for emitted light, and the visible curve is redrawn at once.
    QCOMPARE(pointsOf<QLineSeries>(dialog, kRed), (Points{{50, 20}, {3000, 800}}));
    QCOMPARE(pointsOf<QScatterSeries>(dialog, kRed), (Points{{50, 20}, {3000, 800}}));
    QCOMPARE(dialog.gb29_spinBox_1->value(), 20);
    QCOMPARE(dialog.gb29_spinBox_2->value(), 800);
    QCOMPARE(dialog.gb30_spinBox_3->value(), 50);
    QCOMPARE(dialog.gb30_horizontalSlider_1->value(), 50);
    // Reset changes values only: the checked curve stays checked and the other stays unchecked.
    QVERIFY(dialog.gb28_checkBox_1->isChecked());
    QVERIFY(!dialog.gb29_checkBox_1->isChecked());
}

void TestLuminosity::axesStayFixed()
{
    Luminosity dialog(nullptr);
    dialog.gb28_checkBox_1->setChecked(true);
    dialog.gb29_checkBox_1->setChecked(true);
    // These values squeeze the red curve into a small part of the plot, where axes that scaled
    // themselves to the data would shrink with it.
    dialog.gb28_spinBox_1->setValue(30);
    dialog.gb30_spinBox_1->setValue(1000);
    dialog.gb30_spinBox_2->setValue(1200);

    // value(0) gives null when there is no such axis, and the cast gives null for another axis
    // type, so both pointers are checked before use.
    auto *ambient = qobject_cast<QValueAxis *>(chartOf(dialog)->axes(Qt::Horizontal).value(0));
    auto *emitted = qobject_cast<QValueAxis *>(chartOf(dialog)->axes(Qt::Vertical).value(0));
    QVERIFY(ambient && emitted);
    QCOMPARE(chartOf(dialog)->axes().size(), 2);
    QCOMPARE(ambient->min(), 0.0);
    QCOMPARE(ambient->max(), 3000.0);
    // Seven ticks over 0 to 3000 put one every 500; nine over 0 to 800 put one every 100.
    QCOMPARE(ambient->tickCount(), 7);
    QCOMPARE(emitted->min(), 0.0);
    QCOMPARE(emitted->max(), 800.0);
    QCOMPARE(emitted->tickCount(), 9);
    // Every series is drawn against the two fixed axes.
    for (QAbstractSeries *series : chartOf(dialog)->series())
        QCOMPARE(series->attachedAxes().size(), 2);
}

void TestLuminosity::sliderAndSpinBoxFollowEachOther_data()
{
    QTest::addColumn<bool>("fromSlider");
    QTest::newRow("slider") << true;
    QTest::newRow("spin box") << false;
}

void TestLuminosity::sliderAndSpinBoxFollowEachOther()
{
    QFETCH(bool, fromSlider);
    Luminosity dialog(nullptr);
    if (fromSlider)
        dialog.gb30_horizontalSlider_1->setValue(73);
    else
        dialog.gb30_spinBox_3->setValue(73);
    // Both widgets are read whichever one was set, so a correction sent back to the source would
    // show as well.
    QCOMPARE(dialog.gb30_horizontalSlider_1->value(), 73);
    QCOMPARE(dialog.gb30_spinBox_3->value(), 73);
}

// The chart view made a chart of its own before the dialog gave it the curves' chart:
// neither may outlive the dialog.
void TestLuminosity::noChartOutlivesTheDialog()
{
    LiveObjects objects;
    {
        // The inner block destroys the dialog before the second count. Inside it the count must
        // already be 1, so the replaced chart has to be gone once construction ends.
        Luminosity dialog;
        QCOMPARE(objects.count<QChart>(), 1);
    }
    QCOMPARE(objects.count<QChart>(), 0);
}

VYR_TEST_MAIN(TestLuminosity)
#include "tst_luminosity.moc"
