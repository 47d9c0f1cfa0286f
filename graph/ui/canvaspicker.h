#pragma once

#include <QObject>
#include <QPoint>

class QwtPlot;
class QwtPlotCurve;

namespace vyrgraph {

// Selects a point of a plot's curves and moves it with the mouse or the keypad keys.
class CanvasPicker : public QObject
{
public:
    explicit CanvasPicker(QwtPlot *plot);

    bool event(QEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

    QwtPlotCurve *selectedCurveItem() const { return selectedCurve; }
    int selectedPointIndex() const { return selectedPoint; }

    void select(const QPoint &pos);
    void move(const QPoint &pos);
    void moveBy(int dx, int dy);
    void showCursor(bool on);
    void shiftCurveCursor(bool up);
    void shiftPointCursor(bool up);

private:
    QwtPlot *plot() const;
    bool handleKey(int key);

    QwtPlotCurve *selectedCurve = nullptr;
    int selectedPoint = -1;
};

} // namespace vyrgraph
