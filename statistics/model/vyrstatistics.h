#pragma once

#include "measurebuffer.h"

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QTime>

// The day-buffer parser the recorders use: holds the storage mode and the two direction
// buffers, checks the day and runs one StatsBufferParser per day.
class VyrStatistics : public QObject
{
    Q_OBJECT

public:
    VyrStatistics();

    // False for an invalid day (buffers untouched), an unsupported mode, or when a record was
    // refused (slot size or id, a time no day holds) or the day cap reached; the records read
    // stay in the buffers, except past the day cap, where nothing is kept.
    bool parse(const QDate &day, const QByteArray &buffer);
    // Errors and warnings of the last parse: a day parsed with errors is kept as partial.
    int getErrorCount() const { return m_errorCount; }
    int getWarningCount() const { return m_warningCount; }
    // The last buffer held more vehicles than a day can: both buffers are empty.
    bool isOverDayCapacity() const { return m_overCapacity; }

    // 0 gives the incoming records, any other value the outgoing ones; this object owns both.
    MeasureBuffer *getRecords(int direction);

    void setStorage(const int &mode) { m_storage = mode; }
    int getStorage() const { return m_storage; }
    void setVehicle(const int &vehicle) { m_vehicle = vehicle; }
    int getVehicle() const { return m_vehicle; }
    void setDate(const QDate &day) { m_day = day; }
    QDate getDate() const { return m_day; }
    QTime getMaxTime() const { return m_maxTime; }
    QDate getSecondDate() const { return m_secondDate; }
    void setSecondDate(const QDate &day) { m_secondDate = day; }

    // Self-tests on fixed buffers for today; both always return true.
    bool testCondensed();
    bool testDetailed();

private:
    int m_storage = 1;
    int m_vehicle = 1;
    QDate m_day;
    QTime m_maxTime;
    MeasureBuffer m_in {0};
    MeasureBuffer m_out {0};
    QDate m_secondDate;
    int m_errorCount = 0;
    int m_warningCount = 0;
    bool m_overCapacity = false;
};
