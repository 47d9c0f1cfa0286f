/*
 * Builds the byte frames sent to the sign: a message with its bitmap, the clock setting and the
 * brightness setting. Each builder calls begin(), adds its bytes through appendByte(), which keeps
 * a running XOR, and closes with appendCheck(). The finished frame stays in the object until the
 * next builder or release(), and dump() prints that one. init() has to supply matrix and message
 * values before toByteArray(); the clock and brightness frames do not use them.
 */
#include "ledboardframe.h"

#include "clock.h"
#include "glyphexport.h"
#include "qledmatrix.h"

#include <QDebug>
#include <QTextStream>

namespace {

constexpr char kHeader0 = char(0x55);
constexpr char kHeader1 = char(0xAA);
constexpr char kScreen = 0x01;
constexpr char kMessageSign = 0x01;
constexpr char kClockSign = 0x02;
constexpr char kBrightnessSign = 0x03;
constexpr char kTotal = 0x01;
constexpr char kClockEnd = 0x01;
// Bits of a row's first byte that pad a width which is not a multiple of 8.
constexpr quint8 kRowPadding = 0xC0;
// Must equal the number of bytes toByteArray() writes ahead of the bitmap, because dump() starts
// reading rows at this offset.
constexpr int kHeaderLength = 11;

const char *const kHeaderLabels[kHeaderLength] = {
    "Header:    ",     "Header:    ",     "Screen:    ",     "Sign:    ",        "Msg   :    ", "Tot:    ",
    "Stop:    ",       "Show  mode:    ", "Disap mode:    ", "Stop time :    ", "Speed     :    ",
};

// Clock fields, each two decimal digits read as one hexadecimal byte.
const char *const kClockFields[] = {"yy", "MM", "dd", "HH", "mm", "ss"};

// Rounds up, as appendRow() does by giving a partial group a byte of its own: 54 columns take 7
// bytes, 64 take 8.
int bytesPerRow(int columns)
{
    return (columns + 7) / 8;
}

QString hexText(const QByteArray &frame)
{
    return QString::fromLatin1(frame.toHex().toUpper());
}

} // namespace

// The matrix is not copied but read when the frame is built, so it has to live until then, and
// changes drawn in between are sent.
void LedBoardFrame::init(QLedMatrix *m, int show, int disap, int stop, int effectSpeed, int reservedValue,
                         int total, int messageNumber)
{
    matrix = m;
    showMode = show;
    disapMode = disap;
    stopTime = stop;
    speed = effectSpeed;
    reserved = reservedValue;
    count = total;
    number = messageNumber;
}

void LedBoardFrame::appendByte(char b)
{
    check ^= quint8(b);
    bytes.append(b);
}

// Every builder starts a frame of its own, so one object never mixes two frames.
void LedBoardFrame::begin()
{
    bytes.clear();
    check = 0;
}

// Bypasses appendByte() so that the check byte does not enter its own sum; the XOR over a complete
// frame is therefore 0.
void LedBoardFrame::appendCheck()
{
    bytes.append(char(check));
}

void LedBoardFrame::appendRow(int row)
{
    const int columns = matrix->columnCount();
    const int leading = columns % 8;
    int column = 0;
    // The partial byte comes first in the row, not last. With 54 columns it holds columns 0 to 5
    // in bits 5 to 0 below the two padding bits, so column 0 alone gives 0xC0 | 0x20 = 0xE0.
    if (leading != 0) {
        quint8 first = kRowPadding;
        for (; column < leading; ++column) {
            if (isLedLit(matrix, row, column))
                first |= quint8(1u << (leading - 1 - column));
        }
        appendByte(char(first));
    }
    // The columns left are a multiple of 8, so the inner loop cannot run past the row. The
    // leftmost column goes into the highest bit.
    while (column < columns) {
        quint8 packed = 0;
        for (int bit = 7; bit >= 0; --bit, ++column) {
            if (isLedLit(matrix, row, column))
                packed |= quint8(1u << bit);
        }
        appendByte(char(packed));
    }
}

QByteArray LedBoardFrame::toByteArray()
{
    qDebug() << "toByteArray";
    begin();
    // The order is fixed by position and matches kHeaderLabels; the stop time fills both the
    // seventh and the tenth byte. The casts keep only the low eight bits of each value.
    for (char b : {kHeader0, kHeader1, kScreen, kMessageSign, char(number), kTotal, char(stopTime), char(showMode),
                   char(disapMode), char(stopTime), char(speed)})
        appendByte(b);
    if (!matrix) {
        qWarning() << "toByteArray: no matrix - header only";
        appendCheck();
        return bytes;
    }

    const int rows = matrix->rowCount();
    const int columns = matrix->columnCount();
    qDebug().nospace() << "Processing " << rows << " rows and " << columns << " columns... ("
                       << rows * bytesPerRow(columns) << " bytes expected)";
    // A 54x16 matrix gives 16 rows of 7 bytes, so the whole frame is 11 + 112 + 1 = 124 bytes.
    for (int row = 0; row < rows; ++row)
        appendRow(row);
    appendCheck();
    qDebug().nospace() << "Processed " << rows << " rows and " << columns << " columns.";
    return bytes;
}

QByteArray LedBoardFrame::timeSettings()
{
    begin();
    // Read once for all six fields, so that a minute or day change between two of them cannot mix
    // two moments.
    const QDateTime now = VyrClock::now().toLocalTime();
    for (char b : {kHeader0, kHeader1, kScreen, kClockSign})
        appendByte(b);
    for (const char *field : kClockFields) {
        // Parsing the digits in base 16 yields binary-coded decimal: 23 hours become the byte
        // 0x23, not 0x17.
        const char bcd = char(now.toString(QLatin1String(field)).toUInt(nullptr, 16));
        qDebug().noquote() << field << QString::number(quint8(bcd), 16);
        appendByte(bcd);
    }
    appendByte(kClockEnd);
    appendCheck();
    check = 0;
    qDebug().noquote() << "Time settings: " << hexText(bytes);
    return bytes;
}

QByteArray LedBoardFrame::brightSettings(int type)
{
    begin();
    for (char b : {kHeader0, kHeader1, kScreen, kBrightnessSign})
        appendByte(b);
    // Type 1 sends 01 00, type 2 sends 00 01 and other values send 00 00. For type 1 the frame is
    // 55 AA 01 03 01 00 with check byte FC.
    appendByte(type == 1 ? 0x01 : 0x00);
    appendByte(type == 2 ? 0x01 : 0x00);
    appendCheck();
    check = 0;
    qDebug().noquote() << "Bright settings: " << hexText(bytes);
    return bytes;
}

// The output goes to the debug log; the returned string is empty on both paths.
QString LedBoardFrame::dump()
{
    qDebug().noquote() << hexText(bytes);
    for (int i = 0; i < kHeaderLength && i < bytes.size(); ++i)
        qDebug().noquote() << kHeaderLabels[i] + QString::number(quint8(bytes.at(i)), 16);
    if (bytes.size() <= kHeaderLength)
        return QString();

    // One line per matrix row; without a matrix, eight bytes to a line.
    const int perLine = matrix ? bytesPerRow(matrix->columnCount()) : 8;
    // The last byte is the check byte, so it is kept out of the bitmap rows and printed by itself.
    const int bitmapEnd = bytes.size() - 1;
    int line = 0;
    for (int start = kHeaderLength; start < bitmapEnd; start += perLine, ++line) {
        QString bits;
        for (int i = start; i < start + perLine && i < bitmapEnd; ++i) {
            if (!bits.isEmpty())
                bits += QLatin1Char(' ');
            bits += QStringLiteral("%1").arg(quint8(bytes.at(i)), 8, 2, QLatin1Char('0')).replace(QLatin1Char('0'),
                                                                                              QLatin1Char('.'));
        }
        qDebug().noquote() << QString::asprintf("%02d [%s]", line, qPrintable(bits));
    }
    qDebug().noquote() << "Check:" << QString::number(quint8(bytes.at(bitmapEnd)), 16);
    return QString();
}

bool LedBoardFrame::matrixToText(QTextStream &stream, QChar open, QChar close, int rows, int columns)
{
    if (!matrix) {
        qDebug() << "matrixToText: no matrix - abort";
        return false;
    }
    // Passing columns as the width too writes each row in full, without trimming to the lit part.
    return writeMatrixText(&stream, matrix, open, close, rows, columns, columns);
}

// Drops the stored frame but keeps the matrix and the values from init(), so another frame can be
// built afterwards.
void LedBoardFrame::release()
{
    bytes = QByteArray();
    check = 0;
}
