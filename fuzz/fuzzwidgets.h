#pragma once

// For the harnesses of readers that live in widget code: an offscreen application whose
// message boxes and dialogs are closed as soon as they open (the closer runs inside the
// box's own event loop), so that no input leaves a run waiting for a click.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdlib>

namespace fuzzwidgets {

inline void startOffscreenApplication(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(*argc, *argv);
    static QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    closer.start(0);
}

} // namespace fuzzwidgets
