/*
 * Keeps the erases of the sign in SQLite and turns them into ranges of measure row ids that tell
 * which recording a capture belongs to. Erase rows are read in id order: each one closes a period
 * at its stored measure id and opens the next. A request without an answer waits in a second table
 * until settleUnconfirmed() turns it into an erase row or drops it. createTable() must have run
 * before insert() and the period queries, which fail without sign_erase, whereas lastErase() and
 * unconfirmed() take a missing table as an empty one.
 */
#include "signerasedao.h"

#include "statsdatabase.h"

#include "app/core/clock.h"
#include "db/daosupport.h"
#include "db/datetexts.h"
#include "db/daotransaction.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

SignEraseDao::SignEraseDao(QSqlDatabase *database)
    : m_database(database)
{
    qDebug() << "SignEraseDao class instanciated";
}

QString SignEraseDao::createStatement()
{
    // AUTOINCREMENT never gives an id twice, so id order is the order of recording, which
    // periodAt() and periodsFrom() rely on.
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
    // An invalid moment is replaced by the current one, so that the row has a date periodAt() can
    // compare.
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
    const QString statement = QStringLiteral("SELECT se_date FROM sign_erase");
    QSqlQuery query(*m_database);
    if (!query.exec(statement)) {
        DaoSupport::logQueryFailure(statement, query);
        return QDateTime();
    }
    QDateTime latest;
    // The dates are compared as parsed moments, since a later row can hold an earlier one. A date
    // that does not parse is passed over.
    while (query.next()) {
        const QDateTime erased = DateTexts::fromText(query.value(0).toString());
        if (erased.isValid() && (!latest.isValid() || erased > latest))
            latest = erased;
    }
    return latest;
}

// Walks the erases oldest first, each one passed becoming the opener, and stops at the first that
// is not before the capture. With erase 1 at 10:00 after row 50 and erase 2 at 12:00 after row 80,
// a capture at 11:00 gives erase 1, after 50, until 80; one at 12:30 gives erase 2, after 80, with
// no upper limit.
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
        // An erase whose date does not parse cannot stop the walk: it counts as made before the
        // capture.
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

bool SignEraseDao::periodsFrom(const QDateTime &capture, QList<Period> *periods)
{
    Period first;
    if (!periodAt(capture, &first) || !this->periods(periods))
        return false;
    // Ids grow with each erase, so dropping the lower ones leaves the capture's own period in
    // front. The period before the first erase has id 0 and stays only when the capture falls in
    // it.
    periods->erase(std::remove_if(periods->begin(), periods->end(),
                                  [&first](const Period &period) { return period.erase < first.erase; }),
                   periods->end());
    return true;
}

bool SignEraseDao::periods(QList<Period> *periods)
{
    periods->clear();
    const QString statement = QStringLiteral("SELECT se_id, se_last_measure FROM sign_erase ORDER BY se_id");
    QSqlQuery query(*m_database);
    if (!query.exec(statement)) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    // Each erase ends the period before it and opens the next one.
    Period period;
    // Each list is one longer than the number of erases: erases after rows 50 and 80 give rows 1
    // to 50, 51 to 80, and 81 onwards.
    while (query.next()) {
        period.until = query.value(1).toLongLong();
        periods->append(period);
        period = Period();
        period.erase = query.value(0).toLongLong();
        period.after = query.value(1).toLongLong();
    }
    periods->append(period);
    return true;
}

bool SignEraseDao::lastMeasureId(qint64 *id)
{
    QSqlQuery query(*m_database);
    // MAX over an empty table is NULL; IFNULL makes it 0, the same value `after` has before the
    // first erase.
    if (!query.exec(QStringLiteral("SELECT IFNULL(MAX(meas_id), 0) FROM measure")) || !query.next()) {
        DaoSupport::logQueryFailure(query.lastQuery(), query);
        return false;
    }
    *id = query.value(0).toLongLong();
    return true;
}

QString SignEraseDao::unconfirmedStatement()
{
    return QStringLiteral("CREATE TABLE sign_erase_unconfirmed") + "(" + " `seu_id` INTEGER PRIMARY KEY AUTOINCREMENT,"
           + " `seu_date` DATETIME NOT NULL," + " `seu_held` TEXT NOT NULL" + ");";
}

bool SignEraseDao::noteUnconfirmed(const QDateTime &requestedAt, const QString &held)
{
    createTableWhenMissing(*m_database, QStringLiteral("sign_erase_unconfirmed"), {unconfirmedStatement()});
    const QString statement =
        QStringLiteral("INSERT INTO sign_erase_unconfirmed (seu_date, seu_held) VALUES (:seu_date, :seu_held)");
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":seu_date"), DateTexts::toText(requestedAt.isValid() ? requestedAt : VyrClock::now()));
    query.bindValue(QStringLiteral(":seu_held"), held);
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    qInfo().noquote() << "Unconfirmed erase of the sign kept until the next contact:" << held;
    return true;
}

// True with an invalid requestedAt means that nothing waits, so a caller has to look at both the
// result and the moment.
bool SignEraseDao::unconfirmed(Unconfirmed *request)
{
    *request = Unconfirmed();
    if (!m_database->tables().contains(QStringLiteral("sign_erase_unconfirmed")))
        return true;
    const QString statement =
        QStringLiteral("SELECT seu_date, seu_held FROM sign_erase_unconfirmed ORDER BY seu_id DESC LIMIT 1");
    QSqlQuery query(*m_database);
    if (!query.exec(statement)) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    if (!query.next())
        return true;
    request->requestedAt = DateTexts::fromText(query.value(0).toString());
    request->held = query.value(1).toString();
    // A note whose date does not parse is reported as a failure, since taking it for no note would
    // lose an erase that may have happened.
    if (request->requestedAt.isValid())
        return true;
    qCritical().noquote() << "Unconfirmed erase of the sign without a valid moment:" << query.value(0).toString();
    return false;
}

bool SignEraseDao::settleUnconfirmed(bool erased)
{
    Unconfirmed request;
    if (!unconfirmed(&request))
        return false;
    if (!request.requestedAt.isValid())
        return true;
    // The erase row and the removal of the note must stand or fall together: the row alone would
    // be recorded again at the next settle, the removal alone would lose the erase.
    DaoTransaction transaction(m_database);
    if (!transaction.isActive()) {
        qCritical() << "Database : transaction failed with error :" << m_database->lastError().databaseText();
        return false;
    }
    createTable();
    qint64 last = 0;
    QSqlQuery drop(*m_database);
    // A request that was not done goes straight to the DELETE. It empties the table, so older
    // requests go with the latest one.
    const bool settled = (!erased || (lastMeasureId(&last) && insert(last, request.requestedAt)))
                         && drop.exec(QStringLiteral("DELETE FROM sign_erase_unconfirmed"));
    if (!settled || !transaction.commit()) {
        // lastMeasureId() and insert() log their own failures and keep the DELETE from running, so
        // `drop` has an error only when the DELETE itself failed.
        if (!settled && drop.lastError().isValid())
            DaoSupport::logQueryFailure(drop.lastQuery(), drop);
        transaction.rollback();
        qCritical() << "Database : the unconfirmed erase of the sign is not settled [Failed]";
        return false;
    }
    qInfo() << "Unconfirmed erase of the sign settled:" << (erased ? "done" : "not done");
    return true;
}
