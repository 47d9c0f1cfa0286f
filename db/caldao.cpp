/*
 * Stores calendars in the database, derives their status from the days around today, and moves
 * single calendars to and from JSON files. Loading reads only the days between windowStart() and
 * windowEnd(), and the status is computed from those days while they are attached to the record.
 * An export is a load written out as JSON. An import checks size, shape and day count before it
 * builds records, then writes the calendar row, the slots and the days in that order inside one
 * transaction, because the days need the new ids of both. Day and slot records are plain pointers
 * that have to be released explicitly.
 */
#include "caldao.h"

#include "clock.h"
#include "daosupport.h"
#include "daotransaction.h"
#include "datetexts.h"
#include "daydao.h"
#include "tableschema.h"
#include "savefile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSqlQuery>

#include <algorithm>
#include <iterator>
#include <limits>

CalDao::CalDao(QSqlDatabase *database)
    : m_database(database)
{
    qDebug() << "CalDao class instanciated";
}

void CalDao::createTable()
{
    if (createTableIfMissing(m_database, Schemas::calendar()) == CreateResult::Created)
        qDebug() << "Calendar table created";
}

// Name, type (always 0) and validity, shared by insert and update.
void CalDao::bindFields(QSqlQuery &query, const CalRec &record)
{
    query.bindValue(":cal_name", DaoSupport::notNullText(record.getName()));
    query.bindValue(":cal_type", 0);
    query.bindValue(":cal_validity_start", record.getValidityStart().toString(Qt::ISODate));
    query.bindValue(":cal_validity_end", record.getValidityEnd().toString(Qt::ISODate));
}

int CalDao::insert(const CalRec &record)
{
    // Taken once, so that a new row carries the same text in date_created and last_updated.
    const QString now = DaoSupport::isoNow();
    const QString statement = QStringLiteral("INSERT INTO calendar(") + " cal_name" + ",cal_type"
                              + ",cal_validity_start" + ",cal_validity_end" + ",date_created" + ",last_updated"
                              + ") VALUES (" + " :cal_name" + ",:cal_type" + ",:cal_validity_start"
                              + ",:cal_validity_end" + ",:date_created" + ",:last_updated" + ")";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    bindFields(query, record);
    query.bindValue(":date_created", now);
    query.bindValue(":last_updated", now);
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return -1;
    }
    const int id = query.lastInsertId().toInt();
    qDebug() << "New calendar inserted" << id;
    return id;
}

bool CalDao::update(const CalRec &record)
{
    const QString statement = QStringLiteral("UPDATE calendar SET ") + " cal_name=:cal_name" + ",cal_type=:cal_type"
                              + ",cal_validity_start=:cal_validity_start" + ",cal_validity_end=:cal_validity_end"
                              + ",last_updated=:last_updated" + " WHERE cal_id=:cal_id";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    bindFields(query, record);
    query.bindValue(":last_updated", DaoSupport::isoNow());
    query.bindValue(":cal_id", record.getId());
    // date_created is not in the statement and keeps its value. True means that the statement ran:
    // an id that matches no row gives true as well.
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    qDebug() << "Calendar record" << record.getId() << "updated";
    return true;
}

bool CalDao::remove(int calendarId)
{
    // The statement names the calendar table alone; rows for days or product links are not part of
    // it.
    if (!DaoSupport::runWithId(m_database, QStringLiteral(" DELETE FROM calendar") + " WHERE cal_id=:cal_id",
                               ":cal_id", calendarId))
        return false;
    qDebug() << "Calendar record" << calendarId << "removed";
    return true;
}

QDate CalDao::windowStart()
{
    return VyrClock::today().addDays(-1);
}

QDate CalDao::windowEnd()
{
    // The year is taken from yesterday, not today. On 1 January 2025 the window runs from 31
    // December 2024 to 31 December 2025; one day later it starts on 1 January 2025 and reaches 31
    // December 2026.
    return QDate(windowStart().year() + 1, 12, 31);
}

int CalDao::calendarStatus(const CalRec *record)
{
    if (!record) {
        qWarning() << "Calendar status : Invalid CalRec object - Expired by default";
        return Expired;
    }
    const CalRec::Days days = record->getDays();
    // The result depends on the days attached to the record, not on its validity dates, so the
    // days must be set before the call. No days at all means Expired, a day dated today means
    // Valid, and anything else counts as Future.
    if (days.isEmpty()) {
        qDebug() << "Calendar status : Expired";
        return Expired;
    }
    const QDate today = VyrClock::today();
    for (const DayRec *day : days) {
        if (day->getDate() == today) {
            qDebug() << "Calendar status : Valid";
            return Valid;
        }
    }
    qDebug() << "Calendar status : Future";
    return Future;
}

void CalDao::readRow(const QSqlQuery &query, CalRec &record)
{
    // The query must already stand on a row, so callers run next() first. The columns are fetched
    // by name, which keeps this independent of their order in SELECT *.
    record.setId(query.value("cal_id").toInt());
    record.setName(query.value("cal_name").toString());
    record.setValidityStart(DateTexts::fromText(query.value("cal_validity_start").toString()));
    record.setValidityEnd(DateTexts::fromText(query.value("cal_validity_end").toString()));
    record.setCreated(DateTexts::fromText(query.value("date_created").toString()));
    record.setUpdated(DateTexts::fromText(query.value("last_updated").toString()));
}

QMap<int, CalRec *> CalDao::loadAll()
{
    DayDao dayDao(m_database);
    const QDate first = windowStart();
    const QDate last = windowEnd();
    QMap<int, CalRec *> result;
    QSqlQuery query(*m_database);
    if (!query.exec("SELECT * FROM calendar")) {
        DaoSupport::logLoadFailure("Database : Cals loading failed with error :", query);
        return result;
    }
    while (query.next()) {
        auto *calendar = new CalRec(query.value("cal_id").toInt(), query.value("cal_name").toString());
        readRow(query, *calendar);
        // The days are needed only for the status. They are attached, evaluated and detached again
        // before qDeleteAll frees them through this local map; freeing them first would leave the
        // record pointing at deleted days.
        const QMap<int, DayRec *> days = dayDao.load(calendar->getId(), first, last);
        calendar->setDays(days);
        calendar->setStatus(calendarStatus(calendar));
        calendar->clearDays();
        qDeleteAll(days);
        calendar->jsonValid = true;
        // If an id came up twice, the insert below would overwrite the earlier pointer and leak
        // its record, so that one is deleted first. For a new id this deletes a null pointer,
        // which does nothing.
        delete result.value(calendar->getId(), nullptr);
        result.insert(calendar->getId(), calendar);
    }
    return result;
}

CalRec CalDao::load(int calendarId)
{
    DayDao dayDao(m_database);
    SlotDao slotDao(m_database);
    // Id 0 and an empty name form the result of a failed or empty query. jsonValid is set only
    // once the row, days and slots are in place, and exportFile() relies on it to tell the two
    // cases apart.
    CalRec result(0, QString());
    QSqlQuery query(*m_database);
    const bool ran = query.exec(QString("SELECT * FROM calendar WHERE cal_id=%1").arg(calendarId));
    const QDate first = windowStart();
    const QDate last = windowEnd();
    if (!ran) {
        DaoSupport::logLoadFailure("Database : Cals loading failed with error :", query);
        return result;
    }
    if (!query.next()) {
        qWarning() << "Cal Record not found" << calendarId;
        return result;
    }
    readRow(query, result);
    // The days must be attached before calendarStatus() runs, as it looks at nothing else.
    result.setDays(dayDao.load(result.getId(), first, last));
    result.setSlots(slotDao.loadByCalendar(result.getId()));
    result.setStatus(calendarStatus(&result));
    result.jsonValid = true;
    return result;
}

int CalDao::maximumFileDays(const QJsonObject &json)
{
    // What an export of this program can hold: the days of the calendar's validity, or of
    // the loading window when that is longer (a calendar edited after its creation year).
    const QDate start = QDate::fromString(json.value("start").toString(), DateTexts::dayFormat());
    const QDate end = QDate::fromString(json.value("end").toString(), DateTexts::dayFormat());
    // Both ends count, hence the + 1: 1 January to 31 December 2024 gives 366. Missing, unreadable
    // or reversed dates give 0, so the loading window alone then sets the limit.
    const qint64 validity = start.isValid() && end.isValid() && start <= end ? start.daysTo(end) + 1 : 0;
    const qint64 window = windowStart().daysTo(windowEnd()) + 1;
    // The comparison is done in 64 bits and capped before the cast, as the dates come from the
    // file and may lie further apart than an int can count.
    return int(qMin<qint64>(qMax(validity, window), std::numeric_limits<int>::max()));
}

CalRec CalDao::parseCalendar(const QByteArray &bytes, const QString &fileName)
{
    CalRec result(0, QString());
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isNull()) {
        qWarning() << "Importing calendar : An error occurred while loading" << fileName << "[Abort]";
        return result;
    }
    // A calendar file is one object with the keys of a calendar: an array, an empty object
    // or another program's object would make a nameless calendar of nothing.
    static const char *const calendarKeys[] = {"cal_id", "name", "start", "end", "created", "updated",
                                               "status", "days", "slots"};
    // object() yields an empty object when the document is an array, so the key test would fail
    // there too. One known key is enough, which lets files with some keys left out through.
    const QJsonObject json = document.object();
    const bool calendar = document.isObject()
                          && std::any_of(std::begin(calendarKeys), std::end(calendarKeys),
                                         [&json](const char *key) { return json.contains(QLatin1String(key)); });
    if (!calendar) {
        qWarning() << "Importing calendar : not a calendar object" << fileName << "[Abort]";
        return result;
    }
    // Each day and slot costs a record and a row: more than a calendar holds is refused
    // before any is read.
    const int days = json.value("days").toArray().size();
    const int slotCount = json.value("slots").toArray().size();
    const int maximumDays = maximumFileDays(json);
    if (days > maximumDays || slotCount > maximumDays) {
        qWarning() << "Importing calendar :" << fileName << "holds" << days << "days and" << slotCount
                   << "slots, more than the" << maximumDays << "days a calendar covers [Abort]";
        return result;
    }
    result.read(json);
    if (result.jsonValid)
        qDebug() << "Importing calendar from " << fileName << "[Ok]";
    else
        qWarning() << "Importing calendar : An error occurred while parsing" << fileName << "[Abort]";
    return result;
}

CalRec CalDao::importFile(const QString &path)
{
    qInfo() << "Loading calendar from" << path;
    QFile file(path);
    const QString fileName = QFileInfo(path).fileName();
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        qWarning() << "Importing calendar :" << file.errorString() << fileName << "[Abort]";
        return CalRec(0, QString());
    }
    // Checked before readAll(), so that an oversized file is never loaded into memory. A file of
    // exactly MaximumFileBytes still passes.
    if (file.size() > MaximumFileBytes) {
        qWarning() << "Importing calendar :" << fileName << "of" << file.size() << "bytes, larger than a calendar [Abort]";
        return CalRec(0, QString());
    }
    const QByteArray bytes = file.readAll();
    file.close();
    return parseCalendar(bytes, fileName);
}

bool CalDao::exportFile(int calendarId, const QString &path)
{
    if (calendarId <= 0) {
        qDebug() << "Calendar id" << calendarId << "not found";
        return false;
    }
    CalRec calendar = load(calendarId);
    // load() attaches days and slots only on the path that sets jsonValid, so nothing has to be
    // released on this return.
    if (!calendar.jsonValid) {
        qWarning() << "Calendar id=" << calendarId << "not valid ?";
        return false;
    }
    QJsonObject object;
    calendar.write(object);
    // The JSON object now holds all that is needed. Releasing the records here, before the file is
    // opened, covers each of the returns below.
    calendar.destroyDaysAndSlots();

    // Written beside the target and renamed into place: a failed write keeps the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical() << "Cannot open file" << path;
        return false;
    }
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // A short write skips the commit, and a QSaveFile that is destroyed without one discards its
    // temporary file.
    if (file.write(text) != text.size() || !commitSaveFile(file)) {
        qCritical() << "Cannot write file" << path << file.errorString();
        return false;
    }
    return true;
}

bool CalDao::importDays(const CalRec &record, const SlotDao::SlotMap &translation)
{
    DayDao dayDao(m_database);
    const int calendarId = record.getId();
    bool allStored = true;
    const CalRec::Days days = record.getDays();
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        const DayRec *day = it.value();
        // A day whose date did not read stays out; the rest of the calendar goes in.
        if (!day->getDate().isValid()) {
            qWarning() << "Day" << it.key() << "has no valid date. [Ignored]";
            continue;
        }
        DayRec stored(0, day->getDate());
        stored.setCalendarId(calendarId);
        int slotId = day->getSlotId();
        bool known = true;
        // The map leads from the slot id in the file to the stored slot. If it holds 4 with a new
        // id of 19, a day using slot 4 is stored with 19, and a day using an unmapped slot 7 is
        // skipped. With an empty map the ids are used unchanged and only negative ones are
        // skipped.
        if (!translation.isEmpty()) {
            known = translation.contains(slotId);
            slotId = known ? translation.value(slotId)->getId() : -1;
        }
        if (!known || slotId < 0) {
            qWarning() << "Day" << day->getDate() << "not associated with valid slots. [Ignored]";
            continue;
        }
        stored.setSlotId(slotId);
        // Skipped days above do not affect the result, but a failed insert does. The loop still
        // goes on to the remaining days, and importCalendar() rolls all of them back on false.
        if (dayDao.insert(stored) < 0)
            allStored = false;
    }
    return allStored;
}

int CalDao::importCalendar(const QString &path, ImportOutcome *outcome)
{
    // The default for every failure that sets no outcome of its own, such as a transaction that
    // did not start, a failed insert or a failed commit.
    ImportOutcome result = NotStored;
    CalRec calendar = importFile(path);
    if (!calendar.jsonValid) {
        calendar.destroyDaysAndSlots();
        if (outcome)
            *outcome = FormatCorrupted;
        return -1;
    }
    SlotDao slotDao(m_database);
    DayDao dayDao(m_database);
    SlotDao::SlotMap translation;
    const bool withDays = calendar.dayCount() > 0;
    DaoTransaction transaction(m_database);
    int newId = transaction.isActive() ? insert(calendar) : -1;
    bool ok = newId > 0;
    // A calendar without days skips this step, so slots in its file are not stored. With days, an
    // empty translation has to stop the import, as importDays() would otherwise take the file's
    // own slot ids for database ids.
    if (ok && withDays) {
        translation = slotDao.insertTranslated(calendar.getSlots());
        if (translation.isEmpty()) {
            result = NoSlotTranslation;
            ok = false;
        }
    }
    if (ok) {
        calendar.setId(newId);
        // The new id must be set first, because importDays() copies it into each day. Rows already
        // standing under that id are removed, so the calendar ends up with the file's days only.
        ok = dayDao.removeByCalendar(newId) && importDays(calendar, translation);
    }
    ok = ok && transaction.commit();
    if (!ok) {
        transaction.rollback();
        qWarning() << "Importing calendar :" << QFileInfo(path).fileName() << "not stored. [Abort]";
        // insert() may already have returned a positive id, but its row is gone after the
        // rollback, so the id must not reach the caller.
        newId = -1;
    } else {
        result = withDays ? Imported : ImportedEmpty;
        qInfo() << "Calendar" << calendar.getName() << "imported as" << newId;
    }
    // The translated slots are separate from the calendar's own records, so both sets are
    // released, on success and on failure alike.
    qDeleteAll(translation);
    calendar.destroyDaysAndSlots();
    if (outcome)
        *outcome = result;
    return newId;
}
