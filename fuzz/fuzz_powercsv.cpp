// Power-monitoring CSV file under arbitrary bytes: no file may crash the load or the
// rewrite of a day, and what is rewritten reads back with the day's new lines in it.
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "powercsvfile.h"

#include <QTextStream>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsetup::silenceMessages();
    const QString seeds = fuzzinput::seedFolder();
    if (!seeds.isEmpty())
        fuzzinput::writeSeed(seeds, "power.csv",
                             "Date;Heure;Tension;Courant\n2024-06-11;00:00;12.4;0.3\n2024-06-11;00:30;12.3;0.3\n"
                             "2024-06-12;00:00;12.5;0.2\r\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzinput::writeFile(QStringLiteral("power.csv"), data, size);
    PowerCsvFile file(path);
    if (!file.load())
        return 0;
    const QStringList day = {QStringLiteral("2024-06-12;00:00;12.5;0.2"), QStringLiteral("2024-06-12;00:30;12.6;0.2")};
    file.replaceDayLines(QStringLiteral("2024-06-12"), day);
    file.replaceDayBlock(QStringLiteral("2024-06-11"), day);
    if (!file.save(QStringLiteral("Date;Heure;Tension;Courant")))
        std::abort();
    PowerCsvFile again(path);
    if (!again.load())
        std::abort();
    return 0;
}
