/*
 * Works out which rows of a fresh read the stored rows lack. Both lists are counted by group key;
 * fresh rows equal to a stored row are set aside, and what a group still lacks is taken from its
 * remaining fresh rows.
 */
#include "crosslayoutmerge.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr qint64 kSlotSeconds = 300;
constexpr qint64 kHalfHourSeconds = 1800;

quint64 groupKey(const CrossLayoutMerge::Row &row, CrossLayoutMerge::Groups groups, qint64 dayStart)
{
    if (groups == CrossLayoutMerge::Groups::Slots) {
        // Rows 600 to 899 s after the day's start share slot 2. The 2^20 offset keeps the key of a
        // slot before the start from going negative.
        const qint64 slot = (row.time - dayStart) / kSlotSeconds;
        return (quint64(slot + (1 << 20)) << 1) | quint64(row.direction & 1);
    }
    const qint64 halfHour = row.time - row.time % kHalfHourSeconds;
    return (quint64(halfHour) << 10) | (quint64(row.speed & 0x1FF) << 1) | quint64(row.direction & 1);
}

quint64 exactKey(const CrossLayoutMerge::Row &row)
{
    return (quint64(row.time) << 10) | (quint64(row.speed & 0x1FF) << 1) | quint64(row.direction & 1);
}

} // namespace

QList<int> CrossLayoutMerge::missing(const QList<Row> &stored, const QList<Row> &fresh, Groups groups, qint64 dayStart)
{
    QHash<quint64, int> storedInGroup;
    QHash<quint64, int> storedExact;
    for (const Row &row : stored) {
        ++storedInGroup[groupKey(row, groups, dayStart)];
        ++storedExact[exactKey(row)];
    }
    // Per group: the fresh rows that are no stored row, and how many fresh rows it has.
    QHash<quint64, QList<int>> unmatched;
    QHash<quint64, int> freshInGroup;
    for (int i = 0; i < fresh.size(); ++i) {
        const quint64 group = groupKey(fresh.at(i), groups, dayStart);
        ++freshInGroup[group];
        // Each match uses up one stored copy: of two equal fresh rows against one stored row, the
        // second counts as unmatched.
        int &same = storedExact[exactKey(fresh.at(i))];
        if (same > 0)
            --same;
        else
            unmatched[group].append(i);
    }
    QList<int> added;
    for (auto it = unmatched.begin(); it != unmatched.end(); ++it) {
        QList<int> &candidates = it.value();
        // With five fresh rows and three stored, two are lacking, so the two latest candidates go
        // in.
        const int lacking = freshInGroup.value(it.key()) - storedInGroup.value(it.key());
        if (lacking <= 0)
            continue;
        std::stable_sort(candidates.begin(), candidates.end(),
                         [&fresh](int a, int b) { return fresh.at(a).time < fresh.at(b).time; });
        added += candidates.mid(std::max(0, int(candidates.size()) - lacking));
    }
    // The hash yields its groups in no fixed order; sorting restores ascending indices.
    std::sort(added.begin(), added.end());
    return added;
}
