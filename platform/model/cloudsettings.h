#pragma once

#include <QString>
#include <QVariant>

// Group "Cloud" of the program's settings file. Every call opens the file afresh, so a
// change made while the program runs applies to the next request; nothing is cached.
namespace CloudSettings {

QVariant value(const QString &key, const QVariant &defaultValue = QVariant());

} // namespace CloudSettings
