#pragma once

#include <QString>

// The installation's language directory: the program's own directory followed by "/lang",
// holding the active translations (vyrcom.qm, vyrgraph.qm), the per-language files
// (vyrcom_de.qm ...) and the framework's own files (qt_de.qm ...). It is not the language
// directory under the data root. Tests point it at a copy of their own; an empty value
// brings back the program's directory.
QString installedLanguageDirectory();
void setInstalledLanguageDirectory(const QString &directory);

// Locale name ("de_DE") of the language whose per-language file "<base>_<code>.qm" in the
// directory is byte for byte the active file "<base>.qm"; "fr_FR" when it cannot be told.
QString detectLocale(QString base, QString directory);
