/*
 * Keeps one port per kind plus a current port, and brings work from other threads onto the thread
 * the manager lives on. Work wrapped in onPortThread() runs directly on that thread, or travels
 * there through handOver() and post(), while m_busy holds queued calls back. start() creates
 * factories and ports, selectPort() picks the current port, openDevice() opens it, and closeAll()
 * releases everything but the history. Opening, writing and keepAlive() share m_lastCompleteWrite
 * and m_keepAlivePeriod, which decide when a keep-alive request is due.
 */
#include "portmanager.h"

#include "bluetoothleport.h"
#include "commonitoring.h"
#include "serialport.h"

#include "app/core/apppaths.h"
#include "app/core/clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QEventLoop>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <mutex>

// A QByteArray built from this stops at the terminating zero, so six bytes go out: five letters
// and the carriage return.
const char PortManager::KeepAliveRequest[] = "GTIME\r";

namespace {
// How often a caller waiting on the port thread looks whether that thread still runs.
constexpr int kThreadWatchMs = 20;

// The manager owns the returned factories and deletes them. Their order here is also the order in
// which inventoryNow() scans the kinds.
QList<AbstractPortFactory *> defaultFactories()
{
    return {new SerialPortFactory, new BluetoothLePortFactory};
}
} // namespace

PortManager::PortManager(QObject *parent) : QObject(parent), m_factoryMaker(&defaultFactories)
{
    clearPorts();
    qInfo() << "PortManager instanciated";
}

PortManager::~PortManager()
{
    qDebug() << "releasing object";
    // closeAll() has released them, unless the manager goes without it.
    qDeleteAll(m_ports);
    // closeAllNow() empties both containers after deleting their contents, so after it these two
    // calls find nothing to free a second time.
    qDeleteAll(m_factories);
    delete m_history;
}

// An empty maker brings back the default factories. The maker is used at the next loadFactories(),
// so ports that exist already are not affected.
void PortManager::setFactoryMaker(FactoryMaker maker)
{
    m_factoryMaker = maker ? std::move(maker) : FactoryMaker(&defaultFactories);
}

// Runs body on the port thread and returns once it has ended or can no longer run. The body uses
// variables on the caller's stack by reference, so this must not return while the body could still
// touch them.
void PortManager::handOver(std::function<void()> body)
{
    struct Call
    {
        std::mutex mutex;
        bool done = false; // ran, will never run, or given up by the caller
        // Lives on the caller's stack: it may be used only under the mutex, by whoever turns done
        // to true.
        QEventLoop *loop = nullptr;
        std::function<void()> body;
        // Under the mutex: the caller sees done only after the quit is queued, and leaves
        // (destroying the loop) only after seeing done.
        void finish()
        {
            done = true;
            // Queued to the caller's thread, where the loop lives. A quit posted before exec()
            // starts is delivered once exec() runs, so it is not lost.
            QMetaObject::invokeMethod(loop, "quit", Qt::QueuedConnection);
        }
    };
    // Travels with the posted event. Qt destroys an event that can no longer be delivered
    // (its receiver deleted) without running it: the ticket then releases the caller.
    struct Ticket
    {
        // Shared, so the Call and its mutex outlive a caller that gave up and returned.
        const std::shared_ptr<Call> call;
        explicit Ticket(std::shared_ptr<Call> c) : call(std::move(c)) {}
        // The destructor of a copy would release the caller while the event is still waiting in
        // the queue.
        Ticket(const Ticket &) = delete;
        ~Ticket()
        {
            std::lock_guard<std::mutex> lock(call->mutex);
            // Set by a normal run or by a caller that gave up; the loop may be gone by then and
            // must not be touched.
            if (call->done)
                return;
            qWarning() << "Port manager gone before a call could run - [Abort]";
            call->finish();
        }
    };

    QEventLoop loop;
    // Turns null if the thread object is deleted during the wait, which counts as the thread
    // having ended.
    const QPointer<QThread> portThread = thread();
    // The end of the port thread is watched from here, never through a connection from
    // that thread to this loop: such a connection, made and dropped around a loop that
    // goes as the thread ends, is one the framework can leave behind.
    QTimer threadWatch;
    connect(&threadWatch, &QTimer::timeout, &loop, [&loop, &portThread] {
        if (!portThread || !portThread->isRunning())
            loop.quit();
    });
    // The timer only wakes the loop. Whether to give up is decided further down, under the mutex.
    threadWatch.start(kThreadWatchMs);
    auto call = std::make_shared<Call>();
    call->loop = &loop;
    call->body = std::move(body);
    auto ticket = std::make_shared<Ticket>(call);
    // std::function needs a copyable callable and Ticket cannot be copied, so the lambda holds it
    // by shared pointer. When post() puts a call off it queues the same task again, and the ticket
    // survives with it.
    post(std::make_shared<std::function<void()>>([ticket] {
        Call &c = *ticket->call;
        {
            // The lock is let go before the body runs: held through a long body, it would block
            // the caller's check of done and stop the caller's own events.
            std::lock_guard<std::mutex> lock(c.mutex);
            if (c.done)
                return; // the caller gave up
        }
        c.body();
        std::lock_guard<std::mutex> lock(c.mutex);
        c.finish();
    }));
    // Kept here, the ticket would outlive an event destroyed without running, and the caller would
    // wait for as long as the thread runs.
    ticket.reset(); // the posted event holds the only ticket
    // exec() also returns on the timer's quit, so each return leads back to these checks. Checking
    // before the first exec() catches a call that has already ended.
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(call->mutex);
            if (call->done)
                break;
            // A thread that has ended runs no queued call any more.
            if (!portThread || !portThread->isRunning()) {
                // Set under the mutex, so a task that is still queued sees it and skips the body,
                // whose captured variables are about to go.
                call->done = true;
                qWarning() << "Port thread ended before a call could run - [Abort]";
                break;
            }
        }
        loop.exec();
    }
}

// Queues the task on the manager's thread. A fragmented write or an inventory processes events, so
// a task can be delivered in the middle of another call; the busy check sends it to the back of
// the queue instead of nesting it.
void PortManager::post(std::shared_ptr<std::function<void()>> task)
{
    QMetaObject::invokeMethod(
        this,
        [this, task]() {
            if (m_busy) {
                post(task); // another call runs (and processes events): after it
                return;
            }
            (*task)();
        },
        Qt::QueuedConnection);
}

void PortManager::clearPorts()
{
    qDeleteAll(m_factories);
    m_factories.clear();
    m_ports.clear();
    m_current = nullptr;
    m_settings = nullptr;
    // With these two defaults a write of up to 1024 bytes goes out in one piece, and a longer one
    // in fragments with a pause of 100 ms after each.
    setReceiveBufferSize(1024);
    setInterFragmentDelay(100);
}

void PortManager::start()
{
    // Created once, so a second start() keeps the times recorded so far. Until then the pointer is
    // null, which openNow() and recordConnection() take as having no history.
    if (!m_history)
        m_history = new ComMonitoring(QORV_CONNECTIONFILE());
    qDebug() << "Starting communication layer";
    loadFactories();
    qDebug() << "Starting communication layer : thread activated";
}

void PortManager::loadFactories()
{
    onPortThread([this] {
        qInfo() << "Loading communication driver factory";
        qDeleteAll(m_factories);
        m_factories = m_factoryMaker();
        // The key is the factory's type, the value selectPort() looks up. The manager owns these
        // ports until closeAllNow() or the destructor deletes them.
        for (AbstractPortFactory *factory : qAsConst(m_factories))
            m_ports.insert(factory->type(), factory->create(nullptr));
    });
}

void PortManager::closeAll()
{
    onPortThread([this] { closeAllNow(); });
}

// The current port is dropped first, so signals raised while the ports close no longer reach the
// manager and m_current does not point to a deleted port. finished() is emitted even when there
// was nothing to close. Afterwards selectPort() fails until loadFactories() has run again.
void PortManager::closeAllNow()
{
    qInfo() << "Closing all connection [Start]";
    dropCurrentPort();
    if (m_ports.isEmpty()) {
        qInfo() << "No port to close [Ok]";
    } else {
        qInfo() << "Ready to close" << m_ports.size() << "ports(s)";
        for (AbstractPort *port : qAsConst(m_ports)) {
            qInfo() << "Closing port" << port->name();
            port->close(QString());
        }
        qInfo() << "Releasing communication port";
        qDeleteAll(m_ports);
        qInfo() << "Final port pool clearing";
        m_ports.clear();
    }
    qInfo() << "Clearing factory";
    qDeleteAll(m_factories);
    m_factories.clear();
    qInfo() << "Closing all connection [End]";
    emit finished();
}

// A kind without a port returns false and leaves the current port as it was.
bool PortManager::selectPort(PortInfo::portType type)
{
    return onPortThread([this, type] {
        AbstractPort *port = m_ports.value(type, nullptr);
        if (!port) {
            qCritical() << "Cannot find device of type=" << int(type);
            return false;
        }
        setCurrentPort(port);
        return true;
    });
}

void PortManager::dropCurrentPort()
{
    if (m_current)
        m_current->disconnect(this);
    m_current = nullptr;
}

void PortManager::setCurrentPort(AbstractPort *port)
{
    onPortThread([this, port] {
        // Also needed when the same port is selected again: the error connection below is a
        // lambda, which Qt::UniqueConnection cannot recognise, so each selection would otherwise
        // add one more commError() call per error.
        dropCurrentPort();
        m_current = port;
        if (!port)
            return;
        if (!connect(port, SIGNAL(readyRead()), this, SLOT(receiveData()), Qt::UniqueConnection))
            qCritical() << "Connect readyRead signal failed" << "false";
        connect(port, &AbstractPort::error, this, [this](AbstractPort::portError e) { commError(int(e)); });
        connect(port, &AbstractPort::portChanged, this, &PortManager::portChanged, Qt::UniqueConnection);
        connect(port, &AbstractPort::statusChanged, this, &PortManager::statusChanged, Qt::UniqueConnection);
    });
}

QList<PortInfo> PortManager::inventory()
{
    return onPortThread([this] { return inventoryNow(); });
}

// Scans the kinds one after the other and joins their devices into one list. Each scan selects its
// port, so the last kind scanned stays current and the caller has to select the port it wants
// before opening.
QList<PortInfo> PortManager::inventoryNow()
{
    QList<PortInfo> result;
    const QList<AbstractPortFactory *> factories = m_factories;
    for (AbstractPortFactory *factory : factories) {
        qDebug() << "Device inventory for type" << factory->name();
        if (!selectPort(factory->type()))
            continue;
        AbstractPort *port = m_current;
        const bool linked = connect(port, SIGNAL(scanCompleted()), this, SLOT(scanCompleted()), Qt::UniqueConnection);
        if (!linked)
            qCritical() << "Cannot connect scanComplete with driver signal ?";
        // Each kind's scan is waited for on its own: the flag of the one before is no answer.
        m_scanCompleted = false;
        // SerialPort::scanDevices() emits scanCompleted() before it returns, so the connection and
        // the cleared flag must be in place by now. The wait below then ends without a single
        // round.
        port->scanDevices(InventoryScanMs);
        // A kind that never reports the end of its scan does not hold the inventory forever.
        QDeadlineTimer deadline(VyrClock::delay(InventoryScanMs));
        // Events are processed in each round because a scan that reports its end through this
        // thread's event loop could not do so otherwise.
        while (!m_scanCompleted && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            QThread::msleep(ulong(VyrClock::delay(InventoryPollMs)));
        }
        disconnect(port, SIGNAL(scanCompleted()), this, SLOT(scanCompleted()));
        // Asked even when the scan ran into the deadline, so whatever the port can list by then
        // still counts.
        result += port->enumerateDevices();
        qDebug() << "Devices list updated";
        for (const PortInfo &info : qAsConst(result))
            qDebug() << " Type=" << int(info.type) << "Name=" << info.name << "address=" << info.address
                     << "Port=" << info.port;
    }
    return result;
}

// An empty name asks the current port. Otherwise the name is the address given to openDevice(),
// since openNow() names the port after it; a name that no port carries gives false.
bool PortManager::isOpen(const QString &name)
{
    return onPortThread([this, name] {
        if (name.isEmpty())
            return m_current ? m_current->isOpen(QString()) : false;
        qDebug() << "Total registered port" << m_ports.size();
        bool open = false;
        for (AbstractPort *port : qAsConst(m_ports)) {
            if (port->name() != name)
                continue;
            open = port->isOpen(name);
            qDebug() << "* Port" << name << "address=" << port->address() << "open=" << (open ? "true" : "false");
        }
        return open;
    });
}

QString PortManager::portName()
{
    return onPortThread([this] { return m_current ? m_current->name() : QString(); });
}

bool PortManager::openDevice(const QString &address, int keepAliveSeconds)
{
    return onPortThread([this, address, keepAliveSeconds] { return openNow(address, keepAliveSeconds); });
}

bool PortManager::openNow(const QString &address, int keepAliveSeconds)
{
    // Cleared before anything can fail: with a period of zero keepAlive() stays silent after an
    // unsuccessful open.
    m_keepAlivePeriod = 0;
    // The keep-alive period of a new link runs from its own first write (its login), never
    // from the last write on the link before it.
    m_lastCompleteWrite = QDateTime();
    if (!m_current) {
        qCritical() << "Device=" << address << "Cannot open port - initialization failure";
        return false;
    }
    bool opened = false;
    if (address.isEmpty()) {
        qCritical() << "Cannot open port without valid address";
    } else {
        qDebug() << "Device=" << address << "Opening port";
        const QDateTime last = m_history ? m_history->lastConnection(address) : QDateTime();
        qInfo() << "Last connection with device" << address << "=" << last.toString();
        // Keeps 10 seconds between the last recorded use of an address and its next opening. Used
        // 4 s ago, it waits 10000 - 4000 = 6000 ms; 12 s ago gives -2000, raised to 0; a time 5 s
        // ahead gives 15000, cut to 10000.
        if (last.isValid()) {
            // A time in the future (the clock was set back) still waits the guard only.
            const qint64 wait = qBound<qint64>(0, ReconnectionGuardMs - last.msecsTo(VyrClock::now()),
                                               ReconnectionGuardMs);
            if (wait > 0) {
                qInfo() << "Delaying connection for" << wait << "msec. due to too recent connection with this device";
                // Sleeps on the port thread without processing events, so calls from other threads
                // stay queued until the opening is over.
                QThread::msleep(ulong(VyrClock::delay(int(wait))));
            }
        } else {
            qInfo() << "No connection history found for device" << address;
        }
        qDebug() << "Start connection to device" << address;
        // Must come before open(), because SerialPort::open() opens the system port that bears
        // this name. closePort() later records the connection under it.
        m_current->setName(address);
        opened = m_current->open();
        if (!opened)
            qCritical() << "Device=" << address << "Cannot establish connection. Try #" << 0 << "of" << 1;
    }
    qDebug() << "Device=" << address << "Opening port" << "Result=" << (opened ? "true" : "false");
    if (opened) {
        // Seconds become milliseconds: 30 gives 30000, and 0 leaves the keep-alive off.
        m_keepAlivePeriod = keepAliveSeconds * 1000;
        // Recorded at opening as well as at closing, so the reconnection guard has a time to count
        // from even if the link ends without closePort().
        recordConnection(address);
    }
    return opened;
}

void PortManager::closePort()
{
    onPortThread([this] {
        qDebug() << "Closing connection [Start]";
        if (m_current) {
            const QString name = m_current->name();
            recordConnection(name);
            qDebug() << "Closing currently opened port [Begin]" << name;
            m_current->close(name);
            qDebug() << "Closing currently opened port [End]";
            // The port object stays in m_ports, but writes return -1 and openDevice() fails until
            // selectPort() makes a port current again.
            dropCurrentPort();
            qDebug() << "Closing currently opened port [Point released]";
        }
        qDebug() << "Closing connection [End]";
    });
}

void PortManager::recordConnection(const QString &name)
{
    onPortThread([this, name] {
        if (!m_history)
            return;
        m_history->addDevice(name, VyrClock::now());
        saveConnectionHistory();
    });
}

void PortManager::saveConnectionHistory()
{
    onPortThread([this] {
        if (m_history)
            m_history->saveDeviceList(QORV_CONNECTIONFILE());
    });
}

// The failure value is -1, the same as for a missing port; the usual default of 0 would look like
// a finished write of empty data.
int PortManager::write(const QByteArray &data)
{
    return onPortThread([this, data] { return writeNow(data); }, -1);
}

// Returns the bytes the port accepted, or -1 without a current port. Data above
// m_receiveBufferSize is cut up: with the default of 1024, 1030 bytes make 17 fragments of 60 and
// one of 10, with 18 pauses or about 1.8 s in all.
int PortManager::writeNow(const QByteArray &data)
{
    if (!m_current) {
        qCritical() << "Writing denied as port is not opened";
        return -1;
    }
    const int total = runBusy([this, &data] {
        if (data.size() <= m_receiveBufferSize)
            return m_current->write(data);
        int sent = 0;
        for (int offset = 0; offset < data.size(); offset += FragmentSize) {
            // Looked up again for each fragment, as an event handled after the previous one may
            // have dropped the port. The write then ends with the count reached so far.
            const int count = m_current ? m_current->write(data.mid(offset, FragmentSize)) : -1;
            if (count < 0)
                break;
            if (count == 0)
                continue;
            sent += count;
            // Lets the line send this fragment and the port thread take what arrives. Other
            // calls and the keep-alive wait for the end of this write.
            QCoreApplication::processEvents();
            QThread::msleep(ulong(VyrClock::delay(m_interFragmentDelay)));
        }
        return sent;
    });
    // Only a complete write restarts the keep-alive period. After a short or failed one the time
    // keeps running from the last complete write.
    if (total == data.size())
        m_lastCompleteWrite = VyrClock::now();
    else
        qCritical() << "Write error" << total << "bytes send" << data.size() << "expected";
    return total;
}

QByteArray PortManager::readAll()
{
    // An empty result can mean no data, no current port or a call that could not run; the caller
    // cannot tell them apart.
    return onPortThread([this] { return m_current ? m_current->readAll() : QByteArray(); });
}

void PortManager::flush()
{
    onPortThread([this] {
        if (m_current)
            m_current->flush();
    });
}

// Does not go through onPortThread(), so it has to be invoked on the port thread. A request goes
// out once the last complete write is older than the period: with 30000 ms, an elapsed time of
// 30000 does nothing and 30001 sends.
void PortManager::keepAlive()
{
    if (m_busy) {
        qDebug() << "Keep-alive skipped while a write or a call runs";
        return;
    }
    // The time is invalid from openNow() until the first complete write, so no request can get
    // ahead of that write.
    if (!m_lastCompleteWrite.isValid() || m_keepAlivePeriod == 0 || !m_current)
        return;
    if (!m_current->isOpen(QString())) {
        qDebug() << "Keep-alive ignored as port is no longer accessible";
        return;
    }
    const qint64 elapsed = m_lastCompleteWrite.msecsTo(VyrClock::now());
    qDebug() << "keepAlive : elapsed=" << elapsed << "max=" << m_keepAlivePeriod;
    if (elapsed <= m_keepAlivePeriod) {
        qDebug() << "Next keep-alive message in" << m_keepAlivePeriod - elapsed << "ms.";
        return;
    }
    qDebug() << "Keep-Alive triggered";
    writeNow(QByteArray(KeepAliveRequest));
    // The answer is taken by receiveData(); a late one is still taken as the answer.
    m_outOfBandExpected = true;
    // Numbers the request, so the timer of an earlier one stays quiet once a newer one is out: the
    // timer of request 1 compares 1 with 2 and gives no warning.
    const quint32 request = ++m_outOfBandRequest;
    QTimer::singleShot(VyrClock::delay(OutOfBandWaitMs), this, [this, request] {
        if (m_outOfBandExpected && request == m_outOfBandRequest)
            qWarning() << "Receive time-out for OOB data ??";
    });
}

void PortManager::receiveData()
{
    if (m_outOfBandExpected) {
        qDebug() << "PortManager :: out-of-band received";
        // Read although the content is dropped: left in the port, these bytes would turn up in
        // front of the next real answer.
        if (m_current)
            m_current->readAll();
        m_outOfBandExpected = false;
        return;
    }
    emit readyRead();
}

void PortManager::commError(int wError)
{
    // Stored before the signal, which carries no code, so that a slot can fetch it with
    // lastCommunicationError().
    m_lastError = wError;
    qWarning() << "Communication error" << wError;
    emit error(); // the window learns that the line is gone
}

void PortManager::statusChanged()
{
    qDebug() << "PortManager : statusChanged new state=" << ((m_current && m_current->isAvailable()) ? 1 : 0);
}

void PortManager::scanCompleted()
{
    m_scanCompleted = true;
}

void PortManager::saveSettings(QSettings *settings)
{
    onPortThread([this, settings] {
        if (m_current && settings)
            m_current->saveSettings(settings);
    });
}

bool PortManager::loadSettings(QSettings *settings)
{
    // A call that could not run refused nothing.
    return onPortThread(
        [this, settings] {
            // Kept for beginSettingsGroup(), even when there is no current port to load anything.
            m_settings = settings;
            return m_current ? m_current->loadSettings(settings) : true;
        },
        true);
}

void PortManager::beginSettingsGroup()
{
    onPortThread([this] {
        if (!m_settings)
            return;
        // Expects one group to be open on the object last given to loadSettings(), and replaces it
        // by "Settings".
        m_settings->endGroup();
        m_settings->beginGroup("Settings");
    });
}

void PortManager::setKeepAlivePeriod(int seconds)
{
    // Takes seconds, while keepAlivePeriod() returns milliseconds: 30 set here reads back as
    // 30000.
    onPortThread([this, seconds] { m_keepAlivePeriod = seconds * 1000; });
}

int PortManager::keepAlivePeriod()
{
    return onPortThread([this] { return m_keepAlivePeriod; });
}

void PortManager::setKeepAlive(bool on)
{
    if (on)
        emit startKeep();
    else
        emit stopKeep();
}

// writeNow() takes this as the largest write that goes out whole. With 0, any data that is not
// empty is sent in fragments.
void PortManager::setReceiveBufferSize(int size)
{
    onPortThread([this, size] {
        m_receiveBufferSize = size;
        qDebug() << "Radar receive buffer size=" << size;
    });
}

int PortManager::receiveBufferSize()
{
    return onPortThread([this] { return m_receiveBufferSize; });
}

// Called from another thread during a fragmented write, it takes effect from the next write on,
// because post() holds the call back until the current one ends.
void PortManager::setInterFragmentDelay(int ms)
{
    onPortThread([this, ms] {
        m_interFragmentDelay = ms;
        qDebug() << "Inter fragment delay=" << ms;
    });
}

int PortManager::interFragmentDelay()
{
    return onPortThread([this] { return m_interFragmentDelay; });
}

void PortManager::setXonXoff(bool on)
{
    onPortThread([this, on] {
        if (m_current)
            m_current->setXonXoff(on);
        // Remembered without a port too, so xonXoff() reports the last request and not the state
        // of a line.
        m_xonXoff = on;
    });
}

bool PortManager::xonXoff()
{
    return onPortThread([this] { return m_xonXoff; });
}

// The manager keeps no copy of these values: one set while no port is current is dropped, so
// select the port first.
#define VYR_FORWARD_SETTER(method, type)                                                           \
    void PortManager::method(type value)                                                           \
    {                                                                                              \
        onPortThread([this, value] {                                                               \
            if (m_current)                                                                         \
                m_current->method(value);                                                          \
        });                                                                                        \
    }
// 0 stands for no current port or a call that could not run, but it is also a real code, such as
// no parity.
#define VYR_FORWARD_GETTER(method)                                                                 \
    int PortManager::method()                                                                      \
    {                                                                                              \
        return onPortThread([this] { return m_current ? m_current->method() : 0; });                \
    }

VYR_FORWARD_SETTER(setBaudRate, int)
VYR_FORWARD_SETTER(setParity, char)
VYR_FORWARD_SETTER(setFlowControl, char)
VYR_FORWARD_SETTER(setDataBits, char)
VYR_FORWARD_SETTER(setStopBits, char)
VYR_FORWARD_GETTER(baudRate)
VYR_FORWARD_GETTER(parity)
VYR_FORWARD_GETTER(flowControl)
VYR_FORWARD_GETTER(stopBits)

bool PortManager::status(QString &text)
{
    // The port thread fills this local, and the caller's text is extended only after the call has
    // ended. Without a port nothing is appended and the result is false.
    QString line;
    const bool open = onPortThread([this, &line] { return m_current ? m_current->status(line) : false; });
    text += line;
    return open;
}

void PortManager::initPort()
{
    onPortThread([this] {
        if (m_current)
            m_current->initialize();
    });
}

void PortManager::reservedHook()
{
    onPortThread([this] {
        if (m_current)
            m_current->reservedHook();
    });
}
