#pragma once

class QString;
class QTranslator;
class MainWindow;
class QtSingleApplication;
class customSplashScreen;

// Program name and revision shown by "-v" and in message-box titles; the revision's date,
// the maker and its contact address shown by the about box.
extern const char VYRCOM_NAME[];
extern const char VYRCOM_REVISION[];
extern const char VYRCOM_REVISION_DATE[];
extern const char VYRCOM_MAKER[];
extern const char VYRCOM_CONTACT[];

// Reads the single-letter options "dhxvD" (groupable, none takes a value) and sets the mode
// flags, printing each option's line on the standard output. "-v" prints the name and
// revision and ends the process with exit code 0.
void parseOptions(int argc, char **argv);

// First start-up steps: roots, directories, flags, pattern and handler. The old log stays
// until claimRunningInstance() has made this start the running instance.
// Returns false when the platform gives no documents or data location.
bool prepareApplicationFiles();

// Makes this start the running instance: a running one is told so in a box, asked to stop
// and awaited for up to 5 s. Then deletes the old log, so that the next line opens a new
// one. False, after a warning box, when the running instance did not stop.
bool claimRunningInstance(QtSingleApplication &instance);

// The language of this start, the one the user chose last: the translator of the active
// copy in the user's language folder, installed in the application (null, and nothing
// installed, when there is no copy or it does not load), and the locale that copy is of
// among the per-language files installed with the program ("fr_FR" when none).
QTranslator *installActiveTranslation();
QString activeLocale();

// The start-up steps once the main window is built: the internet check, the software update
// and the platform check, then the search for a sign and the event loop. Returns the process
// exit code; 0, without the window ever shown, when a stop request of a later start came
// while the window was starting (it ends the start-up at the next step).
int runWindowSteps(MainWindow &window, customSplashScreen &splash, QtSingleApplication &instance);

// vyrcom's whole start-up and run, from the roots to the end of the event loop; returns
// the process exit code.
int runVyrcom(int argc, char **argv);
