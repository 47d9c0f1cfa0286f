/*
 * Packs the lit LEDs of a matrix into one line of text, asking isLedLit so that lit means the same
 * here as in the glyph export.
 */
#include "displaydirective.h"

#include "glyphexport.h"
#include "qledmatrix.h"

#include <algorithm>

namespace {

// A column word has one bit per row.
constexpr int kWordRows = 16;

} // namespace

QString displayDirective(int number, const QLedMatrix *matrix)
{
    QString directive = QStringLiteral("%1-").arg(number, 2, 10, QLatin1Char('0'));
    const int rows = std::min(matrix->rowCount(), kWordRows);
    for (int column = 0; column < matrix->columnCount(); ++column) {
        quint16 word = 0;
        for (int row = 0; row < rows; ++row) {
            if (isLedLit(matrix, row, column))
                word |= quint16(1u << row);
        }
        // Rows 0 and 4 lit give 0x11, padded to 0011.
        directive += QStringLiteral("%1").arg(word, 4, 16, QLatin1Char('0')).toUpper();
    }
    return directive;
}
