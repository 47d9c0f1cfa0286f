/*
 * Fills an unset or empty TZ, then has tzset() apply it.
 */
#include "localtimezone.h"

#include <QtGlobal>

#include <ctime>

void pinLocalTimeZone()
{
    if (qEnvironmentVariableIsEmpty("TZ")) {
        qputenv("TZ", ":/etc/localtime");
        tzset();
    }
}
