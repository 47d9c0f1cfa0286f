#pragma once

// Answers, in turn, the boxes and file dialogs that the firmware programming dialog opens,
// and records each box (icon, text, informative text). The programming dialog itself and
// its progress dialog are never answered.

#include "service/ui/bootloader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <functional>

struct MetBox
{
    QMessageBox::Icon icon;
    QString text;
    QString informativeText;
};

class BootLoaderScript : public QObject
{
public:
    using Step = std::function<void(QDialog *)>;

    explicit BootLoaderScript(QList<Step> steps) : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || dialog == m_last || qobject_cast<BootLoader *>(dialog)
                || qobject_cast<QProgressDialog *>(dialog))
                return;
            m_last = dialog;
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                m_boxes << MetBox{box->icon(), box->text(), box->informativeText()};
            if (m_steps.isEmpty()) {
                dialog->reject();
                return;
            }
            m_steps.takeFirst()(dialog);
        });
        m_timer.start(10);
    }

    QList<MetBox> boxes() const { return m_boxes; }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const MetBox &box : m_boxes)
            texts << box.text;
        return texts;
    }
    int remaining() const { return m_steps.size(); }

    // Clicks the box's button that carries the text ("Oui", "Non", "OK").
    static Step click(const QString &text)
    {
        return [text](QDialog *dialog) {
            const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
            for (QAbstractButton *button : buttons) {
                if (button->text().remove(QLatin1Char('&')) == text) {
                    button->click();
                    return;
                }
            }
            dialog->reject();
        };
    }
    static Step ok() { return click(QStringLiteral("OK")); }

    // Chooses a file or a directory in a file dialog; an empty path cancels it. The dialog
    // is moved to the parent folder first and only the last name is typed, since the dialog
    // reads double quotes in its name field as separators of several names.
    static Step choose(const QString &path)
    {
        return [path](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            auto *nameEdit = files ? files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!nameEdit || path.isEmpty()) {
                dialog->reject();
                return;
            }
            const QFileInfo info(path);
            files->setDirectory(info.absolutePath());
            nameEdit->setText(info.fileName());
            QMetaObject::invokeMethod(files, "accept");
        };
    }

private:
    QTimer m_timer;
    QList<Step> m_steps;
    QList<MetBox> m_boxes;
    QPointer<QDialog> m_last;
};
