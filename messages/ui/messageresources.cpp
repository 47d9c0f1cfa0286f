/*
 * Registers the compiled-in message pictures through a local static, so later calls do nothing.
 */
#include "messageresources.h"

#include <QtGlobal>

void ensureMessageResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(vyrmessages);
        return true;
    }();
    Q_UNUSED(registered)
}
