#pragma once

#include <QString>

namespace vyrgraph {

// The language of the installed translation "<baseName>.qm" in languageDirectory: the
// first per-language file ("*_*.qm", by name ignoring case) with the same SHA-1 digest
// names it by the second "_" field of its base name, "en" giving "en_EN". "fr_FR" when
// the reference file is missing or no candidate matches.
QString checkTranslation(const QString &baseName, const QString &languageDirectory);

} // namespace vyrgraph
