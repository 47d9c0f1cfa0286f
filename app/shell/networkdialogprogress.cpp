/*
 * Builds the dialog from its form, without the title-bar help button, and updates its label.
 */
#include "networkdialogprogress.h"

NetworkDialogProgress::NetworkDialogProgress(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void NetworkDialogProgress::setUTOLabel(QString szText)
{
    gb93_label->setText(szText);
}
