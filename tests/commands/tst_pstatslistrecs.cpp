/*
 * Checks how the list of days with statistics is requested and read, and how the command that
 * clears them is built. For the list, the block size goes from DeviceRevision into the request,
 * and parse then checks the echoed size, the day count, the number of tokens and the single days.
 * Good days are gathered in a map that lasts over several answers. Many faults are reported while
 * the rest of the answer is still used, so the tests compare errors, days and count separately.
 */
#include "pstatslistrecs.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

namespace {
PstatsListRec newList(DeviceRevision *revision)
{
    return makeRecord<PstatsListRec>(revision, QorvFrame::PSTAT_LIST, QorvFrame::PSTAT_LIST);
}

PstatsClearRec newClear(DeviceRevision *revision)
{
    return makeRecord<PstatsClearRec>(revision, QorvFrame::PSTAT_CLEAR, QorvFrame::PSTAT_CLEAR);
}

using DayMap = QMap<QDate, int>;
// The map has the days as keys, with the value 1 for a day that was listed.
const DayMap kExampleDays{{QDate(2024, 3, 14), 1}, {QDate(2024, 3, 15), 1}};
} // namespace

class TestPstatsListRecs : public QObject
{
    Q_OBJECT

private slots:
    void listRequests_data();
    void listRequests();
    void exampleAnswer();
    void emptyAnswer();
    void listsAccumulate();
    void oldDayIsDropped();
    void refusedAnswers_data();
    void refusedAnswers();
    void echoIsDecimal_data();
    void echoIsDecimal();
    void dayCountSetter();
    void clearRequests();
};

void TestPstatsListRecs::listRequests_data()
{
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<QString>("request");
    QTest::newRow("8") << 8 << "PSTAT-LIST-08";
    // The block size is written as two lowercase hexadecimal digits: 10 gives 0a, 16 gives 10.
    QTest::newRow("10") << 10 << "PSTAT-LIST-0a";
    QTest::newRow("16") << 16 << "PSTAT-LIST-10";
    QTest::newRow("255") << 255 << "PSTAT-LIST-ff";
}

void TestPstatsListRecs::listRequests()
{
    QFETCH(int, blockSize);
    QFETCH(QString, request);
    DeviceRevision revision;
    revision.setFlowControlBlockSize(blockSize);
    PstatsListRec record = newList(&revision);
    QCOMPARE(record.getExpectedTokenCount(), 5);
    QCOMPARE(record.getRequest(), request);
    QCOMPARE(record.getLastRequest(), request);
    QCOMPARE(record.setRequest(), QString("PSTAT-LIST"));
}

void TestPstatsListRecs::exampleAnswer()
{
    DeviceRevision revision;
    PstatsListRec record = newList(&revision);
    // Days are written as ddMMyy. The line end after the last one must not count as part of that
    // field.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-PSTAT-LIST-08-2-140324-150324\r\n")));
    QVERIFY(record.isValid());
    QCOMPARE(record.getDayMap(), kExampleDays);
    QCOMPARE(record.getDayCount(), 2);
}

void TestPstatsListRecs::emptyAnswer()
{
    DeviceRevision revision;
    PstatsListRec record = newList(&revision);
    QVERIFY(record.parse(VyrPacket::tokenize("OK-PSTAT-LIST-08-0")));
    QVERIFY(record.getDayMap().isEmpty());
    QCOMPARE(record.getDayCount(), 0);
}

void TestPstatsListRecs::listsAccumulate()
{
    DeviceRevision revision;
    PstatsListRec record = newList(&revision);
    QVERIFY(record.parse(VyrPacket::tokenize("OK-PSTAT-LIST-08-2-140324-150324")));
    QVERIFY(record.parse(VyrPacket::tokenize("OK-PSTAT-LIST-08-2-150324-010424")));
    // parse adds to the map instead of clearing it, and a repeated day stays one entry. The count
    // is that of the last answer, so it is 2 with three days stored.
    QCOMPARE(record.getDayMap(), (DayMap{{QDate(2024, 3, 14), 1}, {QDate(2024, 3, 15), 1}, {QDate(2024, 4, 1), 1}}));
    QCOMPARE(record.getDayCount(), 2);
}

void TestPstatsListRecs::oldDayIsDropped()
{
    DeviceRevision revision;
    PstatsListRec record = newList(&revision);
    MessageCapture capture;
    // Days before 2022 are left out without error or message: 31 December 2021 goes, 1 January
    // 2022 stays.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-PSTAT-LIST-08-2-311221-010122")));
    QVERIFY(capture.lines().isEmpty());
    QCOMPARE(record.getDayMap(), (DayMap{{QDate(2022, 1, 1), 1}}));
}

void TestPstatsListRecs::refusedAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<DayMap>("days");
    QTest::addColumn<int>("dayCount");
    // Five leading tokens plus the count must match the answer: 5 + 3 = 8, but 7 arrive. No day is
    // read then, although the count 3 is already stored.
    QTest::newRow("count 3, two days") << "OK-PSTAT-LIST-08-3-140324-150324"
                                       << QStringList{"2 Field size 7 (8 expected)"} << DayMap() << 3;
    // A wrong day is skipped by itself, and the following day still enters the map.
    QTest::newRow("30 February") << "OK-PSTAT-LIST-08-2-300224-150324"
                                 << QStringList{"6 Incorrect field format=300224 (300224)"}
                                 << DayMap{{QDate(2024, 3, 15), 1}} << 2;
    QTest::newRow("short day") << "OK-PSTAT-LIST-08-2-14032-150324"
                               << QStringList{"5 Incorrect field size 14032 (6 chars. expected)"}
                               << DayMap{{QDate(2024, 3, 15), 1}} << 2;
    // The setter refuses 1000 and the old count 7 stays, but the size check still uses the
    // received number: 5 + 1000 = 1005.
    QTest::newRow("count 1000") << "OK-PSTAT-LIST-08-1000"
                                << QStringList{"7 Incorrect field value=1000", "2 Field size 5 (1005 expected)"} << DayMap()
                                << 7;
    // A "-" in the count splits it: an empty count and one token too many.
    QTest::newRow("negative count") << "OK-PSTAT-LIST-08--1"
                                    << QStringList{"3 Incorrect field format=", "2 Field size 6 (5 expected)"} << DayMap()
                                    << 7;
    // An unreadable count is taken as 0 in the size check, so five tokens are right and no second
    // error appears.
    QTest::newRow("count word") << "OK-PSTAT-LIST-08-x" << QStringList{"3 Incorrect field format=x"} << DayMap() << 7;
    // ab would be a valid hexadecimal number, but the echo is read as decimal. The count after it
    // is still stored.
    QTest::newRow("echo word") << "OK-PSTAT-LIST-ab-0" << QStringList{"3 Incorrect field format=ab"} << DayMap() << 0;
    QTest::newRow("echo 9") << "OK-PSTAT-LIST-9-1-140324"
                            << QStringList{"8 Flow control value=9 suspicious (expected 8)"}
                            << DayMap{{QDate(2024, 3, 14), 1}} << 1;
}

void TestPstatsListRecs::refusedAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, errors);
    QFETCH(DayMap, days);
    QFETCH(int, dayCount);
    DeviceRevision revision;
    PstatsListRec record = newList(&revision);
    // The 7 appears in no answer, so finding it afterwards proves that the received count was not
    // stored.
    record.setDayCount(7);
    QVERIFY(!record.parse(VyrPacket::tokenize(answer)));
    QVERIFY(!record.isValid());
    QCOMPARE(errorTexts(record), errors);
    for (const VyrPacketError &error : record.getErrors())
        QCOMPARE(error.severity, 2);
    QCOMPARE(record.getDayMap(), days);
    QCOMPARE(record.getDayCount(), dayCount);
}

void TestPstatsListRecs::echoIsDecimal_data()
{
    // The request writes the block size in hexadecimal while this record reads the echo as
    // decimal. The shared helper supplies the rows, and the lambda gives the wording of this
    // record's message.
    addBlockSizeEchoRows([](int echoed, int configured) { return QStringLiteral("8 Flow control value=%1 suspicious (expected %2)").arg(echoed).arg(configured); });
}

void TestPstatsListRecs::echoIsDecimal()
{
    DeviceRevision revision;
    PstatsListRec record = newList(&revision);
    checkBlockSizeEcho(record, &revision, QStringLiteral("PSTAT"));
}

void TestPstatsListRecs::dayCountSetter()
{
    DeviceRevision revision;
    PstatsListRec record = newList(&revision);
    record.setDayCount(999);
    QCOMPARE(record.getDayCount(), 999);
    // 999 is the upper limit. Refused counts keep the old value, and their errors add up until the
    // next parse.
    record.setDayCount(1000);
    record.setDayCount(-1);
    QCOMPARE(record.getDayCount(), 999);
    QCOMPARE(errorTexts(record), (QStringList{"7 Incorrect field value=1000", "7 Incorrect field value=-1"}));
}

void TestPstatsListRecs::clearRequests()
{
    DeviceRevision revision;
    PstatsClearRec record = newClear(&revision);
    QCOMPARE(record.getExpectedTokenCount(), 3);
    QCOMPARE(record.getRequest(), QString("PSTAT-CLEAR-0"));
    QCOMPARE(record.setRequest(), QString("PSTAT-CLEAR"));
    record.setRange(1);
    QCOMPARE(record.getRequest(), QString("PSTAT-CLEAR-1"));
    // 2 is refused, so the range and the request stay at 1.
    record.setRange(2);
    QCOMPARE(record.getRange(), ushort(1));
    QCOMPARE(record.getRequest(), QString("PSTAT-CLEAR-1"));
    QCOMPARE(errorTexts(record), QStringList{"0 Incorrect range error 2 - [Ignored]"});
    QCOMPARE(record.getErrors().first().severity, 4);
    // The answer to the clear command is not examined: even this text is accepted, and parse
    // removes the earlier range error.
    QVERIFY(record.parse(VyrPacket::tokenize("whatever")));
    QVERIFY(record.isValid());
    QVERIFY(record.getErrors().isEmpty());
}

VYR_TEST_CORE_MAIN(TestPstatsListRecs)
#include "tst_pstatslistrecs.moc"
