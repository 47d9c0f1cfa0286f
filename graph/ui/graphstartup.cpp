/*
 * Resolves the data roots, reads the options, then runs the application, session and main window
 * until the event loop ends; missing roots return 1, options that end the run return 0.
 */
#include "graphstartup.h"

#include "graphlog.h"
#include "graphoptions.h"
#include "graphpaths.h"
#include "graphsession.h"
#include "localtimezone.h"
#include "mainwindow.h"

#include <QApplication>
#include <QDebug>

#include <cstdio>

namespace vyrgraph {

int runVyrgraph(int argc, char **argv)
{
    pinLocalTimeZone();
    if (!setGraphRoots()) {
        std::fprintf(stderr, "No documents or data location is available for this user.\n");
        return 1;
    }
    // Before the handler exists: these messages go to the default output.
    createDirectories();
    QORV_DEBUGMODE() = false;
    QORV_RECORDMODE() = false;
    QORV_VERBOSEMODE() = false;
    if (!parseOptions(argc, argv))
        return 0;
    qDebug() << "Opening" << QORV_LOGFILE();
    qInstallMessageHandler(graphMessageHandler);

    QApplication app(argc, argv);
    GraphSession session(app, QStringLiteral("%1/lang").arg(QCoreApplication::applicationDirPath()));

    // Declared last, so destroyed first: the session's translators and feedback outlive the
    // window.
    MainWindow window;
    window.setLanguage(session.language());
    window.show();
    return app.exec();
}

} // namespace vyrgraph
