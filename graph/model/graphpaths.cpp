/*
 * Keeps the process-wide paths and start-up flags in function-local statics and fills the paths in
 * two steps. setGraphRoots has to succeed first, because createDirectories derives the other paths
 * from the two roots and then makes the folders. The values are shared state without a lock, so an
 * assignment through one accessor is what later callers read.
 */
#include "graphpaths.h"

#include "app/core/apppaths.h"

#include <QDebug>
#include <QStandardPaths>

namespace vyrgraph {

// Defines one accessor around a function-local static. The value is made on the first call, so it
// does not depend on the order in which static objects are set up; the braces start a flag at
// false.
#define VYR_GRAPH_VALUE(type, name) \
    type &name()                    \
    {                               \
        static type value{};        \
        return value;               \
    }

VYR_GRAPH_VALUE(QString, QORV_DATAROOT)
VYR_GRAPH_VALUE(QString, QORV_DOCROOT)
VYR_GRAPH_VALUE(QString, QORV_CONFIGDIR)
VYR_GRAPH_VALUE(QString, QORV_DB_PATH)
VYR_GRAPH_VALUE(QString, QORV_SHAREDIR)
VYR_GRAPH_VALUE(QString, QORV_DATADIR)
VYR_GRAPH_VALUE(QString, QORV_RAWSTATSDIR)
VYR_GRAPH_VALUE(QString, QORV_LOGDIR)
VYR_GRAPH_VALUE(QString, QORV_CACHEDIR)
VYR_GRAPH_VALUE(QString, QORV_DOCDIR)
VYR_GRAPH_VALUE(QString, QORV_LANGDIR)
VYR_GRAPH_VALUE(QString, QORV_LOGFILE)
VYR_GRAPH_VALUE(QString, QORV_FONTSDIR)
VYR_GRAPH_VALUE(QString, QORV_SETTINGSFILE)
VYR_GRAPH_VALUE(QString, QORV_IMAGESDIR)
VYR_GRAPH_VALUE(QString, QORV_INSTALLERFILE)
VYR_GRAPH_VALUE(QString, QORV_SETUPFILE)
VYR_GRAPH_VALUE(QString, QORV_DEVICESFILE)
VYR_GRAPH_VALUE(QString, QORV_CONNECTIONFILE)
VYR_GRAPH_VALUE(QString, QORV_RECORDKEYFILE)
VYR_GRAPH_VALUE(QString, QORV_DATABASEFILE)
VYR_GRAPH_VALUE(QString, QORV_SPDAREAKMHFILE)
VYR_GRAPH_VALUE(QString, QORV_SPDAREAMPHFILE)
VYR_GRAPH_VALUE(QString, QORV_SPDAREAFILE)

VYR_GRAPH_VALUE(bool, QORV_DEBUGMODE)
VYR_GRAPH_VALUE(bool, QORV_VERBOSEMODE)
VYR_GRAPH_VALUE(bool, QORV_RECORDMODE)

bool setGraphRoots()
{
    // The generic data location: Qt 5's application data location would append the
    // program name and split the tree shared with vyrcom.
    if (!standardRoots(QORV_DOCROOT(), QORV_DATAROOT())) {
        qCritical() << "No standard location for the application roots - abort";
        return false;
    }
    return true;
}

// Both candidate paths are filled by createDirectories; before it has run, either units code gives
// an empty string.
QString speedAreaFileFor(int unitsCode)
{
    return unitsCode == 0 ? QORV_SPDAREAKMHFILE() : QORV_SPDAREAMPHFILE();
}

// Order matters here: the paths joined from QORV_LOGDIR() and QORV_DATADIR() come after those two
// are assigned. A second call overwrites the derived paths, with changes made through their
// accessors, and leaves the roots alone.
void createDirectories()
{
    const QString &doc = QORV_DOCROOT();
    const QString &data = QORV_DATAROOT();
    const PathLayout layout = pathLayout(doc, data, QStringLiteral("log_graph.txt"));
    QORV_CONFIGDIR() = layout.configDir;
    QORV_DB_PATH() = layout.statsDir;
    QORV_SHAREDIR() = layout.shareDir;
    QORV_DATADIR() = layout.dataDir;
    QORV_RAWSTATSDIR() = layout.rawStatsDir;
    QORV_LOGDIR() = layout.logDir;
    QORV_CACHEDIR() = layout.cacheDir;
    QORV_DOCDIR() = layout.docDir;
    QORV_LANGDIR() = layout.langDir;
    QORV_LOGFILE() = layout.logFile;
    QORV_FONTSDIR() = layout.fontsDir;
    QORV_SETTINGSFILE() = layout.settingsFile;
    // The ":/" prefix names Qt's resources compiled into the program, so no folder is made for it.
    QORV_IMAGESDIR() = ":/images/";
    // Linux programs carry no ".exe"; the names stay those of the shared tree.
    QORV_INSTALLERFILE() = layout.installerFile;
    // The name is joined without a separator, which works only because directory values end with
    // "/".
    QORV_SETUPFILE() = QORV_LOGDIR() + "setup";
    QORV_DEVICESFILE() = layout.devicesFile;
    QORV_CONNECTIONFILE() = layout.connectionFile;
    QORV_RECORDKEYFILE() = layout.recordKeyFile;
    QORV_DATABASEFILE() = layout.databaseFile;
    QORV_SPDAREAKMHFILE() = QORV_DATADIR() + "spdareakmh.cfg";
    QORV_SPDAREAMPHFILE() = QORV_DATADIR() + "spdareamph.cfg";
    // Starts on the km/h file whatever the units; the choice by units code is made in
    // speedAreaFileFor.
    QORV_SPDAREAFILE() = QORV_DATADIR() + "spdareakmh.cfg";

    // Logged after QORV_LOGFILE() is assigned, because graphMessageHandler appends to that path.
    qDebug() << "QORV_DB_PATH=" << QORV_DB_PATH();

    // Vyrgraph makes eight of the tree's folders; the others are vyrcom's.
    createMissingDirectories({doc, data, QORV_LOGDIR(), QORV_DB_PATH(), QORV_SHAREDIR(), QORV_CONFIGDIR(),
                              QORV_DATADIR(), QORV_FONTSDIR()},
                             {doc, data});
}

void dumpStandardPaths()
{
    // Qt 5 successors of the desktop-services locations; "data" and "cache" without an
    // application name, as the locations were before.
    const struct {
        const char *label;
        QStandardPaths::StandardLocation location;
    } rows[] = {
        {"QDesktopServices::DesktopLocation", QStandardPaths::DesktopLocation},
        {"QDesktopServices::DocumentsLocation", QStandardPaths::DocumentsLocation},
        {"QDesktopServices::FontsLocation", QStandardPaths::FontsLocation},
        {"QDesktopServices::ApplicationsLocation", QStandardPaths::ApplicationsLocation},
        {"QDesktopServices::MusicLocation", QStandardPaths::MusicLocation},
        {"QDesktopServices::MoviesLocation", QStandardPaths::MoviesLocation},
        {"QDesktopServices::PicturesLocation", QStandardPaths::PicturesLocation},
        {"QDesktopServices::TempLocation", QStandardPaths::TempLocation},
        {"QDesktopServices::HomeLocation", QStandardPaths::HomeLocation},
        {"QDesktopServices::DataLocation", QStandardPaths::GenericDataLocation},
        {"", QStandardPaths::GenericCacheLocation},
    };
    // A location the platform does not know gives an empty string, so its row is still printed,
    // with an empty path.
    for (const auto &row : rows)
        qDebug() << row.label << QStandardPaths::writableLocation(row.location) << "";
    qDebug() << "QORV_LOGFILE=" << QORV_LOGFILE() << "";
}

} // namespace vyrgraph
