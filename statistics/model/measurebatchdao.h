#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// Table measure_batch on a connection it does not own: which rows of measure were stored
// from which day's buffer, and in which period of the sign's recording (between two of
// the program's erases, table sign_erase). A day's buffer may hold times of the next
// calendar day (the last hour of the day the clock goes forward), so the rows a buffer gave
// are known by their identifiers, one range per store, not by their dates; and a file
// captured before an erase may be imported after it, so the period of a range is kept with
// it rather than told by where its identifiers fall.
class MeasureBatchDao
{
public:
    explicit MeasureBatchDao(QSqlDatabase *database);

    static QString createStatement();
    // Creates the table, or gives a table of an earlier version its period column (NULL
    // in the ranges stored before: their identifiers tell their period).
    void createTable();
    // The rows first..last (meas_id) were stored from the buffer of `day`, as what the sign
    // recorded in the period opened by the erase `erase` (se_id, 0 before the first erase).
    bool insert(const QDate &day, qint64 first, qint64 last, qint64 erase);
    // The smallest meas_id of any recorded range; rows below it were stored before ranges
    // were kept. -1 when no range is recorded, 0 when it cannot be read.
    qint64 firstRecordedId();
    // True when the program erased the sign since the day's rows were last stored (none was
    // stored in the running period): a sign that holds the day again was counted on after
    // that erase (its clock was set back). True too when it cannot be read.
    bool storedBeforeLastErase(const QDate &day);

private:
    QSqlDatabase *m_database;
};
