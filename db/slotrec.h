#pragma once

#include "jsonserializable.h"

#include <QMap>
#include <QPair>
#include <QString>

// A time-slot definition: a name, a display colour and daily time ranges, each a pair
// (start minute, end minute) of minutes from midnight, keyed by position 0, 1, 2, ...
class SlotRec : public JsonSerializable
{
public:
    using TimeRanges = QMap<int, QPair<int, int>>;

    SlotRec(int id, const QString &name);

    void read(const QJsonObject &json) override;
    void write(QJsonObject &json) const override;

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString getColor() const { return m_color; }
    void setColor(const QString &color) { m_color = color; }
    TimeRanges getTimeRanges() const { return m_timeRanges; }
    void setTimeRanges(const TimeRanges &ranges) { m_timeRanges = ranges; }

    void addTimeRange(int start, int end);
    void removeTimeRange(int position);
    void clearTimeRanges();

    // "HH:mm" of a minute count, and back (-1 when the text is no time of day).
    static QString minutesToText(int minutes);
    static int textToMinutes(const QString &text);

    static const char *const defaultColor;

private:
    int m_id;
    QString m_name;
    QString m_color;
    TimeRanges m_timeRanges;
};
