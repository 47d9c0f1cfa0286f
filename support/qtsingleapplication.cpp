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
#include <QWidget>

#include <utility>

namespace {

QtSingleApplication *currentInstance = nullptr;

// A message is a length-prefixed UTF-8 text answered by one acknowledgement byte. The
// length is checked before anything is read into memory.
constexpr quint32 maximumMessageBytes = 64 * 1024;
constexpr char acknowledgement = '\x06';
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

bool QtSingleApplication::sendMessage(const QString &message, int timeoutMs)
{
    if (server)
        return false; // this process is the running instance
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;

    const QByteArray text = message.toUtf8();
    if (quint32(text.size()) > maximumMessageBytes)
        return false;
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly) << quint32(text.size());
    frame.append(text);
    socket.write(frame);
    const auto remaining = [&] { return int(qMax<qint64>(1, timeoutMs - clock.elapsed())); };
    if (!socket.waitForBytesWritten(remaining()))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (clock.elapsed() >= timeoutMs || !socket.waitForReadyRead(remaining()))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == acknowledgement;
}

void QtSingleApplication::receiveConnection()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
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
            socket->putChar(acknowledgement);
            socket->flush();
            deliver(message);
        });
    }
}

void QtSingleApplication::deliver(const QString &message)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&QtSingleApplication::messageReceived))) {
        if (kept.size() < maximumKeptMessages)
            kept << message;
        else
            qWarning() << "Single instance: message" << message << "dropped, too many kept before start-up ends";
        return;
    }
    emit messageReceived(message);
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
    const QStringList messages = std::exchange(kept, QStringList());
    for (const QString &message : messages)
        deliver(message);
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
