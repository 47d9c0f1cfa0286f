/*
 * Feeds hand-built answers and raw record buffers to QorvFrame and compares what it stores with
 * the expected times, speeds and counters. Tests of whole packets build them with answerBytes(),
 * put them into both buffers through loadAnswer() and call parseStatistics(), processAnswer() or
 * parseAnswer(); tests of one record format hand bare data to parseCondensedStatistics() or
 * parseExtendedStatistics(). They share one frame member, which init() replaces before each run,
 * and records() turns its stored map into a list that can be compared.
 */
#include "qorvframe.h"

#include "messagecapture.h"
#include "testmain.h"

#include <QtTest>

// Statistics answers of the device model: header checks, condensed and extended records,
// the first and last vehicle of the day, and the Windows-1252 conversion.
class TestFrameStatistics : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void headerOnlyAnswer_data();
    void headerOnlyAnswer();
    void controlByteRejected();
    void wrongHeaderRejected_data();
    void wrongHeaderRejected();
    void fullAnswerStripsHeader_data();
    void fullAnswerStripsHeader();
    void answerPathReadsTheBytes();
    void condensedRecords_data();
    void condensedRecords();
    void extendedRecords_data();
    void extendedRecords();
    void refusedParts_data();
    void refusedParts();
    void vehicleTimesOnChangeDays_data();
    void vehicleTimesOnChangeDays();
    void firstAndLastOfDay();
    void cp1252();

private:
    static QByteArray answerBytes(const QByteArray &method, const QByteArray &data);
    void loadAnswer(const QByteArray &bytes);
    QList<QPair<QString, quint16>> records() const;

    QorvFrame frame;
    // A day without a clock change under the European rules of the change-day rows, so local
    // midnight plus 10 h 05 min reads 10:05 on the clock.
    const QDate day{2024, 6, 12};
};

// Builds an accepted answer: "OK-", the method, a hyphen and the data size on eight digits. With a
// nine-letter method that is 3 + 9 + 1 + 8 = 21 characters. Only an answer with data gets one more
// hyphen, so its records start at offset 22.
QByteArray TestFrameStatistics::answerBytes(const QByteArray &method, const QByteArray &data)
{
    QByteArray header = "OK-" + method + '-' + QByteArray::number(data.size()).rightJustified(8, '0');
    if (data.isEmpty())
        return header;
    return header + '-' + data;
}

// Fills both buffers from the same bytes. Latin-1 gives one character per byte, 0x8A becoming
// U+008A, so offsets agree between the byte and the text buffer.
void TestFrameStatistics::loadAnswer(const QByteArray &bytes)
{
    frame.setAnswerBytes(bytes);
    frame.setAnswerText(QString::fromLatin1(bytes));
}

// Lists the records in key order, which is time order and not the order of arrival. Keys are
// seconds since the epoch, shown here as local clock time; a value is the speed, plus 256 for the
// second direction.
QList<QPair<QString, quint16>> TestFrameStatistics::records() const
{
    QList<QPair<QString, quint16>> out;
    const auto all = frame.getStatisticsRecords();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        out.append({QDateTime::fromSecsSinceEpoch(it.key()).toString(QStringLiteral("hh:mm:ss")), it.value()});
    return out;
}

// QtTest calls this before each test function and each data row, so no record, counter or mode set
// by one row reaches the next. The zeros select extended storage, no in/out split and the codec
// the rows call ascii.
void TestFrameStatistics::init()
{
    frame = QorvFrame();
    frame.init();
    // The records carry a time of day only; this date supplies the midnight they are added to.
    frame.setStatisticsReadDate(day);
    frame.setStatisticsStorageMode(0);
    frame.setStatisticsDirectionMode(0);
    frame.setStatisticsCodec(0);
}

void TestFrameStatistics::headerOnlyAnswer_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<int>("storage");
    QTest::addColumn<int>("direction");
    QTest::newRow("STATS-GET, extended") << QByteArray("STATS-GET") << 0 << 0;
    QTest::newRow("STATS-GPS, extended, in/out") << QByteArray("STATS-GPS") << 0 << 1;
    QTest::newRow("STATS-GPS, condensed, in/out") << QByteArray("STATS-GPS") << 1 << 1;
}

// A day the sign holds no record of (the sign off, a closed road) is answered with the
// 21-character header alone: nothing read, nothing refused.
void TestFrameStatistics::headerOnlyAnswer()
{
    QFETCH(QByteArray, method);
    QFETCH(int, storage);
    QFETCH(int, direction);
    frame.setStatisticsStorageMode(storage);
    frame.setStatisticsDirectionMode(direction);
    const QByteArray answer = answerBytes(method, QByteArray());
    QCOMPARE(answer.size(), 21);
    loadAnswer(answer);
    const QorvFrame::FunctionCode code = method == "STATS-GET" ? QorvFrame::STATS_GET : QorvFrame::STATS_GPS;
    QVERIFY(frame.parseStatistics(code, frame.answerText()));
    QCOMPARE(frame.getStatisticsRecordCount(), 0);
    QCOMPARE(frame.getStatisticsRefusedCount(), 0);
    QCOMPARE(frame.answerBytes(), answer); // a 21-character answer keeps its buffers whole
}

void TestFrameStatistics::answerPathReadsTheBytes()
{
    // The engine's path: the records come from the byte buffer, not from the text buffer.
    const QByteArray data("\x8A\x85\x4A\x52\x4B\x53", 6);
    loadAnswer(answerBytes("STATS-GPS", data));
    frame.setAnswerText(QStringLiteral("OK-STATS-GPS-ignored"));
    QVERIFY(frame.processAnswer(QorvFrame::STATS_GPS));
    const QList<QPair<QString, quint16>> expected{{"10:05:10", 50}, {"10:05:11", 51}};
    QCOMPARE(records(), expected);

    // The two vehicles read above must be gone after this empty answer: a new answer replaces the
    // records and does not add to them.
    loadAnswer(answerBytes("STATS-GET", QByteArray()));
    QString answer = frame.answerText();
    QVERIFY(frame.parseAnswer(QorvFrame::STATS_GET, answer));
    QCOMPARE(frame.getStatisticsRecordCount(), 0);
}

void TestFrameStatistics::controlByteRejected()
{
    // The last byte, 0x10, stands where a speed is due and is a control character. One such byte
    // costs the whole packet, including the valid hour and minute before it.
    const QByteArray answer = answerBytes("STATS-GET", QByteArray("\x8A\x85\x4A\x10", 4));
    loadAnswer(answer);
    MessageCapture capture;
    QVERIFY(!frame.parseStatistics(QorvFrame::STATS_GET, frame.answerText()));
    QVERIFY(capture.contains(QStringLiteral("inconsistent - packet rejected")));
    QCOMPARE(frame.getStatisticsRecordCount(), 0);
    QCOMPARE(frame.answerBytes(), answer); // not cut when a check failed
}

// Each answer here is 21 characters long, so it is the code or the header text that fails, not the
// length. The first row asks with a code parseStatistics() does not serve; the others ask with a
// valid one and alter the prefix or the method.
void TestFrameStatistics::wrongHeaderRejected_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("other code") << int(QorvFrame::STATS_INF) << answerBytes("STATS-GET", "") << "Internal error";
    QTest::newRow("refusal") << int(QorvFrame::STATS_GET) << QByteArray("NO-STATS-GET-00000000") << "Packet rejected";
    QTest::newRow("method") << int(QorvFrame::STATS_GET) << QByteArray("OK-STATS-INF-00000000")
                            << "Unknown statistics method";
}

void TestFrameStatistics::wrongHeaderRejected()
{
    QFETCH(int, code);
    QFETCH(QByteArray, answer);
    QFETCH(QString, message);
    loadAnswer(answer);
    MessageCapture capture;
    QVERIFY(!frame.parseStatistics(QorvFrame::FunctionCode(code), frame.answerText()));
    QVERIFY2(capture.contains(message), qPrintable(capture.lines().join('\n')));
}

void TestFrameStatistics::fullAnswerStripsHeader_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QByteArray>("method");
    QTest::newRow("ascii") << 0 << QByteArray("STATS-GET");
    QTest::newRow("latin1") << 1 << QByteArray("STATS-GPS");
    QTest::newRow("binary") << 3 << QByteArray("STATS-GET");
}

void TestFrameStatistics::fullAnswerStripsHeader()
{
    QFETCH(int, codec);
    QFETCH(QByteArray, method);
    const QByteArray data("\x8A\x85\x4A\x52\x4B\x53", 6);
    // A final carriage return is line noise, not data.
    loadAnswer(answerBytes(method, data) + '\r');
    // The codec must be chosen before parsing. The rows use three different codecs and expect the
    // same records, since all of them keep the six data bytes as they are.
    frame.setStatisticsCodec(codec);
    QVERIFY(frame.parseStatistics(method == "STATS-GPS" ? QorvFrame::STATS_GPS : QorvFrame::STATS_GET,
                                  frame.answerText()));
    // After a successful parse both buffers hold the data without the 22-character header. They
    // differ at the end: the byte buffer keeps the carriage return, the text buffer loses it.
    QCOMPARE(frame.answerBytes(), data + '\r');
    QCOMPARE(frame.answerText(), QString::fromLatin1(data));
    const QList<QPair<QString, quint16>> expected{{"10:05:10", 50}, {"10:05:11", 51}};
    QCOMPARE(records(), expected);
}

// A condensed record has four bytes: 0x80 plus the half-hour slot, the speed plus 32, then a count
// in two bytes of six bits each, high part first. So 81 52 40 43 is slot 1 (00:30), 0x52 - 32 =
// 50, and 0 x 64 + 3 = 3 vehicles, spread 1800 / 3 = 600 seconds apart.
void TestFrameStatistics::condensedRecords_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("inOut");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("firstValue");

    QTest::newRow("count 3 at 00:30") << QByteArray("\x81\x52\x40\x43", 4) << false
                                      << QStringList{"00:30:00", "00:40:00", "00:50:00"} << 3 << 50;
    // The first record is well formed but stands for no vehicle, so only that of slot 2, at 01:00,
    // is stored.
    QTest::newRow("count 0 skipped") << QByteArray("\x81\x52\x40\x40\x82\x52\x40\x41", 8) << false
                                     << QStringList{"01:00:00"} << 1 << 50;
    // With in/out, bit 0x20 of the high count byte is the direction: 0x61 leaves 1 x 64 + 0 = 64
    // vehicles, and 256 is added to the value. The times stay empty because the test body checks
    // them itself.
    QTest::newRow("second direction") << QByteArray("\x83\x52\x61\x40", 4) << true << QStringList() << 64
                                      << 50 + 256;
    // Without in/out the bit 0x20 belongs to the count: (0x21 << 6) vehicles of the first direction.
    QTest::newRow("0x61 without in/out") << QByteArray("\x83\x52\x61\x40", 4) << false << QStringList{"01:30:00"}
                                         << 2112 << 50;
    // 0xE8 gives a speed of 200, which is refused. Reading resumes at the next slot byte, so the
    // good record behind it is kept.
    QTest::newRow("speed too high") << QByteArray("\x81\xE8\x81\x52\x40\x41", 6) << false
                                    << QStringList{"00:30:00"} << 1 << 50;
    QTest::newRow("missing count byte") << QByteArray("\x81\x52\x40\x43\x81\x52\x40", 7) << false
                                        << QStringList{"00:30:00", "00:40:00", "00:50:00"} << 3 << 50;
}

void TestFrameStatistics::condensedRecords()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, inOut);
    QFETCH(QStringList, times);
    QFETCH(int, count);
    QFETCH(int, firstValue);
    QVERIFY(frame.parseCondensedStatistics(data, inOut));
    const QList<QPair<QString, quint16>> got = records();
    QCOMPARE(got.size(), count);
    // Only the times a row lists are compared; the number of records is checked above by the count
    // column.
    for (int i = 0; i < times.size(); ++i)
        QCOMPARE(got.at(i).first, times.at(i));
    if (count > 0) {
        QCOMPARE(int(got.first().second), firstValue);
        // What follows fits the single in/out row only. Another row with in/out set would need its
        // expected times in the data table instead.
        if (!inOut)
            return;
        // 64 vehicles spread over the half-hour from 01:30, 28 seconds apart.
        QCOMPARE(got.first().first, QStringLiteral("01:30:00"));
        // 1800 / 64 is cut to 28 whole seconds, so the last vehicle comes 63 x 28 = 1764 seconds,
        // or 29 min 24 s, after 01:30.
        QCOMPARE(got.last().first, QStringLiteral("01:59:24"));
    }
}

// An extended group opens with 0x80 plus the hour and 0x80 plus the minute, followed by pairs of
// 0x40 plus the second and the speed plus 32. So 8A 85 4A 52 is one vehicle at 10:05:10 with speed
// 50.
void TestFrameStatistics::extendedRecords_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("inOut");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QList<int>>("values");

    QTest::newRow("one vehicle") << QByteArray("\x8A\x85\x4A\x52", 4) << false << QStringList{"10:05:10"}
                                 << QList<int>{50};
    // With in/out, bit 0x20 of the second byte is taken for the direction and the five bits left
    // count steps of two seconds: 0x4A gives 10 x 2 = 20 seconds.
    QTest::newRow("in/out first") << QByteArray("\x8A\x85\x4A\x52", 4) << true << QStringList{"10:05:20"}
                                  << QList<int>{50};
    QTest::newRow("in/out second") << QByteArray("\x8A\x85\x6A\x52", 4) << true << QStringList{"10:05:20"}
                                   << QList<int>{50 + 256};
    // The vehicle of 10:05:01 arrives after that of 10:05:10 but is expected first, as the records
    // are kept sorted by time.
    QTest::newRow("two groups") << QByteArray("\x8A\x85\x4A\x52\x41\x53\x8B\x80\x40\x54", 10) << false
                                << QStringList{"10:05:01", "10:05:10", "11:00:00"} << QList<int>{51, 50, 52};
    // Without a valid minute the group is dropped, and reading picks up again at the next hour
    // byte, 0x8B.
    QTest::newRow("minute byte without bit 7") << QByteArray("\x8A\x05\x8B\x80\x40\x54", 6) << false
                                               << QStringList{"11:00:00"} << QList<int>{52};
    QTest::newRow("pair cut by the end") << QByteArray("\x8A\x85\x4A\x52\x4B", 5) << false
                                         << QStringList{"10:05:10"} << QList<int>{50};
    // The 0x10 gets through here because the record parser is called directly; parseStatistics()
    // rejects a packet with that byte before its records are read.
    QTest::newRow("hour byte at the end") << QByteArray("\x10\x8A", 2) << false << QStringList() << QList<int>();
}

void TestFrameStatistics::extendedRecords()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, inOut);
    QFETCH(QStringList, times);
    QFETCH(QList<int>, values);
    QVERIFY(frame.parseExtendedStatistics(data, inOut));
    const QList<QPair<QString, quint16>> got = records();
    QCOMPARE(got.size(), times.size());
    for (int i = 0; i < got.size(); ++i) {
        QCOMPARE(got.at(i).first, times.at(i));
        QCOMPARE(int(got.at(i).second), values.at(i));
    }
}

void TestFrameStatistics::refusedParts_data()
{
    // What of a day buffer is passed over unread, and so leaves the day read in part; line
    // noise between records is not.
    QTest::addColumn<bool>("condensed");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("vehicles");
    QTest::addColumn<int>("refused");

    QTest::newRow("condensed, line noise") << true << QByteArray("\x81\x52\x40\x41\r\n\x82\x52\x40\x41", 10) << 2 << 0;
    // 0xAF is slot 47, the half-hour from 23:30. The next value, 0xB0, would be slot 48 and start
    // on the following day.
    QTest::newRow("condensed, last slot") << true << QByteArray("\xAF\x52\x40\x41", 4) << 1 << 0;
    // A count of zero is a valid record, so it raises neither counter.
    QTest::newRow("condensed, count 0") << true << QByteArray("\x81\x52\x40\x40", 4) << 0 << 0;
    QTest::newRow("condensed, no slot 0xB0") << true << QByteArray("\xB0\x81\x52\x40\x41", 5) << 1 << 1;
    QTest::newRow("condensed, no slot 0x7F") << true << QByteArray("\x7F\x81\x52\x40\x41", 5) << 1 << 1;
    QTest::newRow("condensed, speed too high") << true << QByteArray("\x81\xE8\x81\x52\x40\x41", 6) << 1 << 1;
    QTest::newRow("condensed, cut after the slot") << true << QByteArray("\x81\x52\x40\x41\x81", 5) << 1 << 1;
    QTest::newRow("condensed, cut after the speed") << true << QByteArray("\x81\x52\x40\x41\x81\x52", 6) << 1 << 1;
    // The record is refused, then its lone count byte starts none.
    QTest::newRow("condensed, cut in the count") << true << QByteArray("\x81\x52\x40\x41\x81\x52\x40", 7) << 1 << 2;

    QTest::newRow("extended, line noise") << false << QByteArray("\x8A\x85\x4A\x52\r\n\x8B\x80\x40\x54", 10) << 2 << 0;
    QTest::newRow("extended, last hour") << false << QByteArray("\x97\xBB\x40\x54", 4) << 1 << 0;
    QTest::newRow("extended, no hour 0x98") << false << QByteArray("\x98\x8A\x85\x4A\x52", 5) << 1 << 1;
    QTest::newRow("extended, minute byte without bit 7") << false << QByteArray("\x8A\x05\x8B\x80\x40\x54", 6)
                                                         << 1 << 1;
    // 0xBC is minute 60. The two pairs behind it go with it as one refusal, not three, and reading
    // resumes at 0x8B.
    QTest::newRow("extended, minute 60 and its vehicles")
        << false << QByteArray("\x8A\xBC\x4A\x52\x4B\x53\x8B\x80\x40\x54", 10) << 1 << 1;
    // 0x7B is second 59 and still counts as a vehicle; 0x7C is second 60, which falls on the next
    // day and is refused.
    QTest::newRow("extended, past 23:59:59") << false << QByteArray("\x97\xBB\x7B\x52\x7C\x53", 6) << 1 << 1;
    QTest::newRow("extended, pair cut by the end") << false << QByteArray("\x8A\x85\x4A\x52\x4B", 5) << 1 << 1;
    QTest::newRow("extended, hour byte at the end") << false << QByteArray("\x10\x8A", 2) << 0 << 1;
}

void TestFrameStatistics::refusedParts()
{
    QFETCH(bool, condensed);
    QFETCH(QByteArray, data);
    QFETCH(int, vehicles);
    QFETCH(int, refused);
    // Both parsers return true even when parts are refused. A caller learns that the day was read
    // in part from the refused counter, not from the result.
    QVERIFY(condensed ? frame.parseCondensedStatistics(data, false) : frame.parseExtendedStatistics(data, false));
    QCOMPARE(frame.getStatisticsRecordCount(), vehicles);
    QCOMPARE(frame.getStatisticsRefusedCount(), refused);
}

// In autumn, midnight on 27 October is 22:00 UTC the day before, and 2 h 30 min later it is 00:30
// UTC, the first 02:30. In spring, 23:00 UTC plus 2 h 30 min is 01:30 UTC, by then 03:30 local.
// These values need a local zone one hour ahead of UTC in winter and two in summer.
void TestFrameStatistics::vehicleTimesOnChangeDays_data()
{
    QTest::addColumn<QDate>("changeDay");
    QTest::addColumn<bool>("condensed");
    QTest::addColumn<QString>("utc");
    QTest::addColumn<QString>("local");
    // Times are local midnight plus the record's clock time, as stored databases hold them:
    // in spring 02:30 does not exist and lands an hour later; in autumn it is the first 02:30.
    QTest::newRow("spring extended") << QDate(2024, 3, 31) << false << "2024-03-31T01:30:00Z" << "03:30:00";
    QTest::newRow("spring condensed") << QDate(2024, 3, 31) << true << "2024-03-31T01:30:00Z" << "03:30:00";
    QTest::newRow("autumn extended") << QDate(2024, 10, 27) << false << "2024-10-27T00:30:00Z" << "02:30:00";
    QTest::newRow("autumn condensed") << QDate(2024, 10, 27) << true << "2024-10-27T00:30:00Z" << "02:30:00";
}

void TestFrameStatistics::vehicleTimesOnChangeDays()
{
    QFETCH(QDate, changeDay);
    QFETCH(bool, condensed);
    QFETCH(QString, utc);
    QFETCH(QString, local);
    frame.setStatisticsReadDate(changeDay);
    // Both buffers mean 02:30: slot 5 is 5 x 30 minutes, and 82 9E 40 is hour 2, minute 30, second
    // 0.
    if (condensed)
        QVERIFY(frame.parseCondensedStatistics(QByteArray("\x85\x52\x40\x41", 4), false));
    else
        QVERIFY(frame.parseExtendedStatistics(QByteArray("\x82\x9E\x40\x52", 4), false));
    QCOMPARE(frame.getStatisticsRecordCount(), 1);
    const QDateTime time = QDateTime::fromSecsSinceEpoch(frame.getStatisticsRecords().firstKey());
    QCOMPARE(time.toUTC().toString(Qt::ISODate), utc);
    QCOMPARE(time.toString(QStringLiteral("hh:mm:ss")), local);
}

// With no records both ends of the day fall back to midnight. The buffer then brings 10:05:10,
// 00:00:01 and 23:59:00 in that order, so the ends have to come from the times and not from the
// first and last record received.
void TestFrameStatistics::firstAndLastOfDay()
{
    QCOMPARE(frame.getMinStatisticsOfDay(), QDateTime(day, QTime(0, 0)));
    QCOMPARE(frame.getMaxStatisticsOfDay(), QDateTime(day, QTime(0, 0)));
    QVERIFY(frame.parseExtendedStatistics(QByteArray("\x8A\x85\x4A\x52\x80\x80\x41\x53\x97\xBB\x40\x54", 12), false));
    QCOMPARE(frame.getMinStatisticsOfDay(), QDateTime(day, QTime(0, 0, 1)));
    QCOMPARE(frame.getMaxStatisticsOfDay(), QDateTime(day, QTime(23, 59, 0)));
}

// The table maps a Unicode value to its Windows-1252 byte. It covers 0x80 to 0x9F, 32 positions
// less the five undefined ones, hence 27 entries.
void TestFrameStatistics::cp1252()
{
    QCOMPARE(QorvFrame::buildCp1252Table(), 27);
    const QMap<int, quint8> &table = QorvFrame::cp1252Table();
    for (const int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        QVERIFY(!table.values().contains(quint8(undefined)));
    QCOMPARE(int(table.value(0x20AC)), 0x80);
    QCOMPARE(int(table.value(0x2122)), 0x99);
    QCOMPARE(int(table.value(0x0178)), 0x9F);

    MessageCapture capture;
    // The result ends with a zero byte that is not part of the text, so one character gives two
    // bytes.
    QCOMPARE(QorvFrame::bufferDecoding(QString(QChar(0x20AC))), QByteArray("\x80\x00", 2));
    QVERIFY(capture.contains(QStringLiteral("Total replacement= 1")));
    // Latin-1 units keep their value, others their low byte; U+0000 ends the text.
    const QString text = QStringLiteral("A") + QChar(0xE9) + QChar(0x0178) + QChar(0x1234) + QChar(0) + "B";
    // U+0178 is found in the table as 0x9F, while U+1234 is not and keeps 0x34. The final zero is
    // the terminator; the B after U+0000 is never reached.
    QCOMPARE(QorvFrame::bufferDecoding(text), QByteArray("A\xE9\x9F\x34\x00", 5));
    QCOMPARE(QorvFrame::bufferDecoding(QString()), QByteArray(1, '\0'));
}

// The moc include has to follow, because a class with Q_OBJECT declared in a .cpp file gets its
// meta-object code from there.
VYR_TEST_CORE_MAIN(TestFrameStatistics)
#include "tst_framestatistics.moc"
