/*
 * Runs the byte link to one sign over a Device. doWork() creates the Device, connects its signals
 * and opens it; the connection states then run up to csTxSubscribed, where readyLink is emitted.
 * Outgoing bytes are cut into frames and queued, and a frame leaves for one remote credit;
 * incoming data gathers in a buffer that read() empties. One mutex guards the send queue and
 * another the receive buffer. close() stops new writes first, and the end is reported by
 * finished().
 */
#include "terminalio.h"

#include "app/core/clock.h"
#include "device.h"
#include "uartidentifiers.h"

#include <QDebug>
#include <QFile>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QTimer>

#include <limits>

namespace {
// Relative to the working directory of the process; monitoring() overwrites it at each stop.
const char ReceiveFile[] = "./receive.txt";

QString hexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

const char *stateText(int state)
{
    // Indexed by the state's number, so the order must follow ConnectionState with csIdle last. A
    // state added there needs its text at the same place here.
    static const char *const texts[] = {
        " : csDisconnected",       " : csConnectPending", " : csGattConnected",       " : csSetMtu",
        " : csServicesDiscovered", " : csTxMtuSubscribed", " : csTxSubscribed",       " : csTxCreditsSubscribed",
        " : csGrantCredits",       " : csWaitTxCredits",  " : csConnected",           " : csDisconnectPending",
        " : csCallFailed",         " : csPairingRequest", " : csCallRetry",           "To be implemented : csIdle"};
    return state >= 0 && state <= terminalIO::csIdle ? texts[state] : "";
}

QString padded(const char *name)
{
    // Pads to 27 columns so that the equals signs line up; a longer name is kept whole.
    return QString::fromLatin1(name).leftJustified(27) + QLatin1Char('=');
}
} // namespace

// Prepares the values only. The Device and the send timer are made in doWork(), so write() refuses
// with -1 until then.
terminalIO::terminalIO(QString name, QBluetoothDeviceInfo info) : mDeviceInfo(info), mName(name)
{
    // Needed for the state type to travel in queued signals between threads.
    qRegisterMetaType<terminalIO::ConnectionState>();
    qDebug() << "Device=" << mName << "Creating terminalIO object";
    initialize();
    mTxMtuSubscribed = false;
    mTxCreditsSubscribed = false;
    mTxSubscribed = false;
}

terminalIO::~terminalIO()
{
    qDebug() << "device=" << mName << "releasing object";
    delete mDevice;
    delete mSendTimer;
}

// Puts the link's own values back to their start, from the constructor and after an error that
// needs no disconnection. Queued frames and unread bytes are dropped. mDevice, mClosing and
// mFinished are left alone, so a link that was closed keeps refusing writes.
void terminalIO::initialize()
{
    qDebug() << "Initializing terminalIO structures";
    mConnectionState = csDisconnected;
    setConnected(false);
    {
        QMutexLocker lock(&mReceiveMutex);
        mReceiveBuffer.clear();
    }
    {
        QMutexLocker lock(&mSendMutex);
        mSendQueue.clear();
    }
    mCallCount = 0;
    mLastRssi = 0;
    mTxMtuSubscribed = mTxCreditsSubscribed = mTxSubscribed = mIsCallRetry = false;
    mRemoteUartMtuSize = mLocalUartMtuSize = FrameSize;
    mMaxLocalCredits = FullGrant;
    mMinLocalCredits = RenewalThreshold;
    mLocalCreditPending = FullGrant;
    mMaxFrameSize = FrameSize;
    mRssiPending = false;
    mRemoteCredits = 0;
    mLocalCredit = 0;
    dumpParameters();
}

// Runs on the link's thread and returns once the blocking open() has ended.
void terminalIO::doWork()
{
    // Created here and not in the constructor, because a QObject belongs to the thread that
    // creates it: the Device and the timer must live where their events are handled.
    mDevice = new Device(&mDeviceInfo);
    mDevice->setPendingRxCredits(0);
    // The credit limits must be in place before connectDevice(), since opening the Device makes
    // the first grant.
    mDevice->setMaxRxCredits(FullGrant);
    mDevice->setMinRxCredits(RenewalThreshold);
    mDevice->setDataUuid(UART_TX_UUID);
    qDebug() << "Device=" << mName << "Start thread";
    mSendTimer = new QTimer;
    mSendTimer->setSingleShot(true);
    connect(mSendTimer, &QTimer::timeout, this, &terminalIO::send);
    // Has to come before connectDevice(), which can already set the ready state while it runs.
    setReady(false);
    connectDevice();
    qDebug() << "Device=" << mName << "End thread";
}

// Connects the Device's signals before the state machine opens it: open() spins the thread's
// events, and signals emitted during that wait would otherwise be lost.
void terminalIO::connectDevice()
{
    qDebug() << "Device=" << mName << "Establishing connection";
    if (mDevice) {
        connect(mDevice, &Device::serviceState, this, &terminalIO::onServiceStateChanged);
        connect(mDevice, &Device::descrDataReceived, this, &terminalIO::onDescriptorWrite);
        connect(mDevice, &Device::dataReceived, this, &terminalIO::receive);
        connect(mDevice, &Device::dataReady, this, &terminalIO::receiveData);
        connect(mDevice, &Device::creditsRxEmpty, this, &terminalIO::onCreditsRxEmpty);
        connect(mDevice, &Device::transfertStatus, this, &terminalIO::monitoring);
        connect(mDevice, &Device::devDisconnected, this, &terminalIO::disconnection);
        // Without local credits the sign can send nothing more, so this is handled as an error
        // that ends the link.
        connect(mDevice, &Device::portError, this, [this] {
            handleConnectionError(true, QStringLiteral("Local credits no longer granted"));
        });
        // The Device has discovered and subscribed by now, so the state machine can enter at
        // csServicesDiscovered and run through the subscription states.
        connect(mDevice, &Device::connected, this, [this] {
            qInfo() << "Completing connection parameters";
            onHandleConnectionState(csServicesDiscovered);
        });
    }
    onHandleConnectionState(csConnectPending);
}

// Reduces the states to four numbers: 0 disconnected, 1 under way, 2 connected, 3 closing. The
// last three match what linkStateChanged() carries. States without a case of their own count as 1,
// csCallFailed included.
int terminalIO::linkStatus() const
{
    switch (mConnectionState.load()) {
    case csDisconnected:
        return 0;
    case csConnected:
        return 2;
    case csDisconnectPending:
        return 3;
    default:
        return 1;
    }
}

// Stores the state and does the work of entering it, which may enter further states by recursion.
// From csServicesDiscovered one call passes csTxMtuSubscribed and csTxCreditsSubscribed and ends
// in csTxSubscribed. Since the state is stored first, the innermost call decides the value that
// remains.
void terminalIO::onHandleConnectionState(terminalIO::ConnectionState nextState)
{
    mConnectionState = nextState;
    if (int(nextState) < 0 || int(nextState) > csIdle)
        return;
    if (nextState == csConnectPending)
        qDebug() << "State machine > " << stateText(nextState) << " mCall=" << mCallCount;
    else if (nextState == csIdle)
        qDebug() << stateText(nextState);
    else
        qDebug() << "State machine > " << stateText(nextState);

    switch (nextState) {
    case csDisconnected:
        mRemoteUartMtuSize = mLocalUartMtuSize = FrameSize;
        terminateConnection();
        break;
    case csConnectPending:
        // This is a warning only: the sixth attempt finds a count of 5, logs it and still goes
        // ahead.
        if (mCallCount >= 5)
            qWarning() << "Too many call retries";
        ++mCallCount;
        if (mDevice) {
            qDebug() << "Connecting to " << mName;
            // open() blocks while handlers run nested inside it, so code after this call must not
            // assume that the state is still csConnectPending.
            mDevice->open();
        } else {
            qCritical() << "Cannot create GATT instance";
            mConnectionState = csDisconnected;
        }
        emit linkStateChanged(1);
        break;
    case csGattConnected:
        // Credits belong to one connection, so counts from an earlier one must not carry over.
        mLocalCredit = 0;
        mLocalCreditPending = 0;
        mRemoteUartMtuSize = mLocalUartMtuSize = FrameSize;
        break;
    case csServicesDiscovered:
        // The Device subscribed while opening, so this state and the next two only set their flags
        // and write nothing to the sign.
        mTxMtuSubscribed = true;
        qDebug() << "Already subscribed to TX MTU - Skip";
        onHandleConnectionState(csTxMtuSubscribed);
        break;
    case csTxMtuSubscribed:
        mTxCreditsSubscribed = true;
        qDebug() << "Already subscribed to TX credits - Skip";
        onHandleConnectionState(csTxCreditsSubscribed);
        break;
    case csTxCreditsSubscribed:
        mTxSubscribed = true;
        qDebug() << "Already subscribed to TX - skip";
        onHandleConnectionState(csTxSubscribed);
        break;
    case csTxSubscribed:
        // Announces the link as ready. csConnected is entered separately, from onDescriptorWrite()
        // or onRxCredits().
        setReady(true);
        break;
    case csGrantCredits:
        grantLocalMtu();
        break;
    case csConnected:
        if (mDevice)
            mDevice->setDataUuid(UART_TX_UUID);
        emit linkStateChanged(2);
        break;
    case csDisconnectPending:
        emit linkStateChanged(3);
        break;
    case csCallFailed:
        terminateConnection();
        break;
    case csCallRetry:
        terminateConnection();
        mIsCallRetry = true;
        break;
    case csSetMtu:
    case csWaitTxCredits:
    case csPairingRequest:
    case csIdle:
        break;
    }
}

// Cuts the bytes into frames, queues them and sends what the credits allow. Returns the full size
// once the bytes are queued, even if none has left yet, or -1 when refused. With 20-byte frames,
// 45 bytes become frames of 20, 20 and 5; an empty buffer queues nothing and returns 0.
int terminalIO::write(QByteArray rgBuffer)
{
    QMutexLocker lock(&mSendMutex);
    // Tested under the mutex that close() holds while setting mClosing, so no frame is queued
    // after closing has begun.
    if (mClosing || !mDevice) {
        qCritical() << "Device=" << mName << "Write refused: the link is not open - [Abort]";
        return -1;
    }
    // Judged on the whole buffer before it is cut: a single frame may hold part of the password
    // without the command word. All frames of the buffer share the mark.
    const bool secret = SessionPasswordMask::carriesRequest(rgBuffer);
    for (int at = 0; at < rgBuffer.size(); at += FrameSize)
        mSendQueue.push_back(Frame {rgBuffer.mid(at, FrameSize), secret});
    // The mutex is already held here, hence sendQueued() and not send().
    sendQueued();
    // Frames left for lack of credits go out as credits arrive: every byte given is taken.
    return rgBuffer.size();
}

int terminalIO::send()
{
    QMutexLocker lock(&mSendMutex);
    return sendQueued();
}

// Sends queued frames while remote credits last. The caller must hold mSendMutex. Returns the
// bytes handed to the Device, which is 0 for an empty queue, a missing Device or a pending grant.
int terminalIO::sendQueued()
{
    // A retry still waiting is replaced by this pass, which starts the timer again if it is
    // blocked too.
    if (mSendTimer)
        mSendTimer->stop();
    if (mSendQueue.empty() || !mDevice)
        return 0;
    // No frame leaves while a grant of local credits waits for its confirmation; the
    // queue is kept and tried again shortly.
    if (mDevice->pendingRxCredits() > 0) {
        qDebug() << "Send blocked for 10 ms. remoteCredits=" << mRemoteCredits << "localCredit=" << mDevice->rxCredits()
                 << "pendingLocalCredit=" << mDevice->pendingRxCredits();
        // The timer is single-shot and calls send(), so the attempts repeat until the grant is no
        // longer pending.
        if (mSendTimer)
            mSendTimer->start(VyrClock::delay(SendRetryMs));
        return 0;
    }
    int sent = 0;
    // A frame costs one credit whatever its length. With 2 credits and 3 frames, two leave and the
    // third stays queued until receive() adds credits.
    while (mRemoteCredits > 0 && !mSendQueue.empty()) {
        --mRemoteCredits;
        const Frame frame = std::move(mSendQueue.front());
        mSendQueue.pop_front();
        sent += frame.bytes.size();
        // The mark was set in write(), so a frame holding just a piece of the password is kept out
        // of the log as well.
        const QString text = frame.secret ? QStringLiteral("SBTPW") : QString::fromUtf8(frame.bytes);
        qDebug() << "Send=[" << text << "]" << frame.bytes.size() << "remoteCredits=" << mRemoteCredits << "localCredit"
                 << mDevice->rxCredits();
        // Written without response; the remote credits pace the frames instead.
        mDevice->setUartCharacteristic(UART_SERVICE_NAME, UART_RX_UUID, frame.bytes, false);
    }
    if (!mSendQueue.empty())
        qCritical() << "Remaining characters in fifo : " << int(mSendQueue.size());
    return sent;
}

int terminalIO::queuedFrames()
{
    QMutexLocker lock(&mSendMutex);
    return int(mSendQueue.size());
}

// Reads the bytes with the most significant first: 01 02 gives 258, and no bytes give 0. More than
// 8 bytes do not fit and give the largest number, which receive() cuts to 0xffff for the local
// size and to 255 for local credits.
quint64 terminalIO::valueNumber(const QByteArray &value)
{
    if (value.size() > 8)
        return std::numeric_limits<quint64>::max();
    quint64 number = 0;
    for (char byte : value)
        number = (number << 8) | quint8(byte);
    return number;
}

// receive() calls this with mSendMutex held, as sendQueued() spends the same count.
void terminalIO::addRemoteCredits(quint64 credits)
{
    // A peer's count never pushes the total past what an int holds.
    const quint64 total = quint64(mRemoteCredits) + credits;
    mRemoteCredits = int(qMin<quint64>(total, quint64(std::numeric_limits<int>::max())));
}

// Sorts what the Device reports by UUID: data goes to the buffer, counts and sizes update the
// link's values, and a confirmed data write is just logged.
void terminalIO::receive(QLowEnergyCharacteristic c, QBluetoothUuid uuid, QByteArray data)
{
    Q_UNUSED(c)
    const QString role = characteristicsName(uuid);
    if (uuid == UART_TX_UUID) {
        receiveTxData(data);
    } else if (uuid == UART_TX_CREDITS) {
        qDebug() << ">> EVENT onDescriptorMisc: " << role << " data=[" << hexText(data) << "]";
        const quint64 credits = valueNumber(data);
        qInfo() << "Device=" << mName << "New remote credit received=" << credits;
        qDebug() << "Current remoteCredits count=" << mRemoteCredits << "new credits=" << credits;
        {
            // Held over the addition and the sending, so a write() from another thread cannot come
            // between them.
            QMutexLocker lock(&mSendMutex);
            addRemoteCredits(credits);
            qDebug() << "New remoteCredits count=" << mRemoteCredits;
            if (!mDevice)
                qCritical() << " Unable to send credits";
            // Frames that waited for credits leave now: nothing else would send the end of
            // a request.
            if (!mSendQueue.empty())
                sendQueued();
        }
        dumpParameters();
        mTxCreditsSubscribed = true;
    } else if (uuid == UART_TX_MTU) {
        qInfo() << "Device=" << mName << ">> EVENT onDescriptorMisc: " << role << " subscribed - [Ok]"
                << " data=[" << hexText(data) << "]";
        // The size is the first byte alone, so 14 in hexadecimal means 20; an empty value leaves
        // the size as it was.
        if (!data.isEmpty())
            mRemoteUartMtuSize = quint8(data.at(0));
        dumpParameters();
        mTxMtuSubscribed = true;
    } else if (uuid == UART_RX_MTU) {
        qInfo() << "Device=" << mName << ">> EVENT onDescriptorMisc: " << role << " subscribed - [Ok]"
                << " data=[" << hexText(data) << "]";
        mLocalUartMtuSize = quint16(qMin<quint64>(valueNumber(data), 0xffff));
        dumpParameters();
    } else if (uuid == UART_RX_CREDITS) {
        qDebug() << "Device=" << mName << ">> EVENT onDescriptorMisc: UART RX Credit data=[" << hexText(data) << "]";
        const int device = mDevice ? mDevice->rxCredits() : 0;
        // The reported credits, at most 255, are added to those the Device still counts: 3 left
        // and a value of 20 in hexadecimal give 35.
        mLocalCredit = int(qMin<quint64>(valueNumber(data), 255)) + device;
        mLocalCreditPending = 0;
        if (mDevice) {
            mDevice->setRxCredits(mLocalCredit);
            // sendQueued() holds frames back while this count is above 0, so clearing it lets them
            // go again.
            mDevice->setPendingRxCredits(0);
        }
    } else if (uuid == UART_RX_UUID) {
        // This mask remembers the previous write, so it is kept for the confirmations alone and
        // must see them in order.
        qDebug() << "Device=" << mName << ">> EVENT onDescriptorMisc: " << role << "Receive=["
                 << mConfirmationMask.writeText(data) << "]";
    } else {
        qWarning() << "Device=" << mName << ">> EVENT onDescriptorMisc:  Unhandled event " << uuid << "?"
                   << " data=[" << hexText(data) << "]";
    }
}

void terminalIO::receiveTxData(const QByteArray &data)
{
    QMutexLocker lock(&mReceiveMutex);
    // Appended, because one answer can arrive in several notifications.
    mReceiveBuffer.append(data);
    qDebug() << "Device=" << mName << "Receive length=" << mReceiveBuffer.size() << "localCredit="
             << (mDevice ? mDevice->rxCredits() : 0);
    emit readyRead();
}

// Takes a block the Device has gathered. It drops one closing carriage return and replaces the
// buffer instead of adding to it, so "OK" with its carriage return is read as "OK".
void terminalIO::receiveData(QLowEnergyCharacteristic c, QBluetoothUuid uuid, QByteArray data)
{
    Q_UNUSED(c)
    if (uuid != UART_TX_UUID) {
        qWarning() << "Device=" << mName << ">> DATA blocked - unexpected characteristics " << characteristicsName(uuid);
        return;
    }
    qDebug() << ">> DATA " << characteristicsName(uuid) << " Receive=[" << SessionPasswordMask::blockText(data) << "] ";
    if (data.endsWith('\r'))
        data.chop(1);
    {
        QMutexLocker lock(&mReceiveMutex);
        mReceiveBuffer = data;
    }
    emit readyRead();
}

// Hands over the whole buffer and leaves it empty in one step under the mutex, so bytes arriving
// meanwhile wait for the next call. Returns an empty array when there is nothing.
QByteArray terminalIO::read()
{
    QMutexLocker lock(&mReceiveMutex);
    QByteArray bytes;
    bytes.swap(mReceiveBuffer);
    return bytes;
}

// Keeps the subscription flag in step with a confirmed descriptor write, where a value other than
// 0 means subscribed. Unsubscribing runs as a chain: the confirmation for UART_TX_MTU disables
// UART_TX_UUID, and the confirmation of that write comes back here and disables UART_TX_CREDITS.
void terminalIO::subscriptionEvent(const QString &caseText, bool *flag, quint64 value, const QBluetoothUuid &uuid)
{
    if (value != 0 && !*flag) {
        *flag = true;
        qInfo() << caseText << " subscribed - [Ok]";
    } else if (value != 0) {
        qWarning() << caseText << " already subscribed - [Ok]";
    } else {
        *flag = false;
        qInfo() << caseText << " unsubscribed - [Ok]";
        if (uuid == UART_TX_UUID) {
            qDebug() << "Device=" << mName << ">> " << "terminalIO::unsubscribeTxCredits";
            if (mDevice)
                mDevice->setUartDescriptor(UART_SERVICE_NAME, UART_TX_CREDITS, UART_CCCD_DISABLE);
        } else if (uuid == UART_TX_MTU) {
            qDebug() << "Device=" << mName << ">> " << "terminalIO::unsubscribeTx";
            if (mDevice)
                mDevice->setUartDescriptor(UART_SERVICE_NAME, UART_TX_UUID, UART_CCCD_DISABLE);
        }
        return;
    }
    // Reached by a first and by a repeated subscription. From this state the machine runs on to
    // csTxSubscribed and signals readiness.
    if (uuid == UART_TX_MTU)
        onHandleConnectionState(csTxMtuSubscribed);
}

void terminalIO::onDescriptorWrite(QLowEnergyCharacteristic c, QBluetoothUuid uuid, QByteArray data)
{
    Q_UNUSED(c)
    const QString role = characteristicsName(uuid);
    qDebug() << "Device=" << mName << ">> EVENT onDescriptorWrite: " << role << " Data=[" << hexText(data) << "]";
    // For the subscriptions it matters only whether this is 0: the bytes 01 00 are read as 256 and
    // count as subscribed.
    const quint64 value = valueNumber(data);
    const QString caseText = QStringLiteral("Device= %1 >> EVENT onDescriptorWrite: %2").arg(mName, role);
    if (uuid == UART_TX_UUID) {
        subscriptionEvent(caseText, &mTxSubscribed, value, uuid);
    } else if (uuid == UART_RX_UUID) {
        qDebug() << caseText << "[Ok]";
    } else if (uuid == UART_TX_MTU) {
        subscriptionEvent(caseText, &mTxMtuSubscribed, value, uuid);
    } else if (uuid == UART_RX_MTU) {
        qDebug() << caseText << "[Ok]";
        onHandleConnectionState(csConnected);
    } else if (uuid == UART_TX_CREDITS) {
        subscriptionEvent(caseText, &mTxCreditsSubscribed, value, uuid);
    } else if (uuid == UART_RX_CREDITS) {
        qDebug() << caseText << "[Ok]";
        // A confirmation arriving on a connected link must not take it back to csTxSubscribed,
        // which linkStatus() would show as 1 instead of 2.
        if (mConnectionState != csConnected)
            onHandleConnectionState(csTxSubscribed);
    } else {
        qWarning() << "Device=" << mName << ">> EVENT onDescriptorWrite: Unhandled event " << uuid << "?";
    }
}

// Asks the Device for a new grant of local credits, one at a time: while an earlier grant is
// pending the request is dropped, not queued.
void terminalIO::grantLocalCredits(uchar credits)
{
    qDebug() << "Device=" << mName << "Grant local credits" << credits;
    if (!mDevice)
        return;
    if (mDevice->pendingRxCredits() > 0) {
        qDebug() << "Device=" << mName << ">> granting credits=" << credits
                 << " Ignored, Pending request=" << mLocalCreditPending;
        return;
    }
    mDevice->setPendingRxCredits(0);
    mDevice->setMaxRxCredits(FullGrant);
    mDevice->setMinRxCredits(RenewalThreshold);
    mDevice->grantRxCredits(credits);
    // Read back after the call, so it shows what the Device still has pending and not what was
    // asked for.
    mLocalCreditPending = mDevice->pendingRxCredits();
    qDebug() << "Device=" << mName << ">> granting initial credits=" << credits;
}

void terminalIO::onCreditsRxEmpty()
{
    qDebug() << "Out of local credits";
    grantLocalCredits(FullGrant);
}

// Answers the sign's frame size with the same size as our own, so both directions use one value.
void terminalIO::grantLocalMtu()
{
    qDebug() << "Device=" << mName << "grantLocalMtu";
    // The characteristic takes a single byte, so the low 8 bits are sent: 20 goes out as 14 in
    // hexadecimal.
    const quint8 size = quint8(mRemoteUartMtuSize & 0xff);
    qDebug() << "Device=" << mName << "grantLocalMtu : Remote Uart Mtu Size=" << size;
    const QByteArray value(1, char(size));
    qDebug() << "Device=" << mName << "grantLocalMtu : New value=" << hexText(value);
    if (mDevice)
        mDevice->setUartCharacteristic(UART_SERVICE_NAME, UART_RX_MTU, value, true);
    // Assumed before the write is confirmed; receive() sets it again from the value that comes
    // back for UART_RX_MTU.
    mLocalUartMtuSize = mRemoteUartMtuSize;
    dumpParameters();
}

// Leaves csTxSubscribed according to the remote credits: with some the link is connected, with
// none it waits for them. In other states the call does nothing.
void terminalIO::onRxCredits(int status)
{
    Q_UNUSED(status)
    if (mConnectionState != csTxSubscribed)
        return;
    if (mRemoteCredits != 0) {
        qDebug() << "* TODO REMOVE :: csConnected - to verify";
        onHandleConnectionState(csConnected);
    } else {
        qDebug() << "* TODO REMOVE :: csWaitTxCredits- to verify";
        onHandleConnectionState(csWaitTxCredits);
    }
}

// Ends the link through csCallFailed, or merely resets the local values when no disconnection is
// needed. The error signal comes last, so its receivers find the state already changed.
void terminalIO::handleConnectionError(bool disconnectRequired, QString message)
{
    qCritical() << "handleConnectionError " << message << "Disconnect required=" << disconnectRequired;
    if (disconnectRequired)
        onHandleConnectionState(csCallFailed);
    else
        initialize();
    qDebug() << "Notifying upper layer of" << message;
    emit error(message);
}

// Ends the link only when the error meets a subscription step whose flag is still unset; other
// errors are logged and the link goes on.
void terminalIO::onServiceError()
{
    const ConnectionState state = mConnectionState;
    qCritical() << "Service level error encountered m_state=" << int(state);
    if (state == csServicesDiscovered) {
        if (!mTxMtuSubscribed)
            handleConnectionError(true, QStringLiteral("Subscribe to TX MTU failed"));
    } else if (state == csTxCreditsSubscribed) {
        if (!mTxCreditsSubscribed)
            handleConnectionError(true, QStringLiteral("Subscribe to TX credits failed"));
    } else {
        qDebug() << "device=" << mName << "terminalIO::onServiceError" << "Misc error ignored";
    }
}

void terminalIO::onConnectionStateChanged(QLowEnergyController::ControllerState state)
{
    mControllerState = state;
    // Indexed by Qt's ControllerState, from UnconnectedState at 0 to AdvertisingState at 6, so the
    // order must stay.
    static const char *const texts[] = {
        ">> ConnectionState : Unconnected state", ">> ConnectionState : ConnectingState",
        ">> ConnectionState : ConnectedState",    ">> ConnectionState : DiscoveringState",
        ">> ConnectionState : DiscoveredState",   ">> ConnectionState : ClosingState",
        ">> ConnectionState : AdvertisingState"};
    if (int(state) >= 0 && int(state) <= QLowEnergyController::AdvertisingState)
        qDebug() << "device=" << mName << texts[state];
    else
        qDebug() << "device=" << mName << ">> ConnectionState : Unknown state" << state;
    if (state == QLowEnergyController::UnconnectedState) {
        // Clears the flag only; finished() comes from disconnection().
        setConnected(false);
    } else if (state == QLowEnergyController::ConnectedState) {
        setConnected(true);
        onHandleConnectionState(csGattConnected);
    }
}

void terminalIO::onServiceStateChanged(QLowEnergyService::ServiceState state)
{
    qDebug() << ">> Service LEVEL :" << state;
    qDebug() << "device=" << mName << ">> Service State=" << state;
    const QMetaEnum names = QMetaEnum::fromType<QLowEnergyService::ServiceState>();
    qDebug() << "device=" << mName
             << QStringLiteral(">>> Service LEVEL : %1 (state=%2)").arg(QString::fromLatin1(names.valueToKey(state))).arg(int(state));
    // Of the service states, only finished discovery moves the connection forward.
    if (state == QLowEnergyService::ServiceDiscovered)
        onHandleConnectionState(csServicesDiscovered);
}

// With true, starts the time measurement. With false, logs the time and writes the unread bytes to
// the file, replacing its earlier content.
void terminalIO::monitoring(bool status)
{
    qDebug() << "terminalIO::monitoring" << " Status=" << status;
    if (status) {
        mMonitorTimer.start();
        qDebug() << ">> Monitor start";
        return;
    }
    qDebug() << ">> Monitor stop. Total time=" << (mMonitorTimer.isValid() ? mMonitorTimer.elapsed() : 0);
    QMutexLocker lock(&mReceiveMutex);
    QFile file(QString::fromLatin1(ReceiveFile));
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        qCritical() << " Cannot write to " << file.fileName() << " Error=" << file.errorString();
        return;
    }
    // A session password the sign echoed never reaches the file.
    const QByteArray bytes = SessionPasswordMask::withoutRequests(mReceiveBuffer);
    // A failed write or flush returns with the receive buffer untouched, so its bytes can still be
    // read; it is cleared only after the file is complete.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        qCritical() << " Cannot write to " << file.fileName() << " Error=" << file.errorString();
        return;
    }
    file.close();
    mReceiveBuffer.clear();
}

// Shuts the link down in a fixed order: refuse new writes, save unread bytes, remove the timer,
// disconnect. It must run on the timer's thread, because Qt cannot stop a timer from another one.
void terminalIO::close()
{
    qDebug() << "device=" << mName << "Closing connection [Start]";
    {
        QMutexLocker lock(&mSendMutex);
        mClosing = true;
    }
    int unread = 0;
    {
        QMutexLocker lock(&mReceiveMutex);
        unread = mReceiveBuffer.size();
    }
    if (unread > 0) {
        qWarning() << "device=" << mName << "Data loss : " << unread << "bytes not yet transmitted [Ok]";
        // The mutex was released above because monitoring() takes it itself.
        monitoring(false);
    }
    if (mSendTimer) {
        mSendTimer->stop();
        mSendTimer->disconnect();
        delete mSendTimer;
        // sendQueued() tests this pointer, so a late call finds no timer instead of a deleted one.
        mSendTimer = nullptr;
    }
    // With a Device, its devDisconnected signal leads to disconnection(). Without one no such
    // signal would come, so finished() has to be brought about directly.
    if (mDevice)
        terminateConnection();
    else
        disconnection();
}

void terminalIO::terminateConnection()
{
    qDebug() << "Terminating connection...";
    if (mDevice) {
        qDebug() << "disconnecting device connection...";
        mDevice->disconnectFromDevice();
    }
}

void terminalIO::disconnection()
{
    qDebug() << "Device=" << mName << "Device disconnected";
    setConnected(false);
    // The Device may report one loss twice (an error, then the controller's state).
    if (mFinished)
        return;
    // Set before the signal, so a call made from a receiver of finished() returns early.
    mFinished = true;
    emit finished();
}

void terminalIO::setConnected(bool connected)
{
    qDebug() << "Device=" << mName << "connected=" << connected;
    mConnected = connected;
}

// Emits readyLink at each call with true, not just on a change, so receivers must cope with
// repeats.
void terminalIO::setReady(bool ready)
{
    mReadyState = ready;
    qDebug() << "Device=" << mName << "ready_state=" << ready;
    if (ready) {
        dumpParameters();
        emit readyLink();
    }
}

void terminalIO::dumpParameters()
{
    qDebug() << "Current parameters----------";
    // The padded names are QString objects, which qDebug() would otherwise print in quotes.
    qDebug().noquote() << padded("mTxMtuSubscribed") << mTxMtuSubscribed;
    qDebug().noquote() << padded("mTxCreditsSubscribed") << mTxCreditsSubscribed;
    qDebug().noquote() << padded("mTxSubscribed") << mTxSubscribed;
    qDebug().noquote() << padded("mIsCallRetry") << mIsCallRetry;
    qDebug().noquote() << padded("mLastRssi") << mLastRssi;
    qDebug().noquote() << padded("mRssiDelay") << mRssiDelay;
    qDebug().noquote() << padded("mRssiPending") << mRssiPending;
    qDebug().noquote() << padded("mCallCount") << mCallCount;
    qDebug().noquote() << padded("mLocalCredit") << mLocalCredit;
    qDebug().noquote() << padded("mLocalCreditPending") << mLocalCreditPending;
    qDebug().noquote() << padded("mRemoteCredits") << mRemoteCredits;
    qDebug().noquote() << padded("mMaxLocalCredits") << mMaxLocalCredits;
    qDebug().noquote() << padded("mMinLocalCredits") << mMinLocalCredits;
    qDebug().noquote() << padded("mMaxFrameSize") << mMaxFrameSize;
    qDebug().noquote() << padded("mRemoteUartMtuSize") << mRemoteUartMtuSize;
    qDebug().noquote() << padded("mLocalUartMtuSize") << mLocalUartMtuSize;
    qDebug() << "----------------------------";
}

QString terminalIO::characteristicsName(QBluetoothUuid uuid)
{
    return uartRoleText(uuid);
}

void terminalIO::test()
{
    qDebug() << "* START TEST *";
    write(QByteArrayLiteral("STATS-SMN-0204800\r"));
}

// Sends one waiting line per call. A line without a closing line feed gets a carriage return and
// line feed; one that has it goes out unchanged. The line leaves the list whatever write()
// returns.
void terminalIO::pop()
{
    if (mPendingLines.isEmpty())
        return;
    QString line = mPendingLines.takeFirst();
    if (!line.endsWith(QLatin1Char('\n')))
        line += QStringLiteral("\r\n");
    write(line.toLatin1());
}

bool terminalIO::compareResult(QByteArray data)
{
    qDebug() << "Compare " << hexText(data) << " with " << hexText(mExpectedAnswer);
    // Compares byte by byte, so a trailing carriage return in just one of the two makes the test
    // fail.
    const bool equal = data == mExpectedAnswer;
    if (equal)
        qDebug() << "Test " << hexText(data) << "[Ok]";
    else
        qCritical() << "Test " << hexText(data) << "[Failed]";
    return equal;
}
