/*
 * Runs an update check as two asynchronous steps, each a download whose completion signal leads to
 * a private slot. requestRevision() leads to checkVersion(), which reads the reply into the public
 * fields; download() leads to checkDownload(), which hashes the saved file and compares it with
 * the expected signature. The caller passes the address and signature to download() itself. Both
 * slots raise `done` as their last act, on failure too, so the result fields are settled once it
 * is true.
 */
#include "vyrwebservices.h"

#include "app/core/apppaths.h"
#include "filedownloader.h"
#include "jsoncodec.h"
#include "platformaddress.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QTextStream>
#include <QVariantMap>

VyrWebServices::VyrWebServices(QObject *parent) : QObject(parent) {}

bool VyrWebServices::requestRevision(QString currentRevision)
{
    // Holds the running version until the reply is read, then the offered one if that is newer.
    revision = currentRevision;
    installerSize = 0;
    const QString url = PlatformAddress::requestUrl(QStringLiteral("revision"));
    qDebug() << "Checking for revision update : url=" << url;
    // Each step keeps its downloader until the check ends.
    downloader = new FileDownloader(QUrl(url), QString(), this, kRevisionTimeoutMs, kMaxRevisionReplyBytes);
    connect(downloader, &FileDownloader::downloaded, this, &VyrWebServices::checkVersion);
    return true;
}

void VyrWebServices::checkVersion()
{
    // Set before the outcome is known, so a failed request reads as "no update" to a caller that
    // looks at this field alone.
    upToDate = true;
    if (!downloader->succeeded()) {
        // A failed or timed-out request offers nothing, whatever body came with it.
        revisionFailure = downloader->errorText();
        qWarning() << "Revision request failed - no update:" << revisionFailure;
        done = true;
        return;
    }
    readRevisionReply(downloader->downloadedData());
    done = true;
}

void VyrWebServices::readRevisionReply(const QByteArray &bytes)
{
    upToDate = true;
    // Reading stops at the first zero byte, or at the array's size when there is none.
    QString text = QString::fromLatin1(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));
    // A JSON object sent as a JSON string, with escaped quotes and slashes, reads as the object.
    text.remove(QLatin1Char('\\'));
    // With the backslashes gone, "{\"version\":\"5.6\"}" has become "{"version":"5.6"}", and
    // dropping the outer quotes leaves the object. A plain object starts and ends with braces and
    // passes unchanged.
    if (text.startsWith(QLatin1Char('"')))
        text.remove(0, 1);
    if (text.endsWith(QLatin1Char('"')))
        text.chop(1);
    qDebug() << "Json formatted string to parse" << text.left(300);
    bool ok = false;
    const QVariantMap reply = text.isEmpty() ? QVariantMap() : JsonCodec::parse(text, ok).toMap();
    qDebug() << JsonCodec::serializeToString(reply);

    const QString version = reply.value(QStringLiteral("version")).toString();
    qDebug() << "Revision available:" << version << "vs" << revision;
    homepage = reply.value(QStringLiteral("homepage")).toString();
    qDebug() << "Release notes home page" << homepage;

    // A reply without a version gives an empty text, which counts as 0: 5.58 against it compares
    // as 1, so no update is offered. Unless the result is -1, the address, signature and size keep
    // their earlier values.
    if (compareVersions(revision, version) == -1) {
        upToDate = false;
        revision = version;
        const QVariantMap repository = reply.value(QStringLiteral("repository")).toMap();
        repositoryUrl = QUrl(repository.value(QStringLiteral("url")).toString(), QUrl::TolerantMode);
        signature = repository.value(QStringLiteral("signature")).toString();
        const qint64 size = repository.value(QStringLiteral("size")).toLongLong();
        // A missing, negative or too large size becomes 0, which makes download() fall back to
        // kMaxInstallerBytes.
        installerSize = size > 0 && size <= kMaxInstallerBytes ? size : 0;
        qDebug() << "Updated needed : URL=" << repositoryUrl.toString() << "Revision=" << revision << "SHA1"
                 << signature;
    }
}

bool VyrWebServices::download(QUrl url, QString expectedSignature)
{
    // The revision step left this true; it has to drop before the caller waits for the download.
    done = false;
    signature = expectedSignature;
    qDebug() << "local URL" << url.toString(QUrl::RemoveScheme);
    // Never the address's last segment: the server would choose which file of the log
    // folder is written (log.txt among them), or name the folder itself.
    localFile = QORV_INSTALLERFILE();
    qDebug() << "Downloading FileName=" << localFile;
    const qint64 limit = installerSize > 0 ? installerSize : kMaxInstallerBytes;
    downloader = new FileDownloader(url, localFile, this, kDownloadTimeoutMs, limit);
    // The slot reads the member `downloader`, not the signal's sender, so one step must have ended
    // before another is started.
    connect(downloader, &FileDownloader::downloaded, this, &VyrWebServices::checkDownload);
    return true;
}

void VyrWebServices::checkDownload()
{
    qDebug() << "Checking Download integrity";
    // Stays false on every path but a matching digest: failed transfer, unreadable file, read
    // error or mismatch.
    verified = false;
    qDebug() << "Current downloaded file" << localFile;
    QFile file(localFile);
    if (!downloader->succeeded()) {
        qWarning() << "Download of" << localFile << "failed";
    } else if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Cannot open" << localFile;
    } else {
        qDebug() << "Computing SHA1" << file.fileName();
        QCryptographicHash hash(QCryptographicHash::Sha1);
        // A read that breaks off would give the digest of a partial file, so both the result of
        // addData() and the file's error state are checked before the digest counts.
        const bool read = hash.addData(&file) && file.error() == QFileDevice::NoError;
        const QByteArray digest = hash.result().toHex();
        qDebug() << "Downloaded file signature=" << digest;
        // Upper case on both sides makes the comparison independent of how the hexadecimal letters
        // were written. An empty signature cannot match, as the digest has 40 characters.
        if (read && QString::fromLatin1(digest).toUpper() == signature.toUpper()) {
            qDebug() << "Download integrity [Ok]";
            verified = true;
        } else {
            qDebug() << "Download integrity" << signature << "!=" << digest << "[Failed]";
        }
        file.close();
    }
    done = true;
}

float VyrWebServices::progress() const
{
    // No downloader exists before the first step. Starting the second step replaces it, so the
    // value then tells of the installer alone.
    return downloader ? downloader->progress() : 0.0f;
}

int VyrWebServices::compareVersions(QString a, QString b)
{
    QStringList left = a.split(QLatin1Char('.'));
    QStringList right = b.split(QLatin1Char('.'));
    // For 5.6 against 5.58.1 the left side becomes 5.6.0; the first parts are equal, then 6 < 58
    // decides and the result is -1. At most one of the two loops runs.
    while (left.size() < right.size())
        left << QStringLiteral("0");
    while (right.size() < left.size())
        right << QStringLiteral("0");
    qDebug() << "Comparing" << left << "vs" << right;
    for (int i = 0; i < left.size(); ++i) {
        // Parts compare as numbers, not as text, so 10 ranks above 9.
        const int x = left.at(i).toInt();
        const int y = right.at(i).toInt();
        if (x != y)
            return x > y ? 1 : -1;
    }
    return 0;
}

int VyrWebServices::compareRevision(QString a, QString b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    if (left.size() != right.size()) {
        qCritical() << "Revision size mismatch between" << a << "and" << b << "abort";
        // The same value as for equal revisions: 5.58 against 6.0.1 gives 0, and the log alone
        // tells the two cases apart.
        return 0;
    }
    for (int i = 0; i < left.size(); ++i) {
        const int x = left.at(i).toInt();
        const int y = right.at(i).toInt();
        if (x != y) {
            qDebug() << "compareRevision" << a << (x > y ? ">" : "<") << b;
            return x > y ? 1 : -1;
        }
    }
    qDebug() << "compareRevision" << a << "=" << b;
    return 0;
}

QByteArray VyrWebServices::readHexFile(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical() << "File open error" << file.errorString();
        // An empty array also comes from a file without hexadecimal digits, so the caller cannot
        // tell an open error from the result.
        return QByteArray();
    }
    QTextStream in(&file);
    QString digits;
    // Lines are joined before decoding, so a byte whose two digits fall on either side of a line
    // break is still read as one: "4" then "1" gives 0x41.
    while (!in.atEnd())
        digits += in.readLine();
    const QByteArray bytes = QByteArray::fromHex(digits.toLatin1()); // skips other characters
    qDebug().noquote() << "Final buffer : size=" << bytes.size() << "[" << bytes.toHex(' ') << "]";
    return bytes;
}
