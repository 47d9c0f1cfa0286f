// One day read of a recent sign (STATS-READ) through the main window, the day's answer of
// 10 kB, 100 kB or 1 MiB arriving on a pseudo-terminal in pieces of 1 KiB, a millisecond
// apart, as a fast serial line hands them over: the process CPU per byte of the answer (the
// sign's thread and the port thread included). Gathering the answer must cost its size
// once: the CPU per byte of a megabyte stays within 1.5 times that of 10 kB.
#include "windowbenchmain.h"

#include "portmanager.h"
#include "simulatedsign.h"
#include "statsdayrecs.h"

#include <benchmark/benchmark.h>

#include <QMap>

#include <cstdio>

namespace {

constexpr int PieceBytes = 1024;
constexpr int PieceGapMs = 1;
constexpr int SmallAnswer = 10 * 1000;
constexpr int LargeAnswer = 1 << 20;
constexpr double AllowedRatio = 1.5;

// Each case runs several times: on a loaded machine other processes' work lands on single
// runs; the lowest CPU per byte of a case is the one compared.
constexpr int Runs = 3;

MainWindow *window = nullptr;

// The lowest CPU nanoseconds per answer byte, by day size.
QMap<int, double> cpuPerByte;

// A day buffer of `size` bytes in the condensed layout, without a control byte.
QByteArray dayBuffer(int size)
{
    return QByteArray::fromHex("8098B7F0A2C0BFC8").repeated(size / 8 + 1).left(size);
}

void BM_DayAnswer(benchmark::State &state)
{
    const int size = int(state.range(0));
    const QDate day = VyrClock::today().addDays(-1);
    SimulatedSign sign(SimulatedSign::V5);
    sign.setTrafficDays({{day, {}}});
    sign.setDayTrailer(day, dayBuffer(size));
    sign.setSplitAnswers(PieceBytes, PieceGapMs);
    VyrClock::advance(60000); // past the reconnection guard of a reused pseudo-terminal name
    PortManager *manager = window->portManager();
    if (!sign.isValid() || !manager->selectPort(PortInfo::SerialType) || !window->openPort(sign.portName(), false, 0)) {
        state.SkipWithError("the simulated sign cannot be opened");
        return;
    }
    QorvFrame *frame = window->currentFrameAddress();
    frame->setFirmwareRevision(QStringLiteral("511"));
    StatsReadRec *read = frame->statsReadRecord();

    int failures = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        read->setDay(day);
        read->setBlock(0);
        const double before = processCpuMs();
        const bool done = window->exchangeFrame(QorvFrame::STATS_READ, frame);
        cpuMs += processCpuMs() - before;
        if (!done || read->getData().size() != size)
            ++failures;
    }
    const double perByte = state.iterations() > 0 ? cpuMs * 1e6 / double(state.iterations()) / size : 0;
    if (failures == 0 && perByte > 0 && (!cpuPerByte.contains(size) || perByte < cpuPerByte.value(size)))
        cpuPerByte[size] = perByte;
    state.SetBytesProcessed(qint64(state.iterations()) * size);
    state.counters["cpu_ns_per_byte"] = perByte;
    state.counters["failures"] = failures;
    QMetaObject::invokeMethod(window, "closePort");
}

void printGoal()
{
    std::printf("Goal: the CPU per byte of a %d-byte day answer is at most %.1f times that of a %d-byte one "
                "(the lowest of %d runs of each).\n",
                LargeAnswer, AllowedRatio, SmallAnswer, Runs);
}

void printOutcome()
{
    for (auto it = cpuPerByte.cbegin(); it != cpuPerByte.cend(); ++it)
        std::printf("CPU per byte: %.1f ns (%d bytes)\n", it.value(), it.key());
    const double small = cpuPerByte.value(SmallAnswer);
    const double large = cpuPerByte.value(LargeAnswer);
    if (small <= 0 || large <= 0) {
        std::printf("Goal not measured: a read of %d or of %d bytes failed or did not run\n", SmallAnswer, LargeAnswer);
        return;
    }
    const double ratio = large / small;
    std::printf("Ratio %.2f (goal <= %.1f)\nGoal %s\n", ratio, AllowedRatio, ratio <= AllowedRatio ? "met" : "NOT met");
}

} // namespace

BENCHMARK(BM_DayAnswer)
    ->ArgName("bytes")
    ->Arg(SmallAnswer)
    ->Arg(100 * 1000)
    ->Arg(LargeAnswer)
    ->Iterations(3)
    ->Repetitions(Runs)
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
