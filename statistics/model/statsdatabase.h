#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

// Runs the statements of a table missing from the connection (SQLite only; another driver
// gets a warning and no table). Failures are logged; the caller learns nothing.
void createTableWhenMissing(QSqlDatabase &database, const QString &table, const QStringList &statements);

// Why a statistics database must not be used, for a caller that acts on the kind.
enum class StatsFileProblem {
    None,
    NotStatistics, // no database at all, or one holding tables of another program
    InUse,         // another program holds it locked: nothing of it reads
    Damaged,       // its pages are damaged
};

// Why the statistics database open on the connection must not be used, in the user's words
// (empty when it may), its kind in `problem` when given. Reads only; a new or empty file
// passes.
QString statisticsDatabaseRefusal(const QSqlDatabase &database, StatsFileProblem *problem = nullptr);
