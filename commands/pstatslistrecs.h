#pragma once

#include "vyrpacket.h"

#include <QDate>
#include <QMap>

// The days that hold power-monitoring records (V5 firmware): PSTAT-LIST. The day map
// only grows (days from 2022 on, value 1).
class PstatsListRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    QMap<QDate, int> getDayMap() const { return m_dayMap; }
    int getDayCount() const { return m_dayCount; }
    // 0..999; another value is a code-7 warning and keeps the count.
    void setDayCount(int count);

private:
    void readDay(const QString &text);

    int m_dayCount = 0;
    QMap<QDate, int> m_dayMap;
};

// Erases the sign's power-monitoring records: PSTAT-CLEAR with an erase range of 0 or 1.
class PstatsClearRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString getRequest() override;
    QString setRequest() override;
    // The sign's answer carries nothing the record keeps.
    bool parse(const QVariantList &rgData) override;

    ushort getRange() const { return m_range; }
    // 0 or 1; another value is a code-0 error and keeps the range.
    void setRange(ushort range);

private:
    ushort m_range = 0;
};
