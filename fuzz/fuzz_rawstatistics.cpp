// Raw statistics day-file loader under arbitrary bytes, followed by the statistics parse that
// callers run on a loaded day. The first byte picks the expected frame type and whether a
// dump is written; the rest is the file. With VYR_FUZZ_SEED=<dir> the harness first writes
// saved files there to seed the corpus.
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

const QorvFrame::FunctionCode kExpected[] = {QorvFrame::STATS_GET, QorvFrame::STATS_GPS, QorvFrame::STATS_READ};

void writeSeeds(const QString &dir)
{
    QDir().mkpath(dir);
    QorvFrame frame;
    frame.init();
    const QByteArray answer("OK-STATS-GET-00000006-\x8A\x85\x4A\x52\x4B\x53", 28);
    frame.setAnswerBytes(answer);
    for (int storage = 0; storage < 2; ++storage) {
        frame.setStatisticsStorageMode(storage);
        QFile seed(QDir(dir).filePath(QStringLiteral("seed%1").arg(storage)));
        const QString raw = QDir(dir).filePath(QStringLiteral("20240612235959.bin"));
        frame.saveRawStatistics(qint8(QorvFrame::STATS_GET), QString::fromLatin1(answer), raw,
                                QStringLiteral("Q_OS_LINUX"), QStringLiteral("1.2"));
        QFile source(raw);
        if (source.open(QIODevice::ReadOnly) && seed.open(QIODevice::WriteOnly)) {
            seed.putChar(char(storage << 2));
            seed.write(source.readAll());
        }
        QFile::remove(raw);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsetup::pinTimeZone();
    fuzzsetup::silenceMessages();
    workDir = new QTemporaryDir;
    if (const char *seedDir = getenv("VYR_FUZZ_SEED"))
        writeSeeds(QString::fromLocal8Bit(seedDir));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QString path = QDir(workDir->path()).filePath(QStringLiteral("20240331235959.bin"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        abort();
    file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    file.close();

    const QorvFrame::FunctionCode expected = kExpected[(data[0] & 3) % 3];
    const QString dump = (data[0] & 4) ? QDir(workDir->path()).filePath(QStringLiteral("dump.txt")) : QString();
    QorvFrame frame;
    frame.init();
    frame.setRemoteTask(data[0] & 8);
    frame.readStatisticsFrameType(path);
    if (frame.loadStatisticsFile(expected, path, dump)) {
        frame.setStatisticsReadDate(QDate(2024, 3, 31));
        frame.parseStatistics(data[0] & 16 ? QorvFrame::STATS_GPS : QorvFrame::STATS_GET, frame.answerText());
        frame.getMinStatisticsOfDay();
        frame.getMaxStatisticsOfDay();
    }
    if (!dump.isEmpty())
        QFile::remove(dump);
    return 0;
}
