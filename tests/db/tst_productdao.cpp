/*
 * Tests the product DAO, whose rows are found by their identification text and not by the id in
 * the record. Tests insert small records made by product(), then look at them both through the DAO
 * and through plain SQL, which shows what is really stored. CalProdDao is added where a product's
 * link to a calendar matters. Both createTable calls must come before any link is made or queried.
 */
#include "calproddao.h"
#include "clock.h"
#include "defaultlocation.h"
#include "messagecapture.h"
#include "productdao.h"
#include "testdatabase.h"
#include "testmain.h"

namespace {
// Builds a record with just the two given fields, id 0 and the rest as the constructor leaves it,
// so tests can see which defaults apply.
ProductRec product(const QString &identification, const QString &name)
{
    ProductRec record(0);
    record.setIdentification(identification);
    record.setName(name);
    return record;
}
} // namespace

class TestProductDao : public QObject
{
    Q_OBJECT

private slots:
    void insertTakesDefaults();
    void identificationWithQuotesAndLength();
    void missingIdentification();
    void updateFindsRowByIdentification();
    void updateOfUnknownIdentification();
    void unnamedProductIsStored();
    void listsAndWithoutCalendar();
    void secondStartTouchesNothing();
    void recordJson();
};

void TestProductDao::insertTakesDefaults()
{
    // Fixed before the insert, since date_created is compared to the second below; the last line
    // of the test hands back a null date.
    VyrClock::setFixedNow(QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)));
    TestDatabase db;
    ProductDao dao(db.handle());
    MessageCapture capture;
    dao.createTable();
    QVERIFY(capture.contains("info\t'product' table created"));
    const int id = dao.insert(product("05FA5B3299C6", "Rue"));
    QCOMPARE(id, 1);
    QVERIFY(capture.contains("info\tNew product inserted \"05FA5B3299C6\""));
    const ProductRec loaded = dao.loadByIdentification("05FA5B3299C6");
    QCOMPARE(loaded.getId(), 1);
    QCOMPARE(loaded.getName(), QString("Rue"));
    QCOMPARE(loaded.getTimeZone(), QString("Europe/Paris"));
    QVERIFY(loaded.getAddress1().isEmpty() && loaded.getCity().isEmpty());
    QCOMPARE(loaded.getLatitude(), DefaultLocation::latitude);
    QCOMPARE(loaded.getLongitude(), DefaultLocation::longitude);
    QCOMPARE(loaded.getStatus(), 2);
    // A product loaded by identification has jsonValid false, whereas loadList returns records
    // with the flag set.
    QVERIFY(!loaded.jsonValid);
    QCOMPARE(db.scalar("SELECT customer_cust_id FROM product").toInt(), 0);
    // An address that was never set is stored as NULL, yet the loaded record shows it as empty
    // text.
    QVERIFY(db.scalar("SELECT prod_addr_1 IS NULL FROM product").toBool());
    QCOMPARE(db.scalar("SELECT date_created FROM product").toString(), QString("2026-02-03T04:05:06"));
    VyrClock::setFixedNow(QDateTime());
}

void TestProductDao::identificationWithQuotesAndLength()
{
    TestDatabase db;
    ProductDao dao(db.handle());
    dao.createTable();
    const QString identification = "AB'CD\"EF0123456789";
    // Longer than the 12 characters used in insertTakesDefaults: the text must come back whole,
    // with both kinds of quote.
    QVERIFY(identification.size() > 12);
    dao.insert(product(identification, "q"));
    dao.insert(product("other", "o"));
    const ProductRec loaded = dao.loadByIdentification(identification);
    QCOMPARE(loaded.getIdentification(), identification);
    QCOMPARE(loaded.getName(), QString("q"));
    // Pasted into the SQL this would become a condition that is true for all rows; bound as a
    // value it finds none.
    QCOMPARE(dao.loadByIdentification("' OR ''='").getId(), -1);
}

void TestProductDao::missingIdentification()
{
    TestDatabase db;
    ProductDao dao(db.handle());
    dao.createTable();
    MessageCapture capture;
    const ProductRec none = dao.loadByIdentification("nothing");
    // A miss is told by id -1 alone: the status still has its default of 2 and nothing is logged.
    QCOMPARE(none.getId(), -1);
    QVERIFY(none.getName().isEmpty());
    QCOMPARE(none.getStatus(), 2);
    QVERIFY(capture.lines().isEmpty());
}

void TestProductDao::updateFindsRowByIdentification()
{
    TestDatabase db;
    ProductDao dao(db.handle());
    dao.createTable();
    dao.insert(product("SIGN", "first"));
    // Nothing stops two rows from sharing an identification, so the test can show which of them an
    // update and a load pick.
    dao.insert(product("SIGN", "duplicate"));
    ProductRec changed = product("SIGN", "renamed");
    changed.setId(99); // a wrong id: the identification selects the row
    changed.setTimeZone("America/Montreal");
    changed.setCity("Lyon");
    changed.setLatitude(45.75);
    changed.setLongitude(4.85);
    QVERIFY(dao.update(changed));
    QCOMPARE(db.scalar("SELECT name FROM product WHERE prod_id=1").toString(), QString("renamed"));
    // With two rows for "SIGN" the update changes the first one and leaves the second untouched.
    QCOMPARE(db.scalar("SELECT name FROM product WHERE prod_id=2").toString(), QString("duplicate"));
    const ProductRec loaded = dao.loadByIdentification("SIGN");
    QCOMPARE(loaded.getTimeZone(), QString("America/Montreal"));
    QCOMPARE(loaded.getCity(), QString("Lyon"));
    QCOMPARE(loaded.getLatitude(), 45.75);
}

void TestProductDao::unnamedProductIsStored()
{
    // A sign met before anyone named it: the name is stored as empty text, and so is an
    // unset time zone on update.
    TestDatabase db;
    ProductDao dao(db.handle());
    dao.createTable();
    ProductRec unnamed(0);
    unnamed.setIdentification("NONAME");
    MessageCapture capture;
    QVERIFY(dao.insert(unnamed) > 0);
    QVERIFY(dao.update(unnamed));
    // In SQL a comparison with NULL gives NULL, which toBool() turns into false, so this passes
    // for stored empty text and not for a missing value.
    QVERIFY(db.scalar("SELECT name = '' AND prod_tz = '' FROM product").toBool());
    QVERIFY(!capture.contains("critical"));
}

void TestProductDao::updateOfUnknownIdentification()
{
    TestDatabase db;
    ProductDao dao(db.handle());
    dao.createTable();
    MessageCapture capture;
    QVERIFY(!dao.update(product("ghost", "g")));
    QVERIFY(capture.contains("warning\tNo product associated with serial \"ghost\" [Abort]"));
    // An update that finds no row does not insert one instead.
    QCOMPARE(db.count("product"), 0);
}

void TestProductDao::listsAndWithoutCalendar()
{
    TestDatabase db;
    ProductDao dao(db.handle());
    CalProdDao links(db.handle());
    dao.createTable();
    links.createTable();
    dao.insert(product("A", "a"));
    dao.insert(product("B", "b"));
    dao.insert(product("C", "c"));
    // Gives C, the third row, customer 5, while A and B keep the default of 0.
    QVERIFY(db.exec("UPDATE product SET customer_cust_id=5 WHERE prod_identification='C'"));
    links.associate(1, "A");
    // Customer 0 and an empty id list set no limit: C is returned too, although it belongs to
    // customer 5.
    QMap<int, ProductRec *> all = dao.loadList(0, {});
    QCOMPARE(all.keys(), (QList<int>{1, 2, 3}));
    QVERIFY(all.first()->jsonValid);
    qDeleteAll(all);
    // Both filters must hold: row 2 is in the list but has customer 0, so just row 3 remains.
    QMap<int, ProductRec *> both = dao.loadList(5, {2, 3});
    QCOMPARE(both.keys(), (QList<int>{3}));
    qDeleteAll(both);
    // A is linked to calendar 1 and drops out. Customer 0 again sets no limit, as C with customer
    // 5 is still listed.
    QMap<int, ProductRec *> unlinked = dao.loadWithoutCalendar(0);
    QCOMPARE(unlinked.keys(), (QList<int>{2, 3}));
    qDeleteAll(unlinked);
    links.associate(1, "B");
    links.associate(1, "C");
    QVERIFY(dao.loadWithoutCalendar(0).isEmpty());
}

void TestProductDao::secondStartTouchesNothing()
{
    TestDatabase db;
    ProductDao dao(db.handle());
    dao.createTable();
    dao.insert(product("A", "a"));
    MessageCapture capture;
    ProductDao again(db.handle());
    again.createTable();
    // The whole log is compared, so any sign of a second table creation would fail here; the one
    // line comes from the constructor.
    QCOMPARE(capture.lines(), QStringList{"debug\tProductDao class instanciated"});
    QCOMPARE(db.count("product"), 1);
}

void TestProductDao::recordJson()
{
    ProductRec record = product("A", "n");
    record.setCity("Paris");
    record.setLatitude(1.5);
    record.setLongitude(2.5);
    QJsonObject json;
    record.write(json);
    // The id and the time zone are not written, so a product read back from this JSON cannot get
    // them from it.
    QCOMPARE(json.keys(), (QStringList{"city", "lat", "long", "name", "prod_identification", "status", "street_1", "street_2"}));
    QCOMPARE(json.value("status").toInt(), 2);
    // Set by hand so that the last check proves that read itself clears the flag; it does so even
    // for an object with all the keys write produces.
    record.jsonValid = true;
    record.read(json);
    QVERIFY(!record.jsonValid);
}

VYR_TEST_CORE_MAIN(TestProductDao)
#include "tst_productdao.moc"
