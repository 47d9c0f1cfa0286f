/*
 * Builds the request that writes the tricolour settings and reads the device's answer back into
 * the same per-position maps. A parse clears everything and then fills only the offsets and the
 * mode, so the speeds have to be set after it; consolidate() then turns an absolute offset into a
 * distance above its speed. setRequest() adds the two together again unless tricolour is on. With
 * V5 firmware the position values are skipped in both directions.
 */
#include "tricrec.h"

#include <QDebug>

namespace {
constexpr int kPositionCount = 7;
constexpr int kShortAnswerTokens = 3;
} // namespace


TricRec::TricRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount)
    : VyrPacket(revision, setWord, getWord, expectedTokenCount)
{
    reset();
}

void TricRec::reset()
{
    // Filling keys 1 to 7 up front lets entry() find each of them without a warning. m_dynamic
    // keeps its value, so a parse still knows which correction to take off.
    for (int position = 1; position <= kPositionCount; ++position) {
        m_speeds[position] = 0;
        m_offsets[position] = 0;
    }
    m_tricolor = false;
}

bool TricRec::setTriColor(bool tricolor)
{
    m_tricolor = tricolor;
    return true;
}

bool TricRec::setTriColorMode(int mode)
{
    if (mode == 0 || mode == 1) {
        m_tricolor = mode == 1;
        return true;
    }
    qWarning() << "Tricolor mode" << mode << "incorrect - setting mode to [Off]";
    m_tricolor = false;
    return false;
}

quint8 TricRec::entry(const QMap<int, quint8> &map, int position) const
{
    const auto found = map.constFind(position);
    if (found == map.constEnd()) {
        qWarning() << "No speed found at position" << position;
        return 0;
    }
    return found.value();
}

void TricRec::store(QMap<int, quint8> &map, int position, quint8 value)
{
    if (!isValidPosition(position)) {
        qWarning() << "Knurl position" << position << "out-of-bounds";
        return;
    }
    map[position] = value;
}

quint8 TricRec::getPositionSpeed(int position) const
{
    return entry(m_speeds, position);
}

quint8 TricRec::getPositionOffset(int position) const
{
    return entry(m_offsets, position);
}

void TricRec::setPositionSpeed(int position, quint8 speed)
{
    store(m_speeds, position, speed);
}

void TricRec::setPositionOffset(int position, quint8 offset)
{
    store(m_offsets, position, offset);
}

void TricRec::consolidate(int position)
{
    qDebug() << Q_FUNC_INFO << "Speed before" << position << getPositionOffset(position);
    if (!isValidPosition(position)) {
        qCritical() << "Invalid position" << position << "[Ignored]";
        return;
    }
    const quint8 speed = m_speeds.value(position);
    const quint8 offset = m_offsets.value(position);
    // With speed 50, an offset of 70 becomes 20 and an offset of 20 stays. Run it once per
    // received value: 120 becomes 70, and a second run would make that 20. A speed of 0 leaves the
    // offset as it is.
    if (speed > 0 && offset >= speed)
        m_offsets[position] = quint8(offset - speed);
    qDebug() << Q_FUNC_INFO << "Speed after" << position << getPositionOffset(position);
}

QString TricRec::setRequest()
{
    QString request = getSetWord();
    if (!isV5Firmware()) {
        const int dyn = m_dynamic ? 1 : 0;
        for (int position = 1; position <= kPositionCount; ++position) {
            const int speed = m_speeds.value(position);
            // Speed 50, offset 20 and dynamic mode give 51 with tricolour on and 71 with it off.
            const int value = (m_tricolor ? speed : speed + m_offsets.value(position)) + dyn;
            request += QLatin1Char('-') + decimalField(value, 3);
        }
    }
    request += m_tricolor ? QStringLiteral("-1") : QStringLiteral("-0");
    return storeRequest(request);
}

bool TricRec::readValue(const QVariantList &rgData, int index, int *value)
{
    qDebug() << "Parsing" << token(rgData, index) << "i=" << index;
    bool ok = false;
    *value = token(rgData, index).toInt(&ok, 10);
    if (!ok)
        addWarning(3, QStringLiteral("Incorrect field format value=%1").arg(token(rgData, index)));
    return ok;
}

bool TricRec::parse(const QVariantList &rgData)
{
    reset();
    if (!beginParseNamingAlternative(rgData, kShortAnswerTokens))
        return false;

    int value = 0;
    if (isV5Firmware()) {
        if (rgData.size() != kShortAnswerTokens) {
            addWarning(1, QStringLiteral("Incorrect field number=%1 expected %2").arg(rgData.size()).arg(kShortAnswerTokens));
            return endParse();
        }
    } else {
        const int dyn = m_dynamic ? 1 : 0;
        // Tokens 0 and 1 precede the values and the last token is the mode, so token 2 belongs to
        // position 1. An unreadable token leaves its position at the 0 set by reset().
        for (int index = 2; index < rgData.size() - 1; ++index) {
            if (readValue(rgData, index, &value))
                m_offsets[index - 1] = quint8(value - dyn);
        }
    }
    if (readValue(rgData, rgData.size() - 1, &value))
        setTriColorMode(value);
    return endParse();
}
