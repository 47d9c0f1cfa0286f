// The window's import of a day file into a database that noted the program's erase of the
// sign: the file is compared with what the sign held when it was captured, which its name
// tells (a recent sign's condensed day), or, for a complete day, with the period whose rows
// hold most of it (both firmware generations).
#include "mainwindow.h"

#include "apppaths.h"
#include "clock.h"
#include "databasemanager.h"
#include "filedialogchoice.h"
#include "importdayfiles.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "app/core/sqlitecheck.h"
#include "statistics/model/statsdaolayer.h"
#include "statssummaryrecs.h"
#include "statsdownloadtest.h"
#include "statstestdb.h"
#include "windowtestmain.h"

#include <QTemporaryDir>

#include <memory>

namespace {

const QDate Today(2026, 12, 15);
const QDateTime Now(Today, QTime(20, 0));
// The slot that was running when the program erased the sign.
const QTime Slot(18, 30);
const QDateTime ErasedAt(Today, QTime(18, 40));
const QString Unid = QStringLiteral("0123456789AB");

// The sign's database, named as the import names it from the file's sign.
QString database()
{
    static const QString path = [] {
        QorvFrame frame;
        frame.setUnid(Unid);
        frame.setDeviceName(QStringLiteral("SIGN"));
        return statisticsDatabasePath(frame.getDeviceFileName());
    }();
    return path;
}

quint32 slotTime()
{
    return quint32(QDateTime(Today, Slot).toSecsSinceEpoch());
}

// Vehicles a minute apart from `start`, all going in.
QList<SimulatedSign::Vehicle> vehiclesFrom(qint64 start, int count)
{
    QList<SimulatedSign::Vehicle> vehicles;
    for (int i = 0; i < count; ++i)
        vehicles.append({start + 60 * i, 40 + i, 0});
    return vehicles;
}

QList<SimulatedSign::Vehicle> slotVehicles(int count)
{
    return vehiclesFrom(slotTime(), count);
}

int storedAt(qint64 time)
{
    return RawStatsFile(database()).column(QStringLiteral("SELECT COUNT(*) FROM measure WHERE meas_date = %1").arg(time))
        .value(0)
        .toInt();
}

int storedInSlot()
{
    return storedAt(slotTime());
}

// A day the sign recorded with its clock set back: its complete file's name is long before
// the program's erase of the sign.
const QDate OldDay(2021, 12, 30);
const QDateTime OldSlot(OldDay, QTime(10, 0));

} // namespace

class TestStatsImportErase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void fileComparedAtItsCapture_data();
    void fileComparedAtItsCapture();
    void completeDayComparedWithItsRows_data();
    void completeDayComparedWithItsRows();
    void olderCompleteDayComparedWithItsRows_data();
    void olderCompleteDayComparedWithItsRows();

private:
    void import(const QString &path);
    // An older sign's download of `file`'s day: `running` while the day was the sign's own.
    void downloadOlderDay(const QString &file, bool running);

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_work;
};

void TestStatsImportErase::initTestCase()
{
    VyrClock::setFixedNow(Now);
    VyrClock::setDelayScale(0.1);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

// The sign's database as a download left it: two vehicles of the slot read, the program's
// erase of the sign, three more vehicles of the slot read after it.
void TestStatsImportErase::init()
{
    VyrClock::setFixedNow(Now);
    m_work.reset(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/work-XXXXXX")));
    QVERIFY(m_work->isValid());
    QFile::remove(database());
    SqliteCheck::CheckedFiles::clear();
    MessageCapture quiet;
    StatsDaoLayer layer(database(), QStringLiteral("QSQLITE"), QString(), QString());
    QVERIFY(layer.isValid());
    MeasureDao &measures = layer.measureDao;
    for (int count : {2, 3}) {
        MeasureBuffer in;
        for (int i = 0; i < count; ++i)
            in.append(slotTime(), 45, 1);
        measures.setRecords(in, 0);
        measures.setRecords(MeasureBuffer(), 1);
        QCOMPARE(measures.mergeDay(Today, MeasureDao::Match::SlotCounts, MeasureDao::Scope::SinceErase), count);
        if (count == 2) {
            VyrClock::setFixedNow(ErasedAt);
            QVERIFY(measures.markSignErased());
            VyrClock::setFixedNow(Now);
        }
    }
}

void TestStatsImportErase::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

void TestStatsImportErase::import(const QString &path)
{
    ModalAnswer choice([path](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            chooseInFileDialog(dialog, path);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    BoxScript boxes;
    m_window->importStats();
    QVERIFY(choice.answered());
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY2(boxes.boxes().first().startsWith(QStringLiteral("Importation terminée")), qPrintable(boxes.boxes().first()));
}

void TestStatsImportErase::fileComparedAtItsCapture_data()
{
    QTest::addColumn<QTime>("capture");
    QTest::addColumn<int>("inFile");
    QTest::addColumn<int>("stored");
    // The slot held 2 + 2 before the erase and 3 after it.
    QTest::newRow("captured before the erase") << QTime(18, 39) << 4 << 7;
    // After the erase the sign held 3, then a fourth vehicle.
    QTest::newRow("captured after the erase") << QTime(18, 45) << 4 << 6;
    QTest::newRow("captured after, nothing new") << QTime(18, 45) << 3 << 5;
}

void TestStatsImportErase::fileComparedAtItsCapture()
{
    QFETCH(QTime, capture);
    QFETCH(int, inFile);
    QFETCH(int, stored);
    const QString file = writeDayFile(m_work->path(), Unid, QStringLiteral("SIGN"), Today, slotVehicles(inFile), capture,
                                      true, nullptr, true);
    QVERIFY(!file.isEmpty());
    QCOMPARE(storedInSlot(), 5);
    MessageCapture log;
    import(file);
    QCOMPARE(storedInSlot(), stored);
    // Imported again, the file adds nothing.
    import(file);
    QCOMPARE(storedInSlot(), stored);
}

void TestStatsImportErase::completeDayComparedWithItsRows_data()
{
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<bool>("beforeErase");
    QTest::addColumn<int>("inFile");
    QTest::addColumn<int>("stored");
    // A download stored 3 vehicles of the slot in the period the sign recorded them in; the
    // file holds what the sign held then, or one more.
    QTest::newRow("read after the erase") << true << false << 3 << 3;
    QTest::newRow("read after the erase, one more") << true << false << 4 << 4;
    QTest::newRow("read before the erase") << true << true << 3 << 3;
    QTest::newRow("read before the erase, one more") << true << true << 4 << 4;
    QTest::newRow("never downloaded") << false << false << 3 << 3;
}

void TestStatsImportErase::completeDayComparedWithItsRows()
{
    QFETCH(bool, downloaded);
    QFETCH(bool, beforeErase);
    QFETCH(int, inFile);
    QFETCH(int, stored);
    if (downloaded) {
        MessageCapture quiet;
        StatsDaoLayer layer(database(), QStringLiteral("QSQLITE"), QString(), QString());
        QVERIFY(layer.isValid());
        MeasureBuffer in;
        for (int i = 0; i < 3; ++i)
            in.append(quint32(OldSlot.toSecsSinceEpoch()), 45, 1);
        layer.measureDao.setRecords(in, 0);
        layer.measureDao.setRecords(MeasureBuffer(), 1);
        const int added = beforeErase ? layer.measureDao.mergeDay(OldDay, MeasureDao::Match::SlotCounts,
                                                                  MeasureDao::Scope::AtCapture, ErasedAt.addSecs(-60))
                                      : layer.measureDao.mergeDay(OldDay, MeasureDao::Match::SlotCounts,
                                                                  MeasureDao::Scope::SinceErase);
        QCOMPARE(added, 3);
    }
    const QString file = writeDayFile(m_work->path(), Unid, QStringLiteral("SIGN"), OldDay, vehiclesFrom(OldSlot.toSecsSinceEpoch(), inFile),
                                      QTime(23, 59, 59), true, nullptr, true);
    QVERIFY(file.endsWith(QStringLiteral("20211230235959.bin")));
    MessageCapture log;
    import(file);
    QCOMPARE(storedAt(OldSlot.toSecsSinceEpoch()), stored);
    import(file);
    QCOMPARE(storedAt(OldSlot.toSecsSinceEpoch()), stored);
    QCOMPARE(storedInSlot(), 5);
}

void TestStatsImportErase::downloadOlderDay(const QString &file, bool running)
{
    QorvFrame frame;
    QVERIFY(frame.loadStatisticsFile(QorvFrame::STATS_GPS, file, QString()));
    // As the import loads a file: the sign's summary gives the file's day.
    StatsInfRec *summary = frame.statsInfRecord();
    summary->setRequestedDay(summary->getStartDate());
    summary->setStartDate(OldDay);
    summary->setEndDate(OldDay);
    QVERIFY(frame.processAnswer(QorvFrame::STATS_GPS));
    QCOMPARE(frame.getStatisticsReadDate(), OldDay);
    DatabaseManager manager;
    QVERIFY(manager.open(database()));
    QVERIFY(m_window->recordStatsV4(&manager, &frame, !running));
    manager.close();
}

void TestStatsImportErase::olderCompleteDayComparedWithItsRows_data()
{
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<bool>("beforeErase");
    QTest::addColumn<bool>("running"); // downloaded while the reset clock ran on the day
    QTest::addColumn<int>("inFile");
    QTest::addColumn<int>("stored");
    // A download stored the day's 3 vehicles in the period the sign recorded them in; the
    // file holds what the sign held then, or one more.
    QTest::newRow("read after the erase") << true << false << false << 3 << 3;
    QTest::newRow("read after the erase, one more") << true << false << false << 4 << 4;
    QTest::newRow("read after the erase on the day itself") << true << false << true << 3 << 3;
    QTest::newRow("read before the erase") << true << true << false << 3 << 3;
    QTest::newRow("read before the erase, one more") << true << true << false << 4 << 4;
    QTest::newRow("never downloaded") << false << false << false << 3 << 3;
}

// An older sign whose clock was reset recorded a day of 2021: its complete file is named by
// that day's end, long before the program's erase of the sign.
void TestStatsImportErase::olderCompleteDayComparedWithItsRows()
{
    QFETCH(bool, downloaded);
    QFETCH(bool, beforeErase);
    QFETCH(bool, running);
    QFETCH(int, inFile);
    QFETCH(int, stored);
    QFile::remove(database());
    const qint64 start = OldSlot.toSecsSinceEpoch();
    const QString read = writeDayFile(m_work->path() + QStringLiteral("/read"), Unid, QStringLiteral("SIGN"), OldDay,
                                      vehiclesFrom(start, 3), QTime(23, 59, 59), false);
    const QString file = writeDayFile(m_work->path() + QStringLiteral("/import"), Unid, QStringLiteral("SIGN"), OldDay,
                                      vehiclesFrom(start, inFile), QTime(23, 59, 59), false);
    QVERIFY(!read.isEmpty() && file.endsWith(QStringLiteral("20211230235959.bin")));
    {
        MessageCapture quiet;
        if (downloaded && beforeErase)
            downloadOlderDay(read, running);
        {
            StatsDaoLayer layer(database(), QStringLiteral("QSQLITE"), QString(), QString());
            QVERIFY(layer.isValid());
            VyrClock::setFixedNow(ErasedAt);
            QVERIFY(layer.measureDao.markSignErased());
            VyrClock::setFixedNow(Now);
        }
        if (downloaded && !beforeErase)
            downloadOlderDay(read, running);
    }
    QCOMPARE(storedAt(start), downloaded ? 1 : 0);
    MessageCapture log;
    import(file);
    const QString vehicles = QStringLiteral("SELECT COUNT(*) FROM measure WHERE meas_date BETWEEN %1 AND %2")
                                 .arg(start)
                                 .arg(start + 3600);
    QCOMPARE(RawStatsFile(database()).column(vehicles).value(0).toInt(), stored);
    import(file);
    QCOMPARE(RawStatsFile(database()).column(vehicles).value(0).toInt(), stored);
}

VYR_WINDOW_TEST_MAIN(TestStatsImportErase)
#include "tst_statsimporterase.moc"
