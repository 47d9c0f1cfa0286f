/*
 * Turns a request description into bytes on the wire and the network's answer into the worker's
 * result fields. A call to execute clears old results, settles the body layout, builds URL,
 * headers and body, hands them to the manager and returns; signals drive the rest. Two watchers,
 * for reply size and for inactivity, can abort the reply, and an aborted reply ends in
 * on_manager_finished like a completed one. That method reads the flags the watchers left, so they
 * must be set before the abort, then fills the results and emits on_execution_finished.
 */
#include "httprequestworker.h"

#include "app/core/clock.h"
#include "cloudsettings.h"
#include "platformauthentication.h"

#include <QAuthenticator>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QUrl>

namespace {

const char kUserAgent[] = "vyrcom/5.0";
const char kCrLf[] = "\r\n";

struct SslProtocolName
{
    const char *text; // lower case
    QSsl::SslProtocol protocol;
    bool belowDefault; // would lower the TLS version below the framework's default
};

// The setting is lowered before the comparison, so an entry written here with a capital letter
// would not match. The DTLS entries are marked like the old TLS ones: naming one selects the
// default protocol instead.
const SslProtocolName kSslProtocols[] = {
    {"tlsv1_0orlater", QSsl::TlsV1_0OrLater, true},
    {"tlsv1_1orlater", QSsl::TlsV1_1OrLater, true},
    {"tlsv1_2orlater", QSsl::TlsV1_2OrLater, false},
    {"dtlsv1_0", QSsl::DtlsV1_0, true},
    {"dtlsv1_0orlater", QSsl::DtlsV1_0OrLater, true},
    {"dtlsv1_2", QSsl::DtlsV1_2, true},
    {"dtlsv1_2orlater", QSsl::DtlsV1_2OrLater, true},
    {"tlsv1_3", QSsl::TlsV1_3, false},
    {"tlsv1_3orlater", QSsl::TlsV1_3OrLater, false},
};

const QSsl::SslProtocol kDefaultSslProtocol = QSsl::TlsV1_3OrLater;

// RFC 3986: only the unreserved characters stay as they are.
QByteArray percentEncoded(const QString &text)
{
    // Works on UTF-8 bytes, so one character may give several escapes: "é" becomes %C3%A9, and a
    // space becomes %20, not "+".
    return text.toUtf8().toPercentEncoding(QByteArray(), QByteArray(), '%');
}

// Serves both the URL query and the url-encoded body. Keys and values are escaped before they are
// joined, so the "&" and "=" added here remain the sole separators: a="1 2", b="x&y" gives
// a=1%202&b=x%26y.
QByteArray formText(const QMap<QString, QString> &variables)
{
    QByteArray text;
    for (auto it = variables.cbegin(); it != variables.cend(); ++it) {
        if (!text.isEmpty())
            text += '&';
        text += percentEncoded(it.key()) + '=' + percentEncoded(it.value());
    }
    return text;
}

// The order of the tests is the order of precedence. A JSON text or a file list overrides a layout
// set by the caller, and the method decides when nothing else does.
HttpBodyLayout chooseLayout(const HttpRequestParams &params)
{
    if (!params.jsonBody.isEmpty())
        return HttpBodyLayout::Json;
    if (!params.files.isEmpty())
        return HttpBodyLayout::Multipart;
    if (params.layout != HttpBodyLayout::NotSet)
        return params.layout;
    if (params.method == QLatin1String("GET") || params.method == QLatin1String("HEAD"))
        return HttpBodyLayout::Query;
    return HttpBodyLayout::UrlEncoded;
}

QString multipartBoundary()
{
    // The time and a non-negative random number keep the boundary out of any file content.
    const quint32 random = QRandomGenerator::global()->bounded(quint32(0x7fffffff));
    // Made of underscores, dashes and digits, so it needs no quotes in the Content-Type header and
    // has the same bytes in Latin-1 there as in UTF-8 in the body.
    return QStringLiteral("__-----------------------") + QString::number(QDateTime::currentSecsSinceEpoch())
           + QString::number(random);
}

} // namespace

// The manager is a child of the worker and dies with it. The connections are made here, ahead of
// any request, so that no signal of an exchange is missed.
HttpRequestWorker::HttpRequestWorker(QObject *parent, const QString &id)
    : QObject(parent), m_id(id), m_manager(new QNetworkAccessManager(this))
{
    connect(m_manager, &QNetworkAccessManager::finished, this, &HttpRequestWorker::on_manager_finished);
    connect(m_manager, &QNetworkAccessManager::authenticationRequired, this,
            &HttpRequestWorker::provideAuthentication);
    connect(m_manager, &QNetworkAccessManager::sslErrors, this, &HttpRequestWorker::printSslError);
    connect(&m_inactivityLimit, &QTimer::timeout, this, &HttpRequestWorker::inactivityLimitReached);
}

// Looks the trimmed, lower-cased setting up by exact name. "TlsV1_2OrLater" gives TLS 1.2 or
// later; "tlsv1_0orlater" is found but marked, and an unknown word is not found, so both give the
// default.
QSsl::SslProtocol HttpRequestWorker::sslProtocol()
{
    const QString setting =
        CloudSettings::value(QStringLiteral("sslProtocol"), QStringLiteral("tlsV1_3orLater")).toString().trimmed();
    const QString key = setting.toLower();
    for (const SslProtocolName &entry : kSslProtocols) {
        if (key != QLatin1String(entry.text))
            continue;
        if (entry.belowDefault) {
            qWarning() << "SSL protocol [" << setting << "] is below the default TLS version. Using"
                       << int(kDefaultSslProtocol);
            return kDefaultSslProtocol;
        }
        qDebug() << "SSL protocol selected=" << setting;
        return entry.protocol;
    }
    qDebug() << "SSL protocol [" << setting << "] not found. Using" << int(kDefaultSslProtocol);
    return kDefaultSslProtocol;
}

// Splits the value's UTF-8 bytes into a plain form and, if needed, a complete escaped one. With
// attribute filename, "é.txt" gives filename=".txt"; filename*=utf-8''%C3%A9%2Etxt.
QString HttpRequestWorker::encodeFileName(const QString &attributeName, const QString &value)
{
    const QByteArray bytes = value.toUtf8();
    QByteArray plain;
    bool extended = false;
    for (const char c : bytes) {
        const uchar byte = uchar(c);
        // These bytes are left out of the plain form and survive in the extended one. Leaving out
        // control bytes also keeps a CR or LF in a name from ending the header line early.
        if (byte == '/' || byte == '\\' || byte < 32 || byte > 126) {
            extended = true;
        } else if (byte == '"') {
            plain += "\\\"";
        } else {
            plain += c;
        }
    }
    QString result = attributeName + QStringLiteral("=\"") + QString::fromLatin1(plain) + QLatin1Char('"');
    // An empty plain form gets the extended form too, so an empty value yields both, each of them
    // empty.
    if (plain.isEmpty() || extended) {
        // Every byte but ASCII letters and digits is escaped, "." "-" "_" included.
        const QByteArray escaped = bytes.toPercentEncoding(QByteArray(), QByteArray(".-_~"), '%');
        result += QStringLiteral("; ") + attributeName + QStringLiteral("*=utf-8''") + QString::fromLatin1(escaped);
    }
    return result;
}

// Lays out the variables first, then the files, and holds the whole body in memory. A file that
// cannot be used is logged and left out while the request still goes out, so a caller that depends
// on a file must check it beforehand.
QByteArray HttpRequestWorker::buildMultipartBody(HttpRequestParams *params, const QString &boundary) const
{
    const QByteArray delimiter = "--" + boundary.toUtf8();
    QByteArray body;
    for (auto it = params->variables.cbegin(); it != params->variables.cend(); ++it) {
        body += delimiter + kCrLf;
        body += "Content-Disposition: form-data; " + encodeFileName(QStringLiteral("name"), it.key()).toUtf8() + kCrLf;
        body += QByteArray("Content-Type: text/plain") + kCrLf + kCrLf;
        body += it.value().toUtf8() + kCrLf;
    }
    for (HttpRequestFile &part : params->files) {
        const QFileInfo info(part.localFileName);
        if (part.localFileName.isEmpty() || part.variableName.isEmpty() || !info.exists() || !info.isFile()
            || !info.isReadable()) {
            qWarning() << "Uncomplete file transfert information" << part.localFileName << "|" << part.variableName
                       << "|";
            qWarning() << "Uncomplete file transfert information"
                       << "exist=" << info.exists() << "is file=" << info.isFile() << "is readable"
                       << info.isReadable();
            continue;
        }
        QFile file(part.localFileName);
        if (!file.open(QIODevice::ReadOnly)) {
            qCritical() << "File open error" << part.localFileName;
            continue;
        }
        const QByteArray content = file.readAll();
        // readAll returns the bytes it got even when reading stopped early, so the error state has
        // to be asked for separately.
        if (file.error() != QFileDevice::NoError) {
            // A part cut short would reach the platform as a complete file.
            qCritical() << "File read error" << part.localFileName << file.errorString();
            continue;
        }
        file.close();
        // Writes the chosen name back into the caller's record, which is why params is not const.
        if (part.requestFileName.isEmpty())
            part.requestFileName = info.fileName().isEmpty() ? QStringLiteral("file") : info.fileName();

        body += delimiter + kCrLf;
        body += QStringLiteral("Content-Disposition: form-data; %1; %2")
                    .arg(encodeFileName(QStringLiteral("name"), part.variableName),
                         encodeFileName(QStringLiteral("filename"), part.requestFileName))
                    .toUtf8()
                + kCrLf;
        if (!part.mimeType.isEmpty())
            body += "Content-Type: " + part.mimeType.toUtf8() + kCrLf;
        body += QByteArray("Content-Transfer-Encoding: binary") + kCrLf + kCrLf;
        // The line break after the content belongs to the next delimiter, not to the file, so the
        // receiver gets the file's bytes unchanged.
        body += content + kCrLf;
    }
    // The closing delimiter carries two extra dashes and is written even when no part was.
    body += delimiter + "--";
    return body;
}

// The record is read and adjusted during this call alone; nothing keeps the pointer afterwards.
// Results arrive later through on_execution_finished.
void HttpRequestWorker::execute(HttpRequestParams *params)
{
    // Cleared before anything is built, so a handler cannot mistake older results for those of
    // this request.
    response.clear();
    errorText.clear();
    errorType = QNetworkReply::NoError;
    httpStatus = 0;
    errorBody.clear();
    requestSent = false;
    timedOut = false;
    certificateRefused = false;

    params->layout = chooseLayout(*params);
    QByteArray body;
    QByteArray contentType;
    switch (params->layout) {
    // The "?" is added without looking for an existing one, so the URL must come without a query
    // when there are variables.
    case HttpBodyLayout::Query:
        if (!params->variables.isEmpty())
            params->url += QLatin1Char('?') + QString::fromLatin1(formText(params->variables));
        break;
    case HttpBodyLayout::UrlEncoded:
        body = formText(params->variables);
        contentType = "application/x-www-form-urlencoded";
        break;
    case HttpBodyLayout::Multipart: {
        const QString boundary = multipartBoundary();
        body = buildMultipartBody(params, boundary);
        contentType = "multipart/form-data; boundary=" + boundary.toLatin1();
        break;
    }
    case HttpBodyLayout::Json:
        // The platform expects the text without any space, string values included.
        params->jsonBody.remove(QLatin1Char(' '));
        // The removal covers the blank character alone, not tabs or line breaks: { "a" : "x y" }
        // is sent as {"a":"xy"}.
        body = params->jsonBody.toUtf8();
        contentType = "application/json";
        break;
    case HttpBodyLayout::NotSet:
        break;
    }

    // Built after the switch because the query layout has just extended params->url.
    QNetworkRequest request(QUrl(params->url, QUrl::TolerantMode));
    request.setRawHeader("User-Agent", kUserAgent);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // Changes a copy of the default configuration, so the chosen protocol applies to this request
    // and not to the whole program.
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setProtocol(sslProtocol());
    qDebug() << "SSL default version" << int(ssl.protocol());
    request.setSslConfiguration(ssl);
    // Must come before the request is handed to the manager, because changes made to it afterwards
    // would not reach the exchange.
    PlatformAuthentication::prepare(request);

    m_state = 1;
    m_replyTooLarge = false;
    m_inactive = false;
    // Methods without a branch of their own, such as PATCH, go out under their own name with the
    // body.
    const QString &method = params->method;
    QNetworkReply *reply = nullptr;
    if (method == QLatin1String("GET"))
        reply = m_manager->get(request);
    else if (method == QLatin1String("POST"))
        reply = m_manager->post(request, body);
    else if (method == QLatin1String("PUT"))
        reply = m_manager->put(request, body);
    else if (method == QLatin1String("HEAD"))
        reply = m_manager->head(request);
    else if (method == QLatin1String("DELETE"))
        reply = m_manager->deleteResource(request);
    else
        reply = m_manager->sendCustomRequest(request, method.toLatin1(), body);
    // Attached before control returns to the event loop, so the limits are in place when the
    // reply's progress starts to come in.
    watchReplySize(reply);
    watchActivity(reply);
}

// The framework's own transfer time-out could not be held by a test: the limit goes through
// the clock's seam instead, restarted as the framework's would be, by any progress either way.
void HttpRequestWorker::watchActivity(QNetworkReply *reply)
{
    m_reply = reply;
    if (!reply)
        return;
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpRequestWorker::restartInactivityLimit);
    connect(reply, &QNetworkReply::downloadProgress, this, &HttpRequestWorker::restartInactivityLimit);
    connect(reply, &QNetworkReply::uploadProgress, this, &HttpRequestWorker::restartInactivityLimit);
    restartInactivityLimit();
}

void HttpRequestWorker::restartInactivityLimit()
{
    // A progress signal that arrives after the reply finished finds a null pointer and does not
    // start the timer again.
    if (m_reply)
        VyrClock::startLimit(m_inactivityLimit, kInactivityTimeoutMs);
}

void HttpRequestWorker::inactivityLimitReached()
{
    // A held limit may be fired after the reply finished.
    if (!m_reply)
        return;
    qWarning() << "Exchange with" << m_reply->url().host() << "silent for" << VyrClock::delay(kInactivityTimeoutMs)
               << "ms - abandoned";
    // Set before the abort, which emits finished at once: on_manager_finished runs inside that
    // call, reads this flag and clears m_reply.
    m_inactive = true;
    m_reply->abort();
}

void HttpRequestWorker::watchReplySize(QNetworkReply *reply)
{
    if (!reply)
        return;
    // The announced length ends it before the body comes; the bytes received, whatever the
    // server announced.
    const auto check = [this, reply](qint64 received) {
        // A missing length header converts to 0, which passes, and the bytes received then decide
        // alone.
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        // A reply of exactly the maximum passes. With a limit of 65536, an announced 70000 is cut
        // at the headers; without an announcement, the cut comes at the first progress report
        // above 65536. The flag keeps later signals from aborting again.
        if (m_replyTooLarge || (received <= m_maxReplyBytes && announced <= m_maxReplyBytes))
            return;
        qWarning() << "Reply of" << reply->url().host() << "larger than" << m_maxReplyBytes << "bytes - cut off";
        m_replyTooLarge = true;
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [check] { check(0); });
    connect(reply, &QNetworkReply::downloadProgress, this, [check](qint64 received, qint64) { check(received); });
    // The end of the upload (a finished reply reports 0 of 0 as well).
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        // An exchange that uploads no body leaves requestSent false, as does one whose total is
        // not known.
        if (total > 0 && sent == total)
            requestSent = true;
    });
}

void HttpRequestWorker::on_manager_finished(QNetworkReply *reply)
{
    qDebug() << "on_manager_finished" << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
    if (reply == m_reply) {
        // Cleared before the handlers run, so that nothing below can restart the limit for a
        // finished reply.
        m_reply = nullptr;
        VyrClock::stopLimit(m_inactivityLimit);
    }
    errorType = reply->error();
    httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // If both limits were hit, the size limit is the reported cause.
    timedOut = m_inactive && !m_replyTooLarge;
    // Tested before the error code, because the abort has left a cancellation error that would
    // hide the real reason.
    if (m_replyTooLarge) {
        errorType = QNetworkReply::UnknownContentError;
        errorText = QStringLiteral("Reply larger than %1 bytes").arg(m_maxReplyBytes);
        response.clear();
    } else if (errorType != QNetworkReply::NoError) {
        errorText = reply->errorString();
        // The body of an error status is kept apart from response, so a handler reading response
        // cannot take a refusal for data.
        errorBody = reply->readAll();
        response.clear();
    } else {
        response = reply->readAll();
    }
    // Deferred because the reply may still be on the call stack, as when an abort led here.
    reply->deleteLater();
    m_state = 2;
    // Kept last, with state and results already final, since the handler reads them during this
    // call.
    emit on_execution_finished(this);
}

void HttpRequestWorker::provideAuthentication(QNetworkReply *reply, QAuthenticator *ator)
{
    // Peeking leaves the bytes in the reply, so the later readAll still returns them.
    qDebug() << "Authentication required" << reply->peek(kLoggedBodyBytes);
    PlatformAuthentication::answerChallenge(reply, ator);
}

// Reports the errors without telling the reply to ignore them, so the handshake fails and the
// exchange ends through on_manager_finished with an error.
void HttpRequestWorker::printSslError(QNetworkReply *reply, QList<QSslError> rgList)
{
    if (!reply) {
        qWarning() << "Empty reply - couldn't inspect anything ?";
        return;
    }
    // A refused certificate must show in a default log.
    for (const QSslError &error : qAsConst(rgList))
        qWarning() << "SSL error" << int(error.error()) << error.errorString();
    qWarning() << "SSL configuration protocol:" << int(reply->sslConfiguration().protocol());
    // Stays set once raised, even if a later signal brings an empty list.
    certificateRefused = certificateRefused || !rgList.isEmpty();
}

// The worker is also the context of the queued call: if its parent deletes it first, the pending
// call is dropped with it.
void HttpRequestWorker::release()
{
    // A queued call: unlike a deferred delete, any round of event processing runs it.
    QMetaObject::invokeMethod(this, [this] { delete this; }, Qt::QueuedConnection);
}
