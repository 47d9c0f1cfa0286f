#pragma once

#include <QDataStream>
#include <QFile>
#include <QObject>
#include <QStringList>

// Packs a folder, with its sub-folders, into one statistics archive (".dbz1", also read as
// ".dbz") and unpacks it again. The archive is a headerless run of entries, each a data
// stream string (the path "/sub/file") followed by a data stream byte array (the qCompress
// block of the file's content); it ends where the file ends. Sub-folders come first, then
// the folder's own files, each group in case-insensitive name order; hidden entries,
// symbolic links and system entries are skipped. One object, one archive at a time.
class FolderCompressor : public QObject
{
    Q_OBJECT

public:
    explicit FolderCompressor(QObject *parent = nullptr);

    // File names left out at every depth (exact, case-sensitive match of the name alone).
    void setExcludedFiles(const QStringList &names);
    QStringList excludedFiles() const;
    bool isExcluded(const QString &fileName) const;

    // False when the folder is missing (no archive is made) or any file fails to be read
    // or written, at any depth; the entries written until then stay in the archive.
    bool compressFolder(const QString &sourceFolder, const QString &archivePath);

    // False when the archive is missing, damaged or cut short, holds more than a sign's
    // statistics folder can (see the limits below), or an entry cannot be written or would
    // land outside the destination. Every entry's framing, path and declared size is checked
    // before the first file is written; each block inflates into a buffer of the size it
    // declares and no more, and one that would pass that size, or ends short of it, is
    // refused there. An entry that fails to decompress removes the files this call wrote.
    bool decompressFolder(const QString &archivePath, const QString &destinationFolder);

    enum class Failure { None, Missing, Damaged, TooLarge, Unsafe, Unwritable };
    // Why the last decompressFolder() returned false.
    Failure failure() const { return m_failure; }

signals:
    // While decompressFolder() writes: once with 0 when the archive's framing passed its
    // checks, then after each file written, with the number of entries of the archive.
    void unpackProgress(int unpacked, int entries);

public:
    // Bounds on what one entry may declare, checked before anything is allocated.
    static constexpr quint32 kMaxPathBytes = 2 * 4096;
    static constexpr quint32 kMaxFileBytes = 512u * 1024 * 1024;

    // What an archive of a sign's statistics folder holds, checked on reading. A raw day file
    // keeps one day's answer twice (as text and as bytes): at most a few times the sign's
    // largest day buffer, far below kMaxEntryBytes. Recorded traffic compresses a few times,
    // never a hundredfold; only small files (headers, empty days) go beyond, within the slack.
    static constexpr quint32 kMaxEntryBytes = 64u * 1024 * 1024;
    static constexpr quint64 kMaxEntryRatio = 100;
    static constexpr quint64 kRatioSlackBytes = 1024 * 1024;
    // Decades of day files of a busy road.
    static constexpr quint64 kMaxArchiveBytes = 512ull * 1024 * 1024;
    static constexpr int kMaxEntries = 8192;

private:
    struct EntryHeader
    {
        QString path;
        quint32 blockBytes = 0;
        quint32 declared = 0; // content size the block announces
    };

    bool compress(const QString &folder, const QString &prefix);
    bool readHeader(EntryHeader &header);
    bool checkArchive(const QString &root, int &entries);
    bool readEntry(QString &path, QByteArray &content);
    bool readLength(quint32 &length, quint32 limit);
    QString targetPath(const QString &root, const QString &entryPath) const;
    bool fail(Failure failure);

    QFile m_file;
    QDataStream m_stream;
    QStringList m_excludedFiles;
    Failure m_failure = Failure::None;
};
