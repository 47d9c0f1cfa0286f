// vyrcom's start-up, from the process start to the main window's first show event, offscreen
// in a temporary home that holds a settings file and no sign; beside it a bare Qt widgets
// program showing one widget. Each iteration starts the program as a new process.
#include "temporaryhome.h"

#include "app/apppaths.h"

#include <QCoreApplication>
#include <QPoint>
#include <QProcess>
#include <QSettings>
#include <QSize>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const int startBoundMs = 60000;

QString startupProgram(const char *name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/startup/") + QLatin1String(name);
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

// One start up to the first show; an empty text when it went so, else what went wrong.
QString startOnce(const QString &program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("VYR_BENCH_HOME", qEnvironmentVariable("HOME"));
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

void measureStart(benchmark::State &state, const char *name)
{
    const QString program = startupProgram(name);
    const QString warmUp = startOnce(program); // the first start also fills the file cache
    if (!warmUp.isEmpty()) {
        state.SkipWithError(qPrintable(warmUp));
        return;
    }
    for (auto _ : state) {
        const QString failure = startOnce(program);
        if (!failure.isEmpty()) {
            state.SkipWithError(qPrintable(failure));
            break;
        }
    }
}

void BM_BareWidgetStart(benchmark::State &state)
{
    measureStart(state, "startup_bare");
}

void BM_VyrcomStart(benchmark::State &state)
{
    measureStart(state, "startup_vyrcom");
}

} // namespace

BENCHMARK(BM_BareWidgetStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_VyrcomStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
