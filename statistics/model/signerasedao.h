#pragma once

#include <QSqlDatabase>
#include <QString>

// Table sign_erase on a connection it does not own: each erase of the sign's statistics
// memory that the program made, with the last measure row stored before it. The sign holds
// nothing of the rows up to that one any more: a day read again after the erase gives only
// what the sign recorded since.
class SignEraseDao
{
public:
    explicit SignEraseDao(QSqlDatabase *database);

    static QString createStatement();
    void createTable();
    // Records an erase made now, after the rows up to `lastMeasureId`.
    bool insert(qint64 lastMeasureId);
    // The last row stored before the latest erase: 0 when the sign was never erased, -1
    // when it cannot be read.
    qint64 lastErasedId();

private:
    QSqlDatabase *m_database;
};
