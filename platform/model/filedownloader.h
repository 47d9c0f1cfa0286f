#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

class QAuthenticator;

// One GET, started at construction. Without a local file name the body stays in memory
// (downloadedData()); with one it is streamed into that file as it arrives, so a large
// package is never held whole. downloaded() is emitted once when the transfer has ended,
// whether it succeeded or not: the receiver judges the result (succeeded(), the data, the
// file). An https URL is fetched with TLS 1.3 or later and certificate verification on.
// Authentication: as the request worker's, with the platform's own hosts only.
//
// With an inactivity limit above 0, a transfer during which no byte moves for that long
// (production milliseconds, through VyrClock's limits) ends as a failure; 0 waits forever.
// With a size limit above 0, a reply that announces or brings more bytes is cut off and
// ends as a failure (UnknownContentError), keeping nothing in memory.
class FileDownloader : public QObject
{
    Q_OBJECT

public:
    FileDownloader(QUrl url, QString localFileName, QObject *parent, int inactivityTimeoutMs = 0,
                   qint64 maximumBytes = 0);
    ~FileDownloader() override;

    QByteArray downloadedData() const { return m_DownloadedData; }
    // Received bytes in percent of the announced total; 0 while the total is unknown.
    float progress() const;
    // Once downloaded() was emitted: the reply ended without a network error and every
    // received byte reached the local file (file mode).
    bool succeeded() const { return m_ended && m_error == QNetworkReply::NoError && !m_writeFailed; }
    // The reply went beyond the size limit.
    bool tooLarge() const { return m_tooLarge; }
    bool isFinished() const { return m_ended; }
    QNetworkReply::NetworkError error() const { return m_error; }
    // The framework's text of the error; empty without one.
    QString errorText() const { return m_errorText; }

signals:
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply *pReply);
    void printSslError(QNetworkReply *reply, QList<QSslError> rgList);
    void provideAuthentication(QNetworkReply *reply, QAuthenticator *authenticator);
    void updateProgress(qint64 read, qint64 total);

private:
    bool isFileMode() const { return !localFileName.isEmpty(); }
    void moveToFile(QNetworkReply *reply);
    bool beyondLimit(qint64 received) const;
    void restartInactivityLimit();
    void inactivityLimitReached();

    QNetworkAccessManager m_WebCtrl;
    QByteArray m_DownloadedData;
    QNetworkReply *m_reply = nullptr;
    QString localFileName;
    QFile file;
    qint64 bytesReceived = 0;
    qint64 bytesTotal = 0;
    QNetworkReply::NetworkError m_error = QNetworkReply::NoError;
    QString m_errorText;
    bool m_writeFailed = false;
    bool m_ended = false;
    qint64 m_maximumBytes = 0;
    bool m_tooLarge = false;
    int m_inactivityTimeoutMs = 0;
    QTimer m_inactivityLimit;
};
