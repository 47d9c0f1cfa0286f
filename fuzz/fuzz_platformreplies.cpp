// The web platform's reply handlers and the software update's revision reply under arbitrary
// bodies. The first byte picks the handler (and whether the exchange failed); the rest is the
// reply body. Requests a handler sends in turn go to a closed port of 127.0.0.1, never out.
// With VYR_FUZZ_SEED=<dir> the harness first writes the replies of the tests' fixtures.
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "platform/model/httprequestworker.h"
#include "platform/model/platformaddress.h"
#include "platform/model/qorvcontroller.h"
#include "platform/model/vyrwebservices.h"
#include "protocol/qorvframe.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>

namespace {

const char *const kHandlers[] = {
    "handle_resultReport",   "handle_resultStatList", "handle_resultStatUpload",     "handle_resultPosition",
    "handle_resultConnection", "handle_resultProgress", "handle_resultProgressFull", "handle_resultLock",
    "handle_resultAccount",  "handle_resultPing",     "handle_subscribeSession",
};
constexpr int kHandlerCount = int(sizeof(kHandlers) / sizeof(kHandlers[0]));
const QString kSign = QStringLiteral("0123456789AB");

QTemporaryDir *statsRoot = nullptr;
qorvController *controller = nullptr;

void writeSeeds(const QString &folder)
{
    const QList<QPair<int, QByteArray>> replies = {
        {9, R"({ "data" : { "time" : "12:34:56" } })"},
        {8, R"({"account":[{"registered":"yes"}]})"},
        {4, R"({"data":[{"connection":"bluetooth"}]})"},
        {7, R"({"status":[{"locked":true},{"locked":"false"}]})"},
        {10, R"({"session":"s-42"})"},
        {1, R"({"prod_id":"7","data":[{"downloaded":"2024-03-06"},{"downloaded":"2024-03-05"}]})"},
        {5, R"({"task":[{"key":"k1","status":2,"progress":50,"message":"x"}]})"},
        {2, R"({"prod_id":"7","data":[{"key":"k1"}]})"},
        {kHandlerCount, R"({ "version" : "5.60", "homepage" : "https://www.vyrweb.example/notes", )"
                        R"("repository" : { "url" : "https://files.vyrweb.example/setup/vyrsetup", )"
                        R"("signature" : "0123456789abcdef0123456789ABCDEF01234567", "size" : 4096 } })"},
    };
    int n = 0;
    for (const auto &reply : replies)
        fuzzinput::writeSeed(folder, QStringLiteral("reply%1").arg(n++), QByteArray(1, char(reply.first)) + reply.second);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzsetup::pinTimeZone();
    fuzzsetup::silenceMessages();
    static QCoreApplication app(*argc, *argv);
    PlatformAddress::setForTesting(QStringLiteral("http://127.0.0.1:9/"), QStringLiteral("127.0.0.1"));
    statsRoot = new QTemporaryDir;
    controller = new qorvController(nullptr, nullptr);
    controller->setStatsRoot(statsRoot->path() + QLatin1Char('/'));
    auto *frame = new QorvFrame;
    frame->init();
    frame->setUnid(kSign);
    controller->addFrame(frame);
    const QString seeds = fuzzinput::seedFolder();
    if (!seeds.isEmpty())
        writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray body(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const int choice = data[0] & 0x0f;
    if (choice >= kHandlerCount) {
        VyrWebServices service;
        service.revision = QStringLiteral("5.58");
        service.readRevisionReply(body);
    } else {
        // Handed to the handler, which disposes of it.
        auto *worker = new HttpRequestWorker(controller, (data[0] & 0x20) ? QString() : kSign);
        worker->response = body;
        if (data[0] & 0x10) {
            worker->errorType = QNetworkReply::ConnectionRefusedError;
            worker->errorText = QStringLiteral("Connection refused");
            worker->response.clear();
        }
        worker->setState(2);
        QMetaObject::invokeMethod(controller, kHandlers[choice], Qt::DirectConnection,
                                  Q_ARG(HttpRequestWorker *, worker));
    }
    // Deleted workers and the requests handlers sent go before the next input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return 0;
}
