#pragma once

#include "kepinternalsocket.h"

// The bridge's side of the session with vyrcom: the client role, whose end the window
// learns as disconnected().
class BridgeSession : public KepInternalSocket
{
    Q_OBJECT
public:
    explicit BridgeSession(const QString &serverName);

    // The socket vyrcom names in the bridge's environment, else the server's plain name.
    static QString serverName();

    static const char ServerName[];
    static const char ServerEnvironment[];

signals:
    void disconnected();
};
