#pragma once

// Entry of tests that build vyrcom's MainWindow:
//   VYR_WINDOW_TEST_MAIN(TestClass)
// A temporary home first, then the application object, then the application roots and
// directories inside that home and an existing settings file (a window built without one
// would take the run for the very first start), then the test. The window's query server
// takes any free port, so that parallel window tests never meet a taken one.
// Header-only on purpose: the shared test support links neither the app core nor the
// shell, because Vyrgraph's tests link it and define path accessors of the same names.

#include "apppaths.h"
#include "linkseams.h"
#include "testmain.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

class WindowTestApplication : public QApplication
{
public:
    WindowTestApplication(int &argc, char **argv)
        : QApplication(argc, argv)
    {
        setQueryServerPort(0);
        if (!setApplicationRoots()) {
            std::fprintf(stderr, "no documents or data location in the temporary home\n");
            std::exit(1);
        }
        checkDirectories();
        QFile settings(QORV_SETTINGSFILE());
        if (!settings.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot create the settings file\n");
            std::exit(1);
        }
    }
};

#define VYR_WINDOW_TEST_MAIN(TestObject) VYR_TEST_MAIN_IMPL(WindowTestApplication, TestObject)
