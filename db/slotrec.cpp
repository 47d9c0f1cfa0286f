/*
 * Converts a time-slot definition between its in-memory form, where ranges are minutes from
 * midnight, and JSON, where the same ranges are "HH:mm" texts. Reading drops the old ranges and
 * rebuilds them through addTimeRange, so the positions run from 0 without gaps. The inherited
 * jsonValid tells the caller whether at least one usable range was read.
 */
#include "slotrec.h"

#include <QDebug>
#include <QJsonArray>
#include <QTime>

const char *const SlotRec::defaultColor = "#68D391";

SlotRec::SlotRec(int id, const QString &name)
    : m_id(id), m_name(name)
{
}

void SlotRec::addTimeRange(int start, int end)
{
    m_timeRanges.insert(m_timeRanges.size(), qMakePair(start, end));
}

void SlotRec::removeTimeRange(int position)
{
    m_timeRanges.remove(position);
}

void SlotRec::clearTimeRanges()
{
    m_timeRanges.clear();
}

QString SlotRec::minutesToText(int minutes)
{
    return QString("%1:%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
}

int SlotRec::textToMinutes(const QString &text)
{
    const QTime time = QTime::fromString(text, "HH:mm");
    // "08:05" gives 8 * 60 + 5 = 485. Midnight is a valid 0, so failure needs a negative value;
    // "24:00" is no valid QTime and gives -1 too.
    return time.isValid() ? time.hour() * 60 + time.minute() : -1;
}

void SlotRec::write(QJsonObject &json) const
{
    json.insert("slt_id", m_id);
    json.insert("name", m_name);
    json.insert("color", m_color);
    QJsonArray ranges;
    for (auto it = m_timeRanges.cbegin(); it != m_timeRanges.cend(); ++it)
        ranges.append(QJsonObject{{"start", minutesToText(it->first)}, {"end", minutesToText(it->second)}});
    json.insert("timeSlots", ranges);
}

void SlotRec::read(const QJsonObject &json)
{
    jsonValid = true;
    if (json.contains("slt_id")) {
        m_id = json.value("slt_id").toInt();
    } else {
        m_id = 0;
        qDebug() << "undefined key" << "slt_id" << "ignored";
    }
    if (json.contains("name")) {
        m_name = json.value("name").toString();
    } else {
        m_name = QLatin1String(""); // a name column takes no NULL
        qDebug() << "undefined key" << "name" << "ignored";
    }
    if (json.contains("color")) {
        m_color = json.value("color").toString();
    } else {
        m_color = defaultColor;
        qDebug() << "undefined key" << "color" << "default value used" << defaultColor;
    }
    m_timeRanges.clear();
    if (!json.contains("timeSlots")) {
        qDebug() << "undefined key" << "timeSlots" << "no time slots available";
    } else if (json.value("timeSlots").isArray()) {
        const QJsonArray ranges = json.value("timeSlots").toArray();
        for (const QJsonValue &value : ranges) {
            const QJsonObject range = value.toObject();
            // Stays -1 when the key is missing, so the sign check below drops the entry.
            int start = -1;
            if (range.contains("start")) {
                start = textToMinutes(range.value("start").toString());
            } else {
                qWarning() << "Missing start time slot";
            }
            if (!range.contains("end")) {
                qWarning() << "Missing end time slot";
                continue;
            }
            const int end = textToMinutes(range.value("end").toString());
            if (start < 0 || end < 0)
                continue;
            // A range cannot cross midnight: 22:00 to 06:00 reads as 1320 and 360 and is left out,
            // as is an empty range with equal ends.
            if (start < end)
                addTimeRange(start, end);
            else
                qWarning() << "Slot incorrect timerange" << start << "vs" << end << "- ignored";
        }
    }
    // Holds for a missing key, a value that is no array and an array whose entries were all
    // dropped; the other fields keep what was read.
    if (m_timeRanges.isEmpty())
        jsonValid = false; // a slot without a usable range is malformed
}
