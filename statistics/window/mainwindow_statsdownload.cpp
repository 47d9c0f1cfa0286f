// The statistics download of the main window: the sign's summary, the day loop that resumes
// where an earlier download stopped, and the erase of the sign's statistics memory, which
// waits until every day the sign holds is stored.
#include "mainwindow.h"
#include "statsrecording.h"

#include "app/core/clock.h"
#include "app/core/modeflags.h"
#include "app/shell/startup.h"
#include "databasemanager.h"
#include "daycachefile.h"
#include "link/ports/portmanager.h"
#include "qorvcampaign.h"
#include "service/model/diagnostic.h"
#include "statsdaolayer.h"
#include "statsdayrecs.h"
#include "statssummaryrecs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSet>
#include <QShortcut>
#include <QToolButton>

namespace {

using namespace StatsRecording;

constexpr int kDefaultTimeoutSeconds = 3;
constexpr int kDayReadTimeoutSeconds = 6;
const char kDayFormat[] = "dd/MM/yyyy";
const qint8 kV4FrameType = qint8(QorvFrame::STATS_GPS & 0xFF);

QString dayText(const QDate &day)
{
    return day.toString(QLatin1String(kDayFormat));
}

// A day the download still has to read: to be read (1), read while running (2), or failed
// (3), which is read again rather than left waiting while the erase is held back.
bool needsReading(int status)
{
    return status == 1 || status == 2 || status == 3;
}

// The sign's recording of a day is in the database: past days complete, the sign's running
// day read while it runs.
bool isStored(int status, const QDate &day, const QDate &signToday)
{
    return status == 0 || (status == 2 && day >= signToday);
}

bool askYesNo(QWidget *parent, const QString &text)
{
    QMessageBox question(QMessageBox::Question, MainWindow::tr("Vyrcom"), text, QMessageBox::Yes | QMessageBox::No,
                         parent);
    question.button(QMessageBox::Yes)->setText(MainWindow::tr("Oui"));
    question.button(QMessageBox::No)->setText(MainWindow::tr("Non"));
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

// The sign's database learns that the sign holds nothing of what it stored so far: a day
// read again (today's, read while it ran) then gives only what the sign recorded since.
// Older signs' days need no such note: only records later than a day's stored time are
// ever added to it. False when the database exists but could not note it.
bool recordSignErased(const QorvFrame &frame)
{
    const QString path = statisticsDatabasePath(frame.getDeviceFileName());
    if (!frame.isV5Firmware() || path.isEmpty() || !QFile::exists(path))
        return true;
    StatsDaoLayer layer(path, QStringLiteral("QSQLITE"), QString(), QString());
    if (layer.isValid() && layer.measureDao.markSignErased())
        return true;
    qCritical().noquote() << "Erase of the sign not recorded in" << path << "[Failed]";
    return false;
}

QString shortfallReason(Shortfall shortfall)
{
    switch (shortfall) {
    case Shortfall::Partial:
        return MainWindow::tr("lu en partie, des enregistrements ont été refusés");
    case Shortfall::OverCapacity:
        return MainWindow::tr("plus de véhicules qu'un jour ne peut en compter, rien n'en est enregistré");
    case Shortfall::NotStored:
        return MainWindow::tr("lu mais non enregistré");
    case Shortfall::Unread:
        break;
    }
    return MainWindow::tr("non lu");
}

// The days not stored whole, one a line with why, for the user.
QString shortfallText(const Shortfalls &days)
{
    QStringList lines;
    for (auto it = days.cbegin(); it != days.cend(); ++it)
        lines << QStringLiteral("%1 : %2").arg(dayText(it.key()), shortfallReason(it.value()));
    return lines.join(QLatin1Char('\n'));
}

// Every day the sign lists (or every day of an older sign's range) must be stored whole: the
// walk's shortfalls, and the days whose row says they are not stored.
Shortfalls unstoredDays(DatabaseManager *db, QorvFrame &frame, const StatsDayWalk &walk)
{
    Shortfalls days = walk.shortfalls;
    QorvCampaign campaign;
    const bool v5 = frame.isV5Firmware();
    const QDate first = frame.getStatisticsStartDate();
    const QDate last = frame.getStatisticsEndDate();
    const QDate signToday = frame.signDate();
    for (QDate day = first; first.isValid() && last.isValid() && day <= last; day = day.addDays(1)) {
        if ((v5 && !frame.statsListRecord()->hasDay(day)) || days.contains(day))
            continue;
        const int status = campaign.getDetailStatus(db, kProductId, day);
        if (!isStored(status, day, signToday)) {
            qWarning().noquote() << "Statistics of" << dayText(day) << "not stored (status" << status << ")";
            days.insert(day, Shortfall::Unread);
        }
    }
    for (auto it = days.cbegin(); it != days.cend(); ++it)
        qWarning().noquote() << "Statistics of" << dayText(it.key()) << "not read whole:" << int(it.value());
    return days;
}

// The days a walk goes through: those the sign lists, or every day of an older sign's range.
int walkDayCount(QorvFrame &frame)
{
    if (frame.isV5Firmware())
        return frame.statsListRecord()->getDayMap().size();
    const QDate first = frame.getStatisticsStartDate();
    const QDate last = frame.getStatisticsEndDate();
    return first.isValid() && last.isValid() && first <= last ? int(first.daysTo(last)) + 1 : 0;
}

// Where a day lies among those a walk goes through, from 1.
int walkDayPosition(QorvFrame &frame, const QDate &day)
{
    if (!frame.isV5Firmware())
        return int(frame.getStatisticsStartDate().daysTo(day)) + 1;
    const QMap<QDate, int> days = frame.statsListRecord()->getDayMap();
    return int(std::distance(days.constBegin(), days.upperBound(day)));
}

// An erase the sign confirmed leaves its memory empty: its summary says so until the sign is
// asked again.
void forgetSignStatistics(QorvFrame &frame)
{
    frame.statsInfoRecord()->reset();
    frame.statsListRecord()->setDayMap({});
    frame.statsInfRecord()->setCount(0);
    frame.statsInfRecord()->setStartDate(QDate());
    frame.statsInfRecord()->setEndDate(QDate());
}

} // namespace

void MainWindow::connectStatistics()
{
    for (QToolButton *button : {gb55_toolButton_1, gb58_toolButton_1})
        connect(button, SIGNAL(clicked()), this, SLOT(getStats()));
    connect(gb58_toolButton_2, SIGNAL(clicked()), this, SLOT(dropStats()));
    new QShortcut(QKeySequence(QStringLiteral("Alt+F5")), this, SLOT(getStats()));
}

bool MainWindow::statisticsAntennaFault()
{
    Diagnostic diagnostic(&currentFrame);
    if (diagnostic.numericDisplay() != 8 && diagnostic.radar() != 8)
        return false;
    QMessageBox::warning(this, tr("Vyrcom"), tr("Opération indisponible suite à un défaut de l'antenne radar", "download"));
    return true;
}

void MainWindow::warnIncompleteTransfer(const QString &consequence, const QString &days)
{
    const QString named = days.isEmpty() ? QString() : tr("Jours non lus en entier :\n%1").arg(days) + QStringLiteral("\n\n");
    QMessageBox::warning(this, tr("Vyrcom"),
                         tr("Transfert incomplet : certains jours n'ont pas pu être enregistrés.\n\n%1").arg(named + consequence));
}

void MainWindow::getStats()
{
    fStatsDownloadComplete = false;
    PortManager *manager = portManager();
    if (!manager || !manager->isOpen(QString())) {
        QMessageBox::warning(this, tr("Vyrcom"), tr("Opération impossible, aucun matériel n'est connecté"));
        return;
    }
    qDebug() << "Checking statistics...";
    if (statisticsAntennaFault()) {
        if (!QORV_DEBUGMODE() || !askYesNo(this, tr("Forcer le téléchargement des statistiques ?")))
            return;
    }
    // A line lost on the way ends the download: one message says so, the days read stay.
    const LinkSequence sequence(*this);
    const bool v5 = currentFrame.isV5Firmware();
    if (!exchangeFrame(v5 ? QorvFrame::STATS_INFO : QorvFrame::STATS_INF, &currentFrame)) {
        if (!isLineLost())
            QMessageBox::warning(this, tr("Vyrcom"), tr("Le résumé des statistiques du radar n'a pas pu être lu."));
        checkDatabase();
        return;
    }
    qDebug() << "Total statistiques=" << currentFrame.getStatisticsCount();
    if (currentFrame.getStatisticsCount() < 1) {
        fStatsDownloadComplete = true;
        QMessageBox::information(this, tr("Vyrcom"), tr("Le radar ne contient pas de statistiques"));
        checkDatabase();
        return;
    }
    // The database and the day cache folder are both named after the sign; a name that
    // would leave the statistics folder gives no download at all.
    const QString path = statisticsDatabasePath(currentFrame.getDeviceFileName());
    if (path.isEmpty() || DayCacheFile::folder(currentFrame.getUnid()).isEmpty()) {
        QMessageBox::warning(this, tr("Vyrcom"),
                             tr("Le nom de ce radar ne permet pas d'enregistrer ses statistiques : aucun "
                                "téléchargement.\n\nLes statistiques du radar sont conservées."));
        checkDatabase();
        return;
    }
    setFile(path, 3);
    if (downloadStats(path, false) && fStatsDownloadComplete)
        dropStats(false, tr("Transfert terminé\n\nVoulez-vous effacer les statistiques ?\n"));
    checkDatabase();
}

bool MainWindow::downloadStats(QString fileName, bool fRemove)
{
    const LinkSequence sequence(*this);
    fStatsDownloadComplete = false;
    if (fileName.isEmpty()) {
        currentFrame.setTimeout(kDefaultTimeoutSeconds);
        qDebug() << "End of statistics download";
        return true;
    }
    DatabaseManager db;
    // A file left without its tables (a first download that stopped before storing a day)
    // gets them here: only a new file would get them from the older signs' recorder.
    if (!db.open(fileName) || !db.checkDatabase()) {
        qDebug() << "Ouverture " << fileName << " impossible";
        const QString reason = db.refusal().isEmpty() ? QString() : db.refusal() + QStringLiteral("\n\n");
        QMessageBox::warning(this, tr("Vyrcom"),
                             tr("La base de statistiques %1 ne peut pas être ouverte.\n\n%2Les statistiques du radar "
                                "sont conservées.")
                                 .arg(fileName, reason));
        currentFrame.setTimeout(kDefaultTimeoutSeconds);
        qDebug() << "End of statistics download";
        return false;
    }
    const QDate first = currentFrame.getStatisticsStartDate();
    const QDate last = currentFrame.getStatisticsEndDate();

    // Its value counts the days gone through, out of those the walk goes through.
    QProgressDialog progress(tr("Téléchargement"), tr("Cancel"), 0, walkDayCount(currentFrame), this);
    progress.setWindowTitle(tr("Vyrcom"));
    progress.setLabel(new QLabel(tr("Statistiques")));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    QCoreApplication::processEvents();

    qDebug() << "database opened";
    StatsDayWalk walk;
    walkStatsDays(&db, fileName, &progress, &walk);
    if (walk.stored)
        statsSessionDatabase = fileName;

    const Shortfalls shortfalls = unstoredDays(&db, currentFrame, walk);
    const bool complete = walk.result && !isLineLost() && shortfalls.isEmpty() && first.isValid() && last.isValid();
    fStatsDownloadComplete = complete;
    // The campaign is described once it received every day the sign holds.
    if (walk.reachedEnd && complete)
        describeCampaign(&db, first, last);
    db.close();
    // Closed as it stands: a dialog already closed at its last day is not shown again.
    progress.reset();

    if (!complete && isLineLost()) {
        qWarning() << "Statistics download ended: the line to the sign is lost";
        // What the cut kept: the sign's days now stored, out of those it holds.
        const int days = walkDayCount(currentFrame);
        const int missing = qMin(days, int(shortfalls.size()));
        QString kept = tr("Jours enregistrés : %1 sur %2.").arg(days - missing).arg(days);
        if (missing > 0)
            kept += QLatin1Char(' ') + tr("Les autres restent dans le radar pour le prochain téléchargement.");
        reportLineLost(QString(), kept);
    } else if (!complete)
        warnIncompleteTransfer(walk.cancelled ? tr("Téléchargement interrompu : les statistiques du radar sont conservées.")
                                              : tr("Les statistiques du radar sont conservées."),
                               shortfallText(shortfalls));
    else if (fRemove && walk.result)
        dropStats(true, QString());
    currentFrame.setTimeout(kDefaultTimeoutSeconds);
    qDebug() << "End of statistics download";
    return walk.result;
}

void MainWindow::walkStatsDays(DatabaseManager *db, const QString &fileName, QProgressDialog *progress, StatsDayWalk *walk)
{
    QorvCampaign campaign;
    const bool v5 = currentFrame.isV5Firmware();
    const QDate first = currentFrame.getStatisticsStartDate();
    const QDate last = currentFrame.getStatisticsEndDate();
    // The value counts the days gone through: a day being read is not yet one of them. It
    // only grows, so that a dialog closed at its last day stays closed.
    int shown = 0;
    walk->showDay = [this, progress, shown](const QDate &day, bool done) mutable {
        if (!progress)
            return;
        progress->setLabelText((done ? tr("Mise en cache: %1") : tr("Téléchargement: %1")).arg(dayText(day)));
        const int position = walkDayPosition(currentFrame, day);
        const int value = qBound(0, done ? position : position - 1, progress->maximum());
        if (value > shown) {
            shown = value;
            progress->setValue(value);
        }
        QCoreApplication::processEvents();
    };

    currentFrame.setStatisticsReadDate(first);
    currentFrame.setReceiveBufferSize(true);
    currentFrame.setTimeout(kDayReadTimeoutSeconds);
    qDebug().noquote() << "Récupération des statistiques" << dayText(first) << "/" << dayText(last);

    const QString platform = Diagnostic::platformName();
    for (QDate day = first; day.isValid() && last.isValid();) {
        if (day > last) {
            walk->reachedEnd = true;
            break;
        }
        if (!walk->result || isLineLost())
            break;
        currentFrame.setStatisticsReadDate(day);
        // Once the V5 recorder has run, the rows it wrote tell the truth even in a new file.
        int status = 1;
        if (!db->isNewDatabase() || walk->recorderRan) {
            qDebug().noquote() << "Searching caching statistics for" << dayText(day);
            status = campaign.getDetailStatus(db, kProductId, day);
        }
        const bool listed = !v5 || currentFrame.statsListRecord()->hasDay(day);
        if (!listed || !needsReading(status) || walk->walkedDays.contains(day)) {
            if (walk->walkedDays.contains(day))
                qDebug().noquote() << "Recording statistics for" << dayText(day) << "read in this download - skip";
            else
                qDebug().noquote() << "Recording statistics for" << dayText(day) << "already completed - download skip";
            walk->showDay(day, true);
        } else {
            const QorvFrame::FunctionCode code = v5 ? QorvFrame::STATS_READ : QorvFrame::STATS_GPS;
            if (v5)
                currentFrame.statsReadRecord()->setBlock(0);
            else
                currentFrame.statsInfRecord()->setRequestedDay(day);
            qDebug().noquote() << "Téléchargement statistiques du " << dayText(day);
            walk->showDay(day, false);
            if (!exchangeFrame(code, &currentFrame)) {
                if (isLineLost())
                    qWarning().noquote() << "Téléchargement statistiques du " << dayText(day) << " interrompu : liaison perdue";
                else
                    qWarning().noquote() << "Format statistiques " << dayText(day) << " incorrect - ignoré";
                walk->shortfalls.insert(day, Shortfall::Unread);
            } else {
                // The V5 recorder shows each day it stores, this one included.
                if (!v5) {
                    DayCacheFile::write(&currentFrame, kV4FrameType, day, platform, QString::fromLatin1(VYRCOM_REVISION));
                    walk->showDay(day, true);
                }
                if (v5) {
                    const QMap<QDate, int> dayMap = currentFrame.statsListRecord()->getDayMap();
                    campaign.verifyCampaign(db, kProductId, first, last, storeMode(currentFrame), &dayMap);
                    const int campaignId = campaign.findCampaign(db, kProductId, last);
                    // The day just read is stored from that answer: each day is read once. The
                    // recorder walks every day the sign lists and reports them all.
                    walk->result = recordStatsV5Days(fileName, campaignId, day, walk);
                    walk->recorderRan = true;
                } else {
                    walk->result = recordStatsV4(db, &currentFrame, true);
                    // Records of the buffer passed over unread: the day is stored in part.
                    if (walk->result && currentFrame.getStatisticsRefusedCount() > 0)
                        walk->shortfalls.insert(day, Shortfall::Partial);
                    else if (!walk->result)
                        walk->shortfalls.insert(day, Shortfall::NotStored);
                }
                walk->stored = walk->stored || walk->result;
            }
        }
        day = day.addDays(1);
        if (progress && progress->wasCanceled()) {
            qDebug() << "Download process cancelled by user";
            walk->cancelled = true;
            day = last.addDays(1);
            walk->result = false;
        }
    }
}

bool MainWindow::storeBeforeErase(QString *notStored)
{
    const QString path = statisticsDatabasePath(currentFrame.getDeviceFileName());
    const bool v5 = currentFrame.isV5Firmware();
    // The summary and the day list again: a day may have begun since the download.
    if (path.isEmpty() || !exchangeFrame(v5 ? QorvFrame::STATS_INFO : QorvFrame::STATS_INF, &currentFrame)
        || (v5 && currentFrame.getStatisticsCount() >= 1 && !exchangeFrame(QorvFrame::STATS_LIST, &currentFrame))) {
        qWarning() << "Statistics of the sign not read again before its erase [Failed]";
        return false;
    }
    if (currentFrame.getStatisticsCount() < 1)
        return true;
    DatabaseManager db;
    if (!db.open(path) || !db.checkDatabase()) {
        qCritical().noquote() << "Statistics database" << path << "unavailable before the erase [Failed]";
        return false;
    }
    qDebug() << "Reading the running days again before the erase";
    StatsDayWalk walk;
    walkStatsDays(&db, path, nullptr, &walk);
    const Shortfalls shortfalls = unstoredDays(&db, currentFrame, walk);
    db.close();
    currentFrame.setTimeout(kDefaultTimeoutSeconds);
    *notStored = shortfallText(shortfalls);
    const bool whole = walk.result && !isLineLost() && shortfalls.isEmpty();
    if (!whole)
        fStatsDownloadComplete = false;
    return whole;
}

void MainWindow::dropStats(bool fAutoRemove, QString szQuestion)
{
    PortManager *manager = portManager();
    if (!manager || !manager->isOpen(QString())) {
        QMessageBox::warning(this, tr("Vyrcom"), tr("Opération impossible, aucun matériel n'est connecté"));
        return;
    }
    if (statisticsAntennaFault())
        return;
    if (!fAutoRemove && !askYesNo(this, szQuestion.isEmpty() ? tr("Voulez-vous effacer les statistiques ?\n") : szQuestion))
        return;
    const LinkSequence sequence(*this);
    // Once this session stored the sign's days, what it recorded since (while a question
    // stood open, say) is read and stored first: the erase never takes a vehicle unread.
    if (!statsSessionDatabase.isEmpty() && statsSessionDatabase == statisticsDatabasePath(currentFrame.getDeviceFileName())) {
        QString notStored;
        if (!storeBeforeErase(&notStored)) {
            const QString kept = tr("L'effacement n'a pas été fait : les statistiques du radar sont conservées.");
            if (isLineLost())
                reportLineLost(kept);
            else if (notStored.isEmpty())
                QMessageBox::warning(this, tr("Vyrcom"),
                                     tr("Les statistiques du radar n'ont pas pu être relues avant l'effacement.\n\n%1")
                                         .arg(kept));
            else
                warnIncompleteTransfer(kept, notStored);
            currentFrame.setTimeout(kDefaultTimeoutSeconds);
            return;
        }
    }

    auto *busy = new QMessageBox(QMessageBox::Information, tr("Vyrcom"),
                                 tr("Initialisation des statistiques en cours\nCette opération peut prendre quelques "
                                    "minutes..."),
                                 QMessageBox::NoButton, this);
    busy->setStandardButtons(QMessageBox::NoButton);
    busy->setWindowModality(Qt::ApplicationModal);
    busy->show();
    QCoreApplication::processEvents();
    // The erase request carries its own 120 s answer time-out; a line that drops ends it.
    const bool erased = exchangeFrame(QorvFrame::STATS_CLEAR, &currentFrame);
    const bool noted = !erased || recordSignErased(currentFrame);
    delete busy;
    if (erased) {
        forgetSignStatistics(currentFrame);
        summaryRefresh();
    }

    if (erased && noted)
        QMessageBox::information(this, tr("Vyrcom"), tr("Effacement des statistiques effectué"));
    else if (erased)
        QMessageBox::warning(this, tr("Vyrcom"),
                             tr("Effacement des statistiques effectué\n\nLa base de statistiques n'a pas pu le noter : "
                                "les véhicules du jour en cours comptés avant l'effacement peuvent manquer après le "
                                "prochain téléchargement."));
    else if (isLineLost())
        reportLineLost(tr("L'effacement des statistiques a échoué.\n"));
    else
        QMessageBox::warning(this, tr("Vyrcom"), tr("L'effacement des statistiques a échoué.\n"));
    currentFrame.setTimeout(kDefaultTimeoutSeconds);
}
