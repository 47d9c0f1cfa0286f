#pragma once

#include "bridge/ui/bridgesession.h"
#include "link/session/kepinternalsocket.h"

#include <QLocalServer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include <memory>

// vyrcom's end of the session: a local server under the bridge's default name (in this
// test's temporary folder, which a child inherits) that records the packets the bridge
// sends; the bridge runs in this process or as a child started here.
struct BridgeServer
{
    BridgeServer()
    {
        qunsetenv(BridgeSession::ServerEnvironment);
        QLocalServer::removeServer(QString::fromLatin1(BridgeSession::ServerName));
        listening = server.listen(QString::fromLatin1(BridgeSession::ServerName));
    }

    // Starts the program with these arguments in the working folder given.
    void start(const QString &program, const QStringList &arguments, const QString &folder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QString::fromLatin1(BridgeSession::ServerEnvironment));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
    }

    bool accept(int timeoutMs = 10000)
    {
        if (!QTest::qWaitFor([&] { return server.hasPendingConnections(); }, timeoutMs))
            return false;
        session = std::make_unique<KepInternalSocket>(server.nextPendingConnection());
        QObject::connect(session.get(), &KepInternalSocket::readyRead, session.get(),
                         [this](KepInternalSocket::PacketType type) {
                             const QByteArray payload = session->payload();
                             if (type == KepInternalSocket::Data)
                                 data << payload;
                             else
                                 statuses << payload;
                         });
        return true;
    }

    QByteArray joinedData() const
    {
        QByteArray joined;
        for (const QByteArray &payload : data)
            joined += payload;
        return joined;
    }

    bool ended(int timeoutMs)
    {
        return QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, timeoutMs);
    }

    ~BridgeServer()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(2000);
        }
    }

    QLocalServer server;
    bool listening = false;
    QProcess process;
    std::unique_ptr<KepInternalSocket> session;
    QList<QByteArray> statuses;
    QList<QByteArray> data;
};
