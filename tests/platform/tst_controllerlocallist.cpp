/*
 * Checks how qorvController sorts a sign's day files into local and unsupported lists and keeps
 * its verdicts in a summary cache beside them. Each test gets a fresh controller and a fixed clock
 * from init, writes day files through DayFiles, refreshes the lists, then compares them with the
 * expected names and the captured log. The log shows how much work was done: loads counts decoded
 * files and hashes counts digests, so a verdict taken from the cache shows as zero in both.
 * Cleanup deletes the sign's folder, so no cache passes from one test to the next.
 */
#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "dayfiles.h"
#include "messagecapture.h"
#include "platform/model/qorvcontroller.h"
#include "testmain.h"

#include <memory>

// The local day lists of a sign rebuilt from its statistics folder, the summary cache of
// verdicts that spares decoding unchanged files, and what the fleet page reads of the lists.
class TestControllerLocalList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void summaryGolden();
    void classification_data();
    void classification();
    void timeChangedContentKept();
    void cacheWrittenOnlyWhenChanged_data();
    void cacheWrittenOnlyWhenChanged();
    void modifiedFileCheckedAgain();
    void foreignCacheReplaced();
    void damagedCache_data();
    void damagedCache();
    void clearIncompleteStats_data();
    void clearIncompleteStats();
    void withoutLocalDay();
    void localViews_data();
    void localViews();

private:
    QString write(const QDate &day, const DayFiles::Recording &recording = DayFiles::Recording());
    QString writePartial(const QDateTime &capture);
    static void setModified(const QString &path, const QDateTime &time);
    // Day files read (decoded) and hashed since the capture began.
    static int loads(const MessageCapture &log);
    static int hashes(const MessageCapture &log);
    // Ends with a slash, so file names are appended directly. The cache lies in the same folder as
    // the day files, which is why clearIncompleteStats finds it in the directory listing.
    QString dir() const { return QORV_STATSDIR() + unid + "/"; }
    QString cachePath() const { return dir() + unid + "-summary.lst"; }

    // Names the folder and the cache file and is also stored inside the cache. A cache holding
    // another id is refused, as foreignCacheReplaced shows.
    const QString unid = QStringLiteral("0123456789CD");
    // The present moment for the tests. The cache stores the time it was written, so a fixed value
    // is needed for the byte comparison in summaryGolden and for spotting a rewrite in
    // cacheWrittenOnlyWhenChanged.
    const QDateTime writtenAt{QDate(2021, 3, 11), QTime(9, 30)};
    // Declared before the controller, which holds a plain pointer to it: members are destroyed in
    // reverse order, so the controller goes first.
    std::unique_ptr<QorvFrame> frame;
    std::unique_ptr<qorvController> controller;
};

QString TestControllerLocalList::write(const QDate &day, const DayFiles::Recording &recording)
{
    return DayFiles::write(unid, day, recording);
}

// Writes a day cut short at the capture time by moving the clock into that day first. The time
// ends up in the file name: a capture on 3 March at 08:00 gives 20210303080000.bin, while a
// complete day ends in 235959.
QString TestControllerLocalList::writePartial(const QDateTime &capture)
{
    VyrClock::setFixedNow(capture);
    const QString path = write(capture.date());
    // Puts the common time back, so that the rest of the test runs after the captured days and not
    // in the middle of one.
    VyrClock::setFixedNow(writtenAt);
    return path;
}

// Gives a file a chosen modification time, the value the cache compares before it hashes anything.
// QFile needs the file open to set it. A failed QVERIFY leaves only this helper: the test is
// marked as failed, but the caller runs on.
void TestControllerLocalList::setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Relies on the wording of the controller's message, one line for each decoded file. If that text
// changes, the tests expecting zero would still pass, so change both together.
int TestControllerLocalList::loads(const MessageCapture &log)
{
    return log.lines().filter("Checking statistics file").size();
}

int TestControllerLocalList::hashes(const MessageCapture &log)
{
    return log.lines().filter("hash signature=").size();
}

// Runs once, before any test. The French default locale keeps the results from depending on the
// settings of the machine.
void TestControllerLocalList::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void TestControllerLocalList::init()
{
    VyrClock::setFixedNow(writtenAt);
    frame = std::make_unique<QorvFrame>();
    // The id has to be set before the controller is built, because the constructor files the model
    // under it.
    frame->setUnid(unid);
    controller = std::make_unique<qorvController>(nullptr, frame.get());
    controller->setStatsRoot(QORV_STATSDIR());
}

void TestControllerLocalList::cleanup()
{
    // The controller goes before the model it points to.
    controller.reset();
    frame.reset();
    // Also succeeds when the folder was never created, as in withoutLocalDay, since Qt reports
    // true for a directory that does not exist.
    QVERIFY(QDir(dir()).removeRecursively());
    VyrClock::setFixedNow(QDateTime());
}

// Compares the cache byte for byte with a stored file. That works only because every time in it is
// fixed: the writing time by the clock, and the modification times by the loop below, where the
// file of 1 March gets 2 March 00:05:10, the next one 3 March, and so on.
void TestControllerLocalList::summaryGolden()
{
    DayFiles::Recording other;
    // A model the controller does not support, so that the black list of the golden file has an
    // entry too.
    other.radarModel = "AMG";
    const QStringList paths = {write(QDate(2021, 3, 1)), write(QDate(2021, 3, 2), other), write(QDate(2021, 3, 3))};
    for (int i = 0; i < paths.size(); ++i)
        setModified(paths.at(i), QDateTime(QDate(2021, 3, 2 + i), QTime(0, 5, 10)));
    controller->updateLocalList(unid);
    QCOMPARE(controller->localFiles(unid), QStringList({"20210301235959.bin", "20210303235959.bin"}));
    QCOMPARE(controller->unsupportedFiles(unid), QStringList{"20210302235959.bin"});

    QFile written(cachePath());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QFile golden(QFINDTESTDATA("data/summary.lst"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    // Compared as hex so that a mismatch prints readable text instead of raw bytes.
    QCOMPARE(written.readAll().toHex(), golden.readAll().toHex());
}

// Each row is one day file and the list it must land in. The rows for antenna 0 sit on both sides
// of a firmware limit: 499 is refused and 500 accepted. The last two rows separate the name check
// from the content check: abcdefghijklmn.bin has the expected 18 characters and gets as far as
// decoding, while the copy counter makes 21 characters and is dropped before the file is read.
void TestControllerLocalList::classification_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("radarModel");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("fileName"); // the day file renamed, or damaged when "corrupt"
    QTest::addColumn<QString>("list");     // "local", "unsupported" or "none"
    const QString day = "20210301235959.bin";
    using F = QorvFrame;
    QTest::newRow("readable") << "424" << "RM12" << int(F::STATS_GPS) << day << "local";
    QTest::newRow("downloaded with STATS-GET") << "424" << "RM12" << int(F::STATS_GET) << day << "local";
    QTest::newRow("downloaded with STATS-READ") << "510" << "RM12" << int(F::STATS_READ) << day << "local";
    QTest::newRow("another radar model") << "424" << "AGD" << int(F::STATS_GPS) << day << "unsupported";
    QTest::newRow("antenna 0, firmware 499") << "499" << "RM0" << int(F::STATS_GPS) << day << "unsupported";
    QTest::newRow("antenna 0, firmware 500") << "500" << "RM0" << int(F::STATS_GPS) << day << "local";
    QTest::newRow("unknown method byte") << "424" << "RM12" << int(F::STATS_INF) << day << "unsupported";
    QTest::newRow("corrupt") << "424" << "RM12" << int(F::STATS_GPS) << "corrupt" << "unsupported";
    QTest::newRow("18 characters, no date") << "424" << "RM12" << int(F::STATS_GPS) << "abcdefghijklmn.bin"
                                            << "unsupported";
    QTest::newRow("copy counter") << "424" << "RM12" << int(F::STATS_GPS) << "20210301235959(1).bin" << "none";
}

// Runs the update twice on the same file, first without a cache and then with the one just
// written. Both passes must give the same lists.
void TestControllerLocalList::classification()
{
    QFETCH(QString, firmware);
    QFETCH(QString, radarModel);
    QFETCH(int, command);
    QFETCH(QString, fileName);
    QFETCH(QString, list);
    DayFiles::Recording recording;
    recording.firmware = firmware;
    recording.radarModel = radarModel;
    recording.command = QorvFrame::FunctionCode(command);
    const QString path = write(QDate(2021, 3, 1), recording);
    QVERIFY(!path.isEmpty());
    QString name = QFileInfo(path).fileName();
    if (fileName == "corrupt") {
        // Half the file keeps a valid name, so only decoding can find the damage.
        QVERIFY(QFile::resize(path, QFileInfo(path).size() / 2));
    } else if (fileName != name) {
        QVERIFY(QFile::rename(path, dir() + fileName));
        name = fileName;
    }

    for (int update = 0; update < 2; ++update) {
        // Created anew in each pass, so the counts below cover one update and not the sum of both.
        MessageCapture log;
        controller->updateLocalList(unid);
        QCOMPARE(controller->localFiles(unid), list == "local" ? QStringList{name} : QStringList());
        QCOMPARE(controller->unsupportedFiles(unid), list == "unsupported" ? QStringList{name} : QStringList());
        // Decoded once; the second update trusts the cached verdict without reading the file.
        QCOMPARE(loads(log), update == 0 && list != "none" ? 1 : 0);
        if (update == 1)
            QCOMPARE(hashes(log), 0);
        // A name of the wrong length gets no verdict, so nothing about it is remembered and the
        // rejection is logged in both passes.
        if (list == "none")
            QVERIFY(log.contains(QString("adding \"%1\" to local list - rejected (filename length expected= 18 )").arg(name)));
    }
}

// A new modification time alone must not cost a decode. The file is hashed once, the digest equals
// the cached one, and the old verdict stays.
void TestControllerLocalList::timeChangedContentKept()
{
    const QString path = write(QDate(2021, 3, 1));
    controller->updateLocalList(unid);
    setModified(path, QDateTime(QDate(2021, 4, 1), QTime(12, 0)));

    MessageCapture log;
    controller->updateLocalList(unid);
    QCOMPARE(controller->localFiles(unid), QStringList{"20210301235959.bin"});
    QCOMPARE(loads(log), 0);
    QCOMPARE(hashes(log), 1);
    QVERIFY(log.contains("probably modified"));
    // The entry took the new time: nothing to hash any more.
    log.clear();
    controller->updateLocalList(unid);
    QCOMPARE(hashes(log), 0);
    QCOMPARE(controller->localFiles(unid), QStringList{"20210301235959.bin"});
}

void TestControllerLocalList::cacheWrittenOnlyWhenChanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("nothing changed") << "none" << false;
    QTest::newRow("a file's time moved") << "time" << true;
    QTest::newRow("a new day") << "day" << true;
    QTest::newRow("the cache removed") << "cache" << true;
}

// Reads the cache before and after a second update and expects different bytes only if something
// changed.
void TestControllerLocalList::cacheWrittenOnlyWhenChanged()
{
    QFETCH(QString, change);
    const QString path = write(QDate(2021, 3, 1));
    controller->updateLocalList(unid);
    QFile cache(cachePath());
    QVERIFY(cache.open(QIODevice::ReadOnly));
    const QByteArray before = cache.readAll();
    // The same QFile object is opened again after the update, and opening a file that is still
    // open fails.
    cache.close();
    if (change == "time")
        setModified(path, QDateTime(QDate(2021, 4, 1), QTime(12, 0)));
    else if (change == "day")
        write(QDate(2021, 3, 2));
    else if (change == "cache")
        QVERIFY(QFile::remove(cachePath()));
    // A rewritten cache carries the time it was written.
    VyrClock::setFixedNow(writtenAt.addDays(1));

    controller->updateLocalList(unid);
    // In the row that removes the cache, opening it already proves that it was written again. Its
    // lists are the same as before, so only the later writing time makes the bytes differ.
    QVERIFY(cache.open(QIODevice::ReadOnly));
    QFETCH(bool, rewritten);
    QCOMPARE(cache.readAll() != before, rewritten);
}

// Here the content changes as well as the time: the digest no longer matches, so the file is
// decoded again and moves from the local to the unsupported list.
void TestControllerLocalList::modifiedFileCheckedAgain()
{
    const QString kept = write(QDate(2021, 3, 2));
    const QString path = write(QDate(2021, 3, 1));
    controller->updateLocalList(unid);
    QCOMPARE(controller->localFiles(unid).size(), 2);

    DayFiles::Recording other;
    other.radarModel = "AMG";
    // Writing the same day again gives the same name and overwrites the file, so the cache still
    // has an entry for it.
    QCOMPARE(write(QDate(2021, 3, 1), other), path);
    setModified(path, QDateTime(QDate(2021, 4, 1), QTime(12, 0)));
    MessageCapture log;
    controller->updateLocalList(unid);
    QCOMPARE(controller->localFiles(unid), QStringList{QFileInfo(kept).fileName()});
    QCOMPARE(controller->unsupportedFiles(unid), QStringList{"20210301235959.bin"});
    // One decode for two files: the unchanged day of 2 March keeps its cached verdict.
    QCOMPARE(loads(log), 1);
    QVERIFY(log.contains("Hash signature changed"));
    // Recorded again, under its new verdict.
    log.clear();
    controller->updateLocalList(unid);
    QCOMPARE(controller->unsupportedFiles(unid), QStringList{"20210301235959.bin"});
    QCOMPARE(loads(log), 0);
}

// Puts the cache of another sign in this sign's folder. Both signs have a file named
// 20210301235959.bin, so the foreign cache even holds an entry of a matching name, yet the whole
// cache is refused and both files are decoded.
void TestControllerLocalList::foreignCacheReplaced()
{
    const QString otherId = "0123456789EF";
    QorvFrame otherFrame;
    otherFrame.setUnid(otherId);
    QVERIFY(controller->addFrame(&otherFrame));
    QVERIFY(!DayFiles::write(otherId, QDate(2021, 3, 1)).isEmpty());
    controller->updateLocalList(otherId);
    write(QDate(2021, 3, 1));
    write(QDate(2021, 3, 2));
    // The day files are written first because the copy needs their folder to exist. QFile::copy
    // does not overwrite, so this sign must not have been updated yet.
    QVERIFY(QFile::copy(QORV_STATSDIR() + otherId + "/" + otherId + "-summary.lst", cachePath()));

    MessageCapture log;
    controller->updateLocalList(unid);
    QVERIFY(log.contains("Detected \"0123456789EF\" File"));
    QVERIFY(log.contains("doesn't matched [Failed]"));
    QCOMPARE(loads(log), 2);
    QCOMPARE(controller->localFiles(unid).size(), 2);
    log.clear();
    // Reads back the cache that the update has just put in place of the foreign one.
    controller->loadSummary(unid);
    QVERIFY(log.contains("authenticated [Ok]"));
    QVERIFY(log.contains("White list size= 2 Black list size= 0"));
    // otherFrame is a local variable, while the controller lives until cleanup. It has to leave
    // the pool before this function returns.
    controller->removeFrame(otherId);
    // cleanup removes only the folder of the main sign.
    QVERIFY(QDir(QORV_STATSDIR() + otherId).removeRecursively());
}

// Each row spoils the cache in one way and names the log line expected. Two decodes mean that
// nothing of the cache was used. Cutting the last four bytes harms only the black list, which
// comes last: the white list is still used, and only the unsupported file is decoded again.
void TestControllerLocalList::damagedCache_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("loadsAfter");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("missing") << "remove" << 2 << "File open error";
    QTest::newRow("bad magic") << "magic" << 2 << "Bad file format";
    QTest::newRow("revision 31") << "revision" << 2 << "ACL serialization error - abort";
    QTest::newRow("cut in the white list") << "cut 60" << 2 << "unserialize error for White List - abort";
    QTest::newRow("cut in the black list") << "cut -4" << 1 << "unserialize error for Black List - abort";
    QTest::newRow("a name twice") << "duplicate" << 2 << "unserialize error for White List - abort";
    QTest::newRow("a time that is not local") << "utc" << 2 << "unserialize error for White List - abort";
}

// One supported and one unsupported day fill both lists. Whatever happens to the cache, the update
// must end with the same lists and leave a cache that needs no decoding.
void TestControllerLocalList::damagedCache()
{
    QFETCH(QString, damage);
    QFETCH(int, loadsAfter);
    QFETCH(QString, logLine);
    DayFiles::Recording other;
    other.radarModel = "AMG";
    write(QDate(2021, 3, 1));
    write(QDate(2021, 3, 2), other);
    controller->updateLocalList(unid);

    QFile cache(cachePath());
    QVERIFY(cache.open(QIODevice::ReadWrite));
    QByteArray bytes = cache.readAll();
    if (damage == "magic")
        bytes[0] = 0;
    else if (damage == "revision")
        bytes[7] = 31;
    else if (damage.startsWith("cut"))
        bytes = damage == "cut -4" ? bytes.left(bytes.size() - 4) : bytes.left(60);
    if (damage == "duplicate" || damage == "utc") {
        // The file's own digest and time, under a second entry or in UTC.
        const QString path = dir() + "20210301235959.bin";
        const QByteArray digest = qorvController::fileSignature(path);
        const QDateTime modified = QFileInfo(path).lastModified();
        qorvController::SummaryMap white;
        white.insertMulti("20210301235959.bin", {digest, damage == "utc" ? modified.toUTC() : modified});
        // A second entry under the same name, with a made-up digest. insertMulti keeps both, where
        // insert would replace the first.
        if (damage == "duplicate")
            white.insertMulti("20210301235959.bin", {QByteArray(20, 'x'), modified});
        bytes.clear();
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Same order as the real cache: magic, revision, writing time, sign id, white list, black
        // list. The header is valid, so the refusal can come only from the white list.
        out << qint32(0xA0B0C0D0) << qint32(32) << writtenAt << unid << white << qorvController::SummaryMap();
    }
    // Drops the old bytes and moves the position back from the end, where readAll left it, to the
    // start. Without this the new bytes would follow the old ones.
    QVERIFY(cache.resize(0));
    QCOMPARE(cache.write(bytes), qint64(bytes.size()));
    cache.close();
    if (damage == "remove")
        QVERIFY(cache.remove());

    MessageCapture log;
    controller->updateLocalList(unid);
    QVERIFY(log.contains(logLine));
    QCOMPARE(loads(log), loadsAfter);
    QCOMPARE(controller->localFiles(unid), QStringList{"20210301235959.bin"});
    QCOMPARE(controller->unsupportedFiles(unid), QStringList{"20210302235959.bin"});
    // Written whole again.
    log.clear();
    controller->updateLocalList(unid);
    QCOMPARE(loads(log), 0);
}

// Rows give the partial captures, the complete days and the files that must remain. A partial day
// survives only if it is the newest: 20210302101500.bin goes in both rows that have it, because a
// file of 3 March follows.
void TestControllerLocalList::clearIncompleteStats_data()
{
    QTest::addColumn<QList<QDateTime>>("partial");
    QTest::addColumn<QList<QDate>>("complete");
    QTest::addColumn<QStringList>("kept");
    const QDateTime older(QDate(2021, 3, 2), QTime(10, 15));
    const QDateTime newest(QDate(2021, 3, 3), QTime(8, 0));
    QTest::newRow("older partial day removed, newest kept")
        << QList<QDateTime>{older, newest} << QList<QDate>{QDate(2021, 3, 1)}
        << QStringList({"20210301235959.bin", "20210303080000.bin"});
    QTest::newRow("single partial day kept") << QList<QDateTime>{newest} << QList<QDate>()
                                             << QStringList{"20210303080000.bin"};
    QTest::newRow("complete newest day") << QList<QDateTime>{older} << QList<QDate>{QDate(2021, 3, 3)}
                                         << QStringList{"20210303235959.bin"};
}

// Checks the result twice, in the controller's list and on disk, since a removed day must
// disappear from both.
void TestControllerLocalList::clearIncompleteStats()
{
    QFETCH(QList<QDateTime>, partial);
    QFETCH(QList<QDate>, complete);
    QFETCH(QStringList, kept);
    for (const QDateTime &capture : partial)
        QVERIFY(!writePartial(capture).isEmpty());
    for (const QDate &day : complete)
        QVERIFY(!write(day).isEmpty());

    controller->localVerifyStatistics(unid);
    QCOMPARE(controller->localFiles(unid), kept);
    kept << unid + "-summary.lst";
    // The cache name starts with 0 and the day files with 2, so sorting moves it to the front,
    // where the directory listing has it.
    kept.sort();
    QCOMPARE(QDir(dir()).entryList(QDir::Files, QDir::Name), kept);
}

// Asks for the views while the sign has no folder at all. The dates are empty, the name falls back
// to Radar, and the level is 100 because no server file is waiting to be fetched.
void TestControllerLocalList::withoutLocalDay()
{
    MessageCapture log;
    QCOMPARE(controller->startStatsLocal(unid), QString());
    QCOMPARE(controller->endStatsLocal(unid), QString());
    QCOMPARE(controller->localSynchroLevel(unid), 100.0f);
    QVERIFY(controller->setCurrentFrame(unid));
    QCOMPARE(controller->radarNameLocal(unid), QString("Radar"));
    QVERIFY(log.contains("No stats available for current device"));
    // Each query looks at the folder again.
    QCOMPARE(log.lines().filter("Update local file liste from").size(), 4);
}

// Only the newest file's command varies. In the last row the name falls back to Radar, although a
// STATS-READ file with firmware 510 counts as local in the classification test: being listed does
// not mean that the name can be read.
void TestControllerLocalList::localViews_data()
{
    QTest::addColumn<int>("newestCommand");
    QTest::addColumn<QString>("radarName");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("read as STATS-GPS") << int(QorvFrame::STATS_GPS) << "Ecole" << "algo 1";
    QTest::newRow("read as STATS-GET") << int(QorvFrame::STATS_GET) << "Ecole" << "algo 2";
    QTest::newRow("neither") << int(QorvFrame::STATS_READ) << "Radar" << "Could not load";
}

// Three local days with different device names show which file each view reads. The day of 23
// February has the latest modification time, so choosing by file time would return Mairie instead
// of Ecole.
void TestControllerLocalList::localViews()
{
    QFETCH(int, newestCommand);
    QFETCH(QString, radarName);
    QFETCH(QString, logLine);
    DayFiles::Recording older;
    older.deviceName = "Mairie";
    DayFiles::Recording newest;
    newest.deviceName = "Ecole";
    newest.command = QorvFrame::FunctionCode(newestCommand);
    newest.firmware = "510";
    write(QDate(2021, 3, 1), older);
    write(QDate(2021, 3, 2), newest);
    // The newest day counts, not the newest file.
    setModified(write(QDate(2021, 2, 23), older), QDateTime(QDate(2021, 3, 10), QTime(8, 0)));

    QCOMPARE(controller->startStatsLocal(unid), QString("23/02/2021"));
    QCOMPARE(controller->endStatsLocal(unid), QString("02/03/2021"));
    controller->setServerFiles(unid, {"20210301235959.bin", "20210302235959.bin", "20210304235959.bin"});
    // Two of the three server files are here, 4 March is missing: 2 / 3 of 100 is 66.67. The local
    // day of 23 February is not on the server and does not raise the level.
    QCOMPARE(controller->localSynchroLevel(unid), 200.0f / 3.0f);

    MessageCapture log;
    QCOMPARE(controller->radarNameLocal(unid).trimmed(), radarName);
    QVERIFY(log.contains(logLine));
    QCOMPARE(loads(log), 0); // the lists were built already
}

VYR_TEST_CORE_MAIN(TestControllerLocalList)
#include "tst_controllerlocallist.moc"
