// Vyrgraph's own start-up, run by the start-up benchmark from a folder laid out as an
// installation (the program and its lang folder) in the temporary home it prepared; the
// process ends when the main window is first shown.
#include "firstshowexit.h"
#include "graphstartup.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The entry creates the application object itself: the filter goes on it from there.
void watchMainWindow()
{
    static FirstShowExit exitAtShow("vyrgraph::MainWindow");
    QCoreApplication::instance()->installEventFilter(&exitAtShow);
}
Q_COREAPP_STARTUP_FUNCTION(watchMainWindow)
} // namespace

int main(int argc, char **argv)
{
    // The start-up creates folders and a log under the home: only the benchmark's own.
    const char *home = std::getenv("HOME");
    const char *benchHome = std::getenv("VYR_BENCH_HOME");
    if (!home || !benchHome || std::strcmp(home, benchHome) != 0) {
        std::fprintf(stderr, "%s runs only from the start-up benchmark (bench_startup)\n", argv[0]);
        return 2;
    }
    return vyrgraph::runVyrgraph(argc, argv);
}
