#pragma once

#include <QString>

namespace vyrgraph {

// Vyrgraph's process-wide paths and start-up flags, filled from the app core's layout of
// the per-user tree, so that both programs work in one tree; the program's own entries are
// its log file and the two speed-area files. Every accessor returns a modifiable reference
// to a value created empty on first use. Directory values end with "/".
QString &QORV_DATAROOT();
QString &QORV_DOCROOT();
QString &QORV_CONFIGDIR();
QString &QORV_DB_PATH();
QString &QORV_SHAREDIR();
QString &QORV_DATADIR();
QString &QORV_RAWSTATSDIR();
QString &QORV_LOGDIR();
QString &QORV_CACHEDIR();
QString &QORV_DOCDIR();
QString &QORV_LANGDIR();
QString &QORV_LOGFILE();
QString &QORV_FONTSDIR();
QString &QORV_SETTINGSFILE();
QString &QORV_IMAGESDIR();
QString &QORV_INSTALLERFILE();
QString &QORV_SETUPFILE();
QString &QORV_DEVICESFILE();
QString &QORV_CONNECTIONFILE();
QString &QORV_RECORDKEYFILE();
QString &QORV_DATABASEFILE();
QString &QORV_SPDAREAKMHFILE();
QString &QORV_SPDAREAMPHFILE();
QString &QORV_SPDAREAFILE();

// Start-up flags: "-d", "-D"; the verbose flag is set by nothing. False when loaded.
bool &QORV_DEBUGMODE();
bool &QORV_VERBOSEMODE();
bool &QORV_RECORDMODE();

// Sets the data root then the documents root from the user's generic data and documents
// locations, each + "/vyrcom/" (the same tree as vyrcom's). Returns false, and sets
// nothing, when the platform reports no such location: the caller must stop rather than
// work under "/vyrcom/" at the filesystem root.
bool setGraphRoots();

// The speed-area file of a units code: km/h for 0, mph for every other code.
QString speedAreaFileFor(int unitsCode);

// Assigns the derived values from the two roots and creates the missing directories.
void createDirectories();

// Reports the platform's standard locations as debug lines (diagnostic aid).
void dumpStandardPaths();

} // namespace vyrgraph
