// Hardware profiles file reader under arbitrary bytes: no input may crash it, a refused file
// leaves no profile, and whatever reads writes back to the same bytes up to its last record
// (the revision aside). With VYR_FUZZ_SEED=<dir> the harness first writes a saved file there to seed the corpus.
#include "fuzzsetup.h"
#include "hardwareprofilefile.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *workDir = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsetup::silenceMessages();
    workDir = new QTemporaryDir;
    if (const char *seedDir = getenv("VYR_FUZZ_SEED")) {
        const QDir dir(QString::fromLocal8Bit(seedDir));
        QDir().mkpath(dir.path());
        QString error;
        writeProfileFile(dir.filePath(QStringLiteral("saved.bin")),
                         {{QStringLiteral("défaut"), 0x164}, {QString(), 0xFFFFFFFF}, {QStringLiteral("Route"), 4}},
                         &error);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    HardwareProfileList profiles{{QStringLiteral("stale"), 1}};
    if (readProfiles(&buffer, &profiles) != ProfileFileStatus::Read) {
        if (!profiles.isEmpty())
            abort();
        return 0;
    }
    const QString path = QDir(workDir->path()).filePath(QStringLiteral("resaved.bin"));
    QString error;
    if (!writeProfileFile(path, profiles, &error))
        abort();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        abort();
    const QByteArray written = file.readAll();
    // The magic, and from the count on the records as read (a negative count reads none).
    const bool negativeCount = uchar(bytes.at(8)) >= 0x80;
    if (written.left(4) != bytes.left(4))
        abort();
    if (!negativeCount && written.mid(8) != bytes.mid(8, written.size() - 8))
        abort();
    return 0;
}
