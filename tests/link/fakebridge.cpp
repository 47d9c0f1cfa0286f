// Stand-in for the bridge program in tests: connects to the socket named in its environment
// like the real one, answers the open order by the device name it carries ("FAIL" -> link
// refused, "MUTE" -> no status, anything else -> "CONNECTED"), echoes data packets, and ends
// on a close order. It prints its process id, its server, its arguments and the open order
// on standard output (the caller's log file).
#include "link/bluetoothleport.h"
#include "link/kepinternalsocket.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const QString server = qEnvironmentVariable(BluetoothLePort::ServerEnvironment);
    std::printf("fake bridge pid: %lld\n", QCoreApplication::applicationPid());
    std::printf("fake bridge server: %s\n", qPrintable(server));
    std::printf("fake bridge arguments: [%s]\n", qPrintable(arguments.join(' ')));
    std::fflush(stdout);
    if (server.isEmpty())
        return 1;

    KepInternalSocket session(server);
    QObject::connect(&session, &KepInternalSocket::sessionEnd, &app, &QCoreApplication::quit);
    QObject::connect(&session, &KepInternalSocket::error, &app, [](const QString &) { QCoreApplication::quit(); });
    QObject::connect(&session, &KepInternalSocket::readyRead, &app, [&](KepInternalSocket::PacketType type) {
        const QByteArray payload = session.payload();
        switch (type) {
        case KepInternalSocket::Open:
            std::printf("fake bridge open order: %s\n", payload.constData());
            std::fflush(stdout);
            if (payload.contains("FAIL")) {
                session.send("DISCONNECTED - an error occurred", KepInternalSocket::Open);
                QTimer::singleShot(100, &app, [&] { session.close(); });
            } else if (!payload.contains("MUTE")) {
                session.send("CONNECTED", KepInternalSocket::Open);
            }
            break;
        case KepInternalSocket::Data:
            session.send(payload, KepInternalSocket::Data);
            break;
        case KepInternalSocket::Close:
            session.close();
            break;
        default:
            break;
        }
    });
    QTimer::singleShot(30000, &app, &QCoreApplication::quit); // never outlives a test run
    return app.exec();
}
