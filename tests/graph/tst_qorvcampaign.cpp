/*
 * Tests how the campaign tables of a statistics database are rebuilt, read, checked and cleared. A
 * test describes its rows to a StatsDbGenerator, writes them to a file in the temporary directory,
 * opens that file with a DatabaseManager and calls a QorvCampaign on it. Much of the outcome is
 * read back by plain SQL over the default connection, independently of the getters. Dates are
 * compared there as stored text, which keeps the two stored forms, with a blank or a T before the
 * time, apart.
 */
#include "databasemanager.h"
#include "messagecapture.h"
#include "qorvcampaign.h"
#include "statsdbgenerator.h"
#include "testmain.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace vyrgraph;

namespace {

// Each test passes a name of its own. The rows of a data-driven test reuse one file, which write()
// has to fill afresh for each row.
QString dbPath(const QString &name)
{
    return QDir::tempPath() + "/" + name + ".db";
}

// The text has no zone, so it is read as local time. Text in another form, such as one with a T,
// gives an invalid date.
QDateTime local(const QString &text)
{
    return QDateTime::fromString(text, "yyyy-MM-dd hh:mm:ss");
}

// Flattens a result for comparison: one string per row with its columns joined by |, a NULL as an
// empty field. A failing query yields a single string beginning with "error: ", so a failed
// comparison shows the SQL error instead of an empty list. Needs an open database, as it uses the
// default connection.
QStringList rows(const QString &sql)
{
    QStringList result;
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(sql))
        return {"error: " + query.lastError().text()};
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i).toString();
        result << fields.join("|");
    }
    return result;
}

int count(const QString &table)
{
    const QStringList r = rows("SELECT count(*) FROM " + table);
    return r.isEmpty() ? -1 : r.first().toInt();
}

} // namespace

class TestQorvCampaign : public QObject
{
    Q_OBJECT

private slots:
    void rebuildFromMeasures();
    void rebuildCreatesMissingTables();
    void rebuildWithoutMeasures();
    void rebuildSkipsRowsWithoutDate();
    void rebuildBesideExistingCampaigns();
    void gettersOfMissingCampaign();
    void campaignDatesStartAtMidnight();
    void clearCampaignBoundsInclusive();
    void clearCampaignRollsBack();
    void clearCampaignWithoutEnd();
    void endDates_data();
    void endDates();
    void campaignListOrder();
    void titleAndCommentKept();
    void verifyCampaignAddsMissingDays();
    void campaignOfEitherDateForm_data();
    void campaignOfEitherDateForm();
};

// The four measures fall on three days in two months. Each day gives one detail, dated by its
// first measure and with its last as cpd_max_time: 31 January has 10:00:05 and 18:30:00. Each
// month gives one campaign from its first measure to its last, so February runs from 06:12:09 on
// the 1st to 23:59:59 on the 2nd.
void TestQorvCampaign::rebuildFromMeasures()
{
    const QString path = dbPath("rebuild");
    StatsDbGenerator gen(path);
    gen.addMeasure(local("2024-01-31 10:00:05"), 40).addMeasure(local("2024-01-31 18:30:00"), 50, 1)
        .addMeasure(local("2024-02-01 06:12:09"), 60).addMeasure(local("2024-02-02 23:59:59"), 45);
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    QorvCampaign campaigns;
    const QDateTime stamp = local("2024-03-01 12:00:00");
    QVERIFY(campaigns.checkCampaigns(&db, stamp));

    QCOMPARE(rows("SELECT product_prod_id, cpd_date, campaign_camp_id, cpd_status, cpd_attempt, last_updated, "
                  "cpd_max_time FROM campaign_details ORDER BY cpd_id"),
             QStringList({"1|2024-01-31 10:00:05|0|4|1|2024-03-01T12:00:00|2024-01-31 18:30:00",
                          "1|2024-02-01 06:12:09|0|4|1|2024-03-01T12:00:00|2024-02-01 06:12:09",
                          "1|2024-02-02 23:59:59|0|4|1|2024-03-01T12:00:00|2024-02-02 23:59:59"}));
    const QString title = QString::fromUtf8("Téléchargement du 2024-03-01T12:00:00");
    const QString comment = QString::fromUtf8("Campagne créée automatiquement");
    QCOMPARE(rows("SELECT product_prod_id, camp_date_begin, camp_date_end, date_created, camp_store_mode, "
                  "camp_title, camp_comment FROM campaign ORDER BY camp_id"),
             QStringList({"1|2024-01-31 10:00:05|2024-01-31 18:30:00|2024-03-01T12:00:00|0|" + title + "|" + comment,
                          "1|2024-02-01 06:12:09|2024-02-02 23:59:59|2024-03-01T12:00:00|0|" + title + "|" +
                              comment}));
    QCOMPARE(campaigns.getTitle(&db, 2), title);
    QCOMPARE(campaigns.getComment(&db, 1), comment);

    // A second check with another stamp must change nothing: once both tables are filled they are
    // left alone.
    const QStringList before = rows("SELECT * FROM campaign_details") + rows("SELECT * FROM campaign");
    QVERIFY(campaigns.checkCampaigns(&db, local("2024-04-01 00:00:00")));
    QCOMPARE(rows("SELECT * FROM campaign_details") + rows("SELECT * FROM campaign"), before);
}

void TestQorvCampaign::rebuildCreatesMissingTables()
{
    const QString path = dbPath("notables");
    StatsDbGenerator gen(path);
    gen.setCampaignTables(false).addMeasure(local("2024-05-05 08:00:00"), 40);
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    QorvCampaign campaigns;
    QCOMPARE(campaigns.countRows(&db, "campaign"), -1);
    QVERIFY(campaigns.checkCampaigns(&db, local("2024-05-06 00:00:00")));
    QCOMPARE(count("campaign"), 1);
    QCOMPARE(count("campaign_details"), 1);
}

// The file holds the units marker row and no real measure. The rebuild then reports failure and
// leaves both tables empty; a null database is refused as well.
void TestQorvCampaign::rebuildWithoutMeasures()
{
    const QString path = dbPath("markeronly");
    StatsDbGenerator gen(path);
    gen.setUnitsMarker(StatsDbGenerator::Mph);
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    QorvCampaign campaigns;
    MessageCapture capture;
    QVERIFY(!campaigns.checkCampaigns(&db, local("2024-05-06 00:00:00")));
    QVERIFY(capture.contains("Filling campaign detail error - abort"));
    QCOMPARE(count("campaign"), 0);
    QCOMPARE(count("campaign_details"), 0);
    QVERIFY(!campaigns.checkCampaigns(nullptr, QDateTime()));
}

void TestQorvCampaign::rebuildSkipsRowsWithoutDate()
{
    const QString path = dbPath("textdates");
    StatsDbGenerator gen(path);
    gen.addMeasure(local("2024-05-05 08:00:00"), 40);
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    // Written by SQL because SQLite accepts values of other types in the column: text, NULL, a
    // blob and a number of seconds some 31 million years ahead. Each must be skipped without
    // stopping the rebuild from the good row.
    for (const char *date : {"'2024-06-01 10:00:00'", "NULL", "x'01'", "1e15"})
        QVERIFY(db.exec(QString("INSERT INTO measure (meas_date, meas_speed, meas_direction) VALUES (%1, 50, 0)")
                            .arg(date)));
    QorvCampaign campaigns;
    QVERIFY(campaigns.checkCampaigns(&db, local("2024-05-06 00:00:00")));
    QCOMPARE(rows("SELECT camp_date_begin, camp_date_end FROM campaign"),
             QStringList({"2024-05-05 08:00:00|2024-05-05 08:00:00"}));
    QCOMPARE(rows("SELECT cpd_date FROM campaign_details"), QStringList({"2024-05-05 08:00:00"}));
}

// The campaign table has a row but the detail table is empty, and the rebuild still runs. It adds
// its campaign beside the old one, whose title is untouched.
void TestQorvCampaign::rebuildBesideExistingCampaigns()
{
    const QString path = dbPath("beside");
    StatsDbGenerator gen(path);
    // 22:30 UTC on 5 May is 00:30 on 6 May in Paris: a day of its own.
    gen.addMeasure(QDateTime(QDate(2024, 5, 5), QTime(22, 30), Qt::UTC).toSecsSinceEpoch(), 40);
    // This earlier measure is added last, yet its detail comes first: the details follow the time
    // of the measures. Both days lie in May, so a single new campaign covers them.
    gen.addMeasure(local("2024-05-05 12:00:00"), 40);
    gen.addCampaign({"2024-05-01 00:00:00", "2024-05-02 00:00:00", "", 1, "old", "kept"});
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    QorvCampaign campaigns;
    QVERIFY(campaigns.checkCampaigns(&db, local("2024-05-07 00:00:00")));
    QCOMPARE(rows("SELECT cpd_date FROM campaign_details ORDER BY cpd_id"),
             QStringList({"2024-05-05 12:00:00", "2024-05-06 00:30:00"}));
    QCOMPARE(rows("SELECT camp_title FROM campaign ORDER BY camp_id").size(), 2);
    QCOMPARE(campaigns.getTitle(&db, 1), QString("old"));
}

// Missing campaigns and a null database give neutral values: an empty title, mode 0, id -1, an
// invalid date. Mode 0 is also what a rebuilt campaign stores, so it does not prove that the
// campaign is missing.
void TestQorvCampaign::gettersOfMissingCampaign()
{
    const QString path = dbPath("getters");
    StatsDbGenerator gen(path);
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    QorvCampaign campaigns;
    MessageCapture capture;
    QCOMPARE(campaigns.getTitle(&db, 4), QString());
    QCOMPARE(campaigns.getStoreMode(&db, 4), 0);
    QVERIFY(capture.contains("Campaign get title failed"));
    QCOMPARE(campaigns.countRows(&db, "nosuchtable"), -1);
    QCOMPARE(campaigns.getTitle(nullptr, 1), QString());
    QCOMPARE(campaigns.findDetail(nullptr, 1, QDate(2024, 1, 1)), -1);
    QVERIFY(!campaigns.getCreationDate(&db, 4).isValid());
}

// The begin comes back as the start of its day, 08:15 becoming 00:00, while the end keeps its
// 17:00. Both stored forms are read.
void TestQorvCampaign::campaignDatesStartAtMidnight()
{
    const QString path = dbPath("dates");
    StatsDbGenerator gen(path);
    gen.addCampaign({"2024-03-01 08:15:00", "2024-03-05T17:00:00", "2024-02-28 09:00:00", 3, "t", "c"});
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    QorvCampaign campaigns;
    QDateTime begin, end;
    QVERIFY(campaigns.getCampaignDates(&db, 1, begin, end));
    QCOMPARE(begin, local("2024-03-01 00:00:00"));
    QCOMPARE(end, local("2024-03-05 17:00:00"));
    QCOMPARE(campaigns.getCreationDate(&db, 1), local("2024-02-28 09:00:00"));
    QCOMPARE(campaigns.getStoreMode(&db, 1), 3);
    // The lookup goes by the stored begin, which is 08:15 here, and not by the midnight that
    // getCampaignDates() returns.
    QCOMPARE(campaigns.findCampaign(&db, 1, QDate(2024, 3, 1)), -1);
}

// The cleared span runs from midnight of the first day to the exact end, both included. The
// measure at 00:00:00 goes although the campaign begins at 08:15, and so does the one at 10:00:00;
// those one second outside, with speeds 40 and 43, stay.
void TestQorvCampaign::clearCampaignBoundsInclusive()
{
    const QString path = dbPath("clear");
    StatsDbGenerator gen(path);
    gen.addMeasure(local("2024-02-29 23:59:59"), 40).addMeasure(local("2024-03-01 00:00:00"), 41)
        .addMeasure(local("2024-03-02 10:00:00"), 42).addMeasure(local("2024-03-02 10:00:01"), 43);
    const int first = gen.addCampaign({"2024-03-01 08:15:00", "2024-03-02 10:00:00", "2024-03-03 00:00:00", 1,
                                       "a", "b"});
    const int second = gen.addCampaign({"2024-04-01 00:00:00", "2024-04-02 00:00:00", "", 1, "c", "d"});
    gen.addDetail({first, "2024-03-01 00:00:00", 0, 1, "", "2024-03-01 23:00:00"});
    gen.addDetail({second, "2024-04-01 00:00:00", 0, 1, "", "2024-04-01 23:00:00"});
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    QorvCampaign campaigns;
    QVERIFY(campaigns.clearCampaign(&db, first));
    QCOMPARE(rows("SELECT meas_speed FROM measure WHERE meas_date > 0 ORDER BY meas_date"),
             QStringList({"40", "43"}));
    QCOMPARE(rows("SELECT camp_id FROM campaign"), QStringList({QString::number(second)}));
    QCOMPARE(rows("SELECT campaign_camp_id FROM campaign_details"), QStringList({QString::number(second)}));
    QCOMPARE(count("measure"), 3); // the units marker row stays
}

void TestQorvCampaign::clearCampaignRollsBack()
{
    const QString path = dbPath("clearfail");
    StatsDbGenerator gen(path);
    gen.addMeasure(local("2024-03-01 12:00:00"), 40);
    const int id = gen.addCampaign({"2024-03-01 00:00:00", "2024-03-02 00:00:00", "", 1, "a", "b"});
    gen.addDetail({id, "2024-03-01 00:00:00", 0, 1, "", ""});
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    // The trigger makes the delete from campaign fail. Whatever was deleted from the other two
    // tables has to come back, so all three must keep their rows.
    QVERIFY(db.exec("CREATE TRIGGER keep BEFORE DELETE ON campaign BEGIN SELECT RAISE(ABORT, 'kept'); END;"));
    QorvCampaign campaigns;
    QVERIFY(!campaigns.clearCampaign(&db, id));
    QCOMPARE(count("measure"), 2);
    QCOMPARE(count("campaign_details"), 1);
    QCOMPARE(count("campaign"), 1);
}

// Without an end there is no span to delete, so the call fails and removes nothing. The 2 measures
// counted are the real one and the units marker.
void TestQorvCampaign::clearCampaignWithoutEnd()
{
    const QString path = dbPath("noend");
    StatsDbGenerator gen(path);
    gen.addMeasure(local("2024-03-01 12:00:00"), 40);
    gen.addCampaign({"2024-03-01 00:00:00", QString(), "", 1, "a", "b"});
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    QorvCampaign campaigns;
    MessageCapture capture;
    QVERIFY(!campaigns.clearCampaign(&db, 1));
    QVERIFY(capture.contains("Start / End date invalid - abort"));
    QCOMPARE(count("measure"), 2);
    QCOMPARE(count("campaign"), 1);
}

// storedEnd is the campaign's end, maxTime the cpd_max_time of the day that end falls on, changed
// the expected result and end the text expected afterwards. A time counts as a real one from 86000
// seconds after the epoch: 86000 replaces the end, 85999 does not. The epoch itself is what
// verifyCampaign() stores for a day it adds.
void TestQorvCampaign::endDates_data()
{
    QTest::addColumn<QString>("storedEnd");
    QTest::addColumn<QString>("maxTime");
    QTest::addColumn<bool>("withRow");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("end");
    const QString stored = "2024-03-02 00:00:00";
    const QString at86000 = QDateTime::fromSecsSinceEpoch(86000).toString("yyyy-MM-dd hh:mm:ss");
    const QString at85999 = QDateTime::fromSecsSinceEpoch(85999).toString("yyyy-MM-dd hh:mm:ss");
    QTest::newRow("downloaded") << stored << "2024-03-02 17:45:12" << true << true << "2024-03-02 17:45:12";
    QTest::newRow("column default") << stored << QString() << true << false << stored;
    QTest::newRow("epoch marker") << stored << QDateTime::fromSecsSinceEpoch(0).toString("yyyy-MM-dd hh:mm:ss")
                                  << true << false << stored;
    QTest::newRow("86000 s") << stored << at86000 << true << true << at86000;
    QTest::newRow("85999 s") << stored << at85999 << true << false << stored;
    QTest::newRow("no day row") << stored << QString() << false << false << stored;
    // Ends some writes store with a "T" before the time: their day is found all the same.
    QTest::newRow("T form, downloaded") << "2024-03-02T00:00:00" << "2024-03-02 17:45:12" << true << true
                                        << "2024-03-02 17:45:12";
    // Both texts mean the same moment, so nothing is changed and the stored T remains.
    QTest::newRow("T form, at its time") << "2024-03-02T17:45:12" << "2024-03-02 17:45:12" << true << false
                                         << "2024-03-02T17:45:12";
}

void TestQorvCampaign::endDates()
{
    QFETCH(QString, storedEnd);
    QFETCH(QString, maxTime);
    QFETCH(bool, withRow);
    QFETCH(bool, changed);
    QFETCH(QString, end);
    const QString path = dbPath("enddates");
    StatsDbGenerator gen(path);
    const int id = gen.addCampaign({"2024-03-01 00:00:00", storedEnd, "", 1, "a", "b"});
    if (withRow)
        gen.addDetail({id, "2024-03-02 00:00:00", 0, 1, "", maxTime});
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    QorvCampaign campaigns;
    QCOMPARE(campaigns.checkCampaignEndDates(&db, 1), changed);
    QCOMPARE(rows("SELECT camp_date_end FROM campaign"), QStringList({end}));
}

// All four campaigns have the same dates, so the id has to decide the order, highest first.
// Product 2 owns id 2, which is why the list of product 1 skips it.
void TestQorvCampaign::campaignListOrder()
{
    const QString path = dbPath("list");
    StatsDbGenerator gen(path);
    StatsDbGenerator::Campaign c{"2024-03-01 00:00:00", "2024-03-02 00:00:00", "", 1, "a", "b"};
    gen.addCampaign(c);
    c.productId = 2;
    gen.addCampaign(c);
    c.productId = 1;
    gen.addCampaign(c);
    gen.addCampaign(c);
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    QorvCampaign campaigns;
    QCOMPARE(campaigns.getCampaignList(&db, 1), QList<int>({4, 3, 1}));
    QCOMPARE(campaigns.getCampaignList(&db, 2), QList<int>({2}));
    QCOMPARE(campaigns.getCampaignList(&db, 9), QList<int>());
}

// Quotes, a semicolon, accents and a piece of SQL must come back letter for letter, which needs
// the texts to reach the database as values and not as part of the statement.
void TestQorvCampaign::titleAndCommentKept()
{
    const QString path = dbPath("title");
    StatsDbGenerator gen(path);
    gen.addCampaign({"2024-03-01 00:00:00", "2024-03-02 00:00:00", "", 1, "a", "b"});
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    QorvCampaign campaigns;
    const QString title = QString::fromUtf8("Rue de l'Été; \"nord\"");
    const QString comment = "<p>x';DROP TABLE campaign;--</p>";
    QVERIFY(campaigns.updateTitleAndComment(&db, title, comment, 1));
    QCOMPARE(campaigns.getTitle(&db, 1), title);
    QCOMPARE(campaigns.getComment(&db, 1), comment);
    QVERIFY(db.tableExists("campaign"));
}

void TestQorvCampaign::campaignOfEitherDateForm_data()
{
    QTest::addColumn<QString>("begin");
    QTest::addColumn<bool>("found");
    QTest::newRow("blank before the time") << "2024-03-01 00:00:00" << true;
    // As vyrcom's campaign data-access object wrote it in earlier versions.
    QTest::newRow("T before the time") << "2024-03-01T00:00:00" << true;
    // Not a midnight, so this is not the campaign of that day, and verifyCampaign() adds a second
    // one with id 2.
    QTest::newRow("begun later that day") << "2024-03-01T08:15:00" << false;
}

// A campaign begun at a day's midnight is that day's campaign whichever form its begin was
// stored in: checking the days from it adds no second campaign.
void TestQorvCampaign::campaignOfEitherDateForm()
{
    QFETCH(QString, begin);
    QFETCH(bool, found);
    const QString path = dbPath("eitherform");
    StatsDbGenerator gen(path);
    gen.addCampaign({begin, "2024-03-03T00:00:00", "2024-02-28 09:00:00", 1, "t", "c"});
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    QorvCampaign campaigns;
    QCOMPARE(campaigns.findCampaign(&db, 1, QDate(2024, 3, 1)), found ? 1 : -1);
    QCOMPARE(campaigns.findCampaign(&db, 1, QDate(2024, 3, 2)), -1);
    MessageCapture capture;
    QVERIFY(campaigns.verifyCampaign(&db, 1, QDate(2024, 3, 1), QDate(2024, 3, 3)));
    QCOMPARE(count("campaign"), found ? 1 : 2);
    const QString id = found ? "1" : "2";
    QCOMPARE(rows("SELECT campaign_camp_id FROM campaign_details"), QStringList({id, id, id}));
    db.close();
}

// 2 March already has a detail under campaign 7. It is kept as it is, campaign number included,
// and just 1 and 3 March are added, under the new campaign 1 with status 1, no attempts and the
// epoch as last time.
void TestQorvCampaign::verifyCampaignAddsMissingDays()
{
    const QString path = dbPath("verify");
    StatsDbGenerator gen(path);
    gen.addDetail({7, "2024-03-02 00:00:00", 0, 3, "2024-01-01 00:00:00", "2024-03-02 20:00:00"});
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    QorvCampaign campaigns;
    QVERIFY(campaigns.verifyCampaign(&db, 1, QDate(2024, 3, 1), QDate(2024, 3, 3)));
    QCOMPARE(rows("SELECT camp_date_begin, camp_date_end FROM campaign"),
             QStringList({"2024-03-01 00:00:00|2024-03-03 00:00:00"}));
    const QString marker = QDateTime::fromSecsSinceEpoch(0).toString("yyyy-MM-dd hh:mm:ss");
    QCOMPARE(rows("SELECT cpd_date, campaign_camp_id, cpd_status, cpd_attempt, cpd_max_time FROM campaign_details "
                  "ORDER BY cpd_date"),
             QStringList({"2024-03-01 00:00:00|1|1|0|" + marker, "2024-03-02 00:00:00|7|0|3|2024-03-02 20:00:00",
                          "2024-03-03 00:00:00|1|1|0|" + marker}));
    QCOMPARE(campaigns.findCampaign(&db, 1, QDate(2024, 3, 1)), 1);
    QCOMPARE(campaigns.getDetailMaxTime(&db, 1, QDate(2024, 3, 1)), 0u);
    QCOMPARE(campaigns.getDetailStatus(&db, 1, QDate(2024, 3, 2)), 0);
    QCOMPARE(campaigns.countDetailsWithStatus(&db, 1, QDate(2024, 3, 1), 1), 2);
    // There is no detail for 9 March: the update matches no row, still succeeds and adds none, as
    // the count of 3 at the end confirms.
    QVERIFY(campaigns.updateDetailStatus(&db, 1, QDate(2024, 3, 9), 0, 1));
    QVERIFY(campaigns.updateDetailStatus(&db, 1, QDate(2024, 3, 1), 0, 2));
    QCOMPARE(rows("SELECT cpd_status, cpd_attempt FROM campaign_details WHERE cpd_date='2024-03-01 00:00:00'"),
             QStringList({"0|2"}));

    // The range ends before it begins. The campaign is created all the same, but no day lies in
    // the range, so no detail is added.
    QVERIFY(campaigns.verifyCampaign(&db, 1, QDate(2024, 4, 5), QDate(2024, 4, 1)));
    QCOMPARE(count("campaign"), 2);
    QCOMPARE(count("campaign_details"), 3);
}

VYR_TEST_CORE_MAIN(TestQorvCampaign)
#include "tst_qorvcampaign.moc"
