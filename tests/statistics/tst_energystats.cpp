// The power-monitoring statistics of a V5 sign, read into the energy files of the share
// folder: what a run writes, when a run is skipped, and what stops it.
#include "mainwindow.h"

#include "apppaths.h"
#include "clock.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "portmanager.h"
#include "simulatedsign.h"
#include "simulatedsignrules.h"
#include "windowsign.h"
#include "windowtestmain.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

// Runs a MainWindow against a simulated V5 sign and compares two traces of a run: the PSTAT-
// requests the sign received and the lines of the CSV files in the share folder. One window serves
// all tests, while each test starts with an emptied folder and the clock put back, then calls
// connectSign before anything else. Request counts tell whether a run took place; line counts tell
// whether a day was written twice.
struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
};
using Access = MainWindowTestAccess;

namespace {

const QDateTime Now(QDate(2026, 12, 15), QTime(18, 30));
// The expected totals below follow from these two days: a run makes one list request and two
// reads, and the daily file holds a header and two lines.
const QList<QDate> Days{QDate(2026, 12, 13), QDate(2026, 12, 14)};
const char Unid[] = "0123456789AB";

// A file that can't be opened gives an empty list, just as an empty one does; skipping empty parts
// keeps the final newline from counting as a line.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Setting the time needs an open file, and Append opens it for writing without truncating the
// lines counted afterwards.
bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

} // namespace

class TestEnergyStats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void firstRunWritesEachDay();
    void ageDecidesRun_data();
    void ageDecidesRun();
    void noDayListed();
    void unsafeIdentifier();
    void fullReadRecords();
    void fullReadsAQuarterApart();

private:
    QorvFrame &frame() { return Access::frame(*m_window); }
    void connectSign(const QList<QDate> &days, const QString &unid = QString::fromLatin1(Unid));
    QList<QByteArray> energyRequests() const;
    QString daily() const { return QORV_SHAREDIR() + Unid + QStringLiteral("-energy.csv"); }
    QString periodical() const { return QORV_SHAREDIR() + Unid + QStringLiteral("-energ-periodical.csv"); }
    QString critical() const { return QORV_SHAREDIR() + Unid + QStringLiteral("-energ-critical.csv"); }

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
};

void TestEnergyStats::initTestCase()
{
    VyrClock::setFixedNow(Now);
    VyrClock::setDelayScale(0.2);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestEnergyStats::init()
{
    // fullReadsAQuarterApart moves the clock, so it is put back before every test.
    VyrClock::setFixedNow(Now);
    QDir share(QORV_SHAREDIR());
    // Files left by the previous test carry the same identifier: their age could make the next run
    // skip, and their lines would be counted.
    for (const QString &name : share.entryList(QDir::Files))
        share.remove(name);
}

void TestEnergyStats::cleanup()
{
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
}

void TestEnergyStats::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

// An empty day list leaves the loaded rules as they are, with no energy day set. The revision and
// identifier come after frame().init(), and the identifier has to be Unid for daily(),
// periodical() and critical() to name the files written.
void TestEnergyStats::connectSign(const QList<QDate> &days, const QString &unid)
{
    m_sign.reset(new SimulatedSign(SimulatedSign::V5));
    QVERIFY(m_sign->isValid());
    SimulatedSignRules::load(*m_sign, SimulatedSign::V5);
    if (!days.isEmpty())
        SimulatedSignRules::setEnergyDays(*m_sign, days);
    MessageCapture quiet;
    QVERIFY(openSign(*m_window, *m_sign));
    frame().init(); // a new sign: no day listed yet
    frame().setFirmwareRevision(QStringLiteral("511"));
    frame().setUnid(unid);
    // Requests made while opening the sign are dropped, so a test counts its own run only.
    m_sign->clearRecords();
}

// Keeps the order of arrival and leaves out the other traffic, which lets a full read be checked
// by the same counts.
QList<QByteArray> TestEnergyStats::energyRequests() const
{
    QList<QByteArray> requests;
    for (const QByteArray &request : m_sign->requests()) {
        if (request.startsWith("PSTAT-"))
            requests << request;
    }
    return requests;
}

void TestEnergyStats::firstRunWritesEachDay()
{
    connectSign(Days);
    MessageCapture log;
    m_window->recordEnergyStats();
    // The list comes first, then one read per day with the date as ddMMyy: 131226 is 13 December
    // 2026.
    QCOMPARE(energyRequests(), (QList<QByteArray>{"PSTAT-LIST-08", "PSTAT-READ-08-131226", "PSTAT-READ-08-141226"}));
    QVERIFY(log.contains(QStringLiteral("Energy statistics ok")));

    const QStringList lines = readLines(daily());
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).startsWith(QLatin1String("date;externalEnergy;usedEnergy;")));
    QVERIFY(lines.at(0).endsWith(QLatin1String("Etat 16;")));
    QVERIFY(lines.at(1).startsWith(QLatin1String("2026-12-13;12.34;1;")));
    QVERIFY(lines.at(2).startsWith(QLatin1String("2026-12-14;12.35;1;")));
    // 240 six-minute samples and 4 critical events a day, under their headers.
    QCOMPARE(readLines(periodical()).size(), 1 + 2 * 240);
    QVERIFY(readLines(periodical()).value(1).startsWith(QLatin1String("2026-12-13;00:00:00;12.5;")));
    const QStringList events = readLines(critical());
    QCOMPARE(events.size(), 1 + 2 * 4);
    QCOMPARE(events.at(0), QStringLiteral("Date;Hour;source;reason;"));
    QCOMPARE(events.at(1), QStringLiteral("2026-12-13;12:30;2;3;"));
}

void TestEnergyStats::ageDecidesRun_data()
{
    QTest::addColumn<qint64>("age");
    QTest::addColumn<bool>("runs");
    // The limit itself still skips: at 900 s nothing is requested, one second more and the days
    // are read.
    QTest::newRow("900 s") << qint64(900) << false;
    QTest::newRow("901 s") << qint64(901) << true;
    QTest::newRow("two days") << qint64(2 * 86400) << true;
}

// A first run creates the files, then the daily file alone is given an age relative to the fixed
// clock before the second run.
void TestEnergyStats::ageDecidesRun()
{
    QFETCH(qint64, age);
    QFETCH(bool, runs);
    connectSign(Days);
    {
        MessageCapture quiet;
        m_window->recordEnergyStats();
    }
    // Without this the first run's three requests would be added to the second's.
    m_sign->clearRecords();
    QVERIFY(setModified(daily(), Now.addSecs(-age)));

    MessageCapture log;
    m_window->recordEnergyStats();
    QCOMPARE(energyRequests().size(), runs ? 3 : 0);
    QCOMPARE(log.contains(QStringLiteral(
                 "Skip energy file saving as last record is less than 15 minutes old (%1 sec.)").arg(age)),
             !runs);
    // A day read again replaces its lines.
    QCOMPARE(readLines(daily()).size(), 3);
    // Lines appended a second time would make 1 + 4 * 240 = 961 here instead of 481.
    QCOMPARE(readLines(periodical()).size(), 1 + 2 * 240);
    QCOMPARE(readLines(critical()).size(), 1 + 2 * 4);
}

// An empty list still ends as a success, and no file is created, not even one with only its
// header.
void TestEnergyStats::noDayListed()
{
    connectSign({});
    MessageCapture log;
    m_window->recordEnergyStats();
    QCOMPARE(energyRequests(), QList<QByteArray>{"PSTAT-LIST-08"});
    QVERIFY(log.contains(QStringLiteral("Energy statistics ok")));
    QVERIFY(QDir(QORV_SHAREDIR()).entryList(QDir::Files).isEmpty());
}

// The identifier is part of the file names, so one holding a path is refused before the sign is
// asked anything.
void TestEnergyStats::unsafeIdentifier()
{
    connectSign(Days, QStringLiteral("../x"));
    MessageCapture log;
    m_window->recordEnergyStats();
    QVERIFY(energyRequests().isEmpty());
    QVERIFY(QDir(QORV_SHAREDIR()).entryList(QDir::Files).isEmpty());
    // Appended to the share folder, "../x" would step up one directory, so the file is looked for
    // outside it too.
    QVERIFY(!QFile::exists(QORV_DOCROOT() + QStringLiteral("x-energy.csv")));
    QVERIFY(log.contains(QStringLiteral("Energy statistics not recorded")));
}

// Reading all parameters of a sign with power monitoring records its days.
void TestEnergyStats::fullReadRecords()
{
    connectSign(Days);
    {
        MessageCapture quiet;
        // Has to exist before getFrame and outlive it, since the answer is needed while that call
        // runs.
        ModalAnswer answer(QMessageBox::Ok);
        m_window->getFrame(false);
    }
    QCOMPARE(energyRequests().size(), 3);
    QCOMPARE(readLines(daily()).size(), 3);
}

// Two full reads 16 minutes apart both read the days; each day keeps one line in each file.
void TestEnergyStats::fullReadsAQuarterApart()
{
    connectSign(Days);
    for (int read = 0; read < 2; ++read) {
        // File times come from the system clock, not the fixed one, so the second read is placed
        // from the file's own time: 16 * 60 = 960 s, past the 900 s limit.
        if (read == 1)
            VyrClock::setFixedNow(QFileInfo(daily()).lastModified().addSecs(16 * 60));
        MessageCapture quiet;
        ModalAnswer answer(QMessageBox::Ok);
        m_window->getFrame(false);
    }
    // Requests are not cleared between the reads: three for each.
    QCOMPARE(energyRequests().size(), 6);
    QCOMPARE(readLines(daily()).size(), 3);
    QCOMPARE(readLines(periodical()).size(), 1 + 2 * 240);
    QCOMPARE(readLines(critical()).size(), 1 + 2 * 4);
}

VYR_WINDOW_TEST_MAIN(TestEnergyStats)
#include "tst_energystats.moc"
