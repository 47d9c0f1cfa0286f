/*
 * Tests the plot that shows speeds as two curves or vehicle counts as two histograms over time,
 * one per direction. Helpers build a day of artificial data, which tests hand to a qorvGraph to
 * look at the items, legend, zoomer and scales that its constructor made. An accepted zoom or a
 * call of interval() has to end in meantimeChanged(), watched with a signal spy. The last tests
 * draw whole charts into image files and look at their pixels.
 */
#include "chartfixture.h"
#include "kepzoomer.h"
#include "modalanswer.h"
#include "piechart.h"
#include "plotprinter.h"
#include "qorhistogram.h"
#include "qorvgraph.h"
#include "testmain.h"

#include <qwt_column_symbol.h>
#include <qwt_interval_symbol.h>
#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_intervalcurve.h>
#include <qwt_plot_layout.h>
#include <qwt_scale_div.h>

#include <QSignalSpy>

using namespace vyrgraph;

// The time-series plot: its two kinds, zoom rules, visible range, legend and rendering.
class TestQorvGraph : public QObject
{
    Q_OBJECT

private slots:
    void speedPlotAssembly();
    void steppedCurves();
    void legendTogglesItems();
    void retitling();
    void kepZoomerRules_data();
    void kepZoomerRules();
    void vehicleZoomKeepsLowerBound();
    void intervalEmitsRange();
    void histogramItem();
    void intervalBandModes();
    void cancelledPrintDialogs();
    void renderPlots();
    void renderYearVehiclePlot();
};

namespace {
// Local midnight, as the text has no zone; the artificial curves and bars start here.
const qint64 day0 = QDateTime::fromString("2024-03-05 00:00:00", "yyyy-MM-dd HH:mm:ss").toSecsSinceEpoch();

// Hourly samples whose value repeats every five hours: direction 0 runs through 40 to 44,
// direction 1 through 50 to 54. Sample 7 of direction 1 is 40 + 10 + 7 % 5 = 52.
StatisticsSet::Curves twoCurves()
{
    StatisticsSet::Curves curves;
    for (int direction = 0; direction < 2; ++direction)
        for (int i = 0; i < 24; ++i)
            curves[direction].append(QPointF(day0 + i * 3600.0, 40 + 10 * direction + (i % 5)));
    return curves;
}

// The caller owns the plot, as it has no parent. The end lies at the last sample, 23 hours after
// the start.
qorvGraph *speedPlot(const StatisticsSet::Curves &curves, const QMap<int, QString> &titles, bool stepped = false)
{
    return new qorvGraph(nullptr, curves, titles, day0, day0 + 23 * 3600, 3600, 1, qorvGraph::SpeedKind, stepped,
                         "Km/h");
}

// Each hour holds two bars of half an hour, direction 0 in the first half and direction 1 in the
// second, so they stand side by side. Bar 2 of direction 1 runs from 2 * 3600 + 1800 = 9000 to
// 10800 seconds after day0, with height 22.
StatisticsSet::Histograms twoSeries()
{
    StatisticsSet::Histograms series;
    for (int direction = 0; direction < 2; ++direction)
        for (int i = 0; i < 24; ++i) {
            const double start = day0 + i * 3600.0 + direction * 1800.0;
            series[direction].append(IntervalSample{double(20 + i), start, start + 1800.0});
        }
    return series;
}

// The first legendWidget() is the plot's and gives its legend, the second is the legend's and
// gives the widget of the item. The result is null if that is no QwtLegendLabel.
QwtLegendLabel *legendLabel(qorvGraph *plot, QwtPlotItem *item)
{
    return qobject_cast<QwtLegendLabel *>(plot->legendWidget()->legendWidget(plot->itemToInfo(item)));
}

// Wants an exact match, so the blended pixels at smoothed edges do not count; one pixel in the
// full colour is enough.
bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}
}

void TestQorvGraph::speedPlotAssembly()
{
    std::unique_ptr<qorvGraph> plot(speedPlot(twoCurves(), {{0, "Entrant"}}));
    QCOMPARE(plot->timeScale(), int(DAY_SCALE));
    QVERIFY(plot->curve(0) && plot->curve(1));
    QCOMPARE(plot->curve(0)->pen().color(), QColor(0, 128, 0));
    QCOMPARE(plot->curve(1)->pen().color(), QColor(0, 0, 128));
    QCOMPARE(plot->curve(0)->title().text(), QString("Entrant"));
    QCOMPARE(plot->curve(1)->title().text(), QString()); // the titles map is shorter
    QCOMPARE(plot->axisTitle(QwtPlot::yLeft).text(), QString("vitesse Km/h"));
    QCOMPARE(plot->plotLayout()->legendPosition(), QwtPlot::BottomLegend);
    QVERIFY(legendLabel(plot.get(), plot->curve(0))->isChecked());
    QVERIFY(legendLabel(plot.get(), plot->curve(1))->isChecked());
    QVERIFY(dynamic_cast<KepZoomer *>(plot->zoomer()));
    QCOMPARE(plot->zoomer()->zoomRectIndex(), 0u);
    // In a QRectF top() is the smaller y, so this is the lower end of the speed scale.
    QCOMPARE(plot->zoomer()->zoomBase().top(), 0.0);
    QCOMPARE(plot->axisScaleDiv(QwtPlot::xBottom).lowerBound(), double(day0));
    QVERIFY(dynamic_cast<Picker *>(plot->tracker()));
    QCOMPARE(plot->tracker()->rubberBand(), QwtPicker::CrossRubberBand);
    QCOMPARE(static_cast<DayScaleDraw *>(plot->axisScaleDraw(QwtPlot::xBottom))->timeScale(), int(DAY_SCALE));

    // Any other kind leaves a bare plot.
    qorvGraph bare(nullptr, twoCurves(), {}, day0, day0, 3600, 1, 3, false, "Km/h");
    QVERIFY(!bare.legendWidget() && !bare.zoomer() && !bare.tracker());
}

void TestQorvGraph::steppedCurves()
{
    std::unique_ptr<qorvGraph> stepped(speedPlot(twoCurves(), {}, true));
    QCOMPARE(stepped->curve(0)->style(), QwtPlotCurve::Steps);
    QVERIFY(stepped->curve(0)->testCurveAttribute(QwtPlotCurve::Inverted));
    std::unique_ptr<qorvGraph> fitted(speedPlot(twoCurves(), {}));
    QCOMPARE(fitted->curve(0)->style(), QwtPlotCurve::Lines);
    QVERIFY(fitted->curve(0)->testCurveAttribute(QwtPlotCurve::Fitted));

    // Index 2 goes to slot 0; the former curve stays attached.
    QwtPlotCurve *former = fitted->curve(0);
    fitted->insertCurve("again", 2, {QPointF(day0, 10)}, Qt::red);
    // The slot is only what curve() returns. The plot still holds the replaced curve, so the old
    // pointer remains valid and the curve stays among the plot's items.
    QVERIFY(fitted->curve(0) != former);
    QVERIFY(fitted->itemList().contains(former));
}

// A legend label is checked while its item is visible, and a click switches both. The plot is
// shown first, since the click needs a laid-out label.
void TestQorvGraph::legendTogglesItems()
{
    std::unique_ptr<qorvGraph> plot(speedPlot(twoCurves(), {{0, "a"}, {1, "b"}}));
    plot->resize(800, 500);
    plot->show();
    QVERIFY(QTest::qWaitForWindowExposed(plot.get()));
    QwtLegendLabel *label = legendLabel(plot.get(), plot->curve(1));
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(!label->isChecked());
    QVERIFY(!plot->curve(1)->isVisible());
    QVERIFY(plot->curve(0)->isVisible());
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(plot->curve(1)->isVisible());

    std::unique_ptr<qorvGraph> vehicles(
        new qorvGraph(nullptr, twoSeries(), {{0, "in"}, {1, "out"}}, day0, day0 + 86399, 3600, 2, false, "Km/h"));
    QCOMPARE(vehicles->plotLayout()->legendPosition(), QwtPlot::RightLegend);
    QVERIFY(legendLabel(vehicles.get(), vehicles->histogram(0))->isChecked());
    QVERIFY(legendLabel(vehicles.get(), vehicles->histogram(1))->isChecked());
}

void TestQorvGraph::retitling()
{
    std::unique_ptr<qorvGraph> plot(speedPlot(twoCurves(), {{0, "a"}, {1, "b"}}));
    // Key 3 lands on curve 1, just as index 2 lands on slot 0 in insertCurve(). Curve 0 has no key
    // here and keeps its title.
    plot->updateCurve({{3, "t"}});
    QCOMPARE(plot->curve(1)->title().text(), QString("t"));
    QCOMPARE(plot->curve(0)->title().text(), QString("a"));
    plot->updateCurve({{0, "x"}, {1, "y"}});
    QCOMPARE(plot->curve(0)->title().text(), QString("x"));
    QCOMPARE(plot->curve(1)->title().text(), QString("y"));
    QCOMPARE(legendLabel(plot.get(), plot->curve(1))->data().title().text(), QString("y"));

    StatisticsSet::Histograms oneDirection;
    oneDirection[0] = twoSeries().value(0);
    qorvGraph vehicles(nullptr, oneDirection, {{0, "in"}}, day0, day0 + 86399, 3600, 2, false, "Km/h");
    vehicles.updateHistogram({{0, "new"}, {1, "none"}}); // direction 1 has no bars
    QCOMPARE(vehicles.histogram(0)->title().text(), QString("new"));
    QVERIFY(!vehicles.histogram(1));
    QCOMPARE(vehicles.title().text(), QString("Nombre de véhicules par heure"));
    QCOMPARE(vehicles.axisTitle(QwtPlot::xBottom).text(), QString("Time"));

    QCOMPARE(printDocumentName("Vitesses\nmoyennes\n2024", "qorvGraph"), QString("Vitesses -- moyennes -- 2024"));
    plot->setTitle("Vitesses moyennes");
    QCOMPARE(plot->title().text(), QString("Vitesses moyennes"));
    QCOMPARE(plot->title().color(), QColor(234, 103, 6));
}

// y and height are the rectangle asked for, top the expected upper end of the scale. The first row
// is moved and not cut: -10 to 40 becomes 0 to 50. A height must exceed 5 to zoom at all; 50 plus
// 5.5 gives 55.5. Where no zoom happens, top is not read.
void TestQorvGraph::kepZoomerRules_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("zooms");
    QTest::addColumn<double>("top");

    QTest::newRow("below zero moved up") << -10.0 << 50.0 << true << 50.0;
    QTest::newRow("height 4 ignored") << 50.0 << 4.0 << false << 0.0;
    QTest::newRow("height 5 ignored") << 50.0 << 5.0 << false << 0.0;
    QTest::newRow("height 5.5 zooms from 0") << 50.0 << 5.5 << true << 55.5;
}

void TestQorvGraph::kepZoomerRules()
{
    QFETCH(double, y);
    QFETCH(double, height);
    QFETCH(bool, zooms);
    QFETCH(double, top);

    std::unique_ptr<qorvGraph> plot(speedPlot(twoCurves(), {}));
    plot->resize(800, 500);
    plot->replot();
    const QwtScaleDiv before = plot->axisScaleDiv(QwtPlot::yLeft);
    QSignalSpy spy(plot.get(), &qorvGraph::meantimeChanged);
    plot->zoomer()->zoom(QRectF(day0 + 3600.0, y, 7200.0, height));

    QCOMPARE(spy.count(), zooms ? 1 : 0);
    QCOMPARE(plot->zoomer()->zoomRectIndex(), zooms ? 1u : 0u);
    const QwtScaleDiv after = plot->axisScaleDiv(QwtPlot::yLeft);
    if (zooms) {
        QCOMPARE(after.lowerBound(), 0.0);
        QCOMPARE(after.upperBound(), top);
        // The zoom stack keeps the rectangle's own lower edge, 50 in the last row, although the
        // axis starts at 0.
        QCOMPARE(plot->zoomer()->zoomRect().top(), qMax(y, 0.0));
    } else {
        QCOMPARE(after.upperBound(), before.upperBound());
    }

    // Back through the stack: the base zoomer restores the full range and reports it.
    if (zooms) {
        plot->zoomer()->zoom(0);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toDateTime().toSecsSinceEpoch(), day0);
    }
}

// Vehicle plots use another zoomer: a height of 3, which KepZoomer would ignore, is accepted, and
// the scale runs from 10 to 13 instead of starting at 0.
void TestQorvGraph::vehicleZoomKeepsLowerBound()
{
    qorvGraph vehicles(nullptr, twoSeries(), {}, day0, day0 + 86399, 3600, 2, false, "Km/h");
    QVERIFY(!dynamic_cast<KepZoomer *>(vehicles.zoomer()));
    QSignalSpy spy(&vehicles, &qorvGraph::meantimeChanged);
    vehicles.zoomer()->zoom(QRectF(day0 + 3600.0, 10, 7200.0, 3));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(vehicles.axisScaleDiv(QwtPlot::yLeft).lowerBound(), 10.0);
    QCOMPARE(vehicles.axisScaleDiv(QwtPlot::yLeft).upperBound(), 13.0);
}

void TestQorvGraph::intervalEmitsRange()
{
    std::unique_ptr<qorvGraph> plot(speedPlot(twoCurves(), {}));
    QSignalSpy spy(plot.get(), &qorvGraph::meantimeChanged);
    // Both ends are cut to whole seconds after adding: 1000.9 becomes 1000, and 1000.9 + 3600.5 =
    // 4601.4 becomes 4601, whereas cutting the parts first would give 4600.
    plot->interval(QRectF(1000.9, 0, 3600.5, 10));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDateTime(), QDateTime::fromSecsSinceEpoch(1000));
    QCOMPARE(spy.at(0).at(1).toDateTime(), QDateTime::fromSecsSinceEpoch(4601));
    QCOMPARE(spy.at(0).at(0).toDateTime().timeSpec(), Qt::LocalTime);

    // Through the meta-object, as the main window's connections reach it.
    QVERIFY(QMetaObject::invokeMethod(plot.get(), "interval", Q_ARG(QRectF, QRectF(day0, 0, 60.7, 1))));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(1).toDateTime().toSecsSinceEpoch(), day0 + 60);
    // The first method the class itself adds to the meta-object must be the signal with these
    // plain type names, since connections made by signature text depend on them.
    QCOMPARE(plot->metaObject()->method(plot->metaObject()->methodOffset()).methodSignature(),
             QByteArray("meantimeChanged(QDateTime,QDateTime)"));
}

void TestQorvGraph::histogramItem()
{
    qorHistogram bars("in", Qt::darkGreen);
    QCOMPARE(bars.title().text(), QString("in"));
    QCOMPARE(bars.style(), QwtPlotHistogram::Columns);
    QCOMPARE(bars.brush().color(), QColor(Qt::darkGreen));
    QCOMPARE(bars.pen().color(), QColor(Qt::black));
    QVERIFY(bars.symbol());
    QCOMPARE(bars.symbol()->frameStyle(), QwtColumnSymbol::Raised);
    QCOMPARE(bars.symbol()->lineWidth(), 2);
    QCOMPARE(bars.symbol()->palette().color(QPalette::Button), QColor(Qt::darkGreen));

    bars.setColor(Qt::darkBlue); // replaces the symbol and the brush
    QCOMPARE(bars.symbol()->palette().color(QPalette::Window), QColor(Qt::darkBlue));
    QCOMPARE(bars.brush().color(), QColor(Qt::darkBlue));

    const double values[] = {5, 0, 7};
    // Value i covers the interval from i up to but not including i + 1, so neighbouring bars share
    // no point: the 7 at index 2 spans 2 to 3.
    bars.setValues(3, values);
    QCOMPARE(int(bars.dataSize()), 3);
    QCOMPARE(bars.sample(2).value, 7.0);
    QCOMPARE(bars.sample(2).interval.minValue(), 2.0);
    QCOMPARE(bars.sample(2).interval.maxValue(), 3.0);
    QCOMPARE(bars.sample(1).interval.borderFlags(), QwtInterval::BorderFlags(QwtInterval::ExcludeMaximum));
    bars.setValues(0, values);
    QCOMPARE(int(bars.dataSize()), 0);
}

void TestQorvGraph::intervalBandModes()
{
    std::unique_ptr<qorvGraph> plot(speedPlot(twoCurves(), {}));
    plot->setMode(0); // without a band nothing happens
    plot->addIntervalCurve("band", {QwtIntervalSample(50, 40, 60)}, Qt::red);
    // Mode 2 draws no curve and leaves the band to a symbol, mode 1 draws a tube and drops the
    // symbol. The same item is changed, so the pointer holds across both calls.
    plot->setMode(2);
    const auto bands = plot->itemList(QwtPlotItem::Rtti_PlotIntervalCurve);
    QCOMPARE(bands.size(), 1);
    auto *band = static_cast<QwtPlotIntervalCurve *>(bands.first());
    QCOMPARE(band->style(), QwtPlotIntervalCurve::NoCurve);
    QVERIFY(band->symbol());
    QCOMPARE(band->symbol()->width(), 8);
    QCOMPARE(band->symbol()->pen().color(), QColor(255, 0, 0, 255));
    plot->setMode(1);
    QCOMPARE(band->style(), QwtPlotIntervalCurve::Tube);
    QVERIFY(!band->symbol());

    plot->setVerticalMax(120);
    plot->replot();
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 120.0);
}

void TestQorvGraph::cancelledPrintDialogs()
{
    std::unique_ptr<qorvGraph> plot(speedPlot(twoCurves(), {}));
    plot->setTitle("Vitesses\nmoyennes");
    {
        // Has to exist before print(), which does not return until its dialog is closed; the
        // answer rejects it. The inner block ends this helper before the next one is made.
        ModalAnswer cancel([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
        plot->print();
        QVERIFY(cancel.answered());
    }
    pieChart pie(nullptr, SpeedBandMap(), 1, "t", "Km/h", 1, QString());
    ModalAnswer cancel([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    pie.print("Véhicules\nentrants");
    QVERIFY(cancel.answered());
}

void TestQorvGraph::renderPlots()
{
    StatisticsSet set;
    bool stepped = false;
    QVERIFY(loadBusyRoad(set, QDir::tempPath() + "/road.db", 3, stepped));
    QCOMPARE(set.meanCurves().size(), 2);

    qorvGraph mean(nullptr, set.meanCurves(), {{0, "Entrant"}, {1, "Sortant"}}, set.firstTime(), set.lastTime(),
                   set.filter(), set.vehicleDivider(), 1, stepped, set.unitsText());
    mean.setTitle("Vitesses moyennes");
    QCOMPARE(mean.timeScale(), int(WEEK_SCALE));
    qorvGraph max(nullptr, set.maxCurves(), {{0, "Entrant"}, {1, "Sortant"}}, set.firstTime(), set.lastTime(),
                  set.filter(), set.vehicleDivider(), 1, stepped, set.unitsText());
    max.setTitle("Vitesses maximum");
    // The counts are drawn over whole days, 4 to 6 March, and not from the set's first time to its
    // last as the speeds are.
    qorvGraph vehicles(nullptr, set.histogramCurves(), {{0, "Entrant"}, {1, "Sortant"}},
                       chartLocal("2024-03-04 00:00:00").toSecsSinceEpoch(),
                       chartLocal("2024-03-06 23:59:59").toSecsSinceEpoch(), set.filter(), 2, stepped,
                       set.unitsText());

    const QList<QPair<qorvGraph *, QString>> plots{
        {&mean, "mean-speeds.png"}, {&max, "max-speeds.png"}, {&vehicles, "vehicles.png"}};
    for (const auto &entry : plots) {
        const QString path = chartImagePath(entry.second);
        // An image from an earlier run would otherwise pass the checks even if nothing was
        // written.
        QFile::remove(path);
        entry.first->renderDocument(path);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), QSize(1004, 669));
        QVERIFY(paintedShare(image) > 0.05);
        QVERIFY(hasColour(image, QColor(0, 128, 0)));
        QVERIFY(hasColour(image, QColor(0, 0, 128)));
    }
    mean.renderDocument(QString()); // nothing for an empty name
}

void TestQorvGraph::renderYearVehiclePlot()
{
    StatisticsSet::Histograms series;
    const qint64 start = chartLocal("2024-01-10 00:00:00").toSecsSinceEpoch();
    // Ninety days with two bars of 43200 seconds each. The remainders vary the heights but keep
    // them repeatable, from 200 to 289 and from 150 to 219: day 5 gives 200 + 185 % 90 = 205 and
    // 150 + 265 % 70 = 205.
    for (int d = 0; d < 90; ++d) {
        const double t = start + d * 86400.0;
        series[0].append(IntervalSample{double(200 + (d * 37) % 90), t, t + 43200});
        series[1].append(IntervalSample{double(150 + (d * 53) % 70), t + 43200, t + 86400});
    }
    qorvGraph vehicles(nullptr, series, {{0, "Entrant"}, {1, "Sortant"}}, start, start + 90 * 86400LL, 43200, 2,
                       false, "Km/h");
    QCOMPARE(vehicles.timeScale(), int(YEAR_SCALE));
    auto *draw = static_cast<DayScaleDraw *>(vehicles.axisScaleDraw(QwtPlot::xBottom));
    QCOMPARE(draw->timeScale(), int(YEAR_SCALE));
    // On the year scale the medium ticks carry a day label; first() needs at least one of them to
    // exist.
    const double medium = vehicles.axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MediumTick).first();
    QCOMPARE(draw->label(medium).text(), axisDateTime(medium).toString("dd/MM/yy"));

    const QString path = chartImagePath("vehicles-year.png");
    QFile::remove(path);
    vehicles.renderDocument(path);
    const QImage image(path);
    QVERIFY(!image.isNull());
    QVERIFY(paintedShare(image) > 0.05);
}

// The .moc file included after this holds the meta-object code of the Q_OBJECT class, which is
// declared in a source file and not in a header; without it the test does not link.
VYR_TEST_MAIN(TestQorvGraph)
#include "tst_qorvgraph.moc"
