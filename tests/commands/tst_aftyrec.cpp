/*
 * Checks how AftyRec reads its two answer forms: 8 tokens that describe the display and 16 tokens
 * that report hardware checks. The description fills the model strings and picks a resolution
 * index, from which getMessageResolution derives rows and columns. The hardware form leaves the
 * strings at their defaults and fills the sensor, LED bin and integrity fields instead. Most
 * hardware tests start from one shared correct answer, and hardwareChecks swaps a single token of
 * it per row. The remaining tests cover the fault masks, the stored index and the return to
 * defaults after a wrong token count.
 */
#include "aftyrec.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

namespace {
// Sixteen tokens, counted from 0 with OK. Token 7, 0|1, holds two results in one field: 0 on the
// left is a passed numeric integrity test, 1 on the right a good text hardware status. Since
// hardwareChecks replaces tokens by index, a change in the order here must be carried over to its
// rows and its switch.
const QString kV5Answer = "OK-AFTY-1-1-12-0-1-0|1-D1-1-D2-D3-4-5-0-1";
}

class TestAftyRec : public QObject
{
    Q_OBJECT

private:
    // The get code is passed for both roles, which is why defaultsAndRequest expects setRequest to
    // return GAFTY as well.
    static AftyRec makeDisplayRecord(DeviceRevision *revision)
    {
        return makeRecord<AftyRec>(revision, QorvFrame::GAFTY, QorvFrame::GAFTY);
    }
    // The strings come in the order of tokens 2 to 7 of the 8-token answer, so a test can compare
    // them with the answer it sent.
    static QStringList displayStrings(const AftyRec &record)
    {
        return {record.getNumericDeviceModel(), record.getNumericDeviceColor(), record.getNumericDeviceRevision(),
                record.getTextDeviceModel(), record.getTextDeviceResolution(), record.getTextDeviceRevision()};
    }

private slots:
    void defaultsAndRequest();
    void descriptionAnswer_data();
    void descriptionAnswer();
    void hardwareChecksAnswer();
    void hardwareChecks_data();
    void hardwareChecks();
    void wrongCountRestoresTheDefaults();
    void faultMasks();
    void resolutionIndex_data();
    void resolutionIndex();
};

// The default numeric revision is a single space, not an empty string. Index 1 agrees with the
// default text model KX, which maps to 1 in descriptionAnswer_data too.
void TestAftyRec::defaultsAndRequest()
{
    DeviceRevision revision;
    auto record = makeDisplayRecord(&revision);
    QCOMPARE(displayStrings(record), (QStringList{"KX", "MO", " ", "KX", "0000", "5"}));
    QCOMPARE(record.getResolutionIndex(), 1);
    QCOMPARE(record.setRequest(), QString("GAFTY"));
    QCOMPARE(record.getRequest(), QString("GAFTY"));
}

// The text model alone changes between rows. JU gives index 0 and 54 columns, the other known
// models index 1 and 64. An unknown or lower-case model gives -1, which also means 54 columns but
// with a log line about the default.
void TestAftyRec::descriptionAnswer_data()
{
    QTest::addColumn<QString>("textModel");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("defaultLine");
    QTest::newRow("JU") << "JU" << 0 << 54 << false;
    QTest::newRow("EF") << "EF" << 1 << 64 << false;
    QTest::newRow("KX") << "KX" << 1 << 64 << false;
    QTest::newRow("ET") << "ET" << 1 << 64 << false;
    QTest::newRow("lower case is unknown") << "ju" << -1 << 54 << true;
    QTest::newRow("XY") << "XY" << -1 << 54 << true;
}

void TestAftyRec::descriptionAnswer()
{
    QFETCH(QString, textModel);
    QFETCH(int, index);
    QFETCH(int, columns);
    QFETCH(bool, defaultLine);
    // The 8-token form must read the same on both sides of the V5 boundary, so each row runs with
    // 499 and with 500.
    for (const QString firmware : {"499", "500"}) {
        DeviceRevision revision;
        revision.setRevision(firmware);
        auto record = makeDisplayRecord(&revision);
        QVERIFY(record.parse(VyrPacket::tokenize("OK-AFTY-N1-RG-3-" + textModel + "-1664-7")));
        QCOMPARE(displayStrings(record), (QStringList{"N1", "RG", "3", textModel, "1664", "7"}));
        QCOMPARE(record.getResolutionIndex(), index);
        // Created after parse, so the capture sees only what getMessageResolution logs.
        MessageCapture capture;
        int rows = 0;
        int matrixColumns = 0;
        record.getMessageResolution(&rows, &matrixColumns);
        QCOMPARE(rows, 16);
        QCOMPARE(matrixColumns, columns);
        QCOMPARE(capture.contains("Specifying default resolution"), defaultLine);
    }
}

void TestAftyRec::hardwareChecksAnswer()
{
    DeviceRevision revision;
    revision.setRevision("500");
    auto record = makeDisplayRecord(&revision);
    // The model and a fault bit are changed first. Without that, the checks below could not tell
    // restored defaults from values that were never touched.
    record.setTextDeviceModel("JU");
    record.setNumericDefaultBit(2, true);
    // On failure the record's error list is printed, one error per line.
    QVERIFY2(record.parse(VyrPacket::tokenize(kV5Answer)), qPrintable(errorTexts(record).join('\n')));
    QCOMPARE(displayStrings(record), (QStringList{"KX", "MO", " ", "KX", "0000", "5"}));
    QCOMPARE(record.getResolutionIndex(), 1);
    QCOMPARE(int(record.getNumericDefaults()), 0);
    QCOMPARE(int(record.getLightSensor()), 1);
    QVERIFY(record.getNumericConfigRead());
    QCOMPARE(int(record.getNumericDriverId()), 12);
    QCOMPARE(int(record.getNumericGreenLedBin()), 0);
    QCOMPARE(int(record.getNumericRedLedBin()), 1);
    QVERIFY(record.getNumericIntegrity());
    QVERIFY(record.getTextHardwareStatus());
    QCOMPARE(record.getTextDetail1(), QString("D1"));
    QCOMPARE(int(record.getTextIntegrity()), 1);
    QCOMPARE(record.getTextDetail2(), QString("D2"));
    QCOMPARE(record.getTextDetail3(), QString("D3"));
    QCOMPARE(int(record.getTextLightSensor1()), 4);
    QCOMPARE(int(record.getTextLightSensor2()), 5);
    QCOMPARE(int(record.getTextAmberLedBin()), 0);
    QCOMPARE(int(record.getTextRedLedBin()), 1);
}

// Two kinds of bad value are told apart. An unknown LED bin or light sensor number is only logged
// and the answer stays valid, while a bad status or integrity value enters the error list and
// makes parse return false. In that list code 3 stands for text that cannot be read and code 4 for
// a number outside the accepted values.
void TestAftyRec::hardwareChecks_data()
{
    // Token index, its text in the V5 answer, and what the record makes of it.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("green bin 3 is 0") << 5 << "3" << true << "Green led bin incorrect value 3 [Ignored]"
                                      << QStringList();
    QTest::newRow("light sensor 3 ignored") << 2 << "3" << true << "Light censor incorrect value 3 [Ignored]"
                                            << QStringList();
    QTest::newRow("read status 3") << 3 << "3" << false << ""
                                   << QStringList{"4 Hardware read status incorrect value 3 - [Ignored]"};
    // The same token as in the row with 3, but text that is no number is an error, not just a log
    // line.
    QTest::newRow("light sensor not a number") << 2 << "L" << false << ""
                                               << QStringList{"3 Incorrect light sensor encoding L - [Continue]"};
    // Valid although both checks report a failure: the result of parse tells whether the answer
    // could be read, not whether the hardware is in order.
    QTest::newRow("integrity 1|0") << 7 << "1|0" << true << "" << QStringList();
    QTest::newRow("integrity without bar") << 7 << "01" << true << "" << QStringList();
    QTest::newRow("integrity 2|1") << 7 << "2|1" << false << ""
                                   << QStringList{"4 Numeric integrity test incorrect value 2 - [Ignored]"};
    QTest::newRow("integrity x|1") << 7 << "x|1" << false << ""
                                   << QStringList{"3 Incorrect numeric integrity test encoding x|1 - [Continue]"};
    QTest::newRow("text integrity 2") << 9 << "2" << false << ""
                                      << QStringList{"4 Text integrity test incorrect value 2 - [Ignored]"};
    QTest::newRow("text amber bin 5") << 14 << "5" << true << "Text Amber led bin incorrect value 5 [Ignored]"
                                      << QStringList();
}

void TestAftyRec::hardwareChecks()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, logLine);
    QFETCH(QStringList, errors);
    DeviceRevision revision;
    revision.setRevision("500");
    auto record = makeDisplayRecord(&revision);
    QVariantList tokens = VyrPacket::tokenize(kV5Answer);
    // The token is replaced after splitting, so the row's text reaches parse exactly as written.
    tokens[index] = text;
    MessageCapture capture;
    QCOMPARE(record.parse(tokens), valid);
    QCOMPARE(errorTexts(record), errors);
    if (!logLine.isEmpty())
        QVERIFY(capture.contains(logLine));
    switch (index) {
    case 2:
        QCOMPARE(int(record.getLightSensor()), 0);
        break;
    case 3:
        QVERIFY(!record.getNumericConfigRead());
        break;
    case 5:
        QCOMPARE(int(record.getNumericGreenLedBin()), 0);
        break;
    case 7:
        // "1|0" fails both; a token without the bar leaves both as they were (0 and false).
        QVERIFY(!record.getNumericIntegrity());
        // The right half is read even when the left half is refused, so 2|1 and x|1 still set the
        // hardware status to true.
        QCOMPARE(record.getTextHardwareStatus(), text == "2|1" || text == "x|1");
        break;
    case 9:
        QCOMPARE(int(record.getTextIntegrity()), 0);
        break;
    case 14:
        QCOMPARE(int(record.getTextAmberLedBin()), 0);
        break;
    }
    // Every other field is still read.
    QCOMPARE(int(record.getTextLightSensor2()), 5);
}

// The first parse and the fault bit move the record away from its defaults. The second answer has
// 12 tokens, OK and AFTY plus ten values, and fits neither form. The record then goes back to its
// defaults instead of keeping the JU data, and the text fault mask is cleared as well.
void TestAftyRec::wrongCountRestoresTheDefaults()
{
    DeviceRevision revision;
    auto record = makeDisplayRecord(&revision);
    QVERIFY(record.parse(VyrPacket::tokenize("OK-AFTY-N1-RG-3-JU-1664-7")));
    record.setTextDefaultBit(4, true);
    QVERIFY(!record.parse(VyrPacket::tokenize("OK-AFTY-1-2-3-4-5-6-7-8-9-10")));
    QCOMPARE(errorTexts(record), QStringList{"1 Incorrect field number=12 expected 8 (or 16)"});
    QCOMPARE(displayStrings(record), (QStringList{"KX", "MO", " ", "KX", "0000", "5"}));
    QCOMPARE(record.getResolutionIndex(), 1);
    QCOMPARE(int(record.getTextDefaults()), 0);
}

// The first argument is a mask value, not a bit position. The setter returns the state of that bit
// alone: setting 8 while 2 is set returns 8, though the whole mask is then 2 + 8 = 10. Clearing a
// bit that is not set changes nothing, and a correct description answer clears both masks.
void TestAftyRec::faultMasks()
{
    DeviceRevision revision;
    auto record = makeDisplayRecord(&revision);
    QCOMPARE(int(record.setNumericDefaultBit(2, true)), 2);
    QCOMPARE(int(record.setNumericDefaultBit(8, false)), 0);
    QCOMPARE(int(record.setNumericDefaultBit(8, true)), 8);
    QCOMPARE(int(record.getNumericDefaults()), 10);
    record.setTextDefaultBit(16, true);
    record.setTextDefaultBit(1, false);
    QCOMPARE(int(record.getTextDefaults()), 16);
    QVERIFY(record.parse(VyrPacket::tokenize("OK-AFTY-N1-RG-3-JU-1664-7")));
    QCOMPARE(int(record.getNumericDefaults()), 0);
    QCOMPARE(int(record.getTextDefaults()), 0);
}

// An index of 3 is stored as -1, while -7 is kept as given. Both end up with 54 columns, so
// getMessageResolution has to cope with negative indexes other than -1.
void TestAftyRec::resolutionIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("columns");
    QTest::newRow("2") << 2 << 2 << 64;
    QTest::newRow("0") << 0 << 0 << 54;
    QTest::newRow("3 is none") << 3 << -1 << 54;
    QTest::newRow("-7 from a damaged file") << -7 << -7 << 54;
}

void TestAftyRec::resolutionIndex()
{
    QFETCH(int, index);
    QFETCH(int, stored);
    QFETCH(int, columns);
    DeviceRevision revision;
    auto record = makeDisplayRecord(&revision);
    record.setResolutionIndex(index);
    QCOMPARE(record.getResolutionIndex(), stored);
    int rows = 0;
    int matrixColumns = 0;
    record.getMessageResolution(&rows, &matrixColumns);
    QCOMPARE(rows, 16);
    QCOMPARE(matrixColumns, columns);
}

VYR_TEST_CORE_MAIN(TestAftyRec)
#include "tst_aftyrec.moc"
