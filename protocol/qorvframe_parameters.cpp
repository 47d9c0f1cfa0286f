/*
 * Holds the settings and readings of a sign and translates between caller values, the frame's own
 * fields and the data records behind it. Many statistics accessors branch on the firmware
 * generation: V5 signs use one set of records, older ones another record or a plain field, so a
 * setter and its getter must take the same branch. Another group estimates the sign's clock from
 * its last answer and derives stamps from it that respect earlier ones. The rest covers timeouts,
 * validated flash settings, dynamic presets, queued directives and the calendar, whose getters
 * fall back to neutral values when there is no record.
 */
#include "qorvframe.h"
#include "radarmodeltext.h"

#include "afdlrec.h"
#include "caldrec.h"
#include "statsdayrecs.h"
#include "statssconfrec.h"
#include "statssummaryrecs.h"
#include "testrec.h"
#include "tmchrec.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

constexpr int kLargeReceiveBuffer = 175680;
constexpr int kReceiveBuffer = 4096;

struct DynamicPreset
{
    ushort cycle;
    ushort blink;
};
const DynamicPreset kDynamicPresets[] = {{20, 10}, {12, 6}, {12, 3}};
// Has to match the number of table rows, since it bounds the lookups in kDynamicPresets. The row
// index is the preset number.
constexpr ushort kDynamicPresetCount = 3;

// Stores `value` when it lies in 0..maximum, else the warning `format` (value, 0, maximum).
bool storeChecked(ushort value, ushort maximum, const char *format, ushort *member)
{
    // The maximum itself is accepted. A refused value leaves the member as it was, and the lower
    // bound needs no test because the type is unsigned.
    if (value > maximum) {
        qWarning(format, int(value), 0, int(maximum));
        return false;
    }
    *member = value;
    return true;
}

// The fixed value the sign gets; another stored value is reported.
ushort fixedValue(ushort stored, ushort fixed, const char *message)
{
    // The stored value decides just whether a warning is logged; it does not influence the result.
    // A flash pause of 7 is thus accepted by its setter, yet the getter returns 4.
    if (stored != fixed)
        qWarning().noquote() << message << fixed;
    return fixed;
}

// Compares `text` with each candidate in turn; the index of the first equal one, -1 when none.
int matchModel(const QString &text, const QStringList &candidates, const char *compareLabel)
{
    // The comparison is exact, case included. Callers store the returned index as the module or
    // mode code, so reordering a candidate list changes the meaning of the codes.
    for (int index = 0; index < candidates.size(); ++index) {
        qDebug().noquote() << compareLabel << text << " vs " << candidates.at(index);
        if (text == candidates.at(index))
            return index;
    }
    return -1;
}

} // namespace

void QorvFrame::setTimeoutForFunction(FunctionCode code)
{
    // Set before the switch so that a code without a case gets 3 rather than the timeout of the
    // previous function.
    nTimeout = 3;
    const bool kavro = szHardwareModel == QLatin1String("KAVRO");
    switch (code) {
    case STATS_GET:
    case STATS_GPS:
    case STATS_READ:
        nTimeout = 6;
        break;
    case STATS_CLEAR:
        nTimeout = 120;
        break;
    case STXTM:
        nTimeout = 10;
        break;
    case SAFTM:
        // The wait grows with the number of slaves: with two of them it is 3 + 7 * 2 = 17 here,
        // and 3 + 2 * 2 = 7 for SAFTB below.
        nTimeout = kavro ? 3 + 7 * getSlaves() : 4;
        break;
    case SAFTB:
        if (kavro)
            nTimeout = 3 + 2 * getSlaves();
        break;
    case GDGSM_DIAG:
        nTimeout = 60;
        break;
    case GNLUX_AMBIENT:
        nTimeout = 20;
        break;
    case RESET:
        // The sign acknowledges a reset only once it has restarted; a shorter wait would
        // send it RESET again while it restarts.
        nTimeout = 30;
        break;
    default:
        break;
    }
}

void QorvFrame::setReceiveBufferSize(bool large)
{
    const int size = large ? kLargeReceiveBuffer : kReceiveBuffer;
    // reserve does not shrink a buffer, so the spare capacity is released first. Without this,
    // going back from the large size to the small one would keep the large allocation. Content
    // already in the buffers is preserved.
    szBuffer.squeeze();
    binBuffer.squeeze();
    szBuffer.reserve(size);
    binBuffer.reserve(size);
}

void QorvFrame::setFlowControlBlockSize(int size)
{
    m_revision.setFlowControlBlockSize(size);
    // Logs the size read back from the revision object, not the argument.
    qDebug() << "Flow Controle : block size=" << m_revision.getFlowControlBlockSize();
}

void QorvFrame::setPointsSpeed(ushort index, ushort speed)
{
    // An index past the end is ignored without a message. The matching getter returns 0 for it,
    // which looks the same as a stored 0.
    if (index < rgPointsSpeed.size())
        rgPointsSpeed[index] = speed;
}

void QorvFrame::setPointsCount(ushort index, ushort points)
{
    if (index < rgPointsCount.size())
        rgPointsCount[index] = points;
}

ushort QorvFrame::getPointsSpeed(ushort index) const
{
    return index < rgPointsSpeed.size() ? rgPointsSpeed[index] : 0;
}

ushort QorvFrame::getPointsCount(ushort index) const
{
    return index < rgPointsCount.size() ? rgPointsCount[index] : 0;
}

void QorvFrame::setSupportedFunctions(ushort mask)
{
    wSupportedFunctions = mask;
    // Bit 3 is mirrored in its own flag, so the mask should be changed through this method to keep
    // the two in step.
    fDangerReminder = mask & 0x8;
}

void QorvFrame::setSupportedFunctionsText(const QString &text)
{
    const QString latin1 = QString::fromLatin1(text.toLatin1());
    qDebug().noquote() << "Registred function string [" << latin1 << "]";
    ushort mask = 0;
    // The first character is bit 0, so the text reads in the reverse of usual binary order: "0001"
    // gives mask 8 and switches the danger reminder on. Characters after the sixteenth are
    // ignored, and anything other than '1' counts as 0.
    for (int i = 0; i < latin1.size() && i < 16; ++i) {
        if (latin1.at(i) == QLatin1Char('1'))
            mask |= ushort(1u << i);
    }
    setSupportedFunctions(mask);
}

bool QorvFrame::isRadarHardware() const
{
    // The names must match exactly; an unknown or empty model is taken for a display.
    const bool radar = szHardwareModel == QLatin1String("RADAR") || szHardwareModel == QLatin1String("KAVRO")
                       || szHardwareModel == QLatin1String("MERLON");
    qDebug() << (radar ? "Device model type : Radar" : "Device model type : Display");
    return radar;
}

void QorvFrame::setSlaves(ushort slaves)
{
    qDebug() << "setSlaves=" << slaves;
    wSlaves = slaves;
}

ushort QorvFrame::getSlaves() const
{
    qDebug() << "getSlaves=" << wSlaves;
    return wSlaves;
}

bool QorvFrame::setFlashPauseBefore(ushort value)
{
    return storeChecked(value, 9, "Flash pause before %d incorrect - expected [%d..%d]", &wFlashPauseBefore);
}

bool QorvFrame::setFlashPauseAfter(ushort value)
{
    return storeChecked(value, 9, "Flash pause after %d incorrect - expected [%d..%d]", &wFlashPauseAfter);
}

bool QorvFrame::setFlashDuration(ushort value)
{
    return storeChecked(value, 9, "Flash duration %d incorrect - expected [%d..%d]", &wFlashDuration);
}

bool QorvFrame::setFlashPower(ushort value)
{
    return storeChecked(value, 99, "Flash power %d incorrect - expected [%d..%d]", &wFlashPower);
}

bool QorvFrame::setFlashMessage(ushort value)
{
    return storeChecked(value, 50, "Flash message %d incorrect - expected [%d..%d]", &wFlashMessage);
}

bool QorvFrame::setFlashAutoMessage(ushort value)
{
    // Accepts 0 to 51 plus the separate value 59. A refused value changes neither the number nor
    // the two flags.
    if (value > 51 && value != 59) {
        qWarning("Flash message standard %d incorrect - expected [%d..%d],%d,%d", int(value), 0, 50, 51, 59);
        return false;
    }
    wFlashAutoMessage = value;
    // Both flags are recomputed on each accepted value, so moving from 51 to 59 clears one and
    // sets the other, and a plain number such as 12 clears both.
    fFlashMessage51 = value == 51;
    fFlashAutoMessage = value == 59;
    return true;
}

ushort QorvFrame::getFlashPauseBefore() const
{
    return fixedValue(wFlashPauseBefore, 4, "Default delay 'before' value overrided");
}

ushort QorvFrame::getFlashPauseAfter() const
{
    return fixedValue(wFlashPauseAfter, 4, "Default delay 'after' value overrided");
}

ushort QorvFrame::getFlashDuration() const
{
    return fixedValue(wFlashDuration, 1, "Default delay 'duration' value overrided");
}

ushort QorvFrame::getFlashPower() const
{
    return fixedValue(wFlashPower, 99, "Default flash 'power' value overrided");
}

ushort QorvFrame::getFlashAutoMessage() const
{
    return fixedValue(wFlashAutoMessage, 59, "Default flash 'auto-message' value overrided");
}

void QorvFrame::setLuminosity(ushort level)
{
    wLuminosity = level;
    // Level 0 stands for automatic mode. Another level leaves the flag as it is.
    if (level == 0)
        fLuminosityAuto = true;
}

void QorvFrame::setLuminosityThresholds(ushort index, ushort low, ushort high)
{
    if (index >= rgLuminosityThresholds.size()) {
        qWarning().nospace() << "Luminosity indice " << index << " out-of-limit (" << 3;
        return;
    }
    rgLuminosityThresholds[index] = qMakePair(low, high);
}

bool QorvFrame::getLuminosityThresholds(ushort index, ushort *low, ushort *high) const
{
    if (index >= rgLuminosityThresholds.size()) {
        qWarning().nospace() << "Luminosity indice " << index << " out-of-limit (" << 3;
        return false;
    }
    // Either pointer may be null when the caller wants one bound only. On a bad index neither
    // output is written.
    if (low)
        *low = rgLuminosityThresholds[index].first;
    if (high)
        *high = rgLuminosityThresholds[index].second;
    return true;
}

void QorvFrame::setUnid(const QString &unid)
{
    szUnid = unid;
    // The short id is derived here so that it follows the full one.
    szShortId = deriveShortId(unid);
}

QString QorvFrame::deriveShortId(const QString &unid)
{
    // Other lengths do not fail the call: they are logged and give the placeholder "0000", which
    // callers cannot tell from a real id ending in four zeros.
    if (unid.size() != 12 && unid.size() != 16) {
        qCritical().noquote() << "Incorrect UNID code length" << unid;
        return QStringLiteral("0000");
    }
    QString digits = unid;
    for (QChar &c : digits) {
        // Maps the letters A to F onto the digits 0 to 5, so an id ending in "90AF" gives "9005".
        // Different ids can therefore share a short id. Lower-case letters are not converted.
        if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            c = QChar('0' + (c.unicode() - 'A'));
    }
    return digits.right(4);
}

void QorvFrame::setAntennaModel(const QString &text)
{
    szAntennaModel = RadarModelText::antenna(2, text);
}

bool QorvFrame::setMemoryModuleText(const QString &text)
{
    // The list position becomes the stored code, from 0 for "NO" to 3 for "MI", which
    // getMemoryModuleName reads back. Unknown text keeps the previous module.
    const int index = matchModel(text, {"NO", "SD", "AT", "MI"}, "Memory module Compare ");
    if (index < 0)
        return false;
    wMemoryModule = ushort(index);
    qDebug().noquote() << "Memory module Model " << text << " identified";
    return true;
}

bool QorvFrame::setMessageModuleText(const QString &text)
{
    // Stores 0 for "MO" and 1 for "BI"; other text returns false and changes nothing.
    const int index = matchModel(text, {"MO", "BI"}, "Message module Compare ");
    if (index < 0)
        return false;
    wMessageModuleModel = ushort(index);
    qDebug().noquote() << "Message module Model " << text << " identified";
    return true;
}

// The accessors from here to getTestSpeed go straight to their record and add no range check of
// their own.
void QorvFrame::setAutoShutdown(ushort value) { afdlRecord()->setAutoShutdown(value); }
ushort QorvFrame::getAutoShutdown() const { return afdlRecord()->getAutoShutdown(); }
void QorvFrame::setAutoTest(ushort value) { afdlRecord()->setAutoTest(value); }
ushort QorvFrame::getAutoTest() const { return afdlRecord()->getAutoTest(); }
void QorvFrame::setTestSpeedStart(ushort value) { testRecord()->setSpeedStart(value); }
void QorvFrame::setTestSpeedStop(ushort value) { testRecord()->setSpeedStop(value); }
void QorvFrame::setTestSpeedStep(ushort value) { testRecord()->setSpeedStep(value); }
void QorvFrame::setTestSpeed(ushort value) { testRecord()->setSpeed(value); }
int QorvFrame::getTestSpeedStart() const { return testRecord()->getSpeedStart(); }
int QorvFrame::getTestSpeedStop() const { return testRecord()->getSpeedStop(); }
int QorvFrame::getTestSpeedStep() const { return testRecord()->getSpeedStep(); }
int QorvFrame::getTestSpeed() const { return testRecord()->getSpeed(); }

void QorvFrame::setDynamicPreset(ushort preset)
{
    // The number is stored before it is checked. An unknown preset is therefore remembered, while
    // cycle and blink keep their former values.
    wDynamicPreset = preset;
    applyPresetCycle(preset);
    applyPresetBlink(preset);
}

void QorvFrame::applyPresetCycle(ushort preset)
{
    if (preset >= kDynamicPresetCount) {
        qDebug() << "Predefined cycle " << preset << "unknown";
        return;
    }
    wDynamicCycle = kDynamicPresets[preset].cycle;
}

void QorvFrame::applyPresetBlink(ushort preset)
{
    if (preset >= kDynamicPresetCount) {
        qDebug() << "Predefined blink" << preset << "unknown";
        return;
    }
    wDynamicBlink = kDynamicPresets[preset].blink;
}

ushort QorvFrame::identifyDynamicPreset()
{
    // Preset 1 is the answer when no row fits. In that case it is just returned: the stored
    // preset, cycle and blink stay untouched.
    ushort result = 1;
    for (ushort preset = 0; preset < kDynamicPresetCount; ++preset) {
        // Both values must agree, because presets 1 and 2 share cycle 12 and differ in blink
        // alone.
        if (kDynamicPresets[preset].cycle == wDynamicCycle && kDynamicPresets[preset].blink == wDynamicBlink) {
            // A match is also stored as the current preset, so this lookup changes the frame.
            setDynamicPreset(preset);
            qDebug() << "Dynamic display mode" << preset << "find for cycle=" << wDynamicCycle << "/" << wDynamicBlink;
            result = preset;
            break;
        }
    }
    qDebug() << "Dynamic display mode" << result;
    return result;
}

bool QorvFrame::setStatisticsMode(const QString &text)
{
    qDebug().noquote() << "setStatisticsMode" << text;
    // "SECOND" is stored as 0 and "30MNTE" as 1, the same numbers that setStatisticsStorageMode
    // takes.
    const int index = matchModel(text, {"SECOND", "30MNTE"}, "Statistics comparison ");
    if (index < 0)
        return false;
    wStatisticsMode = ushort(index);
    qDebug().noquote() << "Statistics storage mode " << text << " identified";
    return true;
}

void QorvFrame::setStatisticsStorageMode(int mode)
{
    // The V5 record holds a flag with the opposite sense: mode 1 is stored as false, and other
    // modes as true. The getter turns it back, so on V5 a mode of 2 reads back as 0, while older
    // firmware returns it unchanged.
    if (isV5Firmware())
        statsSconfRecord()->setRecordingMode(mode != 1);
    else
        wStatisticsMode = ushort(mode);
}

ushort QorvFrame::getStatisticsStorageMode() const
{
    if (isV5Firmware())
        return statsSconfRecord()->getRecordingMode() ? 0 : 1;
    return wStatisticsMode;
}

QString QorvFrame::getStatisticsModeCode() const
{
    // A field value of 2 or more forces the "SECOND" code even if the V5 record says mode 1.
    // getStatisticsModeLabel applies the same test, so code and label stay consistent.
    if (wStatisticsMode < 2 && getStatisticsStorageMode() == 1)
        return QStringLiteral("30MNTE");
    return QStringLiteral("SECOND");
}

QString QorvFrame::getStatisticsModeLabel() const
{
    if (wStatisticsMode < 2 && getStatisticsStorageMode() == 1)
        return QStringLiteral("Condensé");
    return QStringLiteral("Etendue");
}

void QorvFrame::setStatisticsDirectionMode(short mode)
{
    // The field is written for both firmware generations, but on V5 the getter reads the record.
    // Only mode 1 sets the flag there, so a mode of 2 reads back as 0 on V5 and as 2 elsewhere.
    wStatisticsDirection = ushort(mode);
    if (isV5Firmware())
        statsSconfRecord()->setWay(mode == 1);
}

ushort QorvFrame::getStatisticsDirectionMode() const
{
    if (isV5Firmware())
        return statsSconfRecord()->getWay() ? 1 : 0;
    return wStatisticsDirection;
}

QString QorvFrame::getStatisticsDirectionCode() const
{
    return getStatisticsDirectionMode() != 0 ? QStringLiteral("D") : QStringLiteral("I");
}

bool QorvFrame::setStatisticsStartDate(const QDate &date)
{
    if (!date.isValid()) {
        qCritical() << "Current date invalid - check format";
        return false;
    }
    // V5 has no separate start and end: both setters add a day to one list, and the getters take
    // its first and last day. Older firmware keeps two distinct dates.
    if (isV5Firmware())
        statsListRecord()->addDay(date, 0);
    else
        statsInfRecord()->setStartDate(date);
    return true;
}

bool QorvFrame::setStatisticsEndDate(const QDate &date)
{
    if (!date.isValid()) {
        qCritical() << "Current date invalid - check format";
        return false;
    }
    if (isV5Firmware())
        statsListRecord()->addDay(date, 0);
    else
        statsInfRecord()->setEndDate(date);
    return true;
}

QDate QorvFrame::getStatisticsStartDate() const
{
    return isV5Firmware() ? statsListRecord()->getFirstDay() : statsInfRecord()->getStartDate();
}

QDate QorvFrame::getStatisticsEndDate() const
{
    return isV5Firmware() ? statsListRecord()->getLastDay() : statsInfRecord()->getEndDate();
}

bool QorvFrame::setStatisticsReadDate(const QDate &date)
{
    // An invalid date is replaced by the current day and the records are still updated. The false
    // result tells the caller that a substitute is in use, not that nothing was stored.
    bool valid = date.isValid();
    if (valid) {
        dStatisticsRead = date;
    } else {
        qWarning() << "Invalid date - using current date";
        dStatisticsRead = currentDate();
    }
    statsReadRecord()->setDay(dStatisticsRead);
    // Older firmware needs the day in this record as well, since getStatisticsReadDate reads it
    // from there.
    if (!isV5Firmware())
        statsInfRecord()->setRequestedDay(dStatisticsRead);
    return valid;
}

QDate QorvFrame::getStatisticsReadDate() const
{
    return isV5Firmware() ? statsReadRecord()->getDay() : statsInfRecord()->getRequestedDay();
}

int QorvFrame::getStatisticsDayCount() const
{
    if (isV5Firmware())
        return statsInfoRecord()->getDaysStored();
    // Counts the steps between the two dates, so the 1st to the 3rd gives 2 and equal dates give
    // 0. An end before the start gives a negative number.
    return int(statsInfRecord()->getStartDate().daysTo(statsInfRecord()->getEndDate()));
}

int QorvFrame::getStatisticsCount() const
{
    return isV5Firmware() ? statsInfoRecord()->getDaysStored() : statsInfRecord()->getCount();
}

QDateTime QorvFrame::signDateTime() const
{
    const QDateTime now = currentDateTime();
    // Without a clock answer the local time is the best estimate. Otherwise the time elapsed since
    // the answer is added to it: 10:00 read at local 10:02:00 becomes 10:00:30 at local 10:02:30.
    if (!dtSignClock.isValid() || !dtSignClockRead.isValid())
        return now;
    // The answer gives minutes only: the sign may be up to a minute later than this, so a
    // day it has just left still counts as running for that minute, never the other way.
    return dtSignClock.addSecs(dtSignClockRead.secsTo(now));
}

QDateTime QorvFrame::signStamp(const QDateTime &after)
{
    // Remembered stamps belong to one sign. When the frame turns to another, they are dropped so
    // that they cannot push its stamps forward. The id is set after the reset because
    // forgetSignStamps clears it too.
    if (szStampedUnid != getUnid()) {
        forgetSignStamps();
        szStampedUnid = getUnid();
    }
    // Within the minute a clock answer leaves open; a sign whose clock was set back further
    // is taken at its word.
    QDateTime stamp = signDateTime();
    // True when the floor lies at or up to 59 seconds after the current stamp. The stamp is
    // captured by reference, so the later tests see a value already raised by the earlier ones.
    const auto withinMinute = [&stamp](const QDateTime &floor) {
        return floor.isValid() && floor >= stamp && stamp.secsTo(floor) < 60;
    };
    // Keeps stamps from running backwards; two in a row may be equal.
    if (withinMinute(dtLastSignStamp))
        stamp = dtLastSignStamp;
    // A stamp must fall strictly after an erase, hence the extra second: an estimate of 10:00:05
    // with an erase at 10:00:20 becomes 10:00:21. An invalid date in either place is skipped by
    // the lambda.
    for (const QDateTime &erase : {dtLastSignErase, after}) {
        if (withinMinute(erase))
            stamp = erase.addSecs(1);
    }
    dtLastSignStamp = stamp;
    return stamp;
}

void QorvFrame::forgetSignStamps()
{
    szStampedUnid.clear();
    dtLastSignStamp = QDateTime();
    dtLastSignErase = QDateTime();
}

QDateTime QorvFrame::signEraseStamp()
{
    // Remembered so that the next signStamp for the same sign lands after this erase. The
    // assignment comes last because signStamp may itself clear the field when the sign has
    // changed.
    dtLastSignErase = signStamp();
    return dtLastSignErase;
}

void QorvFrame::noteSignClock(const QDateTime &read)
{
    // The answer gives the minute only: the estimate run on from an earlier answer within
    // that minute is the closer one, and reading the clock again never sets it back.
    const QDateTime before = isSignClockKnown() ? signDateTime() : QDateTime();
    const bool sameMinute = before.isValid() && before >= read && before < read.addSecs(60);
    // With a reading of 10:05, an estimate of 10:05:40 is kept, while one of 10:04:30 gives way to
    // the reading.
    dtSignClock = sameMinute ? before : read;
    dtSignClockRead = currentDateTime();
}

void QorvFrame::forgetSignClock()
{
    // Both times go together: signDateTime needs the pair and returns local time once either is
    // invalid.
    dtSignClock = QDateTime();
    dtSignClockRead = QDateTime();
}

void QorvFrame::computeClockDrift(const QDateTime &reference)
{
    // Positive when the device is behind the reference. Differences below a minute count as no
    // drift: 59 seconds gives 0, 60 gives 60 and -75 stays -75.
    const qint64 drift = dtDevice.secsTo(reference);
    nClockDrift = (drift >= -59 && drift <= 59) ? 0 : int(drift);
}

void QorvFrame::setTimeZone(const QString &ianaId)
{
    // Without a time record the zone is dropped silently, and getTimeZone goes on returning its
    // default of Europe/Paris.
    if (tmchRecord())
        tmchRecord()->setTimeZoneId(ianaId);
}

QString QorvFrame::getTimeZone() const
{
    return tmchRecord() ? tmchRecord()->getTimeZoneId() : QStringLiteral("Europe/Paris");
}

int QorvFrame::getTimeZoneIndex() const
{
    return tmchRecord() ? tmchRecord()->ianaIndex(QByteArray()) : -1;
}

bool QorvFrame::isInPhaseWithZone() const
{
    // A missing record counts as out of phase.
    return tmchRecord() ? tmchRecord()->matchesPhase(currentDateTime()) : false;
}

QStringList QorvFrame::getAvailableTimeZones() const
{
    QStringList zones;
    // The zone list does not come from the record itself, but it is offered just when one exists
    // to take the choice.
    if (!tmchRecord())
        return zones;
    for (const QByteArray &id : TmchRec::availableZones())
        zones << QString::fromLatin1(id);
    return zones;
}

void QorvFrame::setDeviceFault(ushort bit, bool on)
{
    // The fault word has sixteen bits, so higher numbers are ignored. Setting a bit twice or
    // clearing an unset one has no effect.
    if (bit >= 16)
        return;
    if (on)
        wDeviceFaults |= ushort(1u << bit);
    else
        wDeviceFaults &= ushort(~(1u << bit));
}

void QorvFrame::pushDirective(const QString &text, int value)
{
    // -1 means that the directive has no value, so it cannot be passed as one. Other values are
    // padded with zeros to five places: "X" with 7 becomes "X:00007".
    if (value == -1)
        rgDirectives << text;
    else
        rgDirectives << QStringLiteral("%1:%2").arg(text).arg(value, 5, 10, QLatin1Char('0'));
}

void QorvFrame::setHeapBuffer(const QString &directive)
{
    if (directive.isEmpty()) {
        qDebug().noquote() << "[setHeapBuffer] directive vide ignoree [" << directive << "]";
        return;
    }
    qDebug().noquote() << "[setHeapBuffer] Ajout de la directive [" << directive << "]";
    // Appended at the end, while takeHeapDirective reads from the front, so directives leave in
    // the order they came.
    rgHeapBuffer << directive;
}

bool QorvFrame::takeHeapDirective(QString *out, bool remove)
{
    if (rgHeapBuffer.isEmpty())
        return false;
    // A null pointer is allowed, for a caller that wants to test or discard the first entry
    // without reading it.
    if (out)
        *out = rgHeapBuffer.first();
    qDebug().noquote() << "\t[" << rgHeapBuffer.first().toLatin1() << "]";
    // Without removal the call is a peek and returns the same directive next time. The log line
    // above has to come first, as it still reads the entry.
    if (remove)
        rgHeapBuffer.removeFirst();
    return true;
}

bool QorvFrame::isCalendarActive() const
{
    return caldRecord() ? caldRecord()->getActivity() : false;
}

QString QorvFrame::getCalendarOperatingDayText() const
{
    if (!caldRecord())
        return QCoreApplication::translate("QObject", "n/a", "Not valid calendar object");
    if (!caldRecord()->getActivity())
        return QCoreApplication::translate("QObject", "n/a", "Not valid calendar");
    int day = caldRecord()->getOperatingDay();
    const int year = currentDate().year();
    // Days count from 0 on 1 January as in a leap year, where 59 is 29 February. In other years
    // the days after it move down by one: 60 becomes 59, which is 1 March. The text shows this
    // adjusted number beside the date.
    if (day > 59 && !QDate::isLeapYear(year))
        --day;
    const QDate date = QDate(year, 1, 1).addDays(day);
    return QStringLiteral("%1 (%2)").arg(date.toString(QStringLiteral("yyyy-MM-dd"))).arg(day);
}

QDate QorvFrame::getCalendarValidityEnd() const
{
    // A missing record gives an invalid date, which callers have to check for.
    return caldRecord() ? caldRecord()->getValidityEnd() : QDate();
}

quint8 QorvFrame::getCalendarSlotRunningMode() const
{
    return caldRecord() ? quint8(caldRecord()->getSlotRunningMode()) : 0;
}

QString QorvFrame::getCalendarRevisionCode() const
{
    return caldRecord() ? caldRecord()->getRevisionCode() : QString();
}

int QorvFrame::getCalendarRevisionValue() const
{
    // The value and the author below are both decoded from the one revision code, so they describe
    // the same calendar revision.
    return CaldRec::revisionValue(getCalendarRevisionCode());
}

int QorvFrame::getCalendarRevisionAuthor() const
{
    return CaldRec::decodeRevision(getCalendarRevisionCode());
}

QString QorvFrame::getCalendarOrigin() const
{
    switch (getCalendarRevisionAuthor()) {
    case 512:
        return QCoreApplication::translate("QObject", "Application VYR-MOBILE", "Calendar origin");
    case 1024:
        return QCoreApplication::translate("QObject", "Serveur VyrWeb", "Calendar origin");
    // Author codes other than 512 and 1024 are credited to the desktop program, including ones
    // that are not recognised.
    default:
        return QCoreApplication::translate("QObject", "Logiciel VyrCom", "Calendar origin");
    }
}

// The argument is ignored, and without a calendar record the answer is false.
bool QorvFrame::isCalendarUpdatedElsewhere(int) const
{
    // The sign keeps the author of its calendar, not our revision: a calendar of another
    // author is one updated elsewhere.
    return caldRecord() && !caldRecord()->isOwnCalendar();
}

void QorvFrame::clearLoadError()
{
    // Flag and text are reset together so that no old message outlives its error.
    fLoadError = false;
    szLoadError.clear();
}
