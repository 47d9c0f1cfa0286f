// Whether the sign emptied its memory since what is stored: an erase of the sign's statistics
// that went out without a confirming answer, kept in the sign's database as possibly done,
// and a change of the sign's recording layout, both settled at the next contact by
// MemoryEmptied from the sign's summary, day list and days, before any of its days is
// compared with what is stored.
#include "mainwindow.h"

#include "db/daotransaction.h"
#include "layoutchange.h"
#include "memoryemptied.h"
#include "pendingerase.h"
#include "recordinglayoutdao.h"
#include "signerasedao.h"
#include "signstatsfacts.h"
#include "signstatsfile.h"
#include "statsdayrecs.h"
#include "statssconfrec.h"
#include "statssummaryrecs.h"
#include "vyrstatistics.h"

#include <QAbstractButton>
#include <QDebug>
#include <QMessageBox>

#include <algorithm>

namespace {

// The timeout judgeSignEmptied leaves on the frame when it is done. The value that stood before is
// not saved, so exchanges that follow a judgement run with this one unless they set their own.
constexpr int kSettleAnswerSeconds = 3;
// Longer than the answer timeout because it covers the reading of a whole day; judgeSignEmptied
// sets it once for all the days it reads.
constexpr int kSettleDayReadSeconds = 6;

QString momentText(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

QString settleDayText(const QDate &day)
{
    return day.toString(QStringLiteral("dd/MM/yyyy"));
}

QString settleDaysText(const QList<QDate> &days)
{
    QStringList texts;
    for (const QDate &day : days)
        texts << settleDayText(day);
    return texts.join(QStringLiteral(", "));
}

// The stored days, as the question names them.
QList<QDate> daysStoredSinceErase(const MemoryEmptied::Facts &facts)
{
    QList<QDate> days;
    for (auto it = facts.stored.cbegin(); it != facts.stored.cend(); ++it) {
        // A day may be a key with no rows under it; the question must not name it as stored.
        if (!it.value().isEmpty())
            days.append(it.key());
    }
    return days;
}

// Words for the log alone; what the user reads of the same verdict comes from undecidedText. The
// switch has no default, so a compiler that warns about unhandled enumerators points here when a
// Why is added.
const char *verdictReason(MemoryEmptied::Why why)
{
    switch (why) {
    case MemoryEmptied::Why::NothingHeld:
        return "nothing stored was held";
    case MemoryEmptied::Why::DayGone:
        return "a day held is no longer on the sign";
    case MemoryEmptied::Why::DayShrank:
        return "a day holds less than it did";
    case MemoryEmptied::Why::GroupShrank:
        return "a group holds fewer vehicles than were stored";
    case MemoryEmptied::Why::GroupKept:
        return "a group that ended before the moment holds what was stored";
    case MemoryEmptied::Why::NothingBefore:
        return "nothing stored ended before the moment";
    case MemoryEmptied::Why::DayUnreadable:
        return "the day that could tell was not read";
    case MemoryEmptied::Why::ToRead:
        break;
    }
    return "a day is still to be read";
}

// What the user is told while the sign's memory is left unsettled: the question, which day
// could not tell and why, and that nothing moves until it is settled.
QString leftUnsettledText(const QString &what, const QString &undecided)
{
    return what + QStringLiteral("\n") + undecided + QStringLiteral("\n\n")
           + MainWindow::tr("Rien n'est téléchargé ni effacé tant que ce n'est pas établi.");
}

} // namespace

QString MainWindow::signHoldingsText()
{
    return SignStatsFacts::read(currentFrame).holdings().toText();
}

QString MainWindow::statisticsFileUnavailable(const SignStatsFile &file)
{
    const QString opened = tr("La base de statistiques %1 ne peut pas être ouverte.").arg(file.path());
    return file.reason().isEmpty() ? opened : opened + QStringLiteral("\n\n") + file.reason();
}

// True means nothing is left to settle: no database, no request kept, or a request just settled.
// False means the caller must stop. When the line is lost, false comes back with failure
// untouched, so a caller tests isLineLost() before showing it, as settleEraseAfterRead does. With
// mayAsk false no question is put, and a verdict that decides nothing ends as if the user had
// cancelled.
bool MainWindow::settleUnconfirmedErase(QString *failure, bool mayAsk)
{
    // The sign's own late answer, if one came that could not be noted yet, tells first.
    applyLateEraseAnswer();
    SignEraseDao::Unconfirmed request;
    bool erased = false;
    bool byName = false;
    {
        // No database yet holds no erase to settle. One that does not open may hold one:
        // nothing is downloaded or erased until it opens.
        const SignStatsFile file(statisticsDatabasePath(currentFrame.getDeviceFileName()));
        if (file.isMissing())
            return true;
        if (!file.isOpen()) {
            *failure = statisticsFileUnavailable(file);
            return false;
        }
        // Prepared once, as it serves three failures below: the request cannot be read, the stored
        // rows cannot be read, or the outcome cannot be written.
        const QString unsettled = tr("La base de statistiques %1 ne permet pas d'établir si le radar a effacé ses "
                                     "statistiques lors d'un effacement non confirmé : rien n'est téléchargé ni "
                                     "effacé.")
                                      .arg(file.path());
        StatsDaoLayer &layer = *file.layer();
        SignEraseDao erases(layer.database());
        SignHoldings before;
        // The order of the tests matters. A failed query stops at once; a query that succeeds but
        // finds no request leaves requestedAt invalid, and the held text is then not parsed. Only
        // a request that exists with a held text that does not parse counts as unreadable.
        if (!erases.unconfirmed(&request)
            || (request.requestedAt.isValid() && !SignHoldings::fromText(request.held, &before))) {
            qCritical().noquote() << "Unconfirmed erase of the sign unreadable in" << file.path() << "[Failed]";
            *failure = unsettled;
            return false;
        }
        if (!request.requestedAt.isValid())
            return true;
        MemoryEmptied::Facts facts;
        // The holdings kept with the request give the judge a state from before the erase.
        // settleLayout has no such state to give and leaves these two fields alone.
        facts.before = before;
        facts.knowsBefore = true;
        // Taken from what currentFrame holds now, with no exchange made here for it: the summary
        // and day list must have been read beforehand, as settleEraseAfterRead does.
        facts.now = SignStatsFacts::read(currentFrame).holdings();
        facts.moment = request.requestedAt.toSecsSinceEpoch();
        facts.recentFirmware = currentFrame.isV5Firmware();
        if (!layer.measureDao.rowsSinceErase(&facts.stored)) {
            *failure = unsettled;
            return false;
        }
        // Facts goes by pointer because the days read on the way are added to it, and the measure
        // DAO lends its buffer to turn those days into rows.
        const MemoryEmptied::Verdict verdict = judgeSignEmptied(&facts, &layer.measureDao);
        // A lost line can end the judgement halfway, so the verdict is not looked at. The request
        // stays as it was in the database and is taken up again at the next contact.
        if (isLineLost())
            return false;
        if (verdict.decided()) {
            erased = verdict.emptied();
        } else {
            const QString what = tr("Le radar n'a pas confirmé l'effacement des statistiques du %1, et ce qu'il garde "
                                    "ne permet pas d'établir s'il l'a fait :")
                                     .arg(momentText(request.requestedAt));
            const QString doneButton = tr("Effacement fait");
            const QString notDoneButton = tr("Effacement non fait");
            // Starts as Left so that a caller that may not ask takes the same way out as a user
            // who cancels: failure is filled and nothing is written.
            SettleChoice choice = SettleChoice::Left;
            if (mayAsk)
                choice = askSettleByName(
                    what, verdict, daysStoredSinceErase(facts), doneButton, notDoneButton,
                    tr("« %1 » : une ligne d'effacement est écrite à ce moment ; ces jours sont enregistrés à nouveau "
                       "tels que le radar les donne, en double s'il les avait gardés.")
                        .arg(doneButton),
                    tr("« %1 » : aucune ligne d'effacement n'est écrite ; s'il les avait effacés, les véhicules "
                       "comptés depuis dans les créneaux déjà enregistrés de ces jours seraient abandonnés.")
                        .arg(notDoneButton));
            if (choice == SettleChoice::Left) {
                *failure = leftUnsettledText(what, undecidedText(verdict));
                return false;
            }
            erased = choice == SettleChoice::Emptied;
            byName = true;
        }
        // Logged before the write, so the grounds of the decision are in the log even when
        // settleUnconfirmed then fails.
        qInfo().noquote() << "Unconfirmed erase of" << momentText(request.requestedAt) << "held" << request.held
                          << "holds now" << facts.now.toText() << "-" << verdictReason(verdict.why) << verdict.day
                          << (byName ? "- settled by the user:" : "-")
                          << (erased ? "the sign erased" : "the sign kept its statistics");
        // The outcome is announced only after this write succeeds; on failure the user is told
        // that nothing could be established.
        if (!erases.settleUnconfirmed(erased)) {
            *failure = unsettled;
            return false;
        }
    }
    // The file's scope has ended, so the boxes below do not keep it alive while they wait. A user
    // who settled it by name gets no box, having just given the answer.
    if (byName) {
        qInfo() << "Unconfirmed erase settled as the user said";
    } else if (erased) {
        QMessageBox::information(this, tr("Vyrcom"),
                                 tr("L'effacement des statistiques du %1, que le radar n'avait pas confirmé, a bien été "
                                    "fait : il est maintenant enregistré.")
                                     .arg(momentText(request.requestedAt)));
    } else {
        QMessageBox::information(this, tr("Vyrcom"),
                                 tr("L'effacement des statistiques du %1, que le radar n'avait pas confirmé, n'a pas été "
                                    "fait : le radar a conservé ses statistiques.")
                                     .arg(momentText(request.requestedAt)));
    }
    return true;
}

// Reads one day from the sign and passes it through the DAO's buffer, so that it comes out as rows
// comparable with the stored ones. The read flag is set only near the end: an early return carries
// a failure text without it. A day with refused records has both, and the judge weighs them.
MemoryEmptied::DayRead MainWindow::readDayToCompare(const QDate &day, MeasureDao *measures)
{
    MemoryEmptied::DayRead read;
    const bool v5 = currentFrame.isV5Firmware();
    bool answered = false;
    if (v5) {
        currentFrame.statsReadRecord()->setDay(day);
        // Set along with the day so that a block number left by an earlier read is not sent with
        // this one.
        currentFrame.statsReadRecord()->setBlock(0);
        answered = exchangeFrame(QorvFrame::STATS_READ, &currentFrame);
    } else {
        // The older exchange takes the day in two places, the frame itself and its record; both
        // are set to the same day before the request goes out.
        currentFrame.setStatisticsReadDate(day);
        currentFrame.statsInfRecord()->setRequestedDay(day);
        answered = exchangeFrame(QorvFrame::STATS_GPS, &currentFrame);
    }
    if (!answered) {
        qWarning() << "Day" << day << "not read to compare it with what is stored [Failed]";
        read.failure = tr("le radar n'a pas donné ce jour, ou sa réponse n'a pas pu être lue");
        return read;
    }
    if (v5) {
        VyrStatistics parser;
        // The sign's mode and the parser's storage are numbered the opposite way: recording mode 0
        // is condensed and gives storage 1, any other mode gives storage 0. Only the latter marks
        // the day as exact further down.
        const bool condensed = currentFrame.statsSconfRecord()->getRecordingMode() == 0;
        parser.setStorage(condensed ? 1 : 0);
        const bool whole = parser.parse(day, currentFrame.statsReadRecord()->getData());
        // Tested before the buffer is filled, so that an impossible day never becomes rows to
        // compare.
        if (parser.isOverDayCapacity()) {
            read.failure = tr("le radar donne pour ce jour plus de véhicules qu'un jour ne peut en compter");
            return read;
        }
        measures->setRecords(*parser.getRecords(0), 0);
        measures->setRecords(*parser.getRecords(1), 1);
        // A parse that stopped short counts as at least one refusal. With whole false, 0 errors
        // become 1 and 4 stay 4; with whole true, 0 stays 0. An incomplete day therefore always
        // gets a failure text below.
        read.refused = whole ? parser.getErrorCount() : std::max(1, parser.getErrorCount());
        read.exact = !condensed;
    } else {
        measures->setOlderSignRecords(SignStatsFacts::olderSignRows(currentFrame));
        read.refused = currentFrame.getStatisticsRefusedCount();
        // Here mode 0 is the exact one, whereas on a V5 sign recording mode 0 is condensed: the
        // two tests must not be merged.
        read.exact = currentFrame.getStatisticsStorageMode() == 0;
    }
    read.read = true;
    // Taken from the buffer just filled by either branch, so this line has to follow the
    // setRecords or setOlderSignRecords calls.
    read.rows = measures->bufferRows();
    if (read.refused > 0)
        read.failure = tr("%n enregistrement(s) de ce jour refusé(s) à la lecture", "", read.refused);
    return read;
}

// Alternates between judging and reading: the judge names a day it needs, the day is read and
// added to the facts, and the judge is asked again with all it knew plus that day. It stops at the
// first verdict that asks for no day. If the line is lost the returned verdict may still ask for
// one, hence the isLineLost() test both callers make before using it.
MemoryEmptied::Verdict MainWindow::judgeSignEmptied(MemoryEmptied::Facts *facts, MeasureDao *measures)
{
    currentFrame.setReceiveBufferSize(true);
    currentFrame.setTimeout(kSettleDayReadSeconds);
    MemoryEmptied::Verdict verdict = MemoryEmptied::judge(*facts);
    while (verdict.answer == MemoryEmptied::Answer::ReadDay && !isLineLost()) {
        qInfo() << "Day" << verdict.day << "read to tell whether the sign emptied its memory";
        // A day that could not be read is inserted too, with its failure text, so that the judge
        // can see it was tried instead of having no trace of it.
        facts->reads.insert(verdict.day, readDayToCompare(verdict.day, measures));
        verdict = MemoryEmptied::judge(*facts);
    }
    currentFrame.setTimeout(kSettleAnswerSeconds);
    return verdict;
}

// Meant for verdicts that decided nothing. Every reason other than DayUnreadable gets the second
// wording, that no stored vehicle was counted before the moment, so a new undecided reason needs
// its own branch here.
QString MainWindow::undecidedText(const MemoryEmptied::Verdict &verdict)
{
    if (verdict.why == MemoryEmptied::Why::DayUnreadable)
        return tr("les statistiques du %1 n'ont pas pu être comparées avec celles enregistrées : %2.")
            .arg(settleDayText(verdict.day), verdict.failure);
    return tr("les statistiques du %1 n'ont pas pu être comparées avec celles enregistrées : aucun véhicule "
              "enregistré n'a été compté avant ce moment.")
        .arg(settleDayText(verdict.day));
}

// Shared by the erase and the layout questions, which differ only in the words passed in. It
// writes nothing: the caller acts on the returned choice.
MainWindow::SettleChoice MainWindow::askSettleByName(const QString &what, const MemoryEmptied::Verdict &verdict,
                                                     const QList<QDate> &stored, const QString &emptiedButton,
                                                     const QString &keptButton, const QString &emptiedMeans,
                                                     const QString &keptMeans)
{
    QString text = what + QLatin1Char('\n') + undecidedText(verdict) + QStringLiteral("\n\n");
    text += stored.isEmpty() ? tr("Aucun jour n'est enregistré sur cet ordinateur depuis le dernier effacement.")
                             : tr("Jours enregistrés sur cet ordinateur depuis le dernier effacement : %1.")
                                   .arg(settleDaysText(stored));
    text += QStringLiteral("\n\n") + emptiedMeans + QLatin1Char('\n') + keptMeans + QStringLiteral("\n\n")
            + tr("Qu'a fait le radar ? (Annuler : rien n'est téléchargé ni effacé.)");
    QMessageBox box(QMessageBox::Question, tr("Vyrcom"), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    this);
    // Only the labels change; exec() still returns Yes for the emptied button and No for the kept
    // one, which the switch below relies on.
    box.button(QMessageBox::Yes)->setText(emptiedButton);
    box.button(QMessageBox::No)->setText(keptButton);
    // Enter, Escape and closing the box all lead to Cancel, so neither answer, each of which can
    // cost data if wrong, is given by a slip.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return SettleChoice::Emptied;
    case QMessageBox::No:
        return SettleChoice::Kept;
    default:
        return SettleChoice::Left;
    }
}

// True covers three cases: the layout is unchanged, the change is noted, or it is put off because
// days may not be read now. Failure is filled only when the user leaves the question open; on the
// other false returns it stays as the caller passed it.
bool MainWindow::settleLayout(QString *failure, bool mayReadDays)
{
    // Nothing stored yet: the first stored read notes its layout. A file that does not open
    // cannot note a change: the caller says so, and it is compared once the file opens.
    const SignStatsFile file(statisticsDatabasePath(currentFrame.getDeviceFileName()));
    if (file.isMissing())
        return true;
    if (!file.isOpen()) {
        qWarning().noquote() << "Recording layout of" << file.path() << "not compared: the database does not open";
        return false;
    }
    StatsDaoLayer &layer = *file.layer();
    RecordingLayoutDao layouts(layer.database());
    const SignStatsFacts sign = SignStatsFacts::read(currentFrame);
    LayoutChange::Facts layout = sign.layoutFacts();
    if (!layouts.current(&layout.storedLayout))
        return false;
    // Unchanged ends here. Changed needs to know whether the memory was emptied. The remaining
    // case has no kept layout to compare with, so the sign's layout is noted with no erase.
    const LayoutChange::Verdict change = LayoutChange::verdict(layout);
    if (change == LayoutChange::Verdict::Unchanged)
        return true;
    // Stored rows all came in before the last stored read: each group that ended before the
    // latest of them was read whole before the change.
    bool emptied = false;
    QString how = QStringLiteral("- no layout was kept");
    if (change == LayoutChange::Verdict::Changed) {
        MemoryEmptied::Facts facts;
        facts.now = sign.holdings();
        facts.recentFirmware = currentFrame.isV5Firmware();
        if (!layer.measureDao.rowsSinceErase(&facts.stored))
            return false;
        facts.moment = MemoryEmptied::latestStored(facts.stored);
        // Without leave to read days the judge is asked once, on the holdings and stored rows
        // alone, and no exchange takes place.
        const MemoryEmptied::Verdict verdict =
            mayReadDays ? judgeSignEmptied(&facts, &layer.measureDao) : MemoryEmptied::judge(facts);
        if (isLineLost())
            return false;
        // Nothing is noted here: the stored layout keeps its old value, so the next contact finds
        // the same change and can read the days it needs.
        if (!mayReadDays && !verdict.decided()) {
            qInfo().noquote() << "The sign records in" << layout.signLayout << "- whether it kept its memory is "
                                 "settled at the next contact";
            return true;
        }
        bool byName = false;
        if (verdict.decided()) {
            // Nothing stored since the last erase: no period needs to begin.
            emptied = verdict.emptied() && verdict.why != MemoryEmptied::Why::NothingHeld;
        } else {
            const QString what = tr("Le radar enregistre maintenant ses statistiques autrement que lors du dernier "
                                    "téléchargement, et ce qu'il garde ne permet pas d'établir s'il a vidé sa mémoire à "
                                    "ce changement :");
            const QString emptiedButton = tr("Mémoire vidée");
            const QString keptButton = tr("Mémoire conservée");
            const SettleChoice choice = askSettleByName(
                what, verdict, daysStoredSinceErase(facts), emptiedButton, keptButton,
                tr("« %1 » : un effacement est noté à ce changement ; ces jours sont enregistrés à nouveau tels que le "
                   "radar les donne, en double s'il les avait gardés.")
                    .arg(emptiedButton),
                tr("« %1 » : aucun effacement n'est noté ; s'il les avait effacés, les véhicules comptés depuis dans "
                   "les créneaux déjà enregistrés de ces jours seraient abandonnés.")
                    .arg(keptButton));
            if (choice == SettleChoice::Left) {
                *failure = leftUnsettledText(what, undecidedText(verdict));
                return false;
            }
            emptied = choice == SettleChoice::Emptied;
            byName = true;
        }
        // Builds the end of the log line from the reason, the day and who decided, as in "- a day
        // holds less than it did", the day, then ": its memory was emptied". The last word is
        // added just below.
        how = QStringLiteral("- %1 %2: %3").arg(QString::fromLatin1(verdictReason(verdict.why)), settleDayText(verdict.day),
                                                byName ? QStringLiteral("the user says its memory was")
                                                       : QStringLiteral("its memory was"));
        how += emptied ? QStringLiteral(" emptied") : QStringLiteral(" kept");
    }
    qWarning().noquote() << "The sign records in" << layout.signLayout << "- the last stored read was in"
                         << (layout.storedLayout.isEmpty() ? QStringLiteral("(none kept)") : layout.storedLayout) << how;
    // The period and the layout go together: a sign found emptied is not found so again.
    DaoTransaction transaction(layer.database());
    // True also when there was nothing to write: a memory that was kept skips markSignErased and
    // goes on to note the layout alone.
    const bool erased = !emptied || layer.measureDao.markSignErased(currentFrame.signEraseStamp());
    // The chain stops at its first failure: the layout is not noted if the erase failed, and
    // commit is reached only with both done. After a rollback the old layout still stands, so the
    // change is found again.
    if (!transaction.isActive() || !erased || !layouts.note(layout.signLayout, currentFrame.signEraseStamp())
        || !transaction.commit()) {
        transaction.rollback();
        qCritical().noquote() << "Recording layout change not noted in" << file.path() << "[Failed]";
        return false;
    }
    return true;
}

// Runs without asking the user anything: what cannot be decided from the sign is shown as a
// warning and stays for a later contact.
void MainWindow::settleEraseAfterRead()
{
    if (isLineLost())
        return;
    // A file that does not open is left to the download and the gate, which need it and
    // say why they stop: the read of the parameters does not.
    if (SignStatsFile(statisticsDatabasePath(currentFrame.getDeviceFileName())).unconfirmedErase()
        != SignStatsFile::EraseNote::Waiting)
        return;
    // The reads of the parameters leave days the sign no longer lists in the list: it is
    // asked afresh, with the summary, before it tells anything.
    QString failure;
    // Required by the call but not consulted: a sign that holds no statistics must go to the
    // judgement as well, since that may be what the erase left.
    bool holds = false;
    const bool read = readSignHoldsStatistics(&holds);
    if (!read)
        failure = tr("Le résumé des statistiques du radar n'a pas pu être lu : un effacement que le radar n'a pas "
                     "confirmé reste à établir avant tout téléchargement.");
    // When the summary was not read, the settling is skipped and failure already holds its text. A
    // lost line ends here without a box.
    if ((read && settleUnconfirmedErase(&failure, false)) || isLineLost())
        return;
    QMessageBox::warning(this, tr("Vyrcom"), failure);
}

void MainWindow::tellEraseUnconfirmed()
{
    const QString text = tr("Le radar n'a pas confirmé l'effacement des statistiques : il les a peut-être effacées.\n\n"
                            "Le prochain contact avec le radar établira s'il l'a fait, avant tout téléchargement.");
    // On a lost line the text is handed to reportLineLost in place of a box of its own.
    if (isLineLost())
        reportLineLost(text);
    else
        QMessageBox::warning(this, tr("Vyrcom"), text);
}

void MainWindow::settleLateEraseAnswer(MainWindow::EraseAnswer answer)
{
    // Only the erase's own words or a refusal decide: a bare "OK" tells no more late than
    // it did in time. The answer is of the request last written on this line, which the
    // line's opening forgets: the port has not been closed since.
    if (answer == EraseAnswer::NotConfirmed || !unansweredErase.isWritten())
        return;
    // The answer is put in members first and applied after, because the database may be
    // unavailable at this moment. It then waits there until settleUnconfirmedErase calls
    // applyLateEraseAnswer again.
    lateEraseAnswerToNote = answer == EraseAnswer::Confirmed ? PendingErase::Answer::Done : PendingErase::Answer::Refused;
    fLateEraseAnswerWaiting = true;
    applyLateEraseAnswer();
}

// Can be called at any time: without a waiting answer it does nothing, and a failed write leaves
// the flag and the request in place for another try.
void MainWindow::applyLateEraseAnswer()
{
    if (!fLateEraseAnswerWaiting)
        return;
    const bool done = lateEraseAnswerToNote == PendingErase::Answer::Done;
    const PendingErase::Outcome outcome = unansweredErase.settle(lateEraseAnswerToNote);
    // A database held by the work running now is written at the next contact, before the
    // sign's holdings are compared.
    if (outcome == PendingErase::Outcome::Failed) {
        qWarning() << "Late answer of the statistics erase not noted yet: the database is unavailable";
        return;
    }
    fLateEraseAnswerWaiting = false;
    // Copied before the request is replaced by a blank one, as the log and the message still need
    // its moment.
    const QDateTime requestedAt = unansweredErase.requestedAt();
    unansweredErase = PendingErase();
    // Any other outcome drops the request silently: the user is told only of an erase that this
    // answer settled.
    if (outcome != PendingErase::Outcome::Settled)
        return;
    qInfo().noquote() << "Erase request of" << momentText(requestedAt) << "settled by its late answer:"
                      << (done ? "done" : "refused");
    const QString text =
        done ? tr("Le radar a répondu après la fin de l'attente : l'effacement des statistiques du %1 a bien été fait, "
                  "il est maintenant enregistré.")
                   .arg(momentText(requestedAt))
             : tr("Le radar a répondu après la fin de l'attente : il a refusé l'effacement des statistiques du %1, ses "
                  "statistiques sont conservées.")
                   .arg(momentText(requestedAt));
    // Shown without waiting for the user: the answer may come during another exchange's
    // wait, which a box run here would hold up.
    auto *box = new QMessageBox(QMessageBox::Information, tr("Vyrcom"), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}
