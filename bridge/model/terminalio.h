#pragma once

#include "sessionpasswordmask.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QElapsedTimer>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <deque>

class Device;
class QTimer;

// One Bluetooth Low Energy link to a sign over the Terminal I/O service: the connection
// state machine, the credits of both directions, the send queue cut into 20-byte frames
// and the receive buffer. Created on the window's thread and moved to a thread of its own
// before doWork() runs; every slot then runs on that thread. read() and linkStatus() may be
// called from any thread; write() and close() must run on the link's thread (the window
// invokes them there and waits for their result).
class terminalIO : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int status READ linkStatus NOTIFY linkStateChanged)
    Q_PROPERTY(QByteArray data READ read NOTIFY readyRead)

public:
    // Fixed to int, so that a number beyond csIdle, which onHandleConnectionState refuses,
    // is still a value of the type.
    enum ConnectionState : int {
        csDisconnected = 0,
        csConnectPending = 1,
        csGattConnected = 2,
        csSetMtu = 3,
        csServicesDiscovered = 4,
        csTxMtuSubscribed = 5,
        csTxSubscribed = 6,
        csTxCreditsSubscribed = 7,
        csGrantCredits = 8,
        csWaitTxCredits = 9,
        csConnected = 10,
        csDisconnectPending = 11,
        csCallFailed = 12,
        csPairingRequest = 13,
        csCallRetry = 14,
        csIdle = 15
    };
    Q_ENUM(ConnectionState)

    static constexpr int FrameSize = 20;
    static constexpr int FullGrant = 245;
    static constexpr int RenewalThreshold = 32;
    static constexpr int SendRetryMs = 10;

    terminalIO(QString name, QBluetoothDeviceInfo info);
    ~terminalIO() override;

    QByteArray read();
    int linkStatus() const;
    ConnectionState connectionState() const { return mConnectionState; }
    void initialize();
    void setConnected(bool connected);
    void setReady(bool ready);
    void grantLocalCredits(uchar credits);
    void onCreditsRxEmpty();
    void grantLocalMtu();
    void dumpParameters();

    // Read-outs for the diagnostics and the tests.
    int remoteCredits() const { return mRemoteCredits; }
    int localCredit() const { return mLocalCredit; }
    int localCreditPending() const { return mLocalCreditPending; }
    int queuedFrames();
    bool isReady() const { return mReadyState; }
    bool txMtuSubscribed() const { return mTxMtuSubscribed; }
    bool txCreditsSubscribed() const { return mTxCreditsSubscribed; }
    bool txSubscribed() const { return mTxSubscribed; }
    Device *device() const { return mDevice; }

    // The value's bytes read as one unsigned number, most significant byte first; values
    // longer than eight bytes count as the largest number.
    static quint64 valueNumber(const QByteArray &value);

signals:
    void linkStateChanged(int status);
    void readyRead();
    void readyLink();
    void rssiValueChanged(int rssi);
    void error(QString szMessage);
    void finished();

public slots:
    void doWork();
    void close();
    int write(QByteArray rgBuffer);
    void connectDevice();
    void test();
    void pop();

protected slots:
    QString characteristicsName(QBluetoothUuid uuid);
    bool compareResult(QByteArray data);

private slots:
    void onHandleConnectionState(terminalIO::ConnectionState nextState);
    void handleConnectionError(bool disconnectRequired, QString message);
    void onConnectionStateChanged(QLowEnergyController::ControllerState state);
    void onServiceStateChanged(QLowEnergyService::ServiceState state);
    void onServiceError();
    void onDescriptorWrite(QLowEnergyCharacteristic c, QBluetoothUuid uuid, QByteArray data);
    void receive(QLowEnergyCharacteristic c, QBluetoothUuid uuid, QByteArray data);
    int send();
    void receiveData(QLowEnergyCharacteristic c, QBluetoothUuid uuid, QByteArray data);
    void onRxCredits(int status);
    void monitoring(bool status);
    void disconnection();
    void terminateConnection();

private:
    // One frame of the send queue; a frame of a session-password request is never logged.
    struct Frame
    {
        QByteArray bytes;
        bool secret = false;
    };

    int sendQueued(); // with mSendMutex held
    void addRemoteCredits(quint64 credits);
    void receiveTxData(const QByteArray &data);
    void subscriptionEvent(const QString &caseText, bool *flag, quint64 value, const QBluetoothUuid &uuid);

    QBluetoothDeviceInfo mDeviceInfo;
    Device *mDevice = nullptr;
    QString mName;
    std::atomic<ConnectionState> mConnectionState {csDisconnected};
    bool mReadyState = false;
    int mControllerState = 0;
    bool mConnected = false;
    bool mTxMtuSubscribed = false;
    bool mTxCreditsSubscribed = false;
    bool mTxSubscribed = false;
    bool mIsCallRetry = false;
    int mLastRssi = 0;
    int mRssiDelay = 0;
    QTimer *mSendTimer = nullptr;
    bool mRssiPending = false;
    int mCallCount = 0;
    int mRemoteCredits = 0;
    int mLocalCredit = 0;
    int mLocalCreditPending = FullGrant;
    int mMaxLocalCredits = FullGrant;
    int mMinLocalCredits = RenewalThreshold;
    int mMaxFrameSize = FrameSize;
    quint16 mRemoteUartMtuSize = FrameSize;
    quint16 mLocalUartMtuSize = FrameSize;
    QStringList mPendingLines;
    QByteArray mExpectedAnswer;
    QElapsedTimer mMonitorTimer;
    QMutex mSendMutex;
    std::deque<Frame> mSendQueue; // taken from the front frame by frame
    QMutex mReceiveMutex;
    QByteArray mReceiveBuffer;

    bool mClosing = false;
    bool mFinished = false;
    SessionPasswordMask mConfirmationMask;
};

Q_DECLARE_METATYPE(terminalIO::ConnectionState)
