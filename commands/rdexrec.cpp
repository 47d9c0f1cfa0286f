/*
 * Keeps six radar settings in maps keyed by mode and converts them to and from dash-separated
 * packet fields. Setters and parsing helpers write to the entry of wMode, so the mode has to be
 * selected before they run, while requests name the mode they read. An answer is decoded straight
 * into the maps, and a copy taken beforehand is put back if a field fails to parse.
 */
#include "rdexrec.h"

#include <QDebug>

#include <tuple>

namespace {
// Two leading tokens plus two groups of six fields: 2 + 6 + 6 = 14, with the second group starting
// at 2 + 6 = 8.
constexpr int kTwoGroupTokens = 14;
constexpr int kSecondGroupToken = 8;
constexpr ushort kMinDistance = 5;
constexpr ushort kMaxDistance = 90;
constexpr ushort kMinGainMax = 8;
constexpr ushort kMaxGainMax = 512;
constexpr ushort kMinThreshold = 100;
constexpr ushort kMaxThreshold = 600;
constexpr ushort kOwnRadarModel = 2;

// Fallbacks of the distance setters (the factory missing outgoing distance is 15, not 20).
constexpr ushort kDefaultMinIncoming = 15;
constexpr ushort kDefaultMissingIncoming = 15;
constexpr ushort kDefaultMinOutgoing = 8;
constexpr ushort kDefaultMissingOutgoing = 20;

struct AntennaDefaults
{
    int antenna; // 0: any other antenna
    RdexRec::Values values;
};

// Searched from the top, and antenna 0 matches anything, so that row has to stay last; a row
// placed after it would never be reached.
constexpr AntennaDefaults kAntennaDefaults[] = {
    {2, {256, 600, 15, 15, 15, 25}},
    {4, {256, 600, 15, 15, 15, 25}},
    {3, {64, 300, 15, 15, 8, 20}},
    {0, {64, 300, 15, 15, 8, 20}},
};

const RdexRec::Values &antennaDefaults(int antenna)
{
    for (const AntennaDefaults &defaults : kAntennaDefaults) {
        if (defaults.antenna == antenna || defaults.antenna == 0)
            return defaults.values;
    }
    return kAntennaDefaults[0].values;
}
} // namespace


RdexRec::RdexRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount)
    : VyrPacket(revision, setWord, getWord, expectedTokenCount)
{
    resetDefaults();
}

QString RdexRec::getRequest()
{
    return storeRequest(getGetWord());
}

void RdexRec::setMode(ushort mode)
{
    if (mode > 1) {
        qCritical() << "Unsupport mode" << mode;
        mode = 0;
    }
    wMode = mode;
}

void RdexRec::setDistance(QMap<ushort, ushort> &map, ushort distance, ushort fallback, const char *name)
{
    // A distance of 91 becomes 8 as minimum outgoing distance but 20 as missing outgoing distance.
    // The substitution is logged, not added to the packet's errors.
    if (distance < kMinDistance || distance > kMaxDistance) {
        qWarning() << name << distance << "default" << fallback << "used";
        distance = fallback;
    }
    // Creates the entry if the mode has none, after which requestValues stops borrowing mode 0's
    // value for this field.
    map[wMode] = distance;
}

void RdexRec::setMinIncomingDistance(ushort distance)
{
    setDistance(rgMinIncomingDistance, distance, kDefaultMinIncoming, "Advanced count min incoming distance incorrect");
}

void RdexRec::setMissingIncomingDistance(ushort distance)
{
    setDistance(rgMissingIncomingDistance, distance, kDefaultMissingIncoming,
                "Advanced count missing incoming distance incorrect");
}

void RdexRec::setMinOutgoingDistance(ushort distance)
{
    setDistance(rgMinOutgoingDistance, distance, kDefaultMinOutgoing, "Advanced count min outgoing distance incorrect");
}

void RdexRec::setMissingOutgoingDistance(ushort distance)
{
    setDistance(rgMissingOutgoingDistance, distance, kDefaultMissingOutgoing,
                "Advanced count missing outgoing distance incorrect");
}

void RdexRec::setValues(const Values &values)
{
    // Gain and threshold are stored unchecked; their range is enforced when group encodes them.
    // The distances are checked by their setters here.
    setGainMax(values.gainMax);
    setThresholdMin(values.thresholdMin);
    setMinIncomingDistance(values.minIncoming);
    setMissingIncomingDistance(values.missingIncoming);
    setMinOutgoingDistance(values.minOutgoing);
    setMissingOutgoingDistance(values.missingOutgoing);
}

void RdexRec::resetDefaults()
{
    wMode = 0;
    setValues({256, 600, 15, 15, 8, 15});
}

void RdexRec::initAntennaDefaults(ushort radarModel, int antenna)
{
    if (radarModel != kOwnRadarModel) {
        qDebug() << "Void Antenna radar model";
        return;
    }
    // This only logs: an antenna outside 1..4 still gets values, from the table's last row, as
    // antenna 1 does without the message.
    if (antenna < 1 || antenna > 4)
        qDebug() << "* Warning * Initializing Antenna values with old firmware default. Firmware=" << antenna;
    setValues(antennaDefaults(antenna));
}

ushort RdexRec::encodeGainMax(ushort gain)
{
    // For a power of two the count of trailing zero bits is its exponent: 8 gives 3, 64 gives 6
    // and 512 gives 9.
    if (gain >= kMinGainMax && gain <= kMaxGainMax)
        return ushort(qCountTrailingZeroBits(gain));
    const ushort code = gain < kMinGainMax ? 3 : 9;
    qWarning() << "Incorrect gain" << gain << "- default value" << code << "used : [Failed]";
    return code;
}

ushort RdexRec::decodeGainMax(ushort code)
{
    // As a 16-bit number: codes of 16 and more give 0.
    const ushort power = code < 16 ? ushort(1u << code) : 0;
    // Code 6 gives 1 << 6 = 64. Code 10 gives 1024 and ends at 512; code 2 gives 4 and ends at 8.
    if (power >= kMinGainMax && power <= kMaxGainMax)
        return power;
    const ushort gain = power < kMinGainMax ? kMinGainMax : kMaxGainMax;
    qWarning() << "Incorrect encoded gain" << code << "- default value" << gain << "used : [Failed]";
    return gain;
}

ushort RdexRec::encodeThreshold(ushort threshold)
{
    // The scale runs downwards in steps of 100, from 600 as code 1 to 100 as code 6. A value
    // between steps goes up to the next hundred: 250 gives 350 / 100 + 1 = 4, which decodes to
    // 300.
    if (threshold >= kMinThreshold && threshold <= kMaxThreshold)
        return ushort((kMaxThreshold - threshold) / 100 + 1);
    const ushort code = threshold < kMinThreshold ? 1 : 6;
    qWarning() << "Incorrect threshold value" << threshold << "- default value" << code << "used : [Failed]";
    return code;
}

ushort RdexRec::decodeThreshold(ushort code)
{
    if (code >= 1 && code <= 6)
        return ushort(700 - 100 * code);
    const ushort threshold = code == 0 ? kMaxThreshold : kMinThreshold;
    qWarning() << "Incorrect threshold value" << code << "- default value" << threshold << "used : [Failed]";
    return threshold;
}

RdexRec::Values RdexRec::requestValues(ushort mode) const
{
    // The fallback works per field: if mode 1 has only a gain of its own, its group carries that
    // gain and the other five values of mode 0.
    auto valueOf = [mode](const QMap<ushort, ushort> &map) { return map.value(mode, map.value(0, 0)); };
    return {valueOf(rgGainMax),
            valueOf(rgThresholdMin),
            valueOf(rgMinIncomingDistance),
            valueOf(rgMissingIncomingDistance),
            valueOf(rgMinOutgoingDistance),
            valueOf(rgMissingOutgoingDistance)};
}

QString RdexRec::group(const Values &values)
{
    return QLatin1Char('-') + decimalField(encodeGainMax(values.gainMax), 1) + QLatin1Char('-')
        + decimalField(encodeThreshold(values.thresholdMin), 1) + QLatin1Char('-')
        + decimalField(values.minIncoming, 2) + QLatin1Char('-') + decimalField(values.missingIncoming, 2)
        + QLatin1Char('-') + decimalField(values.minOutgoing, 2) + QLatin1Char('-')
        + decimalField(values.missingOutgoing, 2);
}

QString RdexRec::setRequest()
{
    wMode = 0;
    QString request = getSetWord() + group(requestValues(0));
    if (isV5Firmware())
        request += group(requestValues(1));
    return storeRequest(request);
}

bool RdexRec::readCode(const QVariantList &tokens, int index, const char *message, int *value)
{
    // toInt leaves 0 in *value on failure, so callers must test the result before using it.
    bool ok = false;
    *value = token(tokens, index).toInt(&ok, 10);
    if (!ok)
        addWarning(5, QString::fromLatin1(message).arg(token(tokens, index)));
    return ok;
}

bool RdexRec::parseMode(const QVariantList &tokens, int first)
{
    // A token that is not a number leaves its field as it was, and parsing goes on to the next
    // one. A number out of range is no parse error: the decoders and distance setters log it and
    // store a substitute.
    int value = 0;
    if (readCode(tokens, first, "Incorrect gain max format=%1", &value))
        setGainMax(decodeGainMax(ushort(value)));
    if (readCode(tokens, first + 1, "Incorrect threshold min format=%1", &value))
        setThresholdMin(decodeThreshold(ushort(value)));
    if (readCode(tokens, first + 2, "Incorrect Minimum ingoing detection distance format=%1", &value))
        setMinIncomingDistance(ushort(value));
    if (readCode(tokens, first + 3, "Incorrect Minimum ingoing detection missing distance format=%1", &value))
        setMissingIncomingDistance(ushort(value));
    if (readCode(tokens, first + 4, "Incorrect Minimum outgoing detection distance distance format=%1", &value))
        setMinOutgoingDistance(ushort(value));
    if (readCode(tokens, first + 5, "Incorrect Minimum outgoing detection missing distance format=%1", &value))
        setMissingOutgoingDistance(ushort(value));
    return getErrors().isEmpty();
}

bool RdexRec::parse(const QVariantList &rgData)
{
    resetDefaults();
    if (!beginParseNamingAlternative(rgData, kTwoGroupTokens))
        return false;

    // A failed answer leaves mode 0 at its defaults and mode 1 as it was.
    const auto before = std::make_tuple(rgGainMax, rgThresholdMin, rgMinIncomingDistance, rgMissingIncomingDistance,
                                        rgMinOutgoingDistance, rgMissingOutgoingDistance);
    setMode(0);
    parseMode(rgData, 2);
    // The setters follow wMode, so mode 1 must be selected before its group is read, and mode 0
    // again afterwards.
    if (rgData.size() == kTwoGroupTokens) {
        setMode(1);
        parseMode(rgData, kSecondGroupToken);
        setMode(0);
    }
    if (!getErrors().isEmpty()) {
        // Both groups are undone together, even if only one had a bad field.
        std::tie(rgGainMax, rgThresholdMin, rgMinIncomingDistance, rgMissingIncomingDistance, rgMinOutgoingDistance,
                 rgMissingOutgoingDistance) = before;
        resetDefaults();
    }
    return endParse();
}
