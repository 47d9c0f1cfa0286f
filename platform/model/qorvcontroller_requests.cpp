// The per-sign platform requests and the session subscription.
#include "qorvcontroller.h"

#include "httprequestparams.h"
#include "httprequestworker.h"
#include "platformaddress.h"
#include "protocol/qorvframe.h"
#include "sessionmask.h"

#include <QDebug>
#include <QUrl>

namespace {
const QString kPost = QStringLiteral("POST");
const QString kGet = QStringLiteral("GET");
// Names the sign both in the variables of signRequest and in the URL built by verifyPosition.
const QString kIdField = QStringLiteral("prod_identification");
} // namespace

// Masks the current session id and, when given, a second one, so that a text holding both the old
// and the new id can be logged.
QString qorvController::masked(const QString &text, const QString &otherId) const
{
    return SessionMask::apply(text, QStringList{sessionId, otherId});
}

// Makes szId the current sign, then says whether the request may go on. On false the caller must
// return without sending: no worker exists, so no reply handler will run.
bool qorvController::beginSignRequest(const char *signature, const QString &szId)
{
    if (!setCurrentFrame(szId)) {
        qWarning() << signature << "unknown device" << szId << "Abort";
        return false;
    }
    return true;
}

// Opens the task display with false; the reply handler closes it with true. The result should
// therefore always be passed on to send.
HttpRequestParams qorvController::signRequest(const QString &szId, const QString &url, const QString &method)
{
    setTask(tr("Interrogation du serveur..."), false);
    qDebug() << "Requesting" << masked(url);
    HttpRequestParams params(url, method);
    params.addVariable(kIdField, szId);
    return params;
}

// The tag comes back as worker->id() in the reply handler, where it is the key for the sign's
// state. Since replies arrive later and may concern different signs, handlers go by this tag and
// not by the current sign.
void qorvController::send(const QString &tag, HttpRequestParams params,
                          void (qorvController::*replySlot)(HttpRequestWorker *))
{
    auto *worker = new HttpRequestWorker(this, tag);
    // Connected before execute, so that no completion can be missed.
    connect(worker, &HttpRequestWorker::on_execution_finished, this, replySlot);
    // Points to this call's own copy of the parameters, which ends when send returns.
    worker->execute(&params);
}

void qorvController::verifyStatistics(QString szId)
{
    if (beginSignRequest("void qorvController::verifyStatistics(QString)", szId))
        send(szId, signRequest(szId, PlatformAddress::requestUrl(QStringLiteral("statisticslist")), kPost),
             &qorvController::handle_resultStatList);
}

void qorvController::verifyProgress(QString szId)
{
    if (!beginSignRequest("void qorvController::verifyProgress(QString)", szId))
        return;
    HttpRequestParams params = signRequest(szId, PlatformAddress::requestUrl(QStringLiteral("progress")), kPost);
    // With an active task the request also carries its key; without one it asks about the sign
    // alone.
    if (hasActiveTask(szId)) {
        qDebug() << "szId" << szId << "Active task available" << activeTaskKey(szId) << "(Official)"
                 << (currentTask ? currentTask->getKey() : QString());
        params.addVariable(QStringLiteral("key"), activeTaskKey(szId));
    }
    send(szId, params, &qorvController::handle_resultProgress);
}

// Asks for the tasks of the whole session instead of one sign, so it needs a session id but makes
// no sign current.
void qorvController::verifyProgressFull()
{
    if (sessionId.isEmpty()) {
        // The request names its session: without one there is nothing to ask.
        qWarning() << "void qorvController::verifyProgressFull()" << "no platform session - task list not asked";
        return;
    }
    setTask(tr("Etat d'avancement des integrations..."), false);
    // The id comes from the platform: encoded, it cannot add pairs of its own to the query.
    const QString url = QStringLiteral("%1&%2=%3")
                            .arg(PlatformAddress::requestUrl(QStringLiteral("task")), QStringLiteral("session"),
                                 QString::fromLatin1(QUrl::toPercentEncoding(sessionId)));
    qDebug() << "Requesting" << masked(url);
    // The session id serves as the tag here, which is why the reply logging masks the worker's id
    // too.
    send(sessionId, HttpRequestParams(url, kGet), &qorvController::handle_resultProgressFull);
}

void qorvController::verifyLock(QString szId)
{
    if (!beginSignRequest("void qorvController::verifyLock(QString)", szId))
        return;
    HttpRequestParams params = signRequest(szId, PlatformAddress::requestUrl(QStringLiteral("lock")), kPost);
    // currentFrame can be used here because beginSignRequest has just selected the sign.
    qDebug() << "void qorvController::verifyLock(QString)" << szId << "Current Device=" << currentFrame->getUnid();
    send(szId, params, &qorvController::handle_resultLock);
}

void qorvController::verifyAccount(QString szId)
{
    if (beginSignRequest("void qorvController::verifyAccount(QString)", szId))
        send(szId, signRequest(szId, PlatformAddress::requestUrl(QStringLiteral("account")), kPost),
             &qorvController::handle_resultAccount);
}

void qorvController::verifyPosition(QString szId)
{
    // The identifier goes into the URL here, and the worker adds it once more as the
    // query of a GET: the platform reads either.
    if (beginSignRequest("void qorvController::verifyPosition(QString)", szId))
        send(szId,
             signRequest(szId, PlatformAddress::requestUrl(QStringLiteral("position")) + "&" + kIdField + "=" + szId,
                         kGet),
             &qorvController::handle_resultPosition);
}

void qorvController::verifyConnection(QString szId)
{
    if (beginSignRequest("void qorvController::verifyConnection(QString)", szId))
        send(szId, signRequest(szId, PlatformAddress::requestUrl(QStringLiteral("connection")), kPost),
             &qorvController::handle_resultConnection);
}

// The ping tests the platform but still needs a known sign to name in the request. Its failure,
// however, becomes the reason for every sign, as handle_resultPing records it for the pass.
void qorvController::pingServer(QString szId)
{
    if (!beginSignRequest("void qorvController::pingServer(QString)", szId))
        return;
    qDebug() << "szId" << szId << "Serveur ping";
    send(szId, signRequest(szId, PlatformAddress::requestUrl(QStringLiteral("ping")), kPost),
         &qorvController::handle_resultPing);
}

// Opens one session for a whole list of signs, so no sign has to be current. The reply sets
// sessionId, which verifyProgressFull requires.
void qorvController::subscribeSession(QStringList rgDevices)
{
    setTask(tr("Ouverture d'une session..."), false);
    const QString url = PlatformAddress::requestUrl(QStringLiteral("subscribe"));
    qDebug() << "Requesting" << masked(url);
    HttpRequestParams params(url, kPost);

    QStringList items;
    for (const QString &id : qAsConst(rgDevices))
        items << QStringLiteral(" \"%1\"").arg(id);
    // Ids A1 and B2 give { "product": [ "A1", "B2"] }, and an empty list gives { "product": [] }.
    // The leading blank of each item comes from the loop above.
    const QString text = QStringLiteral("{ \"%1\": [").arg(QStringLiteral("product")) + items.join(QLatin1Char(','))
                         + QStringLiteral("] }");
    params.setJsonBody(text);
    qDebug() << "Requestion session record for" << text;

    // The tag is empty because the session belongs to no single sign; handle_subscribeSession uses
    // it only for the log.
    send(QString(), params, &qorvController::handle_subscribeSession);
}
