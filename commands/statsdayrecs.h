#pragma once

#include "vyrpacket.h"

#include <QByteArray>
#include <QDate>
#include <QMap>

// The days a V5 sign holds, each with its block count: STATS-LIST. The day map only grows;
// first and last day are those of the last answer, from 2022 on, that have blocks.
class StatsListRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    QDate getFirstDay() const { return m_firstDay; }
    QDate getLastDay() const { return m_lastDay; }
    QMap<QDate, int> getDayMap() const { return m_dayMap; }
    bool hasDay(const QDate &day) const { return m_dayMap.contains(day); }
    // An existing day keeps its count.
    void addDay(const QDate &day, int blocks);
    void setDayMap(const QMap<QDate, int> &map) { m_dayMap = map; }
    int getDayCount() const { return m_dayCount; }
    // 0..999; another value is a code-7 warning and keeps the count.
    void setDayCount(int count);
    int getListedDayCount() const { return m_dayMap.size(); }
    int getSpare() const { return m_spare; }
    void setSpare(int value) { m_spare = value; }

private:
    void readDayEntry(const QString &entry);

    int m_dayCount = 0;
    int m_spare = 0;
    QDate m_firstDay;
    QDate m_lastDay;
    QMap<QDate, int> m_dayMap;
};

// One block of one day of a V5 sign: STATS-READ. The answer is a 36-character header and
// the raw bytes, which the record keeps as one shared byte array.
class StatsReadRec : public VyrPacket
{
public:
    static constexpr int kHeaderLength = 36;
    static constexpr int kMaximumDataSize = 0xFFFFFF;

    using VyrPacket::VyrPacket;

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    QDate getDay() const { return m_day; }
    // The day to read; an answer of another day is refused until another day is set.
    void setDay(const QDate &day)
    {
        m_day = day;
        m_requestedDay = day;
    }
    int getBlock() const { return m_block; }
    // 0..65535; another value is a code-4 warning and keeps the block.
    void setBlock(int block);
    int getDataSize() const { return m_dataSize; }
    QByteArray getData() const { return m_data; }
    void reset();

    bool loadFromFile(const QString &path);
    bool saveToFile(const QString &path);

private:
    void readHeader(const QVariantList &rgData);
    void readData(const QVariantList &rgData);

    int m_block = 0;
    QDate m_day;
    QDate m_requestedDay;
    int m_dataSize = 0;
    QByteArray m_data;
};
