// Feeds arbitrary answers to the parse of every command record: no input may crash a record
// or make it read past its tokens.
#include "afdlrec.h"
#include "statsdayrecs.h"
#include "statsflowrec.h"
#include "statssconfrec.h"
#include "statssummaryrecs.h"
#include "timsrec.h"
#include "tmchrec.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool installed = (qInstallMessageHandler(quiet), true);
    Q_UNUSED(installed);
    if (size < 1)
        return 0;
    DeviceRevision revision;
    revision.setRevision(data[0] & 1 ? QStringLiteral("509") : QStringLiteral("424"));
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const QString text = QString::fromLatin1(bytes);
    const QVariantList tokens = VyrPacket::tokenize(text);

    AfdlRec(&revision, "SAFDL", "GAFDL", 4).parse(tokens);
    StatsInfRec(&revision, "STATS-INF", "STATS-INF", 6).parse(tokens);
    StatsInfoRec(&revision, "STATS-INFO", "STATS-INFO", 10).parse(tokens);
    StatsClearRec(&revision, "STATS-CLEAR", "STATS-CLEAR", 3).parse(tokens);
    StatsListRec(&revision, "STATS-LIST", "STATS-LIST", 6).parse(tokens);
    StatsFlowRec(&revision, "STATS-FLOW", "STATS-FLOW", 6).parse(tokens);
    StatsSconfRec(&revision, "STATS-SCONF", "STATS-GCONF", 8).parse(tokens);
    TimsRec(&revision, "STIMS", "GTIMS", 9).parse(tokens);
    TmchRec tmch(&revision, "STMCH", "GTMCH", 6);
    tmch.setTimeZoneId(QStringLiteral("Europe/Paris"));
    tmch.parse(tokens);
    return 0;
}
