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

bool SignEraseDao::insert(qint64 lastMeasureId, const QDateTime &erasedAt)
{
    const QString statement =
        QStringLiteral("INSERT INTO sign_erase (se_date, se_last_measure) VALUES (:se_date, :se_last_measure)");
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":se_date"), DateTexts::toText(erasedAt.isValid() ? erasedAt : VyrClock::now()));
    query.bindValue(QStringLiteral(":se_last_measure"), lastMeasureId);
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    qInfo() << "Sign erase recorded after measure" << lastMeasureId;
    return true;
}

QDateTime SignEraseDao::lastErase()
{
    if (!m_database->tables().contains(QStringLiteral("sign_erase")))
        return QDateTime();
    const QString statement = QStringLiteral("SELECT se_date FROM sign_erase ORDER BY se_id DESC LIMIT 1");
    QSqlQuery query(*m_database);
    if (!query.exec(statement)) {
        DaoSupport::logQueryFailure(statement, query);
        return QDateTime();
    }
    return query.next() ? DateTexts::fromText(query.value(0).toString()) : QDateTime();
}

bool SignEraseDao::periodAt(const QDateTime &capture, Period *period)
{
    const QString statement = QStringLiteral("SELECT se_id, se_date, se_last_measure FROM sign_erase ORDER BY se_id");
    QSqlQuery query(*m_database);
    if (!query.exec(statement)) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    *period = Period();
    while (query.next()) {
        const QDateTime erased = DateTexts::fromText(query.value(1).toString());
        // A capture made in the second of the erase was made before it: a download reads
        // the sign, then erases it.
        if (capture.isValid() && erased.isValid() && erased >= capture) {
            period->until = query.value(2).toLongLong();
            break;
        }
        period->erase = query.value(0).toLongLong();
        period->after = query.value(2).toLongLong();
    }
    return true;
}
