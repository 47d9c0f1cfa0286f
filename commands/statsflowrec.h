#pragma once

#include "vyrpacket.h"

// Throughput test of V5 signs: STATS-FLOW asks for 0x6000 units of 256 bytes under the
// statistics flow control; the answer must echo both sizes and carry exactly that payload.
class StatsFlowRec : public VyrPacket
{
public:
    static constexpr int kRequestedSize = 0x6000;

    using VyrPacket::VyrPacket;

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    int getRequestedSize() const { return m_requestedSize; }
    void setRequestedSize(int size) { m_requestedSize = size; }

private:
    int m_requestedSize = 0;
};
