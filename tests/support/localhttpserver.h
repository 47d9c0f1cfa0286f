#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

// A web server on 127.0.0.1, for tests that drive real HTTP or HTTPS exchanges.
//
//   LocalHttpServer server(LocalHttpServer::Https);
//   QVERIFY(server.isListening());
//   PlatformAddress::setForTesting(server.baseUrl(), "127.0.0.1"); // "https://127.0.0.1:<port>/"
//   server.setReply("ping", LocalHttpServer::Reply::json(R"({ "data" : { "time" : "12:00" } })"));
//   ... the code under test sends <base>v8/api.php?request=ping ...
//   QVERIFY(server.waitForRequests(1));
//   QCOMPARE(server.requests().at(0).method, QByteArray("POST"));
//
// Every request is recorded whole (method, path and query as sent, headers in order, body)
// and answered from a table of canned replies by its name: the value of its "request" query
// item, else its path ("/download/setup"). A name without a reply gets the default reply
// (404). A reply can come late, never, in slow chunks, as a 401 challenge until a request
// carries an Authorization header (or one given value of it), with any status (500) and any body (not JSON). Each
// connection carries one request and is closed after its answer.
//
// Https: a QTcpServer whose sockets are QSslSockets started with startServerEncryption,
// presenting the fixture certificate of tests/support/certs (127.0.0.1 and localhost, valid
// from 2000 to 2126, so a machine whose clock is off still trusts it; self-signed once with
// the fixture key). The constructor adds that certificate to the process's trusted CAs (the
// default SSL configuration); verification stays on. HttpsUntrusted presents another
// self-signed certificate (certs/untrusted.crt) that nothing trusts: every client refuses it.
//
// Threads: SameThread serves on the creating thread's event loop, which waitForRequests
// spins; OwnThread serves from a thread of its own, for code under test that blocks. Every
// method may be called from any thread.
class LocalHttpServer
{
public:
    enum Scheme { Http, Https, HttpsUntrusted };
    enum Threading { SameThread, OwnThread };

    struct Reply
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        int delayMs = 0;           // wait this long before answering
        bool never = false;        // record the request, never answer (the line stays open)
        QByteArray challengeRealm; // not empty: 401 Basic challenge unless the request is authorised
        QByteArray acceptedAuthorization; // with a realm, not empty: only this Authorization value is
                                          // authorised; any other is challenged again
        int chunkSize = 0;         // above 0: the body leaves in chunks of this many bytes
        int chunkGapMs = 0;        // with this pause between two chunks
        bool unknownLength = false; // no Content-Length: the closed connection ends the body
        int cutAfterBytes = -1;    // 0 or more: the head announces the whole body, then only this
                                   // many bytes of it leave and the connection closes
        bool hangUp = false;       // the request is read whole, then the connection closes unanswered

        static Reply json(const QByteArray &body);
        static Reply text(const QByteArray &body); // "text/html", e.g. a body that is not JSON
        static Reply withStatus(int status, const QByteArray &body = QByteArray());
        static Reply silent();
    };

    struct Request
    {
        QByteArray method;
        QByteArray target; // path and query exactly as sent, e.g. "/v8/api.php?request=ping"
        QList<QPair<QByteArray, QByteArray>> headers; // as received, in order
        QByteArray body;
        QByteArray raw;    // every byte of the request
        QString name;      // the name its reply was looked up by

        // The first value of a header (name compared case-insensitively), empty when absent.
        QByteArray header(const QByteArray &name) const;
    };

    explicit LocalHttpServer(Scheme scheme = Http, Threading threading = SameThread);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer &) = delete;
    LocalHttpServer &operator=(const LocalHttpServer &) = delete;

    // Trusts the fixture certificate in this process, as the constructor does: for a child
    // program that talks to a server of its parent.
    static void trustFixtureCertificate();

    bool isListening() const;
    quint16 port() const;
    QString baseUrl() const; // "http(s)://127.0.0.1:<port>/"

    void setReply(const QString &name, const Reply &reply);
    void setDefaultReply(const Reply &reply);
    void clearReplies();

    QList<Request> requests() const;
    bool waitForRequests(int count, int timeoutMs = 5000) const;
    void clearRequests();

private:
    friend class HttpServerEngine;
    struct State;
    std::unique_ptr<State> d;
};
