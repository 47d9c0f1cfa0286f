// The statistics-check text file of the developer conversion check: its text read as a
// sign's STATS-GPS answer (logged into /dev/null, decoded to bytes, parsed as a day). The
// first byte picks the storage mode and the direction mode; the rest is the file. With
// VYR_FUZZ_SEED=<dir> the harness first writes an answer as a sign sends it.
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "qorvframe.h"

#include <QFile>
#include <QTextStream>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsetup::pinTimeZone();
    fuzzsetup::silenceMessages();
    const QString seeds = fuzzinput::seedFolder();
    if (!seeds.isEmpty()) {
        fuzzinput::writeSeed(seeds, QStringLiteral("detailed"),
                             QByteArray(1, '\x01') + QByteArray("OK-STATS-GPS-00000006-\x8A\x85\x4A\x52\x4B\x53", 28));
        fuzzinput::writeSeed(seeds, QStringLiteral("condensed"),
                             QByteArray(1, '\x03') + QByteArray("OK-STATS-GPS-00000008-\x01\x00\x20\x00\x05\x00\x50\x32", 30));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QString path = fuzzinput::writeFile(QStringLiteral("check.txt"), data + 1, size - 1);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        std::abort();
    const QString text = QTextStream(&file).readAll();

    QorvFrame frame;
    frame.init();
    frame.setReceiveBufferSize(true);
    frame.setStatisticsDirectionMode(data[0] & 0x01);
    frame.setStatisticsStorageMode((data[0] >> 1) & 0x01);
    frame.setStatisticsCodec(0);
    frame.setAnswerText(text);
    frame.appendStatisticsLog(text, QStringLiteral("/dev/null"));
    frame.setAnswerBytes(QorvFrame::bufferDecoding(text));
    frame.processAnswer(QorvFrame::STATS_GPS);
    return 0;
}
