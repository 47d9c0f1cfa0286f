/*
 * Keeps one row of speeds and durations per mode and translates it to and from the sign's packet.
 * Setters write to the row of m_mode, so a mode must be selected first; parse does this for the
 * answered mode, with pushMode and popMode around the fields. setRequest sends fifteen fields in
 * the order in which parseFields numbers them, shifting the threshold and one duration on the way
 * out, and parseFields shifts them back. This works only if the revision, dynamic and flash
 * switches are the same in both directions.
 */
#include "setvrec.h"

#include "devicerevision.h"

#include <QDebug>

namespace {
constexpr int kExtraV5Tokens = 3;
constexpr int kFieldCount = 15;
// The fields of a V5 answer start at token 3, so the fifteen of them end at 17 and the middle
// speed follows.
constexpr int kMiddleSpeedToken = 18;
constexpr ushort kMaxSpeed = 255;
// The duration fallback of 100 lies just above this limit, so the setters refuse it and the old
// value stays. The speed fallback of 255 equals kMaxSpeed and would be accepted, so speeds that
// must survive a failed read are tested for it.
constexpr ushort kMaxDuration = 99;
constexpr int kFlashDelay = 3;
// "ADMIN$" is not part of the word of modes 4 and 5.
constexpr int kAdminPrefixLength = 6;
} // namespace


bool SetvRec::isModeSupported(int mode) const
{
    if (isValidMode(mode))
        return true;
    qCritical() << "Unsupported mode" << mode;
    return false;
}

bool SetvRec::pushMode(int mode)
{
    // There is one saved mode, not a stack: a second push replaces the first. The new mode is not
    // checked here; with an invalid one selected, the setters refuse to store.
    if (!isValidMode(m_mode)) {
        qCritical() << "Cannot save incorrect mode" << m_mode << "[Ignored]";
        return false;
    }
    m_backMode = m_mode;
    if (mode >= 0)
        m_mode = mode;
    return true;
}

bool SetvRec::popMode()
{
    if (!isValidMode(m_backMode)) {
        qCritical() << "Cannot save incorrect back mode" << m_backMode << "[Ignored]";
        return false;
    }
    m_mode = m_backMode;
    return true;
}

ushort SetvRec::value(int mode, int column) const
{
    if (!isValidMode(mode))
        return isSpeedColumn(column) ? kSpeedFallback : kDurationFallback;
    return m_table[mode - 1][column];
}

bool SetvRec::checkSpeed(ushort speed) const
{
    if (speed <= kMaxSpeed)
        return true;
    qWarning() << "Speed[" << m_mode << "]=" << speed << "out-of-bound - [ignored]";
    return false;
}

bool SetvRec::checkDuration(ushort duration) const
{
    if (duration <= kMaxDuration)
        return true;
    qCritical() << "duration value out-of-bound" << duration << "Ignored";
    return false;
}

bool SetvRec::storeSpeed(int column, ushort speed)
{
    // The mode test must come before the index m_mode - 1 is used, because setMode takes any
    // number.
    if (!isValidMode(m_mode) || !checkSpeed(speed))
        return false;
    m_table[m_mode - 1][column] = speed;
    return true;
}

bool SetvRec::storeDuration(int column, ushort duration)
{
    if (!isValidMode(m_mode) || !checkDuration(duration))
        return false;
    m_table[m_mode - 1][column] = duration;
    return true;
}

bool SetvRec::setSpeedDisplayDuration(ushort duration)
{
    if (!isValidMode(m_mode))
        return false;
    if (!checkDuration(duration)) {
        qCritical() << "Incorrect speed display duration value ?" << duration;
        return false;
    }
    m_table[m_mode - 1][SpeedDisplayDuration] = duration;
    return true;
}

ushort SetvRec::getMsgDisplaySpeed(ushort index) const
{
    if (index < 1 || index > 5)
        return 0;
    return value(m_mode, MessageSpeed1 + index - 1);
}

bool SetvRec::setMsgDisplaySpeed(ushort index, ushort speed)
{
    if (!isValidMode(m_mode) || !checkSpeed(speed))
        return false;
    if (index >= 1 && index <= 5)
        m_table[m_mode - 1][MessageSpeed1 + index - 1] = speed;
    return true;
}

bool SetvRec::isSmileDisplayEnabled(int mode) const
{
    if (!isValidMode(mode)) {
        qWarning() << "Unsupported mode" << mode << "smile display considered as 'disabled'";
        return false;
    }
    return m_smileEnabled[mode - 1];
}

void SetvRec::setSmileDisplayEnabled(int mode, bool enabled)
{
    if (!isValidMode(mode)) {
        qWarning() << "Unsupported mode" << mode << "[Ignored]";
        return;
    }
    m_smileEnabled[mode - 1] = enabled;
}

void SetvRec::setFirmwareRevision(const QString &revision)
{
    // Revision 209 itself does not count. This switch is separate from isRevisionAbove209, and the
    // threshold calculations use both.
    m_above209 = DeviceRevision::revisionNumber(revision) > 209;
}

ushort SetvRec::parseSpeed(const QString &field)
{
    bool ok = false;
    const int speed = field.toInt(&ok, 10);
    if (!ok) {
        addWarning(3, QStringLiteral("Incorrect speed encoding %1").arg(field));
        return kSpeedFallback;
    }
    // The range is checked on the int before the cast, since 65541 would wrap to 5 as a ushort and
    // pass.
    if (speed < 0 || speed > 0xFFFF || !checkSpeed(ushort(speed))) {
        addWarning(4, QStringLiteral("Incorrect speed value %1").arg(speed));
        return kSpeedFallback;
    }
    return ushort(speed);
}

ushort SetvRec::parseDuration(const QString &field)
{
    bool ok = false;
    const int duration = field.toInt(&ok, 10);
    if (!ok) {
        addWarning(3, QStringLiteral("Incorrect duration encoding %1").arg(field));
        return kDurationFallback;
    }
    if (duration < 0 || duration > 0xFFFF || !checkDuration(ushort(duration))) {
        addWarning(4, QStringLiteral("Incorrect duration value %1").arg(duration));
        return kDurationFallback;
    }
    return ushort(duration);
}

QString SetvRec::getRequest()
{
    if (isV5Firmware())
        return getGetWord() + QStringLiteral("I-") + decimalField(m_mode, 2);
    return getGetWord() + QString::number(m_mode);
}

QString SetvRec::computedField(int value, const char *name)
{
    // A tricolor threshold of 3 with a middle speed of 5 gives -2, for example; a minus sign would
    // read as another field separator.
    if (value < 0) {
        addWarning(6, QStringLiteral("%1 field %2 below zero - sent as 0").arg(QLatin1String(name)).arg(value));
        value = 0;
    }
    return QLatin1Char('-') + decimalField(value, 3);
}

QString SetvRec::setRequest()
{
    const int mode = m_mode;
    const int dyn = m_dynamic ? 1 : 0;
    const bool revisionAbove209 = isRevisionAbove209();

    QString request;
    if (isV5Firmware()) {
        request = QStringLiteral("SETVI-") + decimalField(mode, 2);
    } else {
        request = getSetWord() + QString::number(mode);
        if (mode == 4 || mode == 5)
            request = request.mid(kAdminPrefixLength);
    }

    const int threshold = getSpeedThreshold(mode);
    const int middle = getMidDisplaySpeed(mode);
    int maximum = getMaxDisplaySpeed(mode);
    // The maximum must stay above the threshold; the raised value is kept.
    if (threshold >= maximum) {
        // Adds 2, or 3 with dynamic display, to the old maximum, so threshold 50 with maximum 30
        // gives 32; sentMaximum below still lifts what is sent. The setter refuses more than 255,
        // hence the value is read again.
        setMaxDisplaySpeed(ushort(maximum + 2 + dyn));
        maximum = getMaxDisplaySpeed(mode);
    }

    // Tricolor takes the middle speed off the lower bound, otherwise it is added to the upper one.
    // With threshold 50, middle 5 and dynamic display off, the bounds are 45 and 50 in tricolor,
    // 50 and 55 otherwise.
    const int base1 = m_tricolor ? threshold - middle : threshold;
    const int base3 = m_tricolor ? threshold + dyn : threshold + middle + dyn;
    const int sentMaximum = maximum > base3 ? maximum : base3 + 1;
    int sentThreshold = 0;
    // With base1 at 50 and dynamic display off, m_above209 sends 49 if revisionAbove209 also
    // holds, else 50; without m_above209 the figures are 48 and 49. parseFields adds these steps
    // back, so the two places must change together.
    if (m_above209) {
        sentThreshold = revisionAbove209 && dyn == 0 && base1 > 0 ? base1 - 1 : base1;
    } else if (threshold != 0) {
        sentThreshold = base1 - 1;
        if (revisionAbove209 && dyn == 0 && base1 - 1 > 0)
            --sentThreshold;
    }

    int speedDuration = getSpeedDisplayDuration(mode);
    // A duration of 10 is sent as 13, while 98 is capped at 99 to fit the two-digit field.
    if (hasFlashDelay(mode))
        speedDuration = qMin(speedDuration + kFlashDelay, int(kMaxDuration));
    // Unless the duration is always sent, 0 is how a disabled smile is expressed, and parseFields
    // derives the switch from it.
    const int smile = smileDurationAlwaysSent() || isSmileDisplayEnabled(mode) ? getSmileDisplayDuration(mode) : 0;

    request += computedField(sentThreshold, "Speed threshold");
    request += QLatin1Char('-') + decimalField(getMinDisplaySpeed(mode), 3);
    request += computedField(sentMaximum, "Maximum display speed");
    request += QLatin1Char('-') + decimalField(getBlinkingDisplaySpeed(mode), 3);
    for (int column = MessageSpeed1; column <= MessageSpeed5; ++column)
        request += QLatin1Char('-') + decimalField(value(mode, column), 3);
    request += QLatin1Char('-') + decimalField(getRelaySpeedThreshold(mode), 3);
    request += QLatin1Char('-') + decimalField(getRelayEnableDuration(mode), 2);
    request += QLatin1Char('-') + decimalField(speedDuration, 2);
    request += QLatin1Char('-') + decimalField(smile, 2);
    request += QLatin1Char('-') + decimalField(getMessageDisplayDuration(mode), 2);
    request += QLatin1Char('-') + decimalField(getBlinkingDisplayDuration(mode), 2);
    if (isV5Firmware()) {
        request += computedField(base3, "Middle speed");
        request += computedField(threshold - 1, "Threshold");
    }
    return storeRequest(request);
}

bool SetvRec::parse(const QVariantList &rgData)
{
    if (!beginParseNamingAlternative(rgData, getExpectedTokenCount() + kExtraV5Tokens))
        return false;

    const bool v5 = isV5Firmware();
    // V5 answers carry the mode in a token of its own; otherwise it is the last character of token
    // 1, one digit being enough for 1..8.
    const QString modeText = v5 ? token(rgData, 2) : token(rgData, 1).right(1);
    bool ok = false;
    const int mode = modeText.toInt(&ok, 10);
    if (!ok) {
        addWarning(3, QStringLiteral("Incorrect mode encoding. Cannot continue to decode packet %1 [Abort]").arg(modeText));
        return false;
    }
    if (!isValidMode(mode)) {
        addWarning(4, QStringLiteral("Unsupported mode. Cannot continue to decode packet %1 [Abort]").arg(modeText));
        return false;
    }
    // Every mode answers "VI": the answer of another mode (a late one of an earlier read)
    // is refused, never filed as that mode's read.
    if (v5 && isValidMode(m_mode) && mode != m_mode) {
        addWarning(9, QStringLiteral("Expected mode %1 differs from received value %2 [Abort]").arg(m_mode).arg(modeText));
        return false;
    }

    // The setters follow m_mode, so the current mode is saved here and brought back by popMode
    // once the fields are stored.
    pushMode(-1);
    m_mode = mode;
    parseFields(rgData, v5 ? 3 : 2, mode);
    if (v5) {
        if (rgData.size() > kMiddleSpeedToken) {
            const ushort middle = parseSpeed(token(rgData, kMiddleSpeedToken));
            if (middle != kSpeedFallback)
                setMidDisplaySpeed(middle);
        } else {
            // A short V5 answer: what was read stays, the rest is reported missing.
            addWarning(1, QStringLiteral("Incorrect field number=%1 expected %2")
                              .arg(rgData.size())
                              .arg(getExpectedTokenCount() + 1));
        }
    }
    // There is no rollback: fields that could be read stay stored even when another one makes the
    // packet invalid.
    setValid(getErrors().isEmpty());
    popMode();
    return isValid();
}

void SetvRec::parseFields(const QVariantList &rgData, int first, int mode)
{
    const int dyn = m_dynamic ? 1 : 0;
    const bool revisionAbove209 = isRevisionAbove209();
    const int available = qMin(kFieldCount, rgData.size() - first);
    for (int field = 1; field <= available; ++field) {
        const QString text = token(rgData, first + field - 1);
        switch (field) {
        case 1: {
            int speed = parseSpeed(text);
            // This test must precede the steps below, which could move the fallback to 256 or 257
            // and hide the failure.
            if (speed == kSpeedFallback)
                break;
            if (!m_above209)
                ++speed;
            if (revisionAbove209 && dyn == 0 && speed >= 1)
                ++speed;
            setSpeedThreshold(ushort(speed));
            break;
        }
        case 2:
        case 3: {
            const ushort speed = parseSpeed(text);
            if (speed != kSpeedFallback)
                field == 2 ? setMinDisplaySpeed(speed) : setMaxDisplaySpeed(speed);
            break;
        }
        case 4:
            // Fields 4 to 9 have no fallback test, so a failed read is stored as 255.
            setBlinkingDisplaySpeed(parseSpeed(text));
            break;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            setMsgDisplaySpeed(ushort(field - 4), parseSpeed(text));
            break;
        case 10: {
            const ushort speed = parseSpeed(text);
            if (speed != kSpeedFallback)
                setRelaySpeedThreshold(speed);
            break;
        }
        case 11:
            setRelayEnableDuration(parseDuration(text));
            break;
        case 12: {
            // With the flash delay on, 13 comes back as 10; a value of 3 or less is kept as
            // received, so the subtraction never reaches zero.
            ushort duration = parseDuration(text);
            // Only a value that was read is shifted back; a failed one is refused below.
            if (duration != kDurationFallback && hasFlashDelay(mode) && duration > kFlashDelay)
                duration -= kFlashDelay;
            setSpeedDisplayDuration(duration);
            break;
        }
        case 13: {
            const ushort duration = parseDuration(text);
            setSmileDisplayDuration(duration);
            // A duration that is always sent says nothing about the switch, which then stays as it
            // was.
            if (duration != kDurationFallback && !smileDurationAlwaysSent())
                setSmileDisplayEnabled(mode, duration > 0);
            break;
        }
        case 14:
            setMessageDisplayDuration(parseDuration(text));
            break;
        case 15:
            setBlinkingDisplayDuration(parseDuration(text));
            break;
        }
    }
}
