/*
 * Drives the statistics database manager on real SQLite files and checks three things: what it
 * leaves on disk, what it logs and which flags and counts it returns. The usual path is open, then
 * checkDatabase to create missing tables, then a look at the result through the manager itself or,
 * once it is closed, through a separate raw connection. Log text is part of what is checked, so
 * rewording a message in the manager can fail a case here. The final case adds the statistics
 * layer as a second connection on the same file and checks the state left when both have closed.
 */
#include "statistics/model/databasemanager.h"
#include "statistics/model/statsdaolayer.h"

#include "messagecapture.h"
#include "statstestdb.h"
#include "testmain.h"

#include <QTemporaryDir>

#include <memory>

class TestDatabaseManager : public QObject
{
    Q_OBJECT

private slots:
    void newFileGetsTablesAndIndexes();
    void existingFileCreatesNothing();
    void creatorBFileKeepsItsIndexes();
    void failedCreationKeepsNewFlag();
    void execBatchStopsAtFirstFailure();
    void countTable();
    void getRecordOnFailure();
    void secondManagerTakesOver();
    void closedConnection();
    void openFailure();
    void pairOfConnectionsLeavesLog_data();
    void pairOfConnectionsLeavesLog();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // One folder serves all the cases, so each uses file names of its own; a reused name would
    // hand a case the tables of an earlier one.
    QTemporaryDir m_dir;
};

void TestDatabaseManager::newFileGetsTablesAndIndexes()
{
    const QString file = path(QStringLiteral("new.db"));
    {
        // The inner scope destroys the manager before the raw connection below reads the file.
        DatabaseManager manager;
        QVERIFY(manager.open(file));
        QVERIFY(QFile::exists(file));
        // The flag still says new although open has already put the file on disk, so it cannot
        // simply mean that the file is absent. A successful checkDatabase clears it.
        QVERIFY(manager.isNewDatabase());
        QVERIFY(manager.checkDatabase());
        QVERIFY(!manager.isNewDatabase());
        manager.close();
    }
    RawStatsFile raw(file);
    QCOMPARE(raw.column(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE "
                                       "'sqlite_%' ORDER BY name")),
             (QStringList {"campaign", "campaign_details", "measure"}));
    QCOMPARE(raw.column(QStringLiteral("SELECT name || ':' || tbl_name FROM sqlite_master WHERE type='index' "
                                       "ORDER BY name")),
             (QStringList {"idx_date:measure", "instruction_FKIndex1:campaign_details",
                           "instruction_FKIndex2:campaign_details", "instruction_FKindex0:campaign_details"}));
    // meas_date is an INTEGER column: Unix seconds stay integers for the graphing program.
    QVERIFY(raw.exec(QStringLiteral("INSERT INTO measure(meas_date,meas_speed,meas_direction) VALUES(1623715200,50,0)")));
    // The insert gives no meas_category, so the 1 in "integer:1" is the column's default.
    QCOMPARE(raw.column(QStringLiteral("SELECT typeof(meas_date) || ':' || meas_category FROM measure")),
             QStringList {"integer:1"});
}

void TestDatabaseManager::existingFileCreatesNothing()
{
    const QString file = path(QStringLiteral("existing.db"));
    {
        DatabaseManager manager;
        QVERIFY(manager.open(file));
        QVERIFY(manager.checkDatabase());
        manager.close();
    }
    DatabaseManager manager;
    QVERIFY(manager.open(file));
    QVERIFY(!manager.isNewDatabase());
    // Capturing starts after open, so the messages searched are those of checkDatabase on a file
    // that already has its tables.
    MessageCapture capture;
    QVERIFY(manager.checkDatabase());
    QVERIFY(!capture.contains(QStringLiteral("Creating")));
    QVERIFY(capture.contains(QStringLiteral("measure table [Ok]")));
    manager.close();
}

void TestDatabaseManager::creatorBFileKeepsItsIndexes()
{
    const QString file = path(QStringLiteral("layer.db"));
    // Constructing the layer is enough to create its tables; deleting it at once ends its use of
    // the file before the manager opens it.
    delete new StatsDaoLayer(file, QStringLiteral("QSQLITE"), QString(), QString());
    DatabaseManager manager;
    QVERIFY(manager.open(file));
    QVERIFY(manager.checkDatabase());
    manager.close();
    RawStatsFile raw(file);
    // The layer makes idx_date with its measure table but no campaign_details index.
    QCOMPARE(raw.column(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' ORDER BY name")),
             QStringList {"idx_date"});
}

void TestDatabaseManager::failedCreationKeepsNewFlag()
{
    const QString file = path(QStringLiteral("view.db"));
    {
        RawStatsFile raw(file);
        // SQLite keeps tables and views in one namespace. The manager finds no table called
        // campaign_details, tries to create it, and the view makes that statement fail.
        QVERIFY(raw.exec(QStringLiteral("CREATE VIEW campaign_details AS SELECT 1 AS x")));
    }
    DatabaseManager manager;
    QVERIFY(manager.open(file));
    QVERIFY(!manager.isNewDatabase());
    MessageCapture capture;
    QVERIFY(!manager.checkDatabase());
    // The flag was false after open, since the file existed, and the failed creation turns it to
    // true.
    QVERIFY(manager.isNewDatabase());
    QVERIFY(capture.contains(QStringLiteral("Table creation error")));
    QVERIFY(capture.contains(QStringLiteral("table : campaign_details")));
    QVERIFY(manager.tableExists(QStringLiteral("campaign")));  // made before the failure
    QVERIFY(!manager.tableExists(QStringLiteral("measure"))); // never tried
    manager.close();
}

void TestDatabaseManager::execBatchStopsAtFirstFailure()
{
    DatabaseManager manager;
    QVERIFY(manager.open(path(QStringLiteral("batch.db"))));
    QVERIFY(manager.execBatch(QStringList()));
    MessageCapture capture;
    QVERIFY(!manager.execBatch({QStringLiteral("CREATE TABLE a(x)"), QStringLiteral("CREATE TABLE a(x)"),
                                QStringLiteral("CREATE TABLE b(x)")}));
    // Table a stays: a batch that stops does not undo the statements that ran before the failure.
    QVERIFY(manager.tableExists(QStringLiteral("a")));
    QVERIFY(!manager.tableExists(QStringLiteral("b")));
    QVERIFY(capture.contains(QStringLiteral("Batch request stopped after [ \"CREATE TABLE a(x)\" ]")));

    capture.clear();
    QVERIFY(!manager.execBatch({QStringLiteral("NOT SQL"), QStringLiteral("CREATE TABLE c(x)")}));
    // The message quotes the last statement that succeeded, not the one that failed; here the
    // first one fails, so the quotes are empty.
    QVERIFY(capture.contains(QStringLiteral("Batch request stopped after [ \"\" ]")));
    QVERIFY(!manager.tableExists(QStringLiteral("c")));
    manager.close();
}

void TestDatabaseManager::countTable()
{
    DatabaseManager manager;
    QVERIFY(manager.open(path(QStringLiteral("count.db"))));
    QVERIFY(manager.checkDatabase());
    QCOMPARE(manager.countTable(QStringLiteral("measure")), 0);
    QVERIFY(manager.exec(QStringLiteral("INSERT INTO measure(meas_date,meas_speed,meas_direction) VALUES(5,50,0)")));
    QVERIFY(manager.exec(QStringLiteral("INSERT INTO measure(meas_date,meas_speed,meas_direction) VALUES(6,51,1)")));
    QCOMPARE(manager.countTable(QStringLiteral("measure")), 2);
    // The map goes from meas_date to speed, 5 to 50 and 6 to 51. It holds one value per key, so
    // the two rows need different dates to both appear.
    QCOMPARE(manager.loadMeasures(), (QMap<int, quint8> {{5, 50}, {6, 51}}));
    MessageCapture capture;
    // -1 tells a failed count from an empty table, which gives 0.
    QCOMPARE(manager.countTable(QStringLiteral("missing")), -1);
    QVERIFY(capture.contains(QStringLiteral("Unable to count")));
    manager.close();
}

void TestDatabaseManager::getRecordOnFailure()
{
    DatabaseManager manager;
    QVERIFY(manager.open(path(QStringLiteral("record.db"))));
    MessageCapture capture;
    const QSqlQuery query = manager.getRecord(QStringLiteral("SELECT * FROM nowhere"));
    QVERIFY(!query.isValid());
    for (const char *line : {"Query disconnected : ", "getRecord validity false", "getRecord activity false",
                             "getRecord number", "getRecord isSelect"})
        QVERIFY2(capture.contains(QString::fromLatin1(line)), line);
    // The value is read without calling next(), so getRecord has to return the query already
    // placed on its first row.
    QVERIFY(manager.getRecord(QStringLiteral("SELECT 42")).value(0).toInt() == 42);
    manager.close();
}

void TestDatabaseManager::secondManagerTakesOver()
{
    DatabaseManager first;
    QVERIFY(first.open(path(QStringLiteral("first.db"))));
    MessageCapture capture;
    // The first manager is still open, and both use the same connection name, so the second finds
    // it taken as soon as it is constructed.
    DatabaseManager second;
    QVERIFY(capture.contains(QStringLiteral("Connection list should not contains Vyrxx_vyrcom ? [")));
    QVERIFY(second.open(path(QStringLiteral("second.db"))));
    QVERIFY(second.checkDatabase());
    second.close();
    QVERIFY(!QSqlDatabase::contains(DatabaseManager::connectionName()));
}

void TestDatabaseManager::closedConnection()
{
    DatabaseManager manager;
    MessageCapture capture;
    QVERIFY(!manager.tableExists(QStringLiteral("measure")));
    QVERIFY(capture.contains(QStringLiteral("Cannot check table \"measure\" (database closed) - abort")));
    manager.close();
    QVERIFY(capture.contains(QStringLiteral("already closed")));
    QVERIFY(manager.open(path(QStringLiteral("closed.db"))));
    manager.close();
    // A closed manager refuses further work without touching a released handle.
    QVERIFY(!manager.exec(QStringLiteral("SELECT 1")));
    QCOMPARE(manager.countTable(QStringLiteral("measure")), -1);
    QVERIFY(!manager.tableExists(QStringLiteral("measure")));
}

void TestDatabaseManager::openFailure()
{
    DatabaseManager manager;
    MessageCapture capture;
    // SQLite creates a missing file but not missing folders, so this open fails.
    QVERIFY(!manager.open(path(QStringLiteral("missing/dir/x.db"))));
    QVERIFY(capture.contains(QStringLiteral("An error occurred while opening database")));
    QVERIFY(manager.isNewDatabase());
}

void TestDatabaseManager::pairOfConnectionsLeavesLog_data()
{
    QTest::addColumn<bool>("layerFirst");
    QTest::newRow("the layer closes first, as in a download") << true;
    QTest::newRow("the manager closes first") << false;
}

// A download holds the manager's connection while the layer writes through its write-ahead
// log: whichever closes last makes the file a rollback-journal database again, its log
// written back into it.
void TestDatabaseManager::pairOfConnectionsLeavesLog()
{
    QFETCH(bool, layerFirst);
    const QString file = path(QStringLiteral("pair.db"));
    // Both data rows use pair.db; without this, the second would start with the measure stored by
    // the first.
    QFile::remove(file);
    MessageCapture quiet;
    // Held by pointer, as the layer is, so that each data row can choose which connection ends
    // first.
    auto manager = std::make_unique<DatabaseManager>();
    QVERIFY(manager->open(file));
    QVERIFY(manager->checkDatabase());
    auto layer = std::make_unique<StatsDaoLayer>(file, QStringLiteral("QSQLITE"), QString(), QString());
    QVERIFY(layer->isValid());
    MeasureBuffer buffer;
    buffer.append(quint32(QDateTime(QDate(2024, 5, 2), QTime(8, 0)).toSecsSinceEpoch()), 50, 1);
    layer->measureDao.setRecords(buffer, 0);
    // The second buffer is empty, so the single measure in the first is all that store can write.
    layer->measureDao.setRecords(MeasureBuffer(), 1);
    QCOMPARE(layer->measureDao.store(), 1);
    // The manager reads what the layer committed.
    QCOMPARE(manager->countTable(QStringLiteral("measure")), 1);
    if (layerFirst) {
        layer.reset();
        manager->close();
    } else {
        manager->close();
        layer.reset();
    }
    manager.reset();
    // This check alone would not do: SQLite also removes the log when the last connection closes a
    // database still in write-ahead mode. The header bytes below show whether the mode itself was
    // changed back.
    QVERIFY(!QFile::exists(file + QStringLiteral("-wal")));
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray header = raw.read(20);
    // Bytes 18 and 19 of the header: 1 for a rollback journal, 2 for a write-ahead log.
    QCOMPARE(int(header.at(18)), 1);
    QCOMPARE(int(header.at(19)), 1);
    RawStatsFile reader(file);
    QCOMPARE(reader.column(QStringLiteral("SELECT COUNT(*) FROM measure")), QStringList{"1"});
}

VYR_TEST_CORE_MAIN(TestDatabaseManager)
#include "tst_statsdatabasemanager.moc"
