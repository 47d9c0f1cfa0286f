#pragma once

#include "gattlink.h"
#include "sessionpasswordmask.h"

#include <QBluetoothAddress>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyConnectionParameters>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QBluetoothDeviceInfo;

// Access to one Bluetooth Low Energy sign over the Terminal I/O service: a blocking open
// (connect, discover, subscribe, first credit grant), writes of the service's
// characteristics and CCCDs, and the bookkeeping of the local credits (the frames the sign
// may still send) with automatic renewal. Lives on its link's thread; every call is made
// there. The waits spin that thread's events, so handlers run nested inside them.
//
// dataReceived and descrDataReceived carry the characteristic's UUID beside the data, by
// which the receiver tells data, credits and confirmations apart; the Qt record comes with
// them on the Qt stack and is invalid on any other GATT layer.
class Device : public QObject
{
    Q_OBJECT
public:
    // info must outlive the Device; backend null means the process-wide one.
    explicit Device(QBluetoothDeviceInfo *info, GattBackend *backend = nullptr);
    ~Device() override;

    int rxCredits() const { return m_rxCredits; }
    int pendingRxCredits() const { return m_pendingRxCredits; }
    void setRxCredits(int credits) { m_rxCredits = credits; }
    void setPendingRxCredits(int credits) { m_pendingRxCredits = credits; }
    void setMaxRxCredits(const quint8 &credits);
    void setMinRxCredits(const quint8 &credits);
    void setDataUuid(QBluetoothUuid uuid) { m_dataUuid = uuid; }

    bool grantRxCredits(quint8 request);
    bool writeRxCredits(uint credits);
    void setUartCharacteristic(QString service, QBluetoothUuid characteristic, QByteArray value, bool withResponse);
    void setUartDescriptor(QString service, QBluetoothUuid characteristic, QByteArray hexValue);
    bool writeTxCreditsDescriptor();

    void setUpdate(QString text);
    QString updateText() const { return m_update; }

signals:
    void servicesUpdated();
    void scanCompleted();
    void characteristicsUpdated();
    void updateChanged();
    void stateChanged();
    void connectionState(QLowEnergyController::ControllerState state);
    void serviceState(QLowEnergyService::ServiceState state);
    void connected();
    void devDisconnected();
    void randomAddressChanged();
    void creditTxSubscribed();
    void dataTxSubscribed();
    void uartCreditsTransmitted();
    void creditsRxEmpty();
    void rssiValueChanged(int value);
    void descrDataReceived(QLowEnergyCharacteristic c, QBluetoothUuid uuid, QByteArray data);
    void dataReceived(QLowEnergyCharacteristic c, QBluetoothUuid uuid, QByteArray data);
    void dataReady(QLowEnergyCharacteristic c, QBluetoothUuid uuid, QByteArray data);
    void transfertStatus(bool);
    // The link is up but cannot go on: local credits can no longer be granted.
    void portError();
    void svcError();

public slots:
    bool open();
    void connectToService(QString uuid);
    void disconnectFromDevice();
    void serviceCharacteristicChanged(const GattCharacteristic &c, const QByteArray &value);
    void serviceCharacteristicRead(const GattCharacteristic &c, const QByteArray &value);
    void serviceCharacteristicWrite(const GattCharacteristic &c, const QByteArray &value);
    void serviceDescriptorRead(const GattDescriptor &d, const QByteArray &value);
    void serviceDescriptorWrite(const GattDescriptor &d, const QByteArray &value);
    void serviceError(QLowEnergyService::ServiceError e);

private slots:
    void addLowEnergyService(QBluetoothUuid uuid);
    void deviceConnected();
    void errorReceived(QLowEnergyController::Error);
    void serviceScanDone();
    void deviceDisconnected();
    void connectionUpdated(QLowEnergyConnectionParameters newParameters);
    void connectionStateChanged(QLowEnergyController::ControllerState state);
    GattCharacteristic getUuid(QLowEnergyHandle handle);
    void clearCache();
    void dataReset();
    bool selectPreferredService();

private:
    QBluetoothAddress address() const;
    // Spins this thread's events until done() holds or the limit passes (a production
    // value, scaled by VyrClock); returns done().
    bool waitFor(int limitMs, const std::function<bool()> &done);
    // A disconnection delivered during a wait releases the controller and the services:
    // every step checks this before it goes on.
    bool linkAlive() const { return m_controller && m_selectedService; }
    bool linkLost(const char *step);
    void giveUpGrant();
    // The sign runs low and no grant waits for its confirmation.
    bool renewalDue() const { return m_rxCredits <= m_minRxCredits && m_pendingRxCredits == 0; }
    // portError() once the link is up: the link to the sign cannot go on.
    void reportBrokenLink();
    void releaseServices();
    void releaseController();
    void logServiceDetails();
    void logCharacteristicList();
    void logCharacteristicDump(const GattCharacteristic &c, const QString &prefix, const char *descriptorsHeading,
                               const QBluetoothUuid *requested);

    QBluetoothDeviceInfo *m_info;
    GattBackend *m_backend;
    QList<GattService *> m_services;
    QPointer<GattService> m_selectedService;
    QString m_update;
    QPointer<GattController> m_controller;
    QByteArray m_receiveBuffer;
    QBluetoothUuid m_dataUuid;
    qint32 m_rxCredits = 0;
    qint32 m_pendingRxCredits = 0;
    qint32 m_grantInFlight = 0; // credits of the last grant written, counted once confirmed or given up
    quint8 m_minRxCredits = 0;
    quint8 m_maxRxCredits = 0;
    bool m_dataStarted = false;
    bool m_creditsWriteConfirmed = false;
    bool m_grantUnconfirmed = false; // the last credit write timed out without confirmation
    int m_unconfirmedGrants = 0;     // grants given up one after the other
    bool m_linkUp = false;           // open() succeeded and nothing was released since
    bool m_descriptorWriteConfirmed = false;
    SessionPasswordMask m_sentMask;      // UART RX data writes, in the order they are made
    SessionPasswordMask m_confirmedMask; // their confirmations, in the order they come back
};
