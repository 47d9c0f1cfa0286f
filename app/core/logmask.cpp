/*
 * Searches the whole input, case-sensitively, for one marker word; a match anywhere replaces
 * everything by that word, so text before it goes too.
 */
#include "logmask.h"

namespace LogMask {

namespace {
const char secretWord[] = "SBTPW";
}

bool carriesSecret(const QByteArray &bytes)
{
    return bytes.contains(secretWord);
}

bool carriesSecret(const QString &text)
{
    return text.contains(QLatin1String(secretWord));
}

QByteArray loggable(const QByteArray &bytes)
{
    return carriesSecret(bytes) ? QByteArray(secretWord) : bytes;
}

QString loggable(const QString &text)
{
    return carriesSecret(text) ? QString::fromLatin1(secretWord) : text;
}

} // namespace LogMask
