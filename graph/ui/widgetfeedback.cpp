#include "widgetfeedback.h"

#include <QMessageBox>
#include <QProgressDialog>

namespace vyrgraph {

namespace {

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
        m_dialog.show();
    }
    void setLabelText(const QString &text) override { m_dialog.setLabelText(text); }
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
