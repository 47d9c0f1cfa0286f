// A recent sign's day answer (STATS-READ) of 10 kB, 100 kB or 1 MiB taken by the main window
// as a serial line hands it over, in pieces of 64 bytes, through the window's own entry for
// received bytes while its request waits for the answer, then decoded as the exchange
// decodes it: the CPU per byte of the answer. Gathering an answer must cost its size once:
// the CPU per byte of a megabyte stays within 1.5 times that of 10 kB.
#include "answerentry.h"
#include "windowbenchmain.h"

#include "statsdayrecs.h"

#include <benchmark/benchmark.h>

#include <QMap>

#include <cstdio>

namespace {

constexpr int PieceBytes = 64;
constexpr int SmallAnswer = 10 * 1000;
constexpr int LargeAnswer = 1 << 20;
constexpr double AllowedRatio = 1.5;

// Each case runs several times: on a loaded machine other processes' work lands on single
// runs; the lowest CPU per byte of a case is the one compared.
constexpr int Runs = 3;

MainWindow *window = nullptr;

// The lowest CPU nanoseconds per answer byte, by day size.
QMap<int, double> cpuPerByte;

// The sign's answer to the read of `day`: its header, then `size` bytes of a day buffer in the
// condensed layout (without a control byte), then its line end.
QByteArray dayAnswer(const QDate &day, int size)
{
    const QByteArray data = QByteArray::fromHex("8098B7F0A2C0BFC8").repeated(size / 8 + 1).left(size);
    return "OK-STATS-READ-08-" + day.toString(QStringLiteral("ddMMyy")).toLatin1() + "-0000-"
           + QByteArray::number(size, 16).rightJustified(6, '0') + '-' + data + '\r';
}

void BM_DayAnswer(benchmark::State &state)
{
    const int size = int(state.range(0));
    const QDate day = VyrClock::today().addDays(-1);
    const QByteArray answer = dayAnswer(day, size);
    QList<QByteArray> pieces;
    for (int at = 0; at < answer.size(); at += PieceBytes)
        pieces << answer.mid(at, PieceBytes);
    QorvFrame &frame = MainWindowTestAccess::frame(*window);
    frame.setFirmwareRevision(QStringLiteral("511"));
    StatsReadRec *read = frame.statsReadRecord();

    int failures = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        read->setDay(day);
        read->setBlock(0);
        MainWindowTestAccess::awaitAnswer(*window, QorvFrame::STATS_READ);
        const double before = processCpuMs();
        for (const QByteArray &piece : qAsConst(pieces))
            MainWindowTestAccess::receive(*window, piece);
        const bool decoded = frame.isAnswerComplete() && frame.processAnswer(QorvFrame::STATS_READ);
        cpuMs += processCpuMs() - before;
        if (!decoded || read->getData().size() != size)
            ++failures;
    }
    const double perByte = state.iterations() > 0 ? cpuMs * 1e6 / double(state.iterations()) / size : 0;
    if (failures == 0 && perByte > 0 && (!cpuPerByte.contains(size) || perByte < cpuPerByte.value(size)))
        cpuPerByte[size] = perByte;
    state.SetBytesProcessed(qint64(state.iterations()) * size);
    state.counters["cpu_ns_per_byte"] = perByte;
    state.counters["failures"] = failures;
}

void printGoal()
{
    std::printf("Goal: the CPU per byte of a %d-byte day answer taken in pieces of %d bytes is at most %.1f "
                "times that of a %d-byte one (the lowest of %d runs of each).\n",
                LargeAnswer, PieceBytes, AllowedRatio, SmallAnswer, Runs);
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
