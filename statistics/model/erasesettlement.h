#pragma once

#include "signholdings.h"

#include <QDate>
#include <QHash>

// Whether an erase request that no answer confirmed was done, from what the sign held when
// it went out and what it holds at the next contact. An erase empties the whole memory and
// the sign then records from the request's day on; a day it held is never shortened
// otherwise. So:
// - the sign held days before the request's day: it erased unless it still holds one of
//   them (as many blocks of it, or for an older sign a range that still begins before that
//   day);
// - it held only the request's day (or days after it): it erased when that day is gone or
//   now has fewer blocks (fewer records); still as large, the summary cannot tell (the sign
//   may have counted as much again since an erase): needsDayCompare() says so, and the day
//   itself settles it through dayShrank();
// - it held nothing: the erase is recorded, nothing it holds now was stored before.
class EraseSettlement
{
public:
    static bool wasErased(const SignHoldings &before, const SignHoldings &now, const QDate &requestDay);
    // Whether a kept verdict of wasErased() rests only on the request's day being as large
    // as before: the sign's day must then be compared with what is stored of it.
    static bool needsDayCompare(const SignHoldings &before, const SignHoldings &now, const QDate &requestDay);
    // Whether the day the sign holds now, counted by group (vehicle or slot, as the day's
    // re-read groups them), lacks vehicles stored from it since the last erase: without an
    // erase no group of the sign ever holds fewer than were stored, so it erased.
    static bool dayShrank(const QHash<quint64, int> &stored, const QHash<quint64, int> &onSign);
};
