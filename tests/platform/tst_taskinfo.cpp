/*
 * Takes a task record through its states in memory and then through an SQLite table. The first
 * tests set fields and compare the getters and the two French texts, which depend on the code for
 * the step and on the status for the outcome. The last test creates the table from the record's
 * own schema, inserts and updates through the record, and reads the row back with plain SQL, so
 * that the stored columns are judged without the class's help. The tests build their own records
 * and can run in any order.
 */
#include "db/tableschema.h"
#include "platform/model/taskinfo.h"
#include "testmain.h"

#include <QSqlDatabase>
#include <QSqlQuery>

// The platform task record: its initial state, what reset keeps, the step and status texts,
// and its table persistence.
class TestTaskInfo : public QObject
{
    Q_OBJECT

private slots:
    void newRecord();
    void resetKeepsKeyDurationEtaAndDates();
    void texts_data();
    void texts();
    void tablePersistence();
};

void TestTaskInfo::newRecord()
{
    // Status starts at -1 because 0 already reads "Traitement Ok": a record nobody has filled must
    // not look like a finished task.
    const TaskInfo task;
    QCOMPARE(task.getId(), 0);
    QCOMPARE(task.getKey(), QString());
    QCOMPARE(task.getCode(), 0);
    QCOMPARE(task.getSize(), 0);
    QCOMPARE(task.getProgress(), 0);
    QCOMPARE(task.getStatus(), -1);
    QCOMPARE(task.getDuration(), 0);
    QCOMPARE(task.getEta(), 0);
    QVERIFY(task.getCreated().isNull());
    QVERIFY(task.getUpdated().isNull());
    QVERIFY(task.getClosed().isNull());
    QVERIFY(task.getMessage().isEmpty());
    // isEmpty() is also true for a null string, so this second check is the one that pins an empty
    // but non-null message.
    QVERIFY(!task.getMessage().isNull());
    QCOMPARE(task.statusText(), QString(" "));
    QCOMPARE(task.stepText(), QString("Traitement en cours ..."));
}

void TestTaskInfo::resetKeepsKeyDurationEtaAndDates()
{
    // Three different times, so that two dates exchanged by mistake would fail the comparisons
    // below.
    const QDateTime created(QDate(2021, 3, 1), QTime(8, 0));
    const QDateTime updated(QDate(2021, 3, 1), QTime(8, 5));
    const QDateTime closed(QDate(2021, 3, 1), QTime(8, 9));
    TaskInfo task;
    task.setId(12);
    task.setKey("k1");
    task.setCode(2);
    task.setSize(300);
    task.setProgress(40);
    task.setStatus(2);
    task.setDuration(55);
    task.setEta(66);
    task.setCreated(created);
    task.setUpdated(updated);
    task.setClosed(closed);
    task.setMessage("en cours");
    // The fields all hold non-default values by now, so a cleared one and a kept one can be told
    // apart afterwards.
    task.reset();

    QCOMPARE(task.getId(), 0);
    QCOMPARE(task.getCode(), 0);
    QCOMPARE(task.getSize(), 0);
    QCOMPARE(task.getProgress(), 0);
    QCOMPARE(task.getStatus(), -1);
    QCOMPARE(task.getMessage(), QString(""));
    QVERIFY(!task.getMessage().isNull());
    QCOMPARE(task.getKey(), QString("k1"));
    QCOMPARE(task.getDuration(), 55);
    QCOMPARE(task.getEta(), 66);
    QCOMPARE(task.getCreated(), created);
    QCOMPARE(task.getUpdated(), updated);
    QCOMPARE(task.getClosed(), closed);
}

void TestTaskInfo::texts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stepText");
    QTest::addColumn<QString>("statusText");

    // Codes 1 and 2 have a step text of their own; the rows with 0, 3, -1 and 7 share the general
    // one. Statuses 0 to 3 have a text.
    QTest::newRow("integration, done") << 1 << 0 << "Intégration des données ..." << "Traitement Ok";
    QTest::newRow("computation, waiting") << 2 << 1 << "Calcul des statistiques ..." << "Traitement en attente";
    QTest::newRow("code 0, running") << 0 << 2 << "Traitement en cours ..." << "Traitement en cours";
    QTest::newRow("code 3, failed") << 3 << 3 << "Traitement en cours ..." << "Traitement en echec";
    // Statuses 4 and -1 lie just outside the range 0 to 3 at either end: the text is then one
    // space, not an empty string.
    QTest::newRow("status 4") << -1 << 4 << "Traitement en cours ..." << " ";
    QTest::newRow("status -1") << 1 << -1 << "Intégration des données ..." << " ";
    QTest::newRow("status -2") << 7 << -2 << "Traitement en cours ..." << " ";
}

void TestTaskInfo::texts()
{
    QFETCH(int, code);
    QFETCH(int, status);
    TaskInfo task;
    task.setCode(code);
    task.setStatus(status);
    QTEST(task.stepText(), "stepText");
    QTEST(task.statusText(), "statusText");
}

void TestTaskInfo::tablePersistence()
{
    // An in-memory database lives as long as its connection, so the table, the writes and the
    // reading have to share this one. The name keeps it apart from the default connection.
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "taskinfo");
    database.setDatabaseName(":memory:");
    QVERIFY(database.open());
    QCOMPARE(createTableIfMissing(&database, TaskInfo::tableSchema()), CreateResult::Created);

    TaskInfo task;
    task.setKey("k1");
    task.setId(5);
    task.setStatus(1);
    task.setCreated(QDateTime(QDate(2021, 3, 1), QTime(8, 0)));
    QVERIFY(task.insertRecord(&database, 3));
    task.setStatus(2);
    task.setProgress(40);
    // The apostrophe would end an SQL literal if the text were put into the statement unescaped;
    // it has to come back unchanged.
    task.setMessage("l'intégration");
    QVERIFY(task.updateRecord(&database, 3));
    QVERIFY(!task.updateRecord(&database, 4)); // no row of that product

    QSqlQuery query(database);
    QVERIFY(query.exec("SELECT product_prod_id, tsk_key, tsk_platform_id, tsk_status, tsk_progress, tsk_created, "
                       "tsk_closed, tsk_message FROM task"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 3);
    QCOMPARE(query.value(1).toString(), QString("k1"));
    QCOMPARE(query.value(2).toInt(), 5);
    QCOMPARE(query.value(3).toInt(), 2);
    QCOMPARE(query.value(4).toInt(), 40);
    // The date is stored as ISO text without milliseconds or time zone, so 8:00 on 1 March 2021
    // gives exactly this string.
    QCOMPARE(query.value(5).toString(), QString("2021-03-01T08:00:00"));
    // The closing date was not set. toString() gives an empty string for an SQL NULL as well, so
    // both forms pass.
    QCOMPARE(query.value(6).toString(), QString(""));
    QCOMPARE(query.value(7).toString(), QString("l'intégration"));
    // A second row here would mean that the update had inserted instead of changing the row of
    // product 3.
    QVERIFY(!query.next());
}

VYR_TEST_CORE_MAIN(TestTaskInfo)
#include "tst_taskinfo.moc"
