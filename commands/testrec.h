#pragma once

#include "vyrpacket.h"

// Test mode of the sign: STEST shows speeds from a start to a stop speed by a step. The
// setters refuse (error of severity 4, code 7) rather than clamp; the error list is only
// emptied at construction, since the answer carries nothing to check.
class TestRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString setRequest() override;
    // Any answer is taken.
    bool parse(const QVariantList &rgData) override;

    int getSpeedStart() const { return nSpeedStart; }
    int getSpeedStop() const { return nSpeedStop; }
    int getSpeedStep() const { return nSpeedStep; }
    int getSpeed() const { return nSpeed; }
    void setSpeedStart(int speed);
    void setSpeedStop(int speed);
    void setSpeedStep(int step);
    void setSpeed(int speed);

private:
    void setChecked(int value, int minimum, int maximum, const char *message, int *member);

    int nSpeedStart = 0;
    // Outside the setter's range on purpose: the sign's own "no stop" value.
    int nSpeedStop = 255;
    int nSpeedStep = 1;
    int nSpeed = 1;
    bool fTestFlag = true;
};
