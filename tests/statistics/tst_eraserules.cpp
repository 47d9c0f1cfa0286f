// The rules behind the erase of a sign's memory, without a window: which day is complete,
// and the gate's verdict from what it learned.
#include "statistics/model/daystatus.h"
#include "statistics/model/erasegate.h"

#include "testmain.h"

Q_DECLARE_METATYPE(DayStatus)
Q_DECLARE_METATYPE(EraseGate::Reason)

namespace {
const QDate Today(2026, 12, 15);
const QDate Yesterday = Today.addDays(-1);
} // namespace

class TestEraseRules : public QObject
{
    Q_OBJECT

private slots:
    void dayComplete_data();
    void dayComplete();
    void statusValuesAsStored();
    void statusAfterRead_data();
    void statusAfterRead();
    void verdict_data();
    void verdict();
    void eraseNoteUnknown_data();
    void eraseNoteUnknown();
};

void TestEraseRules::dayComplete_data()
{
    QTest::addColumn<DayStatus>("status");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDate>("signToday");
    QTest::addColumn<bool>("storedBeforeLastErase");
    QTest::addColumn<bool>("complete");
    QTest::newRow("past day read whole") << DayStatus::Complete << Yesterday << Today << false << true;
    QTest::newRow("running day") << DayStatus::Complete << Today << Today << false << false;
    QTest::newRow("day ahead of the sign's clock") << DayStatus::Complete << Today.addDays(1) << Today << false << false;
    QTest::newRow("sign's clock unknown") << DayStatus::Complete << Yesterday << QDate() << false << false;
    QTest::newRow("to read") << DayStatus::ToRead << Yesterday << Today << false << false;
    QTest::newRow("partial") << DayStatus::Partial << Yesterday << Today << false << false;
    QTest::newRow("failed") << DayStatus::Failed << Yesterday << Today << false << false;
    QTest::newRow("stored before the last erase, held again") << DayStatus::Complete << Yesterday << Today << true
                                                              << false;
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
    QCOMPARE(isDayComplete(int(status), day, signToday, storedBeforeLastErase), complete);
}

void TestEraseRules::statusValuesAsStored()
{
    // The values stored in the day rows: files written by earlier versions read the same.
    QCOMPARE(int(DayStatus::Complete), 0);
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
    QTest::newRow("past day read whole") << Yesterday << Today << false << 1 << DayStatus::Complete;
    QTest::newRow("running day read whole") << Today << Today << false << 1 << DayStatus::Partial;
    QTest::newRow("day ahead of the sign's clock") << Today.addDays(1) << Today << false << 1 << DayStatus::Partial;
    QTest::newRow("sign's clock unknown") << Yesterday << QDate() << false << 1 << DayStatus::Partial;
    QTest::newRow("past day read in part") << Yesterday << Today << true << 1 << DayStatus::Partial;
    QTest::newRow("past day read in part, before its last attempt") << Yesterday << Today << true << 2
                                                                    << DayStatus::Partial;
    QTest::newRow("past day read in part at its last attempt") << Yesterday << Today << true << 3
                                                               << DayStatus::Complete;
    QTest::newRow("past day read in part after its last attempt") << Yesterday << Today << true << 7
                                                                  << DayStatus::Complete;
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
    QTest::newRow("figures not given") << three << three << -1 << -1 << -1 << false << false << R::None << QList<QDate>{};
    QTest::newRow("nothing listed") << QList<QDate>{} << QList<QDate>{} << 0 << 0 << 0 << false << false << R::None
                                    << QList<QDate>{};
    QTest::newRow("a day of 2000 not stored") << three << QList<QDate>{Today, Yesterday} << 3 << 3 << 3 << false
                                              << false << R::DaysNotStored << QList<QDate>{old1};
    QTest::newRow("days named in order") << QList<QDate>{Today, old2, old1} << QList<QDate>{Today} << 3 << 3 << 3
                                         << false << false << R::DaysNotStored << QList<QDate>{old1, old2};
    QTest::newRow("the list counts more days than it gives") << three << three << 4 << 3 << 3 << false
                                                             << false << R::CountsDisagree << QList<QDate>{};
    QTest::newRow("the summary stores more days") << three << three << 3 << 5 << 3 << false << false << R::CountsDisagree
                                                  << QList<QDate>{};
    QTest::newRow("fewer days walked") << three << three << 3 << 3 << 2 << false << false << R::CountsDisagree
                                       << QList<QDate>{};
    QTest::newRow("days outside the range") << three << three << -1 << -1 << -1 << false << true << R::DaysUnknown
                                            << QList<QDate>{};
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
    facts.storedWhole = QSet<QDate>(stored.cbegin(), stored.cend());
    facts.listCount = listCount;
    facts.summaryDaysStored = summary;
    facts.daysWalked = walked;
    facts.eraseUnsettled = unsettled;
    facts.daysUnknown = unknown;
    const EraseGate::Verdict verdict = EraseGate::judge(facts);
    QCOMPARE(verdict.reason, reason);
    QCOMPARE(verdict.notStored, notStored);
    QCOMPARE(verdict.mayErase(), reason == EraseGate::Reason::None);
}

void TestEraseRules::eraseNoteUnknown_data()
{
    QTest::addColumn<bool>("unsettled");
    QTest::newRow("every day stored") << false;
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

VYR_TEST_CORE_MAIN(TestEraseRules)
#include "tst_eraserules.moc"
