/*
 * Formats and parses the spy setting. The constructor, parse() and outside callers store through
 * the two setters, which replace an out-of-range value by its default, so setRequest() can format
 * the fields without checking them again.
 */
#include "spyrec.h"

#include <QDebug>

namespace {
constexpr int kModeOnlyTokens = 3;
} // namespace

SpyRec::SpyRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount)
    : VyrPacket(revision, setWord, getWord, expectedTokenCount)
{
    setSpyMode(kDefaultMode);
    setSpyFrequency(kDefaultFrequency);
}

QString SpyRec::setRequest()
{
    // With the set word SMSPY, mode 1 and frequency 12 this gives "SMSPY-1-12", or "SMSPY-1" on V5
    // firmware.
    QString request = getSetWord() + QLatin1Char('-') + decimalField(wSpyMode, 1);
    if (!isV5Firmware())
        request += QLatin1Char('-') + decimalField(wSpyFrequency, 2);
    return storeRequest(request);
}

bool SpyRec::setSpyMode(ushort mode)
{
    if (mode <= 2) {
        wSpyMode = mode;
        return true;
    }
    qWarning() << "Spy : incorrect mode value" << mode << "using default value" << kDefaultMode;
    wSpyMode = kDefaultMode;
    return false;
}

bool SpyRec::setSpyFrequency(ushort frequency)
{
    if (frequency <= 99) {
        wSpyFrequency = frequency;
        return true;
    }
    qWarning() << "Spy : incorrect frequency value" << frequency << "using default value" << kDefaultFrequency;
    addWarning(7, QStringLiteral("Incorrect SPY frequency value=%1").arg(frequency));
    wSpyFrequency = kDefaultFrequency;
    return false;
}

bool SpyRec::parse(const QVariantList &rgData)
{
    if (!beginParse(rgData, kModeOnlyTokens))
        return false;

    bool ok = false;
    const QString modeText = token(rgData, 2);
    // Unsigned parsing turns "-1" into a format warning. The number is not simply cast to ushort
    // afterwards, since 65537 would become 1, a valid mode.
    const uint mode = modeText.toUInt(&ok, 10);
    if (!ok)
        addWarning(5, QStringLiteral("Incorrect SPY field format=%1").arg(modeText));
    else if (!setSpyMode(saturatedUShort(mode)))
        addWarning(7, QStringLiteral("Incorrect SPY mode value=%1").arg(mode));

    // The frequency is optional here. Its setter records its own range warning, while setSpyMode()
    // just logs, so the code-7 warning for the mode is added above.
    if (rgData.size() > kModeOnlyTokens) {
        const QString frequencyText = token(rgData, 3);
        const uint frequency = frequencyText.toUInt(&ok, 10);
        if (!ok)
            addWarning(5, QStringLiteral("Incorrect SPY frequency format=%1").arg(frequencyText));
        else
            setSpyFrequency(saturatedUShort(frequency));
    }

    // A recorded error discards both fields, even the one that was read well.
    if (!getErrors().isEmpty()) {
        wSpyMode = kDefaultMode;
        wSpyFrequency = kDefaultFrequency;
    }
    return endParse();
}
