/*
 * Tests the monitoring DAO by writing records or raw rows into a test database and loading them
 * back. Dates are stored as seconds since the epoch and come back as local QDateTime values.
 * loadAll returns a map from row id to heap records, which the tests delete themselves.
 */
#include "messagecapture.h"
#include "mondao.h"
#include "testdatabase.h"
#include "testmain.h"

class TestMonDao : public QObject
{
    Q_OBJECT

private slots:
    void insertAndLoadAll();
    void zeroLoadsAsEpoch();
    void existingTableAndCase();
};

void TestMonDao::insertAndLoadAll()
{
    TestDatabase db;
    MonDao dao(db.handle());
    MessageCapture capture;
    dao.createTable();
    QVERIFY(capture.contains("debug\tMonitoring table created"));
    QVERIFY(dao.loadAll().isEmpty());
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    MonRec record(12, when);
    record.setId(5);
    record.setBytesIn(100);
    record.setRetry(9);
    record.setEndDate(when.addSecs(3600));
    // The id 5 set on the record is ignored: the database numbers the row, and insert returns that
    // number.
    QCOMPARE(dao.insert(record), 1);
    QCOMPARE(db.scalar("SELECT start_date FROM monitoring").toLongLong(), when.toSecsSinceEpoch());
    QCOMPARE(db.scalar("SELECT end_date FROM monitoring").toLongLong(), when.toSecsSinceEpoch() + 3600);
    QMap<int, MonRec *> rows = dao.loadAll();
    QCOMPARE(rows.keys(), (QList<int>{1}));
    const MonRec *loaded = rows.value(1);
    QCOMPARE(loaded->getId(), 1);
    QCOMPARE(loaded->getProductId(), 12);
    QCOMPARE(loaded->getBytesIn(), 100);
    QCOMPARE(loaded->getRetry(), 9);
    QCOMPARE(loaded->getNack(), 0);
    QCOMPARE(loaded->getCreated(), when);
    QCOMPARE(loaded->getEndDate(), when.addSecs(3600));
    qDeleteAll(rows);
}

void TestMonDao::zeroLoadsAsEpoch()
{
    TestDatabase db;
    MonDao dao(db.handle());
    dao.createTable();
    // Leaves the dates out, so the load works from the column defaults; a start date of 0 must
    // become the epoch and not an invalid date.
    QVERIFY(db.exec("INSERT INTO monitoring(product_prod_id) VALUES (3)"));
    QMap<int, MonRec *> rows = dao.loadAll();
    QCOMPARE(rows.value(1)->getStartDate().toUTC(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    // QDateTime equality compares instants and ignores the time spec, so that needs a check of its
    // own.
    QCOMPARE(rows.value(1)->getStartDate().timeSpec(), Qt::LocalTime);
    qDeleteAll(rows);
}

void TestMonDao::existingTableAndCase()
{
    TestDatabase db;
    QVERIFY(db.exec("CREATE TABLE monitoring(x INTEGER)"));
    MonDao dao(db.handle());
    MessageCapture capture;
    dao.createTable();
    // A table of that name is enough to make createTable do nothing, even with quite different
    // columns.
    QVERIFY(capture.lines().isEmpty());

    TestDatabase other;
    QVERIFY(other.exec("CREATE TABLE Monitoring(x INTEGER)"));
    MonDao second(other.handle());
    second.createTable();
    // The lookup misses "Monitoring" because of its capital, but SQLite treats table names as case
    // insensitive, so the CREATE that follows fails and is logged.
    QVERIFY(capture.contains("critical\tDatabase : Query [ \" CREATE TABLE monitoring("));
    // The name resolves to the table with the single column x, so the insert fails and reports -1.
    QCOMPARE(second.insert(MonRec(1, QDateTime::currentDateTime())), -1);
}

VYR_TEST_CORE_MAIN(TestMonDao)
#include "tst_mondao.moc"
