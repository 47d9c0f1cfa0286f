// A first vyrcom instance for the single-instance test: the log handler, the
// single-instance component, then a main window connected as the program's entry connects
// it, shown, and the event loop; with "--about", the window's about box open in it. It shares the test's temporary home through the inherited
// environment; it prints "listening" once the component holds the instance.

#include "apppaths.h"
#include "linkseams.h"
#include "mainwindow.h"
#include "messagehandler.h"
#include "qtsingleapplication.h"

#include <QApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    // The window's query server takes any free port, never the one a parallel test may hold.
    setQueryServerPort(0);
    if (!setApplicationRoots())
        return 2;
    checkDirectories();
    applyMessagePattern();
    setMessageLogFile(QORV_LOGFILE());
    qInstallMessageHandler(messageHandler);

    QApplication app(argc, argv);
    QtSingleApplication instance(QStringLiteral(VYR_INSTANCE_IDENTITY));
    if (instance.isRunning())
        return 3;
    std::printf("listening\n");
    std::fflush(stdout);
    qWarning() << "First instance running";

    if (app.arguments().contains(QStringLiteral("--window-on-go"))) {
        QEventLoop waitForGo;
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly))
            return 4;
        QSocketNotifier ready(fileno(stdin), QSocketNotifier::Read);
        QObject::connect(&ready, &QSocketNotifier::activated, [&] {
            if (input.readLine().startsWith("go"))
                waitForGo.quit();
        });
        waitForGo.exec();
    }

    MainWindow window(QStringLiteral("fr_FR"), nullptr, nullptr);
    // Connected after the window: it prints once the window has handled the message.
    QObject::connect(&instance, &QtSingleApplication::messageReceived, [&window](const QString &message) {
        std::printf("handled %s open=%d\n", qPrintable(message), window.isVisible() ? 1 : 0);
        std::fflush(stdout);
    });
    window.show();
    instance.setActivationWindow(&window, true);
    qWarning() << "First instance window shown";
    // "--about": the window's about box is open, waiting for the user, when the event loop runs.
    QTimer boxWatch;
    if (app.arguments().contains(QStringLiteral("--about"))) {
        QObject::connect(&boxWatch, &QTimer::timeout, [&boxWatch] {
            if (QApplication::activeModalWidget()) {
                qWarning() << "First instance modal box shown";
                boxWatch.stop();
            }
        });
        boxWatch.start(10);
        QTimer::singleShot(0, &window, [&window] { QMetaObject::invokeMethod(&window, "about"); });
    }
    const int status = app.exec();
    qWarning() << "First instance stopped";
    return status;
}
