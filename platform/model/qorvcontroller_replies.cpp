// The replies of the per-sign requests and of the session subscription. Every handler logs
// the common head, turns the reply into state and signals, and releases its worker. Reply
// values are read as text; only the exact text "false" means false.
#include "qorvcontroller.h"

#include "httprequestworker.h"
#include "jsoncodec.h"
#include "platformfailure.h"

#include <QDebug>

namespace {

// The text of member name of every object of list listName, in order.
QStringList listMembers(const QVariantMap &reply, const char *listName, const char *name)
{
    QStringList values;
    // An absent member, or one that is not a list, gives an empty list, so the loops of the
    // handlers simply do not run. An object without the named member still adds an empty text,
    // which keeps one value per object.
    const QVariantList list = reply.value(QLatin1String(listName)).toList();
    for (const QVariant &element : list)
        values << element.toMap().value(QLatin1String(name)).toString();
    return values;
}

// A JSON false reads as the text "false" and gives false. Anything else gives true, including "0",
// "False" and the empty text of an absent member.
bool isTrueText(const QString &value)
{
    return value != QLatin1String("false");
}

} // namespace

// An empty body is not JSON (the reader takes a null text as an empty value).
QVariantMap qorvController::parseReply(const HttpRequestWorker *worker, bool &ok, bool latin1)
{
    // The caller picks the decoding to suit the request; a body in Latin-1 read as UTF-8 would
    // lose its accented letters.
    QString text = latin1 ? QString::fromLatin1(worker->response) : QString::fromUtf8(worker->response);
    if (text.isNull())
        text = QLatin1String("");
    // Callers must look at ok to tell an unreadable body from an empty object, since both can come
    // back as an empty map. A body that is a list or a plain value also becomes an empty map.
    return JsonCodec::parse(text, ok).toMap();
}

// Shared by the ping and session handlers. The reason is masked before it is stored, so the
// session id does not travel with it to whoever reads it later.
void qorvController::notePassFailure(const QString &why)
{
    // The pass did not reach the signs' requests: its failure is every sign's reason now.
    passFailure = masked(why);
    accountFailures.clear();
    connectionFailures.clear();
}

// newSession is an id the reply has just brought and sessionId does not hold yet. The worker's id
// is masked as well, because verifyProgressFull uses the session id itself as its tag.
void qorvController::logReplyHead(const char *signature, const HttpRequestWorker *worker, const char *idLabel,
                                  const QString &newSession) const
{
    // One QDebug object collects the whole head and prints it as a single line when it goes out of
    // scope, which lets the label be left out without splitting the message.
    QDebug line = qDebug();
    line << signature << "Response=" << masked(QString::fromUtf8(worker->response), newSession);
    if (idLabel)
        line << idLabel;
    line << masked(worker->id(), newSession);
}

// Logs the tree as it was understood, written back to JSON, where logReplyHead shows the body as
// it was received. A null prefix is left out.
void qorvController::logReplyTree(const char *prefix, const QVariant &tree) const
{
    const QString text = masked(JsonCodec::serializeToString(tree));
    if (prefix)
        qDebug() << prefix << text;
    else
        qDebug() << text;
}

// Any answer without a network error counts as a working connection, whatever its body says. A
// failure is recorded for the whole pass through notePassFailure, not only for the sign whose id
// the ping carried.
void qorvController::handle_resultPing(HttpRequestWorker *worker)
{
    logReplyHead("void qorvController::handle_resultPing(HttpRequestWorker*)", worker);
    const QString id = worker->id();
    if (worker->errorType != QNetworkReply::NoError) {
        notePassFailure(PlatformFailure::why(worker));
        emit internetFailed(id, tr("Communication error", "ping"));
    } else {
        qDebug() << "Response:"
                 << "Internet check request success - Response: " << masked(QString::fromUtf8(worker->response));
        // A body that does not read still tells that the platform answered.
        bool ok = false;
        const QVariantMap reply = parseReply(worker, ok);
        logReplyTree(nullptr, reply);
        // Each absent level gives an empty value, so an unexpected body ends in an empty time in
        // the log and nothing worse.
        const QString time = reply.value(QStringLiteral("data")).toMap().value(QStringLiteral("time")).toString();
        qDebug() << "Internet check request : server time=" << time;
        fInternet = true;
        // State is updated before the signal, so a slot called directly by the emit already sees
        // the connection up and no failure.
        passFailure.clear();
        emit internetSucceed(id);
    }
    // Reached on both branches; the worker must not be used after it.
    worker->release();
    setTask(tr("Done", "ping"), true);
}

// The body is parsed before the error test and before the first log line, because the new session
// id must be known for the log to mask it.
void qorvController::handle_subscribeSession(HttpRequestWorker *worker)
{
    bool ok = false;
    const QVariantMap reply = parseReply(worker, ok);
    const QString session = reply.value(QStringLiteral("session")).toString();
    // The new id is masked as well as the one it replaces.
    logReplyHead("void qorvController::handle_subscribeSession(HttpRequestWorker*)", worker, "Id=", session);
    if (worker->errorType != QNetworkReply::NoError) {
        notePassFailure(PlatformFailure::why(worker));
        emit sessionFailed();
    } else {
        qDebug() << "Response:"
                 << "Subscribe session request success - Response: "
                 << masked(QString::fromUtf8(worker->response), session);
        qDebug() << masked(JsonCodec::serializeToString(reply), session);
        // Stored before the signal, so slots can send session requests at once. A reply without a
        // session leaves this empty, and verifyProgressFull then declines to ask.
        sessionId = session;
        emit sessionEstablished(sessionId);
    }
    worker->release();
}

// Has three outcomes: network error, unreadable body, readable body. The first two drop the sign's
// known state and record a reason; the third clears the reason. An old answer is thus never shown
// beside a newer failure.
void qorvController::handle_resultAccount(HttpRequestWorker *worker)
{
    const char signature[] = "void qorvController::handle_resultAccount(HttpRequestWorker*)";
    logReplyHead(signature, worker);
    const QString id = worker->id();
    if (worker->errorType != QNetworkReply::NoError) {
        accountStates.remove(id);
        accountFailures.insert(id, masked(PlatformFailure::why(worker)));
        emit checkAccountFailed(id, tr("Communication error", "account"));
    } else {
        bool ok = false;
        const QVariantMap reply = parseReply(worker, ok);
        if (!ok) {
            qWarning() << signature << "Json parse error";
            accountStates.remove(id);
            accountFailures.insert(id, PlatformFailure::unreadable());
            emit checkAccountFailed(id, tr("Json parse error", "account"));
        } else {
            logReplyTree(nullptr, reply);
            accountFailures.remove(id);
            // Each value replaces the one before, so the last object of the list decides. An empty
            // list leaves the previous state as it was.
            for (const QString &registered : listMembers(reply, "account", "registered")) {
                qDebug() << registered;
                accountStates.insert(id, isTrueText(registered));
            }
            emit checkAccountSucceed(id);
        }
    }
    worker->release();
    setTask(tr("Done", "Account check"), true);
}

// Follows the same three outcomes as handle_resultAccount, with the connection type as the state.
void qorvController::handle_resultConnection(HttpRequestWorker *worker)
{
    const char signature[] = "void qorvController::handle_resultConnection(HttpRequestWorker*)";
    logReplyHead(signature, worker, "ID=");
    const QString id = worker->id();
    if (worker->errorType != QNetworkReply::NoError) {
        qDebug() << signature << "[Failed]";
        connectionTypes.remove(id);
        connectionFailures.insert(id, masked(PlatformFailure::why(worker)));
        emit checkConnectionFailed(id, tr("Erreur de communication", "Report"));
    } else {
        qDebug() << signature << "[Ok]";
        bool ok = false;
        const QVariantMap reply = parseReply(worker, ok);
        if (!ok) {
            qWarning() << signature << "Json parse error";
            connectionTypes.remove(id);
            connectionFailures.insert(id, PlatformFailure::unreadable());
            emit checkConnectionFailed(id, tr("Json parse error", "account"));
        } else {
            logReplyTree(nullptr, reply);
            connectionFailures.remove(id);
            // The platform's words mapped to the numbers kept in connectionTypes: "gprs" is stored
            // as 2, for example.
            static const QMap<QString, int> types = {
                {QStringLiteral("dumb"), 0}, {QStringLiteral("bluetooth"), 1}, {QStringLiteral("gprs"), 2}};
            for (const QString &connection : listMembers(reply, "data", "connection")) {
                qDebug() << "Getting key " << connection << " =" << connection;
                // The test is needed because value() gives 0 for an unknown word, which would pass
                // for "dumb". An unknown word leaves the stored type untouched.
                if (types.contains(connection))
                    connectionTypes.insert(id, types.value(connection));
            }
            emit checkConnectionSucceed(id);
        }
    }
    worker->release();
    setTask(tr("Done", "server connection"), true);
}

// A failed or unreadable reply leaves lockStates as it was and emits neither radarLocked nor
// radarReleased.
void qorvController::handle_resultLock(HttpRequestWorker *worker)
{
    logReplyHead("void qorvController::handle_resultLock(HttpRequestWorker*)", worker);
    const QString id = worker->id();
    if (worker->errorType != QNetworkReply::NoError) {
        emit error(tr("Erreur de communication", "task"));
    } else {
        bool ok = false;
        const QVariantMap reply = parseReply(worker, ok);
        if (!ok) {
            qWarning() << "Id="
                       << "lock: Json parse error";
        } else {
            logReplyTree("Resultat chargement : ", reply);
            for (const QString &locked : listMembers(reply, "status", "locked")) {
                qDebug() << "Id=" << id << "Device lock status" << locked;
                // Stored before the signal that reports it. The text "false" leads to
                // radarReleased, any other to radarLocked, with one signal for each object of the
                // list.
                lockStates.insert(id, isTrueText(locked));
                if (lockStates.value(id))
                    emit radarLocked(id);
                else
                    emit radarReleased(id);
            }
        }
    }
    worker->release();
    setTask(tr("Done", "Lock check"), true);
}

void qorvController::handle_resultPosition(HttpRequestWorker *worker)
{
    logReplyHead("void qorvController::handle_resultPosition(HttpRequestWorker*)", worker);
    bool ok = false;
    // On a network error ok keeps its initial false, so an error, an unreadable body and a reply
    // without "position" all end in positionFailed.
    const QVariantMap reply = worker->errorType == QNetworkReply::NoError ? parseReply(worker, ok) : QVariantMap();
    if (ok && reply.contains(QStringLiteral("position"))) {
        logReplyTree(nullptr, reply.value(QStringLiteral("position")));
        emit positionChanged();
    } else {
        emit positionFailed(tr("Current position not available", "recorded location"));
    }
    worker->release();
    setTask(tr("Done", "recorded location"), true);
}

// The body is logged but not parsed: the network result alone decides between success and failure.
void qorvController::handle_resultReport(HttpRequestWorker *worker)
{
    logReplyHead("void qorvController::handle_resultReport(HttpRequestWorker*)", worker);
    if (worker->errorType != QNetworkReply::NoError)
        emit reportFailed(tr("Erreur de communication", "Report"));
    else
        emit reportSucceed();
    worker->release();
    setTask(tr("Done", "report upload"), true);
}
