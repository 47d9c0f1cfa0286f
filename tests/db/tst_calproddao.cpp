/*
 * Checks CalProdDao and CalProdRec, which link a device identification to a calendar and a
 * revision number, against a test database. The upgrade tests first build a table of the older
 * layout, take a text snapshot of its rows, run the DAO's table check and compare the snapshot
 * again. The other tests let createTable() build the table, then go through the DAO and check the
 * result by lookups, row counts or plain SQL. Log lines matter too: MessageCapture must exist
 * before the call whose output is checked, and clear() separates the output of two successive
 * calls.
 */
#include "calproddao.h"
#include "messagecapture.h"
#include "testdatabase.h"
#include "testmain.h"

namespace {
// A link table of an older layout, with rows whose ids, revisions and dates must survive.
void createOldTable(TestDatabase &db, const QString &identificationType)
{
    // The column type is a parameter so that one helper can build both a column that is too narrow
    // and one without a width. A failing QVERIFY leaves this helper but not the test that called
    // it.
    QVERIFY(db.exec(" CREATE TABLE cal_prod( `clp_id` INTEGER PRIMARY KEY AUTOINCREMENT, `prod_identification` "
                    + identificationType + " NOT NULL DEFAULT '05FA5B3299C6', `clp_rev` TINYINT(1) NOT NULL DEFAULT 1, "
                    "`calendar_cal_id` INTEGER NOT NULL DEFAULT 0, `date_created` DATETIME NOT NULL DEFAULT "
                    "'1970-01-01 00:00:00', `last_updated` DATETIME NOT NULL DEFAULT '1970-01-01 00:00:00')"));
    // No column list is given, so the values must follow the column order of the CREATE statement
    // above.
    QVERIFY(db.exec("INSERT INTO cal_prod VALUES (3, '05FA5B3299C6', 17, 4, '2024-01-02T03:04:05', '2024-02-03T04:05:06')"));
    // Id 9 leaves a gap after 3, so a copy that renumbered the rows would show up. Revision 254 is
    // the highest value before the cycle returns to 0.
    QVERIFY(db.exec("INSERT INTO cal_prod VALUES (9, 'ABCDEF012345', 254, 5, '2024-03-04T05:06:07', '2024-04-05T06:07:08')"));
}

// Flattens the table into one string, so a single comparison covers every column of every row. The
// first old row becomes 3,05FA5B3299C6,17,4,2024-01-02T03:04:05,2024-02-03T04:05:06 and a
// semicolon separates it from the next.
QString rows(TestDatabase &db)
{
    return db.scalar("SELECT group_concat(clp_id || ',' || prod_identification || ',' || clp_rev || ',' || "
                     "calendar_cal_id || ',' || date_created || ',' || last_updated, ';') FROM cal_prod")
        .toString();
}
} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data is not run as a test
// but supplies the rows for the slot of the same name without that ending.
class TestCalProdDao : public QObject
{
    Q_OBJECT

private slots:
    void createsCurrentTable();
    void upgradesOlderWidth_data();
    void upgradesOlderWidth();
    void failedUpgradeKeepsOldTable();
    void lookups();
    void nextRevisionCycles_data();
    void nextRevisionCycles();
    void associateCountsRevisions();
    void listsAndRemovals();
    void recordJson();
};

void TestCalProdDao::createsCurrentTable()
{
    TestDatabase db;
    CalProdDao dao(db.handle());
    MessageCapture capture;
    dao.createTable();
    QVERIFY(capture.contains("debug\tCalProd table created"));
    QVERIFY(db.storedSql("cal_prod").contains("`prod_identification` VARCHAR(16)"));
    // Without this the message of the first call would still be there and the negative checks
    // below would fail.
    capture.clear();
    dao.createTable();
    QVERIFY(!capture.contains("table created"));
    QVERIFY(!capture.contains("upgraded"));
}

void TestCalProdDao::upgradesOlderWidth_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("VARCHAR(12)") << "VARCHAR(12)";
    // A type with no width at all must lead to the upgrade too, not just a smaller number in the
    // brackets.
    QTest::newRow("no width") << "TEXT";
}

void TestCalProdDao::upgradesOlderWidth()
{
    QFETCH(QString, type);
    TestDatabase db;
    createOldTable(db, type);
    const QString before = rows(db);
    CalProdDao dao(db.handle());
    MessageCapture capture;
    dao.createTable();
    QVERIFY(capture.contains("info\tDatabase : calProd table upgraded to support extended identification format"));
    QCOMPARE(rows(db), before);
    QVERIFY(db.storedSql("cal_prod").contains("`prod_identification` VARCHAR(16)"));
    // The upgrade goes through cal_prod_tmp, which must not remain once it has taken the final
    // name.
    QVERIFY(!db.handle()->tables().contains("cal_prod_tmp"));
    capture.clear();
    dao.createTable();
    QVERIFY(!capture.contains("upgraded"));
    // New rows continue after the kept ids.
    CalProdRec link(0, "0123456789ABCDEF");
    // The highest kept id is 9, so the next one is 10. Had the upgrade renumbered the rows to 1
    // and 2, this would give 3.
    QCOMPARE(dao.insert(link), 10);
}

void TestCalProdDao::failedUpgradeKeepsOldTable()
{
    TestDatabase db;
    createOldTable(db, "VARCHAR(12)");
    // A view on the table makes the last step (the rename) fail after the old table was dropped.
    QVERIFY(db.exec("CREATE VIEW links AS SELECT clp_id FROM cal_prod"));
    const QString before = rows(db);
    const QString oldSql = db.storedSql("cal_prod");
    CalProdDao dao(db.handle());
    MessageCapture capture;
    // checkTable() is called directly because its return value reports the failed upgrade.
    QVERIFY(!dao.checkTable());
    QVERIFY(capture.contains("critical\tDatabase : calProd renaming table cal_prod_tmp failed with error :"));
    QCOMPARE(rows(db), before);
    // The old definition has to come back along with the rows, so the drop and the copy must be
    // undone as one unit with the failed rename.
    QCOMPARE(db.storedSql("cal_prod"), oldSql);
    QVERIFY(!db.handle()->tables().contains("cal_prod_tmp"));
    QVERIFY(dao.loadByIdentification("05FA5B3299C6").getId() == 3);
}

void TestCalProdDao::lookups()
{
    TestDatabase db;
    CalProdDao dao(db.handle());
    dao.createTable();
    MessageCapture capture;
    // The quotes belong to the identification and must be matched as plain text. If they reached
    // the SQL as syntax, the condition could be true for any row.
    const CalProdRec none = dao.loadByIdentification("X' OR '1'='1");
    // A failed lookup still returns a record, recognisable by id -1, with calendar and revision
    // both 0.
    QCOMPARE(none.getId(), -1);
    QCOMPARE(none.getCalendarId(), 0);
    QCOMPARE(none.getRevision(), 0);
    QVERIFY(capture.contains("warning\tNo calendar found for device \"X' OR '1'='1\""));
    CalProdRec link(0, "ID\"'12345678901");
    link.setCalendarId(7);
    link.setRevision(3);
    QVERIFY(dao.insert(link) > 0);
    const CalProdRec found = dao.loadByIdentification("ID\"'12345678901");
    QCOMPARE(found.getCalendarId(), 7);
    QCOMPARE(found.getRevision(), 3);
    // This lookup leaves the creation date unset, unlike loadByCalendar(), whose records carry a
    // valid one.
    QVERIFY(!found.getCreated().isValid());
    QCOMPARE(dao.getCalendarId("ID\"'12345678901"), 7);
    // 0 stands for no calendar, so callers need no separate check for an unknown device.
    QCOMPARE(dao.getCalendarId("other"), 0);
}

void TestCalProdDao::nextRevisionCycles_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("next");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("253") << 253 << 254;
    // The cycle has 255 values, 0 to 254; 255 is never reached.
    QTest::newRow("254") << 254 << 0;
}

void TestCalProdDao::nextRevisionCycles()
{
    QFETCH(int, revision);
    QFETCH(int, next);
    QCOMPARE(CalProdDao::nextRevision(revision), next);
}

void TestCalProdDao::associateCountsRevisions()
{
    TestDatabase db;
    CalProdDao dao(db.handle());
    dao.createTable();
    QVERIFY(dao.associate(4, "SIGN"));
    QCOMPARE(dao.loadByIdentification("SIGN").getRevision(), 1);
    QVERIFY(db.exec("UPDATE cal_prod SET clp_rev=253"));
    // For a device that is already linked, the expected revision lies two steps further along the
    // nextRevision() cycle: 253, 254, 0. From 254 below, the same two steps give 0, then 1.
    QVERIFY(dao.associate(5, "SIGN"));
    CalProdRec link = dao.loadByIdentification("SIGN");
    QCOMPARE(link.getRevision(), 0);
    QCOMPARE(link.getCalendarId(), 5);
    QVERIFY(db.exec("UPDATE cal_prod SET clp_rev=254"));
    QVERIFY(dao.associate(6, "SIGN"));
    QCOMPARE(dao.loadByIdentification("SIGN").getRevision(), 1);
    // Three associations of one device leave one row, as a new link replaces the former one.
    QCOMPARE(db.count("cal_prod"), 1);
    QVERIFY(dao.associate(0, "SIGN")); // only removes
    QCOMPARE(db.count("cal_prod"), 0);
}

void TestCalProdDao::listsAndRemovals()
{
    TestDatabase db;
    CalProdDao dao(db.handle());
    dao.createTable();
    dao.associate(1, "A");
    dao.associate(1, "B");
    dao.associate(2, "C");
    // Calendar id 0 means no filter here, so the links of both calendars come back.
    QVector<CalProdRec *> all = dao.loadByCalendar(0);
    QCOMPARE(all.size(), 3);
    QVERIFY(all.first()->jsonValid && all.first()->getCreated().isValid());
    // The container holds pointers that the caller has to delete; the same goes for the map from
    // loadAll().
    qDeleteAll(all);
    QVector<CalProdRec *> first = dao.loadByCalendar(1);
    QCOMPARE(first.size(), 2);
    qDeleteAll(first);
    QMap<int, CalProdRec *> map = dao.loadAll();
    QCOMPARE(map.size(), 3);
    qDeleteAll(map);
    QVERIFY(dao.removeByCalendar(1));
    // Removing the links of a calendar that has none counts as success.
    QVERIFY(dao.removeByCalendar(77));
    QCOMPARE(db.count("cal_prod"), 1);
}

void TestCalProdDao::recordJson()
{
    CalProdRec link(1, "SIGN");
    link.setRevision(4);
    QJsonObject json;
    link.write(json);
    // QJsonObject keeps its keys sorted, which fixes the order of this list. Neither the record id
    // nor the calendar id is written.
    QCOMPARE(json.keys(), (QStringList{"created", "prod_identification", "revision", "updated"}));
    QCOMPARE(json.value("created").toString(), QString(""));
    MessageCapture capture;
    CalProdRec copy(0, "x");
    copy.read(QJsonObject());
    QVERIFY(!copy.jsonValid);
    // The missing key overwrites the former identification "x" with an empty one instead of
    // keeping it.
    QVERIFY(copy.getIdentification().isEmpty());
    QVERIFY(capture.contains("undefined key prod_identification ignore"));
    copy.read(json);
    // A later good read must set the flag again after the failed one on the same object.
    QVERIFY(copy.jsonValid);
    QCOMPARE(copy.getIdentification(), QString("SIGN"));
}

// The moc file is included below because the Q_OBJECT class is declared in a .cpp file; without it
// the meta-object code would be missing at link time.
VYR_TEST_CORE_MAIN(TestCalProdDao)
#include "tst_calproddao.moc"
