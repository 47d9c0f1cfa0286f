#pragma once

#include "modalanswer.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

// What a test does with a modal window once it is up.
using ModalAction = std::function<void(QWidget *)>;

inline ModalAction pressButton(QMessageBox::StandardButton button)
{
    return [button](QWidget *modal) { ModalAnswer::press(modal, button); };
}

// Answers the coming modal windows one after the other, keeping the titles and texts of the
// boxes.
class ModalSequence : public QObject
{
public:
    explicit ModalSequence(QList<ModalAction> actions) : m_actions(std::move(actions)) { next(); }
    QStringList titles;
    QStringList texts;
    int answered = 0;

private:
    void next()
    {
        if (m_actions.isEmpty())
            return;
        const ModalAction action = m_actions.takeFirst();
        m_current = std::make_unique<ModalAnswer>([this, action](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                titles << box->windowTitle();
                texts << box->text();
            }
            ++answered;
            action(modal);
            // Armed only now: an editor's action runs the event loop, and an answer armed
            // earlier would take the still open editor for the next box.
            QTimer::singleShot(0, this, [this] { next(); });
        });
    }
    QList<ModalAction> m_actions;
    std::unique_ptr<ModalAnswer> m_current;
};
