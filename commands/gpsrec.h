#pragma once

#include "vyrpacket.h"

#include <QDateTime>
#include <QPair>

// GPS report of the sign: GSGPS. The record stores the fields without interpreting them.
// Negative coordinates travel with "M" for the minus sign (no "-" can travel); fields that
// do not read give 0 without a warning.
class GpsRec : public VyrPacket
{
public:
    GpsRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount);

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    // Everything but the coordinates and the first value: dates 1 January 1970 00:00,
    // flag true, the rest 0 or empty.
    void reset();

    double getLatitude() const { return latitude; }
    double getLongitude() const { return longitude; }
    // (latitude, longitude)
    QPair<double, double> getPosition() const { return qMakePair(latitude, longitude); }
    void setPosition(double lat, double lon)
    {
        latitude = lat;
        longitude = lon;
    }

    short getGpsState() const { return gpsState; }
    void setGpsState(short v) { gpsState = v; }
    bool getGpsFlag() const { return gpsFlag; }
    void setGpsFlag(bool v) { gpsFlag = v; }
    short getGpsValue1() const { return gpsValue1; }
    void setGpsValue1(short v) { gpsValue1 = v; }
    short getGpsValue2() const { return gpsValue2; }
    void setGpsValue2(short v) { gpsValue2 = v; }
    short getGpsValue3() const { return gpsValue3; }
    void setGpsValue3(short v) { gpsValue3 = v; }

    QDateTime getFirstDateTime() const { return firstDateTime; }
    QDateTime getSecondDateTime() const { return secondDateTime; }
    // Date "ddMMyy" and time "hhmm"; a text that does not fit gives a null date-time.
    void setFirstDateTime(const QString &date, const QString &time) { firstDateTime = readDateTime(date, time); }
    void setSecondDateTime(const QString &date, const QString &time) { secondDateTime = readDateTime(date, time); }

    QPair<QString, QString> getTexts() const { return qMakePair(firstText, secondText); }
    void setTexts(const QString &first, const QString &second)
    {
        firstText = first;
        secondText = second;
    }

    // Two-digit years 70 to 99 are 1970 to 1999, 00 to 69 are 2000 to 2069 (the reset
    // value 010170 stays 1 January 1970).
    static QDateTime readDateTime(const QString &date, const QString &time);

private:
    short gpsState = 0;
    bool gpsFlag = true;
    QDateTime firstDateTime;
    QDateTime secondDateTime;
    QString firstText;
    QString secondText;
    double latitude = 0;
    double longitude = 0;
    short gpsValue1 = 0;
    short gpsValue2 = 0;
    short gpsValue3 = 0;
};
