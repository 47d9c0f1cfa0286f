/*
 * Checks DayDao, which stores the days of a calendar together with their slot, against a test
 * database. The tests cover the table definition, inserting, filtered loading, updating and the
 * different removals, and mostly verify them by reading the table with plain SQL. Failures are
 * provoked by leaving out the table or by adding a trigger, and are recognised by the return value
 * and the logged line. load() hands out heap records that the test deletes. The last test covers
 * the exchange of all days of a calendar, which must happen completely or not at all.
 */
#include "daydao.h"
#include "tableschema.h"
#include "messagecapture.h"
#include "testdatabase.h"
#include "testmain.h"

class TestDayDao : public QObject
{
    Q_OBJECT

private slots:
    void createsTableWithStoredDdl();
    void existingTableIsLeftAlone();
    void otherDriverDefinitions();
    void insertIgnoresRecordId();
    void loadBounds_data();
    void loadBounds();
    void unparsableDateLoadsInvalid();
    void updateAndDeletes();
    void failedInsertReturnsMinusOne();
    void replaceCalendarDays_data();
    void replaceCalendarDays();
};

void TestDayDao::createsTableWithStoredDdl()
{
    TestDatabase db;
    // The capture has to start before the DAO is built, because the constructor's own message is
    // checked as well.
    MessageCapture capture;
    DayDao dao(db.handle());
    dao.createTable();
    // The whole stored statement is compared, so a change of spacing, default or column order in
    // the schema fails here.
    QCOMPARE(db.storedSql("days"),
             QString("CREATE TABLE days( `day_id` INTEGER PRIMARY KEY AUTOINCREMENT, `day_date` DATE NOT NULL "
                     "DEFAULT '1970-01-01', `slots_slt_id` INTEGER NOT NULL DEFAULT 0, `calendar_cal_id` "
                     "INTEGER NOT NULL DEFAULT 0)"));
    QVERIFY(capture.contains("debug\tDayDao class instanciated"));
    QVERIFY(capture.contains("debug\tDays table created"));
}

void TestDayDao::existingTableIsLeftAlone()
{
    TestDatabase db;
    QVERIFY(db.exec("CREATE TABLE days(day_id INTEGER PRIMARY KEY, extra TEXT)"));
    DayDao dao(db.handle());
    // Started after the constructor, whose debug line would otherwise break the check for an empty
    // log.
    MessageCapture capture;
    dao.createTable();
    QVERIFY(capture.lines().isEmpty());
    // The table is accepted by its name alone: it lacks the date, slot and calendar columns and
    // still is not changed.
    QCOMPARE(db.storedSql("days"), QString("CREATE TABLE days(day_id INTEGER PRIMARY KEY, extra TEXT)"));
}

void TestDayDao::otherDriverDefinitions()
{
    // This checks the text alone and runs no SQL. The other form uses INT(11) and AUTO_INCREMENT
    // and puts the primary key in a clause of its own at the end.
    QCOMPARE(Schemas::days().createStatement(false),
             QString(" CREATE TABLE days( `day_id` INT(11) NOT NULL AUTO_INCREMENT, `day_date` DATE NOT NULL "
                     "DEFAULT '1970-01-01', `slots_slt_id` INT(11) NOT NULL DEFAULT 0, `calendar_cal_id` "
                     "INT(11) NOT NULL DEFAULT 0, PRIMARY KEY (`day_id`))"));
}

void TestDayDao::insertIgnoresRecordId()
{
    TestDatabase db;
    DayDao dao(db.handle());
    dao.createTable();
    DayRec day(12, QDate(2026, 4, 1));
    day.setCalendarId(3);
    day.setSlotId(5);
    // The result is the id given by the database, 1 in an empty table, not the 12 in the record.
    QCOMPARE(dao.insert(day), 1);
    // The record is not updated either, so a caller that needs the new id must take it from the
    // return value.
    QCOMPARE(day.getId(), 12);
    QCOMPARE(db.scalar("SELECT day_date FROM days WHERE day_id=1").toString(), QString("2026-04-01"));
    QCOMPARE(db.scalar("SELECT slots_slt_id FROM days WHERE day_id=1").toInt(), 5);
}

void TestDayDao::loadBounds_data()
{
    QTest::addColumn<int>("calendar");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    // Expected day ids in ascending order, which is how QMap returns its keys whatever the order
    // of the query.
    QTest::addColumn<QList<int>>("ids");
    // Rows 1..3 of calendar 1 on May 1, 2, 3; row 4 of calendar 2 on May 2.
    QTest::newRow("all") << 0 << QDate() << QDate() << QList<int>{1, 2, 3, 4};
    QTest::newRow("inclusive bounds") << 1 << QDate(2026, 5, 1) << QDate(2026, 5, 3) << QList<int>{1, 2, 3};
    QTest::newRow("single day") << 1 << QDate(2026, 5, 2) << QDate(2026, 5, 2) << QList<int>{2};
    // Without a calendar the date filter still applies, so May 2 is found for both calendars.
    QTest::newRow("no calendar, both dates") << 0 << QDate(2026, 5, 2) << QDate(2026, 5, 2) << QList<int>{2, 4};
    // An invalid QDate leaves that side of the interval open.
    QTest::newRow("first only") << 0 << QDate(2026, 5, 3) << QDate() << QList<int>{3};
    // A negative calendar id means no filter, just as 0 does.
    QTest::newRow("last only") << -1 << QDate() << QDate(2026, 5, 1) << QList<int>{1};
}

void TestDayDao::loadBounds()
{
    QFETCH(int, calendar);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QList<int>, ids);
    TestDatabase db;
    DayDao dao(db.handle());
    dao.createTable();
    const QList<QPair<int, QDate>> rows{{1, QDate(2026, 5, 1)}, {1, QDate(2026, 5, 2)}, {1, QDate(2026, 5, 3)},
                                        {2, QDate(2026, 5, 2)}};
    // The order of insertion matters: it gives the rows the ids 1 to 4 that the data table refers
    // to.
    for (const auto &row : rows) {
        DayRec day(0, row.second);
        day.setCalendarId(row.first);
        day.setSlotId(9);
        QVERIFY(dao.insert(day) > 0);
    }
    const QMap<int, DayRec *> days = dao.load(calendar, first, last);
    QCOMPARE(days.keys(), ids);
    for (const DayRec *day : days)
        QCOMPARE(day->getSlotId(), 9);
    qDeleteAll(days);
}

void TestDayDao::unparsableDateLoadsInvalid()
{
    TestDatabase db;
    DayDao dao(db.handle());
    dao.createTable();
    // SQLite accepts any text in a DATE column. Such a row must still be loaded, with an invalid
    // date, and not be skipped.
    QVERIFY(db.exec("INSERT INTO days(day_date, calendar_cal_id, slots_slt_id) VALUES ('not a date', 1, 1)"));
    const QMap<int, DayRec *> days = dao.load(1, QDate(), QDate());
    QCOMPARE(days.size(), 1);
    QVERIFY(!days.first()->getDate().isValid());
    qDeleteAll(days);
}

void TestDayDao::updateAndDeletes()
{
    TestDatabase db;
    DayDao dao(db.handle());
    dao.createTable();
    // Rows 1 and 2 belong to calendar 1, rows 3 and 4 to calendar 2; the slots alternate 8, 7, 8,
    // 7.
    for (int i = 0; i < 4; ++i) {
        DayRec day(0, QDate(2026, 6, 1 + i));
        day.setCalendarId(i < 2 ? 1 : 2);
        day.setSlotId(i % 2 ? 7 : 8);
        dao.insert(day);
    }
    DayRec changed(1, QDate(2026, 7, 14));
    changed.setCalendarId(2);
    changed.setSlotId(8);
    QVERIFY(dao.update(changed));
    QCOMPARE(db.scalar("SELECT day_date FROM days WHERE day_id=1").toString(), QString("2026-07-14"));
    MessageCapture capture;
    // No row matches calendar 99, yet the removal succeeds and is logged like any other.
    QVERIFY(dao.removeByCalendar(99));
    QVERIFY(capture.contains("debug\tDay record(s) associated with cal_id 99 removed"));
    QVERIFY(dao.removeBySlot(7));
    // Slot 7 was on rows 2 and 4, so rows 1 and 3 remain.
    QCOMPARE(db.count("days"), 2);
    QVERIFY(dao.remove(1));
    // Row 1 is already gone and row 3 is in calendar 2, so the first call finds nothing and must
    // still return true for the second to run.
    QVERIFY(dao.removeByCalendar(1) && dao.removeByCalendar(2));
    QCOMPARE(db.count("days"), 0);
}

void TestDayDao::failedInsertReturnsMinusOne()
{
    TestDatabase db;
    DayDao dao(db.handle());
    MessageCapture capture;
    QCOMPARE(dao.insert(DayRec(0, QDate(2026, 1, 1))), -1); // no table
    QVERIFY(capture.contains("critical\tDatabase : Query [ \"INSERT INTO days( day_date,calendar_cal_id,slots_slt_id) "
                             "VALUES ( :day_date,:calendar_cal_id,:slots_slt_id)\" ] - Failed with error :"));
    QVERIFY(!dao.update(DayRec(1, QDate(2026, 1, 1))));
    // A failed load gives an empty map, the same as a search without a match; the log line is what
    // tells them apart.
    QVERIFY(dao.load(0, QDate(), QDate()).isEmpty());
    QVERIFY(capture.contains("critical\tDatabase : Days loading failed with error :"));
}

void TestDayDao::replaceCalendarDays_data()
{
    // The trigger text decides which statement fails, and an empty one lets the exchange succeed.
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("stored");
    // Calendar 1 held 2026-01-01 (slot 3) and 2020-05-05 (slot 4); calendar 2 held 2026-01-01.
    QTest::newRow("replaced") << QString() << QString() << "2|2026-01-01|9,1|2026-03-01|5,1|2026-03-02|6";
    QTest::newRow("removal refused")
        << "BEFORE DELETE ON days" << "critical\tCalendar Day removal failed for calendar id 1 [Abort]"
        << "1|2026-01-01|3,1|2020-05-05|4,2|2026-01-01|9";
    // Here the removal and the first insert have already gone through when the second insert
    // fails. The expected rows are the original three, so those earlier steps must be undone as
    // well.
    QTest::newRow("second insert refused")
        << "BEFORE INSERT ON days WHEN NEW.day_date='2026-03-02'"
        << "critical\tCalendar Day insertion failed 1 QDate(\"2026-03-02\") 6 [Abort]"
        << "1|2026-01-01|3,1|2020-05-05|4,2|2026-01-01|9";
}

// Every day of the calendar goes, whatever its date, and the given ones come in; a refused
// statement leaves the table as it was.
void TestDayDao::replaceCalendarDays()
{
    QFETCH(QString, trigger);
    QFETCH(QString, line);
    QFETCH(QString, stored);
    TestDatabase db;
    DayDao dao(db.handle());
    dao.createTable();
    QVERIFY(db.exec("INSERT INTO days(day_date, slots_slt_id, calendar_cal_id) VALUES "
                    "('2026-01-01', 3, 1), ('2020-05-05', 4, 1), ('2026-01-01', 9, 2)"));
    // RAISE(ABORT) cancels just the statement that fired the trigger. Restoring the rows changed
    // by earlier statements is left to the transaction handling of the DAO.
    if (!trigger.isEmpty())
        QVERIFY(db.exec("CREATE TRIGGER refuse " + trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    DayRec first(12, QDate(2026, 3, 1));
    first.setSlotId(5);
    // Calendar 7 in the record must be ignored in favour of the id passed to the call; the
    // expected rows show calendar 1. The second record sets no calendar at all.
    first.setCalendarId(7);
    DayRec second(-1, QDate(2026, 3, 2));
    second.setSlotId(6);
    MessageCapture capture;
    QCOMPARE(dao.replaceCalendarDays(1, {&first, &second}), trigger.isEmpty());
    if (!line.isEmpty())
        QVERIFY(capture.contains(line));
    // Sorting by day_id puts the surviving rows before the new ones. After a successful exchange
    // the row of calendar 2 therefore comes first, followed by the two new days of calendar 1.
    QCOMPARE(db.scalar("SELECT group_concat(calendar_cal_id || '|' || day_date || '|' || slots_slt_id) "
                       "FROM (SELECT * FROM days ORDER BY day_id)").toString(),
             stored);
}

VYR_TEST_CORE_MAIN(TestDayDao)
#include "tst_daydao.moc"
