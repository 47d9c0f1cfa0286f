// The statistics download when the line drops or the program dies: whatever the point, the
// sign detected again and downloaded until the run completes leaves the database holding
// each vehicle the sign recorded once, and the erase waits for the last missing day.
#include "mainwindow.h"

#include "apppaths.h"
#include "clock.h"
#include "messagecapture.h"
#include "modeflags.h"
#include "portmanager.h"
#include "simulatedsign.h"
#include "simulatedsignrules.h"
#include "statistics/model/statsdaolayer.h"
#include "statsdayrecs.h"
#include "statsdbgenerator.h"
#include "statsdownloadtest.h"
#include "statstestdb.h"
#include "windowtestmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

const QDate Today(2026, 12, 15);
const QDateTime Now(Today, QTime(18, 30));
const char Unid[] = "0123456789AB";
const char EraseOffer[] = "Transfert terminé";

// How long the erase's busy box (a message box without buttons) stays on the screen: from
// its show to its end.
class BusyBoxTime : public QObject
{
public:
    BusyBoxTime() { qApp->installEventFilter(this); }
    ~BusyBoxTime() override { qApp->removeEventFilter(this); }
    // -1 until a busy box was shown and closed.
    qint64 shownMs() const { return m_shownMs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (!box || !box->buttons().isEmpty())
            return false;
        if (event->type() == QEvent::Hide) {
            ended();
        } else if (!m_shown.isValid()) {
            m_shown.start();
            connect(box, &QObject::destroyed, this, [this] { ended(); });
        }
        return false;
    }

private:
    void ended()
    {
        if (m_shown.isValid() && m_shownMs < 0)
            m_shownMs = m_shown.elapsed();
    }

    QElapsedTimer m_shown;
    qint64 m_shownMs = -1;
};

struct Drop
{
    int request;    // index of the request whose answer is cut, from the first of getStats
    int byteOffset; // bytes of that answer sent before the drop
    bool reconnect; // the line is hung up and the sign plugged in again on a new terminal
};

} // namespace

Q_DECLARE_METATYPE(Drop)

class TestStatsDownloadReliability : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void dropsAnywhere_data();
    void dropsAnywhere();
    void killedInsideDayStore();
    void fullSizeDaysArriveWhole();
    void busyDayAtLineSpeed();
    void dropEndsDownload();
    void dropAtEraseEndsBusyBox();

private:
    // A V5 sign of the newest supported firmware with these days, detected and read, its
    // database and day cache removed.
    void startV5Sign(const SimulatedSign::TrafficDays &days);
    // Detects the sign on its current terminal: identification, then the full read.
    void detect();
    // Downloads until a run stores every day; the erase offer is refused and checked.
    void downloadUntilComplete(int runs);
    QStringList storedVehicles() const;
    QStringList statuses() const;
    // The database of the window's sign, named after its identifier and name.
    QString databasePath() const;

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
    bool m_offerWhileMissing = false;
    int m_offers = 0;
};

void TestStatsDownloadReliability::initTestCase()
{
    VyrClock::setFixedNow(Now);
    // Time-outs of 2 % of the real ones: short, yet long enough for a loaded machine.
    VyrClock::setDelayScale(0.02);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestStatsDownloadReliability::cleanup()
{
    MessageCapture quiet;
    QMetaObject::invokeMethod(m_window.get(), "closePort");
    m_sign.reset();
    VyrClock::setDelayScale(0.02); // after a test that changed it and stopped on a failure
}

void TestStatsDownloadReliability::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

QString TestStatsDownloadReliability::databasePath() const
{
    return statisticsDatabasePath(m_window->currentFrameAddress()->getDeviceFileName());
}

QStringList TestStatsDownloadReliability::storedVehicles() const
{
    QStringList lines = RawStatsFile(databasePath())
                            .column(QStringLiteral("SELECT meas_date || ' ' || meas_speed || ' ' || meas_direction "
                                                   "FROM measure WHERE meas_date > 0"));
    lines.sort();
    return lines;
}

// "yyyy-MM-dd status" of every day row.
QStringList TestStatsDownloadReliability::statuses() const
{
    return RawStatsFile(databasePath())
        .column(QStringLiteral("SELECT substr(cpd_date, 1, 10) || ' ' || cpd_status FROM campaign_details "
                               "ORDER BY cpd_date"));
}

void TestStatsDownloadReliability::detect()
{
    MessageCapture quiet;
    BoxScript boxes;
    // A read of the detection that a loaded machine let time out opens the communication
    // report at its end: closed as a user would.
    QTimer report;
    QObject::connect(&report, &QTimer::timeout, [] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (modal && modal->objectName() == QLatin1String("Audit"))
            modal->reject();
    });
    report.start(10);
    // As a user would, detection is tried again when a loaded machine let it time out.
    int attempt = 0;
    do {
        VyrClock::advance(60000); // past the reconnection guard of a reused terminal name
        m_window->detectPort({m_sign->portName()}, PortInfo::SerialType, true);
    } while (++attempt < 3 && !m_window->portManager()->isOpen(QString()));
    QVERIFY(m_window->portManager()->isOpen(QString()));
}

void TestStatsDownloadReliability::downloadUntilComplete(int runs)
{
    const QStringList recorded = vehicleLines(m_sign->trafficDays());
    for (int run = 0; run < runs && !m_window->isStatsDownloadComplete(); ++run) {
        MessageCapture quiet;
        BoxScript boxes({{QString::fromUtf8(EraseOffer), QMessageBox::No}});
        m_window->getStats();
        for (const QString &question : boxes.questions()) {
            if (!question.startsWith(QString::fromUtf8(EraseOffer)))
                continue;
            ++m_offers;
            if (storedVehicles() != recorded)
                m_offerWhileMissing = true;
        }
    }
}

void TestStatsDownloadReliability::dropsAnywhere_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<Drop>("drop");
    // First runs: V5, the sign's clock, summary, list and ten day reads; older signs, the
    // sign's clock, summary and ten day reads.
    for (int model : {int(SimulatedSign::V5), int(SimulatedSign::V4)}) {
        const bool v5 = model == SimulatedSign::V5;
        const char *name = v5 ? "V5" : "older sign";
        const int requests = v5 ? 13 : 12;
        for (int request = 0; request < requests; ++request)
            QTest::addRow("%s, after request %d", name, request) << model << Drop{request, 0, request % 2 == 1};
        // Inside the third day's answer: in its header, just after it, in the data, before its CR.
        const int dayRequest = v5 ? 5 : 4;
        for (int offset : {12, 40, 120, -1})
            QTest::addRow("%s, day answer at byte %d", name, offset) << model << Drop{dayRequest, offset, offset == 40};
    }
}

void TestStatsDownloadReliability::dropsAnywhere()
{
    QFETCH(int, model);
    QFETCH(Drop, drop);
    m_sign = statisticsSign(SimulatedSign::Model(model));
    QVERIFY(m_sign);
    const SimulatedSign::TrafficDays days = trafficDaysUpTo(Today, 10, 30, 3);
    m_sign->setTrafficDays(days, 16);
    detect();
    QVERIFY(m_window->portManager()->isOpen(QString()));
    QFile::remove(databasePath());
    QDir(QORV_STATSDIR() + Unid).removeRecursively();
    m_offerWhileMissing = false;
    m_offers = 0;

    m_sign->clearRecords();
    int offset = drop.byteOffset;
    if (offset < 0) {
        // Everything of the third day's answer but its CR: header, data and a pause point
        // after every 16 bytes of data.
        const int data = m_sign->dayData(days.keys().at(2)).size();
        offset = (model == SimulatedSign::V5 ? 36 : 22) + data + (data + 15) / 16;
    }
    m_sign->dropAt(drop.request, offset);
    {
        MessageCapture quiet;
        BoxScript boxes({{QString::fromUtf8(EraseOffer), QMessageBox::No}});
        m_window->getStats();
        QVERIFY(m_sign->isDropped());
        QVERIFY(!m_window->isStatsDownloadComplete());
        QVERIFY(boxes.questions().isEmpty());
    }
    if (drop.reconnect) {
        const QString before = m_sign->portName();
        m_sign->hangUp();
        QVERIFY(m_sign->reconnect());
        QVERIFY(m_sign->portName() != before);
        detect();
    } else {
        m_sign->resume();
    }
    downloadUntilComplete(3);

    QVERIFY(m_window->isStatsDownloadComplete());
    QCOMPARE(storedVehicles(), vehicleLines(days));
    QStringList expected;
    for (auto it = days.cbegin(); it != days.cend(); ++it)
        expected << it.key().toString(Qt::ISODate) + (it.key() == Today ? " 2" : " 0");
    QCOMPARE(statuses(), expected);
    QCOMPARE(m_offers, 1);
    QVERIFY(!m_offerWhileMissing);
    QCOMPARE(m_sign->eraseCount(), 0);
}

void TestStatsDownloadReliability::killedInsideDayStore()
{
    // A day whose store lasts: a condensed buffer of 288 five-minute slots, 400 vehicles at
    // 50 km/h in each (115,200 vehicles from 2,304 bytes).
    const QDate day = Today.addDays(-1);
    QByteArray buffer;
    for (int id = 0; id < 288; ++id) {
        const char slot[] = {char(0x80 | ((id >> 7) & 0x03)), char(0x80 | (id & 0x7F)), char(50 + 32),
                             char(0x80 | ((400 >> 7) & 0x7F)), char(0x80 | (400 & 0x7F)), char(0x80 | 10),
                             char(0x80 | 2), char(0x80 | 50)};
        buffer += QByteArray(slot, 8);
    }
    m_sign.reset(new SimulatedSign(SimulatedSign::V5));
    QVERIFY(m_sign->isValid());
    m_sign->setRevision(509);
    m_sign->setTrafficDays({{day, recordedVehicles(day, 1)}}); // listed with one block
    m_sign->setCondensed(true);
    const QByteArray field = day.toString(QStringLiteral("ddMMyy")).toLatin1();
    m_sign->setOverride("STATS-READ-08-" + field + "-0000", "OK-STATS-READ-08-" + field + "-0000-"
                                                                + QByteArray::number(buffer.size(), 16).rightJustified(6, '0')
                                                                + '-' + buffer + '\r');

    QorvFrame &frame = *m_window->currentFrameAddress();
    frame.setFirmwareRevision(QStringLiteral("509"));
    frame.setUnid(QString::fromLatin1(Unid));
    frame.setDeviceName(QStringLiteral("SIGN 1"));
    // The database already holds the day's row and the units row, so that the first write
    // of the recorder is the day's own store.
    const QString path = databasePath();
    QFile::remove(path);
    {
        StatsDbGenerator generator(path);
        StatsDbGenerator::Campaign campaign;
        campaign.begin = day.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        campaign.end = campaign.begin;
        campaign.created = campaign.begin;
        StatsDbGenerator::Detail detail;
        detail.campaignId = generator.addCampaign(campaign);
        detail.day = campaign.begin;
        detail.status = 1;
        generator.addDetail(detail);
        generator.addMeasure(qint64(0), 1); // the units row: km/h
        QVERIFY2(generator.write(), qPrintable(generator.errorText()));
    }

    QProcess child;
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_statsrecorderchild"),
                {m_sign->portName(), path});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    // The day's vehicles outgrow the page cache: the store writes into the log before it
    // commits.
    const QString log = path + QStringLiteral("-wal");
    QElapsedTimer waited;
    waited.start();
    while (QFileInfo(log).size() == 0 && child.state() == QProcess::Running && waited.elapsed() < 60000)
        QThread::usleep(200);
    QVERIFY2(QFileInfo(log).size() > 0, "the child never began a day's store");
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // Killed with its transaction open: the log stays, and the next opening ignores what it
    // holds of no commit.
    QVERIFY(QFile::exists(log));

    QCOMPARE(RawStatsFile(path).column(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    QCOMPARE(statuses(), QStringList{day.toString(Qt::ISODate) + " 1"});
    QCOMPARE(RawStatsFile(path).column(QStringLiteral("SELECT COUNT(*) FROM measure WHERE meas_date > 0")),
             QStringList{"0"});

    // The next download, with the sign plugged in again, reads the day again, whole.
    m_sign->hangUp();
    QVERIFY(m_sign->reconnect());
    m_sign->clearRecords();
    {
        MessageCapture quiet;
        QVERIFY(m_window->portManager()->selectPort(PortInfo::SerialType));
        QVERIFY(m_window->openPort(m_sign->portName(), false, 0));
    }
    frame.setStatisticsStorageMode(1); // condensed
    frame.statsListRecord()->setDayMap({});
    {
        MessageCapture quiet;
        QVERIFY(m_window->exchangeFrame(QorvFrame::STATS_LIST, &frame));
        BoxScript boxes({{QString::fromUtf8(EraseOffer), QMessageBox::No}});
        m_window->getStats();
    }
    QVERIFY(m_window->isStatsDownloadComplete());
    QCOMPARE(statuses(), QStringList{day.toString(Qt::ISODate) + " 0"});
    QCOMPARE(RawStatsFile(path).column(QStringLiteral("SELECT COUNT(*) FROM measure WHERE meas_date > 0")),
             QStringList{"115200"});
}

void TestStatsDownloadReliability::startV5Sign(const SimulatedSign::TrafficDays &days)
{
    m_sign = statisticsSign(SimulatedSign::V5);
    QVERIFY(m_sign);
    m_sign->setTrafficDays(days);
    detect();
    QVERIFY(m_window->portManager()->isOpen(QString()));
    QFile::remove(databasePath());
    QDir(QORV_STATSDIR() + Unid).removeRecursively();
    m_sign->clearRecords();
}

// A busy day (20,000 vehicles, about 42 KB) sent at 57,600 baud without a pause takes longer
// than the day read's time-out: it keeps arriving, so it is read whole, once. The download
// right after it reads the sign's summary as the first did.
void TestStatsDownloadReliability::busyDayAtLineSpeed()
{
    const QDate day = Today.addDays(-1);
    const qint64 start = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    QList<SimulatedSign::Vehicle> vehicles;
    for (int i = 0; i < 20000; ++i)
        vehicles.append({start + 4 * i, 30 + (i * 7) % 60, i % 3 == 2 ? 1 : 0});
    const SimulatedSign::TrafficDays days {{day, vehicles}, {Today, recordedVehicles(Today, 10)}};
    startV5Sign(days);
    QVERIFY(m_sign->dayData(day).size() > 40000);
    // 6 s of time-out for 7.4 s of answer, as on the road: the line's pace runs on the same
    // delay clock as the window's limits, both at a tenth of theirs.
    VyrClock::setDelayScale(0.1);
    m_sign->setOutputRate(57600 / 10);
    const QByteArray dayRead = "STATS-READ-08-" + day.toString(QStringLiteral("ddMMyy")).toLatin1() + "-0000";
    for (int download = 1; download <= 2; ++download) {
        MessageCapture quiet;
        BoxScript boxes({{QString::fromUtf8(EraseOffer), QMessageBox::No}});
        m_window->getStats();
        QVERIFY2(m_window->isStatsDownloadComplete(), qPrintable(boxes.boxes().join('|')));
        QCOMPARE(boxes.boxes(), QStringList {boxes.questions().value(0)});
        QVERIFY(boxes.questions().value(0).startsWith(QString::fromUtf8(EraseOffer)));
        QCOMPARE(storedVehicles(), vehicleLines(days));
        QCOMPARE(m_sign->requests().count(dayRead), 1);
    }
    m_sign->setOutputRate(0);
    VyrClock::setDelayScale(0.02);
}

// The line hangs up in the middle of a download: the download ends there, with one message
// that says so, and the days stored before stay stored.
void TestStatsDownloadReliability::dropEndsDownload()
{
    const SimulatedSign::TrafficDays days = trafficDaysUpTo(Today, 10, 30, 3);
    startV5Sign(days);
    const QByteArray hungUp = "STATS-READ-08-" + Today.addDays(-5).toString(QStringLiteral("ddMMyy")).toLatin1() + "-0000";
    m_sign->hangUpOn(hungUp);
    MessageCapture capture;
    BoxScript boxes({{QString::fromUtf8(EraseOffer), QMessageBox::No}});
    m_window->getStats();
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY2(boxes.boxes().constFirst().startsWith(QStringLiteral("La liaison avec le radar a été perdue.")),
             qPrintable(boxes.boxes().join('|')));
    QVERIFY(!m_window->isStatsDownloadComplete());
    // From the request the sign hangs up on, no wait may end as a time-out: the lost line is
    // told as such. A time-out before it (a slow read on a loaded machine, tried again) is
    // another matter.
    const QStringList lines = capture.lines();
    const QString hangUpSend = QStringLiteral("Send=[ %1 ]").arg(QString::fromLatin1(hungUp));
    const auto hangUp = std::find_if(lines.cbegin(), lines.cend(),
                                     [&](const QString &line) { return line.contains(hangUpSend); });
    QVERIFY(hangUp != lines.cend());
    QVERIFY(lines.mid(int(hangUp - lines.cbegin())).filter(QStringLiteral("Fin de trame manquante")).isEmpty());
    QVERIFY(!capture.contains(QStringLiteral("Write error packet lost")));
    QCOMPARE(statuses().filter(QStringLiteral(" 0")).size(), 4);
}

// The line hangs up at the erase: the busy box goes at once, long before the erase's answer
// limit, and the failure is told with its cause.
void TestStatsDownloadReliability::dropAtEraseEndsBusyBox()
{
    startV5Sign(trafficDaysUpTo(Today, 10, 30, 3));
    m_sign->hangUpOn("STATS-CLEAR");
    // The erase's limit at a tenth of its 120 s: a bound of a tenth of that leaves a loaded
    // machine a second for the hang-up to reach the window, and a wait that misses the lost
    // line still runs the whole 12 s.
    VyrClock::setDelayScale(0.1);
    const int eraseWait = VyrClock::delay(120 * 1000);
    MessageCapture capture;
    BoxScript boxes({{QString::fromUtf8(EraseOffer), QMessageBox::Yes}});
    BusyBoxTime busy;
    m_window->getStats();
    VyrClock::setDelayScale(0.02);
    QVERIFY(boxes.busyText().startsWith(QStringLiteral("Initialisation des statistiques en cours")));
    QVERIFY(busy.shownMs() >= 0);
    QVERIFY2(busy.shownMs() < eraseWait / 10,
             qPrintable(QStringLiteral("busy box shown %1 ms, erase limit %2 ms").arg(busy.shownMs()).arg(eraseWait)));
    QCOMPARE(boxes.boxes().size(), 2);
    const QString failure = boxes.boxes().constLast();
    // The request went out before the line dropped: the sign may have erased.
    QVERIFY2(failure.startsWith(QStringLiteral("Le radar n'a pas confirmé l'effacement des statistiques")),
             qPrintable(failure));
    QVERIFY(failure.contains(QStringLiteral("La liaison avec le radar a été perdue.")));
    QVERIFY(!capture.contains(QStringLiteral("Fin de trame manquante")));
    QVERIFY(!capture.contains(QStringLiteral("Write error packet lost")));
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMessageBox *>(widget) || !widget->isVisible());
    QCOMPARE(m_sign->eraseCount(), 0);
}

void TestStatsDownloadReliability::fullSizeDaysArriveWhole()
{
    // The days of a busy road (three vehicles every 2 s, the time step of the sign's records,
    // from 01:00): each answer is over 150 KB, with a pause point every 4 KB as the sign sends
    // it. A chunk read out of order would still pass the size check but lose vehicles.
    m_sign = statisticsSign(SimulatedSign::V5);
    QVERIFY(m_sign);
    SimulatedSign::TrafficDays days;
    for (int back = 2; back >= 0; --back) {
        const QDate day = Today.addDays(-back);
        const qint64 start = QDateTime(day, QTime(1, 0)).toSecsSinceEpoch();
        QList<SimulatedSign::Vehicle> vehicles;
        for (int i = 0; i < 80000; ++i)
            vehicles.append({start + 2 * (i / 3), 30 + (i * 7 + back) % 60, i % 3 == 2 ? 1 : 0});
        days.insert(day, vehicles);
    }
    m_sign->setTrafficDays(days, 4096);
    QVERIFY(m_sign->dayData(Today).size() > 150000);
    detect();
    QVERIFY(m_window->portManager()->isOpen(QString()));
    QFile::remove(databasePath());
    QDir(QORV_STATSDIR() + Unid).removeRecursively();

    MessageCapture quiet;
    BoxScript boxes({{QString::fromUtf8(EraseOffer), QMessageBox::No}});
    // No time-out has a part here: the download runs with the real ones. The sign builds
    // each answer of 80,000 vehicles before its first byte, and the window waits for the
    // XON round trip at every pause point; at 2 % (120 ms of silence) a slow machine, or an
    // instrumented build, ran out of time there.
    VyrClock::setDelayScale(1.0);
    m_window->getStats();
    VyrClock::setDelayScale(0.02);

    QVERIFY(m_window->isStatsDownloadComplete());
    QCOMPARE(storedVehicles(), vehicleLines(days));
    QCOMPARE(boxes.questions().filter(QString::fromUtf8(EraseOffer)).size(), 1);
}

VYR_WINDOW_TEST_MAIN(TestStatsDownloadReliability)
#include "tst_statsdownloadreliability.moc"
