#pragma once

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

// First start-up steps: roots, directories, flags, old log removed, pattern and handler.
// Returns false when the platform gives no documents or data location.
bool prepareApplicationFiles();
