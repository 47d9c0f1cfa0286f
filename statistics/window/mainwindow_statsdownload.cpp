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

// The sign's recording of a day is in the database: past days complete, today read while
// it is still running.
bool isStored(int status, const QDate &day, const QDate &today)
{
    return status == 0 || (status == 2 && day >= today);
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

// What one run of the day loop leaves for the completeness check.
struct DownloadRun
{
    QSet<QDate> failedDays;  // day exchanges that failed and were not read again in this run
    QSet<QDate> walkedDays;  // days the V5 recorder has already handled in this run
    bool recorderRan = false;
};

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

void MainWindow::warnIncompleteTransfer(const QString &consequence)
{
    QMessageBox::warning(this, tr("Vyrcom"),
                         tr("Transfert incomplet : certains jours n'ont pas pu être enregistrés.\n\n%1").arg(consequence));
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
    bool result = true;
    if (fileName.isEmpty()) {
        currentFrame.setTimeout(kDefaultTimeoutSeconds);
        qDebug() << "End of statistics download";
        return result;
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
    QorvCampaign campaign;
    const bool v5 = currentFrame.isV5Firmware();
    const QDate first = currentFrame.getStatisticsStartDate();
    const QDate last = currentFrame.getStatisticsEndDate();

    QProgressDialog progress(tr("Téléchargement"), tr("Cancel"), 0, currentFrame.getStatisticsDayCount(), this);
    progress.setWindowTitle(tr("Vyrcom"));
    progress.setLabel(new QLabel(tr("Statistiques")));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    QCoreApplication::processEvents();

    qDebug() << "database opened";
    currentFrame.setStatisticsReadDate(first);
    currentFrame.setReceiveBufferSize(true);
    currentFrame.setTimeout(kDayReadTimeoutSeconds);
    qDebug().noquote() << "Récupération des statistiques" << dayText(first) << "/" << dayText(last);

    const QString platform = Diagnostic::platformName();
    DownloadRun run;
    bool cancelled = false;
    int counter = 1;
    for (QDate day = first; day.isValid() && last.isValid(); ++counter) {
        if (day > last) {
            if (result)
                describeCampaign(&db, first, last);
            break;
        }
        if (!result || isLineLost())
            break;
        currentFrame.setStatisticsReadDate(day);
        // Once the V5 recorder has run, the rows it wrote tell the truth even in a new file.
        int status = 1;
        if (!db.isNewDatabase() || run.recorderRan) {
            qDebug().noquote() << "Searching caching statistics for" << dayText(day);
            status = campaign.getDetailStatus(&db, kProductId, day);
        }
        const bool listed = !v5 || currentFrame.statsListRecord()->hasDay(day);
        if (!listed || !needsReading(status) || run.walkedDays.contains(day)) {
            progress.setLabelText(tr("Mise en cache: %1").arg(dayText(day)));
            if (run.walkedDays.contains(day))
                qDebug().noquote() << "Recording statistics for" << dayText(day) << "read in this download - skip";
            else
                qDebug().noquote() << "Recording statistics for" << dayText(day) << "already completed - download skip";
            progress.setValue(counter);
            QCoreApplication::processEvents();
        } else {
            const QorvFrame::FunctionCode code = v5 ? QorvFrame::STATS_READ : QorvFrame::STATS_GPS;
            if (v5)
                currentFrame.statsReadRecord()->setBlock(0);
            else
                currentFrame.statsInfRecord()->setRequestedDay(day);
            qDebug().noquote() << "Téléchargement statistiques du " << dayText(day);
            progress.setValue(counter);
            progress.setLabelText(tr("Téléchargement: %1").arg(dayText(day)));
            QCoreApplication::processEvents();
            if (!exchangeFrame(code, &currentFrame)) {
                if (isLineLost())
                    qWarning().noquote() << "Téléchargement statistiques du " << dayText(day) << " interrompu : liaison perdue";
                else
                    qWarning().noquote() << "Format statistiques " << dayText(day) << " incorrect - ignoré";
                run.failedDays.insert(day);
            } else {
                if (!v5)
                    DayCacheFile::write(&currentFrame, kV4FrameType, day, platform, QString::fromLatin1(VYRCOM_REVISION));
                progress.setLabelText(tr("Mise en cache: %1").arg(dayText(day)));
                QCoreApplication::processEvents();
                if (v5) {
                    const QMap<QDate, int> dayMap = currentFrame.statsListRecord()->getDayMap();
                    campaign.verifyCampaign(&db, kProductId, first, last, storeMode(currentFrame), &dayMap);
                    const int campaignId = campaign.findCampaign(&db, kProductId, last);
                    // The day just read is stored from that answer: each day is read once.
                    result = recordStatsV5Days(fileName, campaignId, day);
                    run.recorderRan = true;
                    // The recorder walked every day the sign lists: failures before it are read again.
                    const QList<QDate> walked = currentFrame.statsListRecord()->getDayMap().keys();
                    for (const QDate &handled : walked) {
                        run.walkedDays.insert(handled);
                        run.failedDays.remove(handled);
                    }
                } else {
                    result = recordStatsV4(&db, &currentFrame, true);
                }
            }
        }
        day = day.addDays(1);
        if (progress.wasCanceled()) {
            qDebug() << "Download process cancelled by user";
            cancelled = true;
            day = last.addDays(1);
            result = false;
        }
    }

    // Every day the sign lists (or every day of an older sign's range) must be stored.
    bool complete = result && !isLineLost() && run.failedDays.isEmpty() && first.isValid() && last.isValid();
    const QDate today = VyrClock::today();
    for (QDate day = first; complete && day <= last; day = day.addDays(1)) {
        if (v5 && !currentFrame.statsListRecord()->hasDay(day))
            continue;
        const int status = campaign.getDetailStatus(&db, kProductId, day);
        if (!isStored(status, day, today)) {
            qWarning().noquote() << "Statistics of" << dayText(day) << "not stored (status" << status << ")";
            complete = false;
        }
    }
    fStatsDownloadComplete = complete;
    db.close();
    progress.setValue(progress.maximum());

    if (!complete && isLineLost())
        qWarning() << "Statistics download ended: the line to the sign is lost";
    else if (!complete)
        warnIncompleteTransfer(cancelled ? tr("Téléchargement interrompu : les statistiques du radar sont conservées.")
                                         : tr("Les statistiques du radar sont conservées."));
    else if (fRemove && result)
        dropStats(true, QString());
    currentFrame.setTimeout(kDefaultTimeoutSeconds);
    qDebug() << "End of statistics download";
    return result;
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

    auto *busy = new QMessageBox(QMessageBox::Information, tr("Vyrcom"),
                                 tr("Initialisation des statistiques en cours\nCette opération peut prendre quelques "
                                    "minutes..."),
                                 QMessageBox::NoButton, this);
    busy->setStandardButtons(QMessageBox::NoButton);
    busy->setWindowModality(Qt::ApplicationModal);
    busy->show();
    QCoreApplication::processEvents();
    // The erase request carries its own 120 s answer time-out; a line that drops ends it.
    const LinkSequence sequence(*this);
    const bool erased = exchangeFrame(QorvFrame::STATS_CLEAR, &currentFrame);
    const bool noted = !erased || recordSignErased(currentFrame);
    delete busy;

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
