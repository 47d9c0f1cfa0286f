// The measure table of a year of half-hour intervals in both directions (35,040 rows):
// filling it empty (a window's first build) and full (a rebuild), and re-sorting it as a
// header click does.
#include "localtimezone.h"
#include "measuretable.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

#include <benchmark/benchmark.h>

using namespace vyrgraph;

namespace {

// The values come from fixed arithmetic on slot and direction, so each run fills and sorts the
// same data. Both directions use the same times, which do not collide because each direction has
// its own map.
QMap<qint32, StatisticsSet::IntervalMap> yearOfIntervals()
{
    QMap<qint32, StatisticsSet::IntervalMap> intervals;
    const qint64 first = QDateTime(QDate(2023, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    for (int direction = 0; direction < 2; ++direction) {
        for (int slot = 0; slot < 365 * 48; ++slot) {
            IntervalRecord record;
            record.time = first + slot * 1800;
            // Readings run from 1 to 90: slot 1 gives 8 in direction 0 and 9 in direction 1, hence
            // 2 and 3 vehicles by integer division.
            record.readings = 1 + (slot * 7 + direction) % 90;
            record.vehicles = record.readings / 3;
            // Means lie between 20.00 and 59.99 (slot 1 gives 20.13); adding 0 to 36 keeps the
            // highest speed from falling below the mean.
            record.mean = 20.0 + (slot * 13 % 4000) / 100.0;
            record.high = record.mean + (slot % 37);
            intervals[direction].insert(record.time, record);
        }
    }
    return intervals;
}

// The table has no parent, so the caller must delete it.
QTableWidget *newTable()
{
    auto *table = new QTableWidget(0, 6);
    table->setHorizontalHeaderLabels({"Date", "Nombre de relevés", "Nombre véhicules", "Vitesse moyenne",
                                      "Vitesse maximale", "Sens"});
    return table;
}

// One table serves all iterations: from the second on, the fill meets the rows the previous one
// left.
void BM_FillMeasureTable(benchmark::State &state)
{
    const auto intervals = yearOfIntervals();
    QTableWidget *table = newTable();
    for (auto _ : state)
        fillMeasureTable(table, intervals, "Entrant", "Sortant");
    state.counters["rows"] = table->rowCount();
    delete table;
}

// The first fill of a window: the table is empty.
void BM_FillEmptyMeasureTable(benchmark::State &state)
{
    const auto intervals = yearOfIntervals();
    for (auto _ : state) {
        // Creating and deleting the table stay outside the timed part, which leaves the fill
        // alone.
        state.PauseTiming();
        QTableWidget *table = newTable();
        state.ResumeTiming();
        fillMeasureTable(table, intervals, "Entrant", "Sortant");
        state.PauseTiming();
        delete table;
        state.ResumeTiming();
    }
}

void BM_SortMeasureTableByHeader(benchmark::State &state)
{
    const auto intervals = yearOfIntervals();
    QTableWidget *table = newTable();
    fillMeasureTable(table, intervals, "Entrant", "Sortant");
    const int column = int(state.range(0));
    bool ascending = true;
    for (auto _ : state) {
        table->sortByColumn(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        // Flipping the order makes the next sort reverse the rows instead of meeting them already
        // sorted.
        ascending = !ascending;
    }
    delete table;
}

} // namespace

BENCHMARK(BM_FillEmptyMeasureTable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FillMeasureTable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SortMeasureTableByHeader)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, which is when Qt chooses its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    pinLocalTimeZone(); // as Vyrgraph starts
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
