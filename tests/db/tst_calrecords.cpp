/*
 * Checks how CalRec, DayRec and SlotRec turn into JSON and back, without a database. A fixed
 * example calendar is written and compared with a reference text, and the same text is read back
 * and compared field by field. The remaining tests feed small hand-made objects to read() to pin
 * down defaults, dropped time ranges, duplicates and the jsonValid flag. Ownership differs by
 * direction: days and slots made by read() are released with destroyDaysAndSlots(), while those
 * handed over through setDays() and setSlots() here are local objects and must not be.
 */
#include "calrec.h"
#include "clock.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QJsonArray>

namespace {
// The example calendar: two days on slot 7, one slot with two ranges.
struct ExampleCalendar
{
    CalRec calendar{4, "Ecole"};
    DayRec first{10, QDate(2025, 9, 1)};
    DayRec second{11, QDate(2025, 9, 2)};
    SlotRec slot{7, "Matin"};

    ExampleCalendar()
    {
        calendar.setValidityStart(QDateTime(QDate(2025, 9, 1), QTime(0, 0)));
        calendar.setValidityEnd(QDateTime(QDate(2026, 9, 2), QTime(0, 0)));
        calendar.setCreated(QDateTime(QDate(2025, 6, 10), QTime(14, 5, 0)));
        calendar.setUpdated(QDateTime(QDate(2025, 6, 12), QTime(8, 30, 12)));
        calendar.setStatus(1);
        first.setSlotId(7);
        second.setSlotId(7);
        // The keys are the day ids 10 and 11. They do not show in the JSON, and reading it back
        // gives keys 0 and 1 instead.
        calendar.setDays({{10, &first}, {11, &second}});
        slot.setColor("#68D391");
        // Ranges are minutes since midnight: 450 is 7 * 60 + 30, so 07:30, and 540 is 09:00. The
        // second range, 960 to 1050, is 16:00 to 17:30.
        slot.addTimeRange(450, 540);
        slot.addTimeRange(960, 1050);
        calendar.setSlots({{7, &slot}});
    }
};

// The comparison is on the exact text, so the four-space indentation, the alphabetical key order
// and the final line break all count. Start and end carry the date alone, while created and
// updated carry the time too.
const char *const kExampleJson = R"({
    "cal_id": 4,
    "created": "2025-06-10 14:05:00",
    "days": [
        {
            "date": "2025-09-01",
            "slt_id": 7
        },
        {
            "date": "2025-09-02",
            "slt_id": 7
        }
    ],
    "end": "2026-09-02",
    "name": "Ecole",
    "slots": [
        {
            "color": "#68D391",
            "name": "Matin",
            "slt_id": 7,
            "timeSlots": [
                {
                    "end": "09:00",
                    "start": "07:30"
                },
                {
                    "end": "17:30",
                    "start": "16:00"
                }
            ]
        }
    ],
    "start": "2025-09-01",
    "status": 1,
    "updated": "2025-06-12 08:30:12"
}
)";

// Builds one entry of the timeSlots array from texts as given, so that tests can also pass times
// that are out of range.
QJsonObject rangeObject(const QString &start, const QString &end)
{
    return QJsonObject{{"start", start}, {"end", end}};
}
} // namespace

class TestCalRecords : public QObject
{
    Q_OBJECT

private slots:
    void constructorsGiveDefaults();
    void exampleCalendarWritesGoldenJson();
    void goldenJsonReadsBack();
    void emptyObjectGivesDefaults();
    void noDaysNoSlotsOmitsKeys();
    void timeRangeRules_data();
    void timeRangeRules();
    void minuteTextRoundTrip_data();
    void minuteTextRoundTrip();
    void slotWithoutRangeIsMalformed();
    void malformedSlotDropsCalendarValidity();
    void duplicateSlotIdsKeepLater();
    void duplicateDatesKeepBothAndFirstWins();
    void unparsableDayDateStays();
    void invalidCreatedWritesEmptyText();
    void getDayBounds();
};

void TestCalRecords::constructorsGiveDefaults()
{
    // With the clock fixed, the constructor and the checks below see the same moment; with a
    // running clock the comparisons could differ by milliseconds.
    VyrClock::setFixedNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    const CalRec calendar(3, "C");
    QVERIFY(!calendar.jsonValid);
    QCOMPARE(calendar.getStatus(), 1);
    QCOMPARE(calendar.getValidityStart(), VyrClock::now());
    // The default validity lasts 366 days, here from 2026-03-01 to 2027-03-02.
    QCOMPARE(calendar.getValidityEnd(), VyrClock::now().addDays(366));
    QVERIFY(!calendar.getCreated().isValid());
    // -1 means that no day matches the date, which is distinct from 0, the slot id of a new
    // DayRec.
    QCOMPARE(calendar.slotForDate(QDate(2026, 3, 1)), -1);
    const SlotRec slot(5, "S");
    QVERIFY(slot.getColor().isEmpty());
    QVERIFY(slot.getTimeRanges().isEmpty());
    const DayRec day(2, QDate(2026, 1, 1));
    QCOMPARE(day.getCalendarId(), 0);
    QCOMPARE(day.getSlotId(), 0);
    // The fixed time is set through a static call and so outlives this test; a null time is passed
    // to clear it for the tests that follow.
    VyrClock::setFixedNow(QDateTime());
}

void TestCalRecords::exampleCalendarWritesGoldenJson()
{
    ExampleCalendar example;
    const QString text = JsonSerializable::documentToString(JsonSerializable::toDocument(example.calendar));
    QCOMPARE(text, QString(kExampleJson));
}

void TestCalRecords::goldenJsonReadsBack()
{
    MessageCapture capture;
    CalRec calendar(0, QString());
    JsonSerializable::fromString(kExampleJson, calendar);
    QVERIFY(calendar.jsonValid);
    QCOMPARE(calendar.getId(), 4);
    QCOMPARE(calendar.getName(), QString("Ecole"));
    // The text has just a date here, so the time must come back as midnight.
    QCOMPARE(calendar.getValidityStart(), QDateTime(QDate(2025, 9, 1), QTime(0, 0)));
    QCOMPARE(calendar.getValidityEnd(), QDateTime(QDate(2026, 9, 2), QTime(0, 0)));
    QCOMPARE(calendar.getCreated(), QDateTime(QDate(2025, 6, 10), QTime(14, 5)));
    QCOMPARE(calendar.getUpdated(), QDateTime(QDate(2025, 6, 12), QTime(8, 30, 12)));
    // Days are keyed by their position in the array, as no id is available, whereas slots further
    // down are keyed by their slt_id.
    QCOMPARE(calendar.getDays().keys(), (QList<int>{0, 1}));
    QCOMPARE(calendar.getDay(0)->getDate(), QDate(2025, 9, 1));
    QCOMPARE(calendar.getDay(1)->getSlotId(), 7);
    QCOMPARE(calendar.getDay(1)->getId(), 0); // day ids never travel
    QVERIFY(capture.contains("undefined key day_id ignored"));
    QCOMPARE(calendar.getSlots().keys(), (QList<int>{7}));
    const SlotRec *slot = calendar.getSlots().value(7);
    QCOMPARE(slot->getName(), QString("Matin"));
    QCOMPARE(slot->getTimeRanges().value(0), qMakePair(450, 540));
    QCOMPARE(slot->getTimeRanges().value(1), qMakePair(960, 1050));
    // read() allocated these days and slots, and the calendar's end of scope is not relied on to
    // free them.
    calendar.destroyDaysAndSlots();
}

void TestCalRecords::emptyObjectGivesDefaults()
{
    MessageCapture capture;
    CalRec calendar(9, "old");
    // A value other than the constructor's default of 1, to tell a status that was kept from one
    // that was reset.
    calendar.setStatus(2);
    calendar.read(QJsonObject());
    QVERIFY(calendar.jsonValid);
    QCOMPARE(calendar.getId(), 0);
    QVERIFY(calendar.getName().isEmpty());
    // Missing dates fall back to the start of 2000, not to the current time as in the constructor.
    QCOMPARE(calendar.getValidityStart(), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    QCOMPARE(calendar.getValidityEnd(), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    QCOMPARE(calendar.getCreated(), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    // Unlike id, name and dates, a missing status leaves the former value in place.
    QCOMPARE(calendar.getStatus(), 2);
    QCOMPARE(calendar.dayCount(), 0);
    QCOMPARE(capture.lines().filter("undefined key").size(), 6);
}

void TestCalRecords::noDaysNoSlotsOmitsKeys()
{
    CalRec calendar(1, "Vide");
    QJsonObject json;
    calendar.write(json);
    // With no days or slots, both keys are left out rather than written as empty arrays.
    QCOMPARE(json.keys(), (QStringList{"cal_id", "created", "end", "name", "start", "status", "updated"}));
}

void TestCalRecords::timeRangeRules_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("warning");
    QTest::newRow("08:00-08:00") << "08:00" << "08:00" << false << "Slot incorrect timerange 480 vs 480 - ignored";
    // Midnight as an end reads as 0 and not as 1440, so a range cannot run up to the end of the
    // day this way.
    QTest::newRow("22:00-00:00") << "22:00" << "00:00" << false << "Slot incorrect timerange 1320 vs 0 - ignored";
    // 24:00 is not a valid time of day; the range is dropped without the timerange warning, hence
    // the empty text.
    QTest::newRow("to 24:00") << "22:00" << "24:00" << false << QString();
    // The longest range that can be expressed, 0 to 1439.
    QTest::newRow("00:00-23:59") << "00:00" << "23:59" << true << QString();
    QTest::newRow("10:00-08:00") << "10:00" << "08:00" << false << "Slot incorrect timerange 600 vs 480 - ignored";
}

void TestCalRecords::timeRangeRules()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, kept);
    QFETCH(QString, warning);
    MessageCapture capture;
    SlotRec slot(-1, QString());
    // The second range is always good, so the slot keeps at least one range and stays valid
    // whatever happens to the first.
    slot.read(QJsonObject{{"slt_id", 3}, {"name", "n"}, {"color", "#000000"},
                          {"timeSlots", QJsonArray{rangeObject(start, end), rangeObject("01:00", "02:00")}}});
    QCOMPARE(slot.getTimeRanges().size(), kept ? 2 : 1);
    // Kept ranges are numbered without gaps: when the first is dropped, 01:00 to 02:00, or 60 to
    // 120, moves to index 0.
    QCOMPARE(slot.getTimeRanges().value(0), kept ? qMakePair(0, 1439) : qMakePair(60, 120));
    QVERIFY(slot.jsonValid);
    const QStringList warnings = capture.lines().filter("Slot incorrect timerange");
    if (warning.isEmpty()) {
        QVERIFY(warnings.isEmpty());
    } else {
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first(), "warning\t" + warning);
    }
}

void TestCalRecords::minuteTextRoundTrip_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight") << 0 << "00:00";
    QTest::newRow("eight") << 480 << "08:00";
    // 18 * 60 + 1 = 1081; the single minute checks that the text is padded to two digits.
    QTest::newRow("18:01") << 1081 << "18:01";
    QTest::newRow("last minute") << 1439 << "23:59";
}

void TestCalRecords::minuteTextRoundTrip()
{
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QCOMPARE(SlotRec::minutesToText(minutes), text);
    QCOMPARE(SlotRec::textToMinutes(text), minutes);
}

void TestCalRecords::slotWithoutRangeIsMalformed()
{
    MessageCapture capture;
    SlotRec slot(1, "x");
    QJsonObject json;
    slot.write(json);
    // The key is written even for an empty slot, but reading it back yields an invalid record: a
    // slot needs at least one range.
    QCOMPARE(json.value("timeSlots").toArray().size(), 0);
    SlotRec copy(-1, QString());
    copy.read(json);
    QVERIFY(!copy.jsonValid);

    SlotRec missingEnd(-1, QString());
    // One entry lacks its end and the other its start. They must not be joined into one range, so
    // none is left and the slot is malformed.
    missingEnd.read(QJsonObject{{"timeSlots", QJsonArray{QJsonObject{{"start", "01:00"}}, QJsonObject{{"end", "02:00"}}}}});
    QVERIFY(!missingEnd.jsonValid);
    QVERIFY(capture.contains("warning\tMissing end time slot"));
    QVERIFY(capture.contains("warning\tMissing start time slot"));
    QVERIFY(capture.contains("undefined key color default value used #68D391"));
    // A missing colour takes this default and is logged, whereas the SlotRec constructor leaves
    // the colour empty.
    QCOMPARE(missingEnd.getColor(), QString("#68D391"));
}

void TestCalRecords::malformedSlotDropsCalendarValidity()
{
    MessageCapture capture;
    QJsonObject json = QJsonDocument::fromJson(kExampleJson).object();
    QJsonArray slotArray = json.value("slots").toArray();
    // Slot 8 has an empty range list, which makes it malformed, while slot 7 from the example
    // stays intact.
    slotArray.append(QJsonObject{{"slt_id", 8}, {"name", "Vide"}, {"timeSlots", QJsonArray()}});
    json.insert("slots", slotArray);
    CalRec calendar(0, QString());
    calendar.read(json);
    QVERIFY(!calendar.jsonValid);
    // The bad slot is left out but the good one is still loaded. A caller must therefore check
    // jsonValid, since the presence of slots proves nothing.
    QCOMPARE(calendar.getSlots().keys(), (QList<int>{7}));
    QCOMPARE(capture.lines().filter("critical\tSlot definition malformed for").size(), 1);
    // Release is needed after an invalid read too, as the records that were accepted remain
    // allocated.
    calendar.destroyDaysAndSlots();
}

void TestCalRecords::duplicateSlotIdsKeepLater()
{
    const QJsonObject range = rangeObject("01:00", "02:00");
    CalRec calendar(0, QString());
    // Both entries have slt_id 2, so they compete for one key in the slot map and the later one,
    // "b", replaces "a". This is not treated as malformed.
    calendar.read(QJsonObject{{"slots", QJsonArray{QJsonObject{{"slt_id", 2}, {"name", "a"}, {"timeSlots", QJsonArray{range}}},
                                                   QJsonObject{{"slt_id", 2}, {"name", "b"}, {"timeSlots", QJsonArray{range}}}}}});
    QVERIFY(calendar.jsonValid);
    QCOMPARE(calendar.getSlots().size(), 1);
    QCOMPARE(calendar.getSlots().value(2)->getName(), QString("b"));
    calendar.destroyDaysAndSlots();
}

void TestCalRecords::duplicateDatesKeepBothAndFirstWins()
{
    CalRec calendar(0, QString());
    calendar.read(QJsonObject{{"days", QJsonArray{QJsonObject{{"date", "2026-05-01"}, {"slt_id", 3}},
                                                  QJsonObject{{"date", "2026-05-01"}, {"slt_id", 4}}}}});
    QCOMPARE(calendar.dayCount(), 2);
    // Both days are stored, at positions 0 and 1, and the search stops at the lower one, giving
    // slot 3 and not 4.
    QCOMPARE(calendar.slotForDate(QDate(2026, 5, 1)), 3);
    QCOMPARE(calendar.slotForDate(QDate(2026, 5, 2)), -1);
    calendar.destroyDaysAndSlots();
}

void TestCalRecords::unparsableDayDateStays()
{
    CalRec calendar(0, QString());
    // The date is not in the ISO form that the records use. The day is kept with an invalid date,
    // and the calendar still counts as valid.
    calendar.read(QJsonObject{{"days", QJsonArray{QJsonObject{{"date", "01/05/2026"}, {"slt_id", 3}}}}});
    QCOMPARE(calendar.dayCount(), 1);
    QVERIFY(!calendar.getDay(0)->getDate().isValid());
    QVERIFY(calendar.jsonValid);
    calendar.destroyDaysAndSlots();
}

void TestCalRecords::invalidCreatedWritesEmptyText()
{
    CalRec calendar(1, "c");
    QJsonObject json;
    calendar.write(json);
    QCOMPARE(json.value("created").toString(), QString(""));
    MessageCapture capture;
    CalRec copy(0, QString());
    copy.read(json);
    // The key is there but its text is empty, which gives an invalid date; the 2000-01-01 default
    // is for a missing key.
    QVERIFY(!copy.getCreated().isValid());
    QVERIFY(!capture.contains("undefined key created"));
}

void TestCalRecords::getDayBounds()
{
    CalRec calendar(0, QString());
    DayRec day(1, QDate(2026, 1, 1));
    calendar.setDays({{0, &day}});
    QVERIFY(!calendar.getDay(-1));
    // Valid indexes run from 0 to dayCount() - 1, here just 0; outside them the result is a null
    // pointer.
    QVERIFY(!calendar.getDay(calendar.dayCount()));
    QCOMPARE(calendar.getDay(0), &day);
}

VYR_TEST_CORE_MAIN(TestCalRecords)
#include "tst_calrecords.moc"
