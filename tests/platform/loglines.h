#pragma once

// The lines a piece of code logs, read either from the program's log file (the message
// handler writing log.txt, with debug and record mode on, so every line reaches the file) or
// from every captured message. Started by the constructor, ended by lines().

#include "app/core/apppaths.h"
#include "app/core/messagehandler.h"
#include "app/core/modeflags.h"
#include "messagecapture.h"

#include <QFile>
#include <QStringList>

#include <memory>

class LogLines
{
public:
    explicit LogLines(bool toLogFile)
        : m_toLogFile(toLogFile)
    {
        QFile::remove(QORV_LOGFILE());
        if (toLogFile) {
            QORV_DEBUGMODE() = true;
            QORV_RECORDMODE() = true;
            closeMessageLog();
            setMessageLogFile(QORV_LOGFILE());
            m_previous = qInstallMessageHandler(messageHandler);
        } else {
            m_capture = std::make_unique<MessageCapture>();
        }
    }
    LogLines(const LogLines &) = delete;
    LogLines &operator=(const LogLines &) = delete;

    // Ends the logging; empty when the log file cannot be read.
    QStringList lines()
    {
        if (!m_toLogFile)
            return m_capture->lines();
        qInstallMessageHandler(m_previous);
        closeMessageLog();
        QORV_DEBUGMODE() = false;
        QORV_RECORDMODE() = false;
        QFile file(QORV_LOGFILE());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n');
    }

private:
    bool m_toLogFile;
    QtMessageHandler m_previous = nullptr;
    std::unique_ptr<MessageCapture> m_capture;
};
