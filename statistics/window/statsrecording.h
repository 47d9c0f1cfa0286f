#pragma once
// Small rules shared by the window's statistics download, recording, check and import.

#include "daystatus.h"
#include "measurebatchdao.h"
#include "protocol/qorvframe.h"

#include <QDateTime>
#include <QMap>
#include <QSet>

#include <functional>

namespace StatsRecording {

// vyrcom keeps one product per sign database.
constexpr int kProductId = 1;

// Day rows and campaign bounds are dated at local midnight.
inline QDateTime dayStart(const QDate &day)
{
    return QDateTime(day, QTime(0, 0), Qt::LocalTime);
}

// Store mode of a sign's campaign: the antenna model as a decimal number, 1 when that is 0
// or no number.
inline int storeMode(const QorvFrame &frame)
{
    bool ok = false;
    const int mode = frame.getAntennaModel().toInt(&ok);
    return ok && mode != 0 ? mode : 1;
}

// A day complete by its row, as long as the sign's memory was not erased since it was stored:
// the database is asked only when the row says complete.
inline bool isStoredDayComplete(int status, const QDate &day, const QDate &signToday, QSqlDatabase *database)
{
    return isDayComplete(status, day, signToday) && !MeasureBatchDao(database).storedBeforeLastErase(day);
}

// The layout the sign's day buffers come in, in the sign's own words: "D" or "C" on recent
// firmware, "SECOND" or "30MNTE" before.
inline QString recordingLayout(const QorvFrame &frame)
{
    if (frame.isV5Firmware())
        return frame.getStatisticsStorageMode() == 1 ? QStringLiteral("C") : QStringLiteral("D");
    return frame.getStatisticsModeCode();
}

// Why a day the sign lists is not stored whole: its erase waits, and the user is told.
enum class Shortfall {
    Partial,      // read, some records refused: what was readable is stored
    Unread,       // the read failed, or the buffer held nothing usable
    OverCapacity, // more vehicles than a day holds: nothing of it is stored
    NotStored,    // read, but its store (vehicles or bookkeeping) failed
};
using Shortfalls = QMap<QDate, Shortfall>;

} // namespace StatsRecording

// What one walk of the sign's days leaves: which days were read, and which are not stored
// whole.
struct StatsDayWalk
{
    QSet<QDate> walkedDays; // days the walk has gone through
    StatsRecording::Shortfalls shortfalls;
    QList<QDate> givenUp; // days the user chose to lose: not read again
    int daysStored = 0;   // days read and stored in this walk
    int daysUnread = 0; // days whose read, or whose buffer, gave nothing to store
    bool stored = false;     // a recorder committed at least one day
    bool reachedEnd = false; // every day of the range was gone through
    bool cancelled = false;
    bool result = true;      // no recorder failed and nothing was cancelled
    // The walk's progress: the day being read (done false), or gone through (done true).
    std::function<void(const QDate &day, bool done)> showDay;

    // Every day of the range was gone through and stored whole (the line aside).
    bool storedEverything() const { return result && reachedEnd && shortfalls.isEmpty(); }
};
