/*
 * Sorts a failed exchange into one Kind from the fields its worker left, then words that Kind as a
 * French clause. of() makes the only classification; lostAfterSending() and the worker form of
 * why() both build on it, so a change in its order of tests alters what they report.
 */
#include "platformfailure.h"

#include "httprequestworker.h"
#include "jsoncodec.h"

#include <QVariantMap>

namespace {

// The longest of the platform's words shown to the user, in characters.
const int kWordsLength = 200;

} // namespace

PlatformFailure::Kind PlatformFailure::of(const HttpRequestWorker *worker)
{
    if (worker->errorType == QNetworkReply::NoError)
        return Kind::None;
    // The timeout and certificate tests come before the status: an exchange that timed out after a
    // 200 status is NoAnswerInTime, not ReplyLost.
    if (worker->timedOut)
        return Kind::NoAnswerInTime;
    if (worker->certificateRefused)
        return Kind::CertificateRefused;
    const int status = worker->httpStatus;
    if (status >= 500)
        return Kind::ErrorAnswer;
    if (status >= 200 && status < 300)
        return Kind::ReplyLost; // accepted, then cut short
    // What remains here is any status below 200 or from 300 to 499, so 404 is Refused, and so is
    // an unfollowed 302. Status 0 means no status was recorded, and only requestSent can then
    // decide.
    if (status != 0)
        return Kind::Refused;
    return worker->requestSent ? Kind::ReplyLost : Kind::Unreached;
}

bool PlatformFailure::lostAfterSending(const HttpRequestWorker *worker)
{
    const Kind kind = of(worker);
    return kind == Kind::ReplyLost || (kind == Kind::NoAnswerInTime && worker->requestSent);
}

QString PlatformFailure::platformWords(const HttpRequestWorker *worker)
{
    QString said;
    bool ok = false;
    // A body that is valid JSON but not an object gives an empty map, hence no words, rather than
    // its raw text.
    const QVariantMap reply = JsonCodec::parse(QString::fromUtf8(worker->errorBody), ok).toMap();
    if (ok) {
        said = reply.value(QStringLiteral("message")).toString();
        if (said.isEmpty())
            said = reply.value(QStringLiteral("error")).toString();
    } else if (!worker->errorBody.contains('<')) {
        // A short plain text is the reason itself; a page of markup is not for the user.
        said = QString::fromUtf8(worker->errorBody);
    }
    said = said.simplified();
    // The cut follows simplified(), so runs of spaces and line breaks do not use up the 200
    // characters.
    if (said.size() > kWordsLength)
        said = said.left(kWordsLength) + QStringLiteral("...");
    return said;
}

QString PlatformFailure::why(const HttpRequestWorker *worker)
{
    const Kind kind = of(worker);
    const QString text = why(kind, worker->httpStatus);
    // The body is consulted only when the platform answered with an error status; for other kinds
    // the clause stands alone.
    const QString said = kind == Kind::Refused || kind == Kind::ErrorAnswer ? platformWords(worker) : QString();
    return said.isEmpty() ? text : text + QStringLiteral(" : ") + said;
}

QString PlatformFailure::why(Kind kind, int httpStatus)
{
    // Without a default case, a compiler that checks enum switches can report a Kind left out; the
    // return below covers values outside the enum.
    switch (kind) {
    case Kind::None:
        return QString();
    case Kind::Unreached:
        return tr("la plateforme n'a pas pu être jointe", "platform reply");
    case Kind::Refused:
        // The number is filled in after translation, so a translated text must keep its %1.
        return tr("la plateforme a refusé la demande (HTTP %1)", "platform reply").arg(httpStatus);
    case Kind::ErrorAnswer:
        return tr("la plateforme a répondu par une erreur (HTTP %1)", "platform reply").arg(httpStatus);
    case Kind::ReplyLost:
        return tr("la réponse de la plateforme a été perdue", "platform reply");
    case Kind::NoAnswerInTime:
        return tr("la plateforme n'a pas répondu à temps", "platform reply");
    case Kind::CertificateRefused:
        return tr("le certificat de la plateforme a été refusé", "platform reply");
    }
    return QString();
}

QString PlatformFailure::unreadable()
{
    return tr("la réponse de la plateforme n'a pas pu être lue", "platform reply");
}

QString PlatformFailure::notAnsweredYet()
{
    return tr("la plateforme n'a pas encore répondu", "platform reply");
}
