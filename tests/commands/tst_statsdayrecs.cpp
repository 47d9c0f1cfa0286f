/*
 * Checks the record that lists the days a sign holds and the record that reads one day's data.
 * List answers are plain text, so they are tokenized and given straight to parse. Read answers
 * carry raw bytes that may contain the separator, so they mostly go through a QorvFrame, which
 * gets the bytes first and the text second and fills its own read record. Tests then compare the
 * error texts with what the record kept, since a refused read must leave no data behind, whereas
 * the list gathers days across answers.
 */
#include "statsdayrecs.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

#include <QTemporaryDir>

namespace {
// A read answer as the sign sends it: the 36-character header, then the raw bytes.
QByteArray readAnswer(const QString &blockSize, const QString &size, const QByteArray &data)
{
    // The day and block number are fixed at 010122 and 0000, so a record with another day or block
    // set refuses these answers. The size is six hexadecimal digits; a longer one also shifts the
    // start of the data.
    return QStringLiteral("OK-STATS-READ-%1-010122-0000-%2-").arg(blockSize, size).toLatin1() + data;
}

// A read answer through the device model's parser, the way the sign's bytes reach the
// model's read record.
bool parseRead(QorvFrame &frame, const QByteArray &answer)
{
    // The raw bytes go in before the parse because the text alone cannot give the data back once
    // it is split at dashes.
    frame.setAnswerBytes(answer);
    // Latin-1 turns each byte into one character, so positions in the text match positions in the
    // bytes. UTF-8 decoding could merge or replace bytes above 0x7f.
    QString text = QString::fromLatin1(answer);
    return frame.parseAnswer(QorvFrame::STATS_READ, text);
}
} // namespace

class TestStatsDayRecs : public QObject
{
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void listAnswer();
    void listEmptyAnswer();
    void listDaysBefore2022AndEmptyDays();
    void listCountMismatch();
    void listKeepsEarlierDays();
    void listEntryFaults_data();
    void listEntryFaults();
    void listBlockSizeEchoIsDecimal_data();
    void listBlockSizeEchoIsDecimal();
    void headerIs36Characters();
    void readAnswers_data();
    void readAnswers();
    void readBlockSizeEchoIsHexadecimal();
    void readTooFewTokens();
    void setters();
    void files();
};

// Both requests write the block size as two lowercase hexadecimal digits, so 10 becomes 0a.
void TestStatsDayRecs::requests_data()
{
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("read");
    QTest::newRow("8") << 8 << "STATS-LIST-08" << "STATS-READ-08-010122-0000";
    QTest::newRow("10") << 10 << "STATS-LIST-0a" << "STATS-READ-0a-010122-0000";
    QTest::newRow("255") << 255 << "STATS-LIST-ff" << "STATS-READ-ff-010122-0000";
}

void TestStatsDayRecs::requests()
{
    QFETCH(int, blockSize);
    QFETCH(QString, list);
    QFETCH(QString, read);
    DeviceRevision revision;
    revision.setFlowControlBlockSize(blockSize);
    auto listRec = makeRecord<StatsListRec>(&revision, QorvFrame::STATS_LIST, QorvFrame::STATS_LIST);
    auto readRec = makeRecord<StatsReadRec>(&revision, QorvFrame::STATS_READ, QorvFrame::STATS_READ);
    QCOMPARE(listRec.getRequest(), list);
    readRec.setDay(QDate(2022, 1, 1));
    // The day is written as day, month and two-digit year, so it has to be set before the request
    // is built.
    QCOMPARE(readRec.getRequest(), read);
    QCOMPARE(readRec.setRequest(), read);
    readRec.setBlock(12);
    // The last four characters are the block number in decimal: block 12 gives 0012, where
    // hexadecimal would give 000c.
    QCOMPARE(readRec.getRequest(), read.left(read.size() - 4) + "0012");
}

// An entry is six date digits followed by three hexadecimal digits for the count: 01012200A is 1
// January 2022 with 0x00A, or 10, and 0201220FF is the next day with 255.
void TestStatsDayRecs::listAnswer()
{
    DeviceRevision revision;
    auto record = makeRecord<StatsListRec>(&revision, QorvFrame::STATS_LIST, QorvFrame::STATS_LIST);
    QVERIFY(record.parse(VyrPacket::tokenize("OK-STATS-LIST-08-2-01012200A-0201220FF")));
    QCOMPARE(record.getFirstDay(), QDate(2022, 1, 1));
    QCOMPARE(record.getLastDay(), QDate(2022, 1, 2));
    QCOMPARE(record.getDayMap(), (QMap<QDate, int>{{QDate(2022, 1, 1), 10}, {QDate(2022, 1, 2), 255}}));
    QCOMPARE(record.getDayCount(), 2);
    QVERIFY(record.hasDay(QDate(2022, 1, 2)));
}

// A count of 000 is a valid answer without entries. The first and last day describe the answer and
// become null, while a day added beforehand stays in the map.
void TestStatsDayRecs::listEmptyAnswer()
{
    DeviceRevision revision;
    auto record = makeRecord<StatsListRec>(&revision, QorvFrame::STATS_LIST, QorvFrame::STATS_LIST);
    record.addDay(QDate(2023, 3, 3), 4);
    QVERIFY(record.parse(VyrPacket::tokenize("OK-STATS-LIST-08-000")));
    QVERIFY(record.getFirstDay().isNull());
    QVERIFY(record.getLastDay().isNull());
    QCOMPARE(record.getDayMap(), (QMap<QDate, int>{{QDate(2023, 3, 3), 4}}));
}

void TestStatsDayRecs::listDaysBefore2022AndEmptyDays()
{
    DeviceRevision revision;
    auto record = makeRecord<StatsListRec>(&revision, QorvFrame::STATS_LIST, QorvFrame::STATS_LIST);
    MessageCapture capture;
    QVERIFY(record.parse(VyrPacket::tokenize("OK-STATS-LIST-08-3-311221005-050324000-060324003")));
    QVERIFY(capture.lines().filter("warning").isEmpty());
    // A day before 2022 (a sign whose clock was reset) is listed like any other, so that it is
    // read before an erase; it does not widen the range of the sign's days.
    QCOMPARE(record.getDayMap(),
             (QMap<QDate, int>{{QDate(2021, 12, 31), 5}, {QDate(2024, 3, 5), 0}, {QDate(2024, 3, 6), 3}}));
    // The empty day, 5 March, is in the map but does not count towards the range either, so 6
    // March is both first and last.
    QCOMPARE(record.getFirstDay(), QDate(2024, 3, 6));
    QCOMPARE(record.getLastDay(), QDate(2024, 3, 6));
}

void TestStatsDayRecs::listCountMismatch()
{
    DeviceRevision revision;
    auto record = makeRecord<StatsListRec>(&revision, QorvFrame::STATS_LIST, QorvFrame::STATS_LIST);
    QVERIFY(!record.parse(VyrPacket::tokenize("OK-STATS-LIST-08-3-01012200A-0201220FF")));
    // The sizes are token counts: five fields up to the count plus two entries make 7, while an
    // announced count of 3 asks for 5 + 3 = 8. The two well-formed entries are not stored.
    QCOMPARE(errorTexts(record), QStringList{"2 Field size 7 (8 expected)"});
    QVERIFY(record.getDayMap().isEmpty());
}

// Days gather over successive answers. A day listed again takes the newer count, here 255 becoming
// 1, and the first day follows the latest answer alone. The listed day count is 2, the size of the
// map, although the second answer announced 1.
void TestStatsDayRecs::listKeepsEarlierDays()
{
    DeviceRevision revision;
    auto record = makeRecord<StatsListRec>(&revision, QorvFrame::STATS_LIST, QorvFrame::STATS_LIST);
    QVERIFY(record.parse(VyrPacket::tokenize("OK-STATS-LIST-08-2-01012200A-0201220FF")));
    QVERIFY(record.parse(VyrPacket::tokenize("OK-STATS-LIST-08-1-020122001")));
    QCOMPARE(record.getDayMap(), (QMap<QDate, int>{{QDate(2022, 1, 1), 10}, {QDate(2022, 1, 2), 1}}));
    QCOMPARE(record.getFirstDay(), QDate(2022, 1, 2));
    QCOMPARE(record.getListedDayCount(), 2);
}

// Entries must be nine characters long, with a real date and a hexadecimal count. The error texts
// quote the whole entry and, for a bad date or count, the faulty part in brackets.
void TestStatsDayRecs::listEntryFaults_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("short entry") << "OK-STATS-LIST-08-1-0101220A"
                                 << QStringList{"5 Incorrect day entry length=8 (0101220A)"};
    QTest::newRow("bad date") << "OK-STATS-LIST-08-1-32012200A"
                              << QStringList{"6 Incorrect field format=32012200A (320122)"};
    QTest::newRow("bad count") << "OK-STATS-LIST-08-1-0101220G1"
                               << QStringList{"3 Incorrect field format=0101220G1 (0G1)"};
    QTest::newRow("count x") << "OK-STATS-LIST-08-x" << QStringList{"3 Incorrect field format=x"};
    // The refused count is still used for the token check, which gives the second error: 5 + 1000
    // = 1005 tokens expected and 5 found.
    QTest::newRow("count 1000") << "OK-STATS-LIST-08-1000" << QStringList{"7 Incorrect field value=1000",
                                                                           "2 Field size 5 (1005 expected)"};
    // Although ab would be a valid hexadecimal number, it is refused here because this echo is
    // read as decimal.
    QTest::newRow("block size word") << "OK-STATS-LIST-ab-0" << QStringList{"3 Incorrect field format=ab"};
}

void TestStatsDayRecs::listEntryFaults()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, errors);
    DeviceRevision revision;
    auto record = makeRecord<StatsListRec>(&revision, QorvFrame::STATS_LIST, QorvFrame::STATS_LIST);
    QVERIFY(!record.parse(VyrPacket::tokenize(answer)));
    QCOMPARE(errorTexts(record), errors);
    QVERIFY(record.getDayMap().isEmpty());
}

void TestStatsDayRecs::listBlockSizeEchoIsDecimal_data()
{
    // The markers are numbered against their place in the text: the first arg call fills %1, the
    // received value at the end, and the second fills %2, the configured size. Swapping the calls
    // would swap the two numbers in the expected error.
    addBlockSizeEchoRows([](int echoed, int configured) { return QStringLiteral("9 Expected block size %2 differs from received value %1").arg(echoed).arg(configured); });
}

// The list answer's echo is decimal while the list request writes the same size in hexadecimal, so
// the two must not share one conversion. The read answer differs, as
// readBlockSizeEchoIsHexadecimal shows.
void TestStatsDayRecs::listBlockSizeEchoIsDecimal()
{
    DeviceRevision revision;
    auto record = makeRecord<StatsListRec>(&revision, QorvFrame::STATS_LIST, QorvFrame::STATS_LIST);
    checkBlockSizeEcho(record, &revision, QStringLiteral("STATS"));
}

void TestStatsDayRecs::headerIs36Characters()
{
    const QByteArray answer = readAnswer("08", "000005", "a-b-c");
    // The length adds up as 14 for OK-STATS-READ-, 3 for the block size and its dash, 7 for the
    // day, 5 for the block number and 7 for the size, which makes 36.
    QCOMPARE(answer.indexOf("a-b-c"), StatsReadRec::kHeaderLength);
    // The bytes after the header are the data, "-" and all.
    QorvFrame frame;
    // No day was set on this record, and the answer's day is accepted as it comes.
    QVERIFY(parseRead(frame, answer));
    QCOMPARE(frame.statsReadRecord()->getData(), QByteArray("a-b-c"));
    QCOMPARE(frame.statsReadRecord()->getDataSize(), 5);
    // Without data bytes the answer has no data token.
    QVERIFY(parseRead(frame, "OK-STATS-READ-08-010122-0000-000000"));
    QVERIFY(frame.statsReadRecord()->getData().isEmpty());
}

void TestStatsDayRecs::readAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("errors");
    // Data made of separators is the hardest case for a tokenizer: split as text it would fall
    // into hundreds of empty tokens, so a right size of 256 shows that the bytes were taken whole.
    const QByteArray full(256, '\x2d'); // every byte a "-"
    // The size field is hexadecimal, so 000100 announces 256 bytes. One byte fewer or more refuses
    // the answer, and nothing of it is kept.
    QTest::newRow("256 bytes") << readAnswer("08", "000100", full) << true << 256 << QStringList();
    QTest::newRow("255 bytes") << readAnswer("08", "000100", full.left(255)) << false << 0
                               << QStringList{"1 Data field size mismatch. Expected=256 stored=255"};
    QTest::newRow("257 bytes") << readAnswer("08", "000100", full + 'x') << false << 0
                               << QStringList{"1 Data field size mismatch. Expected=256 stored=257"};
    // Seven tokens are enough when the size is zero, as no data token follows. With 000010 the
    // same shape fails, because 16 bytes are announced and none stored.
    QTest::newRow("7 tokens, size 0") << QByteArray("OK-STATS-READ-08-010122-0000-000000") << true << 0
                                      << QStringList();
    QTest::newRow("7 tokens, size 10 refused") << QByteArray("OK-STATS-READ-08-010122-0000-000010") << false << 0
                                               << QStringList{"1 Data field size mismatch. Expected=16 stored=0"};
    QTest::newRow("size too big") << readAnswer("08", "1000000", "x") << false << 0
                                  << QStringList{"4 Incorrect field value for data size 1000000"};
    QTest::newRow("size word") << readAnswer("08", "00000g", "x") << false << 0
                               << QStringList{"3 Incorrect field for data size 00000g"};
    // Both faults come from one parse: 32 is no day of a month, and block 0001 is compared with
    // the record's block 0.
    QTest::newRow("bad day and block")
        << QByteArray("OK-STATS-READ-08-320122-0001-000000") << false << 0
        << QStringList{"3 Incorrect field for day 320122", "9 Expected bloc number 0 differs from received value 0001"};
    // A late answer of an earlier day's read: never taken for the requested day's.
    QTest::newRow("another day") << QByteArray("OK-STATS-READ-08-311221-0000-000000") << false << 0
                                 << QStringList{"9 Expected day 010122 differs from received value 311221"};
}

void TestStatsDayRecs::readAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, valid);
    QFETCH(int, size);
    QFETCH(QStringList, errors);
    QorvFrame frame;
    // This refers to the frame's own record, the one parseRead fills, so the day set below is what
    // the answer is checked against.
    StatsReadRec &record = *frame.statsReadRecord();
    record.setDay(QDate(2022, 1, 1));
    QCOMPARE(parseRead(frame, answer), valid);
    QCOMPARE(errorTexts(record), errors);
    // A refused answer leaves size 0 and no data, even when its header announced 256 bytes.
    QCOMPARE(record.getDataSize(), size);
    QCOMPARE(record.getData().size(), size);
    // The answer is the requested day's; a refused answer clears it.
    QCOMPARE(record.getDay(), valid ? QDate(2022, 1, 1) : QDate());
    if (valid && size)
        QCOMPARE(record.getData(), QByteArray(256, '-'));
}

// With a block size of 16 the echo 10 matches, as 0x10 is 16. The echo 16 means 22 and is refused.
void TestStatsDayRecs::readBlockSizeEchoIsHexadecimal()
{
    QorvFrame frame;
    frame.setFlowControlBlockSize(16);
    QVERIFY(parseRead(frame, readAnswer("10", "000001", "z")));
    QVERIFY(!parseRead(frame, readAnswer("16", "000001", "z")));
    // The error shows the expected size in decimal and the received field as sent, so the two look
    // alike although they differ in value.
    QCOMPARE(errorTexts(*frame.statsReadRecord()), QStringList{"9 Expected block size 16 differs from received value 16"});
}

// Six tokens, without the size field, are below the minimum of 7. The data and day of the good
// answer before it are cleared, so a failed read cannot pass for the earlier one.
void TestStatsDayRecs::readTooFewTokens()
{
    QorvFrame frame;
    StatsReadRec &record = *frame.statsReadRecord();
    QVERIFY(parseRead(frame, readAnswer("08", "000001", "z")));
    QVERIFY(!record.parse(VyrPacket::tokenize("OK-STATS-READ-08-010122-0000")));
    QCOMPARE(errorTexts(record), QStringList{"1 Incorrect field number=6 min number expected 7"});
    QVERIFY(record.getData().isEmpty());
    QVERIFY(record.getDay().isNull());
}

void TestStatsDayRecs::setters()
{
    DeviceRevision revision;
    auto list = makeRecord<StatsListRec>(&revision, QorvFrame::STATS_LIST, QorvFrame::STATS_LIST);
    list.setDayCount(-1);
    // A negative count is reported but not stored.
    QCOMPARE(list.getDayCount(), 0);
    QCOMPARE(errorTexts(list), QStringList{"7 Incorrect field value=-1"});
    list.addDay(QDate(2024, 1, 1), 1);
    list.addDay(QDate(2024, 1, 1), 5);
    // addDay keeps the count a day already has, unlike a parsed list answer, which replaces it.
    QCOMPARE(list.getDayMap().value(QDate(2024, 1, 1)), 1);

    auto read = makeRecord<StatsReadRec>(&revision, QorvFrame::STATS_READ, QorvFrame::STATS_READ);
    read.setBlock(65535);
    read.setBlock(65536);
    // 65535 is the highest block number accepted; the next value is reported and leaves the stored
    // one alone.
    QCOMPARE(read.getBlock(), 65535);
    QCOMPARE(errorTexts(read), QStringList{"4 Incorrect value for block 65536"});
}

// The data goes from one record through a file into a second record that never parsed an answer,
// so its bytes and its size of 4 can come only from the file. A load that fails keeps the data
// already held, and saving below a folder that does not exist returns false.
void TestStatsDayRecs::files()
{
    QTemporaryDir dir;
    QorvFrame frame;
    StatsReadRec &record = *frame.statsReadRecord();
    QVERIFY(parseRead(frame, readAnswer("08", "000004", "ab-c")));
    DeviceRevision revision;
    const QString path = dir.filePath("day.bin");
    QVERIFY(record.saveToFile(path));
    auto copy = makeRecord<StatsReadRec>(&revision, QorvFrame::STATS_READ, QorvFrame::STATS_READ);
    QVERIFY(copy.loadFromFile(path));
    QCOMPARE(copy.getData(), QByteArray("ab-c"));
    QCOMPARE(copy.getDataSize(), 4);
    QVERIFY(!copy.loadFromFile(dir.filePath("missing.bin")));
    QCOMPARE(copy.getData(), QByteArray("ab-c"));
    QVERIFY(!copy.saveToFile(dir.filePath("no/such/folder/day.bin")));
}

// As the test class is declared in this source file, its .moc file has to be included after it.
VYR_TEST_CORE_MAIN(TestStatsDayRecs)
#include "tst_statsdayrecs.moc"
