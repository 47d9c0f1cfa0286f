#pragma once

#include <qwt_plot.h>
#include <qwt_plot_picker.h>

#include <QMap>

class QwtPlotCurve;

namespace vyrgraph {

class ColorBar;
class KepZoomer;

// Tracker of the percentile plot: the library's coordinates text.
class PickerP : public QwtPlotPicker
{
public:
    using QwtPlotPicker::QwtPlotPicker;
};

// A direction's speed percentiles: percentage of vehicles against speed, with a colour
// bar along the speed scale.
class DynaPlot : public QwtPlot
{
public:
    DynaPlot(QWidget *parent, const QString &xTitle, const QString &yTitle, int xStep, int xMax, int yStep,
             int yMax);
    ~DynaPlot() override;

    void newCurve(int index, const QVector<QPointF> &points, const QColor &colour);
    void print();
    void setXScale(double min, double max);
    void setYScale(double min, double max);
    void setCanvasBackground(const QColor &colour);

    bool eventFilter(QObject *object, QEvent *event) override;

    ColorBar *leftColorBar() const { return leftBar; }
    KepZoomer *plotZoomer() const { return zoomer; }
    PickerP *plotPicker() const { return picker; }
    QwtPlotCurve *curveAt(int index) const { return curves.value(index); }
    int curveCount() const { return curves.size(); }

private:
    PickerP *picker = nullptr;
    KepZoomer *zoomer = nullptr;
    ColorBar *leftBar = nullptr;
    ColorBar *rightBar = nullptr;
    QMap<int, QwtPlotCurve *> curves;
};

} // namespace vyrgraph
