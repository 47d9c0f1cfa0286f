/*
 * Drives a controller built on one in-memory sign and compares its day lists, upload window,
 * ratios and folders with fixed expected values. One set-up writes 69 accepted day files to the
 * statistics tree; each test row then gets a new frame, controller and temporary working folder,
 * so lists filled in one row never reach the next. Tests that need the days on disk call
 * updateLocalList first, because a new controller starts with empty lists. Which branch was taken
 * is read from the captured log.
 */
#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "commands/signfilepath.h"
#include "dayfiles.h"
#include "messagecapture.h"
#include "platform/model/qorvcontroller.h"
#include "testmain.h"

#include <QTemporaryDir>

#include <memory>

// The platform controller's statistics bookkeeping: day names and lists, the pack window of
// an upload, the synchronisation ratios, the statistics folders and the parameter files.
class TestControllerStatistics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void dayFromFileName_data();
    void dayFromFileName();
    void dayLists();
    void createStatPack_data();
    void createStatPack();
    void packCountedUntilReplaced();
    void synchroProgress_data();
    void synchroProgress();
    void storedDays();
    void statsDirCreated();
    void getFileName_data();
    void getFileName();
    void unsafeNamesCreateNothing_data();
    void unsafeNamesCreateNothing();
    void updateFileList();

private:
    static QStringList dayNames(const QDate &first, const QDate &last);

    const QString unid = QStringLiteral("0123456789AB");
    // Declared before the controller, which receives a raw pointer to it: members are destroyed in
    // reverse order, so the controller goes first.
    std::unique_ptr<QorvFrame> frame;
    std::unique_ptr<qorvController> controller;
    std::unique_ptr<QTemporaryDir> workDir;
    QString previousDir;
};

// Gives one name per day with both ends included, each with the end-of-day time 235959. A last day
// before the first gives an empty list, which callers use for "no day".
QStringList TestControllerStatistics::dayNames(const QDate &first, const QDate &last)
{
    QStringList names;
    for (QDate day = first; day <= last; day = day.addDays(1))
        names << day.toString("yyyyMMdd") + "235959.bin";
    return names;
}

void TestControllerStatistics::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // The local days of the pack cases, written as the download writes them, and one day
    // file of another radar before them, which the antenna check refuses.
    VyrClock::setFixedNow(QDateTime(QDate(2021, 3, 11), QTime(9, 0)));
    // 31 + 28 + 10 = 69 days, the total that packCountedUntilReplaced and storedDays expect;
    // another range here changes their numbers.
    for (QDate day(2021, 1, 1); day <= QDate(2021, 3, 10); day = day.addDays(1))
        QVERIFY(!DayFiles::write(unid, day).isEmpty());
    DayFiles::Recording other;
    other.radarModel = "AMG";
    QVERIFY(!DayFiles::write(unid, QDate(2020, 12, 31), other).isEmpty());
}

void TestControllerStatistics::cleanupTestCase()
{
    VyrClock::setFixedNow(QDateTime());
}

void TestControllerStatistics::init()
{
    frame = std::make_unique<QorvFrame>();
    frame->setUnid(unid);
    controller = std::make_unique<qorvController>(nullptr, frame.get());
    controller->setStatsRoot(QORV_STATSDIR());
    // The parameter-file root is the working folder.
    workDir = std::make_unique<QTemporaryDir>();
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir->path()));
}

void TestControllerStatistics::cleanup()
{
    // Leaves the temporary folder before workDir.reset() deletes it; some systems refuse to remove
    // a process's current folder. The controller then goes before the frame it points to.
    QDir::setCurrent(previousDir);
    controller.reset();
    frame.reset();
    workDir.reset();
}

// An empty date stands for a refused name. The accepted names come down to 14 digits,
// yyyyMMddHHmmss, once .bin is taken out.
void TestControllerStatistics::dayFromFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    QTest::newRow("complete day") << "20210503235959.bin" << "03/05/2021";
    QTest::newRow("day recorded in part") << "20210503081500.bin" << "03/05/2021";
    QTest::newRow("without suffix") << "20210503120000" << "03/05/2021";
    QTest::newRow("every suffix removed") << "20210503.bin235959.bin" << "03/05/2021";
    // The suffix is matched with its case, so .BIN stays and spoils the date.
    QTest::newRow("suffix in capitals") << "20210503235959.BIN" << "";
    QTest::newRow("letters") << "abcdefghijklmn.bin" << "";
    QTest::newRow("month 13") << "20211303235959.bin" << "";
    QTest::newRow("copy counter") << "20210503235959(1).bin" << "";
    QTest::newRow("empty") << "" << "";
}

void TestControllerStatistics::dayFromFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, date);
    QCOMPARE(qorvController::dayFromFileName(name), date);
    QCOMPARE(qorvController::fileNameToDate(name), date);
}

void TestControllerStatistics::dayLists()
{
    using Setter = void (qorvController::*)(QString, QStringList);
    using Adder = void (qorvController::*)(QString, QString);
    using Getter = QStringList (qorvController::*)(QString) const;
    // The three lists have the same rules, so pointers to their setter, adder and getter let one
    // loop check them all.
    const struct
    {
        Setter set;
        Adder add;
        Getter get;
    } lists[] = {{&qorvController::setServerFiles, &qorvController::addServerFile, &qorvController::serverFiles},
                 {&qorvController::setLocalFiles, &qorvController::addLocalFile, &qorvController::localFiles},
                 {&qorvController::setUnsupportedFiles, &qorvController::addUnsupportedFile,
                  &qorvController::unsupportedFiles}};
    for (const auto &list : lists) {
        qorvController &c = *controller;
        QVERIFY((c.*list.get)("FEDCBA987654").isEmpty());
        (c.*list.set)(unid, {"20210305235959.bin", "20210301235959.bin"});
        (c.*list.add)(unid, "20210303235959.bin");
        (c.*list.add)(unid, "20210301235959.bin");
        // Set with 5 and 1 March, then given 3 March and 1 March again: the list comes back sorted
        // and the repeated day is held once.
        QCOMPARE((c.*list.get)(unid),
                 QStringList({"20210301235959.bin", "20210303235959.bin", "20210305235959.bin"}));
        (c.*list.set)(unid, {"20210310235959.bin"});
        QCOMPARE((c.*list.get)(unid), QStringList{"20210310235959.bin"});
        QVERIFY((c.*list.get)("FEDCBA987654").isEmpty());
    }
    controller->setServerFiles(unid, {"20210305235959.bin", "20210301235959.bin", "20210303235959.bin"});
    QCOMPARE(controller->serverDays(unid), 3);
    QCOMPARE(controller->serverStart(unid), QString("01/03/2021"));
    QCOMPARE(controller->serverEnd(unid), QString("05/03/2021"));
    // The local list still holds the single 10 March name that the loop set last; the server list
    // just set does not count here.
    QCOMPARE(controller->totalStatsLocal(unid), 1);

    MessageCapture log;
    QCOMPARE(controller->serverStart("FEDCBA987654"), QString());
    QCOMPARE(controller->serverEnd("FEDCBA987654"), QString());
    QCOMPARE(controller->serverDays("FEDCBA987654"), 0);
    QVERIFY(log.contains("debug\tszId \"FEDCBA987654\" serverStart : rgDays list empty"));
    // Compares whole lines, so the longer message with the sign in front cannot satisfy it: both
    // must have been logged.
    QVERIFY(log.lines().contains("debug\tserverStart : rgDays list empty"));
}

// Counted back from 10 March 2021, the last local day, a year, a semester or a trimester reaches
// past 1 January, the first one, so nothing is cut. A month gives 10 February and a week 3 March,
// each the first day kept.
void TestControllerStatistics::createStatPack_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<QDate>("windowStart"); // the first day left to the upload
    QTest::addColumn<QString>("logLine");
    const QDate first(2021, 1, 1);
    QTest::newRow("all days") << 0 << first << "PushStatistics : All days";
    QTest::newRow("unknown strategy") << 7 << first << "PushStatistics : All days";
    QTest::newRow("year") << 1 << first << "createStatPack : Year";
    QTest::newRow("semester") << 2 << first << "createStatPack : Semester";
    QTest::newRow("trimester") << 3 << first << "createStatPack : Trimester";
    QTest::newRow("month") << 4 << QDate(2021, 2, 10) << "createStatPack : Month";
    QTest::newRow("week") << 5 << QDate(2021, 3, 3) << "createStatPack : Week";
}

void TestControllerStatistics::createStatPack()
{
    QFETCH(int, strategy);
    QFETCH(QDate, windowStart);
    QFETCH(QString, logLine);
    // Fills the local and unsupported lists from disk; createStatPack packs nothing while the
    // local list is empty.
    controller->updateLocalList(unid);
    QCOMPARE(controller->localFiles(unid), dayNames(QDate(2021, 1, 1), QDate(2021, 3, 10)));
    QCOMPARE(controller->unsupportedFiles(unid), QStringList{"20201231235959.bin"});

    MessageCapture log;
    controller->createStatPack(unid, strategy);
    QVERIFY(log.contains(logLine));
    // The days before the window, and the unsupported file, are left out of the upload; the
    // last local day never is.
    QStringList skipped = dayNames(QDate(2021, 1, 1), windowStart.addDays(-1));
    // For the rows starting on 1 January dayNames returns nothing, so this is the only name left.
    // It goes in front because the list is sorted and 2020 comes first.
    skipped.prepend("20201231235959.bin");
    // The window shows up in the server list: a day left out is entered there as if the platform
    // had it already.
    QCOMPARE(controller->serverFiles(unid), skipped);
    QVERIFY(!controller->serverFiles(unid).contains("20210310235959.bin"));
}

void TestControllerStatistics::packCountedUntilReplaced()
{
    MessageCapture log;
    controller->createStatPack(unid, 4);
    QVERIFY(log.contains("Local list empty - nothing to optimize"));
    QCOMPARE(controller->serverDays(unid), 0);
    // A first name that is no date gives no window (its day would never reach the last one).
    controller->setLocalFiles(unid, {"-0000000000000.bin", "20210310235959.bin"});
    controller->createStatPack(unid, 4);
    QVERIFY(log.contains("are not dates - nothing packed"));
    QCOMPARE(controller->serverDays(unid), 0);

    controller->updateLocalList(unid);
    // A day the platform reported already stays once.
    controller->setServerFiles(unid, {"20210105235959.bin"});
    controller->createStatPack(unid, 4);
    // 31 days of January and 9 of February make 40, the refused 31 December makes 41; 5 January,
    // both reported and cut, adds nothing.
    QCOMPARE(controller->serverDays(unid), 41); // 1 January to 9 February, and the unsupported day
    QCOMPARE(controller->serverStart(unid), QString("31/12/2020"));
    QCOMPARE(controller->serverEnd(unid), QString("09/02/2021"));
    QCOMPARE(controller->synchroProgress(unid), 41.0f / 69.0f * 100.0f);
    // getCloudSync takes no identifier and answers for the current sign, so that sign is selected
    // first.
    QVERIFY(controller->setCurrentFrame(unid));
    QVERIFY(!controller->getCloudSync());

    // The next statistics-list reply replaces the list.
    controller->setServerFiles(unid, dayNames(QDate(2021, 1, 1), QDate(2021, 3, 10)));
    // 69 and not 70: the refused 31 December, entered by the pack, went with the replaced list,
    // and the start moves to 1 January.
    QCOMPARE(controller->serverDays(unid), 69);
    QCOMPARE(controller->serverStart(unid), QString("01/01/2021"));
    QVERIFY(controller->getCloudSync());
}

void TestControllerStatistics::synchroProgress_data()
{
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("server");
    QTest::addColumn<float>("progress");
    // With no local day there is nothing to divide by, and the ratio counts as complete whatever
    // the platform holds.
    QTest::newRow("no local day, nothing on the platform") << 0 << 0 << 100.0f;
    QTest::newRow("no local day, days on the platform") << 0 << 5 << 100.0f;
    QTest::newRow("half sent") << 4 << 2 << 50.0f;
    QTest::newRow("platform holds more") << 2 << 3 << 150.0f;
}

void TestControllerStatistics::synchroProgress()
{
    QFETCH(int, local);
    QFETCH(int, server);
    QFETCH(float, progress);
    controller->setLocalFiles(unid, dayNames(QDate(2021, 1, 1), QDate(2021, 1, 1).addDays(local - 1)));
    // The server days lie in 2020 and match no local day: the ratio compares counts, so 2 for 4
    // still gives 50.
    controller->setServerFiles(unid, dayNames(QDate(2020, 1, 1), QDate(2020, 1, 1).addDays(server - 1)));
    QCOMPARE(controller->synchroProgress(unid), progress);
}

void TestControllerStatistics::storedDays()
{
    qorvController withoutSign(nullptr, nullptr);
    QCOMPARE(withoutSign.totalStats(), 0);
    QCOMPARE(withoutSign.startStats(), QString());
    QVERIFY(!withoutSign.getRadarSync());
    QVERIFY(!withoutSign.getCloudSync());
    QCOMPARE(withoutSign.getFileName(), QString());

    // A sign that reported no stored day has none.
    QCOMPARE(controller->totalStats(), 0);
    frame->setFirmwareRevision("424");
    QVERIFY(frame->setStatisticsStartDate(QDate(2021, 1, 1)));
    QVERIFY(frame->setStatisticsEndDate(QDate(2021, 3, 10)));
    QCOMPARE(controller->totalStats(), 69);
    QCOMPARE(controller->startStats(), QString("01/01/2021"));
    QCOMPARE(controller->endStats(), QString("10/03/2021"));
    // The sign has 69 days but the local list is still empty; updateLocalList then brings its 69
    // and the two agree.
    QVERIFY(!controller->getRadarSync());
    controller->updateLocalList(unid);
    QVERIFY(controller->getRadarSync());
}

void TestControllerStatistics::statsDirCreated()
{
    // Neither a nor b exists, so the whole path has to be made. The closing slash matters, as the
    // identifier is appended directly to the root.
    const QString root = workDir->filePath("a/b/");
    controller->setStatsRoot(root);
    MessageCapture log;
    QCOMPARE(controller->getStatsDir(unid), root + unid);
    QVERIFY(QFileInfo(root + unid).isDir());
    QVERIFY(log.contains("does not exist, it will be created"));
    // Without this the line from the first call would still be there and fail the check below.
    log.clear();
    QCOMPARE(controller->getStatsDir(unid), root + unid);
    QVERIFY(!log.contains("does not exist"));

    // A file where the folder should be.
    QFile blocker(workDir->filePath("blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    // The path becomes blocked/0123456789AB, below a plain file, where no folder can be made.
    controller->setStatsRoot(workDir->filePath("blocked/"));
    QCOMPARE(controller->getStatsDir(unid), QString());
    QVERIFY(log.contains("critical\tFailed to create "));
}

void TestControllerStatistics::getFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("first file") << "Radar" << QStringList() << "Radar.bin";
    QTest::newRow("two taken") << "Radar" << QStringList{"Radar.bin", "Radar(1).bin"} << "Radar(2).bin";
    // The plain name is tried first and is free, so the taken (1) does not matter.
    QTest::newRow("gap kept") << "Radar" << QStringList{"Radar(1).bin"} << "Radar.bin";
    QTest::newRow("name trimmed") << "  Ecole " << QStringList{"Ecole.bin"} << "Ecole(1).bin";
}

void TestControllerStatistics::getFileName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, existing);
    QFETCH(QString, fileName);
    frame->setDeviceName(name);
    QDir dir(workDir->path());
    // With no file to place, the folder is left for getFileName to create, which the last check
    // confirms.
    if (!existing.isEmpty())
        QVERIFY(dir.mkdir(unid));
    for (const QString &file : existing)
        QVERIFY(QFile(dir.filePath(unid + "/" + file)).open(QIODevice::WriteOnly));
    QCOMPARE(controller->getFileName(), fileName);
    QVERIFY(QFileInfo(dir.filePath(unid)).isDir());
}

void TestControllerStatistics::unsafeNamesCreateNothing_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("name leaving the folder") << unid << "../Radar";
    QTest::newRow("name with a separator") << unid << "a/b";
    QTest::newRow("name with a backslash") << unid << "a\\b";
    QTest::newRow("name with a drive") << unid << "C:Radar";
    QTest::newRow("identifier leaving the root") << "../0123456789" << "Radar";
    QTest::newRow("identifier with a separator") << "0123/4567890" << "Radar";
}

void TestControllerStatistics::unsafeNamesCreateNothing()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    const QDir work(workDir->path());
    QVERIFY(work.mkdir("stats"));
    QorvFrame sign;
    sign.setUnid(id);
    sign.setDeviceName(name);
    qorvController forSign(nullptr, &sign);
    forSign.setStatsRoot(work.filePath("stats/"));

    MessageCapture log;
    QCOMPARE(forSign.getFileName(), QString());
    // Only the rows with a bad identifier go here: with the good one getStatsDir would create its
    // folder and the emptiness check below would fail.
    if (id != unid) {
        QCOMPARE(forSign.getStatsDir(id), QString());
        forSign.updateLocalList(id);
        QVERIFY(log.contains("local lists not rebuilt [Failed]"));
    }
    QVERIFY(!log.lines().filter("critical\t").isEmpty());
    // Nothing beside the statistics root, nothing in it.
    QCOMPARE(work.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"stats"});
    QVERIFY(QDir(work.filePath("stats")).isEmpty());
    // An identifier beginning with ../ resolves beside the working folder, where the listing above
    // does not look.
    QVERIFY(!QFileInfo::exists(QDir::cleanPath(work.filePath("../0123456789"))));
}

void TestControllerStatistics::updateFileList()
{
    const QDir dir(workDir->path());
    for (const QString &name : {"b.bin", "a.bin", "notes.txt"})
        QVERIFY(QFile(dir.filePath(name)).open(QIODevice::WriteOnly));
    // A folder and a link with the right suffix must not count: of the five names made here only
    // a.bin and b.bin do.
    QVERIFY(dir.mkdir("folder.bin"));
    QVERIFY(QFile::link(dir.filePath("a.bin"), dir.filePath("link.bin")));
    controller->updateFileList();
    QCOMPARE(controller->paramFileCount(), 2);

    QVERIFY(QFile::remove(dir.filePath("b.bin")));
    controller->updateFileList();
    // The list is rebuilt on each call, so the removed file drops out.
    QCOMPARE(controller->paramFileCount(), 1);
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
VYR_TEST_CORE_MAIN(TestControllerStatistics)
#include "tst_controllerstatistics.moc"
