/*
 * Keeps time slots in the table "slots", where each row has a name, a colour and a fixed number of
 * start and end columns. An import takes two steps: a JSON file is read into records keyed by
 * their position, and these are then inserted in one transaction that gives back the same keys
 * with the new row ids. Maps returned here own nothing: the caller deletes the records in them.
 * Unused range columns hold 0 and 0, which reading skips again.
 */
#include "slotdao.h"

#include "daosupport.h"
#include "daotransaction.h"
#include "tableschema.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSqlQuery>

SlotDao::SlotDao(QSqlDatabase *database)
    : m_database(database)
{
    qDebug() << "SlotDao class instanciated";
}

void SlotDao::createTable()
{
    if (createTableIfMissing(m_database, Schemas::slotTable()) == CreateResult::Created)
        qDebug() << "Slots table created";
}

// Tells whether some row of "days" refers to the slot. A failed query is logged and leaves the
// count at 0, so the answer is then false.
bool SlotDao::isUsed(int slotId)
{
    QSqlQuery query(*m_database);
    int count = 0;
    if (query.exec(QString("SELECT COUNT(*) AS total FROM days WHERE slots_slt_id=%1").arg(slotId))) {
        if (query.next())
            count = query.value("total").toInt();
    } else {
        DaoSupport::logLoadFailure("Database : Slots checking failed with error :", query);
    }
    qDebug() << "Nb days used by this slot" << count;
    return count > 0;
}

// Does not ask isUsed(); a caller that wants to keep slots still in use has to do so first.
bool SlotDao::remove(int slotId)
{
    if (!DaoSupport::runWithId(m_database, QStringLiteral(" DELETE FROM slots") + " WHERE slt_id=:slt_id", ":slt_id",
                               slotId))
        return false;
    qDebug() << "Slot record" << slotId << "removed";
    return true;
}

// Adds ranges to the record given, so both callers pass a newly built one.
void SlotDao::readRow(const QSqlQuery &query, SlotRec &record)
{
    record.setId(query.value("slt_id").toInt());
    record.setName(query.value("slt_name").toString());
    record.setColor(query.value("slt_color").toString());
    for (int n = 1; n <= storedRanges; ++n) {
        const int start = query.value(QString("slt_start_%1").arg(n)).toInt();
        const int end = query.value(QString("slt_end_%1").arg(n)).toInt();
        // Drops the 0/0 pairs that bindRanges() writes for unused places, as well as any pair
        // whose end is not after its start.
        if (start < end)
            record.addTimeRange(start, end);
    }
}

// No row and a failed query both return the record with id 0; jsonValid is set to true only once a
// row has been read.
SlotRec SlotDao::load(int slotId)
{
    SlotRec result(0, QString());
    QSqlQuery query(*m_database);
    if (!query.exec(QString("SELECT * FROM slots WHERE slt_id=%1").arg(slotId))) {
        DaoSupport::logLoadFailure("Database : Slots loading failed with error :", query);
        return result;
    }
    if (!query.next())
        return result;
    readRow(query, result);
    result.jsonValid = true;
    return result;
}

// Runs a complete SELECT on "slots" and builds one heap record per row, keyed by row id. The
// statement must deliver all columns that readRow() asks for.
SlotDao::SlotMap SlotDao::loadMany(const QString &statement)
{
    SlotMap result;
    QSqlQuery query(*m_database);
    if (!query.exec(statement)) {
        DaoSupport::logLoadFailure("Database : Slots loading failed with error :", query);
        return result;
    }
    while (query.next()) {
        auto *slot = new SlotRec(0, QString());
        readRow(query, *slot);
        // Frees a record already held under this id before its pointer is replaced.
        delete result.value(slot->getId(), nullptr);
        result.insert(slot->getId(), slot);
    }
    return result;
}

SlotDao::SlotMap SlotDao::loadAll()
{
    return loadMany("SELECT * FROM slots");
}

SlotDao::SlotMap SlotDao::loadByCalendar(int calendarId)
{
    // With IN, a slot used on several days of the calendar still comes back once, which a join
    // would not ensure. The arg() call applies to the second string, where the %1 stands.
    return loadMany(QString("SELECT * FROM slots WHERE slt_id IN ")
                    + QString("(SELECT slots_slt_id FROM days WHERE calendar_cal_id=%1)").arg(calendarId));
}

// Fills every range placeholder of a query prepared by insert() or update(). With a single range 8
// to 12, the first pair gets 8 and 12 and the others 0 and 0; ranges beyond storedRanges are not
// written.
void SlotDao::bindRanges(QSqlQuery &query, const SlotRec &record)
{
    const SlotRec::TimeRanges ranges = record.getTimeRanges();
    // Positions count from 0 and the columns from 1, hence the +1 below.
    for (int position = 0; position < storedRanges; ++position) {
        const QPair<int, int> range = ranges.value(position, qMakePair(0, 0));
        query.bindValue(QString(":slt_start_%1").arg(position + 1), range.first);
        query.bindValue(QString(":slt_end_%1").arg(position + 1), range.second);
    }
}

// Returns the new row id, or -1 on failure; the id in the record is ignored.
int SlotDao::insert(const SlotRec &record)
{
    QString statement = QStringLiteral("INSERT INTO slots(") + " slt_name" + ",slt_color";
    // For n = 1 this adds ",slt_start_1, slt_end_1". The second loop must run over the same
    // numbers in the same order, because columns and values are matched by position.
    for (int n = 1; n <= storedRanges; ++n)
        statement += QString(",slt_start_%1, slt_end_%2").arg(n).arg(n);
    statement += QStringLiteral(") VALUES (") + " :slt_name" + ",:slt_color";
    for (int n = 1; n <= storedRanges; ++n)
        statement += QString(",:slt_start_%1, :slt_end_%2").arg(n).arg(n);
    statement += ")";

    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(":slt_name", DaoSupport::notNullText(record.getName()));
    query.bindValue(":slt_color", DaoSupport::notNullText(record.getColor()));
    bindRanges(query, record);
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return -1;
    }
    const int id = query.lastInsertId().toInt();
    qDebug() << "New slot inserted" << id;
    return id;
}

bool SlotDao::update(const SlotRec &record)
{
    // The four range pairs are spelled out here while bindRanges() counts to storedRanges, so a
    // change of that constant needs a change of this text.
    const QString statement = QStringLiteral("UPDATE slots SET ") + " slt_name=:slt_name" + ",slt_color=:slt_color"
                              + ",slt_start_1=:slt_start_1" + ",slt_end_1=:slt_end_1" + ",slt_start_2=:slt_start_2"
                              + ",slt_end_2=:slt_end_2" + ",slt_start_3=:slt_start_3" + ",slt_end_3=:slt_end_3"
                              + ",slt_start_4=:slt_start_4" + ",slt_end_4=:slt_end_4" + " WHERE slt_id=:slt_id";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(":slt_name", DaoSupport::notNullText(record.getName()));
    query.bindValue(":slt_color", DaoSupport::notNullText(record.getColor()));
    bindRanges(query, record);
    query.bindValue(":slt_id", record.getId());
    // True means that the statement ran; an id without a row also ends that way, as there is no
    // load beforehand.
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    qDebug() << "Slot record" << record.getId() << "updated";
    return true;
}

// Inserts all the slots or none. The result has the keys of the input but records with the new row
// ids: if keys 0 and 1 are stored as rows 17 and 18, it maps 0 to slot 17 and 1 to slot 18. The
// input records are only read and stay with the caller, and no pointer in the map may be null.
SlotDao::SlotMap SlotDao::insertTranslated(const SlotMap &imported)
{
    SlotMap result;
    if (imported.isEmpty()) {
        qWarning() << "Cannot insert slots with empty table ?";
        return result;
    }
    DaoTransaction transaction(m_database);
    // If the transaction did not start, the loop is skipped and the result is empty.
    bool stored = transaction.isActive();
    for (auto it = imported.cbegin(); stored && it != imported.cend(); ++it) {
        const SlotRec &slot = *it.value();
        const int newId = insert(slot);
        if (newId == -1) {
            qCritical() << "Error while inserting new slot" << it.key() << "[Abort]";
            stored = false;
            break;
        }
        auto *translated = new SlotRec(newId, slot.getName());
        translated->setColor(slot.getColor());
        translated->setTimeRanges(slot.getTimeRanges());
        translated->jsonValid = slot.jsonValid;
        result.insert(it.key(), translated);
        qDebug() << "slot id conversion. Initial=" << it.key() << "translated=" << newId << "(name="
                 << slot.getName() << ")";
    }
    // The new ids count only after the commit, so a failed commit is handled like a failed insert.
    if (stored)
        stored = transaction.commit();
    if (!stored) {
        transaction.rollback();
        // The map holds bare pointers, so the records must be deleted before clear() forgets them.
        qDeleteAll(result);
        result.clear();
    }
    return result;
}

// Reads the array "slots" of a JSON file into records without touching the database. Failures are
// logged and give an empty map, the same as an empty array does.
SlotDao::SlotMap SlotDao::importFile(const QString &path)
{
    qInfo() << "Importing slot from" << path;
    SlotMap result;
    QFile file(path);
    const QString fileName = QFileInfo(path).fileName();
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        qWarning() << "Importing slots :" << file.errorString() << fileName << "[Abort]";
    } else {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        const QJsonObject top = document.object();
        if (document.isNull()) {
            qWarning() << "Importing slots :" << error.errorString() << fileName << "[Abort]";
        } else if (!top.contains("slots")) {
            qWarning() << "Importing slots : malformed file '" << "slots" << "' missing. [Abort]";
        } else {
            if (top.value("slots").isArray()) {
                const QJsonArray array = top.value("slots").toArray();
                for (int position = 0; position < array.size(); ++position) {
                    // Id 0 is a placeholder; the row id comes from insertTranslated().
                    auto *slot = new SlotRec(0, QString());
                    // An element that is no object reaches read() as an empty object, so it still
                    // takes up its position.
                    slot->read(array.at(position).toObject());
                    // The key is the place in the array, starting at 0, and insertTranslated()
                    // keeps it.
                    result.insert(position, slot);
                }
            }
            qDebug() << "Importing slots from " << fileName << "[Ok]";
        }
        file.close();
    }
    qInfo() << result.size() << "slots loaded from" << path;
    return result;
}
