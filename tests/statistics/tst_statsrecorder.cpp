// The window's statistics recorders: V5 days from the simulated sign, the import's day and
// campaign, and older signs' days.
#include "mainwindow.h"

#include "apppaths.h"
#include "clock.h"
#include "messagecapture.h"
#include "moderec.h"
#include "portmanager.h"
#include "simulatedsign.h"
#include "statistics/model/databasemanager.h"
#include "statsdayrecs.h"
#include "statssconfrec.h"
#include "statistics/model/statsdaolayer.h"
#include "statsdbgenerator.h"
#include "statstestdb.h"
#include "windowsign.h"
#include "windowtestmain.h"

#include <QDir>

#include <memory>

// Drives a MainWindow against a simulated sign and checks what its recorders leave in the SQLite
// statistics file and the cache folder. A V5 test writes a starting database, scripts the sign's
// day list and day buffers, calls recordStatsV5 and reads the file back with plain SQL. The tests
// of older signs parse record bytes into a private QorvFrame and pass it to recordStatsV4 with an
// open DatabaseManager. One window serves the whole run, so init and cleanup reset the sign, the
// database, the cache and the import layer around each test.
struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
    static void setImportLayer(MainWindow &w, StatsDaoLayer *layer) { w.statsImportLayer = layer; }
};
using Access = MainWindowTestAccess;

namespace {

const QDate Today(2026, 12, 15);
// Built from Today, so it has to stay below it: the constants of one file are initialized in the
// order they are written. The time comes back in the cache file name 20261215102030.bin.
const QDateTime Now(Today, QTime(10, 20, 30));
const char Unid[] = "SIGN01";

// One five-minute slot of a condensed day buffer: `total` vehicles at 50 km/h, half of
// them incoming. A size code of 3 makes the slot corrupt.
QByteArray slot(int id, int total, int sizeCode = 0)
{
    // The speed is sent as speed + 32; the other bytes have the top bit set. An id of 100 gives
    // 0x80 0xE4, a total of 4 gives 0x80 0x84, and size code 3 turns the first byte into 0xB0. The
    // total has room for fourteen bits, so anything above 16383 would be cut.
    const char bytes[] = {char(0x80 | (sizeCode << 4) | ((id >> 7) & 0x03)), char(0x80 | (id & 0x7F)), char(50 + 32),
                          char(0x80 | ((total >> 7) & 0x7F)), char(0x80 | (total & 0x7F)), char(0x80 | 10),
                          char(0x80 | 2), char(0x80 | 50)};
    return QByteArray(bytes, 8);
}

// A slot's id counts five-minute steps from midnight: 101 * 5 = 505 minutes, the 08:25 that the
// tests expect as the day's latest time.
const QByteArray GoodDay = slot(100, 4) + slot(101, 2);     // 6 vehicles, latest at 08:25
const QByteArray PartialDay = slot(100, 4) + slot(7, 3, 3); // 4 vehicles and a corrupt slot
const QByteArray CorruptDay = slot(7, 3, 3);                // nothing readable

QString ddMMyy(const QDate &day)
{
    return day.toString(QStringLiteral("ddMMyy"));
}

QString key(const QDate &day)
{
    // Only the date letters of the format are replaced, so the zeros come out as written and the
    // key is a midnight text such as 2026-12-12 00:00:00.
    return day.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

qint64 at(const QDate &day, const QTime &time)
{
    return QDateTime(day, time).toSecsSinceEpoch();
}

} // namespace

class TestStatsRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void v5DayStatuses();
    void listRefusedWritesNothing();
    void foreignFileRefused();
    void partialDay_data();
    void partialDay();
    void unreadableDayUnchanged();
    void failingStoreKeepsDay_data();
    void failingStoreKeepsDay();
    void overCapacityDayStoresNothing();
    void onlyEmptyDaysSucceed();
    void unitsRowOnce();
    void unsafeUnidWritesNoCacheFile();
    void prepareCampaignCoveredFirstDay();
    void prepareCampaignInsertFails();
    void saveWithoutImportLayer();
    void v4Records_data();
    void v4Records();
    void v4OnlyNewerRecords();
    void v4FailingStoreRollsBack_data();
    void v4FailingStoreRollsBack();

private:
    QorvFrame &frame() { return Access::frame(*m_window); }
    // The sign lists the days with their block counts and answers each day's read.
    void listDays(const QList<QPair<QDate, int>> &days);
    void answerDay(const QDate &day, const QByteArray &buffer);
    // A database with one campaign over the days and a row per day (status, attempt);
    // each day gets `vehicles` old measures at 06:00.
    void writeDatabase(const QList<QPair<QDate, int>> &statuses, int attempt = 1, int vehicles = 0);
    QStringList rows(const QString &statement) const { return RawStatsFile(m_dbPath).column(statement); }
    QString dayRow(const QDate &day) const;
    int vehiclesOn(const QDate &day) const;
    QStringList cacheFiles() const;
    // A private model holding an older sign's day: records at 10:00:00 (50), 10:00:10 (44,
    // second direction) and 10:00:20 (100, second direction), plus `extra`.
    void loadV4Day(QorvFrame &model, const QDate &day, const QByteArray &extra = QByteArray());
    // Opens the database and records that day once as partial (status 2, attempt 1).
    void recordV4DayOnce(QorvFrame &model, DatabaseManager &db, const QDate &day);

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
    QString m_dbPath;
};

void TestStatsRecorder::initTestCase()
{
    VyrClock::setFixedNow(Now);
    VyrClock::setDelayScale(0.02);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
    m_dbPath = QORV_STATSDIR() + QStringLiteral("SIGN01_test.db");
}

void TestStatsRecorder::init()
{
    VyrClock::setFixedNow(Now);
    m_sign.reset(new SimulatedSign(SimulatedSign::V5));
    QVERIFY(m_sign->isValid());
    MessageCapture quiet;
    // A failed check in init makes Qt Test skip the test function, so no test runs on a sign that
    // did not open.
    QVERIFY(openSign(*m_window, *m_sign));
    frame().setFirmwareRevision(QStringLiteral("511"));
    frame().setUnid(QString::fromLatin1(Unid));
    frame().modeRecord()->setUnit(0);
    // The model's day list only grows: each test starts from the days its sign lists.
    frame().statsListRecord()->setDayMap({});
    frame().statsSconfRecord()->setRecordingMode(false); // condensed day buffers
    QFile::remove(m_dbPath);
    QDir(QORV_STATSDIR() + Unid).removeRecursively();
}

void TestStatsRecorder::cleanup()
{
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
    // The test function has returned by now and a layer it held as a local variable is gone, so
    // the window must not keep its address.
    Access::setImportLayer(*m_window, nullptr);
}

void TestStatsRecorder::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

void TestStatsRecorder::listDays(const QList<QPair<QDate, int>> &days)
{
    const QString size = QStringLiteral("%1").arg(frame().getFlowControlBlockSize(), 2, 16, QLatin1Char('0'));
    QString answer = QStringLiteral("OK-STATS-LIST-%1-%2").arg(size).arg(days.size());
    // Each day adds its date and its block count in three hexadecimal digits: 12 December 2026
    // with one block adds -121226001.
    for (const auto &day : days)
        answer += QStringLiteral("-%1%2").arg(ddMMyy(day.first)).arg(day.second, 3, 16, QLatin1Char('0'));
    m_sign->addRule(QStringLiteral("STATS-LIST-%1").arg(size).toLatin1(), answer.toLatin1() + '\r');
}

void TestStatsRecorder::answerDay(const QDate &day, const QByteArray &buffer)
{
    const QString size = QStringLiteral("%1").arg(frame().getFlowControlBlockSize(), 2, 16, QLatin1Char('0'));
    // Only the request ending in 0000 is answered, with the whole buffer at once, whatever block
    // count listDays gave the day.
    const QString request = QStringLiteral("STATS-READ-%1-%2-0000").arg(size, ddMMyy(day));
    // The length goes out as six hexadecimal digits: the 16 bytes of GoodDay give 000010, and the
    // 1 MiB buffer of overCapacityDayStoresNothing gives 100000, which still fits.
    const QString header = QStringLiteral("OK-STATS-READ-%1-%2-0000-%3-")
                               .arg(size, ddMMyy(day))
                               .arg(buffer.size(), 6, 16, QLatin1Char('0'));
    // The day's bytes are joined after the header has become Latin-1, so that no text conversion
    // touches their high bits.
    m_sign->addRule(request.toLatin1(), header.toLatin1() + buffer + '\r');
}

void TestStatsRecorder::writeDatabase(const QList<QPair<QDate, int>> &statuses, int attempt, int vehicles)
{
    StatsDbGenerator generator(m_dbPath);
    StatsDbGenerator::Campaign campaign;
    // The campaign runs from the first to the last entry, so the list must not be empty and has to
    // be in date order.
    campaign.begin = key(statuses.first().first);
    campaign.end = key(statuses.last().first);
    campaign.created = key(statuses.first().first);
    const int id = generator.addCampaign(campaign);
    for (const auto &status : statuses) {
        StatsDbGenerator::Detail detail;
        detail.campaignId = id;
        detail.day = key(status.first);
        detail.status = status.second;
        detail.attempt = attempt;
        generator.addDetail(detail);
        // One vehicle per second from 06:00:00, so at most 60: a second of 60 would make the time
        // invalid. The speed of 30 tells them from the 50 km/h vehicles of slot().
        for (int i = 0; i < vehicles; ++i)
            generator.addMeasure(QDateTime(status.first, QTime(6, 0, i)), 30);
    }
    // A failed check leaves only this helper: the calling test carries on, though it is reported
    // as failed.
    QVERIFY2(generator.write(), qPrintable(generator.errorText()));
}

// Joins status, attempt and latest time into one text, such as 2 1 2026-12-15 08:25:00, so that
// one comparison covers the row. A day without a row gives an empty string.
QString TestStatsRecorder::dayRow(const QDate &day) const
{
    // In SQL a null joined to a text makes the whole result null, hence the ifnull. In the LIKE
    // pattern, %1 is the place for the date and the % after it is the SQL wildcard that covers the
    // time of day.
    const QStringList found = rows(QStringLiteral("SELECT cpd_status || ' ' || cpd_attempt || ' ' || ifnull(cpd_max_time, '-') "
                                                  "FROM campaign_details WHERE cpd_date LIKE '%1%'")
                                       .arg(day.toString(Qt::ISODate)));
    return found.value(0);
}

// Both ends of the day count, 00:00:00 and 23:59:59. The units row has the date 0, so it never
// falls inside.
int TestStatsRecorder::vehiclesOn(const QDate &day) const
{
    return rows(QStringLiteral("SELECT COUNT(*) FROM measure WHERE meas_date BETWEEN %1 AND %2")
                    .arg(at(day, QTime(0, 0)))
                    .arg(at(day, QTime(23, 59, 59))))
        .value(0)
        .toInt();
}

// Sorted by name, so a test can compare the list in a fixed order; a folder that does not exist
// gives an empty list.
QStringList TestStatsRecorder::cacheFiles() const
{
    return QDir(QORV_STATSDIR() + Unid).entryList(QDir::Files, QDir::Name);
}

void TestStatsRecorder::v5DayStatuses()
{
    const QDate empty(2026, 12, 10), failing(2026, 12, 11), again(2026, 12, 12);
    // Today gets no row here: its expected 2 1 shows that the recorder adds a missing day itself,
    // while the three others start at attempt 1.
    writeDatabase({{empty, 1}, {failing, 1}, {again, 2}}, 1, 5);
    QVERIFY(QDir().mkpath(QORV_STATSDIR() + Unid));
    QFile partial(QORV_STATSDIR() + Unid + QStringLiteral("/20261212080000.bin"));
    QVERIFY(partial.open(QIODevice::WriteOnly));
    partial.close();
    listDays({{empty, 0}, {failing, 3}, {again, 2}, {Today, 1}});
    // The refused read is that of 11 December. It must not fail the run: recordStatsV5 still
    // returns true, and the day gets status 3 with its attempt raised from 1 to 2.
    m_sign->addRule(QStringLiteral("STATS-READ-%1-111226-0000")
                        .arg(frame().getFlowControlBlockSize(), 2, 16, QLatin1Char('0'))
                        .toLatin1(),
                    "ERR\r");
    answerDay(again, GoodDay);
    answerDay(Today, GoodDay);

    MessageCapture capture;
    QVERIFY(m_window->recordStatsV5(m_dbPath, 1));
    QCOMPARE(dayRow(empty), QStringLiteral("0 0 2026-12-10 00:00:00"));
    QCOMPARE(dayRow(failing).section(' ', 0, 1), QStringLiteral("3 2"));
    // If nothing was logged, value(0) gives an empty text, so the check fails instead of reading
    // past the end of the list.
    QVERIFY(capture.lines().filter(QStringLiteral("Uploading stats for")).value(0).contains(QLatin1String("[Failed]")));
    QCOMPARE(dayRow(again), QStringLiteral("0 2 2026-12-12 08:25:00"));
    QCOMPARE(dayRow(Today), QStringLiteral("2 1 2026-12-15 08:25:00"));
    // The day read again keeps its five earlier vehicles, no longer on the sign, and gets
    // the six it lacked.
    QCOMPARE(vehiclesOn(again), 11);
    QCOMPARE(vehiclesOn(Today), 6);
    QCOMPARE(vehiclesOn(empty), 5);
    // A day listed with no blocks is settled from the list alone, without a read request.
    for (const QByteArray &request : m_sign->requests())
        QVERIFY2(!request.contains("101226"), request.constData());
    // Today's file under its capture time, the past day's under 23:59:59, its partial file gone.
    QCOMPARE(cacheFiles(), (QStringList{"20261212235959.bin", "20261215102030.bin"}));
}

void TestStatsRecorder::listRefusedWritesNothing()
{
    m_sign->addPrefixRule("STATS-LIST", "ERR\r");
    MessageCapture capture;
    // Without the day list nothing may be created. init removed both the database and the cache
    // folder, so finding either would mean the recorder made it too early.
    QVERIFY(!m_window->recordStatsV5(m_dbPath, 1));
    QVERIFY(!QFile::exists(m_dbPath));
    QVERIFY(!QDir(QORV_STATSDIR() + Unid).exists());
}

void TestStatsRecorder::foreignFileRefused()
{
    const QByteArray foreign("not a statistics database\n");
    QFile file(m_dbPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(foreign);
    file.close();
    listDays({{QDate(2026, 12, 12), 1}});
    answerDay(QDate(2026, 12, 12), GoodDay);
    MessageCapture capture;
    QVERIFY(!m_window->recordStatsV5(m_dbPath, 1));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), foreign);
    // The file is refused before the first download, so no day is fetched that could not be
    // stored.
    for (const QByteArray &request : m_sign->requests())
        QVERIFY2(!request.startsWith("STATS-READ"), request.constData());
}

void TestStatsRecorder::partialDay_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("attemptBefore");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("warning");

    // Each row starts the day at status 2. A past day with a corrupt slot stays at 2 after a first
    // attempt, while the third stores it as complete (0) with a warning. Today stays at 2 even at
    // the third attempt, without a warning.
    QTest::newRow("past day, first attempt") << QDate(2026, 12, 12) << 0 << 2 << false;
    QTest::newRow("past day, third attempt") << QDate(2026, 12, 12) << 2 << 0 << true;
    QTest::newRow("today, third attempt") << Today << 2 << 2 << false;
}

void TestStatsRecorder::partialDay()
{
    QFETCH(QDate, day);
    QFETCH(int, attemptBefore);
    QFETCH(int, status);
    QFETCH(bool, warning);
    writeDatabase({{day, 2}}, attemptBefore, 1);
    listDays({{day, 1}});
    answerDay(day, PartialDay);

    MessageCapture capture;
    QVERIFY(m_window->recordStatsV5(m_dbPath, 1));
    QCOMPARE(dayRow(day).section(' ', 0, 1), QStringLiteral("%1 %2").arg(status).arg(attemptBefore + 1));
    // The one old vehicle plus the four of the readable slot; the corrupt slot adds none.
    QCOMPARE(vehiclesOn(day), 1 + 4);
    QCOMPARE(cacheFiles().size(), 1);
    const QStringList warnings = capture.lines().filter(QStringLiteral("stored as it is"));
    QCOMPARE(warnings.size(), warning ? 1 : 0);
    if (warning)
        QVERIFY(warnings.first().contains(QLatin1String("2026-12-12")) && warnings.first().contains(QLatin1String("1 corrupt")));
}

// With nothing readable the run fails and the attempt is not counted, unlike a read the sign
// refuses, which v5DayStatuses sees go from attempt 1 to 2.
void TestStatsRecorder::unreadableDayUnchanged()
{
    const QDate day(2026, 12, 12);
    writeDatabase({{day, 2}}, 1, 3);
    const QString before = dayRow(day);
    listDays({{day, 1}});
    answerDay(day, CorruptDay);

    MessageCapture capture;
    QVERIFY(!m_window->recordStatsV5(m_dbPath, 1));
    QCOMPARE(dayRow(day), before);
    QCOMPARE(vehiclesOn(day), 3);
    QVERIFY(cacheFiles().isEmpty());
}

void TestStatsRecorder::failingStoreKeepsDay_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("logged");
    // Matches only the vehicles the recorder adds: those from writeDatabase are stored at 30.
    QTest::newRow("vehicles refused") << "BEFORE INSERT ON measure WHEN NEW.meas_speed = 50"
                                      << "keeps its earlier vehicles";
    // The vehicles go only with their day's row: a row left as it was rolls them back.
    QTest::newRow("day row refused") << "BEFORE UPDATE ON campaign_details"
                                     << "its day row could not be updated";
}

void TestStatsRecorder::failingStoreKeepsDay()
{
    QFETCH(QString, trigger);
    QFETCH(QString, logged);
    const QDate day(2026, 12, 12);
    writeDatabase({{day, 2}}, 1, 3);
    // A trigger belongs to the file's schema, so it also acts on the window's own connection.
    // ABORT undoes just the failing statement and leaves the transaction open, so taking back what
    // was written before it is up to the recorder.
    QVERIFY(RawStatsFile(m_dbPath).exec(
        QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;").arg(trigger)));
    const QString before = dayRow(day);
    listDays({{day, 1}});
    answerDay(day, GoodDay);

    MessageCapture capture;
    QVERIFY(!m_window->recordStatsV5(m_dbPath, 1));
    QCOMPARE(dayRow(day), before);
    QCOMPARE(vehiclesOn(day), 3);
    QVERIFY(capture.contains(logged));
}

// A buffer of more vehicles than a day holds (1 MiB of one slot record) is no day: nothing
// of it is stored and the day's row stays as it was.
void TestStatsRecorder::overCapacityDayStoresNothing()
{
    const QDate day(2026, 12, 12);
    writeDatabase({{day, 2}}, 1, 3);
    const QString before = dayRow(day);
    listDays({{day, 1}});
    // 131072 slots of 14370 vehicles make 1883504640, far more than a day yet still below
    // 2147483647, the limit of a signed 32-bit int.
    answerDay(day, slot(100, 14370).repeated((1 << 20) / 8));

    MessageCapture capture;
    QVERIFY(!m_window->recordStatsV5(m_dbPath, 1));
    QCOMPARE(dayRow(day), before);
    QCOMPARE(vehiclesOn(day), 3);
    QVERIFY(cacheFiles().isEmpty());
    QVERIFY(capture.contains(QStringLiteral("hold more vehicles than a day - nothing stored")));
}

void TestStatsRecorder::onlyEmptyDaysSucceed()
{
    listDays({{QDate(2026, 12, 13), 0}, {QDate(2026, 12, 14), 0}});
    MessageCapture capture;
    // No database exists at the start: the recorder creates it for the two empty days, and a run
    // that reads no day still counts as a success.
    QVERIFY(m_window->recordStatsV5(m_dbPath, 1));
    QCOMPARE(dayRow(QDate(2026, 12, 14)), QStringLiteral("0 0 2026-12-14 00:00:00"));
    for (const QByteArray &request : m_sign->requests())
        QVERIFY2(!request.startsWith("STATS-READ"), request.constData());
}

void TestStatsRecorder::unitsRowOnce()
{
    {
        DatabaseManager db;
        QVERIFY(db.open(m_dbPath));
        QVERIFY(db.checkDatabase());
        db.close();
    }
    frame().modeRecord()->setUnit(1);
    listDays({{QDate(2026, 12, 12), 1}});
    answerDay(QDate(2026, 12, 12), GoodDay);
    MessageCapture capture;
    QVERIFY(m_window->recordStatsV5(m_dbPath, 1));
    // The second run finds the units row already there and must not add another. That row has date
    // 0 and speed 0, and its direction tells the unit: 2 for unit 1, 0 for unit 0.
    QVERIFY(m_window->recordStatsV5(m_dbPath, 1));
    QCOMPARE(rows(QStringLiteral("SELECT meas_speed || ' ' || meas_direction FROM measure WHERE meas_date = 0")),
             QStringList{"0 2"});
}

void TestStatsRecorder::unsafeUnidWritesNoCacheFile()
{
    // The identifier names a folder below the statistics folder, and ../x would lead out of it.
    // The recorder refuses the cache file, yet it still stores the day and the run succeeds.
    frame().setUnid(QStringLiteral("../x"));
    listDays({{QDate(2026, 12, 12), 1}});
    answerDay(QDate(2026, 12, 12), GoodDay);
    const QStringList before = QDir(QORV_STATSDIR() + QStringLiteral("..")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    MessageCapture capture;
    QVERIFY(m_window->recordStatsV5(m_dbPath, 1));
    QVERIFY(capture.contains(QStringLiteral("sign identifier refused")));
    QCOMPARE(QDir(QORV_STATSDIR() + QStringLiteral("..")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(!QFile::exists(QORV_STATSDIR() + QStringLiteral("../x")));
    QCOMPARE(vehiclesOn(QDate(2026, 12, 12)), 6);
}

void TestStatsRecorder::prepareCampaignCoveredFirstDay()
{
    const QDate first(2026, 12, 1);
    writeDatabase({{first, 0}, {first.addDays(1), 0}});
    // Leaves a campaign over 1 and 2 December with a row for the 1st alone, so prepareCampaign has
    // both a gap and a day past the end to fill.
    QVERIFY(RawStatsFile(m_dbPath).exec(QStringLiteral("DELETE FROM campaign_details WHERE cpd_date LIKE '2026-12-02%'")));
    StatsDaoLayer layer(m_dbPath, QStringLiteral("QSQLITE"), QString(), QString());
    QVERIFY(layer.isValid());
    Access::setImportLayer(*m_window, &layer);
    MessageCapture capture;
    const CampaignRec campaign = m_window->prepareCampaign(1, first, first.addDays(2), 1);
    // The campaign that already covers the first day is reused, not doubled. Its finished day
    // keeps status 0, and the 2nd and 3rd get rows with status 1.
    QCOMPARE(campaign.getId(), 1);
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM campaign")), QStringList{"1"});
    QCOMPARE(rows(QStringLiteral("SELECT substr(cpd_date, 1, 10) || ' ' || cpd_status FROM campaign_details ORDER BY cpd_date")),
             (QStringList{"2026-12-01 0", "2026-12-02 1", "2026-12-03 1"}));
}

void TestStatsRecorder::prepareCampaignInsertFails()
{
    writeDatabase({{QDate(2026, 11, 1), 0}});
    // The existing campaign covers 1 November only, so the December days need a new one, which the
    // trigger refuses.
    QVERIFY(RawStatsFile(m_dbPath).exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON campaign "
                                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    StatsDaoLayer layer(m_dbPath, QStringLiteral("QSQLITE"), QString(), QString());
    QVERIFY(layer.isValid());
    Access::setImportLayer(*m_window, &layer);
    MessageCapture capture;
    QCOMPARE(m_window->prepareCampaign(1, QDate(2026, 12, 1), QDate(2026, 12, 3), 1).getId(), -1);
    QVERIFY(capture.contains(QStringLiteral("Campaign creation failed")));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM campaign_details")), QStringList{"1"});
}

void TestStatsRecorder::saveWithoutImportLayer()
{
    QorvFrame model;
    QTime maxTime;
    MessageCapture capture;
    // The import layer is null here, as cleanup leaves it; the call has to notice that and return
    // false without using it.
    QVERIFY(!m_window->saveStatsV5(&model, 1, &maxTime));
    QVERIFY(capture.contains(QStringLiteral("Database connection unavailable")));
}

void TestStatsRecorder::loadV4Day(QorvFrame &model, const QDate &day, const QByteArray &extra)
{
    model.setStatisticsStartDate(day.addDays(-1));
    model.setStatisticsEndDate(day);
    model.setStatisticsReadDate(day);
    // Drops the records of an earlier load, since some tests load the same model twice and the
    // second set has to replace the first.
    model.clearStatisticsRecords();
    // 10:00, then pairs of (seconds byte, speed + 32); 0x20 in the seconds byte marks the
    // second direction, whose seconds count in twos.
    const QByteArray group = QByteArray::fromHex("8A80") + QByteArray::fromHex("40") + char(50 + 32)
                             + QByteArray::fromHex("65") + char(44 + 32) + QByteArray::fromHex("6A") + char(100 + 32);
    // Worked out: 0x8A 0x80 is hour 10, minute 0; 0x65 is 0x40 + 0x20 + 5, so 5 * 2 = 10 seconds,
    // and 0x6A gives 10 * 2 = 20.
    QVERIFY(model.parseExtendedStatistics(group + extra, true));
}

void TestStatsRecorder::v4Records_data()
{
    QTest::addColumn<int>("directionMode");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QStringList>("stored"); // "speed direction" of the three records

    QTest::newRow("two-way") << 1 << 0 << "450" << QStringList{"50 0", "44 1", "100 1"};
    // In one-way mode the 0x20 bit is no direction but 256 more on the speed: 44 + 256 = 300 and
    // 100 + 256 = 356.
    QTest::newRow("one-way") << 0 << 0 << "450" << QStringList{"50 0", "300 0", "356 0"};
    // Firmware 201 with unit 1 has the second direction's speeds turned into mph, 44 / 1.609 =
    // 27.3 stored as 27 and 100 stored as 62, while the first direction's 50 stays. With 202 all
    // three are stored as sent.
    QTest::newRow("legacy mph two-way") << 1 << 1 << "201" << QStringList{"50 0", "27 1", "62 1"};
    QTest::newRow("mph, newer firmware") << 1 << 1 << "202" << QStringList{"50 0", "44 1", "100 1"};
}

void TestStatsRecorder::v4Records()
{
    QFETCH(int, directionMode);
    QFETCH(int, unit);
    QFETCH(QString, firmware);
    QFETCH(QStringList, stored);
    const QDate day(2026, 12, 12);
    QorvFrame model;
    model.setFirmwareRevision(firmware);
    model.modeRecord()->setUnit(ushort(unit));
    model.setStatisticsDirectionMode(short(directionMode));
    loadV4Day(model, day);

    MessageCapture capture;
    DatabaseManager db;
    QVERIFY(db.open(m_dbPath));
    QVERIFY(m_window->recordStatsV4(&db, &model, false));
    // A second call with the same records writes nothing more, and completes the past day.
    QVERIFY(m_window->recordStatsV4(&db, &model));
    db.close();
    QCOMPARE(rows(QStringLiteral("SELECT meas_speed || ' ' || meas_direction FROM measure WHERE meas_date > 0 "
                                 "ORDER BY meas_date")),
             stored);
    QCOMPARE(rows(QStringLiteral("SELECT meas_direction FROM measure WHERE meas_date = 0")),
             QStringList{unit == 1 ? "2" : "0"});
    QCOMPARE(dayRow(day), QStringLiteral("0 2 2026-12-12 10:00:20"));
}

// Leaves db open for the calling test, which goes on recording with it and closes it.
void TestStatsRecorder::recordV4DayOnce(QorvFrame &model, DatabaseManager &db, const QDate &day)
{
    model.setStatisticsDirectionMode(1);
    loadV4Day(model, day);
    QVERIFY(db.open(m_dbPath));
    QVERIFY(m_window->recordStatsV4(&db, &model, false));
    QCOMPARE(dayRow(day), QStringLiteral("2 1 2026-12-12 10:00:20"));
}

void TestStatsRecorder::v4OnlyNewerRecords()
{
    const QDate day(2026, 12, 12);
    QorvFrame model;
    DatabaseManager db;
    MessageCapture capture;
    recordV4DayOnce(model, db, day);
    // The sign now holds one more record, at 11:00:00: only that one is added.
    loadV4Day(model, day, QByteArray::fromHex("8B80") + QByteArray::fromHex("40") + char(70 + 32));
    QVERIFY(m_window->recordStatsV4(&db, &model));
    db.close();
    // The second load brings the first three records again; they are not later than the stored
    // 10:00:20, so they are left out and 3 + 1 = 4 vehicles remain.
    QCOMPARE(vehiclesOn(day), 4);
    QCOMPARE(dayRow(day), QStringLiteral("0 2 2026-12-12 11:00:00"));
}

void TestStatsRecorder::v4FailingStoreRollsBack_data()
{
    QTest::addColumn<QString>("trigger");
    // The record at 70 goes in first and the one at 100 is refused, so the rollback has a stored
    // record to take back.
    QTest::newRow("second insert refused") << "BEFORE INSERT ON measure WHEN NEW.meas_speed = 100";
    // The records and the day's status and stored time commit together: with the row
    // refused the newer records go too, so the next read neither loses nor doubles them.
    QTest::newRow("day row refused") << "BEFORE UPDATE ON campaign_details";
}

void TestStatsRecorder::v4FailingStoreRollsBack()
{
    QFETCH(QString, trigger);
    const QDate day(2026, 12, 12);
    QorvFrame model;
    DatabaseManager db;
    MessageCapture capture;
    recordV4DayOnce(model, db, day);
    // Created only now, because the first recording holds a vehicle at 100 that the trigger would
    // have refused.
    QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;").arg(trigger)));
    // Two newer records, at 11:00:00 (70) and 11:00:04 (100).
    loadV4Day(model, day, QByteArray::fromHex("8B80") + QByteArray::fromHex("40") + char(70 + 32)
                              + QByteArray::fromHex("42") + char(100 + 32));
    QVERIFY(!m_window->recordStatsV4(&db, &model));
    QCOMPARE(vehiclesOn(day), 3);
    QCOMPARE(dayRow(day), QStringLiteral("2 1 2026-12-12 10:00:20"));
    QVERIFY(capture.contains(QStringLiteral("Erreur lors de l'enregistrement des statistiques")));
    QVERIFY(db.exec(QStringLiteral("DROP TRIGGER refuse")));
    // The same model is recorded again on the same connection: the two newer records go in once, 3
    // + 2 = 5, and the attempt reads 2, so the failed call was not counted.
    QVERIFY(m_window->recordStatsV4(&db, &model));
    db.close();
    QCOMPARE(vehiclesOn(day), 5);
    QCOMPARE(dayRow(day), QStringLiteral("0 2 2026-12-12 11:00:04"));
}

VYR_WINDOW_TEST_MAIN(TestStatsRecorder)
#include "tst_statsrecorder.moc"
