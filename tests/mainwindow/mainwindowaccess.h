#pragma once

// The window's private state for the window tests of this folder (MainWindow names this
// struct its friend).

#include "mainwindow.h"

#include "audit.h"
#include "portmanager.h"
#include "qtprogress.h"
#include "sentparameters.h"
#include "simulatedsign.h"
#include "windowsign.h"

struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
    static Audit *audit(MainWindow &w) { return w.pAudit; }
    static Qt_progress *progressDialog(MainWindow &w) { return w.pQtProgress; }
    static VyrxxDaoLayer *&daoLayer(MainWindow &w) { return w.pDaoLayer; }
    static bool &offlineProfile(MainWindow &w) { return w.fOfflineProfile; }
    // The message of a read that got none of the records the send writes, as the window words
    // it; the records are known again afterwards as they were before.
    static QString readRefusedText(MainWindow &w)
    {
        const ParameterSources before = w.currentFrame.parameterSources();
        ParameterSources &sources = w.currentFrame.parameterSources();
        sources.beginRead();
        for (const SentParameters::Row &row : SentParameters::allRows(QorvFrame::getModeLimit(QStringLiteral("560"))))
            sources.markRead(SentParameters::record(row), false);
        const QString text = w.readErrorText();
        sources = before;
        return text;
    }
};
