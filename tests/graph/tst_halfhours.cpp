// The half hours the figures are counted in, and the rounding of a period's bounds.
#include "halfhours.h"
#include "testmain.h"

using namespace vyrgraph;

namespace {

// The text names no zone, so the result is in local time. Text that does not fit the format,
// milliseconds included, gives an invalid value, which periodBounds() checks for.
QDateTime local(const QString &text)
{
    return QDateTime::fromString(text, "yyyy-MM-dd hh:mm:ss.zzz");
}

} // namespace

// Half hours are handled in two forms here: startOf() and holdsSomeOf() take seconds since the
// epoch, while the period bounds are local QDateTime values.
class TestHalfHours : public QObject
{
    Q_OBJECT

private slots:
    void startOf_data();
    void startOf();
    void holdsSomeOf_data();
    void holdsSomeOf();
    void periodBounds_data();
    void periodBounds();
};

void TestHalfHours::startOf_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<qint64>("start");
    // A multiple of 1800, namely 896996 times, so it is itself the start of a half hour.
    const qint64 half = 1614592800; // 2021-03-01 10:00:00 UTC
    QTest::newRow("its start") << half << half;
    QTest::newRow("its last second") << half + 1799 << half;
    QTest::newRow("the next one") << half + 1800 << half + 1800;
    QTest::newRow("the epoch") << qint64(0) << qint64(0);
    // Rounding must go down, not towards zero. In C++ -1 / 1800 is 0, which would put this second
    // in the half hour after the epoch instead of the one starting at -1800.
    QTest::newRow("a second before the epoch") << qint64(-1) << qint64(-1800);
    QTest::newRow("a half hour before the epoch") << qint64(-1800) << qint64(-1800);
}

void TestHalfHours::startOf()
{
    QFETCH(qint64, seconds);
    QFETCH(qint64, start);
    QCOMPARE(HalfHours::startOf(seconds), start);
}

void TestHalfHours::holdsSomeOf_data()
{
    // The half hour covers offsets 0 to 1799, and both ends of the period count as part of it.
    QTest::addColumn<qint64>("begin"); // seconds after the half hour's start
    QTest::addColumn<qint64>("end");
    QTest::addColumn<bool>("holds");
    QTest::newRow("begins on it") << qint64(0) << qint64(5000) << true;
    QTest::newRow("begins inside it") << qint64(737) << qint64(5000) << true;
    QTest::newRow("begins on its last second") << qint64(1799) << qint64(5000) << true;
    QTest::newRow("begins on the next one") << qint64(1800) << qint64(5000) << false;
    // The end is inclusive: a period from -3600 to 0 shares exactly one second with the half hour,
    // while an end at -1 shares none.
    QTest::newRow("ends on its start") << qint64(-3600) << qint64(0) << true;
    QTest::newRow("ends before it") << qint64(-3600) << qint64(-1) << false;
    // Equal begin and end still make a period of one second.
    QTest::newRow("one second inside it") << qint64(900) << qint64(900) << true;
    // Both offsets lie inside the half hour, but a reversed period is empty and so holds none of
    // it.
    QTest::newRow("begins after it ends") << qint64(1000) << qint64(900) << false;
}

void TestHalfHours::holdsSomeOf()
{
    QFETCH(qint64, begin);
    QFETCH(qint64, end);
    QFETCH(bool, holds);
    const qint64 start = 1614592800;
    // The offsets become epoch seconds here: for the row that begins inside, the period starts at
    // 1614592800 + 737.
    QCOMPARE(HalfHours::holdsSomeOf(start, start + begin, start + end), holds);
}

void TestHalfHours::periodBounds_data()
{
    QTest::addColumn<bool>("isStart");
    QTest::addColumn<QDateTime>("given");
    QTest::addColumn<QDateTime>("taken");
    const auto row = [](const char *name, bool isStart, const char *given, const char *taken) {
        QTest::newRow(name) << isStart << local(QString::fromLatin1(given)) << local(QString::fromLatin1(taken));
    };
    row("start 08:03", true, "2021-03-01 08:03:00.000", "2021-03-01 08:00:00.000");
    row("start 08:30", true, "2021-03-01 08:30:00.000", "2021-03-01 08:30:00.000");
    row("start 08:59", true, "2021-03-01 08:59:00.000", "2021-03-01 08:30:00.000");
    // The first measure's second, as an opening gives it.
    row("start 00:00:17", true, "2021-03-01 00:00:17.000", "2021-03-01 00:00:00.000");
    row("start 08:30:59", true, "2021-03-01 08:30:59.000", "2021-03-01 08:30:00.000");
    // The fraction of a second is dropped too, not only minutes and seconds.
    row("start 08:30:00.250", true, "2021-03-01 08:30:00.250", "2021-03-01 08:30:00.000");
    row("end 17:42", false, "2021-03-01 17:42:00.000", "2021-03-01 18:00:00.000");
    // A bound already on a half hour stays where it is, for an end as for a start.
    row("end 17:30", false, "2021-03-01 17:30:00.000", "2021-03-01 17:30:00.000");
    // One second past the half hour is enough to move the end up to 18:00.
    row("end 17:30:01", false, "2021-03-01 17:30:01.000", "2021-03-01 18:00:00.000");
    row("end 23:29:59", false, "2021-03-01 23:29:59.000", "2021-03-01 23:30:00.000");
    // No time of the same day is later: the end stays.
    row("end 23:45", false, "2021-03-01 23:45:00.000", "2021-03-01 23:45:00.000");
}

void TestHalfHours::periodBounds()
{
    QFETCH(bool, isStart);
    QFETCH(QDateTime, given);
    QFETCH(QDateTime, taken);
    // Two invalid dates could compare as equal, so a mistyped row must fail here first.
    QVERIFY(given.isValid() && taken.isValid());
    // A start is rounded down and an end up, so that the period grows to whole half hours.
    const QDateTime result = isStart ? HalfHours::periodStart(given) : HalfHours::periodEnd(given);
    QCOMPARE(result, taken);
    // The expected bounds have zero milliseconds, so this shows that no fraction is left over.
    QCOMPARE(result.time().msec(), taken.time().msec());
}

VYR_TEST_CORE_MAIN(TestHalfHours)
#include "tst_halfhours.moc"
