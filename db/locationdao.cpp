/*
 * Stores measuring sites as rows of the table "location" and turns rows back into LocRec values.
 * Both single-record loads run through one shared query method, and insert and update share one
 * binding method, so a new column has to go into the SQL texts, the binding and the row reading
 * together. Row id and uuid come into being on insert; the record passed in is const and does not
 * receive them. A missing row shows as a record with id -1, and update uses that sign to refuse
 * unknown ids.
 */
#include "locationdao.h"

#include "daosupport.h"
#include "datetexts.h"
#include "tableschema.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

LocationDao::LocationDao(QSqlDatabase *database)
    : m_database(database)
{
    qDebug() << "LocationDao class instanciated";
}

void LocationDao::createTable()
{
    // An existing table ends the call before the driver is looked at, so the warning below appears
    // only where the table is missing.
    if (DaoSupport::hasTable(m_database, "location"))
        return;
    if (!DaoSupport::isSqlite(m_database)) {
        qWarning() << "Mysql driver for location table not implemented - [Skipped]";
        return;
    }
    if (createTableIfMissing(m_database, Schemas::location()) == CreateResult::Created)
        qInfo() << "'location' table created";
}

// Binds the eleven placeholders that insert() and update() have in common. The query must already
// be prepared with these names; uuid, dates and row id are left to the caller because the two
// statements differ there.
void LocationDao::bindFields(QSqlQuery &query, const LocRec &record)
{
    query.bindValue(":loc_name", DaoSupport::notNullText(record.getName()));
    query.bindValue(":loc_incoming", record.getIncoming());
    query.bindValue(":loc_outgoing", record.getOutgoing());
    // The unsigned values go to the database as int; loadWhere() reads them with toInt() and casts
    // them back to quint32.
    query.bindValue(":loc_distance", int(record.getDistance()));
    query.bindValue(":loc_way_type", int(record.getWayType()));
    query.bindValue(":loc_speed", int(record.getSpeed()));
    query.bindValue(":loc_addr_1", record.getAddress1());
    query.bindValue(":loc_addr_2", record.getAddress2());
    query.bindValue(":loc_city", record.getCity());
    query.bindValue(":loc_latitude", record.getLatitude());
    query.bindValue(":loc_longitude", record.getLongitude());
}

// Returns the id of the new row, or -1 when the statement fails.
int LocationDao::insert(const LocRec &record)
{
    // Taken once, so that date_created and last_updated of a new row are equal.
    const QString now = DaoSupport::isoNow();
    const QString statement =
        "INSERT INTO location(loc_name, loc_uuid, loc_incoming, loc_outgoing, loc_distance, loc_way_type, "
        "loc_speed, loc_addr_1, loc_addr_2, loc_city, loc_latitude, loc_longitude, date_created, last_updated) "
        "VALUES (:loc_name, :loc_uuid, :loc_incoming, :loc_outgoing, :loc_distance, :loc_way_type, :loc_speed, "
        ":loc_addr_1, :loc_addr_2, :loc_city, :loc_latitude, :loc_longitude, :date_created, :last_updated)";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    bindFields(query, record);
    // The row gets a fresh uuid whatever record.getUuid() holds. The text has QUuid's braces, and
    // loadByUuid() has to be given that same form.
    query.bindValue(":loc_uuid", QUuid::createUuid().toString());
    query.bindValue(":date_created", now);
    query.bindValue(":last_updated", now);
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return -1;
    }
    qInfo() << "New location inserted" << record.getName();
    return query.lastInsertId().toInt();
}

bool LocationDao::remove(int locationId)
{
    if (!DaoSupport::runWithId(m_database, "DELETE FROM location WHERE loc_id=:loc_id", ":loc_id", locationId))
        return false;
    qInfo() << "Localization" << locationId << "removed. [Ok]";
    return true;
}

// Loads the first row that meets the condition. The condition becomes part of the SQL text, so
// both callers pass fixed text and hand the changing part over as a bound value.
LocRec LocationDao::loadWhere(const QString &condition, const QString &placeholder, const QVariant &value)
{
    QSqlQuery query(*m_database);
    query.prepare("SELECT * FROM location WHERE " + condition);
    query.bindValue(placeholder, value);
    // A failed query is logged and an absent row is not, yet both return id -1.
    if (!query.exec()) {
        qWarning() << "Database : Location loading failed with error :" << query.lastError().databaseText()
                   << query.lastError().nativeErrorCode();
        return LocRec(-1);
    }
    // A query stands before its first row after exec(), so next() is needed before any value can
    // be read.
    if (!query.next())
        return LocRec(-1);
    LocRec result(query.value("loc_id").toInt());
    result.setName(query.value("loc_name").toString());
    result.setUuid(query.value("loc_uuid").toString());
    result.setIncoming(query.value("loc_incoming").toString());
    result.setOutgoing(query.value("loc_outgoing").toString());
    result.setDistance(quint32(query.value("loc_distance").toInt()));
    result.setWayType(quint32(query.value("loc_way_type").toInt()));
    result.setSpeed(quint32(query.value("loc_speed").toInt()));
    result.setAddress1(query.value("loc_addr_1").toString());
    result.setAddress2(query.value("loc_addr_2").toString());
    result.setCity(query.value("loc_city").toString());
    result.setLatitude(query.value("loc_latitude").toDouble());
    result.setLongitude(query.value("loc_longitude").toDouble());
    result.setCreated(DateTexts::fromText(query.value("date_created").toString()));
    result.setUpdated(DateTexts::fromText(query.value("last_updated").toString()));
    return result;
}

LocRec LocationDao::load(int locationId)
{
    return loadWhere("loc_id=:loc_id", ":loc_id", locationId);
}

LocRec LocationDao::loadByUuid(const QString &uuid)
{
    return loadWhere("loc_uuid=:loc_uuid", ":loc_uuid", uuid);
}

// Writes the editable columns of the row with the record's id; loc_uuid and date_created keep
// their stored values.
bool LocationDao::update(const LocRec &record)
{
    // An UPDATE that matches no row still counts as executed, so this load is what makes an
    // unknown id return false.
    const LocRec stored = load(record.getId());
    if (stored.getId() < 0) {
        qWarning() << "No location associated with id" << record.getId() << "[Abort]";
        return false;
    }
    const QString statement =
        "UPDATE location SET loc_name=:loc_name, loc_incoming=:loc_incoming, loc_outgoing=:loc_outgoing, "
        "loc_distance=:loc_distance, loc_way_type=:loc_way_type, loc_speed=:loc_speed, loc_addr_1=:loc_addr_1, "
        "loc_addr_2=:loc_addr_2, loc_city=:loc_city, loc_latitude=:loc_latitude, loc_longitude=:loc_longitude, "
        "last_updated=:last_updated WHERE loc_id=:loc_id";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    bindFields(query, record);
    query.bindValue(":last_updated", DaoSupport::isoNow());
    query.bindValue(":loc_id", stored.getId());
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    qDebug() << "Location record" << stored.getId() << "updated";
    return true;
}

// Gives the names keyed and sorted by row id. The map is empty both for an empty table and after a
// failed query.
QMap<int, QString> LocationDao::loadNames()
{
    QMap<int, QString> result;
    QSqlQuery query(*m_database);
    if (!query.exec("SELECT loc_id, loc_name FROM location ")) {
        DaoSupport::logLoadFailure("Database : Locations loading failed with error :", query);
        return result;
    }
    while (query.next())
        result.insert(query.value(0).toInt(), query.value(1).toString());
    return result;
}

// Compares the names alone. Equal names give an empty list; "A" and "B" give the three entries
// "A", "vs", "B".
QStringList LocationDao::compare(const LocRec &first, const LocRec &second)
{
    if (first.getName() == second.getName())
        return {};
    return {first.getName(), "vs", second.getName()};
}
