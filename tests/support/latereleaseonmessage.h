#pragma once

#include "messagecapture.h"
#include "simulatedsign.h"

#include <QObject>
#include <QTimer>

#include <functional>

// Releases the answers a simulated sign holds (LateUntil::Released) once `ready` says so,
// asked every millisecond while the program runs its event loop.
class LateReleaseWhen : public QObject
{
public:
    LateReleaseWhen(SimulatedSign &sign, std::function<bool()> ready)
    {
        connect(&m_watch, &QTimer::timeout, this, [this, &sign, ready] {
            if (!ready())
                return;
            m_watch.stop();
            sign.releaseLateAnswers();
        });
        m_watch.start(1);
    }

private:
    QTimer m_watch;
};

// Releases the answers a simulated sign holds once the program has logged a given message,
// such as the engine's giving up on an answer in time: the answer is then late by the
// program's own count, whatever the pace of its timers on a loaded machine.
class LateReleaseOnMessage : public LateReleaseWhen
{
public:
    LateReleaseOnMessage(SimulatedSign &sign, const MessageCapture &capture, const QString &message)
        : LateReleaseWhen(sign, [&capture, message] { return capture.contains(message); })
    {
    }
};
