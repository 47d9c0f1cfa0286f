#include "graphlog.h"

#include "graphclock.h"
#include "graphpaths.h"

#include <QFile>

#include <cstdlib>

namespace vyrgraph {

bool &fDebugMode()
{
    static bool value = false;
    return value;
}

QString graphLogLabel(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral(": Debug : ");
    case QtInfoMsg: // Qt 5 only; written like the other informative type
        return QStringLiteral(": Info : ");
    case QtWarningMsg:
        return QStringLiteral(": Warning : ");
    case QtCriticalMsg:
        return QStringLiteral(": Critical :");
    case QtFatalMsg:
        break;
    }
    return QStringLiteral(": Fatal :");
}

namespace {

void appendLogLine(QtMsgType type, const QString &text)
{
    QFile file(QORV_LOGFILE());
    // No text mode: lines end with a single line feed. A file that cannot be opened loses
    // the line; there is nowhere else to report it.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        const QString line = GraphClock::now().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))
                             + graphLogLabel(type) + text + QLatin1Char('\n');
        file.write(line.toLocal8Bit());
        file.flush();
    }
}

} // namespace

void logFailure(const QString &text)
{
    appendLogLine(QtWarningMsg, text);
}

void graphMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (!fDebugMode())
        return;
    appendLogLine(type, text);
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace vyrgraph
