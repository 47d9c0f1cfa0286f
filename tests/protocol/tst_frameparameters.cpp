/*
 * Checks parameter setters, getters and static helpers of QorvFrame with QtTest, one slot per
 * group of related behaviour. A slot ending in _data fills a table of rows, and the slot of the
 * same name without that ending runs once per row and fetches the columns by name. Tests that need
 * a frame build their own, so stored parameters do not carry over from one test or row to the
 * next. The time set through VyrClock is shared instead, so the tests that fix it set it to a null
 * date-time as their last step. Where a log line is part of the expected result, a MessageCapture
 * is created before the call and searched after it.
 */
#include "qorvframe.h"
#include "caldrec.h"

#include "clock.h"
#include "messagecapture.h"
#include "testmain.h"

// Parameter accessors and static helpers of the device model.
class TestFrameParameters : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds these slots through the meta-object and pairs each test with its table by name
    // alone. Renaming one slot of a pair without the other leaves the test with no rows to fetch
    // from.
    void convertSpeed_data();
    void convertSpeed();
    void constrainTricolorSpeeds_data();
    void constrainTricolorSpeeds();
    void clockDrift_data();
    void clockDrift();
    void signClockReadAgain_data();
    void signClockReadAgain();
    void signStamps();
    void modeLimit_data();
    void modeLimit();
    void shortId_data();
    void shortId();
    void shortIdFromAdvertisedName_data();
    void shortIdFromAdvertisedName();
    void flashRanges();
    void flashFixedGetters();
    void flashAutoMessage();
    void points();
    void luminosity();
    void busLevels();
    void supportedFunctions();
    void modelTexts();
    void dynamicPresets();
    void directives();
    void timeouts_data();
    void timeouts();
    void miscellaneous();
};

void TestFrameParameters::convertSpeed_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("conversion");
    QTest::addColumn<int>("result");
    // Conversion 1 goes from km/h to mph and 0 goes the other way. 31 mph is about 49.9 km/h and
    // 50 is expected, so a plain cut of the decimals would fail the next row.
    QTest::newRow("km/h to mph") << 50 << 1 << 31;
    QTest::newRow("mph to km/h") << 31 << 0 << 50;
    // 10 knots are 18.52 km/h and 18 is expected, so this conversion does not give the nearest
    // integer as the mph row does.
    QTest::newRow("knots") << 10 << 2 << 18;
    // A conversion number the helper does not handle returns the speed unchanged.
    QTest::newRow("other") << 10 << 7 << 10;
    QTest::newRow("zero") << 0 << 0 << 0;
}

void TestFrameParameters::convertSpeed()
{
    QFETCH(int, value);
    QFETCH(int, conversion);
    QFETCH(int, result);
    // The casts match the narrow parameter types of convertSpeed, and the int on the result gives
    // QCOMPARE two operands of the same type.
    QCOMPARE(int(QorvFrame::convertSpeed(ushort(value), short(conversion))), result);
}

void TestFrameParameters::constrainTricolorSpeeds_data()
{
    // Speeds in the order minimum, threshold (colour change), blinking, maximum.
    QTest::addColumn<QVector<int>>("input");
    QTest::addColumn<int>("gap");
    QTest::addColumn<bool>("tricolour");
    QTest::addColumn<QVector<int>>("output");
    // With tricolour set the minimum of 10 is kept and the threshold of 5, which lies below it, is
    // raised to 10 + 1 = 11. The next row has the same input without tricolour: there the minimum
    // comes down to 5 and the threshold becomes 6.
    QTest::newRow("tricolour") << QVector<int>{10, 5, 30, 40} << 5 << true << QVector<int>{10, 11, 30, 40};
    QTest::newRow("not tricolour") << QVector<int>{10, 5, 30, 40} << 5 << false << QVector<int>{5, 6, 30, 40};
    // At the top the speeds are pushed down instead of up. The maximum ends at 259, the blinking
    // speed at 259 - 5 = 254, and the threshold and minimum follow one apart at 253 and 252, so
    // the order stays strict even when all four inputs are equal.
    QTest::newRow("tricolour at the top") << QVector<int>{260, 260, 260, 260} << 5 << true
                                          << QVector<int>{252, 253, 254, 259};
    // Raising the maximum uses a step of one and not the gap of 5: blinking at 30 turns a maximum
    // of 22 into 31.
    QTest::newRow("maximum raised above the blinking speed") << QVector<int>{10, 20, 30, 22} << 5 << true
                                                             << QVector<int>{10, 20, 30, 31};
    // A blinking speed of 30 under a threshold of 40 moves up to 41. The threshold is the one that
    // stays, and the maximum of 90 is already high enough to be left alone.
    QTest::newRow("blinking raised above the threshold") << QVector<int>{10, 40, 30, 90} << 5 << true
                                                         << QVector<int>{10, 40, 41, 90};
    // The factory speeds of mode 2 are already in order.
    QTest::newRow("mode 2 defaults") << QVector<int>{8, 51, 55, 99} << 5 << true << QVector<int>{8, 51, 55, 99};
    // A negative minimum ends at 0, and the three speeds above it are lifted to 6, 7 and 8 so that
    // they remain strictly increasing.
    QTest::newRow("not tricolour, below zero") << QVector<int>{-4, 0, 3, 4} << 5 << false
                                               << QVector<int>{0, 6, 7, 8};
}

void TestFrameParameters::constrainTricolorSpeeds()
{
    QFETCH(QVector<int>, input);
    QFETCH(int, gap);
    QFETCH(bool, tricolour);
    QFETCH(QVector<int>, output);
    // constrainTricolorSpeeds corrects the speeds in place through pointers, so they are copied
    // out of the fetched vector into four separate variables first.
    int min = input[0], threshold = input[1], blink = input[2], max = input[3];
    // True is expected on every row, including the one whose speeds are already in order, so the
    // return value cannot be read as "something was changed".
    QVERIFY(QorvFrame::constrainTricolorSpeeds(&min, &threshold, &blink, &max, gap, tricolour));
    QCOMPARE((QVector<int>{min, threshold, blink, max}), output);
}

void TestFrameParameters::clockDrift_data()
{
    QTest::addColumn<QDateTime>("device");
    QTest::addColumn<QDateTime>("reference");
    QTest::addColumn<int>("drift");
    const QDateTime noon(QDate(2026, 3, 10), QTime(12, 0, 0));
    // Drift is the reference minus the device time in seconds, so a device that is behind gives a
    // positive number. Differences under one minute count as no drift: 59 s gives 0 and 60 s gives
    // 60, in both directions.
    QTest::newRow("59 s behind") << noon.addSecs(-59) << noon << 0;
    QTest::newRow("60 s behind") << noon.addSecs(-60) << noon << 60;
    QTest::newRow("59 s ahead") << noon.addSecs(59) << noon << 0;
    QTest::newRow("60 s ahead") << noon.addSecs(60) << noon << -60;
    // Five seconds past midnight, so that going back 10 s lands on the previous day at 23:59:55. A
    // drift worked out from the time of day alone would be off by almost 24 hours here.
    const QDateTime midnight(QDate(2026, 3, 11), QTime(0, 0, 5));
    QTest::newRow("behind across midnight") << midnight.addSecs(-10) << midnight << 0;
    QTest::newRow("90 s behind across midnight") << midnight.addSecs(-90) << midnight << 90;
    // The device reads 00:01:15 while the reference is 23:59:55 the day before, which gives -80.
    QTest::newRow("ahead across midnight") << midnight.addSecs(70) << midnight.addSecs(-10) << -80;
}

void TestFrameParameters::clockDrift()
{
    QFETCH(QDateTime, device);
    QFETCH(QDateTime, reference);
    QFETCH(int, drift);
    QorvFrame frame;
    // The device time has to be stored first, because computeClockDrift receives only the
    // reference and getClockDrift returns what it stored.
    frame.setDeviceDateTime(device);
    frame.computeClockDrift(reference);
    QCOMPARE(frame.getClockDrift(), drift);
}

// The sign's clock read at 18:30 then again `later` seconds on, reading `second`: an
// answer of the same minute never sets the estimate back, another minute is taken as read.
void TestFrameParameters::signClockReadAgain_data()
{
    QTest::addColumn<int>("later");
    QTest::addColumn<QTime>("second");
    QTest::addColumn<QTime>("estimate");
    // The sign answers 18:30 both times, 50 s apart. The second answer does not contradict the
    // running estimate, so the estimate stays at 18:30:50 instead of falling back to 18:30:00.
    QTest::newRow("same minute read again") << 50 << QTime(18, 30) << QTime(18, 30, 50);
    QTest::newRow("next minute") << 50 << QTime(18, 31) << QTime(18, 31);
    QTest::newRow("sign set back") << 50 << QTime(18, 10) << QTime(18, 10);
    QTest::newRow("sign set ahead") << 50 << QTime(19, 0) << QTime(19, 0);
}

void TestFrameParameters::signClockReadAgain()
{
    QFETCH(int, later);
    QFETCH(QTime, second);
    QFETCH(QTime, estimate);
    const QDate day(2026, 12, 15);
    // The local clock starts at 9:00 while the sign says 18:30, so the test passes only if the
    // estimate is built from the sign's answer plus the local time elapsed, and not from the local
    // time itself.
    const QDateTime start(day, QTime(9, 0));
    VyrClock::setFixedNow(start);
    QorvFrame frame;
    frame.noteSignClock(QDateTime(day, QTime(18, 30)));
    VyrClock::setFixedNow(start.addSecs(later));
    frame.noteSignClock(QDateTime(day, second));
    QCOMPARE(frame.signDateTime(), QDateTime(day, estimate));
    // The fixed time outlives this frame, so it is replaced by a null date-time before the next
    // row or test runs.
    VyrClock::setFixedNow(QDateTime());
}

// Stamps of one sign never run back within the minute a clock answer leaves open, even when
// its clock is read again on a new line, and each comes after the sign's last erase; a clock
// set back further, or another sign, starts afresh.
void TestFrameParameters::signStamps()
{
    const QDateTime at(QDate(2026, 12, 15), QTime(18, 30));
    VyrClock::setFixedNow(at);
    QorvFrame frame;
    frame.setUnid(QStringLiteral("0123456789AB"));
    frame.noteSignClock(at);
    // The first stamp is the sign's time itself. An erase may share that second, but a stamp asked
    // for after the erase has to be later than it, hence the extra second two lines down.
    QCOMPARE(frame.signStamp(), at);
    QCOMPARE(frame.signEraseStamp(), at);
    QCOMPARE(frame.signStamp(), at.addSecs(1));
    // Forgetting the clock and reading it again at 18:30 must not lose the stamps already given:
    // the next one is again 18:30:01 and not 18:30:00. Equal stamps in a row are accepted, earlier
    // ones are not.
    frame.forgetSignClock();
    frame.noteSignClock(at);
    QCOMPARE(frame.signStamp(), at.addSecs(1));
    // The time passed in acts as a lower bound that the stamp must exceed, so 18:30:30 gives
    // 18:30:31.
    QCOMPARE(frame.signStamp(at.addSecs(30)), at.addSecs(31));
    // The history of stamps belongs to one UNID. Changing its last character is enough to drop it,
    // and the stamp returns to 18:30:00 although 18:30:31 was already given.
    frame.setUnid(QStringLiteral("0123456789AC"));
    QCOMPARE(frame.signStamp(), at);
    QCOMPARE(frame.signEraseStamp(), at);
    // Two minutes back is more than the minute a clock answer leaves open, so the new time is
    // followed even though it lies before the earlier stamps.
    frame.noteSignClock(at.addSecs(-120));
    QCOMPARE(frame.signStamp(), at.addSecs(-120));
    VyrClock::setFixedNow(QDateTime());
}

void TestFrameParameters::modeLimit_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<int>("limit");
    QTest::newRow("100") << "100" << 6;
    QTest::newRow("136") << "136" << 6;
    // The limit changes between revisions 137 and 138, and the rows on both sides of it pin the
    // boundary.
    QTest::newRow("137") << "137" << 6;
    QTest::newRow("138") << "138" << 8;
    QTest::newRow("509") << "509" << 8;
    // Text that does not convert to a number gets the larger limit of 8, the same as recent
    // revisions.
    QTest::newRow("not a number") << "abc" << 8;
}

void TestFrameParameters::modeLimit()
{
    QFETCH(QString, revision);
    QFETCH(int, limit);
    QCOMPARE(QorvFrame::getModeLimit(revision), limit);
}

void TestFrameParameters::shortId_data()
{
    QTest::addColumn<QString>("unid");
    QTest::addColumn<QString>("shortId");
    QTest::addColumn<bool>("critical");
    // The short identifier is taken from the last four characters, with the capitals A to F turned
    // into the digits 0 to 5: "89AB" becomes "8901", and in the next row "3CDF" becomes "3235".
    QTest::newRow("12 characters") << "0123456789AB" << "8901" << false;
    QTest::newRow("16 characters") << "0000111122223CDF" << "3235" << false;
    // Lower-case letters are not converted on this path, unlike in getShortIdFromAdvertisedName,
    // where "9aBf" gives "9015".
    QTest::newRow("lower case kept") << "0123456789ab" << "89ab" << false;
    // The accepted lengths here are 12 and 16. With another length the UNID is still stored as
    // given, but the short identifier falls back to "0000" and an error is logged.
    QTest::newRow("14 characters") << "0123456789ABCD" << "0000" << true;
    QTest::newRow("empty") << "" << "0000" << true;
}

void TestFrameParameters::shortId()
{
    QFETCH(QString, unid);
    QFETCH(QString, shortId);
    QFETCH(bool, critical);
    QorvFrame frame;
    MessageCapture capture;
    frame.setUnid(unid);
    QCOMPARE(frame.getUnid(), unid);
    QCOMPARE(frame.getShortId(), shortId);
    QCOMPARE(capture.contains("Incorrect UNID code length"), critical);
}

void TestFrameParameters::shortIdFromAdvertisedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortId");
    QTest::newRow("digits") << "VYR-1234" << "1234";
    QTest::newRow("hexadecimal letters") << "Sign 9aBf" << "9015";
    // Characters outside the hexadecimal range each count as 0, so "12XZ" still yields four
    // digits.
    QTest::newRow("non-hexadecimal read as 0") << "VYR-12XZ" << "1200";
    QTest::newRow("exactly four") << "00C1" << "0021";
}

void TestFrameParameters::shortIdFromAdvertisedName()
{
    QFETCH(QString, name);
    QFETCH(QString, shortId);
    QorvFrame frame;
    // A UNID with a known short identifier is set first, so that the later checks can show that
    // reading an advertised name leaves "8901" in the frame untouched.
    frame.setUnid("0123456789AB");
    QCOMPARE(frame.getShortIdFromAdvertisedName(name), shortId);
    QCOMPARE(frame.getShortId(), QString("8901"));

    MessageCapture capture;
    // Fewer than four characters give an empty string and a log line, not a padded identifier.
    QCOMPARE(frame.getShortIdFromAdvertisedName("ABC"), QString());
    QVERIFY(capture.contains("Incorrect length for"));
    QCOMPARE(frame.getShortId(), QString("8901"));
}

void TestFrameParameters::flashRanges()
{
    QorvFrame frame;
    MessageCapture capture;
    // Each setter is tried at or within its upper bound and then beyond it. A value out of range
    // returns false and logs the value along with the accepted range.
    QVERIFY(frame.setFlashPauseBefore(9));
    QVERIFY(!frame.setFlashPauseBefore(10));
    QVERIFY(capture.contains("Flash pause before 10 incorrect - expected [0..9]"));
    QVERIFY(frame.setFlashPauseAfter(0));
    QVERIFY(!frame.setFlashPauseAfter(10));
    QVERIFY(capture.contains("Flash pause after 10 incorrect - expected [0..9]"));
    QVERIFY(!frame.setFlashDuration(11));
    QVERIFY(capture.contains("Flash duration 11 incorrect - expected [0..9]"));
    QVERIFY(frame.setFlashPower(99));
    QVERIFY(!frame.setFlashPower(100));
    QVERIFY(capture.contains("Flash power 100 incorrect - expected [0..99]"));
    QVERIFY(frame.setFlashMessage(50));
    QCOMPARE(int(frame.getFlashMessage()), 50);
    QVERIFY(!frame.setFlashMessage(51));
    QVERIFY(capture.contains("Flash message 51 incorrect - expected [0..50]"));
    // The refused 51 has not replaced the 50 stored before it.
    QCOMPARE(int(frame.getFlashMessage()), 50);
}

void TestFrameParameters::flashFixedGetters()
{
    QorvFrame frame;
    {
        // The inner scope ends this capture before the setters run. On a fresh frame the getters
        // give the fixed values without any warning.
        MessageCapture capture;
        QCOMPARE(int(frame.getFlashPauseBefore()), 4);
        QCOMPARE(int(frame.getFlashPauseAfter()), 4);
        QCOMPARE(int(frame.getFlashDuration()), 1);
        QCOMPARE(int(frame.getFlashPower()), 99);
        QCOMPARE(int(frame.getFlashAutoMessage()), 59);
        QVERIFY(!capture.contains("overrided"));
    }
    // These values are all within range and are stored, yet the getters below still return 4, 4,
    // 1, 99 and 59. What the stored value changes is that reading it now logs that it was
    // overridden.
    frame.setFlashPauseBefore(9);
    frame.setFlashPauseAfter(2);
    frame.setFlashDuration(3);
    frame.setFlashPower(50);
    frame.setFlashAutoMessage(12);
    MessageCapture capture;
    QCOMPARE(int(frame.getFlashPauseBefore()), 4);
    // The spelling "overrided" is part of the logged text, so the search string has to keep it.
    QVERIFY(capture.contains("Default delay 'before' value overrided 4"));
    QCOMPARE(int(frame.getFlashPauseAfter()), 4);
    QVERIFY(capture.contains("Default delay 'after' value overrided"));
    QCOMPARE(int(frame.getFlashDuration()), 1);
    QVERIFY(capture.contains("Default delay 'duration' value overrided"));
    QCOMPARE(int(frame.getFlashPower()), 99);
    QVERIFY(capture.contains("Default flash 'power' value overrided"));
    QCOMPARE(int(frame.getFlashAutoMessage()), 59);
    QVERIFY(capture.contains("Default flash 'auto-message' value overrided"));
}

void TestFrameParameters::flashAutoMessage()
{
    QorvFrame frame;
    // 51 and 59 are special values beyond the plain range of 0 to 50, each with its own query. The
    // two exclude each other, and a plain number such as 3 turns both off.
    QVERIFY(frame.setFlashAutoMessage(51));
    QVERIFY(frame.isFlashMessage51());
    QVERIFY(!frame.isFlashAutoMessage());
    QVERIFY(frame.setFlashAutoMessage(59));
    QVERIFY(frame.isFlashAutoMessage());
    QVERIFY(!frame.isFlashMessage51());
    QVERIFY(frame.setFlashAutoMessage(3));
    QVERIFY(!frame.isFlashAutoMessage());
    QVERIFY(!frame.isFlashMessage51());
    frame.setFlashAutoMessage(59);
    MessageCapture capture;
    QVERIFY(!frame.setFlashAutoMessage(52));
    QVERIFY(capture.contains("Flash message standard 52 incorrect - expected [0..50],51,59"));
    // The refused 52 leaves the earlier 59 in force.
    QVERIFY(frame.isFlashAutoMessage());
}

void TestFrameParameters::points()
{
    QorvFrame frame;
    frame.setPointsSpeed(3, 70);
    frame.setPointsCount(3, 9);
    QCOMPARE(int(frame.getPointsSpeed(3)), 70);
    QCOMPARE(int(frame.getPointsCount(3)), 9);
    // Index 4 is out of range: the write is dropped without a return value to tell, and reading it
    // gives 0 instead of the 30 passed in.
    frame.setPointsSpeed(4, 30);
    frame.setPointsCount(4, 30);
    QCOMPARE(int(frame.getPointsSpeed(4)), 0);
    QCOMPARE(int(frame.getPointsCount(4)), 0);
}

void TestFrameParameters::luminosity()
{
    QorvFrame frame;
    frame.setLuminosityAuto(false);
    // Luminosity 0 switches the automatic mode on although it was just turned off. Setting 5
    // afterwards stores the level but does not leave that mode, so a caller who wants a fixed
    // level must also call setLuminosityAuto(false).
    frame.setLuminosity(0);
    QVERIFY(frame.isLuminosityAuto());
    frame.setLuminosity(5);
    QVERIFY(frame.isLuminosityAuto());
    QCOMPARE(int(frame.getLuminosity()), 5);

    frame.setLuminosityThresholds(2, 7, 8);
    ushort low = 0, high = 0;
    QVERIFY(frame.getLuminosityThresholds(2, &low, &high));
    QCOMPARE(int(low), 7);
    QCOMPARE(int(high), 8);
    MessageCapture capture;
    frame.setLuminosityThresholds(3, 1, 2);
    QVERIFY(capture.contains("Luminosity indice 3 out-of-limit (3"));
    // Both variables get a marker value, so the check that follows can show that a failed read
    // does not write to its output.
    low = high = 42;
    QVERIFY(!frame.getLuminosityThresholds(3, &low, &high));
    QCOMPARE(int(low), 42);
}

void TestFrameParameters::busLevels()
{
    QorvFrame frame;
    frame.setBusLevel1Ttl(true);
    frame.setBusLevel2Ttl(false);
    QCOMPARE(frame.getBusLevel1(), QString("TTL"));
    QVERIFY(frame.isBusLevel1Ttl());
    QCOMPARE(frame.getBusLevel2(), QString("232"));
    QVERIFY(!frame.isBusLevel2Ttl());
    frame.setBusLevel3Ttl(true);
    QVERIFY(frame.isBusLevel3Ttl());
}

void TestFrameParameters::supportedFunctions()
{
    QorvFrame frame;
    frame.setDangerReminder(false);
    // The text is read from left to right with the first character as bit 0, so "0001" sets bit 3
    // and gives 8. The same bit drives the danger reminder, which overrides the false set just
    // before.
    frame.setSupportedFunctionsText("0001");
    QCOMPARE(int(frame.getSupportedFunctions()), 8);
    QVERIFY(frame.isDangerReminder());
    QVERIFY(frame.hasSupportedFunction(8));
    // The argument is a mask and all its bits must be present: 9 is 8 + 1, and bit 0 is not set.
    QVERIFY(!frame.hasSupportedFunction(9));
    // Nineteen characters are given but only the first sixteen count. Bits 0, 1, 2 and 15 make
    // 0x8007, and the three ones at the end are dropped.
    frame.setSupportedFunctionsText("1110000000000001111");
    QCOMPARE(int(frame.getSupportedFunctions()), 0x8007);
    QVERIFY(!frame.isDangerReminder());
}

void TestFrameParameters::modelTexts()
{
    QorvFrame frame;
    QVERIFY(frame.setMemoryModuleText("AT"));
    QCOMPARE(int(frame.getMemoryModuleModel()), 2);
    QCOMPARE(frame.getMemoryModuleName(), QString("AT"));
    // Matching is case-sensitive, and an unknown text returns false while the model found earlier
    // is kept.
    QVERIFY(!frame.setMemoryModuleText("at"));
    QCOMPARE(int(frame.getMemoryModuleModel()), 2);
    QVERIFY(frame.setMessageModuleText("BI"));
    QCOMPARE(int(frame.getMessageModuleModel()), 1);
    QVERIFY(!frame.setMessageModuleText("XX"));
    QCOMPARE(int(frame.getMessageModuleModel()), 1);

    QVERIFY(!frame.setStatisticsMode("second"));
    QVERIFY(frame.setStatisticsMode("30MNTE"));
    QCOMPARE(frame.getStatisticsModeCode(), QString("30MNTE"));
    QCOMPARE(frame.getStatisticsModeLabel(), QString("Condensé"));

    // Only what follows "RM" is kept, and a bare "RM" is read as "0".
    frame.setAntennaModel("RM");
    QCOMPARE(frame.getAntennaModel(), QString("0"));
    frame.setAntennaModel("RM12");
    QCOMPARE(frame.getAntennaModel(), QString("12"));

    frame.setHardwareModel("KAVRO");
    QVERIFY(frame.isRadarHardware());
    // The trailing blank is deliberate input: this text does not count as radar hardware, whereas
    // "KAVRO" does.
    frame.setHardwareModel("RADAR ");
    QVERIFY(!frame.isRadarHardware());
}

void TestFrameParameters::dynamicPresets()
{
    QorvFrame frame;
    frame.setDynamicCycle(12);
    frame.setDynamicBlink(3);
    // identifyDynamicPreset works backwards from the cycle and blink values, and here it also
    // stores the preset it found: 12 and 3 give preset 2.
    QCOMPARE(int(frame.identifyDynamicPreset()), 2);
    QCOMPARE(int(frame.getDynamicPreset()), 2);
    frame.setDynamicPreset(0);
    QCOMPARE(int(frame.getDynamicCycle()), 20);
    QCOMPARE(int(frame.getDynamicBlink()), 10);
    frame.setDynamicCycle(20);
    frame.setDynamicBlink(6);
    // The returned preset and the stored one can differ: 1 is returned for 20 and 6, while
    // getDynamicPreset still gives the 0 set earlier and the blink value of 6 is left alone.
    QCOMPARE(int(frame.identifyDynamicPreset()), 1);
    QCOMPARE(int(frame.getDynamicPreset()), 0);
    QCOMPARE(int(frame.getDynamicBlink()), 6);
    frame.applyPresetCycle(3);
    QCOMPARE(int(frame.getDynamicCycle()), 20);
}

void TestFrameParameters::directives()
{
    QorvFrame frame;
    // A value is appended after a colon, padded to five digits, while a negative value means the
    // directive stands without one.
    frame.pushDirective("X", 42);
    frame.pushDirective("Y", -1);
    QCOMPARE(frame.getDirectives(), QStringList({"X:00042", "Y"}));
    frame.clearHeapBuffer();
    QVERIFY(frame.getDirectives().isEmpty());

    QString out;
    QVERIFY(!frame.takeHeapDirective(&out, true));
    // A null string adds nothing to the heap, so there is still nothing to take.
    frame.setHeapBuffer(QString());
    QVERIFY(!frame.takeHeapDirective(&out, true));
    // setHeapBuffer appends and does not replace: "A" and "B" are both kept and come out in the
    // order they went in. The second argument of takeHeapDirective decides whether the entry is
    // removed, so false only looks at "A" and the next call returns it again.
    frame.setHeapBuffer("A");
    frame.setHeapBuffer("B");
    QVERIFY(frame.takeHeapDirective(&out, false));
    QCOMPARE(out, QString("A"));
    QVERIFY(frame.takeHeapDirective(&out, true));
    QCOMPARE(out, QString("A"));
    QVERIFY(frame.takeHeapDirective(&out, true));
    QCOMPARE(out, QString("B"));
    QVERIFY(!frame.takeHeapDirective(&out, true));
}

void TestFrameParameters::timeouts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("timeout");
    QTest::newRow("STATS-READ") << int(QorvFrame::STATS_READ) << "RADAR" << 6;
    QTest::newRow("STATS-CLEAR") << int(QorvFrame::STATS_CLEAR) << "RADAR" << 120;
    QTest::newRow("STXTM") << int(QorvFrame::STXTM) << "RADAR" << 10;
    QTest::newRow("SAFTM radar") << int(QorvFrame::SAFTM) << "RADAR" << 4;
    // For this model the timeout grows with the number of slaves. With the 2 slaves set in the
    // test, it is 3 + 7 * 2 = 17 here and 3 + 2 * 2 = 7 for SAFTB.
    QTest::newRow("SAFTM kavro") << int(QorvFrame::SAFTM) << "KAVRO" << 3 + 7 * 2;
    QTest::newRow("SAFTB radar") << int(QorvFrame::SAFTB) << "RADAR" << 3;
    QTest::newRow("SAFTB kavro") << int(QorvFrame::SAFTB) << "KAVRO" << 3 + 2 * 2;
    QTest::newRow("diagnostic") << int(QorvFrame::GDGSM_DIAG) << "RADAR" << 60;
    QTest::newRow("ambient") << int(QorvFrame::GNLUX_AMBIENT) << "RADAR" << 20;
    QTest::newRow("reset") << int(QorvFrame::RESET) << "RADAR" << 30;
    QTest::newRow("other") << int(QorvFrame::GNLUX) << "RADAR" << 3;
}

void TestFrameParameters::timeouts()
{
    QFETCH(int, code);
    QFETCH(QString, model);
    QFETCH(int, timeout);
    QorvFrame frame;
    frame.setHardwareModel(model);
    frame.setSlaves(2);
    // 99 matches no expected result, so a function code that left the timeout unchanged would be
    // noticed.
    frame.setTimeout(99);
    frame.setTimeoutForFunction(QorvFrame::FunctionCode(code));
    QCOMPARE(frame.getTimeout(), timeout);
}

void TestFrameParameters::miscellaneous()
{
    QorvFrame frame;
    // The voltage is handed over in hundredths of a volt.
    frame.setBatteryVoltage(1234);
    QCOMPARE(frame.getBatteryVoltage(), 12.34f);
    QCOMPARE(QorvFrame::parseSpeedOffset("M05"), -5);
    QCOMPARE(QorvFrame::parseSpeedOffset("P05"), 5);
    QCOMPARE(QorvFrame::parseSpeedOffset("x"), 0);
    // Only 1 January 1970 stands for "not set" in these checks. A null QDate counts as set, so
    // callers cannot use isDateSet as a validity test.
    QVERIFY(!QorvFrame::isDateSet(QDate(1970, 1, 1)));
    QVERIFY(QorvFrame::isDateSet(QDate(1970, 1, 2)));
    QVERIFY(QorvFrame::isDateSet(QDate()));
    QVERIFY(QorvFrame::parseStatisticsDirection("D"));
    MessageCapture capture;
    QVERIFY(!QorvFrame::parseStatisticsDirection("X"));
    QVERIFY(capture.contains("Unknown direction statistics mode"));
    // The received code is a single byte, so only the low byte of the function code is compared:
    // 400 & 0xff = 144 matches and 145 does not.
    QVERIFY(QorvFrame::matchesFunctionCode(QorvFrame::STATS_INFO, char(400 & 0xff)));
    QVERIFY(!QorvFrame::matchesFunctionCode(QorvFrame::STATS_INFO, char(144 + 1)));
    // setDeviceFault takes a bit number while hasDeviceFault takes a mask: bits 3 and 0 give 8 + 1
    // = 9. Clearing bit 3 leaves 1.
    frame.setDeviceFault(3, true);
    frame.setDeviceFault(0, true);
    QVERIFY(frame.hasDeviceFault(9));
    frame.setDeviceFault(3, false);
    QCOMPARE(int(frame.getDeviceFaults()), 1);
    frame.clearDeviceFaults();
    QCOMPARE(int(frame.getDeviceFaults()), 0);
    frame.setNetworkType(2);
    frame.setNetworkLevel(17);
    QCOMPARE(frame.getNetworkLevelText(), QString("Niveau de réception=17"));
    // The level of 17 is still stored, but its text is empty for a network type that reports a
    // failed connection.
    frame.setNetworkType(4);
    QCOMPARE(frame.getNetworkLevelText(), QString());
    QCOMPARE(frame.getNetworkTypeText(), QString("Echec de connexion"));
    frame.setSimStatus(3);
    QCOMPARE(frame.getSimStatusText(), QString());
    QCOMPARE(frame.getTimeZone(), QString("Europe/Paris"));
    QVERIFY(frame.getAvailableTimeZones().contains("Europe/Paris"));
    QVERIFY(frame.getTimeZoneIndex() >= 0);
    QVERIFY(frame.getStatisticsReadDate().isNull() || frame.getStatisticsReadDate().isValid());
    // A null date returns false, yet today's date is stored in its place, so the return value does
    // not mean that nothing changed.
    QVERIFY(!frame.setStatisticsReadDate(QDate()));
    QCOMPARE(frame.getStatisticsReadDate(), QorvFrame::currentDate());
    QCOMPARE(frame.getCalendarOrigin(), QString("Logiciel VyrCom"));

    // The revision number is 5 both times, so it is the flag encoded with it that decides: 0x100
    // does not count as an update made elsewhere, 0x400 does.
    frame.caldRecord()->setRevisionCode(CaldRec::encodeRevision(5 | 0x100));
    QVERIFY(!frame.isCalendarUpdatedElsewhere(5));
    frame.caldRecord()->setRevisionCode(CaldRec::encodeRevision(5 | 0x400));
    QVERIFY(frame.isCalendarUpdatedElsewhere(5));
}

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file. Without
// it the meta-object code is not part of the build and linking fails.
VYR_TEST_CORE_MAIN(TestFrameParameters)
#include "tst_frameparameters.moc"
