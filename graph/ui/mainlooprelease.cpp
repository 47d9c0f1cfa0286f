#include "mainlooprelease.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vyrgraph {

MainLoopRelease::MainLoopRelease(QObject *parent) : QObject(parent) {}

MainLoopRelease::Hold::Hold(MainLoopRelease &gate) : m_gate(gate)
{
    ++m_gate.m_holds;
}

MainLoopRelease::Hold::~Hold()
{
    if (--m_gate.m_holds == 0 && !m_gate.m_waiting.isEmpty())
        m_gate.retryLater();
}

void MainLoopRelease::request(std::function<void()> release)
{
    m_waiting.append(std::move(release));
    retry();
}

void MainLoopRelease::retry()
{
    if (m_waiting.isEmpty())
        return;
    if (m_holds > 0)
        return; // the last hold's end tries again
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        modal = QApplication::activePopupWidget();
    if (modal) {
        // A dialog of no command of ours: tried again once it is hidden.
        if (m_watchedModal != modal) {
            if (m_watchedModal)
                m_watchedModal->removeEventFilter(this);
            m_watchedModal = modal;
            modal->installEventFilter(this);
            connect(modal, &QObject::destroyed, this, &MainLoopRelease::retryLater, Qt::UniqueConnection);
        }
        return;
    }
    if (m_watchedModal) {
        m_watchedModal->removeEventFilter(this);
        m_watchedModal.clear();
    }
    // A release may open a box (a nested loop): the next one waits for it to be hidden.
    const std::function<void()> release = m_waiting.takeFirst();
    release();
    if (!m_waiting.isEmpty())
        retryLater();
}

// Once the code that ended the hold or closed the dialog has returned to its loop.
void MainLoopRelease::retryLater()
{
    QTimer::singleShot(0, this, &MainLoopRelease::retry);
}

bool MainLoopRelease::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedModal && event->type() == QEvent::Hide) {
        m_watchedModal->removeEventFilter(this);
        m_watchedModal.clear();
        retryLater();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vyrgraph
