/*
 * Tests the location record on its own, then its DAO against a test database. The record tests
 * follow values through read, write, fromJson and validate, while the DAO tests create the table
 * first and then insert, load, update and remove rows. The clock is fixed around each test, so
 * creation and update dates can be compared exactly. Log lines are part of the expected behaviour
 * and are checked through MessageCapture.
 */
#include "clock.h"
#include "locationdao.h"
#include "messagecapture.h"
#include "testdatabase.h"
#include "testmain.h"

namespace {
// Has no milliseconds, so it still compares equal after a trip through a format that keeps whole
// seconds.
const QDateTime kNow(QDate(2026, 8, 9), QTime(10, 11, 12));
}

class TestLocation : public QObject
{
    Q_OBJECT

private slots:
    void init() { VyrClock::setFixedNow(kNow); }
    // Qt Test runs this after each test function, a failed one included, so kNow does not stay
    // behind as the fixed time.
    void cleanup() { VyrClock::setFixedNow(QDateTime()); }
    void emptyObjectGivesDefaults();
    void firstKeyBeforeShortKey();
    void roundTripKeepsAllButId();
    void fromJsonRejectsBadText();
    void validateBounds_data();
    void validateBounds();
    void daoInsertLoadUpdateRemove();
    void uuidIsBoundLiterally();
    void compareNames();
};

void TestLocation::emptyObjectGivesDefaults()
{
    MessageCapture capture;
    LocRec record(3);
    record.read(QJsonObject());
    QVERIFY(record.jsonValid);
    // The id given to the constructor stays when loc_id is missing; the other fields take their
    // defaults.
    QCOMPARE(record.getId(), 3);
    QVERIFY(record.getName().isEmpty() && record.getUuid().isEmpty() && record.getIncoming().isEmpty());
    QCOMPARE(record.getDistance(), 100u);
    QCOMPARE(record.getWayType(), 1u);
    QCOMPARE(record.getSpeed(), 50u);
    QCOMPARE(record.getAddress1(), QString("n/a"));
    QCOMPARE(record.getCity(), QString("n/a"));
    QVERIFY(record.getAddress2().isEmpty());
    QCOMPARE(record.getLatitude(), 0.0);
    QCOMPARE(record.getCreated(), kNow);
    // One line for each missing key, and loc_id counts among them although its line says "ignore"
    // and no default is used.
    QCOMPARE(capture.lines().filter("undefined key").size(), 14);
    QVERIFY(capture.contains("debug\tundefined key loc_id ignore"));
}

void TestLocation::firstKeyBeforeShortKey()
{
    LocRec record(0);
    // A field can come from a long or a short key. With both "name" and "aa" present the long one
    // wins, and "ee" alone is enough to set the distance. A speed that is present but is text
    // gives 0, not the default of 50.
    record.read(QJsonObject{{"name", "long"}, {"aa", "short"}, {"ee", 120}, {"speed", "fast"}});
    QCOMPARE(record.getName(), QString("long"));
    QCOMPARE(record.getDistance(), 120u);
    QCOMPARE(record.getSpeed(), 0u); // not a number
}

void TestLocation::roundTripKeepsAllButId()
{
    LocRec source(7);
    source.setName("Pont");
    source.setUuid("{u}");
    source.setIncoming("in");
    source.setOutgoing("out");
    source.setDistance(33);
    source.setWayType(1);
    source.setSpeed(70);
    source.setAddress1("1 rue");
    source.setAddress2("bis");
    source.setCity("Nantes");
    source.setLatitude(47.2);
    source.setLongitude(-1.55);
    // The 678 milliseconds are there to be lost: the copy is expected to hold 3:04:05 exactly.
    source.setCreated(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5, 678)));
    QJsonObject json;
    source.write(json);
    QCOMPARE(json.size(), 14);
    // write uses the short keys, so the read below also proves that they are understood.
    QVERIFY(json.contains("aa") && json.contains("nn") && !json.contains("name"));
    LocRec copy(8);
    copy.read(json);
    // The copy keeps its own id 8; the id 7 of the source does not travel with the JSON.
    QCOMPARE(copy.getId(), 8);
    QCOMPARE(copy.getName(), source.getName());
    QCOMPARE(copy.getUuid(), source.getUuid());
    QCOMPARE(copy.getOutgoing(), source.getOutgoing());
    QCOMPARE(copy.getSpeed(), source.getSpeed());
    QCOMPARE(copy.getCity(), source.getCity());
    QCOMPARE(copy.getLongitude(), source.getLongitude());
    QCOMPARE(copy.getCreated(), QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    // The source never sets an update date, so this value comes from the fixed clock.
    QCOMPARE(copy.getUpdated(), kNow);
}

void TestLocation::fromJsonRejectsBadText()
{
    MessageCapture capture;
    LocRec record(0);
    // Bad text is reported three ways: a false result, jsonValid left false and a warning in the
    // log. The same record can then be filled by a good text.
    QVERIFY(!record.fromJson("{ not json"));
    QVERIFY(!record.jsonValid);
    QVERIFY(capture.contains("warning\tIncorrect JSON structure"));
    QVERIFY(record.fromJson(R"({"city":"Metz"})"));
    QCOMPARE(record.getCity(), QString("Metz"));
}

void TestLocation::validateBounds_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("distanceAfter");
    QTest::addColumn<int>("speedAfter");
    QTest::addColumn<int>("wayAfter");
    QTest::newRow("at bounds") << 240 << 255 << 1 << 240 << 255 << 1;
    // A value out of range is replaced by a fallback, not cut to the nearest bound: 241 becomes
    // 100 and not 240, 256 becomes 50 and not 255. The way type falls back to 0, unlike the 1 that
    // read gives for a missing key.
    QTest::newRow("above") << 241 << 256 << 2 << 100 << 50 << 0;
    QTest::newRow("minus one") << -1 << -1 << -1 << 100 << 50 << 0;
}

void TestLocation::validateBounds()
{
    QFETCH(int, distance);
    QFETCH(int, speed);
    QFETCH(int, way);
    QFETCH(int, distanceAfter);
    QFETCH(int, speedAfter);
    QFETCH(int, wayAfter);
    LocRec record(0);
    record.read(QJsonObject{{"dist", distance}, {"speed", speed}, {"way", way}});
    record.validate();
    // The getters return unsigned values and the columns are int; QCOMPARE needs both sides to
    // have the same type.
    QCOMPARE(int(record.getDistance()), distanceAfter);
    QCOMPARE(int(record.getSpeed()), speedAfter);
    QCOMPARE(int(record.getWayType()), wayAfter);
}

void TestLocation::daoInsertLoadUpdateRemove()
{
    TestDatabase db;
    LocationDao dao(db.handle());
    MessageCapture capture;
    dao.createTable();
    QVERIFY(capture.contains("info\t'location' table created"));
    LocRec record(0);
    record.setName("Site");
    record.setUuid("{mine}");
    record.setDistance(80);
    const int first = dao.insert(record);
    // The same record goes in twice to show that insert makes a new row and a new uuid each time,
    // whatever uuid the record carries.
    const int second = dao.insert(record);
    QVERIFY(first > 0 && second > first);
    const LocRec a = dao.load(first);
    const LocRec b = dao.load(second);
    // 38 characters is a uuid in its usual text form: 32 hex digits, 4 hyphens and 2 braces. The
    // "{mine}" set above is not stored.
    QCOMPARE(a.getUuid().size(), 38);
    QVERIFY(a.getUuid() != b.getUuid() && a.getUuid() != "{mine}");
    QCOMPARE(a.getCreated(), kNow);
    QCOMPARE(a.getUpdated(), kNow);
    QCOMPARE(a.getDistance(), 80u);
    QCOMPARE(dao.loadByUuid(b.getUuid()).getId(), second);

    // An unknown id yields a record with id -1, so callers must look at the id. Its way type is 0
    // here, while reading an empty JSON object gives 1.
    const LocRec none = dao.load(99);
    QCOMPARE(none.getId(), -1);
    QCOMPARE(none.getDistance(), 100u);
    QCOMPARE(none.getWayType(), 0u);
    QCOMPARE(none.getSpeed(), 50u);

    LocRec changed = a;
    changed.setName("Renamed");
    QVERIFY(dao.update(changed));
    QCOMPARE(dao.loadNames().value(first), QString("Renamed"));
    // Renaming leaves the uuid as it was; insert is the step that assigns one.
    QCOMPARE(dao.load(first).getUuid(), a.getUuid());
    LocRec ghost(99);
    QVERIFY(!dao.update(ghost));
    QVERIFY(capture.contains("warning\tNo location associated with id 99 [Abort]"));
    QVERIFY(dao.remove(first));
    // Removing an id that has no row also returns true, so the result does not tell whether a row
    // was deleted. update differs: it returns false for an unknown id.
    QVERIFY(dao.remove(123));
    QCOMPARE(dao.loadNames().keys(), (QList<int>{second}));
}

void TestLocation::uuidIsBoundLiterally()
{
    TestDatabase db;
    LocationDao dao(db.handle());
    dao.createTable();
    dao.insert(LocRec(0));
    // Were this text pasted into the SQL, its OR clause would match the row inserted above; as a
    // bound value it matches no uuid.
    QCOMPARE(dao.loadByUuid("x' OR '1'='1").getId(), -1);
}

void TestLocation::compareNames()
{
    LocRec a(1), b(2);
    a.setName("A");
    b.setName("A");
    QVERIFY(LocationDao::compare(a, b).isEmpty());
    b.setName("a");
    // The comparison is case sensitive. Equal names give an empty list, different ones give both
    // names with "vs" between them.
    QCOMPARE(LocationDao::compare(a, b), (QStringList{"A", "vs", "a"}));
}

VYR_TEST_CORE_MAIN(TestLocation)
#include "tst_location.moc"
