/*
 * Builds the port manager, its thread and its timer, wires their signals and waits for them to
 * end. Shutdown runs as a chain: the manager's finished signal quits the thread, and the thread's
 * finished signal leads to m_running being cleared. The QPointers turn null as their objects are
 * deleted, which lets start() build a new set.
 */
#include "communicationlayer.h"

#include "app/core/clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>
#include <QTimer>

CommunicationLayer::CommunicationLayer(QObject *parent) : QObject(parent) {}

CommunicationLayer::~CommunicationLayer()
{
    if (m_running)
        stop();
}

void CommunicationLayer::start(PortManager::FactoryMaker maker)
{
    if (m_manager)
        return;
    qDebug() << "Starting communication layer";
    // Created without a parent, as are the thread and the timer: moveToThread refuses an object
    // that has one.
    m_manager = new PortManager;
    if (maker)
        m_manager->setFactoryMaker(std::move(maker));
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("PortManager thread"));
    m_timer = new QTimer;
    m_timer->setInterval(KeepAliveTickMs);
    // Started before the move: Qt restarts an active timer in the target thread with the same
    // interval.
    m_timer->start();
    m_timer->moveToThread(m_thread);
    m_manager->moveToThread(m_thread);

    connect(m_manager, &PortManager::error, this, &CommunicationLayer::error);
    connect(m_thread, &QThread::started, m_manager, &PortManager::start);
    connect(m_manager, &PortManager::finished, m_thread, &QThread::quit);
    connect(m_manager, &PortManager::finished, m_manager, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_timer, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    // With this object as context, the handler is queued to the thread the layer lives in instead
    // of running on the one that ends.
    connect(m_thread, &QThread::finished, this, [this] {
        qInfo() << "Communication layer off";
        m_running = false;
        emit communicationOff();
    });
    connect(m_manager, &PortManager::readyRead, this, &CommunicationLayer::readyRead);
    connect(m_timer, &QTimer::timeout, m_manager, &PortManager::keepAlive);

    qDebug() << "Starting Communication layer";
    m_thread->start(QThread::InheritPriority);
    qDebug() << "Main communication thread id" << QThread::currentThreadId();
    m_running = true;
}

void CommunicationLayer::stop(int deadlineMs)
{
    qDebug() << "Stopping communication layer ...";
    if (m_manager && m_thread) {
        qDebug() << "Communication layer : closing connections";
        m_manager->closeAll();
        QDeadlineTimer deadline(VyrClock::delay(deadlineMs));
        do {
            QThread::msleep(ulong(VyrClock::delay(100)));
            // Delivers the queued handler that clears m_running; without it the loop would last
            // until the deadline even after the thread had finished.
            QCoreApplication::processEvents();
        } while (!deadline.hasExpired() && m_running);
        qInfo() << "Communication layer : closing connections done";
    } else {
        QString causes;
        if (!m_thread)
            causes += QStringLiteral("[Communication thread missing] ");
        if (!m_manager)
            causes += QStringLiteral("[Communication manager missing] ");
        qCritical() << "Communication layer : abnormal termination - " << causes;
    }
    qDebug() << "Stopping communication layer : [Ok]";
}
