/*
 * Ranges of stored row identifiers are kept by day and by erase period, then queried to tell
 * whether a day was stored since the last erase. insert() writes the period that
 * storedBeforeLastErase() later matches against the current one from SignEraseDao. Failed queries
 * are logged and turned into a return value, so callers see no exception from them.
 */
#include "measurebatchdao.h"

#include "signerasedao.h"

#include "statsdatabase.h"

#include "db/daosupport.h"
#include "db/datetexts.h"

#include <QDebug>
#include <QSqlQuery>
#include <QSqlRecord>

MeasureBatchDao::MeasureBatchDao(QSqlDatabase *database)
    : m_database(database)
{
    qDebug() << "MeasureBatchDao class instanciated";
}

QString MeasureBatchDao::createStatement()
{
    return QStringLiteral("CREATE TABLE measure_batch") + "(" + " `mb_id` INTEGER PRIMARY KEY AUTOINCREMENT,"
           + " `mb_day` DATE NOT NULL," + " `mb_first` INTEGER NOT NULL," + " `mb_last` INTEGER NOT NULL,"
           + " `mb_erase` INTEGER" + ");";
}

void MeasureBatchDao::createTable()
{
    const QString table = QStringLiteral("measure_batch");
    createTableWhenMissing(*m_database, table, {createStatement()});
    // No record: the table could not be made (the creation logged why).
    const QSqlRecord columns = m_database->record(table);
    // A table just created has the column already and stops here; only an older table goes on to
    // be altered.
    if (columns.isEmpty() || columns.contains(QStringLiteral("mb_erase")))
        return;
    const QString statement = QStringLiteral("ALTER TABLE measure_batch ADD COLUMN `mb_erase` INTEGER");
    QSqlQuery query(*m_database);
    if (!query.exec(statement))
        DaoSupport::logQueryFailure(statement, query);
    else
        qInfo() << "'measure_batch' table given its period column";
}

bool MeasureBatchDao::insert(const QDate &day, qint64 first, qint64 last, qint64 erase)
{
    const QString statement = QStringLiteral(
        "INSERT INTO measure_batch (mb_day, mb_first, mb_last, mb_erase) VALUES (:mb_day, :mb_first, :mb_last, :mb_erase)");
    QSqlQuery query(*m_database);
    query.prepare(statement);
    // The day goes through the same conversion as in storedBeforeLastErase(), whose equality test
    // needs identical text.
    query.bindValue(QStringLiteral(":mb_day"), DateTexts::dayText(day));
    query.bindValue(QStringLiteral(":mb_first"), first);
    query.bindValue(QStringLiteral(":mb_last"), last);
    query.bindValue(QStringLiteral(":mb_erase"), erase);
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    return true;
}

qint64 MeasureBatchDao::firstRecordedId()
{
    // MIN over an empty table still gives one row, holding NULL; IFNULL makes it -1, which keeps
    // "no range" apart from the 0 of a failed query.
    const QString statement = QStringLiteral("SELECT IFNULL(MIN(mb_first), -1) FROM measure_batch");
    QSqlQuery query(*m_database);
    if (!query.exec(statement) || !query.next()) {
        DaoSupport::logQueryFailure(statement, query);
        return 0;
    }
    return query.value(0).toLongLong();
}

bool MeasureBatchDao::storedBeforeLastErase(const QDate &day)
{
    const QStringList tables = m_database->tables();
    if (!tables.contains(QStringLiteral("sign_erase")))
        return false;
    SignEraseDao::Period period;
    // From here on, doubt answers true: isDayComplete() then refuses the day, which costs another
    // read rather than a day wrongly held as complete.
    if (!SignEraseDao(m_database).periodAt(QDateTime(), &period))
        return true;
    if (period.erase == 0)
        return false;
    // An erase is known but no range was ever recorded, so nothing shows the day stored since.
    if (!tables.contains(QStringLiteral("measure_batch")))
        return true;
    // A NULL period equals nothing in SQL, so ranges from before the column existed do not count.
    // With a running period of 3 and ranges of the day under 2 and NULL, the count is 0 and the
    // answer true.
    const QString statement =
        QStringLiteral("SELECT COUNT(*) FROM measure_batch WHERE mb_day = :mb_day AND mb_erase = :mb_erase");
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":mb_day"), DateTexts::dayText(day));
    query.bindValue(QStringLiteral(":mb_erase"), period.erase);
    if (!query.exec() || !query.next()) {
        DaoSupport::logQueryFailure(statement, query);
        return true;
    }
    return query.value(0).toInt() == 0;
}
