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

    // False when the archive is missing, damaged or cut short, or an entry cannot be written
    // or would land outside the destination; files written until then stay.
    bool decompressFolder(const QString &archivePath, const QString &destinationFolder);

    // Bounds on what one entry may declare, checked before anything is allocated.
    static constexpr quint32 kMaxPathBytes = 2 * 4096;
    static constexpr quint32 kMaxFileBytes = 512u * 1024 * 1024;

private:
    bool compress(const QString &folder, const QString &prefix);
    bool readEntry(QString &path, QByteArray &content);
    bool readLength(quint32 &length, quint32 limit);

    QFile m_file;
    QDataStream m_stream;
    QStringList m_excludedFiles;
};
