/*
 * Checks how two statistics configuration records write their requests and read the device's
 * answers. A test builds a record tied to a DeviceRevision, takes request text from it, or splits
 * an answer into tokens and hands them to parse, then compares the error texts and the state left
 * behind. For the settings record that state is read back mostly through setRequest, since one
 * string shows mode, period and flags together.
 */
#include "statsflowrec.h"
#include "statssconfrec.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

// Qt Test runs the private slots as test functions, and a slot ending in _data fills the table for
// its namesake. Keep the two names paired, or the QFETCH calls find no columns.
class TestStatsConfigRecs : public QObject
{
    Q_OBJECT

private slots:
    void flowRequest();
    void flowAnswers_data();
    void flowAnswers();
    void sconfDefaults();
    void sconfAnswers_data();
    void sconfAnswers();
    void sconfFailureResetsFlagsOnly();
};

// The size of 5 does not reach the request: once the text is built, both it and the record hold
// 0x6000. The block size is read from the revision at each build as two hexadecimal digits, so the
// untouched revision gives 08 and the later 255 gives ff.
void TestStatsConfigRecs::flowRequest()
{
    DeviceRevision revision;
    auto record = makeRecord<StatsFlowRec>(&revision, QorvFrame::STATS_FLOW, QorvFrame::STATS_FLOW);
    record.setRequestedSize(5);
    QCOMPARE(record.getRequest(), QString("STATS-FLOW-08-6000"));
    QCOMPARE(record.getRequestedSize(), 0x6000);
    revision.setFlowControlBlockSize(255);
    QCOMPARE(record.setRequest(), QString("STATS-FLOW-ff-6000"));
}

void TestStatsConfigRecs::flowAnswers_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("payload");
    QTest::addColumn<QStringList>("errors");
    // 256 times 24576 is 6291456, the expected size quoted in the errors of the rows one character
    // off.
    const int full = 256 * 0x6000;
    QTest::newRow("exact") << "08" << "6000" << full << QStringList();
    QTest::newRow("one more") << "08" << "6000" << full + 1
                              << QStringList{"9 Expected data size 6291456 but received 6291457"};
    QTest::newRow("one less") << "08" << "6000" << full - 1
                              << QStringList{"9 Expected data size 6291456 but received 6291455"};
    QTest::newRow("size 5fff") << "08" << "5fff" << full
                               << QStringList{"9 Expected block size 24576 differs from received value 5fff"};
    // One parse must report both faults in this order, so a wrong block size does not stop the
    // size field from being read.
    QTest::newRow("block 09, size word")
        << "09" << "zz" << full
        << QStringList{"9 Expected block size 8 differs from received value 09",
                       "3 Incorrect field for data size flow control zz"};
}

void TestStatsConfigRecs::flowAnswers()
{
    QFETCH(QString, block);
    QFETCH(QString, size);
    QFETCH(int, payload);
    QFETCH(QStringList, errors);
    DeviceRevision revision;
    auto record = makeRecord<StatsFlowRec>(&revision, QorvFrame::STATS_FLOW, QorvFrame::STATS_FLOW);
    record.getRequest();
    MessageCapture capture;
    // The payload is one long run of x after the last dash. It holds no dash itself, so it stays a
    // single token whose length is the received data size.
    const QString answer = QStringLiteral("OK-STATS-FLOW-%1-%2-").arg(block, size) + QString(payload, 'x');
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), errors.isEmpty());
    QCOMPARE(errorTexts(record), errors);
    // The data length is judged apart from the echoed fields: rows refused for their block or size
    // field still log this message when the payload is full.
    QCOMPARE(capture.contains("Data size Ok"), payload == 256 * 0x6000);
}

void TestStatsConfigRecs::sconfDefaults()
{
    DeviceRevision revision;
    auto record = makeRecord<StatsSconfRec>(&revision, QorvFrame::STATS_SCONF, QorvFrame::STATS_GCONF);
    // The count covers the whole answer: OK, STATS, GCONF, mode, period, flags and the two
    // trailing fields make 8.
    QCOMPARE(record.getExpectedTokenCount(), 8);
    QCOMPARE(record.getRequest(), QString("STATS-GCONF"));
    QCOMPARE(record.setRequest(), QString("STATS-SCONF-D-15-111-00-00"));
    record.setRecordingMode(false);
    record.setPeriod(5);
    record.setWay(false);
    // Recording mode true is written D and false C, the period is padded to two digits, and way is
    // the middle of the three flags, so clearing it turns 111 into 101.
    QCOMPARE(record.setRequest(), QString("STATS-SCONF-C-05-101-00-00"));
}

// The request column is what setRequest gives after the answer was parsed over C-30-000. A refused
// mode or period keeps its old value while the good one is taken: X-15 leaves C-15 and D-1x leaves
// D-30. After any of the faults listed here the flags read 111, even where the answer's own flags
// were well formed.
void TestStatsConfigRecs::sconfAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QString>("request");
    QTest::newRow("D-15-101") << "OK-STATS-GCONF-D-15-101-00-00" << QStringList() << "STATS-SCONF-D-15-101-00-00";
    QTest::newRow("C-30 fields ignored") << "OK-STATS-GCONF-C-30-111-07-09" << QStringList()
                                         << "STATS-SCONF-C-30-111-00-00";
    // A one-digit period is accepted in an answer, though the request pads it to 05.
    QTest::newRow("period 5") << "OK-STATS-GCONF-C-5-000-00-00" << QStringList() << "STATS-SCONF-C-05-000-00-00";
    QTest::newRow("period 10") << "OK-STATS-GCONF-C-10-000-00-00" << QStringList{"4 Incorrect field value=10"}
                               << "STATS-SCONF-C-30-111-00-00";
    QTest::newRow("period word") << "OK-STATS-GCONF-D-1x-000-00-00" << QStringList{"5 Incorrect field format=1x"}
                                 << "STATS-SCONF-D-30-111-00-00";
    QTest::newRow("mode X") << "OK-STATS-GCONF-X-15-000-00-00" << QStringList{"4 Incorrect field value=X"}
                            << "STATS-SCONF-C-15-111-00-00";
    QTest::newRow("way 1x1") << "OK-STATS-GCONF-D-15-1x1-00-00" << QStringList{"3 Incorrect Way field value=x"}
                             << "STATS-SCONF-D-15-111-00-00";
    QTest::newRow("traffic 2") << "OK-STATS-GCONF-D-15-200-00-00"
                               << QStringList{"4 Incorrect Traffic field value=2"} << "STATS-SCONF-D-15-111-00-00";
    QTest::newRow("extended 3") << "OK-STATS-GCONF-D-15-003-00-00"
                                << QStringList{"4 Incorrect Trafic extended recording value=3"}
                                << "STATS-SCONF-D-15-111-00-00";
    QTest::newRow("extended y") << "OK-STATS-GCONF-D-15-00y-00-00"
                                << QStringList{"3 Incorrect Trafic extended recording field value=y"}
                                << "STATS-SCONF-D-15-111-00-00";
    // The flag field must be exactly three characters, so 11 and 1111 are refused as a whole and
    // no single flag is blamed.
    QTest::newRow("two flags") << "OK-STATS-GCONF-D-15-11-00-00" << QStringList{"5 Incorrect field format=11"}
                               << "STATS-SCONF-D-15-111-00-00";
    QTest::newRow("four flags") << "OK-STATS-GCONF-D-15-1111-00-00" << QStringList{"5 Incorrect field format=1111"}
                                << "STATS-SCONF-D-15-111-00-00";
}

void TestStatsConfigRecs::sconfAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, errors);
    QFETCH(QString, request);
    DeviceRevision revision;
    auto record = makeRecord<StatsSconfRec>(&revision, QorvFrame::STATS_SCONF, QorvFrame::STATS_GCONF);
    // A previous configuration: condensed, 30, all flags off.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-STATS-GCONF-C-30-000-00-00")));
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), errors.isEmpty());
    QCOMPARE(errorTexts(record), errors);
    // Building the request last shows which values survived the parse, as the earlier
    // configuration differs from the defaults in mode, period and flags.
    QCOMPARE(record.setRequest(), request);
}

// Mode C and period 5 stay stored although the answer is refused for its way flag. The three flags
// become true, including the extended one that was sent as 0. A later good answer makes the record
// valid again and its flags replace the reset ones.
void TestStatsConfigRecs::sconfFailureResetsFlagsOnly()
{
    DeviceRevision revision;
    auto record = makeRecord<StatsSconfRec>(&revision, QorvFrame::STATS_SCONF, QorvFrame::STATS_GCONF);
    QVERIFY(!record.parse(VyrPacket::tokenize("OK-STATS-GCONF-C-5-1x0-00-00")));
    QVERIFY(!record.getRecordingMode());
    QCOMPARE(record.getPeriod(), ushort(5));
    QVERIFY(record.getTraffic());
    QVERIFY(record.getWay());
    QVERIFY(record.getExtendedRecording());
    QVERIFY(record.parse(VyrPacket::tokenize("OK-STATS-GCONF-D-15-101-00-00")));
    QVERIFY(record.isValid());
    QVERIFY(!record.getWay());
}

// The .moc include below is needed because a Q_OBJECT class is declared in this source file;
// without it the class's meta-object code would be missing at link time.
VYR_TEST_CORE_MAIN(TestStatsConfigRecs)
#include "tst_statsconfigrecs.moc"
