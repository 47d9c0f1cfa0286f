#pragma once

#include "app/core/clock.h"
#include "localhttpserver.h"
#include "platform/model/httprequestworker.h"

#include <QObject>
#include <QTimer>

// Holds the limits started while it lives (VyrClock::holdLimits) and fires them once the
// local platform holds a request of that name and the worker of the owner that sent it saw
// its whole request leave: a silent platform's wait then ends at a moment the test knows,
// on any machine, as an exchange whose request went out.
class LimitOnceSent : public QObject
{
public:
    LimitOnceSent(const LocalHttpServer &server, const QString &name, const QObject &owner)
    {
        VyrClock::holdLimits(true);
        connect(&m_timer, &QTimer::timeout, this, [this, &server, name, &owner] {
            if (VyrClock::heldLimits() == 0 || !holds(server, name) || !requestLeft(owner))
                return;
            m_fired += VyrClock::fireHeldLimits();
            m_timer.stop();
        });
        m_timer.start(2);
    }
    ~LimitOnceSent() override { VyrClock::holdLimits(false); }

    int fired() const { return m_fired; }

private:
    static bool holds(const LocalHttpServer &server, const QString &name)
    {
        for (const LocalHttpServer::Request &request : server.requests()) {
            if (request.name == name)
                return true;
        }
        return false;
    }
    static bool requestLeft(const QObject &owner)
    {
        for (const HttpRequestWorker *worker : owner.findChildren<HttpRequestWorker *>()) {
            if (worker->state() == 1 && worker->requestSent)
                return true;
        }
        return false;
    }

    QTimer m_timer;
    int m_fired = 0;
};
