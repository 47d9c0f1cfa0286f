/*
 * Checks the time zone record: the STMCH request built from a zone's coming daylight changes, the
 * OK-TMCH answer read back, and the verdict on whether the device needs an update. Zones travel as
 * an index into a fixed table, written in base 36. The current time is pinned because it decides
 * which changes are listed and whether stored ones are out of date. Many faults are reported in
 * the log alone, so the tests capture messages as well as results.
 */
#include "tmchrec.h"
#include "timezonetable.h"

#include "app/core/clock.h"
#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

class TestTmchRec : public QObject
{
    Q_OBJECT

private:
    // The revision stays with the caller. The tests declare it before the record, so it is
    // destroyed after it.
    TmchRec makeZoneRecord(DeviceRevision *revision, const QString &zone)
    {
        auto record = makeRecord<TmchRec>(revision, QorvFrame::STMCH, QorvFrame::GTMCH);
        record.setTimeZoneId(zone);
        return record;
    }

private slots:
    // Mid-January is winter time in Paris, with the changes of 2027 still to come. A test needing
    // another season pins its own time over this one.
    void init() { VyrClock::setFixedNow(QDateTime(QDate(2027, 1, 15), QTime(12, 0))); }
    void cleanup() { VyrClock::setFixedNow(QDateTime()); }
    void zoneTable();
    void parisInJanuary();
    void summerTimeOnTheComputer();
    void zoneOutsideTheTable();
    void emptyAndInvalidZones();
    void answerTooManyFields();
    void answerTransitions();
    void answerFaults_data();
    void answerFaults();
    void answerIndexOutsideTheTable();
    void checkVerdicts_data();
    void checkVerdicts();
};

// The position in this table is what a request carries, so adding, removing or reordering a zone
// changes the meaning of the indexes after it. Size, both ends and one index in between are
// therefore fixed here.
void TestTmchRec::zoneTable()
{
    const QList<QByteArray> zones = TmchRec::availableZones();
    QCOMPARE(zones.size(), 499);
    QCOMPARE(zones.first(), QByteArray("Africa/Abidjan"));
    QCOMPARE(zones.last(), QByteArray("UTC-14:00"));
    QVERIFY(std::is_sorted(zones.cbegin(), zones.cend()));
    // A set drops duplicates, so equal sizes prove that each name appears once.
    QCOMPARE(QSet<QByteArray>(zones.cbegin(), zones.cend()).size(), zones.size());
    DeviceRevision revision;
    TmchRec record = makeZoneRecord(&revision, "Europe/Paris");
    QCOMPARE(record.ianaIndex("Europe/Paris"), 381);
    // An empty name stands for the record's own zone, here Europe/Paris.
    QCOMPARE(record.ianaIndex(QByteArray()), 381);
    // The lookup respects case.
    QCOMPARE(record.ianaIndex("europe/paris"), -1);
    QCOMPARE(TmchRec::zoneIdAt(0), QByteArray("Africa/Abidjan"));
    QCOMPARE(TmchRec::zoneIdAt(498), QByteArray("UTC-14:00"));
    // With 499 entries the last index is 498; a position beyond either end gives an empty name.
    QCOMPARE(TmchRec::zoneIdAt(499), QByteArray());
    QCOMPARE(TmchRec::zoneIdAt(-1), QByteArray());
}

void TestTmchRec::parisInJanuary()
{
    DeviceRevision revision;
    TmchRec record = makeZoneRecord(&revision, "Europe/Paris");
    MessageCapture capture;
    const QString request = record.setRequest();
    // The head is the index al (10 * 36 + 21 = 381), daylight phase 0 and 4 changes. Each change
    // holds hour, minute, day, month and year, then the signed shift in minutes, then 1 when
    // summer time starts. 0200280327,P060,1 is 28 March 2027 at 02:00, plus 60 minutes. The hour
    // is the local reading before the change, hence 02:00 in spring and 03:00 in autumn.
    QCOMPARE(request, QString("STMCH-al-0-4-0200280327,P060,1-0300311027,M060,0-0200260328,P060,1-0300291028,M060,0"));
    QCOMPARE(record.getLastRequest(), request);
    QVERIFY(capture.contains("info\tCalculating daylight adjustement applicable to Europe/Paris for the next 2 years"));
}

// UTC+03:00 has no daylight time, yet the request carries phase 1: the phase follows the
// computer's zone, not the record's.
void TestTmchRec::summerTimeOnTheComputer()
{
    VyrClock::setFixedNow(QDateTime(QDate(2027, 7, 1), QTime(12, 0)));
    DeviceRevision revision;
    TmchRec record = makeZoneRecord(&revision, "UTC+03:00");
    MessageCapture capture;
    // The name sorts after Europe/Paris at 381, so its index has two base 36 digits and needs no
    // padding.
    const QString index = QString::number(TmchRec::availableZones().indexOf("UTC+03:00"), 36);
    QCOMPARE(record.setRequest(), "STMCH-" + index + "-1-0");
    QVERIFY2(capture.contains("info\tNo transitions available for timezone UTC+03:00 [Ok]"),
             qPrintable(capture.lines().join('\n')));
}

void TestTmchRec::zoneOutsideTheTable()
{
    // Qt must know this zone, otherwise the test would take the path of an invalid name instead of
    // that of a zone absent from the table.
    QVERIFY(QTimeZone("Europe/Kyiv").isValid());
    DeviceRevision revision;
    TmchRec record = makeZoneRecord(&revision, "Europe/Kyiv");
    MessageCapture capture;
    // A zone absent from the table still yields a request: index 00, phase 2 and no changes.
    QCOMPARE(record.setRequest(), QString("STMCH-00-2-0"));
    QVERIFY(capture.contains("warning\tUnknown time-zone Europe/Kyiv [Abort]"));
    QCOMPARE(record.ianaIndex(QByteArray()), -1);
    QVERIFY(!record.zoneHasTransitions("Europe/Kyiv"));
}

// Unlike a valid zone absent from the table, an empty or unknown name yields no request at all,
// and the last request keeps its earlier text.
void TestTmchRec::emptyAndInvalidZones()
{
    DeviceRevision revision;
    TmchRec record = makeZoneRecord(&revision, "Europe/Paris");
    const QString previous = record.setRequest();
    record.setTimeZoneId(QString());
    MessageCapture capture;
    QCOMPARE(record.setRequest(), QString());
    QVERIFY(capture.contains("critical\tInvalid time-zone"));
    record.setTimeZoneId("Nowhere/Atlantis");
    QCOMPARE(record.setRequest(), QString());
    QCOMPARE(record.getLastRequest(), previous); // left as it was
    QVERIFY(!record.zoneHasTransitions("Nowhere/Atlantis"));
}

void TestTmchRec::answerTooManyFields()
{
    DeviceRevision revision;
    TmchRec record = makeZoneRecord(&revision, "Europe/Paris");
    QString answer = "OK-TMCH-al-0-150127-9";
    for (int i = 0; i < 9; ++i)
        answer += "-0200280327,P060,1";
    // Six leading tokens, from OK to the count, plus nine changes.
    QCOMPARE(VyrPacket::tokenize(answer).size(), 15);
    MessageCapture capture;
    QVERIFY(!record.parse(VyrPacket::tokenize(answer)));
    QCOMPARE(errorTexts(record), QStringList{"1 Too many fields 15 expected 12"});
    QVERIFY(capture.contains("critical\tToo many fields 12 Max configuration supported= 8"));
}

void TestTmchRec::answerTransitions()
{
    DeviceRevision revision;
    // The record starts on UTC, so the Europe/Paris found after parsing can come only from the
    // index al.
    TmchRec record = makeZoneRecord(&revision, "UTC");
    MessageCapture capture;
    // The count says 3 but two changes follow: this is logged and the answer stays valid. The
    // first change has X for its sign, which reads as plus, while M reads as minus.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-TMCH-al-0-150127-3-0200280327,X060,1-0300311027,M060,0")));
    QVERIFY(capture.contains("Global Transition sub-field inconsistancy, expected= 3 stored= 2 [Ignore]"));
    QCOMPARE(record.getTimeZoneId(), QString("Europe/Paris"));
    QCOMPARE(record.getZoneIndex(), 381);
    QCOMPARE(record.getLastTransitionDate(), QDate(2027, 1, 15));
    const QList<TmchTransition> transitions = record.getTransitions();
    QCOMPARE(transitions.size(), 2);
    // 02:00 is skipped that night: the reading stands for the instant of the change.
    QCOMPARE(transitions[0].when, QDateTime(QDate(2027, 3, 28), QTime(3, 0)));
    QVERIFY(transitions[0].when.isValid());
    QCOMPARE(transitions[1].when, QDateTime(QDate(2027, 10, 31), QTime(3, 0)));
    QCOMPARE(transitions[0].minutes, 60);
    QCOMPARE(transitions[1].minutes, -60);
    QVERIFY(!record.isUpdateRequired());
    QVERIFY(record.getErrors().isEmpty());
}

// Reading stops at the first faulty change and keeps those before it. The first row has its fault
// in front, so the good change behind it is not kept; the second has a good change before hour 25,
// so one is kept.
void TestTmchRec::answerFaults_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("two parts") << "OK-TMCH-al-0-150127-2-0200280327,P060-0300311027,M060,0" << 0
                               << "Transition sub-field 0200280327,P060 incorrect. [Abort]";
    QTest::newRow("bad date") << "OK-TMCH-al-0-150127-2-0300311027,M060,0-2500280327,P060,1" << 1
                              << "Transition date 2500280327 incorrect. [Abort]";
    QTest::newRow("bad minutes") << "OK-TMCH-al-0-150127-1-0200280327,P06x,1" << 0
                                 << "Date offset +06x incorrect. [Abort]";
    QTest::newRow("bad count") << "OK-TMCH-al-0-150127-n" << 0 << "Transition number n incorrect. [Abort]";
}

void TestTmchRec::answerFaults()
{
    QFETCH(QString, answer);
    QFETCH(int, kept);
    QFETCH(QString, logLine);
    DeviceRevision revision;
    TmchRec record = makeZoneRecord(&revision, "Europe/Paris");
    MessageCapture capture;
    QVERIFY(!record.parse(VyrPacket::tokenize(answer)));
    QCOMPARE(record.getTransitions().size(), kept);
    QVERIFY2(capture.contains("warning\t" + logLine), qPrintable(capture.lines().join('\n')));
    // The error list stays empty, so a caller learns of these faults from the return value of
    // parse.
    QVERIFY(record.getErrors().isEmpty()); // logged only
}

void TestTmchRec::answerIndexOutsideTheTable()
{
    DeviceRevision revision;
    TmchRec record = makeZoneRecord(&revision, "Europe/Paris");
    MessageCapture capture;
    record.parse(VyrPacket::tokenize("OK-TMCH-zz-0-150127-0"));
    // zz is 35 * 36 + 35 = 1295, beyond the table: the index is kept as read and the zone name is
    // empty.
    QCOMPARE(record.getZoneIndex(), 1295);
    QCOMPARE(record.getTimeZoneId(), QString());

    // The same record reads a second answer whose fields are unreadable. The zone falls back to
    // the computer's, the phase to 0 and the date to null, so nothing of the first answer shows
    // through.
    record.parse(VyrPacket::tokenize("OK-TMCH-!!-!-xx-0"));
    QCOMPARE(record.getTimeZoneId(), QString(QTimeZone::systemTimeZoneId()));
    QCOMPARE(record.getDstPhase(), 0);
    QVERIFY(record.getLastTransitionDate().isNull());
    QVERIFY(capture.contains("critical\tIana index !! incorrect. [Abort]"));
    QVERIFY(capture.contains("critical\tDST phase 0 incorrect. [Abort]"));
    QVERIFY(capture.contains("critical\tLast transition date xx incorrect. [Abort]"));
}

// The pinned day is 15 January 2027, when the local phase is 0. An update is due for the factory
// values, for another phase, for a last change already past (25 October 2026), or for an empty
// list when the zone has changes. One change still to come is enough to be up to date.
void TestTmchRec::checkVerdicts_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("update");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("factory") << "OK-TMCH-00-2-010100-0" << true
                             << "info\tRadar timezone configuration : Factory settings (never updated)";
    QTest::newRow("out of phase") << "OK-TMCH-al-2-150127-2-0200280327,P060,1-0300311027,M060,0" << true
                                  << "warning\tRadar timezone configuration : Out-of-phase Phases local= 0 remote= 2";
    QTest::newRow("out of date") << "OK-TMCH-al-0-150126-1-0300251026,M060,0" << true
                                 << "warning\tRadar timezone configuration : Last transition record out-of-date";
    QTest::newRow("no transitions, zone has some") << "OK-TMCH-al-0-150127-0" << true << QString();
    QTest::newRow("up to date") << "OK-TMCH-al-0-150127-1-0200280327,P060,1" << false << QString();
}

void TestTmchRec::checkVerdicts()
{
    QFETCH(QString, answer);
    QFETCH(bool, update);
    QFETCH(QString, logLine);
    DeviceRevision revision;
    TmchRec record = makeZoneRecord(&revision, "Europe/Paris");
    MessageCapture capture;
    // Each row is a well-formed answer: needing an update is a verdict apart from validity.
    QVERIFY(record.parse(VyrPacket::tokenize(answer)));
    QCOMPARE(record.isUpdateRequired(), update);
    // An empty text means the row sets no expectation on the log.
    if (!logLine.isEmpty())
        QVERIFY2(capture.contains(logLine), qPrintable(capture.lines().join('\n')));
}

VYR_TEST_CORE_MAIN(TestTmchRec)
#include "tst_tmchrec.moc"
