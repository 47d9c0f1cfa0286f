/*
 * Checks how campaigns and their day rows are stored in and read from an SQLite file by the two
 * data-access objects of StatsDaoLayer. Before each test the clock is fixed at m_now and a layer
 * is opened on a new file; the test then inserts records, loads them back and, where the stored
 * text matters, looks at the raw columns. Creation and update times are taken from the clock, so a
 * test that wants to see whether one moves sets the clock again before the call. A search that
 * finds nothing answers with a record whose id is -1.
 */
#include "statistics/model/statsdaolayer.h"

#include "app/core/clock.h"
#include "messagecapture.h"
#include "statstestdb.h"
#include "testmain.h"

#include <QTemporaryDir>

#include <memory>

namespace {

// Both days belong to the campaigns built here. The raw-column checks spell them out as 2021-06-10
// and 2021-06-20.
const QDate Begin(2021, 6, 10);
const QDate End(2021, 6, 20);

// An id of -1 marks a record not stored yet; insert returns the real one. Markup and quotes in the
// comment must come back unchanged from load.
CampaignRec campaign(const QString &title)
{
    CampaignRec record(-1);
    record.setProductId(1);
    record.setDateBegin(QDateTime(Begin, QTime(0, 0)));
    record.setDateEnd(QDateTime(End, QTime(0, 0)));
    record.setStoreMode(1);
    record.setTitle(title);
    record.setComment(QStringLiteral("<p>it's a 'comment'</p>"));
    return record;
}

CampaignDetailsRec detail(const QDate &day, int campaignId, int status)
{
    CampaignDetailsRec record(-1);
    record.setProductId(1);
    record.setDate(QDateTime(day, QTime(0, 0)));
    record.setCampaignId(campaignId);
    record.setStatus(status);
    record.setAttempt(1);
    // A time other than midnight tells the max time column from the day column when both are read
    // back.
    record.setMaxTime(QDateTime(day, QTime(17, 45, 3)));
    return record;
}

} // namespace

class TestCampaignDao : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void insertAndLoad();
    void loadActive_data();
    void loadActive();
    void firstDayInBothForms_data();
    void firstDayInBothForms();
    void update();
    void loadTitles();
    void detailsInsertAndLoad();
    void detailsUpdate();
    void detailsLoadByDateAndProduct();
    void detailsDefaultMaxTime();
    void detailsRemoveAndList();
    void createTableTwice();

private:
    QTemporaryDir m_dir;
    QString m_file;
    std::unique_ptr<StatsDaoLayer> m_layer;
    // Grows with each init, so a test or data row opens a new, empty file and its first campaign
    // gets id 1.
    int m_round = 0;
    // Whole seconds only, as the stored text 2021-06-22 09:30:15 has no fraction and the times are
    // compared for equality.
    const QDateTime m_now {QDate(2021, 6, 22), QTime(9, 30, 15)};
};

void TestCampaignDao::init()
{
    VyrClock::setFixedNow(m_now);
    m_file = m_dir.filePath(QStringLiteral("c%1.db").arg(++m_round));
    m_layer.reset(new StatsDaoLayer(m_file, QStringLiteral("QSQLITE"), QString(), QString()));
    QVERIFY(m_layer->isValid());
}

void TestCampaignDao::cleanup()
{
    m_layer.reset();
    // The fixed time is shared by the whole process and some tests move it on, so it must not
    // outlast the test.
    VyrClock::setFixedNow(QDateTime());
}

void TestCampaignDao::insertAndLoad()
{
    CampaignRec record = campaign(QStringLiteral("Main street"));
    // A creation time the insert has to ignore in favour of the clock.
    record.setCreated(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    MessageCapture capture;
    const int id = m_layer->campaignDao.insert(record);
    QVERIFY(id > 0);
    QVERIFY(capture.contains(QStringLiteral("New campaign inserted \"Main street\"")));
    RawStatsFile raw(m_file);
    QCOMPARE(raw.column(QStringLiteral("SELECT camp_date_begin || '|' || camp_date_end || '|' || date_created FROM "
                                       "campaign")),
             QStringList {"2021-06-10 00:00:00|2021-06-20 00:00:00|2021-06-22 09:30:15"});

    const CampaignRec loaded = m_layer->campaignDao.load(id);
    QCOMPARE(loaded.getId(), id);
    QCOMPARE(loaded.getProductId(), 1);
    QCOMPARE(loaded.getDateBegin(), QDateTime(Begin, QTime(0, 0)));
    QCOMPARE(loaded.getDateEnd(), QDateTime(End, QTime(0, 0)));
    QCOMPARE(loaded.getCreated(), m_now); // the moment of the insert, not the record's own
    QCOMPARE(loaded.getStoreMode(), 1);
    QCOMPARE(loaded.getComment(), record.getComment());
    // Loading by id leaves jsonValid false, while loadActive sets it when it finds a campaign.
    QVERIFY(!loaded.jsonValid);
    QCOMPARE(m_layer->campaignDao.load(id + 1).getId(), -1);
}

// The bounds are inclusive: 10 and 20 June are found, 9 and 21 June are not. An invalid day finds
// nothing instead of matching an arbitrary row.
void TestCampaignDao::loadActive_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("found");
    QTest::newRow("day before") << Begin.addDays(-1) << false;
    QTest::newRow("first day") << Begin << true;
    QTest::newRow("inside") << Begin.addDays(3) << true;
    QTest::newRow("last day") << End << true;
    QTest::newRow("day after") << End.addDays(1) << false;
    QTest::newRow("invalid day") << QDate() << false;
}

void TestCampaignDao::loadActive()
{
    QFETCH(QDate, day);
    QFETCH(bool, found);
    const int id = m_layer->campaignDao.insert(campaign(QStringLiteral("A")));
    const CampaignRec active = m_layer->campaignDao.loadActive(1, day);
    QCOMPARE(active.getId(), found ? id : -1);
    QCOMPARE(active.jsonValid, found);
    if (found) {
        QCOMPARE(active.getTitle(), QStringLiteral("A"));
        QCOMPARE(active.getDateBegin(), QDateTime(Begin, QTime(0, 0)));
    }
    QCOMPARE(m_layer->campaignDao.loadActive(2, Begin.addDays(1)).getId(), -1); // another product
}

void TestCampaignDao::firstDayInBothForms_data()
{
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::newRow("blank form") << "2021-06-10 00:00:00" << "2021-06-20 00:00:00";
    QTest::newRow("T form") << "2021-06-10T00:00:00" << "2021-06-20T00:00:00";
    // With an end of 18:12 on 20 June, that day still counts in full and 21 June does not.
    QTest::newRow("end moved to the latest vehicle") << "2021-06-10 00:00:00" << "2021-06-20 18:12:00";
}

void TestCampaignDao::firstDayInBothForms()
{
    QFETCH(QString, begin);
    QFETCH(QString, end);
    {
        // Written with plain SQL because insert produces just the blank form. The block ends the
        // life of raw before the data-access object reads the row.
        RawStatsFile raw(m_file);
        // The first placeholder stands twice, so begin fills date_created as well.
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO campaign(product_prod_id,camp_date_begin,camp_date_end,"
                                        "date_created,camp_title) VALUES(1,'%1','%2','%1','old')")
                             .arg(begin, end)));
    }
    // Whichever form was stored, loadActive and load have to return the same begin: 10 June at
    // midnight.
    const CampaignRec first = m_layer->campaignDao.loadActive(1, Begin);
    QCOMPARE(first.getId(), 1);
    QCOMPARE(first.getDateBegin(), QDateTime(Begin, QTime(0, 0)));
    QCOMPARE(m_layer->campaignDao.loadActive(1, End).getId(), 1);
    QCOMPARE(m_layer->campaignDao.loadActive(1, End.addDays(1)).getId(), -1);
    QCOMPARE(m_layer->campaignDao.load(1).getDateBegin(), QDateTime(Begin, QTime(0, 0)));
}

void TestCampaignDao::update()
{
    CampaignRec record = campaign(QStringLiteral("before"));
    // The update goes by the record's id, so the one insert returned is put into it first.
    record.setId(m_layer->campaignDao.insert(record));
    // A day later, so a creation time rewritten by the update would show as 23 June.
    VyrClock::setFixedNow(m_now.addDays(1));
    record.setTitle(QStringLiteral("after"));
    record.setDateEnd(QDateTime(End.addDays(5), QTime(0, 0)));
    QVERIFY(m_layer->campaignDao.update(record));
    const CampaignRec loaded = m_layer->campaignDao.load(record.getId());
    QCOMPARE(loaded.getTitle(), QStringLiteral("after"));
    QCOMPARE(loaded.getDateEnd(), QDateTime(End.addDays(5), QTime(0, 0)));
    QCOMPARE(loaded.getCreated(), m_now); // unchanged by an update

    CampaignRec missing = campaign(QStringLiteral("none"));
    missing.setId(99);
    MessageCapture capture;
    // No row has id 99: a campaign update that matches nothing fails and says so, unlike the
    // details update below.
    QVERIFY(!m_layer->campaignDao.update(missing));
    QVERIFY(capture.contains(QStringLiteral("[Abort]")));
}

void TestCampaignDao::loadTitles()
{
    const int a = m_layer->campaignDao.insert(campaign(QStringLiteral("A")));
    const int b = m_layer->campaignDao.insert(campaign(QStringLiteral("B")));
    QCOMPARE(m_layer->campaignDao.loadTitles(), (QMap<int, QString> {{a, "A"}, {b, "B"}}));
}

void TestCampaignDao::detailsInsertAndLoad()
{
    CampaignDetailsDao &dao = m_layer->campaignDetailsDao;
    CampaignDetailsRec record = detail(Begin, 4, 2);
    record.setLastUpdated(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    const int id = dao.insert(record);
    QVERIFY(id > 0);
    RawStatsFile raw(m_file);
    QCOMPARE(raw.column(QStringLiteral("SELECT cpd_date || '|' || last_updated || '|' || cpd_max_time FROM "
                                       "campaign_details")),
             QStringList {"2021-06-10 00:00:00|2021-06-22 09:30:15|2021-06-10 17:45:03"});

    // The row is stored for midnight and asked for at 15:00: loadByDate matches the day, whatever
    // the time. Both ways of loading must give the same record.
    for (const CampaignDetailsRec &loaded : {dao.load(id), dao.loadByDate(QDateTime(Begin, QTime(15, 0)))}) {
        QCOMPARE(loaded.getId(), id);
        QCOMPARE(loaded.getCampaignId(), 4);
        QCOMPARE(loaded.getStatus(), 2);
        QCOMPARE(loaded.getAttempt(), 1);
        QCOMPARE(loaded.getDate(), QDateTime(Begin, QTime(0, 0)));
        QCOMPARE(loaded.getLastUpdated(), m_now);
        QCOMPARE(loaded.getMaxTime(), QDateTime(Begin, QTime(17, 45, 3)));
    }
    QCOMPARE(dao.loadByDate(QDateTime(Begin.addDays(1), QTime(0, 0))).getId(), -1);
    QCOMPARE(dao.load(id + 1).getId(), -1);
    // loadByDate takes no product into account.
    CampaignDetailsRec other = detail(End, 4, 0);
    other.setProductId(7);
    dao.insert(other);
    QCOMPARE(dao.loadByDate(QDateTime(End, QTime(0, 0))).getProductId(), 7);
}

void TestCampaignDao::detailsUpdate()
{
    CampaignDetailsDao &dao = m_layer->campaignDetailsDao;
    CampaignDetailsRec record = detail(Begin, 4, 1);
    MessageCapture capture;
    QVERIFY(!dao.update(record)); // id -1: nothing is run
    QVERIFY(capture.contains(QStringLiteral("[Abort]")));
    record.setId(dao.insert(record));
    record.setStatus(0);
    record.setAttempt(2);
    VyrClock::setFixedNow(m_now.addSecs(60));
    QVERIFY(dao.update(record));
    const CampaignDetailsRec loaded = dao.load(record.getId());
    QCOMPARE(loaded.getStatus(), 0);
    QCOMPARE(loaded.getAttempt(), 2);
    QCOMPARE(loaded.getLastUpdated(), m_now.addSecs(60));
    // A positive id that does not exist is no error for the details, in contrast to the -1 above.
    record.setId(record.getId() + 10);
    QVERIFY(dao.update(record)); // no such row: runs, changes nothing
}

void TestCampaignDao::detailsLoadByDateAndProduct()
{
    CampaignDetailsDao &dao = m_layer->campaignDetailsDao;
    const int id = dao.insert(detail(Begin, 4, 1));
    const CampaignDetailsRec found = dao.loadByDateAndProduct(Begin, 1);
    QCOMPARE(found.getId(), id);
    QVERIFY(found.jsonValid);
    QCOMPARE(found.getMaxTime(), QDateTime(Begin, QTime(17, 45, 3)));
    // Made after the successful search, so the messages belong to the one that misses.
    MessageCapture capture;
    QCOMPARE(dao.loadByDateAndProduct(Begin, 2).getId(), -1);
    QVERIFY(capture.contains(QStringLiteral("Record not found [")));
    QVERIFY(capture.contains(QStringLiteral("2021-06-10")));
}

void TestCampaignDao::detailsDefaultMaxTime()
{
    RawStatsFile raw(m_file);
    // Leaves out cpd_max_time and cpd_status to see what the column defaults read back as: an
    // invalid time and status 0.
    QVERIFY(raw.exec(QStringLiteral("INSERT INTO campaign_details(product_prod_id,cpd_date,campaign_camp_id) "
                                    "VALUES(1,'2021-06-10 00:00:00',1)")));
    const CampaignDetailsRec loaded = m_layer->campaignDetailsDao.loadByDate(QDateTime(Begin, QTime(0, 0)));
    QVERIFY(loaded.getId() > 0);
    QVERIFY(!loaded.getMaxTime().isValid());
    QCOMPARE(loaded.getStatus(), 0);
}

void TestCampaignDao::detailsRemoveAndList()
{
    CampaignDetailsDao &dao = m_layer->campaignDetailsDao;
    const int a = dao.insert(detail(Begin, 1, 0));
    const int b = dao.insert(detail(End, 1, 0));
    QCOMPARE(dao.loadDates(), (QMap<int, QString> {{a, "2021-06-10 00:00:00"}, {b, "2021-06-20 00:00:00"}}));
    MessageCapture capture;
    // An invalid date must erase nothing. The last check shows it too, as the row of 20 June is
    // still there.
    dao.removeByDate(QDateTime());
    QVERIFY(capture.contains(QStringLiteral("Invalid date - cannot erase campaign_details [Ok]")));
    // 10:00 still removes the row stored for midnight, since the day decides.
    dao.removeByDate(QDateTime(Begin, QTime(10, 0)));
    QCOMPARE(dao.loadDates().keys(), QList<int> {b});
}

void TestCampaignDao::createTableTwice()
{
    MessageCapture capture;
    // The layer has both tables ready after init, as the inserts of other tests need them;
    // creating them again must pass without a message.
    m_layer->campaignDao.createTable();
    m_layer->campaignDetailsDao.createTable();
    QVERIFY(capture.lines().isEmpty());
}

VYR_TEST_CORE_MAIN(TestCampaignDao)
#include "tst_campaigndao.moc"
