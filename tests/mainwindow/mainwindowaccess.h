#pragma once

// The window's private state for the window tests of this folder (MainWindow names this
// struct its friend).

#include "mainwindow.h"

#include "audit.h"
#include "portmanager.h"
#include "qtprogress.h"
#include "simulatedsign.h"
#include "windowsign.h"

struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
    static Audit *audit(MainWindow &w) { return w.pAudit; }
    static Qt_progress *progressDialog(MainWindow &w) { return w.pQtProgress; }
    static VyrxxDaoLayer *&daoLayer(MainWindow &w) { return w.pDaoLayer; }
    static bool &offlineProfile(MainWindow &w) { return w.fOfflineProfile; }
};
