/*
 * Keeps the table that links a product identification to a calendar, together with a revision
 * number for the link. associate() is the main path: it looks up the current link, removes it, and
 * inserts a new one with a revision derived from the old. Creating the table also checks the width
 * of its identification column and, on SQLite, rebuilds the table when that column is too narrow.
 * The loaders that return pointers leave their release to the caller.
 */
#include "calproddao.h"

#include "daosupport.h"
#include "daotransaction.h"
#include "datetexts.h"
#include "tableschema.h"

#include <QDebug>
#include <QSqlQuery>

CalProdDao::CalProdDao(QSqlDatabase *database)
    : m_database(database)
{
    qDebug() << "CalProdDao class instanciated";
}

void CalProdDao::createTable()
{
    if (createTableIfMissing(m_database, Schemas::calProd()) == CreateResult::Created)
        qDebug() << "CalProd table created";
    // Runs even when the table was already there, since an existing table is the one that may
    // still have the narrow column.
    checkTable();
}

bool CalProdDao::checkTable()
{
    QSqlQuery query(*m_database);
    if (!query.prepare("PRAGMA TABLE_INFO(cal_prod)") || !query.exec()) {
        DaoSupport::logLoadFailure("Database : calProd loading information failed with error :", query);
        return false;
    }
    bool upgrade = false;
    while (query.next()) {
        if (query.value("name").toString() != QLatin1String("prod_identification"))
            continue;
        // The width is read from the declared type: VARCHAR(20) becomes "VARCHAR 20", whose last
        // part gives 20. A type without a number gives 0 and so asks for the upgrade, while a
        // table without this column is left alone.
        QString type = query.value("type").toString();
        type.remove(')');
        type.replace('(', ' ');
        const int width = type.split(' ', Qt::KeepEmptyParts).last().toInt();
        upgrade = width < identificationWidth;
    }
    query.finish(); // the rebuild drops the table this statement reads
    return upgrade ? upgradeTable() : true;
}

bool CalProdDao::runUpgradeStep(const QString &statement, const char *failureText)
{
    QSqlQuery query(*m_database);
    if (query.prepare(statement) && query.exec())
        return true;
    DaoSupport::logLoadFailure(failureText, query);
    return false;
}

bool CalProdDao::upgradeTable()
{
    // Other databases keep their table as it is, and this counts as success.
    if (!DaoSupport::isSqlite(m_database))
        return true;
    // The copy of the current schema differs from the real table in its name only, so the rebuilt
    // table gets the columns of a newly created one.
    TableSchema temporary = Schemas::calProd();
    temporary.table = "cal_prod_tmp";
    // One transaction: a failed step leaves the old table with all its rows in use.
    DaoTransaction transaction(m_database);
    // The && chain stops at the first failed step, and the order matters: the rows are copied
    // before the old table is dropped, and the drop frees the name for the rename. The copy names
    // its columns on both sides, so a different column order does no harm, and clp_id is carried
    // over so that links keep their ids.
    bool ok = transaction.isActive()
              && runUpgradeStep(temporary.createStatement(true),
                                "Database : calProd loading information failed with error :")
              && runUpgradeStep("INSERT INTO cal_prod_tmp(clp_id, prod_identification, clp_rev, calendar_cal_id, "
                                "date_created, last_updated) SELECT clp_id, prod_identification, clp_rev, "
                                "calendar_cal_id, date_created, last_updated FROM cal_prod;",
                                "Database : calProd duplicating table cal_prod failed with error :")
              && runUpgradeStep("DROP TABLE cal_prod;", "Database : calProd dropping table cal_prod failed with error :")
              && runUpgradeStep("ALTER TABLE cal_prod_tmp RENAME to cal_prod;",
                                "Database : calProd renaming table cal_prod_tmp failed with error :");
    ok = ok && transaction.commit();
    if (!ok) {
        transaction.rollback();
        return false;
    }
    qInfo() << "Database : calProd table upgraded to support extended identification format";
    return true;
}

CalProdRec CalProdDao::loadByIdentification(const QString &identification)
{
    QSqlQuery query(*m_database);
    query.prepare("SELECT * FROM cal_prod WHERE prod_identification=:prod_identification");
    query.bindValue(":prod_identification", identification);
    if (!query.exec()) {
        DaoSupport::logLoadFailure("Database : CalProd loading failed with error :", query);
        // An id of -1 marks both a failed query and a missing link; associate() tests for it to
        // decide whether there is something to remove. The identification is filled in either way.
        return CalProdRec(-1, identification);
    }
    if (!query.next()) {
        qWarning() << "No calendar found for device" << identification;
        return CalProdRec(-1, identification);
    }
    // Only the first matching row is used. associate() removes the old link before it inserts
    // another, which keeps one row per identification.
    CalProdRec result(query.value("clp_id").toInt(), identification);
    result.setCalendarId(query.value("calendar_cal_id").toInt());
    result.setRevision(query.value("clp_rev").toInt());
    return result;
}

int CalProdDao::getCalendarId(const QString &identification)
{
    return loadByIdentification(identification).getCalendarId();
}

int CalProdDao::nextRevision(int revision)
{
    // The result stays between 0 and 254: 253 gives 254, and 254 wraps to 0.
    return (revision + 1) % 255;
}

int CalProdDao::insert(const CalProdRec &record)
{
    const QString now = DaoSupport::isoNow();
    const QString statement = "INSERT INTO cal_prod(prod_identification, clp_rev, calendar_cal_id, date_created, "
                              "last_updated) VALUES (:prod_identification, :clp_rev, :calendar_cal_id, "
                              ":date_created, :last_updated)";
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(":prod_identification", record.getIdentification());
    query.bindValue(":clp_rev", record.getRevision());
    query.bindValue(":calendar_cal_id", record.getCalendarId());
    query.bindValue(":date_created", now);
    query.bindValue(":last_updated", now);
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        // Callers can test for a positive value, as associate() does, because a failure gives -1.
        return -1;
    }
    qDebug() << "New calprod inserted";
    return query.lastInsertId().toInt();
}

bool CalProdDao::remove(int clpId)
{
    if (!DaoSupport::runWithId(m_database, QStringLiteral(" DELETE FROM cal_prod") + " WHERE clp_id=:clp_id",
                               ":clp_id", clpId))
        return false;
    qDebug() << "CalProd record" << clpId << "removed";
    return true;
}

bool CalProdDao::associate(int calendarId, const QString &identification)
{
    const CalProdRec current = loadByIdentification(identification);
    bool result = false;
    int revision = 1;
    // Without a link the revision stays 1 and the result stays false, so clearing a device that
    // has none returns false.
    if (current.getId() >= 0) {
        result = remove(current.getId());
        // The new revision is two steps on and wraps at 255: 7 gives 9, 253 gives 0 and 254 gives
        // 1. It therefore differs from the old one.
        revision = (current.getRevision() + 2) % 255;
    }
    // An id of 0 or below only removes the existing link, and the result is then that of remove().
    // For a positive id the insert alone decides the result.
    if (calendarId > 0) {
        CalProdRec link(0, identification);
        link.setCalendarId(calendarId);
        link.setRevision(revision);
        if (insert(link) > 0) {
            qInfo() << "Product" << identification << "associated with calendar" << calendarId;
            result = true;
        } else {
            qCritical() << "Error while recording association of calendar=" << calendarId << "-" << identification;
            result = false;
        }
    }
    return result;
}

bool CalProdDao::removeByCalendar(int calendarId)
{
    // Removes the links of all products that use this calendar; the calendar's own row is not
    // touched.
    return DaoSupport::runWithId(m_database,
                                 QStringLiteral(" DELETE FROM cal_prod") + " WHERE calendar_cal_id=:calendar_cal_id",
                                 ":calendar_cal_id", calendarId);
}

QVector<CalProdRec *> CalProdDao::loadByCalendar(int calendarId)
{
    QString statement = "SELECT * FROM cal_prod";
    // Calendar id 0 stands for no filter and returns every link. The id is an int, so putting it
    // straight into the text can add nothing but a number.
    if (calendarId != 0)
        statement += QString(" WHERE calendar_cal_id=%1").arg(calendarId);
    QVector<CalProdRec *> result;
    QSqlQuery query(*m_database);
    if (!query.exec(statement)) {
        DaoSupport::logLoadFailure("Database : calProd loading failed with error :", query);
        // An empty vector can mean a failed query as well as no links; only the log tells them
        // apart.
        return result;
    }
    while (query.next()) {
        auto *link = new CalProdRec(query.value("clp_id").toInt(), query.value("prod_identification").toString());
        link->setRevision(query.value("clp_rev").toInt());
        link->setCalendarId(query.value("calendar_cal_id").toInt());
        link->setCreated(DateTexts::fromText(query.value("date_created").toString()));
        link->setUpdated(DateTexts::fromText(query.value("last_updated").toString()));
        link->jsonValid = true;
        result.append(link);
    }
    return result;
}

QMap<int, CalProdRec *> CalProdDao::loadAll()
{
    QMap<int, CalProdRec *> result;
    QSqlQuery query(*m_database);
    if (!query.exec("SELECT * FROM cal_prod")) {
        DaoSupport::logLoadFailure("Database : CalProd loading failed with error :", query);
        return result;
    }
    while (query.next()) {
        auto *link = new CalProdRec(query.value("clp_id").toInt(), query.value("prod_identification").toString());
        link->setCalendarId(query.value("calendar_cal_id").toInt());
        link->setRevision(query.value("clp_rev").toInt());
        // The map owns one record per clp_id. Should an id repeat, the earlier record is freed
        // before its pointer is overwritten. Unlike loadByCalendar(), this loader does not read
        // the two timestamps.
        delete result.value(link->getId(), nullptr);
        result.insert(link->getId(), link);
    }
    return result;
}
