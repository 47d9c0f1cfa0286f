/*
 * Draws each character of the table on an LED matrix and writes the LEDs back out as text. The
 * export takes two passes over charTable(): exportGlyphs first finds the extent lit by all glyphs
 * together, then writeGlyphs renders each one again and writes it within that extent. Both passes
 * reuse the caller's matrix and this object's message, so the previous contents of both are
 * replaced.
 */
#include "glyphexport.h"

#include "chartable.h"
#include "gtext.h"
#include "qledmatrix.h"

#include <QDebug>
#include <QTextStream>

#include <algorithm>

namespace {

bool columnHasLit(const QLedMatrix *matrix, int column, int rows)
{
    for (int r = 0; r < rows; ++r) {
        if (isLedLit(matrix, r, column))
            return true;
    }
    return false;
}

void logBox(int minRow, int maxRow, int minCol, int maxCol)
{
    qInfo() << "Min row=" << minRow << "Max row=" << maxRow << "Min col=" << minCol << "Max col=" << maxCol;
}

} // namespace

// Any colour that differs from GText::unlitColor counts as lit, alpha included, since the whole
// rgba value is compared.
bool isLedLit(const QLedMatrix *matrix, int row, int column)
{
    return matrix->colorAt(row, column).rgba() != GText::unlitColor;
}

void growLitBox(QLedMatrix *matrix, LitBox &box)
{
    for (int r = 0; r < matrix->rowCount(); ++r) {
        for (int c = 0; c < matrix->columnCount(); ++c) {
            if (!isLedLit(matrix, r, c))
                continue;
            box.minRow = std::min(box.minRow, r);
            box.maxRow = std::max(box.maxRow, r);
            box.minCol = std::min(box.minCol, c);
            box.maxCol = std::max(box.maxCol, c);
        }
    }
}

// cols is only checked against the matrix; width is the number of columns written. Two rows at
// width 3 come out as [[0,1,0], [1,1,1]] with square brackets.
bool writeMatrixText(QTextStream *stream, const QLedMatrix *matrix, QChar open, QChar close, int rows, int cols,
                     int width)
{
    // Both size checks precede the first write, so a refusal leaves the stream untouched.
    if (matrix->rowCount() < rows) {
        qDebug() << "Total row number exceed matrix resolution - abort";
        return false;
    }
    if (matrix->columnCount() < cols) {
        qDebug() << "Total col number exceed matrix resolution - abort";
        return false;
    }
    *stream << open;
    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            *stream << ", ";
        *stream << open;
        for (int c = 0; c < width; ++c) {
            if (c > 0)
                *stream << ',';
            *stream << (isLedLit(matrix, r, c) ? '1' : '0');
        }
        *stream << close;
    }
    *stream << close;
    return true;
}

bool matrixToText(QTextStream *stream, QLedMatrix *matrix, QChar open, QChar close, int rows, int cols)
{
    // With cols 8 and column 4 the last one lit, width ends at 5. A blank glyph such as the space
    // stops at 1.
    int width = cols;
    while (width >= 2 && !columnHasLit(matrix, width - 1, rows))
        --width;
    return writeMatrixText(stream, matrix, open, close, rows, cols, width);
}

void GText::exportGlyphs(QLedMatrix *matrix, QTextStream *stream)
{
    // The minima start past the last index and the maxima at 0, so the first lit LED sets the
    // minima. If nothing is lit, the maxima stay 0 and the blocks are one by one.
    LitBox box{matrix->rowCount(), 0, matrix->columnCount(), 0};
    for (const CharTableEntry &entry : charTable()) {
        setMessage(QString(entry.glyph));
        renderText(matrix);
        growLitBox(matrix, box);
    }
    logBox(box.minRow, box.maxRow, box.minCol, box.maxCol);
    writeGlyphs(matrix, stream, box.minRow, box.maxRow, box.minCol, box.maxCol);
}

void GText::writeGlyphs(QLedMatrix *matrix, QTextStream *stream, int minRow, int maxRow, int minCol, int maxCol)
{
    logBox(minRow, maxRow, minCol, maxCol);
    // Blocks start at row and column 0 so that the glyphs keep their place in the cell;
    // the largest lit indices give the block's size.
    const int rows = maxRow + 1;
    // Indices are inclusive, so a largest column of 4 means 5 columns.
    const int cols = maxCol + 1;
    *stream << "{\n";
    const QVector<CharTableEntry> &table = charTable();
    for (int i = 0; i < table.size(); ++i) {
        const QChar glyph = table.at(i).glyph;
        // A quotation mark or backslash would break the quoted key, so it gets a backslash in
        // front.
        const bool escaped = glyph == QLatin1Char('"') || glyph == QLatin1Char('\\');
        *stream << (escaped ? QStringLiteral("\"\\%1\" : ") : QStringLiteral("\"%1\" : ")).arg(glyph);
        setMessage(QString(glyph));
        renderText(matrix);
        matrixToText(stream, matrix, QLatin1Char('['), QLatin1Char(']'), rows, cols);
        // No comma after the last entry.
        if (i + 1 < table.size())
            *stream << ',';
        *stream << '\n';
    }
    *stream << "}\n";
}
