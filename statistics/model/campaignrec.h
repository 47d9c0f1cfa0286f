/*
 * Holds one campaign and one campaign day in memory, as plain values that the table classes fill
 * and store. The setters check nothing and write nothing to the database, so a change lasts only
 * once the record is passed to an insert or update. Both classes take their id at construction and
 * inherit the jsonValid flag, which starts false.
 */
#pragma once

#include "daystatus.h"
#include "db/jsonserializable.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// One row of table campaign. Id -1 means no row. The record has no JSON form of its own.
class CampaignRec : public JsonSerializable
{
public:
    explicit CampaignRec(int id);

    void read(const QJsonObject &json) override;
    void write(QJsonObject &json) const override;
    bool fromJson(const QByteArray &text);

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    int getProductId() const { return m_productId; }
    void setProductId(int id) { m_productId = id; }
    QDateTime getDateBegin() const { return m_dateBegin; }
    void setDateBegin(const QDateTime &value) { m_dateBegin = value; }
    QDateTime getDateEnd() const { return m_dateEnd; }
    void setDateEnd(const QDateTime &value) { m_dateEnd = value; }
    QDateTime getCreated() const { return m_created; }
    void setCreated(const QDateTime &value) { m_created = value; }
    int getStoreMode() const { return m_storeMode; }
    void setStoreMode(int mode) { m_storeMode = mode; }
    QString getTitle() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString getComment() const { return m_comment; }
    void setComment(const QString &comment) { m_comment = comment; }

private:
    int m_id;
    // Stays -1 until a product is set; the id of the record itself has no default and must come
    // from the constructor.
    int m_productId = -1;
    QDateTime m_dateBegin;
    QDateTime m_dateEnd;
    QDateTime m_created;
    int m_storeMode = 0;
    QString m_title;
    QString m_comment;
};

// One day of a campaign in table campaign_details. Id -1 means no row; status starts at 3
// (failed) until a download sets it.
class CampaignDetailsRec : public JsonSerializable
{
public:
    explicit CampaignDetailsRec(int id);

    void read(const QJsonObject &json) override;
    void write(QJsonObject &json) const override;
    bool fromJson(const QByteArray &text);

    // Whether the file name is that of a complete day's cache file: "yyyyMMdd235959" with or
    // without ".bin".
    static bool isDayCacheFile(const QString &path);

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    int getProductId() const { return m_productId; }
    void setProductId(int id) { m_productId = id; }
    QDateTime getDate() const { return m_date; }
    void setDate(const QDateTime &value) { m_date = value; }
    int getCampaignId() const { return m_campaignId; }
    void setCampaignId(int id) { m_campaignId = id; }
    // Returned as a plain number, since the value read from the table is not checked against
    // DayStatus.
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    // Lets callers pass the enum without a cast; the number stored is the enumerator's own value,
    // so renumbering DayStatus would change the meaning of rows already saved.
    void setStatus(DayStatus status) { m_status = int(status); }
    int getAttempt() const { return m_attempt; }
    void setAttempt(int attempt) { m_attempt = attempt; }
    // Filled when a row is read. CampaignDetailsDao writes the current time to the column instead
    // of this value.
    QDateTime getLastUpdated() const { return m_lastUpdated; }
    void setLastUpdated(const QDateTime &value) { m_lastUpdated = value; }
    QDateTime getMaxTime() const { return m_maxTime; }
    void setMaxTime(const QDateTime &value) { m_maxTime = value; }
    QString getText() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

private:
    int m_id;
    int m_productId = -1;
    // Invalid until set, as are the two other dates of this record.
    QDateTime m_date;
    int m_campaignId = -1;
    int m_status = 3;
    int m_attempt = 0;
    QDateTime m_lastUpdated;
    QDateTime m_maxTime;
    // Kept in memory only: CampaignDetailsDao neither stores nor loads it, so it is empty in a
    // record read back.
    QString m_text;
};
