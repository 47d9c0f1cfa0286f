/*
 * Implements the GATT layer by wrapping Qt's controller and service objects. The backend makes a
 * controller wrapper, which in turn makes service wrappers; calls pass straight down to Qt, and
 * Qt's signals come back up through connections made in the constructors. Characteristics and
 * descriptors are converted to plain records on the way up, and looked up again by UUID on the way
 * down.
 */
#include "qtgattbackend.h"

#include <QBluetoothDeviceInfo>
#include <QLowEnergyController>
#include <QLowEnergyDescriptor>
#include <QLowEnergyService>

namespace {

// The result is a snapshot: a later change of the value in Qt does not reach it. An invalid Qt
// descriptor gives a record with valid false.
GattDescriptor fromQt(const QLowEnergyDescriptor &d)
{
    GattDescriptor descriptor;
    descriptor.uuid = d.uuid();
    descriptor.handle = d.handle();
    descriptor.name = d.name();
    descriptor.type = int(d.type());
    descriptor.value = d.value();
    descriptor.valid = d.isValid();
    return descriptor;
}

GattCharacteristic fromQt(const QLowEnergyCharacteristic &c)
{
    GattCharacteristic characteristic;
    characteristic.uuid = c.uuid();
    characteristic.name = c.name();
    characteristic.handle = c.handle();
    characteristic.properties = int(c.properties());
    characteristic.value = c.value();
    // The descriptors are converted along with the characteristic, so
    // GattCharacteristic::descriptor() can search them without going back to Qt.
    const QList<QLowEnergyDescriptor> descriptors = c.descriptors();
    for (const QLowEnergyDescriptor &d : descriptors)
        characteristic.descriptors << fromQt(d);
    // Keeps Qt's own record for receivers whose signals carry a QLowEnergyCharacteristic.
    characteristic.native = c;
    characteristic.valid = c.isValid();
    return characteristic;
}

} // namespace

QtGattBackend *QtGattBackend::instance()
{
    // Built at the first call, which C++ makes thread-safe for a local static, and shared by later
    // callers, who must not delete it.
    static QtGattBackend backend;
    return &backend;
}

GattController *QtGattBackend::createCentral(const QBluetoothDeviceInfo &device, QObject *parent)
{
    QLowEnergyController *controller = QLowEnergyController::createCentral(device);
    // A null from Qt is passed on as null, so no wrapper ever holds a null controller made here.
    return controller ? new QtGattController(controller, parent) : nullptr;
}

QtGattService::QtGattService(QLowEnergyService *service, QObject *parent) : GattService(parent), m_service(service)
{
    // Makes the Qt service a child of the wrapper, so deleting the wrapper deletes both. The
    // service must not be null, as it is used at once.
    m_service->setParent(this);
    // The state carries no Qt record, so the signal is forwarded directly; the signals below need
    // a lambda to convert theirs. With this as context object, the connections end with the
    // wrapper.
    connect(m_service, &QLowEnergyService::stateChanged, this, &GattService::stateChanged);
    connect(m_service, &QLowEnergyService::characteristicChanged, this,
            [this](const QLowEnergyCharacteristic &c, const QByteArray &v) { emit characteristicChanged(fromQt(c), v); });
    connect(m_service, &QLowEnergyService::characteristicRead, this,
            [this](const QLowEnergyCharacteristic &c, const QByteArray &v) { emit characteristicRead(fromQt(c), v); });
    connect(m_service, &QLowEnergyService::characteristicWritten, this,
            [this](const QLowEnergyCharacteristic &c, const QByteArray &v) { emit characteristicWritten(fromQt(c), v); });
    connect(m_service, &QLowEnergyService::descriptorRead, this,
            [this](const QLowEnergyDescriptor &d, const QByteArray &v) { emit descriptorRead(fromQt(d), v); });
    connect(m_service, &QLowEnergyService::descriptorWritten, this,
            [this](const QLowEnergyDescriptor &d, const QByteArray &v) { emit descriptorWritten(fromQt(d), v); });
    // QLowEnergyService has both a getter and a signal named error, so the overload must be picked
    // by its argument type. The same holds for the controller below.
    connect(m_service, QOverload<QLowEnergyService::ServiceError>::of(&QLowEnergyService::error), this,
            &GattService::errorOccurred);
}

QBluetoothUuid QtGattService::serviceUuid() const
{
    return m_service->serviceUuid();
}

QString QtGattService::serviceName() const
{
    return m_service->serviceName();
}

QLowEnergyService::ServiceState QtGattService::state() const
{
    return m_service->state();
}

QVector<GattCharacteristic> QtGattService::characteristics() const
{
    QVector<GattCharacteristic> list;
    const QList<QLowEnergyCharacteristic> characteristics = m_service->characteristics();
    for (const QLowEnergyCharacteristic &c : characteristics)
        list << fromQt(c);
    return list;
}

GattCharacteristic QtGattService::characteristic(const QBluetoothUuid &uuid) const
{
    // For an unknown UUID Qt returns an invalid record, which fromQt() turns into one with valid
    // false.
    return fromQt(m_service->characteristic(uuid));
}

void QtGattService::discoverDetails()
{
    m_service->discoverDetails();
}

void QtGattService::writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value,
                                        bool withResponse)
{
    // Looked up at the time of the write, so callers need to keep a UUID and no Qt record. For an
    // unknown UUID the call returns silently: no signal is emitted here, and a caller waiting for
    // a confirmation needs its own time limit.
    const QLowEnergyCharacteristic c = m_service->characteristic(characteristic);
    if (c.isValid())
        m_service->writeCharacteristic(c, value,
                                       withResponse ? QLowEnergyService::WriteWithResponse
                                                    : QLowEnergyService::WriteWithoutResponse);
}

void QtGattService::writeDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                                    const QByteArray &value)
{
    // An unknown characteristic gives an invalid record, whose descriptor is invalid too, so the
    // one check below covers both lookups.
    const QLowEnergyDescriptor d = m_service->characteristic(characteristic).descriptor(descriptor);
    if (d.isValid())
        m_service->writeDescriptor(d, value);
}

QtGattController::QtGattController(QLowEnergyController *controller, QObject *parent)
    : GattController(parent), m_controller(controller)
{
    // Ownership passes to the wrapper, as with the service above; the controller must not be null.
    m_controller->setParent(this);
    connect(m_controller, &QLowEnergyController::connected, this, &GattController::connected);
    connect(m_controller, &QLowEnergyController::disconnected, this, &GattController::disconnected);
    connect(m_controller, &QLowEnergyController::stateChanged, this, &GattController::stateChanged);
    connect(m_controller, QOverload<QLowEnergyController::Error>::of(&QLowEnergyController::error), this,
            &GattController::errorOccurred);
    connect(m_controller, &QLowEnergyController::discoveryFinished, this, &GattController::discoveryFinished);
}

QLowEnergyController::ControllerState QtGattController::state() const
{
    return m_controller->state();
}

QLowEnergyController::Error QtGattController::error() const
{
    return m_controller->error();
}

QString QtGattController::errorString() const
{
    return m_controller->errorString();
}

void QtGattController::connectToDevice()
{
    m_controller->connectToDevice();
}

void QtGattController::disconnectFromDevice()
{
    m_controller->disconnectFromDevice();
}

void QtGattController::discoverServices()
{
    m_controller->discoverServices();
}

QList<QBluetoothUuid> QtGattController::services() const
{
    return m_controller->services();
}

GattService *QtGattController::createServiceObject(const QBluetoothUuid &service, QObject *parent)
{
    QLowEnergyService *s = m_controller->createServiceObject(service);
    // Null when Qt has no such service. The wrapper belongs to the given parent and not to this
    // controller, so the parent decides how long it lives.
    return s ? new QtGattService(s, parent) : nullptr;
}
