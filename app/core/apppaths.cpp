/*
 * Computes the per-user paths, publishes them through process-wide accessors and creates the
 * directories. standardRoots() and pathLayout() only hand values back to their caller, while
 * setApplicationRoots() and checkDirectories() put those values into the accessors. The roots have
 * to be set before checkDirectories(), which reads them to build the layout. The accessors are
 * shared without a lock, so they have to be filled before other threads read them.
 */
#include "apppaths.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Each expansion defines a function that owns one string, empty until assigned, and returns the
// same writable reference at each call.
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

bool standardRoots(QString &docRoot, QString &dataRoot)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The generic location carries no application name, so programs with different names get the
    // same data root.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (documents.isEmpty() || data.isEmpty())
        return false;
    docRoot = documents + "/vyrcom/";
    dataRoot = data + "/vyrcom/";
    return true;
}

// Builds strings only: no accessor is read and the disk is not touched. Both roots must end with
// "/", since names are appended directly: "/d/vyrcom/" gives "/d/vyrcom/data/", while "/d/vyrcom"
// would give "/d/vyrcomdata/".
PathLayout pathLayout(const QString &doc, const QString &data, const QString &logFileName)
{
    PathLayout layout;
    layout.configDir = doc + "configuration/";
    layout.statsDir = doc + "stats/";
    layout.shareDir = doc + "share/";
    layout.dataDir = data + "data/";
    layout.rawStatsDir = data + "statistiques format brut" + "/";
    layout.logDir = data + "log/";
    layout.cacheDir = data + "cache/";
    layout.docDir = data + "documentation/";
    layout.langDir = data + "lang/";
    layout.logFile = layout.logDir + logFileName;
    layout.fontsDir = data + "fonts/";
    layout.settingsFile = layout.configDir + "vyrcom.ini";
    layout.installerFile = layout.logDir + "vyrsetup";
    layout.devicesFile = layout.dataDir + "devices.bin";
    layout.connectionFile = layout.dataDir + "connection.bin";
    layout.recordKeyFile = layout.dataDir + "log.bin";
    layout.databaseFile = layout.dataDir + "vyrxx.db";
    return layout;
}

void createMissingDirectories(const QStringList &directories, const QStringList &roots)
{
    for (const QString &path : directories) {
        qDebug() << "Checking directory " << path;
        // A plain file under this name also counts as missing: creation then fails, is logged, and
        // the loop goes on.
        if (QFileInfo(path).isDir())
            continue;
        qDebug() << "Checking directory " << path << " missing";
        // Roots are recognised by exact string comparison, so a root must be spelled the same in
        // both lists, final "/" included.
        const bool created = roots.contains(path) ? createRootDirectory(path) : createSubDirectory(path);
        if (created)
            qDebug() << "New directory " << path << " created";
        else
            qCritical() << "New directory creation " << path << " Failed";
    }
}

bool setApplicationRoots()
{
    // The accessors return references, so the roots are written straight into the process-wide
    // strings.
    return standardRoots(QORV_DOCROOT(), QORV_DATAROOT());
}

void checkDirectories(PathProfile profile)
{
    qDebug() << "Verifying application directories...";

    const QString &doc = QORV_DOCROOT();
    const QString &data = QORV_DATAROOT();
    const PathLayout layout = pathLayout(doc, data, profile == PathProfile::Bridge ? "log_ble.txt" : "log.txt");
    QORV_CONFIGDIR() = layout.configDir;
    QORV_STATSDIR() = layout.statsDir;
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
    QORV_INSTALLERFILE() = layout.installerFile;
    QORV_DEVICESFILE() = layout.devicesFile;
    QORV_CONNECTIONFILE() = layout.connectionFile;
    QORV_RECORDKEYFILE() = layout.recordKeyFile;
    // The layout carries a database path for either profile. For the bridge it is not copied, and
    // QORV_DATABASEFILE keeps the value it had.
    if (profile == PathProfile::Vyrcom)
        QORV_DATABASEFILE() = layout.databaseFile;

    // The order matters: both roots lead, so that the one-level creation of the others finds its
    // parent.
    createMissingDirectories({doc, data, QORV_LOGDIR(), QORV_STATSDIR(), QORV_SHAREDIR(), QORV_CONFIGDIR(),
                              QORV_DATADIR(), QORV_FONTSDIR(), QORV_LANGDIR(), QORV_CACHEDIR(), QORV_DOCDIR()},
                             {doc, data});
}
