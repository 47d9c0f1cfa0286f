/*
 * Checks the figures a StatisticsSet derives from a campaign file. Most tests put measures with
 * chosen seconds, speeds and directions into a generator, write it as an SQLite file in the
 * temporary folder, load that into a set and compare the results with numbers worked out by hand.
 * Loading fills the measures; createSample or build then groups them, so the filter, the divider
 * and the speed bands are set before that call. The percentile tests skip the file and pass a
 * speed distribution straight in. Notices to the user are caught by an installed feedback object
 * and log lines by a message capture, both of which must exist before the call they watch.
 */
#include "graphfeedback.h"
#include "halfhours.h"
#include "messagecapture.h"
#include "statisticsset.h"
#include "statsdbgenerator.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTranslator>

using namespace vyrgraph;

namespace {

// Text is read as local time, so each expected second depends on the time zone of the process; the
// offsets +01:00 and +02:00 expected further down need a zone with the clock of Paris.
QDateTime local(const QString &text)
{
    return QDateTime::fromString(text, "yyyy-MM-dd hh:mm:ss");
}

QString dbPath(const QString &name)
{
    return QDir::tempPath() + "/" + name + ".db";
}

// Stands in for the user interface while it is in scope: the constructor installs it and the
// destructor installs null. Declare it before the call whose notices matter, and keep one alive at
// a time, since the end of either one uninstalls whatever is current.
class RecordingFeedback : public GraphFeedback
{
public:
    explicit RecordingFeedback(int cancelAt = -1) : m_cancelAt(cancelAt) { install(this); }
    ~RecordingFeedback() override { install(nullptr); }
    // Title and text are joined by a bar and the level is dropped, so a test compares one string
    // for each notice.
    void notify(NoticeLevel, const QString &title, const QString &text) override { notices << title + "|" + text; }
    std::unique_ptr<ProgressSink> progress(const ProgressSpec &spec) override
    {
        // Reports a cancel once the progress value reaches the limit: with a limit of 2000, value
        // 1999 goes on and 2000 cancels. The default limit of -1 fails the first half of the test
        // in setValue, so such a run is not cancelled.
        class Cancelling : public CountingProgress
        {
        public:
            Cancelling(const ProgressSpec &spec, int at) : CountingProgress(spec), m_at(at) {}
            void setValue(int value) override
            {
                // The base class records the value first; the flag is then worked out afresh on
                // each call, so it follows the latest value.
                CountingProgress::setValue(value);
                m_cancelled = m_at >= 0 && value >= m_at;
            }
            bool wasCanceled() const override { return m_cancelled; }

        private:
            int m_at;
            bool m_cancelled = false;
        };
        // The sink keeps its own copy of the limit and has no link back to the feedback object.
        return std::make_unique<Cancelling>(spec, m_cancelAt);
    }
    QStringList notices;

private:
    int m_cancelAt;
};

// Speeds with their readings, at distinct seconds from 10:00 on 1 March 2021.
void addSpeeds(StatsDbGenerator &gen, const QList<QPair<int, int>> &speeds, int direction = 0)
{
    // The pairs are speed and number of readings. {{25, 2}, {30, 1}} gives 25 at 10:00:00 and
    // 10:00:01, then 30 at 10:00:02; the clock runs on across speeds, so two readings do not share
    // a second.
    qint64 t = local("2021-03-01 10:00:00").toSecsSinceEpoch();
    for (const auto &speed : speeds)
        for (int i = 0; i < speed.second; ++i)
            gen.addMeasure(t++, speed.first, direction);
}

// Writes the file, then loads it, and hands back the number of measures taken in. The default
// period from 2000 to 2037 is wide enough to leave the choice to the other rules; tests of the
// period itself pass their own bounds.
int load(StatisticsSet &set, StatsDbGenerator &gen, const QString &path, const QDateTime &from = local("2000-01-01 00:00:00"),
         const QDateTime &to = local("2037-01-01 00:00:00"))
{
    // A failed write gives -1, which no test expects as a count. QVERIFY cannot be used here,
    // because it returns without a value and this function returns an int.
    if (!gen.write())
        return -1;
    return set.loadStatistics(path, from, to);
}

SpeedBandMap bands(const QList<QPair<int, int>> &bounds)
{
    SpeedBandMap map;
    for (const auto &b : bounds) {
        SpeedClass c;
        c.low = b.first;
        c.high = b.second;
        // The size before the insert is the key, so the bands are numbered 0, 1, 2 in the order of
        // the list, and tests look them up by those numbers.
        map.insert(map.size(), c);
    }
    return map;
}

// Lets expected curves be written as whole numbers, x the percentage and y the speed.
QVector<QPointF> curveOf(const QList<QPair<int, int>> &points)
{
    QVector<QPointF> curve;
    for (const auto &p : points)
        curve.append(QPointF(p.first, p.second));
    return curve;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker text keeps a file that cannot be opened apart from one that is there but empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Answers the export's speed column header with the text of a test row.
class SpeedHeaderTranslator : public QTranslator
{
public:
    explicit SpeedHeaderTranslator(const QString &speed) : m_speed(speed) {}
    // The base class reports empty while no translation file is loaded, and installTranslator
    // returns false for an empty translator, which would fail the test that installs this one.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string tells Qt that this translator has no answer, so the other texts keep their
        // usual wording.
        return qstrcmp(context, "StatisticsSet") == 0 && qstrcmp(source, "Vitesse") == 0 ? m_speed : QString();
    }

private:
    QString m_speed;
};

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot ending in _data
// first to get the rows of the test it is named after. There is no init or cleanup slot: each test
// builds its own set and writes the file it loads, which is why two tests can use the same Pasteur
// file name.
class TestStatisticsSet : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void divider_data();
    void divider();
    void speedClasses();
    void speedClassGaps();
    void percentilesDividerOne();
    void percentilesDividerNine();
    void percentilesSingleSpeed();
    void percentileRoundingExtended();
    void percentilesTotalZero();
    void loadFixture_data();
    void loadFixture();
    void loadWithoutDirectionColumn();
    void loadAllOutgoing();
    void loadCancelKeepsPartialData();
    void loadMissingFile();
    void emptyFileStaysEmpty();
    void otherDirectionSkipped();
    void unreadableRowsLeftOut_data();
    void unreadableRowsLeftOut();
    void periodBeyond32Bits();
    void driverErrorShown();
    void samplesBuckets();
    void threeIntervalsWithFiller();
    void nonAlignedStart();
    void intervalsUnderTheirOwnTime_data();
    void intervalsUnderTheirOwnTime();
    void weightedMean();
    void bars();
    void periodFigures();
    void csvFiles();
    void translatedHeaderEncoding_data();
    void translatedHeaderEncoding();
    void rawExportOfManyMeasures();
    void names();
    void placeOfEachFile();
    void isoToTime();
};

void TestStatisticsSet::defaults()
{
    // A set that has loaded nothing must answer with zeros, the epoch or a null pointer, since
    // callers may ask before a load.
    StatisticsSet set;
    QCOMPARE(int(set.range()), 150);
    QCOMPARE(set.filter(), 1800);
    QCOMPARE(set.minSpeed(), 15);
    QVERIFY(set.isFixedDivider());
    QCOMPARE(int(set.units()), 0);
    QCOMPARE(set.unitsText(), QString("Km/h"));
    QCOMPARE(set.firstTime(), StatisticsSet::noFirstTime);
    QCOMPARE(set.maxSpeedOfAll(), 0.0);
    QCOMPARE(set.meanSpeed(0), 0.0);
    QCOMPARE(set.startDate().toSecsSinceEpoch(), qint64(0));
    // The argument is the units code, 0 for km/h and 1 for mph as in loadFixture_data. Code 2
    // shares the 9 of mph, and an unknown code such as 7 falls back to the 15 of km/h.
    QCOMPARE(StatisticsSet::defaultMinSpeed(0), 15);
    QCOMPARE(StatisticsSet::defaultMinSpeed(1), 9);
    QCOMPARE(StatisticsSet::defaultMinSpeed(2), 9);
    QCOMPARE(StatisticsSet::defaultMinSpeed(7), 15);
    QCOMPARE(set.percentileCount(2), 0);
    QVERIFY(set.samplesOf(0) == nullptr);
}

void TestStatisticsSet::divider_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("divider");
    // The rows fit three for each started 50 of range: 150 gives 3 x 3 = 9, 50 gives 3, and 51
    // already starts a second 50 and gives 6.
    QTest::newRow("150") << false << 150 << 9;
    QTest::newRow("50") << false << 50 << 3;
    QTest::newRow("51") << false << 51 << 6;
    QTest::newRow("100") << false << 100 << 6;
    QTest::newRow("500") << false << 500 << 30;
    // A fixed divider wins over the range, so one reading counts as one vehicle whatever the range
    // is.
    QTest::newRow("fixed 150") << true << 150 << 1;
    QTest::newRow("fixed 500") << true << 500 << 1;
}

void TestStatisticsSet::divider()
{
    QFETCH(bool, fixed);
    QFETCH(int, range);
    QFETCH(int, divider);
    StatisticsSet set;
    set.setFixedDivider(fixed);
    set.setRange(quint16(range));
    // The capture starts after the setters, so the message it finds comes from the vehicleDivider
    // call itself.
    MessageCapture capture;
    QCOMPARE(set.vehicleDivider(), divider);
    QVERIFY(capture.contains("Vehicle divider : " + QString::number(divider)));
}

void TestStatisticsSet::speedClasses()
{
    const QString path = dbPath("classes");
    StatsDbGenerator gen(path);
    // Ten readings in all: three up to 30, three at 45 and four at 90, which lies above the last
    // band's upper bound of 70.
    addSpeeds(gen, {{25, 2}, {30, 1}, {45, 3}, {90, 4}});
    StatisticsSet set;
    set.setMinSpeed(0);
    QCOMPARE(load(set, gen, path), 10);
    set.setSpeedClasses(bands({{0, 10}}), 0);
    set.setSpeedClasses(bands({{0, 30}, {31, 50}, {51, 70}}), 0); // the second set replaces the first
    set.createSample(set.startDate(), set.endDate());
    const SpeedBandMap classes = set.speedClassesOf(0);
    QCOMPARE(classes.size(), 3);
    QCOMPARE(classes.value(0).readings, 3);
    QCOMPARE(classes.value(1).readings, 3);
    // The four readings at 90 are beyond every band and still count, in the last one, so the bands
    // together hold all ten readings.
    QCOMPARE(classes.value(2).readings, 4);
    // In a speed class, mean holds the share of the readings and not a speed: 3 of 10 is 0.3.
    QCOMPARE(classes.value(0).mean, 0.3);
    QCOMPARE(classes.value(1).mean, 0.3);
    QCOMPARE(classes.value(2).mean, 0.4);
    // The sum adds each distinct speed once, whatever its number of readings: 25 + 30 = 55, where
    // a sum over the readings would give 80.
    QCOMPARE(classes.value(0).sum, 55.0);
    QCOMPARE(classes.value(2).sum, 90.0);
    // Recounting gives the same figures, not doubled ones.
    set.createDistribution();
    QCOMPARE(set.speedClassesOf(0).value(2).readings, 4);
    // No speed area for direction 1: no counts.
    QVERIFY(set.speedClassesOf(1).isEmpty());
}

void TestStatisticsSet::speedClassGaps()
{
    const QString path = dbPath("gaps");
    StatsDbGenerator gen(path);
    addSpeeds(gen, {{10, 1}, {35, 2}, {30, 1}});
    StatisticsSet set;
    // The default minimum of 15 would drop the reading at 10 during the load, and the count below
    // would be 3.
    set.setMinSpeed(0);
    QCOMPARE(load(set, gen, path), 4);
    set.setSpeedClasses(bands({{20, 30}, {40, 50}}), 0);
    set.createSample(set.startDate(), set.endDate());
    QCOMPARE(set.speedClassesOf(0).value(0).readings, 2); // 10 below the first band, 30 on its bound
    QCOMPARE(set.speedClassesOf(0).value(1).readings, 2); // 35 in the gap goes to the band above
}

void TestStatisticsSet::percentilesDividerOne()
{
    StatisticsSet set;
    // The distribution maps a direction to its speeds and their readings. With divider 1 the
    // running totals are 3, 7 and 10 of 10, so the speeds sit at 30, 70 and 100 percent.
    set.createPercentiles({{0, {{50, 3}, {60, 4}, {70, 3}}}});
    // A percentile is the speed of the last step at or below it, not the first step that reaches
    // it. V50 lies between the steps at 30 and 70 and stays 50; V85 lies between 70 and 100 and
    // stays 60.
    QCOMPARE(set.getV30(0), 50.0);
    QCOMPARE(set.getV50(0), 50.0);
    QCOMPARE(set.getV85(0), 60.0);
    QCOMPARE(set.topSpeed(0), 70);
    // The curve starts at speed 0 and keeps the speed of the last step until the next one. Each
    // step below 100 percent puts its point in twice.
    QList<QPair<int, int>> expected{{0, 0}};
    for (int i = 1; i <= 29; ++i)
        expected << qMakePair(i, 0);
    expected << qMakePair(30, 50) << qMakePair(30, 50);
    // Each doubled point takes the place of the one before the next step, so x = 69 and x = 99 do
    // not occur and the curve still has 1 + 29 + 2 + 38 + 2 + 28 + 1 = 101 points. An index past
    // the first step is therefore not a percentage.
    for (int i = 31; i <= 68; ++i)
        expected << qMakePair(i, 50);
    expected << qMakePair(70, 60) << qMakePair(70, 60);
    for (int i = 71; i <= 98; ++i)
        expected << qMakePair(i, 60);
    expected << qMakePair(100, 70);
    QCOMPARE(set.percentileCurve(0), curveOf(expected));
    QCOMPARE(set.percentileCount(0), expected.size());
    // A direction absent from the distribution has no points at all, unlike one that is present
    // but empty, which gets the flat curve checked in percentilesSingleSpeed.
    QCOMPARE(set.percentileCount(1), 0);
    // Asking for the curve of a direction other than 0 and 1 answers with that of direction 0.
    QCOMPARE(set.percentileCurve(2), set.percentileCurve(0));
}

void TestStatisticsSet::percentilesDividerNine()
{
    StatisticsSet set;
    set.setFixedDivider(false); // range 150: D = 9
    // Readings become vehicles speed by speed with integer division: 8 / 9 gives 0 vehicles at 40
    // and 18 / 9 gives 2 at 50.
    set.createPercentiles({{0, {{40, 8}, {50, 18}}}});
    // 40 adds no vehicle and no point, yet it is V30 and V50 (p = 0 there).
    QCOMPARE(set.getV30(0), 40.0);
    QCOMPARE(set.getV50(0), 40.0);
    QCOMPARE(set.getV85(0), 40.0);
    QCOMPARE(set.topSpeed(0), 50);
    const QVector<QPointF> curve = set.percentileCurve(0);
    // Speed 50 holds both vehicles, so its step is at 100 percent: points 0 to 99 stay at speed 0
    // and the last one jumps to 50. The step at 100 is put in once.
    QCOMPARE(curve.size(), 101);
    QCOMPARE(curve.at(99), QPointF(99, 0));
    QCOMPARE(curve.last(), QPointF(100, 50));

    // A second call replaces the earlier distribution. For direction 1, 9 readings at 30 make one
    // vehicle and 8 at 95 make none, yet 95 is still the top speed, because that looks at the
    // speeds present and not at the vehicles.
    set.createPercentiles({{0, {{90, 8}}}, {1, {{30, 9}, {95, 8}}}});
    QCOMPARE(set.topSpeed(1), 95);
    QCOMPARE(set.getV85(1), 0.0); // the first whole vehicle already makes 100 %
}

void TestStatisticsSet::percentilesSingleSpeed()
{
    StatisticsSet set;
    // With one speed, its step lies at 100 percent and no step comes at or below 30, 50 or 85, so
    // the three percentiles stay 0 while the top speed is 72.
    set.createPercentiles({{0, {{72, 10}}}, {1, {}}});
    QCOMPARE(set.getV30(0), 0.0);
    QCOMPARE(set.getV50(0), 0.0);
    QCOMPARE(set.getV85(0), 0.0);
    QCOMPARE(set.topSpeed(0), 72);
    QList<QPair<int, int>> expected{{0, 0}};
    for (int i = 1; i <= 99; ++i)
        expected << qMakePair(i, 0);
    // The copy is taken before the step at 100 is added and has 100 points, which is what
    // direction 1, present but without speeds, must return.
    QList<QPair<int, int>> flat = expected;
    expected << qMakePair(100, 72);
    QCOMPARE(set.percentileCurve(0), curveOf(expected));
    // An empty distribution: the flat curve, zeros.
    QCOMPARE(set.percentileCurve(1), curveOf(flat));
    QCOMPARE(set.getV85(1), 0.0);
}

void TestStatisticsSet::percentileRoundingExtended()
{
    StatisticsSet set;
    // Both distributions have 100 readings, so a speed's running total is also its exact
    // percentage: 53 and 59 for the first step.
    set.createPercentiles({{0, {{10, 53}, {20, 47}}}, {1, {{10, 59}, {20, 41}}}});
    // The step of the 53 readings is expected at x = 52 and that of the 59 at x = 58, one below
    // the exact share. These points pin how the fraction is cut to a whole number, so computing
    // the percentage with another precision or rounding can break them.
    QCOMPARE(set.percentileCurve(0).at(52), QPointF(52, 10));
    QCOMPARE(set.percentileCurve(0).at(53), QPointF(52, 10)); // the step repeats its point
    // The first step lies past 50 percent, so V50 finds no step before it and stays 0.
    QCOMPARE(set.getV50(0), 0.0);
    QCOMPARE(set.percentileCurve(1).at(58), QPointF(58, 10));
    QCOMPARE(set.percentileCurve(0).size(), 101);
}

void TestStatisticsSet::percentilesTotalZero()
{
    StatisticsSet set;
    set.setFixedDivider(false);
    set.setRange(150);
    // Divided one speed at a time, 3 / 9 and 8 / 9 both give 0, so there is no vehicle to take a
    // percentage of. Dividing the sum of 11 readings instead would give 1 vehicle and a different
    // curve.
    set.createPercentiles({{0, {{50, 3}, {60, 8}}}});
    QCOMPARE(set.getV30(0), 0.0);
    QCOMPARE(set.getV50(0), 0.0);
    QCOMPARE(set.getV85(0), 0.0);
    const QVector<QPointF> curve = set.percentileCurve(0);
    // The flat curve runs from 0 to 99; no speed reaches 100 percent, so the 101st point is
    // absent.
    QCOMPARE(curve.size(), 100);
    for (int i = 0; i < curve.size(); ++i)
        QCOMPARE(curve.at(i), QPointF(i, 0));
}

void TestStatisticsSet::loadFixture_data()
{
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("text");
    QTest::newRow("km/h") << int(StatsDbGenerator::Kmh) << 0 << "Km/h";
    QTest::newRow("mph") << int(StatsDbGenerator::Mph) << 1 << "Mph";
}

void TestStatisticsSet::loadFixture()
{
    QFETCH(int, marker);
    QFETCH(int, units);
    QFETCH(QString, text);
    // The name has three parts split by underscores, and the load takes the third as the
    // description checked below.
    const QString path = dbPath("2021-03-01_2021-03-31_Pasteur");
    StatsDbGenerator gen(path);
    gen.setUnitsMarker(marker);
    gen.addMeasure(local("2021-03-01 07:59:59"), 60);
    gen.addMeasure(local("2021-03-01 08:00:00"), 15); // not above the minimum
    gen.addMeasure(local("2021-03-01 08:00:00"), 16);
    gen.addMeasure(local("2021-03-01 09:30:00"), 50, 1);
    gen.addMeasure(local("2021-03-01 12:00:00"), 70);
    gen.addMeasure(local("2021-03-01 12:00:01"), 70);
    StatisticsSet set;
    // Both ends of the period count and the speed must exceed the minimum of 15. The readings of
    // 07:59:59, of speed 15 and of 12:00:01 drop out, which leaves 16, 50 and the 70 at 12:00:00.
    QCOMPARE(load(set, gen, path, local("2021-03-01 08:00:00"), local("2021-03-01 12:00:00")), 3);
    QCOMPARE(set.startDate(), local("2021-03-01 08:00:00"));
    QCOMPARE(set.endDate(), local("2021-03-01 12:00:00"));
    QCOMPARE(int(set.units()), units);
    QCOMPARE(set.unitsText(), text);
    QCOMPARE(set.description(), QString("Pasteur"));
    // The index was added once, and nothing else was created.
    QVERIFY(QFileInfo::exists(path));
}

void TestStatisticsSet::loadWithoutDirectionColumn()
{
    const QString path = dbPath("mono");
    StatsDbGenerator gen(path);
    // A file without the direction column must still load, with its measures counted as direction
    // 0.
    gen.setLayout(StatsDbGenerator::Layout::CreatorB).setDirectionColumn(false);
    gen.addMeasure(local("2021-03-01 10:00:00"), 40).addMeasure(local("2021-03-01 10:10:00"), 50);
    StatisticsSet set;
    QCOMPARE(load(set, gen, path), 2);
    bool stepped = true;
    // Both measures fall in the half hour from 10:00. The empty half hour from 10:30 comes after
    // the last measure and makes no interval, so the result is 1 and not 2.
    QCOMPARE(set.build(local("2021-03-01 10:00:00"), local("2021-03-01 10:59:59"), stepped), 1);
    QVERIFY(set.samplesOf(1) == nullptr);
    QCOMPARE(set.readingCount(0), 2);
    QCOMPARE(set.meanSpeed(0), 45.0);
}

void TestStatisticsSet::loadAllOutgoing()
{
    const QString path = dbPath("outgoing");
    StatsDbGenerator gen(path);
    // Only direction 1 has measures, which shows that the results do not rely on direction 0 being
    // there.
    gen.addMeasure(local("2021-03-01 10:00:00"), 40, 1).addMeasure(local("2021-03-01 11:10:00"), 91, 1);
    StatisticsSet set;
    QCOMPARE(load(set, gen, path), 2);
    set.setFilter(3600);
    // It starts as true so that the check below proves build clears it when there is no gap to
    // fill.
    bool stepped = true;
    // The hours from 10:00 and from 11:00 hold one measure each, so there are two intervals and no
    // filler between them.
    QCOMPARE(set.build(local("2021-03-01 10:00:00"), local("2021-03-01 11:59:59"), stepped), 2);
    QVERIFY(!stepped);
    QVERIFY(set.samplesOf(0) == nullptr);
    QVERIFY(set.intervalsOf(0).isEmpty());
    QCOMPARE(set.maxSpeedOf(1), 91.0);
    QCOMPARE(set.maxSpeedOfAll(), 91.0);
    QCOMPARE(set.vehicleNumber(local("2021-03-01 10:00:00"), local("2021-03-01 11:59:59"), 1), 2);
    QCOMPARE(set.vehicleNumber(local("2021-03-01 10:00:00"), local("2021-03-01 11:59:59"), 0), 0);
    // The outgoing direction has its curve; the incoming one, without a measure, none.
    QCOMPARE(set.percentileCount(0), 0);
    QCOMPARE(set.percentileCount(1), 101);
    QCOMPARE(set.getV85(0), 0.0);
}

void TestStatisticsSet::loadCancelKeepsPartialData()
{
    const QString path = dbPath("cancel");
    StatsDbGenerator gen(path);
    gen.addBusyRoad(local("2021-03-01 00:00:00"), 1, 5000);
    QVERIFY(gen.write());
    // Asks for a cancel at progress value 2000. The object is installed here and must stay alive
    // until the load has returned.
    RecordingFeedback feedback(2000);
    StatisticsSet set;
    set.setMinSpeed(0);
    const int count = set.loadStatistics(path, local("2021-01-01 00:00:00"), local("2021-12-31 00:00:00"));
    // The loader may read on for a while before it sees the cancel, so the test accepts a range;
    // what was read until then is kept and counted.
    QVERIFY2(count >= 2000 && count <= 3000, qPrintable(QString::number(count)));
    QVERIFY(count < gen.measureCount());
    // A cancel is the user's own choice and must not bring up a notice.
    QVERIFY(feedback.notices.isEmpty());
    // After a partial load the start date must still be that of the first measure held.
    QCOMPARE(set.startDate().toSecsSinceEpoch(), set.measures().begin()->time);
}

void TestStatisticsSet::loadMissingFile()
{
    RecordingFeedback feedback;
    const QString path = dbPath("nothere");
    // Removes a file left by an earlier run, which would make the load succeed.
    QFile::remove(path);
    StatisticsSet set;
    QCOMPARE(set.loadStatistics(path, local("2021-01-01 00:00:00"), local("2021-12-31 00:00:00")), 0);
    QCOMPARE(feedback.notices, QStringList({"Statistiques|Ouverture " + path + " impossible"}));
    // SQLite normally creates a file that is absent when it is opened, so the loader has to refuse
    // the path before that can happen.
    QVERIFY(!QFileInfo::exists(path));

    const QString empty = dbPath("nostats");
    StatsDbGenerator gen(empty);
    gen.addMeasure(local("2021-03-01 10:00:00"), 40);
    QVERIFY(gen.write());
    // The file has a measure, but in 2021, outside the period of 2022. A file with nothing in the
    // period gets the same kind of notice as one without statistics.
    QCOMPARE(set.loadStatistics(empty, local("2022-01-01 00:00:00"), local("2022-12-31 00:00:00")), 0);
    // The list still holds the notice of the first load, so the newest entry is compared.
    QCOMPARE(feedback.notices.last(),
             QString::fromUtf8("Statistiques|La base de donnée %1 ne contient pas de statistiques").arg(empty));
}

// A file of 0 bytes holds no statistics: the loader says so and the file stays 0 bytes.
void TestStatisticsSet::emptyFileStaysEmpty()
{
    RecordingFeedback feedback;
    const QString path = dbPath("zero");
    {
        // Opening for writing creates the file or cuts it to 0 bytes, and the inner block closes
        // it before the load.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    StatisticsSet set;
    QCOMPARE(set.loadStatistics(path, local("2021-01-01 00:00:00"), local("2021-12-31 00:00:00")), 0);
    QCOMPARE(feedback.notices, QStringList({"Statistiques|La base de données " + path + " est vide"}));
    // SQLite accepts a file of 0 bytes as an empty database, so creating a table or an index in it
    // would make it grow.
    QCOMPARE(QFileInfo(path).size(), qint64(0));
}

void TestStatisticsSet::otherDirectionSkipped()
{
    const QString path = dbPath("direction2");
    StatsDbGenerator gen(path);
    // Direction 2 is neither incoming nor outgoing: the row is left out of the count and reported,
    // while the row of direction 0 still loads.
    gen.addMeasure(local("2021-03-01 10:00:00"), 40, 2).addMeasure(local("2021-03-01 10:01:00"), 50, 0);
    RecordingFeedback feedback;
    StatisticsSet set;
    QCOMPARE(load(set, gen, path), 1);
    bool stepped;
    QCOMPARE(set.build(local("2021-03-01 10:00:00"), local("2021-03-01 10:29:59"), stepped), 1);
    QCOMPARE(set.readingCount(0), 1);
    QVERIFY(set.samplesOf(2) == nullptr);
    QCOMPARE(feedback.notices, QStringList({QString::fromUtf8("Statistiques|1 mesures illisibles ignorées")}));
}

void TestStatisticsSet::unreadableRowsLeftOut_data()
{
    QTest::addColumn<QStringList>("values");
    // Says how many of the inserted rows are good measures of direction 1; the others must be left
    // out and counted in the notice.
    QTest::addColumn<int>("outgoing");
    const QString inPeriod = QString::number(local("2021-03-01 11:00:00").toSecsSinceEpoch());
    QStringList textDates;
    // The sixty texts name the same minutes as the good measures but with speed and direction in
    // place, so taking them in would double the readings of direction 0.
    for (int i = 0; i < 60; ++i)
        textDates << QString("'2021-03-01 10:%1:00', 49, 0").arg(i, 2, 10, QChar('0'));
    QTest::newRow("text dates") << textDates << 0;
    QTest::newRow("null and blob dates") << QStringList({"NULL, 49, 0", "x'00', 49, 1"}) << 0;
    // A date with a fraction is refused as a whole row and not cut to its second.
    QTest::newRow("real date") << QStringList({inPeriod + ".5, 49, 0"}) << 0;
    QTest::newRow("absurd speeds") << QStringList({inPeriod + ", 100000, 0", inPeriod + ", 256, 1",
                                                   inPeriod + ", -3, 0", inPeriod + ", 'fast', 0",
                                                   inPeriod + ", 60.5, 0"})
                                   << 0;
    // Four rows have a direction that is null, out of range or text. The fifth is valid with speed
    // 51, which shows that a bad row does not stop the ones after it.
    QTest::newRow("directions") << QStringList({inPeriod + ", 80, NULL", inPeriod + ", 80, 2", inPeriod + ", 80, -1",
                                                inPeriod + ", 80, 'in'", inPeriod + ", 51, 1"})
                                << 1;
}

// Rows the recorder cannot have written change no figure and are reported once; the units
// row is no measure and is not counted.
void TestStatisticsSet::unreadableRowsLeftOut()
{
    QFETCH(QStringList, values);
    QFETCH(int, outgoing);
    const QString path = dbPath("unreadable");
    StatsDbGenerator gen(path);
    for (int i = 0; i < 60; ++i)
        gen.addMeasure(local("2021-03-01 10:00:00").addSecs(60 * i), 49);
    // The generator has to create the table first; the odd rows then go in by plain SQL.
    QVERIFY(gen.write());
    {
        // The connection and the query live in a block of their own, because Qt wants both gone
        // before removeDatabase is called; otherwise it warns that the connection is still in use.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QSqlQuery insert(raw);
        for (const QString &row : values)
            QVERIFY2(insert.exec("INSERT INTO measure (meas_date, meas_speed, meas_direction) VALUES (" + row + ")"),
                     qPrintable(insert.lastError().text()));
    }
    QSqlDatabase::removeDatabase("raw");
    RecordingFeedback feedback;
    StatisticsSet set;
    // The period starts in 1960 so that it covers the epoch. A null date read as 0, or a text date
    // read as the number 2021, would then fall inside the period and show up in the count instead
    // of being hidden by the bounds.
    QCOMPARE(set.loadStatistics(path, local("1960-01-01 00:00:00"), local("2037-01-01 00:00:00")), 60 + outgoing);
    bool stepped;
    set.build(local("2021-03-01 10:00:00"), local("2021-03-01 11:59:59"), stepped);
    QCOMPARE(set.readingCount(0), 60);
    QCOMPARE(set.meanSpeed(0), 49.0);
    QCOMPARE(set.readingCount(1), outgoing);
    // The good rows are taken off the number inserted: the directions row has 5 - 1 = 4 unreadable
    // measures, in one notice.
    QCOMPARE(feedback.notices, QStringList({QString::fromUtf8("Statistiques|%1 mesures illisibles ignorées")
                                                .arg(values.size() - outgoing)}));
}

// A campaign from 1969 to 2107 holds measures on both sides of 1970 and of 2106.
void TestStatisticsSet::periodBeyond32Bits()
{
    const QString path = dbPath("wideperiod");
    StatsDbGenerator gen(path);
    // At one hour ahead of UTC this is second -6600. A division that cuts toward zero would give
    // the half hour at -5400, or 23:30; rounding down gives -7200, the 23:00 expected below.
    gen.addMeasure(local("1969-12-31 23:10:00"), 40)
        .addMeasure(local("2021-03-01 10:00:00"), 50)
        .addMeasure(local("2106-03-01 10:00:00"), 60)
        .addMeasure(local("2107-01-01 10:00:00"), 70);
    RecordingFeedback feedback;
    StatisticsSet set;
    // The default period of load would drop three of the four measures, so the bounds are given
    // here.
    QCOMPARE(load(set, gen, path, local("1969-01-01 00:00:00"), local("2107-12-31 23:59:59")), 4);
    QCOMPARE(set.startDate(), local("1969-12-31 23:10:00"));
    QCOMPARE(set.endDate(), local("2107-01-01 10:00:00"));
    set.createSample(local("1969-01-01 00:00:00"), local("2107-12-31 23:59:59"));
    QCOMPARE(set.readingCount(0), 4);
    QCOMPARE(set.vehicleNumber(local("1969-01-01 00:00:00"), local("2107-12-31 23:59:59"), 0), 4);
    // The measure of 1969 lies in the half hour that starts at 23:00, not in a later one.
    QVERIFY(set.samplesOf(0)->contains(local("1969-12-31 23:00:00").toSecsSinceEpoch()));
    QVERIFY(set.samplesOf(0)->contains(local("2107-01-01 10:00:00").toSecsSinceEpoch()));
    int lowest = 0;
    int highest = 0;
    // The range lies wholly past what 32 bits can hold, signed or unsigned, so bounds that wrap
    // round would miss the speeds 60 and 70.
    set.xmSpeed(local("2106-01-01 00:00:00"), local("2107-12-31 23:59:59"), 0, lowest, highest);
    QCOMPARE(lowest, 60);
    QCOMPARE(highest, 70);
    QCOMPARE(StatisticsSet::isoToTime("2107-01-01 10:00:00"), local("2107-01-01 10:00:00").toSecsSinceEpoch());
    QVERIFY(feedback.notices.isEmpty());
}

// A table that cannot be made (a view holds its name): the user reads SQLite's own reason.
void TestStatisticsSet::driverErrorShown()
{
    const QString path = dbPath("viewname");
    StatsDbGenerator gen(path);
    // The generator leaves the campaign tables out, so the name is free for the view and the load
    // has to try to create the table itself.
    gen.setCampaignTables(false).addMeasure(local("2021-03-01 10:00:00"), 40);
    QVERIFY(gen.write());
    {
        // Same pattern as in unreadableRowsLeftOut: the block ends the use of the connection
        // before it is removed.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QSqlQuery view(raw);
        QVERIFY(view.exec("CREATE VIEW campaign AS SELECT 1 AS camp_id"));
    }
    QSqlDatabase::removeDatabase("raw");
    RecordingFeedback feedback;
    MessageCapture capture;
    StatisticsSet set;
    set.loadStatistics(path, local("2021-01-01 00:00:00"), local("2021-12-31 00:00:00"));
    // The reason is looked for within the joined notices, since the text around it is not what is
    // tested.
    QVERIFY2(feedback.notices.join("\n").contains("view campaign already exists"), qPrintable(feedback.notices.join("\n")));
    // An empty pair of quotes in the log would mean that the driver's text was lost before it was
    // written.
    QVERIFY(!capture.contains("Table creation error \"\""));
}

void TestStatisticsSet::samplesBuckets()
{
    const QString path = dbPath("buckets");
    StatsDbGenerator gen(path);
    // 10:00 UTC is 11:00 in Paris: buckets are aligned on Unix time.
    const qint64 ten = QDateTime(QDate(2021, 3, 1), QTime(10, 0), Qt::UTC).toSecsSinceEpoch();
    // Three rounds of 30, 40 and 50 add up to 360; the 50 at second 1799 makes 410 over 10
    // readings, hence the mean of 41.
    for (int i = 0; i < 9; ++i)
        gen.addMeasure(ten + i, 30 + 10 * (i % 3));
    gen.addMeasure(ten + 1799, 50);
    // Second 1800 is the first of the next half hour, while 1799 is the last of this one.
    gen.addMeasure(ten + 1800, 50);
    StatisticsSet set;
    QCOMPARE(load(set, gen, path), 11);
    set.setFixedDivider(false); // D = 9
    // A sample is keyed by the first second of its half hour, and the divider is set before this
    // call because it enters the vehicle count.
    set.createSample(QDateTime::fromSecsSinceEpoch(ten), QDateTime::fromSecsSinceEpoch(ten + 1800));
    const StatisticsSet::SampleMap *samples = set.samplesOf(0);
    QVERIFY(samples);
    QCOMPARE(samples->keys(), QList<qint64>({ten, ten + 1800}));
    const HalfHourSample first = samples->value(ten);
    QCOMPARE(first.readings, 10);
    // A started group counts as a vehicle here: 10 readings at divider 9 make 2. The percentiles
    // cut down instead, so the two counts can differ for the same readings.
    QCOMPARE(first.vehicles, 2);
    QCOMPARE(first.low, 30.0);
    QCOMPARE(first.high, 50.0);
    QCOMPARE(first.sum, 410.0);
    QCOMPARE(first.mean, 41.0);
    QCOMPARE(samples->value(ten + 1800).readings, 1);
    // The end bound is included; a second later is not.
    set.createSample(QDateTime::fromSecsSinceEpoch(ten), QDateTime::fromSecsSinceEpoch(ten + 1799));
    QCOMPARE(set.samplesOf(0)->size(), 1);
}

void TestStatisticsSet::threeIntervalsWithFiller()
{
    const QString path = dbPath("three");
    StatsDbGenerator gen(path);
    // The hours from 10:00 and from 12:00 have measures and the one from 11:00 has none, so a
    // filler has to take its place.
    gen.addMeasure(local("2021-03-01 10:05:00"), 40).addMeasure(local("2021-03-01 10:35:00"), 60)
        .addMeasure(local("2021-03-01 12:40:00"), 70);
    StatisticsSet set;
    QCOMPARE(load(set, gen, path), 3);
    set.setFilter(3600);
    bool stepped = false;
    const QDateTime from = local("2021-03-01 10:00:00");
    const QDateTime to = local("2021-03-01 12:59:59");
    QCOMPARE(set.build(from, to, stepped), 3);
    // True because build had to put in a filler; the flag starts as false to prove that it was
    // set.
    QVERIFY(stepped);
    const StatisticsSet::IntervalMap intervals = set.intervalsOf(0);
    const qint64 t0 = from.toSecsSinceEpoch();
    QCOMPARE(intervals.keys(), QList<qint64>({t0, t0 + 3600, t0 + 7200}));
    QCOMPARE(intervals.value(t0).readings, 2);
    QCOMPARE(intervals.value(t0).mean, 50.0);
    QVERIFY(!intervals.value(t0 + 3600).valid);
    // A filler carries a readings count of 1 although no measure lies in it. Code that adds up or
    // weighs readings must look at valid first.
    QCOMPARE(intervals.value(t0 + 3600).readings, 1);
    QCOMPARE(intervals.value(t0 + 3600).mean, 0.0);
    QCOMPARE(set.firstTime(), t0);
    // The last time is the start of the last interval, not its end.
    QCOMPARE(set.lastTime(), t0 + 7200);
    QCOMPARE(set.meanCurves().value(0).at(1), QPointF(t0 + 3600, 0));

    set.setFilter(1800);
    // In half hours, 10:00, 10:30 and 12:30 hold a measure, while 11:00, 11:30 and 12:00 are
    // fillers: six intervals, three of them not valid.
    QCOMPARE(set.build(from, to, stepped), 6);
    QCOMPARE(set.intervalsOf(0).size(), 6);
    int fillers = 0;
    for (const IntervalRecord &record : set.intervalsOf(0))
        fillers += record.valid ? 0 : 1;
    QCOMPARE(fillers, 3);

    const QString means = QDir::tempPath() + "/minmaxavg.csv";
    // The filter takes effect on the intervals at the next build, so both calls are needed to get
    // back to hours before the export.
    set.setFilter(3600);
    set.build(from, to, stepped);
    QVERIFY(set.exportMeans(set.intervalsOf(0), means));
    // The filler is written as a line of zeros, so the file keeps one line for each hour.
    QCOMPARE(readFile(means), QByteArray("Date;Min;Max;Moyenne\n"
                                         "01-03-2021 10:00;40.00;60.00;50.00\n"
                                         "01-03-2021 11:00;0.00;0.00;0.00\n"
                                         "01-03-2021 12:00;70.00;70.00;70.00\n"));
}

void TestStatisticsSet::nonAlignedStart()
{
    const QString path = dbPath("nonaligned");
    StatsDbGenerator gen(path);
    gen.addMeasure(local("2021-03-01 10:08:00"), 40).addMeasure(local("2021-03-01 10:40:00"), 60);
    StatisticsSet set;
    QCOMPARE(load(set, gen, path), 2);
    set.setFilter(3600);
    bool stepped = true;
    const QDateTime from = local("2021-03-01 10:07:33");
    // The period runs to 11:59:59, but no interval follows the last measure, so the hour from
    // 11:00 adds nothing.
    QCOMPARE(set.build(from, local("2021-03-01 11:59:59"), stepped), 1);
    QVERIFY(!stepped);
    // The first interval starts on the half hour of the start and holds both measures.
    const qint64 ten = local("2021-03-01 10:00:00").toSecsSinceEpoch();
    QCOMPARE(set.intervalsOf(0).keys(), QList<qint64>{ten});
    const IntervalRecord record = set.intervalsOf(0).value(ten);
    QCOMPARE(record.time, ten);
    QCOMPARE(record.readings, 2);
    QCOMPARE(record.low, 40.0);
    QCOMPARE(record.high, 60.0);
    QCOMPARE(set.maxSpeedOf(0), 60.0);
    QCOMPARE(set.firstTime(), ten);
}

void TestStatisticsSet::intervalsUnderTheirOwnTime_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<int>("filter");
    // The intervals that hold readings: start, direction, readings.
    QTest::addColumn<QStringList>("intervals");
    // The end is one second past the last measure of the morning, 11:29:59, so the rows of that
    // day differ by their start and their filter.
    const QDateTime to = local("2021-03-01 11:30:00");
    QTest::newRow("from the first measure's second")
        << local("2021-03-01 10:00:17") << to << 1800
        << QStringList{"2021-03-01T10:00:00+01:00 0 3", "2021-03-01T10:30:00+01:00 0 5",
                       "2021-03-01T11:00:00+01:00 0 2", "2021-03-01T10:00:00+01:00 1 1",
                       "2021-03-01T11:00:00+01:00 1 4"};
    // The measures of the half hour from 10:00 go, the one of direction 1 included, so that
    // direction keeps its four of 11:00.
    QTest::newRow("from a half hour") << local("2021-03-01 10:30:00") << to << 1800
                                      << QStringList{"2021-03-01T10:30:00+01:00 0 5", "2021-03-01T11:00:00+01:00 0 2",
                                                     "2021-03-01T11:00:00+01:00 1 4"};
    // The first half hour holds the measures from the start on, under its own time.
    QTest::newRow("from after the first measure")
        << local("2021-03-01 10:12:40") << to << 1800
        << QStringList{"2021-03-01T10:00:00+01:00 0 1", "2021-03-01T10:30:00+01:00 0 5",
                       "2021-03-01T11:00:00+01:00 0 2", "2021-03-01T11:00:00+01:00 1 4"};
    // In hours, the one reading left from 10:20 and the five from 10:31 on make 6 under 10:00.
    QTest::newRow("hours from after the first measure")
        << local("2021-03-01 10:12:40") << to << 3600
        << QStringList{"2021-03-01T10:00:00+01:00 0 6", "2021-03-01T11:00:00+01:00 0 2",
                       "2021-03-01T11:00:00+01:00 1 4"};
    // The hour that the clocks go back over: 02:30 summer time, then 02:00 winter time.
    const QDateTime twoUtc = QDateTime::fromSecsSinceEpoch(
        QDateTime(QDate(2021, 10, 31), QTime(2, 0), Qt::UTC).toSecsSinceEpoch());
    // The start is 00:30 UTC, or 02:30 in summer time. The measures of 00:35 and 00:50 count
    // there, 01:10 under 02:00 and 01:40 under 02:30 in winter time, so two intervals share the
    // wall clock time 02:30 and differ in their offset.
    QTest::newRow("from the hour that repeats, in summer time")
        << twoUtc.addSecs(-5400) << twoUtc << 1800
        << QStringList{"2021-10-31T02:30:00+02:00 0 2", "2021-10-31T02:00:00+01:00 0 1",
                       "2021-10-31T02:30:00+01:00 0 1"};
    // One hour before 02:00 UTC the clocks have just gone back, so the two measures made in summer
    // time lie before the period.
    QTest::newRow("from the hour that repeats, in winter time")
        << twoUtc.addSecs(-3600) << twoUtc << 1800
        << QStringList{"2021-10-31T02:00:00+01:00 0 1", "2021-10-31T02:30:00+01:00 0 1"};
}

// Every measure of the period counts in one interval, under the start of its own half hour,
// in the intervals, the bars and the period's vehicles, whatever second the period starts on.
void TestStatisticsSet::intervalsUnderTheirOwnTime()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(int, filter);
    QFETCH(QStringList, intervals);
    const QString path = dbPath("own-time");
    StatsDbGenerator gen(path);
    // Three half hours of distinct counts, the first measure 17 seconds after 10:00.
    for (const char *time : {"10:00:17", "10:05:00", "10:20:00"})
        gen.addMeasure(local(QStringLiteral("2021-03-01 ") + time), 40, 0);
    for (const char *time : {"10:31:00", "10:40:00", "10:45:00", "10:50:00", "10:59:59"})
        gen.addMeasure(local(QStringLiteral("2021-03-01 ") + time), 50, 0);
    for (const char *time : {"11:00:00", "11:10:00"})
        gen.addMeasure(local(QStringLiteral("2021-03-01 ") + time), 60, 0);
    // Direction 1 has one measure in the first half hour and none in the second, which puts a
    // filler between its two groups.
    gen.addMeasure(local("2021-03-01 10:10:00"), 70, 1);
    for (const char *time : {"11:05:00", "11:15:00", "11:20:00", "11:29:59"})
        gen.addMeasure(local(QStringLiteral("2021-03-01 ") + time), 80, 1);
    // Twice 02:00 to 03:00 on the night the clocks go back: 00:35, 00:50, 01:10 and 01:40 UTC.
    for (int minutes : {35, 50, 70, 100})
        gen.addMeasure(QDateTime(QDate(2021, 10, 31), QTime(0, 0), Qt::UTC).toSecsSinceEpoch() + minutes * 60, 55, 0);
    StatisticsSet set;
    // The whole list must load first, both days together; the period of each row is applied by
    // build.
    QCOMPARE(load(set, gen, path), gen.measures().size());
    set.setFilter(filter);
    bool stepped = false;
    QVERIFY(set.build(from, to, stepped) > 0);

    // Converting to the offset in force makes the ISO text carry it, for local times are written
    // without one. Without the offset, the two half hours at 02:30 of the autumn night would read
    // the same.
    const auto when = [](qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds).toOffsetFromUtc(
                                               QDateTime::fromSecsSinceEpoch(seconds).offsetFromUtc())
                                               .toString(Qt::ISODate); };
    QStringList built;
    QStringList bars;
    for (qint32 direction : {0, 1}) {
        // The intervals run without a gap from the half hour of the start.
        if (!set.intervalsOf(direction).isEmpty())
            QCOMPARE(when(set.intervalsOf(direction).firstKey()), when(HalfHours::startOf(from.toSecsSinceEpoch())));
        for (const IntervalRecord &record : set.intervalsOf(direction))
            if (record.valid)
                built << QStringLiteral("%1 %2 %3").arg(when(record.time)).arg(direction).arg(record.readings);
        int barTotal = 0;
        // The bars are checked against the same list as the intervals, so a vehicle shown under
        // another time than its interval fails the test.
        for (const IntervalSample &bar : set.histogramCurves().value(direction)) {
            barTotal += int(bar.value);
            if (bar.value > 0)
                bars << QStringLiteral("%1 %2 %3").arg(when(qint64(bar.minValue - filter * 0.5 * direction)))
                            .arg(direction).arg(bar.value);
        }
        int inPeriod = 0;
        // Counts the measures directly from the generator, with both bounds included, as a figure
        // that owes nothing to the grouping under test.
        for (const StatsDbGenerator::Measure &measure : gen.measures())
            inPeriod += measure.direction == direction && measure.time >= from.toSecsSinceEpoch()
                        && measure.time <= to.toSecsSinceEpoch();
        // The samples were built from the same start, so the first half hour holds no measure from
        // before it and the count is exact even when the period starts in the middle of one.
        QCOMPARE(set.vehicleNumber(from, to, direction), inPeriod);
        QCOMPARE(barTotal, inPeriod);
    }
    QCOMPARE(built, intervals);
    QCOMPARE(bars, intervals); // one vehicle a reading
}

void TestStatisticsSet::weightedMean()
{
    const QString path = dbPath("weighted");
    StatsDbGenerator gen(path);
    // Four readings at 50 in the first half hour against 70 and 90 in the second. Weighted by
    // readings the mean is 360 / 6 = 60; the mean of the two half hour means, 50 and 80, would be
    // 65.
    for (int i = 0; i < 4; ++i)
        gen.addMeasure(local("2021-03-01 10:00:00").addSecs(i), 50);
    gen.addMeasure(local("2021-03-01 10:31:00"), 70).addMeasure(local("2021-03-01 10:32:00"), 90);
    gen.addMeasure(local("2021-03-01 10:33:00"), 88, 1).addMeasure(local("2021-03-01 10:34:00"), 91, 1);
    StatisticsSet set;
    QCOMPARE(load(set, gen, path), 8);
    set.setFilter(3600);
    bool stepped;
    // The result counts the intervals of both directions, one hour each.
    QCOMPARE(set.build(local("2021-03-01 10:00:00"), local("2021-03-01 10:59:59"), stepped), 2);
    const IntervalRecord record = set.intervalsOf(0).first();
    QCOMPARE(record.mean, 60.0);
    QCOMPARE(record.readings, 6);
    QCOMPARE(record.low, 50.0);
    QCOMPARE(record.high, 90.0);
    QCOMPARE(set.maxSpeedOf(1), 91.0);
    QCOMPARE(set.meanSpeed(0), 60.0);
}

void TestStatisticsSet::bars()
{
    const QString path = dbPath("bars");
    StatsDbGenerator gen(path);
    gen.addMeasure(local("2021-03-01 10:10:00"), 40).addMeasure(local("2021-03-01 10:20:00"), 40)
        .addMeasure(local("2021-03-01 10:50:00"), 40, 1).addMeasure(local("2021-03-01 14:10:00"), 40);
    StatisticsSet set;
    QCOMPARE(load(set, gen, path), 4);
    set.setFilter(7200);
    bool stepped;
    const QDateTime from = local("2021-03-01 10:00:00");
    // Direction 0 has the blocks of 10:00 and 14:00 with a filler at 12:00, and direction 1 has
    // the block of 10:00, so four in all.
    QCOMPARE(set.build(from, local("2021-03-01 15:59:59"), stepped), 4);
    const qint64 t = from.toSecsSinceEpoch();
    const QVector<IntervalSample> in = set.histogramCurves().value(0);
    const QVector<IntervalSample> out = set.histogramCurves().value(1);
    QCOMPARE(in.size(), 3);
    QCOMPARE(in.at(0).value, 2.0);
    // A bar fills half of its two hour block: direction 0 has the first 3600 seconds and direction
    // 1 the second, so that they stand side by side.
    QCOMPARE(in.at(0).minValue, double(t));
    QCOMPARE(in.at(0).maxValue, double(t + 3600));
    // The filler's bar is 0, although its record has a readings count of 1.
    QCOMPARE(in.at(1).value, 0.0); // filler
    QCOMPARE(in.at(2).value, 1.0);
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.at(0).minValue, double(t + 3600));
    QCOMPARE(out.at(0).maxValue, double(t + 7200));
}

void TestStatisticsSet::periodFigures()
{
    const QString path = dbPath("figures");
    StatsDbGenerator gen(path);
    gen.addMeasure(local("2021-03-01 10:00:00"), 52).addMeasure(local("2021-03-01 10:05:00"), 38)
        .addMeasure(local("2021-03-01 10:10:00"), 61).addMeasure(local("2021-03-01 10:12:00"), 99, 1)
        .addMeasure(local("2021-03-02 10:00:00"), 40, 1).addMeasure(local("2021-03-02 10:05:00"), 90, 1);
    StatisticsSet set;
    QCOMPARE(load(set, gen, path), 6);
    // Values that cannot be a result, so the checks show that both were written.
    int lowest = -1, highest = -1;
    // Both ends are included: 52 at 10:00:00 and 61 at 10:10:00 count with the 38 between them. No
    // build has run yet, so these figures come from the loaded measures.
    set.xmSpeed(local("2021-03-01 10:00:00"), local("2021-03-01 10:10:00"), 0, lowest, highest);
    QCOMPARE(lowest, 38);
    QCOMPARE(highest, 61);
    // With the bounds reversed nothing is selected, and both results are set to 0 instead of
    // keeping their earlier values.
    set.xmSpeed(local("2021-03-01 10:10:01"), local("2021-03-01 10:00:00"), 0, lowest, highest);
    QCOMPARE(lowest, 0);
    QCOMPARE(highest, 0);
    const QDateTime day2 = local("2021-03-02 00:00:00");
    const QDateTime day2end = local("2021-03-02 23:59:59");
    // The last argument picks the kind of mean. For 40 and 90, 0 gives the arithmetic mean, 130 /
    // 2 = 65, and 1 gives the geometric mean, the root of 3600, which is 60.
    QCOMPARE(set.mean(day2, day2end, 1, 0), 65.0f);
    // Compared as text with two decimals, because the geometric mean in floating point may miss 60
    // by a tiny amount.
    QCOMPARE(QString::number(double(set.mean(day2, day2end, 1, 1)), 'f', 2), QString("60.00"));
    QCOMPARE(set.mean(day2end, day2, 1, 0), 0.0f);
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0);
    set.xmSpeed(epoch, epoch, 1, lowest, highest);
    QCOMPARE(highest, 99); // both bounds at the epoch select everything
    bool stepped;
    // The vehicle counts below come from the half hour samples, so a build has to run first.
    set.build(local("2021-03-01 00:00:00"), local("2021-03-02 23:59:59"), stepped);
    // A range of a single second still counts all three vehicles, since the half hour from 10:00
    // holds it.
    QCOMPARE(set.vehicleNumber(local("2021-03-01 10:00:00"), local("2021-03-01 10:00:00"), 0), 3);
    // A half hour that holds some of the range counts whole: its vehicles are not split.
    QCOMPARE(set.vehicleNumber(local("2021-03-01 10:00:01"), local("2021-03-01 23:00:00"), 0), 3);
    QCOMPARE(set.vehicleNumber(local("2021-03-01 10:10:00"), local("2021-03-01 10:10:00"), 0), 3);
    QCOMPARE(set.vehicleNumber(local("2021-03-01 10:30:00"), local("2021-03-01 23:00:00"), 0), 0);
    QCOMPARE(set.vehicleNumber(local("2021-03-01 10:20:00"), local("2021-03-01 10:10:00"), 0), 0);
    QCOMPARE(set.vehicleNumber(epoch, epoch, 1), 3);
}

void TestStatisticsSet::csvFiles()
{
    const QString file = QDir::tempPath() + "/measures.csv";
    StatisticsSet empty;
    // Exporting a set without measures succeeds and gives the header alone.
    QVERIFY(empty.exportMeasures(file));
    QCOMPARE(readFile(file), QByteArray("Date;Vitesse;direction\n"));

    const QString path = dbPath("csv");
    StatsDbGenerator gen(path);
    gen.addMeasure(local("2021-03-03 08:05:00"), 47, 1).addMeasure(local("2021-03-03 08:06:30"), 112, 0);
    StatisticsSet set;
    QCOMPARE(load(set, gen, path), 2);
    QVERIFY(set.exportMeasures(file));
    // The time is cut to the minute, so 08:06:30 is written as 08:06. Speeds have two decimals,
    // and the direction is the bare number.
    QCOMPARE(readFile(file), QByteArray("Date;Vitesse;direction\n03-03-2021 08:05;47.00;1\n03-03-2021 08:06;112.00;0\n"));

    MessageCapture capture;
    // The folder does not exist, so the file cannot be created: the export must return false and
    // log the reason.
    QVERIFY(!set.exportMeasures(QDir::tempPath() + "/no/such/folder/x.csv"));
    QVERIFY(capture.contains("Ouverture du fichier"));
}

void TestStatisticsSet::translatedHeaderEncoding_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QByteArray>("header");
    // The letters exist in Latin-1, so the file stays in that encoding with one byte a letter and
    // no byte order mark.
    QTest::newRow("latin-1 letters stay latin-1") << QString::fromUtf8("Vélocité") << QByteArray("Date;V\xE9locit\xE9;direction\n");
    // These letters have no Latin-1 form, so the file switches to UTF-8 and starts with a byte
    // order mark. The byte text is split into pieces because a hex escape takes in each hex digit
    // that follows it, such as the D of Date.
    QTest::newRow("polish letters in utf-8") << QString::fromUtf8("Prędkość")
                                             << QByteArray("\xEF\xBB\xBF" "Date;Pr\xC4\x99" "dko\xC5\x9B\xC4\x87;direction\n");
}

// Every letter of a translated header reaches the file.
void TestStatisticsSet::translatedHeaderEncoding()
{
    QFETCH(QString, speed);
    QFETCH(QByteArray, header);
    SpeedHeaderTranslator translator(speed);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString path = dbPath("header");
    StatsDbGenerator gen(path);
    gen.addMeasure(local("2021-03-03 08:05:00"), 47, 1);
    StatisticsSet set;
    QCOMPARE(load(set, gen, path), 1);
    const QString file = QDir::tempPath() + "/header.csv";
    const bool written = set.exportMeasures(file);
    // The result is kept in a variable so that the translator is taken off before a failing check
    // can leave the function.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(written);
    // The data line is plain ASCII and has the same bytes in both encodings, so one expected text
    // serves both rows.
    QCOMPARE(readFile(file), header + "03-03-2021 08:05;47.00;1\n");
}

// Written in chunks: a file of several chunks holds every line once, in order.
void TestStatisticsSet::rawExportOfManyMeasures()
{
    const QString path = dbPath("raw-many");
    StatsDbGenerator gen(path);
    const QDateTime start = local("2021-03-03 00:00:00");
    QByteArray expected("Date;Vitesse;direction\n");
    // The speeds run from 20 to 109, above the default minimum of 15, so the load keeps all 60000.
    // Changing speed and direction from line to line makes a lost, doubled or swapped line show in
    // the comparison.
    for (int i = 0; i < 60000; ++i) {
        const QDateTime at = start.addSecs(i * 7);
        gen.addMeasure(at, 20 + i % 90, i % 2);
        expected += at.toString("dd-MM-yyyy hh:mm").toLatin1() + ';' + QByteArray::number(20 + i % 90) + ".00;"
                    + QByteArray::number(i % 2) + '\n';
    }
    StatisticsSet set;
    QCOMPARE(load(set, gen, path), 60000);
    const QString file = QDir::tempPath() + "/many.csv";
    QVERIFY(set.exportMeasures(file));
    // A line has at least 25 bytes, which gives about 1.5 million, so the file is well beyond one
    // mebibyte. If the line format gets shorter, this check warns that the test no longer covers a
    // large file.
    QVERIFY(expected.size() > 1.2 * (1 << 20));
    QCOMPARE(readFile(file), expected);
}

// The place of a load is the file's own: its first campaign's title, else its name.
void TestStatisticsSet::placeOfEachFile()
{
    // One set serves all the loads, so a place or comment left over from the file before would be
    // noticed.
    StatisticsSet set;
    const auto loadFile = [&set](const QString &name, const QString &title, const QString &comment) {
        const QString path = dbPath(name);
        StatsDbGenerator gen(path);
        gen.addMeasure(local("2021-03-01 10:00:00"), 60);
        // A null title means no campaign row at all, while an empty one writes a row whose title
        // is empty. The two cases differ in the file and must both fall back to the file name.
        if (!title.isNull()) {
            StatsDbGenerator::Campaign campaign;
            campaign.begin = QStringLiteral("2021-03-01 00:00:00");
            campaign.end = QStringLiteral("2021-03-01 23:59:00");
            campaign.created = campaign.begin;
            campaign.title = title;
            campaign.comment = comment;
            gen.addCampaign(campaign);
        }
        return load(set, gen, path);
    };
    QCOMPARE(loadFile("2021-03-01_2021-03-31_Pasteur", QString(), QString()), 1);
    QCOMPARE(set.description(), QString("Pasteur"));
    QCOMPARE(loadFile("plain", QString(), QString()), 1);
    // The name plain does not have the three parts, so the place is empty and the Pasteur of the
    // load before is gone.
    QCOMPARE(set.description(), QString());
    QCOMPARE(loadFile("titled", "Rue des Écoles, Lyon", "n/a"), 1);
    // A campaign title is taken whole, with its comma, spaces and accents.
    QCOMPARE(set.description(), QString("Rue des Écoles, Lyon"));
    QCOMPARE(set.campaignComment(), QString("n/a"));
    QCOMPARE(loadFile("2021-03-01_2021-03-31_Pasteur", "", ""), 1);
    QCOMPARE(set.description(), QString("Pasteur"));
    // The comment of the previous file must be cleared as well.
    QCOMPARE(set.campaignComment(), QString());
}

void TestStatisticsSet::names()
{
    StatisticsSet set;
    set.setDescription(QStringLiteral("Rue: Pasteur "));
    // The text has to consist of three parts split by underscores, and the third becomes the
    // description. Here there is one part, so the description stays empty.
    QCOMPARE(set.description(), QString());
    set.setDescription(QStringLiteral("x_y_Rue: Pasteur "));
    QCOMPARE(set.description(), QString("Rue: Pasteur "));
    // For a file name the description is trimmed, then the colon and the space each become an
    // underscore: hence the two in a row after Rue.
    QCOMPARE(set.getStatsFileName(local("2021-03-01 00:00:00"), local("2021-03-31 00:00:00")),
             QString("2021-03-01_2021-03-31_Rue__Pasteur"));
    set.setDescription("2021-03-01_2021-03-31_Pasteur");
    QCOMPARE(set.description(), QString("Pasteur"));
    // The middle part may be empty; what counts is that there are three.
    set.setDescription("a__b");
    QCOMPARE(set.description(), QString("b"));
    // Two parts and four parts both leave the description as it was, so it is still the b of the
    // call before.
    set.setDescription("a_b");
    set.setDescription("a_b_c_d");
    QCOMPARE(set.description(), QString("b"));
    set.setDescription("a_b_x/y*z?");
    // Characters that a file name cannot hold on common systems are replaced one for one, the last
    // one included.
    QCOMPARE(set.safeDescription(), QString("x_y_z_"));
    // Without a description the name ends with the period.
    StatisticsSet blank;
    QCOMPARE(blank.getStatsFileName(local("2021-03-01 00:00:00"), local("2021-03-31 00:00:00")),
             QString("2021-03-01_2021-03-31"));
    // A description of spaces is empty once trimmed, so no underscore is left hanging after the
    // period.
    blank.setDescription("a_b_ ");
    QCOMPARE(blank.getStatsFileName(local("2021-03-01 00:00:00"), local("2021-03-31 00:00:00")),
             QString("2021-03-01_2021-03-31"));
}

void TestStatisticsSet::isoToTime()
{
    const qint64 blank = StatisticsSet::isoToTime("2021-03-01 12:00:00");
    QCOMPARE(blank, local("2021-03-01 12:00:00").toSecsSinceEpoch());
    // The space and the T between date and time are both accepted, and both are read as local
    // time.
    QCOMPARE(StatisticsSet::isoToTime("2021-03-01T12:00:00"), blank);
    MessageCapture capture;
    // The text has the right form but 30 February does not exist, so the result is -1 and the log
    // says why.
    QCOMPARE(StatisticsSet::isoToTime("2021-02-30 12:00:00"), qint64(-1));
    QVERIFY(capture.contains("Invalid ISO8601 datetime string."));
}

// The test class is declared in a source file, so the output of moc has to be included below,
// after the class it describes.
VYR_TEST_CORE_MAIN(TestStatisticsSet)
#include "tst_statisticsset.moc"
