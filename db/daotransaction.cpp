#include "daotransaction.h"

#include "daosupport.h"

#include <QDebug>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {
struct ConnectionState
{
    int depth = 0;
    bool failed = false;
};

// The application database is used on the GUI thread only.
QHash<QString, ConnectionState> &states()
{
    static QHash<QString, ConnectionState> map;
    return map;
}

// On SQLite the outermost guard works through a savepoint: it begins a transaction when the
// connection has none, and nests inside one that a caller began on the connection itself.
const char kSavepoint[] = "dao_transaction";

bool run(QSqlDatabase *database, const QString &statement)
{
    QSqlQuery query(*database);
    if (query.exec(statement))
        return true;
    DaoSupport::logQueryFailure(statement, query);
    return false;
}
} // namespace

DaoTransaction::DaoTransaction(QSqlDatabase *database)
    : m_database(database)
    , m_savepoint(DaoSupport::isSqlite(database))
{
    ConnectionState &state = states()[database->connectionName()];
    m_outermost = state.depth == 0;
    if (m_outermost) {
        state.failed = false;
        m_active = m_savepoint ? run(database, QStringLiteral("SAVEPOINT %1").arg(kSavepoint)) : database->transaction();
        if (!m_active)
            qCritical() << "Database : cannot begin a transaction :" << database->lastError().text();
    } else {
        m_active = true;
    }
    ++state.depth;
}

DaoTransaction::~DaoTransaction()
{
    if (!m_done)
        rollback();
    ConnectionState &state = states()[m_database->connectionName()];
    if (--state.depth == 0)
        states().remove(m_database->connectionName());
}

bool DaoTransaction::commitNow()
{
    return m_savepoint ? run(m_database, QStringLiteral("RELEASE %1").arg(kSavepoint)) : m_database->commit();
}

bool DaoTransaction::rollbackNow()
{
    if (!m_savepoint)
        return m_database->rollback();
    // Back to the savepoint, then ended: the caller's own work before it stays.
    return run(m_database, QStringLiteral("ROLLBACK TO %1").arg(kSavepoint))
           && run(m_database, QStringLiteral("RELEASE %1").arg(kSavepoint));
}

bool DaoTransaction::commit()
{
    if (m_done)
        return false;
    m_done = true;
    ConnectionState &state = states()[m_database->connectionName()];
    if (!m_outermost)
        return !state.failed;
    if (!m_active)
        return false;
    if (state.failed) {
        rollbackNow();
        return false;
    }
    if (commitNow())
        return true;
    qCritical() << "Database : commit failed :" << m_database->lastError().text();
    rollbackNow();
    return false;
}

void DaoTransaction::rollback()
{
    if (m_done)
        return;
    m_done = true;
    ConnectionState &state = states()[m_database->connectionName()];
    state.failed = true;
    if (m_outermost && m_active && !rollbackNow())
        qCritical() << "Database : rollback failed :" << m_database->lastError().text();
}
