#include "graphpaths.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vyrgraph {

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
    // The generic location: Qt 5's application data location would append the program
    // name and split the tree shared with vyrcom.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (data.isEmpty() || documents.isEmpty()) {
        qCritical() << "No standard location for the application roots - abort";
        return false;
    }
    QORV_DATAROOT() = data + "/vyrcom/";
    QORV_DOCROOT() = documents + "/vyrcom/";
    return true;
}

QString speedAreaFileFor(int unitsCode)
{
    return unitsCode == 0 ? QORV_SPDAREAKMHFILE() : QORV_SPDAREAMPHFILE();
}

namespace {

// A root is made with its parents, as vyrcom does: a headless machine may have no
// Documents folder yet. The folders below a root are made one level at a time.
bool createDirectory(const QString &path, bool isRoot)
{
    return isRoot ? QDir().mkpath(path) : QDir().mkdir(path);
}

} // namespace

void createDirectories()
{
    const QString &doc = QORV_DOCROOT();
    const QString &data = QORV_DATAROOT();
    QORV_CONFIGDIR() = doc + "configuration/";
    QORV_DB_PATH() = doc + "stats/";
    QORV_SHAREDIR() = doc + "share/";
    QORV_DATADIR() = data + "data/";
    QORV_RAWSTATSDIR() = data + "statistiques format brut" + "/";
    QORV_LOGDIR() = data + "log/";
    QORV_CACHEDIR() = data + "cache/";
    QORV_DOCDIR() = data + "documentation/";
    QORV_LANGDIR() = data + "lang/";
    QORV_LOGFILE() = QORV_LOGDIR() + "log_graph.txt";
    QORV_FONTSDIR() = data + "fonts/";
    QORV_SETTINGSFILE() = QORV_CONFIGDIR() + "vyrcom.ini";
    QORV_IMAGESDIR() = ":/images/";
    // Linux programs carry no ".exe"; the names stay those of the shared tree.
    QORV_INSTALLERFILE() = QORV_LOGDIR() + "vyrsetup";
    QORV_SETUPFILE() = QORV_LOGDIR() + "setup";
    QORV_DEVICESFILE() = QORV_DATADIR() + "devices.bin";
    QORV_CONNECTIONFILE() = QORV_DATADIR() + "connection.bin";
    QORV_RECORDKEYFILE() = QORV_DATADIR() + "log.bin";
    QORV_DATABASEFILE() = QORV_DATADIR() + "vyrxx.db";
    QORV_SPDAREAKMHFILE() = QORV_DATADIR() + "spdareakmh.cfg";
    QORV_SPDAREAMPHFILE() = QORV_DATADIR() + "spdareamph.cfg";
    QORV_SPDAREAFILE() = QORV_DATADIR() + "spdareakmh.cfg";

    qDebug() << "QORV_DB_PATH=" << QORV_DB_PATH();

    const QStringList directories{doc, data, QORV_LOGDIR(), QORV_DB_PATH(), QORV_SHAREDIR(),
                                  QORV_CONFIGDIR(), QORV_DATADIR(), QORV_FONTSDIR()};
    for (const QString &path : directories) {
        qDebug() << "Checking directory " << path;
        if (QFileInfo(path).isDir())
            continue;
        qDebug() << "Checking directory " << path << " missing";
        if (createDirectory(path, path == doc || path == data))
            qDebug() << "New directory " << path << " created";
        else
            qCritical() << "New directory creation " << path << " Failed";
    }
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
    for (const auto &row : rows)
        qDebug() << row.label << QStandardPaths::writableLocation(row.location) << "";
    qDebug() << "QORV_LOGFILE=" << QORV_LOGFILE() << "";
}

} // namespace vyrgraph
