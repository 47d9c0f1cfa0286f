#pragma once

#include <QMetaObject>
#include <QObject>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>

// Runs call() on the thread of target and waits for its result, at most timeoutMs for the
// call to start. A call that has not started by then is abandoned and never runs, so the
// caller may safely treat it as not done; one that has started is waited for. Returns false
// when abandoned (or when target went away before running it).
template <typename Result, typename Call>
bool callInThread(QObject *target, Call call, Result *result, int timeoutMs)
{
    if (target->thread() == QThread::currentThread()) {
        *result = call();
        return true;
    }
    enum Phase { Waiting, Running, Abandoned };
    struct State
    {
        std::atomic<int> phase {Waiting};
        QSemaphore done;
        Result value {};
    };
    auto state = std::make_shared<State>();
    QMetaObject::invokeMethod(
        target,
        [state, call] {
            int expected = Waiting;
            if (!state->phase.compare_exchange_strong(expected, Running))
                return;
            state->value = call();
            state->done.release();
        },
        Qt::QueuedConnection);
    if (!state->done.tryAcquire(1, timeoutMs)) {
        int expected = Waiting;
        if (state->phase.compare_exchange_strong(expected, Abandoned))
            return false;
        state->done.acquire();
    }
    *result = state->value;
    return true;
}
