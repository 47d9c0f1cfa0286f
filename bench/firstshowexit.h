#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

// Ends the process at the first show event of a top-level widget of the given class: the
// moment a user sees the program. The process ends there and then, so that what follows
// (the event loop, the shutdown) stays out of the start-up figure.
class FirstShowExit : public QObject
{
public:
    explicit FirstShowExit(const char *windowClass) : m_windowClass(windowClass) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow() && watched->inherits(m_windowClass)) {
            std::fflush(nullptr);
            std::_Exit(0);
        }
        return false;
    }

private:
    const char *const m_windowClass;
};
