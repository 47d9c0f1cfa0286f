/*
 * Checks two radar setting records against the text exchanged with a device: requests built from
 * stored values and answers parsed back into them. Most tests come in pairs, where a _data slot
 * lists firmware, wire text and expected values, and the slot of the same name builds a new record
 * for each row. A DeviceRevision passed by pointer decides the wire layout, so it is set before a
 * request is built or an answer parsed. The extended record holds two modes, and its accessors
 * work on the one selected at that moment.
 */
#include "gradrrec.h"
#include "rdexrec.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

class TestRadarRecs : public QObject
{
    Q_OBJECT

private:
    // The set word is passed before the get word: setRequest() then starts with SRADR, while
    // getRequest() gives the bare GRADR.
    static GradrRec makeGainRecord(DeviceRevision *revision)
    {
        return makeRecord<GradrRec>(revision, QorvFrame::SRADR, QorvFrame::GRADR);
    }
    // The revision must outlive the record, because it is consulted again at each request:
    // v5AnswerSentBack changes it after construction and expects the other layout.
    static RdexRec makeExtendedRecord(DeviceRevision *revision)
    {
        return makeRecord<RdexRec>(revision, QorvFrame::SRDEX, QorvFrame::GRDEX);
    }
    // Reads the selected mode, so callers choose it with setMode() first. The order is that of the
    // wire fields: the initial {256, 600, 15, 15, 8, 15} is sent as 8-1-15-15-08-15.
    static QList<int> modeValues(const RdexRec &record)
    {
        return {record.getGainMax(), record.getThresholdMin(), record.getMinIncomingDistance(),
                record.getMissingIncomingDistance(), record.getMinOutgoingDistance(),
                record.getMissingOutgoingDistance()};
    }

private slots:
    void gainRequest_data();
    void gainRequest();
    void gainAnswer_data();
    void gainAnswer();
    void gainDigitsAndPresets();
    void gainRanges();

    void wireCodes_data();
    void wireCodes();
    void distanceSetters();
    void extendedRequest_data();
    void extendedRequest();
    void extendedAnswer_data();
    void extendedAnswer();
    void v5AnswerSentBack();
    void failedAnswerKeepsModeOne();
    void antennaDefaults_data();
    void antennaDefaults();
};

void TestRadarRecs::gainRequest_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("gain");
    QTest::addColumn<QString>("request");
    // Gains are padded to three digits. From 500 on the request has a second gain field, which
    // repeats the first one here because the test sets a single gain.
    QTest::newRow("499 one gain") << "499" << 64 << "SRADR-064";
    QTest::newRow("500 two gains") << "500" << 64 << "SRADR-064-064";
    QTest::newRow("499 three digits") << "499" << 875 << "SRADR-875";
    QTest::newRow("500 small") << "500" << 7 << "SRADR-007-007";
}

void TestRadarRecs::gainRequest()
{
    QFETCH(QString, firmware);
    QFETCH(int, gain);
    QFETCH(QString, request);
    DeviceRevision revision;
    revision.setRevision(firmware);
    auto record = makeGainRecord(&revision);
    record.setGain(ushort(gain));
    QCOMPARE(record.setRequest(), request);
    QCOMPARE(record.getLastRequest(), request);
    QCOMPARE(record.getRequest(), QString("GRADR"));
}

void TestRadarRecs::gainAnswer_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("gain2");
    QTest::addColumn<QStringList>("errors");
    // The tokens OK and RADR count towards the expected number, so 499 wants 3 tokens and 500
    // wants 4. On 499 a fourth token is tolerated but not stored, and gain 2 stays 0; a fifth is
    // refused.
    QTest::newRow("499") << "499" << "OK-RADR-120" << true << 120 << 0 << QStringList();
    QTest::newRow("499 ignores a second gain") << "499" << "OK-RADR-120-130" << true << 120 << 0 << QStringList();
    QTest::newRow("500") << "500" << "OK-RADR-120-130" << true << 120 << 130 << QStringList();
    // A wrong token count is found before anything is stored, so the gain keeps the 164 that the
    // test put there.
    QTest::newRow("500 with one gain") << "500" << "OK-RADR-120" << false << 164 << 0
                                       << QStringList{"1 Incorrect field number=3 expected 4"};
    QTest::newRow("five tokens") << "499" << "OK-RADR-1-2-3" << false << 164 << 0
                                 << QStringList{"1 Incorrect field number=5 expected 3"};
    // A field that cannot be read does change the record: the gain goes from 164 to 64, the value
    // of a new record.
    QTest::newRow("not a number") << "499" << "OK-RADR-1X" << false << 64 << 0
                                  << QStringList{"3 Incorrect gain 1 encoding 1X [Abort]"};
    // The first gain, 120, is readable here, yet it is not kept: one bad field discards the whole
    // answer.
    QTest::newRow("500 bad second gain") << "500" << "OK-RADR-120-X" << false << 64 << 0
                                         << QStringList{"3 Incorrect gain 2 encoding X [Abort]"};
}

void TestRadarRecs::gainAnswer()
{
    QFETCH(QString, firmware);
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(int, gain);
    QFETCH(int, gain2);
    QFETCH(QStringList, errors);
    DeviceRevision revision;
    revision.setRevision(firmware);
    auto record = makeGainRecord(&revision);
    // A start value that differs from both the initial 64 and the 120 in the answers, so that a
    // kept, a reset and a parsed gain can be told apart.
    record.setGain(164);
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(errorTexts(record), errors);
    QCOMPARE(int(record.getGain()), gain);
    QCOMPARE(int(record.getGain2()), gain2);
    // The separate digits must follow the gain on failure too: a kept 164 gives 1, 6 and 4, and a
    // reset to 64 gives 0, 6 and 4.
    QCOMPARE(int(record.getGainHundreds()), gain / 100);
    QCOMPARE(int(record.getGainTens()), gain / 10 % 10);
    QCOMPARE(int(record.getGainUnits()), gain % 10);
}

// The record holds a gain and three digits as separate state. setGain() and computeGain() update
// both, whereas applyPreset() and the digit setters change the digits and leave the gain alone.
void TestRadarRecs::gainDigitsAndPresets()
{
    DeviceRevision revision;
    auto record = makeGainRecord(&revision);
    QCOMPARE(int(record.getGain()), 64);
    QCOMPARE(int(record.presetIndex()), 1);
    record.setGain(164);
    QCOMPARE((QList<int>{record.getGainHundreds(), record.getGainTens(), record.getGainUnits()}),
             (QList<int>{1, 6, 4}));
    // The hundreds digit does not affect the match here: 64 and 164 both give index 1.
    QCOMPARE(int(record.presetIndex()), 1);

    record.applyPreset(2);
    QCOMPARE((QList<int>{record.getGainHundreds(), record.getGainTens(), record.getGainUnits()}),
             (QList<int>{0, 7, 5}));
    // Preset 2 has put 075 in the digits, but the gain is still 164 until computeGain() or
    // setGain() is called.
    QCOMPARE(int(record.getGain()), 164);
    QCOMPARE(int(record.presetIndex()), 2);
    // There is no preset 4, so the digits of preset 2 stay in place.
    record.applyPreset(4);
    QCOMPARE(int(record.getGainTens()), 7);
    record.applyPreset(0);
    QCOMPARE(int(record.presetIndex()), 0);
    // After preset 0 a changed units digit no longer matches a preset, which is reported as index
    // 3.
    record.setGainUnits(9);
    QCOMPARE(int(record.presetIndex()), 3);
    record.setGainHundreds(3);
    QCOMPARE(int(record.getGain()), 164);

    // The digits are combined into the gain here. A hundreds argument of 12 counts as 2, giving 2
    // * 100 + 7 * 10 + 5 = 275, and the stored hundreds digit becomes 2 as well.
    record.computeGain(12, 7, 5);
    QCOMPARE(int(record.getGain()), 275);
    QCOMPARE((QList<int>{record.getGainHundreds(), record.getGainTens(), record.getGainUnits()}),
             (QList<int>{2, 7, 5}));
}

void TestRadarRecs::gainRanges()
{
    DeviceRevision revision;
    auto record = makeGainRecord(&revision);
    // The position in the list is the radar model, so the order matters: model 1, for example,
    // allows 85 to 250.
    const QList<QPair<int, int>> ranges{{1, 255}, {85, 250}, {0, 999}, {0, 999}};
    for (int model = 0; model < ranges.size(); ++model) {
        record.setRadarModel(ushort(model));
        QCOMPARE(int(record.getRadarModel()), model);
        QCOMPARE(int(record.getGainMin()), ranges[model].first);
        QCOMPARE(int(record.getGainMax()), ranges[model].second);
    }
    // Choosing a model also rewrites the digits. The tens digit is cleared first so that its
    // return to 6 can only come from setRadarModel().
    record.setGainTens(0);
    record.setRadarModel(1);
    QCOMPARE(int(record.getGainTens()), 6);
}

void TestRadarRecs::wireCodes_data()
{
    // codec: 0 encodeGainMax, 1 decodeGainMax, 2 encodeThreshold, 3 decodeThreshold.
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::addColumn<QString>("warning");
    // Within range the gain code is the exponent of a power of two: 8 is code 3 and 512 is code 9.
    // These rows expect no message.
    for (int code = 3; code <= 9; ++code) {
        QTest::addRow("encode gain %d", 1 << code) << 0 << (1 << code) << code << QString();
        QTest::addRow("decode gain %d", code) << 1 << code << (1 << code) << QString();
    }
    QTest::newRow("encode gain 100") << 0 << 100 << 2 << QString();
    // Values beyond the ends take the code of the nearer end: 4 becomes 3, the code of 8, and 1000
    // becomes 9, the code of 512.
    QTest::newRow("encode gain 4") << 0 << 4 << 3 << "Incorrect gain 4 - default value 3 used : [Failed]";
    QTest::newRow("encode gain 1000") << 0 << 1000 << 9 << "Incorrect gain 1000 - default value 9 used : [Failed]";
    QTest::newRow("decode gain 2") << 1 << 2 << 8 << "Incorrect encoded gain 2 - default value 8 used : [Failed]";
    QTest::newRow("decode gain 12") << 1 << 12 << 512 << "Incorrect encoded gain 12 - default value 512 used";
    QTest::newRow("decode gain 16") << 1 << 16 << 8 << "Incorrect encoded gain 16 - default value 8 used";
    // Threshold codes run against the values: code c stands for 700 - 100 * c, so 1 is 600 and 6
    // is 100.
    for (int code = 1; code <= 6; ++code) {
        QTest::addRow("encode threshold %d", 700 - 100 * code) << 2 << 700 - 100 * code << code << QString();
        QTest::addRow("decode threshold %d", code) << 3 << code << 700 - 100 * code << QString();
    }
    // A threshold between two steps goes to the higher one without a message: 550 is sent as 1,
    // which is 600, and 150 as 5, which is 200.
    QTest::newRow("encode threshold 550") << 2 << 550 << 1 << QString();
    QTest::newRow("encode threshold 150") << 2 << 150 << 5 << QString();
    QTest::newRow("encode threshold 50") << 2 << 50 << 1 << "Incorrect threshold value 50 - default value 1 used";
    QTest::newRow("encode threshold 650") << 2 << 650 << 6 << "Incorrect threshold value 650 - default value 6 used";
    // Codes outside 1 to 6 decode to the value of the nearest valid code, 600 for 0 and 100 for 7.
    QTest::newRow("decode threshold 0") << 3 << 0 << 600 << "Incorrect threshold value 0 - default value 600 used";
    QTest::newRow("decode threshold 7") << 3 << 7 << 100 << "Incorrect threshold value 7 - default value 100 used";
}

void TestRadarRecs::wireCodes()
{
    QFETCH(int, codec);
    QFETCH(int, in);
    QFETCH(int, out);
    QFETCH(QString, warning);
    // The codec column indexes this array, so its order must stay in step with the numbers in
    // wireCodes_data(). Plain function pointers work because the four converters are static.
    ushort (*const codecs[])(ushort) = {&RdexRec::encodeGainMax, &RdexRec::decodeGainMax, &RdexRec::encodeThreshold,
                                        &RdexRec::decodeThreshold};
    // Created before the conversion, since the message is logged during that call.
    MessageCapture capture;
    QCOMPARE(int(codecs[codec](ushort(in))), out);
    // An empty expectation is strict: the conversion must log nothing at all, not merely lack a
    // certain text.
    if (warning.isEmpty())
        QVERIFY(capture.lines().isEmpty());
    else
        QVERIFY2(capture.contains(warning), qPrintable(capture.lines().join('\n')));
}

void TestRadarRecs::distanceSetters()
{
    DeviceRevision revision;
    auto record = makeExtendedRecord(&revision);
    MessageCapture capture;
    // A value outside the range is replaced by a fixed default and not ignored: the initial 15
    // becomes 20.
    record.setMissingOutgoingDistance(95);
    QCOMPARE(int(record.getMissingOutgoingDistance()), 20);
    QVERIFY(capture.contains("Advanced count missing outgoing distance incorrect 95 default 20 used"));
    record.setMissingOutgoingDistance(4);
    QCOMPARE(int(record.getMissingOutgoingDistance()), 20);
    record.setMissingOutgoingDistance(90);
    QCOMPARE(int(record.getMissingOutgoingDistance()), 90);
    // All three values are out of range, and each distance has its own default: 15, 15 and 8. The
    // 90 set before is the highest value accepted, as 91 is refused.
    record.setMinIncomingDistance(2);
    record.setMissingIncomingDistance(91);
    record.setMinOutgoingDistance(0);
    QCOMPARE(modeValues(record), (QList<int>{256, 600, 15, 15, 8, 90}));
    // Mode 1 has values of its own, which are all 0 until they are set or parsed.
    record.setMode(1);
    QCOMPARE(modeValues(record), (QList<int>{0, 0, 0, 0, 0, 0}));
    // An unknown mode selects mode 0; it does not leave the previous mode 1 selected.
    record.setMode(2);
    QCOMPARE(int(record.getMode()), 0);
    QVERIFY(capture.contains("Unsupport mode 2"));
}

void TestRadarRecs::extendedRequest_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("modeOne");
    QTest::addColumn<QString>("request");
    QTest::newRow("499 initial") << "499" << false << "SRDEX-8-1-15-15-08-15";
    // From 500 on the request carries both modes. As mode 1 has not been filled, its group repeats
    // mode 0 so that no zeros are sent.
    QTest::newRow("500 initial repeats mode 0") << "500" << false << "SRDEX-8-1-15-15-08-15-8-1-15-15-08-15";
    QTest::newRow("499 with mode 1") << "499" << true << "SRDEX-8-1-15-15-08-15";
    // Gain and threshold go out as codes, 64 as 6 and 300 as 4, while distances are sent as two
    // digits.
    QTest::newRow("500 with mode 1") << "500" << true << "SRDEX-8-1-15-15-08-15-6-4-20-25-10-30";
}

void TestRadarRecs::extendedRequest()
{
    QFETCH(QString, firmware);
    QFETCH(bool, modeOne);
    QFETCH(QString, request);
    DeviceRevision revision;
    revision.setRevision(firmware);
    auto record = makeExtendedRecord(&revision);
    if (modeOne) {
        record.setMode(1);
        record.setGainMax(64);
        record.setThresholdMin(300);
        record.setMinIncomingDistance(20);
        record.setMissingIncomingDistance(25);
        record.setMinOutgoingDistance(10);
        record.setMissingOutgoingDistance(30);
    }
    QCOMPARE(record.setRequest(), request);
    QCOMPARE(record.getLastRequest(), request);
    // Building the request visits mode 1 values too, but mode 0 has to be selected afterwards,
    // even when the caller had chosen mode 1.
    QCOMPARE(int(record.getMode()), 0);
    QCOMPARE(record.getRequest(), QString("GRDEX"));
}

void TestRadarRecs::extendedAnswer_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<int>>("mode0");
    QTest::addColumn<QList<int>>("mode1");
    QTest::addColumn<QStringList>("errors");
    const QList<int> defaults{256, 600, 15, 15, 8, 15};
    const QList<int> empty{0, 0, 0, 0, 0, 0};
    QTest::newRow("one group") << "499" << "OK-RDEX-6-4-20-25-10-30" << true << QList<int>{64, 300, 20, 25, 10, 30}
                               << empty << QStringList();
    // Readable values outside their range do not make the answer invalid. Gain code 2 becomes 8,
    // threshold code 0 becomes 600, distances 3 and 95 become 15, and 99 becomes 20; only the 10
    // is taken as it is.
    QTest::newRow("out of range replaced") << "499" << "OK-RDEX-2-0-3-95-10-99" << true
                                           << QList<int>{8, 600, 15, 15, 10, 20} << empty << QStringList();
    QTest::newRow("two groups") << "500" << "OK-RDEX-6-4-20-25-10-30-9-6-05-90-12-40" << true
                                << QList<int>{64, 300, 20, 25, 10, 30} << QList<int>{512, 100, 5, 90, 12, 40}
                                << QStringList();
    QTest::newRow("bad threshold") << "499" << "OK-RDEX-6-T-20-25-10-30" << false << defaults << empty
                                   << QStringList{"5 Incorrect threshold min format=T"};
    // The first group is complete and readable, yet mode 0 ends with the defaults: a bad field in
    // the second group spoils both.
    QTest::newRow("bad second group") << "500" << "OK-RDEX-6-4-20-25-10-30-9-6-05-90-12-Z" << false << defaults
                                      << empty
                                      << QStringList{"5 Incorrect Minimum outgoing detection missing distance format=Z"};
    // Valid lengths are 2 + 6 = 8 and 2 + 12 = 14 tokens. A wrong length also resets mode 0 here,
    // unlike in the gain record.
    QTest::newRow("ten tokens") << "500" << "OK-RDEX-6-4-20-25-10-30-1-2" << false << defaults << empty
                                << QStringList{"1 Incorrect field number=10 expected 8 (or 14)"};
}

void TestRadarRecs::extendedAnswer()
{
    QFETCH(QString, firmware);
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(QList<int>, mode0);
    QFETCH(QList<int>, mode1);
    QFETCH(QStringList, errors);
    DeviceRevision revision;
    revision.setRevision(firmware);
    auto record = makeExtendedRecord(&revision);
    // Makes mode 0 differ from the defaults, so the failing rows prove that parse() writes the
    // defaults back and does not just keep old values.
    record.setGainMax(32);
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(errorTexts(record), errors);
    QCOMPARE(int(record.getMode()), 0);
    QCOMPARE(modeValues(record), mode0);
    record.setMode(1);
    QCOMPARE(modeValues(record), mode1);
}

void TestRadarRecs::v5AnswerSentBack()
{
    DeviceRevision revision;
    revision.setRevision("500");
    auto record = makeExtendedRecord(&revision);
    const QString fields = "-6-4-20-25-10-30-9-6-05-90-12-40";
    QVERIFY(record.parse(VyrPacket::tokenize("OK-RDEX" + fields)));
    // Both groups must survive decoding and encoding unchanged, including the leading zero of 05.
    QCOMPARE(record.setRequest(), "SRDEX" + fields);
    // Before V5 the same values leave only mode 0.
    revision.setRevision("499");
    QCOMPARE(record.setRequest(), QString("SRDEX-6-4-20-25-10-30"));
}

void TestRadarRecs::failedAnswerKeepsModeOne()
{
    DeviceRevision revision;
    revision.setRevision("500");
    auto record = makeExtendedRecord(&revision);
    QVERIFY(record.parse(VyrPacket::tokenize("OK-RDEX-6-4-20-25-10-30-9-6-05-90-12-40")));
    // The X is the first field of the second group. Neither group of this answer may be stored.
    QVERIFY(!record.parse(VyrPacket::tokenize("OK-RDEX-7-3-21-26-11-31-X-5-06-80-13-41")));
    record.setMode(1);
    // Mode 1 still has the values of the first, good answer, whereas the request below shows mode
    // 0 back at its defaults 8-1-15-15-08-15.
    QCOMPARE(modeValues(record), (QList<int>{512, 100, 5, 90, 12, 40}));
    QCOMPARE(record.setRequest(), QString("SRDEX-8-1-15-15-08-15-9-6-05-90-12-40"));
}

void TestRadarRecs::antennaDefaults_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("antenna");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<bool>("oldFirmwareLine");
    const QList<int> narrow{64, 300, 15, 15, 8, 20};
    const QList<int> wide{256, 600, 15, 15, 15, 25};
    // For a model other than 2 the antenna number has no effect, and the values are those of a new
    // record.
    QTest::newRow("other model") << 0 << 2 << QList<int>{256, 600, 15, 15, 8, 15} << false;
    QTest::newRow("antenna 1") << 2 << 1 << narrow << false;
    QTest::newRow("antenna 2") << 2 << 2 << wide << false;
    QTest::newRow("antenna 3") << 2 << 3 << narrow << false;
    QTest::newRow("antenna 4") << 2 << 4 << wide << false;
    // Antenna 5 gets the same values as 1 and 3, but it is the one row where the old firmware
    // message is expected.
    QTest::newRow("antenna 5") << 2 << 5 << narrow << true;
}

void TestRadarRecs::antennaDefaults()
{
    QFETCH(int, model);
    QFETCH(int, antenna);
    QFETCH(QList<int>, values);
    QFETCH(bool, oldFirmwareLine);
    DeviceRevision revision;
    auto record = makeExtendedRecord(&revision);
    MessageCapture capture;
    record.initAntennaDefaults(ushort(model), antenna);
    QCOMPARE(modeValues(record), values);
    // Comparing with the flag checks both directions: the message must also be absent for the
    // other rows.
    QCOMPARE(capture.contains("Initializing Antenna values with old firmware default"), oldFirmwareLine);
}

VYR_TEST_CORE_MAIN(TestRadarRecs)
#include "tst_radarrecs.moc"
