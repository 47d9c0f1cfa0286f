#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

// The SQLite connection under an open QSQLITE connection, or null for another driver.
// Bulk reads and writes of measures go through it: the driver's own per-row path turns
// every value into a QVariant and every bind into a name lookup, which costs more than the
// database work itself. The program links the same libsqlite3 as the driver plugin.
inline sqlite3 *sqliteHandle(const QSqlDatabase &database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// A prepared statement finalized when it goes out of scope.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3 *connection, const char *sql)
    {
        if (connection && sqlite3_prepare_v2(connection, sql, -1, &m_statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_statement);
            m_statement = nullptr;
        }
    }
    ~SqliteStatement() { finalize(); }
    // Ends a read left before its last row, so that the transaction around it can end.
    void finalize()
    {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isValid() const { return m_statement != nullptr; }
    sqlite3_stmt *get() const { return m_statement; }

private:
    sqlite3_stmt *m_statement = nullptr;
};
