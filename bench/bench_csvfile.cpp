// The speed-area CSV reader on a file of 20,000 records (2,000 areas under 200 states of
// 20 countries, two intervals each): the read must stay linear in the bytes.
#include "csvfile.h"

#include <QApplication>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vyrgraph;

namespace {

QByteArray areaRecords(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        bytes += "Country " + QByteArray::number(i % 20) + ";;\"State;" + QByteArray::number(i % 200) + "\";Area "
                 + QByteArray::number(i % 2000) + ";0;30.5;31;" + QByteArray::number(50 + i % 70) + "\r\n";
    }
    return bytes;
}

void BM_ReadSpeedAreaCsv(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("areas.csv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(areaRecords(int(state.range(0)))) < 0) {
        state.SkipWithError("cannot write the CSV file");
        return;
    }
    file.close();
    CsvFile::setPathChooser([path] { return path; });
    for (auto _ : state) {
        CsvFile reader;
        if (!reader.open()) {
            state.SkipWithError("the reader refused the file");
            break;
        }
        // Every area and its two intervals: the 20 countries hold them all.
        if (reader.model()->rowCount() != 20) {
            state.SkipWithError("wrong tree");
            break;
        }
    }
    CsvFile::setPathChooser({});
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ReadSpeedAreaCsv)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
