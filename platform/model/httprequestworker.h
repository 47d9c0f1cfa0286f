#pragma once

#include "httprequestparams.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QSsl>
#include <QSslError>
#include <QString>
#include <QTimer>

class QAuthenticator;
class QNetworkAccessManager;

// One HTTP(S) exchange with the web platform. The requester fills an HttpRequestParams,
// creates a worker tagged with the device id the request concerns, connects
// on_execution_finished to its handler and calls execute. The handler reads response,
// errorType and errorText, then releases the worker (release). One worker, one request.
//
// Every request carries an inactivity time-out: an exchange during which no byte moves for
// 30 s ends with an error, while a long transfer that keeps moving is never cut. The limit
// runs on VyrClock's limits, restarted by every byte either way, so that a test can hold it.
class HttpRequestWorker : public QObject
{
    Q_OBJECT

public:
    HttpRequestWorker(QObject *parent, const QString &id);

    // Builds and sends the request and returns at once; adjusts the record (see its header).
    void execute(HttpRequestParams *params);

    QString id() const { return m_id; }
    // 0 constructed, 1 request handed to the network, 2 reply finished.
    int state() const { return m_state; }
    void setState(int state) { m_state = state; }

    // The SSL protocol of group "Cloud"'s "sslProtocol" setting; values below the
    // framework's default TLS version are ignored with a warning.
    static QSsl::SslProtocol sslProtocol();

    // One attribute of a Content-Disposition line: name="plain" and, when the value needs
    // it, the RFC 5987 form name*=utf-8''%XX... after it.
    static QString encodeFileName(const QString &attributeName, const QString &value);

    // Results, valid once on_execution_finished was emitted.
    QByteArray response;
    QNetworkReply::NetworkError errorType = QNetworkReply::NoError;
    QString errorText;
    // The HTTP status of the reply (0 when no reply came) and, after an error status, the body
    // that came with it: the platform's own words about a refusal.
    int httpStatus = 0;
    QByteArray errorBody;
    // How a failed exchange ended: the whole request had left (its body was sent to the end),
    // the inactivity time-out ended it, the platform's certificate was refused.
    bool requestSent = false;
    bool timedOut = false;
    bool certificateRefused = false;

    // Deletes the worker once its handler has returned, at the next round of event
    // processing, whichever loop runs it. A deleteLater() made while a reply is handled in a
    // processEvents() before the main loop would wait for the end of the program.
    void release();

    // The idle time after which an exchange is abandoned, before VyrClock's delay scale.
    static constexpr int kInactivityTimeoutMs = 30000;

    // The most a reply may bring, checked while it arrives: a longer one is cut off and ends
    // with UnknownContentError. A platform JSON reply (a sign's day lists and tasks) stays
    // far below the default; a ping or a report answer is a few lines.
    static constexpr qint64 kMaxJsonReplyBytes = 8 * 1024 * 1024;
    static constexpr qint64 kMaxShortReplyBytes = 64 * 1024;
    void setMaximumReplyBytes(qint64 bytes) { m_maxReplyBytes = bytes; }
    // How much of a body a log line shows.
    static constexpr int kLoggedBodyBytes = 300;

signals:
    void on_execution_finished(HttpRequestWorker *worker);

private slots:
    void on_manager_finished(QNetworkReply *reply);
    void provideAuthentication(QNetworkReply *reply, QAuthenticator *ator);
    void printSslError(QNetworkReply *reply, QList<QSslError> rgList);

private:
    QByteArray buildMultipartBody(HttpRequestParams *params, const QString &boundary) const;
    void watchReplySize(QNetworkReply *reply);
    void watchActivity(QNetworkReply *reply);
    void restartInactivityLimit();
    void inactivityLimitReached();

    QString m_id;
    int m_state = 0;
    QNetworkAccessManager *m_manager = nullptr;
    qint64 m_maxReplyBytes = kMaxJsonReplyBytes;
    bool m_replyTooLarge = false;
    QNetworkReply *m_reply = nullptr; // the reply in progress, null once finished
    QTimer m_inactivityLimit;
    bool m_inactive = false;
};
