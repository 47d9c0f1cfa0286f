#include "measuredao.h"

#include "statsdatabase.h"

#include "app/core/sqlitehandle.h"
#include "db/daosupport.h"
#include "db/daotransaction.h"
#include "db/datetexts.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <limits>

namespace {

// The key a stored row and a buffer's record are matched by: a vehicle's time, speed and
// direction, or a slot's time and direction.
quint64 matchKey(MeasureDao::Match match, quint32 time, int speed, int direction)
{
    if (match == MeasureDao::Match::SlotCounts)
        return (quint64(time) << 1) | quint64(direction & 1);
    return (quint64(time) << 9) | (quint64(speed & 0xFF) << 1) | quint64(direction & 1);
}

} // namespace

MeasureDao::MeasureDao(QSqlDatabase *database, int excludedCategory)
    : m_database(database)
    , m_batches(database)
    , m_erases(database)
    , m_excludedCategory(excludedCategory)
{
    qDebug() << "MeasureDao class instanciated";
}

QString MeasureDao::createStatement()
{
    return QStringLiteral("CREATE TABLE measure") + "(" + " `meas_id` INTEGER PRIMARY KEY AUTOINCREMENT,"
           + " `meas_date` DATETIME NOT NULL DEFAULT '1970-01-01 00:00:00'," + " `meas_speed` TINYINT NOT NULL DEFAULT 0,"
           + " `meas_direction` TINYINT NOT NULL DEFAULT 0," + " `meas_category` TINYINT NOT NULL DEFAULT 1" + ");";
}

QString MeasureDao::indexStatement()
{
    return QStringLiteral("CREATE INDEX idx_date ON measure(meas_date);");
}

void MeasureDao::createTable()
{
    // The day's erase and every period query search by date: the index comes with the table.
    createTableWhenMissing(*m_database, QStringLiteral("measure"), {createStatement(), indexStatement()});
}

int MeasureDao::count()
{
    const QString statement = QStringLiteral("SELECT count(*) as total FROM measure;");
    qDebug() << "Query=[" << statement << "]";
    QSqlQuery query(*m_database);
    int total = 0;
    if (query.exec(statement)) {
        while (query.next())
            total = query.value(QStringLiteral("total")).toInt();
    }
    return total;
}

bool MeasureDao::isEmpty()
{
    QSqlQuery query(*m_database);
    return !query.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM measure)")) || !query.next()
           || !query.value(0).toBool();
}

void MeasureDao::registerUnits(quint16 units)
{
    const QString statement = QStringLiteral("INSERT INTO measure") + "(" + " meas_date" + ",meas_speed"
                              + ",meas_direction" + ",meas_category" + ") " + " VALUES(" + " 0" + ",0"
                              + QStringLiteral(",%1").arg(units) + ",0" + ") ";
    QSqlQuery query(*m_database);
    if (query.exec(statement))
        qDebug() << "Global units registered" << units;
    else
        qCritical() << "Database : Unit registering failed with error :" << query.lastError().databaseText()
                    << query.lastError().nativeErrorCode();
    m_units = units;
}

qint64 MeasureDao::iso8601ToSeconds(const QString &text)
{
    const QDateTime value = DateTexts::fromText(text);
    if (!value.isValid()) {
        qDebug() << "Invalid ISO8601 datetime string.";
        return -1;
    }
    const qint64 seconds = value.toSecsSinceEpoch();
    if (seconds < 0 || seconds > qint64(std::numeric_limits<quint32>::max()))
        return qint64(std::numeric_limits<quint32>::max());
    return seconds;
}

QString MeasureDao::eraseStatement(const QDateTime &day)
{
    if (!day.isValid())
        return QString();
    const qint64 start = iso8601ToSeconds(day.toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
    const qint64 end = iso8601ToSeconds(day.toString(QStringLiteral("yyyy-MM-dd 23:59:59")));
    return QStringLiteral("DELETE FROM measure") + QStringLiteral(" WHERE meas_date BETWEEN %1 AND %2").arg(start).arg(end);
}

bool MeasureDao::runErase(const QString &statement, const QDateTime &day)
{
    QSqlQuery query(*m_database);
    if (!query.exec(statement)) {
        qCritical() << "Database : Measures erasing failed with error :" << query.lastError().databaseText()
                    << query.lastError().nativeErrorCode();
        return false;
    }
    qDebug() << "Erasing measure for" << day.toString(QStringLiteral("yyyy-MM-dd 23:59:59")) << "[Ok]";
    return true;
}

void MeasureDao::eraseDay(const QDateTime &day)
{
    const QString statement = eraseStatement(day);
    if (statement.isEmpty()) {
        qDebug() << "Invalid date - cannot erase measure [Ok]";
        return;
    }
    runErase(statement, day);
}

bool MeasureDao::setRecords(const MeasureBuffer &buffer, int direction)
{
    if (direction != 0 && direction != 1)
        return false;
    const std::deque<MeasureRecord> &records = buffer.records();
    const QDateTime first = records.empty()
                                ? QDateTime()
                                : QDateTime::fromSecsSinceEpoch(qint64(records.front().time), Qt::LocalTime);
    if (direction == 0) {
        m_in = buffer;
        m_firstIn = first;
    } else {
        m_out = buffer;
        m_firstOut = first;
    }
    return true;
}

MeasureBuffer MeasureDao::getRecords(int direction) const
{
    if (direction == 0)
        return m_in;
    if (direction == 1)
        return m_out;
    qWarning() << "Incorrect direction";
    return MeasureBuffer(0);
}

QDateTime MeasureDao::getFirstTime(int direction) const
{
    if (direction == 0)
        return m_firstIn;
    if (direction == 1)
        return m_firstOut;
    return QDateTime();
}

bool MeasureDao::insertBuffers(int *insertedIn, int *insertedOut)
{
    return insertRecords([](const MeasureRecord &, int) { return true; }, insertedIn, insertedOut, nullptr, nullptr);
}

bool MeasureDao::insertRecords(const std::function<bool(const MeasureRecord &, int)> &keep, int *insertedIn,
                               int *insertedOut, qint64 *firstId, qint64 *lastId)
{
    sqlite3 *connection = sqliteHandle(*m_database);
    SqliteStatement insert(connection, "INSERT INTO measure (meas_date, meas_speed, meas_direction, meas_category) "
                                       "VALUES (?1, ?2, ?3, ?4)");
    if (!insert.isValid()) {
        qCritical() << "Database : Measures insertion not prepared :"
                    << (connection ? sqlite3_errmsg(connection) : "the statistics database needs the SQLite driver");
        return false;
    }
    sqlite3_stmt *statement = insert.get();
    const MeasureBuffer *buffers[] = {&m_in, &m_out};
    int *counts[] = {insertedIn, insertedOut};
    QByteArray dateText;
    for (int direction = 0; direction < 2; ++direction) {
        for (const MeasureRecord &record : buffers[direction]->records()) {
            if (int(record.category) == m_excludedCategory || !keep(record, direction))
                continue;
            if (m_textDates) {
                dateText = DateTexts::toText(QDateTime::fromSecsSinceEpoch(qint64(record.time), Qt::LocalTime)).toUtf8();
                sqlite3_bind_text(statement, 1, dateText.constData(), dateText.size(), SQLITE_STATIC);
            } else { // unsigned: times from 2038 on stay positive
                sqlite3_bind_int64(statement, 1, sqlite3_int64(record.time));
            }
            sqlite3_bind_int(statement, 2, int(record.speed));
            sqlite3_bind_int(statement, 3, direction);
            sqlite3_bind_int(statement, 4, int(record.category));
            const int result = sqlite3_step(statement);
            sqlite3_reset(statement);
            if (result != SQLITE_DONE) {
                qCritical() << "Insertion error ("
                            << DateTexts::toText(QDateTime::fromSecsSinceEpoch(qint64(record.time), Qt::LocalTime))
                            << "," << int(record.speed) << "," << direction << "," << int(record.category)
                            << sqlite3_errmsg(connection) << result;
                return false;
            }
            ++*counts[direction];
            const qint64 id = sqlite3_last_insert_rowid(connection);
            if (firstId && *firstId < 0)
                *firstId = id;
            if (lastId)
                *lastId = id;
        }
    }
    return true;
}

int MeasureDao::store()
{
    return storeInTransaction(QString(), QDateTime());
}

int MeasureDao::replaceDay(const QDateTime &day)
{
    const QString erase = eraseStatement(day);
    if (erase.isEmpty()) {
        qDebug() << "Invalid date - cannot erase measure [Ok]";
        return -1;
    }
    return storeInTransaction(erase, day);
}

int MeasureDao::storeInTransaction(const QString &erase, const QDateTime &day)
{
    const int n = m_in.size();
    const int m = m_out.size();
    qInfo() << "Storing measures. in=" << n << "out=" << m;
    m_lastInserted = 0;
    int insertedIn = 0;
    int insertedOut = 0;
    if (!m_database->transaction()) {
        qCritical() << "Database : transaction failed with error :" << m_database->lastError().databaseText()
                    << m_database->lastError().nativeErrorCode();
        // A plain store writes nothing and says so by its count; a day's replacement reports failure.
        if (!erase.isEmpty())
            return -1;
    } else if ((!erase.isEmpty() && !runErase(erase, day)) || !insertBuffers(&insertedIn, &insertedOut)
               || !m_database->commit()) {
        m_database->rollback();
        qDebug() << "An error occurred. Reverting to previous state.";
        qCritical() << "Not inserted records due to error : " << n + m;
        return -1;
    }
    qInfo() << "Stored measures. in=" << insertedIn << "of" << n << "out=" << insertedOut << "of" << m;
    m_lastInserted = insertedIn + insertedOut;
    return insertedIn + insertedOut;
}

bool MeasureDao::loadStoredKeys(const QDate &day, Match match, Scope scope, QHash<quint64, int> *stored)
{
    sqlite3 *connection = sqliteHandle(*m_database);
    if (!connection) {
        qCritical() << "Database : Measures of the day not read : the statistics database needs the SQLite driver";
        return false;
    }
    // Rows at or below the last erase are no longer on the sign.
    const qint64 erased = scope == Scope::SinceErase ? m_erases.lastErasedId() : 0;
    const qint64 firstRecorded = m_batches.firstRecordedId();
    if (erased < 0 || firstRecorded == 0)
        return false;
    // Rows stored before ranges were kept count by their local day.
    const qint64 olderBelow = firstRecorded < 0 ? std::numeric_limits<qint64>::max() : firstRecorded;
    const qint64 start = QDateTime(day, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    const qint64 end = QDateTime(day.addDays(1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch() - 1;
    const QByteArray dayText = DateTexts::dayText(day).toLatin1();

    // Each range is a run of row ids (the day's batches first, CROSS JOIN keeping that
    // order); the older rows are found by the date index, the "+" keeping the planner off a
    // scan of the whole table by row id.
    SqliteStatement fromBatches(connection, "SELECT m.meas_date, m.meas_speed, m.meas_direction FROM measure_batch b "
                                            "CROSS JOIN measure m ON m.meas_id BETWEEN b.mb_first AND b.mb_last "
                                            "WHERE b.mb_day = ?1 AND m.meas_id > ?2");
    SqliteStatement older(connection, "SELECT meas_date, meas_speed, meas_direction FROM measure "
                                      "WHERE meas_date BETWEEN ?1 AND ?2 AND +meas_id < ?3 AND +meas_id > ?4");
    if (!fromBatches.isValid() || !older.isValid()) {
        qCritical() << "Database : Measures of the day not read :" << sqlite3_errmsg(connection);
        return false;
    }
    sqlite3_bind_text(fromBatches.get(), 1, dayText.constData(), dayText.size(), SQLITE_STATIC);
    sqlite3_bind_int64(fromBatches.get(), 2, erased);
    sqlite3_bind_int64(older.get(), 1, start);
    sqlite3_bind_int64(older.get(), 2, end);
    sqlite3_bind_int64(older.get(), 3, olderBelow);
    sqlite3_bind_int64(older.get(), 4, erased);
    for (sqlite3_stmt *statement : {fromBatches.get(), older.get()}) {
        int result;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            const qint64 time = sqlite3_column_int64(statement, 0);
            if (time < 0 || time > qint64(std::numeric_limits<quint32>::max()))
                continue;
            ++(*stored)[matchKey(match, quint32(time), sqlite3_column_int(statement, 1), sqlite3_column_int(statement, 2))];
        }
        if (result != SQLITE_DONE) {
            qCritical() << "Database : Measures of the day not read :" << sqlite3_errmsg(connection);
            return false;
        }
    }
    return true;
}

QHash<quint64, int> MeasureDao::storedShare(Match match, const QHash<quint64, int> &stored) const
{
    if (match == Match::Vehicles)
        return stored;
    // A slot that grew since it was stored gets its new vehicles only, whatever its mean
    // speed has become; the directions follow the buffer's split as far as the stored rows
    // allow.
    QHash<quint64, int> fresh;
    const MeasureBuffer *buffers[] = {&m_in, &m_out};
    for (int direction = 0; direction < 2; ++direction) {
        for (const MeasureRecord &record : buffers[direction]->records()) {
            if (int(record.category) != m_excludedCategory)
                ++fresh[matchKey(match, record.time, 0, direction)];
        }
    }
    QHash<quint64, int> share;
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
        const quint64 in = it.key() & ~quint64(1);
        const quint64 out = in | 1;
        if (share.contains(in))
            continue;
        const int freshIn = fresh.value(in), freshOut = fresh.value(out);
        const int storedIn = stored.value(in), storedOut = stored.value(out);
        const int missing = std::max(0, freshIn + freshOut - storedIn - storedOut);
        const int addIn = std::min(std::max(0, freshIn - storedIn), missing);
        share.insert(in, freshIn - addIn);
        share.insert(out, freshOut - (missing - addIn));
    }
    return share;
}

bool MeasureDao::runMerge(const QDate &day, Match match, Scope scope, int *insertedIn, int *insertedOut)
{
    m_batches.createTable();
    m_erases.createTable();
    QHash<quint64, int> stored;
    if (!loadStoredKeys(day, match, scope, &stored))
        return false;
    QHash<quint64, int> share = storedShare(match, stored);
    auto missing = [&share, match](const MeasureRecord &record, int direction) {
        const auto it = share.find(matchKey(match, record.time, record.speed, direction));
        if (it == share.end() || it.value() <= 0)
            return true;
        --it.value();
        return false;
    };
    qint64 first = -1;
    qint64 last = -1;
    if (!insertRecords(missing, insertedIn, insertedOut, &first, &last))
        return false;
    return first < 0 || m_batches.insert(day, first, last);
}

int MeasureDao::mergeDay(const QDate &day, Match match, Scope scope)
{
    m_lastInserted = 0;
    if (!day.isValid()) {
        qDebug() << "Invalid date - cannot store measure";
        return -1;
    }
    const int n = m_in.size();
    const int m = m_out.size();
    qInfo() << "Storing measures of" << DateTexts::dayText(day) << "in=" << n << "out=" << m;
    // Joins the transaction of a caller that stores the day's row with its vehicles: the
    // day then costs one commit, one sync of the disk.
    DaoTransaction transaction(m_database);
    if (!transaction.isActive()) {
        qCritical() << "Database : transaction failed with error :" << m_database->lastError().databaseText()
                    << m_database->lastError().nativeErrorCode();
        return -1;
    }
    int insertedIn = 0;
    int insertedOut = 0;
    if (!runMerge(day, match, scope, &insertedIn, &insertedOut) || !transaction.commit()) {
        transaction.rollback();
        qDebug() << "An error occurred. Reverting to previous state.";
        qCritical() << "Not inserted records due to error : " << n + m;
        return -1;
    }
    qInfo() << "Stored measures. in=" << insertedIn << "of" << n << "out=" << insertedOut << "of" << m
            << "- the others were stored already";
    m_lastInserted = insertedIn + insertedOut;
    return m_lastInserted;
}

bool MeasureDao::markSignErased()
{
    if (!m_database->transaction()) {
        qCritical() << "Database : transaction failed with error :" << m_database->lastError().databaseText()
                    << m_database->lastError().nativeErrorCode();
        return false;
    }
    m_erases.createTable();
    qint64 last = -1;
    {
        QSqlQuery query(*m_database);
        if (query.exec(QStringLiteral("SELECT IFNULL(MAX(meas_id), 0) FROM measure")) && query.next())
            last = query.value(0).toLongLong();
        else
            DaoSupport::logQueryFailure(query.lastQuery(), query);
    }
    if (last < 0 || !m_erases.insert(last) || !m_database->commit()) {
        m_database->rollback();
        qCritical() << "Database : the erase of the sign is not recorded [Failed]";
        return false;
    }
    return true;
}

bool MeasureDao::loadDays(const QList<QDate> &days)
{
    m_in.clear();
    m_out.clear();
    QString statement = QStringLiteral("SELECT * FROM measure");
    bool first = true;
    for (const QDate &day : days) {
        if (!day.isValid())
            continue;
        statement += first ? QStringLiteral(" WHERE DATE(meas_date, 'unixepoch') IN ('%1'").arg(DateTexts::dayText(day))
                           : QStringLiteral(",") + QStringLiteral("'%1'").arg(DateTexts::dayText(day));
        first = false;
    }
    if (!first)
        statement += QLatin1Char(')');
    statement += QLatin1Char(';');
    qDebug() << "Query=[" << statement << "]";
    QSqlQuery query(*m_database);
    if (!query.exec(statement)) {
        qCritical() << "Database : Measures loading failed with error :" << query.lastError().databaseText()
                    << query.lastError().nativeErrorCode();
        return false;
    }
    while (query.next()) {
        const int direction = query.value(QStringLiteral("meas_direction")).toInt();
        const int category = query.value(QStringLiteral("meas_category")).toInt();
        if (category == m_excludedCategory)
            continue;
        // Rows hold Unix seconds; rows written with text dates hold local date-time text.
        const QVariant date = query.value(QStringLiteral("meas_date"));
        bool isNumber = false;
        qint64 seconds = date.toLongLong(&isNumber);
        if (!isNumber)
            seconds = iso8601ToSeconds(date.toString());
        const quint8 speed = quint8(query.value(QStringLiteral("meas_speed")).toInt());
        MeasureBuffer &buffer = direction == 0 ? m_in : m_out;
        buffer.append(quint32(seconds), speed, quint8(category));
    }
    return true;
}

QList<QDate> MeasureDao::listDays()
{
    const QString statement = QStringLiteral(
        "SELECT DATE(meas_date,'unixepoch') AS global_date FROM measure GROUP BY DATE(meas_date,'unixepoch') ORDER BY "
        "global_date ASC;");
    qDebug() << "Query=[" << statement << "]";
    QList<QDate> days;
    QSqlQuery query(*m_database);
    if (!query.exec(statement))
        return days;
    while (query.next())
        days << QDate::fromString(query.value(QStringLiteral("global_date")).toString(), DateTexts::dayFormat());
    return days;
}

bool MeasureDao::runReported(const QString &statement, const char *failure)
{
    QSqlQuery query(*m_database);
    if (!query.exec(statement)) {
        qCritical() << failure << query.lastError().databaseText() << query.lastError().nativeErrorCode();
        return false;
    }
    qDebug() << statement << "[Ok]";
    return true;
}

bool MeasureDao::transaction(bool begin)
{
    return runReported(begin ? QStringLiteral("BEGIN TRANSACTION") : QStringLiteral("END TRANSACTION"),
                       "Database : transaction failed with error :");
}

bool MeasureDao::setSynchronous(bool on)
{
    return runReported(on ? QStringLiteral("PRAGMA synchronous = ON") : QStringLiteral("PRAGMA synchronous = OFF"),
                       "Database : Synchronous mode failed with error :");
}
