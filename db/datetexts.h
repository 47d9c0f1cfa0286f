#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Date texts of the program's databases and records: days "yyyy-MM-dd", date-times
// "yyyy-MM-dd HH:mm:ss" in local time. Database rows may also hold ISO 8601 text with a "T";
// fromText reads both.
namespace DateTexts {

inline QString dayFormat() { return QStringLiteral("yyyy-MM-dd"); }
inline QString dateTimeFormat() { return QStringLiteral("yyyy-MM-dd HH:mm:ss"); }

inline QString dayText(const QDate &day) { return day.toString(dayFormat()); }
inline QString toText(const QDateTime &value) { return value.toString(dateTimeFormat()); }

// Local date-time of a stored text, with a blank or a "T" between date and time; invalid
// for any other text (such as the column default "0000-00-00 00:00:00").
QDateTime fromText(const QString &text);

} // namespace DateTexts
