/*
 * Carries the counters and dates of one monitoring period as plain values, with no checks between
 * them. MonDao reaches the counters through member pointers, so each counter needs a getter of the
 * form int() const and a setter taking one int; another signature would no longer fit its table.
 */
#pragma once

#include <QDateTime>

// Link-monitoring counts of one product over one period.
class MonRec
{
public:
    // The counters start at 0, and the period is empty, start equal to end, until the date setters
    // are called.
    MonRec(int productId, const QDateTime &date);

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    int getProductId() const { return m_productId; }
    void setProductId(int id) { m_productId = id; }
    int getBytesIn() const { return m_bytesIn; }
    void setBytesIn(int value) { m_bytesIn = value; }
    int getBytesOut() const { return m_bytesOut; }
    void setBytesOut(int value) { m_bytesOut = value; }
    int getFramesIn() const { return m_framesIn; }
    void setFramesIn(int value) { m_framesIn = value; }
    int getFramesOut() const { return m_framesOut; }
    void setFramesOut(int value) { m_framesOut = value; }
    int getAck() const { return m_ack; }
    void setAck(int value) { m_ack = value; }
    int getNack() const { return m_nack; }
    void setNack(int value) { m_nack = value; }
    int getTimeout() const { return m_timeout; }
    void setTimeout(int value) { m_timeout = value; }
    int getError() const { return m_error; }
    void setError(int value) { m_error = value; }
    int getRetry() const { return m_retry; }
    void setRetry(int value) { m_retry = value; }
    QDateTime getStartDate() const { return m_startDate; }
    void setStartDate(const QDateTime &date) { m_startDate = date; }
    QDateTime getEndDate() const { return m_endDate; }
    void setEndDate(const QDateTime &date) { m_endDate = date; }
    QDateTime getCreated() const { return m_created; }
    void setCreated(const QDateTime &date) { m_created = date; }

private:
    // Stays 0 until setId(); MonDao sets it from the column mon_id when loading.
    int m_id = 0;
    // Stored in the column product_prod_id.
    int m_productId;
    int m_bytesIn = 0;
    int m_bytesOut = 0;
    int m_framesIn = 0;
    int m_framesOut = 0;
    int m_ack = 0;
    int m_nack = 0;
    int m_timeout = 0;
    int m_error = 0;
    int m_retry = 0;
    // MonDao stores this and the two dates below as seconds.
    QDateTime m_startDate;
    QDateTime m_endDate;
    QDateTime m_created;
};
