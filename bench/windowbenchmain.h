#pragma once

// Entry of benchmarks that drive vyrcom's MainWindow: a temporary home, the offscreen
// application with its roots, directories and settings file inside that home, a frozen
// clock, only warnings on the terminal, then the window (`window` while the benchmarks run).

#include "mainwindow.h"

#include "apppaths.h"
#include "clock.h"
#include "linkseams.h"
#include "temporaryhome.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>

// CPU time of the whole process (the port thread and a simulated sign's thread included),
// in milliseconds.
inline double processCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

inline int runWindowBenchmarks(int argc, char **argv, MainWindow *&window)
{
    TemporaryHome home;
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create the temporary home\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setQueryServerPort(0);
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    if (!setApplicationRoots()) {
        std::fprintf(stderr, "no documents or data location in the temporary home\n");
        return 1;
    }
    checkDirectories();
    QFile settings(QORV_SETTINGSFILE());
    if (!settings.open(QIODevice::WriteOnly))
        return 1;
    settings.close();
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type >= QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    auto mainWindow = std::make_unique<MainWindow>(QStringLiteral("fr"), nullptr, nullptr);
    window = mainWindow.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    window = nullptr;
    return 0;
}
