#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>

// The requests of one query-server client out of the bytes it sends, whatever the
// boundaries of its reads: a carriage return or a line feed ends a request, so a word split
// over two reads, or two words in one read, each make one request. Text that has no end
// mark yet is a request as soon as it names a word the server answers, for the clients that
// send none. Nothing longer than the longest request the server answers is ever kept.
class QueryRequestFramer
{
public:
    static constexpr int MaximumRequestBytes = 1024;
    // Whether the server answers a request text (end marks removed).
    using Answered = std::function<bool(const QString &request)>;

    explicit QueryRequestFramer(Answered answered);

    // Appends bytes and moves the requests they complete, in order, to `requests`. False
    // when a request grew beyond MaximumRequestBytes: the client is to be dropped, and the
    // pending bytes are gone.
    bool feed(const QByteArray &bytes, QStringList *requests);
    int pendingBytes() const { return m_pending.size(); }

private:
    static QString requestText(const QByteArray &bytes);

    Answered m_answered;
    QByteArray m_pending;
};
