// What a read of a day stores over the rows stored of it, for both firmware roads: each case
// goes through the merge alone and through a statistics database, where the stored rows are
// the reads that stored them, each in its layout.
#include "statistics/model/daymerge.h"
#include "statistics/model/statsdaolayer.h"

#include "messagecapture.h"
#include "statstestdb.h"
#include "testmain.h"

#include <QTemporaryDir>

#include <memory>

namespace {

const QDate Day(2026, 12, 15);
// When the read was made or its file captured.
const QDateTime ReadAt(Day, QTime(23, 0));

using Rule = DayMerge::Rule;
using Rows = QList<DayMerge::Row>;

qint64 at(const QString &time)
{
    return QDateTime(Day, QTime::fromString(time, time.size() > 5 ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm")))
        .toSecsSinceEpoch();
}

// "hh:mm speed direction" rows.
Rows rows(const QStringList &texts)
{
    Rows result;
    for (const QString &text : texts) {
        const QStringList fields = text.split(QLatin1Char(' '));
        result.append({at(fields.value(0)), fields.value(1).toInt(), fields.value(2).toInt()});
    }
    return result;
}

// `count` vehicles of a condensed slot at its mean speed, `in` of them going in.
QStringList slot(const QString &time, int speed, int count, int in)
{
    QStringList result;
    for (int i = 0; i < count; ++i)
        result << QStringLiteral("%1 %2 %3").arg(time).arg(speed).arg(i < in ? 0 : 1);
    return result;
}

QString rowText(const DayMerge::Row &row)
{
    return QStringLiteral("%1 %2 %3").arg(row.time).arg(row.speed).arg(row.direction);
}

QStringList sortedTexts(const Rows &list)
{
    QStringList texts;
    for (const DayMerge::Row &row : list)
        texts << rowText(row);
    texts.sort();
    return texts;
}

// The rule of the layout a sign's read comes in.
Rule ruleOf(const QString &layout)
{
    if (layout == QLatin1String("C"))
        return Rule::SlotCounts;
    if (layout == QLatin1String("SECOND"))
        return Rule::OlderVehicles;
    if (layout == QLatin1String("30MNTE"))
        return Rule::OlderHalfHours;
    return Rule::Vehicles;
}

bool olderLayout(const QString &layout)
{
    return layout == QLatin1String("SECOND") || layout == QLatin1String("30MNTE");
}

// A read already stored: its layout and its rows.
struct StoredRead
{
    QString layout;
    QStringList rows;
};
using StoredReads = QList<StoredRead>;

} // namespace

Q_DECLARE_METATYPE(StoredReads)
Q_DECLARE_METATYPE(MeasureDao::Scope)

class TestDayMerge : public QObject
{
    Q_OBJECT

private slots:
    void merge_data() { cases(); }
    void merge();
    void mergeInDatabase_data() { cases(); }
    void mergeInDatabase();
    void acrossLayouts_data();
    void acrossLayouts();

private:
    void cases();
    QTemporaryDir m_dir;
    int m_round = 0;
};

// Each case: the reads stored so far (each touching groups of its own), the read now, its
// scope, and the rows stored after it.
void TestDayMerge::cases()
{
    QTest::addColumn<StoredReads>("stored");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<MeasureDao::Scope>("scope");
    QTest::addColumn<QStringList>("after");
    const auto sinceErase = MeasureDao::Scope::SinceErase;
    const QStringList detailed{"08:01 40 0", "08:02 50 1", "08:03 60 1"};
    // One vehicle in of three is sent as 33 % and split back as none in, three out.
    QTest::newRow("split otherwise: detailed, then condensed")
        << StoredReads{{"D", detailed}} << "C" << slot("08:00", 50, 3, 0) << sinceErase << detailed;
    QTest::newRow("split otherwise: condensed, then detailed")
        << StoredReads{{"C", slot("08:00", 50, 3, 0)}} << "D" << detailed << sinceErase << slot("08:00", 50, 3, 0);
    // The slot counted one more since, going in: the latest vehicle in is the new one.
    QTest::newRow("split otherwise: condensed, then detailed, one more")
        << StoredReads{{"C", slot("08:00", 50, 3, 0)}} << "D" << (detailed + QStringList{"08:04 45 0"}) << sinceErase
        << (slot("08:00", 50, 3, 0) + QStringList{"08:04 45 0"});
    // The day holds a slot of the old layout: the slots stored in the read's layout still
    // give way to the sign's.
    const StoredReads bothLayouts{{"D", {"08:06 40 0"}}, {"C", slot("08:00", 90, 1, 1)}};
    QTest::newRow("both layouts: a condensed slot grew, its mean changed")
        << bothLayouts << "C" << (slot("08:00", 54, 11, 11) + slot("08:05", 40, 1, 1)) << sinceErase
        << (slot("08:00", 54, 11, 11) + QStringList{"08:06 40 0"});
    QTest::newRow("both layouts: a condensed slot's mean changed")
        << StoredReads{{"D", {"08:06 40 0"}}, {"C", slot("08:00", 68, 3, 3)}} << "C"
        << (slot("08:00", 67, 3, 3) + slot("08:05", 40, 1, 1)) << sinceErase
        << (slot("08:00", 67, 3, 3) + QStringList{"08:06 40 0"});
    // Imported, a slot compares with the rows of the file's period: nothing gives way.
    QTest::newRow("a condensed slot imported grew")
        << StoredReads{{"C", slot("08:00", 45, 2, 2)}} << "C" << slot("08:00", 47, 3, 3)
        << MeasureDao::Scope::AtCapture << (slot("08:00", 45, 2, 2) + slot("08:00", 47, 1, 1));
    QTest::newRow("a condensed slot counted fewer")
        << StoredReads{{"C", slot("08:00", 45, 3, 3)}} << "C" << slot("08:00", 44, 2, 2) << sinceErase
        << slot("08:00", 45, 3, 3);
    // An older sign spreads a half-hour's vehicles over it: they move as it grows.
    QTest::newRow("older sign's half-hour group grew")
        << StoredReads{{"30MNTE", {"08:00 40 0", "08:15 40 0"}}} << "30MNTE"
        << QStringList{"08:00 40 0", "08:10 40 0", "08:20 40 0"} << sinceErase
        << QStringList{"08:00 40 0", "08:15 40 0", "08:20 40 0"};
    QTest::newRow("older sign's half-hour groups read per vehicle")
        << StoredReads{{"30MNTE", {"08:00 40 0", "08:15 40 0", "08:00 50 1"}}} << "SECOND"
        << QStringList{"08:05 40 0", "08:12 40 0", "08:20 40 0", "08:25 50 1", "08:31 50 1"} << sinceErase
        << QStringList{"08:00 40 0", "08:15 40 0", "08:00 50 1", "08:20 40 0", "08:31 50 1"};
    // A half-hour group is of one speed: a vehicle at another speed is no stored one.
    QTest::newRow("older sign's vehicles read by half-hours")
        << StoredReads{{"SECOND", {"08:05 40 0", "08:12 40 1"}}} << "30MNTE"
        << QStringList{"08:00 40 0", "08:15 40 0", "08:00 41 1", "08:00 40 1"} << sinceErase
        << QStringList{"08:05 40 0", "08:12 40 1", "08:15 40 0", "08:00 41 1"};
}

void TestDayMerge::merge()
{
    QFETCH(StoredReads, stored);
    QFETCH(QString, layout);
    QFETCH(QStringList, read);
    QFETCH(MeasureDao::Scope, scope);
    QFETCH(QStringList, after);
    QList<DayMerge::StoredRow> storedRows;
    for (const StoredRead &earlier : qAsConst(stored)) {
        for (const DayMerge::Row &row : rows(earlier.rows)) {
            DayMerge::StoredRow storedRow{storedRows.size() + 1, row};
            storedRow.ofReadLayout = earlier.layout == layout;
            storedRow.replaceable = scope == MeasureDao::Scope::SinceErase;
            storedRows.append(storedRow);
        }
    }
    const Rows fresh = rows(read);
    const DayMerge::Outcome outcome = DayMerge(ruleOf(layout), at(QStringLiteral("00:00"))).merge(storedRows, fresh);
    Rows result;
    for (const DayMerge::StoredRow &row : qAsConst(storedRows)) {
        if (!outcome.replaced.contains(row.id))
            result.append(row.row);
    }
    for (int index : outcome.added)
        result.append(fresh.at(index));
    QCOMPARE(sortedTexts(result), sortedTexts(rows(after)));
}

void TestDayMerge::mergeInDatabase()
{
    QFETCH(StoredReads, stored);
    QFETCH(QString, layout);
    QFETCH(QStringList, read);
    QFETCH(MeasureDao::Scope, scope);
    QFETCH(QStringList, after);
    MessageCapture quiet;
    const QString file = m_dir.filePath(QStringLiteral("m%1.db").arg(++m_round));
    StatsDaoLayer layer(file, QStringLiteral("QSQLITE"), QString(), QString());
    QVERIFY(layer.isValid());
    MeasureDao &dao = layer.measureDao;
    auto give = [&dao](const QString &readLayout, const QStringList &texts) {
        const Rows list = rows(texts);
        dao.setLayout(readLayout);
        if (olderLayout(readLayout)) {
            dao.setOlderSignRecords(list);
            return;
        }
        MeasureBuffer buffers[2];
        for (const DayMerge::Row &row : list)
            buffers[row.direction].append(quint32(row.time), quint8(row.speed), 1);
        dao.setRecords(buffers[0], 0);
        dao.setRecords(buffers[1], 1);
    };
    for (const StoredRead &earlier : qAsConst(stored)) {
        give(earlier.layout, earlier.rows);
        QCOMPARE(dao.mergeDay(Day, ruleOf(earlier.layout), MeasureDao::Scope::SinceErase), earlier.rows.size());
    }
    give(layout, read);
    QVERIFY(dao.mergeDay(Day, ruleOf(layout), scope, ReadAt) >= 0);
    QCOMPARE(storedVehicleLines(file), sortedTexts(rows(after)));
    // Read again, the day is stored already.
    give(layout, read);
    QCOMPARE(dao.mergeDay(Day, ruleOf(layout), scope, ReadAt), 0);
    QCOMPARE(storedVehicleLines(file), sortedTexts(rows(after)));
}

// Rows of another layout only: what a group lacks, the read's rows that are stored rows
// themselves standing for them, and of the others the latest.
void TestDayMerge::acrossLayouts_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<QList<int>>("added");
    const int bySlots = int(Rule::SlotCounts);
    const int vehicles = int(Rule::Vehicles);
    const int halfHours = int(Rule::OlderVehicles);
    QTest::newRow("slot counts one more") << bySlots << QStringList{"08:01 40 0", "08:03 50 0"} << slot("08:00", 47, 3, 3)
                                          << QList<int>{2};
    QTest::newRow("slot counts fewer: nothing removed, nothing added")
        << bySlots << QStringList{"08:01 40 0", "08:03 50 0"} << slot("08:00", 45, 1, 1) << QList<int>();
    QTest::newRow("directions apart") << bySlots << QStringList{"08:01 40 0", "08:03 50 1"} << slot("08:00", 45, 3, 2)
                                      << QList<int>{1};
    // Counted over both directions: three stored, three read, whatever their split.
    QTest::newRow("directions split otherwise") << bySlots << QStringList{"08:01 40 0", "08:03 50 1", "08:04 50 1"}
                                                << slot("08:00", 47, 3, 0) << QList<int>();
    QTest::newRow("another slot") << bySlots << QStringList{"08:04:58 40 0"} << QStringList{"08:05 40 0"}
                                  << QList<int>{0};
    QTest::newRow("detailed after condensed") << vehicles << slot("08:00", 45, 2, 2)
                                              << QStringList{"08:01 40 0", "08:04 44 0", "08:03 50 0"} << QList<int>{1};
    QTest::newRow("a stored row read again") << vehicles << QStringList{"08:04 50 0"}
                                             << QStringList{"08:01 40 0", "08:04 50 0"} << QList<int>{0};
    QTest::newRow("half-hours by speed") << halfHours << QStringList{"08:10 40 0"}
                                         << QStringList{"08:20 40 0", "08:25 41 0"} << QList<int>{1};
    QTest::newRow("half-hours apart") << halfHours << QStringList{"08:10 40 0"} << QStringList{"08:30 40 0"}
                                      << QList<int>{0};
    QTest::newRow("half-hours by direction") << halfHours << QStringList{"08:10 40 0", "08:12 40 0"}
                                             << QStringList{"08:10 40 1", "08:12 40 1"} << QList<int>{0, 1};
}

void TestDayMerge::acrossLayouts()
{
    QFETCH(int, rule);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, read);
    QFETCH(QList<int>, added);
    QList<DayMerge::StoredRow> storedRows;
    for (const DayMerge::Row &row : rows(stored)) {
        DayMerge::StoredRow storedRow{storedRows.size() + 1, row};
        storedRow.ofReadLayout = false;
        storedRow.replaceable = true;
        storedRows.append(storedRow);
    }
    const DayMerge::Outcome outcome = DayMerge(Rule(rule), at(QStringLiteral("00:00"))).merge(storedRows, rows(read));
    QCOMPARE(outcome.added, added);
    QVERIFY(outcome.replaced.isEmpty());
}

VYR_TEST_MAIN(TestDayMerge)
#include "tst_daymerge.moc"
