// Whether the sign emptied its memory since what was stored: one rule for an erase no answer
// confirmed and for a change of layout, on both firmware roads.
#include "statistics/model/memoryemptied.h"

#include "signholdingstest.h"
#include "testmain.h"

#include <QDateTime>

// Runs MemoryEmptied::judge over a table of cases and compares the answer, the reason and the day
// it names. Small builders turn day offsets and clock times into Facts: what the sign held before,
// what it lists now, the rows stored, the moment, and what reading a day gave. judge_data fills
// the table, often changing one Facts step by step, so a row can depend on the lines above it in
// its block. Qt Test then calls the judge slot once per row. The metatype declarations let these
// types travel through the table's columns.
Q_DECLARE_METATYPE(MemoryEmptied::Facts)
Q_DECLARE_METATYPE(MemoryEmptied::Answer)
Q_DECLARE_METATYPE(MemoryEmptied::Why)

namespace {

using Answer = MemoryEmptied::Answer;
using Why = MemoryEmptied::Why;
using Rows = QList<DayMerge::Row>;
using Stored = QList<MemoryEmptied::StoredVehicle>;

// The request's day, or the day of the change of layout.
const QDate Day(2026, 12, 15);

// Local time in whole seconds. The text needs two digits in each field, as "09:00:00", or the
// parse yields an invalid time.
qint64 at(int dayOffset, const char *time)
{
    return QDateTime(Day.addDays(dayOffset), QTime::fromString(QLatin1String(time), QStringLiteral("hh:mm:ss")))
        .toSecsSinceEpoch();
}

// Vehicles at a time of a day, at one speed and direction.
Rows vehicles(int dayOffset, const char *time, int count, int speed = 50, int direction = 0)
{
    Rows rows;
    for (int i = 0; i < count; ++i)
        rows.append({at(dayOffset, time), speed, direction});
    return rows;
}

// Rows as stored: in a layout of slots or half-hours, or (`exact`) one that keeps each
// vehicle's time.
Stored stored(const Rows &rows, bool exact = false)
{
    Stored vehicles;
    for (const DayMerge::Row &row : rows)
        vehicles.append({row, exact});
    return vehicles;
}

// Each pair is an offset from Day and that day's number of blocks: {{-1, 3}, {0, 2}} is three
// blocks the day before and two on Day.
SignHoldings listed(const QList<QPair<int, int>> &days)
{
    return listedFrom(Day, days);
}

// One count stands for the whole range, so unlike a list it gives no figure for a single day.
SignHoldings range(int first, int last, int count)
{
    return rangeFrom(Day, first, last, count);
}

// A refused count above zero makes this a read in part: a group that looks short may then be short
// only because its record was refused.
MemoryEmptied::DayRead readOf(const Rows &rows, int refused = 0, bool exact = false)
{
    MemoryEmptied::DayRead read;
    read.read = true;
    read.rows = rows;
    read.refused = refused;
    read.exact = exact;
    return read;
}

// A read that was tried and failed. It differs from having no entry in reads, which makes the
// verdict ask for that day.
MemoryEmptied::DayRead unread()
{
    MemoryEmptied::DayRead read;
    read.failure = QStringLiteral("refused");
    return read;
}

// An erase requested at `moment` (day 0), the sign holding `before` then.
MemoryEmptied::Facts erase(bool recent, const SignHoldings &before, const SignHoldings &now, const char *moment)
{
    MemoryEmptied::Facts facts;
    facts.recentFirmware = recent;
    facts.before = before;
    // Set here and not in layout(), where no earlier holdings are given and the stored rows have
    // to stand in for them.
    facts.knowsBefore = true;
    facts.now = now;
    facts.moment = at(0, moment);
    return facts;
}

// A change of layout seen after the rows stored: the moment is the latest of them.
MemoryEmptied::Facts layout(bool recent, const SignHoldings &now, const QMap<QDate, Rows> &rows)
{
    MemoryEmptied::Facts facts;
    facts.recentFirmware = recent;
    facts.now = now;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        facts.stored.insert(it.key(), stored(it.value()));
    // Taken from facts.stored, so the loop above must have filled it. With rows at 08:00 and 08:20
    // the moment is 08:20, which leaves the 08:20 slot holding the moment and only the 08:00 slot
    // ended before it.
    facts.moment = MemoryEmptied::latestStored(facts.stored);
    return facts;
}

} // namespace

class TestMemoryEmptied : public QObject
{
    Q_OBJECT

private slots:
    void judge_data();
    void judge();
};

void TestMemoryEmptied::judge_data()
{
    QTest::addColumn<MemoryEmptied::Facts>("facts");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<Why>("why");
    // The day is kept as an offset so that a row reads against the offsets given to the builders;
    // judge() turns it back into a date.
    QTest::addColumn<int>("day"); // offset from Day; 99: none

    // What the summary and list tell alone.
    {
        MemoryEmptied::Facts f = erase(true, listed({{0, 2}, {1, 1}}), listed({{1, 1}}), "09:00:00");
        QTest::newRow("listed: the request's day gone, a later day kept") << f << Answer::Emptied << Why::DayGone << 0;
    }
    {
        MemoryEmptied::Facts f = erase(true, listed({{-1, 3}, {0, 2}}), listed({{-1, 3}, {0, 1}}), "09:00:00");
        QTest::newRow("listed: the running day with fewer blocks") << f << Answer::Emptied << Why::DayShrank << 0;
    }
    {
        // The total rises from 40 to 45, yet day -2 has left the range: a lost day tells even when
        // the count has grown.
        MemoryEmptied::Facts f = erase(false, range(-2, 0, 40), range(-1, 0, 45), "09:00:00");
        QTest::newRow("range: a day held no longer in the range") << f << Answer::Emptied << Why::DayGone << -2;
    }
    {
        MemoryEmptied::Facts f = erase(false, range(0, 0, 20), range(0, 0, 3), "09:00:00");
        QTest::newRow("range: fewer records") << f << Answer::Emptied << Why::DayShrank << 0;
    }
    {
        MemoryEmptied::Facts f = erase(true, listed({}), listed({{0, 1}}), "09:00:00");
        QTest::newRow("held nothing, stored nothing") << f << Answer::Emptied << Why::NothingHeld << 99;
    }
    // The summary and list cannot tell: the oldest stored day that can is read first.
    {
        // Neither day has fewer blocks than before (1 and 1, then 1 and 2), so nothing is settled
        // without reading a day.
        MemoryEmptied::Facts f = erase(true, listed({{-1, 1}, {0, 1}}), listed({{-1, 1}, {0, 2}}), "09:00:00");
        f.stored[Day.addDays(-1)] = stored(vehicles(-1, "10:00:00", 3));
        f.stored[Day] = stored(vehicles(0, "08:00:00", 2));
        QTest::newRow("as many blocks: the oldest stored day is read") << f << Answer::ReadDay << Why::ToRead << -1;
        // The row above took its own copy of f, so f can be changed for the next one. 10:00 and
        // 10:02 share a slot: 3 were stored there and 1 is read, so the slot shrank.
        f.reads[Day.addDays(-1)] = readOf(vehicles(-1, "10:02:00", 1));
        QTest::newRow("a past day refilled by a reset clock") << f << Answer::Emptied << Why::GroupShrank << -1;
        f.reads[Day.addDays(-1)] = readOf(vehicles(-1, "10:02:00", 3) + vehicles(-1, "12:00:00", 1));
        QTest::newRow("a past day still holding what was stored") << f << Answer::Kept << Why::GroupKept << -1;
        // A failed read does not end the search: day 0 has rows stored before the moment too, so
        // it is asked for next.
        f.reads[Day.addDays(-1)] = unread();
        QTest::newRow("the oldest day unreadable: the next is read") << f << Answer::ReadDay << Why::ToRead << 0;
        f.reads[Day] = readOf(vehicles(0, "08:01:00", 2) + vehicles(0, "08:59:00", 4));
        QTest::newRow("the next day tells") << f << Answer::Kept << Why::GroupKept << 0;
        // With both days unreadable the verdict names the oldest one, -1, not the last one tried.
        f.reads[Day] = unread();
        QTest::newRow("no day that could tell was read") << f << Answer::Undecided << Why::DayUnreadable << -1;
    }
    // A recent sign answering a bare "OK": the running day only, counted as much again since.
    {
        MemoryEmptied::Facts f = erase(true, listed({{0, 1}}), listed({{0, 1}}), "09:00:00");
        f.stored[Day] = stored(vehicles(0, "08:00:00", 2) + vehicles(0, "08:30:00", 1, 60, 1));
        // The day now holds 5 vehicles against 3 stored, but the slots of 08:00 and 08:30 are
        // empty. Comparing totals would miss the erase; comparing slot by slot finds it.
        f.reads[Day] = readOf(vehicles(0, "09:01:00", 3) + vehicles(0, "09:06:00", 2, 60, 1));
        QTest::newRow("the running day counted as much again after the erase")
            << f << Answer::Emptied << Why::GroupShrank << 0;
        // Two vehicles were stored in the 08:00 slot at speed 50, direction 0. The read gives one
        // at 50 and one at 55 in the other direction: still 2, so on a recent sign speed and
        // direction do not count in the comparison.
        f.reads[Day] = readOf(vehicles(0, "08:04:00", 1) + vehicles(0, "08:00:00", 1, 55, 1)
                              + vehicles(0, "08:34:00", 1, 60, 1));
        QTest::newRow("a slot's vehicles split otherwise between the directions")
            << f << Answer::Kept << Why::GroupKept << 0;
    }
    // A read in part decides by the groups it read whole.
    {
        MemoryEmptied::Facts f = erase(true, listed({{0, 1}}), listed({{0, 1}}), "09:00:00");
        f.stored[Day] = stored(vehicles(0, "08:00:00", 1) + vehicles(0, "08:10:00", 1) + vehicles(0, "08:20:00", 1));
        // Three slots shrank and one record was refused. One refusal can account for only one of
        // them, so the loss is real.
        f.reads[Day] = readOf(vehicles(0, "09:02:00", 2), 1);
        QTest::newRow("in part: more slots shrunk than records refused")
            << f << Answer::Emptied << Why::GroupShrank << 0;
        f.reads[Day] = readOf(vehicles(0, "08:10:00", 1) + vehicles(0, "08:20:00", 1), 1);
        QTest::newRow("in part: a slot read with what was stored") << f << Answer::Kept << Why::GroupKept << 0;
        // Three refusals could account for all three shrunk slots, so the read proves neither a
        // loss nor a memory kept.
        f.reads[Day] = readOf(vehicles(0, "09:02:00", 2), 3);
        QTest::newRow("in part: as many records refused as slots shrunk")
            << f << Answer::Undecided << Why::DayUnreadable << 0;
    }
    // A slot or half-hour that holds the moment decides nothing.
    {
        MemoryEmptied::Facts f = erase(true, listed({{0, 1}}), listed({{0, 1}}), "09:02:00");
        f.stored[Day] = stored(vehicles(0, "09:00:30", 2));
        QTest::newRow("a slot holding the stamp: nothing stored before the moment")
            << f << Answer::Undecided << Why::NothingBefore << 0;
        f.stored[Day] += stored(vehicles(0, "08:56:00", 1));
        // The 08:56 slot still matches, but the slot of the moment had 2 stored and now gives 1.
        // Such a slot cannot show that the memory was kept, since vehicles may have been counted
        // after the moment, yet having fewer does show a loss.
        f.reads[Day] = readOf(vehicles(0, "08:56:00", 1) + vehicles(0, "09:00:30", 1));
        QTest::newRow("a slot holding the stamp with fewer: the sign emptied")
            << f << Answer::Emptied << Why::GroupShrank << 0;
        // The slot of the moment has its 2 again, which may be new vehicles, so the verdict rests
        // on the 08:56 slot, ended before 09:02.
        f.reads[Day] = readOf(vehicles(0, "08:56:00", 1) + vehicles(0, "09:01:00", 2));
        QTest::newRow("a slot ended at the stamp holding what was stored") << f << Answer::Kept << Why::GroupKept << 0;
    }
    // Layouts that keep each vehicle's time compare each vehicle alone: in the slot of the
    // stamp too.
    {
        MemoryEmptied::Facts f = erase(true, listed({{0, 1}}), listed({{0, 1}}), "09:02:00");
        f.stored[Day] = stored(vehicles(0, "09:00:10", 2), true);
        f.reads[Day] = readOf(vehicles(0, "09:00:10", 2) + vehicles(0, "09:01:40", 1), 0, true);
        QTest::newRow("detailed: vehicles before the stamp still held") << f << Answer::Kept << Why::GroupKept << 0;
        // Three vehicles in the slot against two stored would pass by count. Compared by time,
        // neither of those from 09:00:10 is there.
        f.reads[Day] = readOf(vehicles(0, "09:01:40", 3), 0, true);
        QTest::newRow("detailed: as many in the stamp's slot, none of those stored")
            << f << Answer::Emptied << Why::GroupShrank << 0;
        // Comparing by time takes exact times on both sides. This read is condensed, so the
        // comparison falls back to slots, and the only one holds the moment.
        f.reads[Day] = readOf(vehicles(0, "09:01:40", 3));
        QTest::newRow("detailed rows, a condensed read: the stamp's slot tells nothing")
            << f << Answer::Undecided << Why::NothingBefore << 0;
        f.stored[Day] = stored(vehicles(0, "09:02:00", 2), true);
        // Without reads the expected answer is still Undecided and not ReadDay: a vehicle stored
        // at the moment itself is not before it, so reading the day would not help.
        f.reads.clear();
        QTest::newRow("detailed: stored at the stamp's second") << f << Answer::Undecided << Why::NothingBefore << 0;
    }
    // Older signs: half-hour, speed and direction.
    {
        MemoryEmptied::Facts f = erase(false, range(0, 0, 3), range(0, 0, 3), "09:10:00");
        f.stored[Day] = stored(vehicles(0, "08:00:00", 2, 50, 0) + vehicles(0, "08:40:00", 1, 60, 1));
        QTest::newRow("older: as many records, the day read") << f << Answer::ReadDay << Why::ToRead << 0;
        // The same speeds, directions and numbers as stored, but in the 09:00 half-hour: the
        // groups of 08:00 and 08:30 are both empty.
        f.reads[Day] = readOf(vehicles(0, "09:12:00", 2, 50, 0) + vehicles(0, "09:14:00", 1, 60, 1));
        QTest::newRow("older: erased, then as many counted") << f << Answer::Emptied << Why::GroupShrank << 0;
        f.reads[Day] = readOf(vehicles(0, "08:10:00", 2, 50, 0) + vehicles(0, "08:40:00", 1, 60, 1)
                              + vehicles(0, "09:12:00", 1));
        QTest::newRow("older: kept and grown") << f << Answer::Kept << Why::GroupKept << 0;
        // Speed is part of the group here, unlike in the slots of a recent sign: two vehicles at
        // 51 do not stand for the two stored at 50.
        f.reads[Day] = readOf(vehicles(0, "08:10:00", 2, 51, 0) + vehicles(0, "08:40:00", 1, 60, 1));
        QTest::newRow("older: a half-hour's speed no longer held") << f << Answer::Emptied << Why::GroupShrank << 0;
        f.reads[Day] = readOf(vehicles(0, "09:12:00", 1, 70), 2);
        QTest::newRow("older: in part, a refused record for each group shrunk")
            << f << Answer::Undecided << Why::DayUnreadable << 0;
    }
    // A change of layout: the stored days stand for what the sign held.
    {
        QMap<QDate, Rows> stored;
        stored[Day.addDays(-1)] = vehicles(-1, "10:00:00", 2);
        stored[Day] = vehicles(0, "08:00:00", 1) + vehicles(0, "08:20:00", 1);
        QTest::newRow("layout: a stored day no longer listed")
            << layout(true, listed({{0, 3}}), stored) << Answer::Emptied << Why::DayGone << -1;
        QTest::newRow("layout: a stored day listed with no block")
            << layout(true, listed({{-1, 0}, {0, 3}}), stored) << Answer::Emptied << Why::DayShrank << -1;
        // Day -1 has a block and day 0 has three, so the list shows no loss. The read of the older
        // day then settles it, and day 0 is never asked for.
        MemoryEmptied::Facts f = layout(true, listed({{-1, 1}, {0, 3}}), stored);
        f.reads[Day.addDays(-1)] = readOf(vehicles(-1, "10:00:00", 2));
        QTest::newRow("layout: the stored days kept") << f << Answer::Kept << Why::GroupKept << -1;
    }
    {
        QMap<QDate, Rows> stored;
        stored[Day] = vehicles(0, "08:00:00", 1) + vehicles(0, "08:20:00", 1);
        MemoryEmptied::Facts f = layout(true, listed({{0, 1}}), stored);
        // The moment is 08:20, the last stored row. The 08:00 slot ended before it and is now
        // empty, which tells although the day is listed again.
        f.reads[Day] = readOf(vehicles(0, "08:30:00", 1));
        QTest::newRow("layout: only the running day stored, listed again after emptying")
            << f << Answer::Emptied << Why::GroupShrank << 0;
        QMap<QDate, Rows> one;
        one[Day] = vehicles(0, "08:20:00", 2);
        QTest::newRow("layout: every stored row in the slot of the last one")
            << layout(true, listed({{0, 1}}), one) << Answer::Undecided << Why::NothingBefore << 0;
        // With no stored rows there is no day to name, hence 99.
        QTest::newRow("layout: nothing stored since the last erase")
            << layout(true, listed({{0, 1}}), {}) << Answer::Emptied << Why::NothingHeld << 99;
    }
    {
        QMap<QDate, Rows> stored;
        stored[Day] = vehicles(0, "07:10:00", 2, 40, 1) + vehicles(0, "08:20:00", 1);
        QTest::newRow("layout, older: the range now begins later")
            << layout(false, range(1, 1, 4), stored) << Answer::Emptied << Why::DayGone << 0;
        MemoryEmptied::Facts f = layout(false, range(0, 0, 4), stored);
        // The moment, 08:20, lies in the 08:00 half-hour, so the 07:00 one decides: its 2 vehicles
        // at speed 40, direction 1 are still there at 07:20.
        f.reads[Day] = readOf(vehicles(0, "07:20:00", 2, 40, 1) + vehicles(0, "08:20:00", 2));
        QTest::newRow("layout, older: kept") << f << Answer::Kept << Why::GroupKept << 0;
        f.reads[Day] = readOf(vehicles(0, "08:30:00", 3));
        QTest::newRow("layout, older: emptied, counted again") << f << Answer::Emptied << Why::GroupShrank << 0;
    }
}

void TestMemoryEmptied::judge()
{
    QFETCH(MemoryEmptied::Facts, facts);
    QFETCH(Answer, answer);
    QFETCH(Why, why);
    QFETCH(int, day);
    const MemoryEmptied::Verdict verdict = MemoryEmptied::judge(facts);
    QCOMPARE(int(verdict.answer), int(answer));
    QCOMPARE(int(verdict.why), int(why));
    // 99 marks a verdict without a day, whose day field is then left unchecked.
    if (day != 99)
        QCOMPARE(verdict.day, Day.addDays(day));
}

VYR_TEST_CORE_MAIN(TestMemoryEmptied)
#include "tst_memoryemptied.moc"
