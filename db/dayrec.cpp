/*
 * Converts one day to and from JSON. Only the date and slot id are written, so reading that output
 * back gives id 0.
 */
#include "dayrec.h"

#include "datetexts.h"

#include <QDebug>

DayRec::DayRec(int id, const QDate &date)
    : m_id(id), m_date(date)
{
}

void DayRec::write(QJsonObject &json) const
{
    json.insert("date", DateTexts::dayText(m_date));
    json.insert("slt_id", m_slotId);
}

void DayRec::read(const QJsonObject &json)
{
    // Stays true whatever is missing, since absent keys just get defaults.
    jsonValid = true;
    if (json.contains("day_id")) {
        m_id = json.value("day_id").toInt();
    } else {
        m_id = 0;
        qDebug() << "undefined key" << "day_id" << "ignored";
    }
    if (json.contains("date")) {
        // A date text in another format gives an invalid date, not the 2000-01-01 default.
        m_date = QDate::fromString(json.value("date").toString(), DateTexts::dayFormat());
    } else {
        m_date = QDate::fromString("2000-01-01", DateTexts::dayFormat());
        qDebug() << "undefined key" << "date" << "ignored";
    }
    if (json.contains("slt_id")) {
        m_slotId = json.value("slt_id").toInt();
    } else {
        m_slotId = 0;
        qDebug() << "undefined key" << "slt_id" << "ignored";
    }
}
