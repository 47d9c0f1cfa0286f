/*
 * Holds the program's identity texts, reads the command-line options and prepares files and
 * logging for a run. prepareApplicationFiles() clears mode flags that parseOptions() sets, so it
 * has to run first or the user's choice of debug or record mode is lost. It also has to succeed
 * before messages can go to the log file.
 */
#include "startup.h"

#include "apppaths.h"
#include "messagehandler.h"
#include "modeflags.h"

#include <QDebug>
#include <QFile>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

const char VYRCOM_NAME[] = "Vyrcom";
const char VYRCOM_REVISION[] = "5.58";
const char VYRCOM_REVISION_DATE[] = "2025-10-13";
const char VYRCOM_MAKER[] = "Vasktel";
const char VYRCOM_CONTACT[] = "support@vasktel.example";

void parseOptions(int argc, char **argv)
{
    int option;
    while ((option = getopt(argc, argv, "dhxvD")) != -1) {
        switch (option) {
        case 'd':
            QORV_DEBUGMODE() = true;
            std::printf("Debug mode activated\n");
            break;
        case 'D':
            QORV_RECORDMODE() = true;
            std::printf("Debug mode activated\n");
            break;
        case 'x':
            QORV_HIGHSPEEDMODE() = true;
            std::printf("HighSpeed mode activated\n");
            break;
        case 'v':
            std::printf("%s %s\n", VYRCOM_NAME, VYRCOM_REVISION);
            // Ends the process at once, so options after "v" are not read.
            std::fflush(stdout);
            std::exit(0);
        default: // "-h" and unknown letters (getopt already reported those)
            break;
        }
    }
    std::fflush(stdout);
}

bool prepareApplicationFiles()
{
    // Without roots nothing further is touched: no flag, log or handler changes.
    if (!setApplicationRoots())
        return false;
    checkDirectories(PathProfile::Vyrcom);

    QORV_DEBUGMODE() = false;
    QORV_RECORDMODE() = false;
    QORV_VERBOSEMODE() = false;

    // Comes before the handler is installed, so no line of this run is deleted with the old log.
    QFile::remove(QORV_LOGFILE()); // each run starts a new log file
    applyMessagePattern();

    // With QTDIR set, the handler in place stays and no log file is chosen.
    if (!qEnvironmentVariableIsEmpty("QTDIR")) {
        qDebug() << "Executing from QtCreator";
    } else {
        // The file is named before the handler goes in, so the first message already has its
        // destination.
        setMessageLogFile(QORV_LOGFILE());
        qInstallMessageHandler(messageHandler);
        qDebug() << "Dumping logs to file";
    }
    return true;
}
