#pragma once

class MainWindow;
class QtSingleApplication;
class customSplashScreen;

// The last start-up steps, once the main window is built: the search for a sign with a
// full reading of it, then the window shown and the event loop run. Returns the process
// exit code: 1, without the window ever shown, when the sign's firmware is not supported.
int detectSignAndRun(MainWindow &window, customSplashScreen &splash, QtSingleApplication &instance);
