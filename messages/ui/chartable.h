#pragma once

#include <QString>
#include <QVector>

// One character of the sign's text display: the device code and the glyph it shows.
struct CharTableEntry
{
    quint16 code;
    QChar glyph;
};

// The sign's character set in export order (124 entries). Codes 32 to 35 appear twice,
// and so do a few glyphs; the order, not the code, identifies an entry.
const QVector<CharTableEntry> &charTable();
