/*
 * Stands in for a real port so that link tests need no hardware: it answers calls as a shared
 * record tells it to and notes in that record what it was asked. A test fills the record, has the
 * factory create the port, and reads the record back, from another thread if need be. Received
 * bytes go the other way: inject() queues them to the port's thread, receive() buffers them and
 * emits readyRead(), and readAll() empties the buffer. The buffer and the open state belong to the
 * port itself and have no lock.
 */
#pragma once

#include "link/ports/abstractport.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <memory>

// What a fake port saw and how it behaves; shared between the test thread and the port
// thread, so every member is read and written under the mutex.
struct FakePortRecord
{
    mutable QMutex mutex;
    QList<QByteArray> writes;
    QList<QThread *> writeThreads;
    QList<QThread *> callThreads;
    QByteArray keepAliveAnswer = "OK-TIME-14-30-00-15-12-26\r";
    // With 2, the writes at index 0 and 1 succeed and those from the third on return -1; a
    // negative value refuses none.
    int refuseFromWrite = -1; // index of the first write answered -1
    bool openResult = true;
    int opens = 0;
    int closes = 0;
    QList<PortInfo> devices;
    QList<PortInfo> foundLater; // with a delay: the devices a scan finds, reported when it ends
    int scanDelayMs = -1;       // -1: the scan ends inside scanDevices()
    // The port built last on this record, ready to be handed to inject(); the record does not own
    // it.
    QObject *port = nullptr;

    // The copy is made while the lock is held, so the port thread can go on appending while the
    // test looks at the result.
    QList<QByteArray> writesCopy() const
    {
        QMutexLocker locker(&mutex);
        return writes;
    }
    // Takes the mutex itself, and a QMutex is not recursive: call it before locking the record, as
    // open() does.
    void noteCall()
    {
        QMutexLocker locker(&mutex);
        callThreads << QThread::currentThread();
    }
};

class FakePort : public AbstractPort
{
    Q_OBJECT

public:
    FakePort(std::shared_ptr<FakePortRecord> record, PortInfo::portType kind)
        : m_record(std::move(record)), m_kind(kind)
    {
        QMutexLocker locker(&m_record->mutex);
        m_record->port = this;
    }

    // Delivers bytes as if the line had received them (on the port's thread).
    static void inject(QObject *port, const QByteArray &bytes)
    {
        // Queued even from the port's own thread, so write() returns before its answer is
        // received. Qt drops the call if the port is destroyed first.
        QMetaObject::invokeMethod(port, [port, bytes] { static_cast<FakePort *>(port)->receive(bytes); },
                                  Qt::QueuedConnection);
    }

    void receive(const QByteArray &bytes)
    {
        m_buffer += bytes;
        emit readyRead();
    }

    bool loadSettings(QSettings *) override
    {
        m_record->noteCall();
        return true;
    }
    void saveSettings(QSettings *) override { m_record->noteCall(); }
    void setName(const QString &name) override { m_name = name; }
    QString name() const override { return m_name; }
    void setAddress(const QString &address) override { m_address = address; }
    QString address() const override { return m_address; }
    void setProtocol(int) override {}
    bool open() override
    {
        m_record->noteCall();
        QMutexLocker locker(&m_record->mutex);
        ++m_record->opens;
        m_open = m_record->openResult;
        return m_open;
    }
    void close(const QString &) override
    {
        m_record->noteCall();
        {
            // The lock ends before finished() is emitted, so a directly connected slot can read
            // the record without a deadlock.
            QMutexLocker locker(&m_record->mutex);
            ++m_record->closes;
        }
        m_open = false;
        emit finished();
    }
    QByteArray readAll() override
    {
        m_record->noteCall();
        QByteArray data;
        data.swap(m_buffer);
        return data;
    }
    int write(const QByteArray &data) override
    {
        QByteArray answer;
        int result = data.size();
        {
            QMutexLocker locker(&m_record->mutex);
            // The count is taken before this write is appended, so it is this write's own index. A
            // refused write is still recorded.
            if (m_record->refuseFromWrite >= 0 && m_record->writes.size() >= m_record->refuseFromWrite)
                result = -1;
            m_record->writes << data;
            m_record->writeThreads << QThread::currentThread();
            if (data == "GTIME\r")
                answer = m_record->keepAliveAnswer;
        }
        if (!answer.isEmpty())
            inject(this, answer);
        return result;
    }
    bool status(QString &text) override
    {
        text += m_open ? QStringLiteral("FAKE OPEN") : QStringLiteral("FAKE CLOSED");
        return m_open;
    }
    bool isOpen(const QString &) override { return m_open; }
    QList<PortInfo> enumerateDevices() override
    {
        QMutexLocker locker(&m_record->mutex);
        return m_record->devices;
    }
    void flush() override { m_record->noteCall(); }
    void reservedAction() override {}
    void setXonXoff(bool) override {}
    void scanDevices(int) override
    {
        int delay;
        {
            QMutexLocker locker(&m_record->mutex);
            delay = m_record->scanDelayMs;
        }
        if (delay < 0) {
            emit scanCompleted();
            return;
        }
        // With the port as context, the scan is cancelled if the port is destroyed before the
        // delay ends.
        QTimer::singleShot(delay, this, [this] {
            {
                // The devices are replaced before the signal, so a slot that calls
                // enumerateDevices() gets the new list; that call locks too, hence the inner
                // scope.
                QMutexLocker locker(&m_record->mutex);
                m_record->devices = m_record->foundLater;
            }
            emit scanCompleted();
        });
    }

signals:
    void scanCompleted();

private:
    std::shared_ptr<FakePortRecord> m_record;
    PortInfo::portType m_kind;
    QString m_name;
    QString m_address;
    QByteArray m_buffer;
    bool m_open = false;
};

class FakePortFactory : public AbstractPortFactory
{
public:
    FakePortFactory(std::shared_ptr<FakePortRecord> record, PortInfo::portType kind)
        : m_record(std::move(record)), m_kind(kind)
    {
    }
    // Ports of one factory share its record, so opens and closes add up over them. A non-null
    // parent owns the new port.
    AbstractPort *create(QObject *parent) override
    {
        auto *port = new FakePort(m_record, m_kind);
        port->setParent(parent);
        return port;
    }
    QString name() const override { return QStringLiteral("Fake %1").arg(int(m_kind)); }
    PortInfo::portType type() const override { return m_kind; }

private:
    std::shared_ptr<FakePortRecord> m_record;
    PortInfo::portType m_kind;
};
