#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

class QLedMatrix;
class QTextStream;

// The binary frames of the outside LED text display board that older signs drive: a
// message (header, the matrix bitmap row after row, an XOR check byte), the board's clock
// and its brightness. A frame object builds one frame and is then released.
class LedBoardFrame
{
public:
    // The matrix is not owned; the clock and brightness frames need none. stopTime is the
    // message's stop time already divided by 10. reserved and count reach no frame byte.
    void init(QLedMatrix *matrix, int showMode, int disapMode, int stopTime, int speed, int reserved, int count,
              int number);

    // XORs b into the running check and appends it.
    void appendByte(char b);

    // The message frame; needs a matrix. 124 bytes for 16 x 54, 140 for 16 x 64.
    QByteArray toByteArray();
    // The 12-byte clock frame of the program clock's local date and time, in BCD.
    QByteArray timeSettings();
    // The 7-byte brightness frame: type 1 low, 2 automatic, any other intense.
    QByteArray brightSettings(int type);

    // Writes the message frame to the debug log, field by field; returns an empty string.
    QString dump();

    // The matrix as rows of 0 and 1 between open and close, every column written; false,
    // with nothing written, when rows or columns exceed the matrix.
    bool matrixToText(QTextStream &stream, QChar open, QChar close, int rows, int columns);

    void release();

private:
    void begin();
    void appendCheck();
    void appendRow(int row);

    QLedMatrix *matrix = nullptr;
    int showMode = 0;
    int disapMode = 0;
    int stopTime = 0;
    int speed = 0;
    int reserved = 0;
    int count = 0;
    int number = 0;
    quint8 check = 0;
    QByteArray bytes;
};
