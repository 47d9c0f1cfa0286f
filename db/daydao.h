#pragma once

#include "dayrec.h"

#include <QMap>
#include <QSqlDatabase>
#include <QVector>

// Data access to the table "days": one row per date of a calendar and its slot.
class DayDao
{
public:
    explicit DayDao(QSqlDatabase *database);

    void createTable();
    int insert(const DayRec &record);
    bool update(const DayRec &record);
    bool remove(int dayId);
    bool removeByCalendar(int calendarId);
    bool removeBySlot(int slotId);
    // Replaces every stored day of a calendar, whatever its date, with the given days (stored
    // under calendarId with new ids), all or nothing: false with the table unchanged when a
    // statement fails.
    bool replaceCalendarDays(int calendarId, const QVector<DayRec *> &days);
    // Days of one calendar (all when calendarId <= 0) between two inclusive dates (a null
    // date leaves its bound out). The caller owns the records.
    QMap<int, DayRec *> load(int calendarId, const QDate &first, const QDate &last);

private:
    bool removeWhere(const QString &condition, const QString &placeholder, int value, const char *line);

    QSqlDatabase *m_database;
};
