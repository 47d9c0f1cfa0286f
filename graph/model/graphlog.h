#pragma once

#include <QString>
#include <QtGlobal>

namespace vyrgraph {

// Vyrgraph's debug switch: false at start, inverted by the main window's debug mode. While
// it is false the log handler writes nothing at all.
bool &fDebugMode();

// The label written between the stamp and the text of a line of "log_graph.txt".
QString graphLogLabel(QtMsgType type);

// Appends a warning line to QORV_LOGFILE() whatever the debug mode: a failure the user was
// told about stays on record.
void logFailure(const QString &text);

// The process's message handler: appends "yyyy/MM/dd hh:mm:ss", the type's label, the text
// and a line feed to QORV_LOGFILE() while fDebugMode() is on. The file is opened and closed
// for every line and never truncated. A fatal message ends the process once written.
void graphMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text);

} // namespace vyrgraph
