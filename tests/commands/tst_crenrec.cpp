/*
 * Checks how CrenRec turns time-of-day slots into a SCREN request and reads an OK-CREN answer back
 * into slots. A slot is a start and an end in minutes since midnight, and four slots form one
 * configuration. Slots enter through setTimeSlots, loadTimeSlotMap or parse; setRequest then
 * builds the text from them, provided the data-valid flag is set and the slots fill whole
 * configurations. Tests share no record. A failure shows as a false, empty or -1 result, which
 * several tests check together with the logged message.
 */
#include "crenrec.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

using Slots = QVector<CrenRec::Slot>;
// Lets QTest keep a slot list in a data column and QFETCH read it back by type.
Q_DECLARE_METATYPE(Slots)

namespace {
CrenRec newRecord(DeviceRevision *revision)
{
    return makeRecord<CrenRec>(revision, QorvFrame::SCREN, QorvFrame::GCREN);
}

// Two full configurations: 360 is 06:00 and 510 is 08:30, while the second row repeats 07:00 to
// 09:00 (420 to 540) four times.
const Slots kExampleSlots{{360, 510}, {705, 795}, {1020, 1140}, {1320, 1410},
                          {420, 540}, {420, 540}, {420, 540}, {420, 540}};
} // namespace

// QTest finds the tests through the private slots. A slot ending in _data fills the rows for the
// slot of the same name without that ending, so the two must be renamed together.
class TestCrenRec : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void exampleRequest();
    void requestIsCached();
    void requestSizes_data();
    void requestSizes();
    void defaultsAreRefused();
    void tooManySlots();
    void emptySlotIsRefused();
    void loadTimeSlotMap_data();
    void loadTimeSlotMap();
    void decodeTime_data();
    void decodeTime();
    void exampleAnswer();
    void emptyAnswer();
    void refusedAnswers_data();
    void refusedAnswers();
};

void TestCrenRec::construction()
{
    DeviceRevision revision;
    CrenRec record = newRecord(&revision);
    QCOMPARE(record.getSetWord(), QString("SCREN"));
    QCOMPARE(record.getRequest(), QString("GCREN"));
    QCOMPARE(record.getExpectedTokenCount(), 3);
    QVERIFY(!record.isDataValid());
    // The cleared valid flag causes the empty text, not the missing slots: a valid record with no
    // slots gives "SCREN-0", as emptyAnswer shows.
    QCOMPARE(record.setRequest(), QString());
}

void TestCrenRec::exampleRequest()
{
    DeviceRevision revision;
    CrenRec record = newRecord(&revision);
    QVERIFY(record.setTimeSlots(kExampleSlots));
    QCOMPARE(record.setRequest(), QString("SCREN-2-0600:0830;1145:1315;1700:1900;2200:2330-"
                                          "0700:0900;0700:0900;0700:0900;0700:0900"));
    // setRequest runs a second time here, so this also checks that a repeated call gives the same
    // text as the one remembered.
    QCOMPARE(record.getLastRequest(), record.setRequest());
    QVERIFY(record.getErrors().isEmpty());
}

void TestCrenRec::requestIsCached()
{
    DeviceRevision revision;
    CrenRec record = newRecord(&revision);
    record.setTimeSlots(kExampleSlots);
    const QString first = record.setRequest();
    // The cache survives a change of slots made behind its back, until a setter empties it.
    MessageCapture capture;
    // The slots are unchanged, so equal text alone would not prove that a cache is used; the
    // warning below does.
    QCOMPARE(record.setRequest(), first);
    QVERIFY(capture.contains("warning\tCannot overwrite already existing slot payload - [Ignore]"));
    record.setTimeSlots({});
    QCOMPARE(record.setRequest(), QString("SCREN-0"));
}

// The number after the word is the slot count divided by four, so 4 slots give 1 and 8 give 2.
// Semicolons part the slots of a configuration and a dash parts the configurations. Seven slots
// leave the second configuration incomplete, so no text is made.
void TestCrenRec::requestSizes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("request");
    QTest::newRow("0") << 0 << "SCREN-0";
    QTest::newRow("4") << 4 << "SCREN-1-0000:0001;0001:0002;0002:0003;0003:0004";
    QTest::newRow("7") << 7 << "";
    QTest::newRow("8") << 8 << "SCREN-2-0000:0001;0001:0002;0002:0003;0003:0004-"
                              "0004:0005;0005:0006;0006:0007;0007:0008";
}

void TestCrenRec::requestSizes()
{
    QFETCH(int, count);
    QFETCH(QString, request);
    DeviceRevision revision;
    CrenRec record = newRecord(&revision);
    Slots list;
    // Slot i runs from minute i to i + 1, which keeps each window valid and makes the order of the
    // slots visible in the text.
    for (int i = 0; i < count; ++i)
        list << CrenRec::Slot(i, i + 1);
    // Even seven slots are accepted here; the check for whole configurations happens only when the
    // request is built.
    QVERIFY(record.setTimeSlots(list));
    MessageCapture capture;
    QCOMPARE(record.setRequest(), request);
    QCOMPARE(capture.contains("critical\tTimeSlot size issue : cannot create reliable slot record with 7 record(s) - [Abort]"),
             count == 7);
}

void TestCrenRec::defaultsAreRefused()
{
    // What the device model gives the record at start: valid, yet three slots make no table.
    DeviceRevision revision;
    CrenRec record = newRecord(&revision);
    QVERIFY(record.setTimeSlots({{540, 600}, {720, 840}, {960, 1020}}));
    QVERIFY(record.isDataValid());
    QCOMPARE(record.setRequest(), QString());
}

void TestCrenRec::tooManySlots()
{
    DeviceRevision revision;
    CrenRec record = newRecord(&revision);
    // Loads a valid list first, so that the checks below prove that the refused call drops the old
    // slots and clears the flag instead of leaving them in place.
    record.setTimeSlots(kExampleSlots);
    MessageCapture capture;
    QVERIFY(!record.setTimeSlots(kExampleSlots + Slots{{0, 1}}));
    QVERIFY(capture.contains("debug\tCannot initialize more than 8 slots. [Ignore]"));
    QVERIFY(record.getTimeSlots().isEmpty());
    QVERIFY(!record.isDataValid());
}

void TestCrenRec::emptySlotIsRefused()
{
    DeviceRevision revision;
    CrenRec record = newRecord(&revision);
    // One window is repeated to fill configuration 1. The empty map then adds four slots of -1 as
    // configuration 2, so the size is right and only the missing windows can cause the refusal.
    record.loadTimeSlotMap({{1, {480, 600}}});
    record.loadTimeSlotMap({});
    // Set by hand because setRequest also gives empty text for invalid data, which would hide the
    // check on the slots.
    record.setDataValid(true);
    record.addWarning(5, QStringLiteral("entry of the last answer"));
    QCOMPARE(record.getTimeSlots().mid(4), (Slots{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}));
    // The second attempt shows that a refusal is not cached and that its error entry with code 6
    // does not pile up: two entries remain, not three.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QCOMPARE(record.setRequest(), QString());
        QCOMPARE(record.getLastRequest(), QString());
        QCOMPARE(errorTexts(record), (QStringList{"5 entry of the last answer",
                                                  "6 Time slot 1 of configuration 2 has no time window - [Abort]"}));
    }
    // The refusal belongs to that request only; the answer's entry stays.
    record.setTimeSlots(kExampleSlots);
    QVERIFY(!record.setRequest().isEmpty());
    QCOMPARE(errorTexts(record), QStringList{"5 entry of the last answer"});
}

// Fewer than four windows are filled up with the first one, so two windows A and B become A, B, A,
// A. Five windows are stored as five, without filling a second configuration. An empty map gives
// four slots of -1 to -1, which setRequest refuses.
void TestCrenRec::loadTimeSlotMap_data()
{
    QTest::addColumn<CrenRec::TimeRanges>("ranges");
    QTest::addColumn<Slots>("expected");
    QTest::newRow("two windows") << CrenRec::TimeRanges{{1, {480, 600}}, {2, {840, 960}}}
                                 << Slots{{480, 600}, {840, 960}, {480, 600}, {480, 600}};
    QTest::newRow("four windows") << CrenRec::TimeRanges{{1, {1, 2}}, {2, {3, 4}}, {3, {5, 6}}, {4, {7, 8}}}
                                  << Slots{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    QTest::newRow("five windows") << CrenRec::TimeRanges{{1, {1, 2}}, {2, {3, 4}}, {3, {5, 6}}, {4, {7, 8}}, {5, {9, 10}}}
                                  << Slots{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}};
    QTest::newRow("none") << CrenRec::TimeRanges{} << Slots{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
}

void TestCrenRec::loadTimeSlotMap()
{
    QFETCH(CrenRec::TimeRanges, ranges);
    QFETCH(Slots, expected);
    DeviceRevision revision;
    CrenRec record = newRecord(&revision);
    record.loadTimeSlotMap(ranges);
    QCOMPARE(record.getTimeSlots(), expected);
    // Appends: a second call adds behind the first.
    record.loadTimeSlotMap(ranges);
    QCOMPARE(record.getTimeSlots(), expected + expected);
}

// The result is hours times 60 plus minutes, so "0730" gives 7 * 60 + 30 = 450, and -1 marks text
// that cannot be decoded. The highest time is 2359, or 1439; since 2400 is refused, a slot cannot
// end at 24:00.
void TestCrenRec::decodeTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("message");
    QTest::newRow("0000") << "0000" << 0 << "";
    QTest::newRow("2359") << "2359" << 1439 << "";
    QTest::newRow("0730") << "0730" << 450 << "";
    QTest::newRow("2400") << "2400" << -1 << "Hour value 24 out-of-bound";
    QTest::newRow("1260") << "1260" << -1 << "Min value 60 out-of-bound";
    QTest::newRow("930") << "930" << -1 << "Time field size error \"930\" . format hhmm expected";
    QTest::newRow("ab00") << "ab00" << -1 << "Error while decoding hour value \"ab\"";
    QTest::newRow("12xy") << "12xy" << -1 << "Error while decoding min value \"xy\"";
}

void TestCrenRec::decodeTime()
{
    QFETCH(QString, text);
    QFETCH(int, minutes);
    QFETCH(QString, message);
    MessageCapture capture;
    QCOMPARE(CrenRec::decodeTime(text), minutes);
    if (message.isEmpty())
        QVERIFY(capture.lines().isEmpty());
    else
        QCOMPARE(capture.lines(), QStringList{"warning\t" + message});
}

void TestCrenRec::exampleAnswer()
{
    DeviceRevision revision;
    CrenRec record = newRecord(&revision);
    // The first configuration brings three slots and the second one. Parsing fills each up to four
    // with its last slot, whereas loadTimeSlotMap repeats the first. The line end must not spoil
    // the last time, which still decodes as 540.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-CREN-2-0600:0830;1145:1315;1700:1900-0700:0900\r\n")));
    QCOMPARE(record.getTimeSlots(), (Slots{{360, 510}, {705, 795}, {1020, 1140}, {1020, 1140},
                                           {420, 540}, {420, 540}, {420, 540}, {420, 540}}));
    QVERIFY(record.isDataValid());
    QCOMPARE(record.getConfigurationCount(), 2);
}

void TestCrenRec::emptyAnswer()
{
    DeviceRevision revision;
    CrenRec record = newRecord(&revision);
    record.setTimeSlots(kExampleSlots);
    QVERIFY(record.parse(VyrPacket::tokenize("OK-CREN-0")));
    QVERIFY(record.getTimeSlots().isEmpty());
    QVERIFY(record.isDataValid());
    QCOMPARE(record.setRequest(), QString("SCREN-0"));
}

// slotsKept counts the slots stored before the refusal. Slots are stored as they are read, so a
// fault in the second slot keeps 1, and a fault in the second configuration keeps the 4 of the
// first.
void TestCrenRec::refusedAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("slotsKept");
    QTest::newRow("12 tokens") << "OK-CREN-9-0000:0001-2-3-4-5-6-7-8-9" << "Too many fields 9 Max configuration supported= 8"
                               << 0;
    QTest::newRow("count missing") << "OK-CREN-1" << "Stored configuration= 0 Expected= 1 [Rejected]" << 0;
    QTest::newRow("count word") << "OK-CREN-x" << "Configuration number value QVariant(QString, \"x\") incorrect. [Abort]"
                                << 0;
    // The announced count is compared only after both configurations are read and filled up, hence
    // 2 * 4 = 8 slots remain.
    QTest::newRow("count too small") << "OK-CREN-1-0600:0700-0800:0900" << "Stored configuration= 2 Expected= 1 [Rejected]"
                                     << 8;
    QTest::newRow("equal times") << "OK-CREN-1-0800:0800"
                                 << "End hour must be higher than start hour \"0800\" / \"0800\" [Abort]" << 0;
    QTest::newRow("reversed times") << "OK-CREN-1-1000:0900"
                                    << "End hour must be higher than start hour \"1000\" / \"0900\" [Abort]" << 0;
    QTest::newRow("empty part") << "OK-CREN-1-0600:0700;;0800:0900"
                                << "Not enough hour fields for timeslot 1 \"\" [Abort]" << 1;
    QTest::newRow("three times") << "OK-CREN-1-0600:0700:0800"
                                 << "Too many hour fields for timeSlot 0 \"0600:0700:0800\" [Abort]" << 0;
    // The number of slots is checked before any is decoded, so none is kept. The 3 in the message
    // is the index of the token: OK is 0, CREN 1 and the count 2.
    QTest::newRow("five slots") << "OK-CREN-1-0001:0002;0003:0004;0005:0006;0007:0008;0009:0010"
                                << "Too many slot fields for configuration 3 "
                                   "\"0001:0002;0003:0004;0005:0006;0007:0008;0009:0010\" [Abort]"
                                << 0;
    QTest::newRow("bad time") << "OK-CREN-1-0600:2400" << "Start= 360 End= -1 values incorrect \"0600:2400\" [Abort]" << 0;
    QTest::newRow("second configuration bad") << "OK-CREN-2-0600:0700-0800" << "Not enough hour fields for timeslot 0 \"0800\" [Abort]"
                                              << 4;
}

void TestCrenRec::refusedAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(int, slotsKept);
    DeviceRevision revision;
    CrenRec record = newRecord(&revision);
    // Eight old slots stand in the record, so a smaller slotsKept proves that parse empties the
    // list before reading.
    record.setTimeSlots(kExampleSlots);
    MessageCapture capture;
    QVERIFY(!record.parse(VyrPacket::tokenize(answer)));
    QVERIFY2(capture.contains("warning\t" + message), qPrintable(capture.lines().join('\n')));
    QVERIFY(!record.isDataValid());
    QCOMPARE(record.getTimeSlots().size(), slotsKept);
    // Rows that keep 4 or 8 slots have a size that would make a request; the cleared valid flag is
    // what holds it back.
    QCOMPARE(record.setRequest(), QString());
}

VYR_TEST_CORE_MAIN(TestCrenRec)
#include "tst_crenrec.moc"
