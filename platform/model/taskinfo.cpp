/*
 * Turns a task record into display texts and into rows of the table "task". The insert and the
 * update build their SQL from one column list, and bindFields() fills the placeholders from the
 * same list, so names and values stay in step. The product id comes from the caller and is bound
 * separately. A row is addressed by product and task key; the record never learns its tsk_id.
 */
#include "taskinfo.h"

#include "db/daosupport.h"
#include "db/tableschema.h"

#include <QObject>
#include <QSqlQuery>

#include <iterator>

namespace {

// Paired by index with the values in bindFields(): a column added here needs its value at the same
// position there, and its definition in tableSchema().
const QString kColumns[] = {"tsk_platform_id", "tsk_code", "tsk_size",    "tsk_progress", "tsk_status",
                            "tsk_duration",    "tsk_eta",  "tsk_created", "tsk_updated",  "tsk_closed",
                            "tsk_message"};

// An unset date formats to a null string, which Qt binds as SQL NULL, while the date columns are
// NOT NULL; hence the pass through notNullText().
QString dateText(const QDateTime &date)
{
    return DaoSupport::notNullText(date.toString(Qt::ISODate));
}

// Binds every column but the key and the product.
void bindFields(QSqlQuery &query, const TaskInfo &task)
{
    const QVariant values[] = {task.getId(),   task.getCode(), task.getSize(), task.getProgress(),
                               task.getStatus(), task.getDuration(), task.getEta(),
                               dateText(task.getCreated()), dateText(task.getUpdated()),
                               dateText(task.getClosed()), DaoSupport::notNullText(task.getMessage())};
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        query.bindValue(QLatin1Char(':') + kColumns[i], values[i]);
    // In the insert this is a stored value, in the update it is part of the WHERE clause, so
    // updateRecord() cannot change a row's key.
    query.bindValue(QStringLiteral(":tsk_key"), DaoSupport::notNullText(task.getKey()));
}

bool run(QSqlQuery &query, const QString &statement)
{
    if (query.exec())
        return true;
    DaoSupport::logQueryFailure(statement, query);
    return false;
}

} // namespace

TaskInfo::TaskInfo()
{
    reset();
}

void TaskInfo::reset()
{
    id = 0;
    code = 0;
    size = 0;
    progress = 0;
    // Outside the four known statuses: statusText() gives its single space until a real status is
    // set. The column default is the same -1.
    status = -1;
    message = QLatin1String("");
}

QString TaskInfo::stepText() const
{
    switch (code) {
    case 1: return QObject::tr("Intégration des données ...", "task");
    case 2: return QObject::tr("Calcul des statistiques ...", "task");
    default: return QObject::tr("Traitement en cours ...", "task");
    }
}

QString TaskInfo::statusText() const
{
    switch (status) {
    case 0: return QObject::tr("Traitement Ok", "task");
    case 1: return QObject::tr("Traitement en attente", "task");
    case 2: return QObject::tr("Traitement en cours", "task");
    case 3: return QObject::tr("Traitement en echec", "task");
    default: return QStringLiteral(" ");
    }
}

const TableSchema &TaskInfo::tableSchema()
{
    // Columns carry two definitions, the first in SQLite syntax and the second in MySQL syntax.
    // They differ for tsk_id alone: SQLite declares the primary key inline, MySQL through the
    // closing clause.
    const QString number = QStringLiteral("INTEGER NOT NULL DEFAULT 0");
    const QString text = QStringLiteral("TEXT NOT NULL DEFAULT ''");
    static const TableSchema schema{
        "task",
        {{"tsk_id", "INTEGER PRIMARY KEY AUTOINCREMENT", "INT(11) NOT NULL AUTO_INCREMENT"},
         {"product_prod_id", number, number},
         {"tsk_key", "VARCHAR(64) NOT NULL DEFAULT ''", "VARCHAR(64) NOT NULL DEFAULT ''"},
         {"tsk_platform_id", number, number},
         {"tsk_code", number, number},
         {"tsk_size", number, number},
         {"tsk_progress", number, number},
         {"tsk_status", "INTEGER NOT NULL DEFAULT -1", "INTEGER NOT NULL DEFAULT -1"},
         {"tsk_duration", number, number},
         {"tsk_eta", number, number},
         {"tsk_created", text, text},
         {"tsk_updated", text, text},
         {"tsk_closed", text, text},
         {"tsk_message", text, text}},
        " PRIMARY KEY (`tsk_id`)"};
    return schema;
}

// Does not look for an existing row, and the schema puts no unique constraint on product and key:
// a second call for the same pair adds a second row.
bool TaskInfo::insertRecord(QSqlDatabase *database, int productRowId) const
{
    QStringList names{QStringLiteral("product_prod_id"), QStringLiteral("tsk_key")};
    for (const QString &column : kColumns)
        names << column;
    // The template holds the first colon and the separator brings the others: names a and b give
    // "(a,b) VALUES(:a,:b)".
    const QString statement = QStringLiteral("INSERT INTO task(%1) VALUES(:%2)")
                                  .arg(names.join(QLatin1Char(',')), names.join(QStringLiteral(",:")));
    QSqlQuery query(*database);
    query.prepare(statement);
    bindFields(query, *this);
    query.bindValue(QStringLiteral(":product_prod_id"), productRowId);
    return run(query, statement);
}

bool TaskInfo::updateRecord(QSqlDatabase *database, int productRowId) const
{
    QStringList assignments;
    for (const QString &column : kColumns)
        assignments << column + QStringLiteral("=:") + column;
    const QString statement =
        QStringLiteral("UPDATE task SET %1 WHERE product_prod_id=:product_prod_id AND tsk_key=:tsk_key")
            .arg(assignments.join(QLatin1Char(',')));
    QSqlQuery query(*database);
    query.prepare(statement);
    bindFields(query, *this);
    query.bindValue(QStringLiteral(":product_prod_id"), productRowId);
    // False covers two cases: the statement failed, which run() logs, or it ran and matched no
    // row, which leaves no log line.
    return run(query, statement) && query.numRowsAffected() > 0;
}
