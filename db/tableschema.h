#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVector>

// One column of a table as the creating statement declares it.
struct ColumnDef
{
    const char *name;
    QString sqlite;   // definition for the SQLite drivers
    QString other;    // definition for any other driver
};

// The layout of one table of the application database, as data.
struct TableSchema
{
    QString table;
    QVector<ColumnDef> columns;
    // Closes the other-driver column list after the last comma (primary key, index).
    QString otherTail;
    // " CREATE TABLE name(", one " `column` definition" per column, ")".
    QString createStatement(bool sqlite) const;
    QString createStatement(const QSqlDatabase *database) const;
};

enum class CreateResult { Existed, Created, Failed };

// Creates the table when the connection lacks it; logs the query-failure line on
// failure, nothing else (the caller logs its own success line).
CreateResult createTableIfMissing(QSqlDatabase *database, const TableSchema &schema);

// The tables of the application database.
namespace Schemas {
const TableSchema &slotTable();
const TableSchema &calendar();
const TableSchema &days();
const TableSchema &calProd();
const TableSchema &monitoring();
const TableSchema &product();
const TableSchema &location();
} // namespace Schemas
