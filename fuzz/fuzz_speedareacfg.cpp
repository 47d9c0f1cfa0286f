// Speed-area file (.cfg stream) under arbitrary bytes: no file may crash the editor's load,
// and a file it accepts must save and load again to the same areas. With VYR_FUZZ_SEED=<dir>
// the harness first writes a saved file there to seed the corpus.
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "fuzzwidgets.h"
#include "speedarea.h"


extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzsetup::silenceMessages();
    fuzzwidgets::startOffscreenApplication(argc, argv);
    const QString seeds = fuzzinput::seedFolder();
    if (!seeds.isEmpty()) {
        vyrgraph::SpeedArea area;
        area.loadAreas(true, QString());
        area.saveFile(QDir(seeds).filePath(QStringLiteral("kmh.cfg")));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static vyrgraph::SpeedArea *area = new vyrgraph::SpeedArea;
    const QString path = fuzzinput::writeFile(QStringLiteral("input.cfg"), data, size);
    if (!area->loadFile(path))
        return 0;
    const QStringList names = area->areaNames();
    const QString resaved = fuzzinput::pathOf(QStringLiteral("resaved.cfg"));
    if (!area->saveFile(resaved) || !area->loadFile(resaved) || area->areaNames() != names)
        std::abort();
    return 0;
}
