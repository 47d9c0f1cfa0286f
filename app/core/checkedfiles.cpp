/*
 * Keeps one shared verdict per database file, so that a file is checked once while it stays
 * unchanged, and stores the sound ones in a JSON file for later runs. verdictFor() looks in this
 * run's entries, then in the stored list, and otherwise hands out a pending verdict and tells the
 * caller to run the check. That caller then has to call settle(), which wakes the waiting threads,
 * and after it record(), which keeps, stores or drops the result. The registry and each verdict
 * have their own mutex; where both are held, the registry's is taken first.
 */
#include "checkedfiles.h"

#include "apppaths.h"
#include "savefile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSaveFile>

#include <sys/stat.h>

#include <algorithm>

namespace SqliteCheck {

namespace {

// A file's clock ticks coarsely (a jiffy, two seconds on some file systems): a file changed
// in the tick of an earlier change may keep its size and time. A verdict is remembered
// across runs only for a file last changed well before its check began.
const qint64 settledMarginNs = 2LL * 1000 * 1000 * 1000;
// The remembered file is ours, but it is read as input all the same.
const qint64 storeMaxBytes = 1024 * 1024;
const int storeMaxFiles = 256;

struct Entry
{
    std::shared_ptr<Verdict> verdict;
};

// The check time here is the moment the verdict was stored. It only decides which files leave a
// full list.
struct Remembered
{
    FileIdentity identity;
    qint64 checkedMs = 0;
};

// The one registry of the process. Its methods take no lock themselves: readStore() and remember()
// must be called with the mutex held, which also keeps threads of this process from writing the
// stored list at the same time.
class Registry
{
public:
    QMutex mutex;
    QHash<QString, Entry> entries; // by canonical path
    bool storeRead = false;
    QHash<QString, Remembered> store; // the sound files of the file of remembered verdicts
    int checksBegun = 0;

    static Registry &instance()
    {
        static Registry registry;
        return registry;
    }

    void readStore()
    {
        if (storeRead)
            return;
        // Set before loading, so a missing or unreadable list is not tried again until clear().
        storeRead = true;
        store = load();
    }

    static QHash<QString, Remembered> load()
    {
        QHash<QString, Remembered> files;
        QFile file(CheckedFiles::storeFile());
        // With no data root the path is empty and open() fails, which gives an empty list like a
        // missing file.
        if (file.size() > storeMaxBytes || !file.open(QIODevice::ReadOnly))
            return files;
        const QJsonArray list = QJsonDocument::fromJson(file.read(storeMaxBytes)).object().value("files").toArray();
        for (const QJsonValue &value : list) {
            const QJsonObject item = value.toObject();
            Remembered remembered;
            remembered.identity.path = item.value("path").toString();
            // The 64-bit values are kept as strings because a JSON number is read as a double,
            // exact only up to 2^53 (about 9.0e15), while a present-day time in nanoseconds is
            // around 1.7e18.
            remembered.identity.device = item.value("device").toString().toULongLong();
            remembered.identity.inode = item.value("inode").toString().toULongLong();
            remembered.identity.size = item.value("size").toString().toLongLong();
            remembered.identity.modifiedNs = item.value("modified").toString().toLongLong();
            remembered.checkedMs = item.value("checked").toString().toLongLong();
            // Malformed items are skipped one by one: a missing path gives an invalid identity,
            // and an unreadable number becomes 0.
            if (remembered.identity.isValid() && remembered.identity.size >= 0 && files.size() < storeMaxFiles)
                files.insert(remembered.identity.path, remembered);
        }
        return files;
    }

    // Merged with what another process may have written meanwhile; the oldest checks go
    // first when the list is full.
    void remember(const FileIdentity &identity)
    {
        QHash<QString, Remembered> files = load();
        // Replaces an older record of the same path. With 256 other files already listed this
        // makes 257, and the cut after the sort drops the one with the smallest check time.
        files.insert(identity.path, Remembered{identity, QDateTime::currentMSecsSinceEpoch()});
        QList<Remembered> kept = files.values();
        std::sort(kept.begin(), kept.end(),
                  [](const Remembered &a, const Remembered &b) { return a.checkedMs > b.checkedMs; });
        kept = kept.mid(0, storeMaxFiles);
        QJsonArray list;
        for (const Remembered &item : qAsConst(kept)) {
            list.append(QJsonObject{{"path", item.identity.path},
                                    {"device", QString::number(item.identity.device)},
                                    {"inode", QString::number(item.identity.inode)},
                                    {"size", QString::number(item.identity.size)},
                                    {"modified", QString::number(item.identity.modifiedNs)},
                                    {"checked", QString::number(item.checkedMs)}});
        }
        const QString path = CheckedFiles::storeFile();
        if (path.isEmpty())
            return;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(QJsonObject{{"files", list}}).toJson()) < 0
            || !commitSaveFile(file)) {
            qWarning() << "Checked databases not remembered in" << path << file.errorString();
            return;
        }
        // The copy in memory is replaced only after the file was written, so a failed write leaves
        // it as it was.
        store.clear();
        for (const Remembered &item : qAsConst(kept))
            store.insert(item.identity.path, item);
    }
};

} // namespace

// Links are resolved first, so two names leading to the same canonical path share one entry. A
// file that does not exist or cannot be queried gives an identity with an empty path, which
// isValid() rejects.
FileIdentity FileIdentity::of(const QString &path)
{
    FileIdentity identity;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    struct stat status {};
    if (canonical.isEmpty() || ::stat(QFile::encodeName(canonical).constData(), &status) != 0)
        return identity;
    identity.path = canonical;
    identity.device = quint64(status.st_dev);
    identity.inode = quint64(status.st_ino);
    identity.size = qint64(status.st_size);
    identity.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000 * 1000 * 1000 + qint64(status.st_mtim.tv_nsec);
    return identity;
}

// Returns a copy under the lock, because keepAfterOwnWrites() may replace the identity while other
// threads read it.
FileIdentity Verdict::identity() const
{
    QMutexLocker lock(&m_mutex);
    return m_identity;
}

Soundness Verdict::state() const
{
    QMutexLocker lock(&m_mutex);
    return m_state;
}

Soundness Verdict::wait() const
{
    QMutexLocker lock(&m_mutex);
    // The loop covers wake-ups that come without a result. Unchecked ends the wait too, but a
    // verdict that nobody settles blocks its waiters for good.
    while (m_state == Soundness::Pending)
        m_settled.wait(&m_mutex);
    return m_state;
}

QString Verdict::problem() const
{
    QMutexLocker lock(&m_mutex);
    return m_problem;
}

// State and problem change under one lock, so a thread woken here finds the text that belongs to
// the state.
void Verdict::settle(Soundness state, const QString &problem)
{
    QMutexLocker lock(&m_mutex);
    m_state = state;
    m_problem = problem;
    m_settled.wakeAll();
}

std::shared_ptr<Verdict> CheckedFiles::verdictFor(const QString &path, bool *mustCheck)
{
    *mustCheck = false;
    const FileIdentity now = FileIdentity::of(path);
    Registry &registry = Registry::instance();
    // Held from the lookup to the insertion: of two threads asking for the same new file, one is
    // told to check and the other gets the same pending verdict.
    QMutexLocker lock(&registry.mutex);
    if (!now.isValid()) {
        // Nothing to key it by: checked, and forgotten with its connection.
        *mustCheck = true;
        ++registry.checksBegun;
        return std::make_shared<Verdict>(now);
    }
    auto found = registry.entries.find(now.path);
    if (found != registry.entries.end()) {
        Entry &entry = found.value();
        const FileIdentity known = entry.verdict->identity();
        // Returned in whatever state it is: pending, sound or damaged.
        if (known == now)
            return entry.verdict;
        // The file has changed since. Connections holding the old verdict keep it alive through
        // their pointer, but record() will no longer accept it.
        registry.entries.erase(found);
    }
    registry.readStore();
    const auto remembered = registry.store.constFind(now.path);
    // Path, device, inode, size and time must all match; a stored file that differs in one of them
    // is checked again.
    if (remembered != registry.store.constEnd() && remembered->identity == now) {
        auto verdict = std::make_shared<Verdict>(now);
        verdict->settle(Soundness::Sound, QString());
        registry.entries.insert(now.path, Entry{verdict});
        return verdict;
    }
    *mustCheck = true;
    ++registry.checksBegun;
    auto verdict = std::make_shared<Verdict>(now);
    registry.entries.insert(now.path, Entry{verdict});
    return verdict;
}

void CheckedFiles::record(const std::shared_ptr<Verdict> &verdict)
{
    const FileIdentity identity = verdict->identity();
    const Soundness state = verdict->state();
    if (!identity.isValid() || state == Soundness::Pending)
        return;
    Registry &registry = Registry::instance();
    QMutexLocker lock(&registry.mutex);
    auto found = registry.entries.find(identity.path);
    if (found == registry.entries.end() || found->verdict != verdict)
        return; // forgotten meanwhile (cleared, or the file changed)
    if (state == Soundness::Unchecked) {
        registry.entries.erase(found); // also when settled without forget()
        return;
    }
    qint64 checkedNs = 0;
    {
        QMutexLocker verdictLock(&verdict->m_mutex);
        checkedNs = verdict->m_checkedAt.toMSecsSinceEpoch() * 1000 * 1000;
    }
    // Both times are in nanoseconds. For a check begun at 10.0 s the limit is 8.0 s: a file
    // modified at 7.9 s is stored, one modified at 8.5 s stays known for this run only. A damaged
    // file keeps its entry but is not stored.
    if (state == Soundness::Sound && identity.modifiedNs < checkedNs - settledMarginNs)
        registry.remember(identity);
}

void CheckedFiles::forget(const std::shared_ptr<Verdict> &verdict)
{
    const FileIdentity identity = verdict->identity();
    Registry &registry = Registry::instance();
    QMutexLocker lock(&registry.mutex);
    const auto found = registry.entries.find(identity.path);
    // Compares the pointer too, so a late call cannot remove the newer verdict of a file that was
    // replaced.
    if (found != registry.entries.end() && found->verdict == verdict)
        registry.entries.erase(found);
}

Soundness CheckedFiles::stateOf(const QString &path)
{
    const FileIdentity now = FileIdentity::of(path);
    Registry &registry = Registry::instance();
    QMutexLocker lock(&registry.mutex);
    const auto found = registry.entries.constFind(now.path);
    if (!now.isValid() || found == registry.entries.constEnd() || found->verdict->identity() != now)
        return Soundness::Pending;
    return found->verdict->state();
}

// Moves the identity inside the shared verdict to the new size and time, so the next verdictFor()
// matches without a check. The stored list is not updated here.
void CheckedFiles::keepAfterOwnWrites(const QString &path)
{
    const FileIdentity now = FileIdentity::of(path);
    Registry &registry = Registry::instance();
    QMutexLocker lock(&registry.mutex);
    const auto found = registry.entries.constFind(now.path);
    if (!now.isValid() || found == registry.entries.constEnd())
        return;
    Verdict &verdict = *found->verdict;
    QMutexLocker verdictLock(&verdict.m_mutex);
    // Another file under the name since the check is not the one written: it stays unknown.
    if (verdict.m_state == Soundness::Sound && verdict.m_identity.sameFile(now))
        verdict.m_identity = now;
}

// The count of checks begun and the file on disk are left alone. A check still running can settle
// its verdict, but record() then finds no entry and drops it.
void CheckedFiles::clear()
{
    Registry &registry = Registry::instance();
    QMutexLocker lock(&registry.mutex);
    registry.entries.clear();
    registry.store.clear();
    registry.storeRead = false;
}

int CheckedFiles::checksBegun()
{
    Registry &registry = Registry::instance();
    QMutexLocker lock(&registry.mutex);
    return registry.checksBegun;
}

QString CheckedFiles::storeFile()
{
    QString documents;
    QString data;
    if (!standardRoots(documents, data))
        return QString();
    return data + QStringLiteral("checked-databases.json");
}

} // namespace SqliteCheck
