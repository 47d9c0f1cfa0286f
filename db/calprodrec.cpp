/*
 * Converts a calendar link to and from JSON; write puts out the identification, revision and both
 * dates, while read takes back only the identification.
 */
#include "calprodrec.h"

#include "datetexts.h"

#include <QDebug>

CalProdRec::CalProdRec(int clpId, const QString &identification)
    : m_id(clpId), m_identification(identification)
{
}

void CalProdRec::write(QJsonObject &json) const
{
    json.insert("prod_identification", m_identification);
    json.insert("revision", m_revision);
    json.insert("created", DateTexts::toText(m_created));
    json.insert("updated", DateTexts::toText(m_updated));
}

void CalProdRec::read(const QJsonObject &json)
{
    if (json.contains("prod_identification")) {
        jsonValid = true;
        m_identification = json.value("prod_identification").toString();
    } else {
        m_identification = QString("");
        qDebug() << "undefined key" << "prod_identification" << "ignore";
        // The only sign to the caller that the key was absent; the other fields keep their earlier
        // values.
        jsonValid = false;
    }
}
