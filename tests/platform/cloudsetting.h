#pragma once

#include "app/core/apppaths.h"

#include <QSettings>
#include <QVariant>

// Writes (or, with an invalid value, removes) one key of group "Cloud" in the settings file.
inline void setCloudSetting(const QString &key, const QVariant &value)
{
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    if (value.isValid())
        settings.setValue(QStringLiteral("Cloud/") + key, value);
    else
        settings.remove(QStringLiteral("Cloud/") + key);
}
