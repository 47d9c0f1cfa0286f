#include "databasemanager.h"

#include "graphfeedback.h"

#include "app/core/clock.h"
#include "app/core/sqlitecheck.h"
#include "app/core/sqlitehandle.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlRecord>

namespace vyrgraph {

const char *const DatabaseManager::campaignTableSql =
    "CREATE TABLE campaign (camp_id INTEGER PRIMARY KEY AUTOINCREMENT,product_prod_id INTEGER UNSIGNED NOT "
    "NULL,camp_date_begin DATETIME NULL,camp_date_end DATETIME NULL,date_created DATETIME NULL,camp_store_mode "
    "INTEGER DEFAULT 0,camp_title VARCHAR(255) NOT NULL DEFAULT '',camp_comment TEXT NOT NULL DEFAULT '');";

const char *const DatabaseManager::campaignDetailsSql[4] = {
    "CREATE TABLE campaign_details (cpd_id INTEGER PRIMARY KEY AUTOINCREMENT,product_prod_id INTEGER UNSIGNED NOT "
    "NULL,cpd_date DATETIME NULL,campaign_camp_id INTEGER UNSIGNED NOT NULL,cpd_status TINYINT UNSIGNED NULL "
    "DEFAULT 0,cpd_attempt TINYINT UNSIGNED NULL DEFAULT 0,last_updated DATETIME NULL,cpd_max_time DATETIME "
    "DEFAULT '0000-00-00 00:00:00');",
    "CREATE INDEX instruction_FKindex0 ON campaign_details (cpd_id,product_prod_id,cpd_date);",
    "CREATE INDEX instruction_FKIndex1 ON campaign_details (campaign_camp_id);",
    "CREATE INDEX instruction_FKIndex2 ON campaign_details(product_prod_id,cpd_date);",
};

const char *const DatabaseManager::measureTableSql =
    "CREATE TABLE `measure` (`meas_id` INTEGER PRIMARY KEY AUTOINCREMENT,`meas_date` INTEGER,`meas_speed` "
    "TINYINT,`meas_direction` TINYINT);";

namespace {

// Only the columns the figures use, in time order.
const char *const bidirectionalSql =
    "SELECT meas_date, meas_speed, meas_direction FROM measure WHERE meas_date >= ?1 AND meas_date <= ?2 "
    "ORDER BY meas_date ASC";
const char *const monodirectionalSql =
    "SELECT meas_date, meas_speed, 0 FROM measure WHERE meas_date >= ?1 AND meas_date <= ?2 ORDER BY meas_date "
    "ASC";

// A column read as the driver's QVariant::toLongLong() would read it: integers as they are,
// reals rounded, texts by their digits (0 when they are no number), NULL as 0.
qint64 integerColumn(sqlite3_stmt *row, int column)
{
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(row, column);
    case SQLITE_FLOAT:
        return qRound64(sqlite3_column_double(row, column));
    case SQLITE_NULL:
        return 0;
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(row, column)),
                                 sqlite3_column_bytes(row, column))
            .toLongLong();
    }
}

// Whether the date, speed and direction are all stored as whole numbers. Reads the column
// types, so it comes before any other read of the row's columns.
bool hasIntegerColumns(sqlite3_stmt *row)
{
    for (int column = 0; column < 3; ++column)
        if (sqlite3_column_type(row, column) != SQLITE_INTEGER)
            return false;
    return true;
}

// The statistics recorder writes speeds of one byte and the directions 0 (incoming) and
// 1 (outgoing); a row of anything else was not written by it.
bool isRecordedMeasure(qint64 speed, qint64 direction)
{
    return speed >= 0 && speed <= 255 && (direction == 0 || direction == 1);
}

// The box of a database that does not open.
QString openErrorTitle()
{
    return QCoreApplication::translate("DatabaseManager", "Database manager");
}

QString openErrorText()
{
    return QCoreApplication::translate("DatabaseManager", "Error opening %1 : %2 ");
}

void bindAll(QSqlQuery &query, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
}

// Whether an action of a statement changes the file; the pragmas listed only read it.
bool writesFile(int action, const char *first, const char *second)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_TRANSACTION:
    case SQLITE_RECURSIVE:
        return false;
    case SQLITE_PRAGMA: {
        static const char *const reading[] = {"table_info", "table_xinfo", "index_list", "index_info",
                                              "index_xinfo", "foreign_key_list"};
        if (!second)
            return false;
        for (const char *name : reading)
            if (first && qstricmp(first, name) == 0)
                return false;
        return true;
    }
    default:
        return true;
    }
}

// Whether a failed statement met a lock of another program (past the busy time-out).
bool isLockCode(int code)
{
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

// Whether a failed statement met a damaged page.
bool isDamageCode(int code)
{
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// The refusals told while a RefusalNotices lives, by kind and file.
struct ToldRefusals
{
    int scopes = 0;
    QSet<QString> told;

    static ToldRefusals &instance()
    {
        static ToldRefusals refusals;
        return refusals;
    }
};

} // namespace

RefusalNotices::RefusalNotices()
{
    ++ToldRefusals::instance().scopes;
}

RefusalNotices::~RefusalNotices()
{
    ToldRefusals &refusals = ToldRefusals::instance();
    if (--refusals.scopes == 0)
        refusals.told.clear();
}

bool RefusalNotices::firstTelling(int kind, const QString &path)
{
    ToldRefusals &refusals = ToldRefusals::instance();
    if (refusals.scopes == 0)
        return true;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString key = QString::number(kind) + QLatin1Char('|') + (canonical.isEmpty() ? path : canonical);
    if (refusals.told.contains(key))
        return false;
    refusals.told.insert(key);
    return true;
}

std::function<void(const QString &)> &DatabaseManager::openedHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

void DatabaseManager::setOpenedHook(std::function<void(const QString &)> hook)
{
    openedHook() = std::move(hook);
}

DamagedDatabases &DamagedDatabases::instance()
{
    static DamagedDatabases notices;
    return notices;
}

DatabaseManager::DatabaseManager() : QObject(nullptr) {}

DatabaseManager::~DatabaseManager()
{
    delete m_pQuery;
    m_pQuery = nullptr;
    if (!m_db.isValid())
        return;
    if (sqlite3 *handle = sqliteHandle(m_db))
        sqlite3_set_authorizer(handle, nullptr, nullptr);
    SqliteCheck::keepVerdictAfterOwnWrites(m_db);
    m_db.close();
}

bool DatabaseManager::open(const QString &path)
{
    delete m_pQuery;
    m_pQuery = nullptr;
    m_verdict.reset();
    m_writable = false;
    m_refused = false;
    m_inUse = false;
    m_refusalTold = false;
    m_damageRead.clear();
    // The default connection of an earlier manager is replaced.
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    m_db = QSqlDatabase::addDatabase("QSQLITE");
    m_szDbPath = path;
    m_db.setDatabaseName(path);
    const QFileInfo file(path);
    m_fEmpty = !file.isFile();
    if (m_fEmpty) {
        // SQLite would make an empty file here; a statistics database only comes from vyrcom.
        qWarning() << "Database" << path << (file.exists() ? "is not a file" : "not found - not created") << "[Failed]";
        GraphFeedback::current().notify(
            NoticeLevel::Critical, openErrorTitle(),
            openErrorText().arg(m_db.databaseName(),
                                file.exists() ? QStringLiteral("Not a file") : QStringLiteral("No such file")));
        return false;
    }
    // Opening an empty file writes nothing, but creating the tables would: such a file is
    // only ever read.
    m_emptyFile = QFileInfo(path).size() == 0;
    // The busy time-out goes through the clock's delays, so that a test of a file another
    // program keeps locked waits no 5 s on each statement.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(VyrClock::delay(kBusyTimeoutMs));
    if (m_emptyFile)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    m_db.setConnectOptions(options);
    if (!m_db.open()) {
        GraphFeedback::current().notify(NoticeLevel::Critical, openErrorTitle(),
                                        openErrorText().arg(m_db.databaseName(), m_db.lastError().text()));
        return false;
    }
    // Begun first, so that it reads beside everything that follows. The notices are made
    // here, on this thread, which the worker's verdict is sent back to.
    DamagedDatabases *notices = &DamagedDatabases::instance();
    m_verdict = SqliteCheck::integrityInBackground(path, [notices, path](const SqliteCheck::Verdict &verdict) {
        if (verdict.state() == SqliteCheck::Soundness::Damaged)
            QMetaObject::invokeMethod(notices, [notices, path] { emit notices->found(path); }, Qt::QueuedConnection);
    });
    const SqliteCheck::Refusal refusal = SqliteCheck::statisticsRefusal(m_db, true, m_verdict);
    if (refusal.refused()) {
        tellRefusal(refusal, path);
        m_refusalTold = true;
        m_db.close();
        return false;
    }
    // Nothing reaches the file before its verdict: SQLite asks before every statement.
    if (sqlite3 *handle = sqliteHandle(m_db))
        sqlite3_set_authorizer(handle, &DatabaseManager::authorize, this);
    m_pQuery = new QSqlQuery(m_db);
    // A copy: the hook may replace itself.
    if (const std::function<void(const QString &)> hook = openedHook())
        hook(path);
    qDebug() << "Database connector ready";
    qDebug() << "********** OPEN DATABASE **********";
    return true;
}

void DatabaseManager::tellRefusal(const SqliteCheck::Refusal &refusal, const QString &path)
{
    if (refusal.refused() && !RefusalNotices::firstTelling(int(refusal.kind), path)) {
        qWarning() << "Database" << path << "refused again" << int(refusal.kind) << refusal.detail;
        return;
    }
    QString text;
    switch (refusal.kind) {
    case SqliteCheck::RefusalKind::None:
        return;
    case SqliteCheck::RefusalKind::Unreadable:
        GraphFeedback::current().notify(NoticeLevel::Critical, openErrorTitle(),
                                        openErrorText().arg(path, refusal.detail));
        return;
    case SqliteCheck::RefusalKind::NotSqlite:
        qWarning() << "Database" << path << "is not an SQLite file - refused [Failed]";
        text = QCoreApplication::translate("DatabaseManager", "Le fichier %1 n'est pas une base de données SQLite.")
                   .arg(path);
        break;
    case SqliteCheck::RefusalKind::ForeignTable:
        // Another program's database: nothing may be written into it, not even the missing
        // statistics tables.
        qWarning() << "Database" << path << "holds the table" << refusal.table
                   << "of another program - refused, left unchanged [Failed]";
        text = QCoreApplication::translate("DatabaseManager",
                                           "Le fichier %1 n'est pas une base de statistiques : il contient la table "
                                           "%2 d'un autre programme. Il n'a pas été modifié.")
                   .arg(path, refusal.table);
        break;
    case SqliteCheck::RefusalKind::NoMeasureTable:
        qWarning() << "Database" << path << "has no measure table - refused, left unchanged [Failed]";
        text = QCoreApplication::translate("DatabaseManager",
                                           "Le fichier %1 n'est pas une base de statistiques : il n'a pas de table "
                                           "des mesures. Il n'a pas été modifié.")
                   .arg(path);
        break;
    case SqliteCheck::RefusalKind::Damaged:
        // A damaged page anywhere, an index's included, would fail a later read or write.
        qWarning() << "Database" << path << "is damaged - refused, left unchanged [Failed]" << refusal.detail;
        text = QCoreApplication::translate("DatabaseManager",
                                           "La base de statistiques %1 est endommagée : elle n'a été ni lue ni "
                                           "modifiée.")
                   .arg(path);
        break;
    }
    GraphFeedback::current().notify(NoticeLevel::Warning,
                                    QCoreApplication::translate("DatabaseManager", "Statistiques"), text);
}

void DatabaseManager::tellInUse(const QString &path)
{
    // A refusal kind of its own for the notices: the check has no verdict on such a file.
    if (!RefusalNotices::firstTelling(-1, path))
        return;
    qWarning() << "Database" << path << "is locked by another program - left unchanged [Failed]";
    GraphFeedback::current().notify(
        NoticeLevel::Warning, QCoreApplication::translate("DatabaseManager", "Statistiques"),
        QCoreApplication::translate("DatabaseManager",
                                    "La base de statistiques %1 est utilisée par un autre programme : elle n'a "
                                    "pas été modifiée.")
            .arg(path));
}

int DatabaseManager::authorize(void *manager, int action, const char *first, const char *second, const char *,
                               const char *)
{
    auto *self = static_cast<DatabaseManager *>(manager);
    // A refused file still ends the transaction it began.
    if (self->m_refused)
        return action == SQLITE_TRANSACTION ? SQLITE_OK : SQLITE_DENY;
    if (!writesFile(action, first, second))
        return SQLITE_OK;
    self->m_statementWrites = true;
    // Nothing is written into a file another program holds, not even once it has let go.
    if (self->m_inUse)
        return SQLITE_DENY;
    return self->mayWrite() ? SQLITE_OK : SQLITE_DENY;
}

bool DatabaseManager::mayWrite()
{
    if (m_writable)
        return true;
    const SqliteCheck::Soundness state = m_verdict ? m_verdict->wait() : SqliteCheck::Soundness::Damaged;
    if (state == SqliteCheck::Soundness::Unchecked) {
        // The check could not read the file: another program holds it. Its reads go on.
        m_inUse = true;
        return false;
    }
    if (state != SqliteCheck::Soundness::Sound) {
        // Told once the statement has returned: nothing may run on the connection while
        // SQLite asks.
        m_refused = true;
        return false;
    }
    m_writable = true;
    return true;
}

bool DatabaseManager::noteLock(int code, bool writing)
{
    if (!isLockCode(code))
        return m_inUse;
    // Another program holds the file past the busy time-out: every further statement would
    // wait as long on the window's thread, and none may write into it. A write it blocks
    // leaves the reads, which a write lock lets through; a read it blocks closes the file.
    m_inUse = true;
    if (!writing)
        m_refused = true;
    if (sqlite3 *handle = sqliteHandle(m_db))
        sqlite3_busy_timeout(handle, 0);
    return true;
}

bool DatabaseManager::noteLock(const QSqlError &error, bool writing)
{
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    return number && noteLock(code, writing);
}

void DatabaseManager::tellWhenRefused()
{
    if (m_refusalTold || (!m_refused && !m_inUse))
        return;
    m_refusalTold = true;
    if (m_inUse) {
        tellInUse(m_szDbPath);
        return;
    }
    SqliteCheck::Refusal refusal;
    refusal.kind = SqliteCheck::RefusalKind::Damaged;
    refusal.detail = m_verdict && !m_verdict->problem().isEmpty() ? m_verdict->problem() : m_damageRead;
    tellRefusal(refusal, m_szDbPath);
}

void DatabaseManager::close()
{
    delete m_pQuery;
    m_pQuery = nullptr;
    if (sqlite3 *handle = sqliteHandle(m_db))
        sqlite3_set_authorizer(handle, nullptr, nullptr);
    SqliteCheck::keepVerdictAfterOwnWrites(m_db);
    m_db.close();
    tellWhenRefused();
    qDebug() << "Database closed";
    qDebug() << "********** CLOSE DATABASE **********";
}

bool DatabaseManager::isOpen() const
{
    return m_pQuery && m_db.isOpen() && !m_refused;
}

bool DatabaseManager::exec(const QString &sql, const QVariantList &values)
{
    if (!isOpen())
        return false;
    m_statementWrites = false;
    bool ran;
    if (values.isEmpty()) {
        ran = m_pQuery->exec(sql);
    } else {
        ran = m_pQuery->prepare(sql);
        if (ran) {
            bindAll(*m_pQuery, values);
            ran = m_pQuery->exec();
        }
    }
    if (!ran || m_pQuery->lastError().isValid()) {
        m_lastError = m_pQuery->lastError();
        qDebug() << "Database manager Error executing:" << m_lastError.text();
        noteLock(m_lastError, m_statementWrites);
        tellWhenRefused();
        return false;
    }
    return true;
}

QSqlQuery DatabaseManager::getRecord(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    if (values.isEmpty()) {
        query.exec(sql);
    } else if (query.prepare(sql)) {
        bindAll(query, values);
        query.exec();
    }
    if (query.isActive() && query.isSelect()) {
        // A row that cannot be read for a lock is no empty table.
        if (!query.first() && noteLock(query.lastError(), false))
            tellWhenRefused();
        return query;
    }
    noteLock(query.lastError(), false);
    tellWhenRefused();
    qWarning() << "Query disconnected : " << sql;
    qWarning() << "getRecord validity" << query.isValid();
    qWarning() << "getRecord activity" << query.isActive();
    qWarning() << "getRecord number" << query.size();
    qWarning() << "getRecord isSelect" << query.isSelect();
    return query;
}

QSqlError DatabaseManager::lastError() const
{
    // SQLite reports a failed statement on the statement, not on the connection.
    return m_lastError.isValid() ? m_lastError : m_db.lastError();
}

bool DatabaseManager::tableExists(const QString &table)
{
    qDebug() << "Checking table" << table;
    if (!m_db.isOpen()) {
        qWarning() << "Cannot check table" << table << "(database closed) - abort";
        return false;
    }
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
    QSqlQuery query(m_db);
    query.prepare(sql);
    query.addBindValue(table);
    if (!query.exec() || !query.first()) {
        m_lastError = query.lastError();
        qCritical() << "Request error" << m_lastError.text() << sql;
        noteLock(m_lastError, false);
        tellWhenRefused();
        return false;
    }
    const bool found = query.value(0).toInt() > 0;
    query.finish();
    return found;
}

bool DatabaseManager::scanPragma(const QString &pragma, const QString &sought)
{
    if (!isOpen())
        return false;
    if (!m_pQuery->exec(pragma) && noteLock(m_pQuery->lastError(), false))
        tellWhenRefused();
    bool found = false;
    while (!found && m_pQuery->next()) {
        const QString name = m_pQuery->value(1).toString();
        qDebug() << "Scanning" << name << "for" << sought;
        found = name.contains(sought, Qt::CaseInsensitive);
    }
    m_pQuery->finish();
    return found;
}

bool DatabaseManager::indexExists(const QString &table, const QString &index)
{
    qDebug() << "Checking table" << table;
    return scanPragma(QStringLiteral("PRAGMA index_list (") + table + ")", index);
}

bool DatabaseManager::columnExists(const QString &table, const QString &column)
{
    qDebug() << "Checking table" << table;
    return scanPragma(QStringLiteral("PRAGMA table_info (") + table + ")", column);
}

int DatabaseManager::countRecords(const QString &table)
{
    if (!isOpen())
        return -1;
    if (!m_pQuery->exec(QStringLiteral("select count(1) from ") + table)) {
        qDebug() << "Database manager Error executing:" << m_pQuery->lastError().text();
        if (noteLock(m_pQuery->lastError(), false))
            tellWhenRefused();
        return -1;
    }
    const int count = m_pQuery->first() ? m_pQuery->value(0).toInt() : -1;
    m_pQuery->finish();
    return count;
}

int DatabaseManager::countMeasures(qint64 start, qint64 end)
{
    if (!isOpen())
        return -1;
    // The date index answers it without reading the rows.
    if (!exec(QStringLiteral("SELECT count(*) FROM measure WHERE meas_date >= ? AND meas_date <= ?"), {start, end})) {
        m_pQuery->finish();
        return -1;
    }
    const int count = m_pQuery->first() ? m_pQuery->value(0).toInt() : -1;
    m_pQuery->finish();
    return count;
}

int DatabaseManager::countTable(const QString &table)
{
    const QString sql = QStringLiteral("SELECT count(*) as totalRow FROM ") + table + ";";
    QSqlQuery query = getRecord(sql);
    if (!query.isValid()) {
        qWarning() << table << "Unable to count" << table << sql;
        return -1;
    }
    const int count = query.value("totalRow").toInt();
    qDebug() << "Table" << table << "has" << count << "records";
    return count;
}

short DatabaseManager::checkUnits()
{
    qDebug() << "Checking units";
    if (!isOpen())
        return 0;
    m_pQuery->exec(QStringLiteral("SELECT meas_direction FROM measure WHERE meas_date=0 and meas_speed=0"));
    if (!m_pQuery->first()) {
        qDebug() << "checkUnits : Units=" << 0 << "(default)";
        return 0;
    }
    const int direction = m_pQuery->value(0).toInt();
    m_pQuery->finish();
    const short units = short((direction >> 1) & 1);
    qDebug() << "checkUnits : current_direction=" << direction << "Units=" << units;
    return units;
}

bool DatabaseManager::updUnits(short value)
{
    if (exec(QStringLiteral("UPDATE measure set meas_direction=? WHERE meas_date=0 and meas_speed=0"),
             {int(value)})
        && m_pQuery->numRowsAffected() > 0) {
        qDebug() << "updUnits : Units=" << value << "[Ok]";
        return true;
    }
    qDebug() << "updUnits : Units=" << value << "[Failed]";
    const bool inserted =
        exec(QStringLiteral("insert into measure(meas_date,meas_speed,meas_direction) values (0,0,2);"));
    qDebug() << (inserted ? "MPH insertion [Ok]" : "MPH insertion [Failed]");
    return false;
}

bool DatabaseManager::createTable(const QString &table, const QStringList &statements)
{
    for (const QString &sql : statements) {
        if (!exec(sql)) {
            qWarning() << "Table creation error" << m_pQuery->lastError().text()
                       << QStringLiteral("table : %1").arg(table) << sql;
            return false;
        }
    }
    return true;
}

bool DatabaseManager::checkDatabase()
{
    qDebug() << "Checking database...";
    if (m_emptyFile) {
        qWarning() << "Database" << m_szDbPath << "is an empty file: no table created";
        m_fEmpty = true;
        return false;
    }
    bool result = true;
    if (tableExists("campaign")) {
        qDebug() << "campaign table" << "[Ok]";
    } else {
        qDebug() << "Creating table" << "campaign";
        result = createTable("campaign", {campaignTableSql});
    }
    if (result) {
        if (tableExists("campaign_details")) {
            qDebug() << "campaign_details table" << "[Ok]";
        } else {
            qDebug() << "Creating table" << "campaign_details";
            result = createTable("campaign_details", {campaignDetailsSql[0], campaignDetailsSql[1],
                                                      campaignDetailsSql[2], campaignDetailsSql[3]});
        }
    }
    if (result) {
        if (tableExists("measure")) {
            qDebug() << "measure table" << "[Ok]";
        } else {
            qDebug() << "Creating" << "measure";
            result = createTable("measure", {measureTableSql});
        }
    }
    m_fEmpty = !result;
    qDebug() << "Database creation" << result;
    return result;
}

int DatabaseManager::readMeasures(MeasureMap &measures, ProgressSink *progress, qint64 *minDate,
                                  qint64 *maxDate, short *units, qint64 start, qint64 end, int minSpeed)
{
    if (!isOpen())
        return measures.size();
    QString sql;
    if (columnExists("measure", "meas_direction")) {
        qDebug() << "Bi-directionnal database detected";
        sql = bidirectionalSql;
    } else {
        qDebug() << "Mono-directionnal database detected - assuming 'ingoing' direction";
        sql = monodirectionalSql;
    }
    if (!indexExists("measure", "idx_date")) {
        qDebug() << "Adding index to measure ...";
        exec(QStringLiteral("CREATE INDEX idx_date ON measure(meas_date);"));
    }
    *units = checkUnits();
    *minDate = 0;
    *maxDate = 0;
    // Dates that are no number never fall in a period: counted here, over the whole table.
    // SQLite orders NULL before every number and text and blobs after them, so both ends of
    // the date index hold them and the count costs two index seeks, not a table scan.
    m_unreadable = 0;
    QSqlQuery dates = getRecord(QStringLiteral("SELECT (SELECT count(*) FROM measure WHERE meas_date IS NULL) + "
                                               "(SELECT count(*) FROM measure WHERE meas_date >= '')"));
    if (dates.isValid())
        m_unreadable = dates.value(0).toLongLong();
    dates.finish();

    int counter = 0;
    if (progress) {
        counter = progress->value();
        progress->setLabelText(QCoreApplication::translate("DatabaseManager", "Configuration..."));
    }
    QCoreApplication::processEvents();

    qDebug() << "Starting transaction";
    exec(QStringLiteral("BEGIN;"));
    qDebug() << "Transaction done";

    sqlite3 *connection = sqliteHandle(m_db);
    SqliteStatement select(connection, sql.toUtf8().constData());
    bool ran = select.isValid();
    sqlite3_stmt *row = select.get();
    if (ran) {
        sqlite3_bind_int64(row, 1, start);
        sqlite3_bind_int64(row, 2, end);
    }
    m_readError.clear();
    if (!ran) {
        m_readError = connection ? QString::fromUtf8(sqlite3_errmsg(connection)) : QStringLiteral("no SQLite connection");
        qCritical() << "Error while requesting database with" << sql << ":" << m_readError;
        if (connection && noteLock(sqlite3_errcode(connection), false))
            m_readError.clear();
    }

    if (progress)
        progress->setLabelText(QCoreApplication::translate("DatabaseManager", "Lecture..."));
    QCoreApplication::processEvents();
    qDebug() << "Extraction : debut = " << QTime::currentTime().toString("hh:mm:ss:zz");

    bool cancelled = false;
    qint64 first = 0;
    qint64 last = 0;
    int step = SQLITE_DONE;
    while (ran && !cancelled && (step = sqlite3_step(row)) == SQLITE_ROW) {
        if (counter % 1000 == 0) {
            if (progress)
                progress->setValue(counter);
            QCoreApplication::processEvents();
            cancelled = progress && progress->wasCanceled();
        }
        ++counter;
        // Each column is read once, straight from the row when it holds a whole number.
        const bool integers = hasIntegerColumns(row);
        const qint64 time = integers ? sqlite3_column_int64(row, 0) : integerColumn(row, 0);
        const qint64 speed = integers ? sqlite3_column_int64(row, 1) : integerColumn(row, 1);
        if (time == 0 && speed == 0)
            continue; // the units row, not a measure
        const qint64 direction = integers ? sqlite3_column_int64(row, 2) : -1;
        if (!integers || !isRecordedMeasure(speed, direction)) {
            ++m_unreadable;
            continue;
        }
        if (speed <= minSpeed || time < start || time > end)
            continue;
        if (first == 0 || time < first)
            first = time;
        if (time > last)
            last = time;
        measures.insert(time, RawMeasure{int(speed), int(direction)});
    }
    // A step that fails (a damaged page) ends the loop like the last row: tell them apart.
    if (ran && !cancelled && step != SQLITE_DONE) {
        m_readError = QString::fromUtf8(sqlite3_errmsg(connection));
        qCritical() << "Error while reading the measures:" << m_readError;
        if (noteLock(step, false)) {
            m_readError.clear(); // told as a file in use, not as a failed read
        } else if (isDamageCode(step)) {
            // The file's damage itself, before its check has said so: told once, as damaged.
            qWarning() << "Database" << m_szDbPath << "met a damaged page while reading - closed [Failed]";
            m_refused = true;
            m_damageRead = m_readError;
            m_readError.clear();
        }
    }
    select.finalize();
    *minDate = first;
    *maxDate = last;

    qDebug() << "Extraction : fin = " << QTime::currentTime().toString("hh:mm:ss:zz");
    exec(QStringLiteral("END;"));
    qDebug() << "Min=" << QDateTime::fromSecsSinceEpoch(first).toString("dd/MM/yy hh:mm:ss") << "Max="
             << QDateTime::fromSecsSinceEpoch(last).toString("dd/MM/yy hh:mm:ss");
    return measures.size();
}

} // namespace vyrgraph
