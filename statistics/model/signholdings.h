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
