#pragma once

#include "calrec.h"
#include "slotdao.h"

#include <QMap>
#include <QSqlDatabase>

class QJsonObject;
class QSqlQuery;

// Data access to the table "calendar", the calendar status, and the calendar files
// (one calendar with its days and slots as an indented JSON document).
class CalDao
{
public:
    enum Status { Expired = 0, Valid = 1, Future = 2 };

    explicit CalDao(QSqlDatabase *database);

    void createTable();
    int insert(const CalRec &record);
    bool update(const CalRec &record);
    bool remove(int calendarId);
    // Every calendar with its status, without days or slots (owned by the caller).
    QMap<int, CalRec *> loadAll();
    // One calendar with its days of the loading window and the slots its days use; the
    // caller releases them (CalRec::destroyDaysAndSlots).
    CalRec load(int calendarId);
    static int calendarStatus(const CalRec *record);

    // The days a load reads: from yesterday to 31 December of the year after yesterday's.
    static QDate windowStart();
    static QDate windowEnd();

    // Reads a calendar file; the caller tells success by jsonValid and owns the records.
    CalRec importFile(const QString &path);
    // Parses the bytes of a calendar file named fileName (for the log lines). Refused (not
    // jsonValid) without reading a record: no calendar object, or more days or slot
    // definitions than maximumFileDays.
    static CalRec parseCalendar(const QByteArray &bytes, const QString &fileName);
    // The most days a calendar file holds: its validity's, or the loading window's.
    static int maximumFileDays(const QJsonObject &json);
    // Far above the days and slots of any calendar.
    static constexpr qint64 MaximumFileBytes = 8 * 1024 * 1024;
    bool exportFile(int calendarId, const QString &path);
    // Inserts the days of an imported calendar under its id, their slot ids rewritten
    // through the translation map; false when an insert failed.
    bool importDays(const CalRec &record, const SlotDao::SlotMap &translation);

    // How an import ended, for the caller's own report.
    enum ImportOutcome {
        Imported,          // the calendar with its slots and days
        ImportedEmpty,     // a calendar without days: its row only
        FormatCorrupted,   // the file did not read as a calendar; nothing written
        NoSlotTranslation, // days but no slot that could be stored; nothing written
        NotStored          // a statement or the commit failed; nothing written
    };

    // The whole import of a calendar file as one transaction: the calendar row, its
    // slots under new ids and its days. Returns the new calendar id, or -1 with the
    // database unchanged; outcome, when given, tells which case ended it.
    int importCalendar(const QString &path, ImportOutcome *outcome = nullptr);

private:
    static void readRow(const QSqlQuery &query, CalRec &record);
    static void bindFields(QSqlQuery &query, const CalRec &record);

    QSqlDatabase *m_database;
};
