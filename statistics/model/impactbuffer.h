#pragma once

#include <QtGlobal>

#include <deque>
#include <string>

// One crossing of a tube of a traffic counter.
struct ImpactRecord
{
    quint8 tube = 0;     // 0 or 1
    qint32 micros = 0;   // microseconds within the second ("ticks" in the CSV files)
    qint32 timestamp = 0; // Unix seconds
};

// The impacts of a counter buffer, appended at the back and taken from either end.
class ImpactBuffer
{
public:
    ImpactBuffer();
    ImpactBuffer(const ImpactBuffer &other);
    ImpactBuffer &operator=(const ImpactBuffer &other);
    ~ImpactBuffer();

    void push(long timestamp, long micros, quint8 tube);
    // An empty buffer gives a record of zeros and stays as it is.
    ImpactRecord takeFirst();
    ImpactRecord takeLast();
    void clear();
    int size() const { return int(m_records.size()); }

    // "timestamp;ticks;tube" then one line per record, first to last: 1 when the whole file
    // was written, 0 when it could not be created or a write failed.
    int exportCsv(const std::string &path) const;
    // Replaces the records with the rows of such a file (columns in any order, spaces and tabs
    // around fields ignored). A file that cannot be opened or a malformed header or row prints
    // the reason on the standard output and gives false; rows read before a bad row stay.
    bool importCsv(const std::string &path);

private:
    std::deque<ImpactRecord> m_records;
};
