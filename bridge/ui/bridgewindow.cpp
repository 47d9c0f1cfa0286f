/*
 * Relays packets between the session with vyrcom and one Bluetooth LE link, on the window's
 * thread, while the link works on a thread of its own. Orders arrive in transmitPacket(); data
 * goes on through writeMultiple() and linkWrite(), and the sign's bytes return through
 * receiveData(). The link's signals reach the window as queued events, so opening and closing poll
 * mOperationDone and mErrorOccurred while processing events; other slots can therefore run inside
 * those waits. Once the event loop has returned, endLinkThreads() must run before the window is
 * destroyed.
 */
#include "bridgewindow.h"

#include "app/core/clock.h"
#include "bridgesession.h"
#include "console.h"
#include "linkcall.h"
#include "sessionpasswordmask.h"
#include "terminalio.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <unistd.h>

// All three go out as packets of type Open, so the text alone tells the receiver which outcome it
// is.
const char MainWindow::LinkConnected[] = "CONNECTED";
const char MainWindow::LinkFailed[] = "DISCONNECTED - an error occurred";
const char MainWindow::LinkLost[] = "DISCONNECTED - link lost";

namespace {
const int OpenWaitMs = 10000;
const int CloseWaitMs = 10000;
const int StepMs = 100;
const int QuitPauseMs = 500;
// A link call waits at most this long to start on the link's thread (its Device may be
// inside a blocking wait that processes events only every 10 ms).
const int LinkCallMs = 5000;
// Longest a link thread may still need at the end: a Device open inside its waits.
const int ThreadEndMs = 40000;

// What the consoles and the log lines show of bytes to or from the sign.
QString shownHex(const QByteArray &bytes)
{
    // Only what is displayed is replaced; the bytes sent on are the caller's own. Without a
    // password request, the two bytes 0x02 0x41 show as "02 41".
    return SessionPasswordMask::carriesRequest(bytes) ? SessionPasswordMask::blockText(bytes)
                                                      : QString::fromLatin1(bytes.toHex(' '));
}

QByteArray shownData(const QByteArray &bytes)
{
    return SessionPasswordMask::carriesRequest(bytes) ? SessionPasswordMask::blockText(bytes).toLatin1() : bytes;
}
} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), mUi(new Ui_MainWindow)
{
    mUi->setupUi(this);

    mStatusConsole = new Console(this);
    mUi->portsLayout->addWidget(mStatusConsole);
    mStatusConsole->setEchoEnabled(true);
    mStatusConsole->setColors(Qt::black, Qt::white);
    consoleMessage(QStringLiteral("Console initialized"));

    mDataConsole = new Console(this);
    mUi->portsLayout->addWidget(mDataConsole);
    mDataConsole->setEchoEnabled(true);
    mDataConsole->appendData(QByteArrayLiteral("Console initialized"));

    // Both consoles must exist by now, because connectToServer() reports its steps through
    // consoleMessage(), which writes to mStatusConsole without a null check.
    connectToServer();
    consoleMessage(QStringLiteral("Ready"));
}

MainWindow::~MainWindow()
{
    qDebug() << "Realeasing MainWindow object";
    delete mUi;
}

template <typename Done>
void MainWindow::waitSteps(int productionMs, Done done)
{
    QDeadlineTimer deadline(VyrClock::delay(productionMs));
    // done() is tested first, so a condition that already holds costs no wait. Nothing tells the
    // caller what ended the loop: it has to test its condition again, as closeDevice() does.
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(ulong(VyrClock::delay(StepMs)));
    }
}

void MainWindow::consoleMessage(QString text)
{
    const QString line = QStringLiteral("%1 : %2").arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss,zzz")), text);
    mStatusConsole->appendData(line.toLatin1());
}

void MainWindow::connectToServer()
{
    consoleMessage(tr("Connection to server..."));
    const QString server = BridgeSession::serverName();
    mSocket = new BridgeSession(server);
    mSocket->setParent(this);
    qInfo() << "Connected to server" << server;
    consoleMessage(QStringLiteral("Connected to server"));
    // The enum is passed on as an int because bridgewindow.h only forward-declares the session's
    // class and cannot name PacketType in the slot's signature.
    connect(mSocket, &KepInternalSocket::readyRead, this, [this](KepInternalSocket::PacketType type) {
        transmitPacket(int(type));
    });
    connect(mSocket, &BridgeSession::disconnected, this, &MainWindow::sessionTerminated);
    consoleMessage(tr("Connected to server"));
}

void MainWindow::transmitPacket(int packetType)
{
    if (!mSocket) {
        qCritical() << "No connection with server - [Ignore]";
        return;
    }
    const QByteArray payload = mSocket->payload();
    switch (packetType) {
    case KepInternalSocket::Data:
        if (mLink)
            writeMultiple(payload);
        else
            qCritical() << "No connection with device - [Ignore]";
        break;
    case KepInternalSocket::Open:
        qInfo() << "Open order" << payload;
        consoleMessage(QStringLiteral("Opening connection with device"));
        if (parseOpenOrder(payload)) {
            openDevice(mDeviceName, mDeviceAddress);
        } else {
            consoleMessage(QStringLiteral("Incorrect parameters - ignored"));
            qCritical() << "Open command ignored";
        }
        break;
    case KepInternalSocket::Close:
        qInfo() << "Close order";
        consoleMessage(QStringLiteral("Closing connection with device"));
        closeDevice(mDeviceName);
        break;
    default:
        break;
    }
}

bool MainWindow::parseOpenOrder(QByteArray payload)
{
    // Exactly one separator is accepted: "Sign|X" gives two fields, "Sign" one and "A|B|C" three.
    // Empty parts are counted too. The members change only after this check, so a malformed order
    // leaves the previous name and address in place.
    const QStringList fields = QString::fromUtf8(payload).split(QLatin1Char('|'), Qt::KeepEmptyParts);
    if (fields.size() != 2) {
        qCritical() << "Open order malformed" << payload << "- Abort";
        return false;
    }
    mDeviceName = fields.at(0);
    mDeviceAddress = fields.at(1);
    return true;
}

bool MainWindow::openDevice(QString name, QString address)
{
    consoleMessage(QStringLiteral("Establishing connection with device"));
    qDebug() << "Opening connection to device" << name << address;
    if (mLink) {
        qDebug() << "Closing previously opened connection" << mDeviceName << mDeviceAddress;
        closeDevice(mDeviceName);
    }
    mDeviceName = name;
    mDeviceAddress = address;
    mUi->gb_label_4->setText(address);
    qInfo() << "Device=" << name << "Establishing connection for device";

    const QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    if (!info.isValid()) {
        qWarning() << "Invalid Bluetooth info for device" << name << address << "- abort";
        return false;
    }

    // The link is created without a parent because Qt refuses to move an object that has one to
    // another thread. All connections are made before waitForOpen() starts the thread, so no early
    // signal is missed.
    auto *link = new terminalIO(name, info);
    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("Worker %1").arg(name));
    link->moveToThread(thread);
    mLink = link;
    mThreads << thread;
    connect(link, &terminalIO::error, this, &MainWindow::error);
    connect(thread, &QThread::started, link, &terminalIO::doWork);
    connect(link, &terminalIO::finished, this, [this, link, thread] { linkFinished(link, thread); });
    connect(thread, &QThread::finished, link, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(link, &terminalIO::linkStateChanged, this, &MainWindow::stateChanged);
    connect(link, &terminalIO::readyRead, this, &MainWindow::receiveData);
    connect(link, &terminalIO::readyLink, this, &MainWindow::operationCompleted);

    if (waitForOpen(thread)) {
        // Set only once the link is open. If the link ends earlier, linkFinished() finds
        // mLinkThread different from its thread and reports no loss, so a failed open is answered
        // once, by the LinkFailed packet below.
        mLinkThread = thread;
        mSocket->send(LinkConnected, KepInternalSocket::Open);
        qInfo() << "Device=" << name << "Establishing connection for device [Ok]";
        return true;
    }
    mSocket->send(LinkFailed, KepInternalSocket::Open);
    // The pause below processes no events and the program ends after it: the status must
    // leave now or it would be dropped with the socket.
    mSocket->socket()->flush();
    qCritical() << "Device=" << name << "Establishing connection for device [Failed]";
    QThread::msleep(ulong(VyrClock::delay(QuitPauseMs)));
    sessionTerminated();
    return false;
}

void MainWindow::linkFinished(terminalIO *link, QThread *thread)
{
    // The link is deleted when its thread ends, which this asks for: from here on the
    // window no longer reaches it.
    const bool lost = mLink == link && mLinkThread == thread && !mClosingLink;
    // A late finish of an earlier link must not clear the pointer to its successor.
    if (mLink == link)
        mLink = nullptr;
    thread->quit();
    if (!lost)
        return;
    // An open link that ends without a close order: vyrcom is told, and the session ends
    // as after a failed open, so that its port closes.
    mLinkThread = nullptr;
    qCritical() << "Device=" << mDeviceName << "link to the sign lost - reported [Abort]";
    consoleMessage(QStringLiteral("Connection with device lost"));
    if (!mSocket)
        return;
    mSocket->send(LinkLost, KepInternalSocket::Open);
    mSocket->socket()->flush();
    if (mSocket->isConnected())
        mSocket->close();
    else
        sessionTerminated();
}

bool MainWindow::waitForOpen(QThread *thread)
{
    qDebug() << "Opening BluetoothLE devices during" << OpenWaitMs << "ms. ...";
    // Both flags are cleared before the thread starts, since an earlier open or close may have
    // left them set and would decide this one at once.
    mOperationDone = false;
    mErrorOccurred = false;
    QElapsedTimer elapsed;
    elapsed.start();
    QDeadlineTimer deadline(VyrClock::delay(OpenWaitMs));
    thread->start();
    while (!mOperationDone) {
        if (mErrorOccurred || deadline.hasExpired())
            break;
        // The link's signals are queued to this thread and set the flags only while events are
        // processed. The second call, after the sleep, picks up what arrived meanwhile, before the
        // flags and the deadline are tested again.
        QCoreApplication::processEvents();
        QThread::msleep(ulong(VyrClock::delay(StepMs)));
        QCoreApplication::processEvents();
    }
    if (mErrorOccurred) {
        qCritical() << "Device=" << mDeviceName << "An error occurred [Abort]";
    } else if (mOperationDone) {
        qInfo() << "Device=" << mDeviceName << "synchronous open succeed in" << elapsed.elapsed() << "ms. [Ok]";
    } else if (mLink) {
        qCritical() << "Device=" << mDeviceName << "synchronous open timeout [Failed]" << mLink->linkStatus();
    } else {
        qCritical() << "Device=" << mDeviceName << "synchronous open timeout [Failed]";
    }
    // An error outweighs completion: when both signals arrived in the same step, the open counts
    // as failed.
    return mOperationDone && !mErrorOccurred;
}

int MainWindow::linkWrite(const QByteArray &bytes)
{
    int result = -1;
    terminalIO *link = mLink;
    // The bytes are captured by value because an abandoned call can stay queued on the link's
    // thread after this method has returned. Such a call never writes, so writeMultiple() can
    // repeat the packet after it without sending it twice.
    if (!callInThread(link, [link, bytes] { return link->write(bytes); }, &result, VyrClock::delay(LinkCallMs)))
        return -1;
    return result;
}

bool MainWindow::writeMultiple(QByteArray rgBuffer)
{
    if (!mLink)
        return false;
    // Three attempts, with remains at 2, 1 and 0, and a pause after each of the first two. Each
    // attempt is shown on the data console, so a packet that succeeds at the third appears there
    // three times.
    for (int remains = 2; remains >= 0; --remains) {
        mDataConsole->appendData("> " + shownData(rgBuffer));
        if (mLink && linkWrite(rgBuffer) >= 1)
            return true;
        if (remains > 0) {
            qWarning() << "Write error" << shownHex(rgBuffer) << "remains" << remains;
            QThread::msleep(ulong(VyrClock::delay(StepMs)));
        }
    }
    qCritical() << "Multiples write errors. Packet transmission aborted" << shownHex(rgBuffer);
    return false;
}

void MainWindow::receiveData()
{
    if (!mLink) {
        qCritical() << "No connection with device - [Ignore]";
        return;
    }
    mLastReceived = mLink->read();
    // One readyRead may find the bytes of several: the later ones find nothing to send.
    if (mLastReceived.isEmpty())
        return;
    if (!mSocket) {
        qCritical() << "No connection with server - [Ignore]";
        return;
    }
    mSocket->send(mLastReceived, KepInternalSocket::Data);
    mDataConsole->appendData("< " + shownData(mLastReceived));
}

void MainWindow::closeDevice(QString name)
{
    qDebug() << "Closing connection" << name << "[Start]";
    if (mLink) {
        terminalIO *link = mLink;
        // The end of the link that this close brings is no loss.
        mClosingLink = true;
        // Connected after linkFinished(), so it also runs after it: when the flag is set, mLink is
        // already cleared and the thread has been asked to end.
        connect(link, &terminalIO::finished, this, &MainWindow::operationCompleted);
        // Still true from the open; left so, the wait below would end at once.
        mOperationDone = false;
        int unused = 0;
        callInThread(link, [link] { link->close(); return 0; }, &unused, VyrClock::delay(LinkCallMs));
        waitSteps(CloseWaitMs, [this] { return mOperationDone; });
        if (mOperationDone)
            qInfo() << "Connection" << name << "closed";
        else
            qWarning() << "Connection still alive. Will be removed when halting thread";
        // Needed for the timeout case, where linkFinished() has not run yet. The thread remains in
        // mThreads, so endLinkThreads() still ends it.
        mLink = nullptr;
        mLinkThread = nullptr;
        mClosingLink = false;
    }
    if (mSocket && mSocket->isConnected()) {
        qDebug() << "Closing socket";
        mSocket->close();
    } else {
        qDebug() << "Closing application";
        sessionTerminated();
    }
}

void MainWindow::error(QString szError)
{
    qCritical() << "Device=" << mDeviceAddress << "Error" << szError;
    // Only waitForOpen() reads this flag; an error on an open link is just logged here.
    mErrorOccurred = true;
}

void MainWindow::operationCompleted()
{
    qDebug() << "Operation completed";
    // Serves two waits: readyLink sets it for an open, finished for a close.
    mOperationDone = true;
}

void MainWindow::stateChanged()
{
}

void MainWindow::sessionTerminated()
{
    qDebug() << "Quit application";
    QCoreApplication::quit();
}

void MainWindow::endLinkThreads()
{
    for (const QPointer<QThread> &thread : qAsConst(mThreads)) {
        if (!thread)
            continue;
        thread->quit();
        if (!thread->wait(ulong(VyrClock::delay(ThreadEndMs)))) {
            // A thread cannot be left to the end of the process: end the program here.
            qCritical() << "Link thread" << thread->objectName() << "did not end - leaving at once";
            // _exit() skips destructors and the flushing of stdio, so buffered output is written
            // first. Destroying a QThread that still runs would abort the program.
            std::fflush(nullptr);
            ::_exit(0);
        }
        // The thread's own deleteLater() needs the window's event loop, which has returned, so the
        // thread is deleted here; wait() has confirmed its end.
        delete thread.data();
    }
    mThreads.clear();
    mLink = nullptr;
}
