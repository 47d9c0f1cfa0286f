#include "qtsingleapplication.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaMethod>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <utility>

namespace {

QtSingleApplication *currentInstance = nullptr;

// A message is a length-prefixed UTF-8 text answered by one acknowledgement byte. The
// length is checked before anything is read into memory.
constexpr quint32 maximumMessageBytes = 64 * 1024;
constexpr char acknowledgement = '\x06';
// After a message, on the line a waiting later start keeps open: the running instance asks
// whether it still waits (enquiry), the later start answers with the acknowledgement, or
// says that it gave up (cancel) and closes the line.
constexpr char enquiry = '\x05';
constexpr char cancel = '\x18';
// The later starts whose records are kept for the messages they sent.
constexpr int maximumSenders = 16;

// What the running instance knows of the later start behind a message.
class MessageSender : public QObject
{
public:
    using QObject::QObject;
    QPointer<QLocalSocket> line; // while it stays open
    bool gaveUp = false;
    bool answered = false;
};
// Messages kept before anything receives them: a start-up lasts seconds, and later starts
// send one request each.
constexpr int maximumKeptMessages = 16;

QString runtimeDirectory()
{
    QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty())
        directory = QDir::homePath();
    return directory;
}

} // namespace

QtSingleApplication::QtSingleApplication(const QString &identity, QObject *parent)
    : QObject(parent)
{
    const QString name = identity.isEmpty() ? QCoreApplication::applicationFilePath() : identity;
    // Short names: a local socket path has a small length limit.
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    const QString base = runtimeDirectory() + QStringLiteral("/vyrsingle-") + key;
    serverName = base + QStringLiteral(".socket");
    lockFile = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    lockFile->setStaleLockTime(0); // only a lock whose process has gone is stale
    becomeRunningInstance();
    currentInstance = this;
}

QtSingleApplication::~QtSingleApplication()
{
    if (currentInstance == this)
        currentInstance = nullptr;
    if (server)
        server->close();
}

QtSingleApplication *QtSingleApplication::instance()
{
    return currentInstance;
}

bool QtSingleApplication::becomeRunningInstance()
{
    if (server)
        return true;
    if (!lockFile->tryLock(0))
        return false;
    // The lock is ours: a socket file left by an instance that died is no one's.
    QLocalServer::removeServer(serverName);
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(serverName))
        qWarning() << "Single instance: cannot listen on" << serverName << server->errorString();
    connect(server, SIGNAL(newConnection()), this, SLOT(receiveConnection()));
    return true;
}

bool QtSingleApplication::isRunning()
{
    return !becomeRunningInstance();
}

std::unique_ptr<QLocalSocket> QtSingleApplication::connectAndSend(const QString &message, int timeoutMs)
{
    if (server)
        return nullptr; // this process is the running instance
    QElapsedTimer clock;
    clock.start();
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(serverName);
    if (!socket->waitForConnected(timeoutMs))
        return nullptr;

    const QByteArray text = message.toUtf8();
    if (quint32(text.size()) > maximumMessageBytes)
        return nullptr;
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly) << quint32(text.size());
    frame.append(text);
    socket->write(frame);
    const auto remaining = [&] { return int(qMax<qint64>(1, timeoutMs - clock.elapsed())); };
    if (!socket->waitForBytesWritten(remaining()))
        return nullptr;
    while (socket->bytesAvailable() < 1) {
        if (clock.elapsed() >= timeoutMs || !socket->waitForReadyRead(remaining()))
            return nullptr;
    }
    char answer = 0;
    if (!socket->getChar(&answer) || answer != acknowledgement)
        return nullptr;
    return socket;
}

bool QtSingleApplication::sendMessage(const QString &message, int timeoutMs)
{
    return connectAndSend(message, timeoutMs) != nullptr;
}

bool QtSingleApplication::sendMessageAndWait(const QString &message, int timeoutMs)
{
    waitingLine = connectAndSend(message, timeoutMs);
    return waitingLine != nullptr;
}

bool QtSingleApplication::waitForRunningInstanceToEnd(int sliceMs, int slices, int committedMs)
{
    const std::unique_ptr<QLocalSocket> line = std::move(waitingLine);
    bool committed = false;
    QElapsedTimer sinceCommitted;
    for (int slice = 0; isRunning(); ++slice) {
        if (committed ? sinceCommitted.elapsed() >= committedMs : slice >= slices)
            break;
        // The line's questions are answered at once; the slice is the poll of the lock.
        if (!line || line->state() != QLocalSocket::ConnectedState) {
            QThread::msleep(sliceMs);
            continue;
        }
        line->waitForReadyRead(sliceMs);
        char asked = 0;
        while (!committed && line->getChar(&asked)) {
            if (asked != enquiry)
                continue;
            line->putChar(acknowledgement);
            line->waitForBytesWritten(sliceMs);
            committed = true;
            sinceCommitted.start();
        }
    }
    const bool ended = !isRunning();
    if (!ended && line && line->state() == QLocalSocket::ConnectedState) {
        line->putChar(cancel);
        line->waitForBytesWritten(sliceMs);
        line->disconnectFromServer();
    }
    return ended;
}

bool QtSingleApplication::confirmToSender(QObject *senderObject, int timeoutMs)
{
    auto *sender = static_cast<MessageSender *>(senderObject);
    if (!sender)
        return true;
    QLocalSocket *line = sender->line;
    if (line && line->state() == QLocalSocket::ConnectedState && !sender->gaveUp) {
        // What it said since is read first: a cancel that came before the question decides.
        readFromSender(line, sender);
        if (!sender->gaveUp && line->state() == QLocalSocket::ConnectedState) {
            sender->answered = false;
            line->putChar(enquiry);
            line->flush();
            QElapsedTimer clock;
            clock.start();
            while (sender->line && !sender->answered && !sender->gaveUp
                   && line->state() == QLocalSocket::ConnectedState && clock.elapsed() < timeoutMs) {
                if (line->waitForReadyRead(int(qMax<qint64>(1, timeoutMs - clock.elapsed()))))
                    readFromSender(line, sender);
            }
            if (!sender->answered && !sender->gaveUp && line->state() == QLocalSocket::ConnectedState) {
                qWarning() << "Single instance: the later start did not answer in time";
                line->abort();
                return false;
            }
        }
    }
    if (sender->gaveUp)
        qDebug() << "Single instance: the later start gave up waiting";
    // A later start that left without a word sent its message without waiting: it stands.
    return !sender->gaveUp;
}

void QtSingleApplication::receiveConnection()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        auto *sender = new MessageSender(this);
        sender->line = socket;
        senders << sender;
        while (senders.size() > maximumSenders)
            delete senders.takeFirst();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, sender] { readFromSender(socket, sender); });
    }
}

void QtSingleApplication::readFromSender(QLocalSocket *socket, QObject *senderObject)
{
    auto *sender = static_cast<MessageSender *>(senderObject);
    if (socket->property("messageRead").toBool()) {
        // The waiting later start's answers, once its message was taken.
        char said = 0;
        while (socket->getChar(&said)) {
            if (said == cancel)
                sender->gaveUp = true;
            else if (said == acknowledgement)
                sender->answered = true;
        }
        return;
    }
    if (socket->bytesAvailable() < qint64(sizeof(quint32)))
        return;
    quint32 length = 0;
    QDataStream(socket->peek(sizeof(quint32))) >> length;
    if (length > maximumMessageBytes) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < qint64(sizeof(quint32) + length))
        return;
    socket->read(sizeof(quint32));
    const QString message = QString::fromUtf8(socket->read(length));
    socket->setProperty("messageRead", true);
    socket->putChar(acknowledgement);
    socket->flush();
    deliver(message, sender);
}

void QtSingleApplication::deliver(const QString &message, QObject *sender)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&QtSingleApplication::messageReceived))) {
        if (kept.size() < maximumKeptMessages)
            kept.append({message, QPointer<QObject>(sender)});
        else
            qWarning() << "Single instance: message" << message << "dropped, too many kept before start-up ends";
        return;
    }
    currentSender = sender;
    emit messageReceived(message);
    currentSender = nullptr;
    if (activateOnMessage)
        activateWindow();
}

void QtSingleApplication::connectNotify(const QMetaMethod &signal)
{
    // Handed on from the event loop, never inside the receiver's connect (a window that
    // connects while it is still being built).
    if (signal == QMetaMethod::fromSignal(&QtSingleApplication::messageReceived) && !kept.isEmpty())
        QMetaObject::invokeMethod(this, &QtSingleApplication::deliverKept, Qt::QueuedConnection);
}

void QtSingleApplication::deliverKept()
{
    const auto messages = std::exchange(kept, {});
    for (const auto &message : messages)
        deliver(message.first, message.second);
}

void QtSingleApplication::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    this->window = window;
    this->activateOnMessage = activateOnMessage;
}

QWidget *QtSingleApplication::activationWindow() const
{
    return window;
}

void QtSingleApplication::activateWindow()
{
    if (!window)
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}
