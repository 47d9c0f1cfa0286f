// Firmware file loader under arbitrary bytes: byte 0 picks the packet length (in hex
// digits), the rest is the file. Every byte must land in exactly one packet, in order, and
// no packet may be longer than the length asks (rounded up to whole bytes).
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "pfwurecs.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsetup::silenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int packetLength = int(data[0]) - 8; // a few lengths of 0 or less too
    const QString path = fuzzinput::writeFile(QStringLiteral("firmware.bin"), data + 1, size - 1);
    PFwuDRec record(nullptr, QStringLiteral("PFWUD"), QStringLiteral("PFWUD"), 0);
    const bool loaded = record.loadFirmwareFile(path, packetLength);
    if (loaded != (size > 1))
        std::abort();
    const QString joined = record.getPacketList().join(QString());
    if (joined != QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1)).toHex().toUpper()))
        std::abort();
    const int longest = qMax(2, (packetLength + 1) / 2 * 2);
    for (const QString &packet : record.getPacketList())
        if (packet.isEmpty() || packet.size() > longest)
            std::abort();
    return 0;
}
