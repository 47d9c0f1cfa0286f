/*
 * Checks the clock record in both directions: the STIMS request it builds from a time, and the
 * clock it reads out of an OK-TIMS answer. Requests take their time from VyrClock or from a clock
 * stored in the record, so the tests pin the current time to make the text predictable. Answers
 * are split by VyrPacket::tokenize before parse sees them, and faults are compared as a list of
 * code and text.
 */
#include "timsrec.h"

#include "app/core/clock.h"
#include "recordfactory.h"
#include "testmain.h"

class TestTimsRec : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test and each data row, so a time pinned by one does not reach
    // the next.
    void cleanup() { VyrClock::setFixedNow(QDateTime()); }
    void setRequestFromClock_data();
    void setRequestFromClock();
    void storedClock();
    void answers_data();
    void answers();
    void failureAfterSuccessLeavesNull();
};

// The fields are hour, minute, second, day of week, day, month and two-digit year, padded to two
// digits except the day of week. Wednesday 24 January 2024 at 14:05:09 gives 14-05-09-3-24-01-24.
void TestTimsRec::setRequestFromClock_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("request");
    QTest::newRow("Wednesday") << QDateTime(QDate(2024, 1, 24), QTime(14, 5, 9)) << "STIMS-14-05-09-3-24-01-24";
    QTest::newRow("2031") << QDateTime(QDate(2031, 3, 5), QTime(9, 7, 3)) << "STIMS-09-07-03-3-05-03-31";
    // The week counts from Monday as 1 to Sunday as 7, like QDate::dayOfWeek; this row and the
    // next hold both ends.
    QTest::newRow("Sunday") << QDateTime(QDate(2024, 1, 28), QTime(0, 0, 0)) << "STIMS-00-00-00-7-28-01-24";
    QTest::newRow("Monday") << QDateTime(QDate(2024, 1, 29), QTime(23, 59, 59)) << "STIMS-23-59-59-1-29-01-24";
}

void TestTimsRec::setRequestFromClock()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, request);
    VyrClock::setFixedNow(now);
    DeviceRevision revision;
    auto record = makeRecord<TimsRec>(&revision, QorvFrame::STIMS, QorvFrame::GTIMS);
    // OK, TIMS and the seven clock fields make nine tokens.
    QCOMPARE(record.getExpectedTokenCount(), 9);
    QCOMPARE(record.setRequest(), request);
    QCOMPARE(record.getLastRequest(), request);
    QCOMPARE(record.getRequest(), QString("GTIMS"));
}

void TestTimsRec::storedClock()
{
    VyrClock::setFixedNow(QDateTime(QDate(2024, 1, 24), QTime(14, 5, 9)));
    DeviceRevision revision;
    auto record = makeRecord<TimsRec>(&revision, QorvFrame::STIMS, QorvFrame::GTIMS);
    // This clock differs from the pinned time in each field except the century, so the request
    // shows which of the two was used.
    record.setClock(QDateTime(QDate(2025, 7, 4), QTime(8, 30, 0)));
    record.setStoredClockUsed(true);
    QCOMPARE(record.setRequest(), QString("STIMS-08-30-00-5-04-07-25"));

    // A failed GTIMS leaves the stored clock null: nothing is sent, and a second try lists one refusal.
    record.setClock(QDateTime());
    for (int attempt = 0; attempt < 2; ++attempt) {
        QCOMPARE(record.setRequest(), QString());
        QCOMPARE(errorTexts(record), QStringList{"6 Stored clock not set - packet creation [Blocked]"});
    }
    // Going back to the current time on the same record must also clear the refusal left by the
    // failed tries.
    record.setStoredClockUsed(false);
    QCOMPARE(record.setRequest(), QString("STIMS-14-05-09-3-24-01-24"));
    QVERIFY(record.getErrors().isEmpty());
}

void TestTimsRec::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QDateTime>("clock");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("end of 2099") << "OK-TIMS-23-59-59-4-31-12-99" << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59))
                                 << QStringList();
    // 31 December 2099 is a Thursday, day 4. A 7 is within range and passes: the day of week is
    // checked for range, not against the date.
    QTest::newRow("week day not compared") << "OK-TIMS-23-59-59-7-31-12-99"
                                           << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)) << QStringList();
    QTest::newRow("hour 24") << "OK-TIMS-24-00-00-1-01-01-24" << QDateTime()
                             << QStringList{"4 Incorrect time value=24:00:00"};
    QTest::newRow("week day 8") << "OK-TIMS-10-00-00-8-01-01-24" << QDateTime()
                                << QStringList{"7 Incorrect day of week value=8"};
    QTest::newRow("week day 65537") << "OK-TIMS-10-00-00-65537-01-01-24"
                                    << QDateTime(QDate(2024, 1, 1), QTime(10, 0)) << QStringList();
    QTest::newRow("29 February 2024") << "OK-TIMS-10-00-00-4-29-02-24" << QDateTime(QDate(2024, 2, 29), QTime(10, 0))
                                      << QStringList();
    // This is the largest 32-bit signed value, so adding a century to it would overflow. The year
    // must be refused and printed as it came.
    QTest::newRow("year at the integer limit") << "OK-TIMS-10-00-00-1-01-01-2147483647" << QDateTime()
                                               << QStringList{"4 Incorrect Date value=2147483647/01/01"};
    QTest::newRow("29 February 2023") << "OK-TIMS-10-00-00-3-29-02-23" << QDateTime()
                                      << QStringList{"4 Incorrect Date value=0023/02/29"};
    // Parsing goes on after a bad field, so both faults are listed, in field order.
    QTest::newRow("minutes 5x") << "OK-TIMS-10-5x-00-0-01-01-24" << QDateTime()
                                << QStringList{"5 Incorrect minutes field format=5x",
                                               "7 Incorrect day of week value=0"};
    QTest::newRow("all words") << "OK-TIMS-a-b-c-d-e-f-g" << QDateTime()
                               << QStringList{"5 Incorrect hour field format=a", "5 Incorrect minutes field format=b",
                                              "5 Incorrect seconds field format=c", "5 Incorrect day of week format=d",
                                              "5 Incorrect day field format=e", "5 Incorrect month field format=f",
                                              "5 Incorrect year field format=g"};
}

void TestTimsRec::answers()
{
    QFETCH(QString, answer);
    QFETCH(QDateTime, clock);
    QFETCH(QStringList, errors);
    DeviceRevision revision;
    auto record = makeRecord<TimsRec>(&revision, QorvFrame::STIMS, QorvFrame::GTIMS);
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), errors.isEmpty());
    QCOMPARE(record.isValid(), errors.isEmpty());
    QCOMPARE(errorTexts(record), errors);
    QCOMPARE(record.getClock(), clock);
    if (clock.isValid())
        QCOMPARE(record.getClock().timeSpec(), Qt::LocalTime);
    // A day of week out of range has severity 4 and the other faults 2, yet either makes the
    // answer invalid.
    for (const VyrPacketError &error : record.getErrors())
        QCOMPARE(error.severity, error.code == 7 ? 4 : 2);
}

void TestTimsRec::failureAfterSuccessLeavesNull()
{
    DeviceRevision revision;
    auto record = makeRecord<TimsRec>(&revision, QorvFrame::STIMS, QorvFrame::GTIMS);
    QVERIFY(record.parse(VyrPacket::tokenize("OK-TIMS-12-00-00-1-01-01-24")));
    QVERIFY(record.getClock().isValid());
    // Minute 60 is refused. The noon read just before must not remain, or a caller could take it
    // for the new answer.
    QVERIFY(!record.parse(VyrPacket::tokenize("OK-TIMS-12-60-00-1-01-01-24")));
    QVERIFY(record.getClock().isNull());
}

VYR_TEST_CORE_MAIN(TestTimsRec)
#include "tst_timsrec.moc"
