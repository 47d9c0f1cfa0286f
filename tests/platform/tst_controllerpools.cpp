/*
 * Checks the controller's bookkeeping without a real device: pools of device models and task
 * records found by sign id, a separate map of active tasks, and small settings kept for each sign.
 * Tests build their own controller, often with no device model, and drive it by direct calls or by
 * a scan of a temporary folder. Results are read back through the finders and getters, and the
 * captured log confirms which path was taken. Models and task records are added and removed
 * together by the scan and by the frame calls, while an active task can exist without a record.
 */
#include "app/core/apppaths.h"
#include "messagecapture.h"
#include "platform/model/qorvcontroller.h"
#include "protocol/qorvframe.h"
#include "testmain.h"

#include <QTemporaryDir>

#include <memory>

// The platform controller's pools of device models and task records, the scan of the
// statistics root, the per-sign state and the active-task map.
class TestControllerPools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutDeviceModel();
    void constructorModelStaysItsOwners();
    void scanLocalDevices_data();
    void scanLocalDevices();
    void secondScanAddsNothing();
    void addTaskAndCurrentTask();
    void activeTasks_data();
    void activeTasks();
    void taskTexts();
    void perSignState();
    void warningEvents();

private:
    static int countLines(const MessageCapture &log, const QString &fragment);
};

// Counts lines, not occurrences: a line that contains the fragment twice adds one. Unlike a plain
// contains check, this also catches a message logged too often.
int TestControllerPools::countLines(const MessageCapture &log, const QString &fragment)
{
    int count = 0;
    for (const QString &line : log.lines())
        count += line.contains(fragment) ? 1 : 0;
    return count;
}

void TestControllerPools::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
}

// A null device model is ignored and leaves a usable controller with empty pools. Lookups give
// null pointers, empty strings or false.
void TestControllerPools::withoutDeviceModel()
{
    // Has to exist before the controller, since the lines checked first come from its constructor.
    MessageCapture log;
    qorvController controller(nullptr, nullptr);
    const QStringList lines = log.lines();
    QCOMPARE(lines.first(), QString("debug\tqorvController : global initialization"));
    QVERIFY(lines.contains("debug\tNULL frame occurrence - ignored"));
    QCOMPARE(lines.last(), QString("debug\tqorvController : Communication port initialization"));

    QVERIFY(controller.localDevices().isEmpty());
    QCOMPARE(controller.findFrame("000000000000"), nullptr);
    QCOMPARE(controller.findTask("000000000000"), nullptr);
    QVERIFY(!controller.setCurrentFrame("000000000000"));
    QVERIFY(log.contains("warning\tCurrent Frame selection \"000000000000\" [Failed]"));
    QCOMPARE(controller.getTask(), QString());
    QCOMPARE(controller.getSession(), QString());
    QCOMPARE(controller.paramFileCount(), 0);
}

// The controller files the model it is given but does not own it. The test removes it from the
// pool and then destroys the controller, and the model must survive both.
void TestControllerPools::constructorModelStaysItsOwners()
{
    auto frame = std::make_unique<QorvFrame>();
    frame->setUnid("0123456789AB");
    frame->setDeviceName("avenue Foch");
    {
        // Lives in an inner block, so that it is destroyed while the frame is still there to be
        // used below.
        qorvController controller(nullptr, frame.get());
        QCOMPARE(controller.findFrame("0123456789AB"), frame.get());
        QVERIFY(controller.findTask("0123456789AB"));
        // The name without the blanks that pad it.
        QCOMPARE(controller.deviceName("0123456789AB"), QString("avenue Foch"));
        // The constructor has already filed this id, so adding it again is refused.
        QVERIFY(!controller.addFrame(frame.get()));

        MessageCapture log;
        // Removing the model takes its task record along, as the second log line and findTask
        // show.
        controller.removeFrame("0123456789AB");
        QVERIFY(log.contains("debug\tPool Frame \"0123456789AB\" removed"));
        QVERIFY(log.contains("debug\tPool Task Id= \"0123456789AB\" removed"));
        QCOMPARE(controller.findFrame("0123456789AB"), nullptr);
        QCOMPARE(controller.findTask("0123456789AB"), nullptr);
        // With no model left to give a name, the id itself is returned.
        QCOMPARE(controller.deviceName("0123456789AB"), QString("0123456789AB"));
        QVERIFY(!controller.setCurrentFrame("0123456789AB"));
    }
    // Still the creator's: neither the removal nor the controller's end deleted it.
    frame->setUnid("0123456789AC");
    QCOMPARE(frame->getUnid(), QString("0123456789AC"));
}

// Folder names, the ids accepted from them and the names reported as not valid. The reported names
// all have 12 or 16 characters, such as 0x0123456789 with 12. ABC with 3 and stats-XYZ12345 with
// 14 are in neither list, because they are passed over without a message. A sign character or a
// prefix is refused even where the rest is hexadecimal. Of the names with 16 digits,
// 7FFFFFFFFFFFFFFF is accepted and FFFFFFFFFFFFFFFF is not.
void TestControllerPools::scanLocalDevices_data()
{
    QTest::addColumn<QStringList>("directories");
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QStringList>("notValid");

    QTest::newRow("signs among other folders")
        << QStringList{"0123456789AB", "0123456789ABCDEF", "FFFFFFFFFFFFFFFF", "ABC", "stats-XYZ12345"}
        << QStringList{"0123456789AB", "0123456789ABCDEF"} << QStringList{"FFFFFFFFFFFFFFFF"};
    QTest::newRow("digits only, sorted case-sensitively")
        << QStringList{"7FFFFFFFFFFFFFFF", "0123456789ab", "0x0123456789", "-0123456789A", "+0123456789A",
                       "0123456789AG"}
        << QStringList{"0123456789ab", "7FFFFFFFFFFFFFFF"}
        << QStringList{"0x0123456789", "-0123456789A", "+0123456789A", "0123456789AG"};
}

// Scans a temporary root with the folders of the row and follows each name to its end: a model
// with a task record, a message of refusal, or silence.
void TestControllerPools::scanLocalDevices()
{
    QFETCH(QStringList, directories);
    QFETCH(QStringList, devices);
    QFETCH(QStringList, notValid);
    QTemporaryDir root;
    for (const QString &name : directories)
        QVERIFY(QDir(root.path()).mkdir(name));
    QVERIFY(QFile(root.filePath("0123456789AC")).open(QIODevice::WriteOnly)); // a file, not a folder

    qorvController controller(nullptr, nullptr);
    // The root is passed with its closing slash, and the scan's last log line repeats it in that
    // form.
    controller.setStatsRoot(root.path() + "/");
    MessageCapture log;
    controller.scanLocalDevices();

    // The ids come back sorted, not in the order the folders were made: the second row creates
    // 7FFFFFFFFFFFFFFF first but expects it last.
    QCOMPARE(controller.localDevices(), devices);
    for (const QString &id : devices) {
        QVERIFY(controller.findFrame(id));
        QCOMPARE(controller.findFrame(id)->getUnid(), id);
        QVERIFY(controller.findTask(id));
        QVERIFY(log.contains(QString("debug\tlocal devices added :  \"%1\"").arg(id)));
    }
    // The exact counts make sure that no other folder was added or refused besides those checked
    // by name.
    QCOMPARE(countLines(log, "added :"), devices.size());
    QCOMPARE(countLines(log, "not valid serial number"), notValid.size());
    for (const QString &name : notValid) {
        QVERIFY(log.contains(QString("debug\tlocal devices : not valid serial number \"%1\"").arg(name)));
        QCOMPARE(controller.findFrame(name), nullptr);
    }
    // These names must leave no trace in the log, neither as added nor as refused. The last one
    // looks like a sign id but belongs to a file.
    QVERIFY(!log.contains("\"ABC\""));
    QVERIFY(!log.contains("stats-XYZ12345"));
    QVERIFY(!log.contains("0123456789AC"));
    // The count in the log is two more than the folders made, so five folders give 7. It says
    // nothing about how many signs were accepted.
    QVERIFY(log.contains(QString("Local devices : found %1 occurrence(s)").arg(directories.size() + 2)));
    QVERIFY(log.contains(QString("Checking local devices availables in \"%1/\" [End]").arg(root.path())));
}

// Scanning again must keep the pooled objects, since callers may hold pointers to them. The
// pointers taken after the first scan are compared with those found after the second.
void TestControllerPools::secondScanAddsNothing()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir("0123456789AB"));
    qorvController controller(nullptr, nullptr);
    controller.setStatsRoot(root.path() + "/");
    controller.scanLocalDevices();
    QorvFrame *const frame = controller.findFrame("0123456789AB");
    TaskInfo *const task = controller.findTask("0123456789AB");
    QVERIFY(frame && task);

    QVERIFY(QDir(root.path()).mkdir("0123456789AC"));
    // Starts after the first scan, so the counts below belong to the second one alone.
    MessageCapture log;
    controller.scanLocalDevices();
    QCOMPARE(controller.localDevices(), (QStringList{"0123456789AB", "0123456789AC"}));
    QCOMPARE(controller.findFrame("0123456789AB"), frame);
    QCOMPARE(controller.findTask("0123456789AB"), task);
    QCOMPARE(countLines(log, "Pool Frame"), 2); // "not found" and "added" for the new sign only
    QVERIFY(log.contains("debug\tPool Frame \"0123456789AC\" added"));
    // Both signs are announced as local devices again, although only one is new to the pool. This
    // message therefore does not tell whether a model was created.
    QCOMPARE(countLines(log, "added :"), 2);

    // Clears the task records together with the models, so findTask finds nothing either.
    controller.clearFramePool();
    QCOMPARE(controller.findFrame("0123456789AB"), nullptr);
    QCOMPARE(controller.findTask("0123456789AC"), nullptr);
}

// Follows one task record from its creation to the clearing of the pool. The last task id changes
// only when a current record exists: it stays 0 before the selection, becomes 7, then 8 when the
// record's id changes, and keeps 8 once the record is gone.
void TestControllerPools::addTaskAndCurrentTask()
{
    qorvController controller(nullptr, nullptr);
    MessageCapture log;
    QVERIFY(controller.addTask("0123456789AB"));
    QVERIFY(log.contains("debug\tPool Task Id= \"0123456789AB\" not found"));
    QVERIFY(log.contains("debug\tPool Task \"0123456789AB\" added"));
    TaskInfo *const task = controller.findTask("0123456789AB");
    task->setId(7);
    task->setKey("k1");
    // A second add under the same id returns false and leaves the record as it is, so the id 7 and
    // the key set above are still there.
    QVERIFY(!controller.addTask("0123456789AB"));
    QVERIFY(log.contains("debug\tTask already registrered - ignored"));
    QCOMPARE(controller.findTask("0123456789AB"), task);
    QCOMPARE(task->getId(), 7);
    QCOMPARE(task->getKey(), QString("k1"));

    controller.markLastTaskId(); // no current task yet: kept
    QCOMPARE(controller.getLastTaskId(), 0);
    QVERIFY(controller.setCurrentTask("0123456789AB"));
    controller.markLastTaskId();
    QCOMPARE(controller.getLastTaskId(), 7);
    // A failed selection does not clear the earlier one, which the next markLastTaskId depends on.
    QVERIFY(!controller.setCurrentTask("FEDCBA987654"));
    QVERIFY(log.contains("warning\tCurrent Task selection Id= \"FEDCBA987654\" [Failed]"));
    task->setId(8);
    controller.markLastTaskId(); // the previous record is still current
    QCOMPARE(controller.getLastTaskId(), 8);

    // Clearing the pool also has to drop the current task, or the call below would read a record
    // that is no longer there.
    controller.clearTaskPool();
    QVERIFY(log.contains("debug\tPool Task Id= \"0123456789AB\" cleared"));
    QCOMPARE(controller.findTask("0123456789AB"), nullptr);
    controller.markLastTaskId(); // the removed record was current: none is now
    QCOMPARE(controller.getLastTaskId(), 8);
}

// Each row is a short script of operations and the state expected after it. An empty key stands
// for no active task. Adding to the same sign again replaces its key, so the count stays 1, and
// removing an unknown sign changes nothing.
void TestControllerPools::activeTasks_data()
{
    QTest::addColumn<QStringList>("operations"); // "add <id> <key>", "remove <id>"
    QTest::addColumn<QString>("keyOfA");
    QTest::addColumn<QString>("keyOfB");
    QTest::addColumn<int>("count");

    QTest::newRow("none") << QStringList() << "" << "" << 0;
    QTest::newRow("add") << QStringList{"add A k1"} << "k1" << "" << 1;
    QTest::newRow("replace") << QStringList{"add A k1", "add A k2"} << "k2" << "" << 1;
    QTest::newRow("two signs") << QStringList{"add A k1", "add B k3"} << "k1" << "k3" << 2;
    QTest::newRow("remove one") << QStringList{"add A k1", "add B k3", "remove A"} << "" << "k3" << 1;
    QTest::newRow("remove unknown") << QStringList{"add B k3", "remove A"} << "" << "k3" << 1;
    QTest::newRow("add after remove") << QStringList{"add A k1", "remove A", "add A k4"} << "k4" << "" << 1;
}

// Plays the script word by word and checks the log after each step. No task record is ever created
// here, which shows that the active-task map works without the pool.
void TestControllerPools::activeTasks()
{
    QFETCH(QStringList, operations);
    QFETCH(QString, keyOfA);
    QFETCH(QString, keyOfB);
    QFETCH(int, count);

    qorvController controller(nullptr, nullptr);
    MessageCapture log;
    for (const QString &operation : operations) {
        // An add has three words and a remove only two, so the third may be read in the first
        // branch alone.
        const QStringList words = operation.split(' ');
        if (words.at(0) == "add") {
            controller.addActiveTask(words.at(1), words.at(2));
            QVERIFY(log.contains(QString("debug\tTask pool. Adding Id= \"%1\" Key= \"%2\"").arg(words.at(1), words.at(2))));
        } else {
            controller.removeActiveTask(words.at(1));
            QVERIFY(log.contains(QString("debug\tTask pool. Removing Id= \"%1\"").arg(words.at(1))));
        }
    }
    QCOMPARE(controller.activeTaskKey("A"), keyOfA);
    QCOMPARE(controller.activeTaskKey("B"), keyOfB);
    QCOMPARE(controller.activeTaskCount(), count);
    QCOMPARE(controller.hasActiveTask("A"), !keyOfA.isEmpty());
    QVERIFY(log.contains(QString("debug\tTask pool. Checking Id= \"A\" %1").arg(keyOfA.isEmpty() ? "false" : "true")));
}

// The two texts need both a task record and an active task. The first half has the record and adds
// the active task later. The second half has an active task for a sign without a record, where
// everything falls back to an empty text, 0 or false.
void TestControllerPools::taskTexts()
{
    auto frame = std::make_unique<QorvFrame>();
    frame->setUnid("0123456789AB");
    qorvController controller(nullptr, frame.get());
    TaskInfo *const task = controller.findTask("0123456789AB");
    // Each number is different, so a getter that returned the wrong field would fail. Status 2 and
    // code 1 also choose the two texts expected below.
    task->setStatus(2);
    task->setCode(1);
    task->setSize(300);
    task->setProgress(40);
    task->setId(12);
    task->setMessage("en cours");

    // The record exists, but without an active task the texts stay empty.
    QCOMPARE(controller.taskStatusText("0123456789AB"), QString());
    QCOMPARE(controller.taskStepText("0123456789AB"), QString());
    controller.addActiveTask("0123456789AB", "k1");
    QCOMPARE(controller.taskStatusText("0123456789AB"), QString("Traitement en cours"));
    QCOMPARE(controller.taskStepText("0123456789AB"), QString("Intégration des données ..."));

    QCOMPARE(controller.taskProgressStatus("0123456789AB"), 2);
    QVERIFY(controller.taskProgressRunning("0123456789AB"));
    QCOMPARE(controller.taskProgressSize("0123456789AB"), 300);
    // Returned as it was set: 40 is not worked out from the size of 300.
    QCOMPARE(controller.taskProgressProgress("0123456789AB"), 40);
    QCOMPARE(controller.taskProgressId("0123456789AB"), 12);
    QCOMPARE(controller.taskProgressMessage("0123456789AB"), QString("en cours"));
    // A sign without a record.
    controller.addActiveTask("FEDCBA987654", "k2");
    QCOMPARE(controller.taskStatusText("FEDCBA987654"), QString());
    QCOMPARE(controller.taskProgressStatus("FEDCBA987654"), 0);
    QVERIFY(!controller.taskProgressRunning("FEDCBA987654"));
    QCOMPARE(controller.taskProgressId("FEDCBA987654"), 0);
    QCOMPARE(controller.taskProgressMessage("FEDCBA987654"), QString());
}

// Settings of a sign never seen read as false or 0, and setting them for one sign leaves another
// alone. Uploading follows the connection type: 0 refuses, 1 allows, and going on to 2 refuses
// again while account and lock stay set.
void TestControllerPools::perSignState()
{
    qorvController controller(nullptr, nullptr);
    QVERIFY(!controller.getAccount("A"));
    QVERIFY(!controller.getLocked("A"));
    QCOMPARE(controller.connectionType("A"), 0);
    MessageCapture log;
    QVERIFY(!controller.uploadAuthorized("A"));
    // The message contains the function's full signature, so renaming the function or changing its
    // parameter type also changes the expected text.
    QVERIFY(log.contains("debug\tbool qorvController::uploadAuthorized(QString) Connection type= 0"));
    controller.setAccount("A", true);
    controller.setLocked("A", true);
    controller.setConnectionType("A", 1);
    QVERIFY(controller.getAccount("A"));
    QVERIFY(controller.getLocked("A"));
    QVERIFY(controller.uploadAuthorized("A"));
    controller.setConnectionType("A", 2);
    QVERIFY(!controller.uploadAuthorized("A"));
    QVERIFY(!controller.getAccount("B"));

    QSignalSpy changed(&controller, &qorvController::paramFileSelected);
    controller.setParamFile("p.bin");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(controller.property("paramfile").toString(), QString("p.bin"));
    // Names the parameter types to pick the signal with two arguments.
    QSignalSpy task(&controller, QOverload<QString, bool>::of(&qorvController::taskChanged));
    // setProperty returns true only for a property declared in the class. A misspelt name would
    // create a dynamic property, return false and fail here.
    QVERIFY(controller.setProperty("task", "étape"));
    QCOMPARE(task.takeFirst(), (QVariantList{"étape", false}));

    QSignalSpy timer(&controller, &qorvController::timerChanged);
    controller.updateProgressBar();
    controller.updateProgressBar();
    // The signal carries a running count, so the second call reports 2.
    QCOMPARE(timer.takeLast().at(0).toInt(), 2);
    controller.setCancel(true);
    QVERIFY(log.contains("debug\tsetCancel( true )"));
    // Encoded as UTF-8, where this one letter takes two bytes.
    QCOMPARE(controller.encodeQString("é"), QByteArray("\xc3\xa9"));
}

// Returns true only the first time a text is seen, so that a warning need not be repeated. The
// last call shows that the earlier texts are all remembered: x is still known after y has been
// added, which comparing with the previous text alone would miss.
void TestControllerPools::warningEvents()
{
    qorvController controller(nullptr, nullptr);
    MessageCapture log;
    QVERIFY(controller.getWarningEvents("x"));
    QVERIFY(log.contains("debug\tinserting  \"x\"  into list"));
    QVERIFY(!controller.getWarningEvents("x"));
    QVERIFY(controller.getWarningEvents("y"));
    QVERIFY(!controller.getWarningEvents("x"));
}

VYR_TEST_CORE_MAIN(TestControllerPools)
#include "tst_controllerpools.moc"
