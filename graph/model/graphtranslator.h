#pragma once

#include <QTranslator>

namespace vyrgraph {

// Vyrgraph's translation file. The program's classes live in the namespace "vyrgraph", so
// their texts are looked up under "vyrgraph::MainWindow" and the like; a translation file
// made with the plain class names ("MainWindow") is still found.
class GraphTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
};

} // namespace vyrgraph
