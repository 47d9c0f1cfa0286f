#pragma once

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

// Answers the next modal box or dialog that opens: polls for the active modal widget and,
// once it appears, presses the given standard button (or runs a custom action on it).
// Create it before the call that opens the dialog. The text of the answered box is kept
// for assertions.
class ModalAnswer : public QObject
{
    Q_OBJECT
public:
    explicit ModalAnswer(QMessageBox::StandardButton button, int timeoutMs = 5000);
    explicit ModalAnswer(std::function<void(QWidget *)> action, int timeoutMs = 5000);

    bool answered() const { return m_answered; }
    QString text() const { return m_text; }
    QString title() const { return m_title; }

    // Presses a standard button in a message box or a dialog with a button box; rejects
    // or accepts the dialog itself for Cancel/Ok when it has neither.
    static bool press(QWidget *modal, QMessageBox::StandardButton button);

private:
    void poll();

    std::function<void(QWidget *)> m_action;
    int m_remainingMs;
    bool m_answered = false;
    QString m_text;
    QString m_title;
};
