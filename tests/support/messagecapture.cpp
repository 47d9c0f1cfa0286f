/*
 * Collects Qt's log messages as text lines in a list at file level, guarded by a mutex because
 * messages can come from several threads. The list sits outside the class because Qt calls a plain
 * function, with no object to write to.
 */
#include "messagecapture.h"

#include <QMutexLocker>

namespace {
QMutex captureMutex;
QStringList capturedLines;

const char *levelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    return "unknown";
}
} // namespace

MessageCapture::MessageCapture()
{
    // Emptied before the handler goes in, so lines of an earlier capture don't show up.
    clear();
    m_previous = qInstallMessageHandler(&MessageCapture::handler);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previous);
}

void MessageCapture::handler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    QMutexLocker locker(&captureMutex);
    // The message stops here: it is not passed on to the previous handler.
    capturedLines << QString::fromLatin1(levelWord(type)) + '\t' + message;
}

QStringList MessageCapture::lines() const
{
    QMutexLocker locker(&captureMutex);
    return capturedLines;
}

bool MessageCapture::contains(const QString &fragment) const
{
    const QStringList all = lines();
    for (const QString &line : all)
        if (line.contains(fragment))
            return true;
    return false;
}

void MessageCapture::clear()
{
    QMutexLocker locker(&captureMutex);
    capturedLines.clear();
}
