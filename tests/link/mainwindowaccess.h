/*
 * Gives window tests static accessors to MainWindow's private members, so that they can check
 * widgets, counters and server state, or put the window into a given state, without public
 * accessors for it. Nothing is stored here: each call works directly on the window passed in.
 */
#pragma once

// The window's private link state, for the window tests of this folder (MainWindow names
// this struct its friend).

#include "mainwindow.h"

#include "audit.h"
#include "authenticationstore.h"
#include "console.h"
#include "portmanager.h"
#include "queryrequests.h"
#include "sessionpasswords.h"
#include "simulatedsign.h"
#include "windowsign.h"

#include <QLabel>
#include <QProgressBar>
#include <QTcpServer>
#include <QTcpSocket>

struct MainWindowTestAccess
{
    // Returned by reference, so a change made by a test is a change to the window's own frame.
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
    static Audit *audit(MainWindow &w) { return w.pAudit; }
    static QProgressBar *timeoutBar(MainWindow &w) { return w.pTimeoutBar; }
    static QLabel *portLabel(MainWindow &w) { return w.lblPort; }
    static QLabel *portIcon(MainWindow &w) { return w.lblPortStatus; }
    static QLabel *serverIcon(MainWindow &w) { return w.lblServerStatus; }
    static QTcpServer *server(MainWindow &w) { return w.pServer; }
    static QTcpSocket *serverClient(MainWindow &w) { return w.pServerClient; }
    // -1 means that there is no request object, as distinct from 0, an object with no bytes
    // waiting.
    static int serverPendingBytes(MainWindow &w) { return w.pServerRequests ? w.pServerRequests->pendingBytes() : -1; }
    static QList<QAction *> portActions(MainWindow &w) { return {w.transmitToolAct, w.statisticsToolAct, w.testToolAct}; }
    static QAction *calcCrcAction(MainWindow &w) { return w.calcCrcAct; }
    static QAction *calcTimeoutAction(MainWindow &w) { return w.calcTimeoutAct; }
    static AuthenticationStore *authenticationStore(MainWindow &w) { return sessionPasswords(w.pAuthStore); }
    // Looks at the pointer itself, whereas authenticationStore() goes through sessionPasswords().
    static bool hasAuthenticationStore(MainWindow &w) { return w.pAuthStore != nullptr; }
    static QAction *recordAction(MainWindow &w) { return w.recordAct; }
    static QAction *detectAction(MainWindow &w) { return w.detectToolAct; }
    static QLabel *recordIcon(MainWindow &w) { return w.lblRecord; }
    static void setProgressDialog(MainWindow &w, Qt_progress *progress) { w.pQtProgress = progress; }
    static quint64 receivedBytes(MainWindow &w) { return w.iReceivedBytes; }
    static void resetFirmwareCompatibility(MainWindow &w) { w.fFirmwareCompatible = true; }
    // Sets the flag and the discovery time-out together, so a test does not leave one of them from
    // an earlier state.
    static void setDetecting(MainWindow &w, bool on, ushort discoverySeconds)
    {
        w.fDetecting = on;
        w.wDiscoveryTimeout = discoverySeconds;
    }
};

