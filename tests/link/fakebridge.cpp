// Stand-in for the bridge program in tests: connects to the socket named in its environment
// like the real one, answers the open order by the device name it carries ("FAIL" -> link
// refused, "MUTE" -> no status, anything else -> "CONNECTED"), echoes data packets, and ends
// on a close order. It prints its process id, its server, its arguments and the open order
// on standard output (the caller's log file).
//
// Relay mode: when VYR_FAKE_BRIDGE_SIGN names a simulated sign's pseudo-terminal, data
// packets are written to that terminal instead and what the sign answers comes back as data
// packets, so that the sign's rules and records serve Bluetooth tests too. When the sign's
// line hangs up, the bridge reports the link lost ("DISCONNECTED - link lost") and ends its
// session, as the real bridge does when its link to the sign ends.
#include "link/ports/bluetoothleport.h"
#include "link/session/kepinternalsocket.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <functional>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

const char SignEnvironment[] = "VYR_FAKE_BRIDGE_SIGN";
const char GateEnvironment[] = "VYR_FAKE_BRIDGE_GATE";
const char StatusGateEnvironment[] = "VYR_FAKE_BRIDGE_STATUS_GATE";

// Returns once the test opens the FIFO as a writer (at once when none is named).
void passGate(const QByteArray &fifo, const char *what)
{
    if (fifo.isEmpty())
        return;
    const int fd = ::open(fifo.constData(), O_RDONLY);
    if (fd >= 0)
        ::close(fd);
    std::printf("fake bridge passed its %s\n", what);
    std::fflush(stdout);
}

// The sign's terminal, raw and non-blocking; -1 when it cannot be opened.
int openSignLine(const QString &path)
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    termios raw {};
    if (::tcgetattr(fd, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(fd, TCSANOW, &raw);
    }
    return fd;
}

void writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
    }
}

} // namespace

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

    // Gate mode: when VYR_FAKE_BRIDGE_GATE names a FIFO, the bridge connects only once the
    // test opens that FIFO, so that it can come back after the open gave up on it.
    passGate(qgetenv(GateEnvironment), "gate");
    KepInternalSocket session(server);
    const QString signPath = qEnvironmentVariable(SignEnvironment);
    const int signLine = signPath.isEmpty() ? -1 : openSignLine(signPath);
    if (!signPath.isEmpty()) {
        std::printf("fake bridge relays to: %s (%s)\n", qPrintable(signPath), signLine >= 0 ? "open" : "not open");
        std::fflush(stdout);
    }
    QSocketNotifier *answers = nullptr;
    bool hungUp = false;
    std::function<void()> lineHungUp;
    if (signLine >= 0) {
        answers = new QSocketNotifier(signLine, QSocketNotifier::Read, &app);
        lineHungUp = [&] {
            if (hungUp)
                return;
            hungUp = true;
            answers->setEnabled(false);
            std::printf("fake bridge: the sign's line hung up\n");
            std::fflush(stdout);
            session.send("DISCONNECTED - link lost", KepInternalSocket::Open);
            QTimer::singleShot(100, &app, [&] { session.close(); });
        };
        QObject::connect(answers, &QSocketNotifier::activated, &app, [&] {
            char buffer[4096];
            const ssize_t n = ::read(signLine, buffer, sizeof buffer);
            if (n > 0)
                session.send(QByteArray(buffer, int(n)), KepInternalSocket::Data);
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                lineHungUp();
        });
        // A hang-up does not always wake a read notifier: the line is looked at as well.
        auto *watch = new QTimer(&app);
        QObject::connect(watch, &QTimer::timeout, &app, [&] {
            pollfd line {signLine, POLLIN, 0};
            if (::poll(&line, 1, 0) > 0 && (line.revents & (POLLHUP | POLLERR | POLLNVAL)) && !(line.revents & POLLIN))
                lineHungUp();
        });
        watch->start(50);
    }
    QObject::connect(&session, &KepInternalSocket::sessionEnd, &app, &QCoreApplication::quit);
    QObject::connect(&session, &KepInternalSocket::error, &app, [](const QString &) { QCoreApplication::quit(); });
    // A server that is gone refuses the connection at once, before the signals above were
    // connected: nobody is there to serve.
    if (session.socket()->state() == QLocalSocket::UnconnectedState)
        return 1;
    QObject::connect(&session, &KepInternalSocket::readyRead, &app, [&](KepInternalSocket::PacketType type) {
        const QByteArray payload = session.payload();
        switch (type) {
        case KepInternalSocket::Open:
            std::printf("fake bridge open order: %s\n", payload.constData());
            std::fflush(stdout);
            // Status gate mode: the answer to the open order waits for the test, as a bridge
            // that takes long to reach its sign.
            passGate(qgetenv(StatusGateEnvironment), "status gate");
            if (payload.contains("FAIL")) {
                session.send("DISCONNECTED - an error occurred", KepInternalSocket::Open);
                QTimer::singleShot(100, &app, [&] { session.close(); });
            } else if (!payload.contains("MUTE")) {
                session.send("CONNECTED", KepInternalSocket::Open);
            }
            break;
        case KepInternalSocket::Data:
            if (signLine >= 0)
                writeAll(signLine, payload);
            else
                session.send(payload, KepInternalSocket::Data);
            break;
        case KepInternalSocket::Close:
            session.close();
            break;
        default:
            break;
        }
    });
    // Never outlives the test that started it, however long that test runs: once its parent
    // has gone, the bridge is handed to another process.
    const pid_t parent = ::getppid();
    auto *orphanWatch = new QTimer(&app);
    QObject::connect(orphanWatch, &QTimer::timeout, &app, [parent] {
        if (::getppid() != parent)
            QCoreApplication::quit();
    });
    orphanWatch->start(100);
    return app.exec();
}
