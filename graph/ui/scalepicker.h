#pragma once

#include <QObject>
#include <QRect>

class QwtPlot;
class QwtScaleWidget;

namespace vyrgraph {

// Turns mouse presses on a plot's scales into scale values; consumes every such press.
class ScalePicker : public QObject
{
public:
    explicit ScalePicker(QwtPlot *plot);

    bool eventFilter(QObject *object, QEvent *event) override;
    QRect scaleRect(const QwtScaleWidget *scale) const;
    // The scale value under `pos`, when it lies near the backbone; the last one is kept for
    // inspection.
    void mouseClicked(const QwtScaleWidget *scale, const QPoint &pos);
    bool hasLastValue() const { return m_hasValue; }
    double lastValue() const { return m_lastValue; }

private:
    bool m_hasValue = false;
    double m_lastValue = 0.0;
};

} // namespace vyrgraph
