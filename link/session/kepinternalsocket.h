#pragma once

#include "packetcodec.h"

#include <QLocalSocket>
#include <QObject>
#include <QQueue>

// A session of typed packets over one local socket. vyrcom wraps the socket of the bridge
// it accepted (server role); the bridge builds its session with the server name (client
// role). The session, its socket and its codec belong to the thread that made them.
class KepInternalSocket : public QObject
{
    Q_OBJECT

public:
    enum PacketType { Data = 0, Open = 1, Close = 2, Other = 3 };
    Q_ENUM(PacketType)

    explicit KepInternalSocket(QLocalSocket *socket);
    explicit KepInternalSocket(const QString &serverName);
    ~KepInternalSocket() override;

    void connectToServer(const QString &serverName);
    void close();
    bool isConnected() const;
    // Returns the payload length when every frame was written, -1 otherwise. A data payload
    // above PacketCodec::MaxPayload is cut into several data frames.
    int send(const QByteArray &payload, PacketType type);
    // Takes the oldest received payload not yet taken (one per readyRead); empty when none.
    QByteArray payload();
    void clear();
    QString name() const { return m_name; }
    QLocalSocket *socket() const { return m_socket; }

    static PacketType packetType(int typeDigit);

signals:
    void readyRead(KepInternalSocket::PacketType type);
    void sessionEnd();
    void error(QString szError);

private slots:
    void reportError(QLocalSocket::LocalSocketError socketError);
    void sessionEstablished();
    void sessionClosed();
    void readSocket();

private:
    void wire();

    QString m_name;
    QLocalSocket *m_socket = nullptr;
    PacketCodec *m_codec = nullptr;
    QByteArray m_scratch;
    QQueue<QByteArray> m_payloads;
};

Q_DECLARE_METATYPE(KepInternalSocket::PacketType)
