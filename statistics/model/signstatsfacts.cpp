/*
 * Copies the figures of the sign's last summary and day list out of the device frame, then answers
 * from that copy alone. listsDays decides whether the days come from the list or are counted out
 * from the first date to the last. The check for unwalked days and the gate's facts both build on
 * walkDays(), so they judge the same days. olderSignRows() stands apart: it reads the frame's
 * records directly and uses none of the figures.
 */
#include "signstatsfacts.h"

#include "moderec.h"
#include "statsdayrecs.h"
#include "statsrecording.h"
#include "statssummaryrecs.h"

#include "protocol/qorvframe.h"

#include <algorithm>
#include <iterator>

SignStatsFacts SignStatsFacts::read(const QorvFrame &frame)
{
    Figures figures;
    figures.listsDays = frame.isV5Firmware();
    if (figures.listsDays) {
        figures.days = frame.statsListRecord()->getDayMap();
        figures.listCount = frame.statsListRecord()->getDayCount();
    } else {
        // For an older sign `days` stays empty and listCount stays -1.
        figures.rangeAdjusted = frame.statsInfRecord()->isEndAdjusted();
    }
    figures.summaryCount = frame.getStatisticsCount();
    figures.first = frame.getStatisticsStartDate();
    figures.last = frame.getStatisticsEndDate();
    figures.layout = StatsRecording::recordingLayout(frame);
    return SignStatsFacts(figures);
}

SignHoldings SignStatsFacts::holdings() const
{
    SignHoldings held;
    held.listsDays = m_figures.listsDays;
    if (held.listsDays) {
        held.days = m_figures.days;
    } else {
        held.first = m_figures.first;
        held.last = m_figures.last;
        held.count = m_figures.summaryCount;
    }
    return held;
}

bool SignStatsFacts::holdsStatistics() const
{
    if (m_figures.summaryCount >= 1)
        return true;
    for (int blocks : m_figures.days) {
        if (blocks >= 1)
            return true;
    }
    return false;
}

QList<QDate> SignStatsFacts::walkDays() const
{
    if (m_figures.listsDays)
        return m_figures.days.keys();
    QList<QDate> days;
    const int count = walkDayCount();
    for (int i = 0; i < count; ++i)
        days.append(m_figures.first.addDays(i));
    return days;
}

int SignStatsFacts::walkDayCount() const
{
    if (m_figures.listsDays)
        return m_figures.days.size();
    const QDate &first = m_figures.first;
    const QDate &last = m_figures.last;
    // Both ends count: from the 1st to the 3rd is 2 days apart, so 3 days. An invalid or reversed
    // range gives 0, which leaves walkDays() empty as well.
    return first.isValid() && last.isValid() && first <= last ? int(first.daysTo(last)) + 1 : 0;
}

int SignStatsFacts::walkDayPosition(const QDate &day) const
{
    if (!m_figures.listsDays)
        return int(m_figures.first.daysTo(day)) + 1;
    // Counts the listed days up to and including `day`. With the 3rd, 5th and 9th listed, the 5th
    // gives 2, the unlisted 6th also gives 2, and the 1st gives 0.
    return int(std::distance(m_figures.days.constBegin(), m_figures.days.upperBound(day)));
}

bool SignStatsFacts::holdsUnwalkedDays(const StatsDayWalk &walk) const
{
    for (const QDate &day : walkDays()) {
        if (!walk.walkedDays.contains(day))
            return true;
    }
    return false;
}

EraseGate::Facts SignStatsFacts::gateFacts(const StatsDayWalk &walk) const
{
    EraseGate::Facts facts;
    facts.listedDays = walkDays();
    for (const QDate &day : walk.walkedDays) {
        // A day with a shortfall still counts in daysWalked below, but not as stored whole.
        if (!walk.shortfalls.contains(day))
            facts.storedWhole.insert(day);
    }
    if (m_figures.listsDays) {
        facts.listCount = m_figures.listCount;
        facts.summaryDaysStored = m_figures.summaryCount;
        facts.daysWalked = walk.walkedDays.size();
    } else {
        facts.daysUnknown = m_figures.rangeAdjusted;
    }
    return facts;
}

LayoutChange::Facts SignStatsFacts::layoutFacts() const
{
    LayoutChange::Facts facts;
    facts.signLayout = m_figures.layout;
    return facts;
}

QList<DayMerge::Row> SignStatsFacts::olderSignRows(const QorvFrame &frame, qint64 *highest)
{
    const bool twoWay = frame.getStatisticsDirectionMode() == 1;
    const bool convert = frame.modeRecord()->getUnit() == 1 && frame.isLegacyMilesDevice();
    const QMultiMap<qint64, quint16> records = frame.getStatisticsRecords();
    QList<DayMerge::Row> rows;
    rows.reserve(records.size());
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        quint16 speed = it.value();
        int direction = 0;
        // In a two-way recording 0x132 (306) is a speed of 50 in the second direction: 306 - 256.
        // In any other recording the value is kept as it came.
        if (twoWay && (speed & 0x100)) {
            speed -= 0x100;
            direction = 1;
            if (convert)
                speed = QorvFrame::convertSpeed(speed, 1);
        }
        // The value is only ever raised, so a caller can carry one variable through the reads of
        // several days.
        if (highest)
            *highest = std::max(*highest, it.key());
        rows.append({it.key(), int(speed), direction});
    }
    return rows;
}
