/*
 * Judges, from facts the caller has gathered, whether a sign emptied its memory, going from cheap
 * evidence to costly. The days it held are first checked against what it lists now; only when that
 * shows no loss are stored vehicles compared with the sign's read of a day, oldest day first.
 * Nothing is kept between calls: when a read is needed the verdict names the day, and the caller
 * adds that read to the facts and judges again. Inside the helpers, a ReadDay answer means "cannot
 * tell yet" and lets the next stage run.
 */
#include "memoryemptied.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

using Verdict = MemoryEmptied::Verdict;
using Answer = MemoryEmptied::Answer;
using Why = MemoryEmptied::Why;

Verdict makeVerdict(Answer answer, Why why, const QDate &day = QDate(), const QString &failure = QString())
{
    Verdict verdict;
    verdict.answer = answer;
    verdict.why = why;
    verdict.day = day;
    verdict.failure = failure;
    return verdict;
}

// Local midnight in Unix seconds. Buckets count elapsed seconds from here, not clock time, so a
// 25-hour day simply has 300 five-minute buckets.
qint64 startOfDay(const QDate &day)
{
    return QDateTime(day, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
}

// Rounds towards minus infinity for a positive `b`, where C++ rounds towards zero: -1 by 300 gives
// -1, so a row just before midnight does not fall into the day's first bucket.
qint64 divideDown(qint64 a, qint64 b)
{
    return a / b - (a % b < 0 ? 1 : 0);
}

// What every layout of a road tells apart: a recent sign's slot, an older sign's half-hour.
qint64 secondsOfBucket(bool recent)
{
    return recent ? 300 : 1800;
}

// Must stay in step with secondsOfBucket: judgeDayRead files each group under a single bucket,
// which holds only while a group never spans two.
DayMerge::Rule rulesGroups(bool recent)
{
    return recent ? DayMerge::Rule::SlotCounts : DayMerge::Rule::OlderHalfHours;
}

qint64 bucketOfRow(const DayMerge::Row &row, qint64 start, bool recent)
{
    return divideDown(row.time - start, secondsOfBucket(recent));
}

// The end is exclusive: a row 299 seconds into the day is in bucket 0, which ends at second 300,
// so it has ended for a moment at second 300 but not at 299.
bool groupEndsBefore(const DayMerge::Row &row, qint64 start, bool recent, qint64 moment)
{
    return start + (bucketOfRow(row, start, recent) + 1) * secondsOfBucket(recent) <= moment;
}

bool vehicleEndsBefore(const MemoryEmptied::StoredVehicle &vehicle, qint64 start, bool recent, qint64 moment,
                       bool exactRead)
{
    return exactRead && vehicle.exact ? vehicle.row.time < moment : groupEndsBefore(vehicle.row, start, recent, moment);
}

// Direction takes bit 0, speed bits 1 to 16 and time the 40 bits from 17 to 56, which leaves bit
// 63 free for the mark judgeDayRead adds.
quint64 vehicleKey(const DayMerge::Row &row)
{
    return (quint64(row.time & 0xFFFFFFFFFFLL) << 17) | (quint64(row.speed & 0xFFFF) << 1) | quint64(row.direction & 1);
}

// The days the sign held: those it said it held with a block or a record, and those stored.
QList<QDate> daysHeld(const MemoryEmptied::Facts &facts)
{
    QSet<QDate> days;
    const SignHoldings &before = facts.before;
    if (facts.knowsBefore && before.listsDays) {
        for (auto it = before.days.cbegin(); it != before.days.cend(); ++it) {
            if (it.value() >= 1)
                days.insert(it.key());
        }
    } else if (facts.knowsBefore && before.count >= 1 && before.first.isValid() && before.last.isValid()) {
        for (QDate day = before.first; day <= before.last; day = day.addDays(1))
            days.insert(day);
    }
    for (auto it = facts.stored.cbegin(); it != facts.stored.cend(); ++it) {
        if (!it.value().isEmpty())
            days.insert(it.key());
    }
    // A QSet has no order; sorting makes judgeSummary name the oldest lost day and lets judge take
    // the last entry as the latest day.
    QList<QDate> sorted(days.cbegin(), days.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

bool isStillHeld(const SignHoldings &now, const QDate &day)
{
    if (now.listsDays)
        return now.days.contains(day);
    return now.count >= 1 && now.first.isValid() && now.last.isValid() && now.first <= day && day <= now.last;
}

// The summary and the list alone: a day gone or shrunk. An invalid verdict day with
// Why::ToRead when they cannot tell.
Verdict judgeSummary(const MemoryEmptied::Facts &facts, const QList<QDate> &held)
{
    const SignHoldings &before = facts.before;
    const SignHoldings &now = facts.now;
    for (const QDate &day : held) {
        if (!isStillHeld(now, day))
            return makeVerdict(Answer::Emptied, Why::DayGone, day);
        // Stays 0 when no earlier list is known, so the comparison of blocks cannot fire then and
        // only a stored day now listed with no block counts as shrunk.
        const int blocksBefore = facts.knowsBefore && before.listsDays ? before.days.value(day) : 0;
        const int blocksNow = now.days.value(day);
        const bool storedHere = !facts.stored.value(day).isEmpty();
        if (now.listsDays && (blocksNow < blocksBefore || (storedHere && blocksNow < 1)))
            return makeVerdict(Answer::Emptied, Why::DayShrank, day);
    }
    // With summaries alone on both sides only the totals can be compared: 120 records before and
    // 80 now means emptied. The days held passed the loop above, so the present first day is valid
    // here.
    if (facts.knowsBefore && !before.listsDays && !now.listsDays && before.count >= 1 && now.count < before.count)
        return makeVerdict(Answer::Emptied, Why::DayShrank, now.first);
    return makeVerdict(Answer::ReadDay, Why::ToRead);
}

// One day's groups against the sign's read of it; Why::ToRead when they cannot tell.
Verdict judgeDayRead(const MemoryEmptied::Facts &facts, const QDate &day, const MemoryEmptied::DayRead &read)
{
    const bool recent = facts.recentFirmware;
    const qint64 start = startOfDay(day);
    const DayMerge groups(rulesGroups(recent), start);
    // A group's key, and the same for a vehicle compared alone (bit 63 apart).
    QHash<quint64, int> onSign;
    for (const DayMerge::Row &row : read.rows) {
        ++onSign[groups.groupOf(row)];
        // An exact read is counted under both keys, because stored vehicles without their own time
        // still need the group's count.
        if (read.exact)
            ++onSign[vehicleKey(row) | (quint64(1) << 63)];
    }
    QHash<quint64, int> stored;
    // Several groups can share a bucket, as an older sign's differ by speed and direction within
    // one half-hour. Shrunk groups are therefore gathered by bucket, the unit a refused record can
    // hide.
    QHash<quint64, qint64> bucket;
    QSet<quint64> endedBefore;
    for (const MemoryEmptied::StoredVehicle &vehicle : facts.stored.value(day)) {
        const bool alone = read.exact && vehicle.exact;
        const quint64 key = alone ? vehicleKey(vehicle.row) | (quint64(1) << 63) : groups.groupOf(vehicle.row);
        ++stored[key];
        bucket.insert(key, bucketOfRow(vehicle.row, start, recent));
        if (vehicleEndsBefore(vehicle, start, recent, facts.moment, read.exact))
            endedBefore.insert(key);
    }
    QSet<qint64> shrunk;
    bool keptBefore = false;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        // A key missing from the read counts as 0, so a group that vanished is shrunk too.
        if (onSign.value(it.key()) < it.value())
            shrunk.insert(bucket.value(it.key()));
        else if (endedBefore.contains(it.key()))
            keptBefore = true;
    }
    // Tested before keptBefore, so one intact group cannot outweigh a proven loss. With one
    // refused record, three shrunk groups in the same half-hour prove nothing, while shrunk groups
    // in two half-hours do.
    if (shrunk.size() > read.refused)
        return makeVerdict(Answer::Emptied, Why::GroupShrank, day);
    if (keptBefore)
        return makeVerdict(Answer::Kept, Why::GroupKept, day);
    return makeVerdict(Answer::ReadDay, Why::ToRead);
}

} // namespace

MemoryEmptied::Verdict MemoryEmptied::judge(const Facts &facts)
{
    const QList<QDate> held = daysHeld(facts);
    // Also guards held.constLast() below, which needs a day in the list.
    if (held.isEmpty())
        return makeVerdict(Answer::Emptied, Why::NothingHeld);
    const Verdict summary = judgeSummary(facts, held);
    if (summary.answer != Answer::ReadDay)
        return summary;
    const QList<QDate> telling = daysThatTell(facts);
    if (telling.isEmpty())
        return makeVerdict(Answer::Undecided, Why::NothingBefore, held.constLast());
    // Oldest first; a day that could not be read gives way to the next one.
    Verdict unread;
    for (const QDate &day : telling) {
        // Days are asked for one at a time, so later ones are read only if earlier ones could not
        // decide. A failed read must be entered as well, with `read` false, or the same day would
        // be asked for again.
        if (!facts.reads.contains(day))
            return makeVerdict(Answer::ReadDay, Why::ToRead, day);
        const DayRead &read = facts.reads.value(day);
        if (!read.read) {
            // Only the first obstacle is kept, so the verdict names the oldest day that could not
            // decide.
            if (!unread.day.isValid())
                unread = makeVerdict(Answer::Undecided, Why::DayUnreadable, day, read.failure);
            continue;
        }
        const Verdict compared = judgeDayRead(facts, day, read);
        if (compared.answer != Answer::ReadDay)
            return compared;
        if (!unread.day.isValid())
            unread = makeVerdict(Answer::Undecided, read.refused > 0 ? Why::DayUnreadable : Why::NothingBefore, day,
                               read.failure);
    }
    return unread;
}

qint64 MemoryEmptied::latestStored(const QMap<QDate, QList<StoredVehicle>> &stored)
{
    qint64 latest = 0;
    for (const QList<StoredVehicle> &vehicles : stored) {
        for (const StoredVehicle &vehicle : vehicles)
            latest = std::max(latest, vehicle.row.time);
    }
    return latest;
}

QList<QDate> MemoryEmptied::daysThatTell(const Facts &facts)
{
    // A read that keeps each vehicle's time is taken as possible: one that does not then
    // tells nothing of a day whose only vehicles before the moment share its slot.
    QList<QDate> days;
    for (auto it = facts.stored.cbegin(); it != facts.stored.cend(); ++it) {
        const qint64 start = startOfDay(it.key());
        // An exact vehicle of 10:02 tells for a moment of 10:04 although its slot ends at 10:05.
        // If the read then keeps no times, judgeDayRead falls back on the slot, finds it
        // unfinished, and judge moves to the next day.
        const bool tells = std::any_of(it.value().cbegin(), it.value().cend(), [&](const StoredVehicle &vehicle) {
            return vehicleEndsBefore(vehicle, start, facts.recentFirmware, facts.moment, true);
        });
        if (tells)
            days.append(it.key());
    }
    return days;
}
