#pragma once

#include "abstractport.h"

#include <QHostAddress>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// A port over the network (TCP client, TCP server or UDP). It has no factory and opens
// nothing; it is kept as a port kind for network links.
class TcpUdpPort : public AbstractPort
{
    Q_OBJECT

public:
    enum ConnectionKind { TcpClient = 0, TcpServer = 1, Udp = 2 };

    explicit TcpUdpPort(QObject *parent = nullptr);
    ~TcpUdpPort() override;

    void initialize() override {}
    bool loadSettings(QSettings *settings) override;
    void saveSettings(QSettings *settings) override;
    void setName(const QString &name) override { m_name = name; }
    QString name() const override { return m_name; }
    void setAddress(const QString &address) override { m_address = address; }
    QString address() const override { return m_address; }
    void setProtocol(int protocol) override { m_protocol = protocol; }
    int protocol() const { return m_protocol; }
    bool open() override { return false; }
    void close(const QString &name) override;
    QByteArray readAll() override;
    int write(const QByteArray &data) override;
    bool status(QString &text) override;
    bool isOpen(const QString &name) override;
    QList<PortInfo> enumerateDevices() override { return {}; }
    void flush() override { m_receiveBuffer.clear(); }
    void reservedAction() override {}
    void setXonXoff(bool enable) override;
    void scanDevices(int timeoutMs) override;

    // The name as a host address; "localhost" stands for this host's own IPv4 address.
    QHostAddress hostAddress() const;

signals:
    void scanCompleted();

private slots:
    void newConnectSlot();
    void readMessage();
    void onProtocolChanged();
    void ipAddressEdited();
    void removeUserFormList();
    void onError();

private:
    QTcpSocket *m_client = nullptr;
    QTcpServer *m_server = nullptr;
    QUdpSocket *m_udp = nullptr;
    QList<QTcpSocket *> m_clients;
    int m_kind = TcpClient;
    QString m_name;
    QString m_address;
    int m_protocol = 0;
    QByteArray m_receiveBuffer;
};
