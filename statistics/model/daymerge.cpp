#include "daymerge.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr qint64 kSlotSeconds = 300;
constexpr qint64 kHalfHourSeconds = 1800;

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - (a % b < 0 ? 1 : 0);
}

quint64 exactKey(const DayMerge::Row &row)
{
    return (quint64(row.time & 0xFFFFFFFFFFLL) << 17) | (quint64(row.speed & 0xFFFF) << 1) | quint64(row.direction & 1);
}

bool olderRoad(DayMerge::Rule rule)
{
    return rule == DayMerge::Rule::OlderVehicles || rule == DayMerge::Rule::OlderHalfHours;
}

// The latest rows of each direction among `candidates`, as many as the group lacks: the
// group's count over both directions, shared between them as the read splits it and as far
// as the stored rows of each direction allow.
void addLacking(const QList<DayMerge::Row> &fresh, QList<int> candidates[2], const int freshCount[2],
                const int storedCount[2], QList<int> *added)
{
    const int lacking = std::max(0, freshCount[0] + freshCount[1] - storedCount[0] - storedCount[1]);
    int share[2];
    share[0] = std::min(std::max(0, freshCount[0] - storedCount[0]), lacking);
    share[1] = lacking - share[0];
    // Each direction has enough rows for its share; should one not, the other gives the rest.
    for (int direction = 0; direction < 2; ++direction) {
        const int over = share[direction] - int(candidates[direction].size());
        if (over > 0) {
            share[direction] -= over;
            share[1 - direction] += over;
        }
    }
    for (int direction = 0; direction < 2; ++direction) {
        QList<int> &rows = candidates[direction];
        std::stable_sort(rows.begin(), rows.end(), [&fresh](int a, int b) { return fresh.at(a).time < fresh.at(b).time; });
        const int take = std::min(share[direction], int(rows.size()));
        *added += rows.mid(rows.size() - take);
    }
}

} // namespace

DayMerge::DayMerge(Rule rule, qint64 dayStart) : m_rule(rule), m_dayStart(dayStart) {}

quint64 DayMerge::groupOf(const Row &row) const
{
    if (!olderRoad(m_rule))
        return quint64(floorDiv(row.time - m_dayStart, kSlotSeconds) + (1LL << 24));
    const qint64 halfHour = floorDiv(row.time - m_dayStart, kHalfHourSeconds) + (1LL << 24);
    return (quint64(halfHour) << 17) | (quint64(row.speed & 0xFFFF) << 1) | quint64(row.direction & 1);
}

DayMerge::Outcome DayMerge::merge(const QList<StoredRow> &stored, const QList<Row> &fresh) const
{
    QHash<quint64, QList<int>> storedGroups;
    for (int i = 0; i < stored.size(); ++i)
        storedGroups[groupOf(stored.at(i).row)].append(i);
    QHash<quint64, QList<int>> freshGroups;
    for (int i = 0; i < fresh.size(); ++i)
        freshGroups[groupOf(fresh.at(i))].append(i);

    Outcome outcome;
    QList<StoredRow> groupRows;
    for (auto it = freshGroups.cbegin(); it != freshGroups.cend(); ++it) {
        groupRows.clear();
        for (int i : storedGroups.value(it.key()))
            groupRows.append(stored.at(i));
        const bool sameLayout = std::all_of(groupRows.cbegin(), groupRows.cend(),
                                            [](const StoredRow &row) { return row.ofReadLayout; });
        if (sameLayout)
            mergeSameLayout(groupRows, fresh, it.value(), &outcome);
        else
            mergeAcrossLayouts(groupRows, fresh, it.value(), &outcome);
    }
    std::sort(outcome.added.begin(), outcome.added.end());
    std::sort(outcome.replaced.begin(), outcome.replaced.end());
    return outcome;
}

void DayMerge::mergeSameLayout(const QList<StoredRow> &stored, const QList<Row> &fresh, const QList<int> &group,
                               Outcome *outcome) const
{
    if (m_rule == Rule::Vehicles || m_rule == Rule::OlderVehicles) {
        // A vehicle stored already stands for one read again.
        QHash<quint64, int> left;
        for (const StoredRow &row : stored)
            ++left[exactKey(row.row)];
        for (int i : group) {
            int &same = left[exactKey(fresh.at(i))];
            if (same > 0)
                --same;
            else
                outcome->added.append(i);
        }
        return;
    }
    int freshCount[2] = {0, 0};
    int storedCount[2] = {0, 0};
    QList<int> candidates[2];
    for (int i : group) {
        ++freshCount[fresh.at(i).direction & 1];
        candidates[fresh.at(i).direction & 1].append(i);
    }
    for (const StoredRow &row : stored)
        ++storedCount[row.row.direction & 1];
    if (m_rule == Rule::SlotCounts) {
        // The slot's rows of the running period give way when the sign now counts more, or as
        // many at other speeds or in other directions; a slot counted fewer keeps its rows
        // (nothing stored is lost), and so does one some of whose rows no read of this period
        // stored (their speeds cannot be told apart from the sign's).
        QList<const StoredRow *> old;
        for (const StoredRow &row : stored) {
            if (row.replaceable)
                old.append(&row);
        }
        const int freshTotal = freshCount[0] + freshCount[1];
        const int storedTotal = storedCount[0] + storedCount[1];
        const bool mayGiveWay = !old.isEmpty() && freshTotal >= storedTotal
                                && !(freshTotal == storedTotal && storedTotal > old.size());
        if (mayGiveWay) {
            QList<int> oldSpeeds[2];
            QList<int> freshSpeeds[2];
            for (const StoredRow *row : old)
                oldSpeeds[row->row.direction & 1].append(row->row.speed);
            for (int i : group)
                freshSpeeds[fresh.at(i).direction & 1].append(fresh.at(i).speed);
            bool same = freshTotal == old.size();
            for (int direction = 0; same && direction < 2; ++direction) {
                std::sort(oldSpeeds[direction].begin(), oldSpeeds[direction].end());
                std::sort(freshSpeeds[direction].begin(), freshSpeeds[direction].end());
                same = oldSpeeds[direction] == freshSpeeds[direction];
            }
            if (!same) {
                for (const StoredRow *row : old) {
                    outcome->replaced.append(row->id);
                    --storedCount[row->row.direction & 1];
                }
            }
        }
    }
    addLacking(fresh, candidates, freshCount, storedCount, &outcome->added);
}

void DayMerge::mergeAcrossLayouts(const QList<StoredRow> &stored, const QList<Row> &fresh, const QList<int> &group,
                                  Outcome *outcome) const
{
    // A read row that is a stored row itself (same time, speed and direction) stands for it;
    // of the others, the latest are taken for what the group lacks.
    QHash<quint64, int> left;
    int storedCount[2] = {0, 0};
    for (const StoredRow &row : stored) {
        ++left[exactKey(row.row)];
        ++storedCount[row.row.direction & 1];
    }
    int freshCount[2] = {0, 0};
    QList<int> candidates[2];
    for (int i : group) {
        const int direction = fresh.at(i).direction & 1;
        ++freshCount[direction];
        int &same = left[exactKey(fresh.at(i))];
        if (same > 0)
            --same;
        else
            candidates[direction].append(i);
    }
    addLacking(fresh, candidates, freshCount, storedCount, &outcome->added);
}
