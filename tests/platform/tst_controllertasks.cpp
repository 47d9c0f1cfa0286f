/*
 * Plays prepared JSON, broken and failing replies from a local HTTPS server to the controller and
 * checks what it stores, which signals it emits and in what order. A row sets the reply, attaches
 * a SignalRecorder, and sendAndWait sends one request and returns when its worker is gone; only
 * then are lists, task record and lock state read. The server lives for the whole class, while
 * frame and controller are made anew for each row. Two tests need no request: the share of day
 * files on disk, and the exact order of the controller's meta-object methods.
 */
#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "commands/statssummaryrecs.h"
#include "dayfiles.h"
#include "localhttpserver.h"
#include "messagecapture.h"
#include "platform/model/httprequestworker.h"
#include "platform/model/platformaddress.h"
#include "platform/model/qorvcontroller.h"
#include "protocol/qorvframe.h"
#include "signalrecorder.h"
#include "testmain.h"

#include <QDir>
#include <QMetaMethod>

#include <memory>

Q_DECLARE_METATYPE(LocalHttpServer::Reply)

namespace {

// The same text stands as a literal in forSign and in the expected log lines, so a change has to
// be made in all of them.
const QString kId = QStringLiteral("0123456789AB");
const QString kOther = QStringLiteral("FEDCBA987654"); // a sign of no pool
const int kWaitMs = 20000;

// One task entry of a reply; extra members (",\"locked\":false") go in as they are.
QByteArray entry(const QByteArray &key, int status, const QByteArray &extra = QByteArray())
{
    // The extra text must begin with its own comma, and nothing is escaped: key k1, status 2 and
    // the extra ,"locked":false give {"key":"k1","status":2,"locked":false}.
    return R"({"key":")" + key + R"(","status":)" + QByteArray::number(status) + extra + "}";
}

// A reply whose "task" list holds the entries.
QByteArray tasks(const QList<QByteArray> &entries)
{
    QByteArray list;
    for (const QByteArray &e : entries)
        list += (list.isEmpty() ? "" : ",") + e;
    return R"({"task":[)" + list + "]}";
}

// The same entries with the sign named, as the task reply of the session names it.
QByteArray forSign(const QByteArray &key, int status, const QByteArray &extra = QByteArray())
{
    return entry(key, status, R"(,"atmel":"0123456789AB")" + extra);
}

// Drops the step texts and keeps the order of the rest. The opening bracket is part of the prefix,
// and taskProgressChanged( does not begin with it, so progress signals stay.
QStringList withoutSteps(const QStringList &records)
{
    QStringList kept;
    for (const QString &record : records) {
        if (!record.startsWith("taskChanged("))
            kept << record;
    }
    return kept;
}

} // namespace

// The statistics-list, progress and task replies against the local server: the server's
// day list, the key life cycle of the sign's platform task and its signals, the lock states
// of the session's task list; the share of stored days on disk; the meta-object's order.
class TestControllerTasks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void statListReplies_data();
    void statListReplies();
    void taskReplies_data();
    void taskReplies();
    void lockValues_data();
    void lockValues();
    void taskEntryStored();
    void getStatsProgress_data();
    void getStatsProgress();
    void metaObjectOrder();

private:
    void sendAndWait(const QString &kind);

    std::unique_ptr<LocalHttpServer> m_server;
    // Frame before controller: the controller works through a raw pointer to the frame and is
    // destroyed first, in reverse order of declaration.
    std::unique_ptr<QorvFrame> m_frame;
    std::unique_ptr<qorvController> m_controller;
};

void TestControllerTasks::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
    m_server.reset(new LocalHttpServer(LocalHttpServer::Https));
    QVERIFY(m_server->isListening());
    PlatformAddress::setForTesting(m_server->baseUrl(), QStringLiteral("127.0.0.1"));
}

void TestControllerTasks::cleanupTestCase()
{
    VyrClock::setFixedNow(QDateTime());
}

void TestControllerTasks::init()
{
    // The server is shared by all rows, so the requests and replies of the row before are cleared;
    // a kind without a reply of its own then gets {}.
    m_server->clearRequests();
    m_server->clearReplies();
    m_server->setDefaultReply(LocalHttpServer::Reply::json("{}"));
    // The old controller has to go before its frame is replaced, or it would be left pointing at a
    // deleted one.
    m_controller.reset();
    m_frame.reset(new QorvFrame);
    m_frame->setUnid(kId);
    m_controller.reset(new qorvController(nullptr, m_frame.get()));
    m_controller->setStatsRoot(QORV_STATSDIR());
}

// Sends the one request named by kind and returns once its reply is handled. The kind is also the
// name under which setReply files the answer; any word other than the first two asks for the task
// list.
void TestControllerTasks::sendAndWait(const QString &kind)
{
    // Counted before sending, since the server may already hold earlier requests: the replies of a
    // taskReplies row are fetched one after another.
    const int before = m_server->requests().size();
    if (kind == "statisticslist")
        m_controller->verifyStatistics(kId);
    else if (kind == "progress")
        m_controller->verifyProgress(kId);
    else {
        // The task list names its session: without one it is never asked.
        if (m_controller->getSession().isEmpty())
            m_controller->setSession("s1");
        m_controller->verifyProgressFull();
    }
    QVERIFY(m_server->waitForRequests(before + 1, kWaitMs));
    // Each request has a worker that is a child of the controller until its result is handled. An
    // arrived request alone would not do: the signals and the stored values come later, with the
    // worker's end.
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->findChildren<HttpRequestWorker *>().isEmpty(), kWaitMs);
}

// A reply that parses replaces the day list, even with nothing; one that fails leaves the list as
// it was.
void TestControllerTasks::statListReplies_data()
{
    using Reply = LocalHttpServer::Reply;
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QStringList>("days");

    const QString succeed = "statListSucceed(" + kId + ")";
    const QStringList before{"20200101235959.bin"};
    // The reply has 6 March before 5 March; the stored names are sorted and gain the end-of-day
    // time, 2024-03-05 becoming 20240305235959.bin.
    QTest::newRow("two days, sorted") << Reply::json(R"({"prod_id":"7","data":[{"downloaded":"2024-03-06"},)"
                                                     R"({"downloaded":"2024-03-05"}]})")
                                      << succeed << QStringList{"20240305235959.bin", "20240306235959.bin"};
    // The entry is not dropped: its missing date gives an empty day part, and 235959.bin is what
    // remains. It sorts last because 23 comes after 20.
    QTest::newRow("a day without date") << Reply::json(R"({"data":[{"downloaded":"2024-03-05"},{"other":1}]})")
                                        << succeed << QStringList{"20240305235959.bin", "235959.bin"};
    QTest::newRow("empty list") << Reply::json(R"({"data":[]})") << succeed << QStringList();
    QTest::newRow("no list") << Reply::json("{}") << succeed << QStringList();
    QTest::newRow("not JSON") << Reply::text("<html>maintenance</html>")
                              << "statListFailed(" + kId + ",Json parse error)" << before;
    QTest::newRow("transport error") << Reply::withStatus(500, "{}")
                                     << "statListFailed(" + kId + ",Erreur de communication)" << before;
}

void TestControllerTasks::statListReplies()
{
    QFETCH(LocalHttpServer::Reply, reply);
    QFETCH(QString, outcome);
    // Starts with a day that is in no reply, so a replaced list and a kept one can be told apart.
    m_controller->setServerFiles(kId, {"20200101235959.bin"});
    m_server->setReply("statisticslist", reply);
    SignalRecorder recorder(m_controller.get());
    sendAndWait("statisticslist");
    // The whole sequence counts: the opening step text, one outcome, then Done, which also follows
    // a failure.
    QCOMPARE(recorder.records, (QStringList{"taskChanged(Interrogation du serveur...,false)", outcome,
                                            "taskChanged(Done,true)"}));
    QTEST(m_controller->serverFiles(kId), "days");
}

// In these rows 1 and 2 are statuses of a live task, 0 and 3 final ones. Reaching a final status
// from another one under a held key ends the task and drops the key; without a held key a final
// status means no task.
void TestControllerTasks::taskReplies_data()
{
    QTest::addColumn<QString>("kind");          // the request: "progress" or "task"
    QTest::addColumn<QString>("heldKey");       // the key held before; null: none
    QTest::addColumn<int>("heldStatus");        // the record's status before
    QTest::addColumn<QList<QByteArray>>("replies"); // one request per reply, in order
    QTest::addColumn<QStringList>("signals");   // every signal but the step texts
    QTest::addColumn<QString>("key");           // the key held after; null: none
    QTest::addColumn<QString>("logLine");       // a line logged, or empty

    const QString id = kId;
    const QString changed2 = "taskProgressChanged(" + id + ",2)";
    const QString released = "radarReleased(" + id + ")";
    // Needed in the task rows because an entry without this member counts as locked and would give
    // radarLocked instead of radarReleased.
    const QByteArray unlocked = R"(,"locked":false)";

    // One key through its life: 2 stores k1 and reports a change, 0 ends it and removes k1, and
    // the second 0 finds no key left, so it reports none.
    QTest::newRow("progress: running, done, done again")
        << "progress" << QString() << -1
        << QList<QByteArray>{tasks({entry("k1", 2)}), tasks({entry("k1", 0)}), tasks({entry("k1", 0)})}
        << QStringList{changed2, "taskProgressTerminated(" + id + ",0)", "taskProgressNone(" + id + ")"} << QString()
        << R"(debug	Adding active task Id= "0123456789AB" Key= "k1")";
    // The same path through the task list, where each entry reports the lock state first and the
    // progress second; 3 ends a task as 0 does.
    QTest::newRow("task: running, failed, failed again")
        << "task" << QString() << -1
        << QList<QByteArray>{tasks({forSign("k1", 2, unlocked)}), tasks({forSign("k1", 3, unlocked)}),
                             tasks({forSign("k1", 3, unlocked)})}
        << QStringList{released, changed2, released, "taskProgressTerminated(" + id + ",3)", released,
                       "taskProgressNone(" + id + ")"}
        << QString() << "";
    QTest::newRow("a finished task first seen: none") << "progress" << QString() << -1
                                                      << QList<QByteArray>{tasks({entry("k1", 0)})}
                                                      << QStringList{"taskProgressNone(" + id + ")"} << QString()
                                                      << "debug\tszId= \"0123456789AB\" Task not available";
    QTest::newRow("waiting task kept") << "progress" << QString() << -1 << QList<QByteArray>{tasks({entry("k1", 1)})}
                                       << QStringList{"taskProgressChanged(" + id + ",1)"} << "k1"
                                       << "debug\tszId= \"0123456789AB\" Task Changed 1";
    // The new key replaces the held one and the status is the same 2, so the switch shows as a
    // plain change with no end for k1.
    QTest::newRow("key change k1 to k2") << "progress" << "k1" << 2 << QList<QByteArray>{tasks({entry("k2", 2)})}
                                         << QStringList{changed2} << "k2"
                                         << R"(debug	Removing active task Id= "0123456789AB" Key= "k2")";
    QTest::newRow("key change k1 to k2, done") << "progress" << "k1" << 2 << QList<QByteArray>{tasks({entry("k2", 0)})}
                                               << QStringList{"taskProgressTerminated(" + id + ",0)"} << QString()
                                               << "debug\tszId= \"0123456789AB\" Task terminated";
    // An end is reported only on the way into a final status. Held at 0 and told 0 again, the
    // record makes no such step, so k1 stays.
    QTest::newRow("the same final status under a kept key: changed")
        << "progress" << "k1" << 0 << QList<QByteArray>{tasks({entry("k1", 0)})}
        << QStringList{"taskProgressChanged(" + id + ",0)"} << "k1" << "";
    // Both entries of a progress reply are judged against the status held before the reply,
    // those of a task reply each against the status the entry before it wrote.
    QTest::newRow("progress: two entries, both against the status before")
        << "progress" << "k1" << 0 << QList<QByteArray>{tasks({entry("k1", 2), entry("k1", 0)})}
        << QStringList{changed2, "taskProgressChanged(" + id + ",0)"} << "k1" << "";
    // The held 0 becomes 2 with the first entry; the second goes from 2 to 0, which is an end and
    // drops k1. In a progress reply the same pair leaves the key.
    QTest::newRow("task: two entries, the second against the first")
        << "task" << "k1" << 0 << QList<QByteArray>{tasks({forSign("k1", 2, unlocked), forSign("k1", 0, unlocked)})}
        << QStringList{released, changed2, released, "taskProgressTerminated(" + id + ",0)"} << QString() << "";
    // An empty key and a missing one are treated alike: no signal follows, not even
    // taskProgressNone.
    QTest::newRow("progress: entries without key skipped")
        << "progress" << QString() << -1 << QList<QByteArray>{tasks({entry("", 2), R"({"status":2})"})}
        << QStringList() << QString() << "";
    QTest::newRow("progress: no list") << "progress" << QString() << -1 << QList<QByteArray>{"{}"} << QStringList()
                                       << QString() << "";
    // An entry for a sign the controller does not hold is passed over with a log line, and the
    // next one is still handled.
    QTest::newRow("task: a foreign sign skipped")
        << "task" << QString() << -1
        << QList<QByteArray>{tasks({entry("k9", 2, R"(,"atmel":"FEDCBA987654")"), forSign("k1", 2, unlocked)})}
        << QStringList{released, changed2} << "k1" << R"(critical	Cannot select id "FEDCBA987654" - skip)";
    // The key is looked at before the lock state: the entry has no locked member, which would
    // otherwise give radarLocked.
    QTest::newRow("task: an entry without key skipped")
        << "task" << QString() << -1 << QList<QByteArray>{tasks({forSign("", 2)})} << QStringList() << QString()
        << "critical\tMissing key - skip";
    QTest::newRow("progress: not JSON") << "progress" << "k1" << 2 << QList<QByteArray>{"<html>"}
                                        << QStringList{"taskProgressFailed(" + id + ",Json parse error)"} << "k1"
                                        << "warning\tvoid qorvController::handle_resultProgress(HttpRequestWorker*) "
                                           "Json parse error";
    QTest::newRow("progress: transport error")
        << "progress" << "k1" << 2 << QList<QByteArray>{"500"}
        << QStringList{"taskProgressFailed(" + id + ",Erreur de communication)"} << "k1" << "";
    // The task request's worker carries the session id, not a sign's.
    QTest::newRow("task: transport error")
        << "task" << "k1" << 2 << QList<QByteArray>{"500"}
        << QStringList{"taskProgressFailed(s-1,Erreur de communication)"} << "k1"
        << "critical\tResult progress error :  \"Error transferring";
    QTest::newRow("task: not JSON") << "task" << "k1" << 2 << QList<QByteArray>{"<html>"}
                                    << QStringList{"taskProgressFailed(s-1,Json parse error)"} << "k1" << "";
}

void TestControllerTasks::taskReplies()
{
    QFETCH(QString, kind);
    QFETCH(QString, heldKey);
    QFETCH(int, heldStatus);
    QFETCH(QList<QByteArray>, replies);
    QFETCH(QString, logLine);
    // Set here so that sendAndWait does not put in its own s1; the failure rows expect s-1 in the
    // signal.
    m_controller->setSession("s-1");
    if (!heldKey.isNull())
        m_controller->addActiveTask(kId, heldKey);
    // Comes after addActiveTask, so the row's status is the one in force. findTask is used without
    // a key too: the record exists for a known sign whether or not a task is active.
    m_controller->findTask(kId)->setStatus(heldStatus);

    SignalRecorder recorder(m_controller.get());
    MessageCapture log;
    for (const QByteArray &body : replies) {
        using Reply = LocalHttpServer::Reply;
        // Three kinds of body: the marker 500, which becomes an HTTP error status, text beginning
        // with < that is no JSON, and JSON as written in the row.
        m_server->setReply(kind, body == "500"            ? Reply::withStatus(500, "{}")
                                 : body.startsWith('<') ? Reply::text(body)
                                                        : Reply::json(body));
        sendAndWait(kind);
        QCOMPARE(recorder.records.last(), QString("taskChanged(Done,true)"));
    }
    QTEST(withoutSteps(recorder.records), "signals");
    QFETCH(QString, key);
    QCOMPARE(m_controller->hasActiveTask(kId), !key.isNull());
    QCOMPARE(m_controller->activeTaskKey(kId), key.isNull() ? QString() : key);
    if (!logLine.isEmpty())
        QVERIFY2(log.contains(logLine), qPrintable(log.lines().join('\n')));
}

// Only false, as a value or as text, releases the sign. The other values here lock it, and so does
// a missing member; even 0 does not count as false.
void TestControllerTasks::lockValues_data()
{
    QTest::addColumn<QByteArray>("member"); // the entry's "locked" member, or none
    QTest::addColumn<bool>("locked");
    QTest::newRow("true") << QByteArray(R"(,"locked":true)") << true;
    QTest::newRow("1") << QByteArray(R"(,"locked":1)") << true;
    QTest::newRow("0") << QByteArray(R"(,"locked":0)") << true;
    QTest::newRow("a text") << QByteArray(R"(,"locked":"no")") << true;
    QTest::newRow("missing") << QByteArray() << true;
    QTest::newRow("false") << QByteArray(R"(,"locked":false)") << false;
    QTest::newRow("the text false") << QByteArray(R"(,"locked":"false")") << false;
}

void TestControllerTasks::lockValues()
{
    QFETCH(QByteArray, member);
    QFETCH(bool, locked);
    // Starts from the opposite state, so the final check passes only if the reply changed it.
    m_controller->setLocked(kId, !locked);
    m_server->setReply("task", LocalHttpServer::Reply::json(tasks({forSign("k1", 2, member)})));
    SignalRecorder recorder(m_controller.get());
    sendAndWait("task");
    // The lock signal comes before the progress signal of the same entry. value(0) gives an empty
    // text if nothing was recorded, so the comparison fails without an index out of range.
    QCOMPARE(withoutSteps(recorder.records).value(0),
             QString(locked ? "radarLocked(%1)" : "radarReleased(%1)").arg(kId));
    QCOMPARE(m_controller->getLocked(kId), locked);
}

void TestControllerTasks::taskEntryStored()
{
    // Numbers come both as text (41, 600) and as numbers; the size 12x and the closing time
    // "never" cannot be converted and must read as 0 and as an invalid date.
    const QByteArray full = R"(,"id":"41","code":2,"size":"12x","message":"calcul","progress":55,)"
                            R"("created":"2024-03-05T10:00:00","updated":"2024-03-05T10:30:00",)"
                            R"("closed":"never","duration":1800,"eta":"600")";
    m_server->setReply("progress", LocalHttpServer::Reply::json(
                                       tasks({entry("k1", 2, full), entry("k1", 2, R"(,"id":42,"message":"second")")})));
    sendAndWait("progress");
    // The last entry stays; what it lacks reads as 0 or an invalid date.
    const TaskInfo *task = m_controller->findTask(kId);
    QCOMPARE(task->getId(), 42);
    QCOMPARE(task->getMessage(), QString("second"));
    QCOMPARE(task->getProgress(), 0);
    QVERIFY(!task->getCreated().isValid());

    m_server->setReply("progress", LocalHttpServer::Reply::json(tasks({entry("k1", 2, full)})));
    sendAndWait("progress");
    // Read through the pointer taken before this request: the record is updated in place, and the
    // text 41 is converted.
    QCOMPARE(task->getId(), 41);
    QCOMPARE(task->getCode(), 2);
    QCOMPARE(task->getKey(), QString("k1"));
    QCOMPARE(task->getSize(), 0);
    QCOMPARE(task->getStatus(), 2);
    QCOMPARE(task->getMessage(), QString("calcul"));
    QCOMPARE(task->getProgress(), 55);
    // The text has no zone and is read as local time, the same as the date-time built here.
    QCOMPARE(task->getCreated(), QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    QCOMPARE(task->getUpdated(), QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
    QVERIFY(!task->getClosed().isValid());
    QCOMPARE(task->getDuration(), 1800);
    QCOMPARE(task->getEta(), 600);
    QCOMPARE(m_controller->taskProgressRunning(kId), true);
}

void TestControllerTasks::getStatsProgress_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("count");      // statistics records the sign reported
    QTest::addColumn<QList<int>>("files"); // day offsets from start with a complete day file
    QTest::addColumn<int>("progress");

    const QDate start(2024, 3, 1);
    // The span is end minus start, so 10 days here, and 7 files make 70 percent.
    QTest::newRow("ten days, seven files") << kId << start << start.addDays(10) << 5
                                           << QList<int>{0, 1, 2, 4, 5, 8, 9} << 70;
    // 3 / 7 is 42.86 percent; the fraction is cut off, not rounded.
    QTest::newRow("seven days, three files") << kId << start << start.addDays(7) << 5 << QList<int>{0, 3, 6} << 42;
    // The span covers days 0 and 1 only; the file of day 2, the end day, adds nothing and the
    // result is 0.
    QTest::newRow("the end day is not counted") << kId << start << start.addDays(2) << 5 << QList<int>{2} << 0;
    // Equal dates give a span of 0 and no ratio. The record count decides instead: 100 with
    // statistics, 0 without.
    QTest::newRow("one day with statistics") << kId << start << start << 3 << QList<int>() << 100;
    QTest::newRow("one day without statistics") << kId << start << start << 0 << QList<int>() << 0;
    QTest::newRow("end before start") << kId << start << start.addDays(-3) << 0 << QList<int>() << 0;
    QTest::newRow("no stored day") << kId << QDate() << QDate() << 0 << QList<int>() << 0;
    // -1 sets a sign the controller does not know apart from a known one with 0 percent.
    QTest::newRow("unknown sign") << kOther << start << start.addDays(7) << 5 << QList<int>{0} << -1;
}

void TestControllerTasks::getStatsProgress()
{
    QFETCH(QString, sign);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(int, count);
    QFETCH(QList<int>, files);
    // The statistics root outlives the rows, so day files of the row before would raise the share;
    // the folder has to go before this row's files are written.
    QDir(QORV_STATSDIR() + kId).removeRecursively();
    VyrClock::setFixedNow(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    for (int offset : files)
        QVERIFY(!DayFiles::write(kId, start.addDays(offset)).isEmpty());
    m_frame->statsInfRecord()->setStartDate(start);
    m_frame->statsInfRecord()->setEndDate(end);
    m_frame->statsInfRecord()->setCount(count);
    QCOMPARE(m_frame->getStatisticsStartDate(), start);

    MessageCapture log;
    QTEST(m_controller->getStatsProgress(sign), "progress");
    if (sign == kOther)
        QVERIFY(log.contains("warning\tCannot get statistics progress for \"FEDCBA987654\""));
}

// The controller's signals, slots and invokable methods, in the order its owners and the
// platform's scripts rely on (the forms without argument follow their method).
void TestControllerTasks::metaObjectOrder()
{
    // Signals come first, then slots, then invokable methods, each group in the order of
    // declaration. A default argument adds a second entry, so setCancel(bool) is followed by
    // setCancel(). A method added or moved in the class needs the same change at the same place
    // here.
    const QStringList expected = {
        "signal timerChanged(int)",
        "signal taskChanged(QString,bool)",
        "signal taskChanged(QString)",
        "signal warning(QString)",
        "signal error(QString)",
        "signal paramFileSelected(QString)",
        "signal reportSucceed()",
        "signal reportFailed(QString)",
        "signal reportOngoing(float)",
        "signal statListSucceed(QString)",
        "signal statListFailed(QString,QString)",
        "signal statUploadStart(QString)",
        "signal statUploadSucceed(QString)",
        "signal statUploadFailed(QString,QString)",
        "signal positionChanged()",
        "signal positionFailed(QString)",
        "signal checkConnectionSucceed(QString)",
        "signal checkConnectionFailed(QString,QString)",
        "signal taskProgressChanged(QString,int)",
        "signal taskProgressFailed(QString,QString)",
        "signal taskProgressTerminated(QString,int)",
        "signal taskProgressNone(QString)",
        "signal checkAccountSucceed(QString)",
        "signal checkAccountFailed(QString,QString)",
        "signal radarNameChanged(QString)",
        "signal internetSucceed(QString)",
        "signal internetFailed(QString,QString)",
        "signal internetOngoing(float)",
        "signal radarLocked(QString)",
        "signal radarReleased(QString)",
        "signal sessionEstablished(QString)",
        "signal sessionClosed()",
        "signal sessionFailed()",
        "signal statUploadConfirmed(QString)",
        "signal statUploadNotTaken(QString)",
        "signal statUploadUnconfirmed(QString)",
        "public slot updateProgressBar()",
        "public slot getStatsAvailable()",
        "public slot updateFileList()",
        "public slot encodeQString(QString)",
        "public slot setCurrentFrame(QString)",
        "public slot setCurrentTask(QString)",
        "private slot handle_resultReport(HttpRequestWorker*)",
        "private slot handle_resultStatList(HttpRequestWorker*)",
        "private slot handle_resultStatUpload(HttpRequestWorker*)",
        "private slot handle_resultPosition(HttpRequestWorker*)",
        "private slot handle_resultConnection(HttpRequestWorker*)",
        "private slot handle_resultProgress(HttpRequestWorker*)",
        "private slot handle_resultProgressFull(HttpRequestWorker*)",
        "private slot handle_resultLock(HttpRequestWorker*)",
        "private slot handle_resultAccount(HttpRequestWorker*)",
        "private slot handle_resultPing(HttpRequestWorker*)",
        "private slot handle_subscribeSession(HttpRequestWorker*)",
        "public method setCancel(bool)",
        "public method setCancel()",
        "public method setParamFile(QString)",
        "public method upload()",
        "public method startStats()",
        "public method endStats()",
        "public method totalStats()",
        "public method startStatsLocal(QString)",
        "public method endStatsLocal(QString)",
        "public method totalStatsLocal(QString)",
        "public method localVerifyStatistics(QString)",
        "public method synchroProgress(QString)",
        "public method getFileName()",
        "public method getStatsDir(QString)",
        "public method deleteStats(QString)",
        "public method verifyStatistics(QString)",
        "public method verifyStatistics()",
        "public method verifyProgress(QString)",
        "public method verifyProgress()",
        "public method verifyProgressFull()",
        "public method verifyLock(QString)",
        "public method verifyLock()",
        "public method verifyAccount(QString)",
        "public method verifyAccount()",
        "public method pushStatistics(QString)",
        "public method pushStatistics()",
        "public method getStatsProgress(QString)",
        "public method getStatsProgress()",
        "public method verifyConnection(QString)",
        "public method verifyConnection()",
        "public method uploadAuthorized(QString)",
        "public method serverDays(QString)",
        "public method serverStart(QString)",
        "public method serverEnd(QString)",
        "public method taskProgressSize(QString)",
        "public method taskProgressMessage(QString)",
        "public method taskProgressProgress(QString)",
        "public method taskProgressStatus(QString)",
        "public method taskProgressRunning(QString)",
        "public method taskProgressId(QString)",
        "public method clearIncompleteStats(QString)",
        "public method getLocked(QString)",
        "public method getStatPacks()",
        "public method setStatPacks(int)",
        "public method setStatPacks()",
        "public method getAccount(QString)",
        "public method getAppRelase()",
        "public method getAppDate()",
        "public method pingServer(QString)",
        "public method getRadarSync()",
        "public method getCloudSync()",
        "public method getWarningEvents(QString)",
        "public method getLastTaskId()",
        "public method markLastTaskId()",
        "public method subscribeSession(QStringList)",
    };
    // Indexed by QMetaMethod::MethodType, and the access table by QMetaMethod::Access, so the
    // order of the words must follow those enums.
    static const char *const types[] = {"method", "signal", "slot", "constructor"};
    static const char *const access[] = {"private ", "protected ", "public "};
    const QMetaObject &meta = qorvController::staticMetaObject;
    QCOMPARE(meta.className(), "qorvController");
    QStringList methods;
    // Starting at methodOffset skips what is inherited from QObject, such as destroyed and
    // deleteLater.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        const bool isSignal = method.methodType() == QMetaMethod::Signal;
        methods << QString::fromLatin1(QByteArray(isSignal ? "" : access[method.access()])
                                       + types[method.methodType()] + ' ' + method.methodSignature());
    }
    // The lists are compared in order, so two methods that changed places fail as surely as a
    // missing one.
    QCOMPARE(methods, expected);
}

VYR_TEST_CORE_MAIN(TestControllerTasks)
#include "tst_controllertasks.moc"
