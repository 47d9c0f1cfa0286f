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

// Locale name ("de_DE") of the language of the active file "<base>.qm" in
// `activeDirectory`: the code of the per-language file "<base>_<code>.qm" in
// `installedDirectory` that holds the same bytes, else the language the file itself
// declares (a copy made from an earlier release); "fr_FR" when it cannot be told.
QString detectLocale(QString base, QString activeDirectory, QString installedDirectory);

// The language code ("de") of the active file of `base`, told as detectLocale tells it;
// empty when there is no active file or it names no language.
QString activeLanguageCode(const QString &base, const QString &activeDirectory, const QString &installedDirectory);

// The user's copy of a language is the per-language file of the release that made it: once
// a release installs new files, the copy of the chosen language is made again from the
// installed one, so that its new texts show. False when it could not be written (the old
// copy stays, and still names its language).
bool refreshActiveTranslation(const QString &base, const QString &activeDirectory, const QString &installedDirectory);

// Once per user, when the user has no copy: the choice an earlier version wrote beside the
// program ("<base>.qm" in `installedDirectory`) becomes the user's copy, made from the file
// installed now. Never again afterwards, so that a later choice of French (no copy) stays.
bool carryOverChoiceBesideProgram(const QString &base, const QString &activeDirectory,
                                  const QString &installedDirectory);
