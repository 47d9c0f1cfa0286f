#pragma once

#include "vyrpacket.h"

// Selector wheel (knurl) position and device status: GMOLT. Out-of-range values fall back
// to the defaults with a log line and leave the record valid; only tokens that are no
// number fail the exchange.
class MoltRec : public VyrPacket
{
public:
    static constexpr ushort kDefaultKnurlPosition = 4;
    static constexpr ushort kDefaultDeviceStatus = 0;

    MoltRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount);

    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    // 1..6; anything else stores 4 and gives false.
    bool setKnurlPosition(ushort position);
    ushort getKnurlPosition() const { return wKnurlPosition; }
    // 0..3; anything else stores 0 and gives false.
    bool setDeviceStatus(ushort status);
    ushort getDeviceStatus() const { return wDeviceStatus; }

private:
    ushort wKnurlPosition = kDefaultKnurlPosition;
    // Not known before the first answer.
    ushort wDeviceStatus = kDefaultDeviceStatus;
};
