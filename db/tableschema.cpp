/*
 * Turns table layouts held as data into CREATE TABLE statements and runs them for tables the
 * connection lacks. Each function in Schemas builds its layout once, on the first call, and then
 * hands out a reference to the same object. createTableIfMissing asks the schema for the statement
 * that suits the connection's driver, so a layout carries both forms of a column side by side. The
 * small helpers before the layouts keep the two forms in step.
 */
#include "tableschema.h"

#include "daosupport.h"
#include "defaultlocation.h"

#include <QSqlQuery>

// The SQLite form has commas only between columns, because the primary key is part of its column's
// definition. The other form also puts a comma after the last column, since otherTail follows it:
// columns a and b end as "b ..., PRIMARY KEY (...))" there and as "b ...)" for SQLite.
QString TableSchema::createStatement(bool sqlite) const
{
    QString text = " CREATE TABLE " + table + "(";
    for (int i = 0; i < columns.size(); ++i) {
        const ColumnDef &column = columns.at(i);
        // Both texts go into one arg call, so a percent sign with a digit inside a definition
        // would not be taken for a placeholder.
        text += QString(" `%1` %2").arg(QLatin1String(column.name), sqlite ? column.sqlite : column.other);
        if (!sqlite || i + 1 < columns.size())
            text += ',';
    }
    if (!sqlite)
        text += otherTail;
    return text + ")";
}

QString TableSchema::createStatement(const QSqlDatabase *database) const
{
    return createStatement(DaoSupport::isSqlite(database));
}

CreateResult createTableIfMissing(QSqlDatabase *database, const TableSchema &schema)
{
    // The statement has no IF NOT EXISTS, so the check comes first. A table that exists is left as
    // it is, even when its columns differ from the schema; a changed layout does not reach
    // existing databases this way.
    if (DaoSupport::hasTable(database, schema.table))
        return CreateResult::Existed;
    const QString statement = schema.createStatement(database);
    QSqlQuery query(*database);
    if (query.exec(statement))
        return CreateResult::Created;
    DaoSupport::logQueryFailure(statement, query);
    return CreateResult::Failed;
}

namespace {
// SQLite accepts AUTOINCREMENT only on an INTEGER PRIMARY KEY column, so the key is declared here,
// while kOtherId relies on the PRIMARY KEY clause in otherTail. The schemas copy these strings on
// their first call, which therefore belongs after static initialisation.
const QString kId = "INTEGER PRIMARY KEY AUTOINCREMENT";
const QString kOtherId = "INT(11) NOT NULL AUTO_INCREMENT";
const QString kEpoch = "DATETIME NOT NULL DEFAULT '1970-01-01 00:00:00'";
const QString kZero = "INTEGER NOT NULL DEFAULT 0";

// For columns both drivers declare alike. The name is kept as a pointer, not copied, so pass a
// string literal.
ColumnDef same(const char *name, const QString &definition)
{
    return {name, definition, definition};
}

// Fixed notation with 8 decimals avoids an exponent, and QString::number uses a point whatever the
// locale: 1.5 becomes 1.50000000.
QString realDefault(double value)
{
    return "REAL NOT NULL DEFAULT " + QString::number(value, 'f', 8);
}
} // namespace

namespace Schemas {

const TableSchema &slotTable()
{
    // The default ranges cover the day from minute 0 to 1439 (23:59), each starting one minute
    // after the previous end, as in 480 and 481. The default colour repeats SlotRec::defaultColor,
    // so change both together.
    static const TableSchema schema{
        "slots",
        {{"slt_id", kId, kOtherId},
         same("slt_name", "VARCHAR(64) NOT NULL DEFAULT 'slot details'"),
         same("slt_color", "VARCHAR(16) NOT NULL DEFAULT '#68D391'"),
         same("slt_start_1", "SMALLINT(2) NOT NULL DEFAULT 0"),
         same("slt_end_1", "SMALLINT(2) NOT NULL DEFAULT 480"),
         same("slt_start_2", "SMALLINT(2) NOT NULL DEFAULT 481"),
         same("slt_end_2", "SMALLINT(2) NOT NULL DEFAULT 720"),
         same("slt_start_3", "SMALLINT(2) NOT NULL DEFAULT 721"),
         same("slt_end_3", "SMALLINT(2) NOT NULL DEFAULT 1080"),
         same("slt_start_4", "SMALLINT(2) NOT NULL DEFAULT 1081"),
         same("slt_end_4", "SMALLINT(2) NOT NULL DEFAULT 1439")},
        " PRIMARY KEY (`slt_id`)"};
    return schema;
}

const TableSchema &calendar()
{
    static const TableSchema schema{
        "calendar",
        {{"cal_id", kId, kOtherId},
         same("cal_name", "VARCHAR(64) NOT NULL DEFAULT 'new calendar'"),
         same("cal_type", "TINYINT(1) NOT NULL DEFAULT 1 "),
         same("cal_validity_start", kEpoch),
         same("cal_validity_end", kEpoch),
         same("date_created", kEpoch),
         same("last_updated", kEpoch)},
        "PRIMARY KEY (`cal_id`)"};
    return schema;
}

const TableSchema &days()
{
    // The two id columns are plain numbers without a foreign key: the database does not check that
    // the slot or calendar exists.
    static const TableSchema schema{
        "days",
        {{"day_id", kId, kOtherId},
         same("day_date", "DATE NOT NULL DEFAULT '1970-01-01'"),
         {"slots_slt_id", kZero, "INT(11) NOT NULL DEFAULT 0"},
         {"calendar_cal_id", kZero, "INT(11) NOT NULL DEFAULT 0"}},
        " PRIMARY KEY (`day_id`)"};
    return schema;
}

const TableSchema &calProd()
{
    static const TableSchema schema{
        "cal_prod",
        {{"clp_id", kId, kOtherId},
         same("prod_identification", "VARCHAR(16) NOT NULL DEFAULT '05FA5B3299C6'"),
         same("clp_rev", "TINYINT(1) NOT NULL DEFAULT 1"),
         same("calendar_cal_id", kZero),
         same("date_created", kEpoch),
         same("last_updated", kEpoch)},
        " PRIMARY KEY (`clp_id`)"};
    return schema;
}

const TableSchema &monitoring()
{
    // The index is part of otherTail, so an SQLite table gets none. The date columns are integers
    // here, not DATETIME as in the other tables.
    static const TableSchema schema{
        "monitoring",
        {{"mon_id", kId, kOtherId},
         same("product_prod_id", kZero),
         same("bytes_in", kZero),
         same("bytes_out", kZero),
         same("frames_in", kZero),
         same("frames_out", kZero),
         same("ack", kZero),
         same("nack", kZero),
         same("timeout", kZero),
         same("error", kZero),
         same("retry", kZero),
         same("start_date", kZero),
         same("end_date", kZero),
         same("date_created", kZero)},
        " PRIMARY KEY (`mon_id`), INDEX `monitor_FKIndex1` (`product_prod_id`)"};
    return schema;
}

// Product and location tables exist for SQLite only: no other-driver form.
const TableSchema &product()
{
    // An empty otherTail is enough, as the SQLite form ignores it. The address and city columns
    // have no NOT NULL and read as NULL until filled.
    static const TableSchema schema{
        "product",
        {same("prod_id", kId),
         same("customer_cust_id", kZero),
         same("prod_identification", "VARCHAR(12) NOT NULL DEFAULT '05FA5B3299C6'"),
         same("name", "VARCHAR(255) NOT NULL DEFAULT '<auto - to be completed>'"),
         same("prod_tz", "VARCHAR(255) NOT NULL DEFAULT 'Europe/Paris'"),
         same("prod_addr_1", "VARCHAR(255)"),
         same("prod_addr_2", "VARCHAR(255)"),
         same("prod_addr_3", "VARCHAR(255)"),
         same("prod_city", "VARCHAR(255)"),
         same("prod_latitude", realDefault(DefaultLocation::latitude)),
         same("prod_longitude", realDefault(DefaultLocation::longitude)),
         same("date_created", kEpoch),
         same("last_updated", kEpoch)},
        QString()};
    return schema;
}

const TableSchema &location()
{
    // loc_incoming and loc_outgoing have a default yet accept NULL: leaving them out of an insert
    // gives the tube name, while an explicit NULL stays NULL.
    static const TableSchema schema{
        "location",
        {same("loc_id", kId),
         same("loc_name", "VARCHAR(64) NOT NULL DEFAULT '<Location>'"),
         same("loc_uuid", "VARCHAR(38) NOT NULL DEFAULT ''"),
         same("loc_incoming", "VARCHAR(32) DEFAULT 'Tube #1'"),
         same("loc_outgoing", "VARCHAR(32) DEFAULT 'Tube #2'"),
         same("loc_distance", "INTEGER NOT NULL DEFAULT 80"),
         same("loc_way_type", "INTEGER NOT NULL DEFAULT 2"),
         same("loc_speed", "INTEGER NOT NULL DEFAULT 50"),
         same("loc_addr_1", "VARCHAR(64)"),
         same("loc_addr_2", "VARCHAR(64)"),
         same("loc_city", "VARCHAR(64)"),
         same("loc_latitude", realDefault(DefaultLocation::latitude)),
         same("loc_longitude", realDefault(DefaultLocation::longitude)),
         same("date_created", kEpoch),
         same("last_updated", kEpoch)},
        QString()};
    return schema;
}

} // namespace Schemas
