#pragma once

#include <QString>
#include <QStringList>

// The platform session id is a credential: the log is uploaded with audit reports, so no
// line may carry it. Requesters and reply handlers pass every text that can hold it (URLs,
// reply bodies, worker tags) through apply() before logging; the wire is unchanged.
namespace SessionMask {

// What a session id is replaced with.
extern const char kMark[];

// The text with the value of every "session=" query pair, of every JSON member named
// "session" (quoted or bare) and every occurrence of the known ids (empty ones ignored)
// replaced by the mark.
QString apply(const QString &text, const QStringList &knownIds = QStringList());

} // namespace SessionMask
