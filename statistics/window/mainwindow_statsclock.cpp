// The program sets the sign's clock (the send of all parameters, the clock button): the
// stored days a clock set back makes the sign record on again are reopened in the sign's
// database before the new time goes out.
#include "mainwindow.h"

#include "clocksetback.h"
#include "reopeneddaysdao.h"
#include "signstatsfile.h"

#include <QDebug>

bool MainWindow::setSignClock(QString *notSet)
{
    notSet->clear();
    // What the sign's clock says decides which stored days it goes back onto: read on this
    // line first when unknown.
    if (!currentFrame.isSignClockKnown()
        && (!exchangeFrame(QorvFrame::GTIME, &currentFrame) || !currentFrame.isSignClockKnown())) {
        if (!isLineLost())
            *notSet = tr("L'horloge du radar n'a pas été réglée : son heure n'a pas pu être lue, et les jours "
                         "enregistrés qu'un réglage en arrière rouvrirait ne peuvent pas être connus.");
        return false;
    }
    const ClockSetBack::Days days = ClockSetBack::reopenedDays(currentFrame.signDateTime(), QorvFrame::currentDateTime());
    if (!days.isEmpty()) {
        qDebug().noquote() << "The sign's clock goes back from" << currentFrame.signDateTime().toString(Qt::ISODate)
                           << "- days" << days.first.toString(Qt::ISODate) << "to" << days.last.toString(Qt::ISODate)
                           << "are reopened first";
        // No database yet holds no day to reopen.
        const SignStatsFile file(statisticsDatabasePath(currentFrame.getDeviceFileName()));
        if (!file.isMissing()
            && (!file.isOpen() || !ReopenedDaysDao(file.layer()->database()).reopen(days.first, days.last))) {
            qCritical().noquote() << "Clock of the sign not set: days not reopened in" << file.path();
            const QString reason = file.isOpen() ? QString() : QStringLiteral("\n\n") + statisticsFileUnavailable(file);
            const QString format = QStringLiteral("dd/MM/yyyy");
            *notSet = tr("L'horloge du radar n'a pas été réglée : la nouvelle heure le ramènerait sur des jours déjà "
                         "enregistrés (du %1 au %2), et la base de statistiques n'a pas pu noter qu'ils sont à "
                         "relire.%3")
                          .arg(days.first.toString(format), days.last.toString(format), reason);
            return true;
        }
    }
    const bool set = exchangeFrame(QorvFrame::STIME, &currentFrame);
    // Whatever its answer, the sign may have taken the new time: its clock is read again
    // before it is relied on.
    currentFrame.forgetSignClock();
    return set;
}
