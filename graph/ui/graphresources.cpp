#include "graphresources.h"

#include <QtGlobal>

// The resource registration declares a global function: it cannot run inside a namespace.
static void registerGraphResources()
{
    Q_INIT_RESOURCE(vyrgraph);
}

namespace vyrgraph {

void ensureGraphResources()
{
    static const bool registered = [] {
        registerGraphResources();
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace vyrgraph
