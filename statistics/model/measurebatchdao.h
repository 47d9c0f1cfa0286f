#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// Table measure_batch on a connection it does not own: which rows of measure were stored
// from which day's buffer. A day's buffer may hold times of the next calendar day (the last
// hour of the day the clock goes forward), so the rows a buffer gave are known by their
// identifiers, one range per store, not by their dates.
class MeasureBatchDao
{
public:
    explicit MeasureBatchDao(QSqlDatabase *database);

    static QString createStatement();
    void createTable();
    // The rows first..last (meas_id) were stored from the buffer of `day`.
    bool insert(const QDate &day, qint64 first, qint64 last);
    // The smallest meas_id of any recorded range; rows below it were stored before ranges
    // were kept. -1 when no range is recorded, 0 when it cannot be read.
    qint64 firstRecordedId();

private:
    QSqlDatabase *m_database;
};
