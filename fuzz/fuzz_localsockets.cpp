// The two local sockets any program of the user can write to: the single-instance messages
// a later start sends to the running vyrcom, and the bridge's side of its session with
// vyrcom (the session vyrble builds as a client). Real local sockets, both ends in this
// process. The first byte chooses the reader (bit 0) and the size of the peer's writes;
// the rest is what the peer sends. A message may not exceed the single-instance limit, a
// payload not the frame limit. With VYR_FUZZ_SEED=<dir> the harness first writes a framed
// message and a bridge session's orders (run with TMPDIR=/dev/shm).
#include "bridge/ui/bridgesession.h"
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "link/session/packetcodec.h"
#include "support/qtsingleapplication.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kMessageLimit = 64 * 1024; // the single-instance component's own limit
constexpr int kRounds = 400;             // event rounds before an input counts as done

QtSingleApplication *single = nullptr;
QString singleServerName;
QLocalServer *bridgeServer = nullptr;

// The name the single-instance component listens on, derived from its identity as it does.
QString singleInstanceServer(const QString &identity)
{
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    return QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("vyrsingle-") + key
                                                                  + QStringLiteral(".socket"));
}

QByteArray framedMessage(const QByteArray &text)
{
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly) << quint32(text.size());
    return frame + text;
}

void pump()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Writes the bytes a step at a time, letting the receiver read between the writes.
void writeInSteps(QLocalSocket &peer, const QByteArray &bytes, int step)
{
    for (int i = 0; i < bytes.size() && peer.state() == QLocalSocket::ConnectedState; i += step) {
        peer.write(bytes.mid(i, step));
        peer.flush();
        pump();
    }
}

void sendToSingleInstance(const QByteArray &bytes, int step)
{
    QLocalSocket client;
    client.connectToServer(singleServerName);
    if (!client.waitForConnected(1000))
        std::abort(); // the running instance must take every connection
    writeInSteps(client, bytes, step);
    // Whatever it made of the bytes, the instance lets the connection go once the peer does.
    for (int round = 0; round < kRounds && client.state() == QLocalSocket::ConnectedState && client.bytesAvailable() == 0;
         ++round)
        pump();
    client.abort();
    for (int round = 0; round < kRounds && !single->findChildren<QLocalSocket *>().isEmpty(); ++round)
        pump();
}

void sendToBridge(const QByteArray &bytes, int step)
{
    auto session = std::make_unique<BridgeSession>(bridgeServer->fullServerName());
    int payloads = 0;
    QObject::connect(session.get(), &KepInternalSocket::readyRead, [&](KepInternalSocket::PacketType type) {
        if (type < KepInternalSocket::Data || type > KepInternalSocket::Other)
            std::abort();
        if (session->payload().size() > PacketCodec::MaxPayload)
            std::abort();
        ++payloads;
    });
    if (!bridgeServer->waitForNewConnection(1000))
        std::abort();
    std::unique_ptr<QLocalSocket> peer(bridgeServer->nextPendingConnection());
    for (int round = 0; round < kRounds && !session->isConnected(); ++round)
        pump();
    writeInSteps(*peer, bytes, step);
    peer->disconnectFromServer();
    for (int round = 0; round < kRounds && session->isConnected(); ++round)
        pump();
    if (!session->payload().isEmpty() && payloads == 0)
        std::abort(); // a payload no readyRead announced
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzsetup::silenceMessages();
    static QCoreApplication app(*argc, *argv);
    // The runtime folder holds the single-instance lock and socket: one of this run's own.
    qputenv("XDG_RUNTIME_DIR", fuzzinput::folder().path().toLocal8Bit());
    const QString identity = QStringLiteral("fuzz_localsockets");
    single = new QtSingleApplication(identity);
    if (single->isRunning())
        std::abort();
    singleServerName = singleInstanceServer(identity);
    QObject::connect(single, &QtSingleApplication::messageReceived, [](const QString &message) {
        if (message.toUtf8().size() > kMessageLimit)
            std::abort();
    });
    bridgeServer = new QLocalServer;
    if (!bridgeServer->listen(fuzzinput::pathOf(QStringLiteral("bridge.socket"))))
        std::abort();

    const QString seeds = fuzzinput::seedFolder();
    if (!seeds.isEmpty()) {
        fuzzinput::writeSeed(seeds, QStringLiteral("message"),
                             QByteArray("\x02", 1) + framedMessage("/home/operator/sign.vyr"));
        fuzzinput::writeSeed(seeds, QStringLiteral("message-split"),
                             QByteArray("\x00", 1) + framedMessage(QByteArray(300, 'm')));
        PacketCodec codec;
        fuzzinput::writeSeed(seeds, QStringLiteral("bridge-orders"),
                             QByteArray("\x0b", 1) + codec.build("Radar 12|00:11:22:33:44:55", KepInternalSocket::Open)
                                 + codec.build("GUNID\r", KepInternalSocket::Data)
                                 + codec.build(QByteArray(4000, 'd'), KepInternalSocket::Data)
                                 + codec.build(QByteArray(), KepInternalSocket::Close));
        fuzzinput::writeSeed(seeds, QStringLiteral("bridge-bytewise"),
                             QByteArray("\x01", 1) + codec.build("GFEAT\r", KepInternalSocket::Data));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int step = 1 + (data[0] >> 1) % 64;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    if (data[0] & 1)
        sendToBridge(bytes, step);
    else
        sendToSingleInstance(bytes, step);
    return 0;
}
