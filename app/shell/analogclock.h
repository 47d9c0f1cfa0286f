#pragma once

#include <QTime>
#include <QWidget>

class QTimer;

// The painted clock dial of the parameters page: hour and minute hands, twelve hour marks
// and forty-eight minute marks. It keeps time by itself: every repaint, whatever caused it,
// moves the shown time on by one second, and a timer repaints it every second.
class AnalogClock : public QWidget
{
    Q_OBJECT

public:
    explicit AnalogClock(QWidget *parent = nullptr);

    // The shown time changes at once but shows only at the next repaint.
    void setTime(QTime time);
    QTime time() const { return shownTime; }

    QSize sizeHint() const override;

public slots:
    void setValue(QTime newTime);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTime shownTime;
    QTimer *repaintTimer;
};
