#pragma once

#include <QDate>
#include <QList>
#include <QSet>

// The verdict of the gate before every erase of a sign's statistics memory, from what the
// gate learned of the sign and of its database. The exchanges that gather the facts live
// with the window; this class only decides.
class EraseGate
{
public:
    // A figure the sign or the walk did not give is -1 and is not compared.
    struct Facts
    {
        QList<QDate> listedDays; // the days the sign holds (its list, or an older sign's range)
        QSet<QDate> storedWhole; // the days stored whole, or given up by the user
        int listCount = -1;      // the count the list gives of itself
        int summaryDaysStored = -1; // the days stored that the summary gives
        int daysWalked = -1;        // the days the walk went through
        bool eraseUnsettled = false; // an erase went out unconfirmed and is not settled yet
        bool eraseNoteUnknown = false; // the sign's database, which keeps that erase, does not open
        bool daysUnknown = false;    // the sign's range does not tell every day it holds
    };

    enum class Reason {
        None,           // every listed day is stored whole: erase
        EraseUnsettled, // what an earlier erase did is not known yet
        EraseNoteUnknown, // whether an earlier erase waits is not known
        DaysUnknown,    // the sign may hold days its summary does not name
        CountsDisagree, // the list, the summary and the walk do not give the same days
        DaysNotStored,  // listed days are not stored whole
    };

    struct Verdict
    {
        Reason reason = Reason::None;
        QList<QDate> notStored; // DaysNotStored: which, in day order
        bool mayErase() const { return reason == Reason::None; }
    };

    static Verdict judge(const Facts &facts);
};
