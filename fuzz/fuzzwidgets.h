#pragma once

// For the harnesses of readers that live in widget code: an offscreen application whose
// message boxes and dialogs are closed as soon as they open (the closer runs inside the
// box's own event loop), so that no input leaves a run waiting for a click.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdlib>

namespace fuzzwidgets {

// The application lives until the process ends and is never destroyed: libFuzzer leaves
// its run through exit(), where an application held in a static would be destroyed among
// the statics of Qt's own libraries, after some of them (Qt SQL's connection registry),
// and its clean-up routines would then crash the run that had passed.
inline void startOffscreenApplication(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication *const app = new QApplication(*argc, *argv);
    auto *closer = new QTimer(app);
    QObject::connect(closer, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    closer->start(0);
}

} // namespace fuzzwidgets
