/*
 * Pushes a sign's statistics through a qorvController to a local HTTPS server and examines what
 * arrived, which signals were emitted and what is left on disk. Before each test init() rebuilds
 * the sign folder, the frame and the controller, so no test depends on another. pushStatistics()
 * packs the folder before it returns, while the exchange with the server goes on in the event
 * loop; waitForUpload() covers that second half. The received request is then taken apart by
 * formParts() and its archive unpacked by archiveEntries(). Early failures are checked straight
 * after the call, without waiting.
 */
#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "dayfiles.h"
#include "limitoncesent.h"
#include "localhttpserver.h"
#include "messagecapture.h"
#include "platform/model/foldercompressor.h"
#include "platform/model/httprequestworker.h"
#include "platform/model/platformaddress.h"
#include "platform/model/qorvcontroller.h"
#include "protocol/qorvframe.h"
#include "signalrecorder.h"
#include "testmain.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

// Needed for the "reply" column, which carries whole server replies through QVariant.
Q_DECLARE_METATYPE(LocalHttpServer::Reply)

namespace {

const QString kId = QStringLiteral("0123456789AB");
const QString kArchiveName = QStringLiteral("stats_upload-0123456789AB.dbz1");
// Applies separately to the arrival of the request and to its end, so waitForUpload() may take up
// to twice this long.
const int kWaitMs = 20000;

// One part of a multipart/form-data body.
struct FormPart
{
    QByteArray headers;
    QByteArray content;
};

// The parts of a request's body by their "name", read with the boundary of its header.
QMap<QByteArray, FormPart> formParts(const LocalHttpServer::Request &request)
{
    QMap<QByteArray, FormPart> parts;
    const QByteArray type = request.header("Content-Type");
    // What follows "boundary=" (9 characters) is taken to the end of the header, so the boundary
    // must be unquoted and the last parameter. Another content type gives an empty map.
    const int at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || at < 0)
        return parts;
    const QByteArray delimiter = "--" + type.mid(at + 9);
    int from = request.body.indexOf(delimiter);
    while (from >= 0) {
        const int start = from + delimiter.size() + 2; // the line end after the delimiter
        // The line end before a delimiter belongs to the delimiter, not to the content; searching
        // for both together keeps the part's bytes exact, which the archive needs to unpack.
        const int next = request.body.indexOf("\r\n" + delimiter, start);
        // The closing delimiter begins like the others but has none after it, so the loop ends
        // here. A part cut short is dropped the same way.
        if (next < 0)
            break;
        const QByteArray part = request.body.mid(start, next - start);
        const int split = part.indexOf("\r\n\r\n");
        FormPart parsed{part.left(split), part.mid(split + 4)};
        const int nameAt = parsed.headers.indexOf("name=\"");
        // Skips the 6 characters of name=" and reads up to the next quote, so name="uploaded"
        // yields uploaded. The first match counts, and filename=" contains the same text, so a
        // part has to state its name before its file name.
        const QByteArray name = parsed.headers.mid(nameAt + 6, parsed.headers.indexOf('"', nameAt + 6) - nameAt - 6);
        parts.insert(name, parsed);
        // Steps over the line end so that from stands on the delimiter again, as at the start of
        // the loop.
        from = next + 2;
    }
    return parts;
}

// The relative paths an archive holds, sorted; "damaged" when it does not unpack.
QStringList archiveEntries(const QByteArray &archive)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("archive.dbz1");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size())
        return {"unwritable"};
    // Closed before unpacking, so that buffered bytes are in the file when the compressor opens it
    // by path.
    file.close();
    FolderCompressor compressor;
    // Failures come back as a one-word list, so the caller's comparison fails with the reason in
    // view.
    if (!compressor.decompressFolder(path, dir.filePath("out")))
        return {"damaged"};
    QStringList entries;
    QDirIterator it(dir.filePath("out"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next().mid(dir.filePath("out").size());
    // Directory iteration has no guaranteed order; callers compare with a sorted list. The entries
    // keep their leading slash, as in "/notes.txt".
    entries.sort();
    return entries;
}

// Both ends are included and the skipped day is left out: 2021-03-03 to 2021-03-10 without
// 2021-03-08 gives seven names, the first being "/20210303235959.bin".
QStringList dayEntries(const QDate &first, const QDate &last, const QDate &skipped)
{
    QStringList names;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (day != skipped)
            names << "/" + day.toString("yyyyMMdd") + "235959.bin";
    }
    return names;
}

} // namespace

// The statistics upload against the local server, over a sign folder of day files written
// by the statistics day cache: what the archive holds, the multipart request, each reply,
// the early ends, and the archive's life.
class TestStatUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void packContent_data();
    void packContent();
    void uploadReplies_data();
    void uploadReplies();
    void earlyEnds_data();
    void earlyEnds();
    void deleteStats();
    void testUpload();

private:
    // The name is appended directly, so QORV_STATSDIR() has to end with a slash.
    QString signDir() const { return QORV_STATSDIR() + kId; }
    QString archivePath() const { return QORV_STATSDIR() + kArchiveName; }
    bool writeFile(const QString &path, const QByteArray &content);
    bool waitForUpload();

    std::unique_ptr<LocalHttpServer> m_server;
    // The controller receives plain pointers to the frames. Declared last, it is destroyed first,
    // which matches the order in cleanup().
    std::unique_ptr<QorvFrame> m_frame;
    std::unique_ptr<QorvFrame> m_foreign;
    std::unique_ptr<qorvController> m_controller;
};

// The sign's days: 2021-02-20 to 2021-03-10, 2021-03-08 held by the platform, and
// 2021-02-19 recorded by another radar, which the antenna check refuses.
const QDate kFirst(2021, 2, 20);
const QDate kLast(2021, 3, 10);
const QDate kOnServer(2021, 3, 8);

void TestStatUpload::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
    m_server.reset(new LocalHttpServer(LocalHttpServer::Https));
    QVERIFY(m_server->isListening());
    PlatformAddress::setForTesting(m_server->baseUrl(), QStringLiteral("127.0.0.1"));
    // The morning after the last recorded day. With the clock standing still, uploadReplies() can
    // compare a task's dates with VyrClock::now() for equality.
    VyrClock::setFixedNow(QDateTime(QDate(2021, 3, 11), QTime(9, 0)));
}

void TestStatUpload::cleanupTestCase()
{
    VyrClock::setFixedNow(QDateTime());
}

bool TestStatUpload::writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

void TestStatUpload::init()
{
    VyrClock::setDelayScale(1.0);
    m_server->clearRequests();
    m_server->clearReplies();
    // A successful answer with one task key, used where a test sets no reply of its own.
    m_server->setDefaultReply(LocalHttpServer::Reply::json(R"({"data":[{"key":"k1"}]})"));
    QDir(signDir()).removeRecursively();
    // The path can hold a file left by a failed upload or a folder made by earlyEnds().
    // QFile::remove deals with the first, removeRecursively with the second.
    QFile::remove(archivePath());
    QDir(archivePath()).removeRecursively();
    for (QDate day = kFirst; day <= kLast; day = day.addDays(1))
        QVERIFY(!DayFiles::write(kId, day).isEmpty());
    DayFiles::Recording other;
    other.radarModel = "AMG";
    QVERIFY(!DayFiles::write(kId, kFirst.addDays(-1), other).isEmpty());
    QVERIFY(writeFile(signDir() + "/notes.txt", "relevé du 11 mars"));

    m_frame.reset(new QorvFrame);
    m_frame->setUnid(kId);
    m_controller.reset(new qorvController(nullptr, m_frame.get()));
    m_controller->setStatsRoot(QORV_STATSDIR());
    // The day files and the statistics root have to be in place before the list is refreshed; the
    // check below then proves that the file of the other radar was seen and refused.
    m_controller->updateLocalList(kId);
    QCOMPARE(m_controller->unsupportedFiles(kId), QStringList{"20210219235959.bin"});
    // Marks 2021-03-08 as already on the platform, which is why the expected archives lack that
    // day.
    m_controller->setServerFiles(kId, {kOnServer.toString("yyyyMMdd") + "235959.bin"});
}

void TestStatUpload::cleanup()
{
    // Goes before the frames it was given pointers to.
    m_controller.reset();
    m_frame.reset();
    m_foreign.reset();
}

// Waits in two stages: for the server to have the request, then for the controller to have no
// HttpRequestWorker child left, which is the sign that the reply was dealt with. Stopping after
// the first stage would let a test check the outcome too early. A true result also means that
// requests().at(0) exists.
bool TestStatUpload::waitForUpload()
{
    if (!m_server->waitForRequests(1, kWaitMs)) {
        qWarning("The upload never reached the platform");
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    // qWait keeps the event loop running; without it the reply could not be processed and the
    // worker would never go.
    while (!m_controller->findChildren<HttpRequestWorker *>().isEmpty() && timer.elapsed() < kWaitMs)
        QTest::qWait(10);
    // The loop ends on either condition, so the children are looked at again to tell a finished
    // request from a timeout.
    if (!m_controller->findChildren<HttpRequestWorker *>().isEmpty()) {
        qWarning("The upload reached the platform but its request never ended");
        return false;
    }
    return true;
}

void TestStatUpload::packContent_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<bool>("emptyFolder");
    QTest::addColumn<QStringList>("entries");

    // Files without a date in their name, expected whatever period the strategy selects.
    const QStringList others{"/0123456789AB-summary.lst", "/notes.txt"};
    // The list starts at 2021-02-20, so this row also proves that the refused file of 2021-02-19
    // stays out of the archive.
    QTest::newRow("all days") << 0 << false << others + dayEntries(kFirst, kLast, kOnServer);
    QTest::newRow("an unknown strategy: all days") << 9 << false << others + dayEntries(kFirst, kLast, kOnServer);
    QTest::newRow("a week") << 5 << false << others + dayEntries(kLast.addDays(-7), kLast, kOnServer);
    // A month back from the last day reaches before the first one.
    QTest::newRow("a month") << 4 << false << others + dayEntries(kFirst, kLast, kOnServer);
    // An existing but empty folder is still uploaded, as an archive without entries; a missing
    // folder ends early instead, see earlyEnds_data().
    QTest::newRow("a folder without files") << 0 << true << QStringList();
}

void TestStatUpload::packContent()
{
    QFETCH(int, strategy);
    QFETCH(bool, emptyFolder);
    if (emptyFolder) {
        QDir(signDir()).removeRecursively();
        QVERIFY(QDir().mkpath(signDir()));
        m_controller->updateLocalList(kId);
        // Refreshing the list can leave a summary in the folder, which would give the archive an
        // entry.
        QFile::remove(signDir() + "/0123456789AB-summary.lst");
    }
    m_controller->setStatPacks(strategy);
    // Attached before the push, because the start and packing signals are emitted during that
    // call.
    SignalRecorder recorder(m_controller.get());
    m_controller->pushStatistics(kId);
    QVERIFY(waitForUpload());

    const LocalHttpServer::Request request = m_server->requests().at(0);
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, QByteArray("/v8/api.php?request=statisticspush"));
    const QMap<QByteArray, FormPart> parts = formParts(request);
    // QMap returns its keys sorted, so this checks which parts exist and not their order in the
    // body.
    QCOMPARE(parts.keys(), (QList<QByteArray>{"prod_identification", "uploaded"}));
    QCOMPARE(parts["prod_identification"].content, kId.toLatin1());
    const FormPart file = parts["uploaded"];
    QVERIFY2(file.headers.contains("filename=\"" + kArchiveName.toLatin1() + "\""), file.headers.constData());
    QVERIFY(file.headers.contains("Content-Type: text/plain"));
    QFETCH(QStringList, entries);
    entries.sort();
    QCOMPARE(archiveEntries(file.content), entries);
    QCOMPARE(recorder.records,
             (QStringList{"taskChanged(Envoi des statistiques,false)", "statUploadStart(" + kId + ")",
                          "taskChanged(Archivage statistiques,false)", "taskChanged(Archivage statistiques,true)",
                          "statUploadSucceed(" + kId + ")", "taskChanged(Done,true)"}));
}

void TestStatUpload::uploadReplies_data()
{
    using Reply = LocalHttpServer::Reply;
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("archiveKept");
    QTest::addColumn<QString>("key"); // the task key after; null: none held

    const QString succeed = "statUploadSucceed(" + kId + ")";
    // With several tasks in the answer the last one counts: k1 is passed over and k2 becomes the
    // active key.
    QTest::newRow("the last task's key") << Reply::json(R"({"prod_id":"x","data":[{"key":"k1"},{"key":"k2"}]})")
                                         << succeed << false << "k2";
    QTest::newRow("an empty object") << Reply::json("{}") << succeed << false << "";
    QTest::newRow("a task without key") << Reply::json(R"({"data":[{"id":4}]})") << succeed << false << "";
    // An error answer names its status (it is no refusal); with no reason in it, its status alone.
    QTest::newRow("a server error") << Reply::withStatus(500, "{}")
                                    << "statUploadFailed(" + kId + ",Erreur de la plateforme (HTTP 500))" << true
                                    << QString();
    QTest::newRow("not JSON") << Reply::text("<html>maintenance</html>")
                              << "statUploadFailed(" + kId + ",Json parse error)" << true << QString();
    QTest::newRow("an empty body") << Reply::json("") << "statUploadFailed(" + kId + ",Json parse error)" << true
                                   << QString();
    // The whole archive left: the platform may be working on it, only its tasks can tell.
    QTest::newRow("no answer") << Reply::silent()
                               << "statUploadFailed(" + kId
                                      + ",Réponse perdue : la plateforme a peut-être reçu les statistiques)"
                               << true << QString();
}

void TestStatUpload::uploadReplies()
{
    QFETCH(LocalHttpServer::Reply, reply);
    QFETCH(QString, outcome);
    QFETCH(bool, archiveKept);
    QFETCH(QString, key);
    m_server->setReply("statisticspush", reply);
    // An archive an earlier upload left behind.
    QVERIFY(writeFile(archivePath(), "stale"));
    // The values set here serve as a mark: a failed upload must leave them alone, a successful one
    // must replace them in this same object, as the pointer is used again below.
    TaskInfo *task = m_controller->findTask(kId);
    task->setStatus(0);
    task->setMessage("earlier");

    MessageCapture log;
    // A silent platform: the exchange's inactivity limit ends the wait once the whole request
    // is out, whatever the pace of the machine.
    std::unique_ptr<LimitOnceSent> silence;
    if (reply.never)
        silence = std::make_unique<LimitOnceSent>(*m_server, "statisticspush", *m_controller);
    m_controller->pushStatistics(kId);
    // Attached after the push on purpose: the packing signals have already gone by, leaving the
    // outcome and the final "Done".
    SignalRecorder recorder(m_controller.get());
    QVERIFY(waitForUpload());
    if (silence)
        QCOMPARE(silence->fired(), 1);
    QCOMPARE(recorder.records, (QStringList{outcome, "taskChanged(Done,true)"}));
    // The stale archive went before packing; what was sent is a fresh one.
    const QStringList lines = log.lines();
    const int removed = lines.indexOf("debug\tArchive file \"" + kArchiveName + "\" removed [Ok]");
    // Checked on its own because indexOf gives -1 for a missing line, and -1 would pass the order
    // check that follows.
    QVERIFY(removed >= 0);
    QVERIFY(removed < lines.indexOf("debug\tFile : \"20210220235959.bin\"  added"));
    QVERIFY(archiveEntries(formParts(m_server->requests().at(0))["uploaded"].content).contains("/notes.txt"));

    // A failed upload keeps its archive on disk; a successful one deletes it.
    QCOMPARE(QFileInfo::exists(archivePath()), archiveKept);
    QCOMPARE(m_controller->hasActiveTask(kId), !key.isNull());
    QCOMPARE(m_controller->activeTaskKey(kId), key.isNull() ? QString() : key);
    // Tested for null, the rows' way of saying that no task was registered.
    if (key.isNull()) {
        QCOMPARE(task->getMessage(), QString("earlier"));
        QCOMPARE(task->getStatus(), 0);
    } else {
        // A fresh waiting task, dated now.
        QCOMPARE(task->getKey(), key);
        QCOMPARE(task->getStatus(), 1);
        QCOMPARE(task->getMessage(), QString());
        QCOMPARE(task->getCreated(), VyrClock::now());
        QCOMPARE(task->getUpdated(), VyrClock::now());
        QCOMPARE(task->getClosed(), VyrClock::now());
        QVERIFY(log.contains(QString("debug\tNew active task for Id= \"%1\" Official= \"%2\" Registered \"%2\"")
                                 .arg(kId, key)));
    }
}

void TestStatUpload::earlyEnds_data()
{
    // The "setup" text selects the branch earlyEnds() uses to prepare the failure, so both have to
    // be spelled alike.
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("signals");
    QTest::addColumn<QString>("logLine");

    const QString sending = "taskChanged(Envoi des statistiques,false)";
    // The signals up to the end of packing. The archive task is closed with true even when packing
    // fails, and the failure is reported after it.
    const QStringList packing{sending, "statUploadStart(" + kId + ")", "taskChanged(Archivage statistiques,false)",
                              "taskChanged(Archivage statistiques,true)"};
    const QString done = "taskChanged(Done,true)";
    const QStringList packFailed{"statUploadFailed(" + kId + ",L'archive des statistiques n'a pas pu être créée)", done};
    // An unknown sign is turned away before any task is announced, so there is no "Done" to expect
    // either.
    QTest::newRow("unknown sign") << "FEDCBA987654" << ""
                                  << QStringList{"statUploadFailed(FEDCBA987654,Radar inconnu)"}
                                  << "warning\tvoid qorvController::pushStatistics(QString) unknown device "
                                     "\"FEDCBA987654\" Abort";
    QTest::newRow("no statistics directory")
        << kId << "no folder"
        << QStringList{sending, "statUploadFailed(" + kId + ",Aucun répertoire de statistiques pour ce radar)", done}
        << "warning\tMissing directory \"" + QORV_STATSDIR() + kId + "\"";
    // A pooled sign whose id would lead out of the statistics root, to an existing folder.
    QTest::newRow("a sign id leaving the root")
        << "../outside12" << "unsafe id"
        << QStringList{sending, "statUploadFailed(../outside12,Aucun répertoire de statistiques pour ce radar)", done}
        << "critical\tSign identifier '../outside12' cannot name a file";
    QTest::newRow("the archive cannot be written")
        << kId << "folder at the archive path"
        << packing + packFailed
        << "warning\tArchive file \"" + kArchiveName + "\" removed [Failed]";
    QTest::newRow("a file too large to pack")
        << kId << "large file"
        << packing + packFailed
        << "warning\tCannot archive";
}

void TestStatUpload::earlyEnds()
{
    QFETCH(QString, sign);
    QFETCH(QString, setup);
    QFETCH(QString, logLine);
    if (setup == "no folder") {
        QVERIFY(QDir(signDir()).removeRecursively());
    } else if (setup == "folder at the archive path") {
        // A folder in the archive's place can be neither removed as a file nor opened for writing.
        QVERIFY(QDir().mkpath(archivePath()));
    } else if (setup == "unsafe id") {
        // The folder has to exist and the frame has to be registered; otherwise the push would end
        // as a missing directory or an unknown sign, and the id check would not be reached.
        QVERIFY(QDir().mkpath(QORV_STATSDIR() + sign));
        m_foreign.reset(new QorvFrame);
        m_foreign->setUnid(sign);
        QVERIFY(m_controller->addFrame(m_foreign.get()));
    } else if (setup == "large file") {
        // An archive of an earlier failed upload, and a sparse file beyond what an entry holds.
        QVERIFY(writeFile(archivePath(), "stale"));
        QFile large(signDir() + "/zz-large.dat");
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.resize(qint64(FolderCompressor::kMaxFileBytes) + 1));
    }

    SignalRecorder recorder(m_controller.get());
    MessageCapture log;
    m_controller->pushStatistics(sign);
    // Looked at without waiting: by the time the push returns, the failure must be complete, with
    // no request begun and the signals already recorded.
    QVERIFY(m_controller->findChildren<HttpRequestWorker *>().isEmpty());
    QTEST(recorder.records, "signals");
    QVERIFY2(log.contains(logLine), qPrintable(log.lines().join('\n')));
    // Neither the stale archive nor a partly written one may remain after packing fails.
    if (setup == "large file")
        QVERIFY(!QFileInfo::exists(archivePath()));
    QDir(archivePath()).removeRecursively();
    // Gives the event loop time to deliver a request sent by mistake before the server is checked
    // for none.
    QTest::qWait(50);
    QVERIFY(m_server->requests().isEmpty());
}

void TestStatUpload::deleteStats()
{
    // Differs from the upload archive only in its prefix, "stats-" against "stats_upload-"; the
    // first must be deleted with the statistics, the second must stay.
    const QString packed = QORV_STATSDIR() + "stats-" + kId + ".dbz1";
    QVERIFY(writeFile(packed, "old pack"));
    QVERIFY(writeFile(archivePath(), "upload"));
    QVERIFY(writeFile(signDir() + "/other.BIN", "kept"));
    MessageCapture log;
    m_controller->deleteStats(kId);
    const QStringList left = QDir(signDir()).entryList(QDir::Files, QDir::Name);
    // The refused 20210219235959.bin is gone as well, so deletion is not limited to supported
    // days. "other.BIN" stays because the extension is matched with its case.
    QCOMPARE(left, (QStringList{"0123456789AB-summary.lst", "notes.txt", "other.BIN"}));
    QVERIFY(!QFileInfo::exists(packed));
    QVERIFY(QFileInfo::exists(archivePath()));
    QVERIFY(log.contains("debug\t\"20210220235959.bin\" removed"));
    QVERIFY(log.contains("debug\tStats archive removed"));
}

void TestStatUpload::testUpload()
{
    // This request goes to "/" and names no API request, so the default reply is the one that
    // answers it.
    m_server->setDefaultReply(LocalHttpServer::Reply::json("{}"));
    MessageCapture log;
    m_controller->upload();
    QVERIFY(waitForUpload());
    const LocalHttpServer::Request request = m_server->requests().at(0);
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, QByteArray("/"));
    const FormPart picture = formParts(request)["uploaded"];
    QVERIFY(picture.headers.contains("filename=\"upload-test.png\""));
    QVERIFY(picture.headers.contains("Content-Type: image/png"));
    // The first four bytes of the PNG signature, showing that the picture's bytes were sent and
    // not just its name.
    QVERIFY(picture.content.startsWith("\x89PNG"));
    QVERIFY(log.contains("debug\tTest upload [Ok]"));
}

VYR_TEST_CORE_MAIN(TestStatUpload)
#include "tst_statupload.moc"
