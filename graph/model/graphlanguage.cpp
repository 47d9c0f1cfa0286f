#include "graphlanguage.h"

#include "app/core/languagefiles.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vyrgraph {

namespace {

// The digest of a whole file, or an empty array when it cannot be read.
QByteArray fileSignature(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
}

} // namespace

QString checkTranslation(const QString &baseName, const QString &activeDirectory, const QString &languageDirectory)
{
    // A copy made by an earlier release is made again from the file installed now, before
    // the session loads it: the first start after an update reads the new texts.
    refreshActiveTranslation(baseName, activeDirectory, languageDirectory);
    QString result = QStringLiteral("fr_FR");
    const QString reference = QDir(activeDirectory).filePath(baseName + QStringLiteral(".qm"));
    qDebug() << "Current translation file" << reference;

    const QByteArray referenceSignature = fileSignature(reference);
    if (referenceSignature.isEmpty()) {
        qDebug() << "Missing file" << reference;
    } else {
        qDebug() << "Computing SHA1" << reference;
        qDebug() << "Reference SIG=" << referenceSignature;
    }
    const qint64 referenceSize = QFileInfo(reference).size();
    bool matched = false;

    const QFileInfoList candidates = QDir(languageDirectory)
                                         .entryInfoList(QStringList{QStringLiteral("*_*.qm")},
                                                        QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &info : candidates) {
        const QString candidate = info.fileName();
        const QString path = QStringLiteral("%1/%2").arg(languageDirectory, candidate);
        qDebug() << "Comparing file" << path << "with" << baseName;
        if (referenceSignature.isEmpty())
            continue;
        // Files of other sizes cannot hold the same bytes: the folder also holds the
        // framework's own catalogues, and hashing them all cost a good part of the start.
        if (info.size() != referenceSize) {
            qDebug() << "Size" << info.size() << "differs from" << referenceSize;
            continue;
        }
        const QByteArray signature = fileSignature(path);
        qDebug() << "CurrentSIG=" << signature;
        if (signature != referenceSignature)
            continue;
        qDebug() << "File" << path << "matches";
        matched = true;
        const QStringList fields = candidate.section(QLatin1Char('.'), 0, 0).split(QLatin1Char('_'));
        // A name such as "a.b_c.qm" fits the pattern but names no language: keep the default.
        if (fields.size() > 1)
            result = QStringLiteral("%1_%2").arg(fields.at(1), fields.at(1).toUpper());
        break;
    }
    // No installed file holds these bytes: the file still names its own language.
    if (!matched && !referenceSignature.isEmpty()) {
        const QString code = activeLanguageCode(baseName, activeDirectory, languageDirectory);
        if (!code.isEmpty())
            result = QStringLiteral("%1_%2").arg(code, code.toUpper());
    }
    return result;
}

} // namespace vyrgraph
