// vyrcom's start-up, from the process start to the main window's first show event, offscreen
// in a temporary home that holds a settings file and no sign; beside it a bare Qt widgets
// program showing one widget, and Vyrgraph's start from a folder laid out as installed (its
// language folder beside it, the English translation chosen). Each start is a new process.
// The three programs start in turn (bare, vyrcom, Vyrgraph, bare, ...), so that a change of
// the machine's load between two starts falls on all three alike, instead of on whichever
// block of starts ran then. The fleet runs start vyrcom again with 20 signs of a year of day
// files each under the statistics root and the web platform at a local server that answers
// at once, in turn with the signs' summary caches removed before the start (cold) and with
// the caches that start left (warm). The end of the run prints the minimum and the median
// start of each case, and their ratios beside the goals.
#include "dayfiles.h"
#include "localhttpserver.h"
#include "temporaryhome.h"

#include "app/core/apppaths.h"
#include "app/core/clock.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QSettings>
#include <QSize>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int startBoundMs = 60000;
const int fleetSigns = 20;
const int fleetDays = 365;

// Milliseconds of each timed start, by case.
QMap<QString, std::vector<double>> &startTimes()
{
    static QMap<QString, std::vector<double>> times;
    return times;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

QString startupProgram(const char *name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/startup/") + QLatin1String(name);
}

// Vyrgraph finds its per-language files in "lang" beside itself: a copy of the program
// beside a copy of the built language folder, with the English translation chosen as
// vyrcom's language menu leaves it, in the user's language folder. Empty when it could not
// be laid out.
QString installedVyrgraph()
{
    static QString program;
    if (!program.isEmpty())
        return program;
    const QString folder = QDir::tempPath() + QStringLiteral("/vyrgraph-installed");
    const QString lang = folder + QStringLiteral("/lang");
    const QString built = QStringLiteral(VYR_BUILT_LANGUAGE_DIR);
    if (!QDir().mkpath(lang))
        return QString();
    for (const QString &file : QDir(built).entryList({QStringLiteral("*.qm")}, QDir::Files)) {
        if (!QFile::copy(built + '/' + file, lang + '/' + file))
            return QString();
    }
    if (!setApplicationRoots())
        return QString();
    checkDirectories();
    const QString copy = folder + QStringLiteral("/startup_vyrgraph");
    QFile::remove(QORV_LANGDIR() + QStringLiteral("vyrgraph.qm"));
    if (!QFile::copy(built + QStringLiteral("/vyrgraph_en.qm"), QORV_LANGDIR() + QStringLiteral("vyrgraph.qm"))
        || !QFile::copy(startupProgram("startup_vyrgraph"), copy))
        return QString();
    program = copy;
    return program;
}

// The settings of an earlier start: the start-up then asks for no first-start choices.
bool writeSettingsFile()
{
    if (!setApplicationRoots())
        return false;
    checkDirectories();
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    settings.setValue("window/pos", QPoint(200, 100));
    settings.setValue("window/size", QSize(600, 670));
    settings.setValue("hardware/model", 0);
    settings.setValue("hardware/message", 0);
    settings.setValue("misc/reseller", 1);
    settings.setValue("misc/technical", 1);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// One start up to the first show; an empty text when it went so, else what went wrong. A
// platform base, when given, replaces the closed port the child uses otherwise.
QString startOnce(const QString &program, const QString &platformBase = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("VYR_BENCH_HOME", qEnvironmentVariable("HOME"));
    if (!platformBase.isEmpty())
        environment.insert("VYR_BENCH_PLATFORM", platformBase);
    environment.remove("QTDIR"); // the log file is part of a real start
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    const auto withItsErrors = [&process](const QString &text) {
        return text + '\n' + QString::fromLocal8Bit(process.readAllStandardError().right(2000));
    };
    process.start(program, QStringList());
    if (!process.waitForFinished(startBoundMs)) {
        process.kill();
        process.waitForFinished();
        return withItsErrors(program + " did not reach its first show: " + process.errorString());
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return withItsErrors(program + " ended without showing its window (exit code "
                             + QString::number(process.exitCode()) + ")");
    return QString();
}

// The signs' day files, written once, as the statistics download writes them.
bool writeFleet()
{
    static bool written = false;
    if (written)
        return true;
    // Every day before the clock's today is a complete day.
    VyrClock::setFixedNow(QDateTime(QDate(2025, 1, 1), QTime(12, 0)));
    for (int sign = 0; sign < fleetSigns; ++sign) {
        const QString unid = QStringLiteral("0A0B0C0D%1").arg(sign, 4, 16, QLatin1Char('0')).toUpper();
        DayFiles::Recording recording;
        recording.deviceName = QStringLiteral("Radar %1").arg(sign);
        for (int day = 0; day < fleetDays; ++day) {
            if (DayFiles::write(unid, QDate(2024, 1, 1).addDays(day), recording).isEmpty())
                return false;
        }
    }
    VyrClock::setFixedNow(QDateTime());
    written = true;
    return true;
}

void removeSummaryCaches()
{
    QDir root(QORV_STATSDIR());
    for (const QString &sign : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir folder(root.filePath(sign));
        for (const QString &cache : folder.entryList({QStringLiteral("*-summary.lst")}, QDir::Files))
            folder.remove(cache);
    }
}

// The platform: the ping and the update check answered at once (no newer version). The
// session request the pass sends after the ping is refused, which ends the pass there, so
// the figure is the fleet table's fill.
LocalHttpServer &platform()
{
    static std::unique_ptr<LocalHttpServer> server;
    if (!server) {
        using Reply = LocalHttpServer::Reply;
        server = std::make_unique<LocalHttpServer>(LocalHttpServer::Http, LocalHttpServer::OwnThread);
        server->setReply("ping", Reply::text("2025-01-01T12:00:00Z"));
        server->setReply("revision", Reply::json(R"({ "version" : "0.0" })"));
    }
    return *server;
}

// One timed start, kept under `name` for the closing summary; false when it failed.
bool timedStart(benchmark::State &state, const char *name, const QString &program,
                const QString &platformBase = QString())
{
    QElapsedTimer timer;
    timer.start();
    const QString failure = startOnce(program, platformBase);
    if (!failure.isEmpty()) {
        state.SkipWithError(qPrintable(failure));
        return false;
    }
    startTimes()[QLatin1String(name)].push_back(timer.nsecsElapsed() / 1e6);
    return true;
}

// The fleet's starts, cold and warm in turn: each cold start rebuilds the caches that the
// warm start right after it finds.
void BM_VyrcomFleetStarts(benchmark::State &state)
{
    if (!writeFleet() || !platform().isListening()) {
        state.SkipWithError("the fleet or the local platform could not be prepared");
        return;
    }
    const QString program = startupProgram("startup_vyrcom");
    removeSummaryCaches();
    const QString warmUp = startOnce(program, platform().baseUrl()); // also leaves the caches
    if (!warmUp.isEmpty()) {
        state.SkipWithError(qPrintable(warmUp));
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        removeSummaryCaches();
        state.ResumeTiming();
        if (!timedStart(state, "fleet cold", program, platform().baseUrl())
            || !timedStart(state, "fleet warm", program, platform().baseUrl()))
            break;
    }
}

// One start of each program per iteration, in a fixed order.
void BM_InterleavedStarts(benchmark::State &state)
{
    const QString vyrgraph = installedVyrgraph();
    if (vyrgraph.isEmpty()) {
        state.SkipWithError("Vyrgraph's installation folder could not be laid out");
        return;
    }
    const struct {
        const char *name;
        QString program;
    } programs[] = {
        {"bare", startupProgram("startup_bare")},
        {"no sign", startupProgram("startup_vyrcom")},
        {"Vyrgraph", vyrgraph},
    };
    // The first start of each program also fills the file cache: not timed.
    for (const auto &entry : programs) {
        const QString warmUp = startOnce(entry.program);
        if (!warmUp.isEmpty()) {
            state.SkipWithError(qPrintable(warmUp));
            return;
        }
    }
    for (auto _ : state) {
        for (const auto &entry : programs) {
            if (!timedStart(state, entry.name, entry.program))
                return;
        }
    }
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

double minimum(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

// The minimum and the median start of each case that ran, and each ratio of medians beside
// its goal (the ratio of minimums beside it for reference).
void printSummary(const QByteArray &loadBefore)
{
    const QMap<QString, std::vector<double>> &times = startTimes();
    if (times.isEmpty())
        return;
    std::printf("\nStart to the first show (load average %s before, %s after):\n", loadBefore.constData(),
                loadAverage().constData());
    std::printf("  %-12s %10s %10s %8s\n", "", "minimum", "median", "starts");
    const char *const cases[] = {"bare", "no sign", "Vyrgraph", "fleet warm", "fleet cold"};
    for (const char *name : cases) {
        const QString key = QLatin1String(name);
        if (times.contains(key))
            std::printf("  %-12s %7.1f ms %7.1f ms %8zu\n", name, minimum(times.value(key)), median(times.value(key)),
                        times.value(key).size());
    }
    const struct {
        const char *subject;
        const char *reference;
        double goal; // 0: no goal, the ratio is shown
    } ratios[] = {
        {"no sign", "bare", 0.0},
        {"Vyrgraph", "bare", 1.6},
        {"fleet warm", "no sign", 1.5},
        {"fleet cold", "fleet warm", 3.0},
    };
    std::printf("  %-23s %8s %8s\n", "ratio", "medians", "minimums");
    for (const auto &ratio : ratios) {
        const QString subject = QLatin1String(ratio.subject), reference = QLatin1String(ratio.reference);
        if (!times.contains(subject) || !times.contains(reference) || median(times.value(reference)) <= 0
            || minimum(times.value(reference)) <= 0)
            continue;
        const double medians = median(times.value(subject)) / median(times.value(reference));
        const double minimums = minimum(times.value(subject)) / minimum(times.value(reference));
        std::printf("  %-10s / %-10s %7.2fx %7.2fx", ratio.subject, ratio.reference, medians, minimums);
        if (ratio.goal > 0)
            std::printf("   goal: within %.1fx   %s", ratio.goal, medians <= ratio.goal ? "met" : "NOT met");
        std::printf("\n");
    }
}

} // namespace

BENCHMARK(BM_InterleavedStarts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);
BENCHMARK(BM_VyrcomFleetStarts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

int main(int argc, char **argv)
{
    TemporaryHome home;
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create the temporary home\n");
        return 1;
    }
    QCoreApplication app(argc, argv);
    // The directory checks of the settings' paths report each folder: not benchmark output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    if (!writeSettingsFile()) {
        std::fprintf(stderr, "cannot write the settings file\n");
        return 1;
    }
    const QByteArray loadBefore = loadAverage();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printSummary(loadBefore);
    return 0;
}
