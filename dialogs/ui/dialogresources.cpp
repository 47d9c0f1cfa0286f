/*
 * A static local's initialiser runs the registration on the first call only.
 */
#include "dialogresources.h"

#include <QtGlobal>

void ensureDialogResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(dialogs);
        return true;
    }();
    Q_UNUSED(registered)
}
