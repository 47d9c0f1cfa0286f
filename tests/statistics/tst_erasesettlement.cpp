// How the sign's database keeps an erase that no answer confirmed, with what the sign held
// when it went out, until the next contact settles it.
#include "statistics/model/signerasedao.h"
#include "statistics/model/signholdings.h"
#include "statistics/model/statsdaolayer.h"

#include "messagecapture.h"
#include "signholdingstest.h"
#include "statstestdb.h"
#include "testmain.h"

#include <QTemporaryDir>

#include <memory>

Q_DECLARE_METATYPE(SignHoldings)

namespace {

const QDate Request(2026, 12, 15);

SignHoldings listed(const QList<QPair<int, int>> &days)
{
    return listedFrom(Request, days);
}

SignHoldings range(int first, int last, int count)
{
    return rangeFrom(Request, first, last, count);
}

} // namespace

// Each data row runs against its own database file: init opens a layer on it, the test goes
// through that layer or raw SQL, and cleanup closes it. holdingsText checks only the text form of
// the holdings, while requestKeptUntilSettled follows one request from noting, through reopening,
// to settlement.
class TestEraseSettlement : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void holdingsText_data();
    void holdingsText();
    void requestKeptUntilSettled_data();
    void requestKeptUntilSettled();

private:
    QTemporaryDir m_dir;
    QString m_file;
    // Incremented before use, so files are s1.db, s2.db and so on. The directory outlives single
    // rows, and without the number a row would find the data of the one before.
    int m_round = 0;
    // Declared after m_dir, so it is destroyed first and the database is closed before its
    // directory is removed.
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

void TestEraseSettlement::holdingsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // Accepted texts come from toText() itself, so these rows pin the round trip, not the exact
    // format; the refused ones are written by hand.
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
        // Having nothing pending is not a failure: the call returns true and leaves requestedAt
        // invalid.
        QVERIFY(erases.unconfirmed(&none));
        QVERIFY(!none.requestedAt.isValid());
        QVERIFY(erases.noteUnconfirmed(requested, held));
    }
    // Another connection, as after a restart, finds it.
    m_layer.reset();
    // The old layer is dropped in a separate step because reset(new ...) alone would build the new
    // one while the old still had the file open. The DAO above is scoped so that it does not
    // outlive its connection.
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
    // The request variable is reused and still holds the earlier moment, so the next check also
    // proves that the call clears it.
    QVERIFY(erases.unconfirmed(&request));
    QVERIFY(!request.requestedAt.isValid());
    QCOMPARE(erases.lastErase(), erased ? requested : QDateTime());
    // Two measures were stored before the request was noted and one after, so 3 shows that the
    // boundary is taken at settlement; taking it at the request would give 2. A dropped request
    // leaves no row.
    QCOMPARE(RawStatsFile(m_file).column(QStringLiteral("SELECT se_last_measure FROM sign_erase")),
             erased ? QStringList{QStringLiteral("3")} : QStringList());
    // Settled once: nothing more to settle.
    QVERIFY(erases.settleUnconfirmed(true));
    // A further settlement succeeds even with true, yet adds no row: the count stays 1 after a
    // confirmed erase and 0 after a dropped one.
    QCOMPARE(RawStatsFile(m_file).column(QStringLiteral("SELECT COUNT(*) FROM sign_erase")).value(0),
             QString::number(erased ? 1 : 0));
}

VYR_TEST_CORE_MAIN(TestEraseSettlement)
#include "tst_erasesettlement.moc"
