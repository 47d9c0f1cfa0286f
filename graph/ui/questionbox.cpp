/*
 * Wraps two modal message boxes, one answered by yes or no and one only acknowledged; both block
 * the caller until the user closes them.
 */
#include "questionbox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vyrgraph {

bool askYesNo(QWidget *parent, const char *context, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate(context, "Oui"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate(context, "Non"));
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box with Escape yields No, so it counts as a refusal.
    return box.exec() == QMessageBox::Yes;
}

void showRefusal(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Close);
}

} // namespace vyrgraph
