// The short id read from a Bluetooth sign's advertised name, under arbitrary names: never a
// crash, and always empty (a name too short) or four decimal digits.
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "qorvframe.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsetup::silenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QorvFrame frame;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    for (const QString &name : {QString::fromUtf8(bytes), QString::fromLatin1(bytes)}) {
        const QString id = frame.getShortIdFromAdvertisedName(name);
        if (id.isEmpty() ? name.size() >= 4 : id.size() != 4)
            std::abort();
        for (const QChar c : id)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                std::abort();
    }
    return 0;
}
