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

// Writes rows 0 to rows - 1 of the matrix as nested lists of 0 and 1 between open and
// close, each glyph trimmed to its rightmost lit column (column 0 is always kept). False,
// with nothing written, when the block is larger than the matrix.
bool matrixToText(QTextStream *stream, QLedMatrix *matrix, QChar open, QChar close, int rows, int cols);
