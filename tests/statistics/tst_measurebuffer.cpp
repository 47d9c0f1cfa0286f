/*
 * Checks how a buffer of measured records keeps, returns and exports its contents, and how an
 * aggregator condenses such records into counts per time slot. Records go in through append() and
 * come back through the take and get calls, a CSV file or, after aggregate(), the list of
 * aggregates. Each test builds its own objects, so the order of the tests matters little. The key
 * is the exception: it is read through the class, not an object, so a test must call aggregate()
 * before it looks at the key.
 */
#include "statistics/model/measurebuffer.h"

#include "testmain.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

// Qt Test runs the private slots by itself; aggregateNothing_data() is not run as a test but
// supplies the rows for aggregateNothing().
class TestMeasureBuffer : public QObject
{
    Q_OBJECT

private slots:
    void appendAndClear();
    void negativeTimesKeepLatestZero();
    void takeFromEmpty();
    void copiesAreIndependent();
    void exportCsv();
    void exportCsvMissingDirectory();
    void exportCsvFailedWriteKeepsOldFile();
    void aggregate();
    void aggregateAppendsAfterExisting();
    void aggregateNothing_data();
    void aggregateNothing();
    void aggregateOrder();
    void decodeKey();
};

void TestMeasureBuffer::appendAndClear()
{
    MeasureBuffer buffer(7);
    QCOMPARE(buffer.size(), 0);
    QCOMPARE(buffer.getLatestTime(), 0);
    buffer.append(100, 50, 1);
    // Out of time order on purpose: records stay in the order they were appended, so taking 200
    // from the back and 100 from the front leaves this one.
    buffer.append(50, 60, 0);
    buffer.append(200, 70, 1);
    QCOMPARE(buffer.getLatestTime(), 200);
    const std::deque<MeasureRecord> records = buffer.getRecords();
    QCOMPARE(int(records.size()), 3);
    QCOMPARE(records[0].time, 100u);
    QCOMPARE(records[1].time, 50u);
    QCOMPARE(records[2].time, 200u);
    QCOMPARE(buffer.takeLast().time, 200u);
    QCOMPARE(buffer.takeFirst().time, 100u);
    QCOMPARE(buffer.size(), 1);
    buffer.clear();
    QCOMPARE(buffer.size(), 0);
    QCOMPARE(buffer.getLatestTime(), 0);
    QCOMPARE(buffer.getId(), 7);
}

// Seen as signed 32-bit numbers, 2147483648 is -2147483648 and 4000000000 is -294967296. Neither
// exceeds the initial latest time of 0, yet both records are stored.
void TestMeasureBuffer::negativeTimesKeepLatestZero()
{
    MeasureBuffer buffer;
    buffer.append(2147483648u, 1, 1);
    buffer.append(4000000000u, 1, 1);
    QCOMPARE(buffer.getLatestTime(), 0);
    QCOMPARE(buffer.size(), 2);
}

// Taking from an empty buffer is allowed at either end: it yields a zeroed record and leaves the
// size at 0.
void TestMeasureBuffer::takeFromEmpty()
{
    MeasureBuffer buffer;
    const MeasureRecord first = buffer.takeFirst();
    const MeasureRecord last = buffer.takeLast();
    QCOMPARE(int(first.category) + int(first.speed) + int(first.time), 0);
    QCOMPARE(int(last.category) + int(last.speed) + int(last.time), 0);
    QCOMPARE(buffer.size(), 0);
}

void TestMeasureBuffer::copiesAreIndependent()
{
    MeasureBuffer buffer;
    buffer.append(10, 20, 1);
    MeasureBuffer copy = buffer;
    copy.append(30, 40, 0);
    std::deque<MeasureRecord> replaced(1, MeasureRecord {0, 99, 5});
    buffer.setRecords(replaced);
    QCOMPARE(buffer.size(), 1);
    QCOMPARE(int(buffer.getRecords().front().speed), 99);
    QCOMPARE(buffer.getLatestTime(), 10); // setRecords leaves the latest time
    QCOMPARE(copy.size(), 2);
}

void TestMeasureBuffer::exportCsv()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    MeasureBuffer buffer;
    // The time is built as local time and expected back as local time, so the text holds in
    // whichever time zone the test runs. The date is written day first.
    buffer.append(quint32(QDateTime(QDate(2021, 3, 1), QTime(14, 5, 9)).toSecsSinceEpoch()), 87, 1);
    QVERIFY(buffer.exportCsv(QFile::encodeName(path)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("timestamp;speed;cat\n14:05:09 01/03/2021;87;1\n"));

    // An existing file is replaced.
    MeasureBuffer empty;
    QVERIFY(empty.exportCsv(QFile::encodeName(path)));
    // QFile refuses to open a file that is already open, so it is closed before the new content is
    // read.
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("timestamp;speed;cat\n"));
}

// The export reports failure and does not create the missing directory.
void TestMeasureBuffer::exportCsvMissingDirectory()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/out.csv"));
    MeasureBuffer buffer;
    buffer.append(1, 2, 1);
    QVERIFY(!buffer.exportCsv(QFile::encodeName(path)));
    QVERIFY(!QFile::exists(path));
}

void TestMeasureBuffer::exportCsvFailedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the previous export\n");
    old.close();
    MeasureBuffer buffer;
    // At 25 bytes a line, 5000 records need about 125,000 bytes, far more than the 4096 allowed
    // below.
    for (int i = 0; i < 5000; ++i)
        buffer.append(quint32(1600000000 + i), 50, 1);
    // Files of this process may grow to 4 KiB only (a full disk, as root would see it too).
    rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process; when it is ignored, the write beyond the limit fails
    // with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 4096;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is checked only after the limit and the handler are restored: a failing QVERIFY
    // returns at once and would leave both in place for the following tests.
    const bool exported = buffer.exportCsv(QFile::encodeName(path));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    QVERIFY(!exported);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the previous export\n"));
    // A partial file left beside the old one would show up in this list.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"out.csv"});
}

// With a period of 300, the times 0, 10 and 20 share slot 0, and 1000 falls into slot 900. Within
// a slot, records of equal category and speed are counted together; the empty slots 300 and 600
// each get one record of count 0. The source records are used up.
void TestMeasureBuffer::aggregate()
{
    MeasureAggregator aggregator;
    aggregator.append(0, 50, 1);
    aggregator.append(10, 50, 1);
    aggregator.append(20, 60, 1);
    aggregator.append(1000, 50, 0);
    aggregator.aggregate(300);
    QCOMPARE(aggregator.size(), 0);
    const std::deque<AggregateRecord> aggregates = aggregator.getAggregates();
    // (count, category, speed, time)
    const QList<QList<int>> expected {{2, 1, 50, 0}, {1, 1, 60, 0}, {0, 0, 0, 300}, {0, 0, 0, 600}, {1, 0, 50, 900}};
    QCOMPARE(int(aggregates.size()), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const AggregateRecord &a = aggregates[size_t(i)];
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<int> {a.count, a.category, a.speed, a.time}), expected[i]);
    }
    // The key matches the last aggregate in hexadecimal: time 900 is 384, speed 50 is 32, category
    // 0 is 00.
    QCOMPARE(MeasureAggregator::key(), QStringLiteral("00000384" "32" "00"));
}

// Gaps are filled from the last aggregate already present, not just between new records: 950 falls
// into slot 900, so 300 and 600 are added after the existing slot 0.
void TestMeasureBuffer::aggregateAppendsAfterExisting()
{
    MeasureAggregator aggregator;
    aggregator.appendAggregate(0, 40, 1, 3);
    aggregator.append(950, 70, 1);
    aggregator.aggregate(300);
    const std::deque<AggregateRecord> aggregates = aggregator.getAggregates();
    QCOMPARE(int(aggregates.size()), 4); // 0, gaps at 300 and 600, then 900
    QCOMPARE(aggregates[1].time, 300);
    QCOMPARE(aggregates[1].count, 0);
    QCOMPARE(aggregates[3].time, 900);
    QCOMPARE(aggregator.takeLastAggregate().speed, quint8(70));
    QCOMPARE(aggregator.takeFirstAggregate().count, 3);
    aggregator.clear();
    QCOMPARE(aggregator.aggregateCount(), 0);
    QCOMPARE(aggregator.takeFirstAggregate().count, 0);
}

void TestMeasureBuffer::aggregateNothing_data()
{
    QTest::addColumn<int>("period");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -300;
}

// A period of zero or less must leave everything as it was: both records stay and no aggregate
// appears.
void TestMeasureBuffer::aggregateNothing()
{
    QFETCH(int, period);
    MeasureAggregator aggregator;
    aggregator.append(0, 50, 1);
    aggregator.append(900, 50, 1);
    aggregator.aggregate(period);
    QCOMPARE(aggregator.size(), 2);
    QCOMPARE(aggregator.aggregateCount(), 0);
}

// Equality ignores the count, as 5 and 9 show. Order goes by time first, then speed before
// category: a precedes c with 50 against 60 although its category is higher, and the earlier slot
// comes first despite its speed of 90.
void TestMeasureBuffer::aggregateOrder()
{
    AggregateRecord a {5, 1, 50, 300};
    AggregateRecord b {9, 1, 50, 300};
    AggregateRecord c {1, 0, 60, 300};
    QVERIFY(a == b);
    QVERIFY(!(a == c));
    QVERIFY(a < c);
    QVERIFY(!(c < a));
    AggregateRecord earlier {1, 0, 90, 0};
    QVERIFY(earlier < a);
}

void TestMeasureBuffer::decodeKey()
{
    MeasureAggregator aggregator;
    // Four different bytes in the time reveal swapped or lost digits, and a speed above 127
    // reveals a signed conversion. A period of 1 leaves the time unrounded.
    aggregator.append(0x12345678u, 0xAB, 0x01);
    aggregator.aggregate(1);
    const MeasureRecord decoded = MeasureAggregator::decodeKey();
    QCOMPARE(decoded.time, 0x12345678u);
    QCOMPARE(int(decoded.speed), 0xAB);
    QCOMPARE(int(decoded.category), 1);
}

// The class with Q_OBJECT is declared in this .cpp, so the generated .moc has to be included after
// it.
VYR_TEST_CORE_MAIN(TestMeasureBuffer)
#include "tst_measurebuffer.moc"
