#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>

class QBluetoothDeviceInfo;

// The thin GATT layer under Device: one central connection to a device and the service
// objects it creates, with characteristics and descriptors addressed by their UUIDs. The
// Qt Bluetooth stack implements it (qtgattbackend.h); tests put a simulated sign in its
// place. Records are plain values, so any implementation can fill them.

struct GattDescriptor
{
    QBluetoothUuid uuid;
    QLowEnergyHandle handle = 0;
    QString name;
    int type = 0; // QBluetoothUuid::DescriptorType
    QByteArray value;
    bool valid = false;
};

struct GattCharacteristic
{
    QBluetoothUuid uuid;
    QString name;
    QLowEnergyHandle handle = 0;
    int properties = 0; // QLowEnergyCharacteristic::PropertyTypes
    QByteArray value;
    QVector<GattDescriptor> descriptors;
    // Qt's own record on the Qt stack; an invalid record elsewhere.
    QLowEnergyCharacteristic native;
    bool valid = false;

    // The descriptor of this type, or an invalid one.
    GattDescriptor descriptor(const QBluetoothUuid &descriptorUuid) const;
};

Q_DECLARE_METATYPE(GattDescriptor)
Q_DECLARE_METATYPE(GattCharacteristic)

class GattService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QBluetoothUuid serviceUuid() const = 0;
    virtual QString serviceName() const = 0;
    virtual QLowEnergyService::ServiceState state() const = 0;
    virtual QVector<GattCharacteristic> characteristics() const = 0;
    // The characteristic of this UUID, or an invalid one.
    virtual GattCharacteristic characteristic(const QBluetoothUuid &uuid) const = 0;

    virtual void discoverDetails() = 0;
    // Nothing is written when the characteristic or the descriptor does not exist.
    virtual void writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value,
                                     bool withResponse) = 0;
    virtual void writeDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                                 const QByteArray &value) = 0;

signals:
    void stateChanged(QLowEnergyService::ServiceState state);
    void characteristicChanged(const GattCharacteristic &characteristic, const QByteArray &value);
    void characteristicRead(const GattCharacteristic &characteristic, const QByteArray &value);
    void characteristicWritten(const GattCharacteristic &characteristic, const QByteArray &value);
    void descriptorRead(const GattDescriptor &descriptor, const QByteArray &value);
    void descriptorWritten(const GattDescriptor &descriptor, const QByteArray &value);
    void errorOccurred(QLowEnergyService::ServiceError error);
};

class GattController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QLowEnergyController::ControllerState state() const = 0;
    virtual QLowEnergyController::Error error() const = 0;
    virtual QString errorString() const = 0;

    virtual void connectToDevice() = 0;
    virtual void disconnectFromDevice() = 0;
    virtual void discoverServices() = 0;
    virtual QList<QBluetoothUuid> services() const = 0;
    // A service object of a discovered service, owned by parent; null when there is none.
    virtual GattService *createServiceObject(const QBluetoothUuid &service, QObject *parent) = 0;

signals:
    void connected();
    void disconnected();
    void stateChanged(QLowEnergyController::ControllerState state);
    void errorOccurred(QLowEnergyController::Error error);
    void discoveryFinished();
};

// Where central connections come from. The process-wide one is the Qt Bluetooth stack
// unless a program or a test installs another before its links start.
class GattBackend
{
public:
    virtual ~GattBackend() = default;
    // A controller for one device, owned by parent; null when none can be made.
    virtual GattController *createCentral(const QBluetoothDeviceInfo &device, QObject *parent) = 0;

    static GattBackend *current();
    static void setCurrent(GattBackend *backend); // null restores the Qt Bluetooth stack
};
