// Whether an erase that no answer confirmed was done, from what the sign held then and
// holds now; and how its database keeps the request until it is settled.
#include "statistics/model/erasesettlement.h"
#include "statistics/model/signerasedao.h"
#include "statistics/model/statsdaolayer.h"

#include "messagecapture.h"
#include "statstestdb.h"
#include "testmain.h"

#include <QTemporaryDir>

#include <memory>

Q_DECLARE_METATYPE(SignHoldings)

namespace {

const QDate Request(2026, 12, 15);

// Vehicles by group key.
using Groups = QHash<quint64, int>;

// A sign that lists its days: "day offset from the request's day = blocks".
SignHoldings listed(const QList<QPair<int, int>> &days)
{
    SignHoldings held;
    held.listsDays = true;
    for (const auto &day : days)
        held.days.insert(Request.addDays(day.first), day.second);
    return held;
}

// An older sign's summary: its first and last day (offsets) and record count.
SignHoldings range(int first, int last, int count)
{
    SignHoldings held;
    held.first = Request.addDays(first);
    held.last = Request.addDays(last);
    held.count = count;
    return held;
}

} // namespace

class TestEraseSettlement : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wasErased_data();
    void wasErased();
    void dayShrank_data();
    void dayShrank();
    void holdingsText_data();
    void holdingsText();
    void requestKeptUntilSettled_data();
    void requestKeptUntilSettled();

private:
    QTemporaryDir m_dir;
    QString m_file;
    int m_round = 0;
    std::unique_ptr<StatsDaoLayer> m_layer;
};

void TestEraseSettlement::init()
{
    m_file = m_dir.filePath(QStringLiteral("s%1.db").arg(++m_round));
    MessageCapture quiet;
    m_layer.reset(new StatsDaoLayer(m_file, QStringLiteral("QSQLITE"), QString(), QString()));
    QVERIFY(m_layer->isValid());
}

void TestEraseSettlement::cleanup()
{
    m_layer.reset();
}

void TestEraseSettlement::wasErased_data()
{
    QTest::addColumn<SignHoldings>("before");
    QTest::addColumn<SignHoldings>("now");
    QTest::addColumn<bool>("erased");
    // A kept verdict the summary alone cannot give: the day itself is compared.
    QTest::addColumn<bool>("dayDecides");
    // Days before the request's day: one of them still held whole tells a kept memory.
    QTest::newRow("listed: past days gone, the running day begun again")
        << listed({{-2, 3}, {-1, 4}, {0, 2}}) << listed({{0, 1}}) << true << false;
    QTest::newRow("listed: past days gone, nothing since") << listed({{-1, 4}, {0, 2}}) << listed({}) << true << false;
    QTest::newRow("listed: every day still there") << listed({{-1, 4}, {0, 2}}) << listed({{-1, 4}, {0, 3}}) << false << false;
    QTest::newRow("listed: the oldest day dropped, the next kept")
        << listed({{-2, 3}, {-1, 4}, {0, 2}}) << listed({{-1, 4}, {0, 2}}) << false << false;
    QTest::newRow("listed: a past day with fewer blocks, a clock set back after the erase")
        << listed({{-1, 4}, {0, 2}}) << listed({{-1, 1}, {0, 1}}) << true << false;
    QTest::newRow("listed: past days with no block do not count")
        << listed({{-1, 0}, {0, 2}}) << listed({{0, 1}}) << true << false;
    // Only the running day: fewer blocks, or gone, is an erase; as many is for the day to tell.
    QTest::newRow("listed: only the running day, fewer blocks") << listed({{0, 3}}) << listed({{0, 1}}) << true << false;
    QTest::newRow("listed: only the running day, gone the next day") << listed({{0, 3}}) << listed({{1, 1}}) << true << false;
    QTest::newRow("listed: only the running day, as large") << listed({{0, 3}}) << listed({{0, 3}}) << false << true;
    QTest::newRow("listed: only the running day, grown") << listed({{0, 3}}) << listed({{0, 5}, {1, 1}}) << false << true;
    QTest::newRow("listed: held nothing") << listed({}) << listed({{0, 1}}) << true << false;
    // Older signs: the summary's range and count.
    QTest::newRow("range: begins on the request's day now") << range(-3, 0, 40) << range(0, 0, 2) << true << false;
    QTest::newRow("range: empty now") << range(-3, 0, 40) << range(0, 0, 0) << true << false;
    QTest::newRow("range: still begins before the request's day") << range(-3, 0, 40) << range(-3, 0, 45) << false << false;
    QTest::newRow("range: the oldest day dropped, still before") << range(-3, 0, 40) << range(-2, 0, 38) << false << false;
    QTest::newRow("range: only the running day, fewer records") << range(0, 0, 20) << range(0, 0, 3) << true << false;
    QTest::newRow("range: only the running day, as many") << range(0, 0, 20) << range(0, 0, 20) << false << true;
    QTest::newRow("range: held nothing") << range(0, 0, 0) << range(0, 0, 5) << true << false;
}

void TestEraseSettlement::wasErased()
{
    QFETCH(SignHoldings, before);
    QFETCH(SignHoldings, now);
    QFETCH(bool, erased);
    QFETCH(bool, dayDecides);
    QCOMPARE(EraseSettlement::wasErased(before, now, Request), erased);
    QCOMPARE(EraseSettlement::needsDayCompare(before, now, Request), dayDecides);
}

void TestEraseSettlement::dayShrank_data()
{
    QTest::addColumn<Groups>("stored");
    QTest::addColumn<Groups>("onSign");
    QTest::addColumn<bool>("shrank");
    QTest::newRow("the same groups") << Groups{{1, 3}, {2, 1}} << Groups{{1, 3}, {2, 1}} << false;
    QTest::newRow("groups grown and new ones") << Groups{{1, 3}} << Groups{{1, 5}, {2, 4}} << false;
    QTest::newRow("nothing stored") << Groups{} << Groups{{1, 2}} << false;
    QTest::newRow("one group with fewer") << Groups{{1, 3}, {2, 1}} << Groups{{1, 2}, {2, 6}} << true;
    QTest::newRow("a stored group gone, as many counted elsewhere")
        << Groups{{1, 3}} << Groups{{2, 3}} << true;
    QTest::newRow("the sign holds nothing") << Groups{{1, 1}} << Groups{} << true;
}

void TestEraseSettlement::dayShrank()
{
    QFETCH(Groups, stored);
    QFETCH(Groups, onSign);
    QFETCH(bool, shrank);
    QCOMPARE(EraseSettlement::dayShrank(stored, onSign), shrank);
}

void TestEraseSettlement::holdingsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("listed days") << listed({{-1, 4}, {0, 0}}).toText() << true;
    QTest::newRow("no listed day") << listed({}).toText() << true;
    QTest::newRow("range") << range(-3, 0, 40).toText() << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("listed day without blocks") << QStringLiteral("L;2026-12-14") << false;
    QTest::newRow("range without count") << QStringLiteral("R;2026-12-12;2026-12-15") << false;
    QTest::newRow("another kind") << QStringLiteral("X;1") << false;
}

// What the sign held reads back as it was written, and text of no such kind is refused.
void TestEraseSettlement::holdingsText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    SignHoldings read;
    QCOMPARE(SignHoldings::fromText(text, &read), valid);
    if (valid)
        QCOMPARE(read.toText(), text);
}

void TestEraseSettlement::requestKeptUntilSettled_data()
{
    QTest::addColumn<bool>("erased");
    QTest::newRow("done: an erase row at the request's moment") << true;
    QTest::newRow("not done: dropped") << false;
}

void TestEraseSettlement::requestKeptUntilSettled()
{
    QFETCH(bool, erased);
    MessageCapture quiet;
    const QDateTime requested(Request, QTime(18, 31, 5));
    const QString held = listed({{-1, 4}, {0, 2}}).toText();
    QVERIFY(RawStatsFile(m_file).exec(QStringLiteral("INSERT INTO measure (meas_date, meas_speed, meas_direction) "
                                                     "VALUES (0, 0, 1), (1797300000, 50, 0)")));
    {
        SignEraseDao erases(m_layer->database());
        SignEraseDao::Unconfirmed none;
        QVERIFY(erases.unconfirmed(&none));
        QVERIFY(!none.requestedAt.isValid());
        QVERIFY(erases.noteUnconfirmed(requested, held));
    }
    // Another connection, as after a restart, finds it.
    m_layer.reset();
    m_layer.reset(new StatsDaoLayer(m_file, QStringLiteral("QSQLITE"), QString(), QString()));
    QVERIFY(m_layer->isValid());
    SignEraseDao erases(m_layer->database());
    SignEraseDao::Unconfirmed request;
    QVERIFY(erases.unconfirmed(&request));
    QCOMPARE(request.requestedAt, requested);
    QCOMPARE(request.held, held);
    // Rows stored before the settlement belong to the period before the erase.
    QVERIFY(RawStatsFile(m_file).exec(QStringLiteral("INSERT INTO measure (meas_date, meas_speed, meas_direction) "
                                                     "VALUES (1797300100, 52, 1)")));
    QVERIFY(erases.settleUnconfirmed(erased));
    QVERIFY(erases.unconfirmed(&request));
    QVERIFY(!request.requestedAt.isValid());
    QCOMPARE(erases.lastErase(), erased ? requested : QDateTime());
    QCOMPARE(RawStatsFile(m_file).column(QStringLiteral("SELECT se_last_measure FROM sign_erase")),
             erased ? QStringList{QStringLiteral("3")} : QStringList());
    // Settled once: nothing more to settle.
    QVERIFY(erases.settleUnconfirmed(true));
    QCOMPARE(RawStatsFile(m_file).column(QStringLiteral("SELECT COUNT(*) FROM sign_erase")).value(0),
             QString::number(erased ? 1 : 0));
}

VYR_TEST_CORE_MAIN(TestEraseSettlement)
#include "tst_erasesettlement.moc"
