/*
 * Stores signs in the table "product" and reads them back singly or as a map by row id. Rows are
 * filled in two steps: inserting writes identification and name, and updating later adds address,
 * time zone and position. The identification is the key for single loads and updates, while list
 * loading filters by customer and row ids. Lists hold heap-allocated records that pass to the
 * caller, who must delete them.
 */
#include "productdao.h"

#include "daosupport.h"
#include "tableschema.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

ProductDao::ProductDao(QSqlDatabase *database)
    : m_database(database)
{
    qDebug() << "ProductDao class instanciated";
}

void ProductDao::createTable()
{
    // Checked first, so an existing table never leads to the driver warning.
    if (DaoSupport::hasTable(m_database, "product"))
        return;
    if (!DaoSupport::isSqlite(m_database)) {
        qWarning() << "Mysql driver for product table not implemented - [Skipped]";
        return;
    }
    if (createTableIfMissing(m_database, Schemas::product()) == CreateResult::Created)
        qInfo() << "'product' table created";
}

// Returns the new row id, or -1 on failure. The columns not named in the statement get whatever
// default the table gives them.
int ProductDao::insert(const ProductRec &record)
{
    // One time value for both dates, so they are equal in a new row.
    const QString now = DaoSupport::isoNow();
    const QString statement = "INSERT INTO product(prod_identification, name, date_created, last_updated) "
                              "VALUES (:prod_identification, :name, :date_created, :last_updated)";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(":prod_identification", DaoSupport::notNullText(record.getIdentification()));
    query.bindValue(":name", DaoSupport::notNullText(record.getName()));
    query.bindValue(":date_created", now);
    query.bindValue(":last_updated", now);
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return -1;
    }
    qInfo() << "New product inserted" << record.getIdentification();
    return query.lastInsertId().toInt();
}

// Copies the current row, so the caller must have had next() succeed. The id is not set here,
// because both callers pass it to the constructor; the status is not read either and keeps its
// initial value.
void ProductDao::readRow(const QSqlQuery &query, ProductRec &record)
{
    record.setName(query.value("name").toString());
    record.setIdentification(query.value("prod_identification").toString());
    record.setTimeZone(query.value("prod_tz").toString());
    record.setAddress1(query.value("prod_addr_1").toString());
    record.setAddress2(query.value("prod_addr_2").toString());
    record.setAddress3(query.value("prod_addr_3").toString());
    record.setCity(query.value("prod_city").toString());
    record.setLatitude(query.value("prod_latitude").toDouble());
    record.setLongitude(query.value("prod_longitude").toDouble());
}

ProductRec ProductDao::loadByIdentification(const QString &identification)
{
    QSqlQuery query(*m_database);
    query.prepare("SELECT * FROM product WHERE prod_identification=:prod_identification");
    query.bindValue(":prod_identification", identification);
    if (!query.exec()) {
        qWarning() << "Database : Product loading failed with error :" << query.lastError().databaseText()
                   << query.lastError().nativeErrorCode();
        return ProductRec(-1);
    }
    if (!query.next())
        return ProductRec(-1);
    ProductRec result(query.value("prod_id").toInt());
    readRow(query, result);
    return result;
}

bool ProductDao::update(const ProductRec &record)
{
    // Finds the row id by identification, so the record may carry an unset id. It also catches an
    // unknown identification, since an UPDATE that matches nothing would still count as executed.
    const ProductRec stored = loadByIdentification(record.getIdentification());
    if (stored.getId() < 0) {
        qWarning() << "No product associated with serial" << record.getIdentification() << "[Abort]";
        return false;
    }
    const QString statement = QStringLiteral("UPDATE product SET") + " name=:name" + ",prod_tz=:prod_tz"
                              + ",prod_addr_1=:prod_addr_1" + ",prod_addr_2=:prod_addr_2" + ",prod_addr_3=:prod_addr_3"
                              + ",prod_city=:prod_city" + ",prod_latitude=:prod_latitude"
                              + ",prod_longitude=:prod_longitude" + ",last_updated=:last_updated"
                              + " WHERE prod_id=:prod_id";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(":name", DaoSupport::notNullText(record.getName()));
    query.bindValue(":prod_tz", DaoSupport::notNullText(record.getTimeZone()));
    query.bindValue(":prod_addr_1", record.getAddress1());
    query.bindValue(":prod_addr_2", record.getAddress2());
    query.bindValue(":prod_addr_3", record.getAddress3());
    query.bindValue(":prod_city", record.getCity());
    query.bindValue(":prod_latitude", record.getLatitude());
    query.bindValue(":prod_longitude", record.getLongitude());
    query.bindValue(":last_updated", DaoSupport::isoNow());
    // The id of the stored row, not the one in the record passed in.
    query.bindValue(":prod_id", stored.getId());
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    qDebug() << "Product record" << record.getId() << "updated";
    return true;
}

// Loads the products that pass both filters. A customerId of 0 or less and an empty prodIds each
// switch their filter off, so loadList(0, {}) returns the whole table.
QMap<int, ProductRec *> ProductDao::loadList(int customerId, const QVector<int> &prodIds)
{
    QString statement = "SELECT * FROM product ";
    if (customerId > 0)
        statement += QString(" WHERE customer_cust_id=%1").arg(customerId);
    if (!prodIds.isEmpty()) {
        // The second filter needs AND only if the first was added: customer 3 with ids 5 and 8
        // asks for customer_cust_id=3 AND prod_id IN (5,8). Both filters are ints, so they enter
        // the text as digits.
        statement += statement.contains("WHERE") ? " AND " : " WHERE ";
        QStringList ids;
        for (int id : prodIds)
            ids << QString::number(id);
        statement += " prod_id IN (" + ids.join(',') + ");";
    }
    QMap<int, ProductRec *> result;
    QSqlQuery query(*m_database);
    if (!query.exec(statement)) {
        DaoSupport::logLoadFailure("Database : Products loading failed with error :", query);
        return result;
    }
    while (query.next()) {
        auto *product = new ProductRec(query.value("prod_id").toInt());
        readRow(query, *product);
        // The record came from a row and not from JSON, so the flag has to be set by hand.
        product->jsonValid = true;
        // Frees a record already held under the same id, which insert() would otherwise drop
        // without deleting.
        delete result.value(product->getId(), nullptr);
        result.insert(product->getId(), product);
    }
    return result;
}

// Finds products with no row in cal_prod, then lets loadList() apply the customer filter and build
// the records.
QMap<int, ProductRec *> ProductDao::loadWithoutCalendar(int customerId)
{
    QSqlQuery query(*m_database);
    // The LEFT JOIN keeps products without a partner and fills the cal_prod side with NULL, which
    // the WHERE clause then picks out.
    if (!query.exec("SELECT prod.prod_id FROM product prod LEFT JOIN cal_prod clp ON "
                    "prod.prod_identification=clp.prod_identification WHERE clp.prod_identification IS NULL")) {
        // Must return here: going on with no ids would be taken by loadList() as no filter.
        DaoSupport::logLoadFailure("Database : Products loading failed with error :", query);
        return {};
    }
    QVector<int> ids;
    while (query.next())
        ids.append(query.value(0).toInt());
    if (ids.isEmpty())
        ids.append(0); // no row has id 0: an empty result, not the whole table
    return loadList(customerId, ids);
}
