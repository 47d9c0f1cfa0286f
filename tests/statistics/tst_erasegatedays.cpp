// The days the gate before an erase judges, against signs that tell them otherwise: a running
// day listed with no block that the summary leaves out, an older sign's day without any
// vehicle, a summary that counts no day while the list names today, and an old day a sign's
// reset clock recorded on again once it was stored whole.
#include "mainwindow.h"

#include "apppaths.h"
#include "clock.h"
#include "messagecapture.h"
#include "moderec.h"
#include "portmanager.h"
#include "simulatedsign.h"
#include "statistics.h"
#include "statistics/model/statsdaolayer.h"
#include "statsdayrecs.h"
#include "statsdownloadtest.h"
#include "statssconfrec.h"
#include "statstestdb.h"
#include "windowsign.h"
#include "windowtestmain.h"

#include <QDir>
#include <QRadioButton>
#include <QCheckBox>

#include <memory>

struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
};
using Access = MainWindowTestAccess;

namespace {

// The day of the simulated sign's clock (its GTIME rule).
const QDate Today(2026, 12, 15);
const QDateTime Now(Today, QTime(18, 30));
const char Unid[] = "0123456789AB";
const char EraseOffer[] = "Transfert terminé";
const char Erased[] = "Effacement des statistiques effectué";

// `count` vehicles of an old day from 08:00 on, 10 min apart, from `first` on.
QList<SimulatedSign::Vehicle> oldVehicles(const QDate &day, int count, int first = 0)
{
    QList<SimulatedSign::Vehicle> vehicles;
    for (int i = first; i < first + count; ++i)
        vehicles.append({QDateTime(day, QTime(8, 0)).addSecs(600 * i).toSecsSinceEpoch(), 40 + i, i % 2});
    return vehicles;
}

} // namespace

class TestEraseGateDays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void runningDayWithoutBlock_data();
    void runningDayWithoutBlock();
    void olderSignDayWithoutVehicle_data();
    void olderSignDayWithoutVehicle();
    void summaryCountsNoDay_data();
    void summaryCountsNoDay();
    void oldDayRecordedOnAgain_data();
    void oldDayRecordedOnAgain();

private:
    QorvFrame &frame() { return Access::frame(*m_window); }
    void connectSign(SimulatedSign::Model model, const SimulatedSign::TrafficDays &days, bool condensed = false);
    int storedOn(const QDate &day) const;
    int requestsStarting(const QByteArray &prefix) const;

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
    QString m_dbPath;
};

void TestEraseGateDays::initTestCase()
{
    VyrClock::setFixedNow(Now);
    VyrClock::setDelayScale(0.1);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestEraseGateDays::init()
{
    VyrClock::setFixedNow(Now);
}

void TestEraseGateDays::cleanup()
{
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
}

void TestEraseGateDays::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

void TestEraseGateDays::connectSign(SimulatedSign::Model model, const SimulatedSign::TrafficDays &days, bool condensed)
{
    m_sign.reset(new SimulatedSign(model));
    QVERIFY(m_sign->isValid());
    m_sign->setTrafficDays(days, 64);
    m_sign->setHalfHourGroups(model == SimulatedSign::V4 && condensed);
    m_sign->addPrefixRule("STATS-SCONF", "OK\r");
    MessageCapture quiet;
    QVERIFY(openSign(*m_window, *m_sign));
    prepareStatisticsFrame(frame(), model, condensed, QString::fromLatin1(Unid));
    m_dbPath = statisticsDatabasePath(frame().getDeviceFileName());
    QFile::remove(m_dbPath);
    QDir(QORV_STATSDIR() + Unid).removeRecursively();
    // The pages show this sign: the openers that collect them first keep it.
    m_window->mapFrameToGui(&frame());
    m_sign->clearRecords();
}

int TestEraseGateDays::storedOn(const QDate &day) const
{
    const qint64 start = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    return RawStatsFile(m_dbPath)
        .column(QStringLiteral("SELECT COUNT(*) FROM measure WHERE meas_date BETWEEN %1 AND %2")
                    .arg(start)
                    .arg(start + 86399))
        .value(0)
        .toInt();
}

int TestEraseGateDays::requestsStarting(const QByteArray &prefix) const
{
    int count = 0;
    for (const QByteArray &request : m_sign->requests())
        count += request.startsWith(prefix) ? 1 : 0;
    return count;
}

void TestEraseGateDays::runningDayWithoutBlock_data()
{
    QTest::addColumn<bool>("onlyDaysWithVehicles");
    QTest::addColumn<int>("todayVehicles");
    QTest::addColumn<bool>("leavesOutToday");
    QTest::newRow("summary counts the days with vehicles") << true << 0 << false;
    QTest::newRow("summary counts every listed day") << false << 0 << false;
    QTest::newRow("summary leaves out the running day and its vehicles") << false << 3 << true;
}

// After midnight and before its first vehicle a sign lists its running day with no block,
// which its summary may leave out: the download's erase goes ahead once every day is stored.
void TestEraseGateDays::runningDayWithoutBlock()
{
    QFETCH(bool, onlyDaysWithVehicles);
    QFETCH(int, todayVehicles);
    QFETCH(bool, leavesOutToday);
    SimulatedSign::TrafficDays days;
    days.insert(Today.addDays(-1), recordedVehicles(Today.addDays(-1), 5));
    days.insert(Today, recordedVehicles(Today, todayVehicles, 1));
    connectSign(SimulatedSign::V5, days);
    m_sign->setSummaryCountsOnlyDaysWithVehicles(onlyDaysWithVehicles);
    m_sign->setSummaryLeavesOutRunningDay(leavesOutToday);
    MessageCapture log;
    BoxScript boxes({{QString::fromUtf8(EraseOffer), QMessageBox::Yes}});
    m_window->getStats();
    QVERIFY2(boxes.boxes().contains(QString::fromUtf8(Erased)), qPrintable(boxes.boxes().join(QLatin1Char('|'))));
    QCOMPARE(m_sign->eraseCount(), 1);
    QCOMPARE(storedOn(Today.addDays(-1)), 5);
    QCOMPARE(storedOn(Today), todayVehicles);
}

void TestEraseGateDays::olderSignDayWithoutVehicle_data()
{
    QTest::addColumn<bool>("condensed");
    QTest::addColumn<bool>("listed"); // the empty day among the sign's days, or only inside its range
    QTest::newRow("two-way records, a day without vehicle") << false << true;
    QTest::newRow("two-way records, the sign off for a day") << false << false;
    QTest::newRow("half-hour groups, a day without vehicle") << true << true;
}

// An older sign answers a day of its range that holds no vehicle with the bare header: the
// day is stored whole, as holding nothing, and the erase goes ahead.
void TestEraseGateDays::olderSignDayWithoutVehicle()
{
    QFETCH(bool, condensed);
    QFETCH(bool, listed);
    SimulatedSign::TrafficDays days;
    days.insert(Today.addDays(-2), recordedVehicles(Today.addDays(-2), 4));
    if (listed)
        days.insert(Today.addDays(-1), {});
    days.insert(Today, recordedVehicles(Today, 3, 1));
    connectSign(SimulatedSign::V4, days, condensed);
    MessageCapture log;
    BoxScript boxes({{QString::fromUtf8(EraseOffer), QMessageBox::Yes}});
    m_window->getStats();
    QCOMPARE(requestsStarting("STATS-GPS-" + Today.addDays(-1).toString(QStringLiteral("ddMMyy")).toLatin1()), 1);
    QVERIFY2(boxes.boxes().filter(QStringLiteral("Transfert incomplet")).isEmpty(),
             qPrintable(boxes.boxes().join(QLatin1Char('|'))));
    QVERIFY2(boxes.boxes().contains(QString::fromUtf8(Erased)), qPrintable(boxes.boxes().join(QLatin1Char('|'))));
    QCOMPARE(m_sign->eraseCount(), 1);
    QCOMPARE(storedOn(Today.addDays(-2)), 4);
    QCOMPARE(storedOn(Today.addDays(-1)), 0);
}

void TestEraseGateDays::summaryCountsNoDay_data()
{
    QTest::addColumn<QString>("asks");
    QTest::newRow("download") << "download";
    QTest::newRow("erase button") << "erase button";
    QTest::newRow("recording-mode dialog") << "mode dialog";
}

// A sign whose summary leaves out the running day counts no day when it holds only today:
// its list is asked all the same, and today's vehicles are stored before any erase.
void TestEraseGateDays::summaryCountsNoDay()
{
    QFETCH(QString, asks);
    connectSign(SimulatedSign::V5, {{Today, recordedVehicles(Today, 4)}});
    m_sign->setSummaryLeavesOutRunningDay(true);
    m_sign->setModeChangeClears(true);
    MessageCapture log;
    // The mode change empties the sign by itself: the download it starts is not asked to.
    const bool modeDialog = asks == QLatin1String("mode dialog");
    BoxScript boxes({{QString::fromUtf8(EraseOffer), modeDialog ? QMessageBox::No : QMessageBox::Yes},
                     {QStringLiteral("effacer"), QMessageBox::Yes}});
    bool saveOffered = false;
    QTimer dialogDriver;
    connect(&dialogDriver, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<Statistics *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        dialogDriver.stop();
        saveOffered = dialog->gb33_checkBox_1->isEnabled() && dialog->gb33_checkBox_1->isChecked();
        (dialog->gb33_radioButton_1->isChecked() ? dialog->gb33_radioButton_2 : dialog->gb33_radioButton_1)
            ->setChecked(true);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    if (asks == QLatin1String("download")) {
        m_window->getStats();
    } else if (asks == QLatin1String("erase button")) {
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    } else {
        dialogDriver.start(5);
        m_window->statistics();
        QVERIFY(saveOffered);
        QCOMPARE(requestsStarting("STATS-SCONF"), 1);
    }
    QCOMPARE(storedOn(Today), 4);
    QVERIFY(requestsStarting("STATS-LIST") >= 1);
    QCOMPARE(m_sign->eraseCount(), 1);
}

void TestEraseGateDays::oldDayRecordedOnAgain_data()
{
    QTest::addColumn<QList<QDate>>("resets");  // days the clock is reset onto before the download
    QTest::addColumn<QDate>("again");          // the day it is reset onto after it
    QTest::addColumn<bool>("unlistedComplete"); // the file marked the unlisted days complete
    const QDate old(2021, 12, 30);
    QTest::newRow("reset twice onto the same day") << QList<QDate>{old} << old << false;
    const QDate first(2000, 1, 5), last(2000, 1, 25), between(2000, 1, 23);
    QTest::newRow("reset onto a day unlisted inside an old campaign")
        << QList<QDate>{first, last} << between << false;
    QTest::newRow("the same, in a file that marked unlisted days complete")
        << QList<QDate>{first, last} << between << true;
}

// A sign's clock reset onto old days recorded a few vehicles there; a download stored them
// whole. Reset once more onto one of them, or onto a day between them it did not list, it
// records on it again: the gate reads that day again before the erase.
void TestEraseGateDays::oldDayRecordedOnAgain()
{
    QFETCH(QList<QDate>, resets);
    QFETCH(QDate, again);
    QFETCH(bool, unlistedComplete);
    connectSign(SimulatedSign::V5, {{Today.addDays(-1), recordedVehicles(Today.addDays(-1), 3)}});
    for (const QDate &day : resets)
        m_sign->resetClockOnto(day, oldVehicles(day, 2));
    MessageCapture log;
    {
        BoxScript boxes({{QString::fromUtf8(EraseOffer), QMessageBox::No}});
        m_window->getStats();
        QVERIFY2(m_window->isStatsDownloadComplete(), qPrintable(boxes.boxes().join(QLatin1Char('|'))));
    }
    for (const QDate &day : resets)
        QCOMPARE(storedOn(day), 2);
    if (unlistedComplete) {
        QVERIFY(RawStatsFile(m_dbPath).exec(
            QStringLiteral("UPDATE campaign_details SET cpd_status = 0 WHERE cpd_date = '%1 00:00:00'")
                .arg(again.toString(Qt::ISODate))));
    }
    const int before = storedOn(again);
    m_sign->resetClockOnto(again, oldVehicles(again, 2, 5));
    m_sign->clearRecords();
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    QCOMPARE(requestsStarting("STATS-READ-08-" + again.toString(QStringLiteral("ddMMyy")).toLatin1()), 1);
    QCOMPARE(m_sign->eraseCount(), 1);
    QCOMPARE(storedOn(again), before + 2);
}

VYR_WINDOW_TEST_MAIN(TestEraseGateDays)
#include "tst_erasegatedays.moc"
