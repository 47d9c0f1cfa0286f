/*
 * Holds a CSV file in memory as a header and a list of data lines, swaps in the lines of one day
 * and writes everything back. Call load first, then a replace method, then save. A failed load
 * must not be followed by save: the list may then be empty or cut short, and the other days in the
 * file would be lost.
 */
#include "powercsvfile.h"
#include "savefile.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {
bool startsWithDay(const QString &line, const QString &day)
{
    // The separator must follow the day, and the size test keeps at() inside the line.
    return line.startsWith(day) && line.size() > day.size() && line.at(day.size()) == QLatin1Char(';');
}
} // namespace

PowerCsvFile::PowerCsvFile(const QString &path)
    : m_path(path)
{
}

bool PowerCsvFile::load()
{
    m_header.clear();
    m_lines.clear();
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line)) {
        // An empty first line leaves the header empty, so the next line is tried as the header.
        if (m_header.isEmpty() && m_lines.isEmpty())
            m_header = line;
        else
            m_lines << line;
    }
    return in.status() == QTextStream::Ok;
}

void PowerCsvFile::replaceDayLines(const QString &day, const QStringList &lines)
{
    int position = -1;
    for (int i = m_lines.size() - 1; i >= 0; --i) {
        if (startsWithDay(m_lines.at(i), day)) {
            m_lines.removeAt(i);
            position = i;
        }
    }
    if (position < 0)
        position = m_lines.size();
    for (int i = 0; i < lines.size(); ++i)
        m_lines.insert(position + i, lines.at(i));
}

void PowerCsvFile::replaceDayBlock(const QString &day, const QStringList &lines)
{
    const int blockSize = lines.size();
    int position = m_lines.size();
    // Whole blocks only: a trailing partial block is never taken for a day.
    for (int start = 0; blockSize > 0 && start + blockSize <= m_lines.size(); start += blockSize) {
        // Only the first line of a block is tested: with 240 lines a day, that is index 0, 240,
        // 480 and so on.
        if (startsWithDay(m_lines.at(start), day)) {
            m_lines.erase(m_lines.begin() + start, m_lines.begin() + start + blockSize);
            position = start;
            break;
        }
    }
    for (int i = 0; i < lines.size(); ++i)
        m_lines.insert(position + i, lines.at(i));
}

bool PowerCsvFile::save(const QString &header)
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << (m_header.isEmpty() ? header : m_header) << '\n';
    for (const QString &line : qAsConst(m_lines))
        out << line << '\n';
    // The stream buffers its text, so the status test and the commit need this flush to cover all
    // of it.
    out.flush();
    if (out.status() != QTextStream::Ok || !commitSaveFile(file)) {
        qCritical().noquote() << "Writing error" << file.errorString() << "for file" << m_path;
        return false;
    }
    return true;
}
