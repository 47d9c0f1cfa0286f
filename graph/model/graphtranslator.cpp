/*
 * Looks a text up under its full context, then once more without the namespace prefix when that
 * finds nothing.
 */
#include "graphtranslator.h"

#include <cstring>

namespace vyrgraph {

namespace {
constexpr char contextPrefix[] = "vyrgraph::";
// Leaves out the terminating zero, so strncmp compares just the 10 characters of the prefix.
constexpr std::size_t contextPrefixLength = sizeof contextPrefix - 1;
} // namespace

QString GraphTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                   int n) const
{
    const QString found = QTranslator::translate(context, sourceText, disambiguation, n);
    if (!found.isNull() || !context || std::strncmp(context, contextPrefix, contextPrefixLength) != 0)
        return found;
    return QTranslator::translate(context + contextPrefixLength, sourceText, disambiguation, n);
}

} // namespace vyrgraph
