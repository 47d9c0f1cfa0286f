// Tube-counter dump file (identity, day, location JSON and the raw buffer) read back and
// parsed, with its text dump written into /dev/null. With VYR_FUZZ_SEED=<dir> the harness
// first writes a dump file saved by the parser itself.
#include "db/locrec.h"
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "statistics/model/countimpactparser.h"

#include <QDate>

#include <cstdint>
#include <cstdlib>

namespace {

void writeSeeds(const QString &folder)
{
    LocRec site(3);
    site.setName(QStringLiteral("Route de Lyon"));
    site.setCity(QStringLiteral("Villefranche"));
    site.setDistance(120);
    site.setSpeed(70);
    CountImpactParser saver(QDate(2024, 6, 15), &site);
    saver.setCounterFirmware(QStringLiteral("CF 2.1"));
    saver.setIdentification(QStringLiteral("VYR-00042"));
    saver.setSerialNumber(QStringLiteral("SN123"));
    // The parser test's buffer: a synchro word at 08:00:00, then an impact on each tube.
    const QByteArray buffer = QByteArray::fromHex("a0000000b0080000" "00000000" "10001000");
    saver.saveDumpFile(QDir(folder).filePath(QStringLiteral("site.dump")), buffer, QStringLiteral("Linux"),
                       QStringLiteral("vyrcom 5.0"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsetup::pinTimeZone();
    fuzzsetup::silenceMessages();
    const QString seeds = fuzzinput::seedFolder();
    if (!seeds.isEmpty())
        writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzinput::writeFile(QStringLiteral("impact.dump"), data, size);
    LocRec location(1);
    location.setName(QStringLiteral("before"));
    CountImpactParser parser(QDate(2024, 1, 1), &location);
    parser.setIdentification(QStringLiteral("before"));
    parser.loadDumpFile(path, QStringLiteral("/dev/null"));
    // Each impact takes a word of at least four bytes of the file.
    if (parser.getImpacts().size() > int(size / 4))
        std::abort();
    return 0;
}
