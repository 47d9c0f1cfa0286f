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
#include <QVector>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace {

QTemporaryDir *workDir = nullptr;

const QorvFrame::FunctionCode kExpected[] = {QorvFrame::STATS_GET, QorvFrame::STATS_GPS, QorvFrame::STATS_READ};

// Day buffers as a sign stores them in its two layouts, one seed each per storage format
// (0 by hour and minute, 1 by half-hour slot), with both recording modes where a record
// carries its direction: the ordinary records and each part the walk refuses.
struct SeedDay
{
    const char *name;
    int storage;
    int direction;
    QByteArray records;
    // Line noise after the records, which the announced size leaves out.
    QByteArray lineEnd = QByteArray();
};

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int value : values)
        out.append(char(value));
    return out;
}

QVector<SeedDay> seedDays()
{
    return {
        // By half-hour slot: slot, speed, then the count in two bytes marked 0x40 (0x20 of the
        // first for the second direction).
        {"slots", 1, 0, bytes({0x8A, 0x85, 0x4A, 0x52, 0x8B, 0x60, 0x40, 0x45})},
        {"slots_second_direction", 1, 1, bytes({0x8A, 0x85, 0x60, 0x43, 0x8A, 0x85, 0x40, 0x41})},
        {"slots_last_of_day", 1, 0, bytes({0xAF, 0x85, 0x40, 0x41})},
        {"slots_count_zero", 1, 0, bytes({0x8A, 0x85, 0x40, 0x40})},
        {"slots_count_largest", 1, 0, bytes({0x8A, 0x85, 0x7F, 0x7F})},
        {"slots_speed_refused", 1, 0, bytes({0x8A, 0xF0, 0x8B, 0x85, 0x40, 0x41})},
        {"slots_count_unmarked", 1, 0, bytes({0x8A, 0x85, 0x2A, 0x52, 0x8B, 0x85, 0x40, 0x32})},
        {"slots_past_last", 1, 0, bytes({0xB0, 0x85, 0x40, 0x41, 0x8A, 0x85, 0x40, 0x41})},
        {"slots_stray_bytes", 1, 0, bytes({0x30, 0x8A, 0x85, 0x40, 0x41, 0x7F})},
        {"slots_cut_after_slot", 1, 0, bytes({0x8A, 0x85, 0x40, 0x41, 0x8B})},
        {"slots_cut_after_speed", 1, 0, bytes({0x8A, 0x85, 0x40, 0x41, 0x8B, 0x85})},
        {"slots_cut_in_count", 1, 0, bytes({0x8A, 0x85, 0x40, 0x41, 0x8B, 0x85, 0x40})},
        {"slots_line_end", 1, 0, bytes({0x8A, 0x85, 0x40, 0x41}), "\r\n"},
        // By hour and minute: hour, minute marked 0x80, then each vehicle's second (0x40,
        // 0x20 for the second direction) and speed.
        {"minutes", 0, 0, bytes({0x8A, 0x85, 0x4A, 0x52, 0x4B, 0x53, 0x8B, 0x80, 0x40, 0x60})},
        {"minutes_second_direction", 0, 1, bytes({0x8A, 0x85, 0x6A, 0x52, 0x4B, 0x53})},
        {"minutes_unmarked", 0, 0, bytes({0x8A, 0x25, 0x4A, 0x52, 0x8A, 0x85, 0x4A, 0x52})},
        {"minutes_past_59", 0, 0, bytes({0x8A, 0xBC, 0x4A, 0x52, 0x8A, 0x85, 0x4A, 0x52})},
        {"minutes_after_midnight", 0, 0, bytes({0x97, 0xBB, 0x7F, 0x52, 0x97, 0xBB, 0x40, 0x52})},
        {"minutes_past_last_hour", 0, 0, bytes({0x98, 0x85, 0x4A, 0x52, 0x8A, 0x85, 0x4A, 0x52})},
        {"minutes_cut_in_vehicle", 0, 0, bytes({0x8A, 0x85, 0x4A, 0x52, 0x4B})},
        {"minutes_cut_after_hour", 0, 0, bytes({0x8A, 0x85, 0x4A, 0x52, 0x8B})},
        {"minutes_stray_bytes", 0, 0, bytes({0x30, 0x8A, 0x85, 0x4A, 0x52, 0x7F})},
    };
}

// The seed's first byte is the harness's control byte: `control`; the rest the saved file.
void writeSeed(const QString &dir, const QString &name, char control, int storage, int direction,
               const QByteArray &answer)
{
    QorvFrame frame;
    frame.init();
    frame.setAnswerBytes(answer);
    frame.setStatisticsStorageMode(storage);
    frame.setStatisticsDirectionMode(short(direction));
    const QString raw = QDir(dir).filePath(QStringLiteral("20240612235959.bin"));
    frame.saveRawStatistics(qint8(QorvFrame::STATS_GET), QString::fromLatin1(answer), raw,
                            QStringLiteral("Q_OS_LINUX"), QStringLiteral("1.2"));
    QFile source(raw);
    QFile seed(QDir(dir).filePath(name));
    if (source.open(QIODevice::ReadOnly) && seed.open(QIODevice::WriteOnly)) {
        seed.putChar(control);
        seed.write(source.readAll());
    }
    QFile::remove(raw);
}

void writeSeeds(const QString &dir)
{
    QDir().mkpath(dir);
    const QByteArray answer("OK-STATS-GET-00000006-\x8A\x85\x4A\x52\x4B\x53", 28);
    for (int storage = 0; storage < 2; ++storage)
        writeSeed(dir, QStringLiteral("seed%1").arg(storage), char(storage << 2), storage, 0, answer);
    for (const SeedDay &day : seedDays()) {
        const QByteArray header = "OK-STATS-GET-" + QByteArray::number(day.records.size()).rightJustified(8, '0') + '-';
        writeSeed(dir, QString::fromLatin1(day.name), 0, day.storage, day.direction, header + day.records + day.lineEnd);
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
