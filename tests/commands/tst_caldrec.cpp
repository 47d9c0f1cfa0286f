/*
 * Checks CaldRec, a calendar with one digit per day over a period of about a year, in both
 * directions: packing it into a SCALD request and reading it back from a CALD answer. The clock is
 * pinned to 15 March 2027 around each test, because a new record takes its validity dates from
 * today. Requests are built by setting the dates, then the day values, then the valid flag, and
 * calling setRequest last. In a request a day's place follows from its date within the calendar
 * year, while an answer is laid out along the validity period, up to its end date.
 */
#include "caldrec.h"

#include "clock.h"
#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

namespace {
// Call this only after init has pinned the clock, since construction expects 15 March 2027 as both
// start and end.
CaldRec newRecord(DeviceRevision *revision)
{
    return makeRecord<CaldRec>(revision, QorvFrame::SCALD, QorvFrame::GCALD);
}

// The calendar the device model packs from revision 5 on 15 March 2027.
void packExample(CaldRec *record)
{
    record->reset();
    // The low part, 5, is the revision number and the author is a higher bit. Together they give
    // 261, which is written as 79.
    record->setRevisionCode(CaldRec::encodeRevision(5 | CaldRec::kOwnAuthor));
    record->setValidityStart(VyrClock::today());
    // The end is derived from the start, so the start must be set first. Here it becomes 14 March
    // 2028.
    record->setValidityEnd(CaldRec::validityEnd(record->getValidityStart()));
    record->setDayValue(QDate(2028, 1, 1), 1);
    record->setDayValue(QDate(2027, 12, 25), 2);
    // Without this flag setRequest refuses to build anything and returns an empty string, as the
    // construction test shows.
    record->setDataValid(true);
}

// Builds the eight tokens directly, without splitting a text. The revision is fixed at 79, the end
// date is written as day, month and two-digit year, and the last token holds one character per
// day.
QVariantList answer(const QString &activity, const QString &day, const QString &mode, const QString &end,
                    const QString &days)
{
    return QVariantList{"OK", "CALD", activity, day, mode, "79", end, days};
}
} // namespace

class TestCaldRec : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void construction();
    void exampleRequest();
    void requestIsCached();
    void commonYearPeriod();
    void shortPeriodIsRefused();
    void dayIndex_data();
    void dayIndex();
    void validityDates();
    void revisionCodes();
    void exampleAnswer();
    void obsoleteCalendar();
    void refusedAnswers_data();
    void refusedAnswers();
    void badDayCharacterResets();
};

// QtTest calls this before each test function and each data row, so no test depends on the real
// date.
void TestCaldRec::init()
{
    VyrClock::setFixedNow(QDateTime(QDate(2027, 3, 15), QTime(10, 0)));
}

// Runs after a failed test too, so the pinned time is replaced by a null QDateTime in that case as
// well.
void TestCaldRec::cleanup()
{
    VyrClock::setFixedNow(QDateTime());
}

void TestCaldRec::construction()
{
    DeviceRevision revision;
    CaldRec record = newRecord(&revision);
    QCOMPARE(record.getRequest(), QString("GCALD"));
    QCOMPARE(record.getExpectedTokenCount(), 8);
    QCOMPARE(record.getRevisionCode(), QString("00"));
    QCOMPARE(record.getValidityStart(), QDate(2027, 3, 15));
    QCOMPARE(record.getValidityEnd(), QDate(2027, 3, 15));
    QVERIFY(!record.isDataValid());
    MessageCapture capture;
    QCOMPARE(record.setRequest(), QString());
    QVERIFY(capture.contains("debug\tInvalid data - cannot create valid payload [Rejected]"));
}

// The length is 16 characters of prefix plus 366 days. The days are ordered by calendar position
// and not from the start of the period: 1 January 2028 is at position 0, ahead of 25 December 2027
// at 359.
void TestCaldRec::exampleRequest()
{
    DeviceRevision revision;
    CaldRec record = newRecord(&revision);
    packExample(&record);
    QCOMPARE(record.getRevisionCode(), QString("79"));
    QCOMPARE(record.getValidityEnd(), QDate(2028, 3, 14));
    const QString request = record.setRequest();
    QCOMPARE(request.size(), 382);
    QVERIFY(request.startsWith("SCALD-79-140328-"));
    QString days(366, '0');
    days[0] = '1';
    days[359] = '2';
    QCOMPARE(request.mid(16), days);
    QCOMPARE(CaldRec::dayIndex(QDate(2027, 12, 25)), 359);
}

void TestCaldRec::requestIsCached()
{
    DeviceRevision revision;
    CaldRec record = newRecord(&revision);
    packExample(&record);
    const QString first = record.setRequest();
    // The new day value does not reach the command: once built, the request is returned unchanged
    // and the call is only noted in the log.
    record.setDayValue(QDate(2027, 6, 1), 3);
    MessageCapture capture;
    QCOMPARE(record.setRequest(), first);
    QVERIFY(capture.contains("debug\tCannot override already filled payload. [Ignored]"));
}

// The period has 365 days, as February 2027 has no 29th, yet the request still carries 366
// characters and position 59 stays 0. Days outside the period are left out: 1 March 2026 and 1
// March 2027 share position 60, and only the second, with 6, lies inside.
void TestCaldRec::commonYearPeriod()
{
    DeviceRevision revision;
    CaldRec record = newRecord(&revision);
    record.setValidityStart(QDate(2026, 3, 15));
    record.setValidityEnd(QDate(2027, 3, 14));
    record.setDayValue(QDate(2026, 3, 1), 4); // position 60, but before the period
    record.setDayValue(QDate(2027, 2, 28), 5);
    record.setDayValue(QDate(2027, 3, 1), 6);
    record.setDayValue(QDate(2027, 3, 15), 7); // after the period
    record.setDataValid(true);
    const QString request = record.setRequest();
    QCOMPARE(request.size(), 382);
    QCOMPARE(request.left(16), QString("SCALD-00-140327-"));
    const QString days = request.mid(16);
    QCOMPARE(days.at(58), QChar('5'));
    QCOMPARE(days.at(59), QChar('0'));
    QCOMPARE(days.at(60), QChar('6'));
    // 366 characters less the 5 and the 6. The 7 set for 15 March 2027 must not appear at the
    // place it shares with 15 March 2026.
    QCOMPARE(days.count('0'), 364);
}

void TestCaldRec::shortPeriodIsRefused()
{
    DeviceRevision revision;
    CaldRec record = newRecord(&revision);
    record.setValidityStart(QDate(2027, 3, 15));
    // Two days short of the full period that ends on 14 March 2028, which leaves 364 days. The 365
    // of a common year are still accepted.
    record.setValidityEnd(QDate(2028, 3, 12));
    record.setDataValid(true);
    MessageCapture capture;
    QCOMPARE(record.setRequest(), QString());
    QVERIFY(capture.contains("critical\tTimeSlot size issue : cannot create reliable calendar record with 364 record(s) - [Abort]"));
    // A start after the end is a period without days.
    record.setValidityStart(QDate(2029, 1, 1));
    QCOMPARE(record.setRequest(), QString());
    QVERIFY(capture.contains("with 0 record(s)"));
}

// Each year is mapped onto 366 places, with 59 kept for 29 February. A common year therefore jumps
// from 58 on 28 February to 60 on 1 March, and 31 December is 365 in both kinds of year.
void TestCaldRec::dayIndex_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("index");
    QTest::newRow("leap 1 January") << QDate(2028, 1, 1) << 0;
    QTest::newRow("leap 28 February") << QDate(2028, 2, 28) << 58;
    QTest::newRow("leap 29 February") << QDate(2028, 2, 29) << 59;
    QTest::newRow("leap 1 March") << QDate(2028, 3, 1) << 60;
    QTest::newRow("leap 31 December") << QDate(2028, 12, 31) << 365;
    QTest::newRow("common 1 January") << QDate(2027, 1, 1) << 0;
    QTest::newRow("common 28 February") << QDate(2027, 2, 28) << 58;
    QTest::newRow("common 1 March") << QDate(2027, 3, 1) << 60;
    QTest::newRow("common 31 December") << QDate(2027, 12, 31) << 365;
    QTest::newRow("invalid") << QDate() << -1;
}

void TestCaldRec::dayIndex()
{
    QFETCH(QDate, date);
    QFETCH(int, index);
    MessageCapture capture;
    QCOMPARE(CaldRec::dayIndex(date), index);
    // The warning must appear for the invalid date and must be absent for the valid ones.
    QCOMPARE(capture.contains("warning\tInvalid date"), index < 0);
}

// The period runs to the day before the same date one year later, and validityStart undoes that:
// 14 March 2028 leads back to 15 March 2027.
void TestCaldRec::validityDates()
{
    QCOMPARE(CaldRec::validityEnd(QDate(2027, 3, 15)), QDate(2028, 3, 14));
    QCOMPARE(CaldRec::validityEnd(QDate(2026, 1, 1)), QDate(2026, 12, 31));
    MessageCapture capture;
    QCOMPARE(CaldRec::validityStart(QDate(2028, 3, 14)), QDate(2027, 3, 15));
    QVERIFY(capture.contains("debug\tStart= \"2027-03-15\" End= \"2028-03-14\""));
}

// The code is two base-36 digits: 79 is 7 * 36 + 9 = 261, which splits into author 256 and
// revision 5. A small value gets a leading zero, and text that cannot be read decodes to 0.
void TestCaldRec::revisionCodes()
{
    QCOMPARE(CaldRec::encodeRevision(261), QString("79"));
    QCOMPARE(CaldRec::encodeRevision(5), QString("05"));
    QCOMPARE(CaldRec::revisionValue("79"), 5);
    MessageCapture capture;
    QCOMPARE(CaldRec::decodeRevision("79"), 256);
    QVERIFY(capture.contains("debug\tCalendar revision= \"79\" Author= 100 (256)"));
    QCOMPARE(CaldRec::decodeRevision("b4"), 256); // 400 = 0x190
    QCOMPARE(CaldRec::decodeRevision("!!"), 0);

    DeviceRevision revision;
    CaldRec record = newRecord(&revision);
    record.setRevisionCode("79");
    QVERIFY(record.isOwnCalendar());
    record.setRevisionCode("00");
    // Emptied so that the warning found next can only come from the following isOwnCalendar call.
    capture.clear();
    QVERIFY(!record.isOwnCalendar());
    QVERIFY(capture.contains("warning\tCalendar has been updated by another source"));
    record.setRevisionCode(CaldRec::encodeRevision(0x205)); // the mobile application
    QVERIFY(!record.isOwnCalendar());
}

// The first character belongs to the start of the period, 15 March 2027, and the last to its end,
// 14 March 2028. The answer carries only the end date; the start is worked out from it.
void TestCaldRec::exampleAnswer()
{
    DeviceRevision revision;
    CaldRec record = newRecord(&revision);
    QString days(366, '0');
    days[0] = '3';
    days[365] = '8';
    QVERIFY(record.parse(answer("1", "100", "1", "140328", days)));
    QVERIFY(record.isDataValid());
    QVERIFY(record.getActivity());
    QCOMPARE(record.getOperatingDay(), 100);
    QVERIFY(record.getSlotRunningMode());
    QCOMPARE(record.getRevisionCode(), QString("79"));
    QCOMPARE(record.getValidityEnd(), QDate(2028, 3, 14));
    QCOMPARE(record.getValidityStart(), QDate(2027, 3, 15));
    const QMap<QString, int> map = record.getDayMap();
    QCOMPARE(map.size(), 366);
    QCOMPARE(map.value("2028-03-14"), 8);
    QCOMPARE(map.value("2027-03-15"), 3);
    QCOMPARE(map.value("2028-02-29"), 0);
}

// Operating day 0 marks the calendar as obsolete: the answer is accepted, but activity is reported
// as false although its token says 1.
void TestCaldRec::obsoleteCalendar()
{
    DeviceRevision revision;
    CaldRec record = newRecord(&revision);
    MessageCapture capture;
    QVERIFY(record.parse(answer("1", "0", "0", "140328", QString(365, '1'))));
    QVERIFY(!record.getActivity());
    QVERIFY(capture.contains("debug\tObsolete calendar"));
    QCOMPARE(record.getDayMap().size(), 365);
    // The characters are lined up with the end date, so with 365 of them the first one falls on 16
    // March. The keys are year-month-day texts, which makes the first key the earliest day.
    QCOMPARE(record.getDayMap().firstKey(), QString("2027-03-16"));
}

// Each row spoils one token of an otherwise correct answer and names the log line expected for it.
// The limits are tight: 366 is the first operating day past the range, and 364 characters are one
// below the minimum of 365.
void TestCaldRec::refusedAnswers_data()
{
    QTest::addColumn<QVariantList>("tokens");
    QTest::addColumn<QString>("message");
    const QString days(366, '0');
    QTest::newRow("activity 2") << answer("2", "100", "1", "140328", days) << "warning\tIncorrect value for calendar activity 2";
    QTest::newRow("activity word") << answer("x", "100", "1", "140328", days)
                                   << "warning\tIncorrect field for calendar activity \"x\"";
    QTest::newRow("day word") << answer("1", "y", "1", "140328", days)
                              << "warning\tCalendar parse interrupted due to error(s) [Abort]";
    QTest::newRow("day 366") << answer("1", "366", "1", "140328", days) << "warning\tOperating day out-of-bound 366";
    QTest::newRow("mode 3") << answer("1", "1", "3", "140328", days) << "warning\tIncorrect value for slot running mode 3";
    QTest::newRow("mode word") << answer("1", "1", "z", "140328", days)
                               << "warning\tIncorrect field for slot running mode \"z\"";
    QTest::newRow("31 February") << answer("1", "1", "1", "310227", days) << "critical\tIncorrect date format \"310227\"";
    QTest::newRow("364 days") << answer("1", "1", "1", "140328", QString(364, '0'))
                              << "critical\tTotal day number incorrect. size= 364 expected>= 365 [Abort]";
}

void TestCaldRec::refusedAnswers()
{
    QFETCH(QVariantList, tokens);
    QFETCH(QString, message);
    DeviceRevision revision;
    CaldRec record = newRecord(&revision);
    MessageCapture capture;
    QVERIFY(!record.parse(tokens));
    // On failure the captured lines are printed, which shows the message that came instead.
    QVERIFY2(capture.contains(message), qPrintable(capture.lines().join('\n')));
    QVERIFY(!record.isDataValid());
    QVERIFY(record.getDayMap().isEmpty());
}

void TestCaldRec::badDayCharacterResets()
{
    DeviceRevision revision;
    CaldRec record = newRecord(&revision);
    QString days(366, '1');
    // The index counts from 0 while the message counts from 1, so this character is reported at
    // position 11.
    days[10] = 'a';
    MessageCapture capture;
    QVERIFY(!record.parse(answer("1", "100", "1", "140328", days)));
    QVERIFY(capture.contains("warning\tUnsupported char at position 11"));
    QVERIFY(record.getDayMap().isEmpty());
    // The answer carried revision 79 and operating day 100, so 00 and 0 show that fields read
    // before the bad character are reset too.
    QCOMPARE(record.getRevisionCode(), QString("00"));
    QCOMPARE(record.getOperatingDay(), 0);
    QCOMPARE(record.getValidityEnd(), QDate(2027, 3, 15));
}

VYR_TEST_CORE_MAIN(TestCaldRec)
#include "tst_caldrec.moc"
