/*
 * Polls by timer for a visible modal widget, notes its title, then runs one action on it. This
 * works while a dialog blocks its caller, because the dialog's own event loop fires the timer.
 */
#include "modalanswer.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {
constexpr int pollMs = 10;
}

ModalAnswer::ModalAnswer(QMessageBox::StandardButton button, int timeoutMs)
    : ModalAnswer([button](QWidget *modal) { press(modal, button); }, timeoutMs)
{
}

ModalAnswer::ModalAnswer(std::function<void(QWidget *)> action, int timeoutMs)
    : m_action(std::move(action)), m_remainingMs(timeoutMs)
{
    QTimer::singleShot(pollMs, this, &ModalAnswer::poll);
}

void ModalAnswer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            m_text = box->text();
        m_title = modal->windowTitle();
        // Title, text and this flag are stored before the action, since a click may close or
        // destroy the widget.
        m_answered = true;
        m_action(modal);
        return;
    }
    // With 5000 ms and steps of 10, polling gives up after 500 tries and answered stays false.
    m_remainingMs -= pollMs;
    if (m_remainingMs > 0)
        QTimer::singleShot(pollMs, this, &ModalAnswer::poll);
}

bool ModalAnswer::press(QWidget *modal, QMessageBox::StandardButton button)
{
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        if (QAbstractButton *b = box->button(button)) {
            b->click();
            return true;
        }
        return false;
    }
    if (auto *buttons = modal->findChild<QDialogButtonBox *>()) {
        if (QAbstractButton *b = buttons->button(QDialogButtonBox::StandardButton(int(button)))) {
            b->click();
            return true;
        }
    }
    // Also reached when a button box lacks the wanted button; any choice but Cancel or No then
    // accepts the dialog.
    if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        if (button == QMessageBox::Cancel || button == QMessageBox::No)
            dialog->reject();
        else
            dialog->accept();
        return true;
    }
    return false;
}
