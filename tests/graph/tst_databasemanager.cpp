#include "databasemanager.h"
#include "graphfeedback.h"
#include "messagecapture.h"
#include "statsdbgenerator.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace vyrgraph;

namespace {

// Cancels as soon as the reader reports a value at or above the threshold.
class CancellingProgress : public CountingProgress
{
public:
    explicit CancellingProgress(int threshold) : m_threshold(threshold) {}
    void setValue(int value) override
    {
        CountingProgress::setValue(value);
        if (value >= m_threshold)
            m_cancelled = true;
    }
    bool wasCanceled() const override { return m_cancelled; }

private:
    int m_threshold;
    bool m_cancelled = false;
};

class RecordingFeedback : public GraphFeedback
{
public:
    void notify(NoticeLevel, const QString &title, const QString &text) override { notices << title + "|" + text; }
    QStringList notices;
};

QString dbPath(const QString &name)
{
    return QDir::tempPath() + "/" + name + ".db";
}

} // namespace

using Layout = StatsDbGenerator::Layout;
Q_DECLARE_METATYPE(StatsDbGenerator::Layout)

class TestDatabaseManager : public QObject
{
    Q_OBJECT

private slots:
    void directionColumn_data();
    void directionColumn();
    void indexCreatedOnce();
    void unitsMarker_data();
    void unitsMarker();
    void minimumSpeedAndPeriod();
    void cancelStopsWithinThousandRows();
    void missingFileRefused();
    void checkDatabaseCreatesMissingTables();
    void measureMapKeepsMultiMapOrder();
};

void TestDatabaseManager::directionColumn_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<bool>("direction");
    QTest::newRow("creator A, directions") << Layout::CreatorA << true;
    QTest::newRow("creator A, no direction") << Layout::CreatorA << false;
    QTest::newRow("creator B, directions") << Layout::CreatorB << true;
    QTest::newRow("creator B, no direction") << Layout::CreatorB << false;
}

void TestDatabaseManager::directionColumn()
{
    QFETCH(Layout, layout);
    QFETCH(bool, direction);
    const QString path = dbPath("direction");
    StatsDbGenerator gen(path);
    gen.setLayout(layout).setDirectionColumn(direction);
    gen.addMeasure(1000, 40, 1).addMeasure(1001, 50, 0).addMeasure(1002, 60, 1);
    QVERIFY2(gen.write(), qPrintable(gen.errorText()));

    DatabaseManager db;
    QVERIFY(db.open(path));
    QCOMPARE(db.columnExists("measure", "meas_direction"), direction);
    QCOMPARE(db.columnExists("measure", "DIRECTION"), direction);
    QVERIFY(!db.columnExists("nosuchtable", "meas_date"));
    MessageCapture capture;
    MeasureMap map;
    qint64 first = -1, last = -1;
    short units = -1;
    QCOMPARE(db.readMeasures(map, nullptr, &first, &last, &units, 0, 5000, 15), 3);
    QCOMPARE(first, qint64(1000));
    QCOMPARE(last, qint64(1002));
    QList<int> directions;
    for (const auto &entry : map)
        directions << entry.measure.direction;
    QCOMPARE(directions, direction ? QList<int>({1, 0, 1}) : QList<int>({0, 0, 0}));
    QVERIFY(capture.contains(direction ? "Bi-directionnal database detected"
                                       : "Mono-directionnal database detected - assuming 'ingoing' direction"));
    db.close();
}

void TestDatabaseManager::indexCreatedOnce()
{
    const QString path = dbPath("index");
    StatsDbGenerator gen(path);
    gen.addMeasure(100, 30);
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    QVERIFY(!db.indexExists("measure", "idx_date"));
    MeasureMap map;
    qint64 first, last;
    short units;
    {
        MessageCapture capture;
        db.readMeasures(map, nullptr, &first, &last, &units, 0, 1000, 15);
        QVERIFY(capture.contains("Adding index to measure ..."));
    }
    QVERIFY(db.indexExists("measure", "IDX_DATE"));
    QVERIFY(db.indexExists("measure", "idx"));
    MessageCapture capture;
    db.readMeasures(map, nullptr, &first, &last, &units, 0, 1000, 15);
    QVERIFY(!capture.contains("Adding index"));
    QCOMPARE(map.size(), 2); // the reader only adds
}

void TestDatabaseManager::unitsMarker_data()
{
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("units");
    QTest::newRow("none") << int(StatsDbGenerator::NoMarker) << 0;
    QTest::newRow("older km/h 0") << 0 << 0;
    QTest::newRow("km/h 1") << 1 << 0;
    QTest::newRow("mph 2") << 2 << 1;
    QTest::newRow("3") << 3 << 1;
}

void TestDatabaseManager::unitsMarker()
{
    QFETCH(int, marker);
    QFETCH(int, units);
    const QString path = dbPath("units");
    StatsDbGenerator gen(path);
    gen.setUnitsMarker(marker).addMeasure(100, 30);
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    QCOMPARE(int(db.checkUnits()), units);
    MeasureMap map;
    qint64 first, last;
    short read = -1;
    // The marker row is no vehicle, even with no minimum speed.
    QCOMPARE(db.readMeasures(map, nullptr, &first, &last, &read, 0, 1000, 0), 1);
    QCOMPARE(int(read), units);
}

void TestDatabaseManager::minimumSpeedAndPeriod()
{
    const QString path = dbPath("minimum");
    StatsDbGenerator gen(path);
    gen.addMeasure(99, 80).addMeasure(100, 15).addMeasure(150, 16).addMeasure(150, 17).addMeasure(200, 90)
        .addMeasure(201, 90);
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    MeasureMap map;
    qint64 first, last;
    short units;
    QCOMPARE(db.readMeasures(map, nullptr, &first, &last, &units, 100, 200, 15), 3);
    QCOMPARE(first, qint64(150));
    QCOMPARE(last, qint64(200));

    MeasureMap none;
    QCOMPARE(db.readMeasures(none, nullptr, &first, &last, &units, 300, 400, 15), 0);
    QCOMPARE(first, qint64(0));
    QCOMPARE(last, qint64(0));
}

void TestDatabaseManager::cancelStopsWithinThousandRows()
{
    const QString path = dbPath("cancel");
    StatsDbGenerator gen(path);
    for (int i = 0; i < 5000; ++i)
        gen.addMeasure(1000 + i, 50);
    QVERIFY(gen.write());
    DatabaseManager db;
    QVERIFY(db.open(path));
    CancellingProgress progress(1000);
    MeasureMap map;
    qint64 first, last;
    short units;
    MessageCapture capture;
    const int count = db.readMeasures(map, &progress, &first, &last, &units, 0, 100000, 15);
    QVERIFY2(count >= 1000 && count <= 2000, qPrintable(QString::number(count)));
    QCOMPARE(count, map.size());
    QCOMPARE(first, qint64(1000));
    QCOMPARE(last, qint64(1000 + count - 1));
    QVERIFY(capture.contains("Extraction : fin"));
    // The read's transaction was ended: a new one can start.
    QVERIFY(db.exec("BEGIN;"));
    QVERIFY(db.exec("END;"));
}

void TestDatabaseManager::missingFileRefused()
{
    RecordingFeedback feedback;
    GraphFeedback::install(&feedback);
    const QString path = dbPath("missing");
    QFile::remove(path);
    DatabaseManager db;
    QVERIFY(!db.open(path));
    QVERIFY(db.isEmptyFlag());
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(feedback.notices.size(), 1);
    QVERIFY(feedback.notices.first().startsWith("Database manager|Error opening " + path + " : "));
    QCOMPARE(db.countRecords("measure"), -1);
    GraphFeedback::install(nullptr);
}

void TestDatabaseManager::checkDatabaseCreatesMissingTables()
{
    const QString path = dbPath("empty");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    DatabaseManager db;
    QVERIFY(db.open(path));
    QVERIFY(!db.isEmptyFlag());
    QVERIFY(db.checkDatabase());
    for (const char *table : {"campaign", "campaign_details", "measure"})
        QVERIFY(db.tableExists(table));
    for (const char *index : {"instruction_FKindex0", "instruction_FKIndex1", "instruction_FKIndex2"})
        QVERIFY(db.indexExists("campaign_details", index));
    QVERIFY(!db.columnExists("measure", "meas_category"));

    MessageCapture capture;
    QVERIFY(db.checkDatabase());
    QVERIFY(!capture.contains("Creating"));
    QVERIFY(!db.isEmptyFlag());
}

void TestDatabaseManager::measureMapKeepsMultiMapOrder()
{
    MeasureMap map;
    QMultiMap<qint64, int> reference;
    const QList<QPair<qint64, int>> inserts{{5, 1}, {5, 2}, {3, 3}, {9, 4}, {5, 5}, {3, 6}};
    for (const auto &insert : inserts) {
        map.insert(insert.first, RawMeasure{insert.second, 0});
        reference.insert(insert.first, insert.second);
    }
    QList<int> ours;
    for (const auto &entry : map)
        ours << entry.measure.speed;
    QCOMPARE(ours, reference.values());
    QCOMPARE(int(map.lowerBound(5) - map.begin()), 2);
    QCOMPARE(int(map.upperBound(5) - map.begin()), 5);
}

VYR_TEST_CORE_MAIN(TestDatabaseManager)
#include "tst_databasemanager.moc"
