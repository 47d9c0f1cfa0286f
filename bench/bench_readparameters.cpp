// Reading all parameters of a sign (getFrame) against the simulated sign on a
// pseudo-terminal, V4 and V5 answers, with and without an answer delay: wall time per read
// beside the line-and-answer time (the sign's delays plus the request and answer bytes'
// time on the line), and the exchange count.
#include "windowbenchmain.h"

#include "audit.h"

#include "portmanager.h"
#include "simulatedsign.h"
#include "simulatedsignrules.h"


#include <benchmark/benchmark.h>


// The window names this struct its friend: a detection clears the history window before
// the read that follows it, and so does each case here.
struct MainWindowTestAccess
{
    static void clearHistory(MainWindow &w)
    {
        if (w.pAudit)
            w.pAudit->clearHistory();
    }
};

namespace {

constexpr double LineBitsPerByte = 10.0; // start bit, 8 data bits, stop bit
constexpr double LineBaudRate = 57600.0;

MainWindow *window = nullptr;

// The answer the sign gives to a request: the last exact rule added, else the first prefix.
QByteArray answerTo(const QList<QPair<QByteArray, QByteArray>> &rules, const QByteArray &request)
{
    for (int i = rules.size() - 1; i >= 0; --i) {
        if (!rules.at(i).first.endsWith('*') && rules.at(i).first == request)
            return rules.at(i).second;
    }
    for (const auto &rule : rules) {
        if (rule.first.endsWith('*') && request.startsWith(rule.first.chopped(1)))
            return rule.second;
    }
    return QByteArray();
}

void BM_ReadAllParameters(benchmark::State &state)
{
    const auto model = SimulatedSign::Model(state.range(0));
    const int delayMs = int(state.range(1));
    SimulatedSign sign(model);
    SimulatedSignRules::load(sign, model);
    sign.setAnswerDelay(delayMs);
    VyrClock::advance(60000); // past the reconnection guard of a reused pseudo-terminal name
    PortManager *manager = window->portManager();
    if (!sign.isValid() || !manager->selectPort(PortInfo::SerialType) || !window->openPort(sign.portName(), false, 0)) {
        state.SkipWithError("the simulated sign cannot be opened");
        return;
    }
    QorvFrame *frame = window->currentFrameAddress();
    frame->setFirmwareRevision(model == SimulatedSign::V5 ? QStringLiteral("511") : QStringLiteral("450"));
    MainWindowTestAccess::clearHistory(*window);
    window->getFrame(false); // the first read of a run also lays out the pages

    double lineAndAnswerMs = 0;
    int exchanges = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sign.clearRecords();
        state.ResumeTiming();
        window->getFrame(false);
        state.PauseTiming();
        const QList<QByteArray> requests = sign.requests();
        const auto rules = SimulatedSignRules::parameterRules(model);
        double bytes = 0;
        for (const QByteArray &request : requests)
            bytes += request.size() + 1 + answerTo(rules, request).size();
        lineAndAnswerMs = requests.size() * delayMs + bytes * LineBitsPerByte / LineBaudRate * 1000.0;
        exchanges = requests.size();
        state.ResumeTiming();
    }
    state.counters["line_and_answer_ms"] = lineAndAnswerMs;
    state.counters["exchanges"] = exchanges;
    QMetaObject::invokeMethod(window, "closePort");
}

} // namespace

BENCHMARK(BM_ReadAllParameters)
    ->ArgNames({"model", "delay_ms"})
    ->Args({SimulatedSign::V4, 0})
    ->Args({SimulatedSign::V5, 0})
    ->Args({SimulatedSign::V4, 20})
    ->Args({SimulatedSign::V5, 20})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv, window);
}
