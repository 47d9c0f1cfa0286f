#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Helpers the data-access classes of both databases share: driver and table
// checks, the stamps written into DATETIME columns, and the failure lines.
namespace DaoSupport {

// True when the connection's driver is one of the SQLite drivers.
bool isSqlite(const QSqlDatabase *database);

// True when the connection lists the ordinary table under that exact name.
bool hasTable(const QSqlDatabase *database, const QString &table);

// The text to bind into a NOT NULL text column: a null text (a name never set or absent
// from a file) is stored as the empty text, not as NULL.
inline QString notNullText(const QString &value) { return value.isNull() ? QString(QLatin1String("")) : value; }

// The current local date-time (VyrClock) as ISO 8601 text, to the second, no zone.
QString isoNow();

// True when an opened SQLite file answers as a sound database: its schema reads, so does
// the first page of every table it lists, and its pages pass SQLite's quick integrity check.
// A file that is no database, a truncated or a damaged one, fails here (logged) before
// anything is written into it. Other drivers answer true.
bool schemaReadable(const QSqlDatabase *database);

// "Database : Query [ text ] - Failed with error : ..." at critical level.
void logQueryFailure(const QString &statement, const QSqlQuery &query);

// A load's failure text, followed by the database's error text and native code.
void logLoadFailure(const char *text, const QSqlQuery &query);

// Prepares a statement with one integer placeholder, binds it and runs it; logs the
// query-failure line when it fails.
bool runWithId(QSqlDatabase *database, const QString &statement, const QString &placeholder, int value);

} // namespace DaoSupport
