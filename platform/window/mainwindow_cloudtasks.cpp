// The follow-up of the platform's tasks: the task timer re-reads the session's task list
// 10 s after a task signal while the fleet page is shown; the task slots show a task's
// state in its row and in the activity box and announce a finished task; one task window
// per sign follows that sign's task on its own.
#include "mainwindow.h"

#include "app/core/clock.h"
#include "qorvcontroller.h"
#include "sessionmask.h"
#include "vyrcloudtask.h"

#include <QDebug>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>

namespace {
const int kTaskPollingMs = 10000;
} // namespace

void MainWindow::applyTaskPolling()
{
    if (stackedWidget->currentWidget() && stackedWidget->currentWidget()->objectName() == QLatin1String("stackedWidgetPage9")
        && pTaskTimer && !pTaskTimer->isActive())
        pTaskTimer->start(VyrClock::delay(kTaskPollingMs));
}

void MainWindow::taskProgressRefresh()
{
    qDebug() << "Checking global task activities";
    pController->verifyProgressFull();
}

void MainWindow::startTimerTask(int delay)
{
    if (pTaskTimer && !pTaskTimer->isActive())
        pTaskTimer->start(delay);
}

void MainWindow::taskProgressChanged(QString szId, int value)
{
    qDebug() << "void MainWindow::taskProgressChanged(QString, int)" << "Id=" << szId << "Status=" << value;
    const int row = deviceRow(szId);
    if (row >= 0)
        setActionText(row, pController->taskStatusText(szId));
    if (szId == currentDeviceId())
        showTaskActivity(szId);
    applyTaskPolling();
}

void MainWindow::taskProgressFailed(QString szId, QString szReason)
{
    // A failed task list names the session: the log gets the mark.
    const QString shown = !szId.isEmpty() && szId == pController->getSession() ? QString::fromLatin1(SessionMask::kMark)
                                                                              : szId;
    qDebug() << "void MainWindow::taskProgressFailed(QString, QString)" << shown << "Reason=" << szReason;
    if (szId == currentDeviceId()) {
        gb77_label_11->setText(tr("Pas d'information", "task"));
        gb77_label_12->hide();
        gb77_progressBar_1->hide();
    }
    applyTaskPolling();
}

void MainWindow::taskProgressTerminated(QString szId, int value)
{
    qDebug() << "void MainWindow::taskProgressTerminated(QString, int)" << szId << "Value=" << value;
    const int row = deviceRow(szId);
    if (row >= 0)
        setActionText(row, pController->taskStatusText(szId));
    if (szId == currentDeviceId()) {
        gb77_label_11->setText(tr("Traitement terminé", "mainwindow"));
        gb77_progressBar_1->setRange(0, 100);
        gb77_progressBar_1->setValue(0);
        gb77_progressBar_1->hide();
        gb77_label_12->setText(QStringLiteral(" "));
        gb77_label_12->hide();
    }
    QMessageBox::information(this, tr("Vyrcom"),
                             tr("Les statistiques du radar ' %1' ont été mises à jour sur VyrWeb", "maindow")
                                 .arg(pController->deviceName(szId)),
                             QMessageBox::Ok);
    applyTaskPolling();
    pController->verifyStatistics(szId);
}

void MainWindow::taskProgressNone(QString szId)
{
    qDebug() << "szId=" << szId << "No task running";
    const int row = deviceRow(szId);
    if (row >= 0)
        setActionText(row, QStringLiteral(" "));
    if (szId == currentDeviceId()) {
        gb77_label_11->setText(tr("Pas de traitement en cours", "mainwindow"));
        gb77_label_11->show();
        gb77_label_12->setText(QStringLiteral(" "));
        gb77_label_12->hide();
        gb77_progressBar_1->setRange(0, 100);
        gb77_progressBar_1->setValue(0);
        gb77_progressBar_1->hide();
    }
    applyTaskPolling();
}

VyrCloudTask *MainWindow::findTaskWindow(QString szId)
{
    qDebug() << "Looking for task" << szId;
    return taskWindows.value(szId, nullptr);
}

void MainWindow::addTaskWindow(QString szId, VyrCloudTask *window)
{
    if (taskWindows.contains(szId)) {
        qDebug() << "Windows task present - insertion skipped" << szId;
        return;
    }
    taskWindows.insert(szId, window);
    qDebug() << "Windows task added for" << szId;
}

void MainWindow::cloudTask()
{
    if (gb73_tableWidget->rowCount() == 0 || gb73_tableWidget->currentRow() < 0)
        return;
    const QString id = currentDeviceId();
    if (VyrCloudTask *window = findTaskWindow(id)) {
        qDebug() << "Reusing existing taskinfo window";
        // A window hidden while its last request is in flight is wanted again: it stays.
        window->setStopRequest(false);
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    qDebug() << "Creating new taskinfo window";
    auto *window = new VyrCloudTask(nullptr, id);
    connect(window, SIGNAL(stopWatching(QString)), this, SLOT(taskHide(QString)));
    addTaskWindow(id, window);
    window->setWindowTitle(id);
    window->show();
}

void MainWindow::taskHide(QString szId)
{
    qDebug() << "Windows task close event catched for" << szId;
    VyrCloudTask *window = findTaskWindow(szId);
    if (!window) {
        qDebug() << "Windows task not found for" << szId;
        return;
    }
    taskWindows.remove(szId);
    // The signal comes from the window's own close, run from its controller's reply.
    window->deleteLater();
    qDebug() << "Windows task removed for" << szId;
}
