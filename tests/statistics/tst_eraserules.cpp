// The rules behind the erase of a sign's memory, without a window: which day is complete,
// and the gate's verdict from what it learned.
#include "statistics/model/daystatus.h"
#include "statistics/model/erasegate.h"
#include "statistics/model/signstatsfacts.h"

#include "testmain.h"

// Qt Test keeps each table cell in a QVariant, so an enum used as a column type has to be declared
// to the meta-type system, at global scope. QList<QDate> and ListedDays need no such line, since
// Qt derives list and pair types from their elements.
Q_DECLARE_METATYPE(DayStatus)
Q_DECLARE_METATYPE(EraseGate::Reason)

namespace {
// Days back from today, each with its blocks.
using ListedDays = QList<QPair<int, int>>;
// A fixed date, handed to the rules as the sign's day, keeps the expected results the same
// whatever day the tests run on.
const QDate Today(2026, 12, 15);
// Built from Today, so it must stay below it: constants of one source file are initialized in the
// order they are written.
const QDate Yesterday = Today.addDays(-1);
} // namespace

// Qt Test finds the private slots by name: it calls a slot ending in _data first, then runs the
// slot it is named after once for each row. Renaming one without the other cuts the test from its
// table.
class TestEraseRules : public QObject
{
    Q_OBJECT

private slots:
    void dayComplete_data();
    void dayComplete();
    void recordedOnSince_data();
    void recordedOnSince();
    void statusValuesAsStored();
    void statusAfterRead_data();
    void statusAfterRead();
    void verdict_data();
    void verdict();
    void verdictOfListedDays_data();
    void verdictOfListedDays();
    void eraseNoteUnknown_data();
    void eraseNoteUnknown();
};

void TestEraseRules::dayComplete_data()
{
    // Column names must match the QFETCH names, and each row must stream its values in this order
    // and with these exact types; a mismatch shows up when the test runs, not when it is built.
    QTest::addColumn<DayStatus>("status");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDate>("signToday");
    QTest::addColumn<bool>("storedBeforeLastErase");
    QTest::addColumn<bool>("complete");
    // The reference row. Each row below changes one input of it, so a failing row points at the
    // condition that broke.
    QTest::newRow("past day read whole") << DayStatus::Complete << Yesterday << Today << false << true;
    QTest::newRow("running day") << DayStatus::Complete << Today << Today << false << false;
    QTest::newRow("day ahead of the sign's clock") << DayStatus::Complete << Today.addDays(1) << Today << false << false;
    // QDate() is an invalid date and stands for a clock not known: without the sign's day, no day
    // can be told to be over.
    QTest::newRow("sign's clock unknown") << DayStatus::Complete << Yesterday << QDate() << false << false;
    QTest::newRow("to read") << DayStatus::ToRead << Yesterday << Today << false << false;
    QTest::newRow("partial") << DayStatus::Partial << Yesterday << Today << false << false;
    QTest::newRow("failed") << DayStatus::Failed << Yesterday << Today << false << false;
    QTest::newRow("stored before the last erase, held again") << DayStatus::Complete << Yesterday << Today << true
                                                              << false;
    // The year sets no lower limit: a day far in the past is complete on the same terms as
    // yesterday.
    QTest::newRow("day of 2000 read whole") << DayStatus::Complete << QDate(2000, 1, 2) << Today << false << true;
}

void TestEraseRules::dayComplete()
{
    QFETCH(DayStatus, status);
    QFETCH(QDate, day);
    QFETCH(QDate, signToday);
    QFETCH(bool, storedBeforeLastErase);
    QFETCH(bool, complete);
    QCOMPARE(isDayComplete(status, day, signToday, storedBeforeLastErase), complete);
    // The same question with the status as the plain number kept in the day rows; both forms must
    // give the same answer.
    QCOMPARE(isDayComplete(int(status), day, signToday, storedBeforeLastErase), complete);
}

void TestEraseRules::recordedOnSince_data()
{
    QTest::addColumn<int>("listedBlocks");
    // -1 and 0 are different facts: no count was kept, or the day was complete with no block.
    QTest::addColumn<int>("blocksWhenComplete"); // -1: none kept
    QTest::addColumn<bool>("recorded");
    // The rows fit one rule: recorded since when at least one block is listed and the number
    // differs from the one kept. So 1 against 3 is true, though there are fewer, and 0 against 2
    // is false.
    QTest::newRow("the same blocks") << 1 << 1 << false;
    QTest::newRow("more blocks: the clock set back onto it") << 2 << 1 << true;
    QTest::newRow("fewer blocks") << 1 << 3 << true;
    QTest::newRow("blocks, none kept") << 1 << -1 << true;
    QTest::newRow("blocks, complete with none") << 1 << 0 << true;
    QTest::newRow("no block, none kept") << 0 << -1 << false;
    QTest::newRow("no block, complete with none") << 0 << 0 << false;
    QTest::newRow("no block, complete with some") << 0 << 2 << false;
}

// A recent sign's blocks for a day against those it listed when the day was marked
// complete: what shows it recorded on the day since, which is then not complete.
void TestEraseRules::recordedOnSince()
{
    QFETCH(int, listedBlocks);
    QFETCH(int, blocksWhenComplete);
    QFETCH(bool, recorded);
    // The leading :: is needed: inside the class the bare name finds this test slot, which takes
    // no argument and hides the function under test.
    QCOMPARE(::recordedOnSince(listedBlocks, blocksWhenComplete), recorded);
    // The first four arguments are those of a complete day, so the fifth alone decides the result.
    QCOMPARE(isDayComplete(DayStatus::Complete, Yesterday, Today, false, ::recordedOnSince(listedBlocks, blocksWhenComplete)),
             !recorded);
}

void TestEraseRules::statusValuesAsStored()
{
    // The values stored in the day rows: files written by earlier versions read the same.
    QCOMPARE(int(DayStatus::Complete), 0);
    // Inserting or reordering enumerators would change what rows already stored mean: a stored 1
    // would be read as another status.
    QCOMPARE(int(DayStatus::ToRead), 1);
    QCOMPARE(int(DayStatus::Partial), 2);
    QCOMPARE(int(DayStatus::Failed), 3);
}

void TestEraseRules::statusAfterRead_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDate>("signToday");
    QTest::addColumn<bool>("readInPart");
    QTest::addColumn<int>("attempt");
    QTest::addColumn<DayStatus>("status");
    // Complete needs a day before the sign's today and either a whole read or enough attempts; the
    // other rows leave Partial.
    QTest::newRow("past day read whole") << Yesterday << Today << false << 1 << DayStatus::Complete;
    QTest::newRow("running day read whole") << Today << Today << false << 1 << DayStatus::Partial;
    QTest::newRow("day ahead of the sign's clock") << Today.addDays(1) << Today << false << 1 << DayStatus::Partial;
    QTest::newRow("sign's clock unknown") << Yesterday << QDate() << false << 1 << DayStatus::Partial;
    QTest::newRow("past day read in part") << Yesterday << Today << true << 1 << DayStatus::Partial;
    QTest::newRow("past day read in part, before its last attempt") << Yesterday << Today << true << 2
                                                                    << DayStatus::Partial;
    // The limit is the third attempt: a read in part leaves Partial at 2 and Complete at 3, and
    // still Complete at 7, so the comparison is "at least", not "equal".
    QTest::newRow("past day read in part at its last attempt") << Yesterday << Today << true << 3
                                                               << DayStatus::Complete;
    QTest::newRow("past day read in part after its last attempt") << Yesterday << Today << true << 7
                                                                  << DayStatus::Complete;
    // The clock comes before the attempts: a running day stays Partial even at attempt 3.
    QTest::newRow("running day read in part at its last attempt") << Today << Today << true << 3
                                                                  << DayStatus::Partial;
}

// The status a stored read leaves: what the next download reads again.
void TestEraseRules::statusAfterRead()
{
    QFETCH(QDate, day);
    QFETCH(QDate, signToday);
    QFETCH(bool, readInPart);
    QFETCH(int, attempt);
    QFETCH(DayStatus, status);
    QCOMPARE(::statusAfterRead(day, signToday, readInPart, attempt), status);
}

void TestEraseRules::verdict_data()
{
    QTest::addColumn<QList<QDate>>("listed");
    QTest::addColumn<QList<QDate>>("stored");
    QTest::addColumn<int>("listCount");
    QTest::addColumn<int>("summary");
    QTest::addColumn<int>("walked");
    QTest::addColumn<bool>("unsettled");
    QTest::addColumn<bool>("unknown");
    QTest::addColumn<EraseGate::Reason>("reason");
    QTest::addColumn<QList<QDate>>("notStored");
    using R = EraseGate::Reason;
    const QDate old1(2000, 1, 1), old2(2000, 1, 2);
    const QList<QDate> three{old1, Yesterday, Today};
    QTest::newRow("all stored, figures agree") << three << three << 3 << 3 << 3 << false << false << R::None << QList<QDate>{};
    // -1 marks a figure the sign did not give, which is then left out of the comparison; 0, as in
    // the next row, is a real count.
    QTest::newRow("figures not given") << three << three << -1 << -1 << -1 << false << false << R::None << QList<QDate>{};
    QTest::newRow("nothing listed") << QList<QDate>{} << QList<QDate>{} << 0 << 0 << 0 << false << false << R::None
                                    << QList<QDate>{};
    QTest::newRow("a day of 2000 not stored") << three << QList<QDate>{Today, Yesterday} << 3 << 3 << 3 << false
                                              << false << R::DaysNotStored << QList<QDate>{old1};
    // Listed as today, 2 January, 1 January, with only today stored: the missing days must come
    // back sorted by date, not in the order of the list.
    QTest::newRow("days named in order") << QList<QDate>{Today, old2, old1} << QList<QDate>{Today} << 3 << 3 << 3
                                         << false << false << R::DaysNotStored << QList<QDate>{old1, old2};
    QTest::newRow("the list counts more days than it gives") << three << three << 4 << 3 << 3 << false
                                                             << false << R::CountsDisagree << QList<QDate>{};
    QTest::newRow("the summary stores more days") << three << three << 3 << 5 << 3 << false << false << R::CountsDisagree
                                                  << QList<QDate>{};
    QTest::newRow("fewer days walked") << three << three << 3 << 3 << 2 << false << false << R::CountsDisagree
                                       << QList<QDate>{};
    // Every listed day is stored and no figure contradicts it, yet the flag alone holds the erase
    // back.
    QTest::newRow("days outside the range") << three << three << -1 << -1 << -1 << false << true << R::DaysUnknown
                                            << QList<QDate>{};
    // Three conditions hold at once: an unsettled erase, no day stored, and a list counting 4 days
    // for 3. The unsettled erase is the one reported, and the missing days are not named.
    QTest::newRow("unsettled erase first") << three << QList<QDate>{} << 4 << 3 << 3 << true << false << R::EraseUnsettled
                                           << QList<QDate>{};
}

void TestEraseRules::verdict()
{
    QFETCH(QList<QDate>, listed);
    QFETCH(QList<QDate>, stored);
    QFETCH(int, listCount);
    QFETCH(int, summary);
    QFETCH(int, walked);
    QFETCH(bool, unsettled);
    QFETCH(bool, unknown);
    QFETCH(EraseGate::Reason, reason);
    QFETCH(QList<QDate>, notStored);
    EraseGate::Facts facts;
    facts.listedDays = listed;
    // A set drops the order of the stored days, so the order expected in notStored can only come
    // from the gate.
    facts.storedWhole = QSet<QDate>(stored.cbegin(), stored.cend());
    facts.listCount = listCount;
    facts.summaryDaysStored = summary;
    facts.daysWalked = walked;
    facts.eraseUnsettled = unsettled;
    facts.daysUnknown = unknown;
    const EraseGate::Verdict verdict = EraseGate::judge(facts);
    QCOMPARE(verdict.reason, reason);
    QCOMPARE(verdict.notStored, notStored);
    // None is the only reason that allows the erase; this ties mayErase() to the reason in every
    // row.
    QCOMPARE(verdict.mayErase(), reason == EraseGate::Reason::None);
}

void TestEraseRules::verdictOfListedDays_data()
{
    // The sign's list (days back from today = blocks), its own count and the summary's days
    // stored; every listed day walked and stored whole.
    QTest::addColumn<ListedDays>("days");
    QTest::addColumn<int>("listCount");
    QTest::addColumn<int>("summary");
    QTest::addColumn<EraseGate::Reason>("reason");
    using R = EraseGate::Reason;
    using Days = ListedDays;
    // Three days listed, 13 to 15 December, of which two have blocks: a summary of 2 or of 3 is
    // accepted below.
    const Days emptyToday{{2, 3}, {1, 1}, {0, 0}};
    QTest::newRow("running day with no block, summary counts the days with blocks") << emptyToday << 3 << 2 << R::None;
    QTest::newRow("running day with no block, summary counts every listed day") << emptyToday << 3 << 3 << R::None;
    QTest::newRow("only a running day with no block, summary counts none") << Days{{0, 0}} << 1 << 0 << R::None;
    QTest::newRow("summary counts fewer days than listed with blocks") << Days{{1, 2}, {0, 1}} << 2 << 1 << R::None;
    // A summary below the list is no obstacle, even 0 against a day with 4 blocks; only one above
    // the number of listed days is, such as 3 against 2 in the next row.
    QTest::newRow("summary counts no day, the list names today") << Days{{0, 4}} << 1 << 0 << R::None;
    QTest::newRow("summary counts more days than listed with blocks") << Days{{1, 2}, {0, 1}} << 2 << 3
                                                                      << R::CountsDisagree;
    QTest::newRow("summary counts more days than listed at all") << emptyToday << 3 << 4 << R::CountsDisagree;
    QTest::newRow("list counts more days than it gives") << emptyToday << 4 << 2 << R::CountsDisagree;
    // The list's own count must match exactly: against three listed days, both 4 and 2 disagree.
    QTest::newRow("list counts fewer days than it gives") << emptyToday << 2 << 2 << R::CountsDisagree;
}

// The gate's count check on what a recent sign says: a day it holds that no figure names
// holds the erase back; a day listed with no block is no day missing.
void TestEraseRules::verdictOfListedDays()
{
    QFETCH(ListedDays, days);
    QFETCH(int, listCount);
    QFETCH(int, summary);
    QFETCH(EraseGate::Reason, reason);
    SignStatsFacts::Figures figures;
    figures.listsDays = true;
    // The first number goes back from Today: {2, 3} becomes 13 December 2026 with 3 blocks.
    for (const auto &entry : days)
        figures.days.insert(Today.addDays(-entry.first), entry.second);
    figures.listCount = listCount;
    figures.summaryCount = summary;
    StatsDayWalk walk;
    for (const QDate &day : figures.days.keys())
        walk.walkedDays.insert(day);
    // With every listed day walked and the end reached, the walk gives no reason of its own, so
    // the verdict depends on the counts alone.
    walk.reachedEnd = true;
    // Unlike verdict(), which fills the facts by hand, this goes through gateFacts(), so the
    // conversion from the sign's figures is tested along with the gate.
    const EraseGate::Verdict verdict = EraseGate::judge(SignStatsFacts(figures).gateFacts(walk));
    QCOMPARE(verdict.reason, reason);
}

void TestEraseRules::eraseNoteUnknown_data()
{
    QTest::addColumn<bool>("unsettled");
    QTest::newRow("every day stored") << false;
    // The unknown note outranks the unsettled erase: both rows expect EraseNoteUnknown.
    QTest::newRow("an erase also unsettled") << true;
}

// A sign's database that does not open may keep an erase that waits to be settled: the gate
// holds back, every day stored or not.
void TestEraseRules::eraseNoteUnknown()
{
    QFETCH(bool, unsettled);
    EraseGate::Facts facts;
    facts.listedDays = {Yesterday, Today};
    facts.storedWhole = {Yesterday, Today};
    facts.eraseUnsettled = unsettled;
    facts.eraseNoteUnknown = true;
    const EraseGate::Verdict verdict = EraseGate::judge(facts);
    QCOMPARE(verdict.reason, EraseGate::Reason::EraseNoteUnknown);
    QVERIFY(!verdict.mayErase());
}

// The .moc include after this line is required because the Q_OBJECT class is defined in this
// source file rather than in a header.
VYR_TEST_CORE_MAIN(TestEraseRules)
#include "tst_eraserules.moc"
