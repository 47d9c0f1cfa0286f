/*
 * Tests the slot DAO: how up to four time ranges map to fixed column pairs, how slots relate to
 * days, and how a batch of slots gets new ids. insertTranslated gets the closest look, because it
 * must store the whole batch or nothing, whether it runs alone, inside a DaoTransaction or inside
 * a transaction the caller began. Tests build records with makeSlot, call createTable before using
 * the table, and delete the records in any returned map. A trigger that refuses one slot name
 * provides the failures.
 */
#include "daotransaction.h"
#include "daydao.h"
#include "messagecapture.h"
#include "slotdao.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QJsonArray>
#include <QSaveFile>

namespace {
// Makes an unsaved slot with id 0 and a fixed colour. Ranges are added in list order, which
// decides the column pair they are stored in.
SlotRec makeSlot(const QString &name, const QList<QPair<int, int>> &ranges)
{
    SlotRec slot(0, name);
    slot.setColor("#112233");
    for (const auto &range : ranges)
        slot.addTimeRange(range.first, range.second);
    return slot;
}
} // namespace

class TestSlotDao : public QObject
{
    Q_OBJECT

private slots:
    void createsTableWithStoredDdl();
    void existingTableIsLeftAlone();
    void fewerRangesStoreZeroPairs();
    void fifthRangeIsDropped();
    void rowPairsLoadInOrder();
    void loadOfMissingId();
    void updateRewritesEveryColumn();
    void isUsedCountsDays();
    void loadByCalendarListsUsedSlots();
    void insertTranslatedMapsIds();
    void insertTranslatedEmptyMap();
    void insertTranslatedFailureLeavesNothing();
    void insertTranslatedJoinsOuterTransaction();
    void insertTranslatedInCallersTransaction_data();
    void insertTranslatedInCallersTransaction();
    void textWithQuotesIsBound();
    void importFileKeepsPositions();

private:
    static bool createRefusingBoom(TestDatabase &db, SlotDao &dao);
};

void TestSlotDao::createsTableWithStoredDdl()
{
    TestDatabase db;
    MessageCapture capture;
    SlotDao dao(db.handle());
    dao.createTable();
    // Compares the full SQL text that SQLite keeps for the table, so even a change of spacing or
    // of a default value fails here.
    QCOMPARE(db.storedSql("slots"),
             QString("CREATE TABLE slots( `slt_id` INTEGER PRIMARY KEY AUTOINCREMENT, `slt_name` VARCHAR(64) NOT NULL "
                     "DEFAULT 'slot details', `slt_color` VARCHAR(16) NOT NULL DEFAULT '#68D391', `slt_start_1` "
                     "SMALLINT(2) NOT NULL DEFAULT 0, `slt_end_1` SMALLINT(2) NOT NULL DEFAULT 480, `slt_start_2` "
                     "SMALLINT(2) NOT NULL DEFAULT 481, `slt_end_2` SMALLINT(2) NOT NULL DEFAULT 720, `slt_start_3` "
                     "SMALLINT(2) NOT NULL DEFAULT 721, `slt_end_3` SMALLINT(2) NOT NULL DEFAULT 1080, `slt_start_4` "
                     "SMALLINT(2) NOT NULL DEFAULT 1081, `slt_end_4` SMALLINT(2) NOT NULL DEFAULT 1439)"));
    QVERIFY(capture.contains("debug\tSlotDao class instanciated"));
    QVERIFY(capture.contains("debug\tSlots table created"));
}

void TestSlotDao::existingTableIsLeftAlone()
{
    TestDatabase db;
    SlotDao dao(db.handle());
    dao.createTable();
    const QString before = db.storedSql("slots");
    // Starts after the DAO is built and the table made, so the capture holds nothing but the
    // output of the second createTable.
    MessageCapture capture;
    dao.createTable();
    QVERIFY(capture.lines().isEmpty());
    QCOMPARE(db.storedSql("slots"), before);
}

void TestSlotDao::fewerRangesStoreZeroPairs()
{
    TestDatabase db;
    SlotDao dao(db.handle());
    dao.createTable();
    // Two ranges fill two of the four column pairs. The others must be written as 0,0, because
    // leaving them out would bring in the column defaults, such as 721 and 1080 for the third
    // pair, and the slot would load with extra ranges.
    const int id = dao.insert(makeSlot("deux", {{480, 600}, {700, 800}}));
    QCOMPARE(id, 1);
    QCOMPARE(db.scalar("SELECT slt_start_3 || ',' || slt_end_3 || ',' || slt_start_4 || ',' || slt_end_4 FROM slots")
                 .toString(),
             QString("0,0,0,0"));
    const SlotRec loaded = dao.load(id);
    QVERIFY(loaded.jsonValid);
    QCOMPARE(loaded.getName(), QString("deux"));
    QCOMPARE(loaded.getColor(), QString("#112233"));
    QCOMPARE(loaded.getTimeRanges().size(), 2);
    QCOMPARE(loaded.getTimeRanges().value(1), qMakePair(700, 800));
}

void TestSlotDao::fifthRangeIsDropped()
{
    TestDatabase db;
    SlotDao dao(db.handle());
    dao.createTable();
    // The record accepts five ranges but a row has four pairs, so 80 to 90 is lost without an
    // error and the last range loaded is 60 to 70.
    const int id = dao.insert(makeSlot("cinq", {{0, 10}, {20, 30}, {40, 50}, {60, 70}, {80, 90}}));
    const SlotRec loaded = dao.load(id);
    QCOMPARE(loaded.getTimeRanges().size(), 4);
    QCOMPARE(loaded.getTimeRanges().value(3), qMakePair(60, 70));
}

void TestSlotDao::rowPairsLoadInOrder()
{
    TestDatabase db;
    SlotDao dao(db.handle());
    dao.createTable();
    // Pair 2 is 0,0 and pair 4 ends before it starts (500, 400); both are skipped on load. The
    // remaining ranges close up, so the third pair, 300 to 400, is found at index 1.
    QVERIFY(db.exec("INSERT INTO slots(slt_name, slt_color, slt_start_1, slt_end_1, slt_start_2, slt_end_2, "
                    "slt_start_3, slt_end_3, slt_start_4, slt_end_4) VALUES ('r', '#000000', 100, 200, 0, 0, "
                    "300, 400, 500, 400)"));
    const SlotRec loaded = dao.load(1);
    QCOMPARE(loaded.getTimeRanges().size(), 2);
    QCOMPARE(loaded.getTimeRanges().value(1), qMakePair(300, 400));
}

void TestSlotDao::loadOfMissingId()
{
    TestDatabase db;
    SlotDao dao(db.handle());
    dao.createTable();
    MessageCapture capture;
    const SlotRec loaded = dao.load(42);
    // A missing slot comes back as an empty record with id 0 and no log line, so callers must test
    // the id or jsonValid.
    QCOMPARE(loaded.getId(), 0);
    QVERIFY(loaded.getName().isEmpty() && loaded.getColor().isEmpty() && loaded.getTimeRanges().isEmpty());
    QVERIFY(!loaded.jsonValid);
    QVERIFY(capture.lines().isEmpty());
}

void TestSlotDao::updateRewritesEveryColumn()
{
    TestDatabase db;
    SlotDao dao(db.handle());
    dao.createTable();
    const int id = dao.insert(makeSlot("a", {{0, 10}, {20, 30}, {40, 50}}));
    // Goes from three ranges to one: the old pairs 20 to 30 and 40 to 50 must be cleared, or they
    // would show up again on load.
    SlotRec changed = makeSlot("b", {{100, 110}});
    changed.setId(id);
    QVERIFY(dao.update(changed));
    const SlotRec loaded = dao.load(id);
    QCOMPARE(loaded.getName(), QString("b"));
    QCOMPARE(loaded.getTimeRanges().size(), 1);
    QCOMPARE(loaded.getTimeRanges().value(0), qMakePair(100, 110));
}

void TestSlotDao::isUsedCountsDays()
{
    TestDatabase db;
    SlotDao slotDao(db.handle());
    DayDao days(db.handle());
    slotDao.createTable();
    days.createTable();
    const int id = slotDao.insert(makeSlot("a", {{0, 10}}));
    MessageCapture capture;
    QVERIFY(!slotDao.isUsed(id));
    QVERIFY(capture.contains("debug\tNb days used by this slot 0"));
    DayRec day(0, QDate(2026, 2, 2));
    // The slot id held by the day row is what isUsed counts; the query goes to the days table,
    // which is why that table is created here too.
    day.setSlotId(id);
    days.insert(day);
    QVERIFY(slotDao.isUsed(id));
    QVERIFY(slotDao.remove(id)); // the dialog asks isUsed first; remove itself does not
    // The day row outlives its slot and still carries the removed id, as remove neither refuses
    // nor cleans up.
    QCOMPARE(db.count("days"), 1);
}

void TestSlotDao::loadByCalendarListsUsedSlots()
{
    TestDatabase db;
    SlotDao slotDao(db.handle());
    DayDao days(db.handle());
    slotDao.createTable();
    days.createTable();
    const int used = slotDao.insert(makeSlot("used", {{0, 10}}));
    // No day refers to this slot, so it must be missing from the calendar's map while loadAll
    // still returns it.
    slotDao.insert(makeSlot("unused", {{0, 10}}));
    DayRec day(0, QDate(2026, 2, 2));
    day.setCalendarId(5);
    day.setSlotId(used);
    days.insert(day);
    SlotDao::SlotMap byCalendar = slotDao.loadByCalendar(5);
    QCOMPARE(byCalendar.keys(), (QList<int>{used}));
    // Slots loaded by calendar have jsonValid false, unlike one fetched with load, so the flag
    // cannot be used here to judge the record.
    QVERIFY(!byCalendar.first()->jsonValid);
    SlotDao::SlotMap all = slotDao.loadAll();
    QCOMPARE(all.size(), 2);
    qDeleteAll(byCalendar);
    qDeleteAll(all);
}

void TestSlotDao::insertTranslatedMapsIds()
{
    TestDatabase db;
    SlotDao dao(db.handle());
    dao.createTable();
    // Takes id 1, so the translated slots start at 2 and their new ids differ from the old ones.
    dao.insert(makeSlot("existing", {{0, 10}}));
    SlotRec a = makeSlot("a", {{0, 10}});
    SlotRec b = makeSlot("b", {{20, 30}});
    // Set by hand because makeSlot reads no JSON; the flag is expected on the translated record
    // further down.
    a.jsonValid = b.jsonValid = true;
    MessageCapture capture;
    // The keys are the old ids and stay the keys of the result, while the records inside carry the
    // new ids. QMap walks its keys in ascending order, so 3 is inserted before 7: b gets id 2 and
    // a gets id 3.
    SlotDao::SlotMap translated = dao.insertTranslated({{7, &a}, {3, &b}});
    QCOMPARE(translated.keys(), (QList<int>{3, 7}));
    QCOMPARE(translated.value(3)->getId(), 2); // ascending old id order
    QCOMPARE(translated.value(7)->getId(), 3);
    QCOMPARE(translated.value(7)->getName(), QString("a"));
    QVERIFY(translated.value(7)->jsonValid);
    QVERIFY(capture.contains("slot id conversion. Initial= 3 translated= 2 (name= \"b\" )"));
    // The result holds records of its own on the heap; a and b live on the stack and are not in
    // this map.
    qDeleteAll(translated);
}

void TestSlotDao::insertTranslatedEmptyMap()
{
    TestDatabase db;
    SlotDao dao(db.handle());
    dao.createTable();
    MessageCapture capture;
    // An empty batch gives the same empty result as a failed one; the warning in the log tells
    // them apart.
    QVERIFY(dao.insertTranslated({}).isEmpty());
    QVERIFY(capture.contains("warning\tCannot insert slots with empty table ?"));
    QCOMPARE(db.count("slots"), 0);
}

// The slot table, where a slot named "boom" fails its insert.
bool TestSlotDao::createRefusingBoom(TestDatabase &db, SlotDao &dao)
{
    dao.createTable();
    // RAISE(ABORT) undoes the refused statement but leaves an open transaction open, so taking
    // back the earlier rows is up to insertTranslated.
    return db.exec("CREATE TRIGGER refuse BEFORE INSERT ON slots WHEN NEW.slt_name='boom' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END");
}

void TestSlotDao::insertTranslatedFailureLeavesNothing()
{
    TestDatabase db;
    SlotDao dao(db.handle());
    QVERIFY(createRefusingBoom(db, dao));
    SlotRec a = makeSlot("a", {{0, 10}});
    SlotRec b = makeSlot("b", {{0, 10}});
    SlotRec boom = makeSlot("boom", {{0, 10}});
    MessageCapture capture;
    // Slots 1 and 2 go in before "boom" is refused as the third, so the count of 0 below proves
    // that they were taken back.
    QVERIFY(dao.insertTranslated({{1, &a}, {2, &b}, {3, &boom}}).isEmpty());
    QVERIFY(capture.contains("critical\tError while inserting new slot 3 [Abort]"));
    QCOMPARE(db.count("slots"), 0);
    // The connection is usable afterwards, outside any transaction.
    QCOMPARE(dao.insert(a) > 0, true);
    QCOMPARE(db.count("slots"), 1);
}

void TestSlotDao::insertTranslatedJoinsOuterTransaction()
{
    TestDatabase db;
    SlotDao dao(db.handle());
    dao.createTable();
    SlotRec a = makeSlot("a", {{0, 10}});
    {
        DaoTransaction outer(db.handle());
        SlotDao::SlotMap translated = dao.insertTranslated({{1, &a}});
        // The call reports success while the outer transaction is still open, so these new ids are
        // not final until it commits.
        QCOMPARE(translated.size(), 1);
        qDeleteAll(translated);
        // outer goes out of scope without commit: the inner work goes too
    }
    QCOMPARE(db.count("slots"), 0);
}

void TestSlotDao::insertTranslatedInCallersTransaction_data()
{
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<bool>("callerCommits");
    QTest::addColumn<int>("slotsAfter");
    // The caller's own slot plus the two translated ones make 3; after a rollback by the caller
    // none of them remains.
    QTest::newRow("caller commits") << "b" << true << 3;
    QTest::newRow("caller rolls back") << "b" << false << 0;
    // The failed translation takes back its own rows only; the caller's row stays.
    QTest::newRow("translation fails") << "boom" << true << 1;
}

void TestSlotDao::insertTranslatedInCallersTransaction()
{
    // A caller that began a transaction on the connection itself.
    QFETCH(QString, secondName);
    QFETCH(bool, callerCommits);
    QFETCH(int, slotsAfter);
    TestDatabase db;
    SlotDao dao(db.handle());
    QVERIFY(createRefusingBoom(db, dao));
    SlotRec own = makeSlot("own", {{0, 10}});
    SlotRec a = makeSlot("a", {{0, 10}});
    SlotRec second = makeSlot(secondName, {{0, 10}});
    MessageCapture capture;
    // Begun directly on the connection and not through a DaoTransaction, so insertTranslated has
    // to cope with a transaction it did not open.
    QVERIFY(db.handle()->transaction());
    QVERIFY(dao.insert(own) > 0);
    SlotDao::SlotMap translated = dao.insertTranslated({{1, &a}, {2, &second}});
    // The result is empty just in the "boom" row, and deleting the contents of an empty map does
    // nothing.
    QCOMPARE(translated.isEmpty(), secondName == "boom");
    qDeleteAll(translated);
    // Must succeed in all three rows: the caller's transaction has to be still open here, even
    // after a failed translation.
    QVERIFY(callerCommits ? db.handle()->commit() : db.handle()->rollback());
    QCOMPARE(db.count("slots"), slotsAfter);
    // SQLite answers a BEGIN inside an open transaction with an error containing these words, so
    // their absence shows that no second BEGIN was tried.
    QVERIFY(!capture.contains("within a transaction"));
}

void TestSlotDao::textWithQuotesIsBound()
{
    TestDatabase db;
    SlotDao dao(db.handle());
    dao.createTable();
    // Has both kinds of quote and a piece of SQL that would drop the table if the name were pasted
    // into the statement; it must load back unchanged.
    const QString name = "L'école \"nord\"'); DROP TABLE slots; --";
    const int id = dao.insert(makeSlot(name, {{0, 10}}));
    QVERIFY(id > 0);
    QCOMPARE(dao.load(id).getName(), name);
}

void TestSlotDao::importFileKeepsPositions()
{
    const QString path = QDir::tempPath() + "/slots.vyrcl";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QJsonObject good{{"slt_id", 9}, {"name", "g"}, {"timeSlots", QJsonArray{QJsonObject{{"start", "01:00"}, {"end", "02:00"}}}}};
    // An empty timeSlots list makes the slot invalid, but it keeps its place in the result with
    // jsonValid false, so callers must check the flag of each slot.
    const QJsonObject bad{{"slt_id", 4}, {"name", "b"}, {"timeSlots", QJsonArray()}};
    file.write(QJsonDocument(QJsonObject{{"slots", QJsonArray{good, bad, good}}}).toJson());
    // Closing writes out the buffered data, which importFile needs as it opens the file by its
    // path.
    file.close();
    TestDatabase db;
    SlotDao dao(db.handle());
    MessageCapture capture;
    SlotDao::SlotMap imported = dao.importFile(path);
    // The keys are positions in the array, not slt_id values: the good slot appears twice with id
    // 9, and both copies are kept at 0 and 2.
    QCOMPARE(imported.keys(), (QList<int>{0, 1, 2}));
    QVERIFY(imported.value(0)->jsonValid);
    QVERIFY(!imported.value(1)->jsonValid);
    QVERIFY(capture.contains("info\t3 slots loaded from"));
    qDeleteAll(imported);
    // A file that cannot be opened gives an empty map and a warning.
    QVERIFY(dao.importFile(QDir::tempPath() + "/missing.vyrcl").isEmpty());
    QVERIFY(capture.contains("warning\tImporting slots :"));
}

VYR_TEST_CORE_MAIN(TestSlotDao)
#include "tst_slotdao.moc"
