#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Installs a message handler that records every message (level word, a tab, the text)
// while it lives, and restores the previous handler afterwards.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QStringList lines() const;
    bool contains(const QString &fragment) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    QtMessageHandler m_previous = nullptr;
};
