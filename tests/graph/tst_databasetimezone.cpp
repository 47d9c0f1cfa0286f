// The time zone of a statistics database: written in one zone and opened on a computer set
// to another, its measure table shows the times its campaign texts use.
#include "campaignsynopsis.h"
#include "databasemanager.h"
#include "databasetimezone.h"
#include "graphpaths.h"
#include "lstcampaign.h"
#include "mainwindow.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "statsdbgenerator.h"
#include "testmain.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTableWidget>
#include <QTimeZone>
#include <QTimer>

#include <ctime>
#include <memory>

using namespace vyrgraph;

namespace {

const QDate kWinterDay(2024, 3, 4); // standard time in the zones written
const QDate kSummerDay(2024, 7, 4); // daylight saving time

QString text(const QDate &day, const QTime &time)
{
    return QDateTime(day, time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// A day of one direction recorded in `zone`: a vehicle 5 and 35 minutes past every hour,
// the last one at 23:59, and the day's campaign and day row as vyrcom writes them (the
// day's last-measure text in that zone).
void addDay(StatsDbGenerator &db, const QTimeZone &zone, const QDate &day, const QString &maxTime)
{
    for (int hour = 0; hour < 24; ++hour)
        for (int minute : {5, 35})
            db.addMeasure(QDateTime(day, QTime(hour, minute), zone).toSecsSinceEpoch(), 40 + hour, 0);
    db.addMeasure(QDateTime(day, QTime(23, 59), zone).toSecsSinceEpoch(), 70, 0);
    StatsDbGenerator::Campaign campaign;
    campaign.begin = text(day, QTime(0, 0));
    campaign.end = text(day, QTime(23, 59));
    campaign.created = text(day, QTime(0, 0));
    campaign.storeMode = 1;
    campaign.title = day.toString(QStringLiteral("MMMM"));
    const int id = db.addCampaign(campaign);
    db.addDetail({id, text(day, QTime(0, 0)), 0, 1, campaign.end, maxTime});
}

QString writeDatabase(const QString &name, const QByteArray &zoneId, bool summer = true, bool matchingRows = true)
{
    const QString path = QORV_DB_PATH() + name + QStringLiteral(".db");
    const QTimeZone zone(zoneId);
    StatsDbGenerator db(path);
    for (const QDate &day : summer ? QList<QDate>{kWinterDay, kSummerDay} : QList<QDate>{kWinterDay})
        addDay(db, zone, day, text(day, matchingRows ? QTime(23, 59) : QTime(23, 58)));
    if (!db.write())
        fprintf(stderr, "generator: %s\n", qPrintable(db.errorText()));
    return path;
}

// Written in Paris: a winter and a summer day with their vehicles, and between them days
// the sign held nothing for, whose rows say midnight as vyrcom writes them.
QString writeWithEmptyDays(const QString &name)
{
    const QString path = QORV_DB_PATH() + name + QStringLiteral(".db");
    const QTimeZone zone(QByteArray("Europe/Paris"));
    StatsDbGenerator db(path);
    addDay(db, zone, kWinterDay, text(kWinterDay, QTime(23, 59)));
    StatsDbGenerator::Campaign campaign;
    campaign.begin = text(kWinterDay.addDays(1), QTime(0, 0));
    campaign.end = text(kWinterDay.addDays(6), QTime(0, 0));
    campaign.created = campaign.begin;
    campaign.storeMode = 1;
    const int id = db.addCampaign(campaign);
    for (int day = 1; day <= 6; ++day) {
        const QString midnight = text(kWinterDay.addDays(day), QTime(0, 0));
        db.addDetail({id, midnight, 0, 0, midnight, midnight});
    }
    addDay(db, zone, kSummerDay, text(kSummerDay, QTime(23, 59)));
    if (!db.write())
        fprintf(stderr, "generator: %s\n", qPrintable(db.errorText()));
    return path;
}

// Written in Paris with day rows that no longer fall on a measure, but for one whose text
// meets a measure in a zone 45 minutes off the hour (Kathmandu's).
QString writeOneChanceText(const QString &name)
{
    const QString path = QORV_DB_PATH() + name + QStringLiteral(".db");
    const QTimeZone zone(QByteArray("Europe/Paris"));
    StatsDbGenerator db(path);
    for (int day = 0; day < 3; ++day)
        addDay(db, zone, kWinterDay.addDays(day), text(kWinterDay.addDays(day), QTime(23, 58)));
    const QDate last = kWinterDay.addDays(3);
    addDay(db, zone, last, text(last, QTime(20, 50)));
    if (!db.write())
        fprintf(stderr, "generator: %s\n", qPrintable(db.errorText()));
    return path;
}

int offsetOn(const QByteArray &zoneId, const QDate &day)
{
    return QDateTime(day, QTime(12, 0), QTimeZone(zoneId)).offsetFromUtc();
}

// Answers the dialogs of an opening: the file dialog with the path, the campaign list by
// ticking every campaign; message boxes with OK. Progress dialogs are waited past.
class OpeningAnswers : public QObject
{
public:
    explicit OpeningAnswers(const QString &path) : m_path(path) { arm(); }
    QStringList boxes;

private:
    void arm() { m_answer.reset(new ModalAnswer([this](QWidget *modal) { take(modal); }, 60000)); }
    void take(QWidget *modal)
    {
        QTimer::singleShot(10, this, [this] { arm(); });
        if (modal == m_last || qobject_cast<QProgressDialog *>(modal))
            return;
        m_last = modal;
        if (QPointer<QFileDialog> dialog = qobject_cast<QFileDialog *>(modal)) {
            // The dialog reads its folder in the background: typed again until it takes it.
            auto *timer = new QTimer(dialog);
            connect(timer, &QTimer::timeout, dialog, [dialog, path = m_path] {
                if (!dialog || !dialog->isVisible())
                    return;
                if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(path);
                QMetaObject::invokeMethod(dialog, "accept");
            });
            timer->start(100);
        } else if (auto *list = qobject_cast<LstCampaign *>(modal)) {
            for (CampaignSynopsis *row : list->rows())
                row->setChecked(true);
            list->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes << box->text();
            box->accept();
        } else {
            modal->close();
        }
    }

    QString m_path;
    QPointer<QWidget> m_last;
    std::unique_ptr<ModalAnswer> m_answer;
};

} // namespace

class TestDatabaseTimeZone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void zoneOfTheTexts_data();
    void zoneOfTheTexts();
    void measureTableInTheCampaignsZone();

private:
    // The measure table after opening the database in the window: the newest and the oldest
    // row's date, and the row count.
    QStringList openedTable(const QString &path);
};

void TestDatabaseTimeZone::initTestCase()
{
    QVERIFY(setGraphRoots());
    MessageCapture quiet;
    createDirectories();
    // This computer keeps UTC; the databases come from computers elsewhere.
    qputenv("TZ", "UTC");
    tzset();
    QVERIFY(QTimeZone(QByteArray("Europe/Paris")).isValid());
}

void TestDatabaseTimeZone::cleanup()
{
    DatabaseTimeZone::apply(QByteArray());
}

void TestDatabaseTimeZone::zoneOfTheTexts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("own"); // the computer's zone fits
    QTest::addColumn<int>("winterOffset");
    QTest::addColumn<int>("summerOffset");

    QTest::newRow("written in Paris") << writeDatabase("paris", "Europe/Paris") << false << 3600 << 7200;
    QTest::newRow("written in New York") << writeDatabase("newyork", "America/New_York") << false << -18000
                                         << -14400;
    QTest::newRow("written in this computer's zone") << writeDatabase("utc", "UTC") << true << 0 << 0;
    // Day rows whose texts fall on no measure in any zone tell nothing: the computer's zone.
    QTest::newRow("texts on no measure") << writeDatabase("nomatch", "Europe/Paris", true, false) << true << 0 << 0;
    QTest::newRow("days found empty between") << writeWithEmptyDays("emptydays") << false << 3600 << 7200;
    // One text of many meeting a measure in some zone is chance, no zone of the database.
    QTest::newRow("one text on a measure by chance") << writeOneChanceText("chance") << true << 0 << 0;
    QString empty = QORV_DB_PATH() + QStringLiteral("nodays.db");
    StatsDbGenerator db(empty);
    db.addMeasure(QDateTime(kWinterDay, QTime(8, 0), QTimeZone("Europe/Paris")).toSecsSinceEpoch(), 50);
    QVERIFY(db.write());
    QTest::newRow("no day row") << empty << true << 0 << 0;
}

void TestDatabaseTimeZone::zoneOfTheTexts()
{
    QFETCH(QString, path);
    QFETCH(bool, own);
    MessageCapture quiet;
    DatabaseManager db;
    QVERIFY(db.open(path));
    const QByteArray zone = DatabaseTimeZone::find(db);
    db.close();
    QCOMPARE(zone.isEmpty(), own);
    if (!own) {
        QTEST(offsetOn(zone, kWinterDay), "winterOffset");
        QTEST(offsetOn(zone, kSummerDay), "summerOffset");
    }

    // Applied, it is the program's local time zone (the framework's and SQLite's alike).
    DatabaseTimeZone::apply(zone);
    QCOMPARE(DatabaseTimeZone::current(), zone);
    const QDateTime winterNoon(kWinterDay, QTime(12, 0), Qt::LocalTime);
    QTEST(winterNoon.offsetFromUtc(), "winterOffset");
    QVERIFY(db.open(path));
    QSqlQuery local = db.getRecord(QStringLiteral("SELECT datetime(?, 'unixepoch', 'localtime');"),
                                   {winterNoon.toSecsSinceEpoch()});
    QCOMPARE(local.value(0).toString(), text(kWinterDay, QTime(12, 0)));
    db.close();
    DatabaseTimeZone::apply(QByteArray());
    QCOMPARE(QDateTime(kWinterDay, QTime(12, 0), Qt::LocalTime).offsetFromUtc(), 0);
}

QStringList TestDatabaseTimeZone::openedTable(const QString &path)
{
    MessageCapture quiet;
    MainWindow window;
    window.show();
    OpeningAnswers answers(path);
    QMetaObject::invokeMethod(&window, "dataLoad");
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("page_4_view"));
    if (!table || table->rowCount() == 0)
        return {QStringLiteral("no row")};
    return {table->item(0, 0)->text(), table->item(table->rowCount() - 1, 0)->text(),
            QString::number(table->rowCount())};
}

void TestDatabaseTimeZone::measureTableInTheCampaignsZone()
{
    // The campaign says 00:00 to 23:59 on the 4th of March; so does the table, newest first,
    // one row a half hour, though this computer counts in UTC.
    const QString paris = writeDatabase("window-paris", "Europe/Paris", false);
    QCOMPARE(openedTable(paris), (QStringList{"04/03/2024 23:30", "04/03/2024 00:00", "48"}));
    QVERIFY(!DatabaseTimeZone::current().isEmpty());
    // A database of this computer's zone next: its own times again.
    const QString utc = writeDatabase("window-utc", "UTC", false);
    QCOMPARE(openedTable(utc), (QStringList{"04/03/2024 23:30", "04/03/2024 00:00", "48"}));
    QVERIFY(DatabaseTimeZone::current().isEmpty());
}

VYR_TEST_MAIN(TestDatabaseTimeZone)
#include "tst_databasetimezone.moc"
