#include "foldercompressor.h"
#include "savefile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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
    QFileInfoList entries =
        QDir(folder).entryInfoList(kind | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QString lowerA = a.fileName().toLower();
        const QString lowerB = b.fileName().toLower();
        return lowerA != lowerB ? lowerA < lowerB : a.fileName() < b.fileName();
    });
    return entries;
}

quint32 bigEndian32(const QByteArray &bytes)
{
    return (quint32(uchar(bytes[0])) << 24) | (quint32(uchar(bytes[1])) << 16) | (quint32(uchar(bytes[2])) << 8)
           | quint32(uchar(bytes[3]));
}

QString fromUtf16BigEndian(const QByteArray &bytes)
{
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
    ok = m_file.flush() && ok;
    m_file.close();
    if (!ok)
        qWarning() << "Archive" << archivePath << "of" << sourceFolder << "is incomplete";
    return ok;
}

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

bool FolderCompressor::readLength(quint32 &length, quint32 limit)
{
    m_stream >> length;
    if (m_stream.status() != QDataStream::Ok) {
        qWarning() << "Archive" << m_file.fileName() << "is cut short";
        return false;
    }
    if (length == kNullLength)
        length = 0;
    if (length > limit) {
        qWarning() << "Archive" << m_file.fileName() << "declares" << length << "bytes, more than an entry may hold";
        return false;
    }
    if (length > m_file.size() - m_file.pos()) {
        qWarning() << "Archive" << m_file.fileName() << "is cut short";
        return false;
    }
    return true;
}

bool FolderCompressor::readEntry(QString &path, QByteArray &content)
{
    quint32 pathBytes = 0;
    if (!readLength(pathBytes, kMaxPathBytes))
        return false;
    if (pathBytes % 2 != 0) {
        qWarning() << "Archive" << m_file.fileName() << "holds a damaged entry path";
        return false;
    }
    QByteArray pathData(int(pathBytes), Qt::Uninitialized);
    if (m_stream.readRawData(pathData.data(), int(pathBytes)) != int(pathBytes))
        return false;
    path = fromUtf16BigEndian(pathData);

    quint32 blockBytes = 0;
    if (!readLength(blockBytes, kMaxFileBytes))
        return false;
    QByteArray block(int(blockBytes), Qt::Uninitialized);
    if (m_stream.readRawData(block.data(), int(blockBytes)) != int(blockBytes))
        return false;
    // The block starts with the size of the content; an empty file is those 4 zero bytes alone.
    const quint32 declared = blockBytes >= 4 ? bigEndian32(block) : 0;
    if (declared > kMaxFileBytes || declared > (blockBytes - 4) * kMaxDeflateRatio + kDeflateSlack) {
        qWarning() << "Archive" << m_file.fileName() << "entry" << path << "declares" << declared
                   << "bytes of content, more than its block can hold";
        return false;
    }
    const bool emptyFile = blockBytes == 4 && declared == 0;
    content = emptyFile || blockBytes < 4 ? QByteArray() : qUncompress(block);
    if (blockBytes < 4 || (declared == 0 && !emptyFile) || quint32(content.size()) != declared) {
        qWarning() << "Archive" << m_file.fileName() << "entry" << path << "does not decompress";
        return false;
    }
    return true;
}

bool FolderCompressor::decompressFolder(const QString &archivePath, const QString &destinationFolder)
{
    if (!QFileInfo::exists(archivePath))
        return false;
    if (!QDir().mkpath(destinationFolder))
        return false;
    m_file.setFileName(archivePath);
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_stream.setDevice(&m_file);
    m_stream.resetStatus();

    QString root = QDir::cleanPath(QDir(destinationFolder).absolutePath());
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    bool ok = true;
    while (ok && !m_stream.atEnd()) {
        QString path;
        QByteArray content;
        if (!readEntry(path, content)) {
            ok = false;
            break;
        }
        const QString target = QDir::cleanPath(root + QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
        if (!target.startsWith(root) || target.size() == root.size()) {
            qWarning() << "Archive" << archivePath << "entry" << path << "leaves" << destinationFolder << "- refused";
            ok = false;
            break;
        }
        QDir().mkpath(QFileInfo(target).path());
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !commitSaveFile(out)) {
            qWarning() << "Cannot write" << target << out.errorString();
            ok = false;
        }
    }
    m_stream.setDevice(nullptr);
    m_file.close();
    return ok;
}
