/*
 * Checks request texts, setter limits and answer parsing for TestRec, SpyRec, SClosRec and
 * MoltRec. TestRec and SClosRec accept an arbitrary answer, while SpyRec and MoltRec check token
 * count and fields. The parsing tests for these two first store values other than the defaults, so
 * that a row shows whether a field was kept, reset or overwritten. A refused setter value is
 * replaced by the default, not by the previous value, and the records differ in whether that also
 * adds an error.
 */
#include "moltrec.h"
#include "sclosrec.h"
#include "spyrec.h"
#include "testrec.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

class TestTestSpyRecs : public QObject
{
    Q_OBJECT

private slots:
    void testRequest_data();
    void testRequest();
    void testSetters_data();
    void testSetters();
    void testParseTakesAnything();
    void spyRequest_data();
    void spyRequest();
    void spySetters();
    void spyParse_data();
    void spyParse();
    void sessionClose_data();
    void sessionClose();
    void moltDefaults();
    void moltParse_data();
    void moltParse();
    void moltRecoversAfterBadAnswer();
};

// An empty value list leaves the record at its defaults. Start and stop are padded to three
// digits, the step to two, and the speed is not padded: 30, 50, 5, 2 becomes 030-050-05-2.
void TestTestSpyRecs::testRequest_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QString>("request");
    QTest::newRow("defaults before V5") << "424" << QList<int>() << "STEST-000-255-01-1";
    // From revision 500 on the request carries one more field, a trailing 1. The rows with 499 and
    // 509 show that the limit is the V5 boundary, not an exact match.
    QTest::newRow("defaults V5") << "500" << QList<int>() << "STEST-000-255-01-1-1";
    QTest::newRow("30 50 5 2 before V5") << "499" << QList<int>{30, 50, 5, 2} << "STEST-030-050-05-2";
    QTest::newRow("30 50 5 2 V5") << "509" << QList<int>{30, 50, 5, 2} << "STEST-030-050-05-2-1";
}

void TestTestSpyRecs::testRequest()
{
    QFETCH(QString, firmware);
    QFETCH(QList<int>, values);
    QFETCH(QString, request);
    // The revision is set before the request is built, since it decides the number of fields.
    DeviceRevision revision;
    revision.setRevision(firmware);
    TestRec record = makeRecord<TestRec>(&revision, QorvFrame::STEST, QorvFrame::STEST);
    QCOMPARE(record.getExpectedTokenCount(), 5);
    // The list order is start, stop, step, speed. It has to hold all four values or none.
    if (!values.isEmpty()) {
        record.setSpeedStart(values[0]);
        record.setSpeedStop(values[1]);
        record.setSpeedStep(values[2]);
        record.setSpeed(values[3]);
    }
    QCOMPARE(record.setRequest(), request);
    QCOMPARE(record.getLastRequest(), request);
    // The get request is the bare command, without the values just set.
    QCOMPARE(record.getRequest(), QString("STEST"));
}

// The column stored is what the getter returns afterwards, and an empty error means that the value
// was accepted. The rows sit on both sides of the limits.
void TestTestSpyRecs::testSetters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("error");
    // 250 is the highest start accepted; 251 and -1 both fall back to 0.
    QTest::newRow("start 250") << "start" << 250 << 250 << QString();
    QTest::newRow("start 251") << "start" << 251 << 0 << "Speed Start 251 incorrect";
    QTest::newRow("start -1") << "start" << -1 << 0 << "Speed Start -1 incorrect";
    QTest::newRow("stop 0") << "stop" << 0 << 0 << QString();
    // The fallback is the default 255, which is itself above the refused 251. A stop of 255 is
    // therefore a value the record can hold after a refusal.
    QTest::newRow("stop 251") << "stop" << 251 << 255 << "Speed stop 251 incorrect";
    // Steps run from 1 to 99, which fits the two digits of the request. Both 0 and 100 fall back
    // to 1.
    QTest::newRow("step 0") << "step" << 0 << 1 << "Speed step 0 incorrect";
    QTest::newRow("step 100") << "step" << 100 << 1 << "Speed step 100 incorrect";
    QTest::newRow("step 99") << "step" << 99 << 99 << QString();
    // The speed has one digit in the request, so 10 is refused and becomes 1, while 0 is allowed.
    QTest::newRow("speed 10") << "speed" << 10 << 1 << "Speed 10 incorrect";
    QTest::newRow("speed 0") << "speed" << 0 << 0 << QString();
}

void TestTestSpyRecs::testSetters()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(int, stored);
    QFETCH(QString, error);
    DeviceRevision revision;
    TestRec record = makeRecord<TestRec>(&revision, QorvFrame::STEST, QorvFrame::STEST);
    int result = 0;
    if (field == "start") {
        record.setSpeedStart(value);
        result = record.getSpeedStart();
    } else if (field == "stop") {
        record.setSpeedStop(value);
        result = record.getSpeedStop();
    } else if (field == "step") {
        record.setSpeedStep(value);
        result = record.getSpeedStep();
    } else {
        record.setSpeed(value);
        result = record.getSpeed();
    }
    QCOMPARE(result, stored);
    const QVector<VyrPacketError> errors = record.getErrors();
    // A refused value adds exactly one error, an accepted one none.
    QCOMPARE(errors.size(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty()) {
        // Code 7 marks a value out of range, and SpyRec uses it in the same way.
        QCOMPARE(errors[0].code, 7);
        QCOMPARE(errors[0].severity, int(VyrPacketError::Error));
        QCOMPARE(errors[0].text, error);
    }
}

void TestTestSpyRecs::testParseTakesAnything()
{
    DeviceRevision revision;
    TestRec record = makeRecord<TestRec>(&revision, QorvFrame::STEST, QorvFrame::STEST);
    // 12 is refused, which puts one error into the list before the parse.
    record.setSpeed(12);
    // Starts from false, so the later true must come from the parse.
    record.setValid(false);
    // One token that fits nothing passes although the expected count is 5, so for this record a
    // successful parse says nothing about the answer.
    QVERIFY(record.parse(VyrPacket::tokenize("garbage")));
    QVERIFY(record.isValid());
    // The setter's error stays: only construction empties the list.
    QCOMPARE(record.getErrors().size(), 1);
}

// Before V5 the request carries mode and a two-digit frequency, so 5 becomes 05. With revision 500
// the frequency is dropped, even though it was set.
void TestTestSpyRecs::spyRequest_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("request");
    QTest::newRow("defaults before V5") << "424" << 0 << 12 << "SMSPY-0-12";
    QTest::newRow("1 5 before V5") << "499" << 1 << 5 << "SMSPY-1-05";
    QTest::newRow("1 5 V5") << "500" << 1 << 5 << "SMSPY-1";
}

void TestTestSpyRecs::spyRequest()
{
    QFETCH(QString, firmware);
    QFETCH(int, mode);
    QFETCH(int, frequency);
    QFETCH(QString, request);
    DeviceRevision revision;
    revision.setRevision(firmware);
    // The set and get frames differ here: setRequest uses the first one, SMSPY, and getRequest the
    // second, GMSPY.
    SpyRec record = makeRecord<SpyRec>(&revision, QorvFrame::SMSPY, QorvFrame::GMSPY);
    QCOMPARE(record.getExpectedTokenCount(), 4);
    QVERIFY(record.setSpyMode(ushort(mode)));
    QVERIFY(record.setSpyFrequency(ushort(frequency)));
    QCOMPARE(record.setRequest(), request);
    QCOMPARE(record.getRequest(), QString("GMSPY"));
}

void TestTestSpyRecs::spySetters()
{
    DeviceRevision revision;
    SpyRec record = makeRecord<SpyRec>(&revision, QorvFrame::SMSPY, QorvFrame::GMSPY);
    QCOMPARE(int(record.getSpyMode()), 0);
    QCOMPARE(int(record.getSpyFrequency()), 12);
    QVERIFY(record.getErrors().isEmpty());

    // 0 is a legal frequency. It also serves as the old value, so the 12 read after the refusal of
    // 100 is seen to be the default.
    QVERIFY(record.setSpyFrequency(0));
    QCOMPARE(int(record.getSpyFrequency()), 0);
    MessageCapture capture;
    QVERIFY(!record.setSpyFrequency(100));
    QCOMPARE(int(record.getSpyFrequency()), 12);
    QCOMPARE(errorTexts(record), QStringList{"7 Incorrect SPY frequency value=100"});
    QVERIFY(capture.contains("Spy : incorrect frequency value 100 using default value 12"));

    QVERIFY(record.setSpyMode(2));
    // Modes end at 2. A refused mode goes back to 0 and is logged.
    QVERIFY(!record.setSpyMode(3));
    QCOMPARE(int(record.getSpyMode()), 0);
    QVERIFY(capture.contains("Spy : incorrect mode value 3 using default value 0"));
    // Still the one error from the frequency: the mode setter reports through its result and the
    // log, not through the list.
    QCOMPARE(record.getErrors().size(), 1);
}

// The record holds mode 2 and frequency 40 before each parse. Bad field values reset both to the
// defaults 0 and 12, a wrong token count leaves both alone.
void TestTestSpyRecs::spyParse_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("2 30") << "OK-MSPY-2-30" << true << 2 << 30 << QStringList();
    QTest::newRow("mode 3") << "OK-MSPY-3-30" << false << 0 << 12 << QStringList{"7 Incorrect SPY mode value=3"};
    // The frequency may be missing, and then the old 40 stays.
    QTest::newRow("mode only") << "OK-MSPY-1" << true << 1 << 40 << QStringList();
    // Mode 1 is good, yet it is reset together with the bad frequency.
    QTest::newRow("frequency 100") << "OK-MSPY-1-100" << false << 0 << 12
                                   << QStringList{"7 Incorrect SPY frequency value=100"};
    // A field that is no number gets code 5, one that is a number out of range code 7.
    QTest::newRow("mode no number") << "OK-MSPY-m-30" << false << 0 << 12
                                    << QStringList{"5 Incorrect SPY field format=m"};
    QTest::newRow("frequency no number") << "OK-MSPY-1-f" << false << 0 << 12
                                         << QStringList{"5 Incorrect SPY frequency format=f"};
    // 65536 cut to 16 bits would be 0, a legal mode. The row makes sure that the range is checked
    // on the full number.
    QTest::newRow("mode past 16 bits") << "OK-MSPY-65536-30" << false << 0 << 12
                                       << QStringList{"7 Incorrect SPY mode value=65536"};
    // The count is checked before a field is read, so mode 2 and frequency 40 survive.
    QTest::newRow("five tokens") << "OK-MSPY-1-2-3" << false << 2 << 40
                                 << QStringList{"1 Incorrect field number=5 expected 4"};
}

void TestTestSpyRecs::spyParse()
{
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(int, mode);
    QFETCH(int, frequency);
    QFETCH(QStringList, warnings);
    DeviceRevision revision;
    SpyRec record = makeRecord<SpyRec>(&revision, QorvFrame::SMSPY, QorvFrame::GMSPY);
    // Neither value is a default, which makes a reset visible.
    record.setSpyMode(2);
    record.setSpyFrequency(40);
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(int(record.getSpyMode()), mode);
    QCOMPARE(int(record.getSpyFrequency()), frequency);
    QCOMPARE(errorTexts(record), warnings);
}

// The kind of device decides the width of the zero field: two digits for a radar, three for a
// display.
void TestTestSpyRecs::sessionClose_data()
{
    QTest::addColumn<bool>("radar");
    QTest::addColumn<QString>("request");
    QTest::newRow("radar") << true << "SCLOS-00";
    QTest::newRow("display") << false << "SCLOS-000";
}

void TestTestSpyRecs::sessionClose()
{
    QFETCH(bool, radar);
    QFETCH(QString, request);
    DeviceRevision revision;
    revision.setRadarDevice(radar);
    SClosRec record = makeRecord<SClosRec>(&revision, QorvFrame::SCLOS, QorvFrame::SCLOS);
    // An expected count of 0 goes with a parse that takes whatever text arrives.
    QCOMPARE(record.getExpectedTokenCount(), 0);
    QCOMPARE(record.setRequest(), request);
    QCOMPARE(record.getLastRequest(), request);
    QCOMPARE(record.getRequest(), QString("SCLOS"));
    QVERIFY(record.parse(VyrPacket::tokenize("whatever")));
    QVERIFY(record.isValid());
}

void TestTestSpyRecs::moltDefaults()
{
    DeviceRevision revision;
    MoltRec record = makeRecord<MoltRec>(&revision, QorvFrame::GMOLT, QorvFrame::GMOLT);
    QCOMPARE(record.getExpectedTokenCount(), 3);
    QCOMPARE(int(record.getKnurlPosition()), 4);
    QCOMPARE(int(record.getDeviceStatus()), 0);
    QCOMPARE(record.setRequest(), QString("GMOLT"));
    QCOMPARE(record.getRequest(), QString("GMOLT"));
    // Position 6 is accepted and 0 refused. Having 6 stored first shows that the refusal restores
    // the default 4 rather than keeping the old value; the status does the same with 3, 4 and 0.
    QVERIFY(record.setKnurlPosition(6));
    QVERIFY(!record.setKnurlPosition(0));
    QCOMPARE(int(record.getKnurlPosition()), 4);
    QVERIFY(record.setDeviceStatus(3));
    QVERIFY(!record.setDeviceStatus(4));
    QCOMPARE(int(record.getDeviceStatus()), 0);
    // Unlike the frequency of SpyRec, refused values add nothing to the error list here, so a
    // caller has to look at the setter's result.
    QVERIFY(record.getErrors().isEmpty());
}

// Position 6 and status 3 are stored before each parse. An out-of-range number is replaced by the
// default and the answer stays valid; a field that is no number makes it invalid.
void TestTestSpyRecs::moltParse_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("log");
    QTest::newRow("2 1") << "OK-MOLT-2-1" << true << 2 << 1 << QStringList() << QString();
    QTest::newRow("position 7") << "OK-MOLT-7-2" << true << 4 << 2 << QStringList()
                                << "Molt : Knurl position 7 out-of-bound : default value inserted";
    QTest::newRow("status 9") << "OK-MOLT-3-9" << true << 3 << 0 << QStringList()
                              << "Molt : incorrect device status value 9 using default value 0";
    // A missing status is set to 0 instead of keeping the old 3, unlike the missing frequency in
    // SpyRec.
    QTest::newRow("three tokens") << "OK-MOLT-5" << true << 5 << 0 << QStringList() << QString();
    // Parsing goes on after the bad position: it becomes 4, and the status 2 is still stored.
    QTest::newRow("position no number") << "OK-MOLT-p-2" << false << 4 << 2
                                        << QStringList{"5 Incorrect knurl position field content=p"}
                                        << "Molt : incorrect knurl value p using default value 4";
    // Here the old status 3 stays, whereas a bad position is replaced by its default.
    QTest::newRow("status no number") << "OK-MOLT-1-s" << false << 1 << 3
                                      << QStringList{"5 Incorrect product status field content=s"} << QString();
    // Too many tokens make the record invalid without an entry in the error list, and both old
    // values remain.
    QTest::newRow("five tokens") << "OK-MOLT-1-2-3" << false << 6 << 3 << QStringList() << QString();
}

void TestTestSpyRecs::moltParse()
{
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(int, position);
    QFETCH(int, status);
    QFETCH(QStringList, warnings);
    QFETCH(QString, log);
    DeviceRevision revision;
    MoltRec record = makeRecord<MoltRec>(&revision, QorvFrame::GMOLT, QorvFrame::GMOLT);
    record.setKnurlPosition(6);
    record.setDeviceStatus(3);
    MessageCapture capture;
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(int(record.getKnurlPosition()), position);
    QCOMPARE(int(record.getDeviceStatus()), status);
    QCOMPARE(errorTexts(record), warnings);
    // An empty log column means that the log is not checked, not that it has to be empty. On
    // failure the captured lines are printed.
    if (!log.isEmpty())
        QVERIFY2(capture.contains("warning\t" + log), qPrintable(capture.lines().join('\n')));
}

void TestTestSpyRecs::moltRecoversAfterBadAnswer()
{
    DeviceRevision revision;
    MoltRec record = makeRecord<MoltRec>(&revision, QorvFrame::GMOLT, QorvFrame::GMOLT);
    // The same record is used twice, to show that a bad answer does not spoil the next one: the
    // second parse empties the error list and stores its own values.
    QVERIFY(!record.parse(VyrPacket::tokenize("OK-MOLT-x-1")));
    QVERIFY(record.parse(VyrPacket::tokenize("OK-MOLT-2-1")));
    QVERIFY(record.getErrors().isEmpty());
    QCOMPARE(int(record.getKnurlPosition()), 2);
}

VYR_TEST_CORE_MAIN(TestTestSpyRecs)
#include "tst_testspyrecs.moc"
