#pragma once

#include "measurebuffer.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>

// Table measure on a connection it does not own: the vehicles of one day in two direction
// buffers, written in one transaction.
class MeasureDao
{
public:
    MeasureDao(QSqlDatabase *database, int excludedCategory);

    void createTable();
    // Rows of measure, the units marker included; 0 when it cannot be counted.
    int count();
    void registerUnits(quint16 units);
    quint16 getUnits() const { return m_units; }
    void setTextDates(bool textDates) { m_textDates = textDates; }
    bool isTextDates() const { return m_textDates; }
    void setExcludedCategory(int category) { m_excludedCategory = category; }
    int getExcludedCategory() const { return m_excludedCategory; }

    // Deletes every row of the local calendar day of the argument.
    void eraseDay(const QDateTime &day);
    bool setRecords(const MeasureBuffer &buffer, int direction);
    MeasureBuffer getRecords(int direction) const;
    QDateTime getFirstTime(int direction) const;
    // Inserts both buffers in one transaction: rows inserted, -1 after a rollback.
    int store();
    // Erases the day and inserts both buffers in one transaction: rows inserted, or -1 when
    // anything failed, the day then keeping the rows it had.
    int replaceDay(const QDateTime &day);
    bool loadDays(const QList<QDate> &days);
    QList<QDate> listDays();
    bool transaction(bool begin);
    bool setSynchronous(bool on);

    // Unix seconds of a local date-time text ("T" or blank), -1 when it is no date-time.
    static qint64 iso8601ToSeconds(const QString &text);

    static QString createStatement();
    static QString indexStatement();

private:
    // The day's delete statement, or an empty text for an invalid day.
    static QString eraseStatement(const QDateTime &day);
    bool runErase(const QString &statement, const QDateTime &day);
    // Erases the day first when an erase statement is given.
    int storeInTransaction(const QString &erase, const QDateTime &day);
    bool runReported(const QString &statement, const char *failure);
    // Inserts both buffers inside the caller's transaction; counts what it inserted.
    bool insertBuffers(int *insertedIn, int *insertedOut);

    QSqlDatabase *m_database;
    int m_excludedCategory;
    bool m_textDates = false;
    quint16 m_units = 0;
    MeasureBuffer m_in {0};
    MeasureBuffer m_out {0};
    QDateTime m_firstIn;
    QDateTime m_firstOut;
};
