#pragma once

#include <QList>
#include <QtGlobal>

// What a fresh read of a day stores, given the rows stored of that day in the period of the
// sign's recording it is compared with: the read's rows to add, and the stored rows they
// replace. One rule for both firmware roads, decided group by group, never for the whole day.
//
// A group is what every layout of a road tells apart: a recent sign's five-minute slot, over
// both directions (a condensed record carries its split only as a whole incoming percentage,
// so a slot's directions may come back otherwise than they were stored), and an older sign's
// half-hour, speed and direction (its records carry their direction exactly). A group whose
// stored rows all came in the read's layout is merged by that layout's own rule; a group
// holding a row of another layout, or of no known layout, is counted: it gets what it lacks,
// and none of its rows is removed, since a stored row never gives way to a coarser one.
class DayMerge
{
public:
    // The read's layout, which says its own rule and its road's groups.
    enum class Rule {
        // Recent detailed ("D"): vehicle by vehicle, by time, speed and direction, so that
        // vehicles sharing a second are neither lost nor doubled.
        Vehicles,
        // Recent condensed ("C"): a slot's count over both directions. Its rows carry its mean
        // speed, which changes as the slot fills: a slot of the running period that the sign
        // now counts otherwise gives way to the sign's slot.
        SlotCounts,
        // Older per-vehicle storage ("SECOND"): vehicle by vehicle, as Vehicles.
        OlderVehicles,
        // Older half-hour storage ("30MNTE"): the count of each half-hour, speed and
        // direction, whose rows are spread over the half-hour and move as it grows.
        OlderHalfHours,
    };

    struct Row
    {
        qint64 time; // Unix seconds
        int speed;
        int direction; // 0 in, 1 out
    };
    struct StoredRow
    {
        qint64 id;
        Row row;
        // Stored in the read's layout.
        bool ofReadLayout = true;
        // Stored by a read of the sign's running period, the one the fresh read is of: the
        // rows of a condensed slot that may give way to the sign's slot.
        bool replaceable = false;
    };
    struct Outcome
    {
        QList<int> added;       // indices in the read's rows, ascending
        QList<qint64> replaced; // ids of the stored rows that go, ascending
    };

    DayMerge(Rule rule, qint64 dayStart);

    Outcome merge(const QList<StoredRow> &stored, const QList<Row> &fresh) const;

    // The key of the group a row belongs to.
    quint64 groupOf(const Row &row) const;

private:
    void mergeSameLayout(const QList<StoredRow> &stored, const QList<Row> &fresh, const QList<int> &group,
                         Outcome *outcome) const;
    void mergeAcrossLayouts(const QList<StoredRow> &stored, const QList<Row> &fresh, const QList<int> &group,
                            Outcome *outcome) const;

    Rule m_rule;
    qint64 m_dayStart;
};
