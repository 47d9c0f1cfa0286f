/*
 * Tests the scale picker and the canvas picker on a live Qwt plot. Before each test a plot with
 * fixed axes from 0 to 100 is built and shown, and it is deleted afterwards with its curves, so
 * tests share nothing. The canvas tests add their curves before making the picker, which takes its
 * first selection when constructed. Events reach a picker through the application or by a direct
 * call of eventFilter(), whose result tells whether the event was consumed.
 */
#include "canvaspicker.h"
#include "scalepicker.h"
#include "testmain.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

#include <QKeyEvent>
#include <QMouseEvent>

using namespace vyrgraph;

// The optional scale and canvas pickers of a plot.
class TestPlotPickers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void scalePressesConsumed();
    void scaleRectangles();
    void selectByDistance();
    void keysStepCurvesAndPoints();
    void digitKeysMovePoint();
    void mouseMovesPoint();
    void emptyCurveGuarded();

private:
    QwtPlotCurve *addCurve(const QVector<QPointF> &points);
    QPoint pixelOf(QwtPlotCurve *curve, int index) const;
    bool sendKey(CanvasPicker &picker, int key);

    QwtPlot *m_plot = nullptr;
};

// Setting both scales by hand turns autoscaling off, so a moved point changes its pixel and not
// the scale it is measured on. The plot is shown and awaited because the pixel tests need a
// laid-out canvas.
void TestPlotPickers::init()
{
    m_plot = new QwtPlot;
    m_plot->setAxisScale(QwtPlot::xBottom, 0, 100);
    m_plot->setAxisScale(QwtPlot::yLeft, 0, 100);
    m_plot->resize(600, 400);
    m_plot->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_plot));
}

void TestPlotPickers::cleanup()
{
    delete m_plot;
    m_plot = nullptr;
}

// The plot owns the curve once attached, and the curve owns its symbol. The order of calls matters
// to the tests, as the pickers treat the curve attached earliest as the first.
QwtPlotCurve *TestPlotPickers::addCurve(const QVector<QPointF> &points)
{
    auto *curve = new QwtPlotCurve;
    curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::yellow), QPen(Qt::black), QSize(8, 8)));
    curve->setSamples(points);
    curve->attach(m_plot);
    m_plot->replot();
    return curve;
}

// Rounds to whole pixels, so the result can lie up to half a pixel from the exact position on each
// axis. The vertical pixel grows downwards while the scale grows upwards.
QPoint TestPlotPickers::pixelOf(QwtPlotCurve *curve, int index) const
{
    const QPointF sample = curve->sample(index);
    return QPoint(qRound(m_plot->transform(QwtPlot::xBottom, sample.x())),
                  qRound(m_plot->transform(QwtPlot::yLeft, sample.y())));
}

// Hands the key straight to the filter as if the canvas had got it. True means the picker kept the
// key, false that the key goes on, even if the picker acted on it.
bool TestPlotPickers::sendKey(CanvasPicker &picker, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    return picker.eventFilter(m_plot->canvas(), &press);
}

void TestPlotPickers::scalePressesConsumed()
{
    ScalePicker picker(m_plot);
    QwtScaleWidget *bottom = m_plot->axisWidget(QwtPlot::xBottom);
    const QRect rect = picker.scaleRect(bottom);
    const QPoint inside(rect.center());
    QMouseEvent press(QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sent through the application, so the picker sees the press only if it has installed itself
    // on the axis widget.
    QVERIFY(QApplication::sendEvent(bottom, &press));
    QVERIFY(picker.hasLastValue());
    QCOMPARE(picker.lastValue(), bottom->scaleDraw()->scaleMap().invTransform(inside.x()));

    // Far from the backbone: still consumed, no value.
    ScalePicker other(m_plot);
    const QPoint far(rect.center().x(), rect.bottom() + 11 + 5);
    if (far.y() < bottom->height()) {
        QMouseEvent farPress(QEvent::MouseButtonPress, far, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(other.eventFilter(bottom, &farPress));
        QVERIFY(!other.hasLastValue());
    }

    QwtScaleWidget *left = m_plot->axisWidget(QwtPlot::yLeft);
    ScalePicker leftPicker(m_plot);
    const QPoint onLeft = leftPicker.scaleRect(left).center();
    QMouseEvent leftPress(QEvent::MouseButtonPress, onLeft, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(leftPicker.eventFilter(left, &leftPress));
    QCOMPARE(leftPicker.lastValue(), left->scaleDraw()->scaleMap().invTransform(onLeft.y()));

    // Other objects and events pass.
    QMouseEvent release(QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QVERIFY(!picker.eventFilter(bottom, &release));
    QVERIFY(!picker.eventFilter(m_plot->canvas(), &press));
}

// The rectangle covers the strip of major ticks, without the border distances at both ends. It
// lies at the upper edge of the bottom scale and at the right edge of the left one: a width of 60,
// a margin of 4 and ticks of 8 put its left side at 60 - 4 - 8 = 48.
void TestPlotPickers::scaleRectangles()
{
    ScalePicker picker(m_plot);
    QwtScaleWidget *bottom = m_plot->axisWidget(QwtPlot::xBottom);
    const int t = int(bottom->scaleDraw()->tickLength(QwtScaleDiv::MajorTick));
    QCOMPARE(picker.scaleRect(bottom),
             QRect(bottom->startBorderDist(), bottom->margin(),
                   bottom->width() - bottom->startBorderDist() - bottom->endBorderDist(), t));
    QwtScaleWidget *left = m_plot->axisWidget(QwtPlot::yLeft);
    QCOMPARE(picker.scaleRect(left),
             QRect(left->width() - left->margin() - t, left->startBorderDist(), t,
                   left->height() - left->startBorderDist() - left->endBorderDist()));
}

void TestPlotPickers::selectByDistance()
{
    QwtPlotCurve *first = addCurve({QPointF(10, 10), QPointF(50, 50), QPointF(90, 20)});
    QwtPlotCurve *second = addCurve({QPointF(50, 50), QPointF(70, 80)});
    CanvasPicker picker(m_plot);
    QCOMPARE(picker.selectedCurveItem(), first); // the first curve at construction
    QCOMPARE(picker.selectedPointIndex(), 0);
    QVERIFY(m_plot->canvas()->whatsThis().startsWith("All points can be moved"));

    // Same distance from both curves: the first in the item list wins.
    picker.select(pixelOf(first, 1) + QPoint(3, 0));
    QCOMPARE(picker.selectedCurveItem(), first);
    QCOMPARE(picker.selectedPointIndex(), 1);

    picker.select(pixelOf(second, 1) + QPoint(0, 8)); // transform() is fractional: keep off the border
    QCOMPARE(picker.selectedCurveItem(), second);
    // A miss clears the selection instead of keeping the old one: 8 pixels away still hits, 11
    // does not.
    picker.select(pixelOf(second, 1) + QPoint(0, 11));
    QVERIFY(!picker.selectedCurveItem());
    QCOMPARE(picker.selectedPointIndex(), -1);

    // A press on the canvas selects through the filter.
    QTest::mouseClick(m_plot->canvas(), Qt::LeftButton, Qt::NoModifier, pixelOf(first, 2));
    QCOMPARE(picker.selectedCurveItem(), first);
    QCOMPARE(picker.selectedPointIndex(), 2);
}

void TestPlotPickers::keysStepCurvesAndPoints()
{
    QwtPlotCurve *first = addCurve({QPointF(10, 10), QPointF(50, 50), QPointF(90, 20)});
    QwtPlotCurve *second = addCurve({QPointF(30, 60), QPointF(70, 80)});
    CanvasPicker picker(m_plot);
    // Needed because the constructor has already selected the first curve.
    picker.select(QPoint(-100, -100));
    QVERIFY(!picker.selectedCurveItem());
    QVERIFY(sendKey(picker, Qt::Key_Minus)); // nothing selected: the next curve is the first
    QCOMPARE(picker.selectedCurveItem(), first);

    QVERIFY(sendKey(picker, Qt::Key_Left)); // point 0 wraps to the last
    QCOMPARE(picker.selectedPointIndex(), 2);
    QVERIFY(sendKey(picker, Qt::Key_Right));
    QCOMPARE(picker.selectedPointIndex(), 0);
    QVERIFY(sendKey(picker, Qt::Key_Plus));
    QCOMPARE(picker.selectedPointIndex(), 1);

    QVERIFY(sendKey(picker, Qt::Key_Down)); // first wraps to the last curve
    QCOMPARE(picker.selectedCurveItem(), second);
    // The index was 1 on the first curve; changing curves starts again at point 0.
    QCOMPARE(picker.selectedPointIndex(), 0);
    QVERIFY(sendKey(picker, Qt::Key_Up)); // last wraps to the first
    QCOMPARE(picker.selectedCurveItem(), first);
    QVERIFY(!sendKey(picker, Qt::Key_5));
    QVERIFY(!sendKey(picker, Qt::Key_A));
}

void TestPlotPickers::digitKeysMovePoint()
{
    QwtPlotCurve *curve = addCurve({QPointF(10, 10), QPointF(50, 50)});
    CanvasPicker picker(m_plot);
    picker.select(pixelOf(curve, 1));
    const QPoint before = pixelOf(curve, 1);
    QVERIFY(!sendKey(picker, Qt::Key_6)); // moved, and the key goes on to the canvas
    QCOMPARE(pixelOf(curve, 1), before + QPoint(5, 0));
    // Key 1 goes 5 pixels left and 5 down, so the offset turns from (5, 0) into (0, 5); key 8 then
    // goes 5 up, back to (0, 0).
    QVERIFY(!sendKey(picker, Qt::Key_1));
    QCOMPARE(pixelOf(curve, 1), before + QPoint(0, 5));
    QVERIFY(!sendKey(picker, Qt::Key_8));
    QCOMPARE(pixelOf(curve, 1), before);
    QCOMPARE(curve->sample(0), QPointF(10, 10));
}

void TestPlotPickers::mouseMovesPoint()
{
    QwtPlotCurve *curve = addCurve({QPointF(10, 10), QPointF(50, 50)});
    CanvasPicker picker(m_plot);
    picker.select(pixelOf(curve, 0));
    const QPoint target(pixelOf(curve, 1) + QPoint(20, 30));
    // During a move button() is empty and the held button stands in buttons(), as Qt reports a
    // real drag.
    QMouseEvent move(QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(picker.eventFilter(m_plot->canvas(), &move));
    QCOMPARE(curve->sample(0).x(), m_plot->invTransform(QwtPlot::xBottom, target.x()));
    QCOMPARE(curve->sample(0).y(), m_plot->invTransform(QwtPlot::yLeft, target.y()));
    QCOMPARE(picker.selectedPointIndex(), 0);
}

void TestPlotPickers::emptyCurveGuarded()
{
    auto *empty = new QwtPlotCurve;
    empty->attach(m_plot);
    CanvasPicker picker(m_plot);
    QCOMPARE(picker.selectedCurveItem(), empty);
    // With no samples there is no point to step to, so the key is consumed and the index stays 0.
    QVERIFY(sendKey(picker, Qt::Key_Right));
    QCOMPARE(picker.selectedPointIndex(), 0);
    picker.select(QPoint(10, 10));
    QVERIFY(!picker.selectedCurveItem());
    QApplication::processEvents(); // the posted highlight runs without a symbol
}

VYR_TEST_MAIN(TestPlotPickers)
#include "tst_plotpickers.moc"
