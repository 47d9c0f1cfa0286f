// The erase's long wait: its note is in the sign's database before the request goes out, so
// that a program killed during the wait leaves it for the next contact; the sign's late
// answer on the same line settles it at once; and the block of what is stored on this
// computer shows the sign's stored days all along.
#include "mainwindow.h"

#include "apppaths.h"
#include "clock.h"
#include "latereleaseonmessage.h"
#include "messagecapture.h"
#include "programkill.h"
#include "simulatedsign.h"
#include "simulatedsignrules.h"
#include "statistics/model/statsdaolayer.h"
#include "statsdownloadtest.h"
#include "statstestdb.h"
#include "trafficsignplug.h"
#include "windowsign.h"
#include "windowtestmain.h"

#include <QLabel>

#include <memory>

struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
    // The block "Statistiques disponibles sur cet ordinateur": rows, days and "jour(s)".
    static QString storedBlock(MainWindow &w)
    {
        return QStringLiteral("%1 rows, %2 %3")
            .arg(w.gb58_label_26->text().trimmed(), w.gb58_label_27->text().trimmed(), w.gb58_label_28->text());
    }
};
using Access = MainWindowTestAccess;

namespace {

const QDate Today(2026, 12, 15);
const QDateTime Now(Today, QTime(18, 33));
const char Unid[] = "0123456789AB";
const char NotConfirmed[] = "Le radar n'a pas confirmé l'effacement des statistiques";
const char SettledDone[] = "que le radar n'avait pas confirmé, a bien été fait";
const char LateDone[] = "Le radar a répondu après la fin de l'attente : l'effacement des statistiques du";
const char LateRefused[] = "Le radar a répondu après la fin de l'attente : il a refusé l'effacement";

QByteArray eraseWord(SimulatedSign::Model model)
{
    return model == SimulatedSign::V5 ? "STATS-CLEAR" : "STATS-CLR";
}

// Calls `then` once, on the window's event loop, as soon as `ready` holds.
class OnceWhen : public QObject
{
public:
    OnceWhen(std::function<bool()> ready, std::function<void()> then)
    {
        connect(&m_watch, &QTimer::timeout, this, [this, ready, then] {
            if (!ready())
                return;
            m_watch.stop();
            then();
        });
        m_watch.start(1);
    }

private:
    QTimer m_watch;
};

} // namespace

class TestStatsEraseWait : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void killedDuringTheWait_data();
    void killedDuringTheWait();
    void lateAnswerSettlesAtOnce_data();
    void lateAnswerSettlesAtOnce();
    void storedDaysShownThroughTheErase_data();
    void storedDaysShownThroughTheErase();

private:
    QorvFrame &frame() { return Access::frame(*m_window); }
    // A sign of that generation and layout holding `days`, opened as a user opens its line,
    // with no database yet.
    void plugIn(SimulatedSign::Model model, bool condensed, const SimulatedSign::TrafficDays &days);
    int rows(const QString &table) const;

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
    SimulatedSign::Model m_model = SimulatedSign::V5;
    bool m_condensed = true;
    QString m_dbPath;
};

void TestStatsEraseWait::initTestCase()
{
    VyrClock::setFixedNow(Now);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestStatsEraseWait::init()
{
    VyrClock::setFixedNow(Now);
    // The erase's 120 s become 1.2 s.
    VyrClock::setDelayScale(0.01);
}

void TestStatsEraseWait::cleanup()
{
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
}

void TestStatsEraseWait::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

void TestStatsEraseWait::plugIn(SimulatedSign::Model model, bool condensed, const SimulatedSign::TrafficDays &days)
{
    m_model = model;
    m_condensed = condensed;
    QVERIFY(plugInTrafficSign(*m_window, frame(), m_sign, model, condensed, days, Now, QString::fromLatin1(Unid),
                              &m_dbPath));
    // The read of the parameters shows what this computer holds of the sign: nothing yet.
    m_window->checkDatabase();
}

int TestStatsEraseWait::rows(const QString &table) const
{
    return RawStatsFile(m_dbPath).column(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).value(0).toInt();
}

void TestStatsEraseWait::killedDuringTheWait_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("condensed");
    const int v5 = int(SimulatedSign::V5), older = int(SimulatedSign::V4);
    QTest::newRow("V5 condensed") << v5 << true;
    QTest::newRow("V5 detailed") << v5 << false;
    QTest::newRow("older sign half-hours") << older << true;
}

// The download ends at 18:33 with the running day stored up to 18:32; the user erases, the
// sign erases on hearing it and the program is killed while the answer is pending. Started
// again, it finds the note, and once the sign has counted new vehicles in the same slot and
// half-hour (fewer than stored there), the next download stores each of them.
void TestStatsEraseWait::killedDuringTheWait()
{
    QFETCH(int, model);
    QFETCH(bool, condensed);
    const QDate yesterday = Today.addDays(-1);
    const QList<SimulatedSign::Vehicle> stored = vehiclesBeforeErase(Today);
    const QList<SimulatedSign::Vehicle> later = vehiclesAfterErase(Today);
    plugIn(SimulatedSign::Model(model), condensed, {{yesterday, recordedVehicles(yesterday, 6)}, {Today, stored}});
    QStringList notes;
    {
        // The note as the database holds it while the sign's answer is pending.
        ProgramKill kill(*m_sign, m_dbPath, [this, &notes] {
            notes = RawStatsFile(m_dbPath).column(QStringLiteral("SELECT seu_date FROM sign_erase_unconfirmed"));
        });
        MessageCapture log;
        BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
        m_window->getStats();
        QVERIFY(kill.killed());
        QCOMPARE(m_sign->eraseCount(), 1);
        QCOMPARE(notes.size(), 1);
        // Stamped by the sign's clock at the request, after every day file of the download.
        const QDateTime noted = QDateTime::fromString(notes.constFirst(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY2(noted >= Now && noted < Now.addSecs(60), qPrintable(notes.constFirst()));

        m_sign->addVehicles(Today, later);
        VyrClock::setFixedNow(Now.addSecs(7 * 60));
        m_sign->setSignTime(VyrClock::now());
        QVERIFY(kill.restart(m_window));
    }
    prepareStatisticsFrame(frame(), m_model, m_condensed, QString::fromLatin1(Unid));
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::No}});
    m_window->getStats();
    QCOMPARE(storedVehiclesOn(m_dbPath, yesterday), 6);
    QCOMPARE(storedVehiclesOn(m_dbPath, Today), stored.size() + later.size());
    QCOMPARE(boxes.boxes().filter(QString::fromUtf8(SettledDone)).size(), 1);
    QCOMPARE(rows(QStringLiteral("sign_erase_unconfirmed")), 0);
    QCOMPARE(rows(QStringLiteral("sign_erase")), 1);
}

void TestStatsEraseWait::lateAnswerSettlesAtOnce_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("answer"); // empty: the erase's own words; "OK": a bare one
    QTest::addColumn<int>("erases");        // erase rows afterwards; -1: the note still waits
    QTest::addColumn<QString>("told");
    const int v5 = int(SimulatedSign::V5), older = int(SimulatedSign::V4);
    QTest::newRow("older sign, OK-STATS-CLR") << older << QByteArray() << 1 << QString::fromUtf8(LateDone);
    QTest::newRow("V5, OK-STATS-CLEAR") << v5 << QByteArray() << 1 << QString::fromUtf8(LateDone);
    QTest::newRow("V5, refused") << v5 << QByteArray("NO\r") << 0 << QString::fromUtf8(LateRefused);
    QTest::newRow("older sign, refused") << older << QByteArray("NO\r") << 0 << QString::fromUtf8(LateRefused);
    QTest::newRow("V5, a bare OK decides nothing") << v5 << QByteArray("OK") << -1 << QString();
}

// The sign answers its erase once the window has given up waiting, on the same line: the
// note is settled then and there, without another request, and the user is told.
void TestStatsEraseWait::lateAnswerSettlesAtOnce()
{
    QFETCH(int, model);
    QFETCH(QByteArray, answer);
    QFETCH(int, erases);
    QFETCH(QString, told);
    const SimulatedSign::Model signModel = SimulatedSign::Model(model);
    plugIn(signModel, true, {{Today, recordedVehicles(Today, 6)}});
    const QByteArray word = eraseWord(signModel);
    m_sign->setEraseAnswersBareOk(answer == "OK");
    if (!answer.isEmpty() && answer != "OK")
        m_sign->setOverride(word, answer);
    m_sign->answerLate(word, 1, SimulatedSign::LateUntil::Released);
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
    // Late by the window's own count: released once it said it gave up.
    boxes.setOnBox([this](QMessageBox *box) {
        if (box->text().startsWith(QString::fromUtf8(NotConfirmed)))
            m_sign->releaseLateAnswers();
    });
    m_window->getStats();
    QCOMPARE(boxes.boxes().filter(QString::fromUtf8(NotConfirmed)).size(), 1);
    if (erases < 0) {
        QTRY_VERIFY(log.contains(QStringLiteral("it does not tell whether the sign erased")));
        QCOMPARE(rows(QStringLiteral("sign_erase_unconfirmed")), 1);
    } else {
        QTRY_COMPARE(boxes.boxes().filter(told).size(), 1);
        QCOMPARE(rows(QStringLiteral("sign_erase_unconfirmed")), 0);
    }
    QCOMPARE(rows(QStringLiteral("sign_erase")), qMax(0, erases));
    QCOMPARE(m_sign->requests().constLast(), word);
    // Told once, and only when it settled.
    QCOMPARE(boxes.boxes().filter(QStringLiteral("Le radar a répondu après la fin de l'attente")).size(), erases < 0 ? 0 : 1);
}

void TestStatsEraseWait::storedDaysShownThroughTheErase_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("download"); // the download's own offer, or the erase button
    const int v5 = int(SimulatedSign::V5), older = int(SimulatedSign::V4);
    QTest::newRow("V5, download then its erase") << v5 << true;
    QTest::newRow("older sign, download then its erase") << older << true;
    QTest::newRow("V5, erase button") << v5 << false;
}

// A sign holds three days, none stored yet. Under the campaign's description and the
// download's erase question, during the erase's wait and under the box of an unconfirmed
// erase, the block shows the days and vehicles now stored.
void TestStatsEraseWait::storedDaysShownThroughTheErase()
{
    QFETCH(int, model);
    QFETCH(bool, download);
    const SimulatedSign::Model signModel = SimulatedSign::Model(model);
    plugIn(signModel, false, trafficDaysUpTo(Today, 3, 10, 2));
    QCOMPARE(Access::storedBlock(*m_window), QStringLiteral("- rows, 0 jour"));
    const QByteArray word = eraseWord(signModel);
    // The sign never answers: the window waits its whole time-out.
    m_sign->answerLate(word, 1, SimulatedSign::LateUntil::Released);
    const QString shown = QStringLiteral("36 rows, 3 jours");
    QStringList seen;
    MessageCapture log;
    BoxScript boxes({{QStringLiteral("effacer"), QMessageBox::Yes}});
    boxes.setOnBox([this, &seen](QMessageBox *box) {
        seen << box->text().section(QLatin1Char('\n'), 0, 0) + QStringLiteral(": ") + Access::storedBlock(*m_window);
    });
    boxes.setOnCampaignDialog(
        [this, &seen](QDialog *) { seen << QStringLiteral("campaign: ") + Access::storedBlock(*m_window); });
    OnceWhen waiting([this, word] { return m_sign->requests().contains(word); },
                     [this, &seen] { seen << QStringLiteral("wait: ") + Access::storedBlock(*m_window); });
    if (download)
        m_window->getStats();
    else
        QMetaObject::invokeMethod(m_window.get(), "dropStats");
    QCOMPARE(boxes.boxes().filter(QString::fromUtf8(NotConfirmed)).size(), 1);
    QStringList expected;
    if (download)
        expected << QStringLiteral("campaign: ") + shown << QStringLiteral("Transfert terminé: ") + shown;
    else
        expected << QStringLiteral("Voulez-vous effacer les statistiques ?: - rows, 0 jour");
    expected << QStringLiteral("wait: ") + shown
             << QString::fromUtf8(NotConfirmed) + QStringLiteral(" : il les a peut-être effacées.: ") + shown;
    QCOMPARE(seen, expected);
}

VYR_WINDOW_TEST_MAIN(TestStatsEraseWait)
#include "tst_statserasewait.moc"
