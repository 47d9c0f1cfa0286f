/*
 * Filters each Qt message by level, formats it with the current pattern and appends it to a log
 * file that is opened only at the first accepted line. The handler, the setter and the closer
 * share one MessageLog, whose mutex guards its other members. A path set while the file is open
 * takes effect only after closeMessageLog().
 */
#include "messagehandler.h"

#include "apppaths.h"
#include "modeflags.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>

#include <memory>

const char QORV_SHORT_PATTERN[] = "%{time yyyy-MM-dd hh:mm:ss,zzz} : %{type} : %{message}";
const char QORV_LONG_PATTERN[] = "%{time yyyy-MM-dd hh:mm:ss,zzz} : %{type} : %{function} %{message}";

namespace {

struct MessageLog
{
    QMutex mutex;
    QString path;
    QString firstLine;
    std::unique_ptr<QFile> file;
    std::unique_ptr<QTextStream> stream;
    bool opened = false;
};

MessageLog &messageLog()
{
    static MessageLog log;
    return log;
}

bool passesLevelTest(QtMsgType type)
{
    if (QORV_DEBUGMODE() && QORV_RECORDMODE())
        return true;
    return type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
}

} // namespace

void applyMessagePattern()
{
    qSetMessagePattern(QORV_VERBOSEMODE() ? QORV_LONG_PATTERN : QORV_SHORT_PATTERN);
}

void setMessageLogFile(const QString &path, const QString &firstLine)
{
    MessageLog &log = messageLog();
    QMutexLocker locker(&log.mutex);
    log.path = path;
    log.firstLine = firstLine;
}

void closeMessageLog()
{
    MessageLog &log = messageLog();
    QMutexLocker locker(&log.mutex);
    // The stream goes first: its destructor flushes into the file, which must still exist.
    log.stream.reset();
    log.file.reset();
    log.opened = false;
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!passesLevelTest(type))
        return;

    // Formatting outside the lock keeps the critical section to the write itself.
    const QString line = qFormatLogMessage(type, context, message);

    MessageLog &log = messageLog();
    QMutexLocker locker(&log.mutex);
    if (!log.file) {
        log.file = std::make_unique<QFile>();
        log.stream = std::make_unique<QTextStream>();
    }
    // A failed open leaves opened false, so the next accepted line tries again; after
    // closeMessageLog(), reopening writes firstLine anew.
    if (!log.opened) {
        log.file->setFileName(log.path.isEmpty() ? QORV_LOGFILE() : log.path);
        log.opened = log.file->open(QIODevice::WriteOnly | QIODevice::Append);
        if (log.opened) {
            log.stream->setDevice(log.file.get());
            if (!log.firstLine.isEmpty())
                *log.stream << log.firstLine << '\n';
        }
    }
    // No device means the open failed: this line is dropped.
    if (!log.stream->device())
        return;
    *log.stream << line << '\n';
    // Pushed out at once: after a fatal message the program aborts as soon as the handler returns.
    log.stream->flush();
}
