// The query server's input: a client's bytes in reads of random sizes, framed into requests
// and recognised as the server does. Nothing longer than the longest request may be kept,
// whatever arrives. The first byte sets the read size; the rest is what the client sends.
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "link/ports/queryrequests.h"
#include "protocol/qorvframe.h"

#include <cstdint>
#include <cstdlib>

namespace {
QorvFrame *frame = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsetup::silenceMessages();
    frame = new QorvFrame;
    frame->init();
    const QString seeds = fuzzinput::seedFolder();
    if (!seeds.isEmpty()) {
        // The requests of the server's tests.
        fuzzinput::writeSeed(seeds, QStringLiteral("words"), QByteArray("\x03GUNID\r\nGFEAT\rOK-GFEAT\rGUNID-1\rgunid\r"));
        fuzzinput::writeSeed(seeds, QStringLiteral("split"), QByteArray("\x00GUNID\rHELLO\rGTIME\r", 20));
        fuzzinput::writeSeed(seeds, QStringLiteral("long"), QByteArray("\x40GFEAT-") + QByteArray(1100, 'x') + "\r");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int step = 1 + data[0] % 128;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    QueryRequestFramer framer([](const QString &request) {
        QString text = request;
        const QorvFrame::FunctionCode code = frame->findFunctionCode(text);
        return code == QorvFrame::GUNID || code == QorvFrame::GFEAT;
    });
    for (int i = 0; i < bytes.size(); i += step) {
        QStringList requests;
        const bool fits = framer.feed(bytes.mid(i, step), &requests);
        for (const QString &request : requests) {
            if (request.size() > QueryRequestFramer::MaximumRequestBytes)
                std::abort();
            QString text = request;
            frame->findFunctionCode(text);
        }
        if (framer.pendingBytes() > QueryRequestFramer::MaximumRequestBytes)
            std::abort();
        if (!fits)
            break; // the server drops the client here
    }
    return 0;
}
