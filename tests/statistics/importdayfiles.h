#pragma once

// Day files as a download writes them (the sign's answer to its day read, two-way, km/h;
// detailed buffers for recent firmware), for the statistics import tests and benchmark.

#include "moderec.h"
#include "qorvframe.h"
#include "simulatedsign.h"

#include <QDateTime>
#include <QDir>

// "<folder>/<capture>.bin" holding the day's vehicles; a complete day is captured at
// 23:59:59. Empty when the file could not be written. `answerSize`, when given, receives
// the bytes of the sign's answer the file keeps. `condensed` gives a recent sign's day in
// the condensed layout (recording mode "C").
inline QString writeDayFile(const QString &folder, const QString &unid, const QString &deviceName, const QDate &day,
                            const QList<SimulatedSign::Vehicle> &vehicles, const QTime &capture = QTime(23, 59, 59),
                            bool v5 = true, qint64 *answerSize = nullptr, bool condensed = false)
{
    QorvFrame frame;
    frame.setFirmwareRevision(v5 ? QStringLiteral("511") : QStringLiteral("424"));
    frame.setUnid(unid);
    frame.setDeviceName(deviceName);
    frame.setStatisticsStorageMode(v5 && condensed ? 1 : 0);
    frame.setStatisticsDirectionMode(1);
    frame.modeRecord()->setUnit(0);
    const QByteArray data = v5 && condensed ? SimulatedSign::encodeCondensedDay(vehicles)
                                            : SimulatedSign::encodeDay(day, vehicles, v5);
    const QByteArray answer = v5 ? "OK-STATS-READ-08-" + day.toString(QStringLiteral("ddMMyy")).toLatin1() + "-0000-"
                                       + QByteArray::number(data.size(), 16).rightJustified(6, '0') + '-' + data
                                 : "OK-STATS-GPS-" + QByteArray::number(data.size()).rightJustified(8, '0') + '-' + data;
    if (answerSize)
        *answerSize = answer.size();
    const int zero = answer.indexOf('\0');
    frame.setAnswerText(QString::fromUtf8(zero >= 0 ? answer.left(zero) : answer));
    frame.setAnswerBytes(answer);
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/')
                         + QDateTime(day, capture).toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".bin");
    const qint8 kind = qint8((v5 ? QorvFrame::STATS_READ : QorvFrame::STATS_GPS) & 0xFF);
    return frame.saveRawStatistics(kind, frame.answerText(), path, QStringLiteral("Q_OS_WIN32"), QStringLiteral("5.58"))
               ? path
               : QString();
}
