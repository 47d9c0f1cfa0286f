/*
 * Checks how calendars, with their days and slots, are stored in SQLite, loaded, exported to a
 * JSON file and imported again. Each test opens its own database through CalendarTables and pins
 * the current time, because loading, rating and export look at a window of dates around today. An
 * import must be stored whole or leave the database as it was, so the failure tests compare a
 * snapshot taken before with one taken after. Single unreadable or unmatched days are the
 * exception: they are dropped and the rest goes in.
 */
#include "caldao.h"
#include "clock.h"
#include "daydao.h"
#include "messagecapture.h"
#include "slotdao.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QJsonArray>

namespace {
// Tests place their days relative to this date, and stored timestamps are expected to show it.
const QDateTime kNow(QDate(2026, 5, 20), QTime(10, 0));

// The three tables a calendar needs, on one test database.
struct CalendarTables
{
    // Must stay the first member. Members are built in this order and destroyed in reverse, so the
    // connection exists before the three objects take its handle and is closed after they are
    // gone.
    TestDatabase db;
    SlotDao slotDao{db.handle()};
    DayDao dayDao{db.handle()};
    CalDao calDao{db.handle()};

    CalendarTables()
    {
        slotDao.createTable();
        dayDao.createTable();
        calDao.createTable();
    }
    // Returns the id given by the database, which addDay needs to link a day to its slot. The
    // single time range makes it a slot that can be exported and imported again.
    int addSlot(const QString &name)
    {
        SlotRec slot(0, name);
        slot.setColor("#123456");
        slot.addTimeRange(480, 720);
        return slotDao.insert(slot);
    }
    // Writes the row directly, without going through a calendar record, so a test can place days
    // outside the loading window.
    void addDay(int calendarId, const QDate &date, int slotId)
    {
        DayRec day(0, date);
        day.setCalendarId(calendarId);
        day.setSlotId(slotId);
        dayDao.insert(day);
    }
    // Joins the ids and main columns of the three tables into one text, for instance
    // 1kept|1s|12026-05-2011 for one calendar, one slot and one day. The last part is day id 1,
    // the date, slot 1 and calendar 1. An added, removed or renamed row changes it; a change of
    // colour, time ranges or validity does not show.
    QString snapshot()
    {
        QStringList rows;
        for (const QString &statement : {QString("SELECT group_concat(cal_id || cal_name, ';') FROM calendar"),
                                         QString("SELECT group_concat(slt_id || slt_name, ';') FROM slots"),
                                         QString("SELECT group_concat(day_id || day_date || slots_slt_id || "
                                                 "calendar_cal_id, ';') FROM days")})
            rows << db.scalar(statement).toString();
        return rows.join('|');
    }
};

// The file is closed when the QFile goes out of scope, so its content is on disk before the caller
// imports it. An existing file of the same name is emptied first.
QString writeFile(const QString &name, const QByteArray &content)
{
    const QString path = QDir::tempPath() + "/" + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
    return path;
}
} // namespace

class TestCalDao : public QObject
{
    Q_OBJECT

private slots:
    void init() { VyrClock::setFixedNow(kNow); }
    void cleanup() { VyrClock::setFixedNow(QDateTime()); }
    void status_data();
    void status();
    void nullRecordIsExpired();
    void loadingWindow_data();
    void loadingWindow();
    void loadReadsWindowAndSlots();
    void loadAllCarriesStatusWithoutDays();
    void insertWritesTypeZero();
    void columnDefaultsReadBack();
    void exportThenImportGivesNewIds();
    void exportRefusesIdZeroAndMissing();
    void calendarEditedAfterItsYearImports();
    void malformedFileLeavesDatabaseUnchanged_data();
    void malformedFileLeavesDatabaseUnchanged();
    void injectedFailureRollsBackImport_data();
    void injectedFailureRollsBackImport();
    void dayWithUnknownSlotIsSkipped();
    void importDaysWithEmptyMapKeepsSlotIds();
    void looseFileImports_data();
    void looseFileImports();
    void importOutcome_data();
    void importOutcome();
};

// Status 0 means no day, 1 that one of the days is today, 2 that there are days but none is today.
void TestCalDao::status_data()
{
    QTest::addColumn<QList<QDate>>("dates");
    QTest::addColumn<int>("status");
    QTest::newRow("no day") << QList<QDate>{} << 0;
    QTest::newRow("today among others") << QList<QDate>{kNow.date().addDays(3), kNow.date()} << 1;
    QTest::newRow("none today") << QList<QDate>{kNow.date().addDays(-5), kNow.date().addDays(5)} << 2;
}

void TestCalDao::status()
{
    QFETCH(QList<QDate>, dates);
    QFETCH(int, status);
    CalRec calendar(1, "c");
    QList<DayRec> days;
    // The map keeps pointers to the elements of this list. Without the reserve, an append could
    // move the elements and leave earlier pointers dangling.
    days.reserve(dates.size());
    CalRec::Days map;
    for (const QDate &date : dates) {
        days.append(DayRec(0, date));
        // The current size serves as the next free key: 0, 1, 2.
        map.insert(map.size(), &days.last());
    }
    calendar.setDays(map);
    QCOMPARE(CalDao::calendarStatus(&calendar), status);
}

// A missing record is rated like a calendar without days, with a warning.
void TestCalDao::nullRecordIsExpired()
{
    MessageCapture capture;
    QCOMPARE(CalDao::calendarStatus(nullptr), 0);
    QVERIFY(capture.contains("warning\tCalendar status : Invalid CalRec object - Expired by default"));
}

// The window ends on 31 December, and one day makes a year's difference. Both rows fit an end in
// the year after that of yesterday: on 1 January 2026 yesterday lies in 2025, so the end is in
// 2026; on 2 January it lies in 2026, so the end is in 2027.
void TestCalDao::loadingWindow_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("end");
    QTest::newRow("1 January") << QDate(2026, 1, 1) << QDate(2026, 12, 31);
    QTest::newRow("2 January") << QDate(2026, 1, 2) << QDate(2027, 12, 31);
}

void TestCalDao::loadingWindow()
{
    QFETCH(QDate, today);
    QFETCH(QDate, end);
    // Replaces the time set by init; the window follows it.
    VyrClock::setFixedNow(QDateTime(today, QTime(12, 0)));
    CalendarTables t;
    const int slot = t.addSlot("s");
    const int id = t.calDao.insert(CalRec(0, "window"));
    // One day just before the window, one on each edge, and one just after. Only the middle two
    // may load, which shows that both edges belong to the window.
    for (const QDate &date : {today.addDays(-2), today.addDays(-1), end, end.addDays(1)})
        t.addDay(id, date, slot);
    CalRec calendar = t.calDao.load(id);
    QList<QDate> loaded;
    for (const DayRec *day : calendar.getDays())
        loaded << day->getDate();
    QCOMPARE(loaded, (QList<QDate>{today.addDays(-1), end}));
    // The loaded days are yesterday and the last date, so there are days but none is today.
    QCOMPARE(calendar.getStatus(), 2);
    // The record holds its days and slots by pointer, and this call releases them. It must come
    // after their last use.
    calendar.destroyDaysAndSlots();
    // loadAll rates over the same window: a day on its last date counts, the next does not.
    const int onEnd = t.calDao.insert(CalRec(0, "on end"));
    const int afterEnd = t.calDao.insert(CalRec(0, "after end"));
    t.addDay(onEnd, end, slot);
    t.addDay(afterEnd, end.addDays(1), slot);
    QMap<int, CalRec *> all = t.calDao.loadAll();
    QCOMPARE(all.value(id)->getStatus(), 2);
    QCOMPARE(all.value(onEnd)->getStatus(), 2);
    QCOMPARE(all.value(afterEnd)->getStatus(), 0);
    // The map holds pointers that the caller must delete.
    qDeleteAll(all);
}

void TestCalDao::loadReadsWindowAndSlots()
{
    CalendarTables t;
    const int used = t.addSlot("used");
    const int old = t.addSlot("old");
    // No day refers to this slot, so it must be absent from the calendar's slots.
    t.addSlot("unused");
    CalRec record(0, "Ecole");
    record.setValidityStart(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    const int id = t.calDao.insert(record);
    t.addDay(id, kNow.date(), used);
    t.addDay(id, QDate(2020, 1, 1), old); // outside the window, its slot is still listed
    CalRec calendar = t.calDao.load(id);
    QVERIFY(calendar.jsonValid);
    QCOMPARE(calendar.getName(), QString("Ecole"));
    QCOMPARE(calendar.getValidityStart(), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    QCOMPARE(calendar.getCreated(), kNow);
    QCOMPARE(calendar.dayCount(), 1);
    // Slots come from all the calendar's days, whatever their date, while the day list keeps to
    // the window. That is why there is one day but two slots.
    QCOMPARE(calendar.getSlots().keys(), (QList<int>{used, old}));
    QCOMPARE(calendar.getStatus(), 1);
    calendar.destroyDaysAndSlots();

    MessageCapture capture;
    // A missing id gives a record with id 0 and jsonValid false, so callers must test that flag
    // before using the result.
    const CalRec missing = t.calDao.load(99);
    QVERIFY(!missing.jsonValid);
    QCOMPARE(missing.getId(), 0);
    QVERIFY(capture.contains("warning\tCal Record not found 99"));
}

// The list view needs the rating but not the days: the status is worked out from the database and
// the records come back without days.
void TestCalDao::loadAllCarriesStatusWithoutDays()
{
    CalendarTables t;
    const int slot = t.addSlot("s");
    const int today = t.calDao.insert(CalRec(0, "today"));
    const int none = t.calDao.insert(CalRec(0, "none"));
    const int past = t.calDao.insert(CalRec(0, "past"));
    t.addDay(today, kNow.date(), slot);
    t.addDay(past, kNow.date().addDays(-3), slot);
    QMap<int, CalRec *> all = t.calDao.loadAll();
    QCOMPARE(all.keys(), (QList<int>{today, none, past}));
    QCOMPARE(all.value(today)->getStatus(), 1);
    QCOMPARE(all.value(none)->getStatus(), 0);
    // Three days ago is before the window, which starts yesterday, so this calendar rates 0 like
    // an empty one, not 2.
    QCOMPARE(all.value(past)->getStatus(), 0);
    for (const CalRec *calendar : all) {
        QCOMPARE(calendar->dayCount(), 0);
        QVERIFY(calendar->jsonValid);
    }
    qDeleteAll(all);
}

void TestCalDao::insertWritesTypeZero()
{
    CalendarTables t;
    // The accents, the apostrophe and the double quotes must come back unchanged. The apostrophe
    // would end the text early in a statement put together by hand.
    const QString name = "Ecole d'été \"2026\"";
    const int id = t.calDao.insert(CalRec(0, name));
    QCOMPARE(t.db.scalar("SELECT cal_type FROM calendar").toInt(), 0);
    // Both timestamps are the pinned time at insertion, so they are equal.
    QCOMPARE(t.db.scalar("SELECT date_created = last_updated FROM calendar").toInt(), 1);
    QCOMPARE(t.db.scalar("SELECT date_created FROM calendar").toString(), QString("2026-05-20T10:00:00"));
    // The update finds its row by the id carried in the record.
    CalRec renamed(id, "renamed");
    QVERIFY(t.calDao.update(renamed));
    CalRec loaded = t.calDao.load(id);
    QCOMPARE(loaded.getName(), QString("renamed"));
    QVERIFY(t.calDao.remove(id));
    QCOMPARE(t.db.count("calendar"), 0);
    // The first row was renamed and then removed, so the special name is stored again to be read
    // back below.
    QVERIFY(t.calDao.insert(CalRec(0, name)) > 0);
    QCOMPARE(t.db.scalar("SELECT cal_name FROM calendar").toString(), name);
}

// A row written with a name alone shows the defaults of the table: dates at the start of 1970 and
// type 1. Records stored through insert get type 0 instead, so the two origins can be told apart.
void TestCalDao::columnDefaultsReadBack()
{
    CalendarTables t;
    QVERIFY(t.db.exec("INSERT INTO calendar(cal_name) VALUES ('defaults')"));
    // The first row of a new table has id 1.
    CalRec calendar = t.calDao.load(1);
    QCOMPARE(calendar.getValidityStart(), QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
    QCOMPARE(calendar.getUpdated(), QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
    QCOMPARE(t.db.scalar("SELECT cal_type FROM calendar").toInt(), 1);
}

// The export keeps to the window, so the day ten days back stays out and two of three days are
// written. The import then stores a new calendar and new slots beside the originals, which gives
// four slots in all.
void TestCalDao::exportThenImportGivesNewIds()
{
    CalendarTables t;
    const int morning = t.addSlot("Matin");
    const int evening = t.addSlot("Soir");
    const int id = t.calDao.insert(CalRec(0, "Ecole"));
    t.addDay(id, kNow.date(), morning);
    t.addDay(id, kNow.date().addDays(1), evening);
    t.addDay(id, kNow.date().addDays(-10), evening); // before yesterday: not exported
    const QString path = QDir::tempPath() + "/ecole.vyrcl";
    QVERIFY(t.calDao.exportFile(id, path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(json.value("days").toArray().size(), 2);
    QCOMPARE(json.value("slots").toArray().size(), 2);
    // The status goes into the file too; it is 1 because one day is today.
    QCOMPARE(json.value("status").toInt(), 1);

    const int imported = t.calDao.importCalendar(path);
    QVERIFY(imported > id);
    CalRec copy = t.calDao.load(imported);
    QCOMPARE(copy.getName(), QString("Ecole"));
    QCOMPARE(copy.dayCount(), 2);
    QList<int> newSlots = copy.getSlots().keys();
    QCOMPARE(newSlots.size(), 2);
    // Slot ids in the file serve only to match days with slots. The import inserts each slot again
    // and gives the days the new ids.
    QVERIFY(!newSlots.contains(morning) && !newSlots.contains(evening));
    // Goes from the date to the slot id and on to the name, which would reveal two slots swapped
    // while the ids were replaced.
    QCOMPARE(copy.getSlots().value(copy.slotForDate(kNow.date()))->getName(), QString("Matin"));
    QCOMPARE(copy.getSlots().value(copy.slotForDate(kNow.date().addDays(1)))->getName(), QString("Soir"));
    copy.destroyDaysAndSlots();
    QCOMPARE(t.db.count("slots"), 4);
}

// A calendar made a year ago and edited since holds days beyond its validity, as many as
// the loading window: its own export imports whole.
void TestCalDao::calendarEditedAfterItsYearImports()
{
    CalendarTables t;
    const int slot = t.addSlot("Matin");
    CalRec old(0, "Ancien");
    old.setValidityStart(QDateTime(kNow.date().addYears(-1), QTime(0, 0)));
    // Counting both ends, the validity covers 367 days, from 20 May 2025 to 21 May 2026.
    old.setValidityEnd(QDateTime(kNow.date().addYears(-1).addDays(366), QTime(0, 0)));
    const int id = t.calDao.insert(old);
    // Both ends count, hence the plus one: from 19 May 2026 to 31 December 2027 that is 591 + 1 =
    // 592 days.
    const int windowDays = int(CalDao::windowStart().daysTo(CalDao::windowEnd())) + 1;
    // Guards the premise: if the window were no longer than the validity, the test would prove
    // nothing.
    QVERIFY(windowDays > 367);
    for (int i = 0; i < windowDays; ++i)
        t.addDay(id, CalDao::windowStart().addDays(i), slot);
    const QString path = QDir::tempPath() + "/ancien.vyrcl";
    QVERIFY(t.calDao.exportFile(id, path));
    // An import that limited the number of days by the validity alone would refuse this file.
    const int imported = t.calDao.importCalendar(path);
    QVERIFY(imported > id);
    CalRec copy = t.calDao.load(imported);
    QCOMPARE(copy.dayCount(), windowDays);
    copy.destroyDaysAndSlots();
}

void TestCalDao::exportRefusesIdZeroAndMissing()
{
    CalendarTables t;
    const QString path = QDir::tempPath() + "/none.vyrcl";
    MessageCapture capture;
    // Id 0 is turned down with a debug line. An unknown id goes through a load first, which
    // explains the two warnings expected below.
    QVERIFY(!t.calDao.exportFile(0, path));
    QVERIFY(capture.contains("debug\tCalendar id 0 not found"));
    QVERIFY(!t.calDao.exportFile(12, path));
    QVERIFY(capture.contains("warning\tCal Record not found 12"));
    QVERIFY(capture.contains("warning\tCalendar id= 12 not valid ?"));
    // A refused export must not leave an empty file behind.
    QVERIFY(!QFile::exists(path));
}

// Each of these files must be refused as a whole. Some are not JSON, some are JSON of another
// shape, and others look like a calendar but have a time range that ends before it starts, days
// without slot definitions, or too many entries.
void TestCalDao::malformedFileLeavesDatabaseUnchanged_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not json") << QByteArray("{ \"cal_id\": 4, ");
    QTest::newRow("malformed slot")
        << QByteArray(R"({"name":"x","days":[{"date":"2026-05-20","slt_id":1}],)"
                      R"("slots":[{"slt_id":1,"name":"s","timeSlots":[{"start":"10:00","end":"09:00"}]}]})");
    QTest::newRow("days without slots") << QByteArray(R"({"name":"x","days":[{"date":"2026-05-20","slt_id":1}]})");
    QTest::newRow("json array") << QByteArray(R"([{"name":"x","days":[]}])");
    QTest::newRow("empty object") << QByteArray("{}");
    QTest::newRow("another program's object") << QByteArray(R"({"version":"5.60","homepage":"x"})");
    // More days, or slot definitions, than the calendar's validity and the loading window
    // hold: refused before a record is read (each day otherwise costs a row).
    const QByteArray slot = R"({"slt_id":1,"name":"s","timeSlots":[{"start":"08:00","end":"09:00"}]})";
    QByteArray days;
    // The dates repeat after 300 days, so each lies within the validity year and the sheer number
    // is what must be refused. The comma goes before each entry but the first, to keep the JSON
    // well formed.
    for (int i = 0; i < 100000; ++i)
        days += QByteArray(i ? "," : "") + QByteArray(R"({"date":")") + QDate(2026, 5, 20).addDays(i % 300).toString(Qt::ISODate).toLatin1()
                + R"(","slt_id":1})";
    QTest::newRow("a hundred thousand days")
        << QByteArray(R"({"name":"x","start":"2026-05-20","end":"2027-05-20","days":[)") + days + "],\"slots\":[" + slot
               + "]}";
    QByteArray definitions;
    // The ids run from 1 to 800, so the definitions are distinct. 800 is above both the 366 days
    // of the validity and the 592 of the window.
    for (int i = 0; i < 800; ++i)
        definitions += QByteArray(i ? "," : "")
                       + QByteArray(slot).replace("\"slt_id\":1", "\"slt_id\":" + QByteArray::number(i + 1));
    QTest::newRow("more slots than days")
        << QByteArray(R"({"name":"x","start":"2026-05-20","end":"2027-05-20","days":[{"date":"2026-05-20","slt_id":1}],)"
                      R"("slots":[)") + definitions + "]}";
}

void TestCalDao::malformedFileLeavesDatabaseUnchanged()
{
    QFETCH(QByteArray, content);
    CalendarTables t;
    const int slot = t.addSlot("s");
    // Puts one row in each table, so the snapshot would also show existing data being removed.
    t.addDay(t.calDao.insert(CalRec(0, "kept")), kNow.date(), slot);
    const QString before = t.snapshot();
    QCOMPARE(t.calDao.importCalendar(writeFile("bad.vyrcl", content)), -1);
    QCOMPARE(t.snapshot(), before);
    // A file that does not exist gives the same result as an unreadable one.
    QCOMPARE(t.calDao.importCalendar(QDir::tempPath() + "/absent.vyrcl"), -1);
    QCOMPARE(t.snapshot(), before);
}

// The triggers refuse the second slot or the later day and let the others through, so the import
// can fail after it has begun writing. The rows already written must be undone with the rest.
void TestCalDao::injectedFailureRollsBackImport_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::newRow("slot insert") << "CREATE TRIGGER refuse BEFORE INSERT ON slots WHEN NEW.slt_name='Soir' "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END";
    QTest::newRow("day insert") << "CREATE TRIGGER refuse BEFORE INSERT ON days WHEN NEW.day_date='2026-05-21' "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END";
}

void TestCalDao::injectedFailureRollsBackImport()
{
    QFETCH(QString, trigger);
    CalendarTables t;
    const int morning = t.addSlot("Matin");
    const int evening = t.addSlot("Soir");
    const int id = t.calDao.insert(CalRec(0, "Ecole"));
    t.addDay(id, kNow.date(), morning);
    t.addDay(id, kNow.date().addDays(1), evening);
    const QString path = QDir::tempPath() + "/ecole.vyrcl";
    QVERIFY(t.calDao.exportFile(id, path));
    // The trigger comes after the set-up and the export. Set earlier, it would refuse the test's
    // own slot or day.
    QVERIFY(t.db.exec(trigger));
    const QString before = t.snapshot();
    MessageCapture capture;
    QCOMPARE(t.calDao.importCalendar(path), -1);
    QCOMPARE(t.snapshot(), before);
    // The caller gets -1 whatever the cause, so the log must say that a record was not stored.
    QVERIFY(capture.contains("not stored. [Abort]"));
}

// The second day names slot 2, which the file does not define. That day is dropped with a warning
// and the rest is imported, whereas a file with days and no slots at all is refused.
void TestCalDao::dayWithUnknownSlotIsSkipped()
{
    CalendarTables t;
    const QByteArray content = R"({"name":"x","days":[{"date":"2026-05-20","slt_id":1},{"date":"2026-05-21","slt_id":2}],)"
                               R"("slots":[{"slt_id":1,"name":"s","timeSlots":[{"start":"08:00","end":"09:00"}]}]})";
    MessageCapture capture;
    const int id = t.calDao.importCalendar(writeFile("partial.vyrcl", content));
    QVERIFY(id > 0);
    QVERIFY(capture.contains("warning\tDay QDate(\"2026-05-21\") not associated with valid slots. [Ignored]"));
    QCOMPARE(t.db.count("days"), 1);
    QCOMPARE(t.db.scalar("SELECT day_date FROM days").toString(), QString("2026-05-20"));
}

// With no translation map the days keep the slot id they carry, here 42, although no such slot is
// stored. The calendar id is taken from the record, which gives 42/5.
void TestCalDao::importDaysWithEmptyMapKeepsSlotIds()
{
    CalendarTables t;
    CalRec calendar(5, "c");
    DayRec day(0, QDate(2026, 6, 1));
    day.setSlotId(42);
    // The day lives on the stack, so destroyDaysAndSlots must not be called on this calendar.
    calendar.setDays({{0, &day}});
    QVERIFY(t.calDao.importDays(calendar, {}));
    QCOMPARE(t.db.scalar("SELECT slots_slt_id || '/' || calendar_cal_id FROM days").toString(), QString("42/5"));
}

void TestCalDao::looseFileImports_data()
{
    // A file without a calendar or slot name, or with one day whose date does not read,
    // imports; the unreadable day alone stays out.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("stored"); // calendar name | slot names | day dates
    const QByteArray slot = R"("slots":[{"slt_id":1,"name":"s","timeSlots":[{"start":"08:00","end":"09:00"}]}])";
    QTest::newRow("calendar without name") << QByteArray(R"({"days":[{"date":"2026-05-20","slt_id":1}],)" + slot + "}")
                                           << "|s|2026-05-20";
    QTest::newRow("slot without name")
        << QByteArray(R"({"name":"x","days":[{"date":"2026-05-20","slt_id":1}],)"
                      R"("slots":[{"slt_id":1,"timeSlots":[{"start":"08:00","end":"09:00"}]}]})")
        << "x||2026-05-20";
    // The middle date is not in ISO form, so it does not read; the days on either side of it must
    // still be stored.
    QTest::newRow("one unreadable day")
        << QByteArray(R"({"name":"x","days":[{"date":"2026-05-20","slt_id":1},{"date":"20/05/2026","slt_id":1},)"
                      R"({"date":"2026-05-22","slt_id":1}],)" + slot + "}")
        << "x|s|2026-05-20,2026-05-22";
}

void TestCalDao::looseFileImports()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, stored);
    CalendarTables t;
    MessageCapture capture;
    QVERIFY(t.calDao.importCalendar(writeFile("loose.vyrcl", content)) > 0);
    // Joins the names and dates as the data rows write them. A name stored empty and one stored as
    // NULL both read as empty here.
    const QString rows = t.db.scalar("SELECT group_concat(cal_name) FROM calendar").toString() + '|'
                         + t.db.scalar("SELECT group_concat(slt_name) FROM slots").toString() + '|'
                         + t.db.scalar("SELECT group_concat(day_date) FROM days").toString();
    QCOMPARE(rows, stored);
    // Compares two booleans, so the warning must appear for the row with the unreadable day and be
    // absent from the others.
    QCOMPARE(capture.contains("has no valid date. [Ignored]"), QString(QTest::currentDataTag()) == "one unreadable day");
}

// Gives the outcome for each way an import can end. A file whose day list is empty still counts as
// imported, with an outcome of its own. The trigger column holds just the event; the test adds the
// rest of the statement.
void TestCalDao::importOutcome_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("outcome");
    const QByteArray days = R"({"name":"x","days":[{"date":"2026-05-20","slt_id":1}])";
    // Starts with the comma and ends with the brace that closes the object, so a row that uses the
    // days alone must add its own brace.
    const QByteArray slot = R"(,"slots":[{"slt_id":1,"name":"s","timeSlots":[{"start":"08:00","end":"09:00"}]}]})";
    QTest::newRow("imported") << days + slot << QString() << int(CalDao::Imported);
    QTest::newRow("no days") << QByteArray(R"({"name":"x","days":[]})") << QString() << int(CalDao::ImportedEmpty);
    QTest::newRow("not json") << QByteArray("{ \"name\": ") << QString() << int(CalDao::FormatCorrupted);
    QTest::newRow("json array") << QByteArray("[]") << QString() << int(CalDao::FormatCorrupted);
    QTest::newRow("empty object") << QByteArray("{}") << QString() << int(CalDao::FormatCorrupted);
    QTest::newRow("days without slots") << days + "}" << QString() << int(CalDao::NoSlotTranslation);
    QTest::newRow("day refused") << days + slot << "BEFORE INSERT ON days" << int(CalDao::NotStored);
    // With no condition the trigger refuses each calendar row, so the import cannot store even the
    // calendar itself.
    QTest::newRow("calendar refused") << days + slot << "BEFORE INSERT ON calendar" << int(CalDao::NotStored);
}

void TestCalDao::importOutcome()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, trigger);
    QFETCH(int, outcome);
    CalendarTables t;
    if (!trigger.isEmpty())
        QVERIFY(t.db.exec("CREATE TRIGGER refuse " + trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Starts as a success, so a failing import that did not set the outcome would be noticed.
    CalDao::ImportOutcome told = CalDao::Imported;
    const int id = t.calDao.importCalendar(writeFile("outcome.vyrcl", content), &told);
    QCOMPARE(int(told), outcome);
    // A positive id must come with the two imported outcomes and with no other, so a caller may
    // test either one.
    QCOMPARE(id > 0, outcome == CalDao::Imported || outcome == CalDao::ImportedEmpty);
}

VYR_TEST_CORE_MAIN(TestCalDao)
#include "tst_caldao.moc"
