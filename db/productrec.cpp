/*
 * Implements the JSON side of a sign record, which can be written but not read.
 */
#include "productrec.h"

ProductRec::ProductRec(int prodId)
    : m_id(prodId)
{
}

void ProductRec::read(const QJsonObject &)
{
    jsonValid = false;
}

// Row id, third address line and time zone are not written.
void ProductRec::write(QJsonObject &json) const
{
    json.insert("prod_identification", m_identification);
    json.insert("name", m_name);
    json.insert("city", m_city);
    json.insert("street_1", m_address1);
    json.insert("street_2", m_address2);
    json.insert("lat", m_latitude);
    json.insert("long", m_longitude);
    json.insert("status", m_status);
}
