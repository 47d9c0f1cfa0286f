/*
 * Watches the key presses of both fields so that Tab in one moves the focus to the other, starting
 * from the title.
 */
#include "campaign.h"

#include <QKeyEvent>

Campaign::Campaign(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    gb60_lineEdit->installEventFilter(this);
    gb60_textEdit->installEventFilter(this);
    gb60_lineEdit->setFocus();
}

bool Campaign::eventFilter(QObject *watched, QEvent *event)
{
    // Shift+Tab arrives as Key_Backtab, so it passes to the default handling.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab) {
        if (watched->objectName() == QLatin1String("gb60_lineEdit"))
            gb60_textEdit->setFocus();
        else
            gb60_lineEdit->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
