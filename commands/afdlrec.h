#pragma once

#include "vyrpacket.h"

// Auto-shutdown delay (units of 5 s) and auto-test value: SAFDL / GAFDL. V5 firmware no
// longer takes or sends the auto-test value. Defaults come from the device model.
class AfdlRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    ushort getAutoShutdown() const { return wAutoShutdown; }
    void setAutoShutdown(ushort value) { wAutoShutdown = value; }
    ushort getAutoTest() const { return wAutoTest; }
    void setAutoTest(ushort value) { wAutoTest = value; }

private:
    ushort wAutoShutdown = 1;
    ushort wAutoTest = 8;
};
