/*
 * Carries typed packets in both directions over one local socket. send() has the codec frame a
 * payload and writes it; readSocket() feeds whatever arrived to the codec, queues each finished
 * payload and emits readyRead(), after which payload() takes it. Both constructors connect the
 * same socket signals, and the end of the connection is reported through sessionEnd() after the
 * last bytes are read.
 */
#include "kepinternalsocket.h"

#include <QDebug>

// Takes over the socket: it becomes a child of the session and is deleted with it. A null socket
// is tolerated; the session then never counts as connected and send() returns -1.
KepInternalSocket::KepInternalSocket(QLocalSocket *socket)
    : m_name(QStringLiteral("auto")), m_socket(socket), m_codec(new PacketCodec)
{
    // Qt needs the enum registered before it can carry it through a queued signal.
    qRegisterMetaType<KepInternalSocket::PacketType>();
    if (m_socket)
        m_socket->setParent(this);
    wire();
}

KepInternalSocket::KepInternalSocket(const QString &serverName)
    : m_socket(new QLocalSocket(this)), m_codec(new PacketCodec)
{
    qRegisterMetaType<KepInternalSocket::PacketType>();
    // Connected before the attempt starts, because connecting can succeed or fail at once and its
    // signals would otherwise be missed.
    wire();
    connectToServer(serverName);
}

KepInternalSocket::~KepInternalSocket()
{
    qDebug() << "Releasing object KIS";
    if (m_socket) {
        qDebug() << "Releasing object KIS - socket";
        // Cut off first, so that abort() can't call sessionClosed() and emit sessionEnd() from an
        // object being destroyed.
        m_socket->disconnect(this);
        m_socket->abort();
        delete m_socket;
    }
    if (m_codec) {
        qDebug() << "Releasing object KIS - protocol";
        delete m_codec;
    }
    qDebug() << "Releasing object KIS - end";
}

void KepInternalSocket::wire()
{
    if (!m_socket)
        return;
    connect(m_socket, &QLocalSocket::readyRead, this, &KepInternalSocket::readSocket);
    connect(m_socket, &QLocalSocket::errorOccurred, this, &KepInternalSocket::reportError);
    connect(m_socket, &QLocalSocket::connected, this, &KepInternalSocket::sessionEstablished);
    connect(m_socket, &QLocalSocket::disconnected, this, &KepInternalSocket::sessionClosed);
}

KepInternalSocket::PacketType KepInternalSocket::packetType(int typeDigit)
{
    // Digits 0 to 2 are the named types; a 7, for example, becomes Other.
    return (typeDigit >= Data && typeDigit <= Close) ? PacketType(typeDigit) : Other;
}

void KepInternalSocket::connectToServer(const QString &serverName)
{
    if (!m_socket) {
        qCritical() << "Socket object initialization failed";
        return;
    }
    // Drops an earlier connection along with its unsent bytes, since a socket in use can't start a
    // new one.
    m_socket->abort();
    qDebug() << "Connecting to" << serverName;
    m_name = serverName;
    // The connection may not be up when this returns, so check isConnected() before sending.
    m_socket->connectToServer(serverName, QIODevice::ReadWrite);
}

void KepInternalSocket::close()
{
    if (!m_socket) {
        qCritical() << "Socket object initialization failed";
        return;
    }
    m_socket->close();
}

bool KepInternalSocket::isConnected() const
{
    return m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

int KepInternalSocket::send(const QByteArray &payload, PacketType type)
{
    if (!isConnected()) {
        qCritical() << "No socket available - abort";
        return -1;
    }
    // A data payload above the frame limit (a long answer of the sign) goes as several data
    // frames; the receiver's buffer joins them. Orders and statuses are short by nature.
    if (payload.size() > PacketCodec::MaxPayload && type != Data) {
        qCritical() << "Payload of" << payload.size() << "bytes exceeds the frame limit of"
                    << PacketCodec::MaxPayload << "- abort";
        return -1;
    }
    int offset = 0;
    // The body runs once even for an empty payload, so an order without data still sends a frame.
    // MaxPayload + 1 data bytes go as one full frame and one frame of a single byte.
    do {
        m_scratch = m_codec->build(payload.mid(offset, PacketCodec::MaxPayload), type);
        qDebug() << "Server Send=[" << PacketCodec::logText(m_scratch) << "]";
        // A failure on a later frame leaves the earlier ones already handed to the socket, so -1
        // does not mean that nothing was sent.
        if (m_socket->write(m_scratch) != m_scratch.size()) {
            qCritical() << "Frame of" << m_scratch.size() << "bytes not written - abort";
            return -1;
        }
        offset += PacketCodec::MaxPayload;
    } while (offset < payload.size());
    // An empty payload succeeds with 0; test for -1, not for zero.
    return payload.size();
}

QByteArray KepInternalSocket::payload()
{
    // A packet may itself be empty, so an empty result does not prove that the queue was empty.
    return m_payloads.isEmpty() ? QByteArray() : m_payloads.dequeue();
}

void KepInternalSocket::clear()
{
    // Payloads waiting in m_payloads stay queued, as does a partial frame in the codec.
    m_scratch.clear();
    if (m_socket)
        m_socket->flush();
}

void KepInternalSocket::readSocket()
{
    // Bytes that arrived just before a disconnection are still read.
    if (!m_socket) {
        qCritical() << "No socket available - abort";
        return;
    }
    // A read can end in the middle of a frame or hold several; the codec keeps the rest for the
    // next call.
    m_scratch = m_socket->readAll();
    const QList<PacketCodec::Packet> packets = m_codec->feed(m_scratch);
    for (const PacketCodec::Packet &packet : packets) {
        qDebug() << "Server Receive=[" << PacketCodec::logText(packet.payload) << "] type" << packet.type;
        // Queued before the signal, because a directly connected slot calls payload() while the
        // emit is still running.
        m_payloads.enqueue(packet.payload);
        emit readyRead(packetType(packet.type));
    }
}

void KepInternalSocket::reportError(QLocalSocket::LocalSocketError socketError)
{
    switch (socketError) {
    case QLocalSocket::PeerClosedError:
        emit error(QStringLiteral("Peer closed"));
        break;
    case QLocalSocket::ServerNotFoundError:
        qCritical() << "The host was not found. Please make sure that the server is running and that the server name is correct.";
        emit error(QStringLiteral("Host not found"));
        break;
    case QLocalSocket::ConnectionRefusedError:
        qCritical() << "The connection was refused by the peer. Make sure the fortune server is running, and check that the server name is correct.";
        emit error(QStringLiteral("Connection refused"));
        break;
    default: {
        const QString text = m_socket ? m_socket->errorString() : QString();
        qCritical() << QStringLiteral("The following error occurred: %1").arg(text);
        emit error(text);
    }
    }
}

void KepInternalSocket::sessionEstablished()
{
    qDebug() << "Connection established";
}

void KepInternalSocket::sessionClosed()
{
    qDebug() << "Connection closed";
    // Leftover bytes are delivered first, so listeners get the final payloads before sessionEnd().
    if (m_socket && m_socket->bytesAvailable() > 0)
        readSocket();
    emit sessionEnd();
}
