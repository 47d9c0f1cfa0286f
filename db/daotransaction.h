#pragma once

#include <QSqlDatabase>

// A transaction on the application database that nests: the outermost guard of a
// connection begins and ends the real transaction, inner guards only join it, so an
// operation that needs all-or-nothing can be called alone or inside a larger import. On
// SQLite it also nests inside a transaction that a caller began on the connection itself:
// the guard's work is then kept or taken back on its own, and the caller's commit decides.
// A guard that is destroyed without commit() rolls its transaction back (an inner guard
// marks the outer one as failed, which then rolls back too).
class DaoTransaction
{
public:
    explicit DaoTransaction(QSqlDatabase *database);
    ~DaoTransaction();
    DaoTransaction(const DaoTransaction &) = delete;
    DaoTransaction &operator=(const DaoTransaction &) = delete;

    // False when the outermost guard could not begin a transaction.
    bool isActive() const { return m_active; }
    // Commits (outermost guard) or hands the work to the outer guard; false on failure.
    bool commit();
    void rollback();

private:
    bool commitNow();
    bool rollbackNow();

    QSqlDatabase *m_database;
    bool m_savepoint;
    bool m_outermost = false;
    bool m_active = false;
    bool m_done = false;
};
