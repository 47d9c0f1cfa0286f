#include "chartable.h"

namespace {

// Consecutive device codes from firstCode, one glyph each.
struct CodeRun
{
    quint16 firstCode;
    const char16_t *glyphs;
};

constexpr CodeRun codeRuns[] = {
    // 32 to 47: space, punctuation, Cyrillic and the numero sign
    {32, u"\u0020\u0021\u0404\u2116\u003B\u0025\u003F\u0027\u0028\u0029\u002A\u002B\u0431\u002D\u002E\u002F"},
    // 48 to 63: digits and Cyrillic capitals
    {48, u"\u0030\u0031\u0032\u0033\u0034\u0035\u0036\u0037\u0038\u0039\u0416\u0436\u0411\u003D\u042E\u002C"},
    {64, u"\u0040\u0424\u0418\u0043\u0412\u0423\u0410\u041F\u0420\u0428\u041E\u041B\u0414\u0432\u0422\u0429"},
    {80, u"\u0417\u0419\u041A\u0406\u0415\u0413\u041C\u0426\u0427\u041D\u042F\u0078\u005C\u0457\u003A\u005F"},
    // 96 to 126: Cyrillic small letters, a few Latin letters and the hryvnia sign
    {96, u"\u0060\u0444\u0438\u0441\u0432\u0443\u0430\u043F\u0440\u0448\u043E\u043B\u0434\u044C\u0442\u0449"},
    {112, u"\u0437\u0439\u043A\u0456\u0435\u0433\u043C\u0446\u0447\u043D\u044F\u0058\u002F\u0407\u20B4"},
    // 1 to 9: further Cyrillic letters and the quotation mark
    {1, u"\u0451\u0454\u044E\u0401\u0058\u0022\u0491\u0445\u0425"},
    // 16 to 35: German sharp s and the Polish letters with diacritics
    {16, u"\u00DF\u1E9E\u0104\u0105\u0106\u0107\u0118\u0119\u0141\u0142\u0143\u0144\u00D3\u00F3\u015A\u015B"},
    {32, u"\u0179\u017A\u017B\u017C"},
};

QVector<CharTableEntry> buildCharTable()
{
    QVector<CharTableEntry> table;
    for (const CodeRun &run : codeRuns) {
        quint16 code = run.firstCode;
        for (const char16_t *glyph = run.glyphs; *glyph; ++glyph)
            table.append({code++, QChar(*glyph)});
    }
    return table;
}

} // namespace

const QVector<CharTableEntry> &charTable()
{
    static const QVector<CharTableEntry> table = buildCharTable();
    return table;
}
