/*
 * Adapts the records behind a QorvFrame to Qt properties. A property write runs on its record
 * first, and the result goes to finishWrite, which either stamps the change and emits the
 * property's signal or hands the code to setError. Reads go to the frame and its records, except
 * for the knurl, held here in m_knurl, and biColor, derived from two other modes. The speed and
 * duration getters pass m_knurl on, so pset_knurl decides which values they return. The frame must
 * be non-null, as the accessors dereference it directly.
 */
#include "radarinterface.h"

#include "ambrrec.h"
#include "clock.h"
#include "moltrec.h"
#include "qorvframe.h"
#include "setvrec.h"
#include "spyrec.h"
#include "tricrec.h"

#include <QDebug>

namespace {
// Change code of the parameters that no set command carries.
constexpr int kNoCommand = 0;
// Inclusive bounds tested by pset_knurl: 2 and 5 are accepted, 1 and 6 refused.
constexpr short kMinKnurl = 2;
constexpr short kMaxKnurl = 5;

RadarInterface *g_instance = nullptr;
} // namespace

RadarInterface::RadarInterface(QorvFrame *frame)
    : QObject(nullptr), m_frame(frame)
{
    g_instance = this;
}

RadarInterface::~RadarInterface()
{
    // Only the registered facade may clear the pointer. If A is built, then B, destroying A leaves
    // instance() returning B; destroying B makes it null even while A still exists.
    if (g_instance == this)
        g_instance = nullptr;
}

RadarInterface *RadarInterface::instance()
{
    return g_instance;
}

SetvRec *RadarInterface::speeds() const
{
    return m_frame->setvRecord();
}

// Common tail of the setters that can succeed. The caller's record write is an argument, so it has
// already run when this body starts. T comes from the signal and V from the value, deduced
// separately, so the value only has to convert to the signal's type.
template <typename T, typename V>
bool RadarInterface::finishWrite(bool accepted, int code, void (RadarInterface::*changed)(T), const V &value)
{
    if (!accepted) {
        setError(code);
        return false;
    }
    // The stamp precedes the signal, so a directly connected slot already finds the code in
    // modifiedParameters().
    markModified(code);
    emit(this->*changed)(value);
    return true;
}

void RadarInterface::markModified(int code)
{
    // QMap::insert replaces an existing entry, so a code appears once, with its latest time.
    // Writing spyMode and then spyFrequency leaves one SMSPY entry, stamped by the second write.
    m_modified.insert(code, VyrClock::now());
}

void RadarInterface::reset()
{
    // Assigned directly because pset_knurl would mark kNoCommand and emit knurlChanged; this way
    // the reset is silent. The last error text and the flag stay as they are.
    m_knurl = defaultKnurl;
    m_modified.clear();
}

void RadarInterface::setError(int code)
{
    // Stored before the signal, so a directly connected slot can read the new text through
    // errorString(). Code 0 gives "Setting error for parameter 0".
    m_lastError = QString("Setting error for parameter %1").arg(code);
    qWarning().noquote() << m_lastError;
    emit errorOccurred(m_lastError);
}

QString RadarInterface::pget_identification() const
{
    return m_frame->getDeviceName();
}

bool RadarInterface::pset_identification(const QString &value)
{
    // No result is taken from setDeviceName, hence the constant true: this setter marks and
    // signals on each call.
    m_frame->setDeviceName(value);
    return finishWrite(true, QorvFrame::SIDEN, &RadarInterface::identificationChanged, value);
}

ushort RadarInterface::pget_spyMode() const
{
    return m_frame->spyRecord()->getSpyMode();
}

bool RadarInterface::pset_spyMode(ushort value)
{
    return finishWrite(m_frame->spyRecord()->setSpyMode(value), QorvFrame::SMSPY, &RadarInterface::spyModeChanged,
                       value);
}

ushort RadarInterface::pget_spyFrequency() const
{
    return m_frame->spyRecord()->getSpyFrequency();
}

bool RadarInterface::pset_spyFrequency(ushort value)
{
    return finishWrite(m_frame->spyRecord()->setSpyFrequency(value), QorvFrame::SMSPY,
                       &RadarInterface::spyFrequencyChanged, value);
}

bool RadarInterface::pget_triColor() const
{
    return m_frame->tricRecord()->getTriColor();
}

bool RadarInterface::pset_triColor(bool value)
{
    return finishWrite(m_frame->tricRecord()->setTriColor(value), QorvFrame::STRIC, &RadarInterface::triColorChanged,
                       value);
}

bool RadarInterface::pget_amber() const
{
    return m_frame->ambrRecord()->getAmberMode();
}

bool RadarInterface::pset_amber(bool value)
{
    return finishWrite(m_frame->ambrRecord()->setAmberMode(value), QorvFrame::SAMBR, &RadarInterface::amberChanged,
                       value);
}

bool RadarInterface::pget_biColor() const
{
    // Derived, not stored: with tricolour off and amber on it is false, and only both modes off
    // make it true.
    return !pget_triColor() && !pget_amber();
}

// Works through the two stored modes, since biColor has no field of its own. With on true it
// changes at most one of them, testing tricolour first; if both are already off it returns true
// without a write or a signal.
bool RadarInterface::applyBiColor(bool on)
{
    TricRec *tricolour = m_frame->tricRecord();
    bool accepted = true;
    if (!on)
        accepted = tricolour->setTriColor(true);
    else if (tricolour->getTriColor())
        accepted = tricolour->setTriColor(false);
    else if (m_frame->ambrRecord()->getAmberMode())
        accepted = m_frame->ambrRecord()->setAmberMode(false);
    else
        return true;
    // A bound tricolour control follows, whichever of the two modes changed.
    emit triColorChanged(tricolour->getTriColor());
    // The signal above carries the value read back from the record, so after a refused write a
    // bound control returns to the actual state.
    return accepted;
}

bool RadarInterface::pset_biColor(bool value)
{
    // applyBiColor may emit triColorChanged before biColorChanged follows from here. The change is
    // marked under kNoCommand, so modifiedParameters() then contains 0.
    return finishWrite(applyBiColor(value), kNoCommand, &RadarInterface::biColorChanged, value);
}

bool RadarInterface::pset_knurl(short value)
{
    if (value >= kMinKnurl && value <= kMaxKnurl) {
        // Stored before finishWrite emits knurlChanged, so a slot that calls a speed getter in
        // response reads at the new knurl.
        m_knurl = value;
        return finishWrite(true, kNoCommand, &RadarInterface::knurlChanged, value);
    }
    qWarning() << "Bad knurl value" << value << "[Ignored";
    // A bound control returns to the knurl in force.
    emit knurlChanged(m_knurl);
    setError(kNoCommand);
    return false;
}

short RadarInterface::pget_deviceKnurl() const
{
    return short(m_frame->moltRecord()->getKnurlPosition());
}

// Refuses whatever it is given: the argument is unnamed, no record is written and
// deviceKnurlChanged is not emitted, only errorOccurred through setError.
bool RadarInterface::pset_deviceKnurl(short)
{
    qWarning() << "Cannot set knurl position (read-only value). Try pset_knurl instead ?";
    setError(kNoCommand);
    return false;
}

short RadarInterface::pget_deviceStatus() const
{
    return short(m_frame->moltRecord()->getDeviceStatus());
}

bool RadarInterface::pset_deviceStatus(short)
{
    qWarning() << "Cannot set device status (read-only value)";
    setError(kNoCommand);
    return false;
}

ushort RadarInterface::pget_speedThreshold() const
{
    return speeds()->getSpeedThreshold(m_knurl);
}

bool RadarInterface::pset_speedThreshold(ushort value)
{
    return finishWrite(speeds()->setSpeedThreshold(value), QorvFrame::ADMIN_SETV,
                       &RadarInterface::speedThresholdChanged, value);
}

ushort RadarInterface::pget_minDisplaySpeed() const
{
    return speeds()->getMinDisplaySpeed(m_knurl);
}

bool RadarInterface::pset_minDisplaySpeed(ushort value)
{
    return finishWrite(speeds()->setMinDisplaySpeed(value), QorvFrame::ADMIN_SETV,
                       &RadarInterface::minDisplaySpeedChanged, value);
}

ushort RadarInterface::pget_midDisplaySpeed() const
{
    return speeds()->getMidDisplaySpeed(m_knurl);
}

bool RadarInterface::pset_midDisplaySpeed(ushort value)
{
    return finishWrite(speeds()->setMidDisplaySpeed(value), QorvFrame::ADMIN_SETV,
                       &RadarInterface::midDisplaySpeedChanged, value);
}

ushort RadarInterface::pget_maxDisplaySpeed() const
{
    return speeds()->getMaxDisplaySpeed(m_knurl);
}

bool RadarInterface::pset_maxDisplaySpeed(ushort value)
{
    return finishWrite(speeds()->setMaxDisplaySpeed(value), QorvFrame::ADMIN_SETV,
                       &RadarInterface::maxDisplaySpeedChanged, value);
}

ushort RadarInterface::pget_blinkingDisplaySpeed() const
{
    return speeds()->getBlinkingDisplaySpeed(m_knurl);
}

bool RadarInterface::pset_blinkingDisplaySpeed(ushort value)
{
    return finishWrite(speeds()->setBlinkingDisplaySpeed(value), QorvFrame::ADMIN_SETV,
                       &RadarInterface::blinkingDisplaySpeedChanged, value);
}

ushort RadarInterface::pget_relaySpeedThreshold() const
{
    return speeds()->getRelaySpeedThreshold(m_knurl);
}

bool RadarInterface::pset_relaySpeedThreshold(ushort value)
{
    return finishWrite(speeds()->setRelaySpeedThreshold(value), QorvFrame::ADMIN_SETV,
                       &RadarInterface::relaySpeedThresholdChanged, value);
}

ushort RadarInterface::pget_relayEnableDuration() const
{
    return speeds()->getRelayEnableDuration(m_knurl);
}

bool RadarInterface::pset_relayEnableDuration(ushort value)
{
    return finishWrite(speeds()->setRelayEnableDuration(value), QorvFrame::ADMIN_SETV,
                       &RadarInterface::relayEnableDurationChanged, value);
}

ushort RadarInterface::pget_speedDisplayDuration() const
{
    return speeds()->getSpeedDisplayDuration(m_knurl);
}

bool RadarInterface::pset_speedDisplayDuration(ushort value)
{
    return finishWrite(speeds()->setSpeedDisplayDuration(value), QorvFrame::ADMIN_SETV,
                       &RadarInterface::speedDisplayDurationChanged, value);
}

ushort RadarInterface::pget_smileDisplayDuration() const
{
    return speeds()->getSmileDisplayDuration(m_knurl);
}

bool RadarInterface::pset_smileDisplayDuration(ushort value)
{
    return finishWrite(speeds()->setSmileDisplayDuration(value), QorvFrame::ADMIN_SETV,
                       &RadarInterface::smileDisplayDurationChanged, value);
}

ushort RadarInterface::pget_messageDisplayDuration() const
{
    return speeds()->getMessageDisplayDuration(m_knurl);
}

bool RadarInterface::pset_messageDisplayDuration(ushort value)
{
    return finishWrite(speeds()->setMessageDisplayDuration(value), QorvFrame::ADMIN_SETV,
                       &RadarInterface::messageDisplayDurationChanged, value);
}

ushort RadarInterface::pget_blinkingDisplayDuration() const
{
    return speeds()->getBlinkingDisplayDuration(m_knurl);
}

bool RadarInterface::pset_blinkingDisplayDuration(ushort value)
{
    return finishWrite(speeds()->setBlinkingDisplayDuration(value), QorvFrame::ADMIN_SETV,
                       &RadarInterface::blinkingDisplayDurationChanged, value);
}

bool RadarInterface::pget_smileDisplayEnable() const
{
    return m_frame->isSmileDisplayEnabled();
}

bool RadarInterface::pset_smileDisplayEnable(bool value)
{
    // Goes through the frame rather than the speed record, yet is marked with the same ADMIN_SETV
    // code as the speeds.
    return finishWrite(m_frame->setSmileDisplayEnabled(value), QorvFrame::ADMIN_SETV,
                       &RadarInterface::smileDisplayEnableChanged, value);
}

ushort RadarInterface::pget_msgDisplaySpeed(ushort index) const
{
    return speeds()->getMsgDisplaySpeed(index);
}

bool RadarInterface::pset_msgDisplaySpeed(ushort index, ushort value)
{
    return speeds()->setMsgDisplaySpeed(index, value);
}

bool RadarInterface::reapply()
{
    // The writes go to the records directly and not through the pset_ methods, so no code is
    // marked as modified and a refusal emits no errorOccurred.
    AmbrRec *amber = m_frame->ambrRecord();
    SpyRec *spy = m_frame->spyRecord();
    TricRec *tricolour = m_frame->tricRecord();
    SetvRec *setv = speeds();
    // Every write runs; the caller learns the last one's result.
    amber->setAmberMode(amber->getAmberMode());
    // When pget_biColor() is true both modes are already off, so applyBiColor returns without
    // writing.
    applyBiColor(pget_biColor());
    m_frame->setDeviceName(m_frame->getDeviceName());
    spy->setSpyFrequency(spy->getSpyFrequency());
    spy->setSpyMode(spy->getSpyMode());
    tricolour->setTriColor(tricolour->getTriColor());
    // The knurl is always one of the accepted positions: it is its own current value.
    setv->setSpeedThreshold(setv->getSpeedThreshold(m_knurl));
    setv->setMinDisplaySpeed(setv->getMinDisplaySpeed(m_knurl));
    setv->setMaxDisplaySpeed(setv->getMaxDisplaySpeed(m_knurl));
    setv->setMidDisplaySpeed(setv->getMidDisplaySpeed(m_knurl));
    return setv->setBlinkingDisplaySpeed(setv->getBlinkingDisplaySpeed(m_knurl));
}
