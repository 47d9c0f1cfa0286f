// Session-password store readers under arbitrary files: no input may crash either format,
// and whatever the text reader takes in is written back so that it reads again the same
// (two saves of the same passwords give the same bytes). A refused binary file leaves the
// store as it was. With VYR_FUZZ_SEED=<dir> the harness first writes a saved file of each
// format there to seed the corpus.
#include "authenticationstore.h"
#include "fuzzsetup.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {



QTemporaryDir *workDir = nullptr;

QString workFile(const char *name)
{
    return QDir(workDir->path()).filePath(QString::fromLatin1(name));
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        abort();
    return file.readAll();
}

void writeSeeds(const QDir &dir)
{
    for (bool binary : {false, true}) {
        AuthenticationStore store(QString(), binary);
        store.setPassword(QStringLiteral("VYR-7C3E"), QStringLiteral("7234"));
        store.setPassword(QStringLiteral("Sortie d'école"), QStringLiteral("0815"));
        store.save(dir.filePath(binary ? QStringLiteral("saved-binary.bin") : QStringLiteral("saved-text.bin")));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsetup::silenceMessages();
    workDir = new QTemporaryDir;
    if (const char *seedDir = getenv("VYR_FUZZ_SEED")) {
        const QDir dir(QString::fromLocal8Bit(seedDir));
        QDir().mkpath(dir.path());
        writeSeeds(dir);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = workFile("input.bin");
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            abort();
    }

    AuthenticationStore text(input, false);
    const QString first = workFile("first.bin");
    const QString second = workFile("second.bin");
    if (!text.save(first))
        abort();
    AuthenticationStore again(first, false);
    if (!again.save(second) || fileBytes(first) != fileBytes(second))
        abort();

    AuthenticationStore binary(QString(), true);
    binary.setPassword(QStringLiteral("kept"), QStringLiteral("1"));
    if (!binary.load(input) && binary.password(QStringLiteral("kept")) != QLatin1String("1"))
        abort();
    return 0;
}
