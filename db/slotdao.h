#pragma once

#include "slotrec.h"

#include <QMap>
#include <QSqlDatabase>

class QSqlQuery;

// Data access to the table "slots": time-slot definitions with four time ranges each,
// the range at position p in the columns numbered p + 1.
class SlotDao
{
public:
    using SlotMap = QMap<int, SlotRec *>;

    explicit SlotDao(QSqlDatabase *database);

    void createTable();
    bool isUsed(int slotId);
    bool remove(int slotId);
    SlotRec load(int slotId);
    int insert(const SlotRec &record);
    bool update(const SlotRec &record);
    // Stores imported slots under new ids, all or nothing; returns old id -> record with
    // its new id (owned by the caller), empty when nothing was stored.
    SlotMap insertTranslated(const SlotMap &imported);
    SlotMap loadAll();
    SlotMap loadByCalendar(int calendarId);
    // The slots of a slot or calendar file, keyed by array position (owned by the caller).
    SlotMap importFile(const QString &path);

    static constexpr int storedRanges = 4;

private:
    SlotMap loadMany(const QString &statement);
    static void readRow(const QSqlQuery &query, SlotRec &record);
    static void bindRanges(QSqlQuery &query, const SlotRec &record);

    QSqlDatabase *m_database;
};
