#pragma once

#include <QDate>
#include <QMap>
#include <QString>

// What a sign said it held, as its summary and day list give it: the listed days with their
// block counts (signs that list their days), or the range and record count of its summary
// (older signs).
struct SignHoldings
{
    bool listsDays = false;
    QMap<QDate, int> days;
    QDate first;
    QDate last;
    int count = 0;

    // One line, kept with an erase that went out unconfirmed.
    QString toText() const;
    // False when the text is none that toText() writes.
    static bool fromText(const QString &text, SignHoldings *holdings);
};

// Whether an erase request that no answer confirmed was done, from what the sign held when
// it went out and what it holds at the next contact. An erase empties the whole memory and
// the sign then records from the request's day on; a day it held is never shortened
// otherwise. So:
// - the sign held days before the request's day: it erased unless it still holds one of
//   them (as many blocks of it, or for an older sign a range that still begins before that
//   day);
// - it held only the request's day (or days after it): it erased when that day is gone or
//   now has fewer blocks (fewer records); still as large, it kept it. After an erase it
//   would have to count as much again since: that cannot be told apart, and taken as kept
//   the next read can hide at most the vehicles of the slot the request fell in, where
//   taken as erased it would store the whole day twice;
// - it held nothing: the erase is recorded, nothing it holds now was stored before.
class EraseSettlement
{
public:
    static bool wasErased(const SignHoldings &before, const SignHoldings &now, const QDate &requestDay);
};
