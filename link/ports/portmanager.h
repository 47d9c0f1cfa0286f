#pragma once

#include "abstractport.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QThread>

#include <functional>
#include <memory>
#include <type_traits>

class ComMonitoring;
class QSettings;

// The communication layer: one port per kind, the current port, paced writes, keep-alive
// and the connection history. It lives on the port thread and every port is touched there
// only: a call from another thread runs on the port thread while the caller waits in a
// local event loop (its own events keep flowing). Calls from other threads run one at a
// time; one that arrives while another is running waits for it to end. A caller whose call
// can no longer run (the manager deleted, the thread ended) gets a failure result.
class PortManager : public QObject
{
    Q_OBJECT

public:
    using FactoryMaker = std::function<QList<AbstractPortFactory *>()>;

    static constexpr int FragmentSize = 60;
    static constexpr int OutOfBandWaitMs = 3000;
    static constexpr int ReconnectionGuardMs = 10000;
    static constexpr int InventoryScanMs = 15000;
    static constexpr int InventoryPollMs = 100;
    static const char KeepAliveRequest[];

    explicit PortManager(QObject *parent = nullptr);
    ~PortManager() override;

    // Test seam: which factories loadFactories() creates (serial then BLE by default).
    void setFactoryMaker(FactoryMaker maker);

    void clearPorts();
    void start();
    void loadFactories();
    void closeAll();

    bool selectPort(PortInfo::portType type);
    void setCurrentPort(AbstractPort *port);
    QList<PortInfo> inventory();
    bool isOpen(const QString &name);
    QString portName();

    bool openDevice(const QString &address, int keepAliveSeconds);
    void closePort();
    void recordConnection(const QString &name);
    void saveConnectionHistory();

    int write(const QByteArray &data);
    QByteArray readAll();
    void flush();

    void saveSettings(QSettings *settings);
    // False when the current port refused a stored setting (it keeps that setting's default).
    bool loadSettings(QSettings *settings);
    void beginSettingsGroup();
    void setKeepAlivePeriod(int seconds);
    int keepAlivePeriod();
    void setKeepAlive(bool on);
    void setReceiveBufferSize(int size);
    int receiveBufferSize();
    void setInterFragmentDelay(int ms);
    int interFragmentDelay();
    void setXonXoff(bool on);
    bool xonXoff();
    void setBaudRate(int baud);
    void setParity(char parity);
    void setFlowControl(char flow);
    void setDataBits(char bits);
    void setStopBits(char bits);
    int baudRate();
    int parity();
    int flowControl();
    int stopBits();
    bool status(QString &text);
    void initPort();
    void reservedHook();
    int lastCommunicationError() const { return m_lastError; }

signals:
    void readyRead();
    void devicesUpdated();
    void portChanged();
    void finished();
    void error();
    void startKeep();
    void stopKeep();
    void portClosed();

public slots:
    void keepAlive();

private slots:
    void commError(int wError);
    void statusChanged();
    void receiveData();
    void scanCompleted();

private:
    // Runs f on the port thread; a caller on another thread waits in a local event loop
    // meanwhile. When the call can never run (the manager or its thread went away first) the
    // caller is released with the failure value (a default value, or none for void).
    template <typename F> auto onPortThread(F f) -> decltype(f());
    template <typename F, typename R> R onPortThread(F f, R failure);
    void handOver(std::function<void()> body);
    // Runs f with the busy flag raised: calls handed over meanwhile (the port thread takes
    // events between write fragments) wait for its end, and the keep-alive skips its tick.
    template <typename F> auto runBusy(F f) -> decltype(f());
    bool mustHandOver() const { return QThread::currentThread() != thread() && thread()->isRunning(); }
    void post(std::shared_ptr<std::function<void()>> task);
    void dropCurrentPort();
    int writeNow(const QByteArray &data);
    bool openNow(const QString &address, int keepAliveSeconds);
    QList<PortInfo> inventoryNow();
    void closeAllNow();

    QList<AbstractPortFactory *> m_factories;
    QMap<PortInfo::portType, AbstractPort *> m_ports;
    AbstractPort *m_current = nullptr;
    // The window reads the settings through an object of its own that goes after the call:
    // the manager forgets it then.
    QPointer<QSettings> m_settings;
    bool m_xonXoff = true;
    int m_lastError = 0;
    bool m_scanCompleted = false;
    int m_keepAlivePeriod = 0;
    QDateTime m_lastCompleteWrite;
    bool m_outOfBandExpected = false;
    quint32 m_outOfBandRequest = 0;
    ComMonitoring *m_history = nullptr;
    int m_receiveBufferSize = 1024;
    int m_interFragmentDelay = 100;
    bool m_busy = false;     // a handed-over call or a write runs on the port thread
    FactoryMaker m_factoryMaker;
};

template <typename F> auto PortManager::runBusy(F f) -> decltype(f())
{
    struct Busy
    {
        bool &flag;
        const bool was;
        explicit Busy(bool &f) : flag(f), was(f) { flag = true; }
        ~Busy() { flag = was; }
    } busy(m_busy);
    return f();
}

template <typename F> auto PortManager::onPortThread(F f) -> decltype(f())
{
    using R = decltype(f());
    if constexpr (std::is_void_v<R>) {
        if (mustHandOver())
            handOver([&] { runBusy(f); });
        else
            f();
    } else {
        return onPortThread(f, R {});
    }
}

template <typename F, typename R> R PortManager::onPortThread(F f, R failure)
{
    if (!mustHandOver())
        return f();
    // The port thread writes the value only while this caller waits for it.
    R value = failure;
    handOver([&] { value = runBusy(f); });
    return value;
}
