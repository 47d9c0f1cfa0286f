// Downloading the statistics of the simulated sign (a number of listed days, given as the
// benchmark's argument) into the sign's database: the first download into a new file and,
// for a year, the second one, which resumes from the stored days. Wall time per download
// beside the line-and-answer time of the bytes on the line (requests and answers at 57600
// baud), the requests, the write transactions of the database (its file change counter) and
// the process CPU per day: a download must stay linear, a year costing per day what a month
// costs.
#include "windowbenchmain.h"

#include "portmanager.h"
#include "simulatedsign.h"
#include "statistics/model/statsdaolayer.h"
#include "statsdayrecs.h"
#include "statssconfrec.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMap>
#include <QTimer>
#include <QtEndian>

#include <cstdio>

namespace {

constexpr double LineBitsPerByte = 10.0;
constexpr double LineBaudRate = 57600.0;
constexpr int VehiclesPerDay = 400;
constexpr int MonthDays = 30;
constexpr int YearDays = 365;
constexpr double AllowedGap = 0.20;

MainWindow *window = nullptr;

// CPU milliseconds per day of the first download, by number of days.
QMap<int, double> cpuPerDay;

// `count` days up to `last`, each with its vehicles.
SimulatedSign::TrafficDays trafficDays(const QDate &last, int count)
{
    SimulatedSign::TrafficDays days;
    for (int back = count - 1; back >= 0; --back) {
        const QDate day = last.addDays(-back);
        const qint64 start = QDateTime(day, QTime(5, 0)).toSecsSinceEpoch();
        QList<SimulatedSign::Vehicle> vehicles;
        for (int i = 0; i < VehiclesPerDay; ++i)
            vehicles.append({start + 84 * i, 30 + (i * 7 + back) % 60, i % 2});
        days.insert(day, vehicles);
    }
    return days;
}

// SQLite raises the file change counter (header bytes 24..27) once per write transaction.
quint32 changeCounter(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(28);
    return header.size() == 28 ? qFromBigEndian<quint32>(header.constData() + 24) : 0;
}

void BM_Download(benchmark::State &state)
{
    const int dayCount = int(state.range(0));
    const bool secondRun = state.range(1) == 1;
    SimulatedSign sign(SimulatedSign::V5);
    const QDate today = VyrClock::today();
    sign.setTrafficDays(trafficDays(today, dayCount));
    VyrClock::advance(60000);
    PortManager *manager = window->portManager();
    if (!sign.isValid() || !manager->selectPort(PortInfo::SerialType) || !window->openPort(sign.portName(), false, 0)) {
        state.SkipWithError("the simulated sign cannot be opened");
        return;
    }
    QorvFrame *frame = window->currentFrameAddress();
    frame->setFirmwareRevision(QStringLiteral("511"));
    frame->setUnid(QStringLiteral("0123456789AB"));
    frame->statsSconfRecord()->setRecordingMode(true);
    frame->statsListRecord()->setDayMap({});
    const QString path = statisticsDatabasePath(frame->getDeviceFileName());
    if (!window->exchangeFrame(QorvFrame::STATS_INFO, frame) || !window->exchangeFrame(QorvFrame::STATS_LIST, frame)) {
        state.SkipWithError("no summary or day list");
        return;
    }

    // The campaign description that ends a complete download is cancelled as it shows.
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->objectName() == QLatin1String("Campaign"))
            dialog->reject();
    });
    dismiss.start(5);

    double lineAndAnswerMs = 0;
    int requests = 0;
    quint32 transactions = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        if (secondRun && !window->downloadStats(path)) {
            state.SkipWithError("the first download failed");
            break;
        }
        const quint32 before = changeCounter(path);
        sign.clearRecords();
        const qint64 sentBefore = sign.sentBytes();
        state.ResumeTiming();
        const double cpuBefore = processCpuMs();
        const bool stored = window->downloadStats(path);
        cpuMs += processCpuMs() - cpuBefore;
        state.PauseTiming();
        if (!stored || !window->isStatsDownloadComplete()) {
            state.SkipWithError("the download did not store every day");
            break;
        }
        const QByteArray received = sign.received();
        const double bytes = double(received.size() + sign.sentBytes() - sentBefore);
        lineAndAnswerMs = bytes * LineBitsPerByte / LineBaudRate * 1000.0;
        requests = sign.requests().size();
        transactions = changeCounter(path) - before;
        state.ResumeTiming();
    }
    const double perDay = state.iterations() > 0 ? cpuMs / double(state.iterations()) / dayCount : 0;
    if (!secondRun)
        cpuPerDay[dayCount] = perDay;
    state.counters["cpu_ms_per_day"] = perDay;
    state.counters["line_and_answer_ms"] = lineAndAnswerMs;
    state.counters["requests"] = requests;
    state.counters["transactions"] = transactions;
    QMetaObject::invokeMethod(window, "closePort");
}

void printGoal()
{
    std::printf("Goal: the CPU per day of a first download of %d days is at most %.0f %% above that of a "
                "download of %d days.\n",
                YearDays, AllowedGap * 100, MonthDays);
}

void printOutcome()
{
    const double month = cpuPerDay.value(MonthDays);
    const double year = cpuPerDay.value(YearDays);
    if (month <= 0 || year <= 0) {
        std::printf("Goal not measured: run both the %d-day and the %d-day first downloads\n", MonthDays, YearDays);
        return;
    }
    const double ratio = year / month;
    // A day that costs less with a long history is no fault: only a dearer day counts against the goal.
    const bool met = ratio <= 1.0 + AllowedGap;
    std::printf("CPU per day: %.3f ms (%d days), %.3f ms (%d days), ratio %.2f (goal <= %.2f)\nGoal %s\n", month,
                MonthDays, year, YearDays, ratio, 1.0 + AllowedGap, met ? "met" : "NOT met");
}

} // namespace

BENCHMARK(BM_Download)
    ->ArgNames({"days", "second_run"})
    ->Args({MonthDays, 0})
    ->Args({YearDays, 0})
    ->Args({YearDays, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

int main(int argc, char **argv)
{
    printGoal();
    const int result = runWindowBenchmarks(argc, argv, window);
    printOutcome();
    return result;
}
