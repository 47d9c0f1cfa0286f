/*
 * Ties a date to a slot by id only, so the slot record itself must be looked up elsewhere, for
 * example in CalRec's slot map.
 */
#pragma once

#include "jsonserializable.h"

#include <QDate>

// One date of a calendar and the time slot that applies on it.
class DayRec : public JsonSerializable
{
public:
    DayRec(int id, const QDate &date);

    void read(const QJsonObject &json) override;
    void write(QJsonObject &json) const override;

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    QDate getDate() const { return m_date; }
    void setDate(const QDate &date) { m_date = date; }
    int getCalendarId() const { return m_calendarId; }
    void setCalendarId(int id) { m_calendarId = id; }
    int getSlotId() const { return m_slotId; }
    void setSlotId(int id) { m_slotId = id; }

private:
    int m_id;
    QDate m_date;
    // Absent from the JSON; DayDao::load fills it from the row.
    int m_calendarId = 0;
    int m_slotId = 0;
};
