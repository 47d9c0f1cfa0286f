#pragma once

#include "dayrec.h"

#include <QMap>
#include <QSqlDatabase>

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
    // Days of one calendar (all when calendarId <= 0) between two inclusive dates (a null
    // date leaves its bound out). The caller owns the records.
    QMap<int, DayRec *> load(int calendarId, const QDate &first, const QDate &last);

private:
    bool removeWhere(const QString &condition, const QString &placeholder, int value, const char *line);

    QSqlDatabase *m_database;
};
