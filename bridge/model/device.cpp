/*
 * Runs one Bluetooth LE link to a UART-like GATT service whose incoming data is paid for with
 * credits. open() drives the sequence: connect, discover services, choose one, subscribe to
 * credits and then to data, grant the first credits. It blocks by polling while events keep
 * running, so signal handlers run nested inside it and report back through flags and counters.
 * Notifications are charged against the credits, joined into blocks and passed on by signal.
 * Teardown nulls the controller and service pointers, which is how a wait further up the stack
 * learns that the link has gone.
 */
#include "device.h"

#include "app/core/clock.h"
#include "gatttext.h"
#include "uartidentifiers.h"

#include <QBluetoothDeviceInfo>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

namespace {

// Production waits; VyrClock scales them in tests.
const int ConnectionWaitMs = 12000; // connection, service discovery, details of each service
// Limit for one confirmation, used for each subscription attempt and for each credit grant.
const int ConfirmationWaitMs = 3000;
const int RetryPauseMs = 1000;
// No events are handled during this sleep, so it is also roughly how late a wait notices that its
// condition has come true.
const int PollMs = 10;
// If no attempt is confirmed, the credits subscription takes 3 x 3000 ms of waiting plus 2 pauses
// of 1000 ms, 11 seconds in all, before open() moves on.
const int SubscriptionAttempts = 3;
// Credit grants left unconfirmed one after the other before the link counts as broken.
const int UnconfirmedGrantsLimit = 2;

// A data notification of n bytes costs one local credit per started 20 bytes, and one
// for an empty value.
int creditCost(int bytes)
{
    // Integer division truncates toward zero, which gives the empty value its credit: (0 - 1) / 20
    // + 1 = 1. Likewise 20 bytes cost 19 / 20 + 1 = 1 and 21 bytes cost 20 / 20 + 1 = 2.
    return (bytes - 1) / 20 + 1;
}

bool endsBlock(const QByteArray &buffer)
{
    // back() must not be called on an empty array. The buffer can be empty here after an empty
    // notification, or when a nested notification has already delivered the block and cleared it.
    if (buffer.isEmpty())
        return false;
    const char last = buffer.back();
    return last == 0x1C || last == '\r' || last == '\t';
}

// The pieces of each text are joined by one space, as the debug stream writes them.
const char *serviceErrorText(QLowEnergyService::ServiceError e)
{
    switch (e) {
    case QLowEnergyService::NoError:
        return "Device : No error has occurred";
    case QLowEnergyService::OperationError:
        return "Device : An operation was attempted while the service was not ready.  "
               "An example might be the attempt to write to the service while it was not yet in the "
               "ServiceDiscovered state()  "
               "or the service is invalid due to a loss of connection to the peripheral device  - OperationError";
    case QLowEnergyService::CharacteristicWriteError:
        return "Device : An attempt to write a new value to a characteristic failed.  "
               "For example, it might be triggered when attempting to write to a read-only characteristic"
               "  - CharacteristicWriteError";
    case QLowEnergyService::DescriptorWriteError:
        return "Device : An attempt to write a new value to a descriptor failed.  "
               "For example, it might be triggered when attempting to write to a read-only descriptor"
               "  - DescriptorWriteError";
    case QLowEnergyService::UnknownError:
        return "Device : An unknown error occurred when interacting with the service  "
               "This value was introduced by Qt 5.5  - UnknownError";
    case QLowEnergyService::CharacteristicReadError:
        return "Device : An attempt to read a characteristic value failed.  "
               "For example, it might be triggered in response to a call to readCharacteristic()  "
               "This value was introduced by Qt 5.5.  - CharacteristicReadError";
    case QLowEnergyService::DescriptorReadError:
        return "Device : An attempt to read a descriptor value failed.  "
               "For example, it might be triggered in response to a call to readDescriptor()  "
               "This value was introduced by Qt 5.5.  - DescriptorReadError";
    }
    // Reached by values outside the cases above, so the caller gets a printable text for them too.
    return "Device : Undocumented error code ?";
}

QString hex2(int flags)
{
    // Pads to at least two digits: 2 gives "02" and 0x1a gives "1a". Larger values are not cut.
    return QString::number(flags, 16).rightJustified(2, QLatin1Char('0'));
}

} // namespace

// A null backend selects the current one. The metatypes are registered so that these types can be
// carried as arguments of queued signal connections.
Device::Device(QBluetoothDeviceInfo *info, GattBackend *backend)
    : m_info(info), m_backend(backend ? backend : GattBackend::current())
{
    qRegisterMetaType<QLowEnergyController::ControllerState>();
    qRegisterMetaType<QLowEnergyCharacteristic>();
    qRegisterMetaType<QBluetoothUuid>();
    qDebug() << "maxRxCredits=" << m_maxRxCredits;
    qDebug() << "MinRxCredits=" << m_minRxCredits;
}

// Releases the link through dataReset(), which emits nothing, so destroying a connected device
// does not announce devDisconnected.
Device::~Device()
{
    qDebug() << "Device=" << address() << "releasing object";
    dataReset();
    m_dataStarted = false;
    qDebug() << "* TODO REMOVE * ready to exit";
}

// Gives a null address when there is no device info, so the log lines can call it in any state.
QBluetoothAddress Device::address() const
{
    return m_info ? m_info->address() : QBluetoothAddress();
}

// Takes effect with the next grant; credits the sign already holds are not changed. The value is
// both the size of the first grant in open() and the request made at each renewal.
void Device::setMaxRxCredits(const quint8 &credits)
{
    m_maxRxCredits = credits;
    qDebug() << "maxRxCredits=" << m_maxRxCredits;
}

void Device::setMinRxCredits(const quint8 &credits)
{
    m_minRxCredits = credits;
    qDebug() << "MinRxCredits=" << m_minRxCredits;
}

// Emits updateChanged() even when the text is the same as before.
void Device::setUpdate(QString text)
{
    m_update = text;
    qInfo() << m_update;
    emit updateChanged();
}

// Polls done() while running the event loop and returns false on timeout. Slots of this class,
// including those that tear the link down, can run inside it. Callers must therefore check their
// pointers again afterwards, and a condition must test a pointer before it uses it.
bool Device::waitFor(int limitMs, const std::function<bool()> &done)
{
    const int limit = VyrClock::delay(limitMs);
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, limit);
        // Tested after the events and before the clock: the condition is checked at least once,
        // and one fulfilled in the last round still counts as success.
        if (done())
            return true;
        if (elapsed.elapsed() >= limit)
            return false;
        QThread::msleep(ulong(VyrClock::delay(PollMs)));
    }
}

// Returns false every time, so that a failing step can log and leave in one return statement.
bool Device::linkLost(const char *step)
{
    qCritical() << "Device=" << address() << "connection lost while waiting for" << step << "- [Failed]";
    return false;
}

// Blocks until the link is usable or has failed, and returns true only after the first credit
// grant was confirmed. Failures while connecting are told by the return value alone, whereas a
// failed subscription or grant on a living link also emits devDisconnected().
bool Device::open()
{
    qDebug() << "Device=" << address() << "Establishing connection";
    if (!m_info || !m_info->isValid()) {
        qWarning() << "Not a valid device : " << address();
        return false;
    }
    qDebug() << "CurrentDevice : name=" << m_info->name();
    qDebug() << "CurrentDevice : address=" << m_info->address();
    // Drops the controller and services of an earlier link, so that a second open() starts without
    // a selected service.
    dataReset();
    setUpdate(QStringLiteral("Back\n(Connecting to device...)"));

    qDebug() << "Device=" << address() << "Creating new controller to handle low bluetooh communication";
    m_controller = m_backend->createCentral(*m_info, this);
    if (!m_controller) {
        qCritical() << "Cannot create new controller ?";
        return false;
    }
    connect(m_controller, &GattController::stateChanged, this, &Device::connectionStateChanged);
    qDebug() << "Device=" << address() << "Connect to device - start";
    m_controller->connectToDevice();

    // Any state other than connecting ends the wait, a failure as well as a success; the checks
    // below tell them apart. The pointer is tested first because a nested slot may release the
    // controller.
    waitFor(ConnectionWaitMs, [this] {
        return !m_controller || m_controller->state() != QLowEnergyController::ConnectingState;
    });
    if (!m_controller)
        return linkLost("the connection");
    if (m_controller->state() == QLowEnergyController::ConnectingState) {
        qDebug() << "timeout while trying to connect to the controller " << address();
        releaseController();
        return false;
    }
    if (m_controller->state() != QLowEnergyController::ConnectedState) {
        qDebug() << "failed to connect to the controller " << address() << "with error" << m_controller->errorString();
        releaseController();
        return false;
    }

    qDebug() << "connected to the controller for device" << address();
    // These are connected only once the link stands, so an error during the attempt is reported
    // here and does not also run errorReceived(). They must be in place before the discovery
    // starts, because discoveryFinished is what fills m_services.
    connect(m_controller, &GattController::discoveryFinished, this, &Device::serviceScanDone);
    connect(m_controller, &GattController::errorOccurred, this, &Device::errorReceived);
    connect(m_controller, &GattController::disconnected, this, &Device::deviceDisconnected);
    qDebug() << "* CONNECTED *";
    qDebug() << "Starting discovery of associated services";
    m_controller->discoverServices();

    waitFor(ConnectionWaitMs, [this] {
        return !m_controller || m_controller->state() != QLowEnergyController::DiscoveringState;
    });
    // A disconnection during the wait ran deviceDisconnected(), which has already released the
    // controller and emitted devDisconnected().
    if (!m_controller)
        return linkLost("the service discovery");
    // A timeout only gives a warning. If no service was registered by then,
    // selectPreferredService() finds nothing and open() fails there.
    if (m_controller->state() == QLowEnergyController::DiscoveringState)
        qWarning() << "  .. even after waiting for the full BLE timeout, controller is still in discovering state";
    qDebug() << " .. done discovering services";

    if (!selectPreferredService())
        return false;

    qDebug() << " ... enabling notifications";
    if (writeTxCreditsDescriptor()) {
        qDebug() << " ... communication established";
        // Set before connected() is emitted, so that from here on a broken link is also reported
        // through portError(). Up to this point the return value of open() does that.
        m_linkUp = true;
        emit connected();
        return true;
    }
    // A disconnection during the subscriptions already released everything and said so.
    if (!linkAlive())
        return false;
    qDebug() << "Deleting bluetooth connection and associated objects...";
    // The link is alive but of no use without credits, so it is taken down here, and the listeners
    // hear of it only after everything has been released.
    releaseServices();
    releaseController();
    emit devDisconnected();
    return false;
}

// Runs nested in the discovery wait of open(). It registers the service objects and starts reading
// their details, and selectPreferredService() waits for these to finish.
void Device::serviceScanDone()
{
    setUpdate(QStringLiteral("Back\n(Service scan done!)"));
    qDebug() << "Adding services and start details discovery";
    if (m_controller) {
        const QList<QBluetoothUuid> services = m_controller->services();
        for (const QBluetoothUuid &uuid : services)
            addLowEnergyService(uuid);
    }
    qDebug() << "scanCompleted";
    emit scanCompleted();
}

// Creates an object only for the UART service; other UUIDs are passed over. servicesUpdated() is
// emitted for those as well, so it does not mean that the list has grown.
void Device::addLowEnergyService(QBluetoothUuid uuid)
{
    if (uuid == UART_SERVICE_UUID && m_controller) {
        GattService *service = m_controller->createServiceObject(uuid, this);
        if (!service) {
            qCritical() << "Service creation error for " << GattText::uuidText(uuid);
        } else {
            connect(service, &GattService::stateChanged, this, [](QLowEnergyService::ServiceState state) {
                qDebug() << "   .. service state changed to" << state;
            });
            connect(service, &GattService::errorOccurred, this, [](QLowEnergyService::ServiceError error) {
                qDebug() << "error discovering service details" << error;
            });
            qDebug() << "Registering service uuid" << uuid << "state=" << service->state();
            // Listed before its details are requested, so the service is already known to
            // selectPreferredService() and to the release code while discovery runs.
            m_services.append(service);
            service->discoverDetails();
        }
    }
    emit servicesUpdated();
}

// Waits for the details of the registered services, then takes the first one that can both receive
// and send. Each service still discovering gets its own full wait, so several slow ones add up.
bool Device::selectPreferredService()
{
    qDebug() << "Start for service discovery completion";
    // Iterates over a copy because a disconnection during the wait clears m_services.
    const QList<GattService *> services = m_services;
    for (GattService *service : services) {
        if (service->state() != QLowEnergyService::DiscoveringServices)
            continue;
        // Releasing the services schedules their deletion, so the raw pointer may dangle after the
        // wait. The guard turns null in that case and is checked before the service is used again.
        const QPointer<GattService> guarded(service);
        waitFor(ConnectionWaitMs, [this, guarded] {
            return !m_controller || !guarded || guarded->state() != QLowEnergyService::DiscoveringServices;
        });
        if (!m_controller || !guarded)
            return linkLost("the service details");
        if (service->state() == QLowEnergyService::DiscoveringServices)
            qDebug() << " .. service " << service->serviceUuid() << "still hasn't completed discovery - trouble ahead";
    }

    logServiceDetails();

    for (GattService *service : qAsConst(m_services)) {
        if (service->state() != QLowEnergyService::ServiceDiscovered)
            continue;
        bool receiving = false;
        bool sending = false;
        const QVector<GattCharacteristic> characteristics = service->characteristics();
        for (const GattCharacteristic &c : characteristics) {
            // A characteristic that can notify or indicate counts only if it has a descriptor,
            // since the subscription is made by writing one. The receiving and the sending side
            // may be two different characteristics.
            if (!c.descriptors.isEmpty()
                && (c.properties & (QLowEnergyCharacteristic::Notify | QLowEnergyCharacteristic::Indicate)))
                receiving = true;
            if (c.properties & (QLowEnergyCharacteristic::Write | QLowEnergyCharacteristic::WriteNoResponse))
                sending = true;
        }
        if (!receiving) {
            qDebug() << " .. ignoring service without read characteristic" << service->serviceUuid();
            continue;
        }
        if (!sending) {
            qDebug() << " .. ignoring service without write characteristic" << service->serviceUuid();
            continue;
        }
        m_selectedService = service;
        qDebug() << "Using service" << service->serviceUuid() << "as preferred service";
        break;
    }
    if (!m_selectedService) {
        qDebug() << "failed to find suitable service";
        return false;
    }

    // Connected for the chosen service only, and before any subscription or grant is written: the
    // confirmations arrive through descriptorWritten and characteristicWritten, and without these
    // slots the later waits would time out.
    connect(m_selectedService, &GattService::characteristicChanged, this, &Device::serviceCharacteristicChanged);
    connect(m_selectedService, &GattService::characteristicRead, this, &Device::serviceCharacteristicRead);
    connect(m_selectedService, &GattService::characteristicWritten, this, &Device::serviceCharacteristicWrite);
    connect(m_selectedService, &GattService::descriptorRead, this, &Device::serviceDescriptorRead);
    connect(m_selectedService, &GattService::descriptorWritten, this, &Device::serviceDescriptorWrite);
    connect(m_selectedService, &GattService::errorOccurred, this, &Device::serviceError);

    qInfo() << "Recording available characteristics";
    logCharacteristicList();
    return true;
}

void Device::logServiceDetails()
{
    qDebug() << "Final service details";
    for (GattService *service : qAsConst(m_services)) {
        qDebug() << "Found service" << service->serviceUuid() << service->serviceName();
        const QVector<GattCharacteristic> characteristics = service->characteristics();
        for (const GattCharacteristic &c : characteristics) {
            qDebug() << "   c:" << c.uuid;
            for (const GattDescriptor &d : c.descriptors)
                qDebug() << "        d:" << d.uuid << d.handle << d.name << d.type << d.value.toHex();
        }
    }
}

void Device::logCharacteristicList()
{
    const QString rule32(32, QLatin1Char('-'));
    qDebug().noquote() << rule32;
    qDebug() << "Service characteristics list of" << m_selectedService->serviceUuid();
    qDebug().noquote() << rule32;
    const QVector<GattCharacteristic> characteristics = m_selectedService->characteristics();
    for (const GattCharacteristic &c : characteristics) {
        qDebug() << "Characteristic #" << c.uuid;
        qDebug() << "    name      =" << c.name;
        qDebug() << "    value     =" << c.value.toHex();
        qDebug() << "    handle    =" << c.handle;
        qDebug() << "    permission=" << c.properties;
        for (const GattDescriptor &d : c.descriptors) {
            qDebug() << "     Descriptor #" << d.uuid;
            qDebug() << "         handle =" << d.handle;
            qDebug() << "         Valid  =" << d.valid;
            qDebug() << "         name   =" << d.name;
            qDebug() << "         value  =" << d.value.toHex();
        }
    }
    qDebug().noquote() << QString(51, QLatin1Char('-'));
}

// Subscribes to the credits first, then to the data, and grants credits last, so that the sign may
// send only once both subscriptions have been requested. A missing subscription confirmation is
// logged but does not end the sequence; the result is that of the grant.
bool Device::writeTxCreditsDescriptor()
{
    if (!m_selectedService) {
        qWarning() << " Invalid service - rejected";
        return false;
    }
    const auto confirmedOrLost = [this] { return m_descriptorWriteConfirmed || !linkAlive(); };

    const GattDescriptor creditsCccd =
        m_selectedService->characteristic(UART_TX_CREDITS).descriptor(UART_CCCD_UUID);
    for (int attempt = 1; attempt <= SubscriptionAttempts; ++attempt) {
        qDebug() << "Writing UART_TX_CREDITS" << "descriptor=" << creditsCccd.valid << "read/write" << creditsCccd.type;
        // Cleared before each write, since the wait must not end on the confirmation of an earlier
        // one.
        m_descriptorWriteConfirmed = false;
        m_selectedService->writeDescriptor(UART_TX_CREDITS, UART_CCCD_UUID, QByteArray::fromHex(UART_CCCD_INDICATE));
        waitFor(ConfirmationWaitMs, confirmedOrLost);
        if (!linkAlive())
            return linkLost("the UART TX credits subscription");
        if (m_descriptorWriteConfirmed)
            break;
        qCritical() << "No confirmation received for UART_TX_CREDITS";
        if (attempt < SubscriptionAttempts) {
            qDebug() << "Waiting 1 sec. before next retry (" << SubscriptionAttempts - attempt << "remaing attemps)";
            // The pause is cut short only by a lost link. A confirmation that arrives during it is
            // noticed afterwards and saves the next attempt.
            waitFor(RetryPauseMs, [this] { return !linkAlive(); });
            if (!linkAlive())
                return linkLost("the UART TX credits subscription");
            if (m_descriptorWriteConfirmed)
                break;
        }
    }

    qDebug() << "Writing UART_TX_UUID";
    // Still true from the credits subscription if that was confirmed, so without this the wait
    // below would end at once.
    m_descriptorWriteConfirmed = false;
    m_selectedService->writeDescriptor(UART_TX_UUID, UART_CCCD_UUID, QByteArray::fromHex(UART_CCCD_NOTIFY));
    waitFor(ConfirmationWaitMs, confirmedOrLost);
    if (!linkAlive())
        return linkLost("the UART TX data subscription");
    if (!m_descriptorWriteConfirmed)
        qCritical() << "No confirmation received for UART_TX_UUID";

    return grantRxCredits(m_maxRxCredits);
}

// Writes a grant and waits for its confirmation, with events running. A second call during that
// wait is turned away by the pending count, which keeps nested notifications from granting twice.
bool Device::grantRxCredits(quint8 request)
{
    if (m_pendingRxCredits != 0) {
        qCritical() << "Cannot grant new local credits" << "pending=" << m_pendingRxCredits << " credits=" << m_rxCredits
                    << " max=" << m_maxRxCredits << " min=" << m_minRxCredits;
        return false;
    }
    // The sign never holds more than 255 credits: a grant fills up to that and no further.
    const int sum = m_rxCredits + request;
    // With 250 credits held and 32 requested the sum is 282 and the excess 27, so 5 are granted
    // and the pending total is 255. With 255 already held nothing remains to grant and the request
    // is refused.
    const int excess = sum > 255 ? sum - 255 : 0;
    const int grant = request - excess;
    if (grant <= 0) {
        qWarning() << "Total remote credit overrun. Not transmitted" << request;
        return false;
    }
    m_pendingRxCredits = m_rxCredits + grant;
    // The pending value is the total after the grant, this one only the added part. giveUpGrant()
    // and the lower limit in serviceCharacteristicChanged() need the part alone.
    m_grantInFlight = grant;
    qDebug() << "granting new credits=" << grant << " localCredit=" << m_rxCredits << "Request=" << request
             << "Pending=" << m_pendingRxCredits;
    // Tells two failures apart afterwards: writeRxCredits() sets it only when the grant was
    // written but not confirmed. If it is still false on a living link, nothing was written.
    m_grantUnconfirmed = false;
    if (writeRxCredits(uint(grant))) {
        // Only grants missed in a row count, so one confirmed grant starts the row anew.
        m_unconfirmedGrants = 0;
        return true;
    }
    if (!linkAlive())
        return false;
    if (m_grantUnconfirmed) {
        giveUpGrant();
    } else {
        // Not even written: the sign gets no credits from this link any more.
        m_pendingRxCredits = 0;
        reportBrokenLink();
    }
    return false;
}

void Device::reportBrokenLink()
{
    qCritical() << "Device=" << address() << "local credits cannot be granted - link broken [Abort]";
    // Told once the handler that granted has returned; an open that fails says so itself.
    if (m_linkUp)
        QMetaObject::invokeMethod(this, &Device::portError, Qt::QueuedConnection);
}

// Adds the grant to the current count instead of taking over the pending total. Say 32 were
// granted at a count of 4 and 6 short notifications came during the wait: the count stands at -2
// and becomes 30, while the pending total of 36 would ignore the 6 credits spent.
void Device::giveUpGrant()
{
    // The grant went out and only its confirmation is missing: the sign most likely holds
    // the credits. It is counted as taken, so that sending goes on; granting it again could
    // raise the sign's credits above 255. A late confirmation then adds nothing.
    ++m_unconfirmedGrants;
    qCritical() << "Device=" << address() << "credit grant not confirmed - given up, counted as granted"
                << "credits=" << m_pendingRxCredits << "unconfirmed in a row=" << m_unconfirmedGrants;
    // The sign may have spent some of it during the wait: what came meanwhile is already
    // taken off the count.
    m_rxCredits += m_grantInFlight;
    // Zero allows the next grant, and it is also how serviceCharacteristicWrite() recognises a
    // confirmation that comes too late.
    m_pendingRxCredits = 0;
    // A sign that no longer confirms what it is given leaves its credits unknown: the link
    // cannot go on.
    if (m_unconfirmedGrants >= UnconfirmedGrantsLimit)
        reportBrokenLink();
}

// Returns true only when the write was confirmed. The value goes out as a single byte, so credits
// must be in the range 0 to 255, which the cap in grantRxCredits() ensures.
bool Device::writeRxCredits(uint credits)
{
    qDebug() << "set Credits" << credits;
    if (!m_selectedService) {
        qWarning() << " Invalid service - rejected";
        return false;
    }
    if (!m_selectedService->characteristic(UART_RX_CREDITS).valid) {
        qCritical() << "Invalid characteristic - abort";
        return false;
    }
    // Cleared before the write so that only a confirmation handled from now on ends the wait. The
    // write asks for a response, because that response is the confirmation.
    m_creditsWriteConfirmed = false;
    m_selectedService->writeCharacteristic(UART_RX_CREDITS, QByteArray(1, char(quint8(credits))), true);
    qDebug() << "Wait for confirmation...";
    waitFor(ConfirmationWaitMs, [this] { return m_creditsWriteConfirmed || !linkAlive(); });
    if (!linkAlive())
        return linkLost("the credit confirmation");
    if (!m_creditsWriteConfirmed) {
        qCritical() << "No confirmation received ?";
        m_grantUnconfirmed = true;
        return false;
    }
    qDebug() << "Confirmation received";
    return true;
}

// Data notifications are charged, may trigger a renewal, and are collected until a block ends. It
// can be entered again while a grant waits, so the buffer and the count may have changed once the
// renewal loop is done.
void Device::serviceCharacteristicChanged(const GattCharacteristic &c, const QByteArray &value)
{
    // Values of other characteristics cost no local credits and are not collected; they are passed
    // on at once as they came.
    if (c.uuid != m_dataUuid) {
        if (m_rxCredits <= m_minRxCredits && m_pendingRxCredits == 0)
            qCritical() << "Device=" << address() << ">> RX credits empty and will not be renewed" << m_rxCredits;
        qDebug() << "Device::serviceCharacteristicChanged" << GattText::uuidText(c.uuid) << " data=[" << value.toHex()
                 << "]";
        emit dataReceived(c.native, c.uuid, value);
        return;
    }

    m_receiveBuffer.append(value);
    m_rxCredits -= creditCost(value.size());
    // The sign holds a grant as soon as it is written, and may spend it before its
    // confirmation comes: while it waits, the count goes below zero by as much as it gives.
    const int unconfirmed = m_pendingRxCredits != 0 ? m_grantInFlight : 0;
    // With a grant of 32 in flight the count may fall to -32; with none the floor is 0. Anything
    // lower is set to the floor, so a miscount does not grow with each notification.
    if (m_rxCredits < -unconfirmed) {
        qCritical() << "Inconsistancy of rxCredits=" << m_rxCredits << " - resetting value to" << -unconfirmed;
        m_rxCredits = -unconfirmed;
    }
    // Renewed before the sign runs out; the grant's wait may run nested notifications,
    // which find it pending and start no second one. A grant given up after its wait may
    // leave the credits as low as before, the sign having spent it meanwhile, and nothing
    // more would come to renew them: it is made again, until the link counts as broken.
    while (renewalDue()) {
        grantRxCredits(m_maxRxCredits);
        // Goes round again only after a grant that was given up on a living link. With a limit of
        // 2, a second miss in a row ends the loop, so a silent sign cannot hold it here.
        if (!m_grantUnconfirmed || m_unconfirmedGrants == 0 || m_unconfirmedGrants >= UnconfirmedGrantsLimit
            || !linkAlive())
            break;
    }
    if (!m_dataStarted) {
        qDebug() << "Request for starting monitoring";
        emit transfertStatus(true);
        m_dataStarted = true;
    }
    // Only the last byte is examined. An end mark in the middle of the buffer does not split it,
    // so one emitted block holds everything received since the previous one.
    if (endsBlock(m_receiveBuffer)) {
        qDebug() << "Final Buffer=[" << SessionPasswordMask::blockText(m_receiveBuffer) << "] rxCredits=" << m_rxCredits;
        // Copied and cleared before the signal, so that a receiver which runs the event loop lets
        // new data start an empty buffer instead of adding to a block already delivered.
        const QByteArray block = m_receiveBuffer;
        m_receiveBuffer.clear();
        emit dataReceived(c.native, c.uuid, block);
    }
}

// Only logs; a value that was read is not passed on through dataReceived().
void Device::serviceCharacteristicRead(const GattCharacteristic &c, const QByteArray &value)
{
    qDebug() << "Device::serviceCharacteristicRead" << GattText::uuidText(c.uuid) << " data=" << value.toHex();
}

void Device::serviceCharacteristicWrite(const GattCharacteristic &c, const QByteArray &value)
{
    const QString uuid = GattText::uuidText(c.uuid);
    qDebug() << "Characteristic=" << uuid;
    if (c.uuid == UART_TX_MTU) {
        qDebug() << "Receive write confirmation for characteristic" << uuid << "Property=" << hex2(c.properties);
        logCharacteristicDump(c, QString(), " Descriptors associated with", nullptr);
    } else if (c.uuid == UART_RX_CREDITS) {
        qDebug() << "Receive write confirmation for characteristic" << uuid << "Value=" << value.toHex();
        // Returning here also skips dataReceived(), so listeners do not hear of a late
        // confirmation.
        if (m_pendingRxCredits == 0) {
            // The grant was given up and already counted.
            qWarning() << "Device=" << address() << "late confirmation of a given-up credit grant - [Ignore]";
            return;
        }
        // Ends the wait in writeRxCredits(), which is further up the call stack while this slot
        // runs.
        m_creditsWriteConfirmed = true;
    } else {
        // Confirmations go through a mask of their own. They arrive later than the writes, and
        // feeding both into one mask would mix the two sequences.
        const QString data = c.uuid == UART_RX_UUID ? m_confirmedMask.writeText(value)
                                                    : QString::fromLatin1(value.toHex());
        qDebug() << "Characteristic written confirmation" << uuid << " data=" << data;
    }
    // Write confirmations use the same signal as received data, so a receiver has to go by the
    // UUID to tell them apart.
    emit dataReceived(c.native, c.uuid, value);
}

void Device::serviceDescriptorRead(const GattDescriptor &d, const QByteArray &value)
{
    qDebug() << "Device::serviceDescriptorRead" << GattText::uuidText(d.uuid) << " data=" << value.toHex();
    const GattCharacteristic c = getUuid(d.handle);
    emit descrDataReceived(c.native, c.uuid, value);
}

// Confirms either of the two subscriptions. Both set the same flag, which is why
// writeTxCreditsDescriptor() writes them one after the other and clears it in between.
void Device::serviceDescriptorWrite(const GattDescriptor &d, const QByteArray &value)
{
    const GattCharacteristic c = getUuid(d.handle);
    qDebug() << "Write confirmation for" << c.uuid << " data=" << value.toHex();
    if (c.uuid == UART_TX_CREDITS || c.uuid == UART_TX_UUID) {
        m_descriptorWriteConfirmed = true;
        qDebug() << "Characteristic=" << c.uuid;
        qDebug() << "handle=" << d.handle;
        qDebug() << "type=" << d.type;
        qDebug() << "uuid=" << d.uuid;
        qDebug() << "value=" << d.value.toHex();
    }
    emit descrDataReceived(c.native, c.uuid, value);
}

// Finds the characteristic that owns the descriptor with this handle, and returns it whole, not
// just its UUID. Without a selected service or a match the result is a default-constructed one,
// which the descriptor slots still pass on in their signal.
GattCharacteristic Device::getUuid(QLowEnergyHandle handle)
{
    if (m_selectedService) {
        const QVector<GattCharacteristic> characteristics = m_selectedService->characteristics();
        for (const GattCharacteristic &c : characteristics)
            for (const GattDescriptor &d : c.descriptors)
                if (d.handle == handle)
                    return c;
    }
    qCritical() << " Searching handle " << handle << " not found [Failed]";
    return GattCharacteristic();
}

// Starts the write and returns without waiting or checking the credit count. A write with response
// is confirmed later through serviceCharacteristicWrite(). Without a service, or with an unknown
// characteristic, the value is dropped and only logged.
void Device::setUartCharacteristic(QString service, QBluetoothUuid characteristic, QByteArray value, bool withResponse)
{
    // Every UART RX data write passes the mask, so a request cut into several writes is
    // masked as a whole.
    const QString valueText = characteristic == UART_RX_UUID ? m_sentMask.writeText(value)
                                                             : QString::fromLatin1(value.toHex());
    if (!m_selectedService) {
        qCritical() << "gatt=" << service << "service=" << 3 << "Value=" << valueText << " Invalid service - [Failed]";
        return;
    }
    const GattCharacteristic c = m_selectedService->characteristic(characteristic);
    if (c.valid) {
        m_selectedService->writeCharacteristic(characteristic, value, withResponse);
        return;
    }
    qCritical() << "invalid characteristics - ignored";
    qDebug() << "Properties=" << hex2(c.properties);
    logCharacteristicDump(c, QString(), " Descriptors associated with", &characteristic);
}

// Expects the value as hexadecimal text and converts it to bytes before writing. It does not wait;
// the confirmation arrives in serviceDescriptorWrite().
void Device::setUartDescriptor(QString service, QBluetoothUuid characteristic, QByteArray hexValue)
{
    Q_UNUSED(service)
    if (!m_selectedService) {
        qWarning() << " Invalid service - rejected";
        return;
    }
    const GattCharacteristic c = m_selectedService->characteristic(characteristic);
    const QString uuid = GattText::uuidText(characteristic);
    qDebug() << "Characteristic" << uuid << "Mode=" << hex2(c.properties);
    const GattDescriptor cccd = c.descriptor(UART_CCCD_UUID);
    if (cccd.valid) {
        qDebug() << " Demande de notification pour " << uuid << " handle=" << cccd.handle;
        m_selectedService->writeDescriptor(characteristic, UART_CCCD_UUID, QByteArray::fromHex(hexValue));
        return;
    }
    qCritical() << "Device::setUartDescriptor" << " invalid descriptor - ignored" << uuid;
    logCharacteristicDump(c, QStringLiteral("Device::setUartDescriptor"), "Descriptors associated with", nullptr);
    qCritical().noquote() << QString(33, QLatin1Char('-'));
}

// Logs the properties that are set, in table order, and then the descriptors. A null requested
// leaves out the comparison line for each descriptor.
void Device::logCharacteristicDump(const GattCharacteristic &c, const QString &prefix, const char *descriptorsHeading,
                                   const QBluetoothUuid *requested)
{
    static const struct {
        int flag;
        const char *line;
    } properties[] = {
        {QLowEnergyCharacteristic::Read, " read : enable"},
        {QLowEnergyCharacteristic::Write, " write : enable"},
        {QLowEnergyCharacteristic::Notify, " notify : enable"},
        {QLowEnergyCharacteristic::Indicate, " indicate: enable"},
        {QLowEnergyCharacteristic::WriteSigned, " writeSigned : enable"},
        {QLowEnergyCharacteristic::Broadcasting, " broadcasting: enable"},
        {QLowEnergyCharacteristic::WriteNoResponse, " writeNoResponse: enable"},
        {QLowEnergyCharacteristic::ExtendedProperty, " extended property: enable"},
    };
    // Each call opens a new debug stream, and the message is written when the last copy is
    // destroyed at the end of the calling statement. So every use gives one log line, started by
    // the prefix if there is one.
    const auto line = [&prefix] {
        QDebug stream = qDebug();
        if (!prefix.isEmpty())
            stream << prefix;
        return stream;
    };
    for (const auto &p : properties)
        if (c.properties & p.flag)
            line() << p.line;
    line() << descriptorsHeading << c.uuid << ":";
    for (const GattDescriptor &d : c.descriptors) {
        line() << "    " << c.uuid << d.handle << " Uuid=" << d.uuid;
        if (requested)
            line() << (d.uuid == *requested ? "Service characteristics found" : "Service characteristics not match");
    }
}

// Logs only. The sequence does not depend on this slot, since open() polls the controller's state
// itself.
void Device::connectionStateChanged(QLowEnergyController::ControllerState state)
{
    qDebug() << "Device=" << address() << "state=" << state;
    switch (state) {
    case QLowEnergyController::UnconnectedState:
        qInfo() << "The controller is not connected to a remote device.";
        break;
    case QLowEnergyController::ConnectingState:
        qInfo() << "The controller is attempting to connect to a remote device.";
        break;
    case QLowEnergyController::ConnectedState:
        qInfo() << "The controller is connected to a remote device.";
        break;
    case QLowEnergyController::DiscoveringState:
        qInfo() << "The controller is retrieving the list of services offered by the remote device.";
        break;
    case QLowEnergyController::DiscoveredState:
        qInfo() << "The controller has discovered all services offered by the remote device.";
        break;
    case QLowEnergyController::ClosingState:
        qInfo() << "The controller is about to be disconnected from the remote device.";
        break;
    case QLowEnergyController::AdvertisingState:
        qInfo() << "The controller is currently advertising data.";
        break;
    }
}

void Device::errorReceived(QLowEnergyController::Error)
{
    if (!m_controller)
        return;
    // Error and text are copied before setUpdate(), whose listeners might release the controller;
    // after that call it is not touched again.
    const QLowEnergyController::Error error = m_controller->error();
    const QString text = m_controller->errorString();
    qCritical() << "Device=" << address() << "Controller error=" << error << " : " << text;
    setUpdate(QStringLiteral("Back\n(%1)").arg(text));
    if (error == QLowEnergyController::RemoteHostClosedError || error == QLowEnergyController::AuthorizationError) {
        qCritical() << "Terminate connection due to :" << text;
        // Announces the end of the link without releasing anything. The objects stay until
        // dataReset() runs, for example through deviceDisconnected() or the next open().
        emit devDisconnected();
    }
}

void Device::serviceError(QLowEnergyService::ServiceError e)
{
    // sender() is set only while a signal is being delivered to this object, so the cast also
    // covers a direct call, where it gives null.
    if (auto *service = qobject_cast<GattService *>(sender()))
        qCritical() << "service uuid" << service->serviceUuid() << "state=" << service->state();
    if (m_controller)
        qCritical() << "Controller error=" << m_controller->error() << m_controller->errorString()
                    << "state=" << m_controller->state();
    const char *text = serviceErrorText(e);
    if (e == QLowEnergyService::NoError)
        qDebug() << "Device=" << address() << text;
    else
        qCritical() << "Device=" << address() << text;
    // Emitted for each reported value, NoError included, although that one is logged at debug
    // level only.
    emit svcError();
}

void Device::connectToService(QString uuid)
{
    qWarning() << "Deprecated" << uuid;
}

// Starts the discovery as open() does, but does not wait for its end.
void Device::deviceConnected()
{
    setUpdate(QStringLiteral("Back\n(Discovering services...)"));
    qDebug() << "* CONNECTED *";
    qDebug() << "Starting discovery of associated services";
    if (m_controller)
        m_controller->discoverServices();
}

void Device::connectionUpdated(QLowEnergyConnectionParameters)
{
    qDebug() << "Device::connectionUpdated" << "To be checked";
}

// Without a controller, or with one that is not connected, no disconnected signal is to be
// expected, so the cleanup is run directly. Otherwise the call only starts the disconnection, and
// deviceDisconnected() follows when the controller signals it.
void Device::disconnectFromDevice()
{
    qInfo() << "Device=" << address() << "disconnecting... (1)";
    if (!m_controller) {
        qCritical() << "Device=" << address() << "missing BT/BLE controller";
        deviceDisconnected();
        return;
    }
    if (m_controller->state() == QLowEnergyController::UnconnectedState) {
        qDebug() << "Device=" << address() << "BT/BLE connection not connected";
        deviceDisconnected();
        return;
    }
    qDebug() << "Device=" << address() << "BT/BLE disconnection triggered (2)";
    m_controller->disconnectFromDevice();
}

// Resets before it emits, so listeners find the link fully released and may call open() again from
// their slot. Waits still running further up the stack see the null controller and give up.
void Device::deviceDisconnected()
{
    qInfo() << "Device=" << address() << "* DISCONNECTED *";
    dataReset();
    emit devDisconnected();
}

// Drops a block that is only partly received. The credits its notifications cost stay spent.
void Device::clearCache()
{
    m_receiveBuffer.clear();
}

// Objects are released with deleteLater: a release may run inside the delivery of the
// controller's own signal, and nothing of this class is connected to them any more.
void Device::releaseServices()
{
    for (GattService *service : qAsConst(m_services)) {
        // Removes every connection from this service to this object, including the lambdas from
        // addLowEnergyService(), which were connected with it as their context.
        service->disconnect(this);
        service->deleteLater();
    }
    m_services.clear();
    // Points into the list just cleared, so it is not deleted separately. It has to be nulled at
    // once, since the objects themselves live on until the event loop deletes them.
    m_selectedService = nullptr;
}

void Device::releaseController()
{
    if (!m_controller)
        return;
    m_controller->disconnect(this);
    m_controller->deleteLater();
    // Nulled at once and not when the deletion happens, because the wait conditions in open() take
    // a null controller as the sign of a lost link.
    m_controller = nullptr;
}

// Releases services and controller without emitting a signal, so the callers decide whether to
// announce a disconnection. With nothing open it finds an empty list and a null controller and
// leaves them so.
void Device::dataReset()
{
    qDebug() << "Resetting data ...";
    // Cleared first, so that a grant failing from now on is logged but no longer queues
    // portError() for a link being taken down.
    m_linkUp = false;
    const bool hadServices = !m_services.isEmpty();
    releaseServices();
    if (hadServices)
        qDebug() << "Device=" << address() << "Clearing services...";
    if (m_controller) {
        qDebug() << "Device=" << address() << "Destroying controller ...";
        releaseController();
        qDebug() << "Device=" << address() << "Controller destroyed";
    }
    qDebug() << "Data reset done";
}
