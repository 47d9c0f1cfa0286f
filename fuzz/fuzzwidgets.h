#pragma once

// For the harnesses of readers that live in widget code: an offscreen application whose
// message boxes and dialogs are closed as soon as they open (the closer runs inside the
// box's own event loop), so that no input leaves a run waiting for a click.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdlib>

namespace fuzzwidgets {

inline QApplication *&application()
{
    static QApplication *app = nullptr;
    return app;
}

inline void stopApplication()
{
    delete application();
    application() = nullptr;
}

// The application is destroyed by an exit handler (libFuzzer leaves through exit()), at the
// place a static made here would have; a harness whose code makes statics of Qt's own later
// stops it earlier, from a handler of its own.
inline void startOffscreenApplication(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    application() = new QApplication(*argc, *argv);
    auto *closer = new QTimer(application());
    QObject::connect(closer, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    closer->start(0);
    std::atexit(stopApplication);
}

} // namespace fuzzwidgets
