/*
 * Joins folder, identifier and suffix into the path of a sign's file, once the identifier has been
 * checked; callers must test for an empty path.
 */
#include "signfilepath.h"

#include <QDebug>

namespace {
// True for text such as "C:" or "c:x", where the drive would replace the folder.
bool hasDrivePrefix(const QString &text)
{
    return text.size() >= 2 && text.at(1) == QLatin1Char(':') && text.at(0).isLetter();
}
} // namespace

bool SignFilePath::isIdentifierSafe(const QString &identifier)
{
    return !identifier.isEmpty() && !identifier.contains(QLatin1Char('/'))
           && !identifier.contains(QLatin1Char('\\')) && !identifier.contains(QLatin1String(".."))
           && !hasDrivePrefix(identifier);
}

QString SignFilePath::build(const QString &folder, const QString &identifier, const QString &suffix)
{
    if (!isIdentifierSafe(identifier)) {
        qCritical().noquote() << QStringLiteral("Sign identifier '%1' cannot name a file in %2 - refused")
                                     .arg(identifier, folder);
        return QString();
    }
    // An empty folder gets no slash, which would turn a relative name into one at the root.
    QString path = folder;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + identifier + suffix;
}
