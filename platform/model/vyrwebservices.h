#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class FileDownloader;

// One software-update check against the platform: the revision request, the comparison
// with the running version, the installer download and its SHA-1 verification. The
// caller starts a step, waits until `done`, then reads the fields. One object per check.
class VyrWebServices : public QObject
{
    Q_OBJECT

public:
    explicit VyrWebServices(QObject *parent = nullptr);

    // Asks the built-in platform base (never the "apiServer" override) for the newest
    // version; checkVersion() reads the reply. Always true.
    bool requestRevision(QString currentRevision);
    // Downloads the installer into the installer file of the log folder, whatever the
    // address's last segment says; checkDownload() verifies it. Always true.
    bool download(QUrl url, QString signature);
    // Reads the body of a revision reply into upToDate, revision, homepage, repositoryUrl,
    // signature and installerSize.
    void readRevisionReply(const QByteArray &bytes);
    // The current step's progress in percent (0 while the total is unknown).
    float progress() const;

    // 1 when a is newer, -1 when b is newer, 0 when equal; the shorter text is padded
    // with "0" parts and a part that is not a number counts as 0 (5.58 = 5.58.0, 5.6 < 5.58).
    static int compareVersions(QString a, QString b);
    // The strict form: texts of different part counts are refused (0, critical log).
    static int compareRevision(QString a, QString b);
    // A text file of hexadecimal lines as bytes; other characters are skipped.
    static QByteArray readHexFile(QString path);

    // Inactivity limits of the two transfers, in production milliseconds.
    static constexpr int kRevisionTimeoutMs = 30000;
    static constexpr int kDownloadTimeoutMs = 60000;
    // The revision reply is one small JSON object; an installer is at most the size the
    // reply announces ("repository" "size", in bytes), or kMaxInstallerBytes when it
    // announces none. A transfer beyond is cut off and fails.
    static constexpr qint64 kMaxRevisionReplyBytes = 64 * 1024;
    static constexpr qint64 kMaxInstallerBytes = 512ll * 1024 * 1024;

    bool upToDate = false;
    bool verified = false;
    bool done = false;
    QString revision;
    QString localFile;
    QString signature;
    QUrl repositoryUrl;
    qint64 installerSize = 0; // announced by the revision reply; 0 when it gave none
    QString homepage;
    // Why the revision request failed (the framework's text); empty when a reply came.
    QString revisionFailure;

private slots:
    void checkVersion();
    void checkDownload();

private:
    FileDownloader *downloader = nullptr;
};
