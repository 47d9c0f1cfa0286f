/*
 * Holds one link in memory and gives its JSON form through the JsonSerializable interface. The
 * accessors are plain, so the values are stored as given, with no checks.
 */
#pragma once

#include "jsonserializable.h"

#include <QDateTime>

// The link of one sign identification to one calendar, with its revision.
class CalProdRec : public JsonSerializable
{
public:
    CalProdRec(int clpId, const QString &identification);

    void read(const QJsonObject &json) override;
    void write(QJsonObject &json) const override;

    int getId() const { return m_id; }
    QString getIdentification() const { return m_identification; }
    void setIdentification(const QString &identification) { m_identification = identification; }
    int getCalendarId() const { return m_calendarId; }
    void setCalendarId(int id) { m_calendarId = id; }
    int getRevision() const { return m_revision; }
    void setRevision(int revision) { m_revision = revision; }
    QDateTime getCreated() const { return m_created; }
    void setCreated(const QDateTime &created) { m_created = created; }
    QDateTime getUpdated() const { return m_updated; }
    void setUpdated(const QDateTime &updated) { m_updated = updated; }

private:
    // Set only by the constructor; there is no setter, and read leaves it alone.
    int m_id;
    QString m_identification;
    // Not part of the JSON, so it stays 0 until setCalendarId is called.
    int m_calendarId = 0;
    int m_revision = 0;
    // Null until set, which write turns into an empty text.
    QDateTime m_created;
    QDateTime m_updated;
};
