/*
 * Holds a named SQLite connection through its life: the constructor registers it, open() binds it
 * to a file and turns away one that fails the check, and close() or the destructor unregisters it.
 * In between, execBatch() runs its statements through exec(), and countTable() reads its figure
 * through getRecord(). checkDatabase() joins these parts, creating each table that tableExists()
 * does not find. Once close() has ended an open connection the handle is null, and open() returns
 * false unless setDatabase() supplies another.
 */
#include "databasemanager.h"

#include "statsdatabase.h"

#include "app/core/sqlitecheck.h"

#include <QDebug>
#include <QFile>
#include <QSqlRecord>

// Qt keeps connections in a registry shared by the whole process, so a leftover entry under this
// name is removed before the new one is added. The handle is a heap copy owned by this object; it
// has no file until open() sets one.
DatabaseManager::DatabaseManager()
{
    if (QSqlDatabase::contains(connectionName())) {
        qCritical().noquote() << "Connection list should not contains Vyrxx_vyrcom ? ["
                              << QSqlDatabase::connectionNames().join(QStringLiteral(", ")) << "]";
        QSqlDatabase::removeDatabase(connectionName());
    }
    m_connection = new QSqlDatabase(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName()));
    qDebug() << "Initializing" << connectionName() << "/" << m_connection->databaseName() << "[Ok]";
}

DatabaseManager::~DatabaseManager()
{
    qDebug() << "Releasing object";
    if (!m_connection)
        return;
    // A manager whose open failed, or that was never closed, still holds its connection:
    // the name goes with it, or every later manager would find it taken. A later manager may
    // have taken the name over already; its connection stays.
    const QString name = m_connection->connectionName();
    // Passing false fetches the registered connection without opening it. Equal driver pointers
    // mean that the name still stands for this manager's own connection and not for one a later
    // manager registered.
    const bool registered = name == connectionName() && QSqlDatabase::contains(name)
                            && QSqlDatabase::database(name, false).driver() == m_connection->driver();
    // The handle goes before the name: Qt warns that a connection is still in use when it is
    // removed while a copy of it exists.
    delete m_connection;
    if (registered)
        QSqlDatabase::removeDatabase(name);
}

bool DatabaseManager::open(const QString &path)
{
    if (!m_connection)
        return false;
    m_path = path;
    m_connection->setDatabaseName(path);
    m_newDatabase = !QFile::exists(path); // opening creates the file
    qDebug() << "Opening" << connectionName() << "/" << m_connection->databaseName();
    // Cleared before the attempt, so an empty refusal after a failure means that SQLite could not
    // open the file, while a filled one means that the file was opened and turned down.
    m_refusal.clear();
    if (!m_connection->open()) {
        qCritical() << "An error occurred while opening database" << path << " : " << m_connection->lastError().text();
        return false;
    }
    // Nothing is written into a damaged file or another program's: it stays as it was.
    m_refusal = statisticsDatabaseRefusal(*m_connection);
    if (!m_refusal.isEmpty()) {
        // Only the connection is closed here; the handle stays registered, and the destructor
        // removes it.
        m_connection->close();
        return false;
    }
    qDebug() << "Database" << connectionName() << "/" << m_connection->databaseName() << "[Opened]";
    return true;
}

void DatabaseManager::close()
{
    if (!m_connection)
        return;
    qDebug() << "Closing" << connectionName() << "/" << m_connection->databaseName();
    // A connection that is not open, as after a refused file, leaves the handle and its name in
    // place for the destructor.
    if (!m_connection->isOpen()) {
        qDebug() << "Closing" << connectionName() << "/" << m_connection->databaseName() << "already closed";
        return;
    }
    leaveWriteAheadLog();
    SqliteCheck::keepVerdictAfterOwnWrites(*m_connection);
    m_connection->close();
    // Every query of this manager has ended; the handle goes before the name is unregistered.
    delete m_connection;
    m_connection = nullptr;
    QSqlDatabase::removeDatabase(connectionName());
}

void DatabaseManager::leaveWriteAheadLog()
{
    // The data-access layer writes a day through a write-ahead log and makes the file a
    // rollback-journal database again when it closes; while this manager is open on the
    // file that fails, so the last of the two to close does it.
    QSqlQuery query(*m_connection);
    if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next()
        || query.value(0).toString() != QLatin1String("wal"))
        return;
    // TRUNCATE copies the log into the database file and cuts the log to zero length. A failure is
    // only logged, and the change of mode is still tried.
    if (!query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")))
        qWarning() << "Write-ahead log of" << m_path << "not written back:" << query.lastError().text();
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) || !query.next()
        || query.value(0).toString() != QLatin1String("delete"))
        qDebug() << "The database" << m_path << "keeps its write-ahead log while another connection has it open"
                 << query.lastError().text();
}

// Takes ownership: the previous handle is deleted here, and the new one later by close() or the
// destructor. Passing the current handle changes nothing, as deleting it would leave a dangling
// pointer.
void DatabaseManager::setDatabase(QSqlDatabase *database)
{
    if (database == m_connection)
        return;
    delete m_connection;
    m_connection = database;
}

QSqlError DatabaseManager::lastError() const
{
    return m_connection ? m_connection->lastError() : QSqlError();
}

bool DatabaseManager::exec(const QString &statement)
{
    QSqlQuery query(m_connection ? *m_connection : QSqlDatabase());
    const bool ok = query.exec(statement);
    if (!ok)
        qCritical() << "An error occurred while executing [" << statement << "] : database=" << m_path << ":"
                    << query.lastError().text();
    return ok;
}

// No transaction is opened here, so statements that ran before a failure stay in effect unless the
// caller has opened one.
bool DatabaseManager::execBatch(const QStringList &statements)
{
    QString lastGood;
    for (const QString &statement : statements) {
        if (!exec(statement)) {
            qCritical() << "Batch request stopped after [" << lastGood << "]";
            return false;
        }
        qDebug() << "Batch line" << statement << "Ok";
        lastGood = statement;
    }
    return true;
}

QSqlQuery DatabaseManager::getRecord(const QString &statement)
{
    // This constructor executes the statement at once, so a statement that is no SELECT has
    // already taken effect when the warnings below are logged.
    QSqlQuery query(statement, m_connection ? *m_connection : QSqlDatabase());
    if (query.isActive() && query.isSelect()) {
        // On an empty result first() finds no row and the query is returned active but not valid,
        // which is why callers test isValid() before reading a value.
        query.first();
    } else {
        qWarning() << "Query disconnected : " << statement;
        qWarning() << "getRecord validity" << (query.isValid() ? "true" : "false");
        qWarning() << "getRecord activity" << (query.isActive() ? "true" : "false");
        qWarning() << "getRecord number" << query.size();
        qWarning() << "getRecord isSelect" << (query.isSelect() ? "true" : "false");
    }
    return query;
}

// False stands both for a missing table and for a check that could not be made. The name is
// compared case-sensitively, so "Measure" does not find "measure".
bool DatabaseManager::tableExists(const QString &name)
{
    qDebug() << "Checking table" << name;
    if (!m_connection || !m_connection->isOpen()) {
        qWarning() << "Cannot check table" << name << "(database closed) - abort";
        return false;
    }
    QSqlQuery query(*m_connection);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = :name"));
    query.bindValue(QStringLiteral(":name"), name);
    // COUNT(*) gives one row even when nothing matches, so a missing first row is an error and not
    // an absent table.
    if (!query.exec() || !query.first()) {
        qCritical() << "Request error" << m_connection->lastError().text() << query.lastQuery();
        return false;
    }
    return query.value(0).toInt() > 0;
}

// SQL cannot bind a table name as a parameter, so it is put into the text. An empty table still
// yields a row holding 0, which keeps it apart from the -1 of a failed query.
int DatabaseManager::countTable(const QString &table)
{
    // Table names come from this program only, never from outside input.
    const QString statement = QStringLiteral("SELECT count(*) as totalRow ") + QStringLiteral("FROM %1").arg(table)
                              + QLatin1Char(';');
    qDebug() << "SzQuery = [" << statement << "]";
    QSqlQuery query = getRecord(statement);
    int count = -1;
    if (query.isValid()) {
        count = query.value(QStringLiteral("totalRow")).toInt();
        qDebug() << "Table" << table << "has" << count << "records";
    } else {
        qWarning() << table << "Unable to count" << table << statement;
    }
    // Ends the SELECT, so that it no longer holds a read lock on the database.
    query.finish();
    return count;
}

QString DatabaseManager::campaignTableStatement()
{
    return QStringLiteral(
        "CREATE TABLE campaign (camp_id INTEGER PRIMARY KEY AUTOINCREMENT,product_prod_id INTEGER UNSIGNED NOT "
        "NULL,camp_date_begin DATETIME NULL,camp_date_end DATETIME NULL,date_created DATETIME NULL,camp_store_mode "
        "INTEGER DEFAULT 0,camp_title VARCHAR(255) NOT NULL DEFAULT '',camp_comment TEXT NOT NULL DEFAULT '');");
}

QStringList DatabaseManager::campaignDetailsTableStatements()
{
    // The table comes first because the indexes refer to it, and execBatch() runs the list in
    // order.
    return {
        QStringLiteral("CREATE TABLE campaign_details (cpd_id INTEGER PRIMARY KEY AUTOINCREMENT,product_prod_id "
                       "INTEGER UNSIGNED NOT NULL,cpd_date DATETIME NULL,campaign_camp_id INTEGER UNSIGNED NOT "
                       "NULL,cpd_status TINYINT UNSIGNED NULL DEFAULT 0,cpd_attempt TINYINT UNSIGNED NULL DEFAULT "
                       "0,last_updated DATETIME NULL,cpd_max_time DATETIME DEFAULT '0000-00-00 00:00:00');"),
        QStringLiteral("CREATE INDEX instruction_FKindex0 ON campaign_details (cpd_id,product_prod_id,cpd_date);"),
        QStringLiteral("CREATE INDEX instruction_FKIndex1 ON campaign_details (campaign_camp_id);"),
        QStringLiteral("CREATE INDEX instruction_FKIndex2 ON campaign_details(product_prod_id,cpd_date);"),
    };
}

QStringList DatabaseManager::measureTableStatements()
{
    return {
        QStringLiteral("CREATE TABLE `measure` (`meas_id` INTEGER PRIMARY KEY AUTOINCREMENT,`meas_date` "
                       "INTEGER,`meas_speed` TINYINT,`meas_direction` TINYINT,`meas_category` TINYINT NOT NULL "
                       "DEFAULT 1);"),
        // The erase of a day and every period query of the graphing program search by date.
        QStringLiteral("CREATE INDEX idx_date ON measure(meas_date);"),
    };
}

// Looks for tables by name only; the columns and indexes of a table already present are not
// compared. If just "measure" is missing, its two statements alone are run.
bool DatabaseManager::checkDatabase()
{
    qDebug() << "Checking database...";
    // The two middle texts serve the log only; the table name decides whether the statements run.
    struct Step
    {
        const char *table;
        const char *existing;
        const char *creating;
        QStringList statements;
    };
    const Step steps[] = {
        {"campaign", "campaign table", "Creating table", {campaignTableStatement()}},
        {"campaign_details", "campaign_details table", "Creating table", campaignDetailsTableStatements()},
        {"measure", "measure table", "Creating", measureTableStatements()},
    };
    bool ok = true;
    for (const Step &step : steps) {
        const QString table = QString::fromLatin1(step.table);
        if (tableExists(table)) {
            qDebug() << step.existing << "[Ok]";
            continue;
        }
        qDebug() << step.creating << table;
        if (!execBatch(step.statements)) {
            qWarning() << "Table creation error" << lastError().text() << QStringLiteral("table : %1").arg(table)
                       << step.statements.join(QLatin1Char(' '));
            ok = false;
            break;
        }
    }
    // After success the flag is cleared even for a file that open() has just created; after a
    // failure it is set even for a file that existed before.
    m_newDatabase = !ok;
    qDebug() << "Database creation" << (ok ? "true" : "false");
    return ok;
}

// The map is keyed by time, so of several rows with the same meas_date the last one read remains.
// A failed query gives an empty map.
QMap<int, quint8> DatabaseManager::loadMeasures()
{
    QMap<int, quint8> measures;
    QSqlQuery query(m_connection ? *m_connection : QSqlDatabase());
    if (!query.exec(QStringLiteral("SELECT meas_date,meas_speed FROM measure")))
        return measures;
    while (query.next()) {
        const int date = query.value(0).toInt();
        const quint8 speed = quint8(query.value(1).toUInt());
        qDebug() << "record" << date << " / " << speed;
        measures.insert(date, speed);
    }
    return measures;
}

bool DatabaseManager::removeDatabase()
{
    // The connection is closed first because some platforms, Windows among them, refuse to remove
    // an open file. The result tells only whether the removal succeeded.
    close();
    return QFile::remove(QStringLiteral("my.db.sqlite"));
}
