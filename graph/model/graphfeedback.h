#pragma once

#include <QString>

#include <memory>

namespace vyrgraph {

// What the model code of Vyrgraph shows the user, without linking any widget: message
// boxes and progress dialogs go through the installed feedback. The widget library
// installs the one that shows real boxes and dialogs; without it, messages are logged
// and progress is only counted.

class ProgressSink
{
public:
    virtual ~ProgressSink() = default;
    virtual void setLabelText(const QString &text) = 0;
    virtual void setMaximum(int maximum) = 0;
    virtual void setValue(int value) = 0;
    virtual int value() const = 0;
    virtual int maximum() const = 0;
    virtual bool wasCanceled() const = 0;
    // Closes the dialog (the value goes to the maximum first where a caller wants it).
    virtual void close() = 0;
};

struct ProgressSpec
{
    QString title;
    QString label;
    QString cancelText; // empty: no cancel button
    int minimum = 0;
    int maximum = 100;
};

enum class NoticeLevel { Information, Warning, Critical };

class GraphFeedback
{
public:
    virtual ~GraphFeedback() = default;
    virtual void notify(NoticeLevel level, const QString &title, const QString &text);
    // A window-modal progress dialog, shown at once.
    virtual std::unique_ptr<ProgressSink> progress(const ProgressSpec &spec);

    static GraphFeedback &current();
    // Not owned; nullptr restores the logging feedback.
    static void install(GraphFeedback *feedback);
};

// Counts progress without showing anything; never cancelled.
class CountingProgress : public ProgressSink
{
public:
    explicit CountingProgress(const ProgressSpec &spec = {})
        : m_value(spec.minimum), m_maximum(spec.maximum) {}
    void setLabelText(const QString &text) override { m_label = text; }
    void setMaximum(int maximum) override { m_maximum = maximum; }
    void setValue(int value) override { m_value = value; }
    int value() const override { return m_value; }
    int maximum() const override { return m_maximum; }
    bool wasCanceled() const override { return false; }
    void close() override {}
    QString labelText() const { return m_label; }

private:
    QString m_label;
    int m_value;
    int m_maximum;
};

} // namespace vyrgraph
