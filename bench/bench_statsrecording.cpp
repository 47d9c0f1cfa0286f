// One year of a busy road recorded as the recent-firmware recorder does: each day's detailed
// buffer parsed, compared with what the day holds and its vehicles stored in one
// transaction, into a fresh database. Beside it, the sqlite3 program imports the same rows from CSV in one transaction.
#include "app/core/localtimezone.h"
#include "app/core/sqlitecheck.h"
#include "statistics/model/statsdaolayer.h"
#include "statistics/model/vyrstatistics.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr int Days = 365;
constexpr int VehiclesPerDay = 5000;
constexpr double RatioGoal = 1.0;
// Above this share of a year's open the database check runs once per file per run.
constexpr double CheckShareLimit = 0.05;
const QDate FirstDay(2021, 1, 1);

// Our vehicles a second over the sqlite3 program's, one per recorded year.
std::vector<double> recordingRatios;

// Milliseconds of a year's open with the database check, and of an open once the file was
// found sound in the run, one pair per iteration.
std::vector<std::pair<double, double>> yearOpens;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// A detailed day buffer: a timestamp word per minute that has traffic, then its vehicles.
QByteArray detailedDay(int dayIndex)
{
    QByteArray buffer;
    buffer.reserve(VehiclesPerDay * 2 + 1440 * 2);
    int lastMinute = -1;
    for (int i = 0; i < VehiclesPerDay; ++i) {
        const int second = int(qint64(i) * 86400 / VehiclesPerDay);
        const int minute = second / 60;
        if (minute != lastMinute) {
            buffer.append(char(0x40 | (minute / 60)));
            buffer.append(char(0x40 | (minute % 60)));
            lastMinute = minute;
        }
        const int direction = (i + dayIndex) % 3 == 0 ? 1 : 0;
        const int category = i % 7 == 0 ? 0 : 1;
        const int speed = 30 + (i * 13 + dayIndex) % 60;
        buffer.append(char(0x80 | (((second % 60) / 2) << 2) | (direction << 1) | category));
        buffer.append(char(speed + 32));
    }
    return buffer;
}

std::vector<QByteArray> detailedYear()
{
    std::vector<QByteArray> days;
    for (int d = 0; d < Days; ++d)
        days.push_back(detailedDay(d));
    return days;
}

qint64 recordYear(const QString &file, const std::vector<QByteArray> &days)
{
    StatsDaoLayer layer(file, QStringLiteral("QSQLITE"), QString(), QString());
    MeasureDao &dao = layer.measureDao;
    dao.setTextDates(false);
    if (dao.count() == 0)
        dao.registerUnits(1);
    VyrStatistics statistics;
    statistics.setStorage(0);
    qint64 stored = 0;
    for (int d = 0; d < Days; ++d) {
        const QDate day = FirstDay.addDays(d);
        statistics.parse(day, days[size_t(d)]);
        dao.setRecords(*statistics.getRecords(0), 0);
        dao.setRecords(*statistics.getRecords(1), 1);
        stored += dao.mergeDay(day, MeasureDao::Match::Vehicles, MeasureDao::Scope::SinceErase);
    }
    return stored;
}

// The same rows as CSV (id, date, speed, direction, category).
qint64 writeCsv(const QString &path, const std::vector<QByteArray> &days)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    QTextStream out(&file);
    VyrStatistics statistics;
    statistics.setStorage(0);
    qint64 id = 0;
    for (int d = 0; d < Days; ++d) {
        statistics.parse(FirstDay.addDays(d), days[size_t(d)]);
        for (int direction = 0; direction < 2; ++direction) {
            for (const MeasureRecord &r : statistics.getRecords(direction)->records())
                out << ++id << ',' << r.time << ',' << int(r.speed) << ',' << direction << ',' << int(r.category) << '\n';
        }
    }
    return id;
}

// Seconds the sqlite3 program takes to import the CSV into the same schema, or -1.
double sqliteImport(const QString &database, const QString &csv)
{
    const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite.isEmpty())
        return -1;
    QProcess schema;
    schema.start(sqlite, {database, MeasureDao::createStatement() + MeasureDao::indexStatement()});
    if (!schema.waitForFinished(60000) || schema.exitCode() != 0)
        return -1;
    QProcess import;
    QElapsedTimer timer;
    timer.start();
    import.start(sqlite, {database});
    import.write(QStringLiteral(".mode csv\nBEGIN;\n.import %1 measure\nCOMMIT;\n").arg(csv).toUtf8());
    import.closeWriteChannel();
    if (!import.waitForFinished(600000) || import.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

void BM_RecordYearDetailed(benchmark::State &state)
{
    const std::vector<QByteArray> days = detailedYear();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString ours = dir.filePath(QStringLiteral("ours.db"));
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const qint64 stored = recordYear(ours, days);
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.PauseTiming();
        const qint64 rows = writeCsv(dir.filePath(QStringLiteral("rows.csv")), days);
        const double sqliteSeconds = sqliteImport(dir.filePath(QStringLiteral("sqlite3.db")),
                                                  dir.filePath(QStringLiteral("rows.csv")));
        state.ResumeTiming();
        if (stored != qint64(Days) * VehiclesPerDay || rows != stored) {
            state.SkipWithError("stored rows differ from the vehicles of the year");
            break;
        }
        state.counters["vehicles"] = double(stored);
        state.counters["vehicles_per_s"] = stored / seconds;
        if (sqliteSeconds > 0) {
            state.counters["sqlite3_vehicles_per_s"] = rows / sqliteSeconds;
            state.counters["ratio_to_sqlite3"] = (stored / seconds) / (rows / sqliteSeconds);
            recordingRatios.push_back((stored / seconds) / (rows / sqliteSeconds));
        }
    }
}

BENCHMARK(BM_RecordYearDetailed)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same year read again into the database that holds it: every day is compared with its
// stored vehicles and nothing is added.
void BM_ReadYearAgain(benchmark::State &state)
{
    const std::vector<QByteArray> days = detailedYear();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString ours = dir.filePath(QStringLiteral("ours.db"));
        const qint64 first = recordYear(ours, days);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const qint64 added = recordYear(ours, days);
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (first != qint64(Days) * VehiclesPerDay || added != 0) {
            state.SkipWithError("a day read again changed the stored vehicles");
            break;
        }
        state.counters["vehicles_compared_per_s"] = first / seconds;
    }
}

BENCHMARK(BM_ReadYearAgain)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

double openMilliseconds(const QString &file)
{
    QElapsedTimer timer;
    timer.start();
    StatsDaoLayer layer(file, QStringLiteral("QSQLITE"), QString(), QString());
    return layer.isValid() ? timer.nsecsElapsed() / 1e6 : -1.0;
}

// A year's database opened as vyrcom opens it (the database check, the write-ahead log and
// the table checks, then its close): once with the check, once after the run found the
// file sound, when the check is skipped.
void BM_OpenYearChecked(benchmark::State &state)
{
    const std::vector<QByteArray> days = detailedYear();
    QTemporaryDir dir;
    const QString year = dir.filePath(QStringLiteral("year.db"));
    if (recordYear(year, days) != qint64(Days) * VehiclesPerDay) {
        state.SkipWithError("the year could not be recorded");
        return;
    }
    for (auto _ : state) {
        SqliteCheck::CheckedFiles::clear();
        const double checked = openMilliseconds(year);
        const double skipped = openMilliseconds(year);
        if (checked < 0 || skipped < 0) {
            state.SkipWithError("the year's database did not open");
            break;
        }
        state.counters["checked_ms"] = checked;
        state.counters["once_checked_ms"] = skipped;
        yearOpens.emplace_back(checked, skipped);
    }
}

BENCHMARK(BM_OpenYearChecked)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

} // namespace

int main(int argc, char **argv)
{
    pinLocalTimeZone(); // as vyrcom starts
    QCoreApplication app(argc, argv);
    const QByteArray loadBefore = loadAverage();
    std::printf("load average: %s\n", loadBefore.constData());
    qInstallMessageHandler(quiet);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (double ratio : recordingRatios)
        std::printf("A year recorded day by day: %.2fx the sqlite3 import of its rows in one transaction   goal: "
                    "%.1fx or more   %s   (load average %s before, %s after)\n",
                    ratio, RatioGoal, ratio >= RatioGoal ? "met" : "MISSED", loadBefore.constData(),
                    loadAverage().constData());
    for (const auto &open : yearOpens) {
        const double share = open.first > 0 ? (open.first - open.second) / open.first : 0.0;
        std::printf("A year's database opened: %.1f ms with the database check, %.1f ms once checked in the run; "
                    "the check is %.0f %% of the open   rule: above %.0f %%, checked once per file per run (as built)\n",
                    open.first, open.second, share * 100.0, CheckShareLimit * 100.0);
    }
    return 0;
}
