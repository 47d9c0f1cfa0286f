#pragma once

#include <QString>

class QCoreApplication;

// The one font every test measures and draws its texts with, whatever fonts the machine
// has: DejaVu Sans (package fonts-dejavu-core), loaded from its files.
//
// Setting the application font alone is not enough: code and forms name families of their
// own ("Arial", "Verdana", "MS Shell Dlg 2"), and fontconfig answers those with whatever
// it holds for them (Liberation Sans, Nimbus Sans, ...). So the test's font configuration,
// which the programs it starts inherit, knows no font but this one: every family asked
// for ends in it.
class TestFont
{
public:
    static const char *const family;

    // Before the application object exists: a font configuration under `directory` that
    // holds only the test font. False (with a line on stderr) when the font is missing.
    static bool restrictFontConfiguration(const QString &directory);

    // After the application object, before any widget: the font loaded from its file is the
    // application's font. A core application draws nothing and is left alone.
    static bool applyTo(QCoreApplication &app);
};
