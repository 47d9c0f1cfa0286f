// An erase request that went out without a confirming answer (the line cut right after the
// sign erased, a bare "OK", the line cut before the sign took it up): kept as possibly done,
// settled at the next contact from the sign's summary and day list, before the running day
// is compared with what was stored.
#include "mainwindow.h"
#include "app/core/checkedfiles.h"
#include "clock.h"
#include "damagedpage.h"
#include "messagecapture.h"
#include "modeflags.h"
#include "moderec.h"
#include "simulatedsign.h"
#include "simulatedsignrules.h"
#include "sqliteshell.h"
#include "statistics/model/signerasedao.h"
#include "statistics/model/statsdaolayer.h"
#include "statistics/model/statsdaywalk.h"
#include "statsdayrecs.h"
#include "statsdownloadtest.h"
#include "statssconfrec.h"
#include "statstestdb.h"
#include "windowsign.h"
#include "windowtestmain.h"

#include <QDir>

#include <memory>

struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
    static void judgeErase(MainWindow &w, StatsDayWalk *walk, QString *failure) { w.judgeErase(walk, failure); }
};
using Access = MainWindowTestAccess;

namespace {

const QDate Today(2026, 12, 15);
const QDateTime Now(Today, QTime(18, 33));
const char Unid[] = "0123456789AB";
const char NotConfirmed[] = "Le radar n'a pas confirmé l'effacement des statistiques";
const char SettledDone[] = "que le radar n'avait pas confirmé, a bien été fait";
const char SettledKept[] = "que le radar n'avait pas confirmé, n'a pas été fait";

qint64 at(const QTime &time)
{
    return QDateTime(Today, time).toSecsSinceEpoch();
}

enum class Fault { LineCutAfterErase, BareOk, LineCutBeforeErase };
enum class NextContact { Download, Restart, ReadAll };

} // namespace

class TestStatsEraseUnconfirmed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void settledAtNextContact_data();
    void settledAtNextContact();
    void unopenableDatabaseHoldsEraseBack_data();
    void unopenableDatabaseHoldsEraseBack();

private:
    QorvFrame &frame() { return Access::frame(*m_window); }
    // The window opens the sign's line as a user does, the sign's generation and layout set.
    void plugIn();
    int vehiclesOn(const QDate &day) const;
    int rows(const QString &table) const;

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
    SimulatedSign::Model m_model = SimulatedSign::V5;
    bool m_condensed = true;
    QString m_dbPath;
};

void TestStatsEraseUnconfirmed::initTestCase()
{
    VyrClock::setFixedNow(Now);
    VyrClock::setDelayScale(0.1);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestStatsEraseUnconfirmed::init()
{
    VyrClock::setFixedNow(Now);
    QORV_DEBUGMODE() = false;
}

void TestStatsEraseUnconfirmed::cleanup()
{
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
}

void TestStatsEraseUnconfirmed::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

void TestStatsEraseUnconfirmed::plugIn()
{
    MessageCapture quiet;
    QVERIFY(openSign(*m_window, *m_sign));
    prepareStatisticsFrame(frame(), m_model, m_condensed, QString::fromLatin1(Unid));
}

int TestStatsEraseUnconfirmed::vehiclesOn(const QDate &day) const
{
    return storedVehiclesOn(m_dbPath, day);
}

int TestStatsEraseUnconfirmed::rows(const QString &table) const
{
    return RawStatsFile(m_dbPath).column(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).value(0).toInt();
}

void TestStatsEraseUnconfirmed::settledAtNextContact_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("condensed");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("next");
    // The sign holds only the running day, and counts as many again after the erase, in
    // later slots: its summary then looks as it did before.
    QTest::addColumn<bool>("asManyAgain");
    const int v5 = int(SimulatedSign::V5), older = int(SimulatedSign::V4);
    const int cutAfter = int(Fault::LineCutAfterErase), bareOk = int(Fault::BareOk),
              cutBefore = int(Fault::LineCutBeforeErase);
    const int download = int(NextContact::Download), restart = int(NextContact::Restart),
              readAll = int(NextContact::ReadAll);
    QTest::newRow("V5 condensed, line cut after the erase") << v5 << true << cutAfter << download << false;
    QTest::newRow("older sign half-hours, line cut after the erase") << older << true << cutAfter << download << false;
    QTest::newRow("V5 detailed, line cut after the erase") << v5 << false << cutAfter << download << false;
    QTest::newRow("V5 condensed, bare OK") << v5 << true << bareOk << download << false;
    QTest::newRow("older sign half-hours, bare OK") << older << true << bareOk << download << false;
    QTest::newRow("V5 condensed, line cut after the erase, restart") << v5 << true << cutAfter << restart << false;
    QTest::newRow("older sign half-hours, bare OK, restart") << older << true << bareOk << restart << false;
    QTest::newRow("V5 condensed, bare OK, read all") << v5 << true << bareOk << readAll << false;
    QTest::newRow("V5 condensed, not done") << v5 << true << cutBefore << download << false;
    QTest::newRow("older sign half-hours, not done") << older << true << cutBefore << download << false;
    QTest::newRow("V5 condensed, not done, restart") << v5 << true << cutBefore << restart << false;
    QTest::newRow("V5 condensed, erased, then as many counted again in the request's slot")
        << v5 << true << bareOk << download << true;
    QTest::newRow("V5 detailed, erased, then as many counted again") << v5 << false << cutAfter << download << true;
}

// The sign's running day was stored up to 18:32; the erase request goes out at 18:33 and is
// not confirmed; the sign then counts new vehicles in the same five-minute slot and
// half-hour, fewer than stored there. At the next contact the user is told whether the erase was done, and the
// download stores every vehicle the sign counted, none lost, none twice.
void TestStatsEraseUnconfirmed::settledAtNextContact()
{
    QFETCH(int, model);
    QFETCH(bool, condensed);
    QFETCH(int, fault);
    QFETCH(int, next);
    QFETCH(bool, asManyAgain);
    m_model = SimulatedSign::Model(model);
    m_condensed = condensed;
    const bool v5 = m_model == SimulatedSign::V5;
    const bool done = Fault(fault) != Fault::LineCutBeforeErase;
    const QDate yesterday = Today.addDays(-1);
    const QList<SimulatedSign::Vehicle> stored = vehiclesBeforeErase(Today);
    // Fewer than the stored ones, at their speeds: the sign's slot and groups count less
    // than what is stored of them.
    QList<SimulatedSign::Vehicle> later = vehiclesAfterErase(Today);
    const QList<SimulatedSign::Vehicle> again{{at(QTime(18, 35, 10)), 44, 0}, {at(QTime(18, 35, 40)), 52, 0},
                                              {at(QTime(18, 36, 2)), 61, 0}, {at(QTime(18, 36, 30)), 44, 0},
                                              {at(QTime(18, 37, 6)), 52, 0}, {at(QTime(18, 37, 40)), 61, 0}};
    if (asManyAgain)
        later = again;
    m_sign.reset(new SimulatedSign(m_model));
    QVERIFY(m_sign->isValid());
    SimulatedSignRules::load(*m_sign, m_model);
    if (asManyAgain)
        m_sign->setTrafficDays({{Today, stored}}, 64);
    else
        m_sign->setTrafficDays({{yesterday, recordedVehicles(yesterday, 6)}, {Today, stored}}, 64);
    m_sign->setCondensed(condensed && v5);
    m_sign->setHalfHourGroups(condensed && !v5);
    m_sign->setSignTime(Now);
    plugIn();
    frame().forgetSignStamps();
    m_dbPath = statisticsDatabasePath(frame().getDeviceFileName());
    QFile::remove(m_dbPath);
    QDir(QORV_STATSDIR() + Unid).removeRecursively();
    switch (Fault(fault)) {
    case Fault::LineCutAfterErase:
        m_sign->setEraseDropsLine(true);
        break;
    case Fault::BareOk:
        m_sign->setEraseAnswersBareOk(true);
        break;
    case Fault::LineCutBeforeErase:
        m_sign->hangUpOn(v5 ? "STATS-CLEAR" : "STATS-CLR");
        break;
    }
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
        m_window->getStats();
        QCOMPARE(m_sign->eraseCount(), done ? 1 : 0);
        QVERIFY2(boxes.boxes().constLast().startsWith(QString::fromUtf8(NotConfirmed)),
                 qPrintable(boxes.boxes().join(QStringLiteral(" | "))));
        QCOMPARE(boxes.boxes().constLast().contains(QStringLiteral("La liaison avec le radar a été perdue")),
                 Fault(fault) != Fault::BareOk);
    }
    QCOMPARE(vehiclesOn(Today), stored.size());
    QCOMPARE(rows(QStringLiteral("sign_erase")), 0);
    QCOMPARE(rows(QStringLiteral("sign_erase_unconfirmed")), 1);

    m_sign->addVehicles(Today, later);
    m_sign->setEraseDropsLine(false);
    VyrClock::setFixedNow(Now.addSecs(7 * 60));
    m_sign->setSignTime(VyrClock::now());
    // Plugged in again (a new line, or a new window on it after a restart).
    const bool replug = Fault(fault) != Fault::BareOk || NextContact(next) == NextContact::Restart;
    if (replug) {
        MessageCapture quiet;
        QMetaObject::invokeMethod(m_window.get(), "closePort");
        m_sign->hangUp();
        QVERIFY(m_sign->reconnect());
    }
    if (NextContact(next) == NextContact::Restart) {
        MessageCapture quiet;
        m_window.reset();
        m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
    }
    if (replug)
        plugIn();
    MessageCapture log;
    // Condensed, everything stored lies in the slot of the request: the slot cannot tell, and
    // the user settles it by name.
    const bool byName = asManyAgain && condensed;
    BoxScript boxes({{QStringLiteral("Qu'a fait le radar ?"), QMessageBox::Yes},
                     {QStringLiteral("effacer"), QMessageBox::No}});
    if (NextContact(next) == NextContact::ReadAll) {
        m_window->getFrame(false);
        QCOMPARE(boxes.boxes().filter(QString::fromUtf8(done ? SettledDone : SettledKept)).size(), 1);
        frame().statsSconfRecord()->setRecordingMode(!m_condensed);
        frame().setStatisticsStorageMode(m_condensed ? 1 : 0);
    }
    m_window->getStats();
    QCOMPARE(boxes.boxes().filter(QStringLiteral("Qu'a fait le radar ?")).size(), byName ? 1 : 0);
    QCOMPARE(boxes.boxes().filter(QString::fromUtf8(done ? SettledDone : SettledKept)).size(), byName ? 0 : 1);
    QCOMPARE(boxes.boxes().filter(QString::fromUtf8(done ? SettledKept : SettledDone)).size(), 0);
    QCOMPARE(rows(QStringLiteral("sign_erase_unconfirmed")), 0);
    QCOMPARE(rows(QStringLiteral("sign_erase")), done ? 1 : 0);
    QCOMPARE(vehiclesOn(yesterday), asManyAgain ? 0 : 6);
    QCOMPARE(vehiclesOn(Today), stored.size() + later.size());
}

void TestStatsEraseUnconfirmed::unopenableDatabaseHoldsEraseBack_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const int v5 = int(SimulatedSign::V5), older = int(SimulatedSign::V4);
    QTest::newRow("V5, no database at all") << v5 << "text" << "n'est pas une base de données";
    QTest::newRow("older sign, no database at all") << older << "text" << "n'est pas une base de données";
    QTest::newRow("V5, another program holds it locked") << v5 << "locked" << "utilisée par un autre programme";
    QTest::newRow("older sign, damaged") << older << "damaged" << "endommagée";
}

// The sign's database is there and does not open; it may keep an erase that waits to be
// settled, and the sign holds nothing the gate must read. The erase is held back, the user
// told why, and the file left as it was.
void TestStatsEraseUnconfirmed::unopenableDatabaseHoldsEraseBack()
{
    QFETCH(int, model);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    m_model = SimulatedSign::Model(model);
    m_condensed = true;
    SqliteCheck::CheckedFiles::clear();
    m_sign.reset(new SimulatedSign(m_model));
    QVERIFY(m_sign->isValid());
    SimulatedSignRules::load(*m_sign, m_model);
    m_sign->setTrafficDays({});
    m_sign->setSignTime(Now);
    plugIn();
    m_dbPath = statisticsDatabasePath(frame().getDeviceFileName());
    QFile::remove(m_dbPath);
    SqliteShell other;
    if (kind == QLatin1String("text")) {
        QFile text(m_dbPath);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(QByteArray("timestamp;speed;cat\n").repeated(200));
    } else {
        {
            MessageCapture quiet;
            StatsDaoLayer layer(m_dbPath, QStringLiteral("QSQLITE"), QString(), QString());
            QVERIFY(layer.isValid());
            QVERIFY(SignEraseDao(layer.database()).noteUnconfirmed(Now.addSecs(-3600), QStringLiteral("L")));
        }
        if (kind == QLatin1String("damaged"))
            QVERIFY(damageIndexPage(m_dbPath, QStringLiteral("idx_date")));
        else
            QVERIFY(other.holdExclusiveLock(m_dbPath));
    }
    QFile file(m_dbPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
        QCOMPARE(m_sign->eraseCount(), 0);
        const QString told = boxes.boxes().value(boxes.boxes().size() - 1);
        QVERIFY2(told.contains(QStringLiteral("ne peut pas être ouverte")) && told.contains(reason)
                     && told.contains(QStringLiteral("L'effacement n'a pas été fait")),
                 qPrintable(boxes.boxes().join(QStringLiteral(" | "))));
    }
    // The gate's own verdict, should the file stop opening once the walk is done.
    {
        MessageCapture log;
        StatsDayWalk walk;
        walk.reachedEnd = true;
        QString failure;
        Access::judgeErase(*m_window, &walk, &failure);
        QVERIFY2(failure.contains(QStringLiteral("ne peut pas être ouverte")) && failure.contains(reason),
                 qPrintable(failure));
    }
    other.end();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

VYR_WINDOW_TEST_MAIN(TestStatsEraseUnconfirmed)
#include "tst_statseraseunconfirmed.moc"
