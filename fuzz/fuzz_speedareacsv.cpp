// Speed-area CSV reader under arbitrary bytes: no file may crash the read, leave it looping
// or build a tree that breaks its own shape (countries, states, areas, then intervals whose
// lower bound lies below the upper one). Every message box is closed at once.
#include "csvfile.h"
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "fuzzwidgets.h"

#include <QStandardItemModel>

namespace {

void checkIntervals(const QStandardItem *area)
{
    for (int row = 0; row < area->rowCount(); ++row) {
        const QStandardItem *low = area->child(row, 1);
        const QStandardItem *high = area->child(row, 2);
        if (!low || !high || area->child(row, 0)->rowCount() != 0)
            std::abort();
        if (!(qint64(low->text().toDouble()) < qint64(high->text().toDouble())))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzsetup::silenceMessages();
    fuzzwidgets::startOffscreenApplication(argc, argv);
    const QString seeds = fuzzinput::seedFolder();
    if (!seeds.isEmpty()) {
        fuzzinput::writeSeed(seeds, "areas.csv",
                             "France;;IDF;Paris;0;30.5;31;50\r\n\"Fr;ance\";x;\"I\"\"DF\";Lyon;0;9\n"
                             "France;;IDF;Paris;41;50;60;nan\nA;;B;C;0\n");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzinput::writeFile(QStringLiteral("areas.csv"), data, size);
    vyrgraph::CsvFile::setPathChooser([path] { return path; });
    vyrgraph::CsvFile reader;
    const bool opened = reader.open();
    const QStandardItem *root = reader.model()->invisibleRootItem();
    if (!opened && root->rowCount() != 0)
        std::abort();
    for (int c = 0; c < root->rowCount(); ++c) {
        const QStandardItem *country = root->child(c);
        if (reader.findCountry(country->text()) != country)
            std::abort();
        for (int s = 0; s < country->rowCount(); ++s) {
            const QStandardItem *state = country->child(s);
            if (!state->isCheckable() || reader.findState(country->text(), state->text()) != state)
                std::abort();
            for (int a = 0; a < state->rowCount(); ++a)
                checkIntervals(state->child(a));
        }
    }
    return 0;
}
