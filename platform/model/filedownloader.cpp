#include "filedownloader.h"

#include "app/core/clock.h"
#include "platformauthentication.h"

#include <QAuthenticator>
#include <QDebug>
#include <QMetaEnum>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace {

const char kCompletionLog[] = "void FileDownloader::fileDownloaded(QNetworkReply*)";

QString errorName(QNetworkReply::NetworkError error)
{
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

} // namespace

FileDownloader::FileDownloader(QUrl url, QString localFileName, QObject *parent, int inactivityTimeoutMs,
                               qint64 maximumBytes)
    : QObject(parent), localFileName(std::move(localFileName)), m_maximumBytes(maximumBytes),
      m_inactivityTimeoutMs(inactivityTimeoutMs)
{
    connect(&m_WebCtrl, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    connect(&m_WebCtrl, &QNetworkAccessManager::authenticationRequired, this, &FileDownloader::provideAuthentication);

    QNetworkRequest request(url);
    if (url.toString().startsWith(QLatin1String("https"))) {
        qDebug() << "secured url - need to specify ssl level";
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setProtocol(QSsl::TlsV1_3OrLater);
        request.setSslConfiguration(ssl);
        connect(&m_WebCtrl, &QNetworkAccessManager::sslErrors, this, &FileDownloader::printSslError);
    }
    connect(&m_inactivityLimit, &QTimer::timeout, this, &FileDownloader::inactivityLimitReached);
    // The installer's address comes from a reply: it gets credentials only if it is a platform
    // host that asked for them.
    PlatformAuthentication::prepare(request);

    m_reply = m_WebCtrl.get(request);
    restartInactivityLimit();
    connect(m_reply, &QNetworkReply::downloadProgress, this, &FileDownloader::updateProgress);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        restartInactivityLimit();
        if (m_reply && !m_tooLarge && beyondLimit(0)) {
            m_tooLarge = true;
            qWarning() << "Download of" << m_reply->url().host() << "announces more than" << m_maximumBytes
                       << "bytes - cut off";
            m_reply->abort();
        }
    });
}

bool FileDownloader::beyondLimit(qint64 received) const
{
    if (m_maximumBytes <= 0 || !m_reply)
        return false;
    return received > m_maximumBytes
           || m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_maximumBytes;
}

// The limit goes through the clock's seam, so that a test can hold it until its peer holds
// the transfer; the framework's own transfer time-out could not be held.
void FileDownloader::restartInactivityLimit()
{
    if (m_inactivityTimeoutMs > 0 && !m_ended)
        VyrClock::startLimit(m_inactivityLimit, m_inactivityTimeoutMs);
}

void FileDownloader::inactivityLimitReached()
{
    // A held limit may be fired after the transfer ended.
    if (!m_reply || m_ended)
        return;
    qWarning() << "Download of" << m_reply->url().host() << "silent for" << VyrClock::delay(m_inactivityTimeoutMs)
               << "ms - abandoned";
    m_reply->abort();
}

FileDownloader::~FileDownloader()
{
    // The manager outlives the other members: an unfinished reply it takes with it must not
    // reach the slots of a half-destroyed downloader.
    disconnect(&m_WebCtrl, nullptr, this, nullptr);
    if (m_reply)
        disconnect(m_reply, nullptr, this, nullptr);
    if (file.isOpen())
        file.close();
}

float FileDownloader::progress() const
{
    if (bytesTotal <= 0)
        return 0.0f;
    return float(bytesReceived) / float(bytesTotal) * 100.0f;
}

void FileDownloader::moveToFile(QNetworkReply *reply)
{
    if (m_writeFailed)
        return;
    const QByteArray bytes = reply->readAll();
    if (file.write(bytes) != bytes.size()) {
        // A file with a hole would pass for a shorter download: stop the transfer here.
        qCritical() << "Write error on" << localFileName << file.errorString();
        m_writeFailed = true;
        reply->abort();
    }
}

void FileDownloader::updateProgress(qint64 read, qint64 total)
{
    if (m_tooLarge)
        return;
    restartInactivityLimit();
    if (beyondLimit(read)) {
        m_tooLarge = true;
        qWarning() << "Download of" << m_reply->url().host() << "brings more than" << m_maximumBytes
                   << "bytes - cut off";
        m_reply->abort();
        return;
    }
    if (isFileMode() && !m_writeFailed) {
        if (!file.isOpen()) {
            bytesReceived = 0;
            bytesTotal = 0;
            file.setFileName(localFileName);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                qWarning() << "Cannot create" << localFileName << file.errorString() << "- bytes kept in memory";
        }
        if (file.isOpen())
            moveToFile(m_reply);
    }
    bytesReceived = read;
    bytesTotal = total;
}

void FileDownloader::fileDownloaded(QNetworkReply *pReply)
{
    m_inactivityLimit.stop();
    m_error = m_tooLarge ? QNetworkReply::UnknownContentError : pReply->error();
    if (m_tooLarge)
        m_errorText = QStringLiteral("Reply larger than %1 bytes").arg(m_maximumBytes);
    else if (m_error != QNetworkReply::NoError)
        m_errorText = pReply->errorString();
    qDebug() << kCompletionLog << "network reply status" << errorName(m_error);
    qDebug() << kCompletionLog << "network reply request URL" << pReply->request().url().toString();
    qDebug() << kCompletionLog << "network reply URL" << pReply->url().toString();

    // What the last progress notification left in the reply: the whole body in memory mode,
    // normally nothing in file mode, where it goes to the file as well.
    if (m_tooLarge) {
        m_DownloadedData.clear();
    } else if (file.isOpen()) {
        moveToFile(pReply);
        if (!file.flush()) {
            qCritical() << "Write error on" << localFileName << file.errorString();
            m_writeFailed = true;
        }
    } else {
        m_DownloadedData = pReply->readAll();
    }
    qDebug() << kCompletionLog << "Stored bytes" << m_DownloadedData.size();

    pReply->deleteLater();
    m_reply = nullptr;
    if (file.isOpen())
        file.close();
    m_ended = true;
    emit downloaded();
}

void FileDownloader::provideAuthentication(QNetworkReply *reply, QAuthenticator *authenticator)
{
    PlatformAuthentication::answerChallenge(reply, authenticator);
}

void FileDownloader::printSslError(QNetworkReply *reply, QList<QSslError> rgList)
{
    // A refused certificate must show in a default log.
    if (!reply) {
        qWarning() << "Empty reply - couldn't inspect anything ?";
        return;
    }
    for (const QSslError &error : rgList)
        qWarning() << "SSL error" << int(error.error()) << error.errorString();
    qWarning() << "SSL configuration protocol:" << int(reply->sslConfiguration().protocol());
}
