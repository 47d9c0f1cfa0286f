#pragma once

#include <QString>

// Files named after a sign ("<folder><identifier><suffix>", e.g. the charger-state file
// and the energy files of the share folder). The identifier comes from the sign, so it must
// not lead the path out of its folder: an empty identifier, or one holding "/", "\\", ".."
// or a drive prefix, gives an empty path and a critical log line.
namespace SignFilePath {

bool isIdentifierSafe(const QString &identifier);
QString build(const QString &folder, const QString &identifier, const QString &suffix);

} // namespace SignFilePath
