/*
 * Holds a radar gain both as one number and as three separate digits, and exchanges it with the
 * sign. setGain writes both forms, while the digit setters and applyPreset touch only the digits,
 * so computeGain has to follow before setRequest sends an edited value. The radar model selects
 * the limits that getGainMin and getGainMax report; setGain does not enforce them.
 */
#include "gradrrec.h"

#include <QDebug>

namespace {
constexpr int kV5TokenCount = 4;

struct GainRange
{
    ushort minimum;
    ushort maximum;
};

// By radar model index: 0 "AMG", 1 "AGD", 2 the maker's own radar.
constexpr GainRange kGainRanges[] = {{1, 255}, {85, 250}, {0, 999}};
// An index the table does not know is bounded only by the three digits.
constexpr GainRange kUnknownModelRange = {0, 999};

struct GainPreset
{
    ushort hundreds;
    ushort tens;
    ushort units;
};

constexpr GainPreset kGainPresets[GradrRec::kPresetCount] = {{0, 5, 4}, {0, 6, 4}, {0, 7, 5}, {0, 6, 4}};

// The index is checked against the table length: model 1 gives 85..250, model 3 falls back to
// 0..999.
GainRange rangeOf(ushort model)
{
    return model < sizeof(kGainRanges) / sizeof(kGainRanges[0]) ? kGainRanges[model] : kUnknownModelRange;
}
} // namespace


QString GradrRec::getRequest()
{
    return storeRequest(getGetWord());
}

QString GradrRec::setRequest()
{
    QString request = getSetWord() + QLatin1Char('-') + decimalField(wGain, 3);
    // V5 requests have two gain fields, and both are filled from wGain.
    if (isV5Firmware())
        request += QLatin1Char('-') + decimalField(wGain, 3);
    return storeRequest(request);
}

bool GradrRec::parse(const QVariantList &rgData)
{
    if (!beginParse(rgData, kV5TokenCount))
        return false;
    const bool v5 = isV5Firmware();
    if (v5 && rgData.size() != kV5TokenCount) {
        addWarning(1, QStringLiteral("Incorrect field number=%1 expected %2").arg(rgData.size()).arg(kV5TokenCount));
        return false;
    }

    bool ok = false;
    const int gain = token(rgData, 2).toInt(&ok, 10);
    if (ok)
        setGain(ushort(gain));
    else
        addWarning(3, QStringLiteral("Incorrect gain 1 encoding %1 [Abort]").arg(token(rgData, 2)));
    if (v5) {
        const int gain2 = token(rgData, 3).toInt(&ok, 10);
        if (ok)
            wGain2 = ushort(gain2);
        else
            addWarning(3, QStringLiteral("Incorrect gain 2 encoding %1 [Abort]").arg(token(rgData, 3)));
    }
    // One unreadable field discards the whole reading: the gain returns to 64 with digits 0, 6, 4.
    if (!getErrors().isEmpty())
        setGain(kDefaultGain);
    return endParse();
}

void GradrRec::setGain(ushort gain)
{
    // 254 splits into 2, 5 and 4.
    wGain = gain;
    wGainHundreds = gain / 100;
    wGainTens = (gain % 100) / 10;
    wGainUnits = gain % 10;
}

void GradrRec::computeGain(ushort hundreds, ushort tens, ushort units)
{
    qDebug() << "Computing overall radar gain : " << hundreds << tens << units;
    // Digits 12, 3, 4 give 234, since 12 modulo 10 is 2.
    setGain(ushort(100 * (hundreds % 10) + 10 * (tens % 10) + units % 10));
}

void GradrRec::applyPreset(uint preset)
{
    // An index of 4 or more leaves the digits as they are.
    if (preset >= kPresetCount)
        return;
    wGainHundreds = kGainPresets[preset].hundreds;
    wGainTens = kGainPresets[preset].tens;
    wGainUnits = kGainPresets[preset].units;
}

ushort GradrRec::presetIndex() const
{
    // The last preset repeats the digits of preset 1 and is never found.
    for (uint preset = 0; preset + 1 < kPresetCount; ++preset) {
        // Hundreds are not compared, so digits 1, 7, 5 still find preset 2.
        if (kGainPresets[preset].tens == wGainTens && kGainPresets[preset].units == wGainUnits)
            return ushort(preset);
    }
    return ushort(kPresetCount - 1);
}

void GradrRec::setRadarModel(ushort index)
{
    wRadarModel = index;
    // Derives the digits from the gain again, which drops digit edits not yet passed through
    // computeGain.
    setGain(wGain);
}

ushort GradrRec::getGainMin() const
{
    return rangeOf(wRadarModel).minimum;
}

ushort GradrRec::getGainMax() const
{
    return rangeOf(wRadarModel).maximum;
}
