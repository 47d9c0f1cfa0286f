// The statistics page: what the sign's statistics database holds, the summary of the
// statistics the sign stores, and the move of the legacy raw-statistics folder at start.
#include "mainwindow.h"

#include "apppaths.h"
#include "clock.h"
#include "languagefiles.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "portmanager.h"
#include "simulatedsign.h"
#include "simulatedsignrules.h"
#include "statistics/model/databasemanager.h"
#include "statistics/model/statsdaolayer.h"
#include "statsdbgenerator.h"
#include "statssummaryrecs.h"
#include "statstestdb.h"
#include "windowsign.h"
#include "windowtestmain.h"

#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QToolButton>

#include <memory>

// Checks the statistics page of a MainWindow: the database labels that checkDatabase fills, the
// sign's summary that summaryRefresh fills together with them, and the folder move done at start.
// Most database tests connect a simulated sign, which gives the database its path, write that file
// with StatsDbGenerator, run the check and compare label texts. Several set the labels to a
// sentinel first, so that a label left alone can be told from one that was written. The window is
// shared by all tests, and those on the legacy folder depend on the order in which they are
// declared.
struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
};
using Access = MainWindowTestAccess;

namespace {

const QDateTime Now(QDate(2026, 12, 15), QTime(18, 30));
const QString Dash = QStringLiteral(" - ");
const QString Sentinel = QStringLiteral("unchanged");

QString longDate(const QDate &day)
{
    // Expected dates come from Qt's own French locale, so they follow whatever long format the Qt
    // in use has for it.
    return QLocale(QStringLiteral("fr_FR")).toString(day, QLocale::LongFormat);
}

// Files left in the legacy folder by an older version, one of them in a sub-folder.
void leaveLegacyFiles()
{
    // Making the sub-folder makes the legacy folder too. Names are appended directly, so the
    // folder function has to return a path that ends in a separator.
    QDir().mkpath(QORV_RAWSTATSDIR() + QStringLiteral("0123456789AB"));
    for (const QString &name : {QStringLiteral("20240101235959.bin"), QStringLiteral("0123456789AB/20240102235959.bin")}) {
        QFile file(QORV_RAWSTATSDIR() + name);
        file.open(QIODevice::WriteOnly);
        file.write("day");
    }
}

struct DayRow
{
    QString day;
    int status;
    QString maxTime; // null: the column default
};
using DayRows = QList<DayRow>;

} // namespace

// Stands outside the unnamed namespace because it specializes a Qt template; addColumn and QFETCH
// use it to carry DayRows.
Q_DECLARE_METATYPE(DayRows)

class TestStatsSummary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    // Qt Test runs the slots in this order, so this one has to stay before legacyFolderAgain,
    // which deletes the legacy folder.
    void legacyFilesMovedAtStart();
    void legacyFolderAgain_data();
    void legacyFolderAgain();
    void databaseWithoutPort();
    void databaseCreatedForNewFile();
    void databaseContents_data();
    void databaseContents();
    void measureCount_data();
    void measureCount();
    void databaseHeldByDownload();
    void databaseThatCannotBeOpened();
    void dateTimeText_data();
    void dateTimeText();
    void summary_data();
    void summary();
    void summaryFollowsPortAndCheck();
    void pageFollowsLanguage();
    void screenshot();

private:
    QorvFrame &frame() { return Access::frame(*m_window); }
    void connectSign();
    QStringList databaseLabels() const;
    void setDatabaseLabels(const QString &text);

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
    // Text of the box shown while the window was built, kept because the box is gone when
    // legacyFilesMovedAtStart checks it.
    QString m_startBox;
    QString m_startTitle;
    QString m_dbPath;
};

void TestStatsSummary::initTestCase()
{
    VyrClock::setFixedNow(Now);
    VyrClock::setDelayScale(0.1);
    // The files must lie in the legacy folder before the window is built, since they are moved
    // during its construction.
    leaveLegacyFiles();
    // Set up ahead of the constructor because the message box is modal: unanswered, it would hold
    // up the construction.
    ModalAnswer answer(QMessageBox::Ok);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
    QVERIFY(answer.answered());
    m_startBox = answer.text();
    m_startTitle = answer.title();
}

void TestStatsSummary::init()
{
    VyrClock::setFixedNow(Now);
}

void TestStatsSummary::cleanup()
{
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
}

void TestStatsSummary::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

void TestStatsSummary::connectSign()
{
    m_sign.reset(new SimulatedSign(SimulatedSign::V4));
    QVERIFY(m_sign->isValid());
    MessageCapture quiet;
    QVERIFY(openSign(*m_window, *m_sign));
    frame().setFirmwareRevision(QStringLiteral("450"));
    frame().setUnid(QStringLiteral("0123456789AB"));
    frame().setDeviceName(QStringLiteral("SIGN 1"));
    // The path depends on the frame's identity, so it is taken after the names are set. A file
    // from an earlier test is then removed, so a test has to call connectSign before it writes its
    // own database.
    m_dbPath = statisticsDatabasePath(frame().getDeviceFileName());
    QVERIFY(!m_dbPath.isEmpty());
    QFile::remove(m_dbPath);
}

QStringList TestStatsSummary::databaseLabels() const
{
    // The tests rely on this order: first day, latest day, vehicle count, number of days, word for
    // days.
    return {m_window->gb58_label_24->text(), m_window->gb58_label_25->text(), m_window->gb58_label_26->text(),
            m_window->gb58_label_27->text(), m_window->gb58_label_28->text()};
}

void TestStatsSummary::setDatabaseLabels(const QString &text)
{
    for (QLabel *label : {m_window->gb58_label_24, m_window->gb58_label_25, m_window->gb58_label_26,
                          m_window->gb58_label_27, m_window->gb58_label_28})
        label->setText(text);
}

// The window built in initTestCase found the two files: both moved, the sub-folder made
// again under the statistics folder, the legacy folders left empty.
void TestStatsSummary::legacyFilesMovedAtStart()
{
    QCOMPARE(m_startTitle, QStringLiteral("Maintenance"));
    QCOMPARE(m_startBox, QStringLiteral("Vos fichiers de statistiques ont été déplacés dans le répertoire\n %1 \n\n"
                                        "2 fichier(s) déplacé(s) et 1 répertoire(s) créé(s)\n")
                             .arg(QORV_STATSDIR()));
    QVERIFY(QFile::exists(QORV_STATSDIR() + QStringLiteral("20240101235959.bin")));
    QVERIFY(QFile::exists(QORV_STATSDIR() + QStringLiteral("0123456789AB/20240102235959.bin")));
    QVERIFY(QDir(QORV_RAWSTATSDIR() + QStringLiteral("0123456789AB")).exists());
    QVERIFY(QDir(QORV_RAWSTATSDIR()).entryList(QDir::Files).isEmpty());
}

void TestStatsSummary::legacyFolderAgain_data()
{
    QTest::addColumn<QString>("legacy");
    QTest::addColumn<bool>("failure");
    // The rows build on one another: the first relies on the move made at start, the second
    // deletes the folder, and the third makes it again.
    QTest::newRow("next start, folder emptied") << QStringLiteral("empty") << false;
    QTest::newRow("no legacy folder") << QStringLiteral("missing") << false;
    // The statistics folder already holds a file of that name: it is never replaced.
    QTest::newRow("name taken in the statistics folder") << QStringLiteral("taken") << true;
}

void TestStatsSummary::legacyFolderAgain()
{
    QFETCH(QString, legacy);
    QFETCH(bool, failure);
    if (legacy == QLatin1String("missing")) {
        QVERIFY(QDir(QORV_RAWSTATSDIR()).removeRecursively());
    } else if (legacy == QLatin1String("taken")) {
        QDir().mkpath(QORV_RAWSTATSDIR());
        // The move at start already put a file of this name into the statistics folder, so this
        // one has nowhere to go.
        QFile file(QORV_RAWSTATSDIR() + QStringLiteral("20240101235959.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    ModalAnswer answer(QMessageBox::Ok, 300);
    MessageCapture log;
    m_window->synchronizeStatsDirectories();
    // No box opens when nothing was moved, not even after a failure: that is only logged, and the
    // file stays where it was.
    QVERIFY(!answer.answered());
    QCOMPARE(log.contains(QStringLiteral("Statistics directories synchronisation [Failed]")), failure);
    QCOMPARE(QFile::exists(QORV_RAWSTATSDIR() + QStringLiteral("20240101235959.bin")), failure);
}

void TestStatsSummary::databaseWithoutPort()
{
    setDatabaseLabels(Sentinel);
    MessageCapture log;
    m_window->checkDatabase();
    // With no port open both dates are blank and the count is 0; a connected sign with an empty
    // database shows dashes in these three places instead.
    QCOMPARE(databaseLabels(), (QStringList{QString(), QString(), "0", "0", "jour"}));
}

void TestStatsSummary::databaseCreatedForNewFile()
{
    connectSign();
    setDatabaseLabels(Sentinel);
    MessageCapture log;
    // connectSign removed the file, so the check itself has to create it together with its tables.
    m_window->checkDatabase();
    QCOMPARE(databaseLabels(), (QStringList{Dash, Dash, Dash, "0", "jour"}));
    // The sqlite_ filter leaves out the tables SQLite keeps for itself.
    const QStringList tables = RawStatsFile(m_dbPath).column(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    QCOMPARE(tables, (QStringList{"campaign", "campaign_details", "measure"}));
}

void TestStatsSummary::databaseContents_data()
{
    QTest::addColumn<DayRows>("days");
    QTest::addColumn<QStringList>("expected"); // first day, latest time, days, "jour(s)"
    const QString latest = QStringLiteral("2026-12-14 17:45:10");
    // Days of status 0 and 2 are counted, the one of status 1 is not: 0, 1, 2, 0 gives 3.
    QTest::newRow("statuses 0, 1 and 2")
        << DayRows{{"2026-12-11 00:00:00", 0, "2026-12-11 23:58:00"}, {"2026-12-12 00:00:00", 1, QString()},
                   {"2026-12-13 00:00:00", 2, "2026-12-13 12:00:00"}, {"2026-12-14 00:00:00", 0, latest}}
        << QStringList{longDate(QDate(2026, 12, 11)), longDate(QDate(2026, 12, 14)), "3", "jours"};
    QTest::newRow("one downloaded day")
        << DayRows{{"2026-12-14 00:00:00", 0, latest}}
        << QStringList{longDate(QDate(2026, 12, 14)), longDate(QDate(2026, 12, 14)), "1", "jours"};
    // Statuses 1 and 3 add nothing to the number of days, yet both rows still set the dates: the
    // 13th is the first day, and the 14th, at status 3, gives the latest one.
    QTest::newRow("days still to be read")
        << DayRows{{"2026-12-13 00:00:00", 1, "2026-12-13 08:00:00"}, {"2026-12-14 00:00:00", 3, latest}}
        << QStringList{longDate(QDate(2026, 12, 13)), longDate(QDate(2026, 12, 14)), "0", "jour"};
    // No valid latest time: the file shows nothing.
    QTest::newRow("latest time at its default")
        << DayRows{{"2026-12-13 00:00:00", 0, QString()}, {"2026-12-14 00:00:00", 2, QString()}}
        << QStringList{Dash, Dash, "0", "jour"};
}

void TestStatsSummary::databaseContents()
{
    QFETCH(DayRows, days);
    QFETCH(QStringList, expected);
    connectSign();
    StatsDbGenerator generator(m_dbPath);
    generator.addCampaign({"2026-12-11 00:00:00", "2026-12-14 23:59:59", "2026-12-15 10:00:00", 1, {}, {}, 1});
    for (const DayRow &row : days)
        generator.addDetail({1, row.day, row.status, 1, row.day, row.maxTime, 1});
    generator.addBusyRoad(QDateTime(QDate(2026, 12, 11), QTime(0, 0)), 3, 600);
    QVERIFY2(generator.write(), qPrintable(generator.errorText()));
    const int rows = int(generator.measureCount()); // the vehicles, not the units row
    // Above 1000 the French text contains a group separator, so a number written without grouping
    // would fail the comparison.
    QVERIFY(rows > 1000); // grouped digits

    MessageCapture log;
    m_window->checkDatabase();
    // Only the generator knows the vehicle count, so it cannot stand in the data table. Without a
    // valid latest time the label shows a dash although the file does hold vehicles.
    const QString count = expected.at(0) == Dash ? Dash : QLocale(QStringLiteral("fr_FR")).toString(rows);
    QCOMPARE(databaseLabels(), (QStringList{expected.at(0), expected.at(1), count, expected.at(2), expected.at(3)}));
}

void TestStatsSummary::measureCount_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("vehicles");
    QTest::newRow("km/h marker") << int(StatsDbGenerator::Kmh) << 7;
    QTest::newRow("mph marker") << int(StatsDbGenerator::Mph) << 7;
    QTest::newRow("older recorder's marker") << int(StatsDbGenerator::KmhLegacy) << 7;
    // With a marker the table holds eight rows, without one seven, and the label must read 7 in
    // both cases, so simply taking one off the row count will not do.
    QTest::newRow("no marker") << int(StatsDbGenerator::NoMarker) << 7;
    QTest::newRow("only the marker") << int(StatsDbGenerator::Kmh) << 0;
}

// "Mesures totales" counts the vehicles: the units marker row is none of them.
void TestStatsSummary::measureCount()
{
    QFETCH(int, units);
    QFETCH(int, vehicles);
    connectSign();
    StatsDbGenerator generator(m_dbPath);
    generator.setUnitsMarker(units);
    generator.addCampaign({"2026-12-14 00:00:00", "2026-12-14 23:59:59", "2026-12-15 10:00:00", 1, {}, {}, 1});
    generator.addDetail({1, "2026-12-14 00:00:00", 0, 1, "2026-12-14 00:00:00", "2026-12-14 17:45:10", 1});
    // One vehicle a minute from 08:00, so at most 60 before the time becomes invalid.
    for (int i = 0; i < vehicles; ++i)
        generator.addMeasure(QDateTime(QDate(2026, 12, 14), QTime(8, i)), 40 + i, i % 2);
    QVERIFY2(generator.write(), qPrintable(generator.errorText()));
    setDatabaseLabels(Sentinel);
    MessageCapture log;
    m_window->checkDatabase();
    QCOMPARE(m_window->gb58_label_26->text(), QString::number(vehicles));
}

// A download holds the database on the manager's connection: the check leaves it alone.
void TestStatsSummary::databaseHeldByDownload()
{
    connectSign();
    DatabaseManager download;
    QVERIFY(download.open(m_dbPath));
    QVERIFY(download.checkDatabase());
    setDatabaseLabels(Sentinel);
    MessageCapture log;
    m_window->checkDatabase();
    // All five labels still hold the sentinel: not even a dash or a zero was written.
    QCOMPARE(databaseLabels(), QVector<QString>(5, Sentinel).toList());
    QVERIFY(download.database()->isOpen());
    // Asked through the download's own manager, to show that its connection still works after the
    // check; the table is new and empty, so the count is 0.
    QCOMPARE(download.countTable(QStringLiteral("measure")), 0);
    download.close();
}

// A database that cannot be opened shows nothing known (not the counts of the last one), says
// so, and leaves the next check free to open it.
void TestStatsSummary::databaseThatCannotBeOpened()
{
    connectSign();
    setDatabaseLabels(Sentinel);
    // The statistics folder is a file for a while: no database can be opened in it.
    const QString folder = QDir::cleanPath(QORV_STATSDIR());
    const QString away = folder + QStringLiteral(".away");
    QVERIFY(QDir().rename(folder, away));
    {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // Clears the bar, so that the message compared below can only come from this check.
    m_window->statusBar()->clearMessage();
    {
        MessageCapture log;
        m_window->checkDatabase();
        QVERIFY(log.contains(QStringLiteral("Cannot open database")));
    }
    // The folder is put back ahead of the label checks, since a failing comparison returns at once
    // and would leave the later tests without it.
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().rename(away, folder));
    // An empty database shows 0 and jour; one that could not be opened shows a dash for the days
    // and no word, because nothing is known about it.
    QCOMPARE(databaseLabels(), (QStringList{Dash, Dash, Dash, Dash, QString()}));
    QCOMPARE(m_window->statusBar()->currentMessage(),
             QStringLiteral("La base de statistiques de ce matériel n'a pas pu être ouverte : %1").arg(m_dbPath));

    StatsDbGenerator generator(m_dbPath);
    generator.addCampaign({"2026-12-14 00:00:00", "2026-12-14 23:59:59", "2026-12-15 10:00:00", 1, {}, {}, 1});
    generator.addDetail({1, "2026-12-14 00:00:00", 0, 1, "2026-12-14 00:00:00", "2026-12-14 17:45:10", 1});
    generator.addBusyRoad(QDateTime(QDate(2026, 12, 14), QTime(0, 0)), 1, 10);
    QVERIFY2(generator.write(), qPrintable(generator.errorText()));
    MessageCapture log;
    // The failed opening must not leave the database looking as if it were in use, or this check
    // would keep the old labels as in databaseHeldByDownload.
    m_window->checkDatabase();
    QVERIFY(!log.contains(QStringLiteral("labels kept")));
    QCOMPARE(databaseLabels().mid(3), (QStringList{"1", "jours"}));
    QCOMPARE(databaseLabels().at(0), longDate(QDate(2026, 12, 14)));
}

void TestStatsSummary::dateTimeText_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("withTime");
    // The pattern's own layout is not used: each row expects the date in the French long form. The
    // format only decides whether the time follows, and lower-case hh:mm is what asks for it.
    QTest::newRow("day format") << QStringLiteral("dddd, dd.MM.yy") << false;
    QTest::newRow("with hh:mm") << QStringLiteral("dd/MM/yyyy hh:mm") << true;
    QTest::newRow("HH:MM is not hh:mm") << QStringLiteral("dd/MM/yyyy HH:MM") << false;
}

void TestStatsSummary::dateTimeText()
{
    QFETCH(QString, format);
    QFETCH(bool, withTime);
    const QLocale french(QStringLiteral("fr_FR"));
    const QDateTime value(QDate(2026, 3, 9), QTime(7, 5, 42));
    QString expected = french.toString(value.date(), QLocale::LongFormat);
    // The short format drops the seconds, so 07:05:42 appears as 07:05.
    if (withTime)
        expected += QLatin1Char(' ') + french.toString(value.time(), QLocale::ShortFormat);
    QCOMPARE(m_window->dateTimeText(value, format), expected);
}

void TestStatsSummary::summary_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("count");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QStringList>("labels"); // first day, last day, mode
    const QDate first(2026, 12, 1);
    const QDate last(2026, 12, 15);
    const QStringList none{QString(), QString(), QString()};
    QTest::newRow("no port, no record") << false << 0 << first << 1 << none;
    // Without a port the summary still shows the days and the mode held in the model; it is a
    // count of 0 that blanks them.
    QTest::newRow("no port, records") << false << 120 << first << 1
                                      << QStringList{longDate(first), longDate(last), "Double sens"};
    QTest::newRow("open, no record") << true << 0 << first << 1 << none;
    QTest::newRow("open, two-way") << true << 120 << first << 1
                                   << QStringList{longDate(first), longDate(last), "Double sens"};
    // Of the modes tried, only 1 reads Double sens; 0 and 2 both give Simple sens.
    QTest::newRow("open, mode 0") << true << 120 << first << 0
                                  << QStringList{longDate(first), longDate(last), "Simple sens"};
    QTest::newRow("open, mode 2") << true << 120 << first << 2
                                  << QStringList{longDate(first), longDate(last), "Simple sens"};
    // 1 January 1970 is taken as a date never set, so the first day is blank while the last day
    // and the mode still show.
    QTest::newRow("first day unset") << true << 120 << QDate(1970, 1, 1) << 1
                                     << QStringList{QString(), longDate(last), "Double sens"};
}

void TestStatsSummary::summary()
{
    QFETCH(bool, open);
    QFETCH(int, count);
    QFETCH(QDate, first);
    QFETCH(int, direction);
    QFETCH(QStringList, labels);
    if (open)
        connectSign();
    // Set for every row, with or without a port, because the shared window's model still has the
    // values of the row before.
    frame().setFirmwareRevision(QStringLiteral("450"));
    frame().statsInfRecord()->setCount(count);
    frame().statsInfRecord()->setStartDate(first);
    frame().statsInfRecord()->setEndDate(QDate(2026, 12, 15));
    frame().setStatisticsDirectionMode(short(direction));
    setDatabaseLabels(Sentinel);
    m_window->gb58_label_23->clear();

    MessageCapture log;
    m_window->summaryRefresh();
    // isHidden tells whether the widget itself was hidden; isVisible would also be false for any
    // widget of a window that is not shown. These six appear only with an open port, and frame_59
    // only without one.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_window->frame_52, m_window->frame_58,
                                                             m_window->gb45_toolButton_2, m_window->gb52_toolButton_2,
                                                             m_window->gb45_toolButton_3, m_window->gb52_toolButton_3})
        QVERIFY2(widget->isHidden() != open, qPrintable(widget->objectName()));
    QCOMPARE(m_window->frame_59->isHidden(), open);
    QCOMPARE((QStringList{m_window->gb58_label_20->text(), m_window->gb58_label_21->text(),
                          m_window->gb58_label_22->text()}),
             labels);
    QCOMPARE(m_window->gb58_label_23->isHidden(), count > 0);
    // The notice shows only when the sign holds no records, so its text is compared only then.
    if (count <= 0)
        QCOMPARE(m_window->gb58_label_23->text(), QStringLiteral("Votre radar ne contient pas de statistiques"));
    QCOMPARE(m_window->gb58_toolButton_2->isEnabled(), count > 0);
    // The database labels follow.
    QCOMPARE(databaseLabels(), open ? (QStringList{Dash, Dash, Dash, "0", "jour"})
                                    : (QStringList{QString(), QString(), "0", "0", "jour"}));
}

// Closing the port and the functionality check both refresh the summary.
void TestStatsSummary::summaryFollowsPortAndCheck()
{
    connectSign();
    frame().statsInfRecord()->setCount(10);
    frame().statsInfRecord()->setStartDate(QDate(2026, 12, 1));
    frame().statsInfRecord()->setEndDate(QDate(2026, 12, 15));
    MessageCapture log;
    // The sentinel proves that checkFunctionalities itself rewrites the label, and not some
    // refresh made while the sign was being opened.
    m_window->gb58_label_20->setText(Sentinel);
    m_window->checkFunctionalities();
    QCOMPARE(m_window->gb58_label_20->text(), longDate(QDate(2026, 12, 1)));
    QVERIFY(m_window->frame_59->isHidden());

    m_window->closePort();
    QVERIFY(!m_window->frame_59->isHidden());
    QVERIFY(m_window->frame_58->isHidden());
}

// Right after a switch to English the whole page reads in English: the sign's days and the
// database's in English dates, the mode, the count with English digit grouping, "days";
// nothing waits for the next refresh.
void TestStatsSummary::pageFollowsLanguage()
{
    connectSign();
    frame().statsInfRecord()->setCount(120);
    frame().statsInfRecord()->setStartDate(QDate(2026, 12, 1));
    frame().statsInfRecord()->setEndDate(QDate(2026, 12, 15));
    frame().setStatisticsDirectionMode(1);
    StatsDbGenerator generator(m_dbPath);
    generator.addCampaign({"2026-12-11 00:00:00", "2026-12-14 23:59:59", "2026-12-15 10:00:00", 1, {}, {}, 1});
    generator.addDetail({1, "2026-12-11 00:00:00", 0, 1, "2026-12-11 00:00:00", "2026-12-11 23:58:00", 1});
    generator.addDetail({1, "2026-12-14 00:00:00", 0, 1, "2026-12-14 00:00:00", "2026-12-14 17:45:10", 1});
    generator.addBusyRoad(QDateTime(QDate(2026, 12, 11), QTime(0, 0)), 4, 600);
    QVERIFY2(generator.write(), qPrintable(generator.errorText()));
    // Leaves out gb58_label_23, the notice for a sign without records. The order has to match the
    // list in expectedLabels.
    auto pageLabels = [this] {
        QStringList texts;
        for (QLabel *label : {m_window->gb58_label_20, m_window->gb58_label_21, m_window->gb58_label_22,
                              m_window->gb58_label_24, m_window->gb58_label_25, m_window->gb58_label_26,
                              m_window->gb58_label_27, m_window->gb58_label_28})
            texts << label->text();
        return texts;
    };
    // What changes with the language comes from the locale or the arguments; the fixed 2 is the
    // number of days, one for each of the two details of status 0.
    auto expectedLabels = [&](const QLocale &locale, const QString &mode, const QString &days) {
        return QStringList{locale.toString(QDate(2026, 12, 1), QLocale::LongFormat),
                           locale.toString(QDate(2026, 12, 15), QLocale::LongFormat),
                           mode,
                           locale.toString(QDate(2026, 12, 11), QLocale::LongFormat),
                           locale.toString(QDate(2026, 12, 14), QLocale::LongFormat),
                           locale.toString(int(generator.measureCount())),
                           "2",
                           days};
    };
    MessageCapture log;
    // The pages show the sign as a read leaves them: a language change collects them first.
    m_window->mapFrameToGui(&frame());
    const QStringList french = expectedLabels(QLocale(QStringLiteral("fr_FR")), "Double sens", "jours");
    QCOMPARE(pageLabels(), french);

    setInstalledLanguageDirectory(QStringLiteral(VYR_BUILT_LANGUAGE_DIR));
    m_window->languageFile(QStringLiteral("en"));
    // The language-change events the switch posts, and nothing after them.
    QCoreApplication::sendPostedEvents();
    // The English texts are only collected here. The comparisons wait until the window is back in
    // French, since a failing one returns at once and would leave it in English for the test that
    // follows.
    const QStringList english = pageLabels();
    const QLocale englishLocale(m_window->locale());
    m_window->languageFile(QStringLiteral("fr"));
    // The switch back posts events as well; they have to be delivered before the French labels are
    // compared again.
    QCoreApplication::sendPostedEvents();
    setInstalledLanguageDirectory(QString());
    QCOMPARE(englishLocale.language(), QLocale::English);
    QCOMPARE(english, expectedLabels(englishLocale, "Both ways", "days"));
    QVERIFY(english.at(5) != french.at(5)); // the digit grouping of each language
    QCOMPARE(pageLabels(), french);
}


// The statistics page after a full read of the simulated sign, with a database holding
// fifteen days; saved as 44-statspage.png into the folder VYR_SCREENSHOT_DIR names.
void TestStatsSummary::screenshot()
{
    m_sign.reset(new SimulatedSign(SimulatedSign::V4));
    QVERIFY(m_sign->isValid());
    // connectSign is not used here: getFrame reads the whole sign, which takes the full set of
    // rules, and the frame's identity is to come from that read.
    SimulatedSignRules::load(*m_sign, SimulatedSign::V4);
    {
        MessageCapture quiet;
        QVERIFY(openSign(*m_window, *m_sign));
        // Stands ready for a message box during the read, which would otherwise block the test.
        ModalAnswer answer(QMessageBox::Ok);
        m_window->getFrame(false);
    }
    // Asked for after the read, because the path depends on the identity the frame holds by then.
    const QString path = statisticsDatabasePath(frame().getDeviceFileName());
    StatsDbGenerator generator(path);
    generator.addCampaign({"2024-01-01 00:00:00", "2024-01-15 23:59:59", "2024-01-15 10:00:00", 1, {}, {}, 1});
    for (int day = 1; day <= 15; ++day) {
        const QString text = QDate(2024, 1, day).toString(QStringLiteral("yyyy-MM-dd"));
        generator.addDetail({1, text + " 00:00:00", 0, 1, text + " 23:59:00", text + " 23:58:00", 1});
    }
    generator.addBusyRoad(QDateTime(QDate(2024, 1, 1), QTime(0, 0)), 15, 800);
    QVERIFY2(generator.write(), qPrintable(generator.errorText()));

    MessageCapture quiet;
    m_window->summaryRefresh();
    // Makes sure the page shows the generated file, one counted day per loop step, before the
    // picture is taken.
    QCOMPARE(m_window->gb58_label_27->text(), QStringLiteral("15"));
    m_window->stackedWidget->setCurrentIndex(0);
    m_window->resize(1280, 860);
    m_window->show();
    // Lets the window handle its pending layout and paint events before grab takes the picture.
    QCoreApplication::processEvents();
    const QPixmap picture = m_window->grab();
    QVERIFY(!picture.isNull());
    const QString folder = qEnvironmentVariable("VYR_SCREENSHOT_DIR");
    // Without the variable the picture is still made and checked but not saved, so an ordinary run
    // leaves no file behind.
    if (!folder.isEmpty())
        QVERIFY(picture.save(QDir(folder).filePath(QStringLiteral("44-statspage.png"))));
    m_window->hide();
}

VYR_WINDOW_TEST_MAIN(TestStatsSummary)
#include "tst_statssummary.moc"
