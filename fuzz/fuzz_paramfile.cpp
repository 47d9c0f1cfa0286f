// Parameters-file loader under arbitrary bytes: no input may crash the load, and a refused
// file must leave the model exactly as it was. With VYR_FUZZ_SEED=<dir> the harness first
// writes a saved file there to seed the corpus.
#include "fuzzsetup.h"
#include "qorvframe.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *workDir = nullptr;
QorvFrame *reference = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsetup::pinTimeZone();
    fuzzsetup::silenceMessages();
    workDir = new QTemporaryDir;
    reference = new QorvFrame;
    reference->init();
    if (const char *seedDir = getenv("VYR_FUZZ_SEED")) {
        QDir().mkpath(QString::fromLocal8Bit(seedDir));
        reference->fSave(QDir(QString::fromLocal8Bit(seedDir)).filePath(QStringLiteral("saved.par")));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = QDir(workDir->path()).filePath(QStringLiteral("input.par"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    QorvFrame frame(*reference);
    if (!frame.fLoad(path, false)) {
        // Refused: nothing of the file may have reached the model.
        const QString before = QDir(workDir->path()).filePath(QStringLiteral("before.par"));
        const QString after = QDir(workDir->path()).filePath(QStringLiteral("after.par"));
        reference->fSave(before);
        frame.fSave(after);
        QFile a(before), b(after);
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll())
            abort();
        return 0;
    }
    // Whatever loaded must save again.
    if (!frame.fSave(QDir(workDir->path()).filePath(QStringLiteral("resaved.par"))))
        abort();
    return 0;
}
