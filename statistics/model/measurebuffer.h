#pragma once

#include <QMetaType>
#include <QString>

#include <deque>

// One passing vehicle; its direction is the buffer that holds it.
struct MeasureRecord
{
    quint8 category = 0;
    quint8 speed = 0;
    quint32 time = 0; // Unix seconds
};

// The vehicles of one direction in the order they were appended. std::deque stores them in
// fixed-size blocks, so a day of some hundred thousand records grows without moving any.
class MeasureBuffer
{
public:
    explicit MeasureBuffer(int identifier = 0);
    ~MeasureBuffer();

    void append(quint32 time, quint8 speed, quint8 category);
    int size() const { return int(m_records.size()); }
    void clear();

    // Largest time appended since construction or clear, compared as signed 32-bit numbers.
    qint32 getLatestTime() const { return m_latestTime; }

    std::deque<MeasureRecord> getRecords() const { return m_records; }
    const std::deque<MeasureRecord> &records() const { return m_records; }
    void setRecords(const std::deque<MeasureRecord> &records) { m_records = records; }

    // An empty buffer gives a record of zeros and stays as it is.
    MeasureRecord takeFirst();
    MeasureRecord takeLast();

    int getId() const { return m_identifier; }

    // "timestamp;speed;cat" then one line per record in local time, written atomically;
    // false when the file cannot be written (an existing file then stays as it was).
    bool exportCsv(const QByteArray &path) const;

private:
    int m_identifier;
    qint32 m_latestTime = 0;
    std::deque<MeasureRecord> m_records;
};

struct AggregateRecord
{
    qint32 count = 0;
    quint8 category = 0;
    quint8 speed = 0;
    qint32 time = 0; // start of the period, Unix seconds

    // Equal by time, speed and category; the count takes no part.
    bool operator==(const AggregateRecord &other) const;
    // By time, then speed.
    bool operator<(const AggregateRecord &other) const;
};

// Counts its own records per period, speed and category. The key of the last aggregate counted
// is kept as one process-wide text, so only one aggregation runs at a time.
class MeasureAggregator : public MeasureBuffer
{
public:
    explicit MeasureAggregator(int identifier = 0);
    ~MeasureAggregator();

    void clear();
    // Consumes the records into aggregates appended after the existing ones; periods without
    // vehicles between two aggregates get an aggregate of count 0. A period of 0 or less does
    // nothing.
    void aggregate(int period);

    int aggregateCount() const { return int(m_aggregates.size()); }
    void appendAggregate(qint32 time, quint8 speed, quint8 category, qint32 count);
    std::deque<AggregateRecord> getAggregates() const { return m_aggregates; }
    void setAggregates(const std::deque<AggregateRecord> &aggregates) { m_aggregates = aggregates; }
    AggregateRecord takeFirstAggregate();
    AggregateRecord takeLastAggregate();

    // Period start as 8 hexadecimal digits, speed as 2, category as 2.
    static QString key();
    // The key read back; a key that is not 12 characters long gives zeros.
    static MeasureRecord decodeKey();

private:
    std::deque<AggregateRecord> m_aggregates;
};
