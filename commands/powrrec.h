#pragma once

#include "vyrpacket.h"

// Battery thresholds in tenths of a volt: ADMIN$SPOWR (SPOWR to V5 firmware) / GPOWR.
// A bad answer puts all three back to their defaults.
class PowrRec : public VyrPacket
{
public:
    static constexpr ushort kDefaultGood = 120;
    static constexpr ushort kDefaultLow = 113;
    static constexpr ushort kDefaultShutdown = 112;

    using VyrPacket::VyrPacket;

    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    ushort getGoodThreshold() const { return goodThreshold; }
    void setGoodThreshold(ushort value) { goodThreshold = value; }
    ushort getLowThreshold() const { return lowThreshold; }
    void setLowThreshold(ushort value) { lowThreshold = value; }
    ushort getShutdownThreshold() const { return shutdownThreshold; }
    void setShutdownThreshold(ushort value) { shutdownThreshold = value; }

private:
    void setDefaults();
    void readThreshold(const QVariantList &rgData, int index, const char *message, ushort *member);

    ushort goodThreshold = kDefaultGood;
    ushort lowThreshold = kDefaultLow;
    ushort shutdownThreshold = kDefaultShutdown;
};
