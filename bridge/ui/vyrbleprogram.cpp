/*
 * Starts the program, runs its window's event loop and takes it down again, in an order that
 * matters: options before logging, link threads ended before the window goes, the window before
 * the log.
 */
#include "vyrbleprogram.h"

#include "app/core/apppaths.h"
#include "app/core/messagehandler.h"
#include "app/core/modeflags.h"
#include "bridgewindow.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDebug>
#include <QFile>

namespace {
const char Version[] = "1.2";
const char VersionDate[] = "2021-10-20";
} // namespace

int runVyrble(int argc, char *argv[])
{
    setApplicationRoots();
    checkDirectories(PathProfile::Bridge);

    QORV_DEBUGMODE() = false;
    QORV_RECORDMODE() = false;
    QORV_VERBOSEMODE() = false;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vasktel Bluetooth Low Energy adapter"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption debugOption(QStringLiteral("d"), QCoreApplication::translate("main", "Enable debug mode"));
    const QCommandLineOption recordOption(QStringLiteral("D"),
                                          QCoreApplication::translate("main", "Enable recording mode"));
    parser.addOption(debugOption);
    parser.addOption(recordOption);

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vyrble"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Version));
    // This exits the program by itself for help, version or an unknown option. It runs after the
    // version is set, because that is what the version option prints.
    parser.process(app);
    QORV_DEBUGMODE() = parser.isSet(debugOption);
    QORV_RECORDMODE() = parser.isSet(recordOption);

    applyMessagePattern();
    // Must come before the log file is set; in debug mode the earlier file is left in place.
    if (!QORV_DEBUGMODE())
        QFile::remove(QORV_LOGFILE());
    setMessageLogFile(QORV_LOGFILE(), QStringLiteral("Ready to start logging..."));
    qInstallMessageHandler(messageHandler);
    qDebug() << "Vyrble" << "revision" << Version << VersionDate;

    int result = 0;
    {
        // The inner block destroys the window while the message handler is still installed, since
        // the window's destructor logs too.
        MainWindow window;
        if (QORV_DEBUGMODE())
            window.show();
        result = app.exec();
        window.endLinkThreads();
    }
    qInstallMessageHandler(nullptr);
    closeMessageLog();
    return result;
}
