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
#include <QJsonDocument>
#include <QSaveFile>
#include <QSqlQuery>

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
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    qDebug() << "Calendar record" << record.getId() << "updated";
    return true;
}

bool CalDao::remove(int calendarId)
{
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
    return QDate(windowStart().year() + 1, 12, 31);
}

int CalDao::calendarStatus(const CalRec *record)
{
    if (!record) {
        qWarning() << "Calendar status : Invalid CalRec object - Expired by default";
        return Expired;
    }
    const CalRec::Days days = record->getDays();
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
        const QMap<int, DayRec *> days = dayDao.load(calendar->getId(), first, last);
        calendar->setDays(days);
        calendar->setStatus(calendarStatus(calendar));
        calendar->clearDays();
        qDeleteAll(days);
        calendar->jsonValid = true;
        delete result.value(calendar->getId(), nullptr);
        result.insert(calendar->getId(), calendar);
    }
    return result;
}

CalRec CalDao::load(int calendarId)
{
    DayDao dayDao(m_database);
    SlotDao slotDao(m_database);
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
    result.setDays(dayDao.load(result.getId(), first, last));
    result.setSlots(slotDao.loadByCalendar(result.getId()));
    result.setStatus(calendarStatus(&result));
    result.jsonValid = true;
    return result;
}

CalRec CalDao::parseCalendar(const QByteArray &bytes, const QString &fileName)
{
    CalRec result(0, QString());
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isNull()) {
        qWarning() << "Importing calendar : An error occurred while loading" << fileName << "[Abort]";
        return result;
    }
    result.read(document.object());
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
    if (!calendar.jsonValid) {
        qWarning() << "Calendar id=" << calendarId << "not valid ?";
        return false;
    }
    QJsonObject object;
    calendar.write(object);
    calendar.destroyDaysAndSlots();

    // Written beside the target and renamed into place: a failed write keeps the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical() << "Cannot open file" << path;
        return false;
    }
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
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
        if (!translation.isEmpty()) {
            known = translation.contains(slotId);
            slotId = known ? translation.value(slotId)->getId() : -1;
        }
        if (!known || slotId < 0) {
            qWarning() << "Day" << day->getDate() << "not associated with valid slots. [Ignored]";
            continue;
        }
        stored.setSlotId(slotId);
        if (dayDao.insert(stored) < 0)
            allStored = false;
    }
    return allStored;
}

int CalDao::importCalendar(const QString &path)
{
    CalRec calendar = importFile(path);
    if (!calendar.jsonValid) {
        calendar.destroyDaysAndSlots();
        return -1;
    }
    SlotDao slotDao(m_database);
    DayDao dayDao(m_database);
    SlotDao::SlotMap translation;
    DaoTransaction transaction(m_database);
    int newId = transaction.isActive() ? insert(calendar) : -1;
    bool ok = newId > 0;
    if (ok && calendar.dayCount() > 0) {
        translation = slotDao.insertTranslated(calendar.getSlots());
        ok = !translation.isEmpty();
    }
    if (ok) {
        calendar.setId(newId);
        ok = dayDao.removeByCalendar(newId) && importDays(calendar, translation);
    }
    ok = ok && transaction.commit();
    if (!ok) {
        transaction.rollback();
        qWarning() << "Importing calendar :" << QFileInfo(path).fileName() << "not stored. [Abort]";
        newId = -1;
    } else {
        qInfo() << "Calendar" << calendar.getName() << "imported as" << newId;
    }
    qDeleteAll(translation);
    calendar.destroyDaysAndSlots();
    return newId;
}
