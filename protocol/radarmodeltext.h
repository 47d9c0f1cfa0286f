#pragma once

#include <QString>

// What a radar model text ("AMG…", "AGD…", "RM<antenna>") names, read apart from a device
// model so that a check of a day file's sign needs none.
namespace RadarModelText {

// The index the text names ("AMG…" 0, "AGD…" 1, "RM…" 2), -1 (logged) for none.
int index(const QString &text);
// The antenna model the text gives under that index: "0" below index 2 or without one.
QString antenna(int index, const QString &text);
// The text a day file holds, the "inconnu" of older files read as "AMG".
QString fromFile(const QString &text);

} // namespace RadarModelText
