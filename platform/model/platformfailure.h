#pragma once

#include <QCoreApplication>
#include <QString>

class HttpRequestWorker;

// What went wrong in a failed exchange with the platform, as the user is told it. The
// platform refused the request (an HTTP error status below 500) or answered with an error
// (500 and above); the reply was lost once the whole request had left, or came cut short;
// no answer came in time; the platform's certificate was refused; or the platform could
// not be reached at all. Only the last says nothing about the platform itself.
class PlatformFailure
{
    Q_DECLARE_TR_FUNCTIONS(PlatformFailure)

public:
    enum class Kind { None, Unreached, Refused, ErrorAnswer, ReplyLost, NoAnswerInTime, CertificateRefused };

    static Kind of(const HttpRequestWorker *worker);
    // The whole request left and no whole reply came, cut or never sent: the platform may
    // have acted on it. Silence after a query is no answer in time; after an upload, the
    // platform may be processing what it took.
    static bool lostAfterSending(const HttpRequestWorker *worker);

    // The platform's own words in its error answer: the "message" (else "error") text of a
    // JSON body, or a short plain text; never a page of markup. Simplified, at most 200
    // characters; empty when it said nothing.
    static QString platformWords(const HttpRequestWorker *worker);

    // Why, as the end of a sentence of the window ("... : <why>"): lower case, without a
    // final stop; a refusal or an error answer brings the platform's words after its own.
    static QString why(const HttpRequestWorker *worker);
    static QString why(Kind kind, int httpStatus = 0);
    // The platform answered, but not in words the program reads.
    static QString unreadable();
    // No failure is known: the platform has not told yet.
    static QString notAnsweredYet();
};
