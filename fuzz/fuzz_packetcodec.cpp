// Feeds arbitrary bytes to the session's stream decoder in random-sized reads, and checks
// that every frame the encoder builds still decodes after the noise.
#include "fuzzsetup.h"
#include "link/session/packetcodec.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsetup::silenceMessagesOnce();
    if (size == 0)
        return 0;
    PacketCodec decoder;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const int step = 1 + data[0] % 64;
    for (int i = 0; i < bytes.size(); i += step)
        decoder.feed(bytes.mid(i, step));
    if (decoder.pendingBytes() > 0xfff + 5)
        std::abort(); // the decoder never holds more than one frame's worth

    // After any noise, a CR and a fresh frame end the garbage: the next frame arrives whole.
    PacketCodec encoder;
    const QByteArray payload = bytes.left(200);
    decoder.feed(QByteArray(0xfff + 5, '\r'));
    const QList<PacketCodec::Packet> packets = decoder.feed(encoder.build(payload, 0));
    if (packets.isEmpty() || packets.last().payload != payload)
        std::abort();
    return 0;
}
