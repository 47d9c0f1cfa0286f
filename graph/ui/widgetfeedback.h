#pragma once

#include "graphfeedback.h"

namespace vyrgraph {

// Shows the model's messages as message boxes and its progress as window-modal
// progress dialogs. Installed by the program at start-up.
class WidgetFeedback : public GraphFeedback
{
public:
    void notify(NoticeLevel level, const QString &title, const QString &text) override;
    std::unique_ptr<ProgressSink> progress(const ProgressSpec &spec) override;
};

} // namespace vyrgraph
