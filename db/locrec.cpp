/*
 * Translates a site record to and from JSON, using one table of key pairs for both directions.
 * Reading passes each field through a key lookup and then a converter that supplies the fallback;
 * writing uses the short keys, which the lookup also accepts, so written records can be read back.
 * Range checks are separate: reading stores the numbers as they come, and a caller that needs them
 * bounded calls validate() afterwards.
 */
#include "locrec.h"

#include "clock.h"
#include "datetexts.h"
#include "defaultlocation.h"

#include <QDebug>
#include <QJsonDocument>

namespace {

// The JSON keys of one field: read under the first, else the short one (the one written).
struct Keys
{
    const char *first;
    const char *shortKey;
};

// The value of the field, or an undefined value after the missing-key line.
QJsonValue lookUp(const QJsonObject &json, const Keys &keys)
{
    // The long key wins when both are present. A key holding JSON null counts as present, so its
    // converter sees null and not undefined.
    if (json.contains(keys.first))
        return json.value(keys.first);
    if (json.contains(keys.shortKey))
        return json.value(keys.shortKey);
    qDebug() << "undefined key" << keys.first << "ignore";
    return QJsonValue(QJsonValue::Undefined);
}

QString text(const QJsonValue &value, const QString &fallback)
{
    return value.isUndefined() ? fallback : value.toString();
}

// The fallback covers a missing key only; a present value that is no whole number becomes 0
// through toInt().
quint32 whole(const QJsonValue &value, quint32 fallback)
{
    return value.isUndefined() ? fallback : quint32(value.toInt());
}

// Here a missing key and a non-number both give 0.0.
double number(const QJsonValue &value)
{
    return value.toDouble(0.0);
}

// A missing key gives the current time, while text that does not fit the format gives an invalid
// QDateTime.
QDateTime stamp(const QJsonValue &value)
{
    return value.isUndefined() ? VyrClock::now() : QDateTime::fromString(value.toString(), DateTexts::dateTimeFormat());
}

// The long key "loc_id" holds the uuid text, not the row id; read() never touches m_id.
const Keys kName{"name", "aa"}, kUuid{"loc_id", "bb"}, kIncoming{"in", "cc"}, kOutgoing{"out", "dd"},
    kDistance{"dist", "ee"}, kWay{"way", "ff"}, kSpeed{"speed", "gg"}, kAddress1{"street_1", "hh"},
    kAddress2{"street_2", "ii"}, kCity{"city", "jj"}, kLatitude{"lat", "kk"}, kLongitude{"long", "ll"},
    kCreated{"created", "mm"}, kUpdated{"updated", "nn"};
} // namespace

LocRec::LocRec(int id)
    : m_id(id),
      m_longitude(DefaultLocation::longitude),
      m_latitude(DefaultLocation::latitude),
      m_created(VyrClock::now()),
      m_updated(m_created)
{
}

void LocRec::write(QJsonObject &json) const
{
    json.insert(kName.shortKey, m_name);
    json.insert(kUuid.shortKey, m_uuid);
    json.insert(kIncoming.shortKey, m_incoming);
    json.insert(kOutgoing.shortKey, m_outgoing);
    // QJsonValue has no constructor for quint32; qint64 holds the full range of it.
    json.insert(kDistance.shortKey, qint64(m_distance));
    json.insert(kWay.shortKey, qint64(m_wayType));
    json.insert(kSpeed.shortKey, qint64(m_speed));
    json.insert(kAddress1.shortKey, m_address1);
    json.insert(kAddress2.shortKey, m_address2);
    json.insert(kCity.shortKey, m_city);
    json.insert(kLatitude.shortKey, m_latitude);
    json.insert(kLongitude.shortKey, m_longitude);
    json.insert(kCreated.shortKey, DateTexts::toText(m_created));
    json.insert(kUpdated.shortKey, DateTexts::toText(m_updated));
}

void LocRec::read(const QJsonObject &json)
{
    jsonValid = true;
    m_name = text(lookUp(json, kName), QString());
    m_uuid = text(lookUp(json, kUuid), QString());
    m_incoming = text(lookUp(json, kIncoming), QString());
    m_outgoing = text(lookUp(json, kOutgoing), QString());
    m_distance = whole(lookUp(json, kDistance), 100);
    m_wayType = whole(lookUp(json, kWay), 1);
    m_speed = whole(lookUp(json, kSpeed), 50);
    m_address1 = text(lookUp(json, kAddress1), "n/a");
    m_address2 = text(lookUp(json, kAddress2), QString());
    m_city = text(lookUp(json, kCity), "n/a");
    m_latitude = number(lookUp(json, kLatitude));
    m_longitude = number(lookUp(json, kLongitude));
    m_created = stamp(lookUp(json, kCreated));
    m_updated = stamp(lookUp(json, kUpdated));
}

// Returns false for bytes that do not parse and leaves the other fields as they were. A top-level
// array does parse, but its object() is empty, so the fields take their fallbacks.
bool LocRec::fromJson(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isNull()) {
        qWarning() << "Incorrect JSON structure";
        jsonValid = false;
        return false;
    }
    read(document.object());
    return jsonValid;
}

// Limits are inclusive: distance 240 stays and 241 becomes 100. A JSON value of -1 was cast to
// 4294967295 by whole(), so it lands here as too large as well.
void LocRec::validate()
{
    if (m_distance > 240)
        m_distance = 100;
    if (m_speed > 255)
        m_speed = 50;
    if (m_wayType > 1)
        m_wayType = 0;
}
