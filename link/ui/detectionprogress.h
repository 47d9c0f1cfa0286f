#pragma once

#include <QProgressDialog>

#include <functional>

class QProgressBar;

// The box of a detection's long waits. It stays centred on its window (on the window's
// screen while the window is not shown yet, as at start-up), whatever size its label gives
// it. A probe of ports counts its work in tries, one per port and speed: each try moves the
// bar on with the time it has taken by the line clock, up to the time it may take at most,
// so that a silent port does not leave the bar still. The answer time-out bar's ticks only
// say when to look: on a busy machine they come late and fewer, and the time still shows.
//
//   DetectionProgress box(tr("Recherche:"), QObject::tr("Annuler"), window);
//   box.setTries(ports.size() * 2);
//   box.followWaitBar(timeoutBar, [this] { return lineNow(); });
//   box.beginTry(0, 3 * 5000);   // three requests of five seconds
class DetectionProgress : public QProgressDialog
{
    Q_OBJECT

public:
    static constexpr int StepsPerTry = 100;

    DetectionProgress(const QString &label, const QString &cancelText, QWidget *window);

    void setTries(int tries);
    void beginTry(int index, qint64 expectedMs);
    // Each change of the bar's value is a moment of a wait; `lineClock` answers the
    // milliseconds of the clock the waits are timed by.
    void followWaitBar(QProgressBar *bar, std::function<qint64()> lineClock);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void centre();
    void showTryTime();

    std::function<qint64()> m_lineClock;
    int m_try = -1;
    qint64 m_expectedMs = 1;
    qint64 m_tryStart = 0;
};
