// A year of a busy road: Vyrgraph's load and every figure of the period, beside the bare
// aggregate scan of the same rows by the sqlite3 program.
#include "speedareadefaults.h"
#include "statisticsset.h"
#include "statsdbgenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace vyrgraph;

namespace {

const int days = 365;
const int vehiclesPerDay = 10000;

QDateTime yearStart()
{
    return QDateTime(QDate(2023, 1, 1), QTime(0, 0));
}

QDateTime yearEnd()
{
    return QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59));
}

QString fixturePath()
{
    return QDir::tempPath() + "/vyrgraph-bench-year.db";
}

// The fixture is written by a child process so that this process's peak memory is the
// load's alone.
bool ensureFixture()
{
    if (QFileInfo(fixturePath()).size() > 0)
        return true;
    QElapsedTimer timer;
    timer.start();
    const int code = QProcess::execute(QCoreApplication::applicationFilePath(), {"--generate", fixturePath()});
    std::printf("fixture: %d days x %d vehicles written in %.1f s\n", days, vehiclesPerDay, timer.elapsed() / 1000.0);
    return code == 0;
}

int generate(const QString &path)
{
    StatsDbGenerator gen(path);
    gen.setUnitsMarker(StatsDbGenerator::Kmh).setIndexDate(true);
    gen.addBusyRoad(yearStart(), days, vehiclesPerDay);
    gen.addCampaign({"2023-01-01 00:00:00", "2023-12-31 23:59:59", "2024-01-02 08:00:00", 0, "Avenue Pasteur", ""});
    if (!gen.write()) {
        std::fprintf(stderr, "%s\n", qPrintable(gen.errorText()));
        return 1;
    }
    std::printf("fixture: %lld measures\n", static_cast<long long>(gen.measureCount()));
    return 0;
}

SpeedBandMap zone50()
{
    SpeedBandMap classes;
    const BuiltInAreas table = builtInAreas(0);
    for (int i = 0; i < table.count; ++i) {
        if (QByteArray(table.bands[i].zone) != "Zone 50 km/h")
            continue;
        SpeedClass band;
        band.low = table.bands[i].low;
        band.high = table.bands[i].high;
        classes.insert(classes.size(), band);
    }
    return classes;
}

void BM_SqliteBareScan(benchmark::State &state)
{
    const QString sql = QString("SELECT meas_direction, count(*), avg(meas_speed), max(meas_speed) FROM measure "
                                "WHERE meas_date >= %1 AND meas_date <= %2 AND meas_speed > 15 GROUP BY "
                                "meas_direction;")
                            .arg(yearStart().toSecsSinceEpoch())
                            .arg(yearEnd().toSecsSinceEpoch());
    for (auto _ : state) {
        QProcess sqlite;
        sqlite.start("sqlite3", {fixturePath(), sql});
        sqlite.waitForFinished(-1);
        benchmark::DoNotOptimize(sqlite.readAllStandardOutput());
        if (sqlite.exitCode() != 0)
            state.SkipWithError("sqlite3 failed");
    }
}

void BM_LoadAndEveryFigure(benchmark::State &state)
{
    qint64 measures = 0;
    for (auto _ : state) {
        StatisticsSet set;
        set.setFixedDivider(false);
        const SpeedBandMap classes = zone50();
        set.setSpeedClasses(classes, 0);
        set.setSpeedClasses(classes, 1);
        measures = set.loadStatistics(fixturePath(), yearStart(), yearEnd());
        bool stepped = false;
        benchmark::DoNotOptimize(set.build(yearStart(), yearEnd(), stepped));
        for (int direction : {0, 1}) {
            int lowest = 0, highest = 0;
            benchmark::DoNotOptimize(set.vehicleNumber(yearStart(), yearEnd(), direction));
            set.xmSpeed(yearStart(), yearEnd(), direction, lowest, highest);
            benchmark::DoNotOptimize(set.mean(yearStart(), yearEnd(), direction, 0));
            benchmark::DoNotOptimize(set.getV85(direction));
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["measures"] = double(measures);
    state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024.0;
}

} // namespace

BENCHMARK(BM_SqliteBareScan)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_LoadAndEveryFigure)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The statistics trace lines are a debug aid; they would dominate the timing.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    if (argc == 3 && QByteArray(argv[1]) == "--generate")
        return generate(QString::fromLocal8Bit(argv[2]));
    if (!ensureFixture())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
