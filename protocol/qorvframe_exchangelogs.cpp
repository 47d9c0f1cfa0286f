/*
 * Appends hex dumps to log files on disk, in one layout for a statistics answer and another for a
 * transaction frame. Both routines open the file first and return without output if that fails,
 * then build the entire entry in memory and hand it over in a single write. The statistics dump
 * chooses its bytes by the frame's codec number, while the transaction dump formats what LogMask
 * returns, not the raw frame. The system line printed in the statistics header can be pinned to a
 * fixed text, which is shared by the whole process.
 */
#include "qorvframe.h"

#include "clock.h"
#include "logmask.h"

#include <QDebug>
#include <QFile>
#include <QSysInfo>

namespace {

constexpr int kBytesPerLine = 16;

QString &fixedSystemLine()
{
    // Created on first use and returned by reference, so the setter below writes through the same
    // object that the getter reads.
    static QString line;
    return line;
}

QByteArray hexByte(quint8 byte)
{
    return QByteArray::number(byte, 16).rightJustified(2, '0');
}

bool openForAppend(QFile *file)
{
    if (file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return true;
    qWarning().noquote() << "Cannot open " + file->fileName() + " - abort";
    return false;
}

// One line of a statistics log: index, bytes in two groups of eight, characters, and the
// half-hour notes of the slot bytes it holds.
QByteArray statisticsLogLine(const QByteArray &bytes, int lineIndex)
{
    QByteArray line = QByteArray::number(lineIndex, 16).rightJustified(6, '0') + ' ';
    const QByteArray chunk = bytes.mid(lineIndex * kBytesPerLine, kBytesPerLine);
    for (int i = 0; i < chunk.size(); ++i) {
        if (i == 0 || i == 8)
            line += ' ';
        line += hexByte(quint8(chunk.at(i))) + ' ';
    }
    line += ' ';
    QByteArray notes;
    for (const char c : chunk) {
        const quint8 byte = quint8(c);
        if (byte < 0x80) {
            line += c;
            continue;
        }
        line += 'M';
        // Bits 1 to 6 give the hour and bit 0 the half hour: 0x91 gives 8 and 1, noted as "8:30".
        notes += QByteArray::number((byte >> 1) & 0x3F) + ':' + QByteArray::number((byte & 1) * 30) + ' ';
    }
    if (!notes.isEmpty())
        line += " | " + notes;
    return line + '\n';
}

} // namespace

QString QorvFrame::reportSystemLine()
{
    if (!fixedSystemLine().isEmpty())
        return fixedSystemLine();
    return QSysInfo::prettyProductName();
}

void QorvFrame::setReportSystemLine(const QString &line)
{
    fixedSystemLine() = line;
}

void QorvFrame::appendStatisticsLog(const QString &answer, const QString &path)
{
    qDebug().noquote() << "Frame dumping into " + path;
    QFile file(path);
    if (!openForAppend(&file))
        return;

    QByteArray bytes;
    // Codec 3 dumps binBuffer and ignores the answer text.
    if (nStatisticsCodec == 1) {
        qDebug() << "Decoding stats with toLatin1 codec";
        bytes = answer.toLatin1();
    } else if (nStatisticsCodec == 3) {
        qDebug() << "Decoding stats with no codec (binary buffer used)";
        bytes = binBuffer;
    } else {
        qDebug() << "Decoding stats with toAscii codec";
        bytes = answer.toLatin1();
    }

    QByteArray out = "\n# VYRCOM statistics log file utility revision 2.5\n";
    out += "# Windows version                          : " + reportSystemLine().toUtf8() + '\n';
    out += "# Recording date                           : "
           + VyrClock::now().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")).toLatin1() + '\n';
    out += "# Buffer size (bytes)                      : " + QByteArray::number(bytes.size()) + '\n';
    out += '\n';
    for (int line = 0; line * kBytesPerLine < bytes.size(); ++line)
        out += statisticsLogLine(bytes, line);
    file.write(out);
}

void QorvFrame::appendTransactionLog(const QByteArray &frame, const QString &path)
{
    QFile file(path);
    if (!openForAppend(&file))
        return;

    const QByteArray data = LogMask::loggable(frame);
    // Nineteen characters keep the ISO date and time down to the second.
    QByteArray out = VyrClock::now().toString(Qt::ISODate).left(19).toLatin1() + '\n';
    for (int line = 0; line * kBytesPerLine < data.size(); ++line) {
        const QByteArray chunk = data.mid(line * kBytesPerLine, kBytesPerLine);
        // The label is the decimal byte count at the end of a full line, so the first line reads
        // 0016.
        out += QByteArray::number((line + 1) * kBytesPerLine).rightJustified(4, '0') + " : ";
        for (const char c : chunk)
            out += hexByte(quint8(c)) + ' ';
        // Three spaces stand in for each absent byte, keeping the character column aligned: a
        // 10-byte chunk gets 18.
        out += QByteArray((kBytesPerLine - chunk.size()) * 3, ' ');
        out += " : ";
        for (const char c : chunk)
            out += quint8(c) < 0x20 ? '.' : c;
        out += '\n';
    }
    out += '\n';
    file.write(out);
}
