/*
 * Holds one flag, off until setAmberMode() or a parsed answer changes it, and written out by
 * setRequest().
 */
#pragma once

#include "vyrpacket.h"

// Amber-only display mode: SAMBR / GAMBR.
class AmbrRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    bool getAmberMode() const { return fAmberMode; }
    bool setAmberMode(bool on)
    {
        fAmberMode = on;
        return true;
    }

private:
    bool fAmberMode = false;
};
