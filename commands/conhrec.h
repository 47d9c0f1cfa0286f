#pragma once

#include "vyrpacket.h"

#include <QTime>

// Daily connection time of the modem, as minutes since midnight: SCONH / GCONH.
class ConhRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString getRequest() override;
    // Empty (code 6, record invalid) while the time is not valid.
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    QTime getConnectionTime() const { return connectionTime; }
    void setConnectionTime(const QTime &time) { connectionTime = time; }

private:
    QTime connectionTime;
};
