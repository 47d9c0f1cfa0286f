#include "languagefiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>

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

QString detectLocale(QString base, QString activeDirectory, QString installedDirectory)
{
    QString result = QStringLiteral("fr_FR");
    const QString activePath = QDir(activeDirectory).filePath(base + QStringLiteral(".qm"));
    qDebug() << "Current translation file" << activePath;

    const QByteArray activeDigest = fileDigest(activePath);
    if (activeDigest.isEmpty()) {
        qDebug() << "Missing file" << activePath;
        return result;
    }

    const QDir installed(installedDirectory);
    const QStringList entries = installed.entryList({QStringLiteral("*_*.qm")}, QDir::Files);
    for (const QString &entry : entries) {
        if (fileDigest(installed.filePath(entry)) != activeDigest)
            continue;
        const QStringList fields = entry.section(QLatin1Char('.'), 0, 0).split(QLatin1Char('_'));
        // "a.b_c.qm" fits the pattern but names no language before its first dot.
        if (fields.size() > 1 && !fields.at(1).isEmpty())
            result = QStringLiteral("%1_%2").arg(fields.at(1), fields.at(1).toUpper());
        break;
    }
    return result;
}
