#include "statsdaolayer.h"

#include "app/core/apppaths.h"
#include "app/core/sqlitecheck.h"
#include "statsdatabase.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Registers the layer's connection, replacing what was left registered under its name.
// While another layer lives its registration is kept, and the new layer gets a connection
// of no name that is never opened. So does a layer without a file: SQLite would open a
// temporary database of its own for it, whose vehicles vanish when it closes.
QSqlDatabase *registerConnection(const QString &path, const QString &driver, bool nameInUse)
{
    if (path.isEmpty()) {
        qCritical().noquote() << "No statistics database file given - refused";
        return new QSqlDatabase();
    }
    if (nameInUse) {
        qCritical().noquote() << "Connection" << StatsDaoLayer::connectionName()
                              << "already used by a statistics database layer - refused";
        return new QSqlDatabase();
    }
    if (QSqlDatabase::contains(StatsDaoLayer::connectionName()))
        QSqlDatabase::removeDatabase(StatsDaoLayer::connectionName());
    return new QSqlDatabase(QSqlDatabase::addDatabase(driver, StatsDaoLayer::connectionName()));
}

// Every day is its own transaction and must be on disk when it commits. A write-ahead log
// with full syncs syncs the log once per commit; a rollback journal, even one kept between
// transactions, was reopened and synced with its folder and the file several times per day.
void useWriteAheadLog(QSqlDatabase &connection)
{
    QSqlQuery query(connection);
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !query.next()
        || query.value(0).toString() != QLatin1String("wal"))
        qWarning() << "Write-ahead log not set, the database keeps its journal:" << query.lastError().text();
    if (!query.exec(QStringLiteral("PRAGMA synchronous = FULL")))
        qWarning() << "Full syncs not set:" << query.lastError().text();
}

// Writes the log back into the file and makes it a rollback-journal database again: a copy
// of the .db file alone, or a reader that cannot write beside it, then sees every day.
void leaveWriteAheadLog(QSqlDatabase &connection)
{
    QSqlQuery query(connection);
    if (!query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")))
        qWarning() << "Write-ahead log not written back:" << query.lastError().text();
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) || !query.next()
        || query.value(0).toString() != QLatin1String("delete"))
        qWarning() << "The database" << connection.databaseName()
                   << "keeps its write-ahead log: another connection has it open" << query.lastError().text();
}

} // namespace

StatsDaoLayer *StatsDaoLayer::s_owner = nullptr;

StatsDaoLayer::StatsDaoLayer(const QString &path, const QString &driver, const QString &user, const QString &password)
    : m_path(path)
    , m_connection(registerConnection(path, driver, s_owner != nullptr))
    , measureDao(m_connection, -1)
    , campaignDao(m_connection)
    , campaignDetailsDao(m_connection)
{
    if (s_owner || path.isEmpty())
        return;
    s_owner = this;
    m_connection->setDatabaseName(path);
    m_connection->open(user, password);
    if (m_connection->lastError().type() == QSqlError::ConnectionError || !m_connection->isOpen()) {
        // The password is never logged.
        qCritical() << "cannot open" << m_connection->databaseName() << "with" << user;
        return;
    }
    // Valid only when the file is a sound statistics database (or a new one): a damaged
    // file, or another program's, is never written into.
    m_refusal = statisticsDatabaseRefusal(*m_connection, &m_problem);
    if (!m_refusal.isEmpty()) {
        m_connection->close();
        return;
    }
    qDebug() << "Database" << m_connection->databaseName() << "[Ok]";
    m_valid = true;
    useWriteAheadLog(*m_connection);
    measureDao.createTable();
    campaignDao.createTable();
    campaignDetailsDao.createTable();
}

StatsDaoLayer::~StatsDaoLayer()
{
    if (s_owner != this) {
        delete m_connection;
        return;
    }
    qDebug() << "Releasing database connection";
    if (m_valid) {
        leaveWriteAheadLog(*m_connection);
        SqliteCheck::keepVerdictAfterOwnWrites(*m_connection);
    }
    m_connection->close();
    delete m_connection;
    // No query of the access objects outlives their calls, so the name can go now.
    QSqlDatabase::removeDatabase(connectionName());
    s_owner = nullptr;
}

StatsDaoLayer *StatsDaoLayer::instance()
{
    // Built without a file, it never holds the connection name: the layers that the
    // recorder and the import build later open their files as if it did not exist.
    static StatsDaoLayer layer(QString(), QStringLiteral("QSQLITE"), QString(), QString());
    return &layer;
}

QString statisticsDatabasePath(const QString &deviceFileName)
{
    if (deviceFileName.isEmpty() || deviceFileName == QLatin1String(".") || deviceFileName == QLatin1String("..")
        || deviceFileName.contains(QLatin1Char('/')) || deviceFileName.contains(QLatin1Char('\\'))
        || deviceFileName.contains(QLatin1Char(':'))) {
        qCritical() << "Statistics database name" << deviceFileName << "leaves the statistics folder - refused";
        return QString();
    }
    return QStringLiteral("%1%2.db").arg(QORV_STATSDIR(), deviceFileName);
}
