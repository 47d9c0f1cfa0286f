// Tube-counter buffer parser under arbitrary bytes. The first byte picks verbose tracing
// (bit 0) and the day (bits 1-2); the rest is the buffer. Every word goes through the trace
// writer, whose lines are thrown away in /dev/null.
#include "fuzzsetup.h"
#include "statistics/model/countimpactparser.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsetup::pinTimeZone();
    fuzzsetup::silenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool verbose = data[0] & 0x01;
    static const QDate days[] = {QDate(2024, 6, 15), QDate(2024, 3, 31), QDate(2024, 10, 27), QDate()};
    const QDate day = days[(data[0] >> 1) & 0x03];
    const QByteArray buffer(reinterpret_cast<const char *>(data + 1), int(size - 1));

    CountImpactParser parser(day, nullptr);
    if (!parser.openCsvExport(QStringLiteral("/dev/null")))
        std::abort();
    const bool result = parser.parse(buffer, verbose);
    if (result != (parser.getErrorCount() == 0))
        std::abort();

    ImpactBuffer impacts = parser.getImpacts();
    if (impacts.size() != parser.getRecordCount() || impacts.size() > buffer.size() / 4)
        std::abort();
    while (impacts.size() > 0) {
        const ImpactRecord record = impacts.takeFirst();
        if (record.tube > 1 || record.micros < 0 || record.micros >= 1000000)
            std::abort();
    }
    return 0;
}
