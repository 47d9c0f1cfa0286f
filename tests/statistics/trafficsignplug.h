#pragma once

// A simulated sign holding traffic days, on a line the window opened as a user does, with
// nothing of it stored yet on this computer.

#include "apppaths.h"
#include "mainwindow.h"
#include "messagecapture.h"
#include "simulatedsign.h"
#include "statistics/model/statsdaolayer.h"
#include "statsdownloadtest.h"
#include "windowsign.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <memory>

// The sign of `model` in `sign`, holding `days` in the condensed layout (an older sign's
// half-hours) or the detailed one, its clock at `signTime`; its database path in `dbPath`.
// False when its port could not be made or opened.
inline bool plugInTrafficSign(MainWindow &window, QorvFrame &frame, std::unique_ptr<SimulatedSign> &sign,
                              SimulatedSign::Model model, bool condensed, const SimulatedSign::TrafficDays &days,
                              const QDateTime &signTime, const QString &unid, QString *dbPath)
{
    sign.reset(new SimulatedSign(model));
    if (!sign->isValid())
        return false;
    SimulatedSignRules::load(*sign, model);
    sign->setTrafficDays(days, 64);
    sign->setCondensed(condensed && model == SimulatedSign::V5);
    sign->setHalfHourGroups(condensed && model != SimulatedSign::V5);
    sign->setSignTime(signTime);
    MessageCapture quiet;
    if (!openSign(window, *sign))
        return false;
    prepareStatisticsFrame(frame, model, condensed, unid);
    frame.forgetSignStamps();
    *dbPath = statisticsDatabasePath(frame.getDeviceFileName());
    QFile::remove(*dbPath);
    QDir(QORV_STATSDIR() + unid).removeRecursively();
    return true;
}
