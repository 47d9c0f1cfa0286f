/*
 * Saves and loads link-monitoring records, with one table of counters driving both directions.
 * That table supplies the column name, the placeholder and the accessor pair of each counter, so a
 * further counter needs one more entry here besides its column and its accessors. Dates travel as
 * whole seconds, so milliseconds are lost on the way through the database.
 */
#include "mondao.h"

#include "daosupport.h"
#include "tableschema.h"

#include <QDebug>
#include <QSqlQuery>
#include <QStringList>

namespace {
// The counter columns and the record's getters and setters, in table order.
struct Counter
{
    // Also serves as the placeholder name once a colon is put in front.
    const char *column;
    int (MonRec::*get)() const;
    void (MonRec::*set)(int);
};
const Counter kCounters[] = {
    {"bytes_in", &MonRec::getBytesIn, &MonRec::setBytesIn},
    {"bytes_out", &MonRec::getBytesOut, &MonRec::setBytesOut},
    {"frames_in", &MonRec::getFramesIn, &MonRec::setFramesIn},
    {"frames_out", &MonRec::getFramesOut, &MonRec::setFramesOut},
    {"ack", &MonRec::getAck, &MonRec::setAck},
    {"nack", &MonRec::getNack, &MonRec::setNack},
    {"timeout", &MonRec::getTimeout, &MonRec::setTimeout},
    {"error", &MonRec::getError, &MonRec::setError},
    {"retry", &MonRec::getRetry, &MonRec::setRetry},
};

// A NULL column converts to 0 and so gives the start of 1970.
QDateTime fromSeconds(const QVariant &value)
{
    return QDateTime::fromSecsSinceEpoch(qint64(value.toUInt()));
}
} // namespace

MonDao::MonDao(QSqlDatabase *database)
    : m_database(database)
{
    qDebug() << "MonDao class instanciated";
}

void MonDao::createTable()
{
    if (createTableIfMissing(m_database, Schemas::monitoring()) == CreateResult::Created)
        qDebug() << "Monitoring table created";
}

// Returns the new row id, or -1 on failure; the record's own id is not used.
int MonDao::insert(const MonRec &record)
{
    QStringList columns{"product_prod_id"};
    for (const Counter &counter : kCounters)
        columns << counter.column;
    columns << "start_date" << "end_date" << "date_created";
    // The joined list is used twice: columns a and b give "(a, b) VALUES (:a, :b)". The first
    // colon comes from the literal and the others from the separator.
    const QString statement = "INSERT INTO monitoring(" + columns.join(", ") + ") VALUES (:"
                              + columns.join(", :") + ")";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(":product_prod_id", record.getProductId());
    for (const Counter &counter : kCounters)
        query.bindValue(QString(":") + counter.column, (record.*counter.get)());
    query.bindValue(":start_date", record.getStartDate().toSecsSinceEpoch());
    query.bindValue(":end_date", record.getEndDate().toSecsSinceEpoch());
    query.bindValue(":date_created", record.getCreated().toSecsSinceEpoch());
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return -1;
    }
    qDebug() << "New monitoring inserted";
    return query.lastInsertId().toInt();
}

// The records are allocated here and the map does not delete them, so the caller has to. A failed
// query gives an empty map.
QMap<int, MonRec *> MonDao::loadAll()
{
    QMap<int, MonRec *> result;
    QSqlQuery query(*m_database);
    if (!query.exec("SELECT * FROM monitoring")) {
        DaoSupport::logLoadFailure("Database : Monitoring loading failed with error :", query);
        return result;
    }
    while (query.next()) {
        // The constructor puts the creation date into all three dates; start and end are replaced
        // below.
        auto *record = new MonRec(query.value("product_prod_id").toInt(), fromSeconds(query.value("date_created")));
        record->setId(query.value("mon_id").toInt());
        for (const Counter &counter : kCounters)
            (record->*counter.set)(query.value(counter.column).toInt());
        record->setStartDate(fromSeconds(query.value("start_date")));
        record->setEndDate(fromSeconds(query.value("end_date")));
        // Frees a record already held under this id before insert() overwrites its pointer;
        // deleting nullptr does nothing.
        delete result.value(record->getId(), nullptr);
        result.insert(record->getId(), record);
    }
    return result;
}
