/*
 * Checks the text requests that the statistics records build and what they store, report and log
 * when a device's answer is parsed. Many cases are table rows supplied by a slot with the suffix
 * _data, and Qt Test runs the slot of the same name once per row. Such a run makes a fresh record
 * bound to a local DeviceRevision, tokenizes the answer, parses it and compares fields and error
 * texts with the row. The clock is pinned around each run because one expected end date is the
 * current day.
 */
#include "statssummaryrecs.h"

#include "app/core/clock.h"
#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

class TestStatsSummaryRecs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each row, so the "dates exchanged" row can expect 10 June 2026 as
    // the current day.
    void init() { VyrClock::setFixedNow(QDateTime(QDate(2026, 6, 10), QTime(12, 0))); }
    // Runs after a failed row too, so the pinned time is replaced by a null one whatever the
    // outcome.
    void cleanup() { VyrClock::setFixedNow(QDateTime()); }
    void infRequests();
    void infAnswers_data();
    void infAnswers();
    void infSubfieldKeepsDates();
    void infoAnswers_data();
    void infoAnswers();
    void infoFailureResets();
    void clearRequest();
    void clearAnswers_data();
    void clearAnswers();
};

// Both frame arguments are the same here, so the set and the get request come out as the same
// text.
void TestStatsSummaryRecs::infRequests()
{
    DeviceRevision revision;
    auto inf = makeRecord<StatsInfRec>(&revision, QorvFrame::STATS_INF, QorvFrame::STATS_INF);
    QCOMPARE(inf.getRequest(), QString("STATS-INF"));
    QCOMPARE(inf.setRequest(), QString("STATS-INF"));
    auto info = makeRecord<StatsInfoRec>(&revision, QorvFrame::STATS_INFO, QorvFrame::STATS_INFO);
    QCOMPARE(info.getRequest(), QString("STATS-INFO"));
    // The count includes the leading OK: OK, STATS, INFO and seven data fields make 10.
    QCOMPARE(info.getExpectedTokenCount(), 10);
}

void TestStatsSummaryRecs::infAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("errors");
    // These two dates and the count 7 equal the values infAnswers puts into the record before
    // parsing. A row that expects them says that the parse left the field untouched.
    const QDate oldStart(2023, 5, 1);
    const QDate oldEnd(2023, 5, 2);
    // Dates are day, month and two-digit year, so 150124 is 15 January 2024.
    QTest::newRow("plain") << "OK-STATS-INF-010124-150124-1234" << true << QDate(2024, 1, 1) << QDate(2024, 1, 15)
                           << 1234 << QStringList();
    // A start later than the end is not swapped. The start stays 15 January 2024, the end moves to
    // the pinned current day, and the answer still counts as valid.
    QTest::newRow("dates exchanged") << "OK-STATS-INF-150124-010124-20" << true << QDate(2024, 1, 15)
                                     << QDate(2026, 6, 10) << 20 << QStringList();
    // Parsing stops at the first bad field: the end date 150124 is well formed, yet the old end
    // and count remain.
    QTest::newRow("day 32") << "OK-STATS-INF-320124-150124-5" << false << oldStart << oldEnd << 7
                            << QStringList{"5 Incorrect start date field content=320124"};
    // The start was stored before the end failed, so a failed parse can leave the record partly
    // updated.
    QTest::newRow("bad end") << "OK-STATS-INF-010124-1501-5" << false << QDate(2024, 1, 1) << oldEnd << 7
                             << QStringList{"5 Incorrect end date field content=1501"};
    // Unlike a bad date, a bad count overwrites the old value: 7 becomes 0.
    QTest::newRow("count x") << "OK-STATS-INF-010124-150124-x" << false << QDate(2024, 1, 1) << QDate(2024, 1, 15)
                             << 0 << QStringList{"5 Incorrect statistics number field content=x"};
    // A missing memory is a valid answer that resets both dates to 1 January 1970 and the count to
    // 0.
    QTest::newRow("no memory") << "OK-STATS-NOMEM" << true << QDate(1970, 1, 1) << QDate(1970, 1, 1) << 0
                               << QStringList();
    // Absent fields read as empty text, so the error names the start date with nothing after the
    // equals sign.
    QTest::newRow("short INF") << "OK-STATS-INF" << false << oldStart << oldEnd << 7
                               << QStringList{"5 Incorrect start date field content="};
    // Year 00 must be read as 2000: 1900 had no 29 February, so a wrong century would make the
    // start date invalid.
    QTest::newRow("29 February 2000") << "OK-STATS-INF-290200-010300-1" << true << QDate(2000, 2, 29)
                                      << QDate(2000, 3, 1) << 1 << QStringList();
}

void TestStatsSummaryRecs::infAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(int, count);
    QFETCH(QStringList, errors);
    DeviceRevision revision;
    auto record = makeRecord<StatsInfRec>(&revision, QorvFrame::STATS_INF, QorvFrame::STATS_INF);
    // Values that differ from the parsed ones in the rows, so kept and overwritten fields can be
    // told apart.
    record.setStartDate(QDate(2023, 5, 1));
    record.setEndDate(QDate(2023, 5, 2));
    record.setCount(7);
    // Has to exist before the parse, whose log lines it is to collect.
    MessageCapture capture;
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    QCOMPARE(record.getStartDate(), start);
    QCOMPARE(record.getEndDate(), end);
    QCOMPARE(record.getCount(), count);
    // errorTexts gives code and text separated by a blank, as in "5 Incorrect end date field
    // content=1501".
    QCOMPARE(errorTexts(record), errors);
    if (QTest::currentDataTag() == QLatin1String("dates exchanged"))
        QVERIFY(capture.contains("warning\tEnd date adjusted"));
    // The erase gate learns that the range no longer tells the sign's days.
    QCOMPARE(record.isEndAdjusted(), QTest::currentDataTag() == QLatin1String("dates exchanged"));
}

void TestStatsSummaryRecs::infSubfieldKeepsDates()
{
    DeviceRevision revision;
    auto record = makeRecord<StatsInfRec>(&revision, QorvFrame::STATS_INF, QorvFrame::STATS_INF);
    // Leaves an error in the record, which the last check of this test needs in order to prove
    // that the list is emptied.
    QVERIFY(!record.parse(VyrPacket::tokenize("OK-STATS-INF-xx-150124-1")));
    MessageCapture capture;
    record.setStartDate(QDate(2024, 2, 2));
    // The fields a, b and c would fail as dates or count. Success shows that an unknown subfield
    // ends the parse before they are read.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-STATS-XYZ-a-b-c")));
    QVERIFY(capture.contains("Incorrect subfield - abort"));
    QCOMPARE(record.getStartDate(), QDate(2024, 2, 2));
    QVERIFY(record.getErrors().isEmpty()); // a new parse forgets the old errors
}

void TestStatsSummaryRecs::infoAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("occupation");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("used");
    QTest::addColumn<QDate>("first");
    // The seventh token, x here and "any" in the next row, has no influence on the values
    // compared.
    QTest::newRow("plain") << "OK-STATS-INFO-SD-1-0-x-120-45%-010124" << true << "SD" << 1 << false << 120 << 45
                           << QDate(2024, 1, 1);
    QTest::newRow("occupied") << "OK-STATS-INFO-SD-3-1-any-2-0%-311225" << true << "SD" << 3 << true << 2 << 0
                              << QDate(2025, 12, 31);
    // A 0 in place of the memory text means no memory and gives an empty text, but the later
    // fields are still read.
    QTest::newRow("token 3 zero") << "OK-STATS-INFO-0-1-0-x-5-10%-010124" << false << "" << 1 << false << 5 << 10
                                  << QDate(2024, 1, 1);
    // An offset of 0 also means no memory, though the text SD is kept.
    QTest::newRow("offset zero") << "OK-STATS-INFO-SD-0-0-x-5-10%-010124" << false << "SD" << 0 << false << 5 << 10
                                 << QDate(2024, 1, 1);
    // Three tokens instead of 10 are accepted for this answer, and the first day becomes a null
    // date.
    QTest::newRow("no memory card") << "OK-STATS-NOMEM" << false << "" << 0 << false << 0 << 0 << QDate();
}

void TestStatsSummaryRecs::infoAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, present);
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(bool, occupation);
    QFETCH(int, days);
    QFETCH(int, used);
    QFETCH(QDate, first);
    DeviceRevision revision;
    auto record = makeRecord<StatsInfoRec>(&revision, QorvFrame::STATS_INFO, QorvFrame::STATS_INFO);
    // The rows here all parse successfully, including those without memory. Answers that fail are
    // left to infoFailureResets.
    QVERIFY(record.parse(VyrPacket::tokenize(answer)));
    QVERIFY(record.isValid());
    QCOMPARE(record.isMemoryPresent(), present);
    QCOMPARE(record.getMemoryText(), text);
    QCOMPARE(record.getAcquisitionOffset(), offset);
    QCOMPARE(record.getMemoryOccupation(), occupation);
    QCOMPARE(record.getDaysStored(), days);
    QCOMPARE(record.getMemoryUsed(), used);
    QCOMPARE(record.getFirstDay(), first);
}

// Parses a good answer and then a bad one with the same record, to show that a failure clears old
// values instead of keeping them as StatsInfRec does for dates. The presence flag still reads true
// afterwards, so the parse result has to be tested first.
void TestStatsSummaryRecs::infoFailureResets()
{
    // Each pair holds an answer and its one expected error. 100% is refused as a value, 45 without
    // the percent sign as a format, and the last answer has 6 tokens instead of 10.
    const QList<QPair<QString, QString>> cases{
        {"OK-STATS-INFO-SD-1-0-x-120-100%-010124", "4 Incorrect field value for memory used 100%"},
        {"OK-STATS-INFO-SD-1-0-x-120-45-010124", "5 Malformed field for memory used 45"},
        {"OK-STATS-INFO-SD-1-0-x-120-45%-999999", "6 Incorrect field value for first day available 999999"},
        {"OK-STATS-INFO-SD-1-2-x-120-45%-010124", "4 Incorrect field value for memory occupation 2"},
        {"OK-STATS-INFO-SD-q-0-x-120-45%-010124", "3 Incorrect field for acquisition offset q"},
        {"OK-STATS-INFO-SD-1-0", "1 Incorrect field number=6 expected 10"},
    };
    for (const auto &c : cases) {
        DeviceRevision revision;
        auto record = makeRecord<StatsInfoRec>(&revision, QorvFrame::STATS_INFO, QorvFrame::STATS_INFO);
        // Fills the fields with values other than zero, so the zeros found below must come from
        // the failing parse.
        QVERIFY(record.parse(VyrPacket::tokenize("OK-STATS-INFO-SD-1-1-x-9-9%-020224")));
        QVERIFY(!record.parse(VyrPacket::tokenize(c.first)));
        QCOMPARE(errorTexts(record), QStringList{c.second});
        QVERIFY(record.isMemoryPresent());
        QCOMPARE(record.getMemoryText(), QString());
        QCOMPARE(record.getAcquisitionOffset(), 0);
        QCOMPARE(record.getDaysStored(), 0);
        QCOMPARE(record.getMemoryUsed(), 0);
        QVERIFY(record.getFirstDay().isNull());
        if (c.second.startsWith('6'))
            QCOMPARE(record.getErrors().first().severity, 4);
    }
}

void TestStatsSummaryRecs::clearRequest()
{
    DeviceRevision revision;
    auto record = makeRecord<StatsClearRec>(&revision, QorvFrame::STATS_CLEAR, QorvFrame::STATS_CLEAR);
    // The revision changes after the record was built and the request follows it: the record reads
    // it through the pointer when asked. 499 still gives the short word CLR, 500 the long one.
    revision.setRevision("499");
    QCOMPARE(record.getRequest(), QString("STATS-CLR"));
    revision.setRevision("500");
    QCOMPARE(record.setRequest(), QString("STATS-CLEAR"));
    QCOMPARE(record.getLastRequest(), QString("STATS-CLEAR"));
}

void TestStatsSummaryRecs::clearAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    // Both spellings are accepted without setting a revision, and a device without memory counts
    // as erased.
    QTest::newRow("CLEAR") << "OK-STATS-CLEAR" << true;
    QTest::newRow("CLR") << "OK-STATS-CLR" << true;
    QTest::newRow("NOMEM") << "OK-STATS-NOMEM" << true;
    QTest::newRow("ERROR") << "OK-STATS-ERROR" << false;
}

void TestStatsSummaryRecs::clearAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    DeviceRevision revision;
    auto record = makeRecord<StatsClearRec>(&revision, QorvFrame::STATS_CLEAR, QorvFrame::STATS_CLEAR);
    MessageCapture capture;
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    if (valid) {
        QVERIFY(capture.contains("Statistics erasing [Ok]"));
    } else {
        // The text is matched literally, so it must change together with the record's message.
        QCOMPARE(errorTexts(record), QStringList{"4 Erasing fied value=ERROR unexpected"});
        QVERIFY(capture.contains("warning\tSTATS-CLEAR : Erasing fied value=ERROR unexpected"));
    }
}

// The moc include below is needed because the Q_OBJECT class is defined in a source file, not in a
// header.
VYR_TEST_CORE_MAIN(TestStatsSummaryRecs)
#include "tst_statssummaryrecs.moc"
