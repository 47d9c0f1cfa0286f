/*
 * Follows one sign's platform task by polling. refresh sends a progress request; the controller's
 * signals bring the reply to a slot that updates the labels and the bar, then either arms the
 * timer for the next request or stops. fRequestInFlight, fReplyShown and fStopRequest carry the
 * state between these steps, and stepChanged settles a request that no display slot answered.
 * closeEvent reads the same flags to choose between hiding until the reply comes and closing for
 * good.
 */
#include "vyrcloudtask.h"

#include "app/core/clock.h"
#include "protocol/qorvframe.h"
#include "qorvcontroller.h"

#include <QCloseEvent>
#include <QDebug>
#include <QTimer>

namespace {
const int kAfterReplyMs = 1000;
const int kAfterFailureMs = 3000;
} // namespace

VyrCloudTask::VyrCloudTask(QWidget *parent, QString szId)
    : QDialog(parent)
{
    qDebug() << "Taskinfo : creating window for" << szId;
    setupUi(this);
    gb77_label_4->setPixmap(QPixmap(QStringLiteral(":/images/64x64/task.png")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The model gets its id before init() and refresh() run, since both read it back with
    // getUnid(), for the title and for the request.
    pFrame = new QorvFrame;
    pFrame->init();
    pFrame->setUnid(szId);
    pController = new qorvController(nullptr, pFrame);

    init();
    refresh();
}

VyrCloudTask::~VyrCloudTask()
{
    // The timer is also a child of this dialog: deleting it here takes it off the child list, so
    // QObject's own clean-up does not delete it again.
    delete pRefreshTimer;
    // The controller pools the model it was given but never deletes it: the window does.
    delete pController;
    delete pFrame;
    qDebug() << "VyrCloudTask : Removing windows" << windowTitle();
}

void VyrCloudTask::init()
{
    setWindowTitle(pFrame->getUnid());
    gb77_label_2->setText(QStringLiteral(" "));
    gb77_label_3->setText(tr("Initialisation ...", "task"));
    setProgressValue(0);
    pRefreshTimer = new QTimer(this);
    // Single shot: a reply arms the next request, so a slow platform does not make requests pile
    // up.
    pRefreshTimer->setSingleShot(true);
    fStopRequest = false;
    connect(pRefreshTimer, SIGNAL(timeout()), this, SLOT(refresh()));
    connect(pController, SIGNAL(taskProgressChanged(QString, int)), this, SLOT(updateStatus(QString, int)));
    connect(pController, SIGNAL(taskProgressFailed(QString, QString)), this,
            SLOT(updateStatusFailed(QString, QString)));
    connect(pController, SIGNAL(taskProgressTerminated(QString, int)), this, SLOT(taskEnded(QString, int)));
    connect(pController, SIGNAL(taskProgressNone(QString)), this, SLOT(noTask(QString)));
    // Every reply ends with a completed step, those that bring no change or failure too.
    connect(pController, SIGNAL(taskChanged(QString, bool)), this, SLOT(stepChanged(QString, bool)));
}

void VyrCloudTask::setMessage(const QString &text)
{
    gb77_label_2->setText(text);
}

void VyrCloudTask::setStatusLine(const QString &text)
{
    gb77_label_3->setText(text);
}

void VyrCloudTask::setProgressValue(int value)
{
    gb77_progressBar->setValue(value);
}

void VyrCloudTask::startRefresh(int periodMs)
{
    pRefreshTimer->start(VyrClock::delay(periodMs));
}

void VyrCloudTask::refresh()
{
    if (!pController)
        return;
    setStatusLine(tr("Interrogation serveur ...", "task"));
    // Both flags are set before the call, so that a reply signalled from inside verifyProgress is
    // not overwritten afterwards.
    fRequestInFlight = true;
    fReplyShown = false;
    pController->verifyProgress(pFrame->getUnid());
}

void VyrCloudTask::updateStatus(QString szId, int status)
{
    Q_UNUSED(status)
    fReplyShown = true;
    // The maximum goes first, because QProgressBar ignores a value outside its range: with a
    // maximum of 100, a progress of 180 out of 250 would be dropped.
    gb77_progressBar->setMaximum(pController->taskProgressSize(szId));
    setStatusLine(QStringLiteral(" "));
    // Both branches only log; the display below is the same for either status.
    if (pController->taskProgressStatus(szId) == 0) {
        qDebug() << "uploadStats : task terminated";
        qDebug() << "uploadStats : task terminated. Synchro=" << pController->synchroProgress(szId);
        qDebug() << "uploadStats : task terminated. taskProgress=" << pController->taskProgressProgress(szId);
    } else {
        qDebug() << "uploadStats : task changed. Synchro=" << pController->synchroProgress(szId);
        qDebug() << "uploadStats : task changed. taskProgress=" << pController->taskProgressProgress(szId);
        qDebug() << "uploadStats : Synchron progress=" << pController->synchroProgress(szId);
    }
    setMessage(pController->taskProgressMessage(szId));
    setProgressValue(pController->taskProgressProgress(szId));
    afterReply(kAfterReplyMs);
}

void VyrCloudTask::updateStatusFailed(QString szId, QString szReason)
{
    qCritical() << "updateStatusFailed" << szId << "-" << szReason;
    fReplyShown = true;
    setMessage(szReason);
    setStatusLine(tr("Erreur communication ...", "task"));
    // A failure does not end the following: the bar keeps its last value and a new request comes
    // after the longer pause.
    afterReply(kAfterFailureMs);
}

void VyrCloudTask::taskEnded(QString szId, int status)
{
    qDebug() << "Taskinfo :" << szId << "task ended, status" << status;
    fReplyShown = true;
    setMessage(pController->taskProgressMessage(szId));
    // updateStatus may have set the maximum to the task's size: against 250, the final 100 would
    // show as 40 %.
    gb77_progressBar->setRange(0, 100);
    if (status == 0) {
        setProgressValue(100);
        setStatusLine(tr("Traitement terminé", "task"));
    } else {
        // Clamped because the bar would ignore an outside value and keep its old one: 180 becomes
        // 100, -1 becomes 0.
        setProgressValue(qBound(0, pController->taskProgressProgress(szId), 100));
        setStatusLine(tr("Traitement en echec", "task"));
    }
    afterLastReply();
}

void VyrCloudTask::noTask(QString szId)
{
    qDebug() << "Taskinfo :" << szId << "no task";
    fReplyShown = true;
    setMessage(QStringLiteral(" "));
    gb77_progressBar->setRange(0, 100);
    gb77_progressBar->reset();
    setStatusLine(tr("Pas de traitement en cours", "task"));
    afterLastReply();
}

void VyrCloudTask::afterLastReply()
{
    fRequestInFlight = false;
    pRefreshTimer->stop();
    if (fStopRequest)
        close();
}

void VyrCloudTask::afterReply(int periodMs)
{
    fRequestInFlight = false;
    // fStopRequest means that the window is already hidden; close() sends a close event all the
    // same, and closeEvent then takes its final branch.
    if (fStopRequest)
        close();
    else
        startRefresh(periodMs);
}

void VyrCloudTask::stepChanged(QString szTask, bool completed)
{
    Q_UNUSED(szTask)
    if (!completed)
        return;
    // A reply that lists no task of the sign says that it has none.
    if (fRequestInFlight && !fReplyShown)
        noTask(pFrame->getUnid());
    fRequestInFlight = false;
    // A reply without change or failure still ends the wait of a hidden window.
    if (fStopRequest && !fFinalClose)
        close();
}

void VyrCloudTask::on_gb77_pushButton_1_clicked()
{
}

void VyrCloudTask::closeEvent(QCloseEvent *event)
{
    qDebug() << "Close event catched successfully. pending stopRequest" << (fStopRequest ? "true" : "false");
    // fFinalClose never returns to false, so a repeated close does not emit stopWatching a second
    // time.
    if (fFinalClose) {
        event->accept();
        return;
    }
    if (!fStopRequest && fRequestInFlight) {
        // The reply still to come needs the window and its controller: hide until then.
        qDebug() << "Final Close event waiting for conditions ...";
        fStopRequest = true;
        event->accept();
        return;
    }
    qDebug() << "Final Close event authorized";
    fFinalClose = true;
    pRefreshTimer->stop();
    // The title doubles as the sign's id, as init() set it: giving the window another title would
    // send the owner a wrong id.
    emit stopWatching(windowTitle());
    event->accept();
}

void VyrCloudTask::reject()
{
    // Escape closes through the same two phases as the title bar.
    close();
}
