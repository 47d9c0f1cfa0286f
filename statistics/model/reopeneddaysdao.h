#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// Table reopened_days on a connection it does not own: the stored days that the program's
// own clock set-back made the sign record on again. Such a day is read in part
// (campaign_details says so) until the sign's own whole read of it; a file of the whole day
// imported meanwhile holds only what the sign held when it was written, so it never
// completes the day, whereas it completes a day merely read while it ran.
class ReopenedDaysDao
{
public:
    explicit ReopenedDaysDao(QSqlDatabase *database);

    static QString createStatement();
    void createTable();
    // The sign's clock goes back over `first` to `last`: the complete days of the range
    // become partial and every stored day of it is noted, in one transaction. False, logged,
    // with nothing changed, when either cannot be written.
    bool reopen(const QDate &first, const QDate &last);
    // Whether the day is noted; true as well when the table cannot be read, so that a file
    // does not complete it on a guess.
    bool isReopened(const QDate &day);
    // The sign's read completed the day. False, logged, when the note could not be removed:
    // a file then still leaves the day partial.
    bool close(const QDate &day);

private:
    QSqlDatabase *m_database;
};
