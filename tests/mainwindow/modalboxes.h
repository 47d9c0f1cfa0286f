#pragma once

// Answers every message box and the communication history window that open while it lives,
// for runs that show several of them (a read, a send) under the modal progress dialog,
// which it leaves alone. Message boxes are answered with the button of the given text, or
// their default button; the texts of the boxes are kept in order. On request it also takes
// the value an input dialog offers (acceptInputs) and picks a file in an open file dialog
// (chooseFile).

#include "audit.h"
#include "filedialogchoice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class ModalBoxes : public QObject
{
public:
    explicit ModalBoxes(const QString &buttonText = QString()) : m_buttonText(buttonText)
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalBoxes::poll);
        m_poll.start(5);
    }

    QStringList boxes() const { return m_boxes; }
    int historyShown() const { return m_historyShown; }
    // The boxes' texts and the history window (kHistory) in the order they were shown.
    static constexpr const char *kHistory = "<history>";
    QStringList sequence() const { return m_sequence; }
    void acceptInputs() { m_acceptInputs = true; }
    void chooseFile(const QString &path) { m_file = path; }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            m_boxes << box->text();
            m_sequence << box->text();
            QAbstractButton *chosen = box->defaultButton();
            for (QAbstractButton *button : box->buttons()) {
                if (!m_buttonText.isEmpty() && button->text() == m_buttonText)
                    chosen = button;
            }
            if (!chosen)
                chosen = box->buttons().value(0);
            if (chosen)
                chosen->click();
        } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            if (m_file.isEmpty())
                return;
            chooseInFileDialog(files, m_file);
            QDialog *base = files; // the file dialog's own accept is protected
            base->accept();
        } else if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            if (m_acceptInputs)
                input->accept();
        } else if (auto *history = qobject_cast<Audit *>(modal)) {
            ++m_historyShown;
            m_sequence << QString::fromLatin1(kHistory);
            history->reject();
        }
    }

    QString m_buttonText;
    QString m_file;
    bool m_acceptInputs = false;
    QTimer m_poll;
    QStringList m_boxes;
    QStringList m_sequence;
    int m_historyShown = 0;
};
