// An erase of the sign's statistics that went out without a confirming answer: kept in the
// sign's database as possibly done, and settled at the next contact from the sign's summary
// and day list, before any of its days is compared with what is stored.
#include "mainwindow.h"

#include "erasesettlement.h"
#include "signerasedao.h"
#include "statsdaolayer.h"
#include "statsdayrecs.h"
#include "statssconfrec.h"
#include "statssummaryrecs.h"
#include "vyrstatistics.h"

#include <QDebug>
#include <QFile>
#include <QMessageBox>

namespace {

SignHoldings signHoldings(QorvFrame &frame)
{
    SignHoldings held;
    held.listsDays = frame.isV5Firmware();
    if (held.listsDays) {
        held.days = frame.statsListRecord()->getDayMap();
    } else {
        held.first = frame.getStatisticsStartDate();
        held.last = frame.getStatisticsEndDate();
        held.count = frame.getStatisticsCount();
    }
    return held;
}

QString momentText(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

} // namespace

bool MainWindow::noteEraseUnconfirmed(const QDateTime &requestedAt, const QString &held)
{
    const QString path = statisticsDatabasePath(currentFrame.getDeviceFileName());
    if (!path.isEmpty()) {
        StatsDaoLayer layer(path, QStringLiteral("QSQLITE"), QString(), QString());
        if (layer.isValid() && SignEraseDao(layer.database()).noteUnconfirmed(requestedAt, held))
            return true;
    }
    qCritical().noquote() << "Unconfirmed erase of the sign not kept in" << path << "[Failed]";
    return false;
}

QString MainWindow::signHoldingsText()
{
    return signHoldings(currentFrame).toText();
}

bool MainWindow::settleUnconfirmedErase(QString *failure)
{
    const QString path = statisticsDatabasePath(currentFrame.getDeviceFileName());
    if (path.isEmpty() || !QFile::exists(path))
        return true;
    const QString unsettled = tr("La base de statistiques %1 ne permet pas d'établir si le radar a effacé ses "
                                 "statistiques lors d'un effacement non confirmé : rien n'est téléchargé ni effacé.")
                                  .arg(path);
    SignEraseDao::Unconfirmed request;
    bool erased = false;
    {
        StatsDaoLayer layer(path, QStringLiteral("QSQLITE"), QString(), QString());
        // A file refused as a statistics database is refused with its reason by the
        // download and the gate themselves: nothing is stored into it.
        if (!layer.isValid())
            return true;
        SignEraseDao erases(layer.database());
        SignHoldings before;
        if (!erases.unconfirmed(&request)
            || (request.requestedAt.isValid() && !SignHoldings::fromText(request.held, &before))) {
            qCritical().noquote() << "Unconfirmed erase of the sign unreadable in" << path << "[Failed]";
            *failure = unsettled;
            return false;
        }
        if (!request.requestedAt.isValid())
            return true;
        const SignHoldings now = signHoldings(currentFrame);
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

bool MainWindow::isEraseUnsettled()
{
    const QString path = statisticsDatabasePath(currentFrame.getDeviceFileName());
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    StatsDaoLayer layer(path, QStringLiteral("QSQLITE"), QString(), QString());
    if (!layer.isValid())
        return false;
    // A note that cannot be read is taken as standing: the erase waits for it.
    SignEraseDao::Unconfirmed request;
    return !SignEraseDao(layer.database()).unconfirmed(&request) || request.requestedAt.isValid();
}

void MainWindow::settleEraseAfterRead()
{
    const QString path = statisticsDatabasePath(currentFrame.getDeviceFileName());
    if (isLineLost() || path.isEmpty() || !QFile::exists(path))
        return;
    {
        StatsDaoLayer layer(path, QStringLiteral("QSQLITE"), QString(), QString());
        SignEraseDao::Unconfirmed request;
        if (!layer.isValid() || (SignEraseDao(layer.database()).unconfirmed(&request) && !request.requestedAt.isValid()))
            return;
    }
    // The reads of the parameters leave days the sign no longer lists in the list: it is
    // asked afresh, with the summary, before it tells anything.
    const bool v5 = currentFrame.isV5Firmware();
    QString failure;
    bool read = exchangeFrame(v5 ? QorvFrame::STATS_INFO : QorvFrame::STATS_INF, &currentFrame);
    if (read && v5) {
        currentFrame.statsListRecord()->setDayMap({});
        read = currentFrame.getStatisticsCount() < 1 || exchangeFrame(QorvFrame::STATS_LIST, &currentFrame);
    }
    if (!read)
        failure = tr("Le résumé des statistiques du radar n'a pas pu être lu : un effacement que le radar n'a pas "
                     "confirmé reste à établir avant tout téléchargement.");
    if ((read && settleUnconfirmedErase(&failure)) || isLineLost())
        return;
    QMessageBox::warning(this, tr("Vyrcom"), failure);
}

void MainWindow::tellEraseUnconfirmed(bool noted)
{
    QString text = tr("Le radar n'a pas confirmé l'effacement des statistiques : il les a peut-être effacées.\n\n"
                      "Le prochain contact avec le radar établira s'il l'a fait, avant tout téléchargement.");
    if (!noted)
        text += QStringLiteral("\n\n")
                + tr("La base de statistiques n'a pas pu noter cette demande : les véhicules du jour en cours "
                     "comptés avant l'effacement peuvent manquer après le prochain téléchargement.");
    if (isLineLost())
        reportLineLost(text);
    else
        QMessageBox::warning(this, tr("Vyrcom"), text);
}
