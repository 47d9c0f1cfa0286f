/*
 * Checks a record that holds seven day switches and four time ranges, both as a request and as a
 * parsed answer. Tests change the record through its setters or through parse and then mostly read
 * the whole state back with setRequest, compared with kDefaultRequest. Refused answers must bring
 * back that default state, and indexes out of range must change nothing.
 */
#include "plhrrec.h"

#include "clock.h"
#include "recordfactory.h"
#include "testmain.h"

namespace {
PlhrRec newRecord(DeviceRevision *revision)
{
    return makeRecord<PlhrRec>(revision, QorvFrame::SPLHR, QorvFrame::GPLHR);
}

// One letter per day, K for enabled and N for not, then four ranges as start:end in hours and
// minutes. The length is 5 + 8 + 4 * 10 = 53 characters.
const QString kDefaultRequest = QStringLiteral("SPLHR-NNNNNNN-0730:0900-1130:1230-1330:1430-1630:1730");
} // namespace

class TestPlhrRec : public QObject
{
    Q_OBJECT

private slots:
    void newRecordRequests();
    void exampleRequest();
    void invalidTimeIsWrittenAsNothing();
    void exampleAnswer();
    void reversedRangeIsAccepted();
    void refusedAnswers_data();
    void refusedAnswers();
    void outOfRangeAccessors();
};

void TestPlhrRec::newRecordRequests()
{
    DeviceRevision revision;
    PlhrRec record = newRecord(&revision);
    QCOMPARE(record.getRequest(), QString("GPLHR"));
    QCOMPARE(record.getLastRequest(), QString("GPLHR"));
    QCOMPARE(record.setRequest(), kDefaultRequest);
    QCOMPARE(record.setRequest().size(), 53);
    QCOMPARE(record.getLastRequest(), kDefaultRequest);
}

void TestPlhrRec::exampleRequest()
{
    DeviceRevision revision;
    PlhrRec record = newRecord(&revision);
    for (int day = 0; day < 5; ++day)
        record.setDayEnabled(day, true);
    QCOMPARE(record.setRequest(), QString("SPLHR-KKKKKNN-0730:0900-1130:1230-1330:1430-1630:1730"));
}

void TestPlhrRec::invalidTimeIsWrittenAsNothing()
{
    DeviceRevision revision;
    PlhrRec record = newRecord(&revision);
    record.setRangeEnd(3, QTime());
    // The colon stays when a time is invalid, so the last field is 1430 or 1630 followed by
    // nothing after the colon, here 1630:.
    QCOMPARE(record.setRequest(), QString("SPLHR-NNNNNNN-0730:0900-1130:1230-1330:1430-1630:"));
}

void TestPlhrRec::exampleAnswer()
{
    DeviceRevision revision;
    PlhrRec record = newRecord(&revision);
    QVERIFY(record.parse(VyrPacket::tokenize("OK-PLHR-KKKKKKN-0800:1200-1330:1800-0000:0000-0000:0000")));
    QVERIFY(record.isValid());
    for (int day = 0; day < 6; ++day)
        QVERIFY(record.isDayEnabled(day));
    QVERIFY(!record.isDayEnabled(6));
    QCOMPARE(record.getRangeStart(0), QTime(8, 0));
    QCOMPARE(record.getRangeEnd(0), QTime(12, 0));
    QCOMPARE(record.getRangeStart(1), QTime(13, 30));
    QCOMPARE(record.getRangeEnd(1), QTime(18, 0));
    // 0000:0000 is read as midnight, a valid time, and not as an invalid QTime, so it is written
    // back unchanged.
    QCOMPARE(record.getRangeStart(3), QTime(0, 0));
    QCOMPARE(record.getRangeEnd(3), QTime(0, 0));
    QCOMPARE(record.setRequest(), QString("SPLHR-KKKKKKN-0800:1200-1330:1800-0000:0000-0000:0000"));
}

void TestPlhrRec::reversedRangeIsAccepted()
{
    DeviceRevision revision;
    PlhrRec record = newRecord(&revision);
    // Only the format of a range is checked, not its order: 18:00 to 08:00 passes.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-PLHR-NNNNNNK-1800:0800-0730:0900-1130:1230-1330:1430")));
    QCOMPARE(record.getRangeStart(0), QTime(18, 0));
    QCOMPARE(record.getRangeEnd(0), QTime(8, 0));
}

void TestPlhrRec::refusedAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("six days") << "OK-PLHR-KKKKKK-0800:1200-1330:1800-0000:0000-0000:0000"
                              << QStringList{"5 Incorrect field size KKKKKK expected 7 chars"};
    QTest::newRow("one bad letter") << "OK-PLHR-KKXKKKN-0800:1200-1330:1800-0000:0000-0000:0000"
                                    << QStringList{"7 Incorrect field content KKXKKKN"};
    // Each wrong letter adds its own error, but the text quotes the whole field, so two wrong
    // letters give the same text twice.
    QTest::newRow("two bad letters") << "OK-PLHR-KKXKKYN-0800:1200-1330:1800-0000:0000-0000:0000"
                                     << QStringList{"7 Incorrect field content KKXKKYN", "7 Incorrect field content KKXKKYN"};
    QTest::newRow("no colon") << "OK-PLHR-KKKKKKN-08001200-1330:1800-0000:0000-0000:0000"
                              << QStringList{"3 Incorrect field format 08001200"};
    // Hours end at 23, so 2400 is no valid time. The start 0730 is fine, yet the complete range is
    // reported.
    QTest::newRow("hour 24") << "OK-PLHR-KKKKKKN-0800:1200-1330:1800-0730:2400-0000:0000"
                             << QStringList{"5 Incorrect field content 0730:2400"};
}

void TestPlhrRec::refusedAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, errors);
    DeviceRevision revision;
    PlhrRec record = newRecord(&revision);
    // Day 2 is switched on first so that a return to the defaults can be seen: the final request
    // must show N for it again.
    record.setDayEnabled(2, true);
    QVERIFY(!record.parse(VyrPacket::tokenize(answer)));
    QVERIFY(!record.isValid());
    QCOMPARE(errorTexts(record), errors);
    for (const VyrPacketError &error : record.getErrors())
        QCOMPARE(error.severity, 2);
    // One bad field brings back every default, also the fields read correctly.
    QCOMPARE(record.setRequest(), kDefaultRequest);
}

void TestPlhrRec::outOfRangeAccessors()
{
    DeviceRevision revision;
    PlhrRec record = newRecord(&revision);
    record.setDayEnabled(7, true);
    record.setDayEnabled(-1, true);
    QVERIFY(!record.isDayEnabled(7));
    record.setRangeStart(4, QTime(1, 0));
    record.setRangeEnd(-1, QTime(1, 0));
    QCOMPARE(record.setRequest(), kDefaultRequest);
    const QDateTime now(QDate(2024, 5, 1), QTime(9, 41));
    // Range getters answer a wrong index with the current time. The clock is fixed so that this
    // time cannot change between the call and the comparison.
    VyrClock::setFixedNow(now);
    QCOMPARE(record.getRangeStart(4), now.time());
    QCOMPARE(record.getRangeEnd(9), now.time());
    // The fixed time was set through a static call and would outlast this test, so it is replaced
    // by a null value.
    VyrClock::setFixedNow(QDateTime());
}

VYR_TEST_CORE_MAIN(TestPlhrRec)
#include "tst_plhrrec.moc"
