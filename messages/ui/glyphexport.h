#pragma once

#include <QChar>

class QLedMatrix;
class QTextStream;

// Smallest and largest lit row and column of the glyphs drawn so far, inclusive.
struct LitBox
{
    int minRow;
    int maxRow;
    int minCol;
    int maxCol;
};

// Widens the box so that it covers every lit LED of the matrix.
void growLitBox(QLedMatrix *matrix, LitBox &box);

// Whether the LED shows anything: any colour but the unlit one.
bool isLedLit(const QLedMatrix *matrix, int row, int column);

// Writes rows 0 to rows - 1 of the matrix as nested lists of 0 and 1 between open and
// close, columns 0 to width - 1 of each row. False, with nothing written, when rows and
// cols are larger than the matrix.
bool writeMatrixText(QTextStream *stream, const QLedMatrix *matrix, QChar open, QChar close, int rows, int cols,
                     int width);

// writeMatrixText with each glyph trimmed to its rightmost lit column (column 0 is always
// kept).
bool matrixToText(QTextStream *stream, QLedMatrix *matrix, QChar open, QChar close, int rows, int cols);
