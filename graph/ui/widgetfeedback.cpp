#include "widgetfeedback.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>

namespace vyrgraph {

namespace {

// The model's progress boxes have no parent: they are placed over the program's main
// window by hand (the active window when it is not shown), else in the screen's centre.
QRect progressArea(const QWidget *box)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(widget) && widget->isVisible())
            return widget->frameGeometry();
    if (const QWidget *active = QApplication::activeWindow())
        if (active != box)
            return active->frameGeometry();
    return box->screen()->availableGeometry();
}

void centreAt(QWidget *box, const QPoint &centre)
{
    QRect frame = box->frameGeometry();
    frame.moveCenter(centre);
    box->move(frame.topLeft());
}

class DialogProgress : public ProgressSink
{
public:
    explicit DialogProgress(const ProgressSpec &spec)
        : m_dialog(spec.label, spec.cancelText, spec.minimum, spec.maximum)
    {
        m_dialog.setWindowTitle(spec.title);
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(0);
        if (spec.cancelText.isEmpty())
            m_dialog.setCancelButton(nullptr);
        // Sized and placed before it is mapped, so that it never shows in a corner first.
        m_dialog.resize(m_dialog.sizeHint());
        centreAt(&m_dialog, progressArea(&m_dialog).center());
        m_dialog.show();
        centreAt(&m_dialog, progressArea(&m_dialog).center());
    }
    // A longer label widens the box: it grows around its centre.
    void setLabelText(const QString &text) override
    {
        const QPoint centre = m_dialog.frameGeometry().center();
        const QSize size = m_dialog.size();
        m_dialog.setLabelText(text);
        if (m_dialog.size() != size)
            centreAt(&m_dialog, centre);
    }
    void setMaximum(int maximum) override { m_dialog.setMaximum(maximum); }
    void setValue(int value) override { m_dialog.setValue(value); }
    int value() const override { return m_dialog.value(); }
    int maximum() const override { return m_dialog.maximum(); }
    bool wasCanceled() const override { return m_dialog.wasCanceled(); }
    void close() override { m_dialog.cancel(); }

private:
    QProgressDialog m_dialog;
};

} // namespace

void WidgetFeedback::notify(NoticeLevel level, const QString &title, const QString &text)
{
    switch (level) {
    case NoticeLevel::Information:
        QMessageBox::information(nullptr, title, text);
        break;
    case NoticeLevel::Warning:
        QMessageBox::warning(nullptr, title, text);
        break;
    case NoticeLevel::Critical:
        QMessageBox::critical(nullptr, title, text);
        break;
    }
}

std::unique_ptr<ProgressSink> WidgetFeedback::progress(const ProgressSpec &spec)
{
    return std::make_unique<DialogProgress>(spec);
}

} // namespace vyrgraph
