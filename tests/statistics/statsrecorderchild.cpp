// A window that records a V5 sign's listed days (condensed buffers) into a database and exits, for the test that
// kills it in the middle of a day's store. Arguments: the sign's port and the database path.
// It runs in its parent's temporary home (the environment it is started with).
#include "mainwindow.h"

#include "apppaths.h"
#include "linkseams.h"
#include "portmanager.h"
#include "statssconfrec.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

struct MainWindowTestAccess
{
    static int record(MainWindow &w, const QString &port, const QString &database)
    {
        if (!w.portManager()->selectPort(PortInfo::SerialType) || !w.openPort(port, false, 0))
            return 2;
        QorvFrame &frame = w.currentFrame;
        frame.setFirmwareRevision(QStringLiteral("509"));
        frame.setUnid(QStringLiteral("0123456789AB"));
        frame.statsSconfRecord()->setRecordingMode(false); // condensed: few bytes, many vehicles
        frame.setReceiveBufferSize(true);
        return w.recordStatsV5(database, 1) ? 0 : 3;
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: statsrecorderchild <port> <database>\n");
        return 1;
    }
    setQueryServerPort(0);
    if (!setApplicationRoots())
        return 1;
    checkDirectories();
    MainWindow window(QStringLiteral("fr"), nullptr, nullptr);
    return MainWindowTestAccess::record(window, QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
}
