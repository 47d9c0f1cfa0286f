#pragma once

#include "bridge/model/gattlink.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class FakeSignController;

// A sign's Terminal I/O radio module in place of the Bluetooth stack, behind the GATT
// layer that Device uses:
//
//   FakeTerminalIoSign sign;
//   sign.setResponder([](const QByteArray &request) { return QByteArray("OK\r"); });
//   QBluetoothDeviceInfo info(QBluetoothAddress("00:11:22:33:44:55"), "SIGN", 0);
//   Device device(&info, &sign);          // or GattBackend::setCurrent(&sign)
//   device.open();
//
// The module offers the Terminal I/O service (and a device information service), confirms
// writes with response and CCCD writes, grants the bridge credits through UART TX credits
// indications once the bridge has granted its own (and again each time the bridge has
// spent them all), takes one credit per frame of at most 20 bytes written to UART RX data,
// and answers each request (ended by CR) with the responder's bytes in notifications of at
// most 20 bytes, one of its own credits each. Every event reaches the link through its
// thread's event loop, after the event delay. Failures on demand: a stage that never ends,
// a link that drops at a stage or in place of a confirmation, confirmations that are lost.
//
// Setters, actions and records may be used from any thread; the link's objects live on the
// thread that opens it.
class FakeTerminalIoSign : public GattBackend
{
public:
    enum class Stage { Connect, ServiceDiscovery, DetailsDiscovery };

    struct Write
    {
        QBluetoothUuid characteristic;
        QByteArray value;
        bool toDescriptor = false; // the characteristic's CCCD
        bool withResponse = false;
    };

    using Responder = std::function<QByteArray(const QByteArray &request)>;

    FakeTerminalIoSign();
    ~FakeTerminalIoSign() override;
    FakeTerminalIoSign(const FakeTerminalIoSign &) = delete;
    FakeTerminalIoSign &operator=(const FakeTerminalIoSign &) = delete;

    GattController *createCentral(const QBluetoothDeviceInfo &device, QObject *parent) override;

    // Behaviour.
    void setResponder(Responder responder); // none by default: requests are only recorded
    void setCreditGrant(int credits);       // credits of each grant to the bridge (32); 0 grants none
    void setEventDelay(int ms);             // 0 (default): the next pass of the event loop
    void stallAt(Stage stage);    // the stage never ends
    void dropLinkAt(Stage stage); // the link drops instead (a refused connection at Connect)
    // The link drops in place of the next confirmation of a write to this characteristic
    // or to its CCCD; the next count such confirmations are lost.
    void dropLinkOnConfirmation(const QBluetoothUuid &characteristic);
    void dropConfirmations(const QBluetoothUuid &characteristic, int count);
    // Property flags of a Terminal I/O characteristic, for the connections opened afterwards.
    void setProperties(const QBluetoothUuid &characteristic, int properties);

    // Actions on the live link; nothing happens without one.
    void notify(const QBluetoothUuid &characteristic, const QByteArray &value); // one value, as given
    void grantCredits(int credits);
    void dropLink();

    // Records.
    QList<Write> writes() const;
    QList<QByteArray> requests() const; // without their CR
    QByteArray received() const;        // every byte written to UART RX data and taken
    QStringList protocolErrors() const; // frames above 20 bytes or without credit, sign credits above 255
    bool isConnected() const;
    void clearRecords();

private:
    friend class FakeSignController;
    struct Shared;
    std::shared_ptr<Shared> d;
};
