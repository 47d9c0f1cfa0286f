#pragma once

#include <QString>

// Two language folders take part in a language choice:
// - the installation's language directory, the program's own directory followed by
//   "/lang": the per-language files (vyrcom_de.qm, vyrgraph_de.qm ...) and the framework's
//   own files (qt_de.qm ...) installed with the program. The programs only read it: it may
//   be shared by every user of the machine, or not writable at all.
// - the user's language directory under the data root (QORV_LANGDIR): the active
//   translations (vyrcom.qm, vyrgraph.qm), the copies of the per-language files of the
//   language the user chose, which each program loads at its start.

// The installation's language directory. Tests point it at a copy of their own; an empty
// value brings back the program's directory.
QString installedLanguageDirectory();
void setInstalledLanguageDirectory(const QString &directory);

// Locale name ("de_DE") of the language whose per-language file "<base>_<code>.qm" in
// `installedDirectory` is byte for byte the active file "<base>.qm" in `activeDirectory`;
// "fr_FR" when it cannot be told.
QString detectLocale(QString base, QString activeDirectory, QString installedDirectory);
