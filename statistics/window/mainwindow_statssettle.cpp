// An erase of the sign's statistics that went out without a confirming answer: kept in the
// sign's database as possibly done, settled by the sign's late answer on the same line, or
// else at the next contact from the sign's summary and day list, before any of its days is
// compared with what is stored.
#include "mainwindow.h"

#include "erasesettlement.h"
#include "pendingerase.h"
#include "signerasedao.h"
#include "signstatsfacts.h"
#include "signstatsfile.h"
#include "statsdayrecs.h"
#include "statssconfrec.h"
#include "statssummaryrecs.h"
#include "vyrstatistics.h"

#include <QDebug>
#include <QMessageBox>

namespace {

QString momentText(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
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

bool MainWindow::settleUnconfirmedErase(QString *failure)
{
    // The sign's own late answer, if one came that could not be noted yet, tells first.
    applyLateEraseAnswer();
    SignEraseDao::Unconfirmed request;
    bool erased = false;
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
        const QString unsettled = tr("La base de statistiques %1 ne permet pas d'établir si le radar a effacé ses "
                                     "statistiques lors d'un effacement non confirmé : rien n'est téléchargé ni "
                                     "effacé.")
                                      .arg(file.path());
        StatsDaoLayer &layer = *file.layer();
        SignEraseDao erases(layer.database());
        SignHoldings before;
        if (!erases.unconfirmed(&request)
            || (request.requestedAt.isValid() && !SignHoldings::fromText(request.held, &before))) {
            qCritical().noquote() << "Unconfirmed erase of the sign unreadable in" << file.path() << "[Failed]";
            *failure = unsettled;
            return false;
        }
        if (!request.requestedAt.isValid())
            return true;
        const SignHoldings now = SignStatsFacts::read(currentFrame).holdings();
        erased = EraseSettlement::wasErased(before, now, request.requestedAt.date());
        // The request's day as large as before: the sign may have counted as much again
        // since an erase, which only its slots can tell.
        if (now.listsDays && EraseSettlement::needsDayCompare(before, now, request.requestedAt.date())
            && !runningDayShrank(&layer.measureDao, request.requestedAt.date(), &erased)) {
            *failure = tr("Les statistiques du jour en cours n'ont pas pu être lues sur le radar : un effacement que "
                          "le radar n'a pas confirmé reste à établir avant tout téléchargement.");
            return false;
        }
        qInfo().noquote() << "Unconfirmed erase of" << momentText(request.requestedAt) << "held" << request.held
                          << "holds now" << now.toText()
                          << (erased ? "- the sign erased" : "- the sign kept its statistics");
        if (!erases.settleUnconfirmed(erased)) {
            *failure = unsettled;
            return false;
        }
    }
    if (erased) {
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

bool MainWindow::runningDayShrank(MeasureDao *measures, const QDate &day, bool *shrank)
{
    currentFrame.statsReadRecord()->setDay(day);
    currentFrame.statsReadRecord()->setBlock(0);
    if (!exchangeFrame(QorvFrame::STATS_READ, &currentFrame)) {
        qWarning() << "Running day" << day << "not read to settle an unconfirmed erase [Failed]";
        return false;
    }
    // Only a day read whole is compared: a part would seem to lack what it did not give.
    VyrStatistics parser;
    const bool condensed = currentFrame.statsSconfRecord()->getRecordingMode() == 0;
    parser.setStorage(condensed ? 1 : 0);
    if (!parser.parse(day, currentFrame.statsReadRecord()->getData())) {
        qWarning() << "Running day" << day << "not parsed to settle an unconfirmed erase [Failed]";
        return false;
    }
    measures->setRecords(*parser.getRecords(0), 0);
    measures->setRecords(*parser.getRecords(1), 1);
    return measures->lacksStoredVehicles(day, condensed ? MeasureDao::Match::SlotCounts : MeasureDao::Match::Vehicles,
                                         shrank);
}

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
    bool holds = false;
    const bool read = readSignHoldsStatistics(&holds);
    if (!read)
        failure = tr("Le résumé des statistiques du radar n'a pas pu être lu : un effacement que le radar n'a pas "
                     "confirmé reste à établir avant tout téléchargement.");
    if ((read && settleUnconfirmedErase(&failure)) || isLineLost())
        return;
    QMessageBox::warning(this, tr("Vyrcom"), failure);
}

void MainWindow::tellEraseUnconfirmed()
{
    const QString text = tr("Le radar n'a pas confirmé l'effacement des statistiques : il les a peut-être effacées.\n\n"
                            "Le prochain contact avec le radar établira s'il l'a fait, avant tout téléchargement.");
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
    lateEraseAnswerToNote = answer == EraseAnswer::Confirmed ? PendingErase::Answer::Done : PendingErase::Answer::Refused;
    fLateEraseAnswerWaiting = true;
    applyLateEraseAnswer();
}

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
    const QDateTime requestedAt = unansweredErase.requestedAt();
    unansweredErase = PendingErase();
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
