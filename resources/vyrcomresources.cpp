/*
 * Registers the images on the first call, through a function-local static.
 */
#include "vyrcomresources.h"

#include <QtGlobal>

void ensureVyrcomResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(vyrcom);
        return true;
    }();
    Q_UNUSED(registered)
}
