#pragma once

#include "dayrec.h"
#include "jsonserializable.h"
#include "slotrec.h"

#include <QDateTime>
#include <QMap>

// A yearly display calendar: name, validity, status, its days and the slots they use.
// The record refers to its day and slot records and never destroys them; the code that
// filled the maps releases them (destroyDaysAndSlots). Copies share the same records.
class CalRec : public JsonSerializable
{
public:
    using Days = QMap<int, DayRec *>;
    using Slots = QMap<int, SlotRec *>;

    CalRec(int id, const QString &name);

    // Reads the calendar object of a calendar file: days by position, slots by id;
    // a malformed slot is dropped and clears jsonValid.
    void read(const QJsonObject &json) override;
    void write(QJsonObject &json) const override;

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QDateTime getValidityStart() const { return m_validityStart; }
    void setValidityStart(const QDateTime &start) { m_validityStart = start; }
    QDateTime getValidityEnd() const { return m_validityEnd; }
    void setValidityEnd(const QDateTime &end) { m_validityEnd = end; }
    QDateTime getCreated() const { return m_created; }
    void setCreated(const QDateTime &created) { m_created = created; }
    QDateTime getUpdated() const { return m_updated; }
    void setUpdated(const QDateTime &updated) { m_updated = updated; }
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    Days getDays() const { return m_days; }
    void setDays(const Days &days) { m_days = days; }
    Slots getSlots() const { return m_slots; }
    void setSlots(const Slots &slotMap) { m_slots = slotMap; }

    void clearDays() { m_days.clear(); }
    int dayCount() const { return m_days.size(); }
    DayRec *getDay(int key) const;
    int slotForDate(const QDate &date) const;

    // For the owner of the records: deletes every day and slot record and empties both maps.
    void destroyDaysAndSlots();

private:
    int m_id;
    QString m_name;
    QDateTime m_validityStart;
    QDateTime m_validityEnd;
    QDateTime m_created;
    QDateTime m_updated;
    int m_status = 1;
    Days m_days;
    Slots m_slots;
};
