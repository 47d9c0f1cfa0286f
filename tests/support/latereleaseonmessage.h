#pragma once

#include "messagecapture.h"
#include "simulatedsign.h"

#include <QObject>
#include <QTimer>

// Releases the answers a simulated sign holds (LateUntil::Released) once the program has
// logged a given message, such as the engine's giving up on an answer in time: the answer is
// then late by the program's own count, whatever the pace of its timers on a loaded machine.
class LateReleaseOnMessage : public QObject
{
public:
    LateReleaseOnMessage(SimulatedSign &sign, const MessageCapture &capture, const QString &message)
    {
        connect(&m_watch, &QTimer::timeout, this, [this, &sign, &capture, message] {
            if (!capture.contains(message))
                return;
            m_watch.stop();
            sign.releaseLateAnswers();
        });
        m_watch.start(1);
    }

private:
    QTimer m_watch;
};
