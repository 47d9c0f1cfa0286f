#pragma once

#include "portmanager.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

// Starts the port manager on its own thread "PortManager thread" with the 5000 ms keep-alive
// timer, and stops it within a deadline. The main window owns one and calls start() once.
class CommunicationLayer : public QObject
{
    Q_OBJECT

public:
    static constexpr int KeepAliveTickMs = 5000;
    static constexpr int StopDeadlineMs = 10000;

    explicit CommunicationLayer(QObject *parent = nullptr);
    ~CommunicationLayer() override;

    // maker: test seam for the port kinds (serial then BLE when empty).
    void start(PortManager::FactoryMaker maker = {});
    // Closes every port and waits (processing events) until the thread has finished or
    // the deadline has passed.
    void stop(int deadlineMs = StopDeadlineMs);

    PortManager *manager() const { return m_manager; }
    QThread *thread() const { return m_thread; }
    QTimer *keepAliveTimer() const { return m_timer; }
    bool isRunning() const { return m_running; }

signals:
    void readyRead();
    void error();
    void communicationOff();

private:
    QPointer<PortManager> m_manager;
    QPointer<QThread> m_thread;
    QPointer<QTimer> m_timer;
    bool m_running = false;
};
