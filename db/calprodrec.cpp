#include "calprodrec.h"

#include <QDebug>

namespace {
const char *const kDateTimeFormat = "yyyy-MM-dd HH:mm:ss";
}

CalProdRec::CalProdRec(int clpId, const QString &identification)
    : m_id(clpId), m_identification(identification)
{
}

void CalProdRec::write(QJsonObject &json) const
{
    json.insert("prod_identification", m_identification);
    json.insert("revision", m_revision);
    json.insert("created", m_created.toString(kDateTimeFormat));
    json.insert("updated", m_updated.toString(kDateTimeFormat));
}

void CalProdRec::read(const QJsonObject &json)
{
    if (json.contains("prod_identification")) {
        jsonValid = true;
        m_identification = json.value("prod_identification").toString();
    } else {
        m_identification = QString("");
        qDebug() << "undefined key" << "prod_identification" << "ignore";
        jsonValid = false;
    }
}
