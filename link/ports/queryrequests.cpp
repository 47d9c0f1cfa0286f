/*
 * Cuts a client's byte stream into request texts: feed() looks for end marks, joins each piece to
 * what m_pending holds from earlier reads, and asks m_answered about a tail without a mark.
 */
#include "queryrequests.h"

QueryRequestFramer::QueryRequestFramer(Answered answered) : m_answered(std::move(answered)) {}

QString QueryRequestFramer::requestText(const QByteArray &bytes)
{
    // A zero byte ends the text, as it ends a C string read from the socket.
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

bool QueryRequestFramer::feed(const QByteArray &bytes, QStringList *requests)
{
    int start = 0;
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        const int length = i - start;
        // Checked before appending: 1000 pending bytes and 25 new ones make 1025, over the limit
        // of 1024.
        if (m_pending.size() + length > MaximumRequestBytes) {
            m_pending.clear();
            return false;
        }
        m_pending.append(bytes.constData() + start, length);
        start = i + 1;
        // The line feed of a CR LF pair finds nothing pending, so it adds no empty request.
        if (!m_pending.isEmpty())
            requests->append(requestText(m_pending));
        m_pending.clear();
    }
    const int rest = bytes.size() - start;
    if (m_pending.size() + rest > MaximumRequestBytes) {
        m_pending.clear();
        return false;
    }
    m_pending.append(bytes.constData() + start, rest);
    if (!m_pending.isEmpty() && m_answered && m_answered(requestText(m_pending))) {
        requests->append(requestText(m_pending));
        m_pending.clear();
    }
    return true;
}
