#pragma once

#include "vyrpacket.h"

// Period of the sign's fault reports, 1..99: SDEFP / GDEFP. The record sends back the period
// of the last good answer.
class DefpRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

private:
    ushort m_period = 1;
};
