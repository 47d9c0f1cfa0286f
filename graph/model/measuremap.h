#pragma once

#include "intervalrecord.h"

#include <algorithm>
#include <vector>

namespace vyrgraph {

// Time-ordered multimap of vehicle measures (Unix seconds -> speed and direction), kept
// as one sorted array: a year of a busy road is millions of entries, and the measures
// arrive in time order, so appending is the common case. Equal times iterate as a
// QMultiMap does: the latest inserted first.
class MeasureMap
{
public:
    // Eight bytes a measure, half of a plain time and RawMeasure pair: a year of a busy road
    // takes 24 MB instead of 48. The time keeps 40 bits (any date of the millennia either
    // side of 1970); a speed outside -32,768..32,767 or a direction code outside -128..127,
    // which no sign records, is held at the nearest bound.
    struct CompactMeasure
    {
        qint16 speed;
        qint8 direction;
    } __attribute__((packed));
    struct Entry
    {
        Entry(qint64 at, const RawMeasure &raw)
            : time(at)
            , measure{qint16(qBound(-32768, raw.speed, 32767)), qint8(qBound(-128, raw.direction, 127))}
        {
        }
        qint64 time : 40;
        CompactMeasure measure;
    } __attribute__((packed));
    static_assert(sizeof(Entry) == 8, "a measure takes eight bytes");
    using const_iterator = std::vector<Entry>::const_iterator;

    void insert(qint64 time, const RawMeasure &measure)
    {
        if (m_entries.empty() || m_entries.back().time < time) {
            m_entries.emplace_back(time, measure);
            return;
        }
        m_entries.insert(insertionPoint(time), Entry(time, measure));
    }

    void clear() { m_entries.clear(); }
    void reserve(std::size_t count) { m_entries.reserve(count); }
    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }

    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    // First entry not before time / first entry after time.
    const_iterator lowerBound(qint64 time) const
    {
        return std::lower_bound(m_entries.begin(), m_entries.end(), time,
                                [](const Entry &entry, qint64 t) { return entry.time < t; });
    }
    const_iterator upperBound(qint64 time) const
    {
        return std::upper_bound(m_entries.begin(), m_entries.end(), time,
                                [](qint64 t, const Entry &entry) { return t < entry.time; });
    }

private:
    std::vector<Entry>::iterator insertionPoint(qint64 time)
    {
        return std::lower_bound(m_entries.begin(), m_entries.end(), time,
                                [](const Entry &entry, qint64 t) { return entry.time < t; });
    }

    std::vector<Entry> m_entries;
};

} // namespace vyrgraph
