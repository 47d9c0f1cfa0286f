/*
 * Holds one site in memory, between its JSON form and its database row. The setters store what
 * they are given without checks, so bounds hold only after validate() and until the next change.
 * The row id travels apart from the rest: JSON reading and writing leave it out, and only the
 * constructor and its setter assign it.
 */
#pragma once

#include "jsonserializable.h"

#include <QDateTime>
#include <QString>

// A measuring site: name, uuid, tube labels, distance, way type, speed, address, position.
class LocRec : public JsonSerializable
{
public:
    // Starts with the default position and the current time in both dates; LocationDao passes -1
    // to mean that no row was found.
    explicit LocRec(int id);

    // Reads each field under its long key, else its short key, else its default.
    void read(const QJsonObject &json) override;
    // Writes the fourteen short keys.
    void write(QJsonObject &json) const override;
    // Parses the bytes and then calls read(); the result equals jsonValid after the call.
    bool fromJson(const QByteArray &text);
    // Puts out-of-range distance, speed and way type back to their defaults.
    void validate();

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString getName() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    QString getUuid() const { return m_uuid; }
    void setUuid(const QString &value) { m_uuid = value; }
    QString getIncoming() const { return m_incoming; }
    void setIncoming(const QString &value) { m_incoming = value; }
    QString getOutgoing() const { return m_outgoing; }
    void setOutgoing(const QString &value) { m_outgoing = value; }
    quint32 getDistance() const { return m_distance; }
    void setDistance(quint32 value) { m_distance = value; }
    quint32 getWayType() const { return m_wayType; }
    void setWayType(quint32 value) { m_wayType = value; }
    quint32 getSpeed() const { return m_speed; }
    void setSpeed(quint32 value) { m_speed = value; }
    QString getAddress1() const { return m_address1; }
    void setAddress1(const QString &value) { m_address1 = value; }
    QString getAddress2() const { return m_address2; }
    void setAddress2(const QString &value) { m_address2 = value; }
    QString getCity() const { return m_city; }
    void setCity(const QString &value) { m_city = value; }
    double getLatitude() const { return m_latitude; }
    void setLatitude(double value) { m_latitude = value; }
    double getLongitude() const { return m_longitude; }
    void setLongitude(double value) { m_longitude = value; }
    QDateTime getCreated() const { return m_created; }
    void setCreated(const QDateTime &value) { m_created = value; }
    QDateTime getUpdated() const { return m_updated; }
    void setUpdated(const QDateTime &value) { m_updated = value; }

private:
    // Row id in the table "location"; negative means no such row.
    int m_id;
    QString m_name;
    // LocationDao creates this on insert, so a value set here is not what a new row gets.
    QString m_uuid;
    QString m_incoming;
    QString m_outgoing;
    // validate() accepts 0 to 240.
    quint32 m_distance = 100;
    // validate() lets 0 and 1 stand and turns larger values into 0.
    quint32 m_wayType = 0;
    // validate() accepts 0 to 255.
    quint32 m_speed = 50;
    QString m_address1;
    QString m_address2;
    QString m_city;
    double m_longitude;
    double m_latitude;
    // Must stay declared before m_updated, because members are initialised in declaration order
    // and the constructor copies this one into the other.
    QDateTime m_created;
    QDateTime m_updated;
};
