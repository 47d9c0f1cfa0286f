#pragma once

#include <QDate>
#include <QMap>
#include <QSet>
#include <QString>

// Whether a sign whose recording layout is not the one its database last stored kept its
// memory through the change. A sign may keep its days or empty them when its layout
// changes: it kept them when it still holds every day stored since the program last erased
// it. Only a sign that emptied its memory starts a new period of its recording; one that
// kept it goes on being compared with what was stored.
class LayoutChange
{
public:
    enum class Verdict {
        Unchanged,     // the sign records in the stored layout
        FirstNoted,    // no layout stored yet (a database from before they were kept)
        MemoryKept,    // another layout, the stored days still on the sign
        MemoryEmptied, // another layout, and the sign no longer holds what was stored
    };

    struct Facts
    {
        QString storedLayout; // of the last stored read; empty when none is kept
        QString signLayout;   // as the sign says it now
        // Vehicles stored since the program last erased the sign, by day.
        QMap<QDate, int> storedDays;
        bool recentFirmware = false;
        // Recent firmware: the days the sign lists with at least one block.
        QSet<QDate> listedDays;
        // Older firmware: the summary's first and last day and its count of vehicles.
        QDate firstDay;
        QDate lastDay;
        int vehicles = 0;
    };

    static Verdict verdict(const Facts &facts);
    // Whether the sign still holds every day stored since the last erase.
    static bool holdsStoredDays(const Facts &facts);
};
