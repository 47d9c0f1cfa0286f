#pragma once

#include <QByteArray>
#include <QString>

// What a log line, the console history or a transaction log may show of a frame or request
// text: one that carries the session password (the SBTPW request, its echo in an answer)
// is shown as its command word alone; any other is shown unchanged.
namespace LogMask {

bool carriesSecret(const QByteArray &bytes);
bool carriesSecret(const QString &text);
QByteArray loggable(const QByteArray &bytes);
QString loggable(const QString &text);

} // namespace LogMask
