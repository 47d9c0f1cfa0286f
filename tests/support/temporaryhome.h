#pragma once

#include <QString>

// Points HOME, the XDG directories and TMPDIR at a fresh temporary tree before the
// application object exists, so the standard locations, settings, databases and local
// socket names of a test never touch the user's files nor another test's. The tree holds
// the documents and generic-data folders a desktop has. Removed on destruction.
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

    bool isValid() const { return !m_root.isEmpty(); }
    QString root() const { return m_root; }
    QString home() const { return m_root + "/home"; }
    QString documents() const { return home() + "/Documents"; }
    QString genericData() const { return home() + "/.local/share"; }
    QString tmp() const { return m_root + "/tmp"; }

private:
    QString m_root;
};
