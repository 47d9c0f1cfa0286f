// Single exchanges of the main window against the simulated sign on a pseudo-terminal:
// wall time per exchange beside the sign's delay plus the bytes' time on the line, and the
// process CPU time per exchange (the wait must not spin), with an empty command history and
// with a full one (1,000 rows): an exchange must cost the same whatever the history holds.
#include "windowbenchmain.h"

#include "audit.h"
#include "portmanager.h"
#include "simulatedsign.h"

#include <benchmark/benchmark.h>

#include <QMap>
#include <QPair>

#include <cstdio>

// MainWindow names this struct its friend: the bench reaches the history window through it.
struct MainWindowTestAccess
{
    static Audit *audit(MainWindow &w) { return w.pAudit; }
};

namespace {

constexpr double LineBitsPerByte = 10.0; // start bit, 8 data bits, stop bit
constexpr double LineBaudRate = 57600.0;
constexpr int FullHistory = 1000;
constexpr double AllowedGap = 0.20;

MainWindow *window = nullptr;

// Each case runs several times: on a loaded machine other processes' work lands on single
// runs; the lowest CPU per exchange of a case is the one compared.
constexpr int Runs = 5;

// The lowest CPU milliseconds per exchange, by (code, delay) and history rows.
QMap<QPair<int, int>, QMap<int, double>> cpuPerExchange;

// Rows as a read of all parameters leaves them: a description, the request, the answer.
void fillHistory(Audit *audit, int rows)
{
    audit->clearHistory();
    for (int row = 0; row < rows; ++row)
        audit->addHistory(int(QorvFrame::GIDEN), QStringLiteral("Lecture identification du matériel"),
                          QStringLiteral("GIDEN"), QStringLiteral("OK-IDEN-450-SIGN %1").arg(row), row % 7 != 0);
}

void BM_SingleExchange(benchmark::State &state)
{
    const auto code = QorvFrame::FunctionCode(state.range(0));
    const int delayMs = int(state.range(1));
    const int historyRows = int(state.range(2));
    SimulatedSign sign(SimulatedSign::V4);
    sign.setAnswerDelay(delayMs);
    PortManager *manager = window->portManager();
    VyrClock::advance(60000); // past the reconnection guard of a reused pseudo-terminal name
    if (!sign.isValid() || !manager->selectPort(PortInfo::SerialType) || !window->openPort(sign.portName(), false, 0)) {
        state.SkipWithError("the simulated sign cannot be opened");
        return;
    }
    Audit *audit = MainWindowTestAccess::audit(*window);
    if (!audit) {
        state.SkipWithError("no history window");
        return;
    }
    fillHistory(audit, historyRows);
    QorvFrame *frame = window->currentFrameAddress();
    int failures = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        if (historyRows == 0) {
            state.PauseTiming();
            audit->clearHistory();
            state.ResumeTiming();
        }
        const double before = processCpuMs();
        failures += window->exchangeFrame(code, frame) ? 0 : 1;
        cpuMs += processCpuMs() - before;
    }

    const QList<QByteArray> requests = sign.requests();
    const QByteArray answer = frame->answerBytes();
    const double lineBytes = (requests.isEmpty() ? 0 : requests.first().size() + 1) + answer.size() + 1;
    const double perExchange = state.iterations() > 0 ? cpuMs / double(state.iterations()) : 0;
    QMap<int, double> &lowest = cpuPerExchange[qMakePair(int(code), delayMs)];
    if (perExchange > 0 && (!lowest.contains(historyRows) || perExchange < lowest.value(historyRows)))
        lowest[historyRows] = perExchange;
    state.counters["cpu_ms_per_exchange"] = perExchange;
    state.counters["exchanges_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["sign_and_line_ms"] = delayMs + lineBytes * LineBitsPerByte / LineBaudRate * 1000.0;
    state.counters["failures"] = failures;
    QMetaObject::invokeMethod(window, "closePort");
}

void printGoal()
{
    std::printf("Goal: the CPU per exchange with %d rows in the history is within %.0f %% of the CPU per "
                "exchange with an empty history (the lowest of %d runs of each).\n",
                FullHistory, AllowedGap * 100, Runs);
}

void printOutcome()
{
    bool met = true;
    for (auto it = cpuPerExchange.cbegin(); it != cpuPerExchange.cend(); ++it) {
        const double empty = it.value().value(0);
        const double full = it.value().value(FullHistory);
        if (empty <= 0 || full <= 0)
            continue;
        const double ratio = full / empty;
        const bool within = ratio <= 1.0 + AllowedGap && ratio >= 1.0 - AllowedGap;
        met = met && within;
        std::printf("code %d, delay %d ms: CPU per exchange %.3f ms (empty history), %.3f ms (%d rows), "
                    "ratio %.2f - %s\n",
                    it.key().first, it.key().second, empty, full, FullHistory, ratio, within ? "within" : "outside");
    }
    std::printf("Goal %s\n", met ? "met" : "NOT met");
}

} // namespace

BENCHMARK(BM_SingleExchange)
    ->ArgNames({"code", "delay_ms", "history_rows"})
    ->Args({QorvFrame::GTIME, 0, 0})
    ->Args({QorvFrame::GTIME, 0, FullHistory})
    ->Args({QorvFrame::GIDEN, 0, 0})
    ->Args({QorvFrame::GIDEN, 0, FullHistory})
    ->Args({QorvFrame::GTIME, 20, 0})
    ->Args({QorvFrame::GTIME, 20, FullHistory})
    ->Iterations(300)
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
