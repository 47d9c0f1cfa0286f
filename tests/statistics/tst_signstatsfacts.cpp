// What the sign said of its statistics, as the device model holds it after its summary and
// day list, and the facts the gate, the settle and the layout's verdict take from it.
#include "statistics/model/signstatsfacts.h"

#include "app/core/clock.h"
#include "protocol/qorvframe.h"
#include "statsdayrecs.h"
#include "statssummaryrecs.h"
#include "testmain.h"

namespace {

// Every offset in the rows counts from this date, and initTestCase fixes the clock to the same
// day. The replies spell their dates out as ddMMyy, so 131226, 141226 and 151226 must stay two
// days before, one day before and on Today; changing it means changing those texts as well.
const QDate Today(2026, 12, 15);

QDate day(int offset)
{
    return Today.addDays(offset);
}

// A sign that lists its days (offset from today = blocks), with the list's own count and the
// summary's count of days stored.
SignStatsFacts listed(const QList<QPair<int, int>> &days, int listCount, int summaryDays)
{
    // listCount and summaryCount are set apart from the days, so that a row can make the sign's
    // two counts disagree with what it lists.
    SignStatsFacts::Figures figures;
    figures.listsDays = true;
    for (const auto &entry : days)
        figures.days.insert(day(entry.first), entry.second);
    figures.listCount = listCount;
    figures.summaryCount = summaryDays;
    return SignStatsFacts(figures);
}

// An older sign's range (offsets from today) and record count.
SignStatsFacts range(int first, int last, int records, bool adjusted = false)
{
    // listsDays is left unset: such a sign gives only a first and last day, and its summaryCount
    // is a number of records, not of days as in listed().
    SignStatsFacts::Figures figures;
    figures.first = day(first);
    figures.last = day(last);
    figures.summaryCount = records;
    figures.rangeAdjusted = adjusted;
    return SignStatsFacts(figures);
}

// The order given is kept, and walkDays() is compared as a list, so offsets go from the oldest day
// to the newest.
QList<QDate> days(const QList<int> &offsets)
{
    QList<QDate> list;
    for (int offset : offsets)
        list << day(offset);
    return list;
}

} // namespace

// Lets the facts travel as a test column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(SignStatsFacts)

class TestSignStatsFacts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readFromTheDeviceModel_data();
    void readFromTheDeviceModel();
    void gateFacts_data();
    void gateFacts();
    void holdsStatistics_data();
    void holdsStatistics();
};

void TestSignStatsFacts::initTestCase()
{
    // A range given backwards is expected to stand at today, so that row passes only with the
    // clock fixed here, before any row is read.
    VyrClock::setFixedNow(QDateTime(Today, QTime(12, 0)));
}

void TestSignStatsFacts::readFromTheDeviceModel_data()
{
    QTest::addColumn<bool>("recent");
    QTest::addColumn<QString>("summary");
    // The holdings text starts with L for a list, then day=blocks pairs, or with R for a range,
    // then first day, last day and record count.
    QTest::addColumn<QString>("holdings");
    QTest::addColumn<QList<QDate>>("walkDays");
    QTest::addColumn<QString>("layout");
    // The running day listed with no block is walked, and kept with an erase note as listed.
    QTest::newRow("recent sign, running day with no block")
        << true << "OK-STATS-INFO-SD-1-0-x-2-45%-131226" << "L;2026-12-13=10;2026-12-14=3;2026-12-15=0"
        << days({-2, -1, 0}) << "C";
    QTest::newRow("older sign's range") << false << "OK-STATS-INF-131226-151226-1234" << "R;2026-12-13;2026-12-15;1234"
                                        << days({-2, -1, 0}) << "30MNTE";
    // A range given backwards stands at today: the days before it are unknown.
    QTest::newRow("older sign's range given backwards")
        << false << "OK-STATS-INF-151226-131226-20" << "R;2026-12-15;2026-12-15;20" << days({0}) << "30MNTE";
}

void TestSignStatsFacts::readFromTheDeviceModel()
{
    QFETCH(bool, recent);
    QFETCH(QString, summary);
    QFETCH(QString, holdings);
    QFETCH(QList<QDate>, walkDays);
    QFETCH(QString, layout);
    QorvFrame frame;
    // The revision picks the generation. With the same storage mode 1, the layout then reads C on
    // the recent sign and 30MNTE on the older one.
    frame.setFirmwareRevision(recent ? QStringLiteral("511") : QStringLiteral("450"));
    frame.setStatisticsStorageMode(1);
    if (recent) {
        QVERIFY(frame.statsInfoRecord()->parse(VyrPacket::tokenize(summary)));
        // Each entry is a date followed by its blocks in hexadecimal: 13122600A is 13/12/2026 with
        // 00A, that is 10 blocks, and 151226000 is the running day with none. The 3 before them is
        // the list's own count.
        QVERIFY(frame.statsListRecord()->parse(VyrPacket::tokenize("OK-STATS-LIST-08-3-13122600A-141226003-151226000")));
    } else {
        QVERIFY(frame.statsInfRecord()->parse(VyrPacket::tokenize(summary)));
    }
    // The facts are taken from the records parsed above, so the summary, and the list of a recent
    // sign, must be parsed before this call.
    const SignStatsFacts facts = SignStatsFacts::read(frame);
    QCOMPARE(facts.figures().listsDays, recent);
    QCOMPARE(facts.holdings().toText(), holdings);
    QCOMPARE(facts.walkDays(), walkDays);
    QCOMPARE(facts.walkDayCount(), walkDays.size());
    // Positions start at 1, so the last day's position equals the number of days.
    QCOMPARE(facts.walkDayPosition(walkDays.last()), walkDays.size());
    QCOMPARE(facts.figures().layout, layout);
    // An empty walk is enough here: the figures checked below come from the sign, not from what
    // was downloaded.
    const EraseGate::Facts gate = facts.gateFacts(StatsDayWalk());
    // The list counts 3 days and the summary 2, and both figures are handed over as they are. An
    // older sign has neither, which is told by -1 and not by 0.
    QCOMPARE(gate.listCount, recent ? 3 : -1);
    QCOMPARE(gate.summaryDaysStored, recent ? 2 : -1);
    // Only the backwards range has a summary ending in -20, its record count, so the ending stands
    // for that row. Another row ending the same way would be expected to have unknown days too.
    QCOMPARE(gate.daysUnknown, summary.endsWith(QLatin1String("-20")));
    QCOMPARE(facts.layoutFacts().signLayout, layout);
}

void TestSignStatsFacts::gateFacts_data()
{
    QTest::addColumn<SignStatsFacts>("sign");
    QTest::addColumn<QList<QDate>>("walked");
    QTest::addColumn<QList<QDate>>("shortfalls");
    QTest::addColumn<QList<QDate>>("storedWhole");
    QTest::addColumn<bool>("unwalked");
    QTest::addColumn<int>("daysWalked");
    const SignStatsFacts three = listed({{-2, 4}, {-1, 2}, {0, 1}}, 3, 3);
    QTest::newRow("every listed day walked") << three << days({-2, -1, 0}) << QList<QDate>{} << days({-2, -1, 0})
                                             << false << 3;
    // The day read in part still counts as walked: 3 days walked, none unwalked, but only two of
    // them stored whole.
    QTest::newRow("a day read in part is not stored whole")
        << three << days({-2, -1, 0}) << days({-1}) << days({-2, 0}) << false << 3;
    // The list read again right before the erase holds a day begun meanwhile.
    QTest::newRow("a day begun during the walk") << three << days({-2, -1}) << QList<QDate>{} << days({-2, -1})
                                                 << true << 2;
    // daysWalked stays -1 for an older sign even when its whole range was walked, as it gives no
    // count of days to compare with.
    QTest::newRow("older sign, its range walked") << range(-2, 0, 40) << days({-2, -1, 0}) << days({0})
                                                  << days({-2, -1}) << false << -1;
    QTest::newRow("older sign, a day of its range not walked")
        << range(-2, 0, 40) << days({-2, -1}) << QList<QDate>{} << days({-2, -1}) << true << -1;
}

void TestSignStatsFacts::gateFacts()
{
    QFETCH(SignStatsFacts, sign);
    QFETCH(QList<QDate>, walked);
    QFETCH(QList<QDate>, shortfalls);
    QFETCH(QList<QDate>, storedWhole);
    QFETCH(bool, unwalked);
    QFETCH(int, daysWalked);
    StatsDayWalk walk;
    walk.walkedDays = QSet<QDate>(walked.cbegin(), walked.cend());
    // A day with a shortfall stays in walkedDays as well; gateFacts has to take it out of
    // storedWhole. With three days walked and yesterday partial, storedWhole keeps the other two.
    for (const QDate &lacking : shortfalls)
        walk.shortfalls.insert(lacking, StatsRecording::Shortfall::Partial);
    // This looks at whether a day was walked at all, not at how well: a partial day does not make
    // it true.
    QCOMPARE(sign.holdsUnwalkedDays(walk), unwalked);
    const EraseGate::Facts facts = sign.gateFacts(walk);
    // For an older sign too, the listed days are the days to walk, here each day of its range.
    QCOMPARE(facts.listedDays, sign.walkDays());
    QCOMPARE(facts.storedWhole, QSet<QDate>(storedWhole.cbegin(), storedWhole.cend()));
    QCOMPARE(facts.daysWalked, daysWalked);
    // Neither a partial day nor an unwalked one raises these two marks.
    QVERIFY(!facts.eraseUnsettled && !facts.eraseNoteUnknown);
    // Positions count from 1 in day order.
    const QList<QDate> all = sign.walkDays();
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(sign.walkDayPosition(all.at(i)), i + 1);
}

void TestSignStatsFacts::holdsStatistics_data()
{
    QTest::addColumn<SignStatsFacts>("sign");
    QTest::addColumn<bool>("holds");
    QTest::newRow("recent, days counted") << listed({{-1, 2}, {0, 0}}, 2, 2) << true;
    // The summary leaves out the running day, the only one holding vehicles.
    QTest::newRow("recent, none counted, today listed with blocks") << listed({{0, 3}}, 1, 0) << true;
    // The day is listed, but a listed day without blocks is not statistics, so a list that is not
    // empty does not suffice.
    QTest::newRow("recent, only a running day with no block") << listed({{0, 0}}, 1, 0) << false;
    QTest::newRow("recent, nothing listed") << listed({}, 0, 0) << false;
    QTest::newRow("older, records") << range(-2, 0, 12) << true;
    // The range still spans three days; only the record count, 0 here against 12 above, decides
    // for an older sign.
    QTest::newRow("older, no record") << range(-2, 0, 0) << false;
}

void TestSignStatsFacts::holdsStatistics()
{
    QFETCH(SignStatsFacts, sign);
    QFETCH(bool, holds);
    QCOMPARE(sign.holdsStatistics(), holds);
}

VYR_TEST_CORE_MAIN(TestSignStatsFacts)
#include "tst_signstatsfacts.moc"
