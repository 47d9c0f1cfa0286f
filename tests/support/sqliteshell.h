#pragma once

// Another program on an SQLite file: the sqlite3 shell in a process of its own, which runs
// statements and keeps its connection (and the locks of its open transaction) until it ends.
// Each wait ends on the shell's own answer, never on a delay.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

class SqliteShell
{
public:
    ~SqliteShell() { end(); }

    // Starts the shell on the file and runs the statements; true once it has run them all
    // (it stops at the first that fails).
    bool start(const QString &path, const QByteArray &statements)
    {
        m_process.setProgram(QStringLiteral("sqlite3"));
        m_process.setArguments({path});
        m_process.start();
        if (!m_process.waitForStarted(30000))
            return false;
        // A lock another connection holds a moment (a check reading the file) is waited for.
        m_process.write(".bail on\n.timeout 60000\n");
        return run(statements);
    }

    // Runs more statements in the same connection.
    bool run(const QByteArray &statements)
    {
        const QByteArray marker = "ran-" + QByteArray::number(++m_serial);
        m_process.write(statements + "\nSELECT '" + marker + "';\n");
        while (!m_output.contains(marker)) {
            if (m_process.state() != QProcess::Running && !m_process.bytesAvailable())
                return false;
            m_process.waitForReadyRead(60000);
            m_output += m_process.readAllStandardOutput();
            if (m_process.state() != QProcess::Running && !m_output.contains(marker))
                return false;
        }
        return true;
    }

    // The other program ends: its open transaction is rolled back and its locks go.
    void end()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("ROLLBACK;\n.quit\n");
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(60000))
            m_process.kill();
        m_process.waitForFinished(60000);
    }

    // The other program holds a write lock (readers go on, writers wait) or an exclusive one
    // (every other connection waits).
    bool holdWriteLock(const QString &path) { return start(path, "BEGIN IMMEDIATE;"); }
    bool holdExclusiveLock(const QString &path) { return start(path, "BEGIN EXCLUSIVE;"); }

    // Leaves `copy` as a crash in the middle of a transaction leaves the file: pages of the
    // transaction written into it, and beside it the hot journal that rolls them back.
    static bool makeHotJournal(const QString &path, const QString &copy, const QByteArray &change)
    {
        SqliteShell shell;
        // A cache of a few pages spills the change into the file before the commit.
        if (!shell.start(path, "PRAGMA cache_size=2;\nBEGIN;\n" + change))
            return false;
        QFile::remove(copy);
        QFile::remove(copy + QStringLiteral("-journal"));
        const bool copied = QFile::copy(path, copy) && QFile::copy(path + QStringLiteral("-journal"),
                                                                   copy + QStringLiteral("-journal"));
        shell.end();
        return copied;
    }

private:
    QProcess m_process;
    QByteArray m_output;
    int m_serial = 0;
};
