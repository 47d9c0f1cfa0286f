// The stored days a clock set back makes the sign record on again, their rows reopened in
// the sign's database, and the name of a day file read once the clock went back.
#include "statistics/model/clocksetback.h"
#include "statistics/model/daycachefile.h"
#include "statistics/model/daystatus.h"
#include "statistics/model/reopeneddaysdao.h"
#include "statistics/model/signerasedao.h"
#include "statistics/model/statsdaolayer.h"

#include "app/core/clock.h"
#include "messagecapture.h"
#include "statstestdb.h"
#include "testmain.h"

#include <QTemporaryDir>

namespace {

const QDate Day(2026, 12, 14);

QDateTime at(int daysAfter, const QTime &time)
{
    return QDateTime(Day.addDays(daysAfter), time);
}

} // namespace

class TestClockSetBack : public QObject
{
    Q_OBJECT

private slots:
    void reopenedDays_data();
    void reopenedDays();
    void completeDaysMarkedPartial();
    void reopenedDaysNoted();
    void dayFileName_data();
    void dayFileName();
    void readBeforeAnEarlierErase();
};

void TestClockSetBack::reopenedDays_data()
{
    QTest::addColumn<QDateTime>("signClock");
    QTest::addColumn<QDateTime>("newTime");
    QTest::addColumn<QDate>("first"); // invalid: no day reopened
    QTest::addColumn<QDate>("last");
    // The sign 1 h 30 ahead, past its midnight, set back onto the day it left.
    QTest::newRow("back across midnight") << at(1, QTime(0, 30)) << at(0, QTime(23, 0)) << Day << Day.addDays(1);
    QTest::newRow("back across two midnights") << at(2, QTime(1, 0)) << at(0, QTime(22, 30)) << Day << Day.addDays(2);
    QTest::newRow("a year ahead") << at(365, QTime(12, 0)) << at(0, QTime(12, 0)) << Day << Day.addDays(365);
    QTest::newRow("back within the day") << at(0, QTime(23, 50)) << at(0, QTime(22, 10)) << QDate() << QDate();
    QTest::newRow("forward across midnight") << at(0, QTime(23, 30)) << at(1, QTime(0, 20)) << QDate() << QDate();
    QTest::newRow("forward from a reset clock") << QDateTime(QDate(2000, 1, 1), QTime(3, 0)) << at(0, QTime(18, 0))
                                                << QDate() << QDate();
    QTest::newRow("unchanged") << at(0, QTime(14, 0)) << at(0, QTime(14, 0)) << QDate() << QDate();
    // Read to the minute, the sign may already be in the next day.
    QTest::newRow("read at the last minute of its day")
        << at(0, QTime(23, 59)) << at(0, QTime(23, 58)) << Day << Day.addDays(1);
    QTest::newRow("run on within the last minute, set to that minute")
        << at(0, QTime(23, 59, 30)) << at(0, QTime(23, 59)) << Day << Day.addDays(1);
    QTest::newRow("more than a minute before midnight")
        << at(0, QTime(23, 58, 59)) << at(0, QTime(23, 40)) << QDate() << QDate();
    QTest::newRow("clock unknown") << QDateTime() << at(0, QTime(14, 0)) << QDate() << QDate();
}

void TestClockSetBack::reopenedDays()
{
    QFETCH(QDateTime, signClock);
    QFETCH(QDateTime, newTime);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    const ClockSetBack::Days days = ClockSetBack::reopenedDays(signClock, newTime);
    QCOMPARE(days.first, first);
    QCOMPARE(days.last, last);
    QCOMPARE(days.isEmpty(), !first.isValid());
}

// Complete days of the range become partial, read again at the next download; the days
// still to read keep their status, and so do the days outside the range.
void TestClockSetBack::completeDaysMarkedPartial()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.db"));
    MessageCapture quiet;
    VyrClock::setFixedNow(at(3, QTime(9, 0)));
    {
        StatsDaoLayer layer(file, QStringLiteral("QSQLITE"), QString(), QString());
        QVERIFY(layer.isValid());
        const DayStatus statuses[] = {DayStatus::Complete, DayStatus::Complete, DayStatus::Failed,
                                      DayStatus::Complete, DayStatus::ToRead,   DayStatus::Complete};
        for (int i = 0; i < 6; ++i) {
            CampaignDetailsRec row(-1);
            row.setProductId(1);
            row.setCampaignId(1);
            row.setDate(at(i - 1, QTime(0, 0)));
            row.setMaxTime(at(i - 1, QTime(20, 0)));
            row.setStatus(statuses[i]);
            QVERIFY(layer.campaignDetailsDao.insert(row) > 0);
        }
        QVERIFY(layer.campaignDetailsDao.markCompleteDaysPartial(Day, Day.addDays(3)));
    }
    QCOMPARE(RawStatsFile(file).column(QStringLiteral("SELECT cpd_status FROM campaign_details ORDER BY cpd_date")),
             (QStringList{"0", "2", "3", "2", "1", "0"}));
}

// The stored days of the range are noted reopened along with their rows, whatever their
// status; a day without a row, or outside the range, is not; the sign's read closes a day.
void TestClockSetBack::reopenedDaysNoted()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.db"));
    MessageCapture quiet;
    StatsDaoLayer layer(file, QStringLiteral("QSQLITE"), QString(), QString());
    QVERIFY(layer.isValid());
    ReopenedDaysDao reopened(layer.database());
    QVERIFY(!reopened.isReopened(Day));
    const QList<QPair<int, DayStatus>> rows{
        {-1, DayStatus::Complete}, {0, DayStatus::Complete}, {1, DayStatus::Partial}, {3, DayStatus::Complete}};
    for (const auto &day : rows) {
        CampaignDetailsRec row(-1);
        row.setProductId(1);
        row.setCampaignId(1);
        row.setDate(at(day.first, QTime(0, 0)));
        row.setMaxTime(at(day.first, QTime(20, 0)));
        row.setStatus(day.second);
        QVERIFY(layer.campaignDetailsDao.insert(row) > 0);
    }
    QVERIFY(reopened.reopen(Day, Day.addDays(2)));
    QCOMPARE(RawStatsFile(file).column(QStringLiteral("SELECT cpd_status FROM campaign_details ORDER BY cpd_date")),
             (QStringList{"0", "2", "2", "0"}));
    const QList<bool> noted{reopened.isReopened(Day.addDays(-1)), reopened.isReopened(Day),
                            reopened.isReopened(Day.addDays(1)), reopened.isReopened(Day.addDays(2)),
                            reopened.isReopened(Day.addDays(3))};
    QCOMPARE(noted, (QList<bool>{false, true, true, false, false}));
    QVERIFY(reopened.close(Day));
    QVERIFY(!reopened.isReopened(Day));
    QVERIFY(reopened.isReopened(Day.addDays(1)));
}

void TestClockSetBack::dayFileName_data()
{
    QTest::addColumn<QDateTime>("capture");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QDateTime>("lastErase"); // by the sign's clock
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scope"); // what a file of that name is compared with on import
    const QDateTime none;
    const int atCapture = int(MeasureDao::Scope::AtCapture);
    const int fromName = int(MeasureDao::Scope::AtOrAfterCapture);
    const int anyPeriod = int(MeasureDao::Scope::AnyPeriod);
    QTest::newRow("running day") << at(0, QTime(14, 5, 7)) << false << none << QStringLiteral("20261214140507.bin")
                                  << atCapture;
    QTest::newRow("complete day") << at(0, QTime(14, 5, 7)) << true << none << QStringLiteral("20261214235959.bin")
                                  << fromName;
    QTest::newRow("running day read after an erase")
        << at(0, QTime(14, 5, 7)) << false << at(0, QTime(14, 5, 6)) << QStringLiteral("20261214140507.bin") << atCapture;
    // An older sign's file is dated by its name: the day after, still held by a sign set
    // back before its start, keeps its own date; read before an erase the sign made before
    // that date, it is compared with what the sign held before the erase too.
    QTest::newRow("running day read before it began")
        << at(-1, QTime(23, 10, 4)) << false << none << QStringLiteral("20261214000000.bin") << anyPeriod;
    // The sign erased at its 14:30, then set back to 14:00: the read follows the erase.
    QTest::newRow("running day read at a time before the last erase")
        << at(0, QTime(14, 5, 7)) << false << at(0, QTime(14, 30)) << QStringLiteral("20261214000000.bin") << anyPeriod;
    QTest::newRow("running day read before an erase of the next day")
        << at(0, QTime(23, 10)) << false << at(1, QTime(0, 20)) << QStringLiteral("20261214000000.bin") << anyPeriod;
}

// The name a day file is written under, and which of the sign's recording a file of that
// name is compared with when imported.
void TestClockSetBack::dayFileName()
{
    QFETCH(QDateTime, capture);
    QFETCH(bool, complete);
    QFETCH(QDateTime, lastErase);
    QFETCH(QString, name);
    QFETCH(int, scope);
    QCOMPARE(DayCacheFile::fileName(Day, capture, complete, lastErase), name);
    const QDateTime named = QDateTime::fromString(name.left(14), QStringLiteral("yyyyMMddhhmmss"));
    QCOMPARE(int(DayCacheFile::importScope(Day, named, complete)), scope);
}

// The sign erased at its 00:55, set back to 00:03 and erased again: a read at its 00:25
// follows both erases, yet its time precedes the first; its file is named by the day's
// start.
void TestClockSetBack::readBeforeAnEarlierErase()
{
    QTemporaryDir dir;
    MessageCapture quiet;
    StatsDaoLayer layer(dir.filePath(QStringLiteral("s.db")), QStringLiteral("QSQLITE"), QString(), QString());
    QVERIFY(layer.isValid());
    QVERIFY(layer.measureDao.markSignErased(at(0, QTime(0, 55))));
    QVERIFY(layer.measureDao.markSignErased(at(0, QTime(0, 4))));
    const QDateTime lastErase = SignEraseDao(layer.database()).lastErase();
    QCOMPARE(lastErase, at(0, QTime(0, 55)));
    QCOMPARE(DayCacheFile::fileName(Day, at(0, QTime(0, 25, 31)), false, lastErase), QStringLiteral("20261214000000.bin"));
}

VYR_TEST_CORE_MAIN(TestClockSetBack)
#include "tst_clocksetback.moc"
