/*
 * Keeps passing vehicles in the SQLite table `measure` and moves them between it and the in-memory
 * buffers. A caller first hands over its records, as one buffer per direction or as one list of an
 * older sign's rows, and then either inserts them as they are or merges them into a day. A merge
 * picks the erase period the records belong to, loads the day's stored rows, lets DayMerge decide
 * what to add or drop, and notes the range of new row ids as a batch. Later reads find batched
 * rows by id range and the rows from before batches by date. Each write path runs its insertions
 * inside a DaoTransaction, so the helpers merely report failure and leave the rollback to the
 * caller.
 */
#include "measuredao.h"


#include "statsdatabase.h"

#include "app/core/sqlitehandle.h"
#include "db/daosupport.h"
#include "db/daotransaction.h"
#include "db/datetexts.h"

#include <QDebug>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <limits>

namespace {

// The key a stored row and a buffer's record are matched by: a vehicle's time, speed and
// direction, a slot's time and direction, or an older sign's half-hour, speed and direction.
quint64 matchKey(MeasureDao::Match match, quint32 time, int speed, int direction)
{
    // Direction takes bit 0, speed bits 1 to 16 and time the 32 bits from 17 on, so fields cannot
    // overlap. Time 10, speed 50, direction 1 gives 1310720 + 100 + 1 = 1310821. Slot counts leave
    // the speed out, so rows of one slot and direction share a key whatever their speed.
    switch (match) {
    case MeasureDao::Match::SlotCounts:
        return (quint64(time) << 1) | quint64(direction & 1);
    case MeasureDao::Match::OlderHalfHours:
        // Rounds down to the half-hour: 5000 leaves a remainder of 1400 and becomes 3600. The
        // speed still takes part in the key below.
        time -= time % 1800;
        break;
    case MeasureDao::Match::Vehicles:
    case MeasureDao::Match::OlderVehicles:
        break;
    }
    return (quint64(time) << 17) | (quint64(speed & 0xFFFF) << 1) | quint64(direction & 1);
}

// An older sign's records leave their category to the column's default, 1.
constexpr int kOlderSignCategory = 1;

// Unix seconds of the local midnight that begins the day.
qint64 dayStart(const QDate &day)
{
    // Going through local time makes the distance between two starts the real length of the day,
    // so callers take the next day's start instead of adding 86400.
    return QDateTime(day, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
}

// A day of 23 hours: the local clocks go forward.
bool clocksGoForward(const QDate &day)
{
    // A day of 23 hours gives 82800, below 86400; an ordinary day gives exactly 86400 and a day of
    // 25 hours 90000, and both answer false.
    return dayStart(day.addDays(1)) - dayStart(day) < 24 * 3600;
}

} // namespace

// The database pointer is shared with the batch and erase tables' objects and used by later calls,
// so the database must outlive this object. Vehicles of excludedCategory are passed over both when
// the buffers are written and when loadDays fills them.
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
    // AUTOINCREMENT keeps SQLite from giving a deleted row's id to a new one. Batches and erase
    // periods are ranges of ids, and a reused id would put a new vehicle into an old range.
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

// Counts each row of the table, including the units rows of date 0. A query that fails gives 0,
// the same as an empty table.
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
    // EXISTS stops at the first row, where count() goes through the table. A query that fails also
    // reads as empty, and a units row alone is enough to make the table not empty.
    QSqlQuery query(*m_database);
    return !query.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM measure)")) || !query.next()
           || !query.value(0).toBool();
}

void MeasureDao::registerUnits(quint16 units)
{
    // The units travel as a row that is no vehicle: date 0, speed 0, category 0 and the units in
    // the direction column. daysSinceErase leaves it out by asking for dates above 0.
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

bool MeasureDao::registerOlderSignUnits(bool mph)
{
    // Same kind of row as in registerUnits, but the category is left to the column's default of 1.
    // The direction column holds 2 for mph and 0 otherwise.
    QSqlQuery query(*m_database);
    if (!query.exec(QStringLiteral("insert into measure (meas_date,meas_speed,meas_direction) values (%1,%2,%3);")
                        .arg(0)
                        .arg(0)
                        .arg(mph ? 2 : 0))) {
        qCritical() << "Database : Unit registering failed with error :" << query.lastError().databaseText()
                    << query.lastError().nativeErrorCode();
        return false;
    }
    // Reached only once the row is stored, so a failed insert leaves the units as they were.
    m_units = mph ? 2 : 0;
    return true;
}

qint64 MeasureDao::iso8601ToSeconds(const QString &text)
{
    const QDateTime value = DateTexts::fromText(text);
    // Unreadable text gives -1, which stays apart from the value for a readable time that does not
    // fit.
    if (!value.isValid()) {
        qDebug() << "Invalid ISO8601 datetime string.";
        return -1;
    }
    const qint64 seconds = value.toSecsSinceEpoch();
    // Times are kept as unsigned 32-bit seconds, so a time outside that range, before 1970
    // included, gives 4294967295 instead of wrapping round to some ordinary date.
    if (seconds < 0 || seconds > qint64(std::numeric_limits<quint32>::max()))
        return qint64(std::numeric_limits<quint32>::max());
    return seconds;
}

void MeasureDao::eraseDay(const QDateTime &day)
{
    if (!day.isValid()) {
        qDebug() << "Invalid date - cannot erase measure [Ok]";
        return;
    }
    // Only the date of the argument counts: the zeros and 23:59:59 are literal text in the format
    // and replace its time. BETWEEN includes both ends, so the last second of the day goes too.
    const qint64 start = iso8601ToSeconds(day.toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
    const qint64 end = iso8601ToSeconds(day.toString(QStringLiteral("yyyy-MM-dd 23:59:59")));
    QSqlQuery query(*m_database);
    if (!query.exec(QStringLiteral("DELETE FROM measure")
                    + QStringLiteral(" WHERE meas_date BETWEEN %1 AND %2").arg(start).arg(end))) {
        qCritical() << "Database : Measures erasing failed with error :" << query.lastError().databaseText()
                    << query.lastError().nativeErrorCode();
        return;
    }
    qDebug() << "Erasing measure for" << day.toString(QStringLiteral("yyyy-MM-dd 23:59:59")) << "[Ok]";
}

bool MeasureDao::setRecords(const MeasureBuffer &buffer, int direction)
{
    // Checked before anything changes, so a wrong direction leaves the earlier records in place.
    if (direction != 0 && direction != 1)
        return false;
    // From here visitRecords reads the two buffers again instead of an older sign's rows. Only the
    // given direction is replaced; the other keeps what it held, so a new day needs a call for
    // each direction, with an empty buffer where no vehicle passed.
    m_olderRecords = false;
    m_olderRows.clear();
    const std::deque<MeasureRecord> &records = buffer.records();
    // This is the time of the record appended first, which is the earliest only if the buffer was
    // filled in time order. An empty buffer gives an invalid date-time.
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

void MeasureDao::setOlderSignRecords(const QList<DayMerge::Row> &rows)
{
    // The two sources exclude each other: the buffers are emptied here, as setRecords empties the
    // older rows, so records of two signs are not mixed in one store.
    m_in.clear();
    m_out.clear();
    m_firstIn = QDateTime();
    m_firstOut = QDateTime();
    m_olderRows = rows;
    // A flag of its own rather than a test for rows, so an empty list still counts as an older
    // sign's day.
    m_olderRecords = true;
}

MeasureBuffer MeasureDao::getRecords(int direction) const
{
    // Returns a copy, so the caller may consume it without touching what store() or mergeDay()
    // will write.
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

// Offers the records one by one, those going in before those going out, each in buffer order, and
// stops with false as soon as the visitor returns false. bufferRows and insertRecords both walk
// through here, which is what makes a position mean the same record in both.
bool MeasureDao::visitRecords(const std::function<bool(const Record &)> &visit) const
{
    if (m_olderRecords) {
        for (const DayMerge::Row &row : qAsConst(m_olderRows)) {
            if (!visit({row.time, row.speed, row.direction, kOlderSignCategory}))
                return false;
        }
        return true;
    }
    const MeasureBuffer *buffers[] = {&m_in, &m_out};
    for (int direction = 0; direction < 2; ++direction) {
        // An excluded vehicle is never offered, so it takes up no position either.
        for (const MeasureRecord &record : buffers[direction]->records()) {
            if (int(record.category) != m_excludedCategory
                && !visit({qint64(record.time), int(record.speed), direction, int(record.category)}))
                return false;
        }
    }
    return true;
}

// Inserts the records that `keep` accepts, or all of those offered when `keep` is empty. firstId
// must come in negative, because that is how the first insertion is recognised. Opens no
// transaction: on false, rows inserted before the failure remain until the caller rolls back.
bool MeasureDao::insertRecords(const std::function<bool(int position)> &keep, int *insertedIn, int *insertedOut,
                               qint64 *firstId, qint64 *lastId)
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
    int *counts[] = {insertedIn, insertedOut};
    QByteArray dateText;
    int position = 0;
    return visitRecords([&](const Record &record) {
        // The position advances for refused records too. If only position 1 of three is wanted,
        // the calls see 0, 1 and 2 and the second record is inserted.
        if (keep && !keep(position++))
            return true;
        // Converted on demand, since the local date-time is needed just for text dates and for the
        // error message, not for each of a day's many records.
        auto local = [&record] { return QDateTime::fromSecsSinceEpoch(record.time, Qt::LocalTime); };
        if (m_textDates) {
            dateText = DateTexts::toText(local()).toUtf8();
            // SQLITE_STATIC makes SQLite read the bytes in place without copying them. dateText is
            // therefore declared outside the visitor and stays unchanged until the step is done.
            sqlite3_bind_text(statement, 1, dateText.constData(), dateText.size(), SQLITE_STATIC);
        } else { // unsigned: times from 2038 on stay positive
            sqlite3_bind_int64(statement, 1, sqlite3_int64(record.time));
        }
        sqlite3_bind_int(statement, 2, record.speed);
        sqlite3_bind_int(statement, 3, record.direction);
        sqlite3_bind_int(statement, 4, record.category);
        const int result = sqlite3_step(statement);
        // SQLite refuses new bindings on a statement that was stepped and not reset, so the reset
        // comes before the result is looked at, and the next record can reuse the statement.
        sqlite3_reset(statement);
        if (result != SQLITE_DONE) {
            qCritical() << "Insertion error (" << DateTexts::toText(local()) << "," << record.speed << ","
                        << record.direction << "," << record.category << sqlite3_errmsg(connection) << result;
            return false;
        }
        ++*counts[record.direction & 1];
        // The first id is set once and the last one with each insertion, so together they enclose
        // the rows of this call. When nothing is inserted, both keep the caller's values.
        const qint64 id = sqlite3_last_insert_rowid(connection);
        if (firstId && *firstId < 0)
            *firstId = id;
        if (lastId)
            *lastId = id;
        return true;
    });
}

// Inserts the buffers without comparing them with stored rows, so storing the same day twice
// doubles it; mergeDay is the way that avoids this. Returns the number inserted, 0 when the
// transaction could not begin and -1 when an insertion or the commit failed.
int MeasureDao::store()
{
    const int n = m_in.size();
    const int m = m_out.size();
    qInfo() << "Storing measures. in=" << n << "out=" << m;
    // Cleared first, so a store that fails does not leave the count of the one before.
    m_lastInserted = 0;
    int insertedIn = 0;
    int insertedOut = 0;
    DaoTransaction transaction(m_database);
    if (!transaction.isActive()) {
        // Nothing is written, and the count says so.
        qCritical() << "Database : transaction failed with error :" << m_database->lastError().databaseText()
                    << m_database->lastError().nativeErrorCode();
    } else if (!insertRecords({}, &insertedIn, &insertedOut, nullptr, nullptr) || !transaction.commit()) {
        transaction.rollback();
        qDebug() << "An error occurred. Reverting to previous state.";
        qCritical() << "Not inserted records due to error : " << n + m;
        return -1;
    }
    // The sizes include vehicles of the excluded category, so inserting fewer than the buffer
    // holds is not in itself an error.
    qInfo() << "Stored measures. in=" << insertedIn << "of" << n << "out=" << insertedOut << "of" << m;
    m_lastInserted = insertedIn + insertedOut;
    return m_lastInserted;
}

// Counts the day's stored rows by key, and lists them too when `rows` is given. Rows come from
// three sources: the day's batches, older rows found by local date, and the older rows that
// springLastHour assigns to a day of 23 hours. On false the outputs may be partly filled and must
// not be used.
bool MeasureDao::loadStoredKeys(const QDate &day, Match match, const SignEraseDao::Period &period, bool everyPeriod,
                                QHash<quint64, int> *stored, QList<StoredRow> *rows)
{
    sqlite3 *connection = sqliteHandle(*m_database);
    if (!connection) {
        qCritical() << "Database : Measures of the day not read : the statistics database needs the SQLite driver";
        return false;
    }
    // 0 is taken as a failed read. A negative value means no batch is recorded, and then each row
    // counts as an older one.
    const qint64 firstRecorded = m_batches.firstRecordedId();
    if (firstRecorded == 0)
        return false;
    // Rows stored before ranges were kept count by their local day, and by their
    // identifiers for their period.
    const qint64 olderBelow = firstRecorded < 0 ? std::numeric_limits<qint64>::max() : firstRecorded;
    // Periods are runs of ids: above `after`, up to and including `until`. Taking every period
    // opens both ends.
    const qint64 after = everyPeriod ? 0 : period.after;
    const qint64 until = everyPeriod ? std::numeric_limits<qint64>::max() : period.until;
    const qint64 start = dayStart(day);
    // One second before the next local midnight, because BETWEEN includes its upper end. On a day
    // of 23 hours this is start + 82799.
    const qint64 end = dayStart(day.addDays(1)) - 1;
    // Named and kept for the whole function because it is bound with SQLITE_STATIC and read while
    // the statement steps.
    const QByteArray dayText = DateTexts::dayText(day).toLatin1();
    auto count = [stored, rows, match](qint64 id, qint64 time, int speed, int direction, bool ofRunningRead) {
        // The key has 32 bits for the time; a value outside them would be cut down to the key of
        // some other moment.
        if (time < 0 || time > qint64(std::numeric_limits<quint32>::max()))
            return;
        // A count rather than a flag: two vehicles with the same time, speed and direction give 2,
        // so each of them can be matched once.
        ++(*stored)[matchKey(match, quint32(time), speed, direction)];
        if (rows)
            rows->append({id, time, speed, direction, ofRunningRead});
    };

    // The earlier program stored the last hour of a day the clocks go forward at 00:xx of
    // the next day: those rows are the change day's, not the next day's.
    QList<StoredRow> springHour;
    QSet<qint64> notOfTheDay;
    if (clocksGoForward(day) && !springLastHour(day, olderBelow, &springHour))
        return false;
    for (const StoredRow &row : qAsConst(springHour)) {
        // springLastHour looks at ids and times alone, so the period's bounds are applied here as
        // the date query applies them. These rows lie after `end`, so that query does not count
        // them again.
        if (row.id > after && row.id <= until)
            count(row.id, row.time, row.speed, row.direction, false);
    }
    // The other side of the same rule: if the day before was the change day, some rows at 00:xx of
    // this day belong to it and are kept out of the date query below.
    if (clocksGoForward(day.addDays(-1))) {
        QList<StoredRow> previous;
        if (!springLastHour(day.addDays(-1), olderBelow, &previous))
            return false;
        for (const StoredRow &row : qAsConst(previous))
            notOfTheDay.insert(row.id);
    }

    // Each range is a run of row ids (the day's batches first, CROSS JOIN keeping that
    // order); the older rows are found by the date index, the "+" keeping the planner off a
    // scan of the whole table by row id. A range of no recorded period has the period its
    // identifiers fall in: a range never spans an erase.
    SqliteStatement fromBatches(connection, "SELECT m.meas_date, m.meas_speed, m.meas_direction, m.meas_id, "
                                            "b.mb_erase = ?3 "
                                            "FROM measure_batch b "
                                            "CROSS JOIN measure m ON m.meas_id BETWEEN b.mb_first AND b.mb_last "
                                            "WHERE b.mb_day = ?1 AND (?2 OR b.mb_erase = ?3 OR (b.mb_erase IS NULL "
                                            "AND b.mb_first > ?4 AND b.mb_first <= ?5))");
    SqliteStatement older(connection, "SELECT meas_date, meas_speed, meas_direction, meas_id FROM measure "
                                      "WHERE meas_date BETWEEN ?1 AND ?2 AND +meas_id < ?3 AND +meas_id > ?4 "
                                      "AND +meas_id <= ?5");
    if (!fromBatches.isValid() || !older.isValid()) {
        qCritical() << "Database : Measures of the day not read :" << sqlite3_errmsg(connection);
        return false;
    }
    sqlite3_bind_text(fromBatches.get(), 1, dayText.constData(), dayText.size(), SQLITE_STATIC);
    sqlite3_bind_int(fromBatches.get(), 2, everyPeriod ? 1 : 0);
    sqlite3_bind_int64(fromBatches.get(), 3, period.erase);
    sqlite3_bind_int64(fromBatches.get(), 4, after);
    sqlite3_bind_int64(fromBatches.get(), 5, until);
    sqlite3_bind_int64(older.get(), 1, start);
    sqlite3_bind_int64(older.get(), 2, end);
    sqlite3_bind_int64(older.get(), 3, olderBelow);
    sqlite3_bind_int64(older.get(), 4, after);
    sqlite3_bind_int64(older.get(), 5, until);
    for (sqlite3_stmt *statement : {fromBatches.get(), older.get()}) {
        // Just the date query can pick up rows of the previous day's last hour; batched rows
        // already carry their day.
        const bool byDate = statement == older.get();
        int result;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            if (byDate && notOfTheDay.contains(sqlite3_column_int64(statement, 3)))
                continue;
            // Column 4 exists in the batch query alone, so byDate is tested first. A batch without
            // a recorded erase gives NULL there, which reads as 0, so its rows do not count as
            // those of the period's read.
            count(sqlite3_column_int64(statement, 3), sqlite3_column_int64(statement, 0), sqlite3_column_int(statement, 1),
                  sqlite3_column_int(statement, 2), !byDate && sqlite3_column_int(statement, 4) != 0);
        }
        // The loop ends on anything but a row, and only SQLITE_DONE means that all rows were read.
        // Taking an error for the end would make stored vehicles look new and store them twice.
        if (result != SQLITE_DONE) {
            qCritical() << "Database : Measures of the day not read :" << sqlite3_errmsg(connection);
            return false;
        }
    }
    return true;
}

// Appends the older rows that lie in the first hour after the change day but belong to it. Works
// in three steps: the id bounds of the change day, the rows of that hour inside the bounds, and
// the rows that continue after them. loadStoredKeys checks the connection beforehand.
bool MeasureDao::springLastHour(const QDate &change, qint64 olderBelow, QList<StoredRow> *rows)
{
    sqlite3 *connection = sqliteHandle(*m_database);
    const qint64 changeStart = dayStart(change);
    // For a change day that starts at S, the hour runs from S + 82800 to S + 86399.
    const qint64 hourStart = dayStart(change.addDays(1));
    const qint64 hourEnd = hourStart + 3600;
    const qint64 nextDayEnd = dayStart(change.addDays(2));
    // The earlier program stored a day's buffer in one transaction, in buffer order: the
    // records going in, then those going out, each in time order. So the day's rows are one
    // run of identifiers, from its first local row to its last local row and on through the
    // hour after it; and a later store of the next day erased that hour. What lies at 00:xx
    // inside the run, or continues it (the next identifiers, the same direction, times that
    // do not go back), is the change day's; the next day's own rows are a run of their own,
    // which goes on past that hour.
    SqliteStatement bounds(connection, "SELECT MIN(meas_id), MAX(meas_id) FROM measure "
                                       "WHERE meas_date BETWEEN ?1 AND ?2 AND +meas_id < ?3");
    SqliteStatement inside(connection, "SELECT meas_id, meas_date, meas_speed, meas_direction FROM measure "
                                       "WHERE meas_id BETWEEN ?1 AND ?2 AND meas_date BETWEEN ?3 AND ?4");
    SqliteStatement following(connection, "SELECT meas_id, meas_date, meas_speed, meas_direction FROM measure "
                                          "WHERE meas_id >= ?1 AND meas_id < ?2 ORDER BY meas_id");
    if (!bounds.isValid() || !inside.isValid() || !following.isValid()) {
        qCritical() << "Database : Measures of the day not read :" << sqlite3_errmsg(connection);
        return false;
    }
    auto read = [](sqlite3_stmt *statement) {
        return StoredRow{sqlite3_column_int64(statement, 0), sqlite3_column_int64(statement, 1),
                         sqlite3_column_int(statement, 2), sqlite3_column_int(statement, 3), false};
    };
    // SQLITE_ROW is no failure here, because a loop left by break ends with it.
    auto failed = [connection](int result) {
        if (result == SQLITE_ROW || result == SQLITE_DONE)
            return false;
        qCritical() << "Database : Measures of the day not read :" << sqlite3_errmsg(connection);
        return true;
    };
    sqlite3_bind_int64(bounds.get(), 1, changeStart);
    sqlite3_bind_int64(bounds.get(), 2, hourStart - 1);
    sqlite3_bind_int64(bounds.get(), 3, olderBelow);
    // MIN and MAX without GROUP BY give one row even when nothing matches, with NULL in both
    // columns; hence the test for NULL and not just for a missing row.
    int result = sqlite3_step(bounds.get());
    if (failed(result))
        return false;
    if (result != SQLITE_ROW || sqlite3_column_type(bounds.get(), 0) == SQLITE_NULL)
        return true; // no older row of the change day: none of its last hour is known
    const qint64 firstId = sqlite3_column_int64(bounds.get(), 0);
    const qint64 lastId = sqlite3_column_int64(bounds.get(), 1);

    sqlite3_bind_int64(inside.get(), 1, firstId);
    sqlite3_bind_int64(inside.get(), 2, lastId);
    sqlite3_bind_int64(inside.get(), 3, hourStart);
    sqlite3_bind_int64(inside.get(), 4, hourEnd - 1);
    while ((result = sqlite3_step(inside.get())) == SQLITE_ROW)
        rows->append(read(inside.get()));
    if (failed(result))
        return false;

    // Starts at the last row itself and not after it, because its id, direction and time are what
    // the next row is compared with.
    sqlite3_bind_int64(following.get(), 1, lastId);
    sqlite3_bind_int64(following.get(), 2, olderBelow);
    if ((result = sqlite3_step(following.get())) != SQLITE_ROW)
        return !failed(result);
    StoredRow previous = read(following.get());
    // Held back, as whether these rows are the change day's shows only when the run ends.
    QList<StoredRow> continuing;
    bool nextDaysRun = false;
    while ((result = sqlite3_step(following.get())) == SQLITE_ROW) {
        const StoredRow row = read(following.get());
        // With row 100 the last of the day going out, 101 at 00:10 and 102 at 00:40 continue the
        // run if both go out. A gap in the ids, the other direction, an earlier time or a time
        // before the hour ends it.
        if (row.id != previous.id + 1 || row.direction != previous.direction || row.time < previous.time
            || row.time < hourStart)
            break;
        // If 103 also goes out, at 01:05, the run passes the hour within the next day, so 101 and
        // 102 are the next day's and are dropped. If 103 goes in instead, the run ends above and
        // both are kept.
        if (row.time >= hourEnd) {
            nextDaysRun = row.time < nextDayEnd;
            break;
        }
        continuing.append(row);
        previous = row;
    }
    if (failed(result))
        return false;
    if (!nextDaysRun)
        rows->append(continuing);
    return true;
}

// The index of a row in this list is the position that insertRecords hands to `keep`; DayMerge's
// result relies on that. The category is left out because matching does not use it.
QList<DayMerge::Row> MeasureDao::bufferRows() const
{
    QList<DayMerge::Row> rows;
    visitRecords([&rows](const Record &record) {
        rows.append({record.time, record.speed, record.direction});
        return true;
    });
    return rows;
}

bool MeasureDao::deleteRows(const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return true;
    // Prepared once and bound anew for each id. The first failure stops the loop, and rows already
    // deleted come back only through the caller's rollback.
    QSqlQuery remove(*m_database);
    remove.prepare(QStringLiteral("DELETE FROM measure WHERE meas_id = :id"));
    for (const qint64 id : ids) {
        remove.bindValue(QStringLiteral(":id"), id);
        if (!remove.exec()) {
            DaoSupport::logQueryFailure(remove.lastQuery(), remove);
            return false;
        }
    }
    return true;
}

// Finds the period whose stored rows match the most buffered records. An invalid capture time
// means that all periods are candidates. When there is no candidate, `period` stays as the caller
// passed it.
bool MeasureDao::periodHoldingMost(const QDate &day, Match match, const QDateTime &capture,
                                   SignEraseDao::Period *period)
{
    QList<SignEraseDao::Period> periods;
    if (!(capture.isValid() ? m_erases.periodsFrom(capture, &periods) : m_erases.periods(&periods)))
        return false;
    // Order decides a tie, because a later candidate must match strictly more to win; here the
    // list is turned round so that its last period is tried first.
    if (!capture.isValid())
        std::reverse(periods.begin(), periods.end());
    const QList<DayMerge::Row> fresh = bufferRows();
    // Starts below 0 so that the first candidate is taken even when none of its rows match.
    int best = -1;
    for (const SignEraseDao::Period &candidate : periods) {
        QHash<quint64, int> stored;
        if (!loadStoredKeys(day, match, candidate, false, &stored))
            return false;
        int matched = 0;
        for (const DayMerge::Row &row : fresh) {
            // Each stored row can be used up once: two equal vehicles in the buffers against one
            // stored row count as one match. A key that is not stored is added with 0 and matches
            // nothing.
            int &left = stored[matchKey(match, quint32(row.time), row.speed, row.direction)];
            if (left > 0) {
                --left;
                ++matched;
            }
        }
        if (matched > best) {
            best = matched;
            *period = candidate;
        }
    }
    qInfo() << "Measures of" << DateTexts::dayText(day) << "compared with the period of erase" << period->erase << ":"
            << best << "stored already";
    return true;
}

// Does the work of mergeDay inside its transaction: choose the period, load the stored rows,
// merge, delete, insert, note the batch. A false at any step leaves earlier changes for mergeDay
// to roll back.
bool MeasureDao::runMerge(const QDate &day, Match match, Scope scope, const QDateTime &capture, int *insertedIn,
                          int *insertedOut)
{
    m_batches.createTable();
    m_erases.createTable();
    // The period compared with is also the one the added rows belong to; a file of unknown
    // capture time is compared with every period, and adds to the running one.
    SignEraseDao::Period period;
    const bool found = scope == Scope::AtOrAfterCapture ? periodHoldingMost(day, match, capture, &period)
                       : scope == Scope::AnyPeriod
                           ? periodHoldingMost(day, match, QDateTime(), &period)
                           : m_erases.periodAt(scope == Scope::AtCapture ? capture : QDateTime(), &period);
    if (!found)
        return false;
    QHash<quint64, int> counts;
    QList<StoredRow> rows;
    // For the whole scope rows of all periods are compared, yet the period found above still
    // matters: the new batch is recorded under its erase.
    if (!loadStoredKeys(day, match, period, scope == Scope::Whole, &counts, &rows))
        return false;
    // The spans are needed just to tell the layout of stored rows, so they are not read when there
    // is no layout or no row to compare.
    QList<RecordingLayoutDao::Span> spans;
    if (!m_layout.isEmpty() && !rows.isEmpty() && !RecordingLayoutDao(m_database).spans(&spans))
        return false;
    // Without the buffers' layout every row is taken as of it, as before layouts were kept.
    QList<DayMerge::StoredRow> stored;
    stored.reserve(rows.size());
    for (const StoredRow &row : qAsConst(rows)) {
        DayMerge::StoredRow merged{row.id, {row.time, row.speed, row.direction}};
        merged.ofReadLayout = m_layout.isEmpty() || RecordingLayoutDao::layoutOfRow(spans, row.id) == m_layout;
        // A stored row may give way only when merging since the last erase, and only if its batch
        // was recorded under that same erase. In the other scopes no row is marked replaceable.
        merged.replaceable = scope == Scope::SinceErase && row.ofRunningRead;
        stored.append(merged);
    }
    const QList<DayMerge::Row> fresh = bufferRows();
    // The outcome names stored rows to delete by their ids, and records to insert by their
    // positions in `fresh`.
    const DayMerge::Outcome outcome = DayMerge(match, dayStart(day)).merge(stored, fresh);
    if (!outcome.replaced.isEmpty())
        qInfo() << "Measures of" << DateTexts::dayText(day) << ":" << outcome.replaced.size()
                << "stored row(s) give way to the sign's slots";
    if (!deleteRows(outcome.replaced))
        return false;
    // insertRecords offers the records in bufferRows' order.
    const QSet<int> wanted(outcome.added.cbegin(), outcome.added.cend());
    auto keep = [&wanted](int position) { return wanted.contains(position); };
    // -1 is the mark insertRecords needs to recognise its first insertion.
    qint64 first = -1;
    qint64 last = -1;
    if (!insertRecords(keep, insertedIn, insertedOut, &first, &last))
        return false;
    // When all records were stored already, first is still -1, and the merge succeeds without an
    // empty batch. Otherwise the range is what lets loadStoredKeys find these rows by day and
    // period from now on.
    return first < 0 || m_batches.insert(day, first, last, period.erase);
}

bool MeasureDao::rowsSinceErase(QMap<QDate, QList<MemoryEmptied::StoredVehicle>> *rows)
{
    rows->clear();
    QMap<QDate, int> days;
    SignEraseDao::Period period;
    QList<RecordingLayoutDao::Span> spans;
    // daysSinceErase runs first because it creates the erase table that periodAt then reads.
    if (!daysSinceErase(&days) || !m_erases.periodAt(QDateTime(), &period))
        return false;
    if (!days.isEmpty() && !RecordingLayoutDao(m_database).spans(&spans))
        return false;
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        QHash<quint64, int> counts;
        QList<StoredRow> stored;
        // Loaded for one period rather than all, so vehicles from before the last erase stay out
        // even when they share the day.
        if (!loadStoredKeys(it.key(), Match::Vehicles, period, false, &counts, &stored))
            return false;
        QList<MemoryEmptied::StoredVehicle> &dayRows = (*rows)[it.key()];
        for (const StoredRow &row : qAsConst(stored)) {
            // Tells whether the layout this row was stored under keeps the time of each vehicle,
            // so the caller knows how closely the time can be compared.
            const bool exact = RecordingLayoutDao::keepsVehicleTimes(RecordingLayoutDao::layoutOfRow(spans, row.id));
            dayRows.append({{row.time, row.speed, row.direction}, exact});
        }
    }
    return true;
}

// Adds the records that the day does not hold yet and returns how many that were. 0 means that
// nothing was missing, -1 that the merge failed, unlike store(), which gives 0 when no transaction
// could begin.
int MeasureDao::mergeDay(const QDate &day, Match match, Scope scope, const QDateTime &capture)
{
    m_lastInserted = 0;
    if (!day.isValid()) {
        qDebug() << "Invalid date - cannot store measure";
        return -1;
    }
    // Without this check an invalid time would not fail further on: periodHoldingMost would take
    // it as a request to compare with all periods.
    if ((scope == Scope::AtCapture || scope == Scope::AtOrAfterCapture) && !capture.isValid()) {
        qCritical() << "No capture time - cannot store measure of" << DateTexts::dayText(day);
        return -1;
    }
    int n = m_in.size();
    int m = m_out.size();
    if (m_olderRecords) {
        // The older rows hold both directions in one list, so those going out are counted and the
        // rest taken as going in. Both numbers serve the log only.
        m = int(std::count_if(m_olderRows.cbegin(), m_olderRows.cend(),
                              [](const DayMerge::Row &row) { return row.direction == 1; }));
        n = int(m_olderRows.size()) - m;
    }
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
    // The rows this merge adds are of the buffers' layout.
    const bool noted = m_layout.isEmpty() || RecordingLayoutDao(m_database).note(m_layout);
    // The order of the tests matters: the layout is noted, then the day merged, and the commit is
    // reached only when both succeeded.
    if (!noted || !runMerge(day, match, scope, capture, &insertedIn, &insertedOut) || !transaction.commit()) {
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

// Records that the sign's memory was emptied. The last row id is read in the same transaction that
// stores the erase, so no row can slip in between the two and end up on the wrong side of the
// boundary.
bool MeasureDao::markSignErased(const QDateTime &erasedAt)
{
    DaoTransaction transaction(m_database);
    if (!transaction.isActive()) {
        qCritical() << "Database : transaction failed with error :" << m_database->lastError().databaseText()
                    << m_database->lastError().nativeErrorCode();
        return false;
    }
    m_erases.createTable();
    qint64 last = -1;
    if (!m_erases.lastMeasureId(&last) || !m_erases.insert(last, erasedAt) || !transaction.commit()) {
        transaction.rollback();
        qCritical() << "Database : the erase of the sign is not recorded [Failed]";
        return false;
    }
    return true;
}

// Counts the vehicles stored in the running period by day. Returns false, with `days` empty, when
// a query fails.
bool MeasureDao::daysSinceErase(QMap<QDate, int> *days)
{
    days->clear();
    m_erases.createTable();
    SignEraseDao::Period period;
    if (!m_erases.periodAt(QDateTime(), &period))
        return false;
    m_batches.createTable();
    const qint64 firstRecorded = m_batches.firstRecordedId();
    if (firstRecorded == 0)
        return false;
    // The rows of this period's day buffers by the day of their buffer (a file captured
    // before an erase and imported since belongs to its own period), and the rows stored
    // before ranges were kept by their local day.
    QSqlQuery query(*m_database);
    // The two halves count different rows: the first those inside batches, under the batch's day;
    // the second those with ids below the first batch, under their local date. Dates of 0 are left
    // out because they belong to units rows.
    query.prepare(QStringLiteral(
        "SELECT b.mb_day, COUNT(m.meas_id) FROM measure_batch b CROSS JOIN measure m "
        "ON m.meas_id BETWEEN b.mb_first AND b.mb_last WHERE m.meas_date > 0 AND (b.mb_erase = :erase "
        "OR (b.mb_erase IS NULL AND b.mb_first > :after)) GROUP BY b.mb_day UNION ALL "
        "SELECT date(meas_date, 'unixepoch', 'localtime'), COUNT(*) FROM measure WHERE meas_date > 0 "
        "AND meas_id > :after AND meas_id < :older GROUP BY 1"));
    query.bindValue(QStringLiteral(":erase"), period.erase);
    query.bindValue(QStringLiteral(":after"), period.after);
    query.bindValue(QStringLiteral(":older"), firstRecorded < 0 ? std::numeric_limits<qint64>::max() : firstRecorded);
    if (!query.exec()) {
        DaoSupport::logQueryFailure(query.lastQuery(), query);
        return false;
    }
    while (query.next()) {
        const QDate day = QDate::fromString(query.value(0).toString(), Qt::ISODate);
        // UNION ALL can give a day twice, once from each half, so the counts are added: 40 batched
        // and 10 older rows make 50. Text that is no date is skipped.
        if (day.isValid() && query.value(1).toInt() > 0)
            (*days)[day] += query.value(1).toInt();
    }
    return true;
}

bool MeasureDao::loadDays(const QList<QDate> &days)
{
    // Emptied before the query runs, so a failed load leaves empty buffers and not the previous
    // days' vehicles.
    m_in.clear();
    m_out.clear();
    QString statement = QStringLiteral("SELECT * FROM measure");
    bool first = true;
    for (const QDate &day : days) {
        if (!day.isValid())
            continue;
        // The first valid day opens the list and later ones add to it, giving WHERE DATE(...) IN
        // ('day1','day2'). With no valid day there is no WHERE at all, and the whole table is
        // loaded.
        statement += first ? QStringLiteral(" WHERE DATE(meas_date, 'unixepoch') IN ('%1'").arg(DateTexts::dayText(day))
                           : QStringLiteral(",") + QStringLiteral("'%1'").arg(DateTexts::dayText(day));
        first = false;
    }
    // Closes the list only if a day opened it.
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
        // The conversion fails on date-time text, which tells the two kinds of rows apart without
        // asking for m_textDates; one table may hold both.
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
    // Without 'localtime' DATE gives the UTC day, the same expression loadDays filters by, so the
    // days listed here can be passed to it. A units row of date 0 appears as 1970-01-01.
    const QString statement = QStringLiteral(
        "SELECT DATE(meas_date,'unixepoch') AS global_date FROM measure GROUP BY DATE(meas_date,'unixepoch') ORDER BY "
        "global_date ASC;");
    qDebug() << "Query=[" << statement << "]";
    QList<QDate> days;
    QSqlQuery query(*m_database);
    // A failed query gives an empty list, as an empty table does.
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
    // END TRANSACTION commits in SQLite. BEGIN does not nest there, so a second one before the end
    // fails and returns false.
    return runReported(begin ? QStringLiteral("BEGIN TRANSACTION") : QStringLiteral("END TRANSACTION"),
                       "Database : transaction failed with error :");
}

bool MeasureDao::setSynchronous(bool on)
{
    // OFF stops SQLite from waiting for the disk, which speeds up large stores, but a power cut
    // can then damage the database file. SQLite rejects the change inside a transaction, so it has
    // to come before transaction(true).
    return runReported(on ? QStringLiteral("PRAGMA synchronous = ON") : QStringLiteral("PRAGMA synchronous = OFF"),
                       "Database : Synchronous mode failed with error :");
}
