// JSON reader under arbitrary text: no input may crash it, and whatever reads must write
// again and read back.
#include "jsoncodec.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    bool ok = false;
    const QVariant value = JsonCodec::parse(text, ok);
    if (!ok)
        return 0;
    const QByteArray written = JsonCodec::serialize(value, ok);
    if (!ok || written.isNull())
        abort();
    JsonCodec::parse(QString::fromUtf8(written.constData(), written.size()), ok);
    if (!ok)
        abort();
    return 0;
}
