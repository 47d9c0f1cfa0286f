// The recording layout kept with a sign's statistics: whether a sign in another layout kept
// its memory, and what a day read in one layout adds to rows stored in another.
#include "statistics/model/layoutchange.h"
#include "statistics/model/recordinglayoutdao.h"
#include "statistics/model/statsdaolayer.h"

#include "messagecapture.h"
#include "statstestdb.h"
#include "testmain.h"

#include <QTemporaryDir>

#include <memory>

Q_DECLARE_METATYPE(LayoutChange::Verdict)

namespace {

const QDate Day(2026, 12, 15);

qint64 at(const QTime &time, const QDate &day = Day)
{
    return QDateTime(day, time).toSecsSinceEpoch();
}

MeasureBuffer buffer(const QList<QPair<qint64, int>> &vehicles)
{
    MeasureBuffer result;
    for (const auto &vehicle : vehicles)
        result.append(quint32(vehicle.first), quint8(vehicle.second), 1);
    return result;
}

} // namespace

class TestRecordingLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void verdict_data();
    void verdict();
    void spansOfRows();
    void mergeAcrossLayouts();
    void rowsOfNoKnownLayout();

private:
    QStringList rows() const;
    QTemporaryDir m_dir;
    QString m_file;
    std::unique_ptr<StatsDaoLayer> m_layer;
    int m_round = 0;
};

void TestRecordingLayout::init()
{
    m_file = m_dir.filePath(QStringLiteral("l%1.db").arg(++m_round));
    MessageCapture quiet;
    m_layer.reset(new StatsDaoLayer(m_file, QStringLiteral("QSQLITE"), QString(), QString()));
    QVERIFY(m_layer->isValid());
}

void TestRecordingLayout::cleanup()
{
    m_layer.reset();
}

// "time speed direction" of every vehicle row, sorted.
QStringList TestRecordingLayout::rows() const
{
    return storedVehicleLines(m_file);
}

void TestRecordingLayout::verdict_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<LayoutChange::Verdict>("verdict");
    using V = LayoutChange::Verdict;
    QTest::newRow("same layout") << "D" << "D" << V::Unchanged;
    QTest::newRow("the sign's layout unknown") << "D" << "" << V::Unchanged;
    QTest::newRow("no layout kept") << "" << "C" << V::FirstNoted;
    QTest::newRow("recent, another layout") << "D" << "C" << V::Changed;
    QTest::newRow("older, another layout") << "SECOND" << "30MNTE" << V::Changed;
}

void TestRecordingLayout::verdict()
{
    QFETCH(QString, stored);
    QFETCH(QString, sign);
    QFETCH(LayoutChange::Verdict, verdict);
    LayoutChange::Facts facts;
    facts.storedLayout = stored;
    facts.signLayout = sign;
    QCOMPARE(LayoutChange::verdict(facts), verdict);
}

// Each layout met opens a span after the rows stored so far; the last is the current one.
void TestRecordingLayout::spansOfRows()
{
    RecordingLayoutDao layouts(m_layer->database());
    QString current = QStringLiteral("unread");
    QVERIFY(layouts.current(&current));
    QVERIFY(current.isEmpty());
    m_layer->measureDao.setRecords(buffer({{100, 50}, {101, 50}}), 0);
    QCOMPARE(m_layer->measureDao.store(), 2);
    QVERIFY(layouts.note(QStringLiteral("D")));
    QVERIFY(layouts.note(QStringLiteral("D")));
    QCOMPARE(m_layer->measureDao.store(), 2);
    QVERIFY(layouts.note(QStringLiteral("C")));
    QVERIFY(layouts.current(&current));
    QCOMPARE(current, QStringLiteral("C"));
    QList<RecordingLayoutDao::Span> spans;
    QVERIFY(layouts.spans(&spans));
    QCOMPARE(spans.size(), 2);
    QCOMPARE(RecordingLayoutDao::layoutOfRow(spans, 2), QString());
    QCOMPARE(RecordingLayoutDao::layoutOfRow(spans, 3), QStringLiteral("D"));
    QCOMPARE(RecordingLayoutDao::layoutOfRow(spans, 4), QStringLiteral("D"));
    QCOMPARE(RecordingLayoutDao::layoutOfRow(spans, 5), QStringLiteral("C"));
}

// A day stored detailed, then read condensed twice as its slot grows: each read adds what
// the slot lacks, and the detailed rows stay as they were.
void TestRecordingLayout::mergeAcrossLayouts()
{
    MeasureDao &dao = m_layer->measureDao;
    const auto slot = MeasureDao::Match::SlotCounts;
    const qint64 slot8 = at(QTime(8, 0));
    const QStringList detailed{QStringLiteral("%1 40 0").arg(at(QTime(8, 1))), QStringLiteral("%1 50 0").arg(at(QTime(8, 3)))};
    dao.setLayout(QStringLiteral("D"));
    dao.setRecords(buffer({{at(QTime(8, 1)), 40}, {at(QTime(8, 3)), 50}}), 0);
    QCOMPARE(dao.mergeDay(Day, MeasureDao::Match::Vehicles, MeasureDao::Scope::SinceErase), 2);
    dao.setLayout(QStringLiteral("C"));
    dao.setRecords(buffer({{slot8, 45}, {slot8, 45}}), 0);
    QCOMPARE(dao.mergeDay(Day, slot, MeasureDao::Scope::SinceErase), 0);
    QCOMPARE(rows(), detailed);
    dao.setRecords(buffer({{slot8, 47}, {slot8, 47}, {slot8, 47}}), 0);
    QCOMPARE(dao.mergeDay(Day, slot, MeasureDao::Scope::SinceErase), 1);
    dao.setRecords(buffer({{slot8, 46}, {slot8, 46}, {slot8, 46}, {slot8, 46}}), 0);
    QCOMPARE(dao.mergeDay(Day, slot, MeasureDao::Scope::SinceErase), 1);
    QStringList expected = detailed;
    expected << QStringLiteral("%1 47 0").arg(slot8) << QStringLiteral("%1 46 0").arg(slot8);
    expected.sort();
    QCOMPARE(rows(), expected);
    QString current;
    QVERIFY(RecordingLayoutDao(m_layer->database()).current(&current));
    QCOMPARE(current, QStringLiteral("C"));
}

// Rows stored before layouts were kept may be of either layout: a day read again adds only
// what its slots lack, whichever layout it comes in.
void TestRecordingLayout::rowsOfNoKnownLayout()
{
    MeasureDao &dao = m_layer->measureDao;
    const auto vehicles = MeasureDao::Match::Vehicles;
    dao.setRecords(buffer({{at(QTime(8, 1)), 40}, {at(QTime(8, 3)), 50}}), 0);
    QCOMPARE(dao.mergeDay(Day, vehicles, MeasureDao::Scope::SinceErase), 2);
    dao.setLayout(QStringLiteral("D"));
    dao.setRecords(buffer({{at(QTime(8, 1)), 40}, {at(QTime(8, 3)), 50}, {at(QTime(9, 0)), 60}}), 0);
    QCOMPARE(dao.mergeDay(Day, vehicles, MeasureDao::Scope::SinceErase), 1);
    QCOMPARE(rows().size(), 3);
    // From then on the day's rows are compared as before, vehicle by vehicle.
    dao.setRecords(buffer({{at(QTime(8, 1)), 40}, {at(QTime(8, 3)), 50}, {at(QTime(9, 0)), 60}, {at(QTime(9, 1)), 61}}), 0);
    QCOMPARE(dao.mergeDay(Day, vehicles, MeasureDao::Scope::SinceErase), 1);
    QCOMPARE(rows().size(), 4);
}

VYR_TEST_MAIN(TestRecordingLayout)
#include "tst_recordinglayout.moc"
