// Whether the sign emptied its memory since what is stored, as the window asks it at the next
// contact: after an erase no answer confirmed, and after a change of the sign's recording
// layout made by another program. The sign's days are read where its summary and list cannot
// tell; what cannot be told is put to the user, who settles it by name.
#include "mainwindow.h"
#include "clock.h"
#include "messagecapture.h"
#include "modeflags.h"
#include "moderec.h"
#include "simulatedsign.h"
#include "simulatedsignrules.h"
#include "statistics/model/statsdaolayer.h"
#include "statsdayrecs.h"
#include "statsdownloadtest.h"
#include "statssconfrec.h"
#include "statstestdb.h"
#include "trafficsignplug.h"
#include "windowsign.h"
#include "windowtestmain.h"


#include <memory>

struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
};
using Access = MainWindowTestAccess;

namespace {

using Vehicles = QList<SimulatedSign::Vehicle>;

const QDate Today(2026, 12, 15);
const QDateTime Now(Today, QTime(18, 33));
const char Unid[] = "0123456789AB";
const char NotConfirmed[] = "Le radar n'a pas confirmé l'effacement des statistiques";
const char SettledDone[] = "que le radar n'avait pas confirmé, a bien été fait";
const char SettledKept[] = "que le radar n'avait pas confirmé, n'a pas été fait";
const char ByName[] = "Qu'a fait le radar ?";

qint64 at(const QTime &time, const QDate &day = Today)
{
    return QDateTime(day, time).toSecsSinceEpoch();
}

// Vehicles from `from`, `step` seconds apart (even), speeds 44, 52, 61 in turn, incoming.
Vehicles vehiclesFrom(const QTime &from, int count, int step = 30, const QDate &day = Today)
{
    Vehicles vehicles;
    for (int i = 0; i < count; ++i)
        vehicles.append({at(from, day) + step * i, 44 + (i % 3) * 8 + (i % 3 == 2 ? 1 : 0), 0});
    return vehicles;
}

enum class Fault { LineCutAfterErase, BareOk };

} // namespace

class TestSignEmptied : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void olderSignCountingAsManyAfterErase_data();
    void olderSignCountingAsManyAfterErase();
    void pastDayRefilledByResetClock();
    void dayThatCannotBeCompared_data();
    void dayThatCannotBeCompared();
    void asManyAgainInTheStampsSlot_data();
    void asManyAgainInTheStampsSlot();
    void layoutChangedElsewhere_data();
    void layoutChangedElsewhere();

private:
    QorvFrame &frame() { return Access::frame(*m_window); }
    // A sign of that generation and layout holding `days`, opened by the window.
    void plugIn(SimulatedSign::Model model, bool condensed, const SimulatedSign::TrafficDays &days);
    // The window's line opened again on the sign, as after the sign was unplugged.
    void plugInAgain();
    // A download whose erase the user asks for and the sign does not confirm.
    void downloadWithUnconfirmedErase(Fault fault);
    int vehiclesOn(const QDate &day) const { return storedVehiclesOn(m_dbPath, day); }
    int rows(const QString &table) const
    {
        return RawStatsFile(m_dbPath).column(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).value(0).toInt();
    }

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
    SimulatedSign::Model m_model = SimulatedSign::V5;
    bool m_condensed = true;
    QString m_dbPath;
};

void TestSignEmptied::initTestCase()
{
    VyrClock::setFixedNow(Now);
    VyrClock::setDelayScale(0.1);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestSignEmptied::init()
{
    VyrClock::setFixedNow(Now);
    QORV_DEBUGMODE() = false;
}

void TestSignEmptied::cleanup()
{
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
}

void TestSignEmptied::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

void TestSignEmptied::plugIn(SimulatedSign::Model model, bool condensed, const SimulatedSign::TrafficDays &days)
{
    m_model = model;
    m_condensed = condensed;
    QVERIFY(plugInTrafficSign(*m_window, frame(), m_sign, model, condensed, days, Now, QString::fromLatin1(Unid),
                              &m_dbPath));
}

void TestSignEmptied::plugInAgain()
{
    MessageCapture quiet;
    QMetaObject::invokeMethod(m_window.get(), "closePort");
    m_sign->hangUp();
    QVERIFY(m_sign->reconnect());
    QVERIFY(openSign(*m_window, *m_sign));
    prepareStatisticsFrame(frame(), m_model, m_condensed, QString::fromLatin1(Unid));
}

void TestSignEmptied::downloadWithUnconfirmedErase(Fault fault)
{
    if (fault == Fault::LineCutAfterErase)
        m_sign->setEraseDropsLine(true);
    else
        m_sign->setEraseAnswersBareOk(true);
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
    m_window->getStats();
    QCOMPARE(m_sign->eraseCount(), 1);
    QVERIFY2(boxes.boxes().constLast().startsWith(QString::fromUtf8(NotConfirmed)),
             qPrintable(boxes.boxes().join(QStringLiteral(" | "))));
    QCOMPARE(rows(QStringLiteral("sign_erase_unconfirmed")), 1);
    m_sign->setEraseDropsLine(false);
    m_sign->setEraseAnswersBareOk(false);
    VyrClock::setFixedNow(Now.addSecs(6 * 60));
    m_sign->setSignTime(VyrClock::now());
}

void TestSignEmptied::olderSignCountingAsManyAfterErase_data()
{
    QTest::addColumn<bool>("condensed");
    QTest::newRow("half-hour groups") << true;
    QTest::newRow("each vehicle") << false;
}

// An older sign holding only the running day, its erase's answer lost with the line, that
// counts as many vehicles as it held right after the erase: its summary reads as before. The
// half-hours stored before the erase are gone from the sign: the erase was done, and every
// vehicle counted since is stored.
void TestSignEmptied::olderSignCountingAsManyAfterErase()
{
    QFETCH(bool, condensed);
    const Vehicles held = vehiclesFrom(QTime(17, 2), 3, 300) + vehiclesFrom(QTime(18, 30, 2), 3);
    plugIn(SimulatedSign::V4, condensed, {{Today, held}});
    m_sign->setEraseRecounts(true);
    downloadWithUnconfirmedErase(Fault::LineCutAfterErase);
    const Vehicles again = m_sign->takeRecounted();
    QCOMPARE(again.size(), held.size());
    QCOMPARE(vehiclesOn(Today), held.size());
    plugInAgain();
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
    m_window->getStats();
    QVERIFY2(boxes.boxes().filter(QString::fromUtf8(SettledDone)).size() == 1,
             qPrintable(boxes.boxes().join(QStringLiteral(" | "))));
    QCOMPARE(rows(QStringLiteral("sign_erase")), 1);
    QCOMPARE(vehiclesOn(Today), held.size() + again.size());
}

// A sign whose clock went back after the erase records a vehicle on a day it held before, in
// a slot stored then: its list reads as before, the day's slots do not.
void TestSignEmptied::pastDayRefilledByResetClock()
{
    const QDate yesterday = Today.addDays(-1);
    const Vehicles past = vehiclesFrom(QTime(10, 0), 6, 120, yesterday);
    const Vehicles running = vehiclesFrom(QTime(17, 0), 6, 120);
    plugIn(SimulatedSign::V5, false, {{yesterday, past}, {Today, running}});
    downloadWithUnconfirmedErase(Fault::BareOk);
    m_sign->addVehicles(yesterday, {past.first()});
    m_sign->addVehicles(Today, {{at(QTime(18, 37, 2)), 70, 1}});
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
    m_window->getStats();
    QVERIFY2(boxes.boxes().filter(QString::fromUtf8(SettledDone)).size() == 1,
             qPrintable(boxes.boxes().join(QStringLiteral(" | "))));
    QCOMPARE(rows(QStringLiteral("sign_erase")), 1);
    QCOMPARE(vehiclesOn(yesterday), past.size() + 1);
    QCOMPARE(vehiclesOn(Today), running.size() + 1);
}

void TestSignEmptied::dayThatCannotBeCompared_data()
{
    QTest::addColumn<bool>("recent");
    QTest::addColumn<QString>("fault");
    // The user's answer to the question that settles it by name; NoButton: none is asked.
    QTest::addColumn<int>("answer");
    const int done = int(QMessageBox::Yes), notDone = int(QMessageBox::No), left = int(QMessageBox::Cancel);
    const int none = int(QMessageBox::NoButton);
    QTest::newRow("V5, the day's read refused, settled done") << true << "refused" << done;
    QTest::newRow("V5, the day's read refused, settled not done") << true << "refused" << notDone;
    QTest::newRow("V5, the day's read refused, left") << true << "refused" << left;
    QTest::newRow("older, the day's read refused, settled done") << false << "refused" << done;
    QTest::newRow("V5, a record refused: the slots read whole tell") << true << "record" << none;
    QTest::newRow("older, a record refused: the half-hours read whole tell") << false << "record" << none;
}

// The day that would tell cannot be read whole: the read refused, or one record the parser
// refuses. A read in part tells by what it read whole; a day not read at all is named to the
// user, who may settle the erase by name, or leave it: then nothing is downloaded.
void TestSignEmptied::dayThatCannotBeCompared()
{
    QFETCH(bool, recent);
    QFETCH(QString, fault);
    QFETCH(int, answer);
    const Vehicles held = vehiclesFrom(QTime(17, 10, 2), 2) + vehiclesFrom(QTime(17, 40, 2), 2)
                          + vehiclesFrom(QTime(18, 10, 2), 2);
    plugIn(recent ? SimulatedSign::V5 : SimulatedSign::V4, true, {{Today, held}});
    downloadWithUnconfirmedErase(Fault::BareOk);
    // As many as it held: an older sign's summary tells nothing.
    const Vehicles after = vehiclesFrom(QTime(18, 36, 2), held.size());
    m_sign->addVehicles(Today, after);
    const QByteArray read = recent ? QByteArray("STATS-READ-08-151226-0000") : QByteArray("STATS-GPS-151226");
    if (fault == QLatin1String("refused"))
        m_sign->setOverride(read, "ERR\r");
    else
        m_sign->setDayTrailer(Today, recent ? QByteArray::fromHex("82C05280848080B2") : QByteArray::fromHex("B5"));
    {
        MessageCapture log;
        BoxScript boxes({{QString::fromUtf8(ByName), QMessageBox::StandardButton(answer)},
                         {QStringLiteral("effacer"), QMessageBox::No}});
        m_window->getStats();
        const QStringList asked = boxes.boxes().filter(QString::fromUtf8(ByName));
        const QString shown = boxes.boxes().join(QStringLiteral(" | "));
        if (answer == int(QMessageBox::NoButton)) {
            QVERIFY2(asked.isEmpty() && boxes.boxes().filter(QString::fromUtf8(SettledDone)).size() == 1,
                     qPrintable(shown));
            QCOMPARE(rows(QStringLiteral("sign_erase")), 1);
            QCOMPARE(rows(QStringLiteral("sign_erase_unconfirmed")), 0);
            return;
        }
        // Which day, why, what is stored, what each answer does.
        QVERIFY2(asked.size() == 1, qPrintable(shown));
        QVERIFY2(asked.first().contains(QStringLiteral("15/12/2026 n'ont pas pu être comparées"))
                     && asked.first().contains(QStringLiteral("le radar n'a pas donné ce jour"))
                     && asked.first().contains(QStringLiteral("depuis le dernier effacement : 15/12/2026"))
                     && asked.first().contains(QStringLiteral("une ligne d'effacement est écrite"))
                     && asked.first().contains(QStringLiteral("seraient abandonnés")),
                 qPrintable(asked.first()));
        if (answer == int(QMessageBox::Cancel)) {
            QVERIFY2(boxes.boxes().constLast().contains(QStringLiteral("Rien n'est téléchargé ni effacé")),
                     qPrintable(shown));
            QCOMPARE(rows(QStringLiteral("sign_erase_unconfirmed")), 1);
            QCOMPARE(vehiclesOn(Today), held.size());
            return;
        }
    }
    const bool done = answer == int(QMessageBox::Yes);
    QCOMPARE(rows(QStringLiteral("sign_erase_unconfirmed")), 0);
    QCOMPARE(rows(QStringLiteral("sign_erase")), done ? 1 : 0);
    // Settled, the download goes on: what the sign counted since in slots not stored before
    // is stored, in a new period when the erase was done.
    m_sign->setOverride(read, QByteArray());
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
    m_window->getStats();
    QCOMPARE(boxes.boxes().filter(QString::fromUtf8(ByName)).size(), 0);
    QCOMPARE(vehiclesOn(Today), held.size() + after.size());
}

void TestSignEmptied::asManyAgainInTheStampsSlot_data()
{
    QTest::addColumn<bool>("condensed");
    QTest::newRow("condensed: the slot alone cannot tell") << true;
    QTest::newRow("detailed: the vehicles' times tell") << false;
}

// A bare "OK" to the erase; everything stored lies in the slot of the erase request, and the
// sign counts as many again in it after erasing. A condensed slot cannot tell: the user is
// asked. Each vehicle's time tells: the detailed sign erased.
void TestSignEmptied::asManyAgainInTheStampsSlot()
{
    QFETCH(bool, condensed);
    const Vehicles held = vehiclesFrom(QTime(18, 30, 2), 5);
    plugIn(SimulatedSign::V5, condensed, {{Today, held}});
    downloadWithUnconfirmedErase(Fault::BareOk);
    const Vehicles again = vehiclesFrom(QTime(18, 33, 8), 5, 20);
    m_sign->addVehicles(Today, again);
    MessageCapture log;
    BoxScript boxes({{QString::fromUtf8(ByName), QMessageBox::Yes}, {QStringLiteral("effacer"), QMessageBox::No}});
    m_window->getStats();
    const QString shown = boxes.boxes().join(QStringLiteral(" | "));
    QCOMPARE(boxes.boxes().filter(QString::fromUtf8(SettledKept)).size(), 0);
    QVERIFY2(boxes.boxes().filter(QString::fromUtf8(ByName)).size() == (condensed ? 1 : 0), qPrintable(shown));
    QVERIFY2(boxes.boxes().filter(QString::fromUtf8(SettledDone)).size() == (condensed ? 0 : 1), qPrintable(shown));
    QCOMPARE(rows(QStringLiteral("sign_erase")), 1);
    QCOMPARE(vehiclesOn(Today), held.size() + again.size());
}

void TestSignEmptied::layoutChangedElsewhere_data()
{
    QTest::addColumn<bool>("recent");
    QTest::addColumn<bool>("keepsDays");
    QTest::newRow("V5, emptied") << true << false;
    QTest::newRow("V5, kept") << true << true;
    QTest::newRow("older, emptied") << false << false;
    QTest::newRow("older, kept") << false << true;
}

// Another program switched the sign to its other layout while the port was closed, emptying
// its memory or keeping it; only the running day was stored, and the sign lists it again with
// a vehicle counted since in a slot (a half-hour) stored before. Emptied, a new period of its
// recording begins and the vehicle is stored; kept, nothing is stored twice.
void TestSignEmptied::layoutChangedElsewhere()
{
    QFETCH(bool, recent);
    QFETCH(bool, keepsDays);
    const Vehicles held = vehiclesFrom(QTime(17, 2), 3, 300) + vehiclesFrom(QTime(18, 30, 2), 3);
    plugIn(recent ? SimulatedSign::V5 : SimulatedSign::V4, false, {{Today, held}});
    {
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
        m_window->getStats();
    }
    QCOMPARE(vehiclesOn(Today), held.size());
    m_sign->changeLayoutElsewhere(keepsDays);
    const SimulatedSign::Vehicle later{at(QTime(18, 34, 2)), held.last().speed, held.last().direction};
    m_sign->addVehicles(Today, {later});
    VyrClock::setFixedNow(Now.addSecs(3 * 60));
    m_sign->setSignTime(VyrClock::now());
    plugInAgain();
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
    m_window->getStats();
    QCOMPARE(boxes.boxes().filter(QString::fromUtf8(ByName)).size(), 0);
    QCOMPARE(rows(QStringLiteral("sign_erase")), keepsDays ? 0 : 1);
    QCOMPARE(vehiclesOn(Today), held.size() + 1);
}

VYR_WINDOW_TEST_MAIN(TestSignEmptied)
#include "tst_signemptied.moc"
