#pragma once

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <limits>

// Table sign_erase on a connection it does not own: each erase of the sign's statistics
// memory that the program made, with the last measure row stored before it. The erases
// cut the sign's recording into periods: a day read again after an erase gives only what
// the sign recorded since, and a file captured before it holds what the sign had then.
class SignEraseDao
{
public:
    // The rows a period of the sign's recording was stored in: those stored after the erase
    // that opened it and up to the next one.
    struct Period
    {
        // se_id of the erase that opened the period, 0 before the first erase.
        qint64 erase = 0;
        // The last measure row stored before that erase (0 before the first one) ...
        qint64 after = 0;
        // ... and the last one stored before the next erase; the largest id for the period
        // that is still running.
        qint64 until = std::numeric_limits<qint64>::max();
    };

    // An erase request that went out and that no answer confirmed: the sign may have erased.
    struct Unconfirmed
    {
        // The request's moment by the sign's clock; invalid when no request waits.
        QDateTime requestedAt;
        // What the sign held when it went out (SignHoldings::toText).
        QString held;
    };

    explicit SignEraseDao(QSqlDatabase *database);

    static QString createStatement();
    void createTable();
    // Records an erase made at `erasedAt` by the sign's clock (the clock that names its day
    // files, which periodAt compares with), after the rows up to `lastMeasureId`.
    bool insert(qint64 lastMeasureId, const QDateTime &erasedAt);
    // The latest moment, by the sign's clock, of the erases recorded: the last one's, unless
    // the sign's clock went back between them. A read of the sign not after it cannot be
    // placed among the erases by its time. Invalid when none is, or when it cannot be read.
    QDateTime lastErase();
    // The period a capture made at `capture` belongs to: the one opened by the last erase
    // made before that moment. An invalid moment gives the period that is running now.
    // False, logged, when the erases cannot be read.
    bool periodAt(const QDateTime &capture, Period *period);
    // The period of `capture` and every later one, oldest first: those a capture made at that
    // moment or any time after may belong to. False, logged, when the erases cannot be read.
    bool periodsFrom(const QDateTime &capture, QList<Period> *periods);
    // Every period, oldest first. False, logged, when the erases cannot be read.
    bool periods(QList<Period> *periods);
    // The last measure row stored (0 when none); false, logged, when it cannot be read.
    bool lastMeasureId(qint64 *id);

    // Table sign_erase_unconfirmed: the erase request kept until the next contact with the
    // sign tells whether it was done, so that a restart does not lose it.
    static QString unconfirmedStatement();
    bool noteUnconfirmed(const QDateTime &requestedAt, const QString &held);
    // The request waiting (the latest, should there be more); false, logged, when it cannot
    // be read.
    bool unconfirmed(Unconfirmed *request);
    // The request is settled, in one transaction: done, it becomes an erase row at its own
    // moment, after the measure rows stored so far; not done, it is dropped.
    bool settleUnconfirmed(bool erased);

private:
    QSqlDatabase *m_database;
};
