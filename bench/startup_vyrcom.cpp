// vyrcom's own start-up, run by the start-up benchmark in the temporary home it prepared;
// the process ends when the main window is first shown.
#include "firstshowexit.h"
#include "modalanswer.h"
#include "app/shell/startup.h"
#include "link/window/linkseams.h"
#include "platform/model/platformaddress.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The entry creates the application object itself: the filter goes on it from there.
void watchMainWindow()
{
    static FirstShowExit exitAtShow("MainWindow");
    QCoreApplication::instance()->installEventFilter(&exitAtShow);
    // The start-up asks whether to detect a sign: the benchmark has none.
    new ModalAnswer(QMessageBox::No, 120000);
}
Q_COREAPP_STARTUP_FUNCTION(watchMainWindow)
} // namespace

int main(int argc, char **argv)
{
    // The start-up deletes the log, claims the single instance and may write settings: it
    // runs only in the home the benchmark made for it, never in the user's.
    const char *home = std::getenv("HOME");
    const char *benchHome = std::getenv("VYR_BENCH_HOME");
    if (!home || !benchHome || std::strcmp(home, benchHome) != 0) {
        std::fprintf(stderr, "%s runs only from the start-up benchmark (bench_startup)\n", argv[0]);
        return 2;
    }
    // Any free port: a port held by another program would stop the start on a message box.
    setQueryServerPort(0);
    // The web platform at a closed port of 127.0.0.1: the internet check fails at once and the
    // start goes on without the update check, never reaching out of the machine. The fleet
    // runs name the benchmark's own local server instead.
    const char *platform = std::getenv("VYR_BENCH_PLATFORM");
    PlatformAddress::setForTesting(platform ? QString::fromUtf8(platform) : QStringLiteral("https://127.0.0.1:1/"),
                                   QStringLiteral("127.0.0.1"));
    return runVyrcom(argc, argv);
}
