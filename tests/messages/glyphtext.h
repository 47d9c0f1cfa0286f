#pragma once

// A reader of the glyph export text that keeps every entry, duplicate keys included, in the
// order written: "{", one line per glyph ("key" : [[row], [row], ...] and a comma but on
// the last), "}" and a final line end.

#include <QList>
#include <QRegularExpression>
#include <QStringList>

// One parsed entry of the glyph text: its key and its rows of 0 and 1.
struct GlyphEntry
{
    QString key;
    QList<QStringList> rows;
    bool comma;
};

inline QList<GlyphEntry> parseGlyphs(const QString &text)
{
    QList<GlyphEntry> entries;
    QStringList lines = text.split('\n');
    if (lines.size() < 3 || lines.first() != "{" || lines.at(lines.size() - 2) != "}" || !lines.last().isEmpty())
        return entries;
    static const QRegularExpression entry(R"re(^"((?:\\.|[^\\"])+)" : \[(.*)\](,?)$)re");
    for (int i = 1; i < lines.size() - 2; ++i) {
        const QRegularExpressionMatch match = entry.match(lines.at(i));
        if (!match.hasMatch())
            return {};
        GlyphEntry glyph{match.captured(1), {}, !match.captured(3).isEmpty()};
        const QString rows = match.captured(2);
        for (const QString &row : rows.split(", ")) {
            if (!row.startsWith('[') || !row.endsWith(']'))
                return {};
            glyph.rows.append(row.mid(1, row.size() - 2).split(','));
        }
        entries.append(glyph);
    }
    return entries;
}
