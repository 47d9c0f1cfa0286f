/*
 * Hands callers the installed feedback, or a static default that logs notices and only counts
 * progress.
 */
#include "graphfeedback.h"

#include <QDebug>

namespace vyrgraph {

namespace {
GraphFeedback *&installed()
{
    static GraphFeedback *value = nullptr;
    return value;
}
} // namespace

void GraphFeedback::notify(NoticeLevel level, const QString &title, const QString &text)
{
    // Information goes out as a warning too; only Critical differs.
    if (level == NoticeLevel::Critical)
        qCritical() << title << text;
    else
        qWarning() << title << text;
}

std::unique_ptr<ProgressSink> GraphFeedback::progress(const ProgressSpec &spec)
{
    return std::make_unique<CountingProgress>(spec);
}

GraphFeedback &GraphFeedback::current()
{
    static GraphFeedback logging;
    return installed() ? *installed() : logging;
}

void GraphFeedback::install(GraphFeedback *feedback)
{
    // Only the pointer is kept, so the object must outlive its installation.
    installed() = feedback;
}

} // namespace vyrgraph
