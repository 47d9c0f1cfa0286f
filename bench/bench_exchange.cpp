// Single exchanges of the main window against the simulated sign on a pseudo-terminal:
// wall time per exchange beside the sign's delay plus the bytes' time on the line, and the
// process CPU time per exchange (the wait must not spin).
#include "windowbenchmain.h"

#include "portmanager.h"
#include "simulatedsign.h"


#include <benchmark/benchmark.h>


namespace {

constexpr double LineBitsPerByte = 10.0; // start bit, 8 data bits, stop bit
constexpr double LineBaudRate = 57600.0;

MainWindow *window = nullptr;

void BM_SingleExchange(benchmark::State &state)
{
    const auto code = QorvFrame::FunctionCode(state.range(0));
    const int delayMs = int(state.range(1));
    SimulatedSign sign(SimulatedSign::V4);
    sign.setAnswerDelay(delayMs);
    PortManager *manager = window->portManager();
    VyrClock::advance(60000); // past the reconnection guard of a reused pseudo-terminal name
    if (!sign.isValid() || !manager->selectPort(PortInfo::SerialType) || !window->openPort(sign.portName(), false, 0)) {
        state.SkipWithError("the simulated sign cannot be opened");
        return;
    }
    QorvFrame *frame = window->currentFrameAddress();
    int failures = 0;
    for (auto _ : state)
        failures += window->exchangeFrame(code, frame) ? 0 : 1;

    const QList<QByteArray> requests = sign.requests();
    const QByteArray answer = frame->answerBytes();
    const double lineBytes = (requests.isEmpty() ? 0 : requests.first().size() + 1) + answer.size() + 1;
    state.counters["exchanges_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["sign_and_line_ms"] = delayMs + lineBytes * LineBitsPerByte / LineBaudRate * 1000.0;
    state.counters["failures"] = failures;
    QMetaObject::invokeMethod(window, "closePort");
}

} // namespace

BENCHMARK(BM_SingleExchange)
    ->ArgNames({"code", "delay_ms"})
    ->Args({QorvFrame::GTIME, 0})
    ->Args({QorvFrame::GIDEN, 0})
    ->Args({QorvFrame::GTIME, 20})
    ->Args({QorvFrame::GIDEN, 20})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv, window);
}
