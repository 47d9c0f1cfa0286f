// The statistics download of the main window: the sign's summary, the day loop that resumes
// where an earlier download stopped, and the erase of the sign's statistics memory, which
// waits until every day the sign holds is stored.
#include "mainwindow.h"
#include "statsdaywalk.h"
#include "statsrecording.h"

#include "app/core/clock.h"
#include "app/core/modeflags.h"
#include "app/shell/startup.h"
#include "databasemanager.h"
#include "daycachefile.h"
#include "erasegate.h"
#include "link/ports/portmanager.h"
#include "pendingerase.h"
#include "qorvcampaign.h"
#include "service/model/diagnostic.h"
#include "signerasedao.h"
#include "signstatsfacts.h"
#include "signstatsfile.h"
#include "statsdaolayer.h"
#include "statsdayrecs.h"
#include "statssummaryrecs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDebug>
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
// Times the gate reads the sign's list again for days begun while it read.
constexpr int kGateListRounds = 3;
const char kDayFormat[] = "dd/MM/yyyy";
const qint8 kV4FrameType = qint8(QorvFrame::STATS_GPS & 0xFF);

QString dayText(const QDate &day)
{
    return day.toString(QLatin1String(kDayFormat));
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

QString shortfallReason(Shortfall shortfall)
{
    switch (shortfall) {
    case Shortfall::Partial:
        return MainWindow::tr("lu en partie, des enregistrements ont été refusés");
    case Shortfall::OverCapacity:
        return MainWindow::tr("plus de véhicules qu'un jour ne peut en compter, rien n'en est enregistré");
    case Shortfall::NotStored:
        return MainWindow::tr("lu mais non enregistré");
    case Shortfall::TooLate:
        return MainWindow::tr("le radar n'a pas répondu à temps");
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

// The download's progress dialog, also shown by the gate while it reads before an erase.
void prepareProgress(QProgressDialog *progress)
{
    progress->setWindowTitle(MainWindow::tr("Vyrcom"));
    progress->setLabel(new QLabel(MainWindow::tr("Statistiques")));
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setMinimumDuration(0);
    progress->setValue(0);
    QCoreApplication::processEvents();
}

// Only the past days may be given up at the user's word: the running day is read again
// right before the erase.
bool onlyPastDays(const Shortfalls &days, const QDate &signToday)
{
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        if (it.key() >= signToday)
            return false;
    }
    return true;
}

} // namespace

void MainWindow::connectStatistics()
{
    for (QToolButton *button : {gb55_toolButton_1, gb58_toolButton_1})
        connect(button, SIGNAL(clicked()), this, SLOT(getStats()));
    connect(gb58_toolButton_2, SIGNAL(clicked()), this, SLOT(dropStats()));
    new QShortcut(QKeySequence(QStringLiteral("Alt+F5")), this, SLOT(getStats()));
    connect(this, &MainWindow::lateEraseAnswerArrived, this, &MainWindow::settleLateEraseAnswer);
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
    QString failure;
    if (!readSignStatistics(&failure)) {
        if (!isLineLost())
            QMessageBox::warning(this, tr("Vyrcom"), failure);
        checkDatabase();
        return;
    }
    qDebug() << "Total statistiques=" << currentFrame.getStatisticsCount();
    if (!SignStatsFacts::read(currentFrame).holdsStatistics()) {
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

bool MainWindow::readSignStatistics(QString *failure)
{
    failure->clear();
    const bool v5 = currentFrame.isV5Firmware();
    // The sign's own clock decides which of its days still runs: asked each time, never
    // taken from the computer nor from a read made before the line was last opened.
    if (!exchangeFrame(QorvFrame::GTIME, &currentFrame) || !currentFrame.isSignClockKnown()) {
        if (!isLineLost())
            *failure = tr("L'horloge du radar n'a pas pu être lue : ses statistiques sont conservées.");
        return false;
    }
    // The layout of the day buffers is the sign's recording mode as the sign says it now: a
    // change whose answer was lost, or made by another program, may have switched it. It is
    // compared with the layout the database last stored, once the summary tells what the
    // sign holds.
    if (!exchangeFrame(v5 ? QorvFrame::STATS_GCONF : QorvFrame::STATS_GCF, &currentFrame)) {
        if (!isLineLost())
            *failure = tr("Le mode d'enregistrement du radar n'a pas pu être lu : ses statistiques sont conservées.");
        return false;
    }
    if (!exchangeFrame(v5 ? QorvFrame::STATS_INFO : QorvFrame::STATS_INF, &currentFrame)) {
        if (!isLineLost())
            *failure = tr("Le résumé des statistiques du radar n'a pas pu être lu.");
        return false;
    }
    // The list as the sign gives it now: days it no longer holds are not walked. It is asked
    // whatever the summary counts, which may leave out the running day.
    if (v5) {
        currentFrame.statsListRecord()->setDayMap({});
        if (!exchangeFrame(QorvFrame::STATS_LIST, &currentFrame)) {
            if (!isLineLost())
                *failure = tr("La liste des jours du radar n'a pas pu être lue.");
            return false;
        }
    }
    // A possibly done erase is settled first: the layout's verdict counts the days stored
    // since the last erase.
    if (!settleUnconfirmedErase(failure))
        return false;
    if (!settleLayout(failure)) {
        if (failure->isEmpty() && !isLineLost())
            *failure = tr("La base de statistiques n'a pas pu noter le mode d'enregistrement du radar : ses "
                          "statistiques sont conservées.");
        return false;
    }
    return true;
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

    StatsDayWalk walk;
    // Its value counts the days gone through, out of those the walk goes through.
    QProgressDialog progress(tr("Téléchargement"), tr("Annuler"), 0, SignStatsFacts::read(currentFrame).walkDayCount(),
                             this);
    prepareProgress(&progress);
    // A Cancel pressed as the box reaches its maximum is forgotten when it resets there: the
    // walk's flag keeps it.
    connect(&progress, &QProgressDialog::canceled, &progress, [&walk] { walk.cancelled = true; });

    qDebug() << "database opened";
    // Its Cancel lets the day being read finish.
    walkStatsDays(&db, fileName, &progress, &walk);
    const Shortfalls &shortfalls = walk.shortfalls;
    const bool complete = walk.storedEverything() && !walk.cancelled && !isLineLost();
    fStatsDownloadComplete = complete;
    // The campaign is described once it received every day the sign holds; what is stored
    // is shown before each question and box that follows.
    if (complete && first.isValid() && last.isValid()) {
        showStoredStatistics(&db);
        describeCampaign(&db, first, last);
    }
    db.close();
    checkDatabase();
    // Closed as it stands: a dialog already closed at its last day is not shown again.
    progress.reset();

    if (!complete && isLineLost()) {
        qWarning() << "Statistics download ended: the line to the sign is lost";
        // What the cut kept: the sign's days now stored, out of those it holds.
        const int days = SignStatsFacts::read(currentFrame).walkDayCount();
        const int missing = qMin(days, qMax(int(shortfalls.size()), days - int(walk.walkedDays.size())));
        QString kept = tr("Jours enregistrés : %1 sur %2.").arg(days - missing).arg(days);
        if (missing > 0)
            kept += QLatin1Char(' ') + tr("Les autres restent dans le radar pour le prochain téléchargement.");
        reportLineLost(QString(), kept);
    } else if (!complete)
        warnIncompleteTransfer(walk.cancelled ? tr("Téléchargement interrompu : les statistiques du radar sont conservées.")
                                              : tr("Les statistiques du radar sont conservées."),
                               shortfallText(shortfalls));
    else if (fRemove && walk.result)
        eraseThroughGate(false);
    currentFrame.setTimeout(kDefaultTimeoutSeconds);
    qDebug() << "End of statistics download";
    return walk.result;
}

void MainWindow::walkStatsDays(DatabaseManager *db, const QString &fileName, QProgressDialog *progress, StatsDayWalk *walk)
{
    QorvCampaign campaign;
    const bool v5 = currentFrame.isV5Firmware();
    const QDate signToday = currentFrame.signDate();
    // The value counts the days gone through: a day being read is not yet one of them. It
    // only grows, so that a dialog closed at its last day stays closed.
    int shown = 0;
    walk->showDay = [this, progress, walk, shown](const QDate &day, bool done) mutable {
        if (!progress)
            return;
        // A cancelled box is left as it stands: moved on to its maximum, it would reset and
        // forget its Cancel.
        if (progress->wasCanceled())
            walk->cancelled = true;
        if (walk->cancelled)
            return;
        progress->setLabelText((done ? tr("Mise en cache: %1") : tr("Téléchargement: %1")).arg(dayText(day)));
        const int position = SignStatsFacts::read(currentFrame).walkDayPosition(day);
        const int value = qBound(0, done ? position : position - 1, progress->maximum());
        if (value > shown) {
            shown = value;
            progress->setValue(value);
        }
        QCoreApplication::processEvents();
    };
    auto cancelled = [progress, walk]() {
        if (!walk->cancelled && (!progress || !progress->wasCanceled()))
            return false;
        if (walk->result)
            qDebug() << "Download process cancelled by user";
        walk->cancelled = true;
        walk->result = false;
        return true;
    };
    currentFrame.setReceiveBufferSize(true);
    currentFrame.setTimeout(kDayReadTimeoutSeconds);

    if (v5) {
        // Every day the sign lists, those with no block included: the running day may be one.
        const QMap<QDate, int> days = currentFrame.statsListRecord()->getDayMap();
        if (days.isEmpty()) {
            walk->reachedEnd = true;
            return;
        }
        qDebug().noquote() << "Récupération des statistiques" << dayText(days.firstKey()) << "/" << dayText(days.lastKey());
        if (!campaign.verifyCampaign(db, kProductId, days.firstKey(), days.lastKey(), storeMode(currentFrame), &days))
            qWarning() << "Campaign of the listed days not completed";
        const int campaignId = campaign.findCampaign(db, kProductId, days.lastKey());
        StatsDaoLayer layer(fileName, QStringLiteral("QSQLITE"), QString(), QString());
        if (!layer.isValid()) {
            qCritical().noquote() << "Statistics database unavailable" << fileName << "[Abort]";
            walk->result = false;
            return;
        }
        for (auto it = days.constBegin(); it != days.constEnd(); ++it) {
            if (isLineLost() || cancelled())
                return;
            if (!recordStatsV5Day(&layer, it.key(), it.value(), campaignId, walk))
                walk->result = false;
            walk->stored = walk->stored || walk->result;
        }
        // A Cancel pressed during the last day's read ends the walk as well.
        walk->reachedEnd = !isLineLost() && !cancelled();
        return;
    }

    const QDate first = currentFrame.getStatisticsStartDate();
    const QDate last = currentFrame.getStatisticsEndDate();
    if (!first.isValid() || !last.isValid()) {
        walk->reachedEnd = currentFrame.getStatisticsCount() < 1;
        return;
    }
    qDebug().noquote() << "Récupération des statistiques" << dayText(first) << "/" << dayText(last);
    const QString platform = Diagnostic::platformName();
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (!walk->result || isLineLost() || cancelled())
            return;
        currentFrame.setStatisticsReadDate(day);
        walk->walkedDays.insert(day);
        const int status = db->isNewDatabase() ? 1 : campaign.getDetailStatus(db, kProductId, day);
        if (isStoredDayComplete(status, day, signToday, db->database()) || walk->givenUp.contains(day)) {
            qDebug().noquote() << "Recording statistics for" << dayText(day) << "already completed - download skip";
            walk->showDay(day, true);
            continue;
        }
        currentFrame.statsInfRecord()->setRequestedDay(day);
        qDebug().noquote() << "Téléchargement statistiques du " << dayText(day);
        walk->showDay(day, false);
        if (!exchangeFrame(QorvFrame::STATS_GPS, &currentFrame)) {
            if (isLineLost() || cancelled()) {
                qWarning().noquote() << "Téléchargement statistiques du " << dayText(day) << " interrompu :"
                                     << (isLineLost() ? "liaison perdue" : "annulé");
                walk->walkedDays.remove(day);
                return;
            }
            const bool answered = currentFrame.isAnswerComplete();
            qWarning().noquote() << "Format statistiques " << dayText(day)
                                 << (answered ? " incorrect - ignoré" : " : pas de réponse à temps - ignoré");
            walk->shortfalls.insert(day, answered ? Shortfall::Unread : Shortfall::TooLate);
            continue;
        }
        DayCacheFile::write(&currentFrame, kV4FrameType, day, platform, QString::fromLatin1(VYRCOM_REVISION),
                            SignEraseDao(db->database()).lastErase());
        walk->showDay(day, true);
        walk->result = recordStatsV4(db, &currentFrame, true);
        // Records of the buffer passed over unread: the day is stored in part.
        if (walk->result && currentFrame.getStatisticsRefusedCount() > 0)
            walk->shortfalls.insert(day, Shortfall::Partial);
        else if (!walk->result)
            walk->shortfalls.insert(day, Shortfall::NotStored);
        walk->stored = walk->stored || walk->result;
    }
    walk->reachedEnd = !cancelled();
}

bool MainWindow::storeBeforeErase(StatsDayWalk *walk, QString *failure)
{
    failure->clear();
    const QString path = statisticsDatabasePath(currentFrame.getDeviceFileName());
    if (path.isEmpty()) {
        *failure = tr("Le nom de ce radar ne permet pas d'enregistrer ses statistiques.");
        return false;
    }
    if (!readSignStatistics(failure))
        return false;
    // A recent sign's summary may count no day while its list names the running day with
    // its vehicles: what the list names is walked.
    if (!SignStatsFacts::read(currentFrame).holdsStatistics()) {
        walk->reachedEnd = true;
        return true;
    }
    DatabaseManager db;
    if (!db.open(path) || !db.checkDatabase()) {
        qCritical().noquote() << "Statistics database" << path << "unavailable before the erase [Failed]";
        *failure = tr("La base de statistiques %1 ne peut pas être ouverte.").arg(path);
        return false;
    }
    qDebug() << "Reading every day that is not complete before the erase";
    QProgressDialog progress(tr("Téléchargement"), tr("Annuler"), 0, SignStatsFacts::read(currentFrame).walkDayCount(),
                             this);
    prepareProgress(&progress);
    // Its Cancel ends the gate wherever it is pressed, an answer awaited included.
    const CancelBox cancelBox(*this, &progress, &walk->cancelled);
    walkStatsDays(&db, path, &progress, walk);
    // A day the sign began while the gate read would be erased unread: the clock, the
    // summary and the list are asked again right before the erase, and what is new walked.
    for (int round = 0; round < kGateListRounds && walk->storedEverything() && !walk->cancelled
                       && !progress.wasCanceled() && !isLineLost();
         ++round) {
        if (!readSignDaysAgain(failure) || !SignStatsFacts::read(currentFrame).holdsUnwalkedDays(*walk))
            break;
        qDebug() << "The sign holds days begun during the reading: read before the erase";
        progress.setMaximum(SignStatsFacts::read(currentFrame).walkDayCount());
        walkStatsDays(&db, path, &progress, walk);
    }
    db.close();
    // Read before the reset, which forgets it.
    if (progress.wasCanceled())
        walk->cancelled = true;
    // What the gate stored is shown under the questions and the erase's wait that follow.
    checkDatabase();
    progress.reset();
    currentFrame.setTimeout(kDefaultTimeoutSeconds);
    if (walk->cancelled)
        *failure = tr("Lecture des statistiques du radar interrompue.");
    else if (!walk->reachedEnd && !isLineLost() && walk->shortfalls.isEmpty() && failure->isEmpty())
        *failure = tr("Les statistiques du radar n'ont pas pu être relues avant l'effacement.");
    if (walk->storedEverything() && failure->isEmpty() && !isLineLost())
        judgeErase(walk, failure);
    for (auto it = walk->shortfalls.cbegin(); it != walk->shortfalls.cend(); ++it)
        qWarning().noquote() << "Statistics of" << dayText(it.key()) << "not stored whole:" << int(it.value());
    return walk->storedEverything() && failure->isEmpty() && !isLineLost();
}

bool MainWindow::readSignDaysAgain(QString *failure)
{
    const bool v5 = currentFrame.isV5Firmware();
    if (!exchangeFrame(QorvFrame::GTIME, &currentFrame) || !currentFrame.isSignClockKnown()
        || !exchangeFrame(v5 ? QorvFrame::STATS_INFO : QorvFrame::STATS_INF, &currentFrame)) {
        if (!isLineLost())
            *failure = tr("Le résumé des statistiques du radar n'a pas pu être relu avant l'effacement.");
        return false;
    }
    if (!v5)
        return true;
    currentFrame.statsListRecord()->setDayMap({});
    if (!exchangeFrame(QorvFrame::STATS_LIST, &currentFrame)) {
        if (!isLineLost())
            *failure = tr("La liste des jours du radar n'a pas pu être relue avant l'effacement.");
        return false;
    }
    return true;
}

void MainWindow::judgeErase(StatsDayWalk *walk, QString *failure)
{
    EraseGate::Facts facts = SignStatsFacts::read(currentFrame).gateFacts(*walk);
    // An erase possibly done and not settled yet, or a database that cannot tell: the gate
    // erases nothing while either stands.
    const SignStatsFile file(statisticsDatabasePath(currentFrame.getDeviceFileName()));
    const SignStatsFile::EraseNote note = file.unconfirmedErase();
    facts.eraseUnsettled = note == SignStatsFile::EraseNote::Waiting;
    facts.eraseNoteUnknown = note == SignStatsFile::EraseNote::Unknown;
    const EraseGate::Verdict verdict = EraseGate::judge(facts);
    switch (verdict.reason) {
    case EraseGate::Reason::None:
        return;
    case EraseGate::Reason::EraseNoteUnknown:
        *failure = statisticsFileUnavailable(file);
        return;
    case EraseGate::Reason::EraseUnsettled:
        *failure = tr("Un effacement précédent du radar n'est pas encore confirmé.");
        return;
    case EraseGate::Reason::DaysUnknown:
        *failure = tr("Le résumé du radar donne son dernier jour avant son premier (le %1) : son horloge a été "
                      "changée, et les jours qu'il garde ne peuvent pas tous être lus.")
                       .arg(dayText(currentFrame.getStatisticsStartDate()));
        return;
    case EraseGate::Reason::CountsDisagree:
        qWarning() << "Days of the sign: listed" << facts.listedDays.size() << "list count" << facts.listCount
                   << "summary" << facts.summaryDaysStored << "walked" << facts.daysWalked;
        *failure = tr("Les jours du radar ne concordent pas : sa liste en donne %1 et en annonce %2, son résumé en "
                      "compte %3, %4 ont été lus.")
                       .arg(facts.listedDays.size())
                       .arg(facts.listCount)
                       .arg(facts.summaryDaysStored)
                       .arg(facts.daysWalked);
        return;
    case EraseGate::Reason::DaysNotStored:
        for (const QDate &day : verdict.notStored)
            walk->shortfalls.insert(day, Shortfall::Unread);
        return;
    }
}

void MainWindow::dropStats(bool fAutoRemove, QString szQuestion)
{
    if (fAutoRemove) {
        eraseThroughGate(false);
        return;
    }
    // The erase button and the menu ask with the plain question; they alone may give up
    // past days that cannot be stored whole.
    offerErase(szQuestion, szQuestion.isEmpty());
}

void MainWindow::offerErase(const QString &question, bool mayForce)
{
    PortManager *manager = portManager();
    if (!manager || !manager->isOpen(QString())) {
        QMessageBox::warning(this, tr("Vyrcom"), tr("Opération impossible, aucun matériel n'est connecté"));
        return;
    }
    if (statisticsAntennaFault())
        return;
    if (!askYesNo(this, question.isEmpty() ? tr("Voulez-vous effacer les statistiques ?\n") : question))
        return;
    eraseThroughGate(mayForce);
}

bool MainWindow::eraseThroughGate(bool mayForce)
{
    const LinkSequence sequence(*this);
    const QString kept = tr("L'effacement n'a pas été fait : les statistiques du radar sont conservées.");
    auto heldBack = [this, &kept](const StatsDayWalk &walk, const QString &failure) {
        tellStatisticsKept(walk, failure, kept);
        return false;
    };
    StatsDayWalk walk;
    QString failure;
    if (!storeBeforeErase(&walk, &failure)) {
        if (!mayForce || isLineLost() || walk.cancelled || walk.shortfalls.isEmpty() || !walk.reachedEnd
            || !onlyPastDays(walk.shortfalls, currentFrame.signDate()))
            return heldBack(walk, failure);
        const Shortfalls given = walk.shortfalls;
        if (!askYesNo(this, tr("Ces jours ne peuvent pas être enregistrés en entier ; l'effacement les perdra :\n%1\n\n"
                               "Voulez-vous quand même effacer les statistiques ?")
                                .arg(shortfallText(given))))
            return false;
        // The question may have stood open a while: the running day is read again, and only
        // the days the user gave up, not read again, may still lack anything.
        walk = StatsDayWalk();
        walk.givenUp = given.keys();
        if (!storeBeforeErase(&walk, &failure)) {
            for (auto it = given.cbegin(); it != given.cend(); ++it)
                walk.shortfalls.remove(it.key());
            if (isLineLost() || walk.cancelled || !walk.storedEverything() || !failure.isEmpty())
                return heldBack(walk, failure);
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
    // It is stamped right before it goes out and noted before it does: a program ended
    // during the long wait leaves the note for the next contact to settle. The answer then
    // settles it: confirmed, it becomes the erase row; refused or not sent, it goes;
    // unconfirmed, it stays, and a late answer on this line settles it.
    const QString path = statisticsDatabasePath(currentFrame.getDeviceFileName());
    PendingErase request;
    QString refusal;
    bool notNoted = false;
    const EraseAnswer answer = exchangeStatsClear([&] {
        notNoted = !request.writeAhead(path, currentFrame.signEraseStamp(), signHoldingsText(), &refusal);
        return !notNoted;
    });
    const bool erased = answer == EraseAnswer::Confirmed;
    const bool unconfirmed = answer == EraseAnswer::NotConfirmed;
    unansweredErase = unconfirmed ? request : PendingErase();
    fLateEraseAnswerWaiting = false;
    const PendingErase::Outcome settled = request.settle(erased        ? PendingErase::Answer::Done
                                                         : unconfirmed ? PendingErase::Answer::Untold
                                                                       : PendingErase::Answer::Refused);
    const bool noted = !erased || settled == PendingErase::Outcome::Settled;
    delete busy;
    if (erased) {
        forgetSignStatistics();
        summaryRefresh();
    }

    if (notNoted) {
        const QString reason = refusal.isEmpty() ? QString() : refusal + QStringLiteral("\n\n");
        QMessageBox::warning(this, tr("Vyrcom"),
                             tr("La base de statistiques %1 n'a pas pu noter la demande d'effacement avant son envoi.")
                                     .arg(path)
                                 + QStringLiteral("\n\n") + reason + kept);
        currentFrame.setTimeout(kDefaultTimeoutSeconds);
        return false;
    }
    if (erased && noted)
        QMessageBox::information(this, tr("Vyrcom"), tr("Effacement des statistiques effectué"));
    else if (erased)
        QMessageBox::warning(this, tr("Vyrcom"),
                             tr("Effacement des statistiques effectué\n\nLa base de statistiques n'a pas pu le noter : "
                                "le prochain contact avec le radar l'établira, avant tout téléchargement."));
    else if (unconfirmed)
        tellEraseUnconfirmed();
    else if (isLineLost())
        reportLineLost(tr("L'effacement des statistiques a échoué.\n"));
    else
        QMessageBox::warning(this, tr("Vyrcom"), tr("L'effacement des statistiques a échoué.\n"));
    currentFrame.setTimeout(kDefaultTimeoutSeconds);
    return erased;
}

void MainWindow::tellStatisticsKept(const StatsDayWalk &walk, const QString &failure, const QString &kept)
{
    fStatsDownloadComplete = false;
    currentFrame.setTimeout(kDefaultTimeoutSeconds);
    if (isLineLost())
        reportLineLost(kept);
    else if (walk.shortfalls.isEmpty() || walk.cancelled)
        QMessageBox::warning(this, tr("Vyrcom"),
                             (failure.isEmpty() ? tr("Les statistiques du radar n'ont pas pu être relues avant "
                                                     "l'effacement.")
                                                : failure)
                                 + QStringLiteral("\n\n") + kept);
    else
        warnIncompleteTransfer(kept, shortfallText(walk.shortfalls));
}

bool MainWindow::storeBeforeModeChange()
{
    const LinkSequence sequence(*this);
    StatsDayWalk walk;
    QString failure;
    if (storeBeforeErase(&walk, &failure))
        return true;
    tellStatisticsKept(walk, failure,
                       tr("Le mode d'enregistrement du radar n'a pas été modifié : le changer "
                          "pourrait effacer des statistiques qui ne sont pas enregistrées."));
    return false;
}

bool MainWindow::readSignHoldsStatistics(bool *holds)
{
    const bool v5 = currentFrame.isV5Firmware();
    if (!exchangeFrame(v5 ? QorvFrame::STATS_INFO : QorvFrame::STATS_INF, &currentFrame))
        return false;
    if (v5) {
        currentFrame.statsListRecord()->setDayMap({});
        if (!exchangeFrame(QorvFrame::STATS_LIST, &currentFrame))
            return false;
    }
    *holds = SignStatsFacts::read(currentFrame).holdsStatistics();
    return true;
}

void MainWindow::settleModeChange()
{
    // A sign may keep its memory through the change or empty it: what it holds now tells.
    // Unread, the next contact settles it before anything is compared.
    bool holds = false;
    if (!readSignHoldsStatistics(&holds)) {
        qWarning() << "Statistics after the recording mode change not read: settled at the next contact";
        forgetSignStatistics();
        return;
    }
    // Its days are not read here: what they were recorded in just after the change is the
    // next contact's to ask, which settles the change when the summary and list cannot.
    QString failure;
    if (!settleLayout(&failure, false) && !isLineLost())
        QMessageBox::warning(this, tr("Vyrcom"),
                             failure.isEmpty() ? tr("La base de statistiques n'a pas pu noter le changement du mode "
                                                    "d'enregistrement du radar : il sera noté au prochain "
                                                    "téléchargement.")
                                               : failure);
}

void MainWindow::forgetSignStatistics()
{
    currentFrame.statsInfoRecord()->reset();
    currentFrame.statsListRecord()->setDayMap({});
    currentFrame.statsInfRecord()->setCount(0);
    currentFrame.statsInfRecord()->setStartDate(QDate());
    currentFrame.statsInfRecord()->setEndDate(QDate());
}
