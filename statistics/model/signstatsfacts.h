#pragma once
// What the sign said of its statistics at the last read of its summary and day list, and
// what the erase gate, the settle of an unconfirmed erase and the layout's verdict learn
// from it. The exchanges that ask the sign live with the window; this class only reads the
// device model's records once they are in, and gives the facts the rules judge.

#include "daymerge.h"
#include "erasegate.h"
#include "layoutchange.h"
#include "signholdings.h"
#include "statsdaywalk.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

class QorvFrame;

class SignStatsFacts
{
public:
    // The sign's own figures, as it gave them. A figure it did not give is -1.
    struct Figures
    {
        // Recent firmware lists its days with their block counts; an older sign gives the
        // range of its days and a record count instead.
        bool listsDays = false;
        QMap<QDate, int> days; // listed days and their blocks (a listed day may hold none)
        int listCount = -1;    // the count the list gives of itself
        // The summary's count: days stored (recent firmware) or records (older firmware).
        int summaryCount = 0;
        // The first and last day the summary (older) or the list (recent, days with blocks
        // from 2000 on) names; invalid when none.
        QDate first;
        QDate last;
        bool rangeAdjusted = false; // older: the summary gave its last day before its first
        QString layout;             // the layout of its day buffers, in its own words
    };

    SignStatsFacts() = default;
    explicit SignStatsFacts(const Figures &figures) : m_figures(figures) {}
    // What the device model holds of the sign's last summary, day list or range, and layout.
    static SignStatsFacts read(const QorvFrame &frame);

    const Figures &figures() const { return m_figures; }

    // What the sign holds, as an erase that went out unconfirmed keeps it.
    SignHoldings holdings() const;
    // Whether the sign holds any statistics: its summary counts some, or (recent firmware)
    // its list names a day with blocks, which a summary may leave out (the running day).
    bool holdsStatistics() const;

    // The days a walk goes through: the listed ones (those with no block included: the
    // running day may be one), or every day of an older sign's range, in day order.
    QList<QDate> walkDays() const;
    int walkDayCount() const;
    // Where a day lies among them, from 1.
    int walkDayPosition(const QDate &day) const;
    // Days held now that the walk has not gone through (one begun meanwhile).
    bool holdsUnwalkedDays(const StatsDayWalk &walk) const;

    // The gate's facts of the sign and of its walk. What only the sign's database knows
    // (an erase waiting to be settled) is the caller's to add.
    EraseGate::Facts gateFacts(const StatsDayWalk &walk) const;

    // The sign's side of the layout's verdict; the stored layout is the database's to add.
    LayoutChange::Facts layoutFacts() const;

    // An older sign's records of the day read last, in time order: in a two-way recording
    // bit 8 marks the second direction, whose speeds a legacy mph sign counts in km/h. The
    // latest record time, from `highest` on, goes back in it when given.
    static QList<DayMerge::Row> olderSignRows(const QorvFrame &frame, qint64 *highest = nullptr);

private:
    Figures m_figures;
};
