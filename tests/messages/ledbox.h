#pragma once

#include "gtext.h"
#include "qledmatrix.h"

#include <QRect>

// Lit LEDs of a matrix, for checks by structure (fonts differ between machines).
inline int litCount(const QLedMatrix &matrix)
{
    int count = 0;
    for (int r = 0; r < matrix.rowCount(); ++r)
        for (int c = 0; c < matrix.columnCount(); ++c)
            count += matrix.colorAt(r, c).rgba() == GText::litColor ? 1 : 0;
    return count;
}

// Smallest rectangle holding every lit LED (x = column, y = row); null when none is lit.
inline QRect litRect(const QLedMatrix &matrix)
{
    QRect box;
    for (int r = 0; r < matrix.rowCount(); ++r)
        for (int c = 0; c < matrix.columnCount(); ++c)
            if (matrix.colorAt(r, c).rgba() == GText::litColor)
                box |= QRect(c, r, 1, 1);
    return box;
}

// Every LED's colour, row by row.
inline QVector<QRgb> ledColors(const QLedMatrix &matrix)
{
    QVector<QRgb> colors;
    for (int r = 0; r < matrix.rowCount(); ++r)
        for (int c = 0; c < matrix.columnCount(); ++c)
            colors.append(matrix.colorAt(r, c).rgba());
    return colors;
}

struct SizedMatrix : QLedMatrix
{
    SizedMatrix(int rows, int columns)
    {
        setRowCount(rows);
        setColumnCount(columns);
    }
};
