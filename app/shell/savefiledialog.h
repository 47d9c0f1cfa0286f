#pragma once

#include <QString>

class QWidget;

// Asks for the name of a file to write, in the framework's save dialog. A name typed without
// a suffix gets `suffix` (without its dot), and the dialog asks whether to replace an existing
// file under that whole name. Empty when the user cancels.
QString askSaveFileName(QWidget *parent, const QString &caption, const QString &proposed, const QString &filter,
                        const QString &suffix);

// The name with ".suffix" appended unless it already ends so (letter case ignored).
QString withFileSuffix(const QString &fileName, const QString &suffix);
