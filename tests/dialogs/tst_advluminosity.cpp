/*
 * Drives AdvLuminosity through its widgets, starting from a device model whose curves follow a
 * formula, and compares the dialog's curve stores, its spin boxes and the drawn series. Before
 * each test init rebuilds the model; apart from the chart lifetime test, a test then makes a
 * dialog and calls openOn, which copies the eight curves into it and selects numeric red. Later
 * edits are looked for in the dialog's stores, which are indexed by colour, not in the model.
 * Expected values are computed again with handCurve, so a changed point stands out against the
 * untouched ones.
 */
#include "advluminosity.h"
#include "charttest.h"
#include "dialogtest.h"
#include "liveobjects.h"
#include "testmain.h"

#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>

using namespace QtCharts;

namespace {

using Curve = QorvFrame::LuminosityCurve;
// Display and level as the model's curve calls take them; handCurve also multiplies by them, so
// their values shape the test data.
constexpr int kText = 0;
constexpr int kNumeric = 1;
constexpr int kHigh = 1;
constexpr int kLow = 0;

// A curve of the seven points whose values tell display, level and colour apart.
Curve handCurve(int display, int energy, int colour)
{
    Curve curve;
    // Numeric, high, colour 0 gives 40 + 20 + 0 = 60 to 66 and colour 1 gives 65 to 71: single
    // values can overlap, but no two of the curves are equal. The largest value, 40 + 20 + 10 + 6
    // = 76, stays below the limit of 99 that missingAndHighPoints checks.
    for (size_t k = 0; k < AdvLuminosity::kPointKeys.size(); ++k)
        curve.insert(AdvLuminosity::kPointKeys[k], 40 * display + 20 * energy + 5 * colour + int(k));
    return curve;
}

// A device model whose eight curves are set by hand.
void fillModel(QorvFrame &frame)
{
    for (int energy : {kHigh, kLow}) {
        // The text display gets colour 2 alone, the numeric display three colours: (1 + 3) curves
        // for each of two levels make eight.
        frame.setAdvancedLuminosity(kText, energy, 2, handCurve(kText, energy, 2));
        for (int colour = 0; colour < 3; ++colour)
            frame.setAdvancedLuminosity(kNumeric, energy, colour, handCurve(kNumeric, energy, colour));
    }
}

// What the opener does before exec().
void openOn(AdvLuminosity &dialog, QorvFrame &frame)
{
    dialog.textHighCurves[2] = frame.getAdvancedLuminosity(kText, kHigh, 2);
    dialog.textLowCurves[2] = frame.getAdvancedLuminosity(kText, kLow, 2);
    for (int colour = 0; colour < 3; ++colour) {
        dialog.numericHighCurves[colour] = frame.getAdvancedLuminosity(kNumeric, kHigh, colour);
        dialog.numericLowCurves[colour] = frame.getAdvancedLuminosity(kNumeric, kLow, colour);
    }
    // Comes last, when the curves are in place, so that the numeric red pair it selects is there
    // to be shown.
    dialog.setCurrent(kNumeric, 0);
}

// Listed in the order of the points, so the result can be compared directly with valuesOf.
QVector<int> highSpinValues(const AdvLuminosity &dialog)
{
    return {dialog.gb41_spinBox_1->value(), dialog.gb41_spinBox_2->value(), dialog.gb41_spinBox_3->value(),
            dialog.gb41_spinBox_4->value(), dialog.gb41_spinBox_5->value(), dialog.gb41_spinBox_6->value(),
            dialog.gb41_spinBox_7->value()};
}

QVector<int> valuesOf(const Curve &curve)
{
    // The comparisons count on the values coming in ascending order of their keys, which is the
    // order of the spin boxes.
    return curve.values().toVector();
}

QChart *chartOfTab(AdvLuminosity &dialog, int tab)
{
    // Expects a chart view somewhere below the page of the tab.
    return dialog.gb40_tabWidget->widget(tab)->findChild<QChartView *>()->chart();
}

// A chart with both curves shown holds four series; taking line series of one colour leaves a
// single curve.
QVector<QPointF> lineOf(QChart *chart, const QColor &colour)
{
    return seriesPoints<QLineSeries>(chart, colour);
}

} // namespace

class TestAdvLuminosity : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensOnNumericRed();
    void dialStoresPointAtOnce();
    void colourSwitchKeepsEdits();
    void textForcesAmberTab();
    void resetChangesCurrentCurvesOnly();
    void missingAndHighPoints();
    void hiddenLowCurve();
    void logAxisOfEachChart_data();
    void logAxisOfEachChart();
    void noChartOutlivesTheDialog();

private:
    QorvFrame m_frame;
};

void TestAdvLuminosity::init()
{
    // A fresh model keeps the partial curve of missingAndHighPoints out of the tests after it.
    m_frame = QorvFrame();
    fillModel(m_frame);
}

void TestAdvLuminosity::opensOnNumericRed()
{
    AdvLuminosity dialog(nullptr);
    openOn(dialog, m_frame);
    QCOMPARE(dialog.gb40_tabWidget->currentIndex(), 0);
    QVERIFY(dialog.gb40_radioButton_1->isChecked());
    QCOMPARE(highSpinValues(dialog), valuesOf(handCurve(kNumeric, kHigh, 0)));
    // The seventh low point is 40 + 0 + 0 + 6 = 46.
    QCOMPARE(dialog.gb42_spinBox_7->value(), handCurve(kNumeric, kLow, 0).value(99990));
    QCOMPARE(dialog.gb41_dial_3->value(), dialog.gb41_spinBox_3->value());
    // On the red tab the high curve is drawn in red and the low one in green; the first high point
    // is (10, 60).
    const QVector<QPointF> high = lineOf(chartOfTab(dialog, 0), kRed);
    QCOMPARE(high.size(), 7);
    QCOMPARE(high.first(), QPointF(10, handCurve(kNumeric, kHigh, 0).value(10)));
    QCOMPARE(lineOf(chartOfTab(dialog, 0), kGreen).size(), 7);
}

void TestAdvLuminosity::dialStoresPointAtOnce()
{
    AdvLuminosity dialog(nullptr);
    openOn(dialog, m_frame);
    // The fourth dial belongs to the point at 500, whose value was 60 + 3 = 63. No confirmation
    // follows: the spin box, the store and the chart must have 45 as soon as setValue returns.
    dialog.gb41_dial_4->setValue(45);

    QCOMPARE(dialog.gb41_spinBox_4->value(), 45);
    QCOMPARE(dialog.numericHighCurves[0].value(500), 45);
    QVERIFY(lineOf(chartOfTab(dialog, 0), kRed).contains(QPointF(500, 45)));
    // Only the edited point changed.
    Curve expected = handCurve(kNumeric, kHigh, 0);
    expected[500] = 45;
    QCOMPARE(dialog.numericHighCurves[0], expected);
    QCOMPARE(dialog.numericHighCurves[1], handCurve(kNumeric, kHigh, 1));
}

void TestAdvLuminosity::colourSwitchKeepsEdits()
{
    AdvLuminosity dialog(nullptr);
    openOn(dialog, m_frame);
    dialog.gb41_dial_4->setValue(45);
    // Loading the other colour sets the same spin boxes to 65 to 71. Those changes must not be
    // written back into the red curve, which the return to tab 0 checks.
    dialog.gb40_tabWidget->setCurrentIndex(1);
    QCOMPARE(highSpinValues(dialog), valuesOf(handCurve(kNumeric, kHigh, 1)));
    QCOMPARE(lineOf(chartOfTab(dialog, 1), kRed).size(), 7);

    dialog.gb40_tabWidget->setCurrentIndex(0);
    QCOMPARE(dialog.gb41_spinBox_4->value(), 45);
    QCOMPARE(dialog.numericHighCurves[0].value(500), 45);
    QCOMPARE(dialog.numericHighCurves[1], handCurve(kNumeric, kHigh, 1));
}

void TestAdvLuminosity::textForcesAmberTab()
{
    AdvLuminosity dialog(nullptr);
    openOn(dialog, m_frame);
    dialog.gb40_radioButton_2->click();
    QCOMPARE(dialog.gb40_tabWidget->currentIndex(), 2);
    QCOMPARE(highSpinValues(dialog), valuesOf(handCurve(kText, kHigh, 2)));

    // The first low point of the text display was 10, so 3 can come only from this edit.
    dialog.gb42_spinBox_1->setValue(3);
    QCOMPARE(dialog.textLowCurves[2].value(10), 3);
    // Both numeric colours are tried: the tab has to jump back to 2, and the reload this may cause
    // must still show the edited 3.
    for (int tab : {0, 1}) {
        dialog.gb40_tabWidget->setCurrentIndex(tab);
        QCOMPARE(dialog.gb40_tabWidget->currentIndex(), 2);
        QCOMPARE(dialog.gb42_spinBox_1->value(), 3);
    }
    // The text display has amber curves only: the numeric stores are as they were.
    QCOMPARE(dialog.numericLowCurves[0], handCurve(kNumeric, kLow, 0));
    QCOMPARE(dialog.numericLowCurves[2], handCurve(kNumeric, kLow, 2));
}

void TestAdvLuminosity::resetChangesCurrentCurvesOnly()
{
    AdvLuminosity dialog(nullptr);
    openOn(dialog, m_frame);
    dialog.gb40_tabWidget->setCurrentIndex(1);
    dialog.gb40_pushButton_1->click();

    // The reset values rise in steps of 10 for the high curve and 5 for the low one. The green
    // curves held 65 to 71 and 45 to 51 before, so no point matches by chance.
    QCOMPARE(valuesOf(dialog.numericHighCurves[1]), (QVector<int>{10, 20, 30, 40, 50, 60, 70}));
    QCOMPARE(valuesOf(dialog.numericLowCurves[1]), (QVector<int>{5, 10, 15, 20, 25, 30, 35}));
    QCOMPARE(dialog.numericHighCurves[0], handCurve(kNumeric, kHigh, 0));
    QCOMPARE(dialog.numericLowCurves[2], handCurve(kNumeric, kLow, 2));
    QCOMPARE(dialog.textHighCurves[2], handCurve(kText, kHigh, 2));
    QVERIFY(dialog.gb41_checkBox_1->isChecked());
    QVERIFY(dialog.gb42_checkBox_1->isChecked());
}

void TestAdvLuminosity::missingAndHighPoints()
{
    // One point above the range, one within it and five absent.
    Curve partial{{10, 150}, {50, 12}};
    m_frame.setAdvancedLuminosity(kNumeric, kHigh, 0, partial);
    AdvLuminosity dialog(nullptr);
    openOn(dialog, m_frame);
    QCOMPARE(dialog.gb41_spinBox_1->value(), 99);
    QCOMPARE(dialog.gb41_spinBox_3->value(), 0);
    // Opening is enough to bring the stored curve into range: 150 becomes 99, 12 stays and absent
    // points become 0, without an edit by the user.
    QCOMPARE(valuesOf(dialog.numericHighCurves[0]), (QVector<int>{99, 12, 0, 0, 0, 0, 0}));
}

void TestAdvLuminosity::hiddenLowCurve()
{
    AdvLuminosity dialog(nullptr);
    openOn(dialog, m_frame);
    dialog.gb42_checkBox_1->setChecked(false);
    // Hiding removes both series of the low curve, so two of the four are left.
    QCOMPARE(chartOfTab(dialog, 0)->series().size(), 2);
    QVERIFY(lineOf(chartOfTab(dialog, 0), kGreen).isEmpty());
    // A hidden curve still takes edits: the point at 50 goes from 41 to 17 in the store.
    dialog.gb42_spinBox_2->setValue(17);
    QCOMPARE(dialog.numericLowCurves[0].value(50), 17);
}

void TestAdvLuminosity::logAxisOfEachChart_data()
{
    QTest::addColumn<int>("tab");
    // The row names double as the expected tab titles, so they must match the form's texts.
    QTest::newRow("Rouge") << 0;
    QTest::newRow("Vert") << 1;
    QTest::newRow("Ambre") << 2;
}

void TestAdvLuminosity::logAxisOfEachChart()
{
    QFETCH(int, tab);
    AdvLuminosity dialog(nullptr);
    openOn(dialog, m_frame);
    // Going to text and back moves the tab to amber and then frees it again, so the axes are
    // checked after a change of display and not just on a new dialog.
    dialog.gb40_radioButton_2->click();
    dialog.gb40_radioButton_1->click();
    dialog.gb40_tabWidget->setCurrentIndex(tab);

    QChart *chart = chartOfTab(dialog, tab);
    QCOMPARE(dialog.gb40_tabWidget->tabText(tab), QString::fromUtf8(QTest::currentDataTag()));
    // With no axis, value(0) gives a null pointer, the cast keeps it null and the check below
    // fails in an orderly way.
    auto *ambient = qobject_cast<QLogValueAxis *>(chart->axes(Qt::Horizontal).value(0));
    auto *power = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).value(0));
    QVERIFY(ambient && power);
    QCOMPARE(ambient->base(), 10.0);
    // A logarithmic axis cannot start at 0; 1 to 100000 takes in the points from 10 to 99990.
    QCOMPARE(ambient->min(), 1.0);
    QCOMPARE(ambient->max(), 100000.0);
    QCOMPARE(power->min(), 0.0);
    QCOMPARE(power->max(), 100.0);
    // Eleven ticks from 0 to 100 put one at each 10.
    QCOMPARE(power->tickCount(), 11);
    QCOMPARE(chart->series().size(), 4);
}

// Each of the three chart views made a chart of its own before the dialog gave it one of
// the colours' charts: none may outlive the dialog.
void TestAdvLuminosity::noChartOutlivesTheDialog()
{
    LiveObjects objects;
    {
        AdvLuminosity dialog;
        // A chart view given a new chart hands the former one back to the caller instead of
        // deleting it, so a count above three would mean that those first charts are still alive.
        QCOMPARE(objects.count<QChart>(), 3);
    }
    QCOMPARE(objects.count<QChart>(), 0);
}

VYR_TEST_MAIN(TestAdvLuminosity)
#include "tst_advluminosity.moc"
