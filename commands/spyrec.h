#pragma once

#include "vyrpacket.h"

// Spy mode of the sign and its frequency: SMSPY / GMSPY. V5 firmware takes the mode alone.
// Out-of-range values fall back to the defaults (mode 0, frequency 12).
class SpyRec : public VyrPacket
{
public:
    static constexpr ushort kDefaultMode = 0;
    static constexpr ushort kDefaultFrequency = 12;

    SpyRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount);

    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    // 0..2; anything else stores the default and gives false.
    bool setSpyMode(ushort mode);
    ushort getSpyMode() const { return wSpyMode; }
    // 0..99; anything else stores the default, adds a code-7 warning and gives false.
    bool setSpyFrequency(ushort frequency);
    ushort getSpyFrequency() const { return wSpyFrequency; }

private:
    ushort wSpyMode = kDefaultMode;
    ushort wSpyFrequency = kDefaultFrequency;
};
