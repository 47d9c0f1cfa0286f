#pragma once

#include <QString>
#include <QStringList>

// One power-monitoring CSV file: a header line, then the data lines of the days written so
// far. Writing a day again replaces its lines in place (today's record grows while the sign
// records), and the whole file is rewritten atomically.
class PowerCsvFile
{
public:
    explicit PowerCsvFile(const QString &path);

    // Reads the existing lines; a missing or empty file has none. False when it exists but
    // cannot be read (then nothing is written).
    bool load();
    // Replaces the lines whose first field is `day` ("yyyy-MM-dd") by `lines`; without such
    // lines they are appended.
    void replaceDayLines(const QString &day, const QStringList &lines);
    // Replaces the block of `lines.size()` lines whose first line starts with `day`: for
    // files whose day spans a fixed number of lines that may carry other dates.
    void replaceDayBlock(const QString &day, const QStringList &lines);
    // Writes the header (kept from the file when it had one) and the lines.
    bool save(const QString &header);

private:
    QString m_path;
    QString m_header;
    QStringList m_lines;
};
