/*
 * Simulates a sign's radio module in memory behind the GATT interfaces, with credit flow control
 * both ways. A test scripts it through FakeTerminalIoSign; the controllers made by createCentral()
 * read that script and log into one Shared block under its mutex. Writes pass from a service
 * object to its controller, which counts credits, splits the bytes into requests at carriage
 * returns and sends the responder's answers in frames. Values and confirmations return through the
 * event loop. A client must discover a service's details before writing, and enable credit
 * indications before granting credits, or the module's first grant waits.
 */
#include "faketerminaliosign.h"

#include "bridge/model/uartidentifiers.h"

#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSet>
#include <QTimer>

// Held by shared pointer from the sign and its controllers, so events that run after the sign is
// destroyed still find it. The mutex is not recursive: post(), behaviour(), creditGrant() and the
// recording helpers lock it themselves and must be called without it.
struct FakeTerminalIoSign::Shared
{
    mutable QMutex mutex;
    Responder responder;
    int creditGrant = 32;
    int eventDelay = 0;
    QSet<int> stalled;
    QSet<int> dropped;
    // One entry per link drop still to come; a confirmation of that characteristic uses up one
    // entry.
    QList<QBluetoothUuid> dropOnConfirmation;
    QHash<QBluetoothUuid, int> lostConfirmations;
    QHash<QBluetoothUuid, int> properties;
    QList<Write> writes;
    QList<QByteArray> requests;
    QByteArray received;
    QStringList errors;
    // The controller created last, not owned. Its destructor clears this under the mutex, so a
    // pointer read under the mutex stays valid until the mutex is released.
    FakeSignController *live = nullptr;
    bool connected = false;
};

namespace {

const int FrameSize = 20;
const QLowEnergyHandle ServiceHandle = 0x0010;
const quint16 DeviceInformationService = 0x180A;

// Reads the bytes through their hex text: 01 00 gives "0100" and so 256. Empty input, or a number
// too large for an int, counts as 0.
int bigEndianNumber(const QByteArray &value)
{
    bool ok = false;
    const int n = value.toHex().toInt(&ok, 16);
    return ok ? n : 0;
}

GattCharacteristic characteristic(const QBluetoothUuid &uuid, QLowEnergyHandle handle, int properties, bool cccd)
{
    GattCharacteristic c;
    c.uuid = uuid;
    c.handle = handle;
    c.properties = properties;
    c.valid = true;
    if (cccd) {
        GattDescriptor d;
        d.uuid = UART_CCCD_UUID;
        d.handle = QLowEnergyHandle(handle + 1);
        d.name = QStringLiteral("Client Characteristic Configuration");
        d.type = int(QBluetoothUuid::ClientCharacteristicConfiguration);
        // Two zero bytes: the subscription is off until the client writes the descriptor.
        d.value = QByteArray(2, '\0');
        d.valid = true;
        c.descriptors << d;
    }
    return c;
}

// The module's attribute table; each characteristic's value sits one handle before its CCCD.
QVector<GattCharacteristic> terminalIoTable(const QHash<QBluetoothUuid, int> &overrides)
{
    using P = QLowEnergyCharacteristic;
    // With ServiceHandle at 0x0010, UART_TX_UUID has its value at 0x0014 and its CCCD at 0x0015,
    // so the next characteristic has to start above that.
    QVector<GattCharacteristic> table = {
        characteristic(UART_RX_UUID, ServiceHandle + 2, P::Write | P::WriteNoResponse, false),
        characteristic(UART_TX_UUID, ServiceHandle + 4, P::Notify, true),
        characteristic(UART_RX_CREDITS, ServiceHandle + 7, P::Write, false),
        characteristic(UART_TX_CREDITS, ServiceHandle + 9, P::Indicate, true),
        characteristic(UART_RX_MTU, ServiceHandle + 12, P::Write, false),
        characteristic(UART_TX_MTU, ServiceHandle + 14, P::Read | P::Indicate, true),
    };
    // An override replaces the whole property mask, it is not merged in; whether a CCCD exists
    // does not depend on it.
    for (GattCharacteristic &c : table)
        c.properties = overrides.value(c.uuid, c.properties);
    return table;
}

} // namespace

// One service object of the module's GATT table.
class FakeSignService : public GattService
{
public:
    FakeSignService(FakeSignController *controller, const QBluetoothUuid &uuid, QVector<GattCharacteristic> table,
                    QObject *parent)
        : GattService(parent), m_controller(controller), m_uuid(uuid), m_table(std::move(table))
    {
    }

    QBluetoothUuid serviceUuid() const override { return m_uuid; }
    QString serviceName() const override
    {
        return m_uuid == UART_SERVICE_UUID ? QStringLiteral("Terminal I/O") : QStringLiteral("Device Information");
    }
    QLowEnergyService::ServiceState state() const override { return m_state; }
    QVector<GattCharacteristic> characteristics() const override { return m_table; }
    // An unknown UUID gives a default-constructed characteristic; the write methods test its
    // `valid` flag before they reach the controller.
    GattCharacteristic characteristic(const QBluetoothUuid &uuid) const override
    {
        for (const GattCharacteristic &c : m_table)
            if (c.uuid == uuid)
                return c;
        return GattCharacteristic();
    }

    // These three are defined below FakeSignController because they call into it and need its
    // complete type.
    void discoverDetails() override;
    void writeCharacteristic(const QBluetoothUuid &uuid, const QByteArray &value, bool withResponse) override;
    void writeDescriptor(const QBluetoothUuid &uuid, const QBluetoothUuid &descriptor, const QByteArray &value) override;

    void setState(QLowEnergyService::ServiceState state)
    {
        if (m_state == state)
            return;
        // Stored before the signal, so a slot that asks for state() already gets the new one.
        m_state = state;
        emit stateChanged(state);
    }

    // Changes the service's own table, so later characteristic() calls and the copies sent with
    // signals carry the new value. The result is invalid when the characteristic has no
    // descriptor.
    GattDescriptor storeCccd(const QBluetoothUuid &uuid, const QByteArray &value)
    {
        for (GattCharacteristic &c : m_table)
            if (c.uuid == uuid && !c.descriptors.isEmpty()) {
                c.descriptors[0].value = value;
                return c.descriptors[0];
            }
        return GattDescriptor();
    }

private:
    // Guarded because the caller chooses the service's parent, so the service can outlive its
    // controller; its calls then do nothing.
    QPointer<FakeSignController> m_controller;
    QBluetoothUuid m_uuid;
    QVector<GattCharacteristic> m_table;
    QLowEnergyService::ServiceState m_state = QLowEnergyService::DiscoveryRequired;
};

// One connection to the module, with the link's state on the module's side: the
// subscriptions, the credits both ways, the request being received and the answer bytes
// waiting for credits.
class FakeSignController : public GattController
{
public:
    FakeSignController(std::shared_ptr<FakeTerminalIoSign::Shared> sign, QObject *parent)
        : GattController(parent), m_shared(std::move(sign))
    {
        QMutexLocker locker(&shared().mutex);
        // Takes over from an earlier controller, so notify() and dropLink() act on the newest
        // connection.
        shared().live = this;
    }

    ~FakeSignController() override
    {
        QMutexLocker locker(&shared().mutex);
        // A controller that has been replaced must leave the entries of its successor alone.
        if (shared().live == this) {
            shared().live = nullptr;
            shared().connected = false;
        }
    }

    QLowEnergyController::ControllerState state() const override { return m_state; }
    QLowEnergyController::Error error() const override { return m_error; }
    QString errorString() const override
    {
        return m_error == QLowEnergyController::NoError ? QString() : QStringLiteral("Connection refused by the sign");
    }

    void connectToDevice() override
    {
        if (m_state != QLowEnergyController::UnconnectedState)
            return;
        // Emitted at once, while the outcome is posted; a stalled connect therefore stays in
        // ConnectingState until disconnectFromDevice() is called.
        setState(QLowEnergyController::ConnectingState);
        if (behaviour(FakeTerminalIoSign::Stage::Connect) == Stall)
            return;
        if (behaviour(FakeTerminalIoSign::Stage::Connect) == Drop) {
            // A refused connect reports the error and then the return to UnconnectedState, without
            // disconnected(), since no link was up.
            post([this] {
                m_error = QLowEnergyController::ConnectionError;
                emit errorOccurred(m_error);
                setState(QLowEnergyController::UnconnectedState);
            });
            return;
        }
        post([this] {
            // Set before the signals, so a slot that asks the sign's isConnected() gets true.
            setConnected(true);
            setState(QLowEnergyController::ConnectedState);
            emit connected();
        });
    }

    void disconnectFromDevice() override
    {
        if (m_state == QLowEnergyController::UnconnectedState)
            return;
        setState(QLowEnergyController::ClosingState);
        post([this] { linkDown(); });
    }

    void discoverServices() override
    {
        setState(QLowEnergyController::DiscoveringState);
        // Read when discovery starts, not when the event runs: a stall or drop set after this call
        // affects the next discovery only.
        const Behaviour b = behaviour(FakeTerminalIoSign::Stage::ServiceDiscovery);
        if (b == Stall)
            return;
        post([this, b] {
            if (b == Drop)
                return linkDown();
            setState(QLowEnergyController::DiscoveredState);
            emit discoveryFinished();
        });
    }

    QList<QBluetoothUuid> services() const override
    {
        return {QBluetoothUuid(DeviceInformationService), UART_SERVICE_UUID};
    }

    // Property overrides are read here, so setProperties() has no effect on a service object that
    // already exists. Device Information gets an empty table. The newest Terminal I/O object is
    // the one that receives values, while linkDown() invalidates all those created here that are
    // still alive.
    GattService *createServiceObject(const QBluetoothUuid &uuid, QObject *parent) override
    {
        if (!services().contains(uuid))
            return nullptr;
        QVector<GattCharacteristic> table;
        if (uuid == UART_SERVICE_UUID) {
            QMutexLocker locker(&shared().mutex);
            table = terminalIoTable(shared().properties);
        }
        auto *service = new FakeSignService(this, uuid, table, parent);
        if (uuid == UART_SERVICE_UUID)
            m_terminalIo = service;
        m_services << service;
        return service;
    }

    void discoverDetails(FakeSignService *service)
    {
        service->setState(QLowEnergyService::DiscoveringServices);
        const Behaviour b = behaviour(FakeTerminalIoSign::Stage::DetailsDiscovery);
        if (b == Stall)
            return;
        // The client may delete the service before the event runs; a scripted drop still takes the
        // link down in that case.
        const QPointer<FakeSignService> guarded(service);
        post([this, guarded, b] {
            if (b == Drop)
                return linkDown();
            if (guarded)
                guarded->setState(QLowEnergyService::ServiceDiscovered);
        });
    }

    void characteristicWrite(FakeSignService *service, const QBluetoothUuid &uuid, const QByteArray &value,
                             bool withResponse)
    {
        if (!isUsable(service))
            return;
        // Logged before the credit and size checks, so writes() also holds frames that takeFrame()
        // refuses. Such a frame is still confirmed when a response was asked for; the refusal
        // shows up only in protocolErrors().
        record({uuid, value, false, withResponse});
        if (uuid == UART_RX_UUID)
            takeFrame(value);
        else if (uuid == UART_RX_CREDITS)
            takeCredits(value);
        if (withResponse) {
            const GattCharacteristic c = service->characteristic(uuid);
            const QPointer<FakeSignService> guarded(service);
            // Posted after takeFrame(), so a credit grant caused by this frame reaches the bridge
            // before the frame's confirmation, and the answer chunks from pumpAnswers() come after
            // it.
            confirm(uuid, [guarded, c, value] {
                if (guarded)
                    emit guarded->characteristicWritten(c, value);
            });
        }
        // The module grants its first credits once the bridge has granted its own.
        if (uuid == UART_RX_CREDITS && !m_firstGrantSent && m_creditsIndicated) {
            // Needs the indication subscription to be on at the moment of the credit write. If
            // credits come first, the grant waits for a later credit write, and data frames sent
            // until then count as sent without credit.
            m_firstGrantSent = true;
            grantBridge(creditGrant());
        }
        pumpAnswers();
    }

    void descriptorWrite(FakeSignService *service, const QBluetoothUuid &uuid, const QByteArray &value)
    {
        if (!isUsable(service))
            return;
        record({uuid, value, true, true});
        const GattDescriptor d = service->storeCccd(uuid, value);
        if (!d.valid)
            return;
        const bool enabled = bigEndianNumber(value) != 0;
        // The subscription takes effect at once, even if its confirmation is scripted to be lost.
        if (uuid == UART_TX_CREDITS)
            m_creditsIndicated = enabled;
        else if (uuid == UART_TX_UUID)
            m_dataNotified = enabled;
        const QPointer<FakeSignService> guarded(service);
        confirm(uuid, [guarded, d, value] {
            if (guarded)
                emit guarded->descriptorWritten(d, value);
        });
        // An answer may have been waiting for this subscription, with credits already there.
        pumpAnswers();
    }

    // From the sign's actions.
    void sendValue(const QBluetoothUuid &uuid, const QByteArray &value)
    {
        if (uuid == UART_TX_CREDITS)
            m_bridgeCredits += bigEndianNumber(value);
        else if (uuid == UART_TX_UUID)
            m_signCredits -= (value.size() - 1) / FrameSize + 1;
        emitValue(uuid, value);
    }

    void grantBridge(int credits)
    {
        if (credits <= 0)
            return;
        // A grant is a single byte, so it should lie between 1 and 255. sendValue() counts the
        // byte and not the argument, which keeps both sides in step.
        sendValue(UART_TX_CREDITS, QByteArray(1, char(quint8(credits))));
    }

    // Several drops can be queued for one link; the state check lets only the first emit
    // disconnected(). Services become invalid before the controller reports the end. Credits,
    // subscriptions and a partial request are not reset here; a new controller starts with them
    // empty.
    void linkDown()
    {
        if (m_state == QLowEnergyController::UnconnectedState)
            return;
        for (const QPointer<FakeSignService> &service : qAsConst(m_services))
            if (service)
                service->setState(QLowEnergyService::InvalidService);
        setConnected(false);
        setState(QLowEnergyController::UnconnectedState);
        emit disconnected();
    }

private:
    // Answer lets a stage finish, Stall leaves it in its intermediate state with no further event,
    // and Drop ends the attempt or the link. Stall wins when a stage is set to both.
    enum Behaviour { Answer, Stall, Drop };

    FakeTerminalIoSign::Shared &shared() const { return *m_shared; }

    Behaviour behaviour(FakeTerminalIoSign::Stage stage) const
    {
        QMutexLocker locker(&shared().mutex);
        if (shared().stalled.contains(int(stage)))
            return Stall;
        return shared().dropped.contains(int(stage)) ? Drop : Answer;
    }

    int creditGrant() const
    {
        QMutexLocker locker(&shared().mutex);
        return shared().creditGrant;
    }

    // Runs the event later in this object's thread, and not at all if the controller is destroyed
    // first. The delay is read per event, so after it is lowered to 0 a new event can overtake one
    // still waiting on its timer.
    void post(std::function<void()> event)
    {
        int delay;
        {
            QMutexLocker locker(&shared().mutex);
            delay = shared().eventDelay;
        }
        if (delay <= 0)
            QMetaObject::invokeMethod(this, std::move(event), Qt::QueuedConnection);
        else
            QTimer::singleShot(delay, Qt::PreciseTimer, this, std::move(event));
    }

    void setState(QLowEnergyController::ControllerState state)
    {
        if (m_state == state)
            return;
        m_state = state;
        emit stateChanged(state);
    }

    void setConnected(bool connected)
    {
        QMutexLocker locker(&shared().mutex);
        // The end of a replaced controller's link must not mark the newer connection as down.
        if (shared().live == this)
            shared().connected = connected;
    }

    // Refuses a write before the details are discovered or after the link is down. The error is
    // sent from the event loop, as the client may not expect a signal inside its own call, and
    // without the scripted event delay. A refused write is not recorded.
    bool isUsable(FakeSignService *service)
    {
        if (service->state() == QLowEnergyService::ServiceDiscovered && m_state != QLowEnergyController::UnconnectedState)
            return true;
        const QPointer<FakeSignService> guarded(service);
        QTimer::singleShot(0, service, [guarded] {
            if (guarded)
                emit guarded->errorOccurred(QLowEnergyService::OperationError);
        });
        return false;
    }

    void record(const FakeTerminalIoSign::Write &write)
    {
        QMutexLocker locker(&shared().mutex);
        shared().writes << write;
    }

    void protocolError(const QString &text)
    {
        QMutexLocker locker(&shared().mutex);
        shared().errors << text;
    }

    // A confirmation, or in its place a lost one or a dropped link, as the test asked.
    void confirm(const QBluetoothUuid &uuid, std::function<void()> event)
    {
        {
            QMutexLocker locker(&shared().mutex);
            if (shared().dropOnConfirmation.removeOne(uuid)) {
                // post() locks the same mutex, so it has to be released first or this thread would
                // block on itself.
                locker.unlock();
                post([this] { linkDown(); });
                return;
            }
            // A drop is checked before a loss, so a confirmation that drops the link does not use
            // up a lost one.
            int &lost = shared().lostConfirmations[uuid];
            if (lost > 0) {
                --lost;
                return;
            }
        }
        post(std::move(event));
    }

    // Refused frames cost no credit and add nothing to received(). An accepted one may complete no
    // request, one or several: after "AB\rCD" the request "AB" is done and "CD" waits for its
    // carriage return, which is itself removed.
    void takeFrame(const QByteArray &frame)
    {
        if (frame.size() > FrameSize) {
            protocolError(QStringLiteral("frame of %1 bytes above %2").arg(frame.size()).arg(FrameSize));
            return;
        }
        if (m_bridgeCredits <= 0) {
            protocolError(QStringLiteral("frame of %1 bytes without credit").arg(frame.size()));
            return;
        }
        --m_bridgeCredits;
        Responder responder;
        QList<QByteArray> complete;
        {
            QMutexLocker locker(&shared().mutex);
            shared().received += frame;
            m_request += frame;
            int cr;
            while ((cr = m_request.indexOf('\r')) >= 0) {
                complete << m_request.left(cr);
                m_request.remove(0, cr + 1);
            }
            shared().requests << complete;
            responder = shared().responder;
        }
        // Called with the mutex released, so the responder may use the sign's own methods. Its
        // answer is queued as returned, with no line end added.
        if (responder)
            for (const QByteArray &request : qAsConst(complete))
                m_answer += responder(request);
        // Credits are renewed only once the last one is used. With a credit grant of 0 the bridge
        // stays blocked until the test calls grantCredits().
        if (m_bridgeCredits == 0)
            grantBridge(creditGrant());
    }

    void takeCredits(const QByteArray &value)
    {
        m_signCredits += bigEndianNumber(value);
        // The total is checked, not the single grant: 200 held plus 55 is accepted, plus 56 is
        // reported. The credits count either way.
        if (m_signCredits > 255)
            protocolError(QStringLiteral("sign credits at %1, above 255").arg(m_signCredits));
    }

    // Sends what credits and the subscription allow and keeps the rest. A 45-byte answer goes out
    // as 20, 20 and 5 bytes for three credits; with two credits the last 5 bytes wait for the next
    // grant.
    void pumpAnswers()
    {
        while (!m_answer.isEmpty() && m_dataNotified && m_signCredits > 0) {
            const QByteArray chunk = m_answer.left(FrameSize);
            m_answer.remove(0, chunk.size());
            --m_signCredits;
            emitValue(UART_TX_UUID, chunk);
        }
    }

    void emitValue(const QBluetoothUuid &uuid, const QByteArray &value)
    {
        // Without a live Terminal I/O service object the value is lost. The subscription is not
        // checked here, so a value sent by notify() is emitted even with the CCCD off.
        const QPointer<FakeSignService> service(m_terminalIo);
        if (!service)
            return;
        const GattCharacteristic c = service->characteristic(uuid);
        post([service, c, value] {
            if (service)
                emit service->characteristicChanged(c, value);
        });
    }

    using Responder = FakeTerminalIoSign::Responder;

    std::shared_ptr<FakeTerminalIoSign::Shared> m_shared; // outlives the sign object if need be
    QLowEnergyController::ControllerState m_state = QLowEnergyController::UnconnectedState;
    QLowEnergyController::Error m_error = QLowEnergyController::NoError;
    QList<QPointer<FakeSignService>> m_services;
    QPointer<FakeSignService> m_terminalIo;
    bool m_creditsIndicated = false;
    bool m_dataNotified = false;
    bool m_firstGrantSent = false;
    int m_signCredits = 0;   // frames the module may still send
    int m_bridgeCredits = 0; // frames the bridge may still send
    QByteArray m_request;
    QByteArray m_answer;
};

void FakeSignService::discoverDetails()
{
    if (m_controller)
        m_controller->discoverDetails(this);
}

void FakeSignService::writeCharacteristic(const QBluetoothUuid &uuid, const QByteArray &value, bool withResponse)
{
    if (m_controller && characteristic(uuid).valid)
        m_controller->characteristicWrite(this, uuid, value, withResponse);
}

void FakeSignService::writeDescriptor(const QBluetoothUuid &uuid, const QBluetoothUuid &descriptor,
                                      const QByteArray &value)
{
    if (m_controller && characteristic(uuid).descriptor(descriptor).valid)
        m_controller->descriptorWrite(this, uuid, value);
}

FakeTerminalIoSign::FakeTerminalIoSign() : d(new Shared)
{
}

FakeTerminalIoSign::~FakeTerminalIoSign()
{
    // The backend registry would otherwise keep a pointer to a destroyed sign. Another backend
    // installed since then is left in place.
    if (GattBackend::current() == this)
        GattBackend::setCurrent(nullptr);
}

GattController *FakeTerminalIoSign::createCentral(const QBluetoothDeviceInfo &, QObject *parent)
{
    return new FakeSignController(d, parent);
}

void FakeTerminalIoSign::setResponder(Responder responder)
{
    QMutexLocker locker(&d->mutex);
    d->responder = std::move(responder);
}

void FakeTerminalIoSign::setCreditGrant(int credits)
{
    QMutexLocker locker(&d->mutex);
    d->creditGrant = credits;
}

void FakeTerminalIoSign::setEventDelay(int ms)
{
    QMutexLocker locker(&d->mutex);
    d->eventDelay = ms;
}

// Stays set for later connections too, since nothing takes a stage out again; the same holds for
// dropLinkAt().
void FakeTerminalIoSign::stallAt(Stage stage)
{
    QMutexLocker locker(&d->mutex);
    d->stalled.insert(int(stage));
}

void FakeTerminalIoSign::dropLinkAt(Stage stage)
{
    QMutexLocker locker(&d->mutex);
    d->dropped.insert(int(stage));
}

void FakeTerminalIoSign::dropLinkOnConfirmation(const QBluetoothUuid &characteristic)
{
    QMutexLocker locker(&d->mutex);
    d->dropOnConfirmation << characteristic;
}

// Replaces the number still to be lost, where dropLinkOnConfirmation() adds one more drop per
// call.
void FakeTerminalIoSign::dropConfirmations(const QBluetoothUuid &characteristic, int count)
{
    QMutexLocker locker(&d->mutex);
    d->lostConfirmations[characteristic] = count;
}

void FakeTerminalIoSign::setProperties(const QBluetoothUuid &characteristic, int properties)
{
    QMutexLocker locker(&d->mutex);
    d->properties[characteristic] = properties;
}

// The mutex is held while posting so that the controller cannot be destroyed between the check and
// the call. The call has to be queued: run directly, sendValue() would reach post() and lock the
// mutex again. Without a controller, nothing is sent.
void FakeTerminalIoSign::notify(const QBluetoothUuid &characteristic, const QByteArray &value)
{
    QMutexLocker locker(&d->mutex);
    if (FakeSignController *live = d->live)
        QMetaObject::invokeMethod(live, [live, characteristic, value] { live->sendValue(characteristic, value); },
                                  Qt::QueuedConnection);
}

// Goes through sendValue() like the module's own grants, so these credits are counted for the
// bridge.
void FakeTerminalIoSign::grantCredits(int credits)
{
    notify(UART_TX_CREDITS, QByteArray(1, char(quint8(credits))));
}

void FakeTerminalIoSign::dropLink()
{
    QMutexLocker locker(&d->mutex);
    if (FakeSignController *live = d->live)
        QMetaObject::invokeMethod(live, [live] { live->linkDown(); }, Qt::QueuedConnection);
}

// Like the other getters, returns a copy made under the mutex, which later traffic does not
// change.
QList<FakeTerminalIoSign::Write> FakeTerminalIoSign::writes() const
{
    QMutexLocker locker(&d->mutex);
    return d->writes;
}

QList<QByteArray> FakeTerminalIoSign::requests() const
{
    QMutexLocker locker(&d->mutex);
    return d->requests;
}

QByteArray FakeTerminalIoSign::received() const
{
    QMutexLocker locker(&d->mutex);
    return d->received;
}

QStringList FakeTerminalIoSign::protocolErrors() const
{
    QMutexLocker locker(&d->mutex);
    return d->errors;
}

bool FakeTerminalIoSign::isConnected() const
{
    QMutexLocker locker(&d->mutex);
    return d->connected;
}

// Clears the logs but not the script, the link or a request in progress. If "AB" came before the
// call and "C\r" after it, requests() holds "ABC" while received() holds only "C\r".
void FakeTerminalIoSign::clearRecords()
{
    QMutexLocker locker(&d->mutex);
    d->writes.clear();
    d->requests.clear();
    d->received.clear();
    d->errors.clear();
}
