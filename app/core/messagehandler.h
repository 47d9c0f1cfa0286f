#pragma once

#include <QString>
#include <QtGlobal>

// Log patterns of the programs (framework pattern syntax).
extern const char QORV_SHORT_PATTERN[];
extern const char QORV_LONG_PATTERN[];

// Sets the short or the long pattern according to QORV_VERBOSEMODE.
void applyMessagePattern();

// Names the log file and an optional bare first line written once right after the file
// is first opened (the bridge writes "Ready to start logging..."). An empty path means
// QORV_LOGFILE(). Call before installing messageHandler.
void setMessageLogFile(const QString &path, const QString &firstLine = QString());

// Closes the log file; the next line that passes the level test opens it again.
void closeMessageLog();

// Appends every warning and worse to the log file; debug and information lines only while
// both QORV_DEBUGMODE and QORV_RECORDMODE are set. Safe to enter from several threads.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
