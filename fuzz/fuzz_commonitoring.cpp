// Connection history ("connection.bin") under arbitrary bytes: no file may crash the load,
// and a history it accepts must save and load again unchanged. With VYR_FUZZ_SEED=<dir> the
// harness first writes a saved history there to seed the corpus.
#include "commonitoring.h"
#include "fuzzinput.h"
#include "fuzzsetup.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsetup::silenceMessages();
    const QString seeds = fuzzinput::seedFolder();
    if (!seeds.isEmpty()) {
        ComMonitoring history(QString{});
        history.addDevice(QStringLiteral("VYR-0A1B"), QDateTime(QDate(2024, 6, 12), QTime(14, 3, 5)));
        history.addDevice(QStringLiteral("Radar école"), QDateTime(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC));
        history.saveDeviceList(QDir(seeds).filePath(QStringLiteral("connection.bin")));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzinput::writeFile(QStringLiteral("connection.bin"), data, size);
    ComMonitoring history(path);
    if (history.devices().isEmpty())
        return 0;
    const QString resaved = fuzzinput::pathOf(QStringLiteral("resaved.bin"));
    if (!history.saveDeviceList(resaved))
        std::abort();
    ComMonitoring again(resaved);
    if (again.devices().keys() != history.devices().keys())
        std::abort();
    return 0;
}
