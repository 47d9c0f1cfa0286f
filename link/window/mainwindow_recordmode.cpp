// The record-mode switch: unlocked once per run by the key file or the record-mode password,
// then each call toggles record mode, its tool-bar action and its status icon.
#include "mainwindow.h"

#include "apppaths.h"
#include "logauthentication.h"
#include "modeflags.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QToolBar>

void MainWindow::recordMode()
{
    if (!fRecordUnlocked) {
        LogAuthentication dialog;
        if (LogAuthentication::checkKeyFile(QORV_RECORDKEYFILE()))
            fRecordUnlocked = true;
        else if (dialog.exec() == QDialog::Accepted && dialog.checkPassword())
            fRecordUnlocked = true;
    }
    // Locked: the mode stays as it was, without a message.
    if (!fRecordUnlocked)
        return;

    QORV_RECORDMODE() = !QORV_RECORDMODE();
    if (QORV_RECORDMODE()) {
        if (!recordAct) {
            recordAct = toolBar->addAction(QIcon(QStringLiteral(":/images/drive-harddisk-7.png")), QString());
            connect(recordAct, &QAction::triggered, this, &MainWindow::recordMode);
        }
        lblRecord->show();
    } else {
        if (recordAct) {
            toolBar->removeAction(recordAct);
            // Deferred: the action itself may be what triggered this call.
            recordAct->deleteLater();
            recordAct = nullptr;
        }
        lblRecord->hide();
    }
}
