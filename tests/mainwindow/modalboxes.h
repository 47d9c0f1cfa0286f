#pragma once

// Answers every message box and the communication history window that open while it lives,
// for runs that show several of them (a read, a send) under the modal progress dialog,
// which it leaves alone. Message boxes are answered with the button of the given text, or
// their default button; the texts of the boxes are kept in order.

#include "audit.h"

#include <QAbstractButton>
#include <QApplication>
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

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            m_boxes << box->text();
            QAbstractButton *chosen = box->defaultButton();
            for (QAbstractButton *button : box->buttons()) {
                if (!m_buttonText.isEmpty() && button->text() == m_buttonText)
                    chosen = button;
            }
            if (!chosen)
                chosen = box->buttons().value(0);
            if (chosen)
                chosen->click();
        } else if (auto *history = qobject_cast<Audit *>(modal)) {
            ++m_historyShown;
            history->reject();
        }
    }

    QString m_buttonText;
    QTimer m_poll;
    QStringList m_boxes;
    int m_historyShown = 0;
};
