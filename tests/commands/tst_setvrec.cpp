/*
 * Checks a record of speed display settings, kept per mode, against the requests it builds and the
 * answers it parses. Setters write to the selected mode, while many getters take a mode number, so
 * tests can inspect one mode while another is selected. The wire value often differs from the
 * stored one: a threshold is commonly sent one lower and restored when parsed, and a display
 * duration may include a flash delay. Firmware 500 changes the words, adds a mode field and
 * appends two more fields to the request.
 */
#include "setvrec.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

namespace {
// The values a test gives one mode of the record; everything not named is 0.
struct ModeValues
{
    // The order of the fields matters to raisedMaximumIsStored(), which fills the struct by
    // position: ModeValues{50, 0, 10, 40, 0, 0} is threshold 50, middle 10 and maximum 40.
    int threshold = 0;
    int minimum = 0;
    int middle = 0;
    int maximum = 0;
    int speedDuration = 0;
    int smileDuration = 0;
};

// The twelve fields that follow threshold, minimum and maximum: seven of three digits, then five
// of two. With the three in front they make the 15 values shared by requests and answers.
const QString kZeroTail = "-000-000-000-000-000-000-000-00-00-00-00-00";
} // namespace

// Lets QTest::addColumn() and QFETCH carry the struct in a test row. The macro has to stand at
// global scope, after the namespace is closed.
Q_DECLARE_METATYPE(ModeValues)

class TestSetvRec : public QObject
{
    Q_OBJECT

private:
    // The firmware goes to the revision and to the record itself, and both must agree. Mode 1 is
    // selected so that the setters have a valid mode to write to.
    static SetvRec makeSpeedRecord(DeviceRevision *revision, const QString &firmware)
    {
        revision->setRevision(firmware);
        auto record = makeRecord<SetvRec>(revision, QorvFrame::ADMIN_SETV, QorvFrame::GETV);
        record.setFirmwareRevision(firmware);
        record.setMode(1);
        return record;
    }
    // Writes to the selected mode. Fields left at 0 in the struct are written too, so earlier
    // values do not remain.
    static void fill(SetvRec &record, const ModeValues &values)
    {
        record.setSpeedThreshold(ushort(values.threshold));
        record.setMinDisplaySpeed(ushort(values.minimum));
        record.setMidDisplaySpeed(ushort(values.middle));
        record.setMaxDisplaySpeed(ushort(values.maximum));
        record.setSpeedDisplayDuration(ushort(values.speedDuration));
        record.setSmileDisplayDuration(ushort(values.smileDuration));
    }

private slots:
    void words_data();
    void words();
    void setRequest_data();
    void setRequest();
    void raisedMaximumIsStored();
    void answerRoundTrip_data();
    void answerRoundTrip();
    void flashRoundTrip();
    void smileDisplayBefore400();
    void parse_data();
    void parse();
    void parseRestoresTheMode();
    void rangesAndFallbacks();
    void modeStack();
};

void TestSetvRec::words_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("getRequest");
    QTest::addColumn<QString>("setWord");
    // Before 500 the set word depends on the mode: 4 and 5 use plain SETV, while 1 and 7 need the
    // ADMIN$ prefix. From 500 on there is one word, and the mode follows as a two-digit field.
    QTest::newRow("499 mode 4") << "499" << 4 << "GETV4" << "SETV4-";
    QTest::newRow("499 mode 5") << "499" << 5 << "GETV5" << "SETV5-";
    QTest::newRow("499 mode 1") << "499" << 1 << "GETV1" << "ADMIN$SETV1-";
    QTest::newRow("499 mode 7") << "499" << 7 << "GETV7" << "ADMIN$SETV7-";
    QTest::newRow("500 mode 4") << "500" << 4 << "GETVI-04" << "SETVI-04-";
    QTest::newRow("500 mode 1") << "500" << 1 << "GETVI-01" << "SETVI-01-";
}

void TestSetvRec::words()
{
    QFETCH(QString, firmware);
    QFETCH(int, mode);
    QFETCH(QString, getRequest);
    QFETCH(QString, setWord);
    DeviceRevision revision;
    auto record = makeSpeedRecord(&revision, firmware);
    record.setMode(mode);
    QCOMPARE(record.getRequest(), getRequest);
    // The get request of one mode is not the record's request.
    QCOMPARE(record.getLastRequest(), QString());
    // Called last because setRequest() fills the last request, which the check above needs to be
    // empty.
    QVERIFY(record.setRequest().startsWith(setWord));
}

void TestSetvRec::setRequest_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<ModeValues>("values");
    QTest::addColumn<bool>("tricolor");
    QTest::addColumn<bool>("dynamic");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QStringList>("warnings");

    ModeValues example;
    example.threshold = 50;
    example.maximum = 40;
    example.middle = 10;
    // The threshold 50 is sent as 49. The maximum 40 lies below it and is raised to 49 + 10 + 2 =
    // 61, the sent threshold plus the middle speed plus 2.
    QTest::newRow("worked example 499") << "499" << example << false << false
                                        << "ADMIN$SETV1-049-000-061" + kZeroTail << QStringList();
    // The two extra V5 fields are 50 + 10 = 60, threshold plus middle, and 50 - 1 = 49.
    QTest::newRow("worked example 500") << "500" << example << false << false
                                        << "SETVI-01-049-000-061" + kZeroTail + "-060-049" << QStringList();
    // With dynamic display the threshold is sent as stored, 50, and the maximum follows it to 50 +
    // 10 + 2 = 62.
    QTest::newRow("dynamic display") << "499" << example << false << true
                                     << "ADMIN$SETV1-050-000-062" + kZeroTail << QStringList();
    // In tricolor mode the middle speed is subtracted as well: 50 - 10 - 1 = 39, and the maximum
    // becomes 39 + 10 + 2 = 51.
    QTest::newRow("tricolor") << "499" << example << true << false
                              << "ADMIN$SETV1-039-000-051" + kZeroTail << QStringList();
    // The first extra field is the plain threshold 50 in tricolor mode, not the sum of threshold
    // and middle.
    QTest::newRow("tricolor V5") << "500" << example << true << false
                                 << "SETVI-01-039-000-051" + kZeroTail + "-050-049" << QStringList();

    ModeValues zero;
    // At 209 a threshold of 0 goes out without a warning. From 500 on, subtracting one gives -1,
    // which is sent as 0 and reported.
    QTest::newRow("threshold 0 at 209") << "209" << zero << false << false
                                        << "ADMIN$SETV1-000-000-002" + kZeroTail << QStringList();
    QTest::newRow("threshold 0 V5 sent as 0")
        << "500" << zero << false << false << "SETVI-01-000-000-002" + kZeroTail + "-000-000"
        << QStringList{"6 Threshold field -1 below zero - sent as 0"};

    // The middle speed exceeds the threshold, so the tricolor subtraction goes negative: 20 - 30 =
    // -10. The field is sent as 0 with a warning, and the maximum of 60 is high enough to stay
    // unchanged.
    ModeValues middleAbove;
    middleAbove.threshold = 20;
    middleAbove.middle = 30;
    middleAbove.maximum = 60;
    QTest::newRow("tricolor middle above threshold")
        << "499" << middleAbove << true << false << "ADMIN$SETV1-000-000-060" + kZeroTail
        << QStringList{"6 Speed threshold field -10 below zero - sent as 0"};
    QTest::newRow("tricolor middle above threshold V5")
        << "500" << middleAbove << true << false << "SETVI-01-000-000-060" + kZeroTail + "-020-019"
        << QStringList{"6 Speed threshold field -10 below zero - sent as 0"};
}

void TestSetvRec::setRequest()
{
    QFETCH(QString, firmware);
    QFETCH(ModeValues, values);
    QFETCH(bool, tricolor);
    QFETCH(bool, dynamic);
    QFETCH(QString, request);
    QFETCH(QStringList, warnings);
    DeviceRevision revision;
    auto record = makeSpeedRecord(&revision, firmware);
    fill(record, values);
    record.setTriColorMode(tricolor);
    record.setDynamicMode(dynamic);
    QCOMPARE(record.setRequest(), request);
    QCOMPARE(record.getLastRequest(), request);
    // Warnings do not stop the request: it is built in full, and they are left in the record's
    // error list.
    QCOMPARE(errorTexts(record), warnings);
}

// setRequest() changes the record: a maximum that is too low is raised in the stored mode as well
// as in the text sent.
void TestSetvRec::raisedMaximumIsStored()
{
    DeviceRevision revision;
    auto record = makeSpeedRecord(&revision, "424");
    fill(record, ModeValues{50, 0, 10, 40, 0, 0});
    record.setRequest();
    QCOMPARE(int(record.getMaxDisplaySpeed(1)), 42);
    record.setDynamicMode(true);
    record.setSpeedThreshold(60);
    // The second build starts from the 42 left by the first, not from the original 40, and leaves
    // 45 with dynamic display and the higher threshold.
    record.setRequest();
    QCOMPARE(int(record.getMaxDisplaySpeed(1)), 45);
}

void TestSetvRec::answerRoundTrip_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("answer");
    QTest::newRow("499") << "499" << "OK-V1-049-000-061" + kZeroTail;
    // The V5 answer has the mode as a token of its own and carries the middle speed, here 010,
    // after the common fields.
    QTest::newRow("500") << "500" << "OK-VI-1-049-000-061" + kZeroTail + "-010-000";
}

void TestSetvRec::answerRoundTrip()
{
    QFETCH(QString, firmware);
    QFETCH(QString, answer);
    DeviceRevision revision;
    auto record = makeSpeedRecord(&revision, firmware);
    // An answer before 500 has no middle speed, so the value set here must survive the parse.
    record.setMidDisplaySpeed(10);
    QVERIFY2(record.parse(VyrPacket::tokenize(answer)), qPrintable(errorTexts(record).join('\n')));
    // The 049 on the wire is stored as 50, which undoes the subtraction made when sending.
    QCOMPARE(int(record.getSpeedThreshold(1)), 50);
    QCOMPARE(int(record.getMaxDisplaySpeed(1)), 61);
    QCOMPARE(int(record.getMidDisplaySpeed(1)), 10);
}

void TestSetvRec::flashRoundTrip()
{
    DeviceRevision revision;
    auto record = makeSpeedRecord(&revision, "424");
    record.setMode(5);
    record.setFlashEnabled(true);
    record.setSpeedDisplayDuration(97);
    // Token 12 of the request is the speed display duration. The flash delay adds 3, and 97 + 3 =
    // 100 is limited to 99 to fit two digits.
    QCOMPARE(record.setRequest().split('-').at(12), QString("99"));
    record.setSpeedDisplayDuration(20);
    QCOMPARE(record.setRequest().split('-').at(12), QString("23"));

    // The duration is token 13 here, as an answer starts with OK. The delay is removed again: 12 -
    // 3 = 9.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-V5-049-000-061-000-000-000-000-000-000-000-00-12-00-00-00")));
    QCOMPARE(int(record.getSpeedDisplayDuration(5)), 9);
    // Mode 1 has no flash delay.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-V1-049-000-061-000-000-000-000-000-000-000-00-12-00-00-00")));
    QCOMPARE(int(record.getSpeedDisplayDuration(1)), 12);
    // A duration that cannot be read is never shifted into range.
    QVERIFY(!record.parse(VyrPacket::tokenize("OK-V5-049-000-061-000-000-000-000-000-000-000-00-X-00-00-00")));
    QCOMPARE(int(record.getSpeedDisplayDuration(5)), 9);
}

void TestSetvRec::smileDisplayBefore400()
{
    DeviceRevision revision;
    auto record = makeSpeedRecord(&revision, "399");
    // The stored duration stays 7 throughout the first half; only what is sent changes.
    record.setSmileDisplayDuration(7);
    record.setSmileDisplayEnabled(1, false);
    // Token 13 is the smile duration. Below 400 a disabled smile display is expressed by sending
    // 00.
    QCOMPARE(record.setRequest().split('-').at(13), QString("00"));
    // Above 399 the duration is sent as stored, even though the smile display is still disabled in
    // the record.
    record.setAbove399(true);
    QCOMPARE(record.setRequest().split('-').at(13), QString("07"));
    record.setAbove399(false);

    const QString head = "OK-V1-049-000-061-000-000-000-000-000-000-000-00-00-";
    // Below 400 the answer sets the switch in the same way: a smile duration other than zero
    // enables it and zero disables it.
    QVERIFY(record.parse(VyrPacket::tokenize(head + "05-00-00")));
    QVERIFY(record.isSmileDisplayEnabled(1));
    QVERIFY(record.parse(VyrPacket::tokenize(head + "00-00-00")));
    QVERIFY(!record.isSmileDisplayEnabled(1));
    // With this flag the duration no longer affects the switch, so it remains off from the
    // previous answer in spite of the 05.
    record.setAbove499(true);
    QVERIFY(record.parse(VyrPacket::tokenize(head + "05-00-00")));
    QVERIFY(!record.isSmileDisplayEnabled(1));
}

void TestSetvRec::parse_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("blinking");
    QTest::addColumn<int>("blinkingDuration");
    QTest::addColumn<int>("middle");
    QTest::addColumn<QStringList>("errors");
    // The values differ from each other so that a field stored in the wrong place shows up. The
    // 029 is the threshold, 090 the blinking speed and the last 09 its duration.
    const QString fields = "-029-010-080-090-001-002-003-004-005-070-05-06-07-08-09";
    QTest::newRow("499") << "499" << "OK-V2" + fields << true << 30 << 90 << 9 << 11 << QStringList();
    // Before 500 an answer has 17 or 20 tokens. The three extra ones are accepted but not stored,
    // so the middle speed stays 11.
    QTest::newRow("499 with 20 tokens") << "499" << "OK-V2" + fields + "-1-2-3" << true << 30 << 90 << 9 << 11
                                        << QStringList();
    QTest::newRow("500 with the middle speed") << "500" << "OK-VI-2" + fields + "-033-000" << true << 30 << 90 << 9
                                               << 33 << QStringList();
    // Removing the last three characters drops the field -09. The answer is invalid, yet the
    // fields that are present are stored, and only the blinking duration remains 0.
    QTest::newRow("500 with 17 tokens") << "500" << "OK-VI-2" + fields.left(fields.size() - 3) << false << 30 << 90
                                        << 0 << 11
                                        << QStringList{"1 Incorrect field number=17 expected 18"};
    // In contrast to the short V5 answer, a wrong length before 500 stores nothing.
    QTest::newRow("18 tokens") << "499" << "OK-V2" + fields + "-1" << false << 0 << 0 << 0 << 11
                               << QStringList{"1 Incorrect field number=18 expected 17 (or 20)"};
    // Without a usable mode there is no place to store the fields, so parsing ends at once and
    // mode 2 stays empty.
    QTest::newRow("mode 9") << "499" << "OK-V9" + fields << false << 0 << 0 << 0 << 11
                            << QStringList{"4 Unsupported mode. Cannot continue to decode packet 9 [Abort]"};
    QTest::newRow("mode X") << "499" << "OK-VX" + fields << false << 0 << 0 << 0 << 11
                            << QStringList{"3 Incorrect mode encoding. Cannot continue to decode packet X [Abort]"};
    // A bad value does not end the parse: both errors are collected. The unreadable speed leaves
    // 255, while the refused duration of 100 leaves 0.
    QTest::newRow("bad fields go on") << "499" << "OK-V2-029-010-080-A-001-002-003-004-005-070-05-06-07-08-100"
                                      << false << 30 << 255 << 0 << 11
                                      << QStringList{"3 Incorrect speed encoding A", "4 Incorrect duration value 100"};
    // The 300 replaces the threshold -029. It is refused and the threshold stays 0, but the fields
    // after it are still stored.
    QTest::newRow("speed out of range") << "499" << "OK-V2-300" + fields.mid(4) << false << 0 << 90 << 9 << 11
                                        << QStringList{"4 Incorrect speed value 300"};
    // Every V5 mode answers "VI": the answer of another mode than the one asked (a late one
    // of an earlier read) is refused and files nothing.
    QTest::newRow("500 another mode") << "500" << "OK-VI-3" + fields + "-033-000" << false << 0 << 0 << 0 << 11
                                      << QStringList{"9 Expected mode 2 differs from received value 3 [Abort]"};
}

void TestSetvRec::parse()
{
    QFETCH(QString, firmware);
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(int, threshold);
    QFETCH(int, blinking);
    QFETCH(int, blinkingDuration);
    QFETCH(int, middle);
    QFETCH(QStringList, errors);
    DeviceRevision revision;
    auto record = makeSpeedRecord(&revision, firmware);
    // Mode 2 is the one inspected below. Its middle speed of 11 shows whether an answer leaves
    // that value alone or, as in the V5 row with 033, replaces it.
    record.setMode(2);
    record.setMidDisplaySpeed(11);
    // The mode asked: V5 answers name theirs in a field, older ones in the answer's word,
    // which the device model checks.
    const bool v5 = firmware.toInt() >= 500;
    record.setMode(v5 ? 2 : 1);
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(errorTexts(record), errors);
    QCOMPARE(int(record.getSpeedThreshold(2)), threshold);
    QCOMPARE(int(record.getBlinkingDisplaySpeed(2)), blinking);
    QCOMPARE(int(record.getBlinkingDisplayDuration(2)), blinkingDuration);
    QCOMPARE(int(record.getMidDisplaySpeed(2)), middle);
    // For 499 the answer belongs to mode 2 while mode 1 is selected, so parse() must put the
    // caller's mode back, also after a failure.
    QCOMPARE(record.getMode(), v5 ? 2 : 1);
}

void TestSetvRec::parseRestoresTheMode()
{
    DeviceRevision revision;
    auto record = makeSpeedRecord(&revision, "424");
    record.setMode(6);
    QVERIFY(record.parse(VyrPacket::tokenize("OK-V3-029-010-080-090-001-002-003-004-005-070-05-06-07-08-09")));
    QCOMPARE(record.getMode(), 6);
    QCOMPARE(int(record.getMinDisplaySpeed(3)), 10);
    // The argument is the number of a message and not a mode, so this reads the selected mode 6,
    // which the answer for mode 3 must not touch.
    QCOMPARE(int(record.getMsgDisplaySpeed(1)), 0);
    record.setMode(3);
    QCOMPARE(int(record.getMsgDisplaySpeed(1)), 1);
    QCOMPARE(int(record.getMsgDisplaySpeed(5)), 5);
    // Messages are numbered 1 to 5, and a number beyond that reads as 0.
    QCOMPARE(int(record.getMsgDisplaySpeed(6)), 0);
    QCOMPARE(int(record.getRelaySpeedThreshold(3)), 70);
    QCOMPARE(int(record.getRelayEnableDuration(3)), 5);
    QCOMPARE(int(record.getMessageDisplayDuration(3)), 8);
}

void TestSetvRec::rangesAndFallbacks()
{
    DeviceRevision revision;
    auto record = makeSpeedRecord(&revision, "424");
    QVERIFY(record.setSpeedThreshold(255));
    QVERIFY(!record.setSpeedThreshold(256));
    // A refused value leaves the stored one as it was.
    QCOMPARE(int(record.getSpeedThreshold(1)), 255);
    QVERIFY(record.setMessageDisplayDuration(99));
    QVERIFY(!record.setMessageDisplayDuration(100));
    QVERIFY(!record.setMsgDisplaySpeed(1, 300));
    // Message 6 does not exist: the call returns true, but nothing is stored, as the next check
    // shows.
    QVERIFY(record.setMsgDisplaySpeed(6, 30));
    QCOMPARE(int(record.getMsgDisplaySpeed(6)), 0);
    QCOMPARE(int(record.getSpeedThreshold(0)), 255);
    QCOMPARE(int(record.getSpeedThreshold(9)), 255);
    // An unknown mode gives 100, a duration that the setter for messages refuses, so it cannot be
    // mistaken for a valid setting.
    QCOMPARE(int(record.getSpeedDisplayDuration(9)), 100);
    // With an unsupported mode selected there is nowhere to write, so the setters must return
    // false even for values in range. Mode 8 is the highest one supported.
    record.setMode(9);
    QVERIFY(!record.setSpeedThreshold(10));
    QVERIFY(!record.setSmileDisplayDuration(10));
    QVERIFY(!record.setMsgDisplaySpeed(1, 10));
    QVERIFY(!record.isModeSupported(9));
    QVERIFY(record.isModeSupported(8));
}

void TestSetvRec::modeStack()
{
    DeviceRevision revision;
    auto record = makeSpeedRecord(&revision, "424");
    record.setMode(3);
    // pushMode() saves the current mode and selects the new one; popMode() returns to the saved
    // mode.
    QVERIFY(record.pushMode(6));
    QCOMPARE(record.getMode(), 6);
    QVERIFY(record.popMode());
    QCOMPARE(record.getMode(), 3);
    // A mode of -1 is accepted but selects nothing, so the current mode 3 stays.
    QVERIFY(record.pushMode(-1));
    QCOMPARE(record.getMode(), 3);
    record.setMode(0);
    MessageCapture capture;
    // The mode to be saved is checked, not just the new one: 0 cannot be saved, so the push fails
    // and mode 2 is not selected.
    QVERIFY(!record.pushMode(2));
    QCOMPARE(record.getMode(), 0);
    QVERIFY(capture.contains("Cannot save incorrect mode 0 [Ignored]"));
}

VYR_TEST_CORE_MAIN(TestSetvRec)
#include "tst_setvrec.moc"
