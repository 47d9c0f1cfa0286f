#include "graphresources.h"

#include <QtGlobal>

void ensureGraphResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(vyrgraph);
        return true;
    }();
    Q_UNUSED(registered)
}
