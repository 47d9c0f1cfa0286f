// Rebuilding the local day lists of one sign holding 2000 day files, written as the
// statistics download writes them: cold (no summary cache, every file decoded), warm
// (nothing changed: no file may be decoded) and after touching 10 files (10 hashed again,
// none decoded).
#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "platform/model/qorvcontroller.h"
#include "dayfiles.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>

namespace {

constexpr int DayCount = 2000;
const QString Unid = QStringLiteral("0123456789AB");
const QDate FirstDay(2016, 1, 1);

std::atomic<int> decodedFiles{0};
std::atomic<int> hashedFiles{0};

// Counts the day files the rebuild decodes and hashes; every line is dropped.
void countingHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.startsWith(QLatin1String("Checking statistics file")))
        ++decodedFiles;
    else if (message.contains(QLatin1String("hash signature=")))
        ++hashedFiles;
}

// The sign's folder with its day files, written once for all the cases.
class SignFolder
{
public:
    SignFolder()
    {
        QORV_STATSDIR() = m_root.path() + QLatin1Char('/');
        VyrClock::setFixedNow(QDateTime(FirstDay.addDays(DayCount), QTime(9, 0)));
        for (int d = 0; d < DayCount && m_valid; ++d)
            m_valid = !DayFiles::write(Unid, FirstDay.addDays(d)).isEmpty();
    }

    bool isValid() const { return m_valid && m_root.isValid(); }
    QString folder() const { return QORV_STATSDIR() + Unid + QLatin1Char('/'); }
    QString cacheFile() const { return folder() + Unid + QStringLiteral("-summary.lst"); }

private:
    QTemporaryDir m_root;
    bool m_valid = true;
};

SignFolder &signFolder()
{
    static SignFolder folder;
    return folder;
}

// A controller on the folder, with the lists built once unless `cold`.
bool prepare(benchmark::State &state, qorvController &controller)
{
    if (!signFolder().isValid()) {
        state.SkipWithError("the day files could not be written");
        return false;
    }
    controller.setStatsRoot(QORV_STATSDIR());
    controller.updateLocalList(Unid);
    if (controller.totalStatsLocal(Unid) != DayCount) {
        state.SkipWithError("the day files are not all listed as readable");
        return false;
    }
    return true;
}

void report(benchmark::State &state)
{
    state.counters["decoded/update"] = benchmark::Counter(double(decodedFiles), benchmark::Counter::kAvgIterations);
    state.counters["hashed/update"] = benchmark::Counter(double(hashedFiles), benchmark::Counter::kAvgIterations);
}

void BM_LocalListCold(benchmark::State &state)
{
    qorvController controller(nullptr, nullptr);
    if (!prepare(state, controller))
        return;
    decodedFiles = hashedFiles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(signFolder().cacheFile());
        state.ResumeTiming();
        controller.updateLocalList(Unid);
    }
    report(state);
}

void BM_LocalListWarm(benchmark::State &state)
{
    qorvController controller(nullptr, nullptr);
    if (!prepare(state, controller))
        return;
    decodedFiles = hashedFiles = 0;
    for (auto _ : state)
        controller.updateLocalList(Unid);
    report(state);
    if (decodedFiles != 0)
        state.SkipWithError("the warm update decoded day files");
}

void BM_LocalListTouched10(benchmark::State &state)
{
    qorvController controller(nullptr, nullptr);
    if (!prepare(state, controller))
        return;
    decodedFiles = hashedFiles = 0;
    // Later at every iteration of every run, so that each touch is a change.
    static QDateTime touched(FirstDay.addDays(DayCount + 1), QTime(0, 0));
    for (auto _ : state) {
        state.PauseTiming();
        touched = touched.addSecs(1);
        for (int d = 0; d < DayCount; d += DayCount / 10) {
            QFile file(signFolder().folder() + FirstDay.addDays(d).toString(QStringLiteral("yyyyMMdd"))
                       + QStringLiteral("235959.bin"));
            if (!file.open(QIODevice::ReadOnly) || !file.setFileTime(touched, QFileDevice::FileModificationTime))
                state.SkipWithError("a day file could not be touched");
        }
        state.ResumeTiming();
        controller.updateLocalList(Unid);
    }
    report(state);
    if (decodedFiles != 0)
        state.SkipWithError("touched files were decoded");
}

} // namespace

BENCHMARK(BM_LocalListCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_LocalListWarm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LocalListTouched10)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qInstallMessageHandler(countingHandler);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    VyrClock::setFixedNow(QDateTime());
    return 0;
}
