#pragma once

// A pattern of lit LEDs on a 16-row matrix and, worked out by hand, what the display board's
// message frame and the sign's own display directive carry for it at 54 and 64 columns.

#include <QByteArrayList>
#include <QList>
#include <QPoint>
#include <QString>

namespace BoardPattern {

// (column, row): the top LED alone in columns 0 and 6, row 1 alone in column 53, row 2
// alone in column 7, the bottom LED alone in columns 16 to 23.
inline QList<QPoint> leds()
{
    QList<QPoint> lit{{0, 0}, {6, 0}, {53, 1}, {7, 2}};
    for (int c = 16; c <= 23; ++c)
        lit << QPoint(c, 15);
    return lit;
}

// The frame's bitmap, row after row, in upper-case hexadecimal: at 54 columns each row's
// first byte starts as C0 and holds columns 0 to 5 in its low bits.
inline QByteArrayList rows(int columns)
{
    const bool narrow = columns == 54;
    QByteArrayList rows;
    if (narrow)
        rows << "E0800000000000" << "C0000000000001" << "C0400000000000";
    else
        rows << "8200000000000000" << "0000000000000400" << "0100000000000000";
    for (int r = 3; r < 15; ++r)
        rows << (narrow ? "C0000000000000" : "0000000000000000");
    rows << (narrow ? "C0003FC0000000" : "0000FF0000000000");
    return rows;
}

// The XOR check of message 1's frame with the factory effects (show 13, disappearance 12,
// stop 0, speed 9).
inline QByteArray messageOneCheck(int columns)
{
    return columns == 54 ? "E9" : "8F";
}

// One 16-bit word per column, row 0 the least significant bit.
inline QString columnWords(int columns)
{
    QString words;
    for (int c = 0; c < columns; ++c) {
        if (c == 0 || c == 6)
            words += "0001";
        else if (c == 7)
            words += "0004";
        else if (c == 53)
            words += "0002";
        else if (c >= 16 && c <= 23)
            words += "8000";
        else
            words += "0000";
    }
    return words;
}

} // namespace BoardPattern
