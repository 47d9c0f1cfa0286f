// Statistics archive reader under arbitrary bytes: no input may crash it or write anything
// outside the destination folder, and whatever unpacks must pack and unpack again. With
// VYR_FUZZ_SEED=<dir> the harness first writes archives of small folders there, and one
// whose blocks lie about their sizes.
#include "fuzzsetup.h"
#include "foldercompressor.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *workDir = nullptr;

QString workPath(const QString &name)
{
    return QDir(workDir->path()).filePath(name);
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        abort();
}

void writeSeeds(const QString &seedDir)
{
    QDir().mkpath(seedDir);
    const QString tree = workPath(QStringLiteral("seedtree"));
    writeFile(tree + QStringLiteral("/20240101235959.bin"), QByteArray(300, 'a'));
    writeFile(tree + QStringLiteral("/old/20231231235959.bin"), QByteArray("day"));
    writeFile(tree + QStringLiteral("/empty.bin"), QByteArray());
    FolderCompressor().compressFolder(tree, QDir(seedDir).filePath(QStringLiteral("tree.dbz1")));
    QDir(tree).removeRecursively();

    // Blocks whose stream does not inflate to the size they declare: one gives 64 times
    // more (within the framing's bounds), one ends at half of it.
    QByteArray lying;
    QDataStream out(&lying, QIODevice::WriteOnly);
    QByteArray longer = qCompress(QByteArray(256 * 1024, '\0'));
    QDataStream(&longer, QIODevice::ReadWrite) << quint32(4096);
    QByteArray shorter = qCompress(QByteArray(2048, 'd'));
    QDataStream(&shorter, QIODevice::ReadWrite) << quint32(4096);
    out << QStringLiteral("/20240101235959.bin") << qCompress(QByteArray("day")) << QStringLiteral("/longer.bin")
        << longer << QStringLiteral("/shorter.bin") << shorter;
    QFile seed(QDir(seedDir).filePath(QStringLiteral("lying_sizes.dbz1")));
    if (!seed.open(QIODevice::WriteOnly) || seed.write(lying) != lying.size())
        abort();
}

// Only the given names may exist directly in folder.
void expectOnly(const QString &folder, const QStringList &names)
{
    const QStringList found = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : found) {
        if (!names.contains(name))
            abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsetup::silenceMessages();
    workDir = new QTemporaryDir;
    if (const char *seedDir = getenv("VYR_FUZZ_SEED"))
        writeSeeds(QString::fromLocal8Bit(seedDir));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString archive = workPath(QStringLiteral("archive/input.dbz1"));
    writeFile(archive, QByteArray(reinterpret_cast<const char *>(data), int(size)));
    const QString box = workPath(QStringLiteral("box"));
    QDir(box).removeRecursively();
    QDir().mkpath(box);

    const QString destination = box + QStringLiteral("/dest");
    const bool unpacked = FolderCompressor().decompressFolder(archive, destination);
    expectOnly(workDir->path(), {QStringLiteral("archive"), QStringLiteral("box")});
    expectOnly(workPath(QStringLiteral("archive")), {QStringLiteral("input.dbz1")});
    expectOnly(box, {QStringLiteral("dest")});
    if (!unpacked)
        return 0;

    const QString repacked = workPath(QStringLiteral("archive/repacked.dbz1"));
    if (!FolderCompressor().compressFolder(destination, repacked)
        || !FolderCompressor().decompressFolder(repacked, box + QStringLiteral("/again")))
        abort();
    QFile::remove(repacked);
    return 0;
}
