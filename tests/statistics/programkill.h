#pragma once

// The program killed while the sign's answer to its erase is pending, and started again. A
// window cannot be ended inside its own wait, so the kill is the test's: once the sign has
// heard the erase (SimulatedSign::setProgramEndsAtErase), the sign's database files are
// kept as the program leaves them at that moment, which is what a kill leaves on disk, and
// the sign lets its answer go to no one. The window runs on past the end of its wait;
// restart() then drops it, puts the files back as the kill left them, plugs the sign in
// again and builds a new window on the same temporary home.

#include "mainwindow.h"

#include "messagecapture.h"
#include "simulatedsign.h"
#include "windowsign.h"

#include <QFile>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class ProgramKill : public QObject
{
public:
    // `atKill` runs at the moment of the kill, the window inside its wait.
    ProgramKill(SimulatedSign &sign, const QString &databasePath, std::function<void()> atKill = {})
        : m_sign(sign), m_path(databasePath), m_atKill(std::move(atKill))
    {
        m_sign.setProgramEndsAtErase(true);
        connect(&m_watch, &QTimer::timeout, this, [this] {
            if (!m_sign.eraseAnswerPending())
                return;
            m_watch.stop();
            m_killed = true;
            for (const QString &file : files()) {
                QFile left(file);
                if (left.open(QIODevice::ReadOnly))
                    m_left.insert(file, left.readAll());
            }
            if (m_atKill)
                m_atKill();
            m_sign.programEnded();
        });
        m_watch.start(1);
    }
    ~ProgramKill() override { m_sign.setProgramEndsAtErase(false); }

    bool killed() const { return m_killed; }

    // The program started again on its files as the kill left them; false when it was not
    // killed, or the sign could not be plugged in again, or the new window could not open it.
    bool restart(std::unique_ptr<MainWindow> &window)
    {
        if (!m_killed)
            return false;
        MessageCapture quiet;
        QMetaObject::invokeMethod(window.get(), "closePort");
        waitForLinkNotices(*window);
        window.reset();
        for (const QString &file : files()) {
            QFile::remove(file);
            if (!m_left.contains(file))
                continue;
            QFile back(file);
            if (!back.open(QIODevice::WriteOnly) || back.write(m_left.value(file)) != m_left.value(file).size())
                return false;
        }
        window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
        return m_sign.reconnect() && openSign(*window, m_sign);
    }

private:
    QStringList files() const
    {
        return {m_path, m_path + QStringLiteral("-journal"), m_path + QStringLiteral("-wal"),
                m_path + QStringLiteral("-shm")};
    }

    SimulatedSign &m_sign;
    QString m_path;
    std::function<void()> m_atKill;
    QTimer m_watch;
    bool m_killed = false;
    QMap<QString, QByteArray> m_left;
};
