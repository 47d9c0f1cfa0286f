#pragma once

#include <QString>

// Process-wide application paths. The two roots are fixed by the program's entry; every
// other value is derived from them once by checkDirectories(). Directory values end with "/".
QString &QORV_DOCROOT();
QString &QORV_DATAROOT();
QString &QORV_CONFIGDIR();
QString &QORV_STATSDIR();
QString &QORV_SHAREDIR();
QString &QORV_DATADIR();
QString &QORV_RAWSTATSDIR();
QString &QORV_LOGDIR();
QString &QORV_CACHEDIR();
QString &QORV_DOCDIR();
QString &QORV_LANGDIR();
QString &QORV_FONTSDIR();
QString &QORV_LOGFILE();
QString &QORV_SETTINGSFILE();
QString &QORV_INSTALLERFILE();
QString &QORV_DEVICESFILE();
QString &QORV_CONNECTIONFILE();
QString &QORV_RECORDKEYFILE();
QString &QORV_DATABASEFILE();

// The per-user tree that vyrcom, its bridge and Vyrgraph share: every path below the two
// roots, with the program's own log file name. Directory values end with "/".
struct PathLayout
{
    QString configDir;
    QString statsDir;
    QString shareDir;
    QString dataDir;
    QString rawStatsDir;
    QString logDir;
    QString cacheDir;
    QString docDir;
    QString langDir;
    QString fontsDir;
    QString logFile;
    QString settingsFile;
    QString installerFile;
    QString devicesFile;
    QString connectionFile;
    QString recordKeyFile;
    QString databaseFile;
};

// The two roots from the user's standard locations (documents and generic data, each
// + "/vyrcom/"). Returns false, and sets nothing, when the platform reports no such location.
bool standardRoots(QString &docRoot, QString &dataRoot);

PathLayout pathLayout(const QString &docRoot, const QString &dataRoot, const QString &logFileName);

// Creates the listed directories that are missing, in order, logging each step: a root
// with its parents, any other directory one level only (its parent must exist).
void createMissingDirectories(const QStringList &directories, const QStringList &roots);

// Which program fills the paths: the bridge logs to its own file and has no database.
enum class PathProfile { Vyrcom, Bridge };

// Sets both roots from the user's standard locations (documents and generic data, each
// + "/vyrcom/"). Returns false when the platform reports no such location.
bool setApplicationRoots();

// Fills the derived accessors from the roots and creates the missing directories.
void checkDirectories(PathProfile profile = PathProfile::Vyrcom);
