/*
 * Qt Test cases that build the widgets for real and check what they show and what reaches the
 * server. One HTTPS server, started once in initTestCase, answers for the platform: a test sets
 * the "progress" reply, builds a VyrCloudTask, which sends its first request without being shown,
 * and waits for that request to end before reading labels or the timer. Since init empties the
 * replies and recorded requests and shortens the clock before each test or data row, a reply has
 * to be set before the window is built.
 */
#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "localhttpserver.h"
#include "messagecapture.h"
#include "platform/model/platformaddress.h"
#include "platform/ui/qtablewidgetitemstring.h"
#include "platform/ui/vyrcloudtask.h"
#include "testmain.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>

#include <memory>

// Test data travels in a QVariant, so the type must be declared to the meta-type system at global
// scope, before polling_data and QFETCH use it.
Q_DECLARE_METATYPE(LocalHttpServer::Reply)

namespace {
const QString kId = QStringLiteral("0123456789AB");
// Only a ceiling: the waits return as soon as their condition holds, so a generous value costs
// time only when a test fails.
const int kWaitMs = 20000;
} // namespace

// The fleet page's widgets: the sign-name cell's order, the task window's form, and the
// task window's polling and closing against the local HTTPS server.
class TestFleetWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nameOrder_data();
    void nameOrder();
    void nameColumnSorts();
    void taskFormLimits();
    void polling_data();
    void polling();
    void closeInFlight();
    void closeIdle();

private:
    std::unique_ptr<LocalHttpServer> server;
};

void TestFleetWidgets::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
    server = std::make_unique<LocalHttpServer>(LocalHttpServer::Https);
    QVERIFY(server->isListening());
    PlatformAddress::setForTesting(server->baseUrl(), "127.0.0.1");
}

void TestFleetWidgets::init()
{
    server->clearReplies();
    server->clearRequests();
    // 1 s becomes 100 ms, 3 s 300 ms; a request's 30 s inactivity limit stays at 3 s.
    VyrClock::setDelayScale(0.1);
}

void TestFleetWidgets::cleanup()
{
    // Runs after a failed test too, so a shortened clock does not outlive the test that used it.
    VyrClock::setDelayScale(1.0);
}

void TestFleetWidgets::nameOrder_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("before");
    // Plain code point order: 'Z' is 0x5A and 'a' 0x61, so capitals come first, while 'É' is 0xC9
    // and follows every ASCII letter.
    QTest::newRow("Z before a") << "Zebra" << "avenue" << true;
    QTest::newRow("a after Z") << "avenue" << "Zebra" << false;
    QTest::newRow("R before r") << "Radar" << "radar" << true;
    QTest::newRow("accented capital after ASCII") << "Écluse" << "zone" << false;
    QTest::newRow("ASCII before accented capital") << "zone" << "Écluse" << true;
    // Equal texts must not be "less" than each other, or sorting would have no consistent order to
    // work with.
    QTest::newRow("equal texts, one way") << "Carrefour" << "Carrefour" << false;
}

void TestFleetWidgets::nameOrder()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, before);
    QTableWidgetItemString a(left);
    QTableWidgetItemString b(right);
    // Compared through the base class, as the table does when it sorts, so the virtual operator is
    // the one tested.
    const QTableWidgetItem &asItem = b;
    QCOMPARE(a < asItem, before);
}

void TestFleetWidgets::nameColumnSorts()
{
    QTableWidget table(4, 1);
    const QStringList names{"avenue", "Écluse", "Zebra", "Radar"};
    // The table takes ownership of the items and deletes them with itself.
    for (int row = 0; row < names.size(); ++row)
        table.setItem(row, 0, new QTableWidgetItemString(names.at(row)));
    table.sortItems(0);
    QStringList sorted;
    for (int row = 0; row < names.size(); ++row)
        sorted << table.item(row, 0)->text();
    QCOMPARE(sorted, (QStringList{"Radar", "Zebra", "avenue", "Écluse"}));
}

void TestFleetWidgets::taskFormLimits()
{
    server->setReply("progress", LocalHttpServer::Reply::json(R"({"task":[]})"));
    VyrCloudTask task(nullptr, kId);
    QCOMPARE(task.size(), QSize(350, 100));
    QCOMPARE(task.windowTitle(), kId);
    QVERIFY(!(task.windowFlags() & Qt::WindowContextHelpButtonHint));
    // Too narrow and too tall at once: the width is held at 350 and the height at 159. The next
    // resize stays within the limits and is taken as it is.
    task.resize(200, 400);
    QCOMPARE(task.size(), QSize(350, 159));
    task.resize(900, 120);
    QCOMPARE(task.size(), QSize(900, 120));
    QVERIFY(!task.isSizeGripEnabled());
    QVERIFY(task.findChildren<QPushButton *>().isEmpty());
    QCOMPARE(task.gb77_label_3->text(), QString("Interrogation serveur ..."));
    // The first request started with the window; it is left to finish before the window goes out
    // of scope.
    QTRY_VERIFY_WITH_TIMEOUT(!task.isRequestInFlight(), kWaitMs);
}

void TestFleetWidgets::polling_data()
{
    using Reply = LocalHttpServer::Reply;
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<int>("periodMs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("statusLine");
    QTest::addColumn<int>("progress");
    QTest::newRow("a running task: 1 s")
        << Reply::json(R"({"task":[{"key":"k1","status":2,"size":80,"progress":20,"message":"Intégration"}]})")
        << 1000 << "Intégration" << " " << 20;
    // Both failure rows keep the bar at 0 and wait three times as long as a running task before
    // asking again.
    QTest::newRow("a server error: 3 s") << Reply::withStatus(500, "{}") << 3000 << "Erreur de communication"
                                         << "Erreur communication ..." << 0;
    QTest::newRow("not JSON: 3 s") << Reply::text("<html>") << 3000 << "Json parse error"
                                   << "Erreur communication ..." << 0;
}

void TestFleetWidgets::polling()
{
    QFETCH(LocalHttpServer::Reply, reply);
    QFETCH(int, periodMs);
    server->setReply("progress", reply);
    VyrCloudTask task(nullptr, kId);
    // Found by type, as the window gives no access to its timer; single-shot means each reply has
    // to arm the next request.
    QTimer *refresh = task.findChild<QTimer *>();
    QVERIFY(refresh && refresh->isSingleShot());
    QVERIFY(server->waitForRequests(1, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!task.isRequestInFlight(), kWaitMs);
    // Compared on the scaled clock: 1000 ms is an interval of 100 here, 3000 ms one of 300.
    QCOMPARE(refresh->interval(), VyrClock::delay(periodMs));
    QTEST(task.gb77_label_2->text(), "message");
    QTEST(task.gb77_label_3->text(), "statusLine");
    QTEST(task.gb77_progressBar->value(), "progress");
    // The timer asks again, every time.
    QVERIFY(server->waitForRequests(3, kWaitMs));
    // The repeated requests must name the sign too, not just the first.
    const QByteArray field = "prod_identification=" + kId.toLatin1();
    for (const LocalHttpServer::Request &request : server->requests())
        QVERIFY(request.name == "progress" && request.body.contains(field));
}

void TestFleetWidgets::closeInFlight()
{
    LocalHttpServer::Reply late = LocalHttpServer::Reply::json(R"({"task":[]})");
    // Holds the reply back long enough for the window to be closed while its request is still
    // running.
    late.delayMs = 300;
    server->setReply("progress", late);
    // On the heap because its own stopWatching signal deletes it; the guarded pointer shows when
    // that has happened.
    auto *task = new VyrCloudTask(nullptr, kId);
    QPointer<VyrCloudTask> guard = task;
    connect(task, &VyrCloudTask::stopWatching, task, &QObject::deleteLater);
    QSignalSpy stop(task, &VyrCloudTask::stopWatching);
    task->show();
    QVERIFY(task->isRequestInFlight());
    task->close();
    QVERIFY(!task->isVisible());
    QVERIFY(task->isStopRequested());
    // Closing hides the window at once, but the signal waits for the reply, so the object outlives
    // its request.
    QCOMPARE(stop.count(), 0);
    // A reply without task entry still ends the wait: the close is final then.
    QTRY_COMPARE_WITH_TIMEOUT(stop.count(), 1, kWaitMs);
    QCOMPARE(stop.at(0).at(0).toString(), kId);
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), kWaitMs);
    // Leaves a moment for a further request to arrive: after the close the first one must stay the
    // only one.
    QTest::qWait(100);
    QCOMPARE(server->requests().size(), 1);
}

void TestFleetWidgets::closeIdle()
{
    server->setReply("progress", LocalHttpServer::Reply::json(R"({"task":[{"key":"k1","status":1}]})"));
    // At the shortened scale the timer could fire between the end of the request and the close,
    // and the window would no longer be idle.
    VyrClock::setDelayScale(1.0); // the next request waits a full second
    VyrCloudTask task(nullptr, kId);
    QSignalSpy stop(&task, &VyrCloudTask::stopWatching);
    task.show();
    QTRY_VERIFY_WITH_TIMEOUT(!task.isRequestInFlight(), kWaitMs);
    QTimer *refresh = task.findChild<QTimer *>();
    QVERIFY(refresh->isActive());
    task.close();
    // With no request to wait for, the signal comes within close() itself and the pending refresh
    // is stopped.
    QCOMPARE(stop.count(), 1);
    QVERIFY(!refresh->isActive());
    QVERIFY(!task.isVisible());
}

VYR_TEST_MAIN(TestFleetWidgets)
#include "tst_fleetwidgets.moc"
