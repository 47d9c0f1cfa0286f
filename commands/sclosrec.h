#pragma once

#include "vyrpacket.h"

// Session close: SCLOS with a duration field, 2 hexadecimal digits to a radar sign and 3 to
// a display. The duration has no setter and stays 0.
class SClosRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString getRequest() override;
    QString setRequest() override;
    // Any answer is taken.
    bool parse(const QVariantList &rgData) override;

private:
    int nDuration = 0;
};
