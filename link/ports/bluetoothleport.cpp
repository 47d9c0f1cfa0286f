/*
 * Reaches a Bluetooth Low Energy sign through a separate bridge process that connects back over a
 * local socket. The constructor starts the server; open() launches the bridge, waits for its
 * connection, sends it the device name and waits for a link status. From then on write() sends
 * data packets, while arriving ones gather in a buffer that readAll() empties. The waits run the
 * event loop, so slots fire inside open() and close() and change the session, m_link and m_done
 * under them; state must be read again after a wait. Scanning is a separate path that fills the
 * device list.
 */
#include "bluetoothleport.h"

#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "app/core/modeflags.h"

#include <QBluetoothAddress>
#include <QBluetoothUuid>
#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QMetaEnum>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

// File name of the socket inside the runtime folder; startServer() builds the full path from it.
const char BluetoothLePort::ServerName[] = "BluetoothBle";
// Environment variable that carries the socket's full path to the bridge, which must read it under
// this same name.
const char BluetoothLePort::ServerEnvironment[] = "VYRBLE_SERVER";

namespace {
// Matched as a prefix of a link status, so the bridge may add details after it; they go to the
// log.
const char kLinkFailure[] = "DISCONNECTED";
// Limit of a single wait for the bridge to end. The destructor can use it three times in a row:
// for a quit of its own accord, after terminate() and after kill().
constexpr int kBridgeEndMs = 1000;

// One path shared by all ports of the process; empty means the default program.
QString &bridgeProgramOverride()
{
    static QString path;
    return path;
}

// The runtime folder, created when missing, if only this user can enter it; else empty.
QString userOnlyRuntimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        qCritical() << "No runtime folder for the local server";
        return QString();
    }
    const QByteArray path = QFile::encodeName(folder);
    // An existing folder is the normal case and no error. Whether it may be used is decided by the
    // checks below, not by who created it.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        qCritical() << "Cannot create the runtime folder" << folder << ::strerror(errno);
        return QString();
    }
    struct stat info {};
    // The mask covers the group and other bits: 0700 & 077 is 0 and passes, while 0750 & 077 gives
    // 050 and is refused. A folder of another owner fails whatever its mode.
    if (::stat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()
        || (info.st_mode & 077) != 0) {
        qCritical() << "The runtime folder" << folder << "is not this user's alone - local server refused";
        return QString();
    }
    return folder;
}

// Pads on the left to 21 characters so that the colons in the scan log line up; longer text is
// kept whole.
QString label(const char *text)
{
    return QString::fromLatin1(text).rightJustified(21);
}
} // namespace

BluetoothLePort::BluetoothLePort(QObject *parent) : AbstractPort(parent)
{
    qRegisterMetaType<QBluetoothDeviceInfo>("QBluetoothDeviceInfo");
    qDebug() << "Initialisation";
    // The constructor does not report a failure; open() finds it out through isListening().
    startServer();
}

BluetoothLePort::~BluetoothLePort()
{
    qDebug() << "releasing object";
    delete m_agent;
    if (m_session) {
        // Disconnected first, so that a signal sent while the session is deleted does not reach a
        // port that is being destroyed.
        m_session->disconnect(this);
        delete m_session;
    }
    if (m_server) {
        m_server->close();
        delete m_server;
    }
    // Without its session the bridge quits by itself; one that does not is ended.
    if (m_bridge && m_bridge->state() != QProcess::NotRunning)
        m_bridge->waitForFinished(VyrClock::delay(kBridgeEndMs));
    // If the bridge has quit by now, this just frees the process object.
    endBridge();
}

void BluetoothLePort::endBridge()
{
    if (!m_bridge)
        return;
    if (m_bridge->state() != QProcess::NotRunning) {
        qInfo() << "Ending the bridge process" << m_bridge->processId();
        m_bridge->terminate();
        // A process may ignore terminate(), but not kill(). Waiting again after kill() lets the
        // process be collected before its object is deleted.
        if (!m_bridge->waitForFinished(VyrClock::delay(kBridgeEndMs))) {
            m_bridge->kill();
            m_bridge->waitForFinished(VyrClock::delay(kBridgeEndMs));
        }
    }
    delete m_bridge;
    // The null pointer is what tells acceptsPeer() and waitForBridge() that no bridge is held.
    m_bridge = nullptr;
}

template <typename Condition>
bool BluetoothLePort::waitFor(Condition condition, int productionMs)
{
    // A condition that already holds returns without running the event loop, so no slot fires in
    // that case.
    if (condition())
        return true;
    // The limit goes through the clock's seam, so that a test can end the wait on its event
    // alone (the bridge's connection, its status, its end), whatever the time the machine
    // takes to start a program and pass a packet.
    bool expired = false;
    // The timer also wakes the loop below: WaitForMoreEvents would otherwise block for good when
    // nothing arrives. It is destroyed on return, before the flag its handler refers to.
    QTimer limit;
    connect(&limit, &QTimer::timeout, this, [&expired] { expired = true; });
    VyrClock::startLimit(limit, productionMs);
    while (!condition() && !expired)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Asked once more rather than returning !expired, so an event that came in together with the
    // limit still counts.
    return condition();
}

bool BluetoothLePort::waitForBridge()
{
    // A session alone is not enough: its process id must be that of the bridge now held, so one
    // left by an earlier bridge does not satisfy the wait.
    const auto connected = [this] {
        return m_done && m_session && m_bridge && m_sessionPid == m_bridge->processId();
    };
    // A bridge that could not start, or ended before it connected, ends the wait as well.
    waitFor([&] { return connected() || !m_bridge || m_bridge->state() == QProcess::NotRunning; }, 10000);
    // waitFor() also returns true when the bridge died, so its result cannot stand for success.
    return connected();
}

bool BluetoothLePort::startServer()
{
    qInfo() << "Starting local communication server";
    // The socket lives in a folder only this user can enter, never in the shared temporary
    // folder, where another user could take the name first.
    const QString folder = userOnlyRuntimeFolder();
    if (folder.isEmpty()) {
        qCritical() << "Unable to start the server: no folder of this user's own.";
        return false;
    }
    const QString path = folder + QLatin1Char('/') + QLatin1String(ServerName);
    m_server = new QLocalServer;
    // Takes effect only if set before listen().
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path); // a stale socket file left by a crash
    if (!m_server->listen(path)) {
        qCritical() << QStringLiteral("Unable to start the server: %1.").arg(m_server->errorString());
        m_server->close();
        delete m_server;
        // Reset to null so that isListening() answers false and open() stops early.
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &BluetoothLePort::newConnection);
    qDebug() << "Local server started";
    return true;
}

bool BluetoothLePort::isListening() const
{
    return m_server && m_server->isListening();
}

void BluetoothLePort::stopServer()
{
    if (m_session) {
        qDebug() << "Closing client connection";
        // The session goes first: close() runs the event loop while it waits for the bridge to end
        // its side, and the server is still there meanwhile.
        close(QString());
    }
    if (m_server) {
        qDebug() << "Stopping server";
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
    qDebug() << "Local server stopped";
}

void BluetoothLePort::restartServer()
{
    // A server that is not listening is left alone; this call does not start one.
    if (isListening()) {
        stopServer();
        startServer();
    }
    qDebug() << "Server restarted";
}

bool BluetoothLePort::acceptsPeer(QLocalSocket *socket, qint64 *peerPid) const
{
    ucred peer {};
    socklen_t size = sizeof peer;
    // The kernel supplies these values for the process that connected, so the check does not rest
    // on anything the client says about itself.
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
        qCritical() << "Cannot identify the local client - connection refused";
        return false;
    }
    const qint64 bridgePid = m_bridge ? m_bridge->processId() : 0;
    // processId() is 0 for a process that is not running, hence the test for a positive id. With
    // no bridge held, each client is refused.
    if (peer.uid != ::getuid() || bridgePid <= 0 || qint64(peer.pid) != bridgePid) {
        qCritical() << "Local client process" << peer.pid << "is not the bridge started (process"
                    << bridgePid << ") - connection refused";
        return false;
    }
    *peerPid = peer.pid;
    return true;
}

void BluetoothLePort::dropSession()
{
    if (!m_session)
        return;
    // The order matters: after the disconnect, late signals of the old session no longer arrive.
    // deleteLater() is needed because this runs inside slots called by that very session, and
    // deleting it there would destroy the sender during its own signal.
    m_session->disconnect(this);
    m_session->deleteLater();
    m_session = nullptr;
}

void BluetoothLePort::newConnection()
{
    qDebug() << "Client connection request...";
    // Null when the server is gone or has no connection waiting.
    QLocalSocket *socket = m_server ? m_server->nextPendingConnection() : nullptr;
    if (!socket) {
        qCritical() << "Object creation error";
        return;
    }
    qint64 peerPid = 0;
    // Checked before the present session is touched, so a refused client cannot displace it.
    if (!acceptsPeer(socket, &peerPid)) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (m_session) {
        qWarning() << "Need to remove existing socket connection...";
        // Orders the old session to stop and may wait for its end. sessionEnded() may already have
        // dropped it by then, which dropSession() tolerates.
        close(QString());
        dropSession();
        m_link = false;
    }
    m_session = new KepInternalSocket(socket);
    // Kept for waitForBridge(), which compares it with the id of the running bridge.
    m_sessionPid = peerPid;
    connect(m_session, &KepInternalSocket::readyRead, this, &BluetoothLePort::packetReceived);
    connect(m_session, &KepInternalSocket::sessionEnd, this, &BluetoothLePort::sessionEnded);
    connect(m_session, &KepInternalSocket::error, this, &BluetoothLePort::error);
    m_done = true;
    qDebug() << "Client connection established";
}

void BluetoothLePort::packetReceived(KepInternalSocket::PacketType type)
{
    // Packets of a session that has been replaced are ignored. sender() is null when this is
    // called directly, so such a call does nothing.
    auto *session = qobject_cast<KepInternalSocket *>(sender());
    if (!session || session != m_session)
        return;
    const QByteArray payload = session->payload();
    m_done = true;
    switch (type) {
    case KepInternalSocket::Open:
        // The same failure text has two meanings. Once the port is open it is a loss and closes
        // the port. During open() m_opened is still false, so the text is stored below and open()
        // itself turns it into a refusal.
        if (m_opened && payload.startsWith(kLinkFailure)) {
            qCritical() << "Device=" << m_name << "link reported broken by the bridge:" << payload;
            linkBroken("the bridge reported it broken");
            return;
        }
        // The link status stays readable until the next flush().
        m_receiveBuffer = payload;
        m_linkStatus = payload;
        // Means that a status has arrived, not that it is a good one; open() looks at the text
        // afterwards.
        m_link = true;
        break;
    case KepInternalSocket::Close:
        qDebug() << "* TO REMOVE * type=" << type << "CLOSE" << payload;
        break;
    case KepInternalSocket::Data:
        // Appended, because a reader may leave several packets to pile up before it calls
        // readAll().
        m_receiveBuffer += payload;
        emit readyRead();
        break;
    default:
        qDebug() << "* TO REMOVE * type=" << type << "ERROR" << PacketCodec::logText(payload);
        // Packets of other types are logged and then handed to the reader like data.
        m_receiveBuffer += payload;
        emit readyRead();
        break;
    }
}

void BluetoothLePort::sessionEnded()
{
    if (sender() != m_session)
        return;
    // close() clears m_opened before it sends its order, so an end that finds it still set was not
    // asked for.
    if (m_opened) {
        linkBroken("the bridge ended its session");
        return;
    }
    // This is the change that close() waits for.
    m_link = false;
    qDebug() << "Connection closed acknowledged";
    dropSession();
}

void BluetoothLePort::linkBroken(const char *cause)
{
    qCritical() << "Device=" << m_name << "link to the sign lost:" << cause << "- port closed";
    // State is cleared and the session dropped before the signals go out, so a handler that asks
    // isOpen() gets false. The base class name on the last emit is needed because this class's own
    // error() hides it.
    m_opened = false;
    m_link = false;
    dropSession();
    emit statusChanged();
    emit AbstractPort::error(CommunicationError);
}

void BluetoothLePort::error(const QString &text)
{
    // Logs and nothing more; the port stays in the state it was in. A loss is handled by
    // sessionEnded() and packetReceived().
    qCritical() << "Device=" << address() << "Error" << text;
}

void BluetoothLePort::operationCompleted()
{
    qDebug() << "Operation completed";
    // Ends a wait on m_done, such as the one in scanDevices().
    m_done = true;
}

void BluetoothLePort::bleInterfaceFinished(int exitCode)
{
    qDebug() << "BT/BLE wrapper stopped status" << exitCode;
}

QString BluetoothLePort::bridgeProgram()
{
    const QString &path = bridgeProgramOverride();
    // By default the program "vyrble" in the folder "vyrble" next to the application's executable.
    return path.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/vyrble/vyrble") : path;
}

void BluetoothLePort::setBridgeProgram(const QString &path)
{
    // Applies from the next startBridge(); a running bridge is not touched. An empty path brings
    // the default back.
    bridgeProgramOverride() = path;
}

QString BluetoothLePort::serverFullName() const
{
    return m_server ? m_server->fullServerName() : QString();
}

bool BluetoothLePort::startBridge()
{
    // Only the process this port started and still holds is ended, never a bare id that
    // may have passed to another program since.
    endBridge();
    m_bridge = new QProcess(this);
    // The bridge reads end of file at once instead of waiting on a pipe that nobody fills.
    m_bridge->setStandardInputFile(QProcess::nullDevice());
    m_bridge->setProgram(bridgeProgram());
    // Both outputs are opened for appending, so neither cuts off what the log file already holds.
    m_bridge->setStandardOutputFile(QORV_LOGFILE(), QIODevice::Append);
    m_bridge->setStandardErrorFile(QORV_LOGFILE(), QIODevice::Append);
    m_bridge->setWorkingDirectory(QORV_LOGDIR());
    // setProcessEnvironment() replaces the whole environment, so the present one is copied and the
    // server's path added to it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(ServerEnvironment), serverFullName());
    m_bridge->setProcessEnvironment(environment);
    QStringList arguments;
    if (QORV_DEBUGMODE())
        arguments << QStringLiteral("-d");
    if (QORV_RECORDMODE())
        arguments << QStringLiteral("-D");
    m_bridge->setArguments(arguments);
    qDebug() << "Starting" << m_bridge->program() << arguments;
    // Whether it started is known once it connects back or fails: the open waits for that
    // on one limit, for a machine under load may take long to start a program.
    m_bridge->start();
    // A process still starting counts as running, so false here means an immediate failure.
    return bridgeRuns();
}

bool BluetoothLePort::bridgeRuns()
{
    // False is reserved for a program that could not be started. One that started and then exited
    // still gives true, as its error() is not FailedToStart; open() then ends it with endBridge().
    if (m_bridge && (m_bridge->state() != QProcess::NotRunning || m_bridge->error() != QProcess::FailedToStart))
        return true;
    qCritical() << "Bluetooth BLE process failed" << (m_bridge ? m_bridge->errorString() : QString());
    // Freed here, so callers that get false have nothing left to clean up.
    delete m_bridge;
    m_bridge = nullptr;
    return false;
}

bool BluetoothLePort::open()
{
    // Cleared before the bridge starts; newConnection() sets it when the bridge is accepted.
    m_done = false;
    m_opened = false;
    if (!isListening()) {
        // A bridge started now could only meet a socket of someone else's.
        qCritical() << "Device=" << m_name << "Cannot open: the local server is not listening";
        return false;
    }
    if (!startBridge())
        return false;
    qInfo() << "Initializing remote driver";
    // Only the bridge of this open counts, not a session left by an earlier one.
    if (!waitForBridge()) {
        // Tells the two failures apart: a program that did not start has been logged and freed by
        // this call, whereas one that was too slow or quit early still has to be ended.
        if (!bridgeRuns())
            return false;
        qWarning() << "Connection established failed";
        // A bridge that connects after this open gave up would bring a session nobody
        // opened: no keep-alive, no record of the connection.
        endBridge();
        return false;
    }
    qInfo() << "Bluetooth BLE process [Ok]";
    qInfo() << "Connection established successfully" << m_name << m_address;
    // Both are reset before the packet is sent, so that a status from an earlier link is not taken
    // for the answer to this one.
    m_link = false;
    m_linkStatus.clear();
    // The name goes out twice, "AB-12" as "AB-12|AB-12". Passing both to one arg() call replaces
    // them in a single step, so a "%1" inside the name is not expanded.
    sendPacket(QStringLiteral("%1|%2").arg(m_name, m_name).toLatin1(), KepInternalSocket::Open);
    // A second limit of 10 seconds, after the one in waitForBridge(), so open() can block for
    // about 20 in all.
    if (!waitFor([this] { return m_link; }, 10000)) {
        m_opened = true;
        return true; // no status in time: the exchanges will time out on their own
    }
    qDebug() << "Connection with device established";
    if (m_linkStatus.startsWith(kLinkFailure)) {
        qCritical() << "Device=" << m_name << "link refused by the bridge:" << m_linkStatus;
        // m_opened stays false. The bridge keeps running until the next open(), whose
        // startBridge() ends it.
        return false;
    }
    m_opened = true;
    return true;
}

int BluetoothLePort::sendPacket(const QByteArray &payload, KepInternalSocket::PacketType type)
{
    if (!m_session)
        return -1;
    const int result = m_session->send(payload, type);
    qDebug() << "Bytes written :" << PacketCodec::logText(payload) << "result=" << (result >= 0 ? "true" : "false");
    // On success the result is the size of the payload, not what send() returned.
    return result >= 0 ? payload.size() : -1;
}

void BluetoothLePort::close(const QString &name)
{
    qDebug() << "Closing connection" << name << "[Start]";
    // The end of the session that the close order brings is no loss.
    m_opened = false;
    if (m_session) {
        // The name passed to close() serves for the log; the order goes to the current session
        // whatever it says.
        m_session->send(QByteArrayLiteral("Stop session"), KepInternalSocket::Close);
        // Waits for sessionEnded() or linkBroken() to clear m_link. If no status had arrived there
        // is nothing to wait for. The session may be gone after this, so the lines below do not
        // use it.
        if (m_link)
            waitFor([this] { return !m_link; }, 10000);
        qDebug() << "Closing socket result" << (m_link ? "true" : "false");
        if (m_link)
            qWarning() << "Connection close procedure failed ?";
    }
    qDebug() << "Closing connection [End]";
}

QByteArray BluetoothLePort::readAll()
{
    QByteArray data;
    // The swap takes the bytes and leaves the buffer empty in one step, so no byte is returned
    // twice.
    data.swap(m_receiveBuffer);
    return data;
}

QByteArray BluetoothLePort::receiveBufferCopy() const
{
    return m_receiveBuffer;
}

int BluetoothLePort::write(const QByteArray &data)
{
    if (!m_session)
        return -1;
    // Returns what send() gives, unlike sendPacket(), which reports the payload size.
    return m_session->send(data, KepInternalSocket::Data);
}

bool BluetoothLePort::status(QString &text)
{
    if (!m_session)
        return false;
    const bool connected = m_session->isConnected();
    // Appended to the caller's text, not put in its place. Without a session the text is left
    // alone.
    text += connected ? QStringLiteral("CONNECTED") : QStringLiteral("CLOSED");
    return connected;
}

bool BluetoothLePort::isOpen(const QString &)
{
    // A session is the open link only once open() has taken it as such.
    return m_opened && m_session && m_session->isConnected();
}

void BluetoothLePort::flush()
{
    // Drops bytes not yet read. m_linkStatus is a copy of its own and stays.
    m_receiveBuffer.clear();
    if (m_session)
        m_session->clear();
}

bool BluetoothLePort::loadSettings(QSettings *settings)
{
    // There are no settings to read, so a null pointer is no failure.
    if (!settings)
        return true;
    settings->beginGroup("BluetoothLePort");
    settings->endGroup();
    return true;
}

void BluetoothLePort::saveSettings(QSettings *settings)
{
    loadSettings(settings);
}

void BluetoothLePort::scanDevices(int timeoutMs)
{
    // A scan that reached its time limit leaves its agent assigned, so it is stopped and freed
    // before a new one is made.
    if (m_agent) {
        qWarning() << "A discovery agent is already assigned. [Clear]";
        m_agent->stop();
        delete m_agent;
        m_agent = nullptr;
    }
    m_agent = new QBluetoothDeviceDiscoveryAgent;
    qDebug() << "Ready to scan BluetoothLE devices during" << timeoutMs << "ms. ...";
    if (m_agent->lowEnergyDiscoveryTimeout() != -1)
        qDebug() << "DiscoveryAgent 'timeOut' supported and could be used";
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &BluetoothLePort::addDevice);
    // In Qt 5 error is both a getter and a signal; QOverload picks the signal.
    connect(m_agent, QOverload<QBluetoothDeviceDiscoveryAgent::Error>::of(&QBluetoothDeviceDiscoveryAgent::error),
            this, &BluetoothLePort::deviceScanError);
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this, &BluetoothLePort::deviceScanFinished);
    // Reset before the agent starts, because an error reported at once sets it, and a later reset
    // would make the loop wait out its full time.
    m_done = false;
    QDeadlineTimer deadline(timeoutMs);
    startDeviceDiscovery();
    // Each round handles events for up to 100 ms and then sleeps 100 ms, so the end of a scan is
    // noticed within about 200 ms. When the time runs out only the wait ends: the agent is not
    // stopped here. A timeout of -1 never expires.
    while (!m_done && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        if (!m_done)
            QThread::msleep(100);
    }
    qDebug() << "scanning BluetoothLE devices done. Deadline expiration status=" << (deadline.hasExpired() ? "true" : "false");
}

void BluetoothLePort::startDeviceDiscovery()
{
    if (!m_agent) {
        qCritical() << "Invalid object. Cannot start discovery";
        return;
    }
    qInfo() << "Scanning for devices ...";
    // Limits the search to Low Energy; classic Bluetooth discovery is not run.
    m_agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void BluetoothLePort::addDevice(const QBluetoothDeviceInfo &info)
{
    const QString rule(21, '-');
    qDebug().noquote() << rule;
    qDebug().noquote() << label("Device          name:") << info.name();
    qDebug().noquote() << label("Rssi:") << info.rssi();
    qDebug().noquote() << label("Address:") << info.address().toString();
    qDebug().noquote() << label("Valid:") << (info.isValid() ? "true" : "false");
    qDebug().noquote() << label("isCached:") << (info.isCached() ? "true" : "false");
    qDebug().noquote() << label("deviceUuid:") << info.deviceUuid().toString();
    qDebug().noquote() << label("serviceClasses:") << info.serviceClasses();
    qDebug().noquote() << label("manufacturerIds:");
    const QVector<quint16> ids = info.manufacturerIds();
    for (quint16 id : ids)
        qDebug().noquote() << label(":") << id;
    qDebug().noquote() << label("majorDeviceClass:") << info.majorDeviceClass();
    qDebug().noquote() << label("minorDeviceClass:") << info.minorDeviceClass();
    qDebug().noquote() << label("manufacturerData:");
    if (ids.isEmpty())
        qDebug().noquote() << label(":") << "No information available";
    for (quint16 id : ids)
        qDebug().noquote() << label(":") << id << "=" << info.manufacturerData(id).toHex();
    qDebug().noquote() << label("coreConfigurations:");
    const auto core = info.coreConfigurations();
    if (core == QBluetoothDeviceInfo::LowEnergyCoreConfiguration)
        qDebug().noquote() << label(":") << "The device is a Bluetooth Low Energy device.";
    else if (core == QBluetoothDeviceInfo::BaseRateCoreConfiguration)
        qDebug().noquote() << label(":") << "The device is a standard Bluetooth device.";
    else if (core == QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration)
        qDebug().noquote() << label(":") << "The device is a Bluetooth Smart device with support for standard and Low Energy device.";
    else
        qDebug().noquote() << label(":") << "The type of the Bluetooth device cannot be determined.";
    qDebug().noquote() << rule;
    // A bit test, unlike the comparisons above that choose the log text: a device with both
    // configurations has the value 3, and 3 & 1 is not zero, so it is listed too. Classic devices
    // are logged and left out.
    if (core & QBluetoothDeviceInfo::LowEnergyCoreConfiguration) {
        m_devices << info;
        emit devicesUpdated();
    }
}

void BluetoothLePort::deviceScanFinished()
{
    // Reached from the agent's finished signal and from deviceScanError(), so the agent may still
    // be active.
    if (m_agent)
        m_agent->stop();
    if (m_devices.isEmpty())
        qWarning() << "Scan finished. No Low Energy devices found";
    else
        qDebug() << "Scan finished. Found" << m_devices.size() << "Low Energy Devices";
    if (m_agent) {
        // Disconnected so that it reports nothing further, and deleted later because one of its
        // own signals may have led here.
        m_agent->disconnect(this);
        m_agent->deleteLater();
        m_agent = nullptr;
    }
    // Releases the loop in scanDevices().
    m_done = true;
    emit scanCompleted();
}

void BluetoothLePort::deviceScanError(QBluetoothDeviceDiscoveryAgent::Error error)
{
    if (error == QBluetoothDeviceDiscoveryAgent::PoweredOffError) {
        qCritical() << "The Bluetooth adaptor is powered off, power it on before doing discovery.";
    } else if (error == QBluetoothDeviceDiscoveryAgent::InputOutputError) {
        qCritical() << "Writing or reading from the device resulted in an error.";
    } else {
        qCritical() << "Misc deviceScanError ?";
        qCritical() << "Error: "
                    << QMetaEnum::fromType<QBluetoothDeviceDiscoveryAgent::Error>().valueToKey(error);
    }
    // An error ends the scan like a normal finish: the wait stops and scanCompleted() goes out,
    // with the devices found so far kept.
    deviceScanFinished();
}

QList<PortInfo> BluetoothLePort::enumerateDevices()
{
    QList<PortInfo> result;
    // qAsConst() keeps the loop from detaching, and so copying, the shared list. The names are
    // normalized here, while findDevice() works on the address alone.
    for (const QBluetoothDeviceInfo &info : qAsConst(m_devices))
        result << PortInfo(PortInfo::BluetoothLeType, normalizeDeviceName(info.name()),
                           info.address().toString());
    return result;
}

const QBluetoothDeviceInfo *BluetoothLePort::findDevice(const QString &address) const
{
    // The comparison is exact, so the address must be written as QBluetoothAddress::toString()
    // writes it, in upper case with colons. The pointer leads into m_devices: use it before the
    // list changes.
    for (const QBluetoothDeviceInfo &info : m_devices)
        if (info.address().toString() == address)
            return &info;
    return nullptr;
}

QString BluetoothLePort::normalizeDeviceName(const QString &name)
{
    const QStringList parts = name.split('-', Qt::KeepEmptyParts);
    // Fills a short second part with zeros on the right up to four characters: "SIGN-7" becomes
    // "SIGN-7000" and "SIGN-" becomes "SIGN-0000". "SIGN-1234" and names without exactly one
    // hyphen, such as "A-B-1", come back unchanged.
    if (parts.size() == 2 && parts[1].size() <= 3)
        return parts[0] + '-' + parts[1].leftJustified(4, '0');
    return name;
}
