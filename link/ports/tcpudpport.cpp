/*
 * Moves bytes between a network socket and the port interface for three kinds of link. m_kind
 * selects the branch in close(), write(), isOpen() and readMessage(). Received bytes collect in
 * m_receiveBuffer, readyRead() announces them, and readAll() hands them over and empties the
 * buffer.
 */
#include "tcpudpport.h"

#include <QDebug>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

TcpUdpPort::TcpUdpPort(QObject *parent) : AbstractPort(parent)
{
    emit portChanged();
}

TcpUdpPort::~TcpUdpPort()
{
    // Deleting a null pointer does nothing, so neither needs a check. Accepted sockets are
    // children of m_server and go with it.
    delete m_client;
    delete m_server;
    qDebug() << "virtual TcpUdpPort::~TcpUdpPort()";
    qDebug() << "releasing object";
}

bool TcpUdpPort::loadSettings(QSettings *settings)
{
    if (settings) {
        settings->beginGroup("TcpUdpPort");
        // The stored server address fills m_name, not m_address. A missing key gives an empty
        // name, which replaces the earlier one.
        m_name = settings->value("ServerAddress", QString()).toString();
        settings->endGroup();
    }
    emit portChanged();
    return true;
}

void TcpUdpPort::saveSettings(QSettings *settings)
{
    if (!settings)
        return;
    settings->beginGroup("TcpUdpPort");
    settings->setValue("ServerAddress", m_name);
    settings->endGroup();
}

void TcpUdpPort::close(const QString &)
{
    switch (m_kind) {
    case TcpServer:
        if (m_server) {
            m_server->close();
            // Deletion waits for the event loop, since close() may run inside a slot called by
            // this very object. Clearing the pointer at once makes isOpen() false straight away
            // and a second close() harmless.
            m_server->deleteLater();
            m_server = nullptr;
        }
        // Only the pointers are dropped here; the sockets belong to the server and are deleted
        // with it.
        m_clients.clear();
        break;
    case TcpClient:
        if (m_client) {
            m_client->close();
            m_client->deleteLater();
            m_client = nullptr;
        }
        break;
    case Udp:
        if (m_udp) {
            m_udp->deleteLater();
            m_udp = nullptr;
        }
        break;
    }
    // Emitted even when nothing was open.
    emit finished();
}

QByteArray TcpUdpPort::readAll()
{
    QByteArray data;
    // The swap empties the buffer without copying, so a second call returns nothing until more
    // bytes arrive.
    data.swap(m_receiveBuffer);
    return data;
}

int TcpUdpPort::write(const QByteArray &data)
{
    if (m_kind == TcpClient && m_client)
        return int(m_client->write(data));
    if (m_kind == TcpServer && m_server) {
        // The total adds up over the clients: 10 bytes to three clients give 30, so it is not
        // comparable with data.size(). Bytes count once the socket has queued them, not when they
        // are delivered.
        qint64 total = 0;
        for (QTcpSocket *client : qAsConst(m_clients))
            total += client->write(data);
        return int(total);
    }
    return 0;
}

bool TcpUdpPort::status(QString &text)
{
    const bool open = isOpen(QString());
    if (!open)
        text += QStringLiteral("CLOSED");
    return open;
}

bool TcpUdpPort::isOpen(const QString &)
{
    switch (m_kind) {
    case TcpServer: return m_server && m_server->isListening();
    case TcpClient: return m_client && m_client->isOpen();
    // UDP has no connection to test, so an existing socket counts as open.
    case Udp: return m_udp != nullptr;
    }
    return false;
}

void TcpUdpPort::setXonXoff(bool)
{
    qDebug() << "Unimplemented XON/XOFF method";
}

void TcpUdpPort::scanDevices(int)
{
    // Emitted before this call returns, so a listener must be connected beforehand.
    emit scanCompleted();
}

QHostAddress TcpUdpPort::hostAddress() const
{
    // Any other name must be a literal IP address; QHostAddress looks up no host names and is null
    // for them.
    if (m_name != QLatin1String("localhost"))
        return QHostAddress(m_name);
    QHostAddress result;
    const QList<QHostAddress> addresses = QHostInfo::fromName(QHostInfo::localHostName()).addresses();
    // The loop does not stop at a match: of two IPv4 addresses the second is returned, and with
    // none the result is null.
    for (const QHostAddress &a : addresses)
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            result = a;
    return result;
}

void TcpUdpPort::newConnectSlot()
{
    if (!m_server)
        return;
    QTcpSocket *connection = m_server->nextPendingConnection();
    if (!connection)
        return;
    m_clients << connection;
    connect(connection, &QTcpSocket::readyRead, this, &TcpUdpPort::readMessage);
    // deleteLater only schedules the deletion, so the socket is still valid when the next slot
    // takes it off the list.
    connect(connection, &QTcpSocket::disconnected, connection, &QObject::deleteLater);
    connect(connection, &QTcpSocket::disconnected, this, &TcpUdpPort::removeUserFormList);
}

void TcpUdpPort::readMessage()
{
    if (m_kind == TcpServer) {
        if (auto *connection = qobject_cast<QTcpSocket *>(sender()))
            m_receiveBuffer += connection->readAll();
    } else if (m_kind == TcpClient) {
        if (m_client)
            m_receiveBuffer += m_client->readAll();
    } else if (m_udp) {
        // One signal can stand for several waiting datagrams. Their contents are joined, so the
        // reader can't see where one ended.
        while (m_udp->hasPendingDatagrams())
            m_receiveBuffer += m_udp->receiveDatagram(m_udp->pendingDatagramSize()).data();
    }
    emit readyRead();
}

void TcpUdpPort::onProtocolChanged()
{
    emit portChanged();
}

void TcpUdpPort::ipAddressEdited() {}

void TcpUdpPort::removeUserFormList()
{
    if (auto *connection = qobject_cast<QTcpSocket *>(sender())) {
        connection->close();
        m_clients.removeAll(connection);
    }
}

void TcpUdpPort::onError()
{
    emit error(CommunicationError);
}
