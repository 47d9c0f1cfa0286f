/*
 * Masks session ids in two passes: patterns that need no known id, then literal replacement of the
 * ids given.
 */
#include "sessionmask.h"

#include <QRegularExpression>

const char SessionMask::kMark[] = "<session>";

QString SessionMask::apply(const QString &text, const QStringList &knownIds)
{
    static const QRegularExpression queryPair(QStringLiteral("([?&]session=)[^&#\\s\"]+"));
    // The closing quote is optional, so a string value cut off in a truncated text is still
    // masked.
    static const QRegularExpression jsonMember(
        QStringLiteral("(\"session\"\\s*:\\s*)(\"(?:[^\"\\\\]|\\\\.)*\"?|[^\\s,}\\]]+)"));
    const QString mark = QString::fromLatin1(kMark);
    QString masked = text;
    masked.replace(queryPair, QStringLiteral("\\1") + mark);
    masked.replace(jsonMember, QStringLiteral("\\1\"") + mark + QLatin1Char('"'));
    for (const QString &id : knownIds) {
        // QString::replace() with an empty search text would insert the mark between the
        // characters.
        if (!id.isEmpty())
            masked.replace(id, mark);
    }
    return masked;
}
