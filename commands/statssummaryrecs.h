#pragma once

#include "vyrpacket.h"

#include <QDate>

// Statistics summary of signs up to revision 499: STATS-INF.
class StatsInfRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    QDate getStartDate() const { return m_startDate; }
    void setStartDate(const QDate &date) { m_startDate = date; }
    QDate getEndDate() const { return m_endDate; }
    void setEndDate(const QDate &date) { m_endDate = date; }
    // The day the next day request of an older sign asks for (sent by the device model).
    QDate getRequestedDay() const { return m_requestedDay; }
    void setRequestedDay(const QDate &date) { m_requestedDay = date; }
    int getCount() const { return m_count; }
    void setCount(int count) { m_count = count; }
    // The last answer gave its last day before its first (a sign whose clock was set back):
    // the end date then stands at today, and days the sign holds may lie outside the range.
    bool isEndAdjusted() const { return m_endAdjusted; }

private:
    void parseSummary(const QVariantList &rgData);

    QDate m_startDate;
    QDate m_endDate;
    bool m_endAdjusted = false;
    QDate m_requestedDay;
    int m_count = 0;
};

// Statistics memory summary of V5 signs: STATS-INFO. A refused answer leaves the initial values.
class StatsInfoRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    bool isMemoryPresent() const { return m_memoryPresent; }
    QString getMemoryText() const { return m_memoryText; }
    int getAcquisitionOffset() const { return m_acquisitionOffset; }
    bool getMemoryOccupation() const { return m_memoryOccupation; }
    int getDaysStored() const { return m_daysStored; }
    int getMemoryUsed() const { return m_memoryUsed; }
    QDate getFirstDay() const { return m_firstDay; }
    void reset();

private:
    void parseFields(const QVariantList &rgData);

    bool m_memoryPresent = true;
    QString m_memoryText;
    int m_acquisitionOffset = 0;
    bool m_memoryOccupation = false;
    int m_daysStored = 0;
    int m_memoryUsed = 0;
    QDate m_firstDay;
};

// Erasing the statistics memory: STATS-CLEAR on V5 firmware, STATS-CLR before.
class StatsClearRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;
};
