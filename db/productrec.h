/*
 * Describes one sign in memory for the database code and for JSON output. The setters store values
 * unchecked. Rows and JSON cover different fields: the time zone and third address line exist only
 * on the database side, the status only on the JSON side.
 */
#pragma once

#include "jsonserializable.h"

#include <QString>

// One sign met by the program: identification, name, address, time zone, position.
class ProductRec : public JsonSerializable
{
public:
    // ProductDao passes the row id, or -1 to report that no row was found.
    explicit ProductRec(int prodId);

    // No reading from JSON: clears jsonValid.
    void read(const QJsonObject &json) override;
    // Adds its keys to the object given; keys of the same name are replaced and others stay.
    void write(QJsonObject &json) const override;

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString getIdentification() const { return m_identification; }
    void setIdentification(const QString &identification) { m_identification = identification; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString getAddress1() const { return m_address1; }
    void setAddress1(const QString &address) { m_address1 = address; }
    QString getAddress2() const { return m_address2; }
    void setAddress2(const QString &address) { m_address2 = address; }
    QString getAddress3() const { return m_address3; }
    void setAddress3(const QString &address) { m_address3 = address; }
    QString getCity() const { return m_city; }
    void setCity(const QString &city) { m_city = city; }
    QString getTimeZone() const { return m_timeZone; }
    void setTimeZone(const QString &zone) { m_timeZone = zone; }
    double getLongitude() const { return m_longitude; }
    void setLongitude(double longitude) { m_longitude = longitude; }
    double getLatitude() const { return m_latitude; }
    void setLatitude(double latitude) { m_latitude = latitude; }
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }

private:
    // Not used to find the row in ProductDao::update(), which goes by identification.
    int m_id;
    QString m_identification;
    QString m_name;
    QString m_address1;
    QString m_address2;
    QString m_address3;
    QString m_city;
    QString m_timeZone;
    double m_longitude = 0.0;
    double m_latitude = 0.0;
    // ProductDao neither loads nor stores this, so it stays 2 until setStatus() is called.
    int m_status = 2;
};
