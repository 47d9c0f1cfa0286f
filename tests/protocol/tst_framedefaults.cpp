/*
 * Checks what a QorvFrame holds after construction, after loadDefaults, after a copy and after
 * init, and how its setters pass values on to its records. The current mode is shared state: the
 * frame and its SetvRec each report one, and the SetvRec setters without a mode argument write to
 * the mode that record is on. The helpers spoilModes and modeHasDefaults move that mode and put it
 * back, so that frame and record can be compared afterwards. Tests of firmware-dependent behaviour
 * set the revision before they call the setters concerned.
 */
#include "qorvframe.h"

#include "afdlrec.h"
#include "aftyrec.h"
#include "gradrrec.h"
#include "moderec.h"
#include "powrrec.h"
#include "rdexrec.h"
#include "setvrec.h"
#include "testrec.h"
#include "tricrec.h"
#include "tmchrec.h"

#include "messagecapture.h"
#include "testmain.h"

#include <QSet>

// Construction values, per-mode defaults and the settings held by the records.
class TestFrameDefaults : public QObject
{
    Q_OBJECT

private slots:
    void constructionTable();
    void afterConstruction();
    void modeValuesAfterConstruction();
    void loadDefaults_data();
    void loadDefaults();
    void fullSetOnlyForProfileZero();
    void copyCarriesSettings();
    void radarModel_data();
    void radarModel();
    void fileNames();
    void flashTrigger();
    void smileDisplay();
    void messageDuration();
    void legacyMiles();
    void tricolourSync();
    void v5Statistics();
    void reinitialisation();
};

namespace {

// Every mode gets values that differ from the defaults.
void spoilModes(QorvFrame &frame)
{
    // setMode selects the mode that the setters below write to. With 200, 210 and 220 in place,
    // modeHasDefaults returns false for a mode until loadDefaults rewrites it.
    SetvRec *setv = frame.setvRecord();
    for (int mode = 1; mode <= 7; ++mode) {
        setv->setMode(mode);
        setv->setSpeedThreshold(200);
        setv->setMaxDisplaySpeed(210);
        setv->setMsgDisplaySpeed(5, 220);
    }
    // Ends on the mode of the frame, not on the one SetvRec had on entry, so the two agree again.
    // A test that wants another mode calls frame.setMode before this helper.
    setv->setMode(frame.getMode());
}

// Compares one mode with its modeDefaults row and with the durations 15, 11, 4, 15 and 2, which do
// not depend on the mode. The mode must be 1 to 7, because modeDefaults gives a null pointer for 0
// and 8 and the result is dereferenced here. The frame is const, yet its SetvRec changes mode for
// a moment.
bool modeHasDefaults(const QorvFrame &frame, int mode)
{
    const QorvFrame::ModeDefaults *values = QorvFrame::modeDefaults(mode);
    SetvRec *setv = frame.setvRecord();
    const int current = setv->getMode();
    // getMsgDisplaySpeed takes a message number and no mode, so the record has to be on the wanted
    // mode before it is read. Message numbers start at 1 and the array at 0: message 5 is
    // messageSpeeds[4].
    setv->setMode(mode);
    const bool same = setv->getSpeedThreshold(mode) == values->speedThreshold
                      && setv->getMinDisplaySpeed(mode) == values->minDisplaySpeed
                      && setv->getMidDisplaySpeed(mode) == values->midDisplaySpeed
                      && setv->getMaxDisplaySpeed(mode) == values->maxDisplaySpeed
                      && setv->getBlinkingDisplaySpeed(mode) == values->blinkingDisplaySpeed
                      && setv->getMsgDisplaySpeed(1) == values->messageSpeeds[0]
                      && setv->getMsgDisplaySpeed(5) == values->messageSpeeds[4]
                      && setv->getRelaySpeedThreshold(mode) == values->relaySpeedThreshold
                      && setv->getRelayEnableDuration(mode) == 15 && setv->getSpeedDisplayDuration(mode) == 11
                      && setv->getSmileDisplayDuration(mode) == 4 && setv->getMessageDisplayDuration(mode) == 15
                      && setv->getBlinkingDisplayDuration(mode) == 2;
    // Without this step a loop over the modes would leave the record on mode 7 while the frame
    // stays on its own mode.
    setv->setMode(current);
    return same;
}

} // namespace

void TestFrameDefaults::constructionTable()
{
    // The table needs one row per slot. A slot added to the enum without a row fails here, before
    // the loop asks for its record.
    QCOMPARE(QorvFrame::recordRows().size(), int(QorvFrame::RecordSlotCount));
    QorvFrame frame;
    QSet<VyrPacket *> records;
    for (int slot = 0; slot < QorvFrame::RecordSlotCount; ++slot) {
        VyrPacket *record = frame.record(QorvFrame::RecordSlot(slot));
        QVERIFY(record);
        records.insert(record);
    }
    // The set keeps one entry per pointer, so a record shared by two slots would make this count
    // fall short of the number of slots.
    QCOMPARE(records.size(), 45);
    QCOMPARE(frame.record(QorvFrame::SetvSlot)->getSetWord(), QString("ADMIN$SETV"));
    QCOMPARE(frame.record(QorvFrame::SetvSlot)->getGetWord(), QString("GETV"));
    QCOMPARE(frame.record(QorvFrame::SetvSlot)->getExpectedTokenCount(), 17);
    QCOMPARE(frame.record(QorvFrame::DefpSlot)->getSetWord(), QString("SDEFP"));
    QCOMPARE(frame.record(QorvFrame::RdexSlot)->getExpectedTokenCount(), 8);
}

void TestFrameDefaults::afterConstruction()
{
    QorvFrame frame;
    QCOMPARE(frame.getMode(), 1);
    QCOMPARE(frame.setvRecord()->getMode(), 1);
    QCOMPARE(frame.getTimeout(), 3);
    QCOMPARE(frame.getFirmwareRevision(), QString("211"));
    QCOMPARE(frame.revisionObject().getRevision(), QString("211"));
    // The name comes back padded with blanks, which the fileNames test makes visible, so it is
    // trimmed before the comparison.
    QCOMPARE(frame.getDeviceName().trimmed(), QString("Radar Vasktel"));
    QCOMPARE(frame.getHardwareModel(), QString("RADAR"));
    QCOMPARE(frame.getHardwareModelNumber(), QString("01"));
    QCOMPARE(int(frame.getDynamicCycle()), 12);
    QCOMPARE(int(frame.getDynamicBlink()), 6);
    QCOMPARE(int(frame.getDynamicPreset()), 1);
    QVERIFY(!frame.isDynamicDisplayEnabled());
    QCOMPARE(int(frame.getFlashTriggerSpeed()), 60);
    QVERIFY(frame.isFlashEnabled());
    QCOMPARE(frame.getParametersFileRevision(), 32);
    // The outer parentheses keep the commas of the list and of the template arguments inside one
    // macro argument.
    QCOMPARE(frame.gprsDiagnosticSteps(), (QList<QPair<qint32, bool>>{qMakePair(qint32(0), true)}));
    QCOMPARE(frame.tmchRecord()->getTimeZoneId(), QString("Europe/Paris"));
    QCOMPARE(int(frame.modeRecord()->getDisplayMode()), 0);
    QVERIFY(frame.isMessageDurationSum());
    QVERIFY(frame.isDangerReminder());
    QVERIFY(frame.isMessageModulePresent());
    QCOMPARE(int(frame.getRadarModelIndex()), 2);
    // Initialisation clears the antenna model after the defaults set "RM1".
    QCOMPARE(frame.getAntennaModel(), QString("0"));
    QCOMPARE(frame.getUnid(), QString("000000000000"));
    QCOMPARE(int(frame.getPowerLevel1()), 120);
    QCOMPARE(int(frame.getPowerLevel2()), 115);
    QCOMPARE(int(frame.getPowerLevel3()), 112);
    QCOMPARE(int(frame.getPowerLevelThreshold()), 121);
    QCOMPARE(frame.getClockDrift(), 0);
    QCOMPARE(int(frame.rdexRecord()->getMinOutgoingDistance()), 8);
    QCOMPARE(int(frame.rdexRecord()->getMissingIncomingDistance()), 15);
    QCOMPARE(int(frame.getPointsSpeed(3)), 50);
    QCOMPARE(int(frame.getPointsCount(0)), 1);
    // The thresholds come back through the two pointers. Starting from zero shows that 400 and
    // 2000 were written by the call.
    ushort low = 0, high = 0;
    QVERIFY(frame.getLuminosityThresholds(2, &low, &high));
    QCOMPARE(int(low), 400);
    QCOMPARE(int(high), 2000);
    QCOMPARE(int(frame.getLuminosity()), 50);
    QCOMPARE(int(frame.getSupportedFunctions()), 15);
}

void TestFrameDefaults::modeValuesAfterConstruction()
{
    QorvFrame frame;
    for (int mode = 1; mode <= 7; ++mode)
        QVERIFY2(modeHasDefaults(frame, mode), qPrintable(QString("mode %1").arg(mode)));
    QCOMPARE(int(frame.getSpeedThreshold()), 31);
    QCOMPARE(int(frame.getSpeedThresholdOfMode(7)), 111);
    QCOMPARE(int(frame.getMidDisplaySpeedOfMode(6)), 5);
    // Modes count from 1 to 7, so the numbers just outside must yield null and not a neighbouring
    // row.
    QVERIFY(QorvFrame::modeDefaults(0) == nullptr);
    QVERIFY(QorvFrame::modeDefaults(8) == nullptr);
}

void TestFrameDefaults::loadDefaults_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // Profile 0 rewrites modes 1 to 7 and profile 4 rewrites modes 4 to 7. Profiles 1 and 2 both
    // stop at mode 3.
    QTest::newRow("factory") << 0 << 1 << 7;
    QTest::newRow("customer") << 4 << 4 << 7;
    QTest::newRow("reseller") << 1 << 1 << 3;
    QTest::newRow("another value") << 2 << 1 << 3;
}

void TestFrameDefaults::loadDefaults()
{
    QFETCH(int, profile);
    QFETCH(int, first);
    QFETCH(int, last);
    QorvFrame frame;
    // Mode 2 differs from the 1 of a new frame, so the test notices if loadDefaults leaves the
    // frame or SetvRec on the last mode it wrote. It is set before spoilModes, which ends on the
    // mode of the frame.
    frame.setMode(2);
    spoilModes(frame);
    frame.setFirmwareRevision("424");
    frame.setRadarModel("AMG3");
    frame.setUnid("0123456789AB");
    frame.setLuminosity(9);
    frame.setPointsSpeed(0, 99);

    frame.loadDefaults(ushort(profile));
    for (int mode = 1; mode <= 7; ++mode) {
        // The comparison works both ways. For profile 4, modes 1 to 3 must still hold the spoiled
        // values while modes 4 to 7 hold the defaults.
        const bool rewritten = mode >= first && mode <= last;
        QVERIFY2(modeHasDefaults(frame, mode) == rewritten, qPrintable(QString("mode %1").arg(mode)));
    }
    QCOMPARE(frame.getMode(), 2);
    QCOMPARE(frame.setvRecord()->getMode(), 2);
    QCOMPARE(frame.getFirmwareRevision(), QString("211"));
    // loadDefaults leaves antenna 1 here, whereas a new frame reports 0, because the clearing
    // belongs to initialisation.
    QCOMPARE(frame.getAntennaModel(), QString("1"));
    QCOMPARE(frame.getUnid(), QString("000000000000"));
    QCOMPARE(int(frame.getLuminosity()), 50);
    QCOMPARE(int(frame.getPointsSpeed(0)), 20);
    QVERIFY(!frame.modeRecord()->getFlashEnabled());
    QVERIFY(!frame.modeRecord()->getFlashScheduled());
}

void TestFrameDefaults::fullSetOnlyForProfileZero()
{
    // Settings that belong to no single mode, such as bus levels, power thresholds and the unit,
    // return to their defaults for profile 0, while profiles 4 and 1 must leave them as set. The
    // good threshold, for instance, goes from 130 to 120 for profile 0 and stays 130 for the other
    // two.
    for (ushort profile : {ushort(0), ushort(4), ushort(1)}) {
        QorvFrame frame;
        frame.setBusLevel1Ttl(true);
        frame.setBusLevel3Ttl(true);
        frame.powrRecord()->setGoodThreshold(130);
        frame.powrRecord()->setLowThreshold(125);
        frame.powrRecord()->setShutdownThreshold(118);
        frame.setPowerLevelThreshold(140);
        frame.testRecord()->setSpeedStop(100);
        frame.afdlRecord()->setAutoTest(3);
        frame.modeRecord()->setUnit(1);
        frame.loadDefaults(profile);
        const bool full = profile == 0;
        QCOMPARE(frame.getBusLevel1(), QString(full ? "232" : "TTL"));
        QCOMPARE(frame.getBusLevel3(), QString(full ? "232" : "TTL"));
        QCOMPARE(int(frame.powrRecord()->getGoodThreshold()), full ? 120 : 130);
        QCOMPARE(int(frame.powrRecord()->getLowThreshold()), full ? 113 : 125);
        QCOMPARE(int(frame.powrRecord()->getShutdownThreshold()), full ? 112 : 118);
        QCOMPARE(int(frame.getPowerLevelThreshold()), full ? 121 : 140);
        // The value was set on the test record and is read through the frame, so the two have to
        // agree.
        QCOMPARE(frame.getTestSpeedStop(), full ? 199 : 100);
        QCOMPARE(int(frame.getAutoTest()), full ? 8 : 3);
        QCOMPARE(int(frame.modeRecord()->getUnit()), full ? 0 : 1);
    }
}

void TestFrameDefaults::copyCarriesSettings()
{
    // The source lives on the heap so that it can be deleted before the checks. A copy that still
    // pointed at its records or its revision would then read freed memory.
    auto *temporary = new QorvFrame;
    temporary->setDeviceName("Offline sign");
    temporary->setMode(5);
    temporary->setvRecord()->setSpeedThreshold(77);
    temporary->setFirmwareRevision("509");
    QorvFrame target;
    // Assignment overwrites a frame that already has records, while the copy constructor on the
    // next line builds a new one. Both paths have to give independent objects.
    target = *temporary;
    QorvFrame copy(*temporary);
    delete temporary;
    for (QorvFrame *frame : {&target, &copy}) {
        QCOMPARE(frame->getDeviceName().trimmed(), QString("Offline sign"));
        QCOMPARE(frame->getMode(), 5);
        QCOMPARE(int(frame->getSpeedThreshold()), 77);
        QCOMPARE(frame->getFirmwareRevision(), QString("509"));
        QVERIFY(frame->isV5Firmware());
        // The record keeps a pointer to a revision object, and after a copy it must point at the
        // one in its own frame. The cast only removes const so that both sides have the same
        // pointer type.
        QCOMPARE(frame->setvRecord()->revisionObject(), const_cast<DeviceRevision *>(&frame->revisionObject()));
    }
}

void TestFrameDefaults::radarModel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("antenna");
    // A refused text leaves index 2 and antenna 0, the values of a new frame. Of the accepted
    // texts, those starting with RM pass their digits on as the antenna, so RM12 gives 12, while
    // AMG12 leaves 0. The prefix is case sensitive.
    QTest::newRow("too short") << "AM" << false << 2 << "0";
    QTest::newRow("AMG") << "AMG12" << true << 0 << "0";
    QTest::newRow("AGD") << "AGD5" << true << 1 << "0";
    QTest::newRow("RM12") << "RM12" << true << 2 << "12";
    QTest::newRow("RM3") << "RM3" << true << 2 << "3";
    QTest::newRow("lower case") << "rm12" << false << 2 << "0";
    QTest::newRow("unknown") << "XYZ1" << false << 2 << "0";
}

void TestFrameDefaults::radarModel()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(int, index);
    QFETCH(QString, antenna);
    QorvFrame frame;
    MessageCapture capture;
    QCOMPARE(frame.setRadarModel(text), accepted);
    QCOMPARE(int(frame.getRadarModelIndex()), index);
    // The index can also be read from the gradr record, and both must match even when the text is
    // refused.
    QCOMPARE(int(frame.gradrRecord()->getRadarModel()), index);
    QCOMPARE(frame.getAntennaModel(), antenna);
    QCOMPARE(capture.contains("not recognized [Failed]"), !accepted);
    // Refusal logs the general message in each case, and a text of two characters or fewer logs
    // the length message as well. AM therefore produces both.
    QCOMPARE(capture.contains("3 bytes min. needed"), text.size() <= 2);
    // The name follows from the index and not from the text: index 0 reads "inconnu" although the
    // text began with AMG.
    if (accepted)
        QCOMPARE(frame.getRadarModelName(), index == 0 ? QString("inconnu") : index == 1 ? QString("AGD") : QString("RM"));
}

void TestFrameDefaults::fileNames()
{
    QorvFrame frame;
    frame.setDeviceName("A B");
    frame.setUnid("0123456789AB");
    // The padded name has 16 characters, 3 typed and 13 blanks, and the blanks turn into
    // underscores like the one inside "A B".
    QCOMPARE(frame.getFileSafeDeviceName(), QString("A_B") + QString(13, '_'));
    QCOMPARE(frame.getDeviceFileName(), QString("0123456789AB-A_B") + QString(13, '_'));
    frame.setDeviceName("x/y:z*'");
    QCOMPARE(frame.getFileSafeDeviceName().left(7), QString("x_y_z_'"));
    // The two names treat the apostrophe differently. The file-safe name keeps it, while the
    // device file name replaces it too, so the last of the 7 characters after the dash is an
    // underscore here.
    QCOMPARE(frame.getDeviceFileName().left(20), QString("0123456789AB-x_y_z__"));
    frame.setStatisticsStartDate(QDate(2026, 1, 2));
    frame.setStatisticsEndDate(QDate(2026, 2, 3));
    // The statistics file name is built on the file-safe form, so the apostrophe stays.
    QVERIFY(frame.getStatisticsFileName().startsWith("2026-01-02_2026-02-03_x_y_z_'"));
}

void TestFrameDefaults::flashTrigger()
{
    QorvFrame frame;
    // 255 is a legal speed that also switches the flash off, and a lower value such as 0 switches
    // it on again. 256 is refused and the stored 0 stays.
    QVERIFY(frame.setFlashTriggerSpeed(255));
    QCOMPARE(int(frame.getFlashTriggerSpeed()), 255);
    QVERIFY(!frame.isFlashEnabled());
    QVERIFY(frame.setFlashTriggerSpeed(0));
    QVERIFY(frame.isFlashEnabled());
    MessageCapture capture;
    QVERIFY(!frame.setFlashTriggerSpeed(256));
    QVERIFY(capture.contains("Flash trigger speed 256 incorrect - expected [0..255]"));
    QCOMPARE(int(frame.getFlashTriggerSpeed()), 0);
}

void TestFrameDefaults::smileDisplay()
{
    QorvFrame frame;
    QVERIFY(frame.isSmileDisplayEnabled());
    // With the initial revision 211 the setting goes to SetvRec for the current mode, and the
    // display mode of the mode record stays 0.
    QVERIFY(frame.setSmileDisplayEnabled(false));
    QVERIFY(!frame.isSmileDisplayEnabled());
    QVERIFY(!frame.setvRecord()->isSmileDisplayEnabled(1));
    QCOMPARE(int(frame.modeRecord()->getDisplayMode()), 0);

    frame.setFirmwareRevision("400");
    // With revision 400 the same call works through the display mode instead: 4 means the smile is
    // off.
    frame.setSmileDisplayEnabled(false);
    QCOMPARE(int(frame.modeRecord()->getDisplayMode()), 4);
    QVERIFY(!frame.isSmileDisplayEnabled());
    frame.setSmileDisplayEnabled(true);
    QCOMPARE(int(frame.modeRecord()->getDisplayMode()), 0);
    // Enabling turns a 4 back into 0 but must not disturb another display mode, here 2.
    frame.modeRecord()->setDisplayMode(2);
    frame.setSmileDisplayEnabled(true);
    QCOMPARE(int(frame.modeRecord()->getDisplayMode()), 2);

    // Writing to the seven modes must not move the current mode, neither in the frame nor in
    // SetvRec. Mode 3 is used because it is neither the first nor the last.
    frame.setMode(3);
    QVERIFY(frame.setSmileDisplayDurationAllModes(9));
    QCOMPARE(frame.getMode(), 3);
    QCOMPARE(frame.setvRecord()->getMode(), 3);
    for (int mode = 1; mode <= 7; ++mode)
        QCOMPARE(int(frame.setvRecord()->getSmileDisplayDuration(mode)), 9);
}

void TestFrameDefaults::messageDuration()
{
    QorvFrame frame;
    SetvRec *setv = frame.setvRecord();
    // With the sum switched on, the effective duration is speed plus smile duration, limited to
    // 99: 60 + 50 gives 99 and 60 + 5 gives 65. With it switched off, the message duration of 15
    // applies.
    setv->setSpeedDisplayDuration(60);
    setv->setSmileDisplayDuration(50);
    frame.setMessageDurationSum(true);
    QCOMPARE(int(frame.getEffectiveMessageDisplayDuration()), 99);
    setv->setSmileDisplayDuration(5);
    QCOMPARE(int(frame.getEffectiveMessageDisplayDuration()), 65);
    frame.setMessageDurationSum(false);
    QCOMPARE(int(frame.getEffectiveMessageDisplayDuration()), 15);
}

void TestFrameDefaults::legacyMiles()
{
    QorvFrame frame;
    frame.modeRecord()->setUnit(1);
    // Two conditions have to hold together: unit 1 and a revision no higher than 201. Revision 202
    // fails the second, and unit 0 fails the first even with revision 150.
    frame.setFirmwareRevision("201");
    QVERIFY(frame.isLegacyMilesDevice());
    frame.setFirmwareRevision("202");
    QVERIFY(!frame.isLegacyMilesDevice());
    frame.modeRecord()->setUnit(0);
    frame.setFirmwareRevision("150");
    QVERIFY(!frame.isLegacyMilesDevice());
    QVERIFY(frame.isNotRevision100());
    frame.setFirmwareRevision("100");
    QVERIFY(!frame.isNotRevision100());
}

void TestFrameDefaults::tricolourSync()
{
    QorvFrame frame;
    frame.setMode(2);
    frame.setFirmwareRevision("509");
    SetvRec *setv = frame.setvRecord();
    setv->setSpeedThreshold(50);
    setv->setMidDisplaySpeed(7);
    frame.tricRecord()->setTriColor(false);
    // With tricolour off, the threshold 50 is stored as the position speed of mode 2 and is itself
    // left alone.
    frame.syncTricolorSettings();
    QCOMPARE(int(frame.tricRecord()->getPositionSpeed(2)), 50);
    QCOMPARE(int(frame.getMidDisplaySpeed()), int(frame.tricRecord()->getPositionOffset(2)));
    QCOMPARE(int(frame.getSpeedThreshold()), 50);

    frame.tricRecord()->setTriColor(true);
    // With tricolour on, the threshold becomes position speed plus offset. The 50 in the sum is
    // the position speed stored by the first sync, so the order of the two calls matters.
    frame.syncTricolorSettings();
    QCOMPARE(int(frame.getSpeedThreshold()), 50 + int(frame.tricRecord()->getPositionOffset(2)));
}

void TestFrameDefaults::v5Statistics()
{
    QorvFrame frame;
    frame.setFirmwareRevision("509");
    frame.setStatisticsStorageMode(1);
    QCOMPARE(int(frame.getStatisticsStorageMode()), 1);
    QCOMPARE(frame.getStatisticsModeCode(), QString("30MNTE"));
    frame.setStatisticsStorageMode(0);
    QCOMPARE(int(frame.getStatisticsStorageMode()), 0);
    frame.setStatisticsDirectionMode(1);
    QCOMPARE(int(frame.getStatisticsDirectionMode()), 1);
    QCOMPARE(frame.getStatisticsDirectionCode(), QString("D"));
    QVERIFY(frame.setStatisticsReadDate(QDate(2026, 4, 5)));
    QCOMPARE(frame.getStatisticsReadDate(), QDate(2026, 4, 5));
    // The capture begins just before the refused call, which has to return false and also log the
    // reason.
    MessageCapture capture;
    QVERIFY(!frame.setStatisticsStartDate(QDate()));
    QVERIFY(capture.contains("Current date invalid - check format"));

    frame.setFirmwareRevision("300");
    frame.setStatisticsDirectionMode(0);
    QCOMPARE(frame.getStatisticsDirectionCode(), QString("I"));
    QVERIFY(frame.setStatisticsStartDate(QDate(2026, 1, 1)));
    QVERIFY(frame.setStatisticsEndDate(QDate(2026, 1, 11)));
    // The count is the difference between the two dates, so 1 to 11 January gives 10 and not 11.
    QCOMPARE(frame.getStatisticsDayCount(), 10);
}

void TestFrameDefaults::reinitialisation()
{
    QorvFrame frame;
    frame.appendGprsDiagnosticStep(5, false);
    frame.setMode(4);
    frame.setDeviceName("Other");
    // init has to bring a used frame back to its starting state. The diagnostic list must hold one
    // step again, so the old steps have to go before the first one is added.
    frame.init();
    QCOMPARE(frame.gprsDiagnosticSteps().size(), 1);
    QCOMPARE(frame.getMode(), 1);
    QCOMPARE(frame.getDeviceName().trimmed(), QString("Radar Vasktel"));
    // The record must still point at the revision object of this frame after init, or later
    // revision changes would not reach it.
    QCOMPARE(frame.setvRecord()->revisionObject(), const_cast<DeviceRevision *>(&frame.revisionObject()));
}

VYR_TEST_CORE_MAIN(TestFrameDefaults)
#include "tst_framedefaults.moc"
