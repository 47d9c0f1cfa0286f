#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

// Runs the statements of a table missing from the connection (SQLite only; another driver
// gets a warning and no table). Failures are logged; the caller learns nothing.
void createTableWhenMissing(QSqlDatabase &database, const QString &table, const QStringList &statements);
