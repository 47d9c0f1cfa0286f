/*
 * Registers two Qt resource collections on the first call; later calls do nothing.
 */
#include "calendarresources.h"

#include <QtGlobal>

void ensureCalendarResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(calendarqml);
        Q_INIT_RESOURCE(calendarimages);
        return true;
    }();
    Q_UNUSED(registered)
}
