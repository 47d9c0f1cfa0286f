#pragma once

#include "vyrpacket.h"

#include <QTime>

// The weekly operating ranges: SPLHR / GPLHR. Seven day flags (0 Monday .. 6 Sunday) and
// four daily ranges; a failed parse brings back the defaults, not the previous values.
class PlhrRec : public VyrPacket
{
public:
    static constexpr int kDayCount = 7;
    static constexpr int kRangeCount = 4;

    PlhrRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount);

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    // Every day off; 07:30-09:00, 11:30-12:30, 13:30-14:30, 16:30-17:30.
    void applyDefaults();

    // Days outside 0..6 and ranges outside 0..3 are ignored by the setters; the getters
    // give false and the current time of day for them.
    bool isDayEnabled(int day) const;
    void setDayEnabled(int day, bool enabled);
    QTime getRangeStart(int range) const;
    QTime getRangeEnd(int range) const;
    void setRangeStart(int range, const QTime &time);
    void setRangeEnd(int range, const QTime &time);

private:
    void readDays(const QString &text);
    void readRange(int range, const QString &text);

    QTime m_rangeStart[kRangeCount];
    QTime m_rangeEnd[kRangeCount];
    bool m_dayEnabled[kDayCount] = {};
};
