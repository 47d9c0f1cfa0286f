// Day-buffer parser under arbitrary bytes. The first byte picks the layout (bit 0: condensed)
// and the day (a day with a daylight-saving change or an ordinary one); the rest is the buffer.
#include "fuzzsetup.h"
#include "statistics/model/statsbufferparser.h"
#include "statistics/model/vyrstatistics.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLoggingCategory>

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
    const int mode = data[0] & 0x01;
    static const QDate days[] = {QDate(2021, 6, 15), QDate(2021, 3, 28), QDate(2021, 10, 31), QDate(2038, 1, 19)};
    const QDate day = days[(data[0] >> 1) & 0x03];
    const QByteArray buffer(reinterpret_cast<const char *>(data + 1), int(size - 1));

    VyrStatistics statistics;
    statistics.setStorage(mode);
    const bool result = statistics.parse(day, buffer);
    if (result != (statistics.getErrorCount() == 0))
        std::abort();

    // A day's buffer never yields more vehicles than its slots or words can hold.
    const qint64 vehicles = statistics.getRecords(0)->size() + statistics.getRecords(1)->size();
    if (vehicles > (mode == 0 ? qint64(buffer.size() / 2) : qint64(StatsBufferParser::SlotsPerDay) * 16383))
        std::abort();

    // Every vehicle lies within the reach of a day's offsets from its start.
    const qint64 start = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    const qint64 reach = mode == 0 ? 31 * 3600 + 63 * 60 + 62 : 287 * 300;
    for (int direction = 0; direction < 2; ++direction) {
        for (const MeasureRecord &record : statistics.getRecords(direction)->records()) {
            const qint64 offset = qint64(record.time) - start;
            if (offset < 0 || offset > reach)
                std::abort();
            if (mode == 1 && record.category != 1)
                std::abort();
        }
    }
    return 0;
}
