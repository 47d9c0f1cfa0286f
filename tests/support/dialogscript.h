#pragma once

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers, in turn, each modal dialog that opens while it lives, and records the class of
// each one it met; dialogs beyond the last step are left open.
class DialogScript : public QObject
{
public:
    using Step = std::function<void(QDialog *)>;
    explicit DialogScript(QList<Step> steps)
        : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || m_steps.isEmpty())
                return;
            m_met << QString::fromLatin1(dialog->metaObject()->className());
            m_steps.takeFirst()(dialog);
        });
        m_timer.start(10);
    }
    QStringList met() const { return m_met; }
    int remaining() const { return m_steps.size(); }

private:
    QTimer m_timer;
    QList<Step> m_steps;
    QStringList m_met;
};
