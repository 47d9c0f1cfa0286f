// Campaign bookkeeping over the statistics database manager.
#include "statistics/model/databasemanager.h"
#include "statistics/model/qorvcampaign.h"

#include "messagecapture.h"
#include "statsdbgenerator.h"
#include "statstestdb.h"
#include "testmain.h"

#include <QTemporaryDir>

#include <memory>

namespace {

const QDate Day1(2024, 3, 4);

QString key(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

} // namespace

// A test prepares a database file with openWithCampaign, calls m_campaign on it through m_db, then
// compares the tables by plain SQL from rows(). Checking the file apart from the class under test
// keeps a wrong write from being hidden by an equally wrong read.
class TestCampaignBookkeeping : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void verifyCampaign_data();
    void verifyCampaign();
    void verifyAgainInsertsNothing();
    void farApartDaysCampaignEach_data();
    void farApartDaysCampaignEach();
    void campaignOfEitherDateForm_data();
    void campaignOfEitherDateForm();
    void failedDetailInsertKeepsNothing();
    void endDates();
    void dayWithoutRow();
    void counts();
    void titleAndComment();

private:
    // A database with campaign 1 covering the first `coveredDays` days from Day1, its bounds
    // written with a "T" before the time when `tForm`, as the campaign data-access object
    // of earlier versions wrote them.
    void openWithCampaign(int coveredDays, bool tForm = false);
    QStringList rows(const QString &statement) const { return RawStatsFile(m_path).column(statement); }

    // Declared before m_db, so destroyed after it: the directory is removed once the database in
    // it is closed.
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<DatabaseManager> m_db;
    QorvCampaign m_campaign;
};

void TestCampaignBookkeeping::init()
{
    m_path = m_dir.filePath(QStringLiteral("sign.db"));
    // The directory and the file name are the same for every test and data row, so a file left by
    // the one before would bring its campaigns along.
    QFile::remove(m_path);
}

void TestCampaignBookkeeping::cleanup()
{
    if (m_db)
        m_db->close();
    m_db.reset();
}

// The file is written in full before the manager opens it. With coveredDays 0 it has no campaign
// and no day rows.
void TestCampaignBookkeeping::openWithCampaign(int coveredDays, bool tForm)
{
    StatsDbGenerator generator(m_path);
    if (coveredDays > 0) {
        auto bound = [tForm](const QDate &day) { return tForm ? key(day).replace(QLatin1Char(' '), QLatin1Char('T')) : key(day); };
        StatsDbGenerator::Campaign campaign;
        campaign.begin = bound(Day1);
        // The last day belongs to the campaign, hence the minus one: 5 covered days from 4 March
        // end on 8 March.
        campaign.end = bound(Day1.addDays(coveredDays - 1));
        campaign.created = key(Day1);
        const int id = generator.addCampaign(campaign);
        for (int i = 0; i < coveredDays; ++i) {
            // Status and time of the row stay at the generator's defaults, which the tests see as
            // status 0 and as never downloaded.
            StatsDbGenerator::Detail detail;
            detail.campaignId = id;
            detail.day = key(Day1.addDays(i));
            generator.addDetail(detail);
        }
    }
    QVERIFY2(generator.write(), qPrintable(generator.errorText()));
    m_db.reset(new DatabaseManager);
    QVERIFY(m_db->open(m_path));
}

// The call asks for the five days from 4 to 8 March in each row. In the details, status 0 belongs
// to days the generator had stored and 1 to days the call added, so a row also shows that stored
// days are left as they were.
void TestCampaignBookkeeping::verifyCampaign_data()
{
    QTest::addColumn<int>("coveredDays");
    QTest::addColumn<bool>("withMap");
    QTest::addColumn<QString>("newCampaign"); // begin and end of the campaign added, empty for none
    QTest::addColumn<QStringList>("details"); // day rows after the call: "day status"

    QTest::newRow("empty database") << 0 << false << "2024-03-04 00:00:00/2024-03-08 00:00:00"
                                    << QStringList{"2024-03-04 1", "2024-03-05 1", "2024-03-06 1", "2024-03-07 1",
                                                   "2024-03-08 1"};
    // Days from the third on are uncovered: one campaign from the third day, rows for those only.
    QTest::newRow("third day on uncovered") << 2 << false << "2024-03-06 00:00:00/2024-03-08 00:00:00"
                                            << QStringList{"2024-03-04 0", "2024-03-05 0", "2024-03-06 1",
                                                           "2024-03-07 1", "2024-03-08 1"};
    // The map lists the 4th and 6th: the other days are to read too, not complete, as a clock
    // set back onto them may record on them later.
    QTest::newRow("day map") << 0 << true << "2024-03-04 00:00:00/2024-03-08 00:00:00"
                             << QStringList{"2024-03-04 1", "2024-03-05 1", "2024-03-06 1", "2024-03-07 1",
                                            "2024-03-08 1"};
    QTest::newRow("all covered") << 5 << false << QString()
                                 << QStringList{"2024-03-04 0", "2024-03-05 0", "2024-03-06 0", "2024-03-07 0",
                                                "2024-03-08 0"};
}

void TestCampaignBookkeeping::verifyCampaign()
{
    QFETCH(int, coveredDays);
    QFETCH(bool, withMap);
    QFETCH(QString, newCampaign);
    QFETCH(QStringList, details);
    openWithCampaign(coveredDays);
    const QMap<QDate, int> map{{Day1, 3}, {Day1.addDays(2), 1}};

    MessageCapture capture;
    // The 2 passed here ends up as camp_store_mode, and the query below uses it to tell the
    // campaign this call adds from the generator's, which has another mode.
    QVERIFY(m_campaign.verifyCampaign(m_db.get(), 1, Day1, Day1.addDays(4), 2, withMap ? &map : nullptr));
    const QStringList added = rows(QStringLiteral("SELECT camp_date_begin || '/' || camp_date_end FROM campaign "
                                                  "WHERE camp_store_mode = 2"));
    QCOMPARE(added, newCampaign.isEmpty() ? QStringList() : QStringList{newCampaign});
    QCOMPARE(rows(QStringLiteral("SELECT substr(cpd_date, 1, 10) || ' ' || cpd_status FROM campaign_details "
                                 "ORDER BY cpd_date")),
             details);
    // The message is expected just when no campaign was added; in the partly covered row it must
    // be absent, although two of the days have a campaign already.
    QCOMPARE(capture.contains(QStringLiteral("Campaign exists :")), newCampaign.isEmpty());
    // New rows read back as never downloaded: the new campaign's end stays where it is.
    QCOMPARE(m_campaign.getDetailMaxTime(m_db.get(), 1, Day1.addDays(4)), 0u);
}

void TestCampaignBookkeeping::verifyAgainInsertsNothing()
{
    openWithCampaign(0);
    MessageCapture quiet;
    QVERIFY(m_campaign.verifyCampaign(m_db.get(), 1, Day1, Day1.addDays(2), 1));
    MessageCapture capture;
    QVERIFY(m_campaign.verifyCampaign(m_db.get(), 1, Day1, Day1.addDays(2), 1));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM campaign")), QStringList{"1"});
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM campaign_details")), QStringList{"3"});
    QVERIFY(capture.contains(QStringLiteral("Campaign exists :")));
    QVERIFY(capture.contains(QStringLiteral("Check database campaign max time")));
}

// The details column counts the days from a campaign's begin to its end, listed or not. 1 to 3
// January and 4 to 6 March make 6 rows from four listed days; 2 February to 4 March makes 32, as
// February 2024 has 29 days.
void TestCampaignBookkeeping::farApartDaysCampaignEach_data()
{
    QTest::addColumn<QList<QDate>>("listed");
    QTest::addColumn<QStringList>("campaigns");
    QTest::addColumn<int>("details");
    // A sign whose clock was reset to 2000 holds days of 2000 and of its right year.
    QTest::newRow("days of 2000") << QList<QDate>{QDate(2000, 1, 1), QDate(2000, 1, 3), Day1, Day1.addDays(2)}
                                  << QStringList{"2000-01-01 00:00:00/2000-01-03 00:00:00",
                                                 "2024-03-04 00:00:00/2024-03-06 00:00:00"}
                                  << 6;
    // A month without any day stays one campaign.
    QTest::newRow("a month apart") << QList<QDate>{Day1.addDays(-31), Day1} << QStringList{"2024-02-02 00:00:00/2024-03-04 00:00:00"}
                                   << 32;
    // One day further apart than the row above, 32 days instead of 31, and the list is split: two
    // campaigns of a single day, with no rows for the days between.
    QTest::newRow("more than a month apart") << QList<QDate>{Day1.addDays(-32), Day1}
                                             << QStringList{"2024-02-01 00:00:00/2024-02-01 00:00:00",
                                                            "2024-03-04 00:00:00/2024-03-04 00:00:00"}
                                             << 2;
}

void TestCampaignBookkeeping::farApartDaysCampaignEach()
{
    QFETCH(QList<QDate>, listed);
    QFETCH(QStringList, campaigns);
    QFETCH(int, details);
    openWithCampaign(0);
    // A QMap sorts by key, so firstKey and lastKey below are the bounds of the range whatever the
    // order of the list.
    QMap<QDate, int> map;
    for (const QDate &day : listed)
        map.insert(day, 1);
    MessageCapture quiet;
    QVERIFY(m_campaign.verifyCampaign(m_db.get(), 1, map.firstKey(), map.lastKey(), 2, &map));
    QCOMPARE(rows(QStringLiteral("SELECT camp_date_begin || '/' || camp_date_end FROM campaign ORDER BY camp_id")),
             campaigns);
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM campaign_details")), QStringList{QString::number(details)});
    // Each listed day finds its campaign; a second verification adds nothing.
    for (const QDate &day : listed)
        QVERIFY(m_campaign.findCampaign(m_db.get(), 1, day) != -1);
    // The range from 2000 to 2024 is verified again as a whole: the days in the gap, which have no
    // campaign, must not lead to a new one.
    QVERIFY(m_campaign.verifyCampaign(m_db.get(), 1, map.firstKey(), map.lastKey(), 2, &map));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM campaign")), QStringList{QString::number(campaigns.size())});
}

void TestCampaignBookkeeping::campaignOfEitherDateForm_data()
{
    QTest::addColumn<bool>("tForm");
    QTest::newRow("blank before the time") << false;
    QTest::newRow("T before the time") << true;
}

// A download whose first day is a stored campaign's first day finds that campaign, as the
// day after its last day finds none, whichever form its bounds were written in.
void TestCampaignBookkeeping::campaignOfEitherDateForm()
{
    // As text, T sorts after a blank, so 2024-03-04T00:00:00 is greater than 2024-03-04 00:00:00.
    // A lookup comparing the stored begin as it stands would miss the first day, which these
    // checks rule out.
    QFETCH(bool, tForm);
    openWithCampaign(5, tForm);
    const QDate last = Day1.addDays(4);
    const QMap<QDate, int> listed{{Day1, 3}, {last, 1}};
    MessageCapture capture;
    // As the download asks: the campaign of the listed days, then the one of the last day.
    QVERIFY(m_campaign.verifyCampaign(m_db.get(), 1, Day1, last, 2, &listed));
    QCOMPARE(m_campaign.findCampaign(m_db.get(), 1, last), 1);
    QVERIFY(capture.contains(QStringLiteral("Campaign exists :")));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM campaign")), QStringList{"1"});
    QCOMPARE(m_campaign.findCampaign(m_db.get(), 1, Day1), 1);
    QCOMPARE(m_campaign.findCampaign(m_db.get(), 1, Day1.addDays(-1)), -1);
    // Days after it get a campaign of their own, from the first of them.
    QVERIFY(m_campaign.verifyCampaign(m_db.get(), 1, Day1, last.addDays(2), 2));
    // Campaign 1 covers 4 to 8 March and the range now runs to the 10th, so campaign 2 has to
    // begin on the 9th.
    QCOMPARE(rows(QStringLiteral("SELECT camp_date_begin FROM campaign WHERE camp_id = 2")),
             QStringList{key(last.addDays(1))});
    QCOMPARE(m_campaign.findCampaign(m_db.get(), 1, last.addDays(1)), 2);
}

// A campaign and its day rows are stored together or not at all. The refused day is the third of
// five, so the trigger lets the other four and the campaign itself through; both tables must still
// be empty afterwards.
void TestCampaignBookkeeping::failedDetailInsertKeepsNothing()
{
    openWithCampaign(0);
    // RAISE(ABORT) undoes just the statement that failed and leaves a surrounding transaction
    // open, so rows inserted earlier vanish only if the call itself rolls back.
    QVERIFY(m_db->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON campaign_details "
                                      "WHEN NEW.cpd_date LIKE '2024-03-06%' BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    MessageCapture capture;
    QVERIFY(!m_campaign.verifyCampaign(m_db.get(), 1, Day1, Day1.addDays(4), 1));
    QVERIFY(capture.contains(QStringLiteral("Campaign detail insertion for product :")));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM campaign")), QStringList{"0"});
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM campaign_details")), QStringList{"0"});
}

// Follows one downloaded time through the tables: updateDetailMaxTime stores it on the last day's
// row, checkCampaignEndDates carries it to the campaign's end, and findCampaign must still treat
// that day as covered.
void TestCampaignBookkeeping::endDates()
{
    openWithCampaign(3);
    MessageCapture quiet;
    // The generator's rows hold the column default: never downloaded, no end moves.
    QVERIFY(!m_campaign.checkCampaignEndDates(m_db.get(), 1));
    const QDate last = Day1.addDays(2);
    // Built from local time and kept as seconds since the epoch; the same clock time, 14:35:10,
    // must come back in the campaign's end.
    const uint time = uint(QDateTime(last, QTime(14, 35, 10)).toSecsSinceEpoch());
    QVERIFY(m_campaign.updateDetailMaxTime(m_db.get(), 1, last, time));
    QCOMPARE(m_campaign.getDetailMaxTime(m_db.get(), 1, last), time);
    QVERIFY(m_campaign.checkCampaignEndDates(m_db.get(), 1));
    QCOMPARE(rows(QStringLiteral("SELECT camp_date_end FROM campaign")), QStringList{"2024-03-06 14:35:10"});
    QCOMPARE(m_campaign.getDetailTimeRange(m_db.get(), 1, false), QDateTime(last, QTime(14, 35, 10)));
    QCOMPARE(m_campaign.getDetailTimeRange(m_db.get(), 1, true), QDateTime(Day1, QTime(0, 0)));
    // The day stays covered, the next one falls outside the campaign.
    QCOMPARE(m_campaign.findCampaign(m_db.get(), 1, last), 1);
    QCOMPARE(m_campaign.findCampaign(m_db.get(), 1, last.addDays(1)), -1);
}

void TestCampaignBookkeeping::dayWithoutRow()
{
    openWithCampaign(1);
    const QDate missing = Day1.addDays(10);
    MessageCapture capture;
    // A day without a row reads as status 1, the one new rows start with, so it counts as still to
    // be read.
    QCOMPARE(m_campaign.getDetailStatus(m_db.get(), 1, missing), 1);
    QCOMPARE(m_campaign.getDetailMaxTime(m_db.get(), 1, missing), 0u);
    // Succeeds although there is no row to change and none is added; the message is the sign of
    // it, not the return value.
    QVERIFY(m_campaign.updateDetailStatus(m_db.get(), 1, missing, 0, 1));
    QCOMPARE(QorvCampaign::findDetail(m_db.get(), 1, missing), -1);
    QVERIFY(capture.contains(QStringLiteral("not found")));

    QVERIFY(m_campaign.updateDetailStatus(m_db.get(), 1, Day1, 2, 1));
    QCOMPARE(rows(QStringLiteral("SELECT cpd_status || '/' || cpd_attempt FROM campaign_details")), QStringList{"2/2"});
    QCOMPARE(m_campaign.getDetailStatus(m_db.get(), 1, Day1), 2);
}

void TestCampaignBookkeeping::counts()
{
    openWithCampaign(3);
    // Gives the three days a status each: 0 on the 4th, 3 on the 5th and 2 on the 6th. A count by
    // day and status must match both, so status 0 is found on the 4th and not on the 5th.
    QVERIFY(m_db->exec(QStringLiteral("UPDATE campaign_details SET cpd_status = 3 WHERE cpd_date LIKE '2024-03-05%'")));
    QVERIFY(m_db->exec(QStringLiteral("UPDATE campaign_details SET cpd_status = 2 WHERE cpd_date LIKE '2024-03-06%'")));
    MessageCapture capture;
    QCOMPARE(m_campaign.countDetails(m_db.get(), false), 3);
    QCOMPARE(m_campaign.countDetails(m_db.get(), true), 2);
    QCOMPARE(m_campaign.countDetailsWithStatus(m_db.get(), 1, Day1.addDays(1), 0), 0);
    QCOMPARE(m_campaign.countDetailsWithStatus(m_db.get(), 1, Day1, 0), 1);
    QCOMPARE(m_campaign.countMeasures(m_db.get()), 0); // the units marker row is no vehicle
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO measure (meas_date, meas_speed, meas_direction) VALUES (%1, 0, 1)")
                           .arg(QDateTime(Day1, QTime(8, 0)).toSecsSinceEpoch())));
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO measure (meas_date, meas_speed, meas_direction) VALUES (0, 52, 0)")));
    QCOMPARE(m_campaign.countMeasures(m_db.get()), 2); // a time or a speed of 0 alone is a vehicle's
    QCOMPARE(m_campaign.countRows(m_db.get(), QStringLiteral("no_such_table")), -1);
    QVERIFY(capture.contains(QStringLiteral("An error occurred while enumerating count ?")));
    QVERIFY(capture.lines().filter(QStringLiteral("enumerating count")).first().startsWith(QLatin1String("critical")));
}

void TestCampaignBookkeeping::titleAndComment()
{
    openWithCampaign(1);
    // The quote and the bracket would end the value and start a second statement if the title were
    // pasted into the SQL text. Coming back whole, it was handled as data.
    const QString title = QStringLiteral("Rue de l'Église'); DROP TABLE campaign; --");
    const QString comment = QStringLiteral("près de l'école");
    MessageCapture capture;
    QVERIFY(m_campaign.updateTitleAndComment(m_db.get(), title, comment, 1));
    QCOMPARE(m_campaign.getTitle(m_db.get(), 1), title);
    QCOMPARE(m_campaign.getComment(m_db.get(), 1), comment);
    QCOMPARE(m_campaign.getTitle(m_db.get(), 7), QString());
    QVERIFY(capture.contains(QStringLiteral("Campaign get title failed")));
}

// Q_OBJECT stands in a source file here, so its moc output has to be included after the class, or
// linking fails.
VYR_TEST_MAIN(TestCampaignBookkeeping)
#include "tst_campaignbookkeeping.moc"
