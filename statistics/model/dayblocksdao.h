#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// Table day_blocks on a connection it does not own: the blocks a recent sign listed for a
// day when the day was last marked complete. A day the sign records on again (its clock set
// back onto it) is listed with another count, and read again before any erase; a day
// marked complete without a count (unlisted, or before counts were kept) is read again once
// the sign lists it with blocks. The counts tell nothing of an erase.
class DayBlocksDao
{
public:
    explicit DayBlocksDao(QSqlDatabase *database);

    static QString createStatement();
    void createTable();
    // The blocks of the day when it was last marked complete; -1 when none was kept, or
    // when the table cannot be read (the day is then read again).
    int blocksWhenComplete(const QDate &day);
    // The day was marked complete while the sign listed it with `blocks`. False, logged,
    // when it could not be kept.
    bool note(const QDate &day, int blocks);

private:
    QSqlDatabase *m_database;
};
