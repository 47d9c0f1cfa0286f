#pragma once
// Small rules shared by the statistics download, recording, check and import.

#include "dayblocksdao.h"
#include "daystatus.h"
#include "measurebatchdao.h"
#include "protocol/qorvframe.h"

#include <QDateTime>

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

// A recent sign's listed day, complete by its row as long as its memory was not erased since
// and its blocks show nothing recorded on the day since it was marked complete.
inline bool isListedDayComplete(int status, const QDate &day, int listedBlocks, const QDate &signToday,
                                QSqlDatabase *database)
{
    return isDayComplete(status, day, signToday)
           && !recordedOnSince(listedBlocks, DayBlocksDao(database).blocksWhenComplete(day))
           && !MeasureBatchDao(database).storedBeforeLastErase(day);
}

// The layout the sign's day buffers come in, in the sign's own words: "D" or "C" on recent
// firmware, "SECOND" or "30MNTE" before.
inline QString recordingLayout(const QorvFrame &frame)
{
    if (frame.isV5Firmware())
        return frame.getStatisticsStorageMode() == 1 ? QStringLiteral("C") : QStringLiteral("D");
    return frame.getStatisticsModeCode();
}

} // namespace StatsRecording
