/*
 * Checks the record types CampaignRec and CampaignDetailsRec: the values a new record starts with,
 * which file names stand for a complete day, what a refused JSON text leaves untouched and what a
 * copy carries over. The _data slots supply table rows to the slot of the same name, which runs
 * once for each row. The clock is fixed only where default dates are compared, and cleanup()
 * clears it afterwards.
 */
#include "statistics/model/campaignrec.h"

#include "app/core/clock.h"
#include "messagecapture.h"
#include "testmain.h"

class TestCampaignRec : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and data row, even when a failed check has left
    // the function early, so a fixed time cannot reach the next test.
    void cleanup() { VyrClock::setFixedNow(QDateTime()); }
    void campaignDefaults();
    void detailsDefaults();
    void dayCacheFile_data();
    void dayCacheFile();
    void fromJson_data();
    void fromJson();
    void copyKeepsValidity();
};

void TestCampaignRec::campaignDefaults()
{
    const QDateTime now(QDate(2021, 6, 15), QTime(10, 11, 12));
    VyrClock::setFixedNow(now);
    const CampaignRec record(-1);
    QCOMPARE(record.getId(), -1);
    QCOMPARE(record.getProductId(), -1);
    QCOMPARE(record.getStoreMode(), 0);
    QVERIFY(record.getTitle().isEmpty());
    QVERIFY(record.getComment().isEmpty());
    QCOMPARE(record.getDateBegin(), now);
    QCOMPARE(record.getDateEnd(), now);
    QCOMPARE(record.getCreated(), now);
    QVERIFY(!record.jsonValid);
}

void TestCampaignRec::detailsDefaults()
{
    const CampaignDetailsRec record(-1);
    QCOMPARE(record.getStatus(), 3);
    QCOMPARE(record.getAttempt(), 0);
    QCOMPARE(record.getProductId(), -1);
    QCOMPARE(record.getCampaignId(), -1);
    QVERIFY(record.getDate().isNull());
    QVERIFY(record.getLastUpdated().isNull());
    QVERIFY(record.getMaxTime().isNull());
    QVERIFY(record.getText().isEmpty());
}

void TestCampaignRec::dayCacheFile_data()
{
    // In these rows only the last path component counts: 14 digits ending in 235959, bare or
    // followed by a lower-case .bin. 2021061235959 has the same ending but one digit too few.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("complete");
    QTest::newRow("complete day") << "/home/u/stats/ABC/20210615235959.bin" << true;
    QTest::newRow("without extension") << "20210615235959" << true;
    QTest::newRow("partial day") << "/x/20210615120000.bin" << false;
    QTest::newRow("13 characters") << "/x/2021061235959.bin" << false;
    QTest::newRow("upper-case extension") << "/x/20210615235959.BIN" << false;
    QTest::newRow("suffix after bin") << "/x/20210615235959.bin.bak" << false;
    QTest::newRow("directory looks complete") << "/x/20210615235959.bin/file" << false;
}

void TestCampaignRec::dayCacheFile()
{
    QFETCH(QString, path);
    QFETCH(bool, complete);
    QCOMPARE(CampaignDetailsRec::isDayCacheFile(path), complete);
}

void TestCampaignRec::fromJson_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("warned");
    // All three texts are refused, but only the one that is not JSON logs the warning.
    QTest::newRow("no JSON") << QByteArray("not json") << true;
    QTest::newRow("empty object") << QByteArray("{}") << false;
    QTest::newRow("array") << QByteArray("[1,2]") << false;
}

void TestCampaignRec::fromJson()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, warned);
    // Id 4, the title and status 1 differ from the defaults (-1, empty and 3), so a fromJson()
    // that reset a record before failing would show.
    CampaignRec campaign(4);
    campaign.setTitle(QStringLiteral("kept"));
    CampaignDetailsRec details(5);
    details.setStatus(1);
    MessageCapture capture;
    QVERIFY(!campaign.fromJson(text));
    QVERIFY(!details.fromJson(text));
    QCOMPARE(capture.contains(QStringLiteral("Incorrect JSON structure")), warned);
    QCOMPARE(campaign.getTitle(), QStringLiteral("kept"));
    QCOMPARE(campaign.getId(), 4);
    QCOMPARE(details.getStatus(), 1);
}

void TestCampaignRec::copyKeepsValidity()
{
    CampaignDetailsRec record(3);
    record.jsonValid = true;
    record.setMaxTime(QDateTime(QDate(2021, 1, 2), QTime(3, 4, 5)));
    const CampaignDetailsRec copy = record;
    QVERIFY(copy.jsonValid);
    QCOMPARE(copy.getMaxTime(), record.getMaxTime());
    CampaignRec campaign(1);
    campaign.jsonValid = true;
    CampaignRec assigned(2);
    assigned = campaign;
    QVERIFY(assigned.jsonValid);
    QCOMPARE(assigned.getId(), 1);
}

VYR_TEST_CORE_MAIN(TestCampaignRec)
#include "tst_campaignrec.moc"
