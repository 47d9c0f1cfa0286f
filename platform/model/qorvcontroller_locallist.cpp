// The sign's local day lists and the summary cache that spares decoding every day file at
// each rebuild: one verdict per file, with the file's SHA-1 and modification time.
#include "qorvcontroller.h"

#include "app/core/clock.h"
#include "app/core/savefile.h"
#include "protocol/qorvframe.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QVector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// First word of the cache file. loadSummary gives up at once on any other value, so a file of
// another kind is never read as verdict maps.
constexpr qint32 kSummaryMagic = qint32(0xA0B0C0D0);
// loadSummary refuses a lower revision and reads on from this one upwards: 31 is turned away, 33
// is accepted. Raise it whenever the fields written by saveSummary change, so that older caches
// are rebuilt from the day files.
constexpr qint32 kSummaryRevision = 32;
// Counts the extension: 14 characters come before ".bin". updateLocalList leaves a name of any
// other length out of both day lists.
constexpr int kDayNameLength = 18;
// The cache keeps the bytes Qt 5.15 streams by default, whatever Qt reads it later.
constexpr QDataStream::Version kSummaryStreamVersion = QDataStream::Qt_5_15;

// One verdict map of the cache; emptied, false, when its entries cannot all be read, name
// a file twice (Qt reads a map as a multi-map: a second entry would hide the first) or hold
// a time that is no local date-time, which no file has.
bool readSummaryMap(QDataStream &in, qorvController::SummaryMap &map)
{
    in >> map;
    // An empty map passes: a sign may well have no verdict of one kind.
    bool readable = in.status() == QDataStream::Ok && map.uniqueKeys().size() == map.size();
    for (auto entry = map.cbegin(); readable && entry != map.cend(); ++entry)
        readable = entry->second.isValid() && entry->second.timeSpec() == Qt::LocalTime;
    // The caller gets the whole map or an empty one. An absent verdict only costs another
    // decoding, whereas a wrong one would put a day in the wrong list.
    if (!readable)
        map.clear();
    return readable;
}

// One day file of a sign's folder and its modification time.
struct DayFileEntry
{
    QString name;
    // Local time in whole milliseconds; isInSummary compares it for equality with the time kept in
    // the cache.
    QDateTime modified;
};

// The regular "*.bin" files of the folder, unsorted, as QDir lists them without hidden files
// or links, each with its modification time as QFileInfo gives it. Each file is asked of
// through the folder's own descriptor: a warm fleet start asks for every file of every sign,
// and a path walk from the root with a QFileInfo a file cost about twice as much.
// False when the folder cannot be read.
bool listDayFiles(const QString &dir, QVector<DayFileEntry> &entries)
{
    DIR *folder = ::opendir(QFile::encodeName(dir).constData());
    if (!folder)
        return false;
    // The descriptor belongs to the directory stream: closedir() closes it too, so it must not be
    // closed on its own.
    const int descriptor = ::dirfd(folder);
    while (const dirent *entry = ::readdir(folder)) {
        // The decoded name is for the tests and the lists. The file itself is asked for by its raw
        // d_name bytes, so the lookup does not depend on the name surviving a round trip through
        // the file name encoding.
        const QString name = QFile::decodeName(entry->d_name);
        // The leading dot test also drops the "." and ".." entries. The extension may be in either
        // case, so "X.BIN" passes.
        if (name.startsWith(QLatin1Char('.')) || !name.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive))
            continue;
        struct stat status;
        // Without following links, a link reports itself as a link and fails the regular file
        // test. A file deleted since readdir() returned it fails the call and is skipped as well.
        if (::fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
            continue;
        // Seconds are widened before the multiplication, which would overflow a 32-bit time. For
        // example 5 s and 123456789 ns give 5000 + 123 = 5123 ms; the rest of the nanoseconds is
        // dropped.
        const qint64 msecs = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
        // This conversion yields a local date-time, the only kind readSummaryMap accepts when the
        // cache is read back.
        entries.append({name, QDateTime::fromMSecsSinceEpoch(msecs)});
    }
    ::closedir(folder);
    // True only says that the folder could be opened; it may hold no day file at all.
    return true;
}

} // namespace

// The ".lst" ending keeps the cache from being taken for a day file by listDayFiles. loadSummary
// and saveSummary both treat an empty path as a file that cannot be opened.
QString qorvController::summaryPath(const QString &szId) const
{
    return statsFilePath(szId, szId + QStringLiteral("-summary.lst"));
}

// ---- Rebuild ----

void qorvController::updateLocalList(QString szId)
{
    QElapsedTimer timer;
    timer.start();
    // The old lists go before anything can fail, so a sign whose folder is unknown ends up with no
    // lists rather than outdated ones.
    localStatLists.remove(szId);
    unsupportedStatLists.remove(szId);
    const QString dir = getStatsDir(szId);
    qDebug() << "Update local file liste from" << dir;
    if (dir.isEmpty()) {
        qCritical() << "szId=" << szId << "local lists not rebuilt [Failed]";
        return;
    }
    // Unsorted: the day lists are sorted by name once built, and a listing sorted by time
    // would convert two file times at every comparison.
    QVector<DayFileEntry> files;
    // A folder that cannot be read is logged and then handled as an empty one: both day lists come
    // out empty, while the verdicts already cached are left as they are.
    if (!listDayFiles(dir, files))
        qDebug() << "szId=" << szId << "local directory" << dir << "could not be read";
    // The two summary maps are members shared by all signs and hold one sign at a time. This call
    // replaces their content, so it must come before the first isInSummary below.
    loadSummary(szId);
    // Copies share the maps' data until a verdict changes.
    const SummaryMap whiteBefore = summaryWhiteList;
    const SummaryMap blackBefore = summaryBlackList;
    // Without a cache file the summary is saved even if no verdict changed, so an empty folder
    // gets its cache too.
    const bool cached = QFileInfo::exists(summaryPath(szId));

    // Built apart and stored once: the day lists are kept sorted.
    QStringList local;
    QStringList unsupported;
    for (const DayFileEntry &file : files) {
        const QString &name = file.name;
        if (name.size() != kDayNameLength) {
            qDebug() << "szId=" << szId << "adding" << name << "to local list - rejected (filename length expected="
                     << kDayNameLength << ")";
            continue;
        }
        const QDateTime &modified = file.modified;
        // The white map is asked first, then the black one. A file whose bytes changed loses its
        // old entry during these calls, is found in neither map and falls through to
        // checkMinAntenna for a new verdict.
        if (isInSummary(summaryWhiteList, "White", "Hash signature changed", szId, name, modified)) {
            local.append(name);
            continue;
        }
        if (isInSummary(summaryBlackList, "Black", "Hash signature changed - removed", szId, name, modified)) {
            unsupported.append(name);
            continue;
        }
        // The costly step the cache exists to avoid: only files without a valid verdict get here.
        // The result goes both to the day list and to the matching summary map.
        if (checkMinAntenna(QDir(dir).filePath(name))) {
            qDebug() << "szId=" << szId << "added" << name << "to local list";
            local.append(name);
            addToWhiteList(szId, name);
        } else {
            qDebug() << "szId=" << szId << "added" << name
                     << "to unsupported local list (antenna hardware/firmware not supported)";
            unsupported.append(name);
            addToBlackList(szId, name);
        }
    }
    setLocalFiles(szId, local);
    setUnsupportedFiles(szId, unsupported);
    // An unchanged cache is not written again: a start-up over a fleet would otherwise
    // rewrite, and flush to disk, every sign's cache.
    if (!cached || summaryWhiteList != whiteBefore || summaryBlackList != blackBefore)
        saveSummary(szId);
    else
        qDebug() << "szId=" << szId << "cache information unchanged";
    qDebug() << "local directory=" << szId << "parsed in" << timer.elapsed() << "ms. [End]";
}

// ---- Summary cache ----

void qorvController::loadSummary(QString szId)
{
    // Cleared first, so that every early return below leaves empty maps. updateLocalList then
    // decodes each day file again, which is slower but gives the same lists.
    summaryWhiteList.clear();
    summaryBlackList.clear();
    const QString path = summaryPath(szId);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << tr("File open error") + QLatin1Char(' ') + file.errorString() << path;
        return;
    }
    qDebug() << "Loading cache information for" << szId << "into" << path;
    QDataStream in(&file);
    in.setVersion(kSummaryStreamVersion);
    qint32 magic = 0;
    qint32 revision = 0;
    in >> magic;
    // A file too short to hold the number leaves zero here, so it is refused by the same test.
    if (magic != kSummaryMagic) {
        qDebug().noquote() << tr("Bad file format");
        return;
    }
    in >> revision;
    if (in.status() != QDataStream::Ok || revision < kSummaryRevision) {
        qWarning() << "ACL serialization error - abort" << revision << "/" << kSummaryRevision;
        return;
    }
    QDateTime written;
    in >> written;
    // The time is only logged, so a failed read is no reason to stop. The status has to be reset,
    // because a stream keeps its first error and the check after the sign's identifier would
    // otherwise fail on this one.
    if (in.status() != QDataStream::Ok) {
        qWarning() << "unserialize error for lastUPdated - continue";
        written = VyrClock::now();
        in.resetStatus();
    }
    qDebug() << "szId=" << szId << "Last updated on" << written.toString(Qt::ISODate);

    QString device;
    in >> device;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "unserialize error for szId- Abord";
        return;
    }
    // A cache that names another sign is not used: its verdicts speak of that sign's files. Both
    // maps stay empty.
    if (device != szId) {
        qWarning() << "szId=" << szId << "Detected" << device << "File" << path << "doesn't matched [Failed]";
    } else {
        qDebug() << "szId=" << szId << "File" << path << "authenticated [Ok]";
        // The maps are read in the order saveSummary writes them. If the white one fails, the
        // position in the stream is unknown and the black one is not tried; if only the black one
        // fails, the white verdicts are kept.
        if (!readSummaryMap(in, summaryWhiteList))
            qWarning() << "unserialize error for White List - abort";
        else if (!readSummaryMap(in, summaryBlackList))
            qWarning() << "unserialize error for Black List - abort";
    }
    qDebug() << "szId=" << szId << "White list size=" << summaryWhiteList.size() << "Black list size="
             << summaryBlackList.size();
}

// QSaveFile writes to a temporary file and replaces the cache only on commit, so an interrupted or
// failed save leaves the previous cache in place.
void qorvController::saveSummary(QString szId)
{
    const QString path = summaryPath(szId);
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << tr("File open error") + QLatin1Char(' ') + file.errorString() << path;
        return;
    }
    qDebug() << "Recording cache information for" << szId << "into" << path;
    QDataStream out(&file);
    out.setVersion(kSummaryStreamVersion);
    // The order of these fields is the file format: loadSummary reads them back one by one in the
    // same order.
    out << kSummaryMagic << kSummaryRevision << VyrClock::now().toLocalTime() << szId << summaryWhiteList
        << summaryBlackList;
    // After a stream error the commit is not attempted, and the temporary file is discarded when
    // the QSaveFile is destroyed.
    if (out.status() != QDataStream::Ok || !commitSaveFile(file))
        qCritical().noquote() << tr("File write error") << path << file.errorString();
}

// An empty result means that the file could not be read. A readable file of zero bytes still gives
// a 20-byte digest, so callers can test isEmpty() for failure.
QByteArray qorvController::fileSignature(QString szPath)
{
    QFile file(szPath);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        qDebug() << "Hash computing : Missing file" << QFileInfo(szPath).fileName();
        return QByteArray();
    }
    const QByteArray digest = hash.result();
    qDebug() << szPath << "hash signature=" << digest.toHex();
    return digest;
}

// Stores the digest and the modification time under the file name, replacing any earlier entry. If
// the digest cannot be computed nothing is stored: the verdict holds for the current rebuild only,
// and the file is decoded again at the next one.
void qorvController::addToSummary(SummaryMap &summary, const char *listName,
                                  const QString &szId, const QString &szFileName)
{
    const QString path = statsFilePath(szId, szFileName);
    const QByteArray digest = path.isEmpty() ? QByteArray() : fileSignature(path);
    if (digest.isEmpty()) {
        qWarning() << "szId=" << szId << QStringLiteral("%1 list : hash signature is empty - ignored").arg(listName);
        return;
    }
    summary.insert(szFileName, qMakePair(digest, QFileInfo(path).lastModified()));
    qDebug() << "szId=" << szId << "Adding" << szFileName << QStringLiteral("to %1 list").arg(QString(listName).toLower());
}

// Answers in two steps. An unchanged time is enough, without opening the file; otherwise the SHA-1
// decides. If a file's time moves from 10:00 to 11:00 with the same bytes, the entry is stored
// again with 11:00 and the next call is answered by the time alone. If the bytes differ, the entry
// is removed and the answer is false.
bool qorvController::isInSummary(SummaryMap &summary, const char *listName, const char *changedLine,
                                 const QString &szId, const QString &szFileName, const QDateTime &modified)
{
    const auto entry = summary.find(szFileName);
    if (entry == summary.end()) {
        qDebug() << "szId=" << szId << "File=" << szFileName << QStringLiteral("not find in %1 list").arg(listName);
        return false;
    }
    // QFileInfo gives an invalid time for a file that does not exist. Such a time never counts as
    // a match and leads to the digest, which then fails.
    if (modified.isValid() && modified == entry->second)
        return true;

    const QString path = statsFilePath(szId, szFileName);
    qDebug() << "szId=" << szId << "File" << szFileName << "probably modified";
    // Copied before the erase, which invalidates the iterator.
    const QByteArray stored = entry->first;
    summary.erase(entry);
    const QByteArray digest = path.isEmpty() ? QByteArray() : fileSignature(path);
    if (digest.isEmpty() || digest != stored) {
        qDebug() << "szId=" << szId << "File" << szFileName << changedLine;
        return false;
    }
    summary.insert(szFileName, qMakePair(digest, modified));
    return true;
}

// Changes the map in memory only; loading it beforehand and saving it afterwards is the work of
// updateLocalList.
void qorvController::addToWhiteList(QString szId, QString szFileName)
{
    addToSummary(summaryWhiteList, "White", szId, szFileName);
}

void qorvController::addToBlackList(QString szId, QString szFileName)
{
    addToSummary(summaryBlackList, "Black", szId, szFileName);
}

// The answer concerns the sign whose summary was loaded last. The question may also change the
// map: isInSummary drops or refreshes an entry whose time differs.
bool qorvController::isInWhiteList(QString szId, QString szFileName)
{
    return isInSummary(summaryWhiteList, "White", "Hash signature changed", szId, szFileName,
                       QFileInfo(statsFilePath(szId, szFileName)).lastModified());
}

bool qorvController::isInBlackList(QString szId, QString szFileName)
{
    return isInSummary(summaryBlackList, "Black", "Hash signature changed - removed", szId, szFileName,
                       QFileInfo(statsFilePath(szId, szFileName)).lastModified());
}

// ---- What the fleet page asks of the local lists ----

QString qorvController::startStatsLocal(QString szId)
{
    if (totalStatsLocal(szId) == 0)
        updateLocalList(szId);
    const QStringList local = localStatLists.value(szId);
    // The list is sorted by name, so its first entry is the earliest day and its last, used by
    // endStatsLocal, the latest.
    return local.isEmpty() ? QString() : fileNameToDate(local.first());
}

QString qorvController::endStatsLocal(QString szId)
{
    if (totalStatsLocal(szId) == 0)
        updateLocalList(szId);
    const QStringList local = localStatLists.value(szId);
    return local.isEmpty() ? QString() : fileNameToDate(local.last());
}

// Falls back on the generic translated name at every point where no day file can supply one: no
// local day, no current sign, or a file that loads in neither mode.
QString qorvController::radarNameLocal(QString szId)
{
    QString name = tr("Radar", "controller");
    QElapsedTimer timer;
    timer.start();
    if (totalStatsLocal(szId) == 0)
        updateLocalList(szId);
    qDebug() << szId << "Directory parsing time=" << timer.elapsed() << "ms.";
    const QStringList local = localStatLists.value(szId);
    if (local.isEmpty()) {
        qDebug() << "No stats available for current device" << szId;
        return name;
    }
    if (currentUnid("radarNameLocal").isEmpty())
        return name;
    const QString path = statsFilePath(szId, local.last());
    qDebug() << "Loading most recent statistics file" << path << "so as to extract device name";
    // The newest file is tried as STATS_GPS, then as STATS_GET. Both load into the shared
    // currentFrame, so its earlier statistics should not be counted on after this call.
    if (currentFrame->loadStatisticsFile(QorvFrame::STATS_GPS, path, QString())) {
        name = currentFrame->getDeviceName();
        qDebug() << "Radar name for" << path << "is" << name << "algo 1";
    } else if (currentFrame->loadStatisticsFile(QorvFrame::STATS_GET, path, QString())) {
        name = currentFrame->getDeviceName();
        qDebug() << "Radar name for" << path << "is" << name << "algo 2";
    } else {
        qWarning() << "Could not load" << path << "Abort";
    }
    return name;
}

// Percentage of the local days that the server's list also has. With 4 local days, 3 of them on
// the server, the level is 75; days known to the server alone do not count.
float qorvController::localSynchroLevel(QString szId)
{
    setCurrentFrame(szId);
    updateLocalList(szId);
    const QStringList server = serverStatLists.value(szId);
    const QStringList local = localStatLists.value(szId);
    // Kept when there is no local day: nothing is left to send, and the division by zero is
    // avoided.
    float level = 100;
    int common = 0;
    if (!local.isEmpty()) {
        QSet<QString> shared(local.cbegin(), local.cend());
        shared.intersect(QSet<QString>(server.cbegin(), server.cend()));
        common = shared.size();
        // Converted before dividing, since 3 / 4 in integers would give 0.
        level = float(common) / float(local.size()) * 100.0f;
    }
    qDebug() << "szId=" << szId << "D2Izudi : Serveur total days" << server.size() << "D2Izudi : Local total days"
             << local.size() << "D2Izudi : Common total days" << common << "D2Izudi : Local synchro level=" << level;
    return level;
}

// Deletes the local day files whose name lacks "235959", the last one excepted. Only the list of
// supported files is walked, so unsupported ones are never deleted here. The first rebuild makes
// the list match the folder before anything is removed.
void qorvController::clearIncompleteStats(QString szId)
{
    updateLocalList(szId);
    const QStringList local = localStatLists.value(szId);
    if (local.isEmpty()) {
        qDebug() << "Clearing incomplete files. No files available - skipped";
    } else {
        qDebug() << "Clearing incomplete files. Total file number to analyze=" << local.size();
        // The newest day may still be recording: it stays whatever its name.
        for (int i = 0; i < local.size() - 1; ++i) {
            if (local.at(i).contains(QLatin1String("235959")))
                continue;
            const QString path = statsFilePath(szId, local.at(i));
            if (QFile::remove(path))
                qDebug() << "Clearing incomplete files. File=" << path << "removed [Ok]";
            else
                qWarning() << "Clearing incomplete files. File=" << path << "removal [Failed]";
        }
    }
    // Takes the deleted names out of the lists; a file whose removal failed is still in the folder
    // and is listed again.
    updateLocalList(szId);
}

// Sends no request and returns no verdict: calling it deletes files, by way of
// clearIncompleteStats.
void qorvController::localVerifyStatistics(QString szId)
{
    clearIncompleteStats(szId);
}
