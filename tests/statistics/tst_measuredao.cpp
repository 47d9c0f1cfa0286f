#include "statistics/model/statsdaolayer.h"

#include "app/core/clock.h"
#include "messagecapture.h"
#include "statstestdb.h"
#include "testmain.h"

#include <QTemporaryDir>

#include <memory>

namespace {

quint32 at(const QDate &day, const QTime &time)
{
    return quint32(QDateTime(day, time).toSecsSinceEpoch());
}

MeasureBuffer buffer(const QList<quint32> &times, quint8 speed = 50, quint8 category = 1)
{
    MeasureBuffer result;
    for (quint32 time : times)
        result.append(time, speed, category);
    return result;
}

} // namespace

class TestMeasureDao : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void storeEmptyBuffers();
    void storeBothDirections();
    void excludedCategory();
    void failingInsertRollsBack_data();
    void failingInsertRollsBack();
    void mergeVehiclesAsMultiset();
    void mergeSlotCounts_data();
    void mergeSlotCounts();
    void mergeLeavesOtherDaysRows();
    void mergeAfterErase();
    void mergeByCaptureTime_data();
    void mergeByCaptureTime();
    void mergeInAnyPeriod_data();
    void mergeInAnyPeriod();
    void rangesOfAnEarlierVersion();
    void mergeOlderRows();
    void springDayOfTheEarlierProgram_data();
    void springDayOfTheEarlierProgram();
    void mergeFailureChangesNothing();
    void eraseDay_data();
    void eraseDay();
    void eraseInvalidDay();
    void registerUnits();
    void directions();
    void textDates();
    void loadAndListDays();
    void isoToSeconds_data();
    void isoToSeconds();
    void transactionStatements();
    void otherDriverOnlyWarns();

private:
    QStringList rows(const QString &condition = QString()) const;
    QTemporaryDir m_dir;
    QString m_file;
    std::unique_ptr<StatsDaoLayer> m_layer;
    int m_round = 0;
};

void TestMeasureDao::init()
{
    m_file = m_dir.filePath(QStringLiteral("m%1.db").arg(++m_round));
    m_layer.reset(new StatsDaoLayer(m_file, QStringLiteral("QSQLITE"), QString(), QString()));
    QVERIFY(m_layer->isValid());
}

void TestMeasureDao::cleanup()
{
    m_layer.reset();
}

// "date/speed/direction/category" of every row, in row order.
QStringList TestMeasureDao::rows(const QString &condition) const
{
    RawStatsFile raw(m_file);
    return raw.column(QStringLiteral("SELECT meas_date || '/' || meas_speed || '/' || meas_direction || '/' || "
                                     "meas_category FROM measure %1 ORDER BY meas_id")
                          .arg(condition));
}

void TestMeasureDao::storeEmptyBuffers()
{
    MessageCapture capture;
    QCOMPARE(m_layer->measureDao.store(), 0);
    QVERIFY(capture.contains(QStringLiteral("Stored measures. in= 0 of 0 out= 0 of 0")));
}

void TestMeasureDao::storeBothDirections()
{
    MeasureDao &dao = m_layer->measureDao;
    QVERIFY(dao.setRecords(buffer({100, 101}, 60, 0), 0));
    QVERIFY(dao.setRecords(buffer({200}, 70, 1), 1));
    QCOMPARE(dao.store(), 3);
    QCOMPARE(rows(), (QStringList {"100/60/0/0", "101/60/0/0", "200/70/1/1"}));
    QCOMPARE(dao.count(), 3);
    // The buffers stay: a second store writes them again.
    QCOMPARE(dao.store(), 3);
    QCOMPARE(dao.count(), 6);
    // Times after January 2038 stay Unix seconds.
    QVERIFY(dao.setRecords(buffer({2200000000u}), 0));
    QVERIFY(dao.setRecords(MeasureBuffer(), 1));
    QCOMPARE(dao.store(), 1);
    QCOMPARE(rows(QStringLiteral("WHERE meas_date > 1000")), QStringList {"2200000000/50/0/1"});
}

void TestMeasureDao::excludedCategory()
{
    MeasureDao &dao = m_layer->measureDao;
    QCOMPARE(dao.getExcludedCategory(), -1);
    MeasureBuffer in = buffer({1, 2}, 40, 1);
    in.append(3, 40, 3);
    dao.setRecords(in, 0);
    dao.setExcludedCategory(3);
    MessageCapture capture;
    QCOMPARE(dao.store(), 2);
    QVERIFY(capture.contains(QStringLiteral("Stored measures. in= 2 of 3 out= 0 of 0")));
}

void TestMeasureDao::failingInsertRollsBack_data()
{
    QTest::addColumn<bool>("failInFirst");
    QTest::newRow("first in record") << true;
    QTest::newRow("out record after all in") << false;
}

void TestMeasureDao::failingInsertRollsBack()
{
    QFETCH(bool, failInFirst);
    {
        RawStatsFile raw(m_file);
        QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON measure WHEN NEW.meas_speed = 222 "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    MeasureDao &dao = m_layer->measureDao;
    MeasureBuffer in = buffer({10, 11, 12}, failInFirst ? 222 : 50);
    dao.setRecords(in, 0);
    dao.setRecords(buffer({20, 21}, failInFirst ? 50 : 222), 1);
    MessageCapture capture;
    QCOMPARE(dao.store(), -1);
    QCOMPARE(dao.count(), 0);
    QVERIFY(capture.contains(QStringLiteral("Not inserted records due to error :  5")));
    QCOMPARE(capture.lines().filter(QStringLiteral("Insertion error")).size(), 1);
}

// Vehicles sharing a second: what the day lacks is added, nothing twice, nothing removed.
void TestMeasureDao::mergeVehiclesAsMultiset()
{
    const QDate day(2021, 6, 15);
    const quint32 t = at(day, QTime(8, 0));
    MeasureDao &dao = m_layer->measureDao;
    const auto vehicles = MeasureDao::Match::Vehicles;
    dao.setRecords(buffer({t, t}, 50), 0);
    dao.setRecords(buffer({t}, 60), 1);
    QCOMPARE(dao.mergeDay(day, vehicles, MeasureDao::Scope::SinceErase), 3);
    // Read again: a third vehicle at 50 km/h came in the same second, one at 61 km/h after.
    MeasureBuffer in = buffer({t, t, t}, 50);
    in.append(t + 2, 61, 1);
    dao.setRecords(in, 0);
    QCOMPARE(dao.mergeDay(day, vehicles, MeasureDao::Scope::SinceErase), 2);
    QCOMPARE(dao.lastInserted(), 2);
    QStringList stored = rows();
    stored.sort();
    const QStringList expected {QStringLiteral("%1/50/0/1").arg(t), QStringLiteral("%1/50/0/1").arg(t),
                                QStringLiteral("%1/50/0/1").arg(t), QStringLiteral("%1/60/1/1").arg(t),
                                QStringLiteral("%1/61/0/1").arg(t + 2)};
    QCOMPARE(stored, expected);
    // The same buffer once more, and a smaller one: nothing is added or removed.
    QCOMPARE(dao.mergeDay(day, vehicles, MeasureDao::Scope::SinceErase), 0);
    dao.setRecords(buffer({t}, 50), 0);
    dao.setRecords(MeasureBuffer(), 1);
    QCOMPARE(dao.mergeDay(day, vehicles, MeasureDao::Scope::Whole), 0);
    QCOMPARE(dao.count(), 5);
    QCOMPARE(dao.mergeDay(QDate(), vehicles, MeasureDao::Scope::Whole), -1);
}

void TestMeasureDao::mergeSlotCounts_data()
{
    QTest::addColumn<int>("inBefore");
    QTest::addColumn<int>("outBefore");
    QTest::addColumn<int>("inNow");
    QTest::addColumn<int>("outNow");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("inAfter");
    QTest::addColumn<int>("speedAfter");
    // The slot the sign counts otherwise is stored as the sign now holds it: its count, its
    // split and its mean speed.
    QTest::newRow("slot grew") << 2 << 2 << 4 << 3 << 7 << 4 << 53;
    QTest::newRow("split moved") << 5 << 5 << 4 << 7 << 11 << 4 << 53;
    QTest::newRow("same count, other mean") << 3 << 1 << 3 << 1 << 4 << 3 << 53;
    // Fewer on the sign: the stored vehicles stay as they are.
    QTest::newRow("fewer on the sign") << 3 << 1 << 1 << 1 << 0 << 3 << 50;
}

// A condensed slot read while it filled: its speed is a mean that changes, its count only
// grows.
void TestMeasureDao::mergeSlotCounts()
{
    QFETCH(int, inBefore);
    QFETCH(int, outBefore);
    QFETCH(int, inNow);
    QFETCH(int, outNow);
    QFETCH(int, added);
    QFETCH(int, inAfter);
    QFETCH(int, speedAfter);
    const QDate day(2021, 6, 15);
    const quint32 slot = at(day, QTime(18, 30));
    auto slotBuffer = [slot](int count, quint8 speed) {
        MeasureBuffer result;
        for (int i = 0; i < count; ++i)
            result.append(slot, speed, 1);
        return result;
    };
    MeasureDao &dao = m_layer->measureDao;
    dao.setRecords(slotBuffer(inBefore, 50), 0);
    dao.setRecords(slotBuffer(outBefore, 50), 1);
    QCOMPARE(dao.mergeDay(day, MeasureDao::Match::SlotCounts, MeasureDao::Scope::SinceErase), inBefore + outBefore);
    dao.setRecords(slotBuffer(inNow, 53), 0);
    dao.setRecords(slotBuffer(outNow, 53), 1);
    QCOMPARE(dao.mergeDay(day, MeasureDao::Match::SlotCounts, MeasureDao::Scope::SinceErase), added);
    QCOMPARE(dao.count(), std::max(inBefore + outBefore, inNow + outNow));
    QCOMPARE(rows(QStringLiteral("WHERE meas_direction = 0")).size(), inAfter);
    QCOMPARE(rows(QStringLiteral("WHERE meas_speed <> %1").arg(speedAfter)).size(), 0);
    QCOMPARE(dao.mergeDay(day, MeasureDao::Match::SlotCounts, MeasureDao::Scope::SinceErase), 0);
}

// The day the clocks go forward, the last hour of its buffer lies in the next calendar day:
// storing the next day's buffer neither removes those rows nor takes them for its own.
void TestMeasureDao::mergeLeavesOtherDaysRows()
{
    const QDate change(2021, 3, 28);
    const QDate next = change.addDays(1);
    const quint32 nextMidnight = at(next, QTime(0, 0));
    for (const auto match : {MeasureDao::Match::Vehicles, MeasureDao::Match::SlotCounts}) {
        QVERIFY(RawStatsFile(m_file).exec(QStringLiteral("DELETE FROM measure")));
        MeasureDao &dao = m_layer->measureDao;
        dao.setRecords(buffer({nextMidnight + 600, nextMidnight + 900}), 0);
        dao.setRecords(MeasureBuffer(), 1);
        QCOMPARE(dao.mergeDay(change, match, MeasureDao::Scope::SinceErase), 2);
        dao.setRecords(buffer({nextMidnight + 600, nextMidnight + 1200}), 0);
        QCOMPARE(dao.mergeDay(next, match, MeasureDao::Scope::SinceErase), 2);
        QCOMPARE(dao.mergeDay(next, match, MeasureDao::Scope::Whole), 0);
        QCOMPARE(dao.count(), 4);
    }
}

// After the program erased the sign, the sign's day holds only what came since: compared
// with what was stored since then, the earlier rows stay. A file captured before the erase
// holds what the running slot had then, and is compared with the rows stored before it.
void TestMeasureDao::mergeAfterErase()
{
    const QDate day(2021, 6, 15);
    const quint32 slot = at(day, QTime(18, 30));
    const QDateTime erasedAt(day, QTime(18, 40));
    MeasureDao &dao = m_layer->measureDao;
    const auto bySlot = MeasureDao::Match::SlotCounts;
    dao.setRecords(buffer({slot, slot}, 50), 0);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::SinceErase), 2);
    VyrClock::setFixedNow(erasedAt);
    QVERIFY(dao.markSignErased());
    VyrClock::setFixedNow(QDateTime());
    dao.setRecords(buffer({slot, slot, slot}, 55), 0);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::SinceErase), 3);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::SinceErase), 0);
    // The slot held 2 + 2 before the erase and 3 after it: the day holds seven.
    dao.setRecords(buffer({slot, slot, slot, slot}, 52), 0);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::AtCapture, erasedAt.addSecs(-60)), 2);
    QCOMPARE(dao.count(), 7);
    // The same file again adds nothing, nor does it hide what the sign holds now.
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::AtCapture, erasedAt.addSecs(-60)), 0);
    // Grown since, at another mean: the three rows of this period give way to the four.
    dao.setRecords(buffer({slot, slot, slot, slot}, 56), 0);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::SinceErase), 4);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::AtCapture, erasedAt.addSecs(60)), 0);
    // A file of unknown capture time is compared with every row of the day.
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::Whole), 0);
    QCOMPARE(dao.count(), 8);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::AtCapture), -1);
    QCOMPARE(RawStatsFile(m_file).column(QStringLiteral("SELECT se_last_measure FROM sign_erase")), QStringList{"2"});
}

void TestMeasureDao::mergeByCaptureTime_data()
{
    QTest::addColumn<QTime>("capture");
    QTest::addColumn<int>("added");
    // Erases at 12:00 and 16:00, after two and then five vehicles of the slot; the file
    // holds six.
    QTest::newRow("before both erases") << QTime(11, 0) << 4;
    QTest::newRow("in the second of the first erase") << QTime(12, 0) << 4;
    QTest::newRow("between the erases") << QTime(12, 0, 1) << 1;
    QTest::newRow("after both erases") << QTime(17, 0) << 6;
}

// Each erase opens a period of the sign's recording: a file is compared with the rows of
// the period its capture time falls in, and what it adds stays in that period.
void TestMeasureDao::mergeByCaptureTime()
{
    QFETCH(QTime, capture);
    QFETCH(int, added);
    const QDate day(2021, 6, 14);
    const quint32 slot = at(day, QTime(8, 0));
    MeasureDao &dao = m_layer->measureDao;
    const auto bySlot = MeasureDao::Match::SlotCounts;
    const QList<quint32> six {slot, slot, slot, slot, slot, slot};
    dao.setRecords(buffer(six.mid(0, 2)), 0);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::SinceErase), 2);
    VyrClock::setFixedNow(QDateTime(day, QTime(12, 0)));
    QVERIFY(dao.markSignErased());
    dao.setRecords(buffer(six.mid(0, 5)), 0);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::SinceErase), 5);
    VyrClock::setFixedNow(QDateTime(day, QTime(16, 0)));
    QVERIFY(dao.markSignErased());
    VyrClock::setFixedNow(QDateTime());
    dao.setRecords(buffer(six), 0);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::AtCapture, QDateTime(day, capture)), added);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::AtCapture, QDateTime(day, capture)), 0);
    QCOMPARE(dao.count(), 7 + added);
}

void TestMeasureDao::mergeInAnyPeriod_data()
{
    QTest::addColumn<int>("slotVehicles"); // of the 08:00 slot, stored twice before an erase, five times after
    QTest::addColumn<int>("otherSlotVehicles"); // of the 09:00 slot, never stored
    QTest::addColumn<int>("added");
    QTest::newRow("as the sign held before both erases") << 2 << 0 << 0;
    QTest::newRow("as it held between them") << 5 << 0 << 0;
    QTest::newRow("one more than between them") << 6 << 0 << 1;
    QTest::newRow("a slot stored in no period") << 0 << 3 << 3;
}

// A file whose name hides when it was read is compared with the period holding the most of
// it: what the sign held in any period is not stored again, and what no period holds goes
// to the running one, where the sign's next read finds it.
void TestMeasureDao::mergeInAnyPeriod()
{
    QFETCH(int, slotVehicles);
    QFETCH(int, otherSlotVehicles);
    QFETCH(int, added);
    const QDate day(2021, 6, 14);
    const quint32 slot = at(day, QTime(8, 0));
    const quint32 other = at(day, QTime(9, 0));
    MeasureDao &dao = m_layer->measureDao;
    const auto bySlot = MeasureDao::Match::SlotCounts;
    dao.setRecords(buffer({slot, slot}), 0);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::SinceErase), 2);
    VyrClock::setFixedNow(QDateTime(day, QTime(12, 0)));
    QVERIFY(dao.markSignErased());
    dao.setRecords(buffer({slot, slot, slot, slot, slot}), 0);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::SinceErase), 5);
    VyrClock::setFixedNow(QDateTime(day, QTime(16, 0)));
    QVERIFY(dao.markSignErased());
    VyrClock::setFixedNow(QDateTime());
    QList<quint32> file;
    for (int i = 0; i < slotVehicles; ++i)
        file << slot;
    for (int i = 0; i < otherSlotVehicles; ++i)
        file << other;
    dao.setRecords(buffer(file), 0);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::AnyPeriod), added);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::AnyPeriod), 0);
    QCOMPARE(dao.count(), 7 + added);
    // The sign read since its last erase holds what no period held: stored once.
    dao.setRecords(buffer(QList<quint32>(file.cbegin() + slotVehicles, file.cend())), 0);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::SinceErase), 0);
}

// Ranges stored before their period was kept have the period their rows fall in; the
// table gets its period column, and later ranges keep theirs.
void TestMeasureDao::rangesOfAnEarlierVersion()
{
    const QDate day(2021, 6, 14);
    const quint32 slot = at(day, QTime(8, 0));
    {
        RawStatsFile raw(m_file);
        QVERIFY(raw.exec(QStringLiteral("CREATE TABLE measure_batch (`mb_id` INTEGER PRIMARY KEY AUTOINCREMENT, "
                                        "`mb_day` DATE NOT NULL, `mb_first` INTEGER NOT NULL, `mb_last` INTEGER NOT "
                                        "NULL)")));
        QVERIFY(raw.exec(SignEraseDao::createStatement()));
        for (int i = 0; i < 5; ++i)
            QVERIFY(raw.exec(QStringLiteral("INSERT INTO measure (meas_date, meas_speed, meas_direction) "
                                            "VALUES (%1, 50, 0)")
                                 .arg(slot)));
        // Two vehicles, the erase at 12:00, three more.
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO measure_batch (mb_day, mb_first, mb_last) VALUES "
                                        "('2021-06-14', 1, 2), ('2021-06-14', 3, 5)")));
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO sign_erase (se_date, se_last_measure) VALUES "
                                        "('2021-06-14 12:00:00', 2)")));
    }
    MeasureDao &dao = m_layer->measureDao;
    const auto bySlot = MeasureDao::Match::SlotCounts;
    dao.setRecords(buffer({slot, slot, slot, slot}), 0);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::SinceErase), 1);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::AtCapture, QDateTime(day, QTime(11, 0))), 2);
    QCOMPARE(RawStatsFile(m_file).column(QStringLiteral("SELECT IFNULL(mb_erase, '-') FROM measure_batch ORDER BY "
                                                        "mb_id")),
             (QStringList{"-", "-", "1", "0"}));
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::AtCapture, QDateTime(day, QTime(11, 0))), 0);
    QCOMPARE(dao.mergeDay(day, bySlot, MeasureDao::Scope::SinceErase), 0);
    QCOMPARE(dao.count(), 8);
}

// Rows stored before the days' rows were recorded count as rows of their local day.
void TestMeasureDao::mergeOlderRows()
{
    const QDate day(2021, 6, 15);
    MeasureDao &dao = m_layer->measureDao;
    dao.registerUnits(1);
    dao.setRecords(buffer({at(day, QTime(8, 0)), at(day, QTime(9, 0))}), 0);
    QCOMPARE(dao.store(), 2);
    dao.setRecords(buffer({at(day, QTime(8, 0)), at(day, QTime(9, 0)), at(day, QTime(10, 0))}), 0);
    QCOMPARE(dao.mergeDay(day, MeasureDao::Match::Vehicles, MeasureDao::Scope::SinceErase), 1);
    QCOMPARE(dao.mergeDay(day.addDays(1), MeasureDao::Match::Vehicles, MeasureDao::Scope::SinceErase), 3);
    QCOMPARE(dao.mergeDay(day, MeasureDao::Match::Vehicles, MeasureDao::Scope::SinceErase), 0);
    QCOMPARE(dao.count(), 7);
}

void TestMeasureDao::springDayOfTheEarlierProgram_data()
{
    // Rows of measure as the earlier program left them, in the order it stored them: "C"
    // the change day, "N" the next day, a time and a direction; "-N" its erase of the next
    // day's local rows before storing that day again. The buffer read is the next day's,
    // or the change day's (whose last hour lies at 00:xx of the next day).
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<int>("added");
    const QStringList changeDay {"C 10:00 0", "C 10:00 0", "N 00:30 0", "N 00:30 0", "C 10:00 1", "N 00:30 1"};
    const QStringList nextDay {"N 00:30 0", "N 08:00 0", "N 08:00 0"};
    // The next day stored first, the change day after it: both of their 00:30 rows stay.
    QTest::newRow("next day read again") << nextDay + changeDay << "N"
                                         << QStringList{"N 00:30 0", "N 00:30 0", "N 00:30 0", "N 08:00 0",
                                                        "N 08:00 0"}
                                         << 2;
    QTest::newRow("change day read again") << nextDay + changeDay << "C" << changeDay << 0;
    // The next day stored after the change day had erased the change day's last hour.
    QTest::newRow("last hour erased since")
        << changeDay + QStringList{"-N"} + nextDay << "N"
        << QStringList{"N 00:30 0", "N 00:30 0", "N 00:30 0", "N 08:00 0", "N 08:00 0"} << 2;
    // A sign of one direction, nothing in the change day's last hour: the next day's rows
    // follow the change day's at once.
    QTest::newRow("one direction, quiet last hour")
        << QStringList{"C 10:00 0", "C 10:00 0"} + nextDay << "N"
        << QStringList{"N 00:30 0", "N 00:30 0", "N 08:00 0", "N 08:00 0"} << 1;
    QTest::newRow("no row of the change day") << nextDay << "N"
                                        << QStringList{"N 00:30 0", "N 00:30 0", "N 08:00 0", "N 08:00 0"} << 1;
}

// The earlier program stored a spring day's last hour at 00:xx of the next day: a condensed
// re-read of either day counts those rows as the change day's, and no more of them.
void TestMeasureDao::springDayOfTheEarlierProgram()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, day);
    QFETCH(QStringList, read);
    QFETCH(int, added);
    const QDate change(2021, 3, 28);
    const QDate next = change.addDays(1);
    auto timeOf = [&](const QString &row) {
        return at(row.startsWith(QLatin1Char('C')) ? change : next,
                  QTime::fromString(row.section(QLatin1Char(' '), 1, 1), QStringLiteral("hh:mm")));
    };
    {
        RawStatsFile raw(m_file);
        for (const QString &row : stored) {
            if (row == QLatin1String("-N")) {
                QVERIFY(raw.exec(QStringLiteral("DELETE FROM measure WHERE meas_date BETWEEN %1 AND %2")
                                     .arg(at(next, QTime(0, 0)))
                                     .arg(at(next, QTime(23, 59, 59)))));
                continue;
            }
            QVERIFY(raw.exec(QStringLiteral("INSERT INTO measure (meas_date, meas_speed, meas_direction) VALUES "
                                            "(%1, 50, %2)")
                                 .arg(timeOf(row))
                                 .arg(row.section(QLatin1Char(' '), 2, 2))));
        }
    }
    const int before = m_layer->measureDao.count();
    MeasureBuffer in;
    MeasureBuffer out;
    for (const QString &row : read)
        (row.endsWith(QLatin1String(" 1")) ? out : in).append(timeOf(row), 52, 1);
    MeasureDao &dao = m_layer->measureDao;
    dao.setRecords(in, 0);
    dao.setRecords(out, 1);
    const QDate merged = day == QLatin1String("C") ? change : next;
    QCOMPARE(dao.mergeDay(merged, MeasureDao::Match::SlotCounts, MeasureDao::Scope::SinceErase), added);
    QCOMPARE(dao.mergeDay(merged, MeasureDao::Match::SlotCounts, MeasureDao::Scope::SinceErase), 0);
    QCOMPARE(dao.count(), before + added);
}

void TestMeasureDao::mergeFailureChangesNothing()
{
    const QDate day(2021, 6, 15);
    MeasureDao &dao = m_layer->measureDao;
    dao.setRecords(buffer({at(day, QTime(8, 0))}, 61), 0);
    QCOMPARE(dao.mergeDay(day, MeasureDao::Match::Vehicles, MeasureDao::Scope::SinceErase), 1);
    const QStringList before = rows();
    {
        RawStatsFile raw(m_file);
        QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON measure WHEN NEW.meas_speed = 222 "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    dao.setRecords(buffer({at(day, QTime(9, 0))}, 62), 0);
    dao.setRecords(buffer({at(day, QTime(11, 0))}, 222), 1);
    MessageCapture capture;
    QCOMPARE(dao.mergeDay(day, MeasureDao::Match::Vehicles, MeasureDao::Scope::SinceErase), -1);
    QCOMPARE(dao.lastInserted(), 0);
    QCOMPARE(rows(), before);
    QCOMPARE(RawStatsFile(m_file).column(QStringLiteral("SELECT COUNT(*) FROM measure_batch")), QStringList{"1"});
    QVERIFY(capture.contains(QStringLiteral("Reverting to previous state.")));
}

void TestMeasureDao::eraseDay_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("hours");
    QTest::newRow("ordinary day") << QDate(2021, 6, 15) << 24;
    QTest::newRow("clocks go forward") << QDate(2021, 3, 28) << 23;
    QTest::newRow("clocks go back") << QDate(2021, 10, 31) << 25;
}

void TestMeasureDao::eraseDay()
{
    QFETCH(QDate, day);
    QFETCH(int, hours);
    MeasureDao &dao = m_layer->measureDao;
    dao.registerUnits(1);
    const quint32 start = at(day, QTime(0, 0));
    const quint32 end = at(day, QTime(23, 59, 59));
    QCOMPARE(int(end - start + 1), hours * 3600);
    MeasureBuffer in = buffer({start - 1, start, start + 3600, end, end + 1}, 50, 0);
    MeasureBuffer out = buffer({start + 7200, end - 60}, 51, 1);
    dao.setRecords(in, 0);
    dao.setRecords(out, 1);
    QCOMPARE(dao.store(), 7);
    MessageCapture capture;
    dao.eraseDay(QDateTime(day, QTime(12, 0)));
    QVERIFY(capture.contains(QStringLiteral("Erasing measure for \"%1 23:59:59\" [Ok]").arg(day.toString(Qt::ISODate))));
    QCOMPARE(rows(), (QStringList {"0/0/1/0", QStringLiteral("%1/50/0/0").arg(start - 1),
                                   QStringLiteral("%1/50/0/0").arg(end + 1)}));
}

void TestMeasureDao::eraseInvalidDay()
{
    MeasureDao &dao = m_layer->measureDao;
    dao.setRecords(buffer({5}), 0);
    QCOMPARE(dao.store(), 1);
    MessageCapture capture;
    dao.eraseDay(QDateTime());
    QCOMPARE(capture.lines().size(), 1);
    QVERIFY(capture.contains(QStringLiteral("Invalid date - cannot erase measure [Ok]")));
    QCOMPARE(dao.count(), 1);
}

void TestMeasureDao::registerUnits()
{
    MeasureDao &dao = m_layer->measureDao;
    QCOMPARE(dao.count(), 0);
    QVERIFY(dao.isEmpty());
    dao.registerUnits(1);
    QVERIFY(!dao.isEmpty());
    QCOMPARE(dao.getUnits(), quint16(1));
    QCOMPARE(rows(), QStringList {"0/0/1/0"});
    dao.registerUnits(2);
    QCOMPARE(dao.count(), 2);
    QVERIFY(!dao.isEmpty());
}

void TestMeasureDao::directions()
{
    MeasureDao &dao = m_layer->measureDao;
    const MeasureBuffer some = buffer({300, 100});
    QVERIFY(!dao.setRecords(some, 2));
    QCOMPARE(dao.getRecords(0).size(), 0);
    QVERIFY(dao.setRecords(some, 0));
    QCOMPARE(dao.getFirstTime(0), QDateTime::fromSecsSinceEpoch(300)); // the first in order, not the smallest
    QCOMPARE(dao.getRecords(0).getLatestTime(), 300);
    QVERIFY(!dao.getFirstTime(2).isValid());
    QVERIFY(dao.setRecords(MeasureBuffer(), 0));
    QVERIFY(!dao.getFirstTime(0).isValid());
    MessageCapture capture;
    QCOMPARE(dao.getRecords(2).size(), 0);
    QVERIFY(capture.contains(QStringLiteral("Incorrect direction")));
}

void TestMeasureDao::textDates()
{
    MeasureDao &dao = m_layer->measureDao;
    const quint32 time = at(QDate(2021, 6, 15), QTime(14, 5, 9));
    dao.setTextDates(true);
    QVERIFY(dao.isTextDates());
    dao.setRecords(buffer({time}), 0);
    QCOMPARE(dao.store(), 1);
    dao.setTextDates(false);
    QCOMPARE(dao.store(), 1);
    QCOMPARE(rows(), (QStringList {"2021-06-15 14:05:09/50/0/1", QStringLiteral("%1/50/0/1").arg(time)}));
    // Both forms read back as the same vehicle.
    QVERIFY(dao.loadDays({}));
    const MeasureBuffer loaded = dao.getRecords(0);
    QCOMPARE(loaded.size(), 2);
    for (const MeasureRecord &record : loaded.records())
        QCOMPARE(record.time, time);
}

void TestMeasureDao::loadAndListDays()
{
    MeasureDao &dao = m_layer->measureDao;
    // Noon UTC keeps each vehicle on the same day in UTC and in local time.
    const quint32 d1 = quint32(QDateTime(QDate(2021, 6, 15), QTime(12, 0), Qt::UTC).toSecsSinceEpoch());
    const quint32 d2 = d1 + 86400;
    const quint32 d3 = d2 + 86400;
    dao.setRecords(buffer({d1, d2, d3}, 50, 0), 0);
    dao.setRecords(buffer({d2 + 10}, 55, 1), 1);
    QCOMPARE(dao.store(), 4);
    MessageCapture capture;
    QVERIFY(dao.loadDays({QDate(2021, 6, 15), QDate(), QDate(2021, 6, 16)}));
    QVERIFY(capture.contains(QStringLiteral(
        "SELECT * FROM measure WHERE DATE(meas_date, 'unixepoch') IN ('2021-06-15','2021-06-16');")));
    QCOMPARE(dao.getRecords(0).size(), 2);
    QCOMPARE(dao.getRecords(1).size(), 1);
    QCOMPARE(dao.listDays(), (QList<QDate> {QDate(2021, 6, 15), QDate(2021, 6, 16), QDate(2021, 6, 17)}));
}

void TestMeasureDao::isoToSeconds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("seconds");
    const qint64 local = QDateTime(QDate(2021, 6, 15), QTime(1, 2, 3)).toSecsSinceEpoch();
    QTest::newRow("T form") << "2021-06-15T01:02:03" << local;
    QTest::newRow("blank form") << "2021-06-15 01:02:03" << local;
    QTest::newRow("no date") << "0000-00-00 00:00:00" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
    QTest::newRow("before the epoch") << "1960-01-01 00:00:00" << qint64(4294967295LL);
}

void TestMeasureDao::isoToSeconds()
{
    QFETCH(QString, text);
    QFETCH(qint64, seconds);
    QCOMPARE(MeasureDao::iso8601ToSeconds(text), seconds);
}

void TestMeasureDao::transactionStatements()
{
    MeasureDao &dao = m_layer->measureDao;
    QVERIFY(dao.setSynchronous(true));
    QVERIFY(dao.transaction(true));
    dao.registerUnits(1);
    QVERIFY(dao.transaction(false));
    QVERIFY(!dao.transaction(false)); // no transaction is open any more
    QCOMPARE(dao.count(), 1);
}

void TestMeasureDao::otherDriverOnlyWarns()
{
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("other_driver"));
        MeasureDao measures(&other, -1);
        CampaignDao campaigns(&other);
        CampaignDetailsDao details(&other);
        MessageCapture capture;
        measures.createTable();
        campaigns.createTable();
        details.createTable();
        for (const char *table : {"measure", "campaign", "campaign_details"})
            QVERIFY(capture.contains(QStringLiteral("Mysql driver for %1 table not implemented - [Skipped]").arg(table)));
        QVERIFY(!capture.contains(QStringLiteral("table created")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other_driver"));
}

VYR_TEST_CORE_MAIN(TestMeasureDao)
#include "tst_measuredao.moc"
