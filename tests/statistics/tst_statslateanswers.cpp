// The statistics download against a sign that answers one day's reads only after all their
// attempts, during the next day's read: no day holds another day's vehicles, the late day
// counts as not read, and the erase waits for it.
#include "mainwindow.h"

#include "apppaths.h"
#include "clock.h"
#include "messagecapture.h"
#include "portmanager.h"
#include "simulatedsign.h"
#include "simulatedsignrules.h"
#include "statistics/model/statsdaolayer.h"
#include "statsdownloadtest.h"
#include "statstestdb.h"
#include "windowtestmain.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <memory>

namespace {

const QDate Today(2026, 12, 15);
const QDateTime Now(Today, QTime(18, 30));
const char Unid[] = "0123456789AB";
const char EraseOffer[] = "Transfert terminé";

} // namespace

class TestStatsLateAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void dayAnsweredAfterItsAttempts_data();
    void dayAnsweredAfterItsAttempts();
    void olderSignDayAnswersQueued();

private:
    void detect();
    QString dayStatus(const QDate &day) const;
    QString databasePath() const;

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
};

void TestStatsLateAnswers::initTestCase()
{
    VyrClock::setFixedNow(Now);
    VyrClock::setDelayScale(0.02);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestStatsLateAnswers::cleanup()
{
    MessageCapture quiet;
    QMetaObject::invokeMethod(m_window.get(), "closePort");
    m_sign.reset();
}

void TestStatsLateAnswers::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

QString TestStatsLateAnswers::databasePath() const
{
    return statisticsDatabasePath(m_window->currentFrameAddress()->getDeviceFileName());
}

QString TestStatsLateAnswers::dayStatus(const QDate &day) const
{
    return RawStatsFile(databasePath())
        .column(QStringLiteral("SELECT cpd_status FROM campaign_details WHERE substr(cpd_date, 1, 10) = '%1'")
                    .arg(day.toString(Qt::ISODate)))
        .value(0);
}

void TestStatsLateAnswers::detect()
{
    MessageCapture quiet;
    BoxScript boxes;
    VyrClock::advance(60000);
    m_window->detectPort({m_sign->portName()}, PortInfo::SerialType, true);
    QVERIFY(m_window->portManager()->isOpen(QString()));
}

void TestStatsLateAnswers::dayAnsweredAfterItsAttempts_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("lateDay"); // days back from today
    for (int model : {int(SimulatedSign::V5), int(SimulatedSign::V4)}) {
        const char *name = model == SimulatedSign::V5 ? "V5" : "older sign";
        // The V5 download reads the first listed day ahead of the list.
        QTest::addRow("%s, first day", name) << model << 4;
        QTest::addRow("%s, middle day", name) << model << 2;
    }
}

void TestStatsLateAnswers::dayAnsweredAfterItsAttempts()
{
    QFETCH(int, model);
    QFETCH(int, lateDay);
    m_sign = statisticsSign(SimulatedSign::Model(model));
    QVERIFY(m_sign);
    const SimulatedSign::TrafficDays days = trafficDaysUpTo(Today, 5, 20, 5);
    m_sign->setTrafficDays(days, 16);
    detect();
    QFile::remove(databasePath());
    QDir(QORV_STATSDIR() + Unid).removeRecursively();

    // Every attempt of that day's read goes unanswered, in each of its reads; its answers
    // come when the sign gets the next request, ahead of that one's own, each after the
    // latency of the sign's bridge.
    const QDate late = Today.addDays(-lateDay);
    const QByteArray request = (model == SimulatedSign::V5 ? "STATS-READ-" : "STATS-GPS-");
    m_sign->answerLate(late.toString(QStringLiteral("ddMMyy")).toLatin1(), 3 * 4,
                       SimulatedSign::LateUntil::OtherRequest);
    m_sign->setAnswerDelay(VyrClock::delay(1000));
    // The erase, if offered, is accepted: the gate alone must hold it back.
    MessageCapture quiet;
    BoxScript boxes({{QString::fromUtf8(EraseOffer), QMessageBox::Yes}});
    m_window->getStats();
    int dayReads = 0;
    for (const QByteArray &sent : m_sign->requests())
        dayReads += sent.startsWith(request) ? 1 : 0;
    QVERIFY(dayReads >= 4);

    // Whatever was stored is a vehicle the sign recorded, on its own day.
    const QStringList recorded = vehicleLines(days);
    const QStringList stored = storedVehicleLines(databasePath());
    for (const QString &line : stored)
        QVERIFY2(recorded.contains(line), qPrintable(line));
    SimulatedSign::TrafficDays others = days;
    others.remove(late);
    const QStringList lateLines = vehicleLines({{late, days.value(late)}});
    for (const QString &line : vehicleLines(others))
        QVERIFY2(stored.contains(line), qPrintable(line));
    for (const QString &line : lateLines)
        QVERIFY2(!stored.contains(line), qPrintable(line));
    QVERIFY(dayStatus(late) != QLatin1String("0"));
    QVERIFY(!m_window->isStatsDownloadComplete());
    QCOMPARE(m_sign->eraseCount(), 0);
}

// An older sign that answers each day read 13 s after it takes it up, more than twice the
// day's 6 s time-out, serving the requests in the order it got them. Its day answer names no
// day: every day is stored under its own date, each read once.
void TestStatsLateAnswers::olderSignDayAnswersQueued()
{
    m_sign = statisticsSign(SimulatedSign::V4);
    QVERIFY(m_sign);
    const SimulatedSign::TrafficDays days = trafficDaysUpTo(Today, 4, 20, 5);
    m_sign->setTrafficDays(days);
    detect();
    QFile::remove(databasePath());
    QDir(QORV_STATSDIR() + Unid).removeRecursively();

    VyrClock::setDelayScale(0.05); // the 13 s become 650 ms, the day's time-out 300 ms
    m_sign->setDayReadDelay(VyrClock::delay(13000));
    MessageCapture quiet;
    BoxScript boxes; // the erase offered at the end is declined
    m_window->getStats();
    VyrClock::setDelayScale(0.02);

    QStringList dayReads;
    for (const QByteArray &sent : m_sign->requests())
        if (sent.startsWith("STATS-GPS-"))
            dayReads << QString::fromLatin1(sent.mid(10));
    QStringList expected;
    for (auto it = days.cbegin(); it != days.cend(); ++it)
        expected << it.key().toString(QStringLiteral("ddMMyy"));
    QCOMPARE(storedVehicleLines(databasePath()), vehicleLines(days));
    QCOMPARE(dayReads, expected);
    QVERIFY(m_window->isStatsDownloadComplete());
    QCOMPARE(m_sign->eraseCount(), 0);
}

VYR_WINDOW_TEST_MAIN(TestStatsLateAnswers)
#include "tst_statslateanswers.moc"
