#include "statistics/model/statsbufferparser.h"
#include "statistics/model/vyrstatistics.h"

#include "app/core/clock.h"
#include "messagecapture.h"
#include "testmain.h"

namespace {

const QDate Day(2021, 6, 15);

quint32 dayStart(const QDate &day)
{
    return quint32(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
}

// The most vehicles a day holds: 288 slots of 16383.
const int DayCap = StatsBufferParser::SlotsPerDay * 16383;

// The 96-byte buffer of the condensed self-test.
const QByteArray SelfTestBuffer = QByteArray::fromHex(
    "8098B7F0A2C0BFC8" "8098B8F0A2C0BFC8" "8098B9F0A2C0BFC8" "8098BAF0A2C0BFC8" "8098BBF0A2C0BFC8"
    "8098BCF0A2C0BFC8" "008098B7F0A2C0BFC8" "8098BDF0A2C0BFC8" "8098B7F0A2C0BF" "8098BEF0A2C0BFC8"
    "8098C0F0A2C0BFC8" "8098C1F0A2C0BFC8");

} // namespace

class TestStatsBufferParser : public QObject
{
    Q_OBJECT

private slots:
    void detailed_data();
    void detailed();
    void detailedVehicleFields();
    void condensed_data();
    void condensed();
    void condensedSingleRecord();
    void condensedSelfTestBuffer();
    void garbageCostsAtMostADay_data();
    void garbageCostsAtMostADay();
    void dayCapIsAnError_data();
    void dayCapIsAnError();
    void overCapacityDayKeepsNothing();
    void incomingSplit_data();
    void incomingSplit();
    void invalidDayKeepsBuffers();
    void unsupportedStorage();
    void latestTime();
    void nullBuffers();
    void selfTests();

private:
    static void addCountColumns();
    void checkCounts(int storage);
};

void TestStatsBufferParser::detailed_data()
{
    addCountColumns();

    QTest::newRow("empty") << QByteArray() << true << 0 << 0 << 0 << 0;
    QTest::newRow("one byte") << QByteArray::fromHex("41") << true << 0 << 0 << 0 << 1;
    QTest::newRow("timestamp and a byte") << QByteArray::fromHex("414283") << true << 0 << 0 << 0 << 1;
    QTest::newRow("one vehicle out") << QByteArray::fromHex("41428387") << true << 0 << 1 << 0 << 0;
    // 8387 before the timestamp: two skipped bytes, that vehicle is lost.
    QTest::newRow("vehicle before timestamp") << QByteArray::fromHex("8387414281508150") << true << 2 << 0 << 0 << 2;
    QTest::newRow("no timestamp at all") << QByteArray::fromHex("83878387") << false << 0 << 0 << 1 << 3;
    // Short other word (4x, bit 7) skips 2, long other word skips 4.
    QTest::newRow("short and long other words") << QByteArray::fromHex("4142" "4181" "1011FFFF" "8150") << true
                                                << 1 << 0 << 0 << 0;
    QTest::newRow("long skip past the end") << QByteArray::fromHex("41421011FF") << true << 0 << 0 << 0 << 0;
    // A clock reading no day holds is a refused record: its vehicles are no vehicles of this
    // day nor of the next; the next good timestamp reads on.
    QTest::newRow("hour 25 refused") << QByteArray::fromHex("41428387" "594A8150") << false << 0 << 1 << 1 << 0;
    QTest::newRow("minute 61 refused") << QByteArray::fromHex("4A7D8150" "41428387") << false << 0 << 1 << 1 << 0;
    QTest::newRow("hour 23 read") << QByteArray::fromHex("577B8150") << true << 1 << 0 << 0 << 0;
    // 23:59 and 62 s lies past the end of the day: that vehicle alone is refused.
    QTest::newRow("23:59:62 refused") << QByteArray::fromHex("577B" "F410" "FC10") << false << 1 << 0 << 1 << 0;
}

// Columns of the parse tables: buffer, result, incoming and outgoing records, errors, warnings.
void TestStatsBufferParser::addCountColumns()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("warnings");
}

// Parses the row's buffer in the given storage format and checks the result and counts.
void TestStatsBufferParser::checkCounts(int storage)
{
    QFETCH(QByteArray, buffer);
    QFETCH(bool, result);
    QFETCH(int, in);
    QFETCH(int, out);
    QFETCH(int, errors);
    QFETCH(int, warnings);
    VyrStatistics statistics;
    statistics.setStorage(storage);
    QCOMPARE(statistics.parse(Day, buffer), result);
    QCOMPARE(statistics.getRecords(0)->size(), in);
    QCOMPARE(statistics.getRecords(1)->size(), out);
    QCOMPARE(statistics.getErrorCount(), errors);
    QCOMPARE(statistics.getWarningCount(), warnings);
}

void TestStatsBufferParser::detailed()
{
    checkCounts(0);
}

void TestStatsBufferParser::detailedVehicleFields()
{
    VyrStatistics statistics;
    statistics.setStorage(0);
    // 01:02, out vehicle cat 1 speed 103; 23:59, in vehicle 58 s cat 0 with a wrapped speed.
    QVERIFY(statistics.parse(Day, QByteArray::fromHex("41428387" "577BF410")));
    const std::deque<MeasureRecord> out = statistics.getRecords(1)->getRecords();
    QCOMPARE(int(out.size()), 1);
    QCOMPARE(out[0].time, dayStart(Day) + 3720);
    QCOMPARE(int(out[0].speed), 103);
    QCOMPARE(int(out[0].category), 1);
    const std::deque<MeasureRecord> in = statistics.getRecords(0)->getRecords();
    QCOMPARE(int(in.size()), 1);
    QCOMPARE(in[0].time, dayStart(Day) + 23 * 3600 + 59 * 60 + 58);
    QCOMPARE(int(in[0].speed), 240);
    QCOMPARE(int(in[0].category), 0);
    QCOMPARE(statistics.getMaxTime(), QTime(23, 59, 58));
}

void TestStatsBufferParser::condensed_data()
{
    addCountColumns();

    QTest::newRow("empty") << QByteArray() << true << 0 << 0 << 0 << 0;
    QTest::newRow("seven bytes") << QByteArray::fromHex("8098B7F0A2C0BF") << true << 0 << 0 << 0 << 1;
    QTest::newRow("one slot") << QByteArray::fromHex("8098B7F0A2C0BFC8") << true << 10346 << 4024 << 0 << 0;
    // A skipped record moves on by one byte: the seven bytes left count one warning.
    QTest::newRow("speed byte 0x20 is suspicious") << QByteArray::fromHex("809820F0A2C080C8") << true << 0 << 0 << 0 << 1;
    QTest::newRow("speed byte below 32") << QByteArray::fromHex("809810F0A2C080C8") << true << 0 << 0 << 0 << 1;
    QTest::newRow("no vehicle is suspicious") << QByteArray::fromHex("8098B78080C0BFC8") << true << 0 << 0 << 0 << 1;
    QTest::newRow("acceleration not below speed") << QByteArray::fromHex("809821F0A2C0C1C8") << true << 0 << 0 << 0 << 1;
    // Slot size code 3 counts one error; the good slot after it is kept.
    QTest::newRow("slot size 3") << QByteArray::fromHex("B098B7F0E2C0BFC8" "8098B7F0A2C0BFC8") << false << 10346 << 4024
                                 << 1 << 0;
    // The one-byte resynchronisation leaves seven bytes that make no record.
    QTest::newRow("slot id 288") << QByteArray::fromHex("82A0B7F0A2C0BFC8") << false << 0 << 0 << 1 << 1;
    // A good record overlapping the next one decodes slot 320 at its fifth byte: a second error.
    QTest::newRow("resynchronised slot id") << QByteArray::fromHex("B098B7F0A2C0BFC8" "8098B7F0A2C0BFC8") << false
                                            << 10346 << 4024 << 2 << 0;
    QTest::newRow("last slot 287") << QByteArray::fromHex("829FB7F0A2C0BFC8") << true << 10346 << 4024 << 0 << 0;
    // A slot that comes again adds its vehicles: no error.
    QTest::newRow("repeated slot") << QByteArray::fromHex("8098B7F0A2C0BFC8" "8098B8F0A2C0BFC8") << true
                                   << 2 * 10346 << 2 * 4024 << 0 << 0;
}

void TestStatsBufferParser::condensed()
{
    checkCounts(1);
}

void TestStatsBufferParser::condensedSingleRecord()
{
    VyrStatistics statistics; // condensed by default
    MessageCapture capture;
    QVERIFY(statistics.parse(Day, QByteArray::fromHex("8098B7F0A2C0BFC8")));
    QVERIFY(capture.contains(QStringLiteral("\"slotId\" 24")) || capture.contains(QStringLiteral("slotId 24")));
    QVERIFY(capture.contains(QStringLiteral("totalVehicle 14370")));
    QVERIFY(capture.contains(QStringLiteral("vlPercent 64")));
    QVERIFY(capture.contains(QStringLiteral("avgAcceleration 63")));
    QVERIFY(capture.contains(QStringLiteral("incomingPercentage 72")));
    for (int direction = 0; direction < 2; ++direction) {
        for (const MeasureRecord &record : statistics.getRecords(direction)->records()) {
            QCOMPARE(record.time, dayStart(Day) + 7200);
            QCOMPARE(int(record.speed), 151);
            QCOMPARE(int(record.category), 1);
        }
    }
    QCOMPARE(statistics.getMaxTime(), QTime(2, 0));
    QCOMPARE(statistics.getRecords(0)->getLatestTime(), qint32(dayStart(Day) + 7200));
}

void TestStatsBufferParser::condensedSelfTestBuffer()
{
    // Every record of the self-test buffer is slot 24 (02:00). Eleven records are accepted;
    // the one cut to seven bytes at 65 borrows the next record's first byte (0x80: no
    // vehicle in), and the walk after it meets slot 320 at 76, the buffer's one error.
    QCOMPARE(SelfTestBuffer.size(), 96);
    MeasureBuffer in;
    MeasureBuffer out;
    StatsBufferParser parser(Day, StatsBufferParser::Condensed, 0);
    parser.setTraceDay(Day.toString(QStringLiteral("yyyy-MM-dd")));
    MessageCapture capture;
    QVERIFY(!parser.parse(SelfTestBuffer, &in, &out));
    QCOMPARE(in.size(), 10 * 10346);
    QCOMPARE(out.size(), 10 * 4024 + 14370);
    QCOMPARE(parser.recordCount(), in.size() + out.size());
    QCOMPARE(parser.errorCount(), 1);
    QCOMPARE(parser.warningCount(), 0);

    QStringList accepted;
    QStringList speeds;
    QString error;
    for (const QString &line : capture.lines()) {
        const int at = line.indexOf(QLatin1String("Data record found at position "));
        if (at >= 0)
            accepted << line.mid(at + 30).section(QLatin1Char(' '), 0, 0);
        else if (line.contains(QLatin1String("Incorrect slot id value 320 exceeds 287")))
            error = accepted.takeLast();
        else if (line.contains(QLatin1String("Speed= ")))
            speeds << line.section(QLatin1String("Speed= "), 1).section(QLatin1Char(' '), 0, 0);
    }
    QCOMPARE(accepted.join(QLatin1Char(',')), QStringLiteral("0,8,16,24,32,40,49,57,65,80,88"));
    QCOMPARE(error, QStringLiteral("76"));
    QCOMPARE(speeds.join(QLatin1Char(',')), QStringLiteral("151,152,153,154,155,156,151,157,151,160,161"));
    for (const MeasureBuffer *buffer : {&in, &out})
        for (const MeasureRecord &record : buffer->records())
            QCOMPARE(record.time, dayStart(Day) + 7200);
}

void TestStatsBufferParser::garbageCostsAtMostADay_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<int>("maxVehicles");
    const int size = 1 << 20;
    QByteArray random(size, Qt::Uninitialized);
    quint32 state = 12345; // the same bytes on every run
    for (char &byte : random) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 24);
    }
    QTest::newRow("1 MiB of random bytes") << random << DayCap;
    // One good record over and over: the day fills up and the rest is an error.
    QTest::newRow("1 MiB of one record") << QByteArray::fromHex("8098B7F0A2C0BFC8").repeated(size / 8)
                                         << DayCap;
    // Every slot id in turn, with the largest count, over and over: one day of full slots.
    QByteArray everySlot;
    for (int id = 0; id < 512; ++id) // slot id bits 8..7 in byte 0, 6..0 in byte 1; 16383 vehicles
        everySlot += QByteArray(1, char(0x80 | (id >> 7))) + char(0x80 | (id & 0x7F))
                     + QByteArray::fromHex("B7FFFFC0BFC8");
    QTest::newRow("1 MiB of every slot") << everySlot.repeated(size / everySlot.size())
                                         << DayCap;
}

void TestStatsBufferParser::garbageCostsAtMostADay()
{
    QFETCH(QByteArray, buffer);
    QFETCH(int, maxVehicles);
    MeasureBuffer in;
    MeasureBuffer out;
    StatsBufferParser parser(Day, StatsBufferParser::Condensed, 0);
    // Garbage logs a line per skipped record: dropped here, so the test holds only the vehicles.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    parser.parse(buffer, &in, &out);
    qInstallMessageHandler(previous);
    QVERIFY2(parser.recordCount() <= maxVehicles, qPrintable(QString::number(parser.recordCount())));
    QCOMPARE(parser.recordCount(), in.size() + out.size());
}

void TestStatsBufferParser::dayCapIsAnError_data()
{
    QTest::addColumn<int>("storage");
    QTest::addColumn<QByteArray>("buffer");
    // 329 full slots: 41 more than a day has.
    QByteArray fullSlots;
    for (int i = 0; i < 329; ++i)
        fullSlots += QByteArray::fromHex("8098B7FFFFC0BFC8");
    QTest::newRow("condensed") << 1 << fullSlots;
    // A timestamp, then a vehicle word for each vehicle a day can hold, and one more.
    QTest::newRow("detailed") << 0
                              << QByteArray::fromHex("4142") + QByteArray::fromHex("8150").repeated(DayCap + 1);
}

void TestStatsBufferParser::dayCapIsAnError()
{
    QFETCH(int, storage);
    QFETCH(QByteArray, buffer);
    MeasureBuffer in;
    MeasureBuffer out;
    StatsBufferParser parser(Day, storage, 0);
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const bool parsed = parser.parse(buffer, &in, &out);
    qInstallMessageHandler(previous);
    QVERIFY(!parsed);
    QCOMPARE(parser.errorCount(), 1);
    QCOMPARE(parser.warningCount(), 0);
    // No day's recording: nothing of it is kept.
    QVERIFY(parser.isOverDayCapacity());
    QCOMPARE(parser.recordCount(), 0);
    QCOMPARE(in.size() + out.size(), 0);
    QCOMPARE(parser.getMaxDateTime(), QDateTime::fromSecsSinceEpoch(dayStart(Day)));
}

// The recorders' parser: a 1 MiB buffer of one record over and over is no day; nothing of it
// reaches the buffers the recorders store from, and it says why.
void TestStatsBufferParser::overCapacityDayKeepsNothing()
{
    VyrStatistics statistics;
    statistics.setStorage(StatsBufferParser::Condensed);
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const bool parsed = statistics.parse(Day, QByteArray::fromHex("8098B7F0A2C0BFC8").repeated((1 << 20) / 8));
    qInstallMessageHandler(previous);
    QVERIFY(!parsed);
    QVERIFY(statistics.isOverDayCapacity());
    QCOMPARE(statistics.getRecords(0)->size() + statistics.getRecords(1)->size(), 0);
    // The next buffer starts afresh.
    QVERIFY(statistics.parse(Day, QByteArray::fromHex("8098B7F0A2C0BFC8")));
    QVERIFY(!statistics.isOverDayCapacity());
    QCOMPARE(statistics.getRecords(0)->size(), 10346);
}

void TestStatsBufferParser::incomingSplit_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("percentage");
    QTest::addColumn<int>("in");
    QTest::newRow("900 at 13") << 900 << 13 << 116;
    QTest::newRow("100 at 29") << 100 << 29 << 29;
    QTest::newRow("14370 at 72") << 14370 << 72 << 10346;
    QTest::newRow("all in") << 50 << 100 << 50;
    QTest::newRow("percentage capped") << 50 << 127 << 50;
}

void TestStatsBufferParser::incomingSplit()
{
    QFETCH(int, total);
    QFETCH(int, percentage);
    QFETCH(int, in);
    QByteArray record = QByteArray::fromHex("8098B70000C08080");
    record[3] = char(0x80 | (total >> 7));
    record[4] = char(0x80 | (total & 0x7F));
    record[7] = char(0x80 | percentage);
    VyrStatistics statistics;
    QVERIFY(statistics.parse(Day, record));
    QCOMPARE(statistics.getRecords(0)->size(), in);
    QCOMPARE(statistics.getRecords(1)->size(), total - in);
}

void TestStatsBufferParser::invalidDayKeepsBuffers()
{
    VyrStatistics statistics;
    QVERIFY(statistics.parse(Day, QByteArray::fromHex("8098B7F0A2C0BFC8")));
    MessageCapture capture;
    QVERIFY(!statistics.parse(QDate(), QByteArray()));
    QVERIFY(capture.contains(QStringLiteral("Invalid date - abort")));
    QCOMPARE(statistics.getRecords(0)->size(), 10346);
    QCOMPARE(statistics.getDate(), Day);
}

void TestStatsBufferParser::unsupportedStorage()
{
    VyrStatistics statistics;
    QVERIFY(statistics.parse(Day, QByteArray::fromHex("8098B7F0A2C0BFC8")));
    statistics.setStorage(2);
    MessageCapture capture;
    QVERIFY(!statistics.parse(Day, QByteArray::fromHex("8098B7F0A2C0BFC8")));
    QVERIFY(capture.contains(QStringLiteral("mode : Unsupported  - [Abort]")));
    QVERIFY(capture.contains(QStringLiteral("Records collected : 0")));
    QCOMPARE(statistics.getRecords(0)->size(), 0);
    QCOMPARE(statistics.getRecords(1)->size(), 0);
}

void TestStatsBufferParser::latestTime()
{
    VyrStatistics statistics;
    statistics.setStorage(0);
    // A day without a vehicle ends at its start, in both layouts.
    QVERIFY(statistics.parse(Day, QByteArray::fromHex("4142")));
    QCOMPARE(statistics.getMaxTime(), QTime(0, 0));
    statistics.setStorage(1);
    QVERIFY(statistics.parse(Day, QByteArray()));
    QCOMPARE(statistics.getMaxTime(), QTime(0, 0));

    // On the day clocks go forward, offsets count from midnight: 04:00 after midnight is 05:00.
    const QDate change(2021, 3, 28);
    statistics.setStorage(0);
    QVERIFY(statistics.parse(change, QByteArray::fromHex("4440" "8150")));
    QCOMPARE(statistics.getRecords(0)->records().front().time, dayStart(change) + 4 * 3600);
    QCOMPARE(statistics.getMaxTime(), QTime(5, 0));
}

void TestStatsBufferParser::nullBuffers()
{
    StatsBufferParser parser(Day, StatsBufferParser::Detailed, 1);
    MeasureBuffer in;
    MessageCapture capture;
    QVERIFY(!parser.parse(QByteArray::fromHex("41428387"), &in, nullptr));
    QVERIFY(capture.contains(QStringLiteral("Incorrect parameters - [Abort]")));
}

void TestStatsBufferParser::selfTests()
{
    VyrClock::setFixedNow(QDateTime(Day, QTime(12, 0)));
    VyrStatistics statistics;
    MessageCapture capture;
    QVERIFY(statistics.testCondensed());
    // What the second buffer gives: ten records of 10346 in and 4024 out, and one all out.
    QCOMPARE(statistics.getRecords(0)->size(), 10 * 10346);
    QCOMPARE(statistics.getRecords(1)->size(), 10 * 4024 + 14370);
    QVERIFY(statistics.testDetailed());
    QVERIFY(capture.contains(QStringLiteral("test :  \"#1 0 vehicule\" [Ok]")));
    QVERIFY(capture.contains(QStringLiteral("test :  \"#2 1 vehicule\" [Ok]")));
    QVERIFY(!capture.contains(QStringLiteral("[Failed]")));
    VyrClock::setFixedNow(QDateTime());
}

VYR_TEST_CORE_MAIN(TestStatsBufferParser)
#include "tst_statsbufferparser.moc"
