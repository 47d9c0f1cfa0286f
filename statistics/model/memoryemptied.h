#pragma once

#include "daymerge.h"
#include "signholdings.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

// Whether the sign emptied its statistics memory since what the program stored of it: the
// one question an erase that no answer confirmed and a change of the sign's recording layout
// both ask, for both firmware roads, answered from what the sign holds.
//
// The sign never drops a day nor loses a vehicle but by emptying its memory, and once it has
// emptied it holds nothing it recorded before. So:
// - a day it held (as it said at the moment in question, or as stored since the last erase)
//   that it no longer lists, or no longer has in its range, or lists with fewer blocks, or
//   an older sign counting fewer records than it did: emptied;
// - otherwise the groups stored of a day (a recent sign's five-minute slots over both
//   directions, an older sign's half-hour, speed and direction: what every layout tells
//   apart; each vehicle alone where both the stored rows and the read keep each vehicle's
//   time) are compared with the same groups of the sign's read of that day: a group the
//   sign holds fewer of than were stored: emptied; none fewer, and one that ended before the
//   moment still holds at least what was stored: kept. A group that holds the moment decides
//   nothing for kept (an emptied sign may have counted as much again in it since). The
//   oldest stored day the sign still lists is read first;
// - a read in part decides by the groups it read whole: each record the read refused hides
//   at most one slot (or half-hour), so shrunk groups in more of them than the read refused
//   still show an emptied sign, and a group holding at least what was stored is one;
// - when nothing stored ended before the moment, or no day that could tell was read, the
//   rule cannot decide, and says which day and why.
class MemoryEmptied
{
public:
    enum class Answer {
        Emptied,
        Kept,
        ReadDay,   // the sign's read of `day` is needed to go on
        Undecided, // `why` and `day` say what could not be compared
    };
    enum class Why {
        NothingHeld,   // the sign held nothing the program stored: neither answer loses anything
        DayGone,       // `day` held before is no longer on the sign
        DayShrank,     // `day` has fewer blocks (an older sign: its summary fewer records)
        GroupShrank,   // a group of `day` holds fewer vehicles than were stored
        GroupKept,     // a group of `day` that ended before the moment holds what was stored
        NothingBefore, // nothing stored ended before the moment
        DayUnreadable, // `day`, which could tell, could not be read: `failure`
        ToRead,        // `day` is to be read
    };

    // The sign's read of one day.
    struct DayRead
    {
        bool read = false; // false: the read failed, `failure` says why
        QString failure;
        QList<DayMerge::Row> rows;
        int refused = 0;    // records the parser refused: the read is in part
        bool exact = false; // in a layout that keeps each vehicle's own time
    };

    // A vehicle stored; `exact` when stored in a layout that keeps each vehicle's own time: a
    // read in such a layout compares it alone, by its time, speed and direction, and it ended
    // before the moment when its time is before it.
    struct StoredVehicle
    {
        DayMerge::Row row;
        bool exact = false;
    };

    struct Facts
    {
        // What the sign held at the moment in question (an erase request's note); none for a
        // change of layout, whose stored days stand for it.
        SignHoldings before;
        bool knowsBefore = false;
        // What it holds now, as its summary and day list say.
        SignHoldings now;
        // The moment in question by the sign's clock, Unix seconds.
        qint64 moment = 0;
        bool recentFirmware = true;
        // Rows stored since the program last erased the sign, by the day of their buffer.
        QMap<QDate, QList<StoredVehicle>> stored;
        // The sign's reads of days, as the rule asked for them.
        QMap<QDate, DayRead> reads;
    };

    struct Verdict
    {
        Answer answer = Answer::Undecided;
        Why why = Why::NothingBefore;
        QDate day;
        QString failure;
        bool emptied() const { return answer == Answer::Emptied; }
        bool decided() const { return answer == Answer::Emptied || answer == Answer::Kept; }
    };

    static Verdict judge(const Facts &facts);

    // The latest stored row's time: every stored group that ended before it ended before the
    // read that stored it (the moment of a change of layout). 0 when nothing is stored.
    static qint64 latestStored(const QMap<QDate, QList<StoredVehicle>> &stored);
    // The days stored whose groups could tell: one of them ended before the moment.
    static QList<QDate> daysThatTell(const Facts &facts);
};
