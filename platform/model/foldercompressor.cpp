/*
 * Packs a folder tree into one archive file and unpacks such an archive again. An archive is a
 * plain run of entries, each a path followed by a qCompress block, with no header or index, so it
 * ends where the file ends. Packing recurses through the tree and writes entries as it goes.
 * Unpacking makes two passes over the same open file: the first checks framing and sizes, the
 * second inflates and saves, and files saved before a failure are removed again. Both directions
 * share one member file and stream, so an object handles one archive at a time.
 */
#include "foldercompressor.h"
#include "savefile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

#include <algorithm>

namespace {

// The data stream's marker of a null string or byte array.
const quint32 kNullLength = 0xFFFFFFFF;
// Deflate cannot expand data more than about 1032 times: a block that declares more
// content than that is damaged, and is refused before its content is allocated.
const quint64 kMaxDeflateRatio = 1032;
const quint64 kDeflateSlack = 1024;

// Plain folders or files of one folder, in case-insensitive name order.
QFileInfoList sortedEntries(const QString &folder, QDir::Filters kind)
{
    // NoSymLinks keeps linked folders out, so the recursion in compress() cannot loop through a
    // link back to a parent.
    QFileInfoList entries =
        QDir(folder).entryInfoList(kind | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QString lowerA = a.fileName().toLower();
        const QString lowerB = b.fileName().toLower();
        // Names that differ only in case are equal in lower case, so the original spelling
        // decides: A.txt comes before a.txt, whatever order the file system lists them in.
        return lowerA != lowerB ? lowerA < lowerB : a.fileName() < b.fileName();
    });
    return entries;
}

quint32 bigEndian32(const QByteArray &bytes)
{
    // The cast to uchar stops a byte of 0x80 or more from being sign-extended into the higher
    // bytes. The bytes 00 00 01 00 give 256; the caller must pass at least four.
    return (quint32(uchar(bytes[0])) << 24) | (quint32(uchar(bytes[1])) << 16) | (quint32(uchar(bytes[2])) << 8)
           | quint32(uchar(bytes[3]));
}

// Inflates the zlib stream of a block into exactly the size the block declares. The output
// buffer never grows: a stream that would give one byte more, or that ends short of the
// size, is refused, so a block that lies about its size costs no more memory than it
// declares.
bool inflateDeclared(const char *stream, quint32 streamBytes, quint32 declared, QByteArray &content)
{
    content = QByteArray(int(declared), Qt::Uninitialized);
    z_stream zs = {};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(stream));
    zs.avail_in = streamBytes;
    zs.next_out = reinterpret_cast<Bytef *>(content.data());
    zs.avail_out = declared;
    int result = Z_OK;
    // Ends when the buffer is full, the stream ends or inflate reports an error. Input that runs
    // out early shows as Z_BUF_ERROR, because no further progress is possible.
    while (result == Z_OK && zs.avail_out > 0)
        result = inflate(&zs, Z_NO_FLUSH);
    if (result == Z_OK || result == Z_BUF_ERROR) {
        // The declared size is filled: the stream may still end here (its check value left),
        // or it has more to give than it declared.
        Bytef beyond = 0;
        // With 10 bytes declared and 11 in the stream, the eleventh lands here, avail_out drops to
        // 0 and the block is refused. A stream of the declared size reads its check value and
        // returns Z_STREAM_END with this byte unused.
        zs.next_out = &beyond;
        zs.avail_out = 1;
        result = inflate(&zs, Z_NO_FLUSH);
        if (zs.avail_out == 0)
            result = Z_BUF_ERROR;
    }
    // Z_STREAM_END alone is not enough: a stream that ends properly after 8 of 10 declared bytes
    // returns it too, and would leave uninitialized bytes at the end of content.
    const bool whole = result == Z_STREAM_END && zs.total_out == declared;
    inflateEnd(&zs);
    if (!whole)
        content.clear();
    return whole;
}

QString fromUtf16BigEndian(const QByteArray &bytes)
{
    // Joining high and low byte by hand gives the same text on any host byte order: 00 41 becomes
    // A. An odd last byte would be dropped; readHeader() refuses odd lengths before calling this.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i)
        text[i] = QChar(ushort((uchar(bytes[2 * i]) << 8) | uchar(bytes[2 * i + 1])));
    return text;
}

} // namespace

FolderCompressor::FolderCompressor(QObject *parent) : QObject(parent) {}

void FolderCompressor::setExcludedFiles(const QStringList &names)
{
    m_excludedFiles = names;
}

QStringList FolderCompressor::excludedFiles() const
{
    return m_excludedFiles;
}

// Compares the bare file name, not the path, so a listed name is skipped in subfolders as well.
bool FolderCompressor::isExcluded(const QString &fileName) const
{
    return !m_excludedFiles.isEmpty() && m_excludedFiles.contains(fileName, Qt::CaseSensitive);
}

bool FolderCompressor::compressFolder(const QString &sourceFolder, const QString &archivePath)
{
    if (!QFileInfo(sourceFolder).isDir())
        return false;
    m_file.setFileName(archivePath);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    m_stream.setDevice(&m_file);
    m_stream.resetStatus();
    bool ok = compress(sourceFolder, QString());
    m_stream.setDevice(nullptr);
    // flush() stands first so that it runs even after a failed compress(). It also brings out
    // errors of buffered writes, which close() would not return.
    ok = m_file.flush() && ok;
    m_file.close();
    if (!ok)
        qWarning() << "Archive" << archivePath << "of" << sourceFolder << "is incomplete";
    return ok;
}

// Handles subfolders before the folder's own files. The prefix is the path relative to the source:
// sub/x.txt is reached with the prefix "/sub" and stored as "/sub/x.txt". Entries are written for
// files alone, so an empty folder leaves no trace.
bool FolderCompressor::compress(const QString &folder, const QString &prefix)
{
    if (!QFileInfo(folder).isDir())
        return false;
    const QString absolute = QDir(folder).absolutePath();
    const QFileInfoList folders = sortedEntries(folder, QDir::Dirs);
    for (const QFileInfo &sub : folders) {
        if (!compress(absolute + QLatin1Char('/') + sub.fileName(), prefix + QLatin1Char('/') + sub.fileName()))
            return false;
    }
    const QFileInfoList files = sortedEntries(folder, QDir::Files);
    for (const QFileInfo &info : files) {
        const QString name = info.fileName();
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "Cannot read" << file.fileName() << file.errorString();
            return false;
        }
        if (isExcluded(name)) {
            qDebug() << "File :" << name << " excluded";
            continue;
        }
        qDebug() << "File :" << name << " added";
        if (file.size() > kMaxFileBytes) {
            qWarning() << "Cannot archive" << file.fileName() << "of" << file.size() << "bytes";
            return false;
        }
        const QByteArray content = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            qWarning() << "Cannot read" << file.fileName() << file.errorString();
            return false;
        }
        const QByteArray block = qCompress(content);
        // Content that does not compress grows slightly, so a file just under the limit can give a
        // block above it, which readHeader() would refuse on unpacking. An empty file is no
        // problem here: its block is 4 bytes long.
        if (block.isEmpty() || quint32(block.size()) > kMaxFileBytes) {
            qWarning() << "Cannot compress" << file.fileName();
            return false;
        }
        m_stream << QString(prefix + QLatin1Char('/') + name) << block;
        if (m_stream.status() != QDataStream::Ok) {
            qWarning() << "Cannot write the archive" << m_file.fileName() << m_file.errorString();
            return false;
        }
    }
    return true;
}

bool FolderCompressor::fail(Failure failure)
{
    m_failure = failure;
    return false;
}

bool FolderCompressor::readLength(quint32 &length, quint32 limit)
{
    m_stream >> length;
    if (m_stream.status() != QDataStream::Ok) {
        qWarning() << "Archive" << m_file.fileName() << "is cut short";
        return fail(Failure::Damaged);
    }
    // Must come before the limit check: the marker is the largest 32-bit value and would be
    // refused as too long.
    if (length == kNullLength)
        length = 0;
    if (length > limit) {
        qWarning() << "Archive" << m_file.fileName() << "declares" << length << "bytes, more than an entry may hold";
        return fail(Failure::Damaged);
    }
    // Both length checks run before the caller allocates, so a damaged length is refused instead
    // of being requested as memory.
    if (length > m_file.size() - m_file.pos()) {
        qWarning() << "Archive" << m_file.fileName() << "is cut short";
        return fail(Failure::Damaged);
    }
    return true;
}

// The path and the block's length and declared content size; the stream is left at the
// start of the block.
bool FolderCompressor::readHeader(EntryHeader &header)
{
    quint32 pathBytes = 0;
    if (!readLength(pathBytes, kMaxPathBytes))
        return false;
    if (pathBytes % 2 != 0) {
        qWarning() << "Archive" << m_file.fileName() << "holds a damaged entry path";
        return fail(Failure::Damaged);
    }
    QByteArray pathData(int(pathBytes), Qt::Uninitialized);
    if (m_stream.readRawData(pathData.data(), int(pathBytes)) != int(pathBytes))
        return fail(Failure::Damaged);
    header.path = fromUtf16BigEndian(pathData);
    if (!readLength(header.blockBytes, kMaxFileBytes))
        return false;
    header.declared = 0;
    if (header.blockBytes >= 4) {
        QByteArray size(4, Qt::Uninitialized);
        // Peeking leaves the position at the start of the block: checkArchive() skips the whole
        // block from there, and readEntry() reads it from there, size included.
        if (m_file.peek(size.data(), 4) != 4)
            return fail(Failure::Damaged);
        header.declared = bigEndian32(size);
    }
    return true;
}

QString FolderCompressor::targetPath(const QString &root, const QString &entryPath) const
{
    // Cleaning resolves ".." before the prefix test. With the root /data/out/, "/sub/x.txt" gives
    // /data/out/sub/x.txt, while "/../x.txt" gives /data/x.txt and returns an empty string. The
    // size test catches an entry that resolves to the root itself when that is "/".
    const QString target = QDir::cleanPath(root + QString(entryPath).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!target.startsWith(root) || target.size() == root.size())
        return QString();
    return target;
}

// Walks every entry's framing without decompressing anything: damaged framing, a path
// leaving the destination, or more content than a sign's statistics folder holds refuses
// the archive before a single file is written.
bool FolderCompressor::checkArchive(const QString &root, int &entries)
{
    quint64 total = 0;
    entries = 0;
    while (!m_stream.atEnd()) {
        EntryHeader header;
        if (!readHeader(header))
            return false;
        if (++entries > kMaxEntries) {
            qWarning() << "Archive" << m_file.fileName() << "holds more than" << kMaxEntries
                       << "files, more than a statistics folder - refused";
            return fail(Failure::TooLarge);
        }
        if (targetPath(root, header.path).isEmpty()) {
            qWarning() << "Archive" << m_file.fileName() << "entry" << header.path << "leaves the destination - refused";
            return fail(Failure::Unsafe);
        }
        const quint64 packed = header.blockBytes >= 4 ? header.blockBytes - 4 : 0;
        // This bound is what deflate can reach at all, so exceeding it means damage; the next one
        // is what the program accepts, and reports TooLarge. For 10 compressed bytes the limit
        // here is 10 * 1032 + 1024 = 11344. The 64-bit packed keeps the product from wrapping.
        if (header.declared > kMaxFileBytes || header.declared > packed * kMaxDeflateRatio + kDeflateSlack) {
            qWarning() << "Archive" << m_file.fileName() << "entry" << header.path << "declares" << header.declared
                       << "bytes of content, more than its block can hold";
            return fail(Failure::Damaged);
        }
        if (header.declared > kMaxEntryBytes || header.declared > packed * kMaxEntryRatio + kRatioSlackBytes) {
            qWarning() << "Archive" << m_file.fileName() << "entry" << header.path << "declares" << header.declared
                       << "bytes of content from" << packed << "compressed bytes, beyond a statistics file - refused";
            return fail(Failure::TooLarge);
        }
        total += header.declared;
        if (total > kMaxArchiveBytes) {
            qWarning() << "Archive" << m_file.fileName() << "declares more than" << kMaxArchiveBytes
                       << "bytes of content, more than a statistics folder - refused";
            return fail(Failure::TooLarge);
        }
        if (!m_file.seek(m_file.pos() + header.blockBytes))
            return fail(Failure::Damaged);
        m_stream.resetStatus();
    }
    return true;
}

bool FolderCompressor::readEntry(QString &path, QByteArray &content)
{
    EntryHeader header;
    if (!readHeader(header))
        return false;
    path = header.path;
    const quint32 blockBytes = header.blockBytes;
    QByteArray block(int(blockBytes), Qt::Uninitialized);
    if (m_stream.readRawData(block.data(), int(blockBytes)) != int(blockBytes))
        return fail(Failure::Damaged);
    // The block starts with the size of the content; an empty file is those 4 zero bytes alone.
    const quint32 declared = header.declared;
    const bool emptyFile = blockBytes == 4 && declared == 0;
    content.clear();
    // Three cases are refused: a block too short for its size field, one that declares 0 bytes but
    // carries a stream, and one whose stream does not match its size. A null block arrives with
    // length 0 and falls under the first.
    if (blockBytes < 4 || (declared == 0 && !emptyFile)
        || (!emptyFile && !inflateDeclared(block.constData() + 4, blockBytes - 4, declared, content))) {
        qWarning() << "Archive" << m_file.fileName() << "entry" << path << "does not decompress to the"
                   << declared << "bytes it declares";
        return fail(Failure::Damaged);
    }
    return true;
}

bool FolderCompressor::decompressFolder(const QString &archivePath, const QString &destinationFolder)
{
    m_failure = Failure::None;
    if (!QFileInfo::exists(archivePath))
        return fail(Failure::Missing);
    if (!QDir().mkpath(destinationFolder))
        return fail(Failure::Unwritable);
    m_file.setFileName(archivePath);
    if (!m_file.open(QIODevice::ReadOnly))
        return fail(Failure::Missing);
    m_stream.setDevice(&m_file);
    m_stream.resetStatus();

    QString root = QDir::cleanPath(QDir(destinationFolder).absolutePath());
    // The closing slash makes the prefix test in targetPath() stop at a folder boundary. Without
    // it, /data/out would also match /data/out-old.
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    int entries = 0;
    bool ok = checkArchive(root, entries);
    if (ok) {
        // The first pass left the file at its end. The second starts over with the entry count
        // known, so three files report 0, 1, 2 and 3 of 3.
        ok = m_file.seek(0);
        m_stream.resetStatus();
        emit unpackProgress(0, entries);
    }
    QStringList written;
    while (ok && !m_stream.atEnd()) {
        QString path;
        QByteArray content;
        if (!readEntry(path, content)) {
            ok = false;
            break;
        }
        const QString target = targetPath(root, path);
        // The result is not checked here: if the folder is missing, opening the file below fails
        // and ends the loop as Unwritable.
        QDir().mkpath(QFileInfo(target).path());
        // QSaveFile writes to a temporary file until the commit, so a failed entry leaves no
        // partial target behind and need not be listed in written.
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !commitSaveFile(out)) {
            qWarning() << "Cannot write" << target << out.errorString();
            ok = fail(Failure::Unwritable);
        } else {
            written << target;
            emit unpackProgress(written.size(), entries);
        }
    }
    m_stream.setDevice(nullptr);
    m_file.close();
    if (!ok) {
        // Removes the files this run has saved; folders made on the way stay.
        for (const QString &file : qAsConst(written))
            QFile::remove(file);
        if (!written.isEmpty())
            qWarning() << "Archive" << archivePath << "refused:" << written.size() << "unpacked files removed";
    }
    return ok;
}
