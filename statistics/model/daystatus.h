#pragma once
// The download status of a sign's day, as campaign_details.cpd_status keeps it, and the rule
// that tells a day stored whole from one still to read.

#include <QDate>

enum class DayStatus : int {
    Complete = 0, // read whole after it ended, or the sign holds nothing for it
    ToRead = 1,   // no successful read yet (a day without a row reads so too)
    Partial = 2,  // read while it still ran, or with records refused
    Failed = 3,   // its last read failed
};

// The one rule of a complete day, for both firmware roads: the sign's own clock has passed
// its end, its last read was whole and stored, and nothing shows the sign recorded on it
// since. The running day, a day read in part, refused, failed or over its cap never is. A
// day stored before the program's last erase that the sign holds again (its clock was set
// back onto it), or one a recent sign lists with other blocks than when it was marked
// complete (recordedOnSince), was counted on since: it is not complete until it is read
// again.
inline bool isDayComplete(DayStatus status, const QDate &day, const QDate &signToday, bool storedBeforeLastErase = false,
                          bool recordedOnSince = false)
{
    return status == DayStatus::Complete && signToday.isValid() && day < signToday && !storedBeforeLastErase
           && !recordedOnSince;
}

inline bool isDayComplete(int status, const QDate &day, const QDate &signToday, bool storedBeforeLastErase = false,
                          bool recordedOnSince = false)
{
    return isDayComplete(DayStatus(status), day, signToday, storedBeforeLastErase, recordedOnSince);
}

// Whether a recent sign's list shows it recorded on a day since the day was marked
// complete: it lists the day with blocks, and with another count than it listed then
// (`blocksWhenComplete`), or with blocks where no count was kept (-1: the day was marked
// complete while the sign did not list it, or before counts were kept). A day listed with
// no block holds nothing to read; fewer blocks tell nothing of an erase, yet the day reads
// otherwise than it was stored, and is read again.
inline bool recordedOnSince(int listedBlocks, int blocksWhenComplete)
{
    return listedBlocks > 0 && listedBlocks != blocksWhenComplete;
}

// Attempts after which a past day that still reads only in part is kept as it is.
constexpr int kPartialDayAttempts = 3;

// The status of a day once a read of it is stored (`attempt` counts that read): complete
// when the sign's own clock has passed its end and the read was whole; partial while it
// runs, or while records of it are refused, so that the next download reads it again. A
// past day still read in part at its last attempt is kept as it is: complete.
inline DayStatus statusAfterRead(const QDate &day, const QDate &signToday, bool readInPart = false, int attempt = 1)
{
    const bool ended = signToday.isValid() && day < signToday;
    if (!ended)
        return DayStatus::Partial;
    return !readInPart || attempt >= kPartialDayAttempts ? DayStatus::Complete : DayStatus::Partial;
}
