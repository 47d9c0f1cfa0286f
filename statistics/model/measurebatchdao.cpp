#include "measurebatchdao.h"

#include "statsdatabase.h"

#include "db/daosupport.h"
#include "db/datetexts.h"

#include <QDebug>
#include <QSqlQuery>

MeasureBatchDao::MeasureBatchDao(QSqlDatabase *database)
    : m_database(database)
{
    qDebug() << "MeasureBatchDao class instanciated";
}

QString MeasureBatchDao::createStatement()
{
    return QStringLiteral("CREATE TABLE measure_batch") + "(" + " `mb_id` INTEGER PRIMARY KEY AUTOINCREMENT,"
           + " `mb_day` DATE NOT NULL," + " `mb_first` INTEGER NOT NULL," + " `mb_last` INTEGER NOT NULL" + ");";
}

void MeasureBatchDao::createTable()
{
    createTableWhenMissing(*m_database, QStringLiteral("measure_batch"), {createStatement()});
}

bool MeasureBatchDao::insert(const QDate &day, qint64 first, qint64 last)
{
    const QString statement =
        QStringLiteral("INSERT INTO measure_batch (mb_day, mb_first, mb_last) VALUES (:mb_day, :mb_first, :mb_last)");
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":mb_day"), DateTexts::dayText(day));
    query.bindValue(QStringLiteral(":mb_first"), first);
    query.bindValue(QStringLiteral(":mb_last"), last);
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    return true;
}

qint64 MeasureBatchDao::firstRecordedId()
{
    const QString statement = QStringLiteral("SELECT IFNULL(MIN(mb_first), -1) FROM measure_batch");
    QSqlQuery query(*m_database);
    if (!query.exec(statement) || !query.next()) {
        DaoSupport::logQueryFailure(statement, query);
        return 0;
    }
    return query.value(0).toLongLong();
}
