#pragma once

#include <QString>

namespace vyrgraph {

// The language of the active translation "<baseName>.qm" in `activeDirectory` (the user's
// language folder, where vyrcom's language menu copies it): the first per-language file
// ("*_*.qm", by name ignoring case) of `languageDirectory` (the one installed with the
// program) with the same SHA-1 digest names it by the second "_" field of its base name,
// "en" giving "en_EN". "fr_FR" when the active file is missing or no candidate matches.
QString checkTranslation(const QString &baseName, const QString &activeDirectory, const QString &languageDirectory);

} // namespace vyrgraph
