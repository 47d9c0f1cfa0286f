#pragma once

#include "abstractport.h"
#include "kepinternalsocket.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>

class QLocalServer;
class QProcess;

// A sign reached over Bluetooth Low Energy through the bridge program: each open starts the
// bridge, waits for it on the local server "BluetoothBle", orders it to open the link and
// then relays data packets. Lives on the port thread; every operation runs there.
//
// The server listens in the user's runtime folder, which only the user may enter; the
// bridge finds the socket's full name in its environment variable VYRBLE_SERVER. The bridge
// runs as a child process of the port: only that process is ever ended, and only it may
// connect.
class BluetoothLePort : public AbstractPort
{
    Q_OBJECT

public:
    static const char ServerName[];
    static const char ServerEnvironment[];

    explicit BluetoothLePort(QObject *parent = nullptr);
    ~BluetoothLePort() override;

    void initialize() override {}
    bool loadSettings(QSettings *settings) override;
    void saveSettings(QSettings *settings) override;
    void setName(const QString &name) override { m_name = name; }
    QString name() const override { return m_name; }
    void setAddress(const QString &address) override { m_address = address; }
    QString address() const override { return m_address; }
    void setProtocol(int) override {}
    bool open() override;
    void close(const QString &name) override;
    QByteArray readAll() override;
    int write(const QByteArray &data) override;
    bool status(QString &text) override;
    bool isOpen(const QString &name) override;
    QList<PortInfo> enumerateDevices() override;
    void flush() override;
    void reservedAction() override {}
    void setXonXoff(bool) override {}
    bool isAvailable() const override { return false; }
    void scanDevices(int timeoutMs) override;

    bool isListening() const;
    void stopServer();
    void restartServer();
    QByteArray receiveBufferCopy() const;
    const QBluetoothDeviceInfo *findDevice(const QString &address) const;

    static QString normalizeDeviceName(const QString &name);
    // <directory of this executable>/vyrble/vyrble, unless a test has set another program.
    static QString bridgeProgram();
    static void setBridgeProgram(const QString &path);
    // The socket's full path; empty while the server does not listen.
    QString serverFullName() const;

signals:
    void scanCompleted();
    void portClose(QString szName);

public slots:
    void onTimerUpdate() {}
    void deviceScanFinished();
    void addDevice(const QBluetoothDeviceInfo &info);
    void startDeviceDiscovery();
    void deviceScanError(QBluetoothDeviceDiscoveryAgent::Error error);
    void error(const QString &text);
    void operationCompleted();
    void bleInterfaceFinished(int exitCode);

private slots:
    void newConnection();
    void packetReceived(KepInternalSocket::PacketType type);
    void sessionEnded();

private:
    bool startServer();
    bool startBridge();
    // False, with the reason logged and the process released, once the bridge failed to start.
    bool bridgeRuns();
    // Ends the bridge of the latest open if it still runs (SIGTERM, then SIGKILL after 1 s).
    void endBridge();
    bool acceptsPeer(QLocalSocket *socket, qint64 *peerPid) const;
    int sendPacket(const QByteArray &payload, KepInternalSocket::PacketType type);
    // Processes this thread's events until the condition holds or the limit, started through
    // the clock's seam, ends the wait.
    template <typename Condition> bool waitFor(Condition condition, int productionMs);
    // Waits for the bridge of the latest open to connect back.
    bool waitForBridge();
    void dropSession();

    QBluetoothDeviceDiscoveryAgent *m_agent = nullptr;
    QList<QBluetoothDeviceInfo> m_devices;
    QLocalServer *m_server = nullptr;
    KepInternalSocket *m_session = nullptr;
    QProcess *m_bridge = nullptr; // the bridge of the latest open
    qint64 m_sessionPid = 0; // the bridge behind the current session
    QString m_name;
    QString m_address;
    bool m_done = false;
    bool m_link = false;
    bool m_opened = false; // open() succeeded and no close was asked since
    // The bridge reported the link to the sign broken, or went away: the port is closed and
    // the port manager is told.
    void linkBroken(const char *cause);
    QByteArray m_linkStatus;
    QByteArray m_receiveBuffer;
};

class BluetoothLePortFactory : public AbstractPortFactory
{
public:
    AbstractPort *create(QObject *parent) override { return new BluetoothLePort(parent); }
    QString name() const override { return QStringLiteral("Bluetooth Low Energy"); }
    PortInfo::portType type() const override { return PortInfo::BluetoothLeType; }
};
