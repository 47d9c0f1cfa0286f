#pragma once

#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

// Keeps every worker of the global pool busy until released: an integrity check begun
// meanwhile waits its turn, so its verdict comes when the test says.
class PoolHold
{
public:
    PoolHold() : m_count(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < m_count; ++i)
            QThreadPool::globalInstance()->start(QRunnable::create([this] {
                m_started.release();
                m_gate.acquire();
            }));
        m_started.acquire(m_count);
    }
    ~PoolHold()
    {
        release();
        QThreadPool::globalInstance()->waitForDone();
    }
    void release()
    {
        if (m_released)
            return;
        m_released = true;
        m_gate.release(m_count);
    }

private:
    int m_count;
    bool m_released = false;
    QSemaphore m_started;
    QSemaphore m_gate;
};
