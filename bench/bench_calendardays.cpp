// Confirming a yearly calendar: the calendar's stored days replaced by 366 assigned days in
// one transaction, on an application database file.
#include "db/vyrxxdaolayer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <vector>

namespace {

// Sets up one slot and one calendar in a fresh database and builds the day records once, so that
// the timed loop holds only the replacement; from the second pass on, each call replaces the days
// the pass before stored.
constexpr int AssignedDays = 366;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void BM_ConfirmYearlyCalendar(benchmark::State &state)
{
    QTemporaryDir folder;
    // Declared after the folder, so it is destroyed first, before the folder and its database file
    // are removed.
    VyrxxDaoLayer layer(folder.filePath("vyrxx.db"), QStringLiteral("QSQLITE"), QString(), QString());
    if (!layer.isValid()) {
        state.SkipWithError("the application database does not open");
        return;
    }
    SlotRec slot(0, QStringLiteral("Ecole"));
    slot.addTimeRange(450, 1080);
    const int slotId = layer.slotDao.insert(slot);
    const int calendarId = layer.calDao.insert(CalRec(-1, QStringLiteral("Ecole")));

    std::vector<DayRec> days;
    days.reserve(AssignedDays);
    const QDate first(2026, 1, 1);
    // 2026 has 365 days, so the last step, d = 365, gives 1 January 2027; no date occurs twice.
    for (int d = 0; d < AssignedDays; ++d) {
        days.emplace_back(-1, first.addDays(d));
        days.back().setSlotId(slotId);
    }
    // These pointers lead into the vector's own storage: take them only once it has stopped
    // growing.
    QVector<DayRec *> assigned;
    for (DayRec &day : days)
        assigned.append(&day);

    for (auto _ : state) {
        if (!layer.dayDao.replaceCalendarDays(calendarId, assigned))
            state.SkipWithError("the days were not stored");
    }
    state.counters["days"] = AssignedDays;
}

} // namespace

BENCHMARK(BM_ConfirmYearlyCalendar)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // Installed before the application object, so that Qt's start-up messages are dropped too.
    qInstallMessageHandler(quiet);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
