/*
 * Declares the Qt Bluetooth implementation of the GATT interfaces. The backend creates
 * controllers, a controller creates services, and each wrapper holds one Qt object for its whole
 * life.
 */
#pragma once

#include "gattlink.h"

class QLowEnergyController;
class QLowEnergyService;

// The GATT layer over Qt Bluetooth: each wrapper owns the Qt object it forwards to and
// turns Qt's records into plain ones, keeping Qt's characteristic beside them.
class QtGattBackend : public GattBackend
{
public:
    // The shared backend, which GattBackend::current() falls back to when none is installed.
    static QtGattBackend *instance();
    GattController *createCentral(const QBluetoothDeviceInfo &device, QObject *parent) override;
};

class QtGattService : public GattService
{
    Q_OBJECT
public:
    // Takes ownership of service, which must not be null.
    QtGattService(QLowEnergyService *service, QObject *parent);

    QBluetoothUuid serviceUuid() const override;
    QString serviceName() const override;
    QLowEnergyService::ServiceState state() const override;
    QVector<GattCharacteristic> characteristics() const override;
    GattCharacteristic characteristic(const QBluetoothUuid &uuid) const override;
    void discoverDetails() override;
    // The Qt write mode follows withResponse; an unknown characteristic is skipped without a
    // report.
    void writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value,
                             bool withResponse) override;
    void writeDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                         const QByteArray &value) override;

private:
    // A child of this wrapper, set once in the constructor and used without null checks.
    QLowEnergyService *m_service;
};

class QtGattController : public GattController
{
    Q_OBJECT
public:
    // Takes ownership of controller, which must not be null.
    QtGattController(QLowEnergyController *controller, QObject *parent);

    QLowEnergyController::ControllerState state() const override;
    QLowEnergyController::Error error() const override;
    QString errorString() const override;
    void connectToDevice() override;
    void disconnectFromDevice() override;
    void discoverServices() override;
    QList<QBluetoothUuid> services() const override;
    GattService *createServiceObject(const QBluetoothUuid &service, QObject *parent) override;

private:
    // A child of this wrapper, deleted with it.
    QLowEnergyController *m_controller;
};
