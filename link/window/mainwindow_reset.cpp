// The sign's reset: RESET, the sign's restart waited for behind a busy window, its display
// delays checked, then a new detection that looks for the same sign first.
#include "mainwindow.h"

#include "clock.h"
#include "gradrrec.h"
#include "progresstasks.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QThread>

namespace {
constexpr int ResetTimeoutSeconds = 30;
constexpr int RestartMs = 30000;
constexpr int StepMs = 100;

QWidget *activeWindowOr(QWidget *fallback)
{
    QWidget *active = QApplication::activeWindow();
    return active ? active : fallback;
}
} // namespace

void MainWindow::resetHardware()
{
    const ushort gain = currentFrame.gradrRecord()->getGain();
    const ushort autoShutdown = currentFrame.getAutoShutdown();
    const ushort autoTest = currentFrame.getAutoTest();

    qDebug() << "Hardware reset procedure";
    const LinkSequence sequence(*this);
    replaceBusyWindow(activeWindowOr(this), tr("Réinitialisation du matériel"));

    currentFrame.setTimeout(ResetTimeoutSeconds);
    const bool lostBefore = fLineLost;
    const bool accepted = exchangeFrame(QorvFrame::RESET, &currentFrame, nullptr, false);
    // A sign whose line goes away as it restarts has taken the order all the same.
    const bool droppedByRestart = !accepted && fLineLost && !lostBefore;
    if (droppedByRestart)
        qInfo() << "Line dropped by the sign's restart";
    if (accepted || droppedByRestart) {
        for (int elapsed = 0; elapsed < RestartMs; elapsed += StepMs) {
            pBusyWindow->setText(tr("Reset en cours (%1 sec.) ...").arg(ResetTimeoutSeconds - elapsed / 1000));
            QCoreApplication::processEvents();
            QThread::msleep(ulong(VyrClock::delay(StepMs)));
        }
    }
    if (accepted && !fLineLost) {
        pBusyWindow->setText(tr("Vérification des paramètres"));
        if (synchronizeAntenna(QorvFrame::GRADR, &currentFrame, nullptr, false)
            && currentFrame.gradrRecord()->getGain() != gain)
            QMessageBox::warning(activeWindowOr(this), tr("Vyrcom"),
                                 tr("Le gain du radar a été modifié.<br/>Ancienne valeur : <b>%1</b> <br/>Nouvelle "
                                    "valeur : <b>%2</b> <br/>Pouvez-vous vérifier ?")
                                     .arg(gain)
                                     .arg(currentFrame.gradrRecord()->getGain()),
                                 QMessageBox::Ok);
        if (exchangeFrame(QorvFrame::GAFDL, &currentFrame, nullptr, false)
            && (currentFrame.getAutoShutdown() != autoShutdown || currentFrame.getAutoTest() != autoTest))
            QMessageBox::warning(activeWindowOr(this), tr("Vyrcom"),
                                 tr("Les délais de gestion d'affichage ont été modifiés.<br/>Pouvez-vous vérifier ?"),
                                 QMessageBox::Ok);
    }

    qDebug() << "Removing progressTasks dialog";
    closeBusyWindow();
    // The restart explains a line that dropped: the detection below tells what it finds.
    if (droppedByRestart)
        fLineLostReported = true;
    // The sign that was open is looked for first, where it was.
    const FoundSign sign = lastFoundSign;
    closePort();
    detectAfterReset(sign);
    emit transmissionDone(QorvFrame::RESET, 0);
}
