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

// Which program fills the paths: the bridge logs to its own file and has no database.
enum class PathProfile { Vyrcom, Bridge };

// Sets both roots from the user's standard locations (documents and generic data, each
// + "/vyrcom/"). Returns false when the platform reports no such location.
bool setApplicationRoots();

// Fills the derived accessors from the roots and creates the missing directories.
void checkDirectories(PathProfile profile = PathProfile::Vyrcom);
