/*
 * Stores and fetches calendar days through SQL on a borrowed connection. Writes bind their values
 * to placeholders, and the three remove methods share one helper that differs only in its
 * condition. Loading builds its query text from whichever filters are given and returns newly
 * allocated records keyed by day id. Failures are logged and reported through the return value.
 */
#include "daydao.h"

#include "daosupport.h"
#include "datetexts.h"
#include "tableschema.h"

#include <QDebug>
#include <QSqlQuery>
#include <QSqlRecord>

// Only the pointer is kept, so the connection object must outlive this one.
DayDao::DayDao(QSqlDatabase *database)
    : m_database(database)
{
    qDebug() << "DayDao class instanciated";
}

void DayDao::createTable()
{
    if (createTableIfMissing(m_database, Schemas::days()) == CreateResult::Created)
        qDebug() << "Days table created";
}

// Returns the id the database assigned, or -1 on failure. The id inside the record is neither
// stored nor changed, so a caller that needs it must take the return value.
int DayDao::insert(const DayRec &record)
{
    const QString statement = QStringLiteral("INSERT INTO days(") + " day_date" + ",calendar_cal_id"
                              + ",slots_slt_id" + ") VALUES (" + " :day_date" + ",:calendar_cal_id"
                              + ",:slots_slt_id" + ")";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(":day_date", DateTexts::dayText(record.getDate()));
    query.bindValue(":calendar_cal_id", record.getCalendarId());
    query.bindValue(":slots_slt_id", record.getSlotId());
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return -1;
    }
    const int id = query.lastInsertId().toInt();
    qDebug() << "New day inserted" << id;
    return id;
}

// Rewrites all three columns of the row with the record's id. An id that matches no row still
// gives true, since only a failed statement counts as an error.
bool DayDao::update(const DayRec &record)
{
    const QString statement = QStringLiteral("UPDATE days SET ") + " day_date=:day_date"
                              + ",slots_slt_id=:slots_slt_id" + ",calendar_cal_id=:calendar_cal_id"
                              + " WHERE day_id=:day_id";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(":day_date", DateTexts::dayText(record.getDate()));
    query.bindValue(":slots_slt_id", record.getSlotId());
    query.bindValue(":calendar_cal_id", record.getCalendarId());
    query.bindValue(":day_id", record.getId());
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    qDebug() << "Day record" << record.getId() << "updated";
    return true;
}

// The condition is joined to the statement as text and must contain the placeholder, so pass only
// fixed text there; the value itself is bound. The line argument is the start of the log message.
bool DayDao::removeWhere(const QString &condition, const QString &placeholder, int value, const char *line)
{
    if (!DaoSupport::runWithId(m_database, " DELETE FROM days" + condition, placeholder, value))
        return false;
    qDebug() << line << value << "removed";
    return true;
}

bool DayDao::remove(int dayId)
{
    return removeWhere(" WHERE day_id=:day_id", ":day_id", dayId, "Day record");
}

bool DayDao::removeByCalendar(int calendarId)
{
    return removeWhere(" WHERE calendar_cal_id=:calendar_cal_id", ":calendar_cal_id", calendarId,
                       "Day record(s) associated with cal_id");
}

bool DayDao::removeBySlot(int slotId)
{
    return removeWhere(" WHERE slots_slt_id=:slots_slt_id", ":slots_slt_id", slotId,
                       "Day record(s) associated with slot_id");
}

QMap<int, DayRec *> DayDao::load(int calendarId, const QDate &first, const QDate &last)
{
    // Only the program's own ids and dates go into the text.
    QString statement = "SELECT * FROM days ";
    // Ids start at 1 for this filter; 0 or less means no calendar condition.
    if (calendarId > 0)
        statement += QString(" WHERE calendar_cal_id=%1 ").arg(calendarId);
    auto addBound = [&statement](const QDate &date, const char *pattern) {
        if (!date.isValid())
            return;
        // The first condition needs WHERE and later ones AND. For calendar 3 from 2024-01-01 with
        // no last date, the text has WHERE calendar_cal_id=3 AND day_date >= '2024-01-01'; with
        // calendar 0 the date bound itself brings the WHERE.
        statement += statement.contains("WHERE") ? " AND " : " WHERE ";
        statement += QString(QLatin1String(pattern)).arg(DateTexts::dayText(date));
    };
    // The day format is year first and zero-padded, so even a plain text comparison follows date
    // order.
    addBound(first, " day_date >= '%1' ");
    addBound(last, " day_date <= '%1' ");

    QMap<int, DayRec *> result;
    QSqlQuery query(*m_database);
    if (!query.exec(statement)) {
        DaoSupport::logLoadFailure("Database : Days loading failed with error :", query);
        // An empty map is also what a query without matches returns; only the log tells the two
        // apart.
        return result;
    }
    const QSqlRecord columns = query.record();
    // SELECT * fixes no column order, so positions are looked up by name, once before the loop.
    const int idColumn = columns.indexOf("day_id");
    const int dateColumn = columns.indexOf("day_date");
    const int calendarColumn = columns.indexOf("calendar_cal_id");
    const int slotColumn = columns.indexOf("slots_slt_id");
    while (query.next()) {
        const int id = query.value(idColumn).toInt();
        auto *day = new DayRec(id, QDate::fromString(query.value(dateColumn).toString(), Qt::ISODate));
        day->setCalendarId(query.value(calendarColumn).toInt());
        day->setSlotId(query.value(slotColumn).toInt());
        // Frees an earlier record under the same id before insert overwrites its pointer, which
        // would otherwise leak; deleting null does nothing.
        delete result.value(id, nullptr);
        result.insert(id, day);
    }
    return result;
}
