/*
 * Accepts local TCP or TLS connections, cuts one HTTP request out of each and sends back a canned
 * answer. An engine on the serving thread does the socket work, while the public object fills and
 * reads a State that both share under its mutex. Data runs from readRequest through takeRequest
 * into the request list, then to a reply looked up by name, which answer or sendChunks writes. The
 * engine must be destroyed before the State it points to.
 */
#include "localhttpserver.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

QByteArray readFixture(const char *name)
{
    QFile file(QStringLiteral(VYR_HTTPSERVER_CERTS_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the test certificate fixture %s", name);
    return file.readAll();
}

// A server's certificate and key: the fixture's, or those of certs/untrusted.* that nothing trusts.
struct Identity
{
    QSslCertificate certificate;
    QSslKey key;
};

const Identity &identity(bool trusted)
{
    // Both pairs load on the first call, whichever is asked for, so all four fixture files must be
    // readable even for a plain Https server.
    static const Identity fixture{QSslCertificate(readFixture("localhost.crt"), QSsl::Pem),
                                  QSslKey(readFixture("localhost.key"), QSsl::Rsa, QSsl::Pem)};
    static const Identity untrusted{QSslCertificate(readFixture("untrusted.crt"), QSsl::Pem),
                                    QSslKey(readFixture("untrusted.key"), QSsl::Rsa, QSsl::Pem)};
    return trusted ? fixture : untrusted;
}

void trustCertificateOnce()
{
    static QMutex mutex;
    static bool trusted = false;
    // Held over check and update, so two servers starting at once add the certificate a single
    // time to the process-wide default configuration.
    QMutexLocker locker(&mutex);
    if (trusted)
        return;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(identity(true).certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
    trusted = true;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// For "/v8/api.php?request=ping" this gives "ping"; for "/download/setup", or when the item is
// empty, it gives the path with its leading slash.
QString requestName(const QByteArray &target)
{
    const QUrl url(QStringLiteral("http://127.0.0.1") + QString::fromLatin1(target));
    const QString name = QUrlQuery(url).queryItemValue(QStringLiteral("request"), QUrl::FullyDecoded);
    return name.isEmpty() ? url.path() : name;
}

// Splits a complete request off the front of buffer; false while it is still incomplete.
bool takeRequest(QByteArray &buffer, LocalHttpServer::Request &request)
{
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    request.headers.clear();
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    const int length = request.header("Content-Length").toInt();
    // With "GET / HTTP/1.1" and "Content-Length: 5" as the only header lines, headerEnd is 33 and
    // total is 33 + 4 + 5 = 42. A missing or unreadable length counts as 0, so that request ends
    // at its blank line.
    const int total = headerEnd + 4 + length;
    if (buffer.size() < total)
        return false;
    request.body = buffer.mid(headerEnd + 4, length);
    request.raw = buffer.left(total);
    request.name = requestName(request.target);
    buffer.remove(0, total);
    return true;
}

} // namespace

// Accepts the connections and answers them; lives on the serving thread.
class HttpServerEngine : public QTcpServer
{
    Q_OBJECT

public:
    HttpServerEngine(LocalHttpServer::State *state, LocalHttpServer::Scheme scheme)
        : m_state(state), m_scheme(scheme)
    {
    }

    Q_INVOKABLE bool start() { return listen(QHostAddress::LocalHost, 0); }

protected:
    void incomingConnection(qintptr handle) override;

private:
    void readRequest(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const LocalHttpServer::Request &request, const LocalHttpServer::Reply &reply);
    void sendChunks(QPointer<QTcpSocket> socket, QByteArray rest, int chunkSize, int gapMs);

    LocalHttpServer::State *m_state;
    LocalHttpServer::Scheme m_scheme;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

struct LocalHttpServer::State
{
    // Guards replies, defaultReply and requests, which can change while the engine serves; the
    // constructor sets the other fields.
    mutable QMutex mutex;
    QHash<QString, Reply> replies;
    Reply defaultReply = Reply::withStatus(404, "no canned reply");
    QList<Request> requests;
    Scheme scheme = Http;
    Threading threading = SameThread;
    quint16 port = 0;
    HttpServerEngine *engine = nullptr;
    QThread *thread = nullptr;

    Reply replyFor(const QString &name) const
    {
        QMutexLocker locker(&mutex);
        // Returned by value, so a setReply made during a delay doesn't alter an answer already
        // under way.
        return replies.value(name, defaultReply);
    }
};

void HttpServerEngine::incomingConnection(qintptr handle)
{
    QTcpSocket *socket = nullptr;
    if (m_scheme != LocalHttpServer::Http) {
        const Identity &own = identity(m_scheme == LocalHttpServer::Https);
        auto *ssl = new QSslSocket(this);
        ssl->setLocalCertificate(own.certificate);
        ssl->setPrivateKey(own.key);
        socket = ssl;
    } else {
        socket = new QTcpSocket(this);
    }
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        m_buffers.remove(socket);
        socket->deleteLater();
    });
    // An entry means the connection still awaits its request. readRequest ignores a socket without
    // one, so it must exist before data arrives.
    m_buffers.insert(socket, QByteArray());
    if (auto *ssl = qobject_cast<QSslSocket *>(socket))
        ssl->startServerEncryption();
}

void HttpServerEngine::readRequest(QTcpSocket *socket)
{
    if (!m_buffers.contains(socket))
        return; // already answered: one request per connection
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    LocalHttpServer::Request request;
    if (!takeRequest(buffer, request))
        return;
    // Ends the use of buffer, a reference into this hash, and marks the connection as served, so
    // later bytes are ignored.
    m_buffers.remove(socket);
    {
        // The inner scope frees the mutex before replyFor locks it again; a QMutex is not
        // recursive by default and would deadlock.
        QMutexLocker locker(&m_state->mutex);
        m_state->requests.append(request);
    }
    const LocalHttpServer::Reply reply = m_state->replyFor(request.name);
    if (reply.never)
        return;
    if (reply.hangUp) {
        socket->abort();
        return;
    }
    if (reply.delayMs > 0) {
        // With the socket as context, the timer is dropped if the socket is deleted first, so
        // answer isn't run on a dead pointer.
        QTimer::singleShot(reply.delayMs, socket, [this, socket, request, reply] { answer(socket, request, reply); });
        return;
    }
    answer(socket, request, reply);
}

void HttpServerEngine::answer(QTcpSocket *socket, const LocalHttpServer::Request &request,
                              const LocalHttpServer::Reply &reply)
{
    int status = reply.status;
    QByteArray body = reply.body;
    QByteArray extraHeaders;
    const QByteArray authorization = request.header("Authorization");
    // With no accepted value set, any non-empty Authorization passes; otherwise it must match that
    // value byte for byte.
    const bool authorised = reply.acceptedAuthorization.isEmpty() ? !authorization.isEmpty()
                                                                  : authorization == reply.acceptedAuthorization;
    if (!reply.challengeRealm.isEmpty() && !authorised) {
        status = 401;
        body = "authorisation required";
        extraHeaders = "WWW-Authenticate: Basic realm=\"" + reply.challengeRealm + "\"\r\n";
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    if (!reply.unknownLength)
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += extraHeaders + "Connection: close\r\n\r\n";
    // A challenge that replaced another status makes the two differ, so the 401 goes out whole and
    // the chunking or cut waits for the authorised answer. Chunks win over a cut.
    if (reply.chunkSize > 0 && status == reply.status) {
        socket->write(head);
        sendChunks(socket, body, reply.chunkSize, reply.chunkGapMs);
        return;
    }
    if (reply.cutAfterBytes >= 0 && status == reply.status) {
        // A 10-byte body cut after 3 still announces 10, unless unknownLength is set, so the
        // client sees a transfer that ends early.
        socket->write(head + body.left(reply.cutAfterBytes));
        socket->disconnectFromHost();
        return;
    }
    socket->write(head + body);
    socket->disconnectFromHost();
}

// Each call writes one chunk and schedules the next: 10 bytes at chunkSize 4 leave as 4, 4 and 2,
// and the connection closes right after the last. An empty body closes at once. The QPointer is
// null once the socket is deleted, which ends the chain.
void HttpServerEngine::sendChunks(QPointer<QTcpSocket> socket, QByteArray rest, int chunkSize, int gapMs)
{
    if (!socket)
        return;
    socket->write(rest.left(chunkSize));
    rest.remove(0, chunkSize);
    if (rest.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    QTimer::singleShot(gapMs, socket, [=] { sendChunks(socket, rest, chunkSize, gapMs); });
}

LocalHttpServer::Reply LocalHttpServer::Reply::json(const QByteArray &body)
{
    Reply reply;
    reply.body = body;
    return reply;
}

LocalHttpServer::Reply LocalHttpServer::Reply::text(const QByteArray &body)
{
    Reply reply;
    reply.body = body;
    reply.contentType = "text/html";
    return reply;
}

LocalHttpServer::Reply LocalHttpServer::Reply::withStatus(int status, const QByteArray &body)
{
    Reply reply = text(body);
    reply.status = status;
    return reply;
}

LocalHttpServer::Reply LocalHttpServer::Reply::silent()
{
    Reply reply;
    reply.never = true;
    return reply;
}

QByteArray LocalHttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return QByteArray();
}

LocalHttpServer::LocalHttpServer(Scheme scheme, Threading threading) : d(new State)
{
    d->scheme = scheme;
    d->threading = threading;
    if (scheme == Https)
        trustCertificateOnce();
    d->engine = new HttpServerEngine(d.get(), scheme);
    bool listening = false;
    if (threading == OwnThread) {
        d->thread = new QThread;
        d->thread->setObjectName(QStringLiteral("LocalHttpServer"));
        // Moved before it listens, so the sockets and timers it creates belong to the thread that
        // serves them.
        d->engine->moveToThread(d->thread);
        d->thread->start();
        // Waits until start has run on the serving thread, so listening is set before it is tested
        // below; on failure port stays 0.
        QMetaObject::invokeMethod(d->engine, "start", Qt::BlockingQueuedConnection, Q_RETURN_ARG(bool, listening));
    } else {
        listening = d->engine->start();
    }
    if (listening)
        d->port = d->engine->serverPort();
}

LocalHttpServer::~LocalHttpServer()
{
    if (d->thread) {
        // Deletes the engine on the thread where its sockets and timers live, and waits for that.
        // Called from the serving thread itself, this would deadlock.
        QMetaObject::invokeMethod(d->engine, [engine = d->engine] { delete engine; }, Qt::BlockingQueuedConnection);
        d->thread->quit();
        d->thread->wait();
        delete d->thread;
    } else {
        delete d->engine;
    }
}

void LocalHttpServer::trustFixtureCertificate()
{
    trustCertificateOnce();
}

bool LocalHttpServer::isListening() const
{
    return d->port != 0;
}

quint16 LocalHttpServer::port() const
{
    return d->port;
}

QString LocalHttpServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2/").arg(d->scheme == Http ? "http" : "https").arg(d->port);
}

// Replaces an earlier reply of the same name. A name taken from the path needs its leading slash,
// as in requestName.
void LocalHttpServer::setReply(const QString &name, const Reply &reply)
{
    QMutexLocker locker(&d->mutex);
    d->replies.insert(name, reply);
}

void LocalHttpServer::setDefaultReply(const Reply &reply)
{
    QMutexLocker locker(&d->mutex);
    d->defaultReply = reply;
}

void LocalHttpServer::clearReplies()
{
    QMutexLocker locker(&d->mutex);
    // The default reply stays as set, and so do the recorded requests.
    d->replies.clear();
}

QList<LocalHttpServer::Request> LocalHttpServer::requests() const
{
    QMutexLocker locker(&d->mutex);
    return d->requests;
}

bool LocalHttpServer::waitForRequests(int count, int timeoutMs) const
{
    // Requests recorded before the call count too, so use clearRequests first to wait for a new
    // one. The lock is taken afresh for each check, which lets the engine append in between.
    return QTest::qWaitFor([this, count] { return requests().size() >= count; }, timeoutMs);
}

void LocalHttpServer::clearRequests()
{
    QMutexLocker locker(&d->mutex);
    d->requests.clear();
}

#include "localhttpserver.moc"
