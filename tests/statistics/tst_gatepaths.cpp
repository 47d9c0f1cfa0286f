// The paths around the erase gate: a send of all parameters never switches the recording
// layout, the clock set back reopens the stored days it crosses, Cancel stops the gate while
// an answer is awaited, and a slow recent sign's day read is waited for, not sent again.
#include "mainwindow.h"

#include "apppaths.h"
#include "clock.h"
#include "filedialogchoice.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "simulatedsign.h"
#include "sqliteshell.h"
#include "statistics/model/statsdaolayer.h"
#include "statistics.h"
#include "statsdownloadtest.h"
#include "statstestdb.h"
#include "windowsign.h"
#include "windowtestmain.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
};
using Access = MainWindowTestAccess;

namespace {

const QDate Today(2026, 12, 15);
const QDateTime Now(Today, QTime(18, 30));
const char Unid[] = "0123456789AB";
const char Interrupted[] = "Lecture des statistiques du radar interrompue.";

using Answers = QList<QPair<QString, QMessageBox::StandardButton>>;

QByteArray ddMMyy(const QDate &day)
{
    return day.toString(QStringLiteral("ddMMyy")).toLatin1();
}

// A day's read as the window asks it.
QByteArray dayRead(SimulatedSign::Model model, const QDate &day)
{
    return model == SimulatedSign::V5 ? "STATS-READ-08-" + ddMMyy(day) + "-0000" : "STATS-GPS-" + ddMMyy(day);
}

// The vehicles moved to a time of their day.
QList<SimulatedSign::Vehicle> at(const QDate &day, const QTime &time, int count, int seed)
{
    QList<SimulatedSign::Vehicle> vehicles = recordedVehicles(day, count, seed);
    const qint64 shift = QDateTime(day, time).toSecsSinceEpoch() - QDateTime(day, QTime(6, 0)).toSecsSinceEpoch();
    for (SimulatedSign::Vehicle &v : vehicles)
        v.time += shift;
    return vehicles;
}

} // namespace

class TestGatePaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void sendKeepsRecordingLayout_data();
    void sendKeepsRecordingLayout();
    void clockSetBackReopensDays_data();
    void clockSetBackReopensDays();
    void fileReadAfterSetBackImported_data();
    void fileReadAfterSetBackImported();
    void cancelWhileAnswerAwaited_data();
    void cancelWhileAnswerAwaited();
    void cancelAsDownloadEnds_data();
    void cancelAsDownloadEnds();
    void slowRecentSignWaitedFor_data();
    void slowRecentSignWaitedFor();

private:
    // A sign that answers every parameter, holding these days, opened and known to the
    // window; no database yet.
    void connectSign(SimulatedSign::Model model, const SimulatedSign::TrafficDays &days, int signAhead = 0);
    void setNow(const QDateTime &now, int signAhead = 0);
    QorvFrame &frame() const { return Access::frame(*m_window); }
    QString status(const QDate &day) const;
    int requestsStarting(const QByteArray &prefix) const;
    // The user changes the recording mode, the box that saves the statistics first ticked.
    void switchRecordingMode(BoxScript *boxes);
    // The user imports this file, chosen in the import's file dialog.
    void importFile(const QString &file);

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
    QString m_dbPath;
};

void TestGatePaths::initTestCase()
{
    VyrClock::setFixedNow(Now);
    VyrClock::setDelayScale(0.1);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestGatePaths::init()
{
    VyrClock::setFixedNow(Now);
}

void TestGatePaths::cleanup()
{
    VyrClock::holdLimits(false);
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
}

void TestGatePaths::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

void TestGatePaths::connectSign(SimulatedSign::Model model, const SimulatedSign::TrafficDays &days, int signAhead)
{
    m_sign = statisticsSign(model);
    QVERIFY(m_sign);
    m_sign->setRevision(model == SimulatedSign::V5 ? 511 : 450);
    SimulatedSignRules::setRevision(*m_sign, model == SimulatedSign::V5 ? 511 : 450);
    m_sign->setTrafficDays(days, 64);
    setNow(VyrClock::now(), signAhead);
    MessageCapture quiet;
    QVERIFY(openSign(*m_window, *m_sign));
    prepareStatisticsFrame(frame(), model, false, QString::fromLatin1(Unid));
    frame().forgetSignStamps();
    frame().forgetSignClock();
    // The pages show this sign: a command that collects them keeps it.
    m_window->mapFrameToGui(&frame());
    m_dbPath = statisticsDatabasePath(frame().getDeviceFileName());
    QFile::remove(m_dbPath);
    QDir(QORV_STATSDIR() + Unid).removeRecursively();
    m_sign->clearRecords();
}

void TestGatePaths::setNow(const QDateTime &now, int signAhead)
{
    VyrClock::setFixedNow(now);
    if (m_sign)
        m_sign->setSignTime(now.addSecs(signAhead));
}

QString TestGatePaths::status(const QDate &day) const
{
    return RawStatsFile(m_dbPath)
        .column(QStringLiteral("SELECT cpd_status FROM campaign_details WHERE cpd_date LIKE '%1%'").arg(day.toString(Qt::ISODate)))
        .value(0, QStringLiteral("none"));
}

int TestGatePaths::requestsStarting(const QByteArray &prefix) const
{
    int count = 0;
    for (const QByteArray &request : m_sign->requests())
        count += request.startsWith(prefix) ? 1 : 0;
    return count;
}

void TestGatePaths::importFile(const QString &file)
{
    ModalAnswer choice([file](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            chooseInFileDialog(dialog, file);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    m_window->importStats();
    QVERIFY(choice.answered());
}

void TestGatePaths::switchRecordingMode(BoxScript *boxes)
{
    bool accepted = false;
    QTimer dialogDriver;
    connect(&dialogDriver, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<Statistics *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || accepted)
            return;
        accepted = true;
        (dialog->gb33_radioButton_1->isChecked() ? dialog->gb33_radioButton_2 : dialog->gb33_radioButton_1)->setChecked(true);
        dialog->gb33_checkBox_1->setChecked(true);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    dialogDriver.start(5);
    Q_UNUSED(boxes)
    m_window->statistics();
    QVERIFY(accepted);
}

void TestGatePaths::sendKeepsRecordingLayout_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("configurationSent");
    // Another program switched the sign to condensed, keeping its days.
    QTest::newRow("layout changed elsewhere") << QStringLiteral("elsewhere") << false;
    // The mode dialog asked for condensed and its answer was lost: the sign kept detailed.
    QTest::newRow("mode answer lost") << QStringLiteral("lost answer") << false;
    QTest::newRow("the sign records as the window says") << QString() << true;
}

// The sign empties its memory when its layout changes. "Envoyer les paramètres" reads the
// sign's configuration right before it would send it, and sends it only while the sign
// records as the window says: the vehicles counted since are still on the sign.
void TestGatePaths::sendKeepsRecordingLayout()
{
    QFETCH(QString, before);
    QFETCH(bool, configurationSent);
    connectSign(SimulatedSign::V5, {{Today, recordedVehicles(Today, 4)}});
    {
        // Read all: the window knows the sign's configuration.
        MessageCapture quiet;
        BoxScript boxes;
        m_window->getFrame(false);
    }
    if (before == QLatin1String("elsewhere")) {
        m_sign->changeLayoutElsewhere(true);
    } else if (!before.isEmpty()) {
        m_sign->answerLate("STATS-SCONF", 3, SimulatedSign::LateUntil::Released);
        MessageCapture quiet;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
        switchRecordingMode(&boxes);
        const QString told = QStringLiteral("Le matériel n'a pas confirmé le nouveau mode d'enregistrement");
        QVERIFY2(!boxes.boxes().filter(told).isEmpty(), qPrintable(boxes.boxes().join('|')));
        // The change may have been taken: the window keeps it until the sign says.
        QCOMPARE(int(frame().getStatisticsStorageMode()), 1);
        QCOMPARE(m_sign->lateAnswersHeld(), 3);
    }
    m_sign->addVehicles(Today, at(Today, QTime(17, 0), 5, 3));
    const SimulatedSign::TrafficDays onSign = m_sign->trafficDays();
    m_sign->setModeChangeClears(true);
    m_sign->setModeChangeSwitches(true);
    m_sign->setSameModeKeeps(true);
    m_sign->clearRecords();
    MessageCapture log;
    BoxScript boxes;
    m_window->transmitFrame();
    const QList<QByteArray> requests = m_sign->requests();
    const int read = requests.indexOf("STATS-GCONF");
    QVERIFY2(read >= 0, qPrintable(QString::fromLatin1(requests.join(' '))));
    QCOMPARE(requestsStarting("STATS-SCONF"), configurationSent ? 1 : 0);
    if (configurationSent)
        QVERIFY(requests.value(read + 1).startsWith("STATS-SCONF"));
    QCOMPARE(m_sign->eraseCount(), 0);
    QCOMPARE(m_sign->trafficDays(), onSign);
    const QString leftOut = QStringLiteral("Le mode d'enregistrement des statistiques n'a pas été envoyé : le radar "
                                           "enregistre en mode %1, période 15, et non en mode %2, période 15.")
                                .arg(before == QLatin1String("elsewhere") ? QStringLiteral("condensé") : QStringLiteral("étendu"),
                                     before == QLatin1String("elsewhere") ? QStringLiteral("étendu") : QStringLiteral("condensé"));
    QCOMPARE(boxes.boxes().filter(leftOut).size(), configurationSent ? 0 : 1);
    // The window now holds what the sign records in.
    QCOMPARE(int(frame().getStatisticsStorageMode()), before == QLatin1String("elsewhere") ? 1 : 0);
}

void TestGatePaths::clockSetBackReopensDays_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("clockButton");
    QTest::addColumn<bool>("databaseBusy");
    QTest::newRow("V5, send of all parameters") << int(SimulatedSign::V5) << false << false;
    QTest::newRow("V5, clock button") << int(SimulatedSign::V5) << true << false;
    QTest::newRow("older sign, clock button") << int(SimulatedSign::V4) << true << false;
    QTest::newRow("V5, the database cannot note it") << int(SimulatedSign::V5) << true << true;
}

// The sign's clock runs 1 h 30 ahead: an evening download stores its day whole, then the
// program sets the sign back onto that day, where it counts on until its midnight again. The
// day is reopened before the new time goes out, stays so through an import of its file, and
// is read again before the erase.
void TestGatePaths::clockSetBackReopensDays()
{
    QFETCH(int, model);
    QFETCH(bool, clockButton);
    QFETCH(bool, databaseBusy);
    const QDate day = Today;
    const QDate next = Today.addDays(1);
    const int ahead = 90 * 60;
    VyrClock::setFixedNow(QDateTime(day, QTime(23, 0)));
    connectSign(SimulatedSign::Model(model), {{day, recordedVehicles(day, 6)}, {next, at(next, QTime(0, 10), 1, 2)}}, ahead);
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
        m_window->getStats();
        QCOMPARE(boxes.questions().size(), 1);
    }
    QCOMPARE(status(day), QStringLiteral("0"));
    m_sign->setClockFollowsStime(true);
    const QDateTime signBefore = m_sign->signTime();
    m_sign->clearRecords();
    {
        SqliteShell other;
        if (databaseBusy)
            QVERIFY(other.holdExclusiveLock(m_dbPath));
        MessageCapture log;
        BoxScript boxes;
        if (clockButton) {
            QVERIFY(QMetaObject::invokeMethod(m_window.get(), "synchronizeClock"));
        } else {
            m_window->getFrame(false);
            m_sign->clearRecords();
            m_window->transmitFrame();
        }
        if (databaseBusy) {
            QCOMPARE(requestsStarting("STIME"), 0);
            QCOMPARE(m_sign->signTime(), signBefore);
            const QString told = QStringLiteral("L'horloge du radar n'a pas été réglée : la nouvelle heure le ramènerait "
                                                "sur des jours déjà enregistrés (du 15/12/2026 au 16/12/2026)");
            QVERIFY2(!boxes.boxes().filter(told).isEmpty(), qPrintable(boxes.boxes().join('|')));
            other.end();
            QCOMPARE(status(day), QStringLiteral("0"));
            return;
        }
    }
    QCOMPARE(requestsStarting("STIME"), 1);
    QCOMPARE(m_sign->signTime(), QDateTime(day, QTime(23, 0)));
    QCOMPARE(status(day), QStringLiteral("2"));
    // Back on its day, the sign counts on; the erase button reads it again first.
    const QList<SimulatedSign::Vehicle> later = at(day, QTime(23, 4), 3, 5);
    m_sign->addVehicles(day, later);
    setNow(QDateTime(next, QTime(0, 40)));
    // The day's file stored whole before, imported again once the day is over on the
    // computer too, leaves the day to the sign's read.
    {
        const QString file = QORV_STATSDIR() + Unid + QLatin1Char('/') + day.toString(QStringLiteral("yyyyMMdd"))
                             + QLatin1String("235959.bin");
        QVERIFY(QFile::exists(file));
        MessageCapture log;
        BoxScript boxes;
        importFile(file);
    }
    QCOMPARE(status(day), QStringLiteral("2"));
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    QCOMPARE(m_sign->eraseCount(), 1);
    const QStringList stored = storedVehicleLines(m_dbPath);
    for (const QString &line : vehicleLines({{day, recordedVehicles(day, 6) + later}}))
        QVERIFY2(stored.contains(line), qPrintable(line));
}

// The sign's clock runs 1 h 30 ahead: an evening download erases it past its midnight, it
// counts on, and the program sets it back onto the day before. A download then reads the
// day after the erase again, at a time of the sign's clock before that erase. Its file
// imported adds nothing: it holds what the sign counted after the erase, stored already.
void TestGatePaths::fileReadAfterSetBackImported_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("V5") << int(SimulatedSign::V5);
    QTest::newRow("older sign") << int(SimulatedSign::V4);
}

void TestGatePaths::fileReadAfterSetBackImported()
{
    QFETCH(int, model);
    const QDate day = Today;
    const QDate next = Today.addDays(1);
    const int ahead = 90 * 60;
    VyrClock::setFixedNow(QDateTime(day, QTime(22, 50)));
    const SimulatedSign::TrafficDays before{{day, recordedVehicles(day, 6)}, {next, at(next, QTime(0, 10), 1, 2)}};
    connectSign(SimulatedSign::Model(model), before, ahead);
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
        m_window->getStats();
    }
    QCOMPARE(m_sign->eraseCount(), 1);
    const QList<SimulatedSign::Vehicle> afterErase = at(next, QTime(0, 22), 2, 4);
    m_sign->addVehicles(next, afterErase);
    setNow(QDateTime(day, QTime(22, 55)), ahead);
    m_sign->setClockFollowsStime(true);
    {
        MessageCapture log;
        BoxScript boxes;
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "synchronizeClock"));
    }
    QCOMPARE(m_sign->signTime(), QDateTime(day, QTime(22, 55)));
    setNow(QDateTime(day, QTime(23, 0)));
    const QDir folder(QORV_STATSDIR() + Unid);
    const QStringList filesBefore = folder.entryList({QStringLiteral("*.bin")}, QDir::Files);
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
        m_window->getStats();
    }
    SimulatedSign::TrafficDays expected = before;
    expected[next] += afterErase;
    QCOMPARE(storedVehicleLines(m_dbPath), vehicleLines(expected));
    // The files of that download, the day after the erase's among them.
    QStringList files = folder.entryList({QStringLiteral("*.bin")}, QDir::Files);
    for (const QString &old : filesBefore)
        files.removeAll(old);
    QVERIFY(!files.isEmpty());
    MessageCapture log;
    BoxScript boxes;
    for (const QString &name : qAsConst(files)) {
        importFile(folder.filePath(name));
        QVERIFY2(storedVehicleLines(m_dbPath) == vehicleLines(expected), qPrintable(name));
    }
}

void TestGatePaths::cancelWhileAnswerAwaited_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("the download's erase offer") << QStringLiteral("download");
    QTest::newRow("the erase button") << QStringLiteral("button");
    QTest::newRow("the recording-mode dialog") << QStringLiteral("mode");
}

// The sign holds the gate's read of its running day until the user pressed Cancel in the
// gate's box: the gate ends there, neither the erase nor the mode change follows, and the
// user is told.
void TestGatePaths::cancelWhileAnswerAwaited()
{
    QFETCH(QString, path);
    const SimulatedSign::TrafficDays days = trafficDaysUpTo(Today, 3, 4, 2);
    connectSign(SimulatedSign::V5, days);
    m_sign->addPrefixRule("STATS-SCONF", "OK\r");
    const QByteArray held = dayRead(SimulatedSign::V5, Today);
    // The Cancel button of the box standing while the sign holds the answer; the answer then.
    bool pressed = false;
    QTimer user;
    connect(&user, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (pressed || !box || !box->isVisible() || m_sign->lateAnswersHeld() != 1)
            return;
        QPushButton *cancel = box->findChild<QPushButton *>();
        QVERIFY(cancel);
        pressed = true;
        cancel->click();
        m_sign->releaseLateAnswers();
    });
    user.start(5);
    MessageCapture log;
    const bool download = path == QLatin1String("download");
    // The erase is asked for; the mode dialog's download is not followed by one.
    BoxScript boxes({{QStringLiteral("effacer"), path == QLatin1String("mode") ? QMessageBox::No : QMessageBox::Yes}});
    const int storage = frame().getStatisticsStorageMode();
    // The sign counts on, and holds the answer to the gate's read of its running day.
    int storedBefore = -1;
    auto holdRunningDay = [&] {
        storedBefore = QFile::exists(m_dbPath) ? storedVehiclesOn(m_dbPath, Today) : 0;
        m_sign->addVehicles(Today, at(Today, QTime(18, 20), 2, 7));
        m_sign->answerLate(held, 1, SimulatedSign::LateUntil::Released);
    };
    // The download reads every day first: the gate's read is the one held.
    boxes.setOnBox([&](QMessageBox *box) {
        if (box->text().startsWith(QStringLiteral("Transfert terminé")))
            holdRunningDay();
    });
    if (download) {
        m_window->getStats();
    } else if (path == QLatin1String("button")) {
        holdRunningDay();
        boxes.setOnBox(nullptr);
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    } else {
        switchRecordingMode(&boxes);
    }
    QVERIFY(pressed);
    QCOMPARE(requestsStarting("STATS-CLEAR"), 0);
    QCOMPARE(requestsStarting("STATS-SCONF"), 0);
    QCOMPARE(m_sign->eraseCount(), 0);
    QCOMPARE(int(frame().getStatisticsStorageMode()), storage);
    QVERIFY2(!boxes.boxes().filter(QLatin1String(Interrupted)).isEmpty(), qPrintable(boxes.boxes().join('|')));
    // The answer awaited was given up at the Cancel: nothing of it is stored.
    QCOMPARE(QFile::exists(m_dbPath) ? storedVehiclesOn(m_dbPath, Today) : 0, storedBefore);
}

void TestGatePaths::cancelAsDownloadEnds_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("V5") << int(SimulatedSign::V5);
    QTest::newRow("older sign") << int(SimulatedSign::V4);
}

// Cancel pressed in the download's box as it reaches its last day, the moment the box resets
// itself: the download is interrupted all the same, and no erase is offered.
void TestGatePaths::cancelAsDownloadEnds()
{
    QFETCH(int, model);
    connectSign(SimulatedSign::Model(model), trafficDaysUpTo(Today, 2, 4, 2));
    bool pressed = false;
    QTimer user;
    connect(&user, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (pressed || !box || !box->isVisible() || box->maximum() < 1 || box->value() != box->maximum())
            return;
        QPushButton *cancel = box->findChild<QPushButton *>();
        QVERIFY(cancel);
        pressed = true;
        cancel->click();
    });
    user.start(0);
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
    m_window->getStats();
    QVERIFY(pressed);
    QVERIFY2(boxes.questions().filter(QStringLiteral("Transfert terminé")).isEmpty(), qPrintable(boxes.boxes().join('|')));
    QVERIFY2(!boxes.boxes().filter(QStringLiteral("Téléchargement interrompu")).isEmpty(), qPrintable(boxes.boxes().join('|')));
    QCOMPARE(m_sign->eraseCount(), 0);
}

void TestGatePaths::slowRecentSignWaitedFor_data()
{
    QTest::addColumn<int>("waits"); // the waits that pass before the sign answers
    QTest::newRow("answered after its first wait") << 1;
    QTest::newRow("answered after every wait") << 3;
}

// The sign holds its answer to the gate's read of its last day past the read's time-out (the
// wait's limits are the test's to fire). The read is waited for again, not sent again; once
// its waits are over, the user is told that the sign did not answer that day in time.
void TestGatePaths::slowRecentSignWaitedFor()
{
    QFETCH(int, waits);
    const SimulatedSign::TrafficDays days = trafficDaysUpTo(Today, 4, 3, 2);
    connectSign(SimulatedSign::V5, days);
    const QByteArray held = dayRead(SimulatedSign::V5, Today);
    m_sign->answerLate(held, 1, SimulatedSign::LateUntil::Released);
    VyrClock::holdLimits(true);
    int fired = 0;
    QTimer clock;
    connect(&clock, &QTimer::timeout, [&] {
        if (m_sign->lateAnswersHeld() != 1 || VyrClock::heldLimits() != 1)
            return;
        if (fired == waits) {
            if (waits < 3)
                m_sign->releaseLateAnswers();
            return;
        }
        fired += VyrClock::fireHeldLimits();
    });
    clock.start(5);
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    clock.stop();
    VyrClock::holdLimits(false);
    QCOMPARE(fired, waits);
    QCOMPARE(requestsStarting(held), 1);
    QVERIFY2(boxes.boxes().filter(QStringLiteral("horloge")).isEmpty(), qPrintable(boxes.boxes().join('|')));
    if (waits < 3) {
        QCOMPARE(m_sign->eraseCount(), 1);
        QCOMPARE(storedVehicleLines(m_dbPath), vehicleLines(days));
        return;
    }
    QCOMPARE(requestsStarting("STATS-CLEAR"), 0);
    const QString told = QStringLiteral("15/12/2026 : le radar n'a pas répondu à temps");
    QVERIFY2(!boxes.boxes().filter(told).isEmpty(), qPrintable(boxes.boxes().join('|')));
}

VYR_WINDOW_TEST_MAIN(TestGatePaths)
#include "tst_gatepaths.moc"
