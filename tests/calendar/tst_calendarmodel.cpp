/*
 * Tests the model that gives each calendar date its slot, with the clock fixed so that the dates
 * are known. A model is built from a calendar record: its stored days come first, in key order,
 * then an unstored day for each date still missing from the 366 that start today. The tests read
 * the model back by date or by row, change it, and check the signals and captured messages. The
 * last one runs against a real database and compares its tables before and after.
 */
#include "appdatabase.h"
#include "calendarmodel.h"
#include "clock.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QSignalSpy>

namespace {
const QDate kToday(2025, 6, 10);

// A calendar record holding the given days (date, slot) in key order; the model takes them.
CalRec calendarOf(const QVector<QPair<QDate, int>> &days)
{
    CalRec calendar(4, "Ecole");
    CalRec::Days map;
    // Ids count from 100 so that a stored day can't be taken for an added one, whose id is -1: the
    // third day of the list gets 102.
    for (int i = 0; i < days.size(); ++i) {
        auto *day = new DayRec(100 + i, days.at(i).first);
        day->setCalendarId(4);
        day->setSlotId(days.at(i).second);
        map.insert(100 + i, day);
    }
    calendar.setDays(map);
    return calendar;
}

// Reaches rows past the end, as a view holding a stale index would.
class OpenModel : public CalendarModel
{
public:
    using CalendarModel::CalendarModel;
    using CalendarModel::createIndex;
};
} // namespace

class TestCalendarModel : public QObject
{
    Q_OBJECT

private slots:
    // The window starts at the clock's today, so the clock is fixed before each test; window()
    // sets it again for its own dates.
    void init() { VyrClock::setFixedNow(QDateTime(kToday, QTime(9, 30))); }
    void cleanup() { VyrClock::setFixedNow(QDateTime()); }
    void window_data();
    void window();
    void storedDaysFirstAndKept();
    void firstOfTwoRecordsAnswers();
    void assignment();
    void unknownDateRefused();
    void setDataRows();
    void dataRoles();
    void confirmAndCancelSignals();
    void writesNothing();
};

void TestCalendarModel::window_data()
{
    // The last day is today plus 365: 2025-06-10 gives 2026-06-10, but with a 29 February inside,
    // 2024-01-15 gives 2025-01-14. From 2023-03-01 the window ends on 2024-02-29.
    QTest::addColumn<QDate>("today");
    QTest::newRow("ordinary year") << QDate(2025, 6, 10);
    QTest::newRow("leap day in the window, January") << QDate(2024, 1, 15);
    QTest::newRow("leap day at the end") << QDate(2023, 3, 1);
    QTest::newRow("starting on a leap day") << QDate(2028, 2, 29);
}

void TestCalendarModel::window()
{
    QFETCH(QDate, today);
    VyrClock::setFixedNow(QDateTime(today, QTime(23, 59)));
    CalRec empty(1, "Vide");
    CalendarModel model(&empty);
    QCOMPARE(model.rowCount(), 366);
    const QVector<DayRec *> days = model.days();
    QCOMPARE(days.first()->getDate(), today);
    QCOMPARE(days.last()->getDate(), today.addDays(365));
    for (int row = 0; row < days.size(); ++row) {
        QCOMPARE(days.at(row)->getDate(), today.addDays(row));
        QCOMPARE(days.at(row)->getId(), -1);
        QCOMPARE(days.at(row)->getSlotId(), 0);
    }
    // 0 means a known date without slot, -1 a date the model doesn't hold.
    QCOMPARE(model.slotForDate(today), 0);
    QCOMPARE(model.slotForDate(today.addDays(365)), 0);
    QCOMPARE(model.slotForDate(today.addDays(-1)), -1);
    QCOMPARE(model.slotForDate(today.addDays(366)), -1);
}

void TestCalendarModel::storedDaysFirstAndKept()
{
    const QDate yesterday = kToday.addDays(-1);
    // Not in date order, with one day before the window and one past its end; only the other two
    // fall inside it.
    CalRec calendar =
        calendarOf({{kToday.addDays(10), 2}, {yesterday, 5}, {kToday.addDays(400), 3}, {kToday, 1}});
    // Opened before the model is built, as the messages checked below come with its construction.
    MessageCapture capture;
    CalendarModel model(&calendar);
    calendar = CalRec(0, QString()); // the model no longer needs the record
    QCOMPARE(model.rowCount(), 366 + 2);
    const QVector<DayRec *> days = model.days();
    QCOMPARE(days.at(0)->getDate(), kToday.addDays(10));
    QCOMPARE(days.at(0)->getId(), 100);
    QCOMPARE(days.at(1)->getDate(), yesterday);
    QCOMPARE(days.at(2)->getDate(), kToday.addDays(400));
    QCOMPARE(days.at(3)->getDate(), kToday);
    QCOMPARE(days.at(4)->getDate(), kToday.addDays(1)); // then the added days, ascending
    QCOMPARE(days.at(4)->getId(), -1);
    QCOMPARE(model.slotForDate(yesterday), 5);
    QCOMPARE(model.slotForDate(kToday.addDays(400)), 3);
    QCOMPARE(model.slotForDate(kToday.addDays(10)), 2);
    QCOMPARE(model.slotForDate(kToday.addDays(11)), 0);
    QVERIFY(capture.contains("Total days stored= 4 Reserved= 366"));
    // Two of the four stored days cover window dates, so 366 - 2 = 364 are added, and 4 + 364 =
    // 368 rows result.
    QVERIFY(capture.contains("Completing model for 364 day(s)"));
    QVERIFY(capture.contains("Total records stored in model 368"));
}

void TestCalendarModel::firstOfTwoRecordsAnswers()
{
    const QDate date = kToday.addDays(20);
    CalRec calendar = calendarOf({{date, 4}, {date, 6}});
    CalendarModel model(&calendar);
    // Both records of the date are kept and 365 days are added: 2 + 365 = 367. Reading and
    // assigning both go to the first record and leave the second as it was.
    QCOMPARE(model.rowCount(), 367);
    QCOMPARE(model.slotForDate(date), 4);
    QVERIFY(model.slotIdDate(date, 9));
    QCOMPARE(model.days().at(0)->getSlotId(), 9);
    QCOMPARE(model.days().at(1)->getSlotId(), 6);
    QCOMPARE(model.slotForDate(date), 9);
}

void TestCalendarModel::assignment()
{
    CalRec calendar = calendarOf({});
    CalendarModel model(&calendar);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QDate date = kToday.addDays(3);
    QVERIFY(model.slotIdDate(date, 7));
    QCOMPARE(model.slotForDate(date), 7);
    QCOMPARE(changed.count(), 1);
    // Without stored days the row equals the distance from today, so the date three days on is row
    // 3; both corners name it, as one row changed.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(3));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(3));

    const QList<QObject *> details = model.slotsForDate(date);
    QCOMPARE(details.size(), 1);
    int sltId = -1;
    // Called by name, as QML would, so sltId() must stay invokable through the meta-object.
    QVERIFY(QMetaObject::invokeMethod(details.first(), "sltId", Q_RETURN_ARG(int, sltId)));
    QCOMPARE(sltId, 7);
    QCOMPARE(details.first()->parent(), &model);

    // A known date without slot still gives one entry, with id 0; a date outside the model gives
    // none.
    const QList<QObject *> unassigned = model.slotsForDate(kToday);
    QCOMPARE(unassigned.size(), 1);
    QCOMPARE(qobject_cast<sltDetails *>(unassigned.first())->sltId(), 0);
    QVERIFY(model.slotsForDate(kToday.addDays(-5)).isEmpty());
}

void TestCalendarModel::unknownDateRefused()
{
    CalRec calendar = calendarOf({});
    CalendarModel model(&calendar);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    MessageCapture capture;
    const QDate outside = kToday.addDays(-1);
    QVERIFY(!model.slotIdDate(outside, 3));
    QVERIFY(capture.contains("warning\tCalendar Model update error. Date= QDate(\"2025-06-09\") not found."));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.slotForDate(outside), -1);
    QCOMPARE(model.rowCount(), 366);
    for (const DayRec *day : model.days())
        QCOMPARE(day->getSlotId(), 0);
}

void TestCalendarModel::setDataRows()
{
    CalRec calendar = calendarOf({});
    OpenModel model(&calendar);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    MessageCapture capture;

    // 300 is none of the model's roles, yet the edit is taken and announced under the edit and
    // display roles.
    QVERIFY(model.setData(model.index(5), 8, 300));
    QCOMPARE(model.slotForDate(kToday.addDays(5)), 8);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(5));
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), (QVector<int>{Qt::EditRole, Qt::DisplayRole}));

    capture.clear();
    QVERIFY(!model.setData(QModelIndex(), 8, 256));
    QVERIFY(!capture.contains("critical"));

    // Row 366 is one past the last, 365. createIndex() does no range check, so the bad row reaches
    // setData() itself.
    QVERIFY(!model.setData(model.createIndex(366, 0), 8, 256));
    QVERIFY(capture.contains("Incorrect row index 366 max= 366 record not updated [Abort]"));
    QCOMPARE(changed.count(), 1);
}

void TestCalendarModel::dataRoles()
{
    CalRec calendar = calendarOf({{kToday, 6}});
    CalendarModel model(&calendar);
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{256, "identification"}, {257, "name"}, {258, "slot"}}));
    QCOMPARE(model.data(model.index(0), 256), QVariant(6));
    MessageCapture capture;
    // Only 256 yields a value; the two other named roles give an invalid one and a warning.
    QVERIFY(!model.data(model.index(0), 257).isValid());
    QVERIFY(!model.data(model.index(0), 258).isValid());
    QVERIFY(capture.contains("warning\tunknown data ?"));
    QVERIFY(!model.data(model.index(400), 256).isValid());
    QCOMPARE(model.rowCount(model.index(0)), 0);
}

void TestCalendarModel::confirmAndCancelSignals()
{
    CalRec calendar = calendarOf({});
    CalendarModel model(&calendar);
    QSignalSpy confirmed(&model, &CalendarModel::calendarChangeConfirmed);
    QSignalSpy cancelled(&model, &CalendarModel::calendarChangeCancel);
    QVERIFY(QMetaObject::invokeMethod(&model, "calendarConfirmed"));
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(cancelled.count(), 0);
    QVERIFY(QMetaObject::invokeMethod(&model, "calendarCancelled"));
    QCOMPARE(cancelled.count(), 1);
}

// Built from a stored calendar, changed and released: the database keeps what it held.
void TestCalendarModel::writesNothing()
{
    AppDatabase db;
    const int slot = db.addSlot("Matin");
    const int calendarId = db.dao()->calDao.insert(CalRec(-1, "Ecole"));
    QVERIFY(calendarId > 0);
    for (const int offset : {0, 2, 30}) {
        DayRec day(-1, kToday.addDays(offset));
        day.setCalendarId(calendarId);
        day.setSlotId(slot);
        QVERIFY(db.dao()->dayDao.insert(day) > 0);
    }
    const QString columns = "day_id, day_date, slots_slt_id, calendar_cal_id";
    const QStringList before = db.rows("days", columns);
    QCOMPARE(before.size(), 3);
    {
        // The model ends with this block, so a write made on its destruction would show in the
        // comparison too.
        CalRec loaded = db.dao()->calDao.load(calendarId);
        QCOMPARE(loaded.dayCount(), 3);
        CalendarModel model(&loaded);
        // The loaded slots are freed here, right after the model is built, so the calls that
        // follow must not need them.
        qDeleteAll(loaded.getSlots());
        QCOMPARE(model.slotForDate(kToday.addDays(2)), slot);
        // Clears a stored day, fills an added one, then gives today's stored day slot 9, which the
        // database doesn't have; none of it may reach the tables.
        QVERIFY(model.slotIdDate(kToday.addDays(2), 0));
        QVERIFY(model.slotIdDate(kToday.addDays(3), slot));
        QVERIFY(model.setData(model.index(0), 9));
        model.calendarConfirmed();
    }
    QCOMPARE(db.rows("days", columns), before);
    QCOMPARE(db.rows("calendar", "cal_id, cal_name"), QStringList{QString("%1|Ecole").arg(calendarId)});
}

VYR_TEST_CORE_MAIN(TestCalendarModel)
#include "tst_calendarmodel.moc"
