#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

namespace vyrgraph {

// Runs the release of what a window shows (its charts, its data set, its open file) from the
// main event loop only. A notice that asks for it can arrive inside a nested loop (a dialog's
// exec, a print, a save dialog, a load's progress), whose caller still uses those objects
// once its loop returns: the release then waits until every command that holds the window
// has ended and no modal dialog is open.
class MainLoopRelease : public QObject
{
public:
    explicit MainLoopRelease(QObject *parent = nullptr);

    // Held by a command for as long as it uses what the window shows.
    class Hold
    {
    public:
        explicit Hold(MainLoopRelease &gate);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        MainLoopRelease &m_gate;
    };

    // Runs `release` now when nothing holds the window, else once that has ended; waiting
    // releases run in the order they were asked for.
    void request(std::function<void()> release);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retryLater();
    void retry();

    int m_holds = 0;
    QList<std::function<void()>> m_waiting;
    QPointer<QWidget> m_watchedModal;
};

} // namespace vyrgraph
