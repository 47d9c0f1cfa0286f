// The controller's statistics bookkeeping: the per-sign day lists, the ranges and ratios the
// fleet page shows, the pack window of an upload, the antenna check of a day file, and the
// names of statistics folders and parameter files.
#include "qorvcontroller.h"

#include "commands/idenrec.h"
#include "commands/signfilepath.h"
#include "protocol/qorvframe.h"
#include "protocol/radarmodeltext.h"
#include "protocol/rawstatisticsrecord.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

namespace {

// The fixed-width date in front of this suffix makes text order equal to date order, which is why
// first() and last() of a sorted day list can stand for its oldest and newest day. 5 March 2024
// becomes 20240305235959.bin.
const char kDayNameSuffix[] = "235959.bin";

QString completeDayName(const QDate &day)
{
    return day.toString(QStringLiteral("yyyyMMdd")) + QLatin1String(kDayNameSuffix);
}

// The window start of a pack strategy, counted back from the last local day.
QDate packStart(int strategy, const QDate &first, const QDate &last)
{
    // The result may lie before the first local day; createStatPack then skips nothing. Month
    // steps land on a real date: 31 March 2024 less one month is 29 February.
    switch (strategy) {
    case 1:
        qDebug() << "createStatPack : Year";
        return last.addYears(-1);
    case 2:
        qDebug() << "createStatPack : Semester";
        return last.addMonths(-6);
    case 3:
        qDebug() << "createStatPack : Trimester";
        return last.addMonths(-3);
    case 4:
        qDebug() << "createStatPack : Month";
        return last.addMonths(-1);
    case 5:
        qDebug() << "createStatPack : Week";
        return last.addDays(-7);
    // Any other number, 0 included, starts the window at the first local day, so no day is left
    // out.
    default:
        qDebug() << "PushStatistics : All days";
        return first;
    }
}

// A day stored in the sign, as the date text of its name at noon.
QString storedDayText(const char *label, const QDate &day)
{
    // An invalid date formats as empty text, leaving just "120000", which does not parse; the
    // caller then gets an empty string instead of a made-up day.
    const QString text = qorvController::dayFromFileName(day.toString(QStringLiteral("yyyyMMdd")) + "120000");
    qDebug() << label << text;
    return text;
}

} // namespace

// ---- Names and folders ----

QString qorvController::dayFromFileName(QString szName)
{
    // What remains must be exactly a 14-digit stamp: 20240305235959.bin parses, while a name with
    // another extension or extra text gives an empty string.
    szName.remove(QStringLiteral(".bin"), Qt::CaseSensitive);
    const QDateTime stamp = QDateTime::fromString(szName, QStringLiteral("yyyyMMddHHmmss"));
    if (!stamp.isValid())
        return QString();
    // This is display text in the default locale with the time dropped. Sorting and date
    // arithmetic must keep using the file names.
    return QLocale().toString(stamp.date(), QLocale::ShortFormat);
}

// Returns the folder's path with the folder present on disk, or an empty string when no path can
// be built or the folder cannot be made. Callers must test for empty before they append a name.
QString qorvController::ensureFolder(const QString &root, const QString &name)
{
    const QString path = SignFilePath::build(root, name, QString());
    if (path.isEmpty())
        return QString();
    if (QDir(path).exists())
        return path;
    qDebug() << path << "does not exist, it will be created";
    if (!QDir().mkpath(path)) {
        qCritical() << "Failed to create " << path;
        return QString();
    }
    return path;
}

// Creates the sign's folder if it is missing. Code that only wants to know whether the folder is
// there must build the path itself, as sendStatistics and deleteStats do.
QString qorvController::getStatsDir(QString szId)
{
    return ensureFolder(statsRoot, szId);
}

// Only composes the path and touches nothing on disk. The folder is built first and the file name
// second, and an empty result from either step gives an empty path.
QString qorvController::statsFilePath(const QString &szId, const QString &szName) const
{
    const QString dir = SignFilePath::build(statsRoot, szId, QString());
    if (dir.isEmpty())
        return QString();
    return SignFilePath::build(dir, szName, QString());
}

// A non-empty result also proves that currentFrame is set, and the callers below dereference it on
// that ground. The operation name serves the warning alone.
QString qorvController::currentUnid(const char *operation) const
{
    if (!currentFrame) {
        qWarning() << operation << ": no current device";
        return QString();
    }
    return currentFrame->getUnid();
}

// Gives a free file name without its folder. The file itself is not created, so two calls with no
// save between them return the same name.
QString qorvController::getFileName()
{
    const QString unid = currentUnid("getFileName");
    if (unid.isEmpty())
        return QString();
    // Both parts of the path come from the sign: check them before anything is created.
    const QString name = currentFrame->getDeviceName().trimmed();
    if (!SignFilePath::isIdentifierSafe(unid) || !SignFilePath::isIdentifierSafe(name)) {
        qCritical() << "getFileName : sign" << unid << "named" << name << "cannot name a parameter file - refused";
        return QString();
    }
    const QString dir = ensureFolder(paramFileDir, unid);
    if (dir.isEmpty())
        return QString();

    QString fileName = name + QStringLiteral(".bin");
    // With A.bin and A(1).bin present, the first pass proposes A(1).bin, the second A(2).bin, and
    // the loop stops there because that one is free.
    for (int counter = 1; QFileInfo::exists(dir + QLatin1Char('/') + fileName); ++counter) {
        qDebug() << dir + QLatin1Char('/') + fileName << "already exists";
        fileName = QStringLiteral("%1(%2).bin").arg(name).arg(counter);
    }
    qDebug() << "Available file" << fileName;
    return fileName;
}

void qorvController::updateFileList()
{
    const QFileInfoList entries =
        QDir(paramFileDir).entryInfoList({QStringLiteral("*.bin")}, QDir::Files | QDir::NoSymLinks);
    // The map is rebuilt from the folder each time, so files deleted since the last call drop out.
    paramFiles.clear();
    for (const QFileInfo &entry : entries)
        paramFiles.insert(entry.fileName(), entry.lastModified().toString());
}

// ---- Day lists ----

void qorvController::addFiles(QMap<QString, QStringList> &lists, const QString &szId, const QStringList &rgNames)
{
    // operator[] creates an empty list for a sign not seen before, so the first day added needs no
    // separate setup.
    QStringList &list = lists[szId];
    const int before = list.size();
    // The set is also fed inside the loop, so a name repeated within rgNames is added once, just
    // like one already in the list.
    QSet<QString> known(list.cbegin(), list.cend());
    for (const QString &name : rgNames) {
        if (!known.contains(name)) {
            known.insert(name);
            list.append(name);
        }
    }
    // Skipping the sort when nothing was added relies on the stored list being sorted already; the
    // setters below keep that rule by sorting what they store.
    if (list.size() != before)
        list.sort(Qt::CaseSensitive);
}

// Replaces the sign's whole list, including days that createStatPack added to it. The mark in
// serverListsKnown tells a list that was received, even an empty one, from one never read;
// addServerFile does not set it.
void qorvController::setServerFiles(QString szId, QStringList rgFiles)
{
    rgFiles.sort(Qt::CaseSensitive);
    serverStatLists.insert(szId, rgFiles);
    serverListsKnown.insert(szId);
}

void qorvController::setLocalFiles(QString szId, QStringList rgFiles)
{
    rgFiles.sort(Qt::CaseSensitive);
    localStatLists.insert(szId, rgFiles);
}

void qorvController::setUnsupportedFiles(QString szId, QStringList rgFiles)
{
    rgFiles.sort(Qt::CaseSensitive);
    unsupportedStatLists.insert(szId, rgFiles);
}

void qorvController::addServerFile(QString szId, QString szName)
{
    addFiles(serverStatLists, szId, {szName});
}

void qorvController::addLocalFile(QString szId, QString szName)
{
    addFiles(localStatLists, szId, {szName});
}

void qorvController::addUnsupportedFile(QString szId, QString szName)
{
    addFiles(unsupportedStatLists, szId, {szName});
}

// ---- Ranges and ratios ----

QString qorvController::serverStart(QString szId)
{
    // value() yields an empty list for an unknown sign and, unlike operator[], leaves no entry
    // behind.
    const QStringList days = serverStatLists.value(szId);
    if (days.isEmpty()) {
        qDebug() << "szId" << szId << "serverStart : rgDays list empty";
        return QString();
    }
    const QString start = dayFromFileName(days.first());
    qDebug() << "szId" << szId << "serverStart=" << start;
    return start;
}

QString qorvController::serverEnd(QString szId)
{
    const QStringList days = serverStatLists.value(szId);
    if (days.isEmpty()) {
        qDebug() << "serverStart : rgDays list empty";
        return QString();
    }
    const QString end = dayFromFileName(days.last());
    qDebug() << "szId" << szId << "serverEnd=" << end;
    return end;
}

int qorvController::totalStats()
{
    if (currentUnid("totalStats").isEmpty())
        return 0;
    const QDate start = currentFrame->getStatisticsStartDate();
    const QDate end = currentFrame->getStatisticsEndDate();
    qDebug() << "device totalStats : start=" << start.toString(QStringLiteral("yyyyMMdd"));
    qDebug() << "device totalStats : End=" << end.toString(QStringLiteral("yyyyMMdd"));
    // A sign that reported no stored day has none, not one.
    if (!start.isValid() || !end.isValid()) {
        qDebug() << "device totalStats" << "no stored day";
        return 0;
    }
    // Both end days count: 1 March to 3 March is a difference of 2, hence 3 days. It is a calendar
    // span, so a day missing inside it is counted too.
    const qint64 difference = start.daysTo(end);
    qDebug() << "device totalStats" << difference;
    return int(difference + 1);
}

QString qorvController::startStats()
{
    if (currentUnid("startStats").isEmpty())
        return QString();
    return storedDayText("device startStats ", currentFrame->getStatisticsStartDate());
}

QString qorvController::endStats()
{
    if (currentUnid("endStats").isEmpty())
        return QString();
    return storedDayText("device endStats ", currentFrame->getStatisticsEndDate());
}

float qorvController::synchroProgress(QString szId)
{
    const int local = totalStatsLocal(szId);
    const int server = serverDays(szId);
    qDebug() << "SynchroProgress" << "totalStatsLocal()" << local << "serverDays()" << server;
    // Without local days there is nothing to send, so the sign shows as complete, and the division
    // by zero below is avoided.
    if (local == 0)
        return 100;
    // 30 server days against 40 local ones give 75. The ratio is not capped at 100.
    return float(server) / float(local) * 100.0f;
}

// Compares numbers of days, not their names, and keeps the answer in fCloudSync. Without a current
// device the answer is false.
bool qorvController::getCloudSync()
{
    const QString unid = currentUnid("getCloudSync");
    fCloudSync = !unid.isEmpty() && serverDays(unid) == totalStatsLocal(unid);
    return fCloudSync;
}

bool qorvController::getRadarSync()
{
    const QString unid = currentUnid("getRadarSync");
    // The right side is the inclusive span from totalStats, so a gap in the local days makes this
    // false; no days on either side counts as in sync.
    fRadarSync = !unid.isEmpty() && totalStatsLocal(unid) == totalStats();
    return fRadarSync;
}

// ---- Packs and the antenna check ----

void qorvController::createStatPack(QString szId, int strategy)
{
    qDebug() << "Statistics pack strategy " << strategy;
    const QStringList local = localStatLists.value(szId);
    if (local.isEmpty()) {
        qDebug() << "Local list empty - nothing to optimize";
        return;
    }
    // The first eight characters are the date part of a day name. Taking the ends of the list as
    // the range works because local lists are kept sorted.
    const QDate first = QDate::fromString(local.first().left(8), QStringLiteral("yyyyMMdd"));
    const QDate last = QDate::fromString(local.last().left(8), QStringLiteral("yyyyMMdd"));
    // Day names come from the folder; one that is no date has no window to count from.
    if (!first.isValid() || !last.isValid()) {
        qWarning() << "createStatPack : local days" << local.first() << local.last() << "are not dates - nothing packed";
        return;
    }
    const QDate start = packStart(strategy, first, last);
    qDebug() << "createStatPack : pack : start Date=" << first.toString(Qt::ISODate);
    qDebug() << "createStatPack : pack : end Date=" << last.toString(Qt::ISODate);
    qDebug() << "createStatPack : pack : Effective start Date=" << start.toString(Qt::ISODate);

    QStringList skipped;
    // For local days from 1 January to 10 March 2024 and strategy 5, the start is 3 March and the
    // 62 days up to 2 March are skipped. The walk follows the calendar, so days without a local
    // file are named too.
    for (QDate day = first; day < start && day < last; day = day.addDays(1))
        skipped.append(completeDayName(day));
    // Skipped days are entered as if the platform held them, because sendStatistics excludes the
    // server files from the archive right after this call. They stay in the list until
    // setServerFiles replaces it, so serverStart sees them as well.
    addFiles(serverStatLists, szId, skipped);

    // Unsupported files are kept out in the same way, whatever their date.
    const QStringList unsupported = unsupportedStatLists.value(szId);
    if (!unsupported.isEmpty()) {
        qDebug() << "szId" << szId << "Total number of not suppported files " << unsupported.size();
        addFiles(serverStatLists, szId, unsupported);
    }
}

// True only for a readable file of one of the three statistics frame kinds, with model index 2 and
// either a named antenna or V5 firmware. Each refusal logs its own reason.
bool qorvController::checkMinAntenna(QString szPath)
{
    qDebug() << "* TODO *" << "bool qorvController::checkMinAntenna(QString)" << szPath << "[Start]";
    // The file's own fields, not a device model: a fleet's first start checks thousands of
    // files, and a model copied in and out for each cost most of it.
    RawStatisticsRecord record;
    const bool read = readRawStatisticsRecord(szPath, &record);
    const bool knownKind = QorvFrame::matchesFunctionCode(QorvFrame::STATS_GPS, char(record.frameType))
                           || QorvFrame::matchesFunctionCode(QorvFrame::STATS_GET, char(record.frameType))
                           || QorvFrame::matchesFunctionCode(QorvFrame::STATS_READ, char(record.frameType));
    if (!knownKind) {
        qWarning() << "Packet serialization type unknown";
        qCritical() << "No algorithm found for statistics unserialization [Abort]";
        return false;
    }
    const QString radarModel = RadarModelText::fromFile(record.radarModel);
    // A failed read is turned into -1 here, so it leaves through the same exit as a model text
    // that is not recognised.
    const int radarModelIndex = read ? RadarModelText::index(radarModel) : -1;
    if (radarModelIndex < 0) {
        qWarning() << "Could not load" << szPath << "Abort";
        return false;
    }
    if (radarModelIndex != 2) {
        qDebug() << "Antenna hardware not compatible" << szPath;
        return false;
    }
    // A file that names no antenna has antenna "0"; its firmware is read as a sign's would be.
    DeviceRevision firmware;
    firmware.setRevision(IdenRec::majorRevision(record.firmware));
    // Either condition is enough: a file with antenna "0" still passes on V5 firmware, and one
    // with a named antenna passes on any firmware.
    if (RadarModelText::antenna(radarModelIndex, radarModel) != QLatin1String("0") || firmware.isV5Firmware())
        return true;
    qDebug() << "Antenna firmware not compatible" << szPath;
    return false;
}
