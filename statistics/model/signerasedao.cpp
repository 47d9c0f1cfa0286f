#include "signerasedao.h"

#include "statsdatabase.h"

#include "app/core/clock.h"
#include "db/daosupport.h"
#include "db/datetexts.h"

#include <QDebug>
#include <QSqlQuery>

SignEraseDao::SignEraseDao(QSqlDatabase *database)
    : m_database(database)
{
    qDebug() << "SignEraseDao class instanciated";
}

QString SignEraseDao::createStatement()
{
    return QStringLiteral("CREATE TABLE sign_erase") + "(" + " `se_id` INTEGER PRIMARY KEY AUTOINCREMENT,"
           + " `se_date` DATETIME NOT NULL," + " `se_last_measure` INTEGER NOT NULL" + ");";
}

void SignEraseDao::createTable()
{
    createTableWhenMissing(*m_database, QStringLiteral("sign_erase"), {createStatement()});
}

bool SignEraseDao::insert(qint64 lastMeasureId)
{
    const QString statement =
        QStringLiteral("INSERT INTO sign_erase (se_date, se_last_measure) VALUES (:se_date, :se_last_measure)");
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":se_date"), DateTexts::toText(VyrClock::now()));
    query.bindValue(QStringLiteral(":se_last_measure"), lastMeasureId);
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    qInfo() << "Sign erase recorded after measure" << lastMeasureId;
    return true;
}

qint64 SignEraseDao::lastErasedId()
{
    const QString statement = QStringLiteral("SELECT IFNULL(MAX(se_last_measure), 0) FROM sign_erase");
    QSqlQuery query(*m_database);
    if (!query.exec(statement) || !query.next()) {
        DaoSupport::logQueryFailure(statement, query);
        return -1;
    }
    return query.value(0).toLongLong();
}
