/*
 * Checks FolderCompressor in both directions, against archives it wrote and against archives built
 * here by hand. An archive has no header: it is a run of entries, each a QDataStream string for
 * the path and a byte array for the qCompress block, so pieces made by archiveOf can be joined
 * with + into a longer or a broken archive. The small helpers write and read files and entries
 * without the class under test, which keeps the expected values independent of it. Refusals are
 * checked three ways: the logged reason, the failure() value and an empty destination. Each test
 * works in its own temporary folder.
 */
#include "app/core/apppaths.h"
#include "messagecapture.h"
#include "peakmemory.h"
#include "platform/model/foldercompressor.h"
#include "testmain.h"

#include <QDataStream>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

using Entry = QPair<QString, QByteArray>; // archive path, compressed block

// Creates the parent folders and replaces an existing file. Empty content also succeeds, since
// write() then returns 0, which is the size asked for.
bool writeBytes(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that is missing or cannot be opened reads as empty, so a test that expects an empty file
// has to check its existence as well.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files of a tree, relative path to content.
bool writeTree(const QString &root, const QMap<QString, QByteArray> &files)
{
    // Folders come from the keys: "z/c.bin" makes writeBytes create "z" first. The first failure
    // ends the loop and leaves the earlier files in place.
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!writeBytes(root + '/' + it.key(), it.value()))
            return false;
    }
    return true;
}

// The entries of an archive, read with a plain data stream.
QList<Entry> archiveEntries(const QString &archivePath)
{
    // An archive that cannot be opened gives an empty list, the same as an archive of zero bytes.
    QList<Entry> entries;
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QDataStream in(&file);
    while (!in.atEnd() && in.status() == QDataStream::Ok) {
        Entry entry;
        in >> entry.first >> entry.second;
        entries << entry;
    }
    return entries;
}

QStringList entryPaths(const QString &archivePath)
{
    QStringList paths;
    for (const Entry &entry : archiveEntries(archivePath))
        paths << entry.first;
    return paths;
}

// Blocks are stored just as given and not compressed here, so a caller can pass qCompress output
// or a block broken on purpose.
QByteArray archiveOf(const QList<Entry> &entries)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const Entry &entry : entries)
        out << entry.first << entry.second;
    return bytes;
}

// QDataStream writes big-endian by default, the order used for its length fields and for the size
// in front of a qCompress block. For example 12 becomes 00 00 00 0c.
QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}

} // namespace

// The statistics archive: its byte layout, entry order, exclusions, and an unpacking that
// refuses damaged archives and paths leaving the destination.
class TestFolderCompressor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void goldenArchive();
    void emptyAndMissingFolders();
    void exclusionAtEveryDepth();
    void emptyFileIsAZeroBlock();
    void unpackCreatesSubFolders_data();
    void unpackCreatesSubFolders();
    void unpackReplacesExistingFiles();
    void pathsLeavingTheDestination_data();
    void pathsLeavingTheDestination();
    void damagedArchives_data();
    void damagedArchives();
    void lyingSizes_data();
    void lyingSizes();
    void unreadableFileFailsAtAnyDepth();
    void yearOfDayFiles();
};

void TestFolderCompressor::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
}

void TestFolderCompressor::goldenArchive()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source");
    // Only the first three files may be archived. The hidden file, the hidden folder and both
    // links must be left out; following z/loop would lead back into the source without end.
    QVERIFY(writeTree(source, {{"b.bin", "b"}, {"A.bin", "AAAA"}, {"z/c.bin", "ccc"}, {".hidden.bin", "h"},
                               {".cache/d.bin", "d"}}));
    QVERIFY(QFile::link(source + "/b.bin", source + "/link.bin"));
    QVERIFY(QFile::link(source, source + "/z/loop"));

    const QString archive = dir.filePath("stats_upload-0123456789AB.dbz1");
    QVERIFY(FolderCompressor().compressFolder(source, archive));
    // Zlib streams made independently (Python's zlib at the default level).
    const QByteArray golden = QByteArray::fromHex("00000010002f007a002f0063002e00620069006e0000000f00000003789c4b4e"
                                                  "4e06000255012a0000000c002f0041002e00620069006e000000100000000478"
                                                  "9c737474740400028e01050000000c002f0062002e00620069006e0000000d00"
                                                  "000001789c4b020000630063");
    QCOMPARE(readBytes(archive), golden);
    // Sub-folders come before the files of their parent, so "/z/c.bin" leads although its name
    // sorts last.
    QCOMPARE(entryPaths(archive), (QStringList{"/z/c.bin", "/A.bin", "/b.bin"}));

    const QString destination = dir.filePath("unpacked");
    QVERIFY(FolderCompressor().decompressFolder(archive, destination));
    QCOMPARE(readBytes(destination + "/z/c.bin"), QByteArray("ccc"));
    QCOMPARE(readBytes(destination + "/A.bin"), QByteArray("AAAA"));
    QCOMPARE(readBytes(destination + "/b.bin"), QByteArray("b"));
}

void TestFolderCompressor::emptyAndMissingFolders()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("a.dbz1");
    // An empty sub-folder and a hidden file give no entries, so the folder counts as empty:
    // success, with an archive of zero bytes.
    QVERIFY(QDir().mkpath(dir.filePath("empty/sub")));
    QVERIFY(writeBytes(dir.filePath("empty/.hidden"), "h"));
    QVERIFY(FolderCompressor().compressFolder(dir.filePath("empty"), archive));
    QCOMPARE(QFileInfo(archive).size(), qint64(0));
    QVERIFY(QFileInfo::exists(archive));

    // Unpacking nothing still creates the destination, including its missing parent "out".
    const QString destination = dir.filePath("out/deeper");
    QVERIFY(FolderCompressor().decompressFolder(archive, destination));
    QVERIFY(QFileInfo(destination).isDir());

    const QString missingArchive = dir.filePath("missing.dbz1");
    // Unlike an empty folder, a missing one is a failure and must not leave an archive file that
    // could pass for an empty one. An empty source path is treated the same way.
    QVERIFY(!FolderCompressor().compressFolder(dir.filePath("absent"), missingArchive));
    QVERIFY(!QFileInfo::exists(missingArchive));
    QVERIFY(!FolderCompressor().compressFolder(QString(), missingArchive));
    QVERIFY(!QFileInfo::exists(missingArchive));
    QVERIFY(!FolderCompressor().decompressFolder(missingArchive, dir.filePath("never")));
}

void TestFolderCompressor::exclusionAtEveryDepth()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source");
    // Exclusion goes by the whole file name, case-sensitive and in every folder: "x.bin" drops the
    // top-level file and "sub/x.bin", but neither "X.bin" nor "x.bin.old".
    QVERIFY(writeTree(source, {{"x.bin", "1"}, {"X.bin", "2"}, {"sub/x.bin", "3"}, {"sub/y.bin", "4"},
                               {"x.bin.old", "5"}, {"a.bin", "6"}}));
    FolderCompressor compressor;
    QVERIFY(!compressor.isExcluded("x.bin"));
    compressor.setExcludedFiles({"x.bin"});
    QCOMPARE(compressor.excludedFiles(), QStringList{"x.bin"});
    QVERIFY(compressor.isExcluded("x.bin"));
    QVERIFY(!compressor.isExcluded("X.bin"));

    MessageCapture log;
    const QString archive = dir.filePath("a.dbz1");
    QVERIFY(compressor.compressFolder(source, archive));
    // The order ignores case, unlike the exclusion: "a.bin" precedes "X.bin" although 'X' (0x58)
    // is below 'a' (0x61).
    QCOMPARE(entryPaths(archive), (QStringList{"/sub/y.bin", "/a.bin", "/X.bin", "/x.bin.old"}));
    QVERIFY(log.contains("\"x.bin\"  excluded"));
    QVERIFY(log.contains("\"X.bin\"  added"));
}

void TestFolderCompressor::emptyFileIsAZeroBlock()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("source/e.bin"), QByteArray()));
    const QString archive = dir.filePath("a.dbz1");
    QVERIFY(FolderCompressor().compressFolder(dir.filePath("source"), archive));
    // The length is given because the UTF-16 bytes contain zeros, at which a plain C string would
    // end: six characters, 12 bytes.
    const QByteArray path("\0/\0e\0.\0b\0i\0n", 12);
    // qCompress turns empty input into its four size bytes alone, with no zlib stream behind them,
    // so the block length is 4 and its content 0.
    QCOMPARE(readBytes(archive), bigEndian32(12) + path + bigEndian32(4) + QByteArray(4, '\0'));

    // An older file is put in the way to show that a zero block empties it and is not skipped.
    QVERIFY(writeBytes(dir.filePath("out/e.bin"), "old content"));
    QVERIFY(FolderCompressor().decompressFolder(archive, dir.filePath("out")));
    QVERIFY(QFileInfo::exists(dir.filePath("out/e.bin")));
    QCOMPARE(QFileInfo(dir.filePath("out/e.bin")).size(), qint64(0));
}

void TestFolderCompressor::unpackCreatesSubFolders_data()
{
    QTest::addColumn<QString>("entryPath");
    QTest::addColumn<QString>("unpacked");
    // The leading separator is relative to the destination, and both kinds of separator are
    // accepted. Dot segments are resolved as long as the result stays inside: "/d1/./d3/../a.bin"
    // ends as "d1/a.bin".
    QTest::newRow("top level") << "/a.bin" << "a.bin";
    QTest::newRow("two levels") << "/d1/d2/a.bin" << "d1/d2/a.bin";
    QTest::newRow("backslashes") << "\\d1\\a.bin" << "d1/a.bin";
    QTest::newRow("mixed separators") << "/d1\\d2/a.bin" << "d1/d2/a.bin";
    QTest::newRow("dot segments inside") << "/d1/./d3/../a.bin" << "d1/a.bin";
}

void TestFolderCompressor::unpackCreatesSubFolders()
{
    QFETCH(QString, entryPath);
    QFETCH(QString, unpacked);
    QTemporaryDir dir;
    const QString archive = dir.filePath("a.dbz");
    QVERIFY(writeBytes(archive, archiveOf({{entryPath, qCompress(QByteArray("day"))}})));
    QVERIFY(FolderCompressor().decompressFolder(archive, dir.filePath("out")));
    QCOMPARE(readBytes(dir.filePath("out/") + unpacked), QByteArray("day"));
}

void TestFolderCompressor::unpackReplacesExistingFiles()
{
    QTemporaryDir dir;
    // Unpacking merges into the folder: files named in the archive are replaced, others are left
    // as they are.
    QVERIFY(writeTree(dir.filePath("out"), {{"a.bin", "old"}, {"other.bin", "kept"}}));
    const QString archive = dir.filePath("a.dbz1");
    QVERIFY(writeBytes(archive, archiveOf({{"/a.bin", qCompress(QByteArray("new"))}})));
    QVERIFY(FolderCompressor().decompressFolder(archive, dir.filePath("out")));
    QCOMPARE(readBytes(dir.filePath("out/a.bin")), QByteArray("new"));
    QCOMPARE(readBytes(dir.filePath("out/other.bin")), QByteArray("kept"));
}

void TestFolderCompressor::pathsLeavingTheDestination_data()
{
    QTest::addColumn<QString>("entryPath");
    QTest::newRow("parent") << "/../x.bin";
    QTest::newRow("parent with backslashes") << "\\..\\x.bin";
    // Starts inside but climbs one level more than it went down, so looking only at the first
    // segment would not catch it.
    QTest::newRow("up through a sub-folder") << "/d1/../../x.bin";
    QTest::newRow("sibling folder") << "/../outside/x.bin";
    // An empty path resolves to the destination folder, which cannot be written as a file.
    QTest::newRow("the destination itself") << "";
    // "out2" begins with the same letters as "out", so comparing the path's beginning without a
    // closing separator would let it through.
    QTest::newRow("a folder named like the destination") << "/../out2/x.bin";
}

void TestFolderCompressor::pathsLeavingTheDestination()
{
    QFETCH(QString, entryPath);
    QTemporaryDir dir;
    const QString archive = dir.filePath("archive/a.dbz1");
    const QByteArray block = qCompress(QByteArray("escaped"));
    // The bad path sits between two good entries, so a reader that wrote files while still
    // checking paths would leave first.bin behind.
    QVERIFY(writeBytes(archive, archiveOf({{"/first.bin", qCompress(QByteArray("1"))}, {entryPath, block},
                                           {"/last.bin", qCompress(QByteArray("3"))}})));
    MessageCapture log;
    FolderCompressor compressor;
    QVERIFY(!compressor.decompressFolder(archive, dir.filePath("out")));
    QVERIFY(log.contains("refused"));
    QCOMPARE(compressor.failure(), FolderCompressor::Failure::Unsafe);
    // Refused before the first file: nothing appears anywhere.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"archive", "out"}));
    QCOMPARE(QDir(dir.filePath("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestFolderCompressor::damagedArchives_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("reason"); // of the log line
    QTest::addColumn<int>("failure");
    // Kept as an int so that the enum needs no meta-type declaration to be used as test data.
    const int damagedFailure = int(FolderCompressor::Failure::Damaged);

    // Put in front of every broken part, so each row also shows that a valid entry does not
    // survive what follows it.
    const QByteArray first = archiveOf({{"/first.bin", qCompress(QByteArray("1"))}});
    const QByteArray second = archiveOf({{"/second.bin", qCompress(QByteArray(1000, 's'))}});
    const QByteArray pathBytes = bigEndian32(4) + QByteArray("\0/\0s", 4);
    const QString cut = "is cut short";
    const QString limit = "more than an entry may hold";
    const QString damaged = "does not decompress";
    const QString oversized = "more than its block can hold";
    // The cuts follow the layout of the second entry: bytes 0 to 3 hold the path length, the next
    // 22 the path "/second.bin", then come 4 for the block length. So 2 ends in the first length,
    // 9 in the path and 28 in the second length.
    QTest::newRow("cut in a path length") << first + second.left(2) << cut << damagedFailure;
    QTest::newRow("cut in a path") << first + second.left(9) << cut << damagedFailure;
    QTest::newRow("cut in a block length") << first + second.left(28) << cut << damagedFailure;
    QTest::newRow("cut in a block") << first + second.left(second.size() - 3) << cut << damagedFailure;
    QTest::newRow("path length beyond the file") << first + bigEndian32(1000) + QByteArray("\0/", 2) << cut << damagedFailure;
    // Far above any real path, so it is refused for the number itself, before the missing bytes
    // matter or memory is reserved for them.
    QTest::newRow("path length above the limit") << first + bigEndian32(0x7ffffff0) + QByteArray(64, 'x') << limit << damagedFailure;
    // Paths are UTF-16, two bytes a character, so three bytes cannot be a path even though they
    // are all present.
    QTest::newRow("odd path length") << first + bigEndian32(3) + QByteArray("\0/\0", 3) + bigEndian32(4)
                                            + QByteArray(4, '\0')
                                     << "damaged entry path" << damagedFailure;
    QTest::newRow("block length beyond the file") << first + pathBytes + bigEndian32(100) + QByteArray(10, 'x') << cut << damagedFailure;
    QTest::newRow("block length above the limit")
        << first + pathBytes + bigEndian32(0xfffffff0) + QByteArray(64, 'x') << limit << damagedFailure;
    // QDataStream writes this length for a null byte array. It is neither a huge block nor an
    // empty file, which has four size bytes.
    QTest::newRow("null block") << first + pathBytes + bigEndian32(0xffffffff) << damaged << damagedFailure;
    // Two bytes cannot hold the four-byte content size that starts a block.
    QTest::newRow("block shorter than its size") << first + pathBytes + bigEndian32(2) + QByteArray(2, '\0') << damaged << damagedFailure;
    QByteArray corrupt = qCompress(QByteArray(1000, 'c'));
    // The XOR flips four bits, so the byte is sure to change; the middle of the block lies in the
    // zlib stream, behind the size field.
    corrupt[corrupt.size() / 2] = char(corrupt.at(corrupt.size() / 2) ^ 0x55);
    QTest::newRow("corrupt zlib stream") << first + archiveOf({{"/c.bin", corrupt}}) << damaged << damagedFailure;
    // mid(4) drops the true size from the qCompress block, and another one is put in front of the
    // unchanged stream. The rows below do the same with other sizes.
    QTest::newRow("content size above the limit")
        << first + archiveOf({{"/c.bin", bigEndian32(0xfffffff0) + qCompress(QByteArray("c")).mid(4)}}) << oversized << damagedFailure;
    // Deflate expands at most about a thousandfold, so a stream of a few bytes cannot give 50 MiB,
    // and the declared size alone is enough to refuse it.
    QTest::newRow("more content than deflate can expand")
        << first + archiveOf({{"/c.bin", bigEndian32(50 * 1024 * 1024) + qCompress(QByteArray("c")).mid(4)}})
        << oversized << damagedFailure;
    QTest::newRow("content size not the stream's")
        << first + archiveOf({{"/c.bin", bigEndian32(5) + qCompress(QByteArray("cc")).mid(4)}}) << damaged << damagedFailure;
    // A size of 0 stands for an empty file only when nothing follows it.
    QTest::newRow("empty size with a stream")
        << first + archiveOf({{"/c.bin", bigEndian32(0) + qCompress(QByteArray("cc")).mid(4)}}) << damaged << damagedFailure;

    // Beyond what a sign's statistics folder holds: refused before anything is written.
    const QString beyond = "beyond a statistics file";
    const QString folder = "more than a statistics folder";
    const int tooLarge = int(FolderCompressor::Failure::TooLarge);
    // 4 MiB of zeros shrink to a few KB: a valid stream, refused for its size and not as damaged.
    QTest::newRow("zeros a thousandfold") << first + archiveOf({{"/z.bin", qCompress(QByteArray(4 * 1024 * 1024, '\0'))}})
                                         << beyond << tooLarge;
    QByteArray noise(1024 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run. They only make the block long enough for
    // the size it declares.
    QRandomGenerator random(7);
    for (char &c : noise)
        c = char(random.bounded(256));
    // Blocks that declare what their size allows, never decompressed: the framing alone refuses.
    const QByteArray largeEntry = bigEndian32(FolderCompressor::kMaxEntryBytes + 1) + noise;
    QTest::newRow("an entry larger than a day file") << first + archiveOf({{"/big.bin", largeEntry}}) << beyond << tooLarge;
    const QByteArray fullEntry = bigEndian32(FolderCompressor::kMaxEntryBytes) + noise;
    QList<Entry> many;
    // Stops at the first count whose declared sizes together exceed the archive limit: were that
    // limit four entries, i would run from 0 to 4 and give five. The 64-bit counter keeps the
    // product from overflowing.
    for (quint64 i = 0; i * FolderCompressor::kMaxEntryBytes <= FolderCompressor::kMaxArchiveBytes; ++i)
        many << Entry{QStringLiteral("/%1.bin").arg(i), fullEntry};
    QTest::newRow("a total beyond a folder") << first + archiveOf(many) << folder << tooLarge;
    QList<Entry> files;
    // The limit itself plus the entry in front makes one file too many. The blocks are empty, so
    // the sizes cannot be the cause of the refusal.
    for (int i = 0; i < FolderCompressor::kMaxEntries; ++i)
        files << Entry{QStringLiteral("/%1.bin").arg(i), bigEndian32(0)};
    QTest::newRow("more files than a folder") << first + archiveOf(files) << folder << tooLarge;
}

void TestFolderCompressor::damagedArchives()
{
    QFETCH(QByteArray, archive);
    QFETCH(QString, reason);
    QFETCH(int, failure);
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.dbz1");
    QVERIFY(writeBytes(path, archive));
    MessageCapture log;
    FolderCompressor compressor;
    QVERIFY(!compressor.decompressFolder(path, dir.filePath("out")));
    // Several kinds of damage share one failure value, so the logged reason tells whether the
    // intended check refused. The captured lines are printed when it did not.
    QVERIFY2(log.contains(reason), qPrintable(log.lines().join('\n')));
    QCOMPARE(int(compressor.failure()), failure);
    // Nothing stays: the framing refuses before the first file, a block that does not
    // decompress takes away the files written before it.
    QCOMPARE(QDir(dir.filePath("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestFolderCompressor::lyingSizes_data()
{
    QTest::addColumn<QByteArray>("content"); // what the block's stream inflates to
    QTest::addColumn<quint32>("declared");   // the size its first four bytes declare
    const quint32 mebibyte = 1024 * 1024;
    // Within every bound the framing checks (a hundredfold, 1 MiB of slack), while the
    // stream gives 128 times more.
    QTest::newRow("a stream longer than it declares") << QByteArray(128 * mebibyte, '\0') << mebibyte;
    // Random bytes hardly compress, so the block stays near 1 MiB and the doubled size it declares
    // is plausible for its length.
    QByteArray noise(mebibyte, Qt::Uninitialized);
    QRandomGenerator random(11);
    for (char &c : noise)
        c = char(random.bounded(256));
    QTest::newRow("a stream shorter than it declares") << noise << 2 * mebibyte;
}

// A block whose stream does not inflate to the size it declares is refused while it
// inflates, with no more memory than the declared sizes, and nothing of the archive stays.
void TestFolderCompressor::lyingSizes()
{
    QFETCH(QByteArray, content);
    QFETCH(quint32, declared);
    QTemporaryDir dir;
    const QString path = dir.filePath("lying.dbz1");
    const QByteArray first = qCompress(QByteArray(1000, 'f'));
    QByteArray block = qCompress(content);
    content.clear();
    // Overwrites the size field that qCompress put in front; the stream behind it stays intact.
    block.replace(0, 4, bigEndian32(declared));
    QVERIFY(writeBytes(path, archiveOf({{"/first.bin", first}, {"/lying.bin", block}, {"/last.bin", first}})));
    // Taken before measuring starts, because the bound below allows for holding the whole archive
    // in memory.
    const qint64 archiveBytes = QFileInfo(path).size();
    block.clear();

    // The peak only grows, so without a reset the memory used to build the test data would hide
    // what the unpacking needs.
    QVERIFY(resetPeakMemory());
    const qint64 before = peakMemory();
    QVERIFY(before > 0);
    MessageCapture log;
    FolderCompressor compressor;
    QVERIFY(!compressor.decompressFolder(path, dir.filePath("out")));
    const qint64 grown = peakMemory() - before;
    QCOMPARE(compressor.failure(), FolderCompressor::Failure::Damaged);
    // Naming the entry and its size shows that the lying block was refused, not one of its valid
    // neighbours.
    QVERIFY2(log.contains(QStringLiteral("/lying.bin\" does not decompress to the %1 bytes it declares").arg(declared)),
             qPrintable(log.lines().join('\n')));
    // The declared content and the block, with room for the reader's own buffers.
    const qint64 bound = qint64(declared) + archiveBytes + 16 * 1024 * 1024;
    QVERIFY2(grown <= bound, qPrintable(QStringLiteral("%1 bytes more at the peak, bound %2").arg(grown).arg(bound)));
    QCOMPARE(QDir(dir.filePath("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestFolderCompressor::unreadableFileFailsAtAnyDepth()
{
    // A file in a sub-folder that cannot be archived (larger than an entry may hold; sparse,
    // so it costs no disk) makes the whole result false; the entries before it stay.
    QTemporaryDir dir;
    const QString source = dir.filePath("source");
    QVERIFY(writeTree(source, {{"a.bin", "a"}, {"sub/1.bin", "1"}, {"sub/2.bin", QByteArray()}}));
    QFile huge(source + "/sub/2.bin");
    // One byte above the limit. The file was written empty and is only extended here.
    QVERIFY(huge.resize(qint64(FolderCompressor::kMaxFileBytes) + 1));
    MessageCapture log;
    const QString archive = dir.filePath("a.dbz1");
    QVERIFY(!FolderCompressor().compressFolder(source, archive));
    // "/a.bin" is missing too: sub-folders are archived first, and the failure in "sub" ends the
    // work before the files of the top folder.
    QCOMPARE(entryPaths(archive), QStringList{"/sub/1.bin"});
}

void TestFolderCompressor::yearOfDayFiles()
{
    // A sign's folder of a year of raw statistics day files, 10 to 110 KB each: a header,
    // then the day's vehicle records (time, speed, direction) as the hexadecimal answer text.
    QTemporaryDir dir;
    const QString sign = dir.filePath("stats/0123456789AB");
    QRandomGenerator random(2024);
    QMap<QString, QByteArray> files;
    const QDate first(2024, 1, 1);
    for (int day = 0; day < 365; ++day) {
        // 400 to 4399 vehicles at 25 bytes each: 5 raw bytes plus 10 hexadecimal digits stored as
        // UTF-16. That gives about 10,000 to 110,000 bytes a file.
        const int vehicles = 400 + int(random.bounded(4000));
        QByteArray records(vehicles * 5, Qt::Uninitialized);
        quint32 second = 0;
        for (int i = 0; i < vehicles; ++i) {
            // Steps of 0 to 5 seconds keep the times in order and within the day: 4399 vehicles
            // reach 21,995 at most. The value is stored in three bytes, the highest first.
            second += random.bounded(6u);
            records[5 * i] = char(second >> 16);
            records[5 * i + 1] = char(second >> 8);
            records[5 * i + 2] = char(second);
            records[5 * i + 3] = char(20 + random.bounded(70));
            records[5 * i + 4] = char(random.bounded(2));
        }
        QByteArray content;
        QDataStream out(&content, QIODevice::WriteOnly);
        out << quint32(0xE0F0A001) << qint32(1) << QString::fromLatin1(records.toHex()) << records;
        // The date leads the name with year, month and day, so name order is date order, which the
        // checks on the first entry and on the file list rely on.
        files.insert(first.addDays(day).toString("yyyyMMdd") + "235959.bin", content);
    }
    QVERIFY(writeTree(sign, files));

    const QString archive = dir.filePath("stats_upload-0123456789AB.dbz1");
    QVERIFY(FolderCompressor().compressFolder(sign, archive));
    QCOMPARE(entryPaths(archive).size(), 365);
    QCOMPARE(entryPaths(archive).first(), QString("/20240101235959.bin"));
    const QString unpacked = dir.filePath("import");
    FolderCompressor unpacker;
    // Attached before the unpacking starts, or the first signal, with 0 entries done, would be
    // missed.
    QSignalSpy progress(&unpacker, &FolderCompressor::unpackProgress);
    QVERIFY(unpacker.decompressFolder(archive, unpacked));
    // The unpack tells its progress entry by entry, from 0.
    QCOMPARE(progress.size(), 366);
    QCOMPARE(progress.first(), (QVariantList{0, 365}));
    QCOMPARE(progress.at(100), (QVariantList{100, 365}));
    QCOMPARE(progress.last(), (QVariantList{365, 365}));
    // The map's keys are sorted, so they can be compared directly with a listing sorted by name; a
    // missing or an extra file would show here.
    QCOMPARE(QDir(unpacked).entryList(QDir::Files, QDir::Name), files.keys());
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY2(readBytes(unpacked + '/' + it.key()) == it.value(), qPrintable(it.key()));
}

VYR_TEST_CORE_MAIN(TestFolderCompressor)
#include "tst_foldercompressor.moc"
