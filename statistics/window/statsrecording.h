#pragma once
// Small rules shared by the window's statistics download, recording, check and import.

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

} // namespace StatsRecording
