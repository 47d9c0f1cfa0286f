// The window's statistics download against the simulated sign: the summary, the resumable
// day loop, the erase and its conditions, and what starts them.
#include "mainwindow.h"

#include "apppaths.h"
#include "clock.h"
#include "messagecapture.h"
#include "modeflags.h"
#include "moderec.h"
#include "portmanager.h"
#include "simulatedsign.h"
#include "simulatedsignrules.h"
#include "statistics/model/databasemanager.h"
#include "statistics/model/statsbufferparser.h"
#include "statistics/model/statsdaolayer.h"
#include "statsdayrecs.h"
#include "statsdownloadtest.h"
#include "statistics.h"
#include "statssconfrec.h"
#include "statstestdb.h"
#include "windowsign.h"
#include "windowtestmain.h"

#include "filedialogchoice.h"
#include "modalanswer.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QDir>
#include <QSettings>
#include <QToolButton>

#include <memory>
#include <numeric>

struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
    static QAction *statisticsAction(MainWindow &w) { return w.statisticsToolAct; }
    static QAction *eraseAction(MainWindow &w) { return w.eraseAct; }
    static bool storeBeforeModeChange(MainWindow &w) { return w.storeBeforeModeChange(); }
};
using Access = MainWindowTestAccess;

namespace {

const QDate Today(2026, 12, 15);
const QDateTime Now(Today, QTime(18, 30));
const char Unid[] = "0123456789AB";
const char Erased[] = "Effacement des statistiques effectué";
const char EraseFailed[] = "L'effacement des statistiques a échoué.\n";
const char EraseNotConfirmed[] = "Le radar n'a pas confirmé l'effacement des statistiques : il les a peut-être effacées.\n\n"
                                 "Le prochain contact avec le radar établira s'il l'a fait, avant tout téléchargement.";
const char Incomplete[] = "Transfert incomplet";
const char NoSign[] = "Opération impossible, aucun matériel n'est connecté";
const char EraseOffer[] = "Transfert terminé\n\nVoulez-vous effacer les statistiques ?\n";

using Answers = QList<QPair<QString, QMessageBox::StandardButton>>;

QString ddMMyy(const QDate &day)
{
    return day.toString(QStringLiteral("ddMMyy"));
}

// A vehicle every 402 s of the day's clock, from 00:01 to its last minute, whatever the
// length of the day: the clock-change hours and the day's last hour included.
QList<SimulatedSign::Vehicle> roundTheClock(const QDate &day, int seed)
{
    QList<SimulatedSign::Vehicle> vehicles;
    const qint64 end = QDateTime(day.addDays(1), QTime(0, 0)).toSecsSinceEpoch();
    int i = 0;
    for (qint64 t = QDateTime(day, QTime(0, 1)).toSecsSinceEpoch(); t < end; t += 402, ++i)
        vehicles.append({t, 30 + (i * 7 + seed) % 60, i % 3 == 2 ? 1 : 0});
    return vehicles;
}

// The "date speed direction" lines a sign's days are stored as: a day buffer gives the
// clock's hour and minute, counted from the day's midnight.
QStringList clockTimeLines(const SimulatedSign::TrafficDays &days)
{
    QStringList lines;
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        const qint64 midnight = QDateTime(it.key(), QTime(0, 0)).toSecsSinceEpoch();
        for (const SimulatedSign::Vehicle &v : it.value()) {
            const QTime clock = QDateTime::fromSecsSinceEpoch(v.time).time();
            lines << QStringLiteral("%1 %2 %3").arg(midnight + clock.msecsSinceStartOfDay() / 1000).arg(v.speed).arg(v.direction);
        }
    }
    lines.sort();
    return lines;
}

// The times a condensed download stores: each vehicle at the start of its five-minute slot
// of the day's clock, counted from the day's midnight, so the rows of each day (and of each
// slot) are compared, not only their total.
QStringList slotTimes(const SimulatedSign::TrafficDays &days)
{
    QStringList lines;
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        const qint64 midnight = QDateTime(it.key(), QTime(0, 0)).toSecsSinceEpoch();
        for (const SimulatedSign::Vehicle &v : it.value()) {
            const int clock = QDateTime::fromSecsSinceEpoch(v.time).time().msecsSinceStartOfDay() / 1000;
            lines << QString::number(midnight + clock / 300 * 300);
        }
    }
    lines.sort();
    return lines;
}

// What a download stores of the days, as storedRows gives it.
QStringList expectedRows(const SimulatedSign::TrafficDays &days, bool condensed)
{
    return condensed ? slotTimes(days) : vehicleLines(days);
}

// Bytes a sign's buffer may hold that the program must refuse, after the day's good ones: a
// detailed minute of hour 25 with a vehicle, a condensed slot 320, an older sign's minute 61
// with a vehicle.
QByteArray refusedRecord(SimulatedSign::Model model, bool condensed)
{
    if (model == SimulatedSign::V4)
        return QByteArray::fromHex("8ABD4552");
    if (condensed)
        return QByteArray::fromHex("82C05280848080B2");
    return QByteArray::fromHex("594A8150");
}

// The file's journal mode as its header says: 1 a rollback journal, 2 a write-ahead log.
int journalMode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.at(18) == header.at(19) ? header.at(18) : -1;
}

int vehicleCount(const SimulatedSign::TrafficDays &days)
{
    int count = 0;
    for (const auto &vehicles : days)
        count += vehicles.size();
    return count;
}

// The sign's days: `count` days up to today, each with a few vehicles.
SimulatedSign::TrafficDays trafficDays(const QDate &last, int count, const QList<QDate> &skipped = {})
{
    SimulatedSign::TrafficDays days;
    for (int i = count - 1; i >= 0; --i) {
        const QDate day = last.addDays(-i);
        if (!skipped.contains(day))
            days.insert(day, recordedVehicles(day, 5 + i, i));
    }
    return days;
}

} // namespace

class TestStatsDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void emptySummary_data();
    void emptySummary();
    void unlistedDaySkipped();
    void secondDownloadResumes_data();
    void secondDownloadResumes();
    void cancelAfterCurrentDay();
    void antennaDefect_data();
    void antennaDefect();
    void failedDayKeepsStatistics_data();
    void failedDayKeepsStatistics();
    void failedDayReadAgain_data();
    void failedDayReadAgain();
    void completeRunOffersErase_data();
    void completeRunOffersErase();
    void removeAfterCompleteRun();
    void eraseOutcomes_data();
    void eraseOutcomes();
    void eraseWaitsForSlowSign();
    void emptyFileName();
    void unsafeIdentifierNoDownload();
    void triggersReachTheirSlots_data();
    void triggersReachTheirSlots();
    void staleStatisticsOffer();
    void modeChangeSavesFirst_data();
    void modeChangeSavesFirst();
    void eachDayReadOnce_data();
    void eachDayReadOnce();
    void lineEndOfAnswers_data();
    void lineEndOfAnswers();
    void clockChangeKeepsBothDays_data();
    void clockChangeKeepsBothDays();
    void rereadAfterErase_data();
    void rereadAfterErase();
    void refusedRecordHoldsErase_data();
    void refusedRecordHoldsErase();
    void pastDayStoredAsItIsNamed();
    void overCapacityDayNamed();
    void lateVehiclesStoredBeforeErase_data();
    void lateVehiclesStoredBeforeErase();
    void unreadRunningDayKeepsStatistics();
    void failedDayRowNotDoubled_data();
    void failedDayRowNotDoubled();
    void signClockBehindAtMidnight_data();
    void signClockBehindAtMidnight();
    void downloadLeavesRollbackJournal();
    void runningDayWithNoBlock();
    void runningSlotGrowsBeforeErase_data();
    void runningSlotGrowsBeforeErase();
    void secondDownloadAfterErase_data();
    void secondDownloadAfterErase();
    void pastDayGivenUpByEraseButton_data();
    void pastDayGivenUpByEraseButton();
    void lineOpenedWithoutReadAtMidnight_data();
    void lineOpenedWithoutReadAtMidnight();
    void modeChangeReadsAgainFirst();
    void signAheadThenImport();
    void fileBeforeEraseKept();
    void readAgainInEraseMinute_data();
    void readAgainInEraseMinute();
    void downloadAsksRecordingMode_data();
    void downloadAsksRecordingMode();
    void daysBeforeRangeStored_data();
    void daysBeforeRangeStored();
    void dayCountsDisagreeHoldErase_data();
    void dayCountsDisagreeHoldErase();
    void gateCancelKeepsStatistics_data();
    void gateCancelKeepsStatistics();
    void dayBegunDuringGate();
    void emptyReadOfListedDay();
    void clockSetBackOntoStoredDay_data();
    void clockSetBackOntoStoredDay();
    void olderSignRangeBackwards();
    void modeChangeKeepsMemory_data();
    void modeChangeKeepsMemory();
    void layoutChangedBetweenRuns_data();
    void layoutChangedBetweenRuns();
    void modeChangeDatedBySignClock_data();
    void modeChangeDatedBySignClock();

private:
    QorvFrame &frame() { return Access::frame(*m_window); }
    // A sign of that generation holding the days; V5 signs are listed as the read on
    // connection lists them. A condensed V5 sign records in mode "C".
    void connectSign(SimulatedSign::Model model, const SimulatedSign::TrafficDays &days, bool condensed = false);
    QString databasePath() { return statisticsDatabasePath(frame().getDeviceFileName()); }
    QStringList storedVehicles() const;
    QStringList storedTimes() const;
    // What a download stored: each vehicle, or for condensed buffers each vehicle's slot time.
    QStringList storedRows(bool condensed) const { return condensed ? storedTimes() : storedVehicles(); }
    int vehiclesOn(const QDate &day) const;
    QString status(const QDate &day) const;
    int requestsStarting(const QByteArray &prefix) const;
    QByteArray dayRead(const QDate &day);
    // The computer's clock and the sign's, `signAhead` seconds apart.
    void setNow(const QDateTime &now, int signAhead = 0);
    // The user imports the statistics from that file; the boxes shown, none when the file
    // dialog never came.
    QStringList importFile(const QString &file);
    // The user switches the recording mode to the other one in its dialog, the box that
    // saves the statistics first ticked or not; the boxes shown.
    QStringList switchRecordingMode(bool saveFirst);

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
    QString m_dbPath;
};

void TestStatsDownload::initTestCase()
{
    VyrClock::setFixedNow(Now);
    VyrClock::setDelayScale(0.1); // the 3 s answer time-out becomes 300 ms, enough on a loaded machine
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestStatsDownload::init()
{
    VyrClock::setFixedNow(Now);
    QORV_DEBUGMODE() = false;
}

void TestStatsDownload::connectSign(SimulatedSign::Model model, const SimulatedSign::TrafficDays &days, bool condensed)
{
    m_sign.reset(new SimulatedSign(model));
    QVERIFY(m_sign->isValid());
    m_sign->setTrafficDays(days, 64);
    m_sign->setCondensed(condensed);
    m_sign->setSignTime(VyrClock::now());
    MessageCapture quiet;
    QVERIFY(openSign(*m_window, *m_sign));
    prepareStatisticsFrame(frame(), model, condensed, QString::fromLatin1(Unid));
    // A sign of this test's own: what the window stamped for an earlier test's does not hold.
    frame().forgetSignStamps();
    if (model == SimulatedSign::V5)
        QVERIFY(m_window->exchangeFrame(QorvFrame::STATS_LIST, &frame()));
    m_dbPath = databasePath();
    QFile::remove(m_dbPath);
    QDir(QORV_STATSDIR() + Unid).removeRecursively();
    m_sign->clearRecords();
}

void TestStatsDownload::cleanup()
{
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
    QORV_DEBUGMODE() = false;
}

void TestStatsDownload::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

QStringList TestStatsDownload::storedVehicles() const
{
    QStringList lines = RawStatsFile(m_dbPath).column(
        QStringLiteral("SELECT meas_date || ' ' || meas_speed || ' ' || meas_direction FROM measure WHERE meas_date > 0"));
    lines.sort();
    return lines;
}

QStringList TestStatsDownload::storedTimes() const
{
    QStringList lines = RawStatsFile(m_dbPath).column(QStringLiteral("SELECT meas_date FROM measure WHERE meas_date > 0"));
    lines.sort();
    return lines;
}

int TestStatsDownload::vehiclesOn(const QDate &day) const
{
    return storedVehiclesOn(m_dbPath, day);
}

QString TestStatsDownload::status(const QDate &day) const
{
    return RawStatsFile(m_dbPath)
        .column(QStringLiteral("SELECT cpd_status FROM campaign_details WHERE cpd_date LIKE '%1%'")
                    .arg(day.toString(Qt::ISODate)))
        .value(0, QStringLiteral("none"));
}

int TestStatsDownload::requestsStarting(const QByteArray &prefix) const
{
    int count = 0;
    for (const QByteArray &request : m_sign->requests())
        count += request.startsWith(prefix) ? 1 : 0;
    return count;
}

void TestStatsDownload::emptySummary_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("V5") << int(SimulatedSign::V5);
    QTest::newRow("older sign") << int(SimulatedSign::V4);
}

void TestStatsDownload::emptySummary()
{
    QFETCH(int, model);
    connectSign(SimulatedSign::Model(model), {});
    MessageCapture log;
    BoxScript boxes;
    m_window->gb58_label_27->setText(QStringLiteral("unchanged"));
    m_window->getStats();
    QCOMPARE(boxes.boxes(), QStringList{"Le radar ne contient pas de statistiques"});
    QCOMPARE(m_sign->requests(),
             (model == SimulatedSign::V5 ? QList<QByteArray>{"GTIME", "STATS-GCONF", "STATS-INFO", "STATS-LIST-08"}
                                          : QList<QByteArray>{"GTIME", "STATS-GCF", "STATS-INF"}));
    QVERIFY(m_window->isStatsDownloadComplete());
    // The statistics labels show the sign's database, made empty for it.
    QCOMPARE(m_window->gb58_label_24->text(), QStringLiteral(" - "));
    QCOMPARE(m_window->gb58_label_27->text(), QStringLiteral("0"));
    QCOMPARE(boxes.dialogsCancelled(), 0);
}

void TestStatsDownload::unlistedDaySkipped()
{
    const QDate unlisted = Today.addDays(-2);
    connectSign(SimulatedSign::V5, trafficDays(Today, 4, {unlisted}));
    MessageCapture log;
    BoxScript boxes;
    m_window->getStats();
    QCOMPARE(requestsStarting("STATS-READ-08-" + ddMMyy(unlisted).toLatin1()), 0);
    // The campaign may give it a row, to read: the sign may record on it later (its clock set
    // back), and it is read once the sign lists it.
    QVERIFY(status(unlisted) == QLatin1String("none") || status(unlisted) == QLatin1String("1"));
    QCOMPARE(storedVehicles(), vehicleLines(m_sign->trafficDays()));
    QCOMPARE(boxes.questions(), QStringList{EraseOffer});
}

void TestStatsDownload::secondDownloadResumes_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("V5") << int(SimulatedSign::V5);
    QTest::newRow("older sign") << int(SimulatedSign::V4);
}

void TestStatsDownload::secondDownloadResumes()
{
    QFETCH(int, model);
    const QDate yesterday = Today.addDays(-1);
    setNow(Now.addDays(-1));
    SimulatedSign::TrafficDays days = trafficDays(yesterday, 3);
    // Yesterday, while it was running, the sign held only its first vehicles.
    const QList<SimulatedSign::Vehicle> wholeDay = days.value(yesterday);
    days[yesterday] = wholeDay.mid(0, 2);
    connectSign(SimulatedSign::Model(model), days);
    {
        MessageCapture log;
        BoxScript boxes;
        m_window->getStats();
        QCOMPARE(status(yesterday), QStringLiteral("2"));
    }

    setNow(Now);
    days[yesterday] = wholeDay;
    days.insert(Today, recordedVehicles(Today, 4, 9));
    m_sign->setTrafficDays(days, 64);
    if (model == SimulatedSign::V5)
        QVERIFY(m_window->exchangeFrame(QorvFrame::STATS_LIST, &frame()));
    m_sign->clearRecords();
    MessageCapture log;
    BoxScript boxes;
    m_window->getStats();

    for (int back = 3; back >= 2; --back) {
        const QString skipped = Today.addDays(-back).toString(QStringLiteral("dd/MM/yyyy"));
        QVERIFY2(log.contains(QStringLiteral("Recording statistics for %1 already completed - download skip").arg(skipped)),
                 qPrintable(skipped));
    }
    const QByteArray read = model == SimulatedSign::V5 ? "STATS-READ-08-" : "STATS-GPS-";
    QCOMPARE(requestsStarting(read + ddMMyy(Today.addDays(-2)).toLatin1()), 0);
    QVERIFY(requestsStarting(read + ddMMyy(yesterday).toLatin1()) >= 1);
    QVERIFY(requestsStarting(read + ddMMyy(Today).toLatin1()) >= 1);
    QCOMPARE(storedVehicles(), vehicleLines(days));
    QCOMPARE(status(yesterday), QStringLiteral("0"));
    QCOMPARE(status(Today), QStringLiteral("2"));
    // The campaign is described once the days are stored; the labels show the four days.
    QCOMPARE(boxes.dialogsCancelled(), 1);
    QCOMPARE(m_window->gb58_label_27->text(), QStringLiteral("4"));
    QCOMPARE(m_window->gb58_label_28->text(), QStringLiteral("jours"));
}

void TestStatsDownload::cancelAfterCurrentDay()
{
    connectSign(SimulatedSign::V4, trafficDays(Today, 4));
    m_sign->setAnswerDelay(15); // the progress label is seen while the first day is read
    const QDate first = Today.addDays(-3);
    MessageCapture log;
    BoxScript boxes({}, QStringLiteral("Téléchargement: %1").arg(first.toString(QStringLiteral("dd/MM/yyyy"))));
    m_window->getStats();
    QVERIFY(boxes.cancelled());
    QCOMPARE(requestsStarting("STATS-GPS-"), 1);
    QCOMPARE(status(first), QStringLiteral("0"));
    QVERIFY(log.contains(QStringLiteral("Download process cancelled by user")));
    QVERIFY(boxes.questions().isEmpty());
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY(boxes.boxes().first().startsWith(QLatin1String(Incomplete)));
    QVERIFY(!m_window->isStatsDownloadComplete());
    QCOMPARE(boxes.dialogsCancelled(), 0);
}

void TestStatsDownload::antennaDefect_data()
{
    QTest::addColumn<bool>("debug");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("downloaded");
    const QString fault = QStringLiteral("Opération indisponible suite à un défaut de l'antenne radar");
    const QString force = QStringLiteral("Forcer le téléchargement des statistiques ?");
    QTest::newRow("outside debug mode") << false << int(QMessageBox::Yes) << QStringList{fault} << false;
    QTest::newRow("debug mode, Non") << true << int(QMessageBox::No) << QStringList{fault, force} << false;
    // The download runs; the erase that follows stops at the defect.
    QTest::newRow("debug mode, Oui") << true << int(QMessageBox::Yes) << QStringList{fault, force, fault} << true;
}

void TestStatsDownload::antennaDefect()
{
    QFETCH(bool, debug);
    QFETCH(int, answer);
    QFETCH(QStringList, boxes);
    QFETCH(bool, downloaded);
    connectSign(SimulatedSign::V5, trafficDays(Today, 2));
    frame().setDeviceFault(2, true); // bit 2, the radar's
    QORV_DEBUGMODE() = debug;
    MessageCapture log;
    BoxScript script({{QStringLiteral("Forcer"), QMessageBox::StandardButton(answer)}});
    m_window->getStats();
    QCOMPARE(script.boxes(), boxes);
    QCOMPARE(requestsStarting("STATS-INFO") == 1, downloaded);
    QCOMPARE(QFile::exists(m_dbPath), downloaded);
    // The erase is never forced past the defect.
    QCOMPARE(requestsStarting("STATS-CLEAR"), 0);
}

void TestStatsDownload::failedDayKeepsStatistics_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("failedBack"); // days before today
    QTest::newRow("V5, past day") << int(SimulatedSign::V5) << 2;
    QTest::newRow("V5, today") << int(SimulatedSign::V5) << 0;
    QTest::newRow("older sign, past day") << int(SimulatedSign::V4) << 2;
    QTest::newRow("older sign, today") << int(SimulatedSign::V4) << 0;
}

void TestStatsDownload::setNow(const QDateTime &now, int signAhead)
{
    VyrClock::setFixedNow(now);
    if (m_sign)
        m_sign->setSignTime(now.addSecs(signAhead));
}

QStringList TestStatsDownload::importFile(const QString &file)
{
    ModalAnswer choice([file](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            chooseInFileDialog(dialog, file);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    MessageCapture log;
    BoxScript boxes;
    m_window->importStats();
    return choice.answered() ? boxes.boxes() : QStringList();
}

QStringList TestStatsDownload::switchRecordingMode(bool saveFirst)
{
    bool accepted = false;
    QTimer dialogDriver;
    connect(&dialogDriver, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<Statistics *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || accepted)
            return;
        accepted = true;
        (dialog->gb33_radioButton_1->isChecked() ? dialog->gb33_radioButton_2 : dialog->gb33_radioButton_1)->setChecked(true);
        dialog->gb33_checkBox_1->setChecked(saveFirst);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    dialogDriver.start(5);
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
    m_window->statistics();
    return accepted ? boxes.boxes() : QStringList{"no dialog"};
}

QByteArray TestStatsDownload::dayRead(const QDate &day)
{
    return frame().isV5Firmware() ? "STATS-READ-08-" + ddMMyy(day).toLatin1() + "-0000"
                                     : "STATS-GPS-" + ddMMyy(day).toLatin1();
}

void TestStatsDownload::failedDayKeepsStatistics()
{
    QFETCH(int, model);
    QFETCH(int, failedBack);
    connectSign(SimulatedSign::Model(model), trafficDays(Today, 4));
    const QDate failed = Today.addDays(-failedBack);
    if (failedBack == 0) {
        // Stored once while it was running: a failed read of it must not pass for stored.
        MessageCapture log;
        BoxScript boxes;
        QVERIFY(m_window->downloadStats(m_dbPath));
        QCOMPARE(status(Today), QStringLiteral("2"));
    }
    m_sign->setOverride(dayRead(failed), "ERR\r");
    m_sign->clearRecords();

    MessageCapture log;
    BoxScript boxes;
    m_window->getStats();
    QVERIFY(requestsStarting(dayRead(failed)) >= 1);
    QVERIFY(boxes.questions().isEmpty());
    QCOMPARE(requestsStarting("STATS-CLEAR") + requestsStarting("STATS-CLR"), 0);
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY2(boxes.boxes().first().startsWith(QLatin1String(Incomplete)), qPrintable(boxes.boxes().join('|')));
    QVERIFY(boxes.boxes().first().contains(QStringLiteral("Les statistiques du radar sont conservées.")));
    QVERIFY(!m_window->isStatsDownloadComplete());
}

void TestStatsDownload::failedDayReadAgain_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("V5") << int(SimulatedSign::V5);
    QTest::newRow("older sign") << int(SimulatedSign::V4);
}

void TestStatsDownload::failedDayReadAgain()
{
    // Past days only: nothing but the failed day asks for a read the next time.
    QFETCH(int, model);
    connectSign(SimulatedSign::Model(model), trafficDays(Today.addDays(-1), 4));
    const QDate failed = Today.addDays(-3);
    m_sign->setOverride(dayRead(failed), "ERR\r");
    {
        MessageCapture log;
        BoxScript boxes;
        m_window->getStats();
        QVERIFY(!m_window->isStatsDownloadComplete());
    }
    m_sign->setOverride(dayRead(failed), QByteArray());
    m_sign->clearRecords();
    MessageCapture log;
    BoxScript boxes;
    m_window->getStats();
    QCOMPARE(requestsStarting(dayRead(failed)), 1);
    QCOMPARE(status(failed), QStringLiteral("0"));
    QCOMPARE(storedVehicles(), vehicleLines(m_sign->trafficDays()));
    QCOMPARE(boxes.questions(), QStringList{EraseOffer});
}

void TestStatsDownload::completeRunOffersErase_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("answer");
    QTest::newRow("V5, Oui") << int(SimulatedSign::V5) << int(QMessageBox::Yes);
    QTest::newRow("V5, Non") << int(SimulatedSign::V5) << int(QMessageBox::No);
    QTest::newRow("older sign, Oui") << int(SimulatedSign::V4) << int(QMessageBox::Yes);
}

void TestStatsDownload::completeRunOffersErase()
{
    QFETCH(int, model);
    QFETCH(int, answer);
    connectSign(SimulatedSign::Model(model), trafficDays(Today, 5));
    const QStringList recorded = vehicleLines(m_sign->trafficDays());
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("Transfert terminé"), QMessageBox::StandardButton(answer)}});
    m_window->getStats();
    QCOMPARE(storedVehicles(), recorded);
    const bool erase = answer == QMessageBox::Yes;
    // Each day once, and the running day once more right before the erase.
    QCOMPARE(requestsStarting(model == SimulatedSign::V5 ? "STATS-READ" : "STATS-GPS"), 5 + (erase ? 1 : 0));
    QCOMPARE(requestsStarting(dayRead(Today)), erase ? 2 : 1);
    QCOMPARE(boxes.questions(), QStringList{EraseOffer});
    QCOMPARE(m_sign->eraseCount(), erase ? 1 : 0);
    QCOMPARE(boxes.boxes(), erase ? QStringList({EraseOffer, Erased}) : QStringList{EraseOffer});
    QCOMPARE(QSettings(QORV_SETTINGSFILE(), QSettings::IniFormat).value(QStringLiteral("Data/statisticsFile")).toString(),
             m_dbPath);
    QCOMPARE(frame().getTimeout(), 3);
}

void TestStatsDownload::removeAfterCompleteRun()
{
    connectSign(SimulatedSign::V5, trafficDays(Today, 3));
    MessageCapture log;
    BoxScript boxes;
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "downloadStats", Q_ARG(QString, m_dbPath), Q_ARG(bool, true)));
    QCOMPARE(m_sign->eraseCount(), 1);
    QVERIFY(boxes.questions().isEmpty());
    QCOMPARE(boxes.boxes(), QStringList{Erased});
}

void TestStatsDownload::eraseOutcomes_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("erases");
    const QString question = QStringLiteral("Voulez-vous effacer les statistiques ?\n");
    QTest::newRow("Non") << int(QMessageBox::No) << QByteArray() << QStringList{question} << 0;
    QTest::newRow("Oui, erased") << int(QMessageBox::Yes) << QByteArray() << QStringList{question, Erased} << 1;
    // Words that do not confirm the erase: the sign may have erased, which the next
    // contact settles.
    QTest::newRow("Oui, not confirmed") << int(QMessageBox::Yes) << QByteArray("OK-STATS-ERROR\r")
                                        << QStringList{question, EraseNotConfirmed} << 0;
    QTest::newRow("Oui, refused") << int(QMessageBox::Yes) << QByteArray("NO\r") << QStringList{question, EraseFailed}
                                  << 0;
}

void TestStatsDownload::eraseOutcomes()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, boxes);
    QFETCH(int, erases);
    connectSign(SimulatedSign::V5, trafficDays(Today, 2));
    if (!reply.isEmpty())
        m_sign->setOverride("STATS-CLEAR", reply);
    m_sign->setAnswerDelay(30); // the busy box stays while the sign erases
    MessageCapture log;
    BoxScript script({{QStringLiteral("effacer"), QMessageBox::StandardButton(answer)}});
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    QCOMPARE(script.boxes(), boxes);
    QCOMPARE(m_sign->eraseCount(), erases);
    // Confirmed, the erase comes after the sign's clock, summary and list and a read of each
    // listed day, stored, then the clock, summary and list once more right before it;
    // refused, nothing is asked.
    const bool yes = answer == QMessageBox::Yes;
    QCOMPARE(requestsStarting("GTIME"), yes ? 2 : 0);
    QCOMPARE(requestsStarting("STATS-INFO"), yes ? 2 : 0);
    QCOMPARE(requestsStarting("STATS-LIST"), yes ? 2 : 0);
    QCOMPARE(requestsStarting("STATS-READ"), yes ? 2 : 0);
    QCOMPARE(storedVehicles().size(), yes ? vehicleCount(trafficDays(Today, 2)) : 0);
    QCOMPARE(requestsStarting("STATS-CLEAR") > 0, answer == QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        QCOMPARE(script.busyText(),
                 QStringLiteral("Initialisation des statistiques en cours\nCette opération peut prendre quelques minutes..."));
    QCOMPARE(frame().getTimeout(), 3);
}

void TestStatsDownload::eraseWaitsForSlowSign()
{
    // 20 s on the sign's side (scaled): past the 3 s and 6 s time-outs, well inside 120 s.
    connectSign(SimulatedSign::V5, trafficDays(Today, 2));
    m_sign->setSlowAnswer("STATS-CLEAR", VyrClock::delay(20000));
    MessageCapture log;
    BoxScript script;
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats", Q_ARG(bool, true)));
    QCOMPARE(script.boxes(), QStringList{Erased});
    QCOMPARE(requestsStarting("STATS-CLEAR"), 1);
    QCOMPARE(frame().getTimeout(), 3);
}

void TestStatsDownload::emptyFileName()
{
    connectSign(SimulatedSign::V5, trafficDays(Today, 2));
    BoxScript script;
    bool result = false;
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "downloadStats", Q_RETURN_ARG(bool, result), Q_ARG(QString, QString())));
    QVERIFY(result);
    QVERIFY(m_sign->requests().isEmpty());
    QVERIFY(script.boxes().isEmpty());
}

void TestStatsDownload::unsafeIdentifierNoDownload()
{
    connectSign(SimulatedSign::V5, trafficDays(Today, 2));
    frame().setUnid(QStringLiteral(".."));
    const QStringList before = QDir(QORV_STATSDIR()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    MessageCapture log;
    BoxScript script;
    m_window->getStats();
    QCOMPARE(requestsStarting("STATS-READ"), 0);
    QCOMPARE(QDir(QORV_STATSDIR()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(script.boxes().size(), 1);
    QVERIFY(script.boxes().first().contains(QStringLiteral("aucun téléchargement")));
}

void TestStatsDownload::triggersReachTheirSlots_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("erase");
    QTest::newRow("Alt+F5") << "Alt+F5" << false;
    QTest::newRow("gb55_toolButton_1") << "gb55_toolButton_1" << false;
    QTest::newRow("gb58_toolButton_1") << "gb58_toolButton_1" << false;
    QTest::newRow("tool-bar action") << "statistics action" << false;
    QTest::newRow("gb58_toolButton_2") << "gb58_toolButton_2" << true;
    QTest::newRow("menu action") << "erase action" << true;
}

void TestStatsDownload::triggersReachTheirSlots()
{
    QFETCH(QString, trigger);
    QFETCH(bool, erase);
    // The download ends on its erase offer, the erase asks first; both answered "Non".
    connectSign(SimulatedSign::V5, trafficDays(Today, 2));
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    MessageCapture log;
    BoxScript script;
    if (trigger == QLatin1String("Alt+F5")) {
        QTest::keyClick(m_window.get(), Qt::Key_F5, Qt::AltModifier);
    } else if (trigger == QLatin1String("statistics action")) {
        QAction *action = Access::statisticsAction(*m_window);
        QVERIFY(action->isEnabled());
        action->trigger();
    } else if (trigger == QLatin1String("erase action")) {
        Access::eraseAction(*m_window)->trigger();
    } else {
        auto *button = m_window->findChild<QToolButton *>(trigger);
        QVERIFY(button);
        // The window enables it after a read of the sign, which this test leaves out.
        button->setEnabled(true);
        button->click();
    }
    QTRY_COMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes().first(), erase ? QStringLiteral("Voulez-vous effacer les statistiques ?\n") : QString(EraseOffer));
    QCOMPARE(requestsStarting("STATS-INFO"), erase ? 0 : 1);
    QCOMPARE(m_sign->eraseCount(), 0);
    m_window->hide();
}

void TestStatsDownload::staleStatisticsOffer()
{
    m_sign.reset(new SimulatedSign(SimulatedSign::V4));
    QVERIFY(m_sign->isValid());
    SimulatedSignRules::load(*m_sign, SimulatedSign::V4);
    m_sign->addRule("STATS-INF", "OK-STATS-INF-010111-010111-0\r");
    m_sign->addRule("STATS-CLR", "OK-STATS-CLR\r");
    {
        MessageCapture quiet;
        QVERIFY(openSign(*m_window, *m_sign));
    }
    frame().setFirmwareRevision(QStringLiteral("450"));
    MessageCapture log;
    BoxScript script({{QStringLiteral("Optimisation"), QMessageBox::Yes}});
    m_window->getFrame(false);
    const QStringList offers = script.questions().filter(QStringLiteral("Optimisation"));
    QCOMPARE(offers.size(), 1);
    QVERIFY(offers.first().contains(QStringLiteral("statistiques échues")));
    QCOMPARE(requestsStarting("STATS-CLR"), 1);
}


void TestStatsDownload::modeChangeSavesFirst_data()
{
    QTest::addColumn<bool>("dayFails");
    QTest::newRow("every day stored") << false;
    QTest::newRow("a day not stored") << true;
}

void TestStatsDownload::modeChangeSavesFirst()
{
    QFETCH(bool, dayFails);
    connectSign(SimulatedSign::V5, trafficDays(Today.addDays(-1), 3));
    m_sign->addPrefixRule("STATS-SCONF", "OK\r");
    if (dayFails)
        m_sign->setOverride(dayRead(Today.addDays(-2)), "ERR\r");
    // The opener collects the pages first: they show this sign, so the download keeps its file.
    m_window->mapFrameToGui(&frame());

    // The recording-mode dialog: the other mode chosen, "save first" left as offered.
    int shownMode = -1;
    bool saveOffered = false;
    QTimer dialogDriver;
    connect(&dialogDriver, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<Statistics *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || shownMode >= 0)
            return;
        shownMode = dialog->gb33_radioButton_1->isChecked() ? 0 : 1;
        saveOffered = dialog->gb33_checkBox_1->isEnabled() && dialog->gb33_checkBox_1->isChecked();
        (shownMode == 0 ? dialog->gb33_radioButton_2 : dialog->gb33_radioButton_1)->setChecked(true);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    dialogDriver.start(5);
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("Transfert terminé"), QMessageBox::No}});
    m_window->statistics();

    QVERIFY(shownMode >= 0);
    QVERIFY(saveOffered);
    QCOMPARE(databasePath(), m_dbPath);
    QVERIFY(requestsStarting("STATS-READ") >= 1);
    QCOMPARE(m_window->isStatsDownloadComplete(), !dayFails);
    QCOMPARE(requestsStarting("STATS-SCONF"), dayFails ? 0 : 1);
    QCOMPARE(frame().getStatisticsStorageMode(), dayFails ? shownMode : 1 - shownMode);
    const QString unchanged = QStringLiteral("Le mode d'enregistrement du radar n'a pas été modifié");
    QVERIFY2(dayFails == !boxes.boxes().filter(unchanged).isEmpty(), qPrintable(boxes.boxes().join('|')));
    QVERIFY2(dayFails != boxes.boxes().contains(QStringLiteral("Paramètrage effectué\n")),
             qPrintable(boxes.boxes().join('|')));
}

void TestStatsDownload::eachDayReadOnce_data()
{
    QTest::addColumn<int>("days");
    QTest::newRow("one day") << 1;
    QTest::newRow("a week") << 7;
}

// The day that lets the download go ahead is stored from that read, not read again.
void TestStatsDownload::eachDayReadOnce()
{
    QFETCH(int, days);
    connectSign(SimulatedSign::V5, trafficDays(Today, days));
    MessageCapture log;
    BoxScript boxes;
    m_window->getStats();
    QCOMPARE(requestsStarting("STATS-READ"), days);
    for (int back = 0; back < days; ++back)
        QCOMPARE(requestsStarting(dayRead(Today.addDays(-back))), 1);
    QCOMPARE(storedVehicles(), vehicleLines(m_sign->trafficDays()));
    QCOMPARE(boxes.questions(), QStringList{EraseOffer});
    // The first day's cache file holds its day answer.
    QorvFrame file;
    QVERIFY(file.loadStatisticsFile(QorvFrame::STATS_READ,
                                    QORV_STATSDIR() + Unid + QLatin1Char('/')
                                        + Today.addDays(1 - days).toString(QStringLiteral("yyyyMMdd"))
                                        + (days > 1 ? QStringLiteral("235959.bin") : QStringLiteral("183000.bin")),
                                    QString()));
    QVERIFY(file.processAnswer(QorvFrame::STATS_READ));
    QCOMPARE(file.statsReadRecord()->getData(), m_sign->dayData(Today.addDays(1 - days)));
}

void TestStatsDownload::lineEndOfAnswers_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("crLf");
    QTest::newRow("V5, CR") << int(SimulatedSign::V5) << false;
    QTest::newRow("V5, CR LF") << int(SimulatedSign::V5) << true;
    QTest::newRow("older sign, CR") << int(SimulatedSign::V4) << false;
    QTest::newRow("older sign, CR LF") << int(SimulatedSign::V4) << true;
}

// Signs whose answers end in CR LF give the same vehicles as those ending in CR.
void TestStatsDownload::lineEndOfAnswers()
{
    QFETCH(int, model);
    QFETCH(bool, crLf);
    connectSign(SimulatedSign::Model(model), trafficDays(Today, 3));
    m_sign->setCrLf(crLf);
    MessageCapture log;
    BoxScript boxes;
    m_window->getStats();
    QVERIFY2(!log.contains(QStringLiteral("Data field size mismatch")), qPrintable(boxes.boxes().join('|')));
    QCOMPARE(storedVehicles(), vehicleLines(m_sign->trafficDays()));
    QCOMPARE(boxes.questions(), QStringList{EraseOffer});
    QCOMPARE(requestsStarting(model == SimulatedSign::V5 ? "STATS-READ" : "STATS-GPS"), 3);
}

void TestStatsDownload::clockChangeKeepsBothDays_data()
{
    QTest::addColumn<QDate>("change");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("condensed");
    for (const QDate &change : {QDate(2026, 3, 29), QDate(2026, 10, 25)}) {
        const char *season = change.month() == 3 ? "spring" : "autumn";
        QTest::addRow("%s, V5 detailed", season) << change << int(SimulatedSign::V5) << false;
        QTest::addRow("%s, V5 condensed", season) << change << int(SimulatedSign::V5) << true;
        QTest::addRow("%s, older sign", season) << change << int(SimulatedSign::V4) << false;
    }
}

// The day the clocks change and the next one, read in one download: every vehicle of both
// stays. Times count from each day's midnight, so the spring day's last hour lies at 00:xx
// of the next day, where it stays once that day is stored.
void TestStatsDownload::clockChangeKeepsBothDays()
{
    QFETCH(QDate, change);
    QFETCH(int, model);
    QFETCH(bool, condensed);
    setNow(QDateTime(change.addDays(2), QTime(10, 0)));
    SimulatedSign::TrafficDays days;
    days.insert(change, roundTheClock(change, 1));
    days.insert(change.addDays(1), roundTheClock(change.addDays(1), 2));
    // In spring the first vehicle is stored at the time of the second: both stay.
    days[change].append({QDateTime(change, QTime(23, 10)).toSecsSinceEpoch(), 50, 0});
    days[change.addDays(1)].append({QDateTime(change.addDays(1), QTime(0, 10)).toSecsSinceEpoch(), 50, 0});
    connectSign(SimulatedSign::Model(model), days, condensed);
    MessageCapture log;
    BoxScript boxes;
    m_window->getStats();
    QCOMPARE(boxes.questions(), QStringList{EraseOffer});
    QCOMPARE(storedVehicles().size(), vehicleCount(days));
    if (condensed)
        QCOMPARE(storedTimes(), slotTimes(days));
    else
        QCOMPARE(storedVehicles(), clockTimeLines(days));
    QCOMPARE(status(change), QStringLiteral("0"));
    QCOMPARE(status(change.addDays(1)), QStringLiteral("0"));
}

void TestStatsDownload::rereadAfterErase_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("condensed");
    QTest::addColumn<bool>("erase");
    for (bool erase : {true, false}) {
        const char *erased = erase ? "erased" : "not erased";
        QTest::addRow("V5 detailed, %s", erased) << int(SimulatedSign::V5) << false << erase;
        QTest::addRow("V5 condensed, %s", erased) << int(SimulatedSign::V5) << true << erase;
        QTest::addRow("older sign, %s", erased) << int(SimulatedSign::V4) << false << erase;
    }
}

// Today is downloaded at 18:32, then the sign is erased (or not); the next day's download
// reads today again. The stored day is the union of both reads: the vehicles before the
// first read stay, the later ones are added once, and the five-minute slot that was in
// progress at the first read counts all its vehicles.
void TestStatsDownload::rereadAfterErase()
{
    QFETCH(int, model);
    QFETCH(bool, condensed);
    QFETCH(bool, erase);
    auto at = [](const QDate &day, const QTime &time) { return QDateTime(day, time).toSecsSinceEpoch(); };
    const QList<SimulatedSign::Vehicle> before{{at(Today, QTime(6, 0)), 50, 0},     {at(Today, QTime(7, 10, 2)), 61, 1},
                                               {at(Today, QTime(9, 30)), 45, 0},    {at(Today, QTime(18, 30, 10)), 52, 0},
                                               {at(Today, QTime(18, 31, 20)), 58, 1}};
    const QList<SimulatedSign::Vehicle> after{{at(Today, QTime(18, 33, 4)), 70, 0}, {at(Today, QTime(18, 34)), 36, 1},
                                              {at(Today, QTime(20, 0)), 40, 0}};
    setNow(QDateTime(Today, QTime(18, 32)));
    connectSign(SimulatedSign::Model(model), {{Today, before}}, condensed);
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("Transfert terminé"), erase ? QMessageBox::Yes : QMessageBox::No}});
        m_window->getStats();
        QCOMPARE(status(Today), QStringLiteral("2"));
        QCOMPARE(m_sign->eraseCount(), erase ? 1 : 0);
    }

    const QDate tomorrow = Today.addDays(1);
    setNow(QDateTime(tomorrow, QTime(10, 0)));
    const QList<SimulatedSign::Vehicle> next = recordedVehicles(tomorrow, 4, 3);
    m_sign->setTrafficDays({{Today, erase ? after : before + after}, {tomorrow, next}}, 64);
    if (model == SimulatedSign::V5)
        QVERIFY(m_window->exchangeFrame(QorvFrame::STATS_LIST, &frame()));
    m_sign->clearRecords();
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("Transfert terminé"), QMessageBox::No}});
    m_window->getStats();

    const SimulatedSign::TrafficDays whole{{Today, before + after}, {tomorrow, next}};
    QCOMPARE(storedVehicles().size(), vehicleCount(whole));
    if (condensed) {
        const qint64 slot = at(Today, QTime(18, 30));
        QCOMPARE(RawStatsFile(m_dbPath).column(QStringLiteral("SELECT COUNT(*) FROM measure WHERE meas_date = %1").arg(slot)),
                 QStringList{"4"});
    } else {
        QCOMPARE(storedVehicles(), vehicleLines(whole));
    }
    QCOMPARE(status(Today), QStringLiteral("0"));
    QCOMPARE(status(tomorrow), QStringLiteral("2"));
}

void TestStatsDownload::refusedRecordHoldsErase_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("condensed");
    QTest::newRow("V5 detailed") << int(SimulatedSign::V5) << false;
    QTest::newRow("V5 condensed") << int(SimulatedSign::V5) << true;
    QTest::newRow("older sign") << int(SimulatedSign::V4) << false;
}

// Today's buffer holds its vehicles and one record the program refuses: what was readable is
// stored, but today was not read whole, so no erase is offered and the box names the day.
void TestStatsDownload::refusedRecordHoldsErase()
{
    QFETCH(int, model);
    QFETCH(bool, condensed);
    connectSign(SimulatedSign::Model(model), trafficDays(Today, 3), condensed);
    m_sign->setDayTrailer(Today, refusedRecord(SimulatedSign::Model(model), condensed));
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
    m_window->getStats();
    QVERIFY2(boxes.questions().isEmpty(), qPrintable(boxes.boxes().join('|')));
    QCOMPARE(m_sign->eraseCount(), 0);
    QVERIFY(!m_window->isStatsDownloadComplete());
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY2(boxes.boxes().first().startsWith(QLatin1String(Incomplete)), qPrintable(boxes.boxes().first()));
    QVERIFY2(boxes.boxes().first().contains(QStringLiteral("15/12/2026 : lu en partie")), qPrintable(boxes.boxes().first()));
    QVERIFY(!boxes.boxes().first().contains(QStringLiteral("14/12/2026")));
    QCOMPARE(storedRows(condensed), expectedRows(m_sign->trafficDays(), condensed));
}

// A past day whose buffer still reads only in part after its three attempts is stored as it
// is (complete), yet the download that gave up on it names it and offers no erase.
void TestStatsDownload::pastDayStoredAsItIsNamed()
{
    const QDate corrupt = Today.addDays(-1);
    connectSign(SimulatedSign::V5, trafficDays(Today, 3), true);
    m_sign->setDayTrailer(corrupt, refusedRecord(SimulatedSign::V5, true));
    for (int attempt = 1; attempt <= 3; ++attempt) {
        MessageCapture log;
        BoxScript boxes;
        m_window->getStats();
        QVERIFY2(boxes.questions().isEmpty(), qPrintable(boxes.boxes().join('|')));
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY2(boxes.boxes().first().contains(QStringLiteral("14/12/2026 : lu en partie")),
                 qPrintable(boxes.boxes().first()));
        QCOMPARE(status(corrupt), attempt < 3 ? QStringLiteral("2") : QStringLiteral("0"));
    }
    QCOMPARE(storedTimes(), slotTimes(m_sign->trafficDays()));
    QCOMPARE(m_sign->eraseCount(), 0);
    // The erase button still erases, after its question: the day is not read again.
    m_sign->clearRecords();
    BoxScript erase({{QStringLiteral("effacer"), QMessageBox::Yes}});
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    QCOMPARE(m_sign->eraseCount(), 1);
    QCOMPARE(erase.boxes(), (QStringList{"Voulez-vous effacer les statistiques ?\n", Erased}));
    QCOMPARE(requestsStarting(dayRead(corrupt)), 0);
}

// A day buffer of more vehicles than a day holds: nothing of that day is stored, and the
// user is told which day and why.
void TestStatsDownload::overCapacityDayNamed()
{
    const QDate full = Today.addDays(-1);
    connectSign(SimulatedSign::V5, trafficDays(Today, 3), true);
    m_sign->setTrafficDays({{full.addDays(-1), recordedVehicles(full.addDays(-1), 4)},
                            {full, recordedVehicles(full, 2)},
                            {Today, recordedVehicles(Today, 3)}});
    m_sign->setDayTrailer(full, QByteArray::fromHex("8098B7F0A2C0BFC8").repeated((1 << 20) / 8));
    QVERIFY(m_window->exchangeFrame(QorvFrame::STATS_LIST, &frame()));
    m_sign->clearRecords();
    MessageCapture log;
    BoxScript boxes;
    m_window->getStats();
    QVERIFY(boxes.questions().isEmpty());
    QCOMPARE(vehiclesOn(full), 0);
    QCOMPARE(vehiclesOn(Today), 3);
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY2(boxes.boxes().first().contains(QStringLiteral("14/12/2026 : plus de véhicules qu'un jour ne peut en compter")),
             qPrintable(boxes.boxes().first()));
    QCOMPARE(m_sign->eraseCount(), 0);
}

void TestStatsDownload::lateVehiclesStoredBeforeErase_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("condensed");
    QTest::addColumn<bool>("button");
    for (bool button : {false, true}) {
        const char *erase = button ? "erase button" : "download's erase";
        QTest::addRow("V5 detailed, %s", erase) << int(SimulatedSign::V5) << false << button;
        QTest::addRow("V5 condensed, %s", erase) << int(SimulatedSign::V5) << true << button;
        QTest::addRow("older sign, %s", erase) << int(SimulatedSign::V4) << false << button;
    }
}

// The sign counts on while the erase question stands open: those vehicles are read and
// stored before the erase takes them, whether the download's question or, later in the
// session, the erase button asks.
void TestStatsDownload::lateVehiclesStoredBeforeErase()
{
    QFETCH(int, model);
    QFETCH(bool, condensed);
    QFETCH(bool, button);
    auto at = [](const QTime &time) { return QDateTime(Today, time).toSecsSinceEpoch(); };
    const QList<SimulatedSign::Vehicle> late{{at(QTime(18, 31, 4)), 44, 0}, {at(QTime(18, 33)), 61, 1}, {at(QTime(18, 40, 2)), 52, 0}};
    connectSign(SimulatedSign::Model(model), trafficDays(Today, 3), condensed);
    m_sign->addVehiclesAfterRead(Today, late);
    SimulatedSign::TrafficDays whole = m_sign->trafficDays();
    whole[Today] += late;
    MessageCapture log;
    {
        BoxScript boxes({{QStringLiteral("effacer"), button ? QMessageBox::No : QMessageBox::Yes}});
        m_window->getStats();
        QCOMPARE(boxes.questions(), QStringList{EraseOffer});
    }
    if (button) {
        QCOMPARE(m_sign->eraseCount(), 0);
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
        QCOMPARE(boxes.boxes(), (QStringList{"Voulez-vous effacer les statistiques ?\n", Erased}));
    }
    QCOMPARE(m_sign->eraseCount(), 1);
    QCOMPARE(requestsStarting(dayRead(Today)), 2);
    QCOMPARE(storedRows(condensed), expectedRows(whole, condensed));
    // The erase came after that read.
    const QList<QByteArray> requests = m_sign->requests();
    QVERIFY(requests.lastIndexOf(dayRead(Today)) < requests.indexOf(model == SimulatedSign::V5 ? "STATS-CLEAR" : "STATS-CLR"));
}

// Today cannot be read again right before the erase: nothing is erased, the box names the
// day and says the sign keeps its statistics.
void TestStatsDownload::unreadRunningDayKeepsStatistics()
{
    connectSign(SimulatedSign::V5, trafficDays(Today, 3));
    MessageCapture log;
    {
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
        m_window->getStats();
        QVERIFY(m_window->isStatsDownloadComplete());
    }
    m_sign->setOverride(dayRead(Today), "ERR\r");
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    QCOMPARE(m_sign->eraseCount(), 0);
    QCOMPARE(boxes.boxes().size(), 2);
    QVERIFY2(boxes.boxes().last().contains(QStringLiteral("15/12/2026 : non lu")), qPrintable(boxes.boxes().last()));
    QVERIFY(boxes.boxes().last().contains(QStringLiteral("les statistiques du radar sont conservées")));
    QVERIFY(!m_window->isStatsDownloadComplete());
}

void TestStatsDownload::failedDayRowNotDoubled_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("condensed");
    QTest::newRow("V5 detailed") << int(SimulatedSign::V5) << false;
    QTest::newRow("V5 condensed") << int(SimulatedSign::V5) << true;
    QTest::newRow("older sign") << int(SimulatedSign::V4) << false;
}

// A past day whose row cannot be updated: its vehicles are rolled back with it and the day
// is named; the next download stores each of its vehicles once.
void TestStatsDownload::failedDayRowNotDoubled()
{
    QFETCH(int, model);
    QFETCH(bool, condensed);
    const QDate refused = Today.addDays(-2);
    connectSign(SimulatedSign::Model(model), trafficDays(Today, 3), condensed);
    {
        DatabaseManager db;
        QVERIFY(db.open(m_dbPath));
        QVERIFY(db.checkDatabase());
        QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON campaign_details WHEN NEW.cpd_date LIKE "
                                       "'%1%' BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                            .arg(refused.toString(Qt::ISODate))));
        db.close();
    }
    {
        MessageCapture log;
        BoxScript boxes;
        m_window->getStats();
        QVERIFY(boxes.questions().isEmpty());
        QCOMPARE(vehiclesOn(refused), 0);
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY2(boxes.boxes().first().contains(QStringLiteral("13/12/2026 : lu mais non enregistré")),
                 qPrintable(boxes.boxes().first()));
    }
    QVERIFY(RawStatsFile(m_dbPath).exec(QStringLiteral("DROP TRIGGER refuse")));
    m_sign->clearRecords();
    MessageCapture log;
    BoxScript boxes;
    m_window->getStats();
    QCOMPARE(boxes.questions(), QStringList{EraseOffer});
    QCOMPARE(storedRows(condensed), expectedRows(m_sign->trafficDays(), condensed));
    QCOMPARE(status(refused), QStringLiteral("0"));
}

void TestStatsDownload::signClockBehindAtMidnight_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("V5") << int(SimulatedSign::V5);
    QTest::newRow("older sign") << int(SimulatedSign::V4);
}

// The computer has passed midnight, the sign's clock shows 23:58: the sign's day still runs.
// It is stored as running, its file named after the sign's time, and read again once the
// sign's own clock has passed midnight, with the vehicles of its last minutes.
void TestStatsDownload::signClockBehindAtMidnight()
{
    QFETCH(int, model);
    const QDate signDay = Today.addDays(-1);
    VyrClock::setFixedNow(QDateTime(Today, QTime(0, 2)));
    SimulatedSign::TrafficDays days = trafficDays(signDay, 3);
    connectSign(SimulatedSign::Model(model), days);
    m_sign->setOverride("GTIME", "OK-TIME-23-58-0-14-12-26\r");
    QVERIFY(m_window->exchangeFrame(QorvFrame::GTIME, &frame()));
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
        m_window->getStats();
        QCOMPARE(boxes.questions(), QStringList{EraseOffer});
    }
    QCOMPARE(status(signDay), QStringLiteral("2"));
    QCOMPARE(status(signDay.addDays(-1)), QStringLiteral("0"));
    const QString folder = QORV_STATSDIR() + Unid + QLatin1Char('/');
    QVERIFY2(QFile::exists(folder + QStringLiteral("20261214235800.bin")),
             qPrintable(QDir(folder).entryList(QDir::Files).join(' ')));
    QVERIFY(!QFile::exists(folder + QStringLiteral("20261214235959.bin")));

    // Ten minutes on: the sign's clock shows 00:08; its 23:59 vehicles and the new day's.
    VyrClock::setFixedNow(QDateTime(Today, QTime(0, 12)));
    m_sign->setOverride("GTIME", "OK-TIME-00-08-0-15-12-26\r");
    days[signDay].append({QDateTime(signDay, QTime(23, 59, 10)).toSecsSinceEpoch(), 47, 0});
    days.insert(Today, {{QDateTime(Today, QTime(0, 4)).toSecsSinceEpoch(), 38, 1}});
    m_sign->setTrafficDays(days, 64);
    if (model == SimulatedSign::V5)
        QVERIFY(m_window->exchangeFrame(QorvFrame::STATS_LIST, &frame()));
    m_sign->clearRecords();
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
    m_window->getStats();
    QCOMPARE(requestsStarting(dayRead(signDay)), 1);
    QCOMPARE(storedVehicles(), vehicleLines(days));
    QCOMPARE(status(signDay), QStringLiteral("0"));
    QCOMPARE(status(Today), QStringLiteral("2"));
    QVERIFY(QFile::exists(folder + QStringLiteral("20261214235959.bin")));
}

// The download's two connections on the file (the manager's for the whole loop, the
// recorder's for each walk) on a database a store cut short left with its write-ahead log:
// the manager reads the log, so the recorder's connection cannot leave it, yet once both
// are closed the file is a rollback-journal database again, its log written back.
void TestStatsDownload::downloadLeavesRollbackJournal()
{
    connectSign(SimulatedSign::V5, trafficDays(Today, 3));
    {
        DatabaseManager db;
        QVERIFY(db.open(m_dbPath));
        QVERIFY(db.checkDatabase());
        db.close();
    }
    QCOMPARE(RawStatsFile(m_dbPath).column(QStringLiteral("PRAGMA journal_mode = WAL")), QStringList{"wal"});
    QCOMPARE(journalMode(m_dbPath), 2);
    MessageCapture log;
    BoxScript boxes;
    m_window->getStats();
    QCOMPARE(storedVehicles(), vehicleLines(m_sign->trafficDays()));
    QCOMPARE(journalMode(m_dbPath), 1);
    QVERIFY(!QFile::exists(m_dbPath + QStringLiteral("-wal")));
}

// 00:10 by the sign's clock: it lists today with no block yet. The four vehicles it counts
// after the download are read and stored before the erase button erases.
void TestStatsDownload::runningDayWithNoBlock()
{
    setNow(QDateTime(Today, QTime(0, 10)));
    connectSign(SimulatedSign::V5, {{Today.addDays(-1), recordedVehicles(Today.addDays(-1), 5)}, {Today, {}}});
    QVERIFY(m_window->exchangeFrame(QorvFrame::STATS_LIST, &frame()));
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
        m_window->getStats();
        QCOMPARE(boxes.questions(), QStringList{EraseOffer});
    }
    QCOMPARE(status(Today), QStringLiteral("2"));
    const auto at = [](const QTime &time) { return QDateTime(Today, time).toSecsSinceEpoch(); };
    m_sign->addVehicles(Today, {{at(QTime(0, 11)), 40, 0}, {at(QTime(0, 12, 2)), 55, 1}, {at(QTime(0, 14)), 61, 0},
                                {at(QTime(0, 15, 4)), 33, 1}});
    const SimulatedSign::TrafficDays whole = m_sign->trafficDays();
    setNow(QDateTime(Today, QTime(0, 16)));
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    QCOMPARE(m_sign->eraseCount(), 1);
    QCOMPARE(vehiclesOn(Today), 4);
    QCOMPARE(storedVehicles(), vehicleLines(whole));
}

// The rows a condensed download stores, by group: a V5 slot's time and mean speed, an older
// sign's half-hour, speed and direction.
QStringList condensedGroups(const SimulatedSign::TrafficDays &days, bool v5)
{
    QMap<QString, QList<int>> groups;
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        const qint64 midnight = QDateTime(it.key(), QTime(0, 0)).toSecsSinceEpoch();
        for (const SimulatedSign::Vehicle &v : it.value()) {
            const int clock = QDateTime::fromSecsSinceEpoch(v.time).time().msecsSinceStartOfDay() / 1000;
            if (v5)
                groups[QString::number(midnight + clock / 300 * 300)].append(v.speed);
            else
                groups[QStringLiteral("%1 %2 %3").arg(midnight + clock / 1800 * 1800).arg(v.speed).arg(v.direction)].append(v.speed);
        }
    }
    QStringList rows;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        const QList<int> &speeds = it.value();
        const int mean = (std::accumulate(speeds.begin(), speeds.end(), 0) + speeds.size() / 2) / speeds.size();
        for (int i = 0; i < speeds.size(); ++i)
            rows << (v5 ? QStringLiteral("%1 %2").arg(it.key()).arg(mean) : it.key());
    }
    rows.sort();
    return rows;
}

void TestStatsDownload::runningSlotGrowsBeforeErase_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("V5 condensed") << int(SimulatedSign::V5);
    QTest::newRow("older sign, half-hours") << int(SimulatedSign::V4);
}

// The running slot gets a faster vehicle while the erase question stands open: the re-read
// stores what the sign now holds of it, its count and its speed, not only later rows.
void TestStatsDownload::runningSlotGrowsBeforeErase()
{
    QFETCH(int, model);
    const bool v5 = model == SimulatedSign::V5;
    const auto at = [](const QTime &time) { return QDateTime(Today, time).toSecsSinceEpoch(); };
    const QList<SimulatedSign::Vehicle> read{{at(QTime(18, 1)), 40, 0}, {at(QTime(18, 2, 4)), 44, 0},
                                             {at(QTime(18, 20)), 52, 1}};
    // Within the stored five-minute slot and half-hour, before the last stored time.
    const QList<SimulatedSign::Vehicle> late{{at(QTime(18, 0, 30)), 63, 0}, {at(QTime(18, 3)), 40, 0}};
    connectSign(SimulatedSign::Model(model), {{Today.addDays(-1), recordedVehicles(Today.addDays(-1), 3)}, {Today, read}},
                v5);
    m_sign->setHalfHourGroups(!v5);
    frame().setStatisticsStorageMode(1);
    m_sign->addVehiclesAfterRead(Today, late);
    SimulatedSign::TrafficDays whole = m_sign->trafficDays();
    whole[Today] += late;
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
    m_window->getStats();
    QCOMPARE(boxes.questions(), QStringList{EraseOffer});
    QCOMPARE(m_sign->eraseCount(), 1);
    const QString query = v5 ? QStringLiteral("SELECT meas_date || ' ' || meas_speed FROM measure WHERE meas_date > 0")
                             : QStringLiteral("SELECT (meas_date - meas_date % 1800) || ' ' || meas_speed || ' ' || "
                                              "meas_direction FROM measure WHERE meas_date > 0");
    QStringList stored = RawStatsFile(m_dbPath).column(query);
    stored.sort();
    QCOMPARE(stored, condensedGroups(whole, v5));
}

void TestStatsDownload::secondDownloadAfterErase_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("V5") << int(SimulatedSign::V5);
    QTest::newRow("older sign") << int(SimulatedSign::V4);
}

// A download, its erase, then the sign counts again: the second download of the session asks
// the day list again and stores those vehicles before it says the transfer is done.
void TestStatsDownload::secondDownloadAfterErase()
{
    QFETCH(int, model);
    connectSign(SimulatedSign::Model(model), trafficDays(Today, 2));
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
        m_window->getStats();
        QCOMPARE(m_sign->eraseCount(), 1);
    }
    const auto at = [](const QTime &time) { return QDateTime(Today, time).toSecsSinceEpoch(); };
    const QList<SimulatedSign::Vehicle> later{{at(QTime(18, 40)), 48, 0}, {at(QTime(18, 41, 2)), 57, 1}};
    m_sign->addVehicles(Today, later);
    const QStringList expected = storedVehicles() + vehicleLines({{Today, later}});
    setNow(QDateTime(Today, QTime(18, 45)));
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
    m_window->getStats();
    QCOMPARE(boxes.questions(), QStringList{EraseOffer});
    QStringList sorted = expected;
    sorted.sort();
    QCOMPARE(storedVehicles(), sorted);
}

void TestStatsDownload::pastDayGivenUpByEraseButton_data()
{
    QTest::addColumn<bool>("giveUp");
    QTest::newRow("the day given up") << true;
    QTest::newRow("the day kept") << false;
}

// A past day over its cap can never be stored whole: the download names it and offers no
// erase. The erase button names it in a second question: on "Oui" the running
// day is read again (with what the sign counted meanwhile) and the sign is erased.
void TestStatsDownload::pastDayGivenUpByEraseButton()
{
    QFETCH(bool, giveUp);
    const QDate full = Today.addDays(-1);
    connectSign(SimulatedSign::V5, {{full, recordedVehicles(full, 2)}, {Today, recordedVehicles(Today, 3)}}, true);
    // Records of one slot of 14,370 vehicles: the fewest that take the day past what a day
    // can hold.
    const int overCap = StatsBufferParser::MaxDayVehicles / 14370 + 1;
    m_sign->setDayTrailer(full, QByteArray::fromHex("8098B7F0A2C0BFC8").repeated(overCap));
    // The sign answers every request: each wait ends on its answer, however long the day
    // over its cap takes on a slow machine.
    VyrClock::holdLimits(true);
    struct Release
    {
        ~Release() { VyrClock::holdLimits(false); }
    } release;
    {
        MessageCapture log;
        BoxScript boxes;
        m_window->getStats();
        QVERIFY(boxes.questions().isEmpty());
        QCOMPARE(boxes.boxes().size(), 1);
    }
    const QList<SimulatedSign::Vehicle> late{{QDateTime(Today, QTime(18, 40)).toSecsSinceEpoch(), 50, 0}};
    m_sign->addVehicles(Today, late);
    const QString lost = QStringLiteral("l'effacement les perdra");
    MessageCapture log;
    BoxScript boxes({{lost, giveUp ? QMessageBox::Yes : QMessageBox::No}, {QStringLiteral("effacer"), QMessageBox::Yes}});
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    QVERIFY2(boxes.questions().size() == 2, qPrintable(boxes.boxes().join('|')));
    QVERIFY2(boxes.questions().last().contains(QStringLiteral("14/12/2026 : plus de véhicules")),
             qPrintable(boxes.questions().last()));
    QCOMPARE(m_sign->eraseCount(), giveUp ? 1 : 0);
    QCOMPARE(vehiclesOn(Today), 4);
    QCOMPARE(vehiclesOn(full), 0);
    // Given up, the day is not read again before the erase.
    QCOMPARE(requestsStarting(dayRead(full)), 2);
}

void TestStatsDownload::lineOpenedWithoutReadAtMidnight_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("V5") << int(SimulatedSign::V5);
    QTest::newRow("older sign") << int(SimulatedSign::V4);
}

// A line opened without a full read, the computer past midnight, the sign at 23:58: the
// download asks the sign's clock itself, keeps the sign's day running, and the erase reads
// it again with its last vehicles.
void TestStatsDownload::lineOpenedWithoutReadAtMidnight()
{
    QFETCH(int, model);
    const QDate signDay = Today.addDays(-1);
    setNow(QDateTime(Today, QTime(0, 2)));
    connectSign(SimulatedSign::Model(model), trafficDays(signDay, 2));
    setNow(QDateTime(Today, QTime(0, 2)), -4 * 60);
    frame().forgetSignClock();
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
        m_window->getStats();
        QCOMPARE(boxes.questions(), QStringList{EraseOffer});
    }
    QCOMPARE(status(signDay), QStringLiteral("2"));
    m_sign->addVehicles(signDay, {{QDateTime(signDay, QTime(23, 59, 20)).toSecsSinceEpoch(), 47, 0}});
    const SimulatedSign::TrafficDays whole = m_sign->trafficDays();
    setNow(QDateTime(Today, QTime(0, 3)), -4 * 60 + 30);
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    QCOMPARE(m_sign->eraseCount(), 1);
    QCOMPARE(storedVehicles(), vehicleLines(whole));
}

// The recording mode changes with its save box ticked, and the sign counts on while the
// download's question stands open: the change (which empties this sign) comes only after
// those vehicles are stored, and the database notes the erase it made.
void TestStatsDownload::modeChangeReadsAgainFirst()
{
    connectSign(SimulatedSign::V5, trafficDays(Today, 2));
    m_sign->setModeChangeClears(true);
    const QList<SimulatedSign::Vehicle> late{{QDateTime(Today, QTime(18, 31, 2)).toSecsSinceEpoch(), 44, 0},
                                             {QDateTime(Today, QTime(18, 32)).toSecsSinceEpoch(), 58, 1}};
    m_sign->addVehiclesAfterRead(Today, late);
    SimulatedSign::TrafficDays whole = m_sign->trafficDays();
    whole[Today] += late;
    m_window->mapFrameToGui(&frame());
    const QStringList shown = switchRecordingMode(true);
    QVERIFY2(shown.contains(QStringLiteral("Paramètrage effectué\n")), qPrintable(shown.join('|')));
    QCOMPARE(m_sign->eraseCount(), 1);
    QCOMPARE(storedVehicles(), vehicleLines(whole));
    QCOMPARE(RawStatsFile(m_dbPath).column(QStringLiteral("SELECT COUNT(*) FROM sign_erase")), QStringList{"1"});
}

// A sign three minutes ahead of the computer, read, then erased; its day file (named by its
// clock) imported afterwards adds nothing: the erase is dated by the same clock.
void TestStatsDownload::signAheadThenImport()
{
    connectSign(SimulatedSign::V5, {{Today, recordedVehicles(Today, 7)}}, true);
    setNow(Now, 3 * 60);
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
        m_window->getStats();
        QCOMPARE(m_sign->eraseCount(), 1);
    }
    QCOMPARE(vehiclesOn(Today), 7);
    const QString file = QORV_STATSDIR() + Unid + QStringLiteral("/20261215183300.bin");
    QVERIFY2(QFile::exists(file), qPrintable(QDir(QORV_STATSDIR() + Unid).entryList().join(' ')));
    const QStringList shown = importFile(file);
    QVERIFY2(shown.value(0).startsWith(QStringLiteral("Importation terminée")), qPrintable(shown.join('|')));
    QCOMPARE(vehiclesOn(Today), 7);
}

// Today read at 18:30, the sign erased at 18:32; the next day's download writes today's
// complete file, which holds only what the sign kept after the erase: the file captured
// before the erase stays beside it.
void TestStatsDownload::fileBeforeEraseKept()
{
    const auto at = [](const QTime &time) { return QDateTime(Today, time).toSecsSinceEpoch(); };
    setNow(QDateTime(Today, QTime(18, 30)));
    connectSign(SimulatedSign::V5, {{Today, {{at(QTime(9, 0)), 50, 0}}}});
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
        m_window->getStats();
    }
    setNow(QDateTime(Today, QTime(18, 32)));
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
        QCOMPARE(m_sign->eraseCount(), 1);
    }
    m_sign->addVehicles(Today, {{at(QTime(20, 0)), 44, 0}});
    setNow(QDateTime(Today.addDays(1), QTime(10, 0)));
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
    m_window->getStats();
    const QString folder = QORV_STATSDIR() + Unid + QLatin1Char('/');
    const QStringList files = QDir(folder).entryList({QStringLiteral("20261215*.bin")}, QDir::Files);
    QVERIFY2(files.contains(QStringLiteral("20261215235959.bin")), qPrintable(files.join(' ')));
    QVERIFY2(files.contains(QStringLiteral("20261215183000.bin")), qPrintable(files.join(' ')));
    QCOMPARE(status(Today), QStringLiteral("0"));
}

void TestStatsDownload::readAgainInEraseMinute_data()
{
    QTest::addColumn<int>("later");
    QTest::newRow("same second") << 0;
    QTest::newRow("30 s later, the sign's clock reading the same minute") << 30;
}

// Erased at 18:30, then read again within that minute of the sign's clock: the day file of
// the read after the erase is stamped after it, the file read before it stays, and the
// folder imported adds nothing.
void TestStatsDownload::readAgainInEraseMinute()
{
    QFETCH(int, later);
    connectSign(SimulatedSign::V5, {{Today, recordedVehicles(Today, 2)}});
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
        QCOMPARE(m_sign->eraseCount(), 1);
    }
    m_sign->addVehicles(Today, {{QDateTime(Today, QTime(18, 30, 20)).toSecsSinceEpoch(), 51, 0}});
    setNow(Now.addSecs(later));
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
        m_window->getStats();
    }
    QCOMPARE(vehiclesOn(Today), 3);
    const QString folder = QORV_STATSDIR() + Unid + QLatin1Char('/');
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 2);
    const QStringList shown = importFile(folder + files.last());
    QVERIFY2(shown.value(0).startsWith(QStringLiteral("Importation terminée")), qPrintable(shown.join('|')));
    QCOMPARE(vehiclesOn(Today), 3);
}

void TestStatsDownload::downloadAsksRecordingMode_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("V5, five-minute slots") << int(SimulatedSign::V5);
    QTest::newRow("older sign, half-hour groups") << int(SimulatedSign::V4);
}

// Detailed days stored, then the sign switched to condensed storage without the window
// knowing (the answer to the change was lost), emptying its memory, and counted on, a
// vehicle in a half-hour, at a speed and a way that one stored before has: the download
// reads the new layout, finds yesterday gone from the sign, and stores every new vehicle.
void TestStatsDownload::downloadAsksRecordingMode()
{
    QFETCH(int, model);
    const bool v5 = model == SimulatedSign::V5;
    const auto at = [](const QTime &time) { return QDateTime(Today, time).toSecsSinceEpoch(); };
    const QList<SimulatedSign::Vehicle> yesterday = recordedVehicles(Today.addDays(-1), 3);
    const QList<SimulatedSign::Vehicle> before{{at(QTime(6, 0)), 30, 0}, {at(QTime(6, 1, 2)), 37, 0}};
    const QList<SimulatedSign::Vehicle> after{{at(QTime(6, 10)), 30, 0}, {at(QTime(18, 20)), 55, 1}};
    connectSign(SimulatedSign::Model(model), {{Today.addDays(-1), yesterday}, {Today, before}});
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
        m_window->getStats();
    }
    m_sign->setTrafficDays({{Today, after}}, 64);
    m_sign->setCondensed(v5);
    m_sign->setHalfHourGroups(!v5);
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
        m_window->getStats();
        QCOMPARE(boxes.questions(), QStringList{EraseOffer});
    }
    QCOMPARE(frame().getStatisticsStorageMode(), 1);
    // Slots keep their time, half-hour groups their half-hour, speed and way.
    const auto key = [v5](qint64 time, int speed, int direction) {
        return v5 ? QString::number(time - time % 300)
                  : QStringLiteral("%1 %2 %3").arg(time - time % 1800).arg(speed).arg(direction);
    };
    QStringList expected;
    for (const SimulatedSign::Vehicle &v : yesterday + before + after)
        expected << key(v.time, v.speed, v.direction);
    QStringList stored;
    for (const QString &line : storedVehicles()) {
        const QStringList fields = line.split(QLatin1Char(' '));
        stored << key(fields.value(0).toLongLong(), fields.value(1).toInt(), fields.value(2).toInt());
    }
    expected.sort();
    stored.sort();
    QCOMPARE(stored, expected);
}

void TestStatsDownload::daysBeforeRangeStored_data()
{
    QTest::addColumn<QList<QDate>>("listed");
    // A sign whose clock was reset (a flat battery) holds days of 2000 beside today.
    QTest::newRow("three days of 2000") << QList<QDate>{QDate(2000, 1, 1), QDate(2000, 1, 2), QDate(2000, 1, 3), Today};
    QTest::newRow("30 and 31 December 2021") << QList<QDate>{QDate(2021, 12, 30), QDate(2021, 12, 31), Today};
}

// Every day the sign lists is stored under its own date before the erase, and its campaign
// does not fill the years between.
void TestStatsDownload::daysBeforeRangeStored()
{
    QFETCH(QList<QDate>, listed);
    SimulatedSign::TrafficDays days;
    for (const QDate &day : listed)
        days.insert(day, recordedVehicles(day, 4 + day.day() % 3, day.day()));
    connectSign(SimulatedSign::V5, days);
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("Transfert terminé"), QMessageBox::Yes}});
    m_window->getStats();
    QCOMPARE(storedVehicles(), vehicleLines(days));
    for (auto it = days.cbegin(); it != days.cend(); ++it)
        QCOMPARE(status(it.key()), it.key() < Today ? QStringLiteral("0") : QStringLiteral("2"));
    QCOMPARE(RawStatsFile(m_dbPath).column(QStringLiteral("SELECT COUNT(*) FROM campaign_details")),
             QStringList{QString::number(days.size())});
    QCOMPARE(m_sign->eraseCount(), 1);
}

void TestStatsDownload::dayCountsDisagreeHoldErase_data()
{
    QTest::addColumn<bool>("giveUp");
    QTest::newRow("after the download") << false;
    // The erase button's second question gives up a past day that fails: the counts still hold.
    QTest::newRow("a past day given up") << true;
}

// The summary counts a day the list does not give: the erase waits, and the figures are named.
void TestStatsDownload::dayCountsDisagreeHoldErase()
{
    QFETCH(bool, giveUp);
    const SimulatedSign::TrafficDays days = trafficDays(Today, 3);
    connectSign(SimulatedSign::V5, days);
    m_sign->setOverride("STATS-INFO", "OK-STATS-INFO-SD-1-0-x-4-45%-" + ddMMyy(days.firstKey()).toLatin1() + '\r');
    if (giveUp)
        m_sign->setOverride(dayRead(days.firstKey()), "ERR\r");
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("Transfert terminé"), QMessageBox::Yes},
                     {QStringLiteral("effacer"), QMessageBox::Yes}});
    if (giveUp)
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    else
        m_window->getStats();
    QCOMPARE(boxes.questions().filter(QStringLiteral("ne peuvent pas être enregistrés en entier")).size(), giveUp ? 1 : 0);
    QCOMPARE(m_sign->eraseCount(), 0);
    QCOMPARE(requestsStarting("STATS-CLEAR"), 0);
    const QString figures = QStringLiteral("sa liste en donne 3 et en annonce 3, son résumé en compte 4, 3 ont été lus");
    QVERIFY2(!boxes.boxes().filter(figures).isEmpty(), qPrintable(boxes.boxes().join('|')));
}

void TestStatsDownload::gateCancelKeepsStatistics_data()
{
    QTest::addColumn<bool>("modeChange");
    QTest::newRow("erase button") << false;
    QTest::newRow("recording-mode change") << true;
}

// The gate reads with the download's dialog: its Cancel stops the reading, and neither the
// erase nor the mode change follows.
void TestStatsDownload::gateCancelKeepsStatistics()
{
    QFETCH(bool, modeChange);
    const SimulatedSign::TrafficDays days = trafficDays(Today, 3);
    connectSign(SimulatedSign::V5, days);
    m_sign->setAnswerDelay(15); // the progress label is seen while the first day is read
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}},
                    QStringLiteral("Téléchargement: %1").arg(days.firstKey().toString(QStringLiteral("dd/MM/yyyy"))));
    if (modeChange)
        QVERIFY(!Access::storeBeforeModeChange(*m_window));
    else
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    QVERIFY(boxes.cancelled());
    QCOMPARE(requestsStarting("STATS-READ"), 1);
    QCOMPARE(requestsStarting("STATS-CLEAR"), 0);
    QCOMPARE(m_sign->eraseCount(), 0);
    const QString told = QStringLiteral("Lecture des statistiques du radar interrompue.");
    QVERIFY2(!boxes.boxes().filter(told).isEmpty(), qPrintable(boxes.boxes().join('|')));
}

// A day the sign begins while the gate reads is read before the erase.
void TestStatsDownload::dayBegunDuringGate()
{
    const SimulatedSign::TrafficDays days = trafficDays(Today, 2);
    connectSign(SimulatedSign::V5, days);
    const QDate tomorrow = Today.addDays(1);
    const QList<SimulatedSign::Vehicle> begun = recordedVehicles(tomorrow, 4, 2);
    m_sign->addDayAfterRead(Today, tomorrow, begun);
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    SimulatedSign::TrafficDays whole = days;
    whole.insert(tomorrow, begun);
    QCOMPARE(storedVehicles(), vehicleLines(whole));
    QCOMPARE(m_sign->eraseCount(), 1);
}

// A day listed with blocks whose read announces no data is not stored as an empty day.
void TestStatsDownload::emptyReadOfListedDay()
{
    const SimulatedSign::TrafficDays days = trafficDays(Today, 2);
    connectSign(SimulatedSign::V5, days);
    const QDate yesterday = Today.addDays(-1);
    m_sign->setOverride(dayRead(yesterday), "OK-STATS-READ-08-" + ddMMyy(yesterday).toLatin1() + "-0000-000000\r");
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
    m_window->getStats();
    QCOMPARE(status(yesterday), QStringLiteral("3"));
    QCOMPARE(m_sign->eraseCount(), 0);
    QVERIFY(boxes.questions().isEmpty());
    QVERIFY2(!boxes.boxes().filter(QLatin1String(Incomplete)).isEmpty(), qPrintable(boxes.boxes().join('|')));
}

void TestStatsDownload::clockSetBackOntoStoredDay_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("V5") << int(SimulatedSign::V5);
    QTest::newRow("older sign") << int(SimulatedSign::V4);
}

// A day stored whole before an erase, that the sign counts on again once its clock was set
// back onto it (send all's time), is read again before the next erase.
void TestStatsDownload::clockSetBackOntoStoredDay()
{
    QFETCH(int, model);
    const QDate day = Today.addDays(-2);
    auto later = [](QList<SimulatedSign::Vehicle> vehicles) {
        for (SimulatedSign::Vehicle &v : vehicles)
            v.time += 5 * 3600;
        return vehicles;
    };
    const QDate yesterday = Today.addDays(-1);
    const SimulatedSign::TrafficDays before{{day, recordedVehicles(day, 4, 1)},
                                            {yesterday, recordedVehicles(yesterday, 2, 3)},
                                            {Today, recordedVehicles(Today, 3, 2)}};
    connectSign(SimulatedSign::Model(model), before);
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("Transfert terminé"), QMessageBox::Yes}});
        m_window->getStats();
        QVERIFY2(m_sign->eraseCount() == 1, qPrintable(boxes.boxes().join('|')));
        QCOMPARE(status(day), QStringLiteral("0"));
    }
    const SimulatedSign::TrafficDays after{{day, later(recordedVehicles(day, 3, 4))},
                                           {yesterday, later(recordedVehicles(yesterday, 1, 6))},
                                           {Today, later(recordedVehicles(Today, 2, 5))}};
    m_sign->setTrafficDays(after, 64);
    m_sign->clearRecords();
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("Transfert terminé"), QMessageBox::Yes}});
    m_window->getStats();
    QStringList all = vehicleLines(before) + vehicleLines(after);
    all.sort();
    QCOMPARE(storedVehicles(), all);
    QCOMPARE(m_sign->eraseCount(), 2);
}

// An older sign whose clock was set back gives its last day before its first: the days it
// holds before the first are in no range the program can walk, and the erase waits.
void TestStatsDownload::olderSignRangeBackwards()
{
    const SimulatedSign::TrafficDays days = trafficDays(Today, 2);
    connectSign(SimulatedSign::V4, days);
    const QByteArray first = ddMMyy(days.firstKey()).toLatin1();
    m_sign->setOverride("STATS-INF", "OK-STATS-INF-" + first + "-030100-" + QByteArray::number(vehicleCount(days) + 40) + '\r');
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("Transfert terminé"), QMessageBox::Yes}});
    m_window->getStats();
    QCOMPARE(storedVehicles(), vehicleLines(days));
    QCOMPARE(m_sign->eraseCount(), 0);
    const QString told = QStringLiteral("Le résumé du radar donne son dernier jour avant son premier (le %1)")
                             .arg(days.firstKey().toString(QStringLiteral("dd/MM/yyyy")));
    QVERIFY2(!boxes.boxes().filter(told).isEmpty(), qPrintable(boxes.boxes().join('|')));
}

void TestStatsDownload::modeChangeKeepsMemory_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("condensed");
    QTest::newRow("V5, detailed to condensed") << int(SimulatedSign::V5) << false;
    QTest::newRow("V5, condensed to detailed") << int(SimulatedSign::V5) << true;
    QTest::newRow("older sign, seconds to half-hours") << int(SimulatedSign::V4) << false;
    QTest::newRow("older sign, half-hours to seconds") << int(SimulatedSign::V4) << true;
}

// The recording mode changed through its dialog on a sign that keeps its days and serves
// them in the new layout: no new period, and the next download stores none of today's
// vehicles a second time.
void TestStatsDownload::modeChangeKeepsMemory()
{
    QFETCH(int, model);
    QFETCH(bool, condensed);
    const bool v5 = model == SimulatedSign::V5;
    connectSign(SimulatedSign::Model(model), trafficDays(Today, 2), v5 && condensed);
    m_sign->setHalfHourGroups(!v5 && condensed);
    frame().setStatisticsStorageMode(condensed ? 1 : 0);
    m_sign->setModeChangeSwitches(true);
    m_window->mapFrameToGui(&frame());
    const QStringList shown = switchRecordingMode(true);
    QVERIFY2(shown.contains(QStringLiteral("Paramètrage effectué\n")), qPrintable(shown.join('|')));
    QCOMPARE(int(frame().getStatisticsStorageMode()), condensed ? 0 : 1);
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
    m_window->getStats();
    QCOMPARE(boxes.questions(), QStringList{EraseOffer});
    QCOMPARE(m_sign->eraseCount(), 0);
    QCOMPARE(vehiclesOn(Today), m_sign->trafficDays().value(Today).size());
    QCOMPARE(vehiclesOn(Today.addDays(-1)), m_sign->trafficDays().value(Today.addDays(-1)).size());
    QCOMPARE(RawStatsFile(m_dbPath).column(QStringLiteral("SELECT COUNT(*) FROM sign_erase")), QStringList{"0"});
}

void TestStatsDownload::layoutChangedBetweenRuns_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("keepsDays");
    QTest::newRow("V5, days kept") << int(SimulatedSign::V5) << true;
    QTest::newRow("older sign, days kept") << int(SimulatedSign::V4) << true;
    QTest::newRow("V5, memory emptied") << int(SimulatedSign::V5) << false;
    QTest::newRow("older sign, memory emptied") << int(SimulatedSign::V4) << false;
}

// Another program switched the sign from detailed to condensed storage between two runs,
// and the sign counted a vehicle at the time, speed and way of the first one stored. Read
// all puts the new layout into the window without a word; the download compares with the
// layout the database last stored: a sign that kept its days gets none twice, one that
// emptied its memory gets its new vehicle stored.
void TestStatsDownload::layoutChangedBetweenRuns()
{
    QFETCH(int, model);
    QFETCH(bool, keepsDays);
    const bool v5 = model == SimulatedSign::V5;
    connectSign(SimulatedSign::Model(model), trafficDays(Today, 2));
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
        m_window->getStats();
        QCOMPARE(boxes.questions(), QStringList{EraseOffer});
    }
    const int stored = storedVehicles().size();
    m_sign->changeLayoutElsewhere(keepsDays);
    const SimulatedSign::Vehicle first = m_sign->trafficDays().isEmpty() || !keepsDays
                                             ? recordedVehicles(Today, 1).first()
                                             : m_sign->trafficDays().value(Today).first();
    m_sign->addVehicles(Today, {first});
    {
        MessageCapture quiet;
        QVERIFY(m_window->exchangeFrame(v5 ? QorvFrame::STATS_GCONF : QorvFrame::STATS_GCF, &frame()));
    }
    QCOMPARE(int(frame().getStatisticsStorageMode()), 1);
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
    m_window->getStats();
    QCOMPARE(boxes.questions(), QStringList{EraseOffer});
    QCOMPARE(storedVehicles().size(), stored + 1);
    QCOMPARE(RawStatsFile(m_dbPath).column(QStringLiteral("SELECT COUNT(*) FROM sign_erase")),
             QStringList{keepsDays ? "0" : "1"});
}

void TestStatsDownload::modeChangeDatedBySignClock_data()
{
    QTest::addColumn<int>("signAhead");
    QTest::addColumn<bool>("readFirst");
    QTest::addColumn<bool>("clockAnswers");
    QTest::newRow("sign behind, empty, erased after the change") << -3 * 60 << false << true;
    QTest::newRow("sign ahead, read before the change, saving unticked") << 3 * 60 << true << true;
    QTest::newRow("the sign's clock cannot be read") << 3 * 60 << true << false;
}

// A line opened without a full read, so the window does not know the sign's clock, and the
// recording mode changed, which this sign's memory does not survive: the change is dated by
// the sign's clock, asked first, the one its day files are named by. The folder of day
// files imported afterwards adds nothing, whether they were captured before the change or
// after it. A clock that cannot be read leaves the mode as it is.
void TestStatsDownload::modeChangeDatedBySignClock()
{
    QFETCH(int, signAhead);
    QFETCH(bool, readFirst);
    QFETCH(bool, clockAnswers);
    const auto at = [](const QTime &time) { return QDateTime(Today, time).toSecsSinceEpoch(); };
    connectSign(SimulatedSign::V5, {});
    m_sign->addPrefixRule("STATS-SCONF", "OK\r");
    m_sign->setModeChangeClears(true);
    setNow(Now, signAhead);
    m_window->mapFrameToGui(&frame());
    if (readFirst) {
        m_sign->addVehicles(Today, {{at(QTime(18, 0)), 50, 0}, {at(QTime(18, 2)), 61, 1}});
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
        m_window->getStats();
        QCOMPARE(vehiclesOn(Today), 2);
    }
    setNow(Now.addSecs(60), signAhead);
    frame().forgetSignClock();
    if (!clockAnswers)
        m_sign->setOverride("GTIME", "ERR\r");
    m_sign->clearRecords();
    const QStringList shown = switchRecordingMode(false);
    m_sign->setOverride("GTIME", QByteArray());
    if (!clockAnswers) {
        QCOMPARE(shown, QStringList{"L'horloge du radar n'a pas pu être lue : le mode d'enregistrement des statistiques "
                                    "n'a pas été modifié."});
        QCOMPARE(requestsStarting("STATS-SCONF"), 0);
        QCOMPARE(m_sign->trafficDays().value(Today).size(), 2);
        return;
    }
    QVERIFY2(shown.contains(QStringLiteral("Paramètrage effectué\n")), qPrintable(shown.join('|')));
    QCOMPARE(requestsStarting("STATS-SCONF"), 1);
    m_sign->setCondensed(true);
    frame().statsSconfRecord()->setRecordingMode(false);
    // The sign counts in its new layout and is read and erased; then the whole folder is imported.
    m_sign->addVehicles(Today, {{at(QTime(18, 20)), 44, 0}});
    setNow(Now.addSecs(3 * 60), signAhead);
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
        QCOMPARE(m_sign->eraseCount(), 2);
    }
    const int stored = vehiclesOn(Today);
    QCOMPARE(stored, readFirst ? 3 : 1);
    const QStringList files = QDir(QORV_STATSDIR() + Unid).entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), readFirst ? 2 : 1);
    const QStringList imported = importFile(QORV_STATSDIR() + Unid + QLatin1Char('/') + files.first());
    QVERIFY2(imported.value(0).startsWith(QStringLiteral("Importation terminée")), qPrintable(imported.join('|')));
    QCOMPARE(vehiclesOn(Today), stored);
}

VYR_WINDOW_TEST_MAIN(TestStatsDownload)
#include "tst_statsdownload.moc"
