/*
 * Reads a single key through a temporary QSettings object, falling back to the caller's default
 * value.
 */
#include "cloudsettings.h"

#include "app/core/apppaths.h"

#include <QSettings>

QVariant CloudSettings::value(const QString &key, const QVariant &defaultValue)
{
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Cloud"));
    return settings.value(key, defaultValue);
}
