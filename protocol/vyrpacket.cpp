/*
 * Gives command records their shared machinery for reading answers and keeping request text. An
 * answer is cut into tokens, beginParse() resets the record and checks the count, the conversions
 * read single tokens, and endParse() settles the validity. What links them is the error list: a
 * conversion reports failure by adding an entry, and endParse() accepts the record only if the
 * list is still empty. Revision queries go to the bound object, or to one shared default when none
 * is bound.
 */
#include "vyrpacket.h"

#include "clock.h"

#include <QDebug>

#include <algorithm>

namespace {
// toShort() gives this on failure. It also fits a short, so where the maximum is 32767 only the
// error list tells a failure from a real reading.
constexpr short kShortFailure = 32767;
constexpr ushort kUShortFailure = 65535;

// Records built without a revision object answer as a default sign.
const DeviceRevision &defaultRevision()
{
    static const DeviceRevision revision;
    return revision;
}
} // namespace

VyrPacket::VyrPacket(DeviceRevision *revision, const QString &setWord, const QString &getWord,
                     int expectedTokenCount)
    : m_revision(revision)
    , m_setWord(setWord)
    , m_getWord(getWord)
    , m_expectedTokenCount(expectedTokenCount)
{
    jsonValid = false;
}

QString VyrPacket::getRequest()
{
    return m_getWord;
}

bool VyrPacket::isTokenCountValid(const QVariantList &tokens, int alternative) const
{
    const int count = tokens.size();
    return count == m_expectedTokenCount || count == alternative || alternative == 0;
}

void VyrPacket::addError(int code, const QString &text)
{
    addEntry(VyrPacketError::Error, code, text);
}

void VyrPacket::addWarning(int code, const QString &text)
{
    addEntry(VyrPacketError::Warning, code, text);
}

QString VyrPacket::commandLabel() const
{
    return m_setWord == m_getWord ? m_getWord : m_getWord + QLatin1Char('/') + m_setWord;
}

void VyrPacket::clearRequestRefusals()
{
    // The remaining entries keep their order. m_valid is not recomputed, so a record judged
    // invalid stays so until the next endParse() or setValid().
    m_errors.erase(std::remove_if(m_errors.begin(), m_errors.end(),
                                  [](const VyrPacketError &entry) { return entry.code == 6; }),
                   m_errors.end());
}

void VyrPacket::addEntry(int severity, int code, const QString &text)
{
    qWarning().noquote() << QStringLiteral("%1 : %2").arg(commandLabel(), text);
    m_errors.append(VyrPacketError{VyrClock::now(), code, text, severity});
}

const DeviceRevision &VyrPacket::revisionOrDefault() const
{
    return m_revision ? *m_revision : defaultRevision();
}

QString VyrPacket::getFirmwareRevision() const
{
    return revisionOrDefault().getRevision();
}

bool VyrPacket::isV5Firmware() const
{
    return revisionOrDefault().isV5Firmware();
}

bool VyrPacket::isRevisionAbove209() const
{
    return revisionOrDefault().isRevisionAbove209();
}

bool VyrPacket::isRadarDevice() const
{
    return revisionOrDefault().isRadarDevice();
}

int VyrPacket::getFlowControlBlockSize() const
{
    return revisionOrDefault().getFlowControlBlockSize();
}

QString VyrPacket::getFlowControlField() const
{
    return QStringLiteral("%1").arg(getFlowControlBlockSize(), 2, 16, QLatin1Char('0'));
}

bool VyrPacket::toRangedInt(const QString &text, int minimum, int maximum, const QString &name, int base,
                            int *value)
{
    bool ok = false;
    // Text that does not fit an int fails here with code 3, not 4: against 0..65535, "70000"
    // parses and is then refused as out of range, while "3000000000" counts as not a number.
    // *value is written only on success.
    const int number = text.toInt(&ok, base);
    if (!ok) {
        addWarning(3, QStringLiteral("Incorrect %1 encoding %2").arg(name, text));
        return false;
    }
    if (number < minimum || number > maximum) {
        addWarning(4, QStringLiteral("%1 : incorrect value %2 [%3..%4]").arg(name).arg(number).arg(minimum).arg(maximum));
        return false;
    }
    *value = number;
    return true;
}

short VyrPacket::toShort(const QString &text, short minimum, short maximum, const QString &name, int base)
{
    int value = 0;
    return toRangedInt(text, minimum, maximum, name, base, &value) ? short(value) : kShortFailure;
}

ushort VyrPacket::toUShort(const QString &text, ushort minimum, ushort maximum, const QString &name, int base)
{
    int value = 0;
    return toRangedInt(text, minimum, maximum, name, base, &value) ? ushort(value) : kUShortFailure;
}

float VyrPacket::toFloat(const QString &text, float minimum, float maximum, const QString &name)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    if (!ok) {
        addWarning(3, QStringLiteral("Incorrect %1 encoding %2").arg(name, text));
        return 0.0f;
    }
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
    // refused as well. The 0.0 given back may itself lie in the range, so a caller needs the error
    // list to notice.
    if (!(minimum <= value && value <= maximum)) {
        addWarning(4, QStringLiteral("%1 : incorrect value %2 [%3..%4]")
                          .arg(name)
                          .arg(double(value), 0, 'g', 6)
                          .arg(double(minimum), 0, 'g', 6)
                          .arg(double(maximum), 0, 'g', 6));
        return 0.0f;
    }
    return value;
}

bool VyrPacket::toBool(const QString &text, int falseValue, int trueValue, const QString &name)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok) {
        addWarning(3, QStringLiteral("Incorrect %1 encoding %2").arg(name, text));
        return false;
    }
    // Just the two given numbers are accepted, although the warning prints them like a range: with
    // 0 and 2, a 1 is refused.
    if (value == falseValue)
        return false;
    if (value == trueValue)
        return true;
    addWarning(4, QStringLiteral("%1 : incorrect value %2 [%3..%4]").arg(name).arg(value).arg(falseValue).arg(trueValue));
    return false;
}

bool VyrPacket::beginParse(const QVariantList &rgData, int alternative)
{
    // Clearing comes before the count check, so a refused answer leaves an invalid record whose
    // one entry is the code-1 warning, with nothing left from earlier answers or requests.
    setValid(false);
    clearErrors();
    if (isTokenCountValid(rgData, alternative))
        return true;
    addWarning(1, QStringLiteral("Incorrect field number=%1 expected %2").arg(rgData.size()).arg(m_expectedTokenCount));
    return false;
}

bool VyrPacket::beginParseNamingAlternative(const QVariantList &rgData, int alternative)
{
    setValid(false);
    clearErrors();
    if (isTokenCountValid(rgData, alternative))
        return true;
    addWarning(1, QStringLiteral("Incorrect field number=%1 expected %2 (or %3)")
                      .arg(rgData.size())
                      .arg(m_expectedTokenCount)
                      .arg(alternative));
    return false;
}

bool VyrPacket::endParse()
{
    // Severity plays no part: one warning is enough to make the record invalid, even if the other
    // fields were read and stored.
    setValid(m_errors.isEmpty());
    return isValid();
}

QString VyrPacket::token(const QVariantList &rgData, int index)
{
    return index >= 0 && index < rgData.size() ? rgData.at(index).toString() : QString();
}

QVariantList VyrPacket::tokenize(const QString &answer)
{
    int end = answer.size();
    while (end > 0 && (answer.at(end - 1) == QLatin1Char('\n') || answer.at(end - 1) == QLatin1Char('\r')))
        --end;
    QVariantList tokens;
    // Empty parts are kept so that fields hold their positions: "OK-X--5" gives four tokens, the
    // third empty. A minus sign inside a field splits it too.
    const QStringList parts = answer.left(end).split(QLatin1Char('-'));
    tokens.reserve(parts.size());
    for (const QString &part : parts)
        tokens << part;
    return tokens;
}

QString VyrPacket::storeRequest(const QString &text)
{
    m_request = text;
    return m_request;
}

QString VyrPacket::decimalField(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString VyrPacket::quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}
