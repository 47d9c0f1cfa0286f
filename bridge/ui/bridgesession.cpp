#include "bridgesession.h"

// The names vyrcom's BLE port listens under and passes to the bridge it starts.
const char BridgeSession::ServerName[] = "BluetoothBle";
const char BridgeSession::ServerEnvironment[] = "VYRBLE_SERVER";

BridgeSession::BridgeSession(const QString &serverName) : KepInternalSocket(serverName)
{
    connect(this, &KepInternalSocket::sessionEnd, this, &BridgeSession::disconnected);
}

QString BridgeSession::serverName()
{
    const QString named = qEnvironmentVariable(ServerEnvironment);
    return named.isEmpty() ? QString::fromLatin1(ServerName) : named;
}
