#pragma once

#include <QProgressDialog>

class QProgressBar;

// The box of a detection's long waits. It stays centred on its window (on the window's
// screen while the window is not shown yet, as at start-up), whatever size its label gives
// it. A probe of ports counts its work in tries, one per port and speed: each try moves the
// bar on with the ticks the answer time-out bar counts while the sign is waited for, up to
// the ticks the try may take at most, so that a silent port does not leave the bar still.
//
//   DetectionProgress box(tr("Recherche:"), QObject::tr("Cancel"), window);
//   box.setTries(ports.size() * 2);
//   box.followWaitBar(timeoutBar);
//   box.beginTry(0, 3 * 5 * 10);   // three requests of five seconds, ten ticks a second
class DetectionProgress : public QProgressDialog
{
    Q_OBJECT

public:
    static constexpr int StepsPerTry = 100;

    DetectionProgress(const QString &label, const QString &cancelText, QWidget *window);

    void setTries(int tries);
    void beginTry(int index, int expectedTicks);
    // The bar counts one tick per step of its value; it starts again from its minimum (or
    // lower) at each request.
    void followWaitBar(QProgressBar *bar);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void centre();
    void countTicks(int barValue);

    int m_try = -1;
    int m_expectedTicks = 1;
    int m_ticks = 0;
    int m_lastBarValue = 0;
};
