/*
 * Checks the export of message glyphs as text: the order and content of the character table, the
 * writing of one LED block as nested lists of 0 and 1, and the export of the whole table. The
 * export tests send a GText's output through a QTextStream into a string, and parseGlyphs cuts it
 * back into entries that are matched with charTable() by position. The matrixToText test works
 * without a message and calls the global function on a small matrix lit by hand.
 */
#include "chartable.h"
#include "glyphexport.h"
#include "glyphtext.h"
#include "ledbox.h"
#include "messagecapture.h"
#include "testmain.h"

#include <algorithm>
#include <QTextStream>

class TestGlyphExport : public QObject
{
    Q_OBJECT

private slots:
    void charTableOrder();
    void matrixToText_data();
    void matrixToText();
    void writeGlyphs();
    void writeGlyphsFullFill();
    void exportGlyphs();
};

namespace {

template <typename T>
QList<T> repeated(int count, const T &value)
{
    QList<T> list;
    for (int i = 0; i < count; ++i)
        list.append(value);
    return list;
}

// maxRow and maxCol are the last row and column of the block, not counts: 11 and 9 give 12 rows of
// at most 10 values. The message is taken by non-const reference because writing the glyphs
// changes its text.
QString written(GText &message, QLedMatrix &matrix, int maxRow, int maxCol)
{
    QString text;
    QTextStream stream(&text);
    message.writeGlyphs(&matrix, &stream, 0, maxRow, 0, maxCol);
    stream.flush();
    return text;
}

} // namespace

void TestGlyphExport::charTableOrder()
{
    const QVector<CharTableEntry> &table = charTable();
    QCOMPARE(table.size(), 124);
    // The table holds three runs: codes 32 to 126 at indexes 0 to 94, 1 to 9 at 95 to 103 and 16
    // to 35 at 104 to 123, so 95 + 9 + 20 = 124. Codes 32 to 35 occur twice, so only the position
    // tells such entries apart.
    QList<quint16> codes;
    for (quint16 code = 32; code <= 126; ++code)
        codes << code;
    for (quint16 code = 1; code <= 9; ++code)
        codes << code;
    for (quint16 code = 16; code <= 35; ++code)
        codes << code;
    for (int i = 0; i < table.size(); ++i)
        QCOMPARE(table.at(i).code, codes.at(i));

    // Indexes below are written as the start of a run plus the offset of the code: code 17 is at
    // 104 + 17 - 16 = 105. Several codes may share a glyph, as 47 and 124 do.
    auto glyphAt = [&](int index) { return table.at(index).glyph.unicode(); };
    QCOMPARE(glyphAt(0), ushort(0x0020));
    QCOMPARE(glyphAt(3), ushort(0x2116));
    QCOMPARE(glyphAt(47 - 32), ushort(0x002F));
    QCOMPARE(glyphAt(124 - 32), ushort(0x002F));
    QCOMPARE(glyphAt(92 - 32), ushort(0x005C));
    QCOMPARE(glyphAt(77 - 32), ushort(0x0432));
    QCOMPARE(glyphAt(100 - 32), ushort(0x0432));
    QCOMPARE(glyphAt(123 - 32), ushort(0x0058));
    QCOMPARE(glyphAt(126 - 32), ushort(0x20B4));
    QCOMPARE(glyphAt(95 + 5 - 1), ushort(0x0058));   // code 5
    QCOMPARE(glyphAt(95 + 6 - 1), ushort(0x0022));   // code 6
    QCOMPARE(glyphAt(104 + 17 - 16), ushort(0x1E9E)); // code 17
    QCOMPARE(glyphAt(120), ushort(0x0179));          // code 32, second time
    QCOMPARE(glyphAt(123), ushort(0x017C));
}

void TestGlyphExport::matrixToText_data()
{
    QTest::addColumn<QList<QPoint>>("lit"); // (column, row)
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("text");

    QTest::newRow("trimmed to the rightmost lit column")
        << QList<QPoint>{{1, 0}, {2, 2}} << 3 << 4 << true << "[[0,1,0], [0,0,0], [0,0,1]]";
    // Only rows 0 and 1 belong to the block, so the LED at column 3, row 3 does not widen it and a
    // single column is left.
    QTest::newRow("lit beyond the block's rows ignored")
        << QList<QPoint>{{0, 0}, {3, 3}} << 2 << 4 << true << "[[1], [0]]";
    QTest::newRow("nothing lit keeps column 0") << QList<QPoint>{} << 3 << 4 << true << "[[0], [0], [0]]";
    QTest::newRow("one column") << QList<QPoint>{{0, 1}} << 2 << 1 << true << "[[0], [1]]";
    QTest::newRow("no column") << QList<QPoint>{{0, 1}} << 2 << 0 << true << "[[], []]";
    QTest::newRow("no row") << QList<QPoint>{{0, 1}} << 0 << 4 << true << "[]";
    QTest::newRow("whole matrix") << QList<QPoint>{{4, 3}} << 4 << 5 << true
                                  << "[[0,0,0,0,0], [0,0,0,0,0], [0,0,0,0,0], [0,0,0,0,1]]";
    // The matrix has 4 rows and 5 columns. One row or column more is refused with false and no
    // output, while exactly 4 by 5 is accepted above.
    QTest::newRow("rows beyond the matrix") << QList<QPoint>{} << 5 << 5 << false << "";
    QTest::newRow("columns beyond the matrix") << QList<QPoint>{} << 4 << 6 << false << "";
}

void TestGlyphExport::matrixToText()
{
    QFETCH(QList<QPoint>, lit);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(bool, result);
    QFETCH(QString, text);

    SizedMatrix matrix(4, 5);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            matrix.setColorAt(r, c, GText::unlitColor);
    for (const QPoint &led : lit)
        matrix.setColorAt(led.y(), led.x(), GText::litColor);
    QString output;
    QTextStream stream(&output);
    // The leading :: is needed, because inside the class the plain name finds the test slot, which
    // hides the global function.
    QCOMPARE(::matrixToText(&stream, &matrix, '[', ']', rows, cols), result);
    stream.flush();
    QCOMPARE(output, text);
}

void TestGlyphExport::writeGlyphs()
{
    GText message;
    SizedMatrix matrix(16, 54);
    const int maxRow = 11;
    const int maxCol = 9;
    const QList<GlyphEntry> entries = parseGlyphs(written(message, matrix, maxRow, maxCol));
    QCOMPARE(entries.size(), 124);

    const QVector<CharTableEntry> &table = charTable();
    for (int i = 0; i < entries.size(); ++i) {
        const GlyphEntry &entry = entries.at(i);
        const QChar glyph = table.at(i).glyph;
        const bool escaped = glyph == '"' || glyph == '\\';
        // A quote or a backslash is written with a backslash before it; the other glyphs stand
        // alone as their key.
        QCOMPARE(entry.key, escaped ? QString('\\') + glyph : QString(glyph));
        QCOMPARE(entry.comma, i + 1 < entries.size());
        QCOMPARE(entry.rows.size(), maxRow + 1);
        const int width = entry.rows.first().size();
        QVERIFY(width >= 1 && width <= maxCol + 1);
        bool rightmostLit = false;
        for (const QStringList &row : entry.rows) {
            QCOMPARE(row.size(), width);
            rightmostLit = rightmostLit || row.last() == "1";
        }
        // Trimmed: the last column written holds a lit LED unless only column 0 is left.
        QVERIFY2(width == 1 || rightmostLit, qPrintable(entry.key));
    }
    // The space lights nothing: a single column 0 in every row.
    QCOMPARE(entries.first().rows, repeated(maxRow + 1, QStringList{"0"}));
    const auto lights = [](const GlyphEntry &entry) {
        return std::any_of(entry.rows.cbegin(), entry.rows.cend(), [](const QStringList &row) { return row.contains("1"); });
    };
    // A blank glyph passes the width checks above with its single column, so this count is what
    // catches an export that draws nothing.
    QVERIFY(std::count_if(entries.cbegin(), entries.cend(), lights) > 100);
    // The message is left with the last glyph of the table, index 123, as its text.
    QCOMPARE(message.message(), QString(QChar(0x017C)));
}

void TestGlyphExport::writeGlyphsFullFill()
{
    GText message;
    message.setFullFill(true);
    SizedMatrix matrix(16, 54);
    const QList<GlyphEntry> entries = parseGlyphs(written(message, matrix, 3, 4));
    QCOMPARE(entries.size(), 124);
    // Full fill lights the block whatever the glyph, the space included: last row 3 and last
    // column 4 give 4 rows of 5 ones.
    for (const GlyphEntry &entry : entries)
        QCOMPARE(entry.rows, repeated(4, QStringList(repeated(5, QString("1")))));
}

void TestGlyphExport::exportGlyphs()
{
    GText message;
    message.setHAlignment(Qt::AlignLeft);
    message.setVAlignment(Qt::AlignTop);
    SizedMatrix matrix(16, 54);
    QString text;
    QTextStream stream(&text);
    MessageCapture log;
    message.exportGlyphs(&matrix, &stream);
    stream.flush();

    const QList<GlyphEntry> entries = parseGlyphs(text);
    QCOMPARE(entries.size(), 124);
    QVERIFY(log.contains("Min row="));
    // The block reaches the lowest and the rightmost LED lit by any glyph, and no further.
    const int rows = entries.first().rows.size();
    bool lastRowLit = false;
    int widest = 0;
    for (const GlyphEntry &entry : entries) {
        QCOMPARE(entry.rows.size(), rows);
        lastRowLit = lastRowLit || entry.rows.last().contains("1");
        // Entries are trimmed one by one, so the width of the block shows only in the widest of
        // them.
        widest = std::max(widest, int(entry.rows.first().size()));
    }
    QVERIFY(rows > 1 && rows <= 16);
    QVERIFY(lastRowLit);
    QVERIFY(widest > 1 && widest <= 54);
    QCOMPARE(message.message(), QString(QChar(0x017C)));
}

VYR_TEST_MAIN(TestGlyphExport)
#include "tst_glyphexport.moc"
