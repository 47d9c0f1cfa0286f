#pragma once

// The verdicts of the integrity checks of SQLite files, shared by every connection of the
// process and remembered across runs. QtCore only: the check itself is run by whoever
// includes sqlitecheck.h.

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <functional>
#include <memory>

namespace SqliteCheck {

// What tells a file from another that took its name, and a file from itself once changed.
struct FileIdentity
{
    QString path; // canonical; empty when the file does not exist
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0; // modification time, nanoseconds since the epoch

    bool isValid() const { return !path.isEmpty(); }
    bool sameFile(const FileIdentity &other) const
    {
        return path == other.path && device == other.device && inode == other.inode;
    }
    bool operator==(const FileIdentity &other) const
    {
        return sameFile(other) && size == other.size && modifiedNs == other.modifiedNs;
    }
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }

    static FileIdentity of(const QString &path);
};

// Unchecked: the check could not read the file (held by another program, a journal left by
// a crash that a read-only connection may not roll back, an I/O error). It is no verdict on
// the pages, and it is never remembered: the next use checks again.
enum class Soundness { Pending, Sound, Damaged, Unchecked };

// The outcome of one check of a file, shared by every connection opened on it while it
// stays as it was. Thread-safe: the check may run on a worker while readers go on.
class Verdict
{
public:
    explicit Verdict(const FileIdentity &identity) : m_identity(identity) {}

    FileIdentity identity() const;
    Soundness state() const;
    // Blocks until the check has ended.
    Soundness wait() const;
    // What SQLite found first in a damaged file, or why the check could not run.
    QString problem() const;
    void settle(Soundness state, const QString &problem);

private:
    friend class CheckedFiles;
    mutable QMutex m_mutex;
    mutable QWaitCondition m_settled;
    FileIdentity m_identity;
    Soundness m_state = Soundness::Pending;
    QString m_problem;
    QDateTime m_checkedAt = QDateTime::currentDateTimeUtc();
};

// The files of this process and the sound ones of earlier runs, by identity. A file found
// sound is not checked again while its identity, size and modification time stay; one
// replaced under its name, or changed by another program, is. The changes this process
// makes itself through SQLite keep the verdict for the rest of the run (keepAfterOwnWrites).
class CheckedFiles
{
public:
    // The verdict of the file as it stands now. *mustCheck is true when the caller has to
    // run the check and settle the verdict (which then stores itself); else the verdict is
    // known, or pending on another thread.
    static std::shared_ptr<Verdict> verdictFor(const QString &path, bool *mustCheck);
    // Records a settled verdict: a sound one for the rest of the run and, when the file was
    // last modified well before the check began, in the file of remembered verdicts; a
    // damaged one for the rest of the run only, while the file stays as it is; an unchecked
    // one is forgotten.
    static void record(const std::shared_ptr<Verdict> &verdict);
    // Drops the verdict from this run's, if it is still the file's.
    static void forget(const std::shared_ptr<Verdict> &verdict);
    // The state this run knows of the file as it stands now; Pending when it knows none.
    static Soundness stateOf(const QString &path);
    // This process has written the file through SQLite and is closing it: the file as it
    // stands keeps the verdict it had, sound, for the rest of the run.
    static void keepAfterOwnWrites(const QString &path);

    // Forgets the verdicts of this run (the remembered ones are read again on next use).
    static void clear();
    // Checks begun by this process since its start (verdicts neither known nor pending).
    static int checksBegun();
    // The file of remembered verdicts: "checked-databases.json" in the data root (not the
    // cache folder, which the import empties).
    static QString storeFile();
};

} // namespace SqliteCheck
