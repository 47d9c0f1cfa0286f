// The window's side of a platform synchronisation pass: ping, session, then account,
// connection type and statistics list sign after sign, then the session's task list; the
// fleet rows and the selected sign's boxes follow the replies; the statistics upload of
// the selected sign. Replies come back in any order: each slot finds its row again by id.
#include "mainwindow.h"

#include "app/shell/progresstasks.h"
#include "platformfailure.h"
#include "qorvcontroller.h"
#include "sessionmask.h"

#include <QDebug>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>

#include <cmath>

namespace {

const char kStatusIcon[] = ":/images/properties.png";
const char kLockIcon[] = ":/images/16x16/document-encrypt-2.png";
const char kUnverifiedIcon[] = ":/images/connection-unverified.png";

// Finds a named widget inside a cell's container. The result is null when the cell holds no widget
// or no child of that type and name, so callers test it before use.
template <typename Child>
Child *cellChild(QTableWidget *table, int row, int column, const char *name)
{
    QWidget *cell = table->cellWidget(row, column);
    return cell ? cell->findChild<Child *>(QLatin1String(name)) : nullptr;
}

} // namespace

// Gives the row of the first cell whose whole text equals the id, case included, or -1 when there
// is none. The result is good only for the moment: the table is sorted, so a changed cell can move
// rows. Slots therefore look the row up again instead of keeping it.
int MainWindow::deviceRow(QString szId)
{
    const QList<QTableWidgetItem *> items = gb73_tableWidget->findItems(szId, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (items.isEmpty()) {
        qDebug() << "Device" << szId << "not found" << -1;
        return -1;
    }
    return items.first()->row();
}

// Reads the id from column 1 of the current row; the result is an empty string when no row is
// current or the cell has no item.
QString MainWindow::currentDeviceId()
{
    const int row = gb73_tableWidget->currentRow();
    const QTableWidgetItem *item = row < 0 ? nullptr : gb73_tableWidget->item(row, 1);
    return item ? item->text() : QString();
}

// Writes the action cell, but a lost upload's settlement held by the controller outranks the
// caller's text. While it is NotTaken, for example, a pass that sends "Vérification ..." still
// leaves the message about statistics not received in the row.
void MainWindow::setActionText(int row, const QString &text)
{
    QTableWidgetItem *item = gb73_tableWidget->item(row, 4);
    if (!item)
        return;
    const QTableWidgetItem *sign = gb73_tableWidget->item(row, 1);
    using Settlement = qorvController::LostUploadSettlement;
    switch (sign ? pController->lostUploadSettlement(sign->text()) : Settlement::None) {
    case Settlement::NotTaken:
        item->setText(tr("Statistiques non reçues par la plateforme", "statistics upload"));
        item->setToolTip(tr("La plateforme ne montre aucun traitement de cet envoi : les statistiques "
                            "envoyées n'ont pas été gardées",
                            "statistics upload"));
        return;
    case Settlement::Unconfirmed:
        item->setText(tr("Envoi des statistiques non confirmé", "statistics upload"));
        item->setToolTip(tr("La réponse de la plateforme a été perdue et ses traitements ne permettent pas "
                            "de savoir si elle a reçu les statistiques : l'archive envoyée est gardée",
                            "statistics upload"));
        return;
    case Settlement::None:
        break;
    }
    // A tip explains the text it came with: a new text never keeps an earlier failure's.
    item->setText(text);
    item->setToolTip(QString());
}

// Adds a tip to the action cell unless a settlement has put its own there. It must come after
// setActionText, which clears the tip along with the old text.
void MainWindow::setActionTip(int row, const QString &tip)
{
    const QTableWidgetItem *sign = gb73_tableWidget->item(row, 1);
    if (sign && pController->lostUploadSettlement(sign->text()) != qorvController::LostUploadSettlement::None)
        return;
    if (QTableWidgetItem *item = gb73_tableWidget->item(row, 4))
        item->setToolTip(tip);
}

// Picks the most specific reason at hand: the failure of the request itself, else that of the
// ping, else the text saying that the platform has not answered yet.
QString MainWindow::platformFailure(const QString &known) const
{
    if (!known.isEmpty())
        return known;
    return szPingFailure.isEmpty() ? PlatformFailure::notAnsweredYet() : szPingFailure;
}

void MainWindow::checkCloud()
{
    qDebug() << "VyrCloud golbal checking";
    // A pass does not start while the controller still has active tasks, so a second click on the
    // button does not overlap the first pass.
    if (pController->activeTaskCount() != 0)
        return;
    if (gb73_tableWidget->rowCount() == 0)
        return;
    // One ping serves the whole fleet, sent under the id of whichever sign is sorted first. The
    // pass goes on from internetSucceed, or ends in internetFailed.
    const QTableWidgetItem *first = gb73_tableWidget->item(0, 1);
    if (first)
        pController->pingServer(first->text());
}

void MainWindow::internetSucceed(QString szId)
{
    qDebug() << "Internet verification [Success]" << szId;
    // The pass's ping reached the platform, whatever an earlier ping said.
    setInternet(true);
    szPingFailure.clear();
    QStringList ids;
    for (int row = 0; row < gb73_tableWidget->rowCount(); ++row) {
        if (const QTableWidgetItem *item = gb73_tableWidget->item(row, 1))
            ids << item->text();
    }
    // One session is requested for all the signs in the table; the requests for each sign wait for
    // sessionEstablished.
    pController->subscribeSession(ids);
}

void MainWindow::internetFailed(QString szId, QString szReason)
{
    qDebug() << "Internet verification" << szId << "Reason" << szReason << "[Failed]";
    setInternet(false);
}

void MainWindow::internetOngoing(float progress)
{
    qDebug() << "Internet verification ongoing " << progress;
}

void MainWindow::sessionEstablished(QString szId)
{
    // The session id is a credential: the log gets the mark.
    Q_UNUSED(szId)
    qDebug() << "Session established [Success]" << SessionMask::kMark;
    // The ids are copied before anything is written. The loop changes the bar and the action text,
    // and a table sorted on the action column would reorder under a loop over row numbers, which
    // could then skip one sign and visit another twice.
    QStringList ids;
    for (int row = 0; row < gb73_tableWidget->rowCount(); ++row) {
        if (const QTableWidgetItem *item = gb73_tableWidget->item(row, 1))
            ids << item->text();
    }
    for (const QString &id : qAsConst(ids)) {
        const int row = deviceRow(id);
        qDebug() << "Requesting server for" << id;
        // 90 is a provisional figure shown while the replies are awaited. The statistics list
        // reply, good or bad, replaces it through synchronizeHelper.
        synchronizeProgress(id, 90);
        // Written after synchronizeProgress, which puts the task status in the same cell and would
        // otherwise overwrite this text.
        if (row >= 0)
            setActionText(row, tr("Vérification ...", "mainwindow"));
        pController->verifyAccount(id);
        pController->verifyConnection(id);
        pController->verifyStatistics(id);
    }
    // Asked once after the loop, since this request is for the whole session and not for one sign.
    pController->verifyProgressFull();
}

void MainWindow::checkAccountSucceed(QString szId)
{
    Q_UNUSED(szId)
    qDebug() << "Account check successfull";
}

// The two account slots only log. The answer stays with the controller, and synchronizeHelper
// reads it through accountKnown and getAccount when it fills the status box.
void MainWindow::checkAccountFailed(QString szId, QString szReason)
{
    qDebug() << "Account check verification [Failed]" << szId << "Reason=" << szReason;
}

void MainWindow::checkConnectionSucceed(QString szId)
{
    const int row = deviceRow(szId);
    if (row < 0) {
        qWarning() << "Unknown device - abort";
        return;
    }
    if (QLabel *status = cellChild<QLabel>(gb73_tableWidget, row, 0, "cloudStatus")) {
        // An earlier checkConnectionFailed may have left its reason in the tip, which no longer
        // holds once the type is known.
        status->setToolTip(QString());
        // Type 1 gets the accept picture and type 2 the lock; any other value falls back to the
        // picture the row started with. Type 1 is also the one that synchronizeHelper lets pass
        // without a warning.
        switch (pController->connectionType(szId)) {
        case 1:
            status->setPixmap(QPixmap(QStringLiteral(":/images/dialog-accept-2.png")));
            break;
        case 2:
            qDebug() << "Radar check connection lock" << szId << "[Confirmed]";
            status->setPixmap(QPixmap(QLatin1String(kLockIcon)));
            break;
        default:
            status->setPixmap(QPixmap(QStringLiteral(":/images/dialog-close-2.png")));
            break;
        }
    }
    // The reply may concern another sign than the selected one, so the button is set from
    // currentDeviceId() and not from szId.
    gb77_toolButton_1->setEnabled(pController->uploadOffered(currentDeviceId()));
}

void MainWindow::checkConnectionFailed(QString szId, QString szReason)
{
    qDebug() << "checkConnection" << szId << "Failed" << szReason;
    // Unverified is not refused: a picture and a tip of its own, with the failure.
    const int row = deviceRow(szId);
    if (QLabel *status = row < 0 ? nullptr : cellChild<QLabel>(gb73_tableWidget, row, 0, "cloudStatus")) {
        status->setPixmap(QPixmap(QLatin1String(kUnverifiedIcon)));
        status->setToolTip(tr("Type de connexion non vérifié : %1", "mainwindow")
                               .arg(platformFailure(pController->connectionFailure(szId))));
    }
    gb77_toolButton_1->setEnabled(pController->uploadOffered(currentDeviceId()));
}

void MainWindow::statListSucceed(QString szId)
{
    qDebug() << "szId=" << szId << "onStatListSucceed [Ok]";
    synchronizeHelper(szId);
    const int row = deviceRow(szId);
    if (row >= 0)
        setActionTip(row, QString());
}

void MainWindow::statListFailed(QString szId, QString szReason)
{
    qDebug() << "szId=" << szId << "onStatListFailed [Failed]" << szReason;
    synchronizeHelper(szId);
    // The order matters: synchronizeHelper rewrites the action cell and clears its tip, so the
    // reason is added afterwards. The row is looked up after the refresh too, since the refresh
    // may have moved it.
    const int row = deviceRow(szId);
    if (row >= 0)
        setActionTip(row, szReason);
}

void MainWindow::showStatusBox(const QString &text)
{
    gb77_label_15->setPixmap(QPixmap(QLatin1String(kStatusIcon)));
    gb77_label_14->setText(text);
    gb77_label_15->show();
    gb77_label_14->show();
}

// Refreshes what the window shows of one sign from the controller's data. The row's bar and action
// text are updated for any sign, the detail labels, status box and upload button only when the
// sign is in the current row.
void MainWindow::synchronizeHelper(QString szId)
{
    qDebug() << "synchronizeHelper : szId=" << szId;
    pController->setCurrentFrame(szId);
    const int row = deviceRow(szId);
    if (row >= 0 && row == gb73_tableWidget->currentRow()) {
        qDebug() << "synchronizeHelper : szId=" << szId << "Updating detail window";
        gb77_label_3->setText(pController->serverStart(szId));
        gb77_label_5->setText(pController->serverEnd(szId));
        gb77_label_7->setText(pController->startStatsLocal(szId));
        gb77_label_10->setText(pController->endStatsLocal(szId));
        // What the platform did not tell is said to be unknown, never "no".
        if (!pController->accountKnown(szId)) {
            showStatusBox(tr("Le <i>compte VyrWeb</i> de ce radar n'a pas pu être vérifié : %1.", "statistics upload")
                              .arg(platformFailure(pController->accountFailure(szId))));
        } else if (!pController->getAccount(szId)) {
            showStatusBox(tr("Vous n'avez pas encore de <i>compte VyrWeb</i> pour ce radar. merci de contacter "
                             "votre revendeur local.<BR/>",
                             "statistics upload"));
        } else if (!pController->connectionKnown(szId)) {
            showStatusBox(tr("Le type de connexion de ce radar n'a pas pu être vérifié : %1.", "statistics upload")
                              .arg(platformFailure(pController->connectionFailure(szId))));
        } else if (pController->connectionType(szId) != 1) {
            showStatusBox(tr("Vous ne pouvez pas télécharger de statistiques sur la plateforme VyrCloud pour ce "
                             "radar, contactez votre revendeur s'il s'agit d'une anomalie"));
        } else {
            gb77_label_15->hide();
            gb77_label_14->hide();
        }
        gb77_toolButton_1->setEnabled(pController->uploadOffered(currentDeviceId()));
    }
    // 0 is not a figure here: it tells synchronizeProgress to work out the level from the
    // controller's data.
    synchronizeProgress(szId, 0);
}

// Sets the bar, then the action text, then the row's visibility, which depends on the bar's new
// value. A progress other than 0 is shown as given; 0 asks for the local synchronisation level.
void MainWindow::synchronizeProgress(QString szId, float progress)
{
    qDebug() << "synchronizeProgress : szId=" << szId;
    const int row = deviceRow(szId);
    if (row < 0) {
        qDebug() << "synchronizeProgress : szId=" << szId << "[Failed]";
    } else {
        if (QProgressBar *bar = cellChild<QProgressBar>(gb73_tableWidget, row, 3, "cloudBar")) {
            if (progress != 0) {
                bar->setValue(int(std::floor(progress)));
            } else if (pController->serverFilesKnown(szId)) {
                // Rounded down, so 99.7 shows as 99 and not as 100. The filter in
                // progressShowHideRow hides rows above 99, so a sign that still lacks some days
                // stays visible.
                bar->setValue(int(std::floor(pController->localSynchroLevel(szId))));
            } else {
                // Without the platform's days the share is unknown: an empty bar, no figure.
                bar->reset();
            }
        } else {
            qCritical() << "Progress bar not found ?";
        }
        QString action = pController->taskStatusText(szId);
        // The note about the unread list appears only when no task status fills the cell; with a
        // known list and no task, the cell is left empty.
        if (action.isEmpty() && !pController->serverFilesKnown(szId))
            action = tr("Liste des statistiques non lue", "mainwindow");
        setActionText(row, action);
        progressShowHideRow(row);
    }
    showTaskActivity(szId);
}

// Shows the activity of a sign's task in widgets that the page has once, not per row, so they
// reflect the latest call. Status 1 or 2 counts as active and makes the bar and its text visible;
// any other status hides them.
void MainWindow::showTaskActivity(QString szId)
{
    // The maximum precedes the value, as the bar ignores a value outside its range.
    gb77_progressBar_1->setMaximum(pController->taskProgressSize(szId));
    gb77_label_12->setText(QStringLiteral(" "));
    const int status = pController->taskProgressStatus(szId);
    const bool active = status == 1 || status == 2;
    gb77_label_12->setVisible(active);
    gb77_progressBar_1->setVisible(active);
    gb77_progressBar_1->setValue(active ? pController->taskProgressProgress(szId)
                                        : pController->taskProgressSize(szId));
    gb77_label_11->setText(pController->taskStepText(szId));
    gb77_label_12->setText(pController->taskStatusText(szId));
}

void MainWindow::progressShowHideRow(int row)
{
    if (row >= gb73_tableWidget->rowCount() || !gb73_tableWidget->cellWidget(row, 3))
        return;
    const QProgressBar *bar = cellChild<QProgressBar>(gb73_tableWidget, row, 3, "cloudBar");
    // Index 0 of the filter shows all rows; any other hides the rows whose bar stands at 100. A
    // bar that was reset has a value below its minimum, so a sign with an unknown level stays
    // visible.
    const bool hide = gb73_comboBox_2->currentIndex() != 0 && bar && bar->value() > 99;
    gb73_tableWidget->setRowHidden(row, hide);
}

// Runs when the filter choice changes. Rows hidden before come back here too, because
// progressShowHideRow sets the hidden state both ways.
void MainWindow::progressShowHideRows()
{
    for (int row = 0; row < gb73_tableWidget->rowCount(); ++row)
        progressShowHideRow(row);
}

void MainWindow::radarLocked(QString szId)
{
    qDebug() << "Radar availability" << szId << "[Locked]";
    const int row = deviceRow(szId);
    if (row < 0) {
        qWarning() << "Unknown device - abort";
        return;
    }
    if (QLabel *status = cellChild<QLabel>(gb73_tableWidget, row, 0, "cloudStatus")) {
        qDebug() << "Radar availability lock" << szId << "[Confirmed]";
        status->setPixmap(QPixmap(QLatin1String(kLockIcon)));
    }
}

void MainWindow::radarReleased(QString szId)
{
    qDebug() << "Radar availability : [Ok]";
    if (deviceRow(szId) < 0) {
        qWarning() << "Unknown device - abort";
        return;
    }
    // The picture is worked out again from the connection type instead of assuming acceptance: a
    // sign whose type is still 2 keeps its lock.
    checkConnectionSucceed(szId);
}

void MainWindow::localDeviceSelected(int row, int col)
{
    qDebug() << "Device row=" << row << "Col=" << col << "selected.";
    // The row is selected first because synchronizeHelper fills the detail labels only for the
    // current row.
    gb73_tableWidget->selectRow(row);
    if (const QTableWidgetItem *item = gb73_tableWidget->item(row, 1))
        synchronizeHelper(item->text());
}

void MainWindow::localDeviceSynchronized(int row, int col)
{
    Q_UNUSED(col)
    gb73_tableWidget->selectRow(row);
    const QTableWidgetItem *item = gb73_tableWidget->item(row, 1);
    qDebug() << "Push statistics request for device" << (item ? item->text() : QString());
    // pushStatistics takes its sign from the current row, which the selection above has set to the
    // row double-clicked.
    pushStatistics();
}

// Uploads the selected sign's statistics after a chain of checks, each with its own message: lock,
// running task, connection type known, upload allowed, platform list known. The first that fails
// ends the call before the busy window opens or anything is sent.
void MainWindow::pushStatistics()
{
    const int row = gb73_tableWidget->currentRow();
    qDebug() << "Push statistics for row" << row;
    if (row < 0)
        return;
    const QString id = currentDeviceId();
    qDebug() << "Ready to push statistics for" << id;
    if (pController->getLocked(id)) {
        qDebug() << "szId" << id << "device level authorization : [Failed]";
        QMessageBox::information(this, tr("Vyrcom"), tr("Ce radar est verrouillé : ses statistiques ne peuvent pas être envoyées."));
        return;
    }
    qDebug() << "szId" << id << "device level authorization : [Ok]";
    if (pController->hasActiveTask(id)) {
        qDebug() << "szId" << id << "no running task : [Failed]";
        QMessageBox::information(this, tr("Vyrcom"),
                                 tr("Une tâche est en cours pour ce radar : ses statistiques seront envoyées quand elle sera terminée."));
        return;
    }
    qDebug() << "szId" << id << "no running task : [Ok]";
    // Tested before uploadAuthorized, so that a right the platform has not told is reported as
    // unknown, with its reason, and not as a refusal.
    if (!pController->connectionKnown(id)) {
        qDebug() << "szId" << id << "statistics upload authorization : [Unknown]";
        QMessageBox::information(this, tr("Vyrcom"),
                                 tr("Le droit d'envoi des statistiques de ce radar n'est pas connu : %1.")
                                     .arg(platformFailure(pController->connectionFailure(id))));
        return;
    }
    if (!pController->uploadAuthorized(id)) {
        qDebug() << "szId" << id << "statistics upload authorization : [Failed]";
        QMessageBox::information(this, tr("Vyrcom"), tr("L'envoi des statistiques n'est pas autorisé pour ce radar."));
        return;
    }
    qDebug() << "szId" << id << "statistics upload authorization : [Ok]";
    if (!pController->serverFilesKnown(id)) {
        qDebug() << "szId" << id << "platform statistics list : [Unknown]";
        QMessageBox::information(this, tr("Vyrcom"),
                                 tr("La liste des statistiques que la plateforme détient pour ce radar n'a pas pu "
                                    "être lue : rien n'est envoyé, pour ne pas envoyer une seconde fois les mêmes "
                                    "jours."));
        return;
    }
    // A busy window already open is reused. replaceBusyWindow has to leave pBusyWindow set, as the
    // next line uses it without a test; statUploadSucceed or statUploadFailed closes it.
    if (!pBusyWindow)
        replaceBusyWindow(this, tr("Contacte le serveur"));
    pBusyWindow->setText(tr("Initialisation", "statistics"));
    // The pack choice is passed as the index in the combo box, so reordering its entries changes
    // what is sent. It is set before the push that is to use it.
    pController->setStatPacks(gb73_comboBox->currentIndex());
    pController->pushStatistics(id);
}

void MainWindow::statUploadStart(QString szId)
{
    if (pBusyWindow)
        pBusyWindow->setText(tr("Téléchargement des statistiques", "statistics"));
    const int row = deviceRow(szId);
    if (row < 0) {
        qDebug() << "Starting upload start on row" << szId << " not found - ignored";
        return;
    }
    qDebug() << "Starting upload start on row" << row;
    setActionText(row, tr("Téléchargement des statistiques"));
}

void MainWindow::statUploadSucceed(QString szId)
{
    if (pBusyWindow)
        pBusyWindow->setText(tr("Téléchargement effectué", "statistics"));
    qDebug() << "szId=" << szId << "Statistics uploaded [Ok]";
    const int row = deviceRow(szId);
    if (row < 0) {
        qDebug() << "Starting upload succeed on row" << row << " not found - ignored";
    } else {
        setActionText(row, tr("Statistiques téléchargées"));
        synchronizeHelper(szId);
    }
    // Outside the row test, because the busy window must close even when the sign is no longer in
    // the table.
    closeBusyWindow();
    // The task list is asked for again after the upload, so that the rows can follow the
    // platform's processing of it.
    pController->verifyProgressFull();
}

void MainWindow::statUploadFailed(QString szId, QString szReason)
{
    if (pBusyWindow)
        pBusyWindow->setText(tr("Erreur téléchargement des statistiques", "statistics"));
    qDebug() << "Statistics uploaded failed" << szReason;
    const int row = deviceRow(szId);
    if (row < 0) {
        qDebug() << "Starting upload failed on row" << row << " not found - ignored";
    } else {
        synchronizeHelper(szId);
        // The refresh writes the task status, empty without a task: the failure, and its
        // reason, stay in the row instead of leaving no trace once the busy window closes.
        setActionText(row, tr("Erreur téléchargement des statistiques", "statistics upload"));
        setActionTip(row, szReason);
    }
    closeBusyWindow();
    // The platform may have taken the archive: its task list tells (statUploadConfirmed).
    if (pController->uploadReplyLost(szId))
        pController->verifyProgressFull();
}

// Can follow statUploadFailed, which asks for the task list when the reply was lost. The status of
// the task found then replaces the error text in the row, and setActionText clears the failure tip
// with it.
void MainWindow::statUploadConfirmed(QString szId)
{
    qDebug() << "szId=" << szId << "Statistics upload confirmed by its task [Ok]";
    const int row = deviceRow(szId);
    if (row < 0)
        return;
    setActionText(row, pController->taskStatusText(szId));
}

void MainWindow::statUploadNotTaken(QString szId)
{
    qWarning() << "szId=" << szId << "Statistics upload not taken by the platform";
    const int row = deviceRow(szId);
    // The controller holds the settlement: the row's text and tip tell it.
    if (row >= 0)
        setActionText(row, QString());
}

// As in statUploadNotTaken, the empty text is only a trigger: setActionText replaces it with the
// settlement's message and tip, and would show it as it is only if the controller held no
// settlement.
void MainWindow::statUploadUnconfirmed(QString szId)
{
    qWarning() << "szId=" << szId << "Statistics upload unconfirmed by the platform's tasks";
    const int row = deviceRow(szId);
    if (row >= 0)
        setActionText(row, QString());
}

// Shows the controller's current step in the busy window, if one is open, and in lblTask. A
// completed step hides the label but leaves the busy window open, since closing it is up to the
// slots that end an upload.
void MainWindow::taskChanged(QString szTask, bool completed)
{
    qDebug() << "Task changed" << szTask << "Completed" << (completed ? "true" : "false");
    if (pBusyWindow)
        pBusyWindow->setText(szTask);
    if (!completed) {
        lblTask->setText(szTask);
        lblTask->show();
    } else {
        lblTask->setText(QStringLiteral(" "));
        lblTask->hide();
    }
}
