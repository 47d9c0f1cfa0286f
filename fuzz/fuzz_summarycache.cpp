// The platform controller's summary cache reader under arbitrary files. Whatever it keeps
// must save and load back to the same file. With VYR_FUZZ_SEED=<dir> the harness first
// writes a cache of one readable and one refused day file there.
#include "fuzzsetup.h"
#include "app/core/clock.h"
#include "platform/model/qorvcontroller.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

const QString Unid = QStringLiteral("0123456789AB");
QTemporaryDir *workDir = nullptr;
qorvController *controller = nullptr;

// Resolves to 0123456789AB/0123456789AB-summary.lst under the temporary folder. The harness writes
// and reads this path itself, so it has to be the one the controller loads and saves under its
// stats root.
QString cachePath()
{
    return workDir->filePath(Unid + QLatin1Char('/') + Unid + QStringLiteral("-summary.lst"));
}

QByteArray readCache()
{
    QFile file(cachePath());
    if (!file.open(QIODevice::ReadOnly))
        abort();
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // WriteOnly alone truncates, so a short input keeps no tail of a longer one before it. A
    // partial write aborts too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        abort();
}

void writeSeed(const QString &dir)
{
    QDir().mkpath(dir);
    writeFile(workDir->filePath(Unid + QStringLiteral("/20210301235959.bin")), QByteArray("readable day"));
    writeFile(workDir->filePath(Unid + QStringLiteral("/20210302235959.bin")), QByteArray("refused day"));
    controller->addToWhiteList(Unid, QStringLiteral("20210301235959.bin"));
    controller->addToBlackList(Unid, QStringLiteral("20210302235959.bin"));
    controller->saveSummary(Unid);
    writeFile(QDir(dir).filePath(QStringLiteral("seed")), readCache());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Comes before the fixed time below, which is a local time and depends on the zone.
    fuzzsetup::pinTimeZone();
    fuzzsetup::silenceMessages();
    VyrClock::setFixedNow(QDateTime(QDate(2021, 3, 11), QTime(9, 30)));
    workDir = new QTemporaryDir;
    // QFile creates no directories, so without this subfolder the first writeFile() would abort.
    if (!workDir->isValid() || !QDir(workDir->path()).mkdir(Unid))
        abort();
    controller = new qorvController(nullptr, nullptr);
    controller->setStatsRoot(workDir->path() + QLatin1Char('/'));
    if (const char *seedDir = getenv("VYR_FUZZ_SEED"))
        writeSeed(QString::fromLocal8Bit(seedDir));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeFile(cachePath(), QByteArray(reinterpret_cast<const char *>(data), int(size)));
    controller->loadSummary(Unid);
    controller->saveSummary(Unid);
    // The raw input may differ from what a save writes, so the first save is the reference. It is
    // copied here because the second save goes to the same path.
    const QByteArray saved = readCache();
    controller->loadSummary(Unid);
    controller->saveSummary(Unid);
    // libFuzzer records an abort as a crash and keeps the input that caused it.
    if (readCache() != saved)
        abort();
    return 0;
}
