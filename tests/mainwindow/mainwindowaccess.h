#pragma once

// The window's private state for the window tests of this folder (MainWindow names this
// struct its friend).

#include "mainwindow.h"

#include "audit.h"
#include "portmanager.h"
#include "qtprogress.h"
#include "simulatedsign.h"

struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
    static Audit *audit(MainWindow &w) { return w.pAudit; }
    static Qt_progress *progressDialog(MainWindow &w) { return w.pQtProgress; }
    static VyrxxDaoLayer *&daoLayer(MainWindow &w) { return w.pDaoLayer; }
    static bool &offlineProfile(MainWindow &w) { return w.fOfflineProfile; }

    // Selects the serial kind and opens the sign's pseudo-terminal with the default profile.
    static bool openSign(MainWindow &w, const SimulatedSign &sign)
    {
        return w.portManager()->selectPort(PortInfo::SerialType) && w.openPort(sign.portName(), false, 0);
    }
};
