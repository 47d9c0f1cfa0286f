/*
 * Registers the compiled-in resource collection on the first call; later calls do nothing.
 */
#include "serviceresources.h"

#include <QtGlobal>

void ensureServiceResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(service);
        return true;
    }();
    Q_UNUSED(registered)
}
