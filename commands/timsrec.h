#pragma once

#include "vyrpacket.h"

#include <QDateTime>

// The sign's clock with seconds: STIMS sets it from the computer's clock (or the stored
// one), GTIMS reads it back.
class TimsRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString getRequest() override;
    // Empty (with a code-6 warning) when the stored clock is selected but not set.
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    // The clock of the last accepted GTIMS answer; null when there is none.
    QDateTime getClock() const { return clock; }
    void setClock(const QDateTime &value) { clock = value; }
    bool isStoredClockUsed() const { return useStoredClock; }
    void setStoredClockUsed(bool used) { useStoredClock = used; }

private:
    bool readNumber(const QVariantList &rgData, int index, const QString &format, int *value);

    QDateTime clock;
    bool useStoredClock = false;
};
