// What the window says once a download or an erase is over: the sign's side of the
// statistics page after an erase, the progress and the message of a download cut by a lost
// line, and the campaign description that follows only a complete download.
#include "mainwindow.h"

#include "apppaths.h"
#include "clock.h"
#include "messagecapture.h"
#include "modeflags.h"
#include "moderec.h"
#include "portmanager.h"
#include "simulatedsign.h"
#include "statistics/model/statsdaolayer.h"
#include "statsdayrecs.h"
#include "statsdownloadtest.h"
#include "statssconfrec.h"
#include "statstestdb.h"
#include "windowsign.h"
#include "windowtestmain.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QToolButton>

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
const char EraseOffer[] = "Transfert terminé";
const char Erased[] = "Effacement des statistiques effectué";
const char LineLost[] = "La liaison avec le radar a été perdue.";
const char NoStatistics[] = "Votre radar ne contient pas de statistiques";

// `count` days up to today, each with a few vehicles of its own.
SimulatedSign::TrafficDays trafficDays(int count)
{
    SimulatedSign::TrafficDays days;
    for (int i = count - 1; i >= 0; --i) {
        const QDate day = Today.addDays(-i);
        days.insert(day, recordedVehicles(day, 4 + i % 5, i));
    }
    return days;
}

// Every value the download's progress dialog takes while it is shown, with its label then.
class ProgressRecord : public QObject
{
public:
    ProgressRecord() { qApp->installEventFilter(this); }
    ~ProgressRecord() override { qApp->removeEventFilter(this); }
    QList<int> values() const { return m_values; }
    QStringList labels() const { return m_labels; }
    int maximum() const { return m_maximum; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QProgressDialog *>(watched);
        if (event->type() == QEvent::Show && dialog && !m_watched.contains(dialog)) {
            m_watched << dialog;
            m_maximum = dialog->maximum();
            auto *bar = dialog->findChild<QProgressBar *>();
            connect(bar, &QProgressBar::valueChanged, this, [this, dialog](int value) {
                if (value < 0 || !dialog->isVisible())
                    return;
                m_values << value;
                m_labels << dialog->labelText();
            });
        }
        return false;
    }

private:
    QList<QProgressDialog *> m_watched;
    QList<int> m_values;
    QStringList m_labels;
    int m_maximum = -1;
};

} // namespace

class TestStatsDownloadOutcome : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void signSideEmptyAfterErase_data();
    void signSideEmptyAfterErase();
    void refusedEraseKeepsSignSide();
    void cutDownload_data();
    void cutDownload();
    void campaignOnlyAfterCompleteDownload_data();
    void campaignOnlyAfterCompleteDownload();

private:
    QorvFrame &frame() { return Access::frame(*m_window); }
    // A sign of that generation and firmware revision holding the days; a V5 sign is listed
    // as the read on connection lists it.
    void connectSign(SimulatedSign::Model model, int revision, const SimulatedSign::TrafficDays &days);
    QStringList signSide() const;
    int storedDays() const;
    QByteArray dayRead(const QDate &day);

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
    QString m_dbPath;
};

void TestStatsDownloadOutcome::initTestCase()
{
    VyrClock::setFixedNow(Now);
    VyrClock::setDelayScale(0.1); // the 3 s answer time-out becomes 300 ms, enough on a loaded machine
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestStatsDownloadOutcome::init()
{
    VyrClock::setFixedNow(Now);
    QORV_DEBUGMODE() = false;
}

void TestStatsDownloadOutcome::cleanup()
{
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
}

void TestStatsDownloadOutcome::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

void TestStatsDownloadOutcome::connectSign(SimulatedSign::Model model, int revision,
                                           const SimulatedSign::TrafficDays &days)
{
    m_sign.reset(new SimulatedSign(model));
    QVERIFY(m_sign->isValid());
    m_sign->setTrafficDays(days, 64);
    MessageCapture quiet;
    QVERIFY(openSign(*m_window, *m_sign));
    frame().setFirmwareRevision(QString::number(revision));
    frame().setUnid(QString::fromLatin1(Unid));
    frame().setDeviceName(QStringLiteral("SIGN 1"));
    frame().modeRecord()->setUnit(0);
    frame().clearDeviceFaults();
    frame().statsListRecord()->setDayMap({});
    frame().statsSconfRecord()->setRecordingMode(true); // "D": detailed day buffers
    frame().setStatisticsStorageMode(0);
    frame().setStatisticsDirectionMode(1);
    if (model == SimulatedSign::V5) {
        QVERIFY(m_window->exchangeFrame(QorvFrame::STATS_INFO, &frame()));
        QVERIFY(m_window->exchangeFrame(QorvFrame::STATS_LIST, &frame()));
    } else {
        QVERIFY(m_window->exchangeFrame(QorvFrame::STATS_INF, &frame()));
    }
    m_dbPath = statisticsDatabasePath(frame().getDeviceFileName());
    QFile::remove(m_dbPath);
    QDir(QORV_STATSDIR() + Unid).removeRecursively();
    m_sign->clearRecords();
}

// The sign's side of the page: first day, last day, mode, the no-statistics note (when
// shown) and whether the erase button can be used.
QStringList TestStatsDownloadOutcome::signSide() const
{
    return {m_window->gb58_label_20->text(), m_window->gb58_label_21->text(), m_window->gb58_label_22->text(),
            m_window->gb58_label_23->isHidden() ? QString() : m_window->gb58_label_23->text(),
            m_window->gb58_toolButton_2->isEnabled() ? "erase enabled" : "erase disabled"};
}

int TestStatsDownloadOutcome::storedDays() const
{
    return RawStatsFile(m_dbPath)
        .column(QStringLiteral("SELECT COUNT(*) FROM campaign_details WHERE cpd_status = 0 OR cpd_status = 2"))
        .value(0)
        .toInt();
}

QByteArray TestStatsDownloadOutcome::dayRead(const QDate &day)
{
    const QByteArray ddMMyy = day.toString(QStringLiteral("ddMMyy")).toLatin1();
    return frame().isV5Firmware() ? "STATS-READ-08-" + ddMMyy + "-0000" : "STATS-GPS-" + ddMMyy;
}

void TestStatsDownloadOutcome::signSideEmptyAfterErase_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("revision");
    QTest::addColumn<bool>("download");
    QTest::newRow("V5, erase offered by the download") << int(SimulatedSign::V5) << 509 << true;
    QTest::newRow("older sign, erase offered by the download") << int(SimulatedSign::V4) << 499 << true;
    QTest::newRow("V5, erase button") << int(SimulatedSign::V5) << 509 << false;
    QTest::newRow("older sign, erase button") << int(SimulatedSign::V4) << 499 << false;
}

// Once the sign confirmed the erase, the page shows its memory as it now is: empty, with
// nothing left to erase; what the database holds stays shown.
void TestStatsDownloadOutcome::signSideEmptyAfterErase()
{
    QFETCH(int, model);
    QFETCH(int, revision);
    QFETCH(bool, download);
    connectSign(SimulatedSign::Model(model), revision, trafficDays(7));
    MessageCapture log;
    m_window->summaryRefresh();
    const QLocale french(QStringLiteral("fr_FR"));
    QCOMPARE(signSide(), (QStringList{french.toString(Today.addDays(-6), QLocale::LongFormat),
                                      french.toString(Today, QLocale::LongFormat), "Double sens", QString(),
                                      "erase enabled"}));
    BoxScript boxes({{QString::fromUtf8(EraseOffer), QMessageBox::Yes}, {"effacer", QMessageBox::Yes}});
    if (download)
        m_window->getStats();
    else
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    QCOMPARE(m_sign->eraseCount(), 1);
    QCOMPARE(boxes.boxes().constLast(), QString::fromUtf8(Erased));
    QCOMPARE(signSide(), (QStringList{QString(), QString(), QString(), NoStatistics, "erase disabled"}));
    if (download)
        QCOMPARE(m_window->gb58_label_27->text(), QStringLiteral("7"));
}

// A refused erase leaves the sign holding its days: the page keeps showing them.
void TestStatsDownloadOutcome::refusedEraseKeepsSignSide()
{
    connectSign(SimulatedSign::V5, 509, trafficDays(3));
    m_sign->setOverride("STATS-CLEAR", "OK-STATS-ERROR\r");
    MessageCapture log;
    m_window->summaryRefresh();
    const QStringList before = signSide();
    QVERIFY(!before.at(0).isEmpty());
    BoxScript boxes({{"effacer", QMessageBox::Yes}});
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "dropStats"));
    QCOMPARE(m_sign->eraseCount(), 0);
    QCOMPARE(signSide(), before);
}

void TestStatsDownloadOutcome::cutDownload_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("revision");
    QTest::newRow("V5") << int(SimulatedSign::V5) << 509;
    QTest::newRow("older sign") << int(SimulatedSign::V4) << 499;
}

// The line is lost at the read of the 16th of 30 days: the progress stops at the 15 days
// stored, never ahead of them, and the one message says what was kept and where the rest is.
void TestStatsDownloadOutcome::cutDownload()
{
    QFETCH(int, model);
    QFETCH(int, revision);
    const SimulatedSign::TrafficDays days = trafficDays(30);
    connectSign(SimulatedSign::Model(model), revision, days);
    const QDate cut = days.firstKey().addDays(15);
    m_sign->hangUpOn(dayRead(cut));
    MessageCapture log;
    ProgressRecord progress;
    BoxScript boxes({{QString::fromUtf8(EraseOffer), QMessageBox::No}});
    m_window->getStats();
    QVERIFY(m_window->isLineLost());
    QCOMPARE(storedDays(), 15);

    QCOMPARE(progress.maximum(), 30);
    const QList<int> values = progress.values();
    QVERIFY(!values.isEmpty());
    QCOMPARE(values.constLast(), 15);
    for (int i = 1; i < values.size(); ++i)
        QVERIFY2(values.at(i) > values.at(i - 1), qPrintable(progress.labels().join('|')));
    // Each value is reached as the day it counts is stored.
    const QString lastStored = cut.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(progress.labels().constLast(), QStringLiteral("Mise en cache: %1").arg(lastStored));

    QCOMPARE(boxes.boxes().size(), 1);
    const QString message = boxes.boxes().constFirst();
    QVERIFY2(message.startsWith(QString::fromUtf8(LineLost)), qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral("\n\nJours enregistrés : 15 sur 30. Les autres restent dans le radar "
                                             "pour le prochain téléchargement.")),
             qPrintable(message));
    QCOMPARE(m_sign->eraseCount(), 0);
}

void TestStatsDownloadOutcome::campaignOnlyAfterCompleteDownload_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("revision");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<int>("dialogs");
    QTest::newRow("older sign, cut at the last day") << int(SimulatedSign::V4) << 499 << true << 0;
    QTest::newRow("older sign, complete") << int(SimulatedSign::V4) << 499 << false << 1;
    QTest::newRow("V5, cut at the last day") << int(SimulatedSign::V5) << 509 << true << 0;
    QTest::newRow("V5, complete") << int(SimulatedSign::V5) << 509 << false << 1;
}

// The campaign is described once it received every day the sign holds: a download cut at
// its last day to read opens no description.
void TestStatsDownloadOutcome::campaignOnlyAfterCompleteDownload()
{
    QFETCH(int, model);
    QFETCH(int, revision);
    QFETCH(bool, cut);
    QFETCH(int, dialogs);
    connectSign(SimulatedSign::Model(model), revision, trafficDays(5));
    if (cut)
        m_sign->hangUpOn(dayRead(Today));
    MessageCapture log;
    BoxScript boxes({{QString::fromUtf8(EraseOffer), QMessageBox::No}});
    m_window->getStats();
    QCOMPARE(m_window->isLineLost(), cut);
    QCOMPARE(boxes.dialogsCancelled(), dialogs);
    QCOMPARE(storedDays(), cut ? 4 : 5);
    if (cut)
        QVERIFY2(boxes.boxes().value(0).endsWith(QStringLiteral("Jours enregistrés : 4 sur 5. Les autres restent "
                                                                "dans le radar pour le prochain téléchargement.")),
                 qPrintable(boxes.boxes().join('|')));
    else
        QCOMPARE(boxes.questions().size(), 1);
}

VYR_WINDOW_TEST_MAIN(TestStatsDownloadOutcome)
#include "tst_statsdownloadoutcome.moc"
