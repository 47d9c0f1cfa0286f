// vyrble's relay end to end in one process: vyrcom's end of the session (a local server),
// the bridge window, its link worker and the simulated sign with its credits. A 1 KB
// request goes to the sign, whose 4 KB answer comes back, with logging off and with the
// log of "-d -D". Then the link worker alone writes 16 to 64 KB of 1 KB requests while the
// sign grants its credits 32 frames at a time: the time of write() itself (cutting and
// queueing) and the time until the sign holds every byte.
#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "app/core/messagehandler.h"
#include "app/core/modeflags.h"
#include "bridge/ui/bridgewindow.h"
#include "bridge/ui/bridgesession.h"
#include "bridge/model/terminalio.h"
#include "faketerminaliosign.h"
#include "link/session/kepinternalsocket.h"
#include "temporaryhome.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBluetoothAddress>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

const QByteArray Answer = QByteArray(4095, 'A') + '\r';

template <typename Done> bool spinUntil(Done done, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// One open link: server, window, sign.
struct Relay
{
    explicit Relay(bool logged)
    {
        QORV_DEBUGMODE() = logged;
        QORV_RECORDMODE() = logged;
        sign.setResponder([](const QByteArray &) { return Answer; });
        GattBackend::setCurrent(&sign);
        QLocalServer::removeServer(QString::fromLatin1(BridgeSession::ServerName));
        server.listen(QString::fromLatin1(BridgeSession::ServerName));
        window = std::make_unique<MainWindow>();
        if (!spinUntil([&] { return server.hasPendingConnections(); }))
            return;
        session = std::make_unique<KepInternalSocket>(server.nextPendingConnection());
        QObject::connect(session.get(), &KepInternalSocket::readyRead, session.get(),
                         [this](KepInternalSocket::PacketType type) {
                             const QByteArray payload = session->payload();
                             (type == KepInternalSocket::Data ? received : status) += payload;
                         });
        session->send("SIGN|00:11:22:33:44:55", KepInternalSocket::Open);
        ready = spinUntil([&] { return status == "CONNECTED"; });
    }
    ~Relay()
    {
        window->endLinkThreads();
        window.reset();
        GattBackend::setCurrent(nullptr);
        QORV_DEBUGMODE() = false;
        QORV_RECORDMODE() = false;
    }

    FakeTerminalIoSign sign;
    QLocalServer server;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<KepInternalSocket> session;
    QByteArray status;
    QByteArray received;
    bool ready = false;
};

void BM_RelayRequestAndAnswer(benchmark::State &state)
{
    Relay relay(state.range(0) != 0);
    if (!relay.ready) {
        state.SkipWithError("the link did not open");
        return;
    }
    const QByteArray request = QByteArray(1023, 'R') + '\r';
    for (auto _ : state) {
        relay.received.clear();
        relay.session->send(request, KepInternalSocket::Data);
        if (!spinUntil([&] { return relay.received.size() >= Answer.size(); })) {
            state.SkipWithError("the answer did not come back");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * (request.size() + Answer.size()));
    state.SetLabel(state.range(0) ? "-d -D" : "logging off");
}
BENCHMARK(BM_RelayRequestAndAnswer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteWithGradualCredits(benchmark::State &state)
{
    FakeTerminalIoSign sign;
    sign.setCreditGrant(32);
    GattBackend::setCurrent(&sign);
    // Requests of 1 KB, each ended by CR, as vyrcom sends them.
    QByteArray bytes(int(state.range(0)), 'w');
    for (int end = 1023; end < bytes.size(); end += 1024)
        bytes[end] = '\r';
    double queueing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sign.clearRecords();
        terminalIO link(QStringLiteral("SIGN"),
                        QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:11:22:33:44:55")), "SIGN", 0));
        link.doWork();
        if (!spinUntil([&] { return link.isReady() && link.remoteCredits() > 0; })) {
            state.SkipWithError("the link did not open");
            break;
        }
        state.ResumeTiming();
        QElapsedTimer write;
        write.start();
        link.write(bytes);
        queueing += double(write.nsecsElapsed()) / 1e3;
        if (!spinUntil([&] { return sign.received().size() == bytes.size(); })) {
            state.SkipWithError("the write stalled");
            break;
        }
    }
    GattBackend::setCurrent(nullptr);
    state.counters["write_us"] = benchmark::Counter(queueing / double(state.iterations()));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_WriteWithGradualCredits)->Arg(16 << 10)->Arg(32 << 10)->Arg(64 << 10)->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    TemporaryHome home;
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create the temporary home\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setApplicationRoots();
    checkDirectories(PathProfile::Bridge);
    setMessageLogFile(QORV_LOGFILE(), QStringLiteral("Ready to start logging..."));
    qInstallMessageHandler(messageHandler);
    // Only the open's waits shrink; the relay itself has none.
    VyrClock::setDelayScale(0.1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    qInstallMessageHandler(nullptr);
    return 0;
}
