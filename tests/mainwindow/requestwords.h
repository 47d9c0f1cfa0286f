#pragma once

// The requests a simulated sign received, reduced to their command words.

#include <QByteArray>
#include <QList>
#include <QVector>

using Words = QList<QByteArray>;

inline Words repeated(const QByteArray &word, int count)
{
    return QVector<QByteArray>(count, word).toList();
}

// The command word of a request: its first field, two for the statistics words.
inline QByteArray commandWord(const QByteArray &request)
{
    const QList<QByteArray> fields = request.split('-');
    if (fields.size() > 1 && (fields.at(0) == "STATS" || fields.at(0) == "PSTAT"))
        return fields.at(0) + '-' + fields.at(1);
    return fields.at(0);
}

inline Words commandWords(const Words &requests)
{
    Words words;
    for (const QByteArray &request : requests)
        words << commandWord(request);
    return words;
}
