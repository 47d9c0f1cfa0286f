#pragma once

#include "vyrpacket.h"

// Radar gain, three decimal digits: SRADR / GRADR. The digits are edited alone or through a
// preset; the gain follows them only when computeGain runs. V5 firmware carries two gains.
class GradrRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    static constexpr ushort kDefaultGain = 64;
    static constexpr uint kPresetCount = 4;

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    ushort getGain() const { return wGain; }
    // The gain and its three digits.
    void setGain(ushort gain);
    ushort getGain2() const { return wGain2; }
    // Each digit taken modulo 10.
    void computeGain(ushort hundreds, ushort tens, ushort units);

    ushort getGainHundreds() const { return wGainHundreds; }
    ushort getGainTens() const { return wGainTens; }
    ushort getGainUnits() const { return wGainUnits; }
    void setGainHundreds(ushort digit) { wGainHundreds = digit; }
    void setGainTens(ushort digit) { wGainTens = digit; }
    void setGainUnits(ushort digit) { wGainUnits = digit; }

    // The digits of a preset (0..3); the gain is left alone.
    void applyPreset(uint preset);
    // The first preset with the same tens and units; 3 when none matches.
    ushort presetIndex() const;

    ushort getRadarModel() const { return wRadarModel; }
    void setRadarModel(ushort index);
    ushort getGainMin() const;
    ushort getGainMax() const;

private:
    ushort wGain = kDefaultGain;
    ushort wGainHundreds = 0;
    ushort wGainTens = 6;
    ushort wGainUnits = 4;
    ushort wGain2 = 0;
    ushort wRadarModel = 0;
};
