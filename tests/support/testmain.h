#pragma once

// Entry of every test executable: a temporary home and a font configuration that knows only
// the test font first, then the application object and its font, then the test.
//   VYR_TEST_MAIN(TestClass)           widgets application (offscreen)
//   VYR_TEST_CORE_MAIN(TestClass)      core application, for model code

#include "temporaryhome.h"
#include "testfont.h"

#include <QApplication>
#include <QCoreApplication>
#include <QtTest>

#include <cstdio>

#define VYR_TEST_MAIN_IMPL(AppClass, TestObject)                              \
    int main(int argc, char *argv[])                                         \
    {                                                                        \
        TemporaryHome temporaryHome;                                         \
        if (!temporaryHome.isValid()) {                                      \
            std::fprintf(stderr, "cannot create the temporary home\n");      \
            return 1;                                                        \
        }                                                                    \
        if (!TestFont::restrictFontConfiguration(temporaryHome.root()        \
                                                 + "/fontconfig"))           \
            return 1;                                                        \
        AppClass app(argc, argv);                                            \
        app.setAttribute(Qt::AA_Use96Dpi, true);                             \
        if (!TestFont::applyTo(app))                                         \
            return 1;                                                        \
        TestObject tc;                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                           \
        return QTest::qExec(&tc, argc, argv);                                \
    }

#define VYR_TEST_MAIN(TestObject) VYR_TEST_MAIN_IMPL(QApplication, TestObject)
#define VYR_TEST_CORE_MAIN(TestObject) VYR_TEST_MAIN_IMPL(QCoreApplication, TestObject)
