#pragma once

#include <QColor>
#include <QWidget>

namespace vyrgraph {

// A gradient between two colours in steps of 2 pixels, interpolated in hue, saturation
// and value.
class ColorBar : public QWidget
{
public:
    ColorBar(Qt::Orientation orientation, QWidget *parent);

    void setRange(const QColor &light, const QColor &dark);
    void setLight(const QColor &light);
    void setDark(const QColor &dark);
    virtual void setOrientation(Qt::Orientation orientation);

    Qt::Orientation orientation() const { return m_orientation; }
    QColor light() const { return m_light; }
    QColor dark() const { return m_dark; }

    void drawColorBar(QPainter *painter, const QRect &rect) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation m_orientation;
    QColor m_light = Qt::white;
    QColor m_dark = Qt::black;
};

} // namespace vyrgraph
