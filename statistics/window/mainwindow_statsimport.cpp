// The statistics import of the main window: raw statistics day files saved elsewhere (a
// folder of ".bin" files or a mobile application's archive) recorded into the database of
// the sign that wrote each file, with no sign connected. Every file is read into a device
// model of its own, from a private copy in the import cache.
#include "mainwindow.h"
#include "statsrecording.h"

#include "app/core/apppaths.h"
#include "commands/signfilepath.h"
#include "db/daotransaction.h"
#include "databasemanager.h"
#include "platform/model/foldercompressor.h"
#include "reopeneddaysdao.h"
#include "statsdaolayer.h"
#include "statssummaryrecs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QToolButton>

// What one import did, for the box that ends it.
struct StatsImportOutcome
{
    int files = 0;    // candidates found, refused ones included
    int recorded = 0;
    int failed = 0;   // refused at listing, or not loaded, parsed or stored
    QStringList unchanged; // recorded files that added no vehicle: the database held them all
    QString refusal;       // why a sign's database was not written into, the first time
    bool mixed = false;
    bool cancelled = false;
    // The database and campaign range of the last file recorded: the description asks about it.
    QString lastDatabase;
    QPair<QDateTime, QDateTime> lastRange;
};

namespace {

using namespace StatsRecording;
using ImportRange = QPair<QDateTime, QDateTime>;

constexpr int kMessagesPathKind = 2;
constexpr int kImportPathKind = 8;
const char kKeyFormat[] = "yyyyMMddhhmmss";
const char kDayFormat[] = "dd/MM/yyyy";
const char kRangeFormat[] = "yyyy/MM/dd";

// Copies and unpacked files are the user's alone: no right for the group or others.
const QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                            | QFileDevice::WriteUser;
const QFileDevice::Permissions kOwnerFolder = kOwnerFile | QFileDevice::ExeOwner | QFileDevice::ExeUser;

// The kinds a day file may hold, in the order they are tried against its stored byte; a
// byte matching none is read as the first.
const QorvFrame::FunctionCode kFrameKinds[] = {QorvFrame::STATS_GPS, QorvFrame::STATS_GET, QorvFrame::STATS_READ};

QorvFrame::FunctionCode frameKind(qint8 stored)
{
    for (QorvFrame::FunctionCode kind : kFrameKinds) {
        if (QorvFrame::matchesFunctionCode(kind, char(stored)))
            return kind;
    }
    qWarning() << "Packet serialization type unknown";
    return kFrameKinds[0];
}

QString dayText(const QDate &day)
{
    return day.toString(QLatin1String(kDayFormat));
}

// A folder made for the user alone; an existing one keeps its rights.
bool makeOwnerFolder(const QString &path)
{
    if (QDir(path).exists())
        return true;
    return QDir().mkpath(path) && QFile::setPermissions(path, kOwnerFolder);
}

// Every file and folder under `root` limited to the user.
void restrictTree(const QString &root)
{
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink())
            continue;
        if (!QFile::setPermissions(path, info.isDir() ? kOwnerFolder : kOwnerFile))
            qWarning().noquote() << "Cannot restrict the rights of" << path;
    }
}

void logFolderFacts(const QDir &dir)
{
    qDebug() << "Remove device scanning";
    qDebug() << "\tAbsolute path  " << dir.absolutePath();
    qDebug() << "\tCanonical path " << dir.canonicalPath();
    qDebug() << "\tDir name       " << dir.dirName();
    qDebug() << "\tisAbsolute     " << dir.isAbsolute();
    qDebug() << "\tisReadable     " << dir.isReadable();
    qDebug() << "\tisRelative     " << dir.isRelative();
    qDebug() << "\tisRoot         " << dir.isRoot();
}


// The files of an import that added nothing, named in its final box (the first few).
QString unchangedNote(const QStringList &files)
{
    if (files.isEmpty())
        return QString();
    constexpr int kNamed = 10;
    QString names = files.mid(0, kNamed).join(QStringLiteral(", "));
    if (files.size() > kNamed)
        names += QStringLiteral(", …");
    return QStringLiteral("\n\n")
           + MainWindow::tr("%1 fichier(s) n'ont ajouté aucun véhicule, la base les contenait déjà : %2")
                 .arg(files.size())
                 .arg(names);
}

// Each sign's first and last day, from its files' names: its campaign covers them. *mixed
// tells whether the files hold more than one kind.
QMap<QString, ImportRange> signRanges(const MainWindow::ImportMap &entries, bool *mixed)
{
    QMap<QString, ImportRange> ranges;
    QDateTime first, last;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        qDebug() << "Parsing date" << it.key().second << "=" << it.value();
        const QDateTime current = QDateTime::fromString(it.key().second, QLatin1String(kKeyFormat));
        if (!current.isValid())
            qCritical() << "Current date error : cannot decode" << it.key().second;
        ImportRange &range = ranges[it.key().first];
        if (!range.first.isValid() || current < range.first) {
            range.first = current;
            qDebug() << "Minimum date is" << current.toString(QLatin1String(kRangeFormat));
        }
        if (!range.second.isValid() || range.second < current) {
            range.second = current;
            qDebug() << "Maximum date is" << current.toString(QLatin1String(kRangeFormat));
        }
        if (!first.isValid() || current < first)
            first = current;
        if (!last.isValid() || last < current)
            last = current;
        if (it.value().second.second != entries.constBegin().value().second.second) {
            qCritical() << "Cannot decode mixed archived";
            *mixed = true;
        }
    }
    qDebug() << "Minimum date is" << first.toString(QLatin1String(kRangeFormat));
    qDebug() << "Maximum date is" << last.toString(QLatin1String(kRangeFormat));
    return ranges;
}

} // namespace

void MainWindow::connectStatsImport()
{
    for (QToolButton *button : {gb59_toolButton_2, gb52_toolButton_4, gb51_toolButton_2})
        connect(button, SIGNAL(clicked()), this, SLOT(importStats()));
}

void MainWindow::importStats()
{
    const QString szFileName = QFileDialog::getOpenFileName(this, tr("Charger les fichiers"), getPath(kMessagesPathKind),
                                                            tr("VyrMobil (*.dbz *.dbz1);;bin File (*.bin)"));
    qWarning() << "szFileName" << szFileName << "isEmpty=" << szFileName.isEmpty();
    // One dialog for the whole run: the unpack of an archive, then the files recorded.
    QProgressDialog progress(tr("Importation"), tr("Annuler"), 0, 0, this);
    progress.setWindowTitle(tr("Vyrcom"));
    progress.setLabel(new QLabel(tr("Statistiques")));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    QString source;
    if (!szFileName.isEmpty()) {
        const QString suffix = QFileInfo(szFileName).suffix();
        if (suffix == QLatin1String("dbz") || suffix == QLatin1String("dbz1")) {
            qDebug() << "Ready to decompress file";
            // An unpack cannot stop half-way, so it offers no cancel. A cancel that still
            // comes (the dialog closed, Escape) is kept: the import then records nothing and
            // the unpacked folder goes with it. Reaching the last entry must not reset the
            // dialog, which would forget such a cancel.
            progress.setCancelButton(nullptr);
            progress.setAutoReset(false);
            const QMetaObject::Connection escape =
                connect(&progress, &QDialog::rejected, &progress, &QProgressDialog::cancel);
            bool tooLarge = false;
            source = decompressFile(szFileName, QStringLiteral("vyrcom"), &tooLarge, &progress);
            disconnect(escape);
            progress.setAutoReset(true);
            progress.setCancelButtonText(tr("Annuler"));
            progress.setLabelText(tr("Statistiques"));
            // Hidden, and its show timer stopped, before any box.
            if (source.isEmpty())
                progress.reset();
            const QString archiveName = QFileInfo(szFileName).fileName();
            if (source.isEmpty() && tooLarge)
                QMessageBox::critical(this, tr("Vyrcom"),
                                      tr("L'archive %1 contient plus qu'un dossier de statistiques ne peut contenir : "
                                         "elle n'a pas été décompressée et aucune statistique n'a été importée.")
                                          .arg(archiveName),
                                      QMessageBox::Ok);
            else if (source.isEmpty())
                QMessageBox::critical(this, tr("Vyrcom"),
                                      tr("L'archive %1 n'a pas pu être décompressée : aucune statistique n'a été importée.")
                                          .arg(archiveName),
                                      QMessageBox::Ok);
        } else if (suffix == QLatin1String("bin")) {
            source = QFileInfo(szFileName).absolutePath();
        } else {
            qDebug() << szFileName << "not archive format - abort";
        }
    }
    if (source.isEmpty()) {
        qDebug() << "Source directory is empty - abort";
        return;
    }
    qDebug() << "Importation folder=" << QDir(source).absolutePath();
    setPath(source, kImportPathKind);

    QMap<QString, QString> devices;
    QStringList rejected;
    const ImportMap entries = listImportStats(source, &devices, &rejected);
    if (devices.size() > 1)
        qDebug() << "AJOUTER UNE MENTION DE SELECTION DES PERIPHERIQUES";
    StatsImportOutcome outcome;
    outcome.files = entries.size() + rejected.size();
    outcome.failed = rejected.size();

    progress.setRange(0, entries.size());
    progress.setValue(0);
    QCoreApplication::processEvents();

    const QMap<QString, ImportRange> ranges = signRanges(entries, &outcome.mixed);
    if (!outcome.mixed)
        recordImportFiles(entries, ranges, &progress, &outcome);
    progress.setValue(progress.maximum());
    // Hidden, and its show timer stopped, before the campaign dialog and the boxes: with no
    // file to record, the value above only arms that timer, and the dialog would come up over
    // the final box.
    progress.reset();
    importFolder.reset();

    if (!outcome.mixed && !outcome.cancelled && outcome.failed == 0 && !outcome.lastDatabase.isEmpty()) {
        DatabaseManager manager;
        if (manager.open(outcome.lastDatabase)) {
            qDebug() << "Database" << outcome.lastDatabase << "opened for" << outcome.lastRange.first << "/"
                     << outcome.lastRange.second;
            describeCampaign(&manager, outcome.lastRange.first.date(), outcome.lastRange.second.date());
        } else {
            qCritical() << "Error while opening" << outcome.lastDatabase;
        }
        manager.close();
    }
    checkDatabase();

    if (outcome.mixed) {
        QMessageBox::critical(this, tr("Vyrcom"),
                              tr("Erreur lors de l'enregistrement des statistiques") + QStringLiteral("\n\n")
                                  + tr("Les fichiers mêlent plusieurs formats de statistiques : aucun n'a été importé."),
                              QMessageBox::Ok);
    } else if (outcome.cancelled) {
        QMessageBox::warning(this, tr("Vyrcom"),
                             tr("Importation annulée : %1 fichier(s) sur %2 enregistré(s).")
                                 .arg(outcome.recorded)
                                 .arg(outcome.files),
                             QMessageBox::Ok);
    } else if (outcome.failed > 0) {
        QMessageBox::critical(this, tr("Vyrcom"),
                              tr("Erreur lors de l'enregistrement des statistiques") + QStringLiteral("\n\n")
                                  + tr("%1 fichier(s) sur %2 n'ont pas pu être enregistrés.")
                                        .arg(outcome.failed)
                                        .arg(outcome.files)
                                  + (outcome.refusal.isEmpty() ? QString() : QStringLiteral("\n\n") + outcome.refusal),
                              QMessageBox::Ok);
    } else {
        clearStatsCache(QORV_CACHEDIR());
        QMessageBox::information(
            this, tr("Vyrcom"),
            tr("Importation terminée,\n\nles statistiques sont disponibles dans le répertoire:\n\n%1").arg(QORV_STATSDIR())
                + unchangedNote(outcome.unchanged),
            QMessageBox::Ok);
    }
}

void MainWindow::recordImportFiles(const ImportMap &entries, const QMap<QString, QPair<QDateTime, QDateTime>> &ranges,
                                   QProgressDialog *progress, StatsImportOutcome *outcome)
{
    delete statsImportLayer;
    statsImportLayer = nullptr;
    QorvFrame frame;
    frame.setReceiveBufferSize(true);
    CampaignRec campaign(-1);
    int index = 0;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it, ++index) {
        if (progress->wasCanceled()) {
            outcome->cancelled = true;
            break;
        }
        const QString cachePath = it.value().first;
        const QorvFrame::FunctionCode kind = it.value().second.second;
        const ImportRange range = ranges.value(it.key().first);
        const QDateTime current = QDateTime::fromString(it.key().second, QLatin1String(kKeyFormat));
        progress->setValue(index);
        frame.init();
        qDebug() << "Loading" << cachePath;
        if (!frame.loadStatisticsFile(kind, cachePath, QString())) {
            qWarning() << "Error loading" << cachePath << "- ignored";
            ++outcome->failed;
            continue;
        }
        StatsInfRec *summary = frame.statsInfRecord();
        summary->setRequestedDay(summary->getStartDate());
        qDebug() << "Overriding start/end statistics date";
        summary->setStartDate(range.first.date());
        summary->setEndDate(range.second.date());
        // The file's day: a recent sign's model knows its read day only once the answer is parsed.
        progress->setLabelText(tr("Importation: %1").arg(dayText(current.date())));
        QCoreApplication::processEvents();
        if (!frame.processAnswer(kind)) {
            qWarning() << "Error parsing" << cachePath << "- ignored";
            ++outcome->failed;
            continue;
        }
        progress->setLabelText(tr("Enregistrement: %1").arg(dayText(frame.getStatisticsReadDate())));
        QCoreApplication::processEvents();
        const QString dbName = statisticsDatabasePath(frame.getDeviceFileName());
        bool recorded = false;
        int added = -1;
        QString refusal;
        if (!dbName.isEmpty()) {
            recorded = frame.isV5Firmware()
                           ? recordImportedV5(&frame, dbName, cachePath, current, range, &campaign, &added, &refusal)
                           : recordImportedV4(&frame, dbName, CampaignDetailsRec::isDayCacheFile(cachePath), current,
                                              &added, &refusal);
        }
        if (!recorded && outcome->refusal.isEmpty())
            outcome->refusal = refusal;
        if (recorded) {
            ++outcome->recorded;
            if (added == 0)
                outcome->unchanged << QFileInfo(cachePath).fileName();
            outcome->lastDatabase = dbName;
            outcome->lastRange = range;
        } else {
            qCritical() << "Database recording error for statistics" << dayText(frame.getStatisticsReadDate()) << "Abort";
            ++outcome->failed;
        }
    }
    delete statsImportLayer;
    statsImportLayer = nullptr;
}

// One layer and one campaign per database: the layer of the previous sign is closed before
// the next sign's opens, since both use the one connection name of the layer.
bool MainWindow::recordImportedV5(QorvFrame *frame, const QString &dbName, const QString &cachePath,
                                  const QDateTime &current, const QPair<QDateTime, QDateTime> &range,
                                  CampaignRec *campaign, int *added, QString *refusal)
{
    if (statsImportLayer && statsImportLayer->path() != dbName) {
        delete statsImportLayer;
        statsImportLayer = nullptr;
    }
    if (!statsImportLayer) {
        *campaign = CampaignRec(-1);
        statsImportLayer = new StatsDaoLayer(dbName, QStringLiteral("QSQLITE"), QString(), QString());
        if (statsImportLayer->isValid()) {
            *campaign = prepareCampaign(kProductId, range.first.date(), range.second.date(), storeMode(*frame));
            if (campaign->getId() == -1)
                qCritical() << "An error occurred while preparing campaign" << range.first << range.second << "[Abort]";
        }
    }
    if (!statsImportLayer->isValid()) {
        qCritical() << "An error occurred while opening" << dbName;
        *refusal = statsImportLayer->refusal();
        return false;
    }
    // Without its campaign the sign's days would be rows of no campaign.
    if (campaign->getId() == -1)
        return false;

    const QDate day = frame->getStatisticsReadDate();
    CampaignDetailsDao &details = statsImportLayer->campaignDetailsDao;
    CampaignDetailsRec row = details.loadByDateAndProduct(day, kProductId);
    if (row.getId() == -1) {
        qCritical() << "Missing campaign detail for" << frame->getStatisticsStartDate() << ": Creating missing record...";
        row.setCampaignId(campaign->getId());
        row.setAttempt(0);
        row.setProductId(kProductId);
        row.setDate(dayStart(day));
        row.setMaxTime(dayStart(day));
        row.setStatus(DayStatus::ToRead);
        const int id = details.insert(row);
        if (id == -1) {
            qWarning() << "Campaign detail creation failed" << kProductId << "for" << current << "[Abort]";
        } else {
            row.setId(id);
            qWarning() << "Missing campaign detail corrected" << kProductId << "for" << current << "[Continue]";
        }
    }
    // The day's vehicles and its row are committed together: one sync of the disk a day,
    // and never a day stored with the row of before.
    DaoTransaction transaction(statsImportLayer->database());
    QTime maxTime(0, 0);
    const bool complete = CampaignDetailsRec::isDayCacheFile(cachePath);
    const bool stored = transaction.isActive() && saveStatsV5(frame, kProductId, &maxTime, current, complete);
    if (stored) {
        *added = statsImportLayer->measureDao.lastInserted();
        // A file never takes back what the day's row says: a partial capture leaves a
        // complete day complete, and an earlier latest time leaves the later one. A file of
        // the whole day completes it, unless the clock set back reopened it.
        const QDateTime latest(current.date(), maxTime, Qt::LocalTime);
        if (!row.getMaxTime().isValid() || row.getMaxTime() < latest)
            row.setMaxTime(latest);
        const bool completes = complete && !ReopenedDaysDao(statsImportLayer->database()).isReopened(day);
        row.setStatus(completes || row.getStatus() == int(DayStatus::Complete) ? DayStatus::Complete : DayStatus::Partial);
        qDebug() << "ProdId=" << kProductId
                 << (complete ? "Campaign full integration completed." : "Campaign Partial integration completed.")
                 << current.toString(Qt::ISODate) << QFileInfo(cachePath).completeBaseName() << "added" << *added;
    }
    // The vehicles go only with their row: a day whose row is not updated is not stored.
    if (!stored || !details.update(row)) {
        if (stored)
            qCritical() << "Statistics of" << day << "not stored: its day row could not be updated [Failed]";
        transaction.rollback();
        return false;
    }
    if (!transaction.commit()) {
        qCritical() << "Statistics of" << day << "not stored: the commit failed [Failed]";
        return false;
    }
    return true;
}

bool MainWindow::recordImportedV4(QorvFrame *frame, const QString &dbName, bool complete, const QDateTime &captured,
                                  int *added, QString *refusal)
{
    qDebug() << "Connection to database" << dbName;
    DatabaseManager manager;
    bool recorded = manager.open(dbName);
    if (recorded) {
        qDebug() << "Database" << dbName << "opened";
        recorded = recordStatsV4(&manager, frame, complete, captured, added);
    } else {
        qCritical() << "Error while opening" << dbName;
        *refusal = manager.refusal();
    }
    manager.close();
    return recorded;
}

MainWindow::ImportMap MainWindow::listImportStats(QString pathImport, QMap<QString, QString> *prgDevice,
                                                  QStringList *prgRejected)
{
    const QString cache = QORV_CACHEDIR();
    if (!QDir(cache).exists()) {
        qDebug() << "Creating file cache subdirectory";
        QDir().mkdir(cache);
    }
    qDebug() << "Path importation" << pathImport << "cache=" << cache;
    QorvFrame frame;
    frame.init();
    ImportMap entries;
    auto reject = [prgRejected](const QString &path) {
        if (prgRejected)
            prgRejected->append(path);
    };

    QDir dir(pathImport, QStringLiteral("*.bin"), QDir::NoSort, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    logFolderFacts(dir);
    QDirIterator files(dir, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        if (!files.fileInfo().isFile())
            continue;
        const QString fileName = files.fileName();
        // The sign is known before the copy is made, so that the copy goes straight into
        // the sign's own folder of the cache.
        const QorvFrame::FunctionCode kind = frameKind(frame.readStatisticsFrameType(source));
        if (!frame.loadStatisticsFile(kind, source, QString())) {
            reject(source);
            continue;
        }
        const QString unid = frame.getUnid();
        if (!SignFilePath::isIdentifierSafe(unid)) {
            qCritical().noquote() << "Sign identifier" << unid << "of" << source << "leaves the cache folder - refused";
            reject(source);
            continue;
        }
        const QString folder = cache + unid + QLatin1Char('/');
        const QString destination = folder + fileName;
        qDebug() << "Checking" << fileName << "Destination=" << destination;
        if (QFile::exists(destination)) {
            qDebug() << "Deleting existing file from cache" << destination;
            QFile::remove(destination);
        }
        qDebug() << "Copying file to cache" << source << "to" << destination;
        // The copy takes the source's rights: it is made in a folder of the user's alone,
        // then limited to the user.
        if (!makeOwnerFolder(folder) || !QFile::copy(source, destination)
            || !QFile::setPermissions(destination, kOwnerFile)) {
            qCritical() << "File copy" << source << "to" << destination << "[Failed]";
            QFile::remove(destination);
            reject(source);
            continue;
        }
        qDebug() << "Adding File" << destination << "S/N" << unid << "Identification" << frame.getDeviceName();
        qDebug() << "Statistics algorithm=" << kind;
        if (prgDevice)
            prgDevice->insert(unid, frame.getDeviceName());
        entries.insert(qMakePair(unid, QFileInfo(source).completeBaseName()), qMakePair(destination, qMakePair(unid, kind)));

        frame.clearStatisticsRecords();
        if (frame.processAnswer(kind)) {
            frame.setStatisticsReadDate(QDateTime::fromString(QFileInfo(source).completeBaseName(), QLatin1String(kKeyFormat)).date());
            qDebug() << "First stats available=" << frame.getMinStatisticsOfDay();
            qDebug() << "Last stats available=" << frame.getMaxStatisticsOfDay();
            qDebug() << "Total stats available=" << frame.getStatisticsRecordCount();
        }
    }
    return entries;
}

QString MainWindow::decompressFile(QString szFileName, QString szIdentification, bool *tooLarge,
                                   QProgressDialog *progress)
{
    if (tooLarge)
        *tooLarge = false;
    QString result;
    if (szFileName.isEmpty()) {
        qWarning() << "QString MainWindow::decompressFile(QString, QString)" << "missing file name - abort";
        return result;
    }
    qDebug() << "decompressFile : Temporary path" << QDir::tempPath() << "identification" << szIdentification;
    // A folder of the user's alone, with a name of its own, never a shared fixed one.
    auto folder = std::make_shared<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') + szIdentification
                                                  + QStringLiteral("-XXXXXX"));
    qDebug() << "decompressFile : Checking destination folder";
    if (!folder->isValid()) {
        qCritical() << "decompressFile : Cannot create temporary folder" << folder->errorString();
        return result;
    }
    const QString path = folder->path();
    qDebug() << "decompressFile : Temporary folder" << path << "created";
    // The folder of an earlier archive goes now.
    importFolder = folder;
    qDebug() << "decompressFile : start of extraction";
    FolderCompressor compressor;
    // The dialog moves and repaints at each entry: an unpack can take seconds.
    if (progress) {
        connect(&compressor, &FolderCompressor::unpackProgress, progress, [progress](int unpacked, int entries) {
            progress->setMaximum(entries);
            progress->setLabelText(MainWindow::tr("Décompression : %1 fichier(s) sur %2").arg(unpacked).arg(entries));
            progress->setValue(unpacked);
            QCoreApplication::processEvents();
        });
    }
    if (compressor.decompressFolder(szFileName, path)) {
        restrictTree(path);
        qDebug() << "Extraction completed successfully to" << path;
        result = path;
    } else {
        qDebug() << "Extraction to" << path << "failed";
        if (tooLarge)
            *tooLarge = compressor.failure() == FolderCompressor::Failure::TooLarge;
        importFolder.reset();
    }
    qDebug() << "decompressFile : end of extraction";
    return result;
}

bool MainWindow::clearStatsCache(QString pathCache)
{
    QDir dir(pathCache);
    if (!dir.exists())
        return true;
    qDebug() << "Cache folder" << pathCache;
    dir.setFilter(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    dir.setNameFilters({QStringLiteral("*.bin"), QStringLiteral("*.?"), QStringLiteral("*.dbz1")});
    logFolderFacts(dir);
    QDirIterator it(dir, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileInfo().isFile())
            continue;
        // A read-only copy gets its owner's write right back; nobody else gets any.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        QFile file(path);
        const bool removed = file.remove();
        qDebug() << "Removing of" << path << "result=" << (removed ? "true" : "false");
        if (!removed)
            qCritical() << "\tError details" << file.error();
    }
    return true;
}
