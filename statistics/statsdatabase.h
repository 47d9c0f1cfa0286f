#pragma once

#include <QDateTime>
#include <QSqlError>
#include <QString>
#include <QStringList>

// Date texts of the statistics database: local "yyyy-MM-dd hh:mm:ss" and days "yyyy-MM-dd".
// Rows written by older versions hold ISO 8601 text with a "T"; readers accept both.
namespace StatsDates {

inline QString dateTimeFormat() { return QStringLiteral("yyyy-MM-dd hh:mm:ss"); }
inline QString dayFormat() { return QStringLiteral("yyyy-MM-dd"); }

inline QString toText(const QDateTime &value) { return value.toString(dateTimeFormat()); }
inline QString dayText(const QDate &day) { return day.toString(dayFormat()); }

// Local date-time of a stored text, with a blank or a "T" between date and time; invalid
// for any other text (such as the column default "0000-00-00 00:00:00").
QDateTime fromText(const QString &text);

} // namespace StatsDates

class QSqlDatabase;
class QSqlQuery;

// Critical "Database : Query [statement] - Failed with error : text code" of a failed query.
void logQueryFailure(const QSqlQuery &query, const QString &statement);
// Runs the statements of a table missing from the connection (SQLite only; another driver
// gets a warning and no table). Failures are logged; the caller learns nothing.
void createTableWhenMissing(QSqlDatabase &database, const QString &table, const QStringList &statements);
