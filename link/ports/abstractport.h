#pragma once

#include "portinfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QSettings;

// One communication port. Ports are created, opened, written, read and closed only by the
// port manager, on its thread. A port kind also declares its own scanCompleted() signal,
// emitted when a scanDevices() call has finished.
class AbstractPort : public QObject
{
    Q_OBJECT

public:
    enum portError { CommunicationError = 1 };
    Q_ENUM(portError)

    explicit AbstractPort(QObject *parent = nullptr);
    ~AbstractPort() override;

    virtual void initialize() {}
    // False when the port refused a stored setting (it keeps that setting's default).
    virtual bool loadSettings(QSettings *settings) = 0;
    virtual void saveSettings(QSettings *settings) = 0;
    virtual void setName(const QString &name) = 0;
    virtual QString name() const = 0;
    virtual void setAddress(const QString &address) = 0;
    virtual QString address() const = 0;
    virtual void setProtocol(int protocol) = 0;
    virtual bool open() = 0;
    virtual void close(const QString &name) = 0;
    virtual QByteArray readAll() = 0;
    virtual int write(const QByteArray &data) = 0;
    // Appends the one-line status to text (never replaces it); answers whether the link is open.
    virtual bool status(QString &text) = 0;
    virtual bool isOpen(const QString &name) = 0;
    virtual bool isSerial() const { return false; }
    virtual void reservedHook() {}
    virtual QList<PortInfo> enumerateDevices() = 0;
    virtual void flush() = 0;
    virtual void reservedAction() = 0;
    virtual void setXonXoff(bool enable) = 0;
    virtual void setBaudRate(int) {}
    virtual void setParity(char) {}
    virtual void setFlowControl(char) {}
    virtual void setDataBits(char) {}
    virtual void setStopBits(char) {}
    virtual int baudRate() const { return 0; }
    virtual int parity() const { return 0; }
    virtual int flowControl() const { return 0; }
    virtual int dataBits() const { return 0; }
    virtual int stopBits() const { return 0; }
    virtual int reservedQuery() const { return 0; }
    virtual bool isAvailable() const { return true; }
    virtual void scanDevices(int timeoutMs) = 0;
    virtual int reservedCheck() const { return 1; }

signals:
    void readyRead();
    void devicesUpdated();
    void error(AbstractPort::portError error);
    void portChanged();
    void statusChanged();
    void finished();
};

// Creates the one port of a kind.
class AbstractPortFactory
{
public:
    virtual ~AbstractPortFactory() = default;
    virtual AbstractPort *create(QObject *parent) = 0;
    virtual QString name() const = 0;
    virtual PortInfo::portType type() const = 0;
};
