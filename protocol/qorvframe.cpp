/*
 * Brings a QorvFrame to its start state, applies the reset profiles, and keeps the model's own
 * lookup tables of command words, token counts, descriptions and revision ranges. Construction
 * goes through init, which builds the tables, then the first group of records, then the default
 * values, and the late records near the end. loadDefaults writes through the first group, so those
 * records must exist, and marks in m_sources what it wrote as Defaults. The build methods copy
 * rows of the static command table into per-model maps and can be repeated, since each clears its
 * map first.
 */
#include "qorvframe.h"

#include "afdlrec.h"
#include "caldrec.h"
#include "moderec.h"
#include "powrrec.h"
#include "rdexrec.h"
#include "setvrec.h"
#include "testrec.h"
#include "tgsmrec.h"
#include "tmchrec.h"
#include "vyrpacket.h"

#include <QDebug>

namespace {

// Capacity reserved up front in both receive buffers; it spares reallocations and is no upper
// limit on an answer.
constexpr int kReceiveBufferSize = 4096;

} // namespace

QorvFrame::QorvFrame()
{
    init();
}

// Delegating to the default constructor gives the copy records of its own; the assignment then
// only copies values into them.
QorvFrame::QorvFrame(const QorvFrame &other)
    : QorvFrame()
{
    *this = other;
}

QorvFrame::~QorvFrame()
{
    qDebug() << "Releasing Protocol objects";
    // The records are bound to m_revision, so they go while it still exists.
    m_records.release();
    qDebug() << "Protocol objects released";
}

void QorvFrame::init()
{
    qDebug() << "CFrame initialization";
    buildCommandTable();
    buildExpectedTokenTable();
    buildDescriptionTable();
    buildRevisionRangeTable();

    // A second initialisation builds fresh records in place of the old ones.
    m_records.release();
    // The calls below dereference these records, so the first group has to exist before the
    // display mode and the defaults are set.
    m_records.create(&m_revision, false);

    nMode = 1;
    setvRecord()->setMode(1);
    // Emptied before loadDefaults, which marks the records it writes; the other way round those
    // marks would be lost.
    m_sources = ParameterSources();
    loadDefaults(0);

    nTimeout = 3;
    forgetSignClock();
    forgetSignStamps();
    fMessageDurationSum = true;
    fDangerReminder = true;
    fMessageModule = true;
    modeRecord()->setDisplayMode(0);

    setDeviceName(QStringLiteral("Radar Vasktel"));
    setFirmwareRevision(QStringLiteral("211"));

    setStatisticsStorageMode(0);
    setStatisticsDirectionMode(0);
    nStatisticsCodec = 0;
    setAntennaModel(QString());

    initAdvancedLuminosity();

    fRevisionAbove210 = false;
    szHardwareModel = QStringLiteral("RADAR");
    szHardwareModelNumber = QStringLiteral("01");

    setDynamicDisplayEnabled(false);
    wDynamicPreset = 1;
    wDynamicBlink = 0;
    wDynamicCycle = 12;
    applyPresetCycle(1);
    applyPresetBlink(1);

    wPowerLevel1 = 120;
    wPowerLevel2 = 115;
    wPowerLevel3 = 112;
    fDisplayModeFlag = true;

    RdexRec *rdex = rdexRecord();
    rdex->setGainMax(256);
    rdex->setThresholdMin(600);
    rdex->setMinIncomingDistance(15);
    rdex->setMissingIncomingDistance(15);
    rdex->setMinOutgoingDistance(8);
    rdex->setMissingOutgoingDistance(15);

    wTemperature = wTemperatureMin = wTemperatureMax = 0;
    rBattery = rBatteryMin = rBatteryMax = 0.0f;

    nGprsDiagnosticState = 4;
    nGprsDiagnosticStep = 0;
    // A re-initialised model starts its diagnostic queue afresh.
    rgGprsDiagnosticSteps.clear();
    rgGprsDiagnosticSteps.append(qMakePair(qint32(0), true));

    tgsmRecord()->setModemStatus(0);
    fModemOk = false;
    nSimStatus = nNetworkType = nNetworkLevel = 0;
    fGprsConnected = fServerConnected = false;
    wDeviceFaults = 0;

    // The device clock is set first so that the drift compares two current date-times.
    const QDateTime now = currentDateTime();
    dtDevice = now;
    computeClockDrift(now);

    setFlashTriggerSpeed(60);
    wFlashPauseBefore = 4;
    wFlashPauseAfter = 4;
    wFlashDuration = 1;
    wFlashPower = 99;
    wFlashMessage = 7;
    wFlashAutoMessage = 59;
    fFlashAutoMessage = false;
    fFlashMessage51 = false;

    dwConfiguration = 0;
    nParametersFileRevision = 32;
    dtDevice = currentDateTime();

    fAnswerComplete = false;
    szBuffer.clear();
    szBuffer.reserve(kReceiveBufferSize);
    binBuffer.clear();
    binBuffer.reserve(kReceiveBufferSize);

    buildSupportedFirmwareTable();

    fRemoteTask = false;
    fAntennaDetected = fNumericDisplayDetected = fTextDisplayDetected = false;

    // Has to come before the time zone is stored, as tmchRecord() gives nullptr until now.
    m_records.create(&m_revision, true);
    tmchRecord()->setTimeZoneId(QStringLiteral("Europe/Paris"));

    fLoadError = false;
    szLoadError.clear();
}

// Writes the defaults of the modes in the profile's range, then settings common to every profile,
// with a further block for profile 0 alone. The display mode in use is the same after the call,
// but the received answer is discarded and the firmware revision goes back to 211, whatever the
// profile.
void QorvFrame::loadDefaults(unsigned short profile)
{
    setFirmwareRevision(QStringLiteral("211"));
    const int savedMode = nMode;
    int first = 0;
    int last = 0;
    defaultModeRange(profile, &first, &last);
    SetvRec *setv = setvRecord();
    for (int mode = first; mode <= last; ++mode) {
        // Every mode of the range must have a default column, since modeDefaults gives nullptr
        // outside 1 to 7.
        const ModeDefaults *values = modeDefaults(mode);
        nMode = mode;
        // The setters below take no mode, so the record's current mode decides which one they
        // change; nMode moves with it for the model's own methods.
        setv->setMode(mode);
        setv->setSpeedThreshold(values->speedThreshold);
        setv->setMinDisplaySpeed(values->minDisplaySpeed);
        setv->setMidDisplaySpeed(values->midDisplaySpeed);
        setv->setMaxDisplaySpeed(values->maxDisplaySpeed);
        setv->setBlinkingDisplaySpeed(values->blinkingDisplaySpeed);
        // Messages count from 1 and the array from 0: message 1 takes messageSpeeds[0], message 5
        // takes messageSpeeds[4].
        for (ushort message = 1; message <= 5; ++message)
            setv->setMsgDisplaySpeed(message, values->messageSpeeds[message - 1]);
        setv->setRelaySpeedThreshold(values->relaySpeedThreshold);
        setv->setRelayEnableDuration(15);
        setv->setSpeedDisplayDuration(11);
        setv->setSmileDisplayDuration(4);
        setv->setMessageDisplayDuration(15);
        setv->setBlinkingDisplayDuration(2);
        setSmileDisplayEnabled(setv->getSmileDisplayDuration(mode) != 0);
    }
    // The mode is put back in both the model and the record, or later per-mode calls would act on
    // the last mode of the loop.
    nMode = savedMode;
    setv->setMode(savedMode);

    ModeRec *modeRecord = this->modeRecord();
    modeRecord->setFlashScheduled(false);
    modeRecord->setFlashBlinking(false);
    modeRecord->setFlashEnabled(false);

    if (profile == 0) {
        modeRecord->setSpeedReference(0);
        modeRecord->setUnit(0);
        powrRecord()->setGoodThreshold(120);
        powrRecord()->setLowThreshold(113);
        powrRecord()->setShutdownThreshold(112);
        wPowerLevelThreshold = 121;
        testRecord()->setSpeedStart(1);
        testRecord()->setSpeedStop(199);
        testRecord()->setSpeedStep(5);
        testRecord()->setSpeed(1);
        afdlRecord()->setAutoShutdown(1);
        afdlRecord()->setAutoTest(8);
        szBusLevel1 = szBusLevel2 = szBusLevel3 = QStringLiteral("232");
    }

    const ushort pointSpeeds[4] = {20, 30, 40, 50};
    for (ushort index = 0; index < 4; ++index) {
        rgPointsSpeed[index] = pointSpeeds[index];
        rgPointsCount[index] = ushort(index + 1);
    }
    wLuminosity = 50;
    setLuminosityThresholds(0, 80, 200);
    setLuminosityThresholds(1, 200, 600);
    setLuminosityThresholds(2, 400, 2000);
    fDangerReminder = true;
    wSupportedFunctions = 15;
    wSpeedOffset = 0;
    setRadarModel(QStringLiteral("RM1"));
    wMemoryModule = 0;
    setUnid(QStringLiteral("000000000000"));
    dtDevice = currentDateTime();
    szBuffer.clear();
    binBuffer.clear();
    fAnswerComplete = false;

    // The records the defaults wrote as a whole are known from here on.
    for (int mode = first; mode <= last; ++mode)
        m_sources.setSource(GETV, mode, ParameterSources::Defaults);
    for (FunctionCode code : {GMODE, GPNTS, GAFLM, GANLM, GOFST})
        m_sources.setSource(code, 0, ParameterSources::Defaults);
    // Matches the profile 0 block above: the other profiles leave these values alone, so their
    // earlier source still holds.
    if (profile == 0) {
        for (FunctionCode code : {GPOWR, GAFPW, GAFDL, GCOMM})
            m_sources.setSource(code, 0, ParameterSources::Defaults);
    }
}

QString QorvFrame::modelCommandWord(FunctionCode code) const
{
    const auto it = rgCommandWords.constFind(code);
    return it != rgCommandWords.cend() ? it.value() : commandWord(code);
}

void QorvFrame::buildCommandTable()
{
    rgCommandWords.clear();
    for (const CommandRow &row : commandRows())
        rgCommandWords.insert(row.code, QString::fromLatin1(row.word));
}

void QorvFrame::buildExpectedTokenTable()
{
    rgExpectedTokens.clear();
    for (const CommandRow &row : commandRows()) {
        // Codes marked kNoEntry get no entry, so the map tells a missing count from a count of 0.
        if (row.hasExpectedTokens())
            rgExpectedTokens.insert(row.code, row.expectedTokens);
    }
}

void QorvFrame::buildDescriptionTable()
{
    rgDescriptions.clear();
    for (const CommandRow &row : commandRows()) {
        // The text is translated now and stored, so a language change shows only after
        // retranslateFunctionDescriptions rebuilds the map.
        if (row.description)
            rgDescriptions.insert(row.code, translatedDescription(row.code));
    }
}

void QorvFrame::buildRevisionRangeTable()
{
    rgRevisionRanges.clear();
    for (const CommandRow &row : commandRows()) {
        if (row.hasRevisionRange())
            rgRevisionRanges.insert(row.code, qMakePair(row.minRevision, row.maxRevision));
    }
}

void QorvFrame::buildSupportedFirmwareTable()
{
    rgSupportedFirmware.clear();
    rgSupportedFirmware = supportedFirmwareTable();
}

QString QorvFrame::getFunctionDescription(FunctionCode code)
{
    return rgDescriptions[code];
}

void QorvFrame::retranslateFunctionDescriptions()
{
    buildDescriptionTable();
}
