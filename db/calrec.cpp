/*
 * Moves a whole calendar, with its nested days and slots, between memory and JSON. Reading fills
 * absent top-level fields with defaults, then allocates a record for each array element and adds
 * it to the maps without clearing them first. The maps hold raw pointers, so whoever owns the
 * records must call destroyDaysAndSlots once they are no longer needed.
 */
#include "calrec.h"

#include "clock.h"
#include "datetexts.h"

#include <QDebug>
#include <QJsonArray>
#include <QSet>

namespace {
// The fallback date covers only an absent key. A text that is present but does not match the day
// format gives an invalid date-time.
QDateTime readDate(const QJsonObject &json, const char *key)
{
    QString text = "2000-01-01";
    if (json.contains(key))
        text = json.value(key).toString();
    else
        qDebug() << "undefined key" << key << "default value used";
    return QDateTime(QDate::fromString(text, DateTexts::dayFormat()), QTime(0, 0));
}

// Accepts only the blank-separated format; ISO text with a "T" comes out invalid here, unlike in
// DateTexts::fromText.
QDateTime readDateTime(const QJsonObject &json, const char *key)
{
    QString text = "2000-01-01 00:00:00";
    if (json.contains(key))
        text = json.value(key).toString();
    else
        qDebug() << "undefined key" << key << "default value used";
    return QDateTime::fromString(text, DateTexts::dateTimeFormat());
}
} // namespace

// The end is computed from the start member, so m_validityStart must stay declared before
// m_validityEnd in the class.
CalRec::CalRec(int id, const QString &name)
    : m_id(id), m_name(name), m_validityStart(VyrClock::now()), m_validityEnd(m_validityStart.addDays(366))
{
}

DayRec *CalRec::getDay(int key) const
{
    // Assumes the keys run from 0 without gaps, as read assigns them in an empty map: with 3 days,
    // keys 0 to 2 are answered and key 3 gives null.
    if (key < 0 || key >= m_days.size())
        return nullptr;
    return m_days.value(key, nullptr);
}

int CalRec::slotForDate(const QDate &date) const
{
    // Walks the days in key order, so if a date occurs twice the day with the lower key decides.
    for (const DayRec *day : m_days)
        if (day->getDate() == date)
            return day->getSlotId();
    return -1;
}

// Copies of this calendar still hold the same pointers afterwards, so their days and slots must
// not be used or destroyed again.
void CalRec::destroyDaysAndSlots()
{
    qDeleteAll(m_days);
    qDeleteAll(m_slots);
    m_days.clear();
    m_slots.clear();
}

void CalRec::write(QJsonObject &json) const
{
    json.insert("cal_id", m_id);
    json.insert("name", m_name);
    json.insert("start", DateTexts::dayText(m_validityStart.date()));
    json.insert("end", DateTexts::dayText(m_validityEnd.date()));
    json.insert("created", DateTexts::toText(m_created));
    json.insert("updated", DateTexts::toText(m_updated));
    json.insert("status", m_status);
    // An empty map leaves its key out altogether; read accepts that and then adds no records.
    if (!m_days.isEmpty()) {
        QJsonArray days;
        for (const DayRec *day : m_days) {
            QJsonObject object;
            day->write(object);
            days.append(object);
        }
        json.insert("days", days);
    }
    if (!m_slots.isEmpty()) {
        QJsonArray slotArray;
        for (const SlotRec *slot : m_slots) {
            QJsonObject object;
            slot->write(object);
            slotArray.append(object);
        }
        json.insert("slots", slotArray);
    }
}

void CalRec::read(const QJsonObject &json)
{
    // Missing top-level keys do not clear this flag; only a malformed slot does.
    jsonValid = true;
    if (json.contains("cal_id")) {
        m_id = json.value("cal_id").toInt();
    } else {
        m_id = 0;
        qDebug() << "undefined key" << "cal_id" << "ignore";
    }
    if (json.contains("name")) {
        m_name = json.value("name").toString();
    } else {
        m_name = QLatin1String(""); // a name column takes no NULL
        qDebug() << "undefined key" << "name" << "ignore";
    }
    m_validityStart = readDate(json, "start");
    m_validityEnd = readDate(json, "end");
    m_created = readDateTime(json, "created");
    m_updated = readDateTime(json, "updated");

    // Records this reading allocated: a later element that replaces one of them frees it;
    // records that were in the maps before belong to someone else and are left alone.
    QSet<const void *> ownRecords;
    if (json.value("days").isArray()) {
        const QJsonArray days = json.value("days").toArray();
        for (const QJsonValue &value : days) {
            auto *day = new DayRec(0, QDate());
            day->read(value.toObject());
            // The next position is the current count: with days at 0 and 1, the new one goes to 2.
            // If the existing keys have gaps, that position may already be taken, hence the check
            // for a replaced record.
            const int key = m_days.size();
            DayRec *replaced = m_days.value(key, nullptr);
            if (replaced && ownRecords.remove(replaced))
                delete replaced;
            m_days.insert(key, day);
            ownRecords.insert(day);
        }
    }
    if (json.value("slots").isArray()) {
        const QJsonArray slotArray = json.value("slots").toArray();
        for (const QJsonValue &value : slotArray) {
            auto *slot = new SlotRec(-1, QString());
            slot->read(value.toObject());
            if (!slot->jsonValid) {
                qCritical() << "Slot definition malformed for" << value.toObject() << "ignored";
                delete slot;
                jsonValid = false;
                // Reading goes on after a bad slot, so the calendar can hold the good ones
                // although jsonValid is false.
                continue;
            }
            // Slots are keyed by their own id, so of two elements with the same id the later one
            // wins.
            SlotRec *replaced = m_slots.value(slot->getId(), nullptr);
            if (replaced && ownRecords.remove(replaced))
                delete replaced;
            m_slots.insert(slot->getId(), slot);
            ownRecords.insert(slot);
        }
    }
}
