#include "graphlanguage.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>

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

QString checkTranslation(const QString &baseName, const QString &languageDirectory)
{
    QString result = QStringLiteral("fr_FR");
    const QString reference = QStringLiteral("%1/%2.qm").arg(languageDirectory, baseName);
    qDebug() << "Current translation file" << reference;

    const QByteArray referenceSignature = fileSignature(reference);
    if (referenceSignature.isEmpty()) {
        qDebug() << "Missing file" << reference;
    } else {
        qDebug() << "Computing SHA1" << reference;
        qDebug() << "Reference SIG=" << referenceSignature;
    }

    const QStringList candidates = QDir(languageDirectory)
                                       .entryList(QStringList{QStringLiteral("*_*.qm")},
                                                  QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &candidate : candidates) {
        const QString path = QStringLiteral("%1/%2").arg(languageDirectory, candidate);
        qDebug() << "Comparing file" << path << "with" << baseName;
        const QByteArray signature = fileSignature(path);
        qDebug() << "CurrentSIG=" << signature;
        if (referenceSignature.isEmpty() || signature != referenceSignature)
            continue;
        qDebug() << "File" << path << "matches";
        const QStringList fields = candidate.section(QLatin1Char('.'), 0, 0).split(QLatin1Char('_'));
        // A name such as "a.b_c.qm" fits the pattern but names no language: keep the default.
        if (fields.size() > 1)
            result = QStringLiteral("%1_%2").arg(fields.at(1), fields.at(1).toUpper());
        break;
    }
    return result;
}

} // namespace vyrgraph
