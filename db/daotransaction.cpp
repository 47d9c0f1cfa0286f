#include "daotransaction.h"

#include <QDebug>
#include <QHash>
#include <QSqlError>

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
} // namespace

DaoTransaction::DaoTransaction(QSqlDatabase *database)
    : m_database(database)
{
    ConnectionState &state = states()[database->connectionName()];
    m_outermost = state.depth == 0;
    if (m_outermost) {
        state.failed = false;
        m_active = database->transaction();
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
        m_database->rollback();
        return false;
    }
    if (m_database->commit())
        return true;
    qCritical() << "Database : commit failed :" << m_database->lastError().text();
    m_database->rollback();
    return false;
}

void DaoTransaction::rollback()
{
    if (m_done)
        return;
    m_done = true;
    ConnectionState &state = states()[m_database->connectionName()];
    state.failed = true;
    if (m_outermost && m_active && !m_database->rollback())
        qCritical() << "Database : rollback failed :" << m_database->lastError().text();
}
