// The settings group "Data" shared with vyrcom, and the date texts of the window's language.

#include "mainwindow.h"

#include "graphpaths.h"

#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

namespace vyrgraph {

namespace {

// The keys of the group "Data", by kind; vyrcom reads and writes the same keys.
struct DataKeys {
    const char *path;
    const char *file;
};
// The position in this table is the kind number less one, so a new pair may only be added at the
// end; reordering would send callers to another kind's keys.
constexpr DataKeys dataKeys[] = {
    {"settingsPath", "settingsFile"}, {"messagesPath", "messagesFile"},
    {"statisticsPath", "statisticsFile"}, {"logPath", "logFile"},
    {"imagesPath", "imagesFile"}, {"firmwarePath", "firmwareFile"},
    {"exportPath", "exportFile"},
};

// Kinds count from 1: kind 1 is the first pair and kind 7 the last. For 0 or 8 it logs a warning
// and returns null, which every caller here tests.
const DataKeys *keysOf(int kind)
{
    if (kind < 1 || kind > int(sizeof dataKeys / sizeof dataKeys[0])) {
        qWarning() << "Settings kind" << kind << "has no key [Ignore]";
        return nullptr;
    }
    return &dataKeys[kind - 1];
}

// A missing key reads as an empty string, so callers of getPath() and getFile() cannot tell it
// from an unknown kind.
QString readDataKey(const char *key)
{
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Data"));
    const QString value = settings.value(QLatin1String(key)).toString();
    settings.endGroup();
    return value;
}

// The settings object lives for this call only; its destructor writes the change to the file.
void writeDataKey(const char *key, const QString &value)
{
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Data"));
    settings.setValue(QLatin1String(key), value);
    settings.endGroup();
}

} // namespace

QString MainWindow::getPath(int kind) const
{
    const DataKeys *keys = keysOf(kind);
    return keys ? readDataKey(keys->path) : QString();
}

QString MainWindow::getFile(int kind) const
{
    const DataKeys *keys = keysOf(kind);
    return keys ? readDataKey(keys->file) : QString();
}

void MainWindow::setPath(const QString &path, int kind)
{
    if (const DataKeys *keys = keysOf(kind))
        writeDataKey(keys->path, path);
}

// Also records the file's directory as the path of the same kind: "/data/log/a.txt" stores
// "/data/log" beside it. A relative name is resolved against the current directory.
void MainWindow::setFile(const QString &fileName, int kind)
{
    const DataKeys *keys = keysOf(kind);
    if (!keys)
        return;
    writeDataKey(keys->file, fileName);
    setPath(QFileInfo(fileName).absolutePath(), kind);
}

void MainWindow::setLanguage(const QString &language)
{
    m_language = language;
}

QString MainWindow::windowLanguage() const
{
    return m_language;
}

// Long date and short time in the window's language, whatever the system's locale is. QLocale
// falls back to the C locale for a name it does not know.
QString MainWindow::localeDateTime(const QDateTime &dateTime) const
{
    const QLocale locale(m_language);
    return locale.toString(dateTime.date(), QLocale::LongFormat) + QLatin1Char(' ')
           + locale.toString(dateTime.time(), QLocale::ShortFormat);
}

} // namespace vyrgraph
