/*
 * Checks how QorvFrame::buildCalendarPackets turns a calendar's days and their time slots into two
 * records: a map from date to configuration number, and a flat list of time windows. Each test but
 * the empty one fills slotMap through addSlot and gives the calendar its days through fillDays,
 * then runs the build and reads the records back from the frame. Qt Test calls init and cleanup
 * around each test function and each data row, so the shared members start afresh every time.
 */
#include "qorvframe.h"

#include "caldrec.h"
#include "calrec.h"
#include "clock.h"
#include "crenrec.h"
#include "dayrec.h"
#include "messagecapture.h"
#include "slotrec.h"
#include "testmain.h"

#include <QtTest>

// Packing of a desktop calendar into the sign's calendar and time-slot records.
class TestCalendarPacking : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void configurationsFollowFirstAppearance();
    void revisionCode_data();
    void revisionCode();
    void unknownSlotAborts();
    void ninthSlotRefused();
    void emptyCalendar();

private:
    SlotRec *addSlot(int id, const SlotRec::TimeRanges &ranges);
    // One day per entry of `slotIds`, from 1 January 2025.
    void fillDays(const QList<int> &slotIds);
    // Map keys are ISO date strings. The fallback of -1 marks a day that was never written, which
    // cannot be mistaken for a configuration because those count from 1.
    int configurationOf(const QDate &date) const { return frame.caldRecord()->getDayMap().value(date.toString(Qt::ISODate), -1); }

    QorvFrame frame;
    // Unlike the frame, this object is not replaced in init, so cleanup has to empty it between
    // tests.
    CalRec calendar{1, QStringLiteral("test")};
    QMap<int, SlotRec *> slotMap;
    const QDate firstDay{2025, 1, 1};
};

SlotRec *TestCalendarPacking::addSlot(int id, const SlotRec::TimeRanges &ranges)
{
    auto *slot = new SlotRec(id, QStringLiteral("slot %1").arg(id));
    slot->setTimeRanges(ranges);
    // Use each id once per test: a second insert would replace the pointer, and cleanup deletes
    // only what the map still holds.
    slotMap.insert(id, slot);
    return slot;
}

void TestCalendarPacking::fillDays(const QList<int> &slotIds)
{
    CalRec::Days days;
    for (int i = 0; i < slotIds.size(); ++i) {
        auto *day = new DayRec(i + 1, firstDay.addDays(i));
        // The id is not checked against slotMap, which lets unknownSlotAborts name a slot that
        // does not exist.
        day->setSlotId(slotIds.at(i));
        days.insert(i, day);
    }
    calendar.setDays(days);
}

void TestCalendarPacking::init()
{
    // The validity dates follow the current day, so the clock is pinned before the frame is built.
    VyrClock::setFixedNow(QDateTime(QDate(2024, 12, 20), QTime(9, 0)));
    frame = QorvFrame();
    frame.init();
}

void TestCalendarPacking::cleanup()
{
    calendar.destroyDaysAndSlots();
    // The slots belong to the test and are deleted here, apart from the calendar's days.
    qDeleteAll(slotMap);
    slotMap.clear();
    VyrClock::setFixedNow(QDateTime());
}

void TestCalendarPacking::configurationsFollowFirstAppearance()
{
    const int a = 10, b = 20, c = 30;
    addSlot(a, {{0, {360, 480}}, {1, {1020, 1140}}});
    addSlot(b, {{0, {0, 60}}, {1, {120, 180}}, {2, {240, 300}}, {3, {360, 420}}});
    addSlot(c, {{0, {600, 660}}, {1, {700, 760}}, {2, {800, 860}}});
    QList<int> ids;
    // Days 0-9 use b, 10-19 a, 20-29 b again and the rest c. Numbering by first use gives b=1,
    // a=2, c=3, whereas numbering by slot id would give a=1.
    for (int i = 0; i < 365; ++i)
        ids.append(i < 10 ? b : i < 20 ? a : i < 30 ? b : c);
    fillDays(ids);

    QVERIFY(frame.buildCalendarPackets(calendar, 5, slotMap));
    QCOMPARE(configurationOf(firstDay), 1);
    QCOMPARE(configurationOf(firstDay.addDays(10)), 2);
    QCOMPARE(configurationOf(firstDay.addDays(25)), 1);
    QCOMPARE(configurationOf(firstDay.addDays(364)), 3);
    QCOMPARE(frame.caldRecord()->getDayMap().size(), 365);

    const QVector<CrenRec::Slot> windows = frame.crenRecord()->getTimeSlots();
    // Three configurations of four windows each. A failed comparison leaves the function, so the
    // indexed reads below stay in range.
    QCOMPARE(windows.size(), 12);
    // Configuration 2 (slot A) has two windows, padded with copies of its first one.
    const QVector<CrenRec::Slot> second{{360, 480}, {1020, 1140}, {360, 480}, {360, 480}};
    QCOMPARE(windows.mid(4, 4), second);
    // Slot c has three windows, so the last of its four places repeats its first.
    QCOMPARE(windows.at(11), CrenRec::Slot(600, 660));
    QVERIFY(frame.crenRecord()->isDataValid());
    QVERIFY(frame.caldRecord()->isDataValid());
    QCOMPARE(frame.caldRecord()->getValidityStart(), QDate(2024, 12, 20));
    // The validity covers one year counted inclusively, hence the day before the anniversary.
    QCOMPARE(frame.caldRecord()->getValidityEnd(), QDate(2025, 12, 19));
}

void TestCalendarPacking::revisionCode_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("code");
    QTest::newRow("0") << 0 << "74";
    QTest::newRow("5") << 5 << "79";
    QTest::newRow("255") << 255 << "e7";
}

void TestCalendarPacking::revisionCode()
{
    QFETCH(int, revision);
    QFETCH(QString, code);
    addSlot(1, {{0, {0, 60}}});
    fillDays({1, 1});
    MessageCapture capture;
    QVERIFY(frame.buildCalendarPackets(calendar, revision, slotMap));
    QCOMPARE(frame.caldRecord()->getRevisionCode(), code);
    QVERIFY(capture.contains(QStringLiteral("0x0100")));
    QVERIFY(capture.contains(QStringLiteral("Calendar creation process")));
}

void TestCalendarPacking::unknownSlotAborts()
{
    addSlot(1, {{0, {0, 60}}});
    fillDays({1, 7, 1});
    MessageCapture capture;
    QVERIFY(!frame.buildCalendarPackets(calendar, 1, slotMap));
    QVERIFY(capture.contains(QStringLiteral("Slot Id 7 not found ? [Abort]")));
    // The failing day is still written with the current number; the walk stops there.
    QCOMPARE(configurationOf(firstDay.addDays(1)), 1);
    // This day names the known slot 1, so -1 shows that it was not reached.
    QCOMPARE(configurationOf(firstDay.addDays(2)), -1);
    QVERIFY(!frame.caldRecord()->isDataValid());
    QVERIFY(!frame.crenRecord()->isDataValid());
}

void TestCalendarPacking::ninthSlotRefused()
{
    QList<int> ids;
    for (int id = 1; id <= 9; ++id) {
        addSlot(id, {{0, {id * 60, id * 60 + 30}}});
        // Five days per slot puts slot 8 on days 35-39 and slot 9 on days 40-44.
        for (int day = 0; day < 5; ++day)
            ids.append(id);
    }
    fillDays(ids);
    MessageCapture capture;
    QVERIFY(!frame.buildCalendarPackets(calendar, 1, slotMap));
    QVERIFY(capture.contains(QStringLiteral("too many slots for a single calendar 9")));
    // No day silently takes another slot's configuration.
    QCOMPARE(configurationOf(firstDay.addDays(39)), 8);
    QCOMPARE(configurationOf(firstDay.addDays(40)), -1);
    QVERIFY(!frame.caldRecord()->isDataValid());
    QVERIFY(!frame.crenRecord()->isDataValid());

    // Eight distinct slots still fit.
    calendar.destroyDaysAndSlots();
    // The first 40 entries stop at slot 8. slotMap still holds nine slots, so the limit applies to
    // the slots the days use, not to those on offer.
    fillDays(ids.mid(0, 40));
    QVERIFY(frame.buildCalendarPackets(calendar, 1, slotMap));
    QCOMPARE(frame.crenRecord()->getConfigurationCount(), 8);
}

void TestCalendarPacking::emptyCalendar()
{
    MessageCapture capture;
    QVERIFY(!frame.buildCalendarPackets(calendar, 1, slotMap));
    QVERIFY(capture.contains(QStringLiteral("Empty calendar. [Skip]")));
    QVERIFY(frame.caldRecord()->getDayMap().isEmpty());
    QVERIFY(frame.crenRecord()->getTimeSlots().isEmpty());
    QVERIFY(!frame.caldRecord()->isDataValid());
}

VYR_TEST_CORE_MAIN(TestCalendarPacking)
#include "tst_calendarpacking.moc"
