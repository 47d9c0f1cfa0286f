#pragma once

#include <QByteArray>
#include <QString>

// Log text of bytes that carry requests to the sign. A session password request (the
// command word "SBTPW") never reaches a log: it shows as the word and its length only.
// The link sends one request in 20-byte writes and the password may sit in any of them,
// so a mask fed write by write keeps masking from the write that holds the word up to the
// one that ends the request with a carriage return.
class SessionPasswordMask
{
public:
    // Text of the next write of the stream: hexadecimal, or the masked form.
    QString writeText(const QByteArray &bytes);

    // Text of one whole block (a request or an answer gathered up to its terminator).
    static QString blockText(const QByteArray &block);

    // Whether bytes hold a session password request (or its echo).
    static bool carriesRequest(const QByteArray &bytes);
    // The bytes without any session password request: each one from its command word up to
    // and with its carriage return (or the end) is left out.
    static QByteArray withoutRequests(const QByteArray &bytes);

private:
    static QString maskedText(int length);

    bool m_inRequest = false;
    QByteArray m_tail; // end of the previous write, for a word cut between two writes
};
