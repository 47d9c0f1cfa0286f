#pragma once

// The simulated sign on a window of the window tests: opened as a user opens a serial port,
// and closed again after each test. Header-only, like the window test entry: the shared test
// support links no shell.

#include "mainwindow.h"

#include "portinfo.h"
#include "portmanager.h"
#include "simulatedsign.h"

#include <QMetaObject>

#include <memory>

// Selects the serial kind and opens the sign's pseudo-terminal with the default profile.
inline bool openSign(MainWindow &w, const SimulatedSign &sign)
{
    return w.portManager()->selectPort(PortInfo::SerialType) && w.openPort(sign.portName(), false, 0);
}

// Closes the window's port (through its queue, as the menu does), then the sign's terminal.
inline void closeSign(MainWindow *w, std::unique_ptr<SimulatedSign> &sign)
{
    QMetaObject::invokeMethod(w, "closePort");
    sign.reset();
}

// Returns once every notice the port thread sent the window before this call (a line's
// error, a drop, its data) has reached the window: a call made through that thread runs
// after them, and its answer comes back to this thread behind them. A test that proves that
// nothing more comes of a line's end waits for this, never for a fixed time.
inline void waitForLinkNotices(MainWindow &w)
{
    if (PortManager *manager = w.portManager())
        manager->isOpen(QString());
}
