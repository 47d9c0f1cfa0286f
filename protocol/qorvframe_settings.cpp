/*
 * Reads and changes the settings of the sign, most of which live in records and not in the frame.
 * Settings kept per display mode are read from the speed record at nMode. A few values are held in
 * more than one place, such as the flash and dynamic flags, the revision and the radar model, and
 * their setters write the copies together. Which record holds the smile setting depends on the
 * firmware revision, so the revision should be set before it is used.
 */
#include "qorvframe.h"
#include "radarmodeltext.h"

#include "aftyrec.h"
#include "gradrrec.h"
#include "idenrec.h"
#include "moderec.h"
#include "rdexrec.h"
#include "setvrec.h"
#include "tricrec.h"

#include <QDebug>

namespace {

// Characters that cannot stand in a file name on every system, and the blank.
QString replaceUnsafe(QString text, bool apostrophe)
{
    static const QString unsafe = QStringLiteral("\\/:*?\"<>| ");
    for (QChar &c : text) {
        // A name such as A/B: 1 becomes A_B__1. One character replaces one, so the length stays
        // the same; the apostrophe counts only on demand.
        if (unsafe.contains(c) || (apostrophe && c == QLatin1Char('\'')))
            c = QLatin1Char('_');
    }
    return text;
}

} // namespace

// The mode is kept twice: the getters below use nMode, while record setters called without a mode
// act on the record's own. Changing one alone would make reads and writes hit different modes.
void QorvFrame::setMode(int mode)
{
    nMode = mode;
    setvRecord()->setMode(mode);
}

// These getters pass nMode explicitly, so they give the right slot even while the speed record
// stands on another mode, as it may after formatGetv.
ushort QorvFrame::getSpeedThreshold() const { return setvRecord()->getSpeedThreshold(nMode); }
ushort QorvFrame::getMinDisplaySpeed() const { return setvRecord()->getMinDisplaySpeed(nMode); }
ushort QorvFrame::getMidDisplaySpeed() const { return setvRecord()->getMidDisplaySpeed(nMode); }
ushort QorvFrame::getMaxDisplaySpeed() const { return setvRecord()->getMaxDisplaySpeed(nMode); }
ushort QorvFrame::getBlinkingDisplaySpeed() const { return setvRecord()->getBlinkingDisplaySpeed(nMode); }
ushort QorvFrame::getRelaySpeedThreshold() const { return setvRecord()->getRelaySpeedThreshold(nMode); }
ushort QorvFrame::getRelayEnableDuration() const { return setvRecord()->getRelayEnableDuration(nMode); }
ushort QorvFrame::getSpeedDisplayDuration() const { return setvRecord()->getSpeedDisplayDuration(nMode); }
ushort QorvFrame::getSmileDisplayDuration() const { return setvRecord()->getSmileDisplayDuration(nMode); }
ushort QorvFrame::getBlinkingDisplayDuration() const { return setvRecord()->getBlinkingDisplayDuration(nMode); }
ushort QorvFrame::getSpeedThresholdOfMode(int mode) const { return setvRecord()->getSpeedThreshold(mode); }
ushort QorvFrame::getMidDisplaySpeedOfMode(int mode) const { return setvRecord()->getMidDisplaySpeed(mode); }
ushort QorvFrame::getMsgDisplaySpeed(ushort message) const { return setvRecord()->getMsgDisplaySpeed(message); }

// The result has at most two digits: with the sum option, 60 and 50 seconds make 110 and give 99.
// Adding in int keeps the sum from wrapping before the cap.
ushort QorvFrame::getEffectiveMessageDisplayDuration() const
{
    const int duration = fMessageDurationSum
                             ? setvRecord()->getSpeedDisplayDuration(nMode) + setvRecord()->getSmileDisplayDuration(nMode)
                             : setvRecord()->getMessageDisplayDuration(nMode);
    return ushort(duration >= 100 ? 99 : duration);
}

bool QorvFrame::isSmileDisplayEnabled() const
{
    // From revision 400 on, display mode 4 means that the smile is off, for all modes together.
    // Older revisions have a flag for each mode.
    if (isRevisionAbove399(getFirmwareRevision()))
        return modeRecord()->getDisplayMode() != 4;
    return setvRecord()->isSmileDisplayEnabled(nMode);
}

// On newer firmware, switching on changes the display mode only if it is 4, so another mode in use
// is kept. The mode in force before switching off is not remembered: off and on again ends at 0.
bool QorvFrame::setSmileDisplayEnabled(bool on)
{
    if (isRevisionAbove399(getFirmwareRevision())) {
        // From V4 on the smile is display mode 4 of the SMODE record.
        if (!on)
            modeRecord()->setDisplayMode(4);
        else if (modeRecord()->getDisplayMode() == 4)
            modeRecord()->setDisplayMode(0);
    } else {
        setvRecord()->setSmileDisplayEnabled(nMode, on);
    }
    return true;
}

ushort QorvFrame::setSmileDisplayDurationAllModes(ushort seconds)
{
    SetvRec *setv = setvRecord();
    // The loop moves the record's mode, so pushMode and popMode must stay paired around it. nMode
    // is not touched. The value returned is the mode popMode gives, not a duration.
    setv->pushMode(-1);
    const int limit = getModeLimit(getFirmwareRevision());
    for (int mode = 1; mode < limit; ++mode) {
        setv->setMode(mode);
        setv->setSmileDisplayDuration(seconds);
    }
    return ushort(setv->popMode());
}

// Passes the current mode's speeds to the tri-colour record, lets it consolidate them and takes
// the result back. With tri-colour on, a threshold of 50 and a consolidated offset of 10 end as
// threshold 60 and middle speed 10. The plain threshold must be copied first, since it is raised
// afterwards.
void QorvFrame::syncTricolorSettings()
{
    const int mode = nMode;
    SetvRec *setv = setvRecord();
    TricRec *tric = tricRecord();
    tric->setPositionSpeed(mode, quint8(setv->getSpeedThreshold(mode)));
    if (isV5Firmware())
        tric->setPositionOffset(mode, quint8(setv->getMidDisplaySpeed(mode)));
    tric->consolidate(mode);
    // These two setters name no mode and write to the record's current one, while the reads use
    // nMode. The record must therefore stand on nMode, as setMode leaves it.
    if (tric->getTriColor())
        setv->setSpeedThreshold(ushort(setv->getSpeedThreshold(mode) + tric->getPositionOffset(mode)));
    setv->setMidDisplaySpeed(tric->getPositionOffset(mode));
}

bool QorvFrame::isNotRevision100() const
{
    return DeviceRevision::revisionNumber(getFirmwareRevision()) != 100;
}

bool QorvFrame::isRevisionAbove209() const
{
    return setvRecord()->isAbove209();
}

bool QorvFrame::setFlashTriggerSpeed(ushort speed)
{
    if (speed > 255) {
        qWarning("Flash trigger speed %d incorrect - expected [%d..%d]", int(speed), 0, 255);
        return false;
    }
    // 255 is accepted but means off: it is stored and disables the flash, while 0 to 254 enable
    // it. A larger value has been refused above with nothing changed.
    wFlashTriggerSpeed = speed;
    setFlashEnabled(speed != 255);
    return true;
}

void QorvFrame::setFlashEnabled(bool on)
{
    // The speed record needs its own copy of the flag. The trigger speed is left alone, so it is
    // still there when the flash is enabled again.
    fFlashEnabled = on;
    setvRecord()->setFlashEnabled(on);
}

void QorvFrame::setDeviceName(const QString &name)
{
    idenRecord()->setIdentification(name);
}

QString QorvFrame::getDeviceName() const
{
    return idenRecord()->getIdentification();
}

void QorvFrame::setFirmwareRevision(const QString &revision)
{
    // The identification record comes first, because m_revision is filled from what that record
    // holds afterwards and not from the raw text.
    idenRecord()->setRevision(revision);
    setvRecord()->setFirmwareRevision(revision);
    m_revision.setRevision(idenRecord()->getRevision());
}

QString QorvFrame::getFirmwareRevision() const
{
    return idenRecord()->getRevision();
}

QString QorvFrame::getFileSafeDeviceName() const
{
    return replaceUnsafe(getDeviceName(), false);
}

QString QorvFrame::getDeviceFileName() const
{
    // The second pass covers szUnid and the apostrophes: 12 and Rue d'Or give 12-Rue_d_Or.
    return replaceUnsafe(QStringLiteral("%1-%2").arg(szUnid, getFileSafeDeviceName()), true);
}

QString QorvFrame::getStatisticsFileName() const
{
    // An invalid date gives an empty part, so with neither date set the name starts with two
    // underscores.
    const QString name = getStatisticsStartDate().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('_')
                         + getStatisticsEndDate().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('_')
                         + getFileSafeDeviceName();
    return replaceUnsafe(name.trimmed(), false);
}

bool QorvFrame::setRadarModel(const QString &text)
{
    const int index = RadarModelText::index(text);
    // An unknown text is refused before anything is stored, so model, antenna and gain record stay
    // as they were.
    if (index < 0)
        return false;
    wRadarModel = ushort(index);
    gradrRecord()->setRadarModel(ushort(index));
    szAntennaModel = RadarModelText::antenna(index, text);
    // From index 2 on, the antenna defaults are set again from the antenna number, overwriting
    // earlier ones. An antenna text that is not a number counts as 0.
    if (index >= 2)
        rdexRecord()->initAntennaDefaults(2, szAntennaModel.toInt());
    return true;
}

// Sets the index in both places but, unlike setRadarModel, leaves the antenna text and its
// defaults alone.
void QorvFrame::setRadarModelIndex(ushort index)
{
    wRadarModel = index;
    gradrRecord()->setRadarModel(index);
}

bool QorvFrame::hasRadarGain() const
{
    return gradrRecord()->getGain() != 0;
}

void QorvFrame::setDynamicDisplayEnabled(bool on)
{
    // The frame's copy is the one formatSdyna sends; both records have to follow it.
    fDynamicDisplay = on;
    setvRecord()->setDynamicMode(on);
    tricRecord()->setDynamicMode(on);
}

QString QorvFrame::getNumericDeviceModel() const { return aftyRecord()->getNumericDeviceModel(); }
QString QorvFrame::getNumericDeviceColor() const { return aftyRecord()->getNumericDeviceColor(); }
QString QorvFrame::getNumericDeviceRevision() const { return aftyRecord()->getNumericDeviceRevision(); }
QString QorvFrame::getTextDeviceModel() const { return aftyRecord()->getTextDeviceModel(); }
QString QorvFrame::getTextDeviceResolution() const { return aftyRecord()->getTextDeviceResolution(); }
QString QorvFrame::getTextDeviceRevision() const { return aftyRecord()->getTextDeviceRevision(); }

void QorvFrame::setNumericDisplayFault(ushort bit, bool on)
{
    aftyRecord()->setNumericDefaultBit(bit, on);
}

bool QorvFrame::hasNumericDisplayFault(ushort mask) const
{
    // All bits of the mask must be set: with faults 5, mask 4 gives true and mask 6 gives false. A
    // mask of 0 gives true. The text display test below works alike.
    return (aftyRecord()->getNumericDefaults() & mask) == mask;
}

bool QorvFrame::hasTextDisplayFault(ushort mask) const
{
    return (aftyRecord()->getTextDefaults() & mask) == mask;
}

bool QorvFrame::isLegacyMilesDevice() const
{
    return modeRecord()->getUnit() == 1 && DeviceRevision::revisionNumber(getFirmwareRevision()) <= 201;
}
