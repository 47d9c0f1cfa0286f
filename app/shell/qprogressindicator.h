#pragma once

#include <QColor>
#include <QWidget>

// A spinning indicator of twelve capsules, the leading one opaque and the others fading
// behind it, turned 30 degrees per animation step.
class QProgressIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit QProgressIndicator(QWidget *parent = nullptr);

    int animationDelay() const { return delay; }
    bool isAnimated() const;
    bool isDisplayedWhenStopped() const;
    const QColor &color() const { return colour; }
    int angle() const { return currentAngle; }

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

    // Capsule geometry for a widget whose smaller side is `side` pixels.
    struct Geometry {
        int outerRadius;
        int innerRadius;
        int capsuleHeight;
        int capsuleWidth;
        int cornerRadius;
    };
    static Geometry geometryFor(int side);

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool state);
    void setColor(const QColor &color);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int currentAngle = 0;
    int timerId = -1;
    int delay = 40;
    bool displayedWhenStopped = false;
    QColor colour = Qt::black;
};
