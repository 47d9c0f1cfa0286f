/*
 * Keeps the application's directory and file paths in process-wide strings and creates the
 * directories on disk. setApplicationRoots() fills the document and data roots, then
 * checkDirectories() joins the other paths onto them and makes the listed directories that are
 * missing. In the other order, names would be joined onto empty roots and give relative paths such
 * as "configuration/". No lock guards the strings, so they have to be filled before other threads
 * read them.
 */
#include "apppaths.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The string lives inside its function, so it is built on the first call and can be used even from
// another file's static initialisers. The reference is writable: assigning to the call changes the
// value for the whole process.
#define VYR_PATH_ACCESSOR(name) \
    QString &name()             \
    {                           \
        static QString value;   \
        return value;           \
    }

VYR_PATH_ACCESSOR(QORV_DOCROOT)
VYR_PATH_ACCESSOR(QORV_DATAROOT)
VYR_PATH_ACCESSOR(QORV_CONFIGDIR)
VYR_PATH_ACCESSOR(QORV_STATSDIR)
VYR_PATH_ACCESSOR(QORV_SHAREDIR)
VYR_PATH_ACCESSOR(QORV_DATADIR)
VYR_PATH_ACCESSOR(QORV_RAWSTATSDIR)
VYR_PATH_ACCESSOR(QORV_LOGDIR)
VYR_PATH_ACCESSOR(QORV_CACHEDIR)
VYR_PATH_ACCESSOR(QORV_DOCDIR)
VYR_PATH_ACCESSOR(QORV_LANGDIR)
VYR_PATH_ACCESSOR(QORV_FONTSDIR)
VYR_PATH_ACCESSOR(QORV_LOGFILE)
VYR_PATH_ACCESSOR(QORV_SETTINGSFILE)
VYR_PATH_ACCESSOR(QORV_INSTALLERFILE)
VYR_PATH_ACCESSOR(QORV_DEVICESFILE)
VYR_PATH_ACCESSOR(QORV_CONNECTIONFILE)
VYR_PATH_ACCESSOR(QORV_RECORDKEYFILE)
VYR_PATH_ACCESSOR(QORV_DATABASEFILE)

namespace {

// A root is made with its parents: a headless machine may have no Documents folder yet.
bool createRootDirectory(const QString &path)
{
    return QDir().mkpath(path);
}

// Sub-directories are made one level at a time: their root must already exist.
bool createSubDirectory(const QString &path)
{
    return QDir().mkdir(path);
}

} // namespace

bool setApplicationRoots()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Both locations are tested before either root is assigned, so a failure leaves the two roots
    // as they were.
    if (documents.isEmpty() || data.isEmpty())
        return false;
    QORV_DOCROOT() = documents + "/vyrcom/";
    QORV_DATAROOT() = data + "/vyrcom/";
    return true;
}

void checkDirectories(PathProfile profile)
{
    qDebug() << "Verifying application directories...";

    const QString &doc = QORV_DOCROOT();
    const QString &data = QORV_DATAROOT();
    QORV_CONFIGDIR() = doc + "configuration/";
    QORV_STATSDIR() = doc + "stats/";
    QORV_SHAREDIR() = doc + "share/";
    QORV_DATADIR() = data + "data/";
    QORV_RAWSTATSDIR() = data + "statistiques format brut" + "/";
    QORV_LOGDIR() = data + "log/";
    QORV_CACHEDIR() = data + "cache/";
    QORV_DOCDIR() = data + "documentation/";
    QORV_LANGDIR() = data + "lang/";
    // File paths are joined to directory accessors, which must be assigned first: with data root
    // "/d/vyrcom/", QORV_LOGDIR is "/d/vyrcom/log/" and this gives "/d/vyrcom/log/log.txt".
    QORV_LOGFILE() = QORV_LOGDIR() + (profile == PathProfile::Bridge ? "log_ble.txt" : "log.txt");
    QORV_FONTSDIR() = data + "fonts/";
    QORV_SETTINGSFILE() = QORV_CONFIGDIR() + "vyrcom.ini";
    QORV_INSTALLERFILE() = QORV_LOGDIR() + "vyrsetup";
    QORV_DEVICESFILE() = QORV_DATADIR() + "devices.bin";
    QORV_CONNECTIONFILE() = QORV_DATADIR() + "connection.bin";
    QORV_RECORDKEYFILE() = QORV_DATADIR() + "log.bin";
    if (profile == PathProfile::Vyrcom)
        QORV_DATABASEFILE() = QORV_DATADIR() + "vyrxx.db";

    const QStringList roots{doc, data};
    // The roots come first because mkdir() fails for a sub-directory whose parent is absent.
    const QStringList directories{doc, data,
                                  QORV_LOGDIR(), QORV_STATSDIR(), QORV_SHAREDIR(),
                                  QORV_CONFIGDIR(), QORV_DATADIR(), QORV_FONTSDIR(),
                                  QORV_LANGDIR(), QORV_CACHEDIR(), QORV_DOCDIR()};
    for (const QString &path : directories) {
        qDebug() << "Checking directory " << path;
        if (QFileInfo(path).isDir())
            continue;
        qDebug() << "Checking directory " << path << " missing";
        const bool created = roots.contains(path) ? createRootDirectory(path) : createSubDirectory(path);
        // A failure is only logged and the loop goes on, so the caller is not told of it.
        if (created)
            qDebug() << "New directory " << path << " created";
        else
            qCritical() << "New directory creation " << path << " Failed";
    }
}
