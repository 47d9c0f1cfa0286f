#pragma once

#include "calprodrec.h"

#include <QMap>
#include <QSqlDatabase>
#include <QVector>

// Data access to the table "cal_prod": links between sign identifications and calendars.
// Creating the table also widens an older identification column to 16 characters.
class CalProdDao
{
public:
    explicit CalProdDao(QSqlDatabase *database);

    void createTable();
    bool checkTable();
    // Rebuilds the table with the current layout, keeping every row; all or nothing.
    bool upgradeTable();
    CalProdRec loadByIdentification(const QString &identification);
    bool removeByCalendar(int calendarId);
    int getCalendarId(const QString &identification);
    static int nextRevision(int revision);
    int insert(const CalProdRec &record);
    bool remove(int clpId);
    bool associate(int calendarId, const QString &identification);
    QVector<CalProdRec *> loadByCalendar(int calendarId);
    QMap<int, CalProdRec *> loadAll();

    static constexpr int identificationWidth = 16;

private:
    bool runUpgradeStep(const QString &statement, const char *failureText);

    QSqlDatabase *m_database;
};
