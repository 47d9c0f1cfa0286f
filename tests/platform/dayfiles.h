#pragma once

#include "protocol/qorvframe.h"

#include <QDate>
#include <QString>

// Day files written as the statistics download writes them: the day cache of the sign's
// statistics folder over the raw statistics writer, with the origin and version texts the
// download passes. The clock decides the name: a day before today is complete
// ("yyyyMMdd235959.bin"), today's day is named after the clock's time.
namespace DayFiles {

struct Recording
{
    QString firmware = QStringLiteral("424");
    QString radarModel = QStringLiteral("RM12"); // the maker's radar, antenna 12
    QorvFrame::FunctionCode command = QorvFrame::STATS_GPS;
    QString deviceName = QStringLiteral("Carrefour");
};

// The path of the file written; empty when the day cache refused it.
QString write(const QString &unid, const QDate &day, const Recording &recording = Recording());

} // namespace DayFiles
