#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

// Runs the statements of a table missing from the connection (SQLite only; another driver
// gets a warning and no table). Failures are logged; the caller learns nothing.
void createTableWhenMissing(QSqlDatabase &database, const QString &table, const QStringList &statements);

// Why the statistics database open on the connection must not be used, in the user's words
// (empty when it may): a file that is no database, a damaged one, or one holding tables of
// another program. Reads only; a new or empty file passes.
QString statisticsDatabaseRefusal(const QSqlDatabase &database);
