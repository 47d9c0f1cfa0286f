#pragma once

#include "vyrpacket.h"

// Address of a server the sign's modem reaches, "host:port": SSERV / GSERV for the main
// server, SSRVD / GSRVD for the secondary one. The sign reads "-" as a field separator and
// CR as the end of the request, so a host holding "-", CR, LF or NUL is refused (code 7)
// and, until a valid host is set, the set request is empty (the builder then fails).
class SrvRec : public VyrPacket
{
public:
    static constexpr int kDefaultPort = 8025;

    SrvRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount);

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    // "host:port", the port at least 5 digits (a.b:08025).
    QString getAddress() const;
    QString getServer() const { return server; }
    int getPort() const { return port; }
    // False (code 7, host unchanged) for a host the request cannot carry.
    bool setServerName(const QString &host);
    void setPort(int value) { port = value; }
    // Reads "host:port"; false when it is not two parts, the host is refused or the port is
    // no decimal number (the host is then kept).
    bool setServer(const QString &text);
    void reset();

    static bool isHostSendable(const QString &host);

private:
    bool acceptHost(const QString &host);

    QString server;
    int port = kDefaultPort;
    bool hostRefused = false;
};
