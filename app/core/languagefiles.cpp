#include "languagefiles.h"

#include "savefile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTranslator>

namespace {

QString &languageDirectoryOverride()
{
    static QString directory;
    return directory;
}

// SHA-1 of a whole file as hexadecimal text; empty when the file cannot be read.
QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&file);
    return hash.result().toHex();
}

QString activeFilePath(const QString &directory, const QString &base)
{
    return QDir(directory).filePath(base + QStringLiteral(".qm"));
}

// The code of "<base>_<code>.qm" ("a.b_c.qm" fits the pattern but names no language before
// its first dot: empty).
QString codeOfEntry(const QString &entry)
{
    const QStringList fields = entry.section(QLatin1Char('.'), 0, 0).split(QLatin1Char('_'));
    return fields.size() > 1 ? fields.at(1) : QString();
}

bool sameBytes(const QString &path, const QString &other)
{
    const QFileInfo info(path);
    return info.exists() && info.size() == QFileInfo(other).size() && fileDigest(path) == fileDigest(other);
}

// The code of the installed per-language file with the same bytes as `path`; empty when none.
QString matchingInstalledCode(const QString &path, const QString &installedDirectory)
{
    const QByteArray digest = fileDigest(path);
    if (digest.isEmpty())
        return QString();
    const qint64 size = QFileInfo(path).size();
    const QDir installed(installedDirectory);
    const QFileInfoList entries = installed.entryInfoList({QStringLiteral("*_*.qm")}, QDir::Files);
    for (const QFileInfo &entry : entries) {
        // Files of other sizes cannot hold the same bytes: the framework's big catalogues
        // are never hashed.
        if (entry.size() == size && fileDigest(entry.filePath()) == digest)
            return codeOfEntry(entry.fileName());
    }
    return QString();
}

// The language a translation file declares ("de_DE" gives "de"); empty when it is no
// translation file or names no language.
QString declaredCode(const QString &path)
{
    QTranslator translator;
    if (!translator.load(path))
        return QString();
    const QString code = translator.language().section(QLatin1Char('_'), 0, 0).toLower();
    const bool letters = code.size() == 2 && code.at(0).isLetter() && code.at(1).isLetter();
    return letters ? code : QString();
}

QString codeOfFile(const QString &path, const QString &installedDirectory)
{
    const QString matching = matchingInstalledCode(path, installedDirectory);
    return matching.isEmpty() ? declaredCode(path) : matching;
}

// Written whole or not at all: a start never finds half a translation.
bool writeCopy(const QString &source, const QString &destination)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        qWarning() << "Cannot read the language file" << source << input.errorString();
        return false;
    }
    QSaveFile output(destination);
    if (!output.open(QIODevice::WriteOnly) || output.write(input.readAll()) < 0 || !commitSaveFile(output)) {
        qWarning() << "Cannot write the language file" << destination << output.errorString();
        return false;
    }
    return true;
}

// Left beside the user's copies once an earlier version's choice was read: a later choice
// of French (no copy at all) must not bring that old choice back.
QString carriedOverMark(const QString &activeDirectory, const QString &base)
{
    return QDir(activeDirectory).filePath(base + QStringLiteral(".beside-program-read"));
}

} // namespace

QString installedLanguageDirectory()
{
    if (!languageDirectoryOverride().isEmpty())
        return languageDirectoryOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/lang");
}

void setInstalledLanguageDirectory(const QString &directory)
{
    QString value = directory;
    while (value.size() > 1 && value.endsWith(QLatin1Char('/')))
        value.chop(1);
    languageDirectoryOverride() = value;
}

QString activeLanguageCode(const QString &base, const QString &activeDirectory, const QString &installedDirectory)
{
    return codeOfFile(activeFilePath(activeDirectory, base), installedDirectory);
}

QString detectLocale(QString base, QString activeDirectory, QString installedDirectory)
{
    const QString activePath = activeFilePath(activeDirectory, base);
    qDebug() << "Current translation file" << activePath;
    if (!QFile::exists(activePath)) {
        qDebug() << "Missing file" << activePath;
        return QStringLiteral("fr_FR");
    }
    const QString code = codeOfFile(activePath, installedDirectory);
    if (code.isEmpty())
        return QStringLiteral("fr_FR");
    return QStringLiteral("%1_%2").arg(code, code.toUpper());
}

namespace {

// Makes the user's copy of `base` the installed per-language file of `code`, when it differs.
bool writeInstalledCopy(const QString &base, const QString &code, const QString &active,
                        const QString &installedDirectory)
{
    if (code.isEmpty())
        return true; // names no language: nothing to make it from
    const QString installed = QDir(installedDirectory).filePath(QStringLiteral("%1_%2.qm").arg(base, code));
    if (!QFile::exists(installed)) {
        qWarning() << "No installed language file" << installed << "- the copy" << active << "stays";
        return true;
    }
    if (sameBytes(active, installed))
        return true;
    qDebug() << "Refreshing the language copy" << active << "from" << installed;
    return writeCopy(installed, active);
}

} // namespace

bool refreshActiveTranslation(const QString &base, const QString &activeDirectory, const QString &installedDirectory)
{
    const QString active = activeFilePath(activeDirectory, base);
    if (!QFile::exists(active))
        return true; // French
    return writeInstalledCopy(base, codeOfFile(active, installedDirectory), active, installedDirectory);
}

bool carryOverChoiceBesideProgram(const QString &base, const QString &activeDirectory,
                                  const QString &installedDirectory)
{
    const QString active = activeFilePath(activeDirectory, base);
    const QString mark = carriedOverMark(activeDirectory, base);
    const QString beside = activeFilePath(installedDirectory, base);
    if (QFile::exists(active) || QFile::exists(mark) || !QFile::exists(beside))
        return true;
    const QString code = codeOfFile(beside, installedDirectory);
    qDebug() << "Language chosen beside the program" << beside << "carried over:" << code;
    QFile markFile(mark);
    if (!markFile.open(QIODevice::WriteOnly))
        qWarning() << "Cannot write" << mark << markFile.errorString();
    return writeInstalledCopy(base, code, active, installedDirectory);
}
