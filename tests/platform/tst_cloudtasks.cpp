#include "mainwindow.h"

#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "fleetfixture.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "platform/model/httprequestworker.h"
#include "platform/model/platformaddress.h"
#include "platform/model/qorvcontroller.h"
#include "platform/ui/vyrcloudtask.h"
#include "windowtestmain.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>

struct MainWindowTestAccess
{
    static qorvController *controller(MainWindow &w) { return w.pController; }
    static QTimer *taskTimer(MainWindow &w) { return w.pTaskTimer; }
};
using Access = MainWindowTestAccess;
using namespace Fleet;

namespace {

const int kWaitMs = 20000;
// The program's periods these tests wait through (production milliseconds): the task
// timer of the fleet page, and the task window's longest pause between two requests.
const int kTaskPollingMs = 10000;
const int kTaskWindowPauseMs = 3000;

int requestCount(const LocalHttpServer &server, const QString &name, const QString &sign = QString())
{
    int count = 0;
    for (const LocalHttpServer::Request &request : server.requests())
        count += request.name == name && (sign.isEmpty() || requestSign(request) == sign);
    return count;
}

} // namespace

// The window's task flow against the local HTTPS server: the task timer of the fleet page,
// the slots of a finished task, and the task windows the window keeps, one per sign.
class TestCloudTasks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void timerOnlyOnFleetPage_data();
    void timerOnlyOnFleetPage();
    void timerPollsTaskList();
    void noTaskListWithoutSession();
    void terminatedTask_data();
    void terminatedTask();
    void taskWindowPerSign();
    void taskWindowClosedInFlight();
    void taskWindowShowsTheEnd_data();
    void taskWindowShowsTheEnd();

private:
    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<MainWindow> window;
};

void TestCloudTasks::initTestCase()
{
    server = std::make_unique<LocalHttpServer>(LocalHttpServer::Https);
    QVERIFY(server->isListening());
    PlatformAddress::setForTesting(server->baseUrl(), "127.0.0.1");
}

void TestCloudTasks::init()
{
    VyrClock::setFixedNow(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    QVERIFY(writeStatisticsRoot());
    setPassReplies(*server);
    server->clearRequests();
    window = std::make_unique<MainWindow>("fr_FR", nullptr, nullptr);
}

void TestCloudTasks::cleanup()
{
    window.reset();
    VyrClock::holdLimits(false);
    VyrClock::setFixedNow(QDateTime());
    VyrClock::setDelayScale(1.0);
}

void TestCloudTasks::timerOnlyOnFleetPage_data()
{
    QTest::addColumn<bool>("fleetPage");
    QTest::addColumn<QString>("signal");
    QTest::newRow("fleet page, changed") << true << "changed";
    QTest::newRow("fleet page, none") << true << "none";
    QTest::newRow("fleet page, failed") << true << "failed";
    QTest::newRow("other page, changed") << false << "changed";
    QTest::newRow("other page, none") << false << "none";
    QTest::newRow("other page, failed") << false << "failed";
}

void TestCloudTasks::timerOnlyOnFleetPage()
{
    QFETCH(bool, fleetPage);
    QFETCH(QString, signal);
    QTimer *timer = Access::taskTimer(*window);
    QVERIFY(timer && timer->isSingleShot());
    QVERIFY(!timer->isActive());
    // Showing the fleet page starts the polling, leaving it stops it.
    window->stackedWidget->setCurrentWidget(window->stackedWidgetPage9);
    QVERIFY(timer->isActive());
    if (!fleetPage) {
        window->stackedWidget->setCurrentIndex(0);
        QVERIFY(!timer->isActive());
    } else {
        timer->stop();
    }
    if (signal == "changed")
        window->taskProgressChanged(kSignA, 2);
    else if (signal == "none")
        window->taskProgressNone(kSignA);
    else
        window->taskProgressFailed("not a sign", "Erreur de communication");
    QCOMPARE(timer->isActive(), fleetPage);
    if (fleetPage) {
        QCOMPARE(timer->interval(), 10000);
        // A second signal while it runs leaves it running as it was.
        const int remaining = timer->remainingTime();
        QTest::qWait(20);
        window->taskProgressNone(kSignB);
        QVERIFY(timer->remainingTime() < remaining);
    }
}

void TestCloudTasks::timerPollsTaskList()
{
    // 10 s become 1 s; the request's own 30 s inactivity limit, 3 s, stays far above a
    // loaded machine's exchange time.
    VyrClock::setDelayScale(0.1);
    Access::controller(*window)->setSession("s1");
    window->stackedWidget->setCurrentWidget(window->stackedWidgetPage9);
    QVERIFY(server->waitForRequests(1, kWaitMs));
    QCOMPARE(server->requests().at(0).name, QString("task"));
    QCOMPARE(server->requests().at(0).target, QByteArray("/v8/api.php?request=task&session=s1"));
    // The empty reply brings no task signal: the polling ends there.
    QTRY_VERIFY_WITH_TIMEOUT(Access::controller(*window)->findChildren<HttpRequestWorker *>().isEmpty(), kWaitMs);
    QVERIFY(!Access::taskTimer(*window)->isActive());
    QTest::qWait(2 * VyrClock::delay(kTaskPollingMs));
    QCOMPARE(server->requests().size(), 1);
}

void TestCloudTasks::noTaskListWithoutSession()
{
    // The timer runs on the fleet page before any pass opened a session: it asks nothing.
    VyrClock::setDelayScale(0.01);
    MessageCapture log;
    window->stackedWidget->setCurrentWidget(window->stackedWidgetPage9);
    const auto notAsked = [&log] { return log.lines().filter("no platform session - task list not asked").size(); };
    // The timer's tick decides at once: a request it made would have its worker by now.
    QTRY_COMPARE_WITH_TIMEOUT(notAsked(), 1, kWaitMs);
    QVERIFY(Access::controller(*window)->findChildren<HttpRequestWorker *>().isEmpty());
    QVERIFY(server->requests().isEmpty());
    window->taskProgressNone(kSignA); // a task signal starts it again: still nothing asked
    QTRY_COMPARE_WITH_TIMEOUT(notAsked(), 2, kWaitMs);
    QVERIFY(Access::controller(*window)->findChildren<HttpRequestWorker *>().isEmpty());
    QVERIFY(server->requests().isEmpty());
}

void TestCloudTasks::terminatedTask_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<QString>("shownName");
    // The name without the blanks that pad it to 16 characters in the day file.
    QTest::newRow("the selected sign") << kSignA << 0 << "avenue Foch";
    QTest::newRow("a sign not selected") << kSignB << 0 << "Carrefour";
    QTest::newRow("a sign the controller does not know") << "00AA11BB22CC" << 1 << "00AA11BB22CC";
}

void TestCloudTasks::terminatedTask()
{
    QFETCH(QString, sign);
    QFETCH(int, selectedRow);
    QFETCH(QString, shownName);
    window->gb73_tableWidget->selectRow(selectedRow);
    window->gb77_label_11->setText("Intégration des données ...");
    ModalAnswer box(QMessageBox::Ok);
    window->taskProgressTerminated(sign, 0);
    QVERIFY(box.answered());
    QCOMPARE(box.title(), QString("Vyrcom"));
    QCOMPARE(box.text(), QString("Les statistiques du radar ' %1' ont été mises à jour sur VyrWeb").arg(shownName));
    QCOMPARE(window->gb77_label_11->text(),
             QString(sign == window->currentDeviceId() ? "Traitement terminé" : "Intégration des données ..."));
    if (sign == "00AA11BB22CC") {
        // Nothing to ask for a sign of no pool.
        QTest::qWait(100);
        QCOMPARE(server->requests().size(), 0);
    } else {
        QVERIFY(server->waitForRequests(1, kWaitMs));
        QCOMPARE(requestCount(*server, "statisticslist", sign), 1);
    }
}

void TestCloudTasks::taskWindowPerSign()
{
    server->setReply("progress", LocalHttpServer::Reply::json(R"({"task":[]})"));
    window->gb73_tableWidget->selectRow(1);
    window->cloudTask();
    QPointer<VyrCloudTask> first = window->findTaskWindow(kSignB);
    QVERIFY(first);
    QCOMPARE(first->windowTitle(), kSignB);
    QVERIFY(first->isVisible());
    // The same sign again: the window is raised, no second one.
    window->cloudTask();
    QCOMPARE(window->findTaskWindow(kSignB), first.data());
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(), [](QWidget *w) { return qobject_cast<VyrCloudTask *>(w); }),
             1L);
    QVERIFY(server->waitForRequests(1, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!first->isRequestInFlight(), kWaitMs);
    // Idle (the task reply held nothing): the close is final at once.
    first->close();
    QVERIFY(!window->findTaskWindow(kSignB));
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), kWaitMs);
    window->cloudTask();
    QVERIFY(window->findTaskWindow(kSignB));
}

void TestCloudTasks::taskWindowClosedInFlight()
{
    LocalHttpServer::Reply late = LocalHttpServer::Reply::json(R"({"task":[{"key":"k1","status":2,"progress":3}]})");
    late.delayMs = 300;
    server->setReply("progress", late);
    window->cloudTask();
    QPointer<VyrCloudTask> task = window->findTaskWindow(kSignA);
    QVERIFY(task);
    QVERIFY(task->isRequestInFlight());
    task->close();
    // Hidden, kept for the reply on its way.
    QVERIFY(!task->isVisible());
    QVERIFY(window->findTaskWindow(kSignA));
    QVERIFY(server->waitForRequests(1, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!window->findTaskWindow(kSignA), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(task.isNull(), kWaitMs);
    QTest::qWait(100);
    QCOMPARE(server->requests().size(), 1);
}

void TestCloudTasks::taskWindowShowsTheEnd_data()
{
    QTest::addColumn<QByteArray>("last"); // the reply once the task ran
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("progress");    // -1: no figure
    QTest::addColumn<QString>("status");
    QTest::newRow("done") << QByteArray(R"({"task":[{"key":"k1","status":0,"progress":90,"size":100,)"
                                        R"("message":"Statistiques calculées"}]})")
                          << "Statistiques calculées" << 100 << "Traitement terminé";
    QTest::newRow("failed") << QByteArray(R"({"task":[{"key":"k1","status":3,"progress":70,"size":100,)"
                                          R"("message":"Fichier illisible"}]})")
                            << "Fichier illisible" << 70 << "Traitement en echec";
    QTest::newRow("no task any more") << QByteArray(R"({"task":[]})") << " " << -1 << "Pas de traitement en cours";
}

// A task window whose task ended says so and asks no more: it never keeps the last running
// state with "Interrogation serveur ...".
void TestCloudTasks::taskWindowShowsTheEnd()
{
    QFETCH(QByteArray, last);
    QFETCH(QString, message);
    QFETCH(int, progress);
    QFETCH(QString, status);
    VyrClock::setDelayScale(0.01); // the window's 1 s between two requests becomes 10 ms
    // The platform answers every request: no exchange may end on its inactivity limit, which
    // the scale would bring down to 300 ms.
    VyrClock::holdLimits(true);
    server->setReply("progress", LocalHttpServer::Reply::json(
                                     R"({"task":[{"key":"k1","status":2,"progress":50,"size":100,"message":"Calcul"}]})"));
    window->cloudTask();
    QPointer<VyrCloudTask> task = window->findTaskWindow(kSignA);
    QVERIFY(task);
    QTRY_COMPARE_WITH_TIMEOUT(task->gb77_label_2->text(), QString("Calcul"), kWaitMs);
    QCOMPARE(task->gb77_progressBar->value(), 50);
    server->setReply("progress", LocalHttpServer::Reply::json(last));
    QTRY_COMPARE_WITH_TIMEOUT(task->gb77_label_3->text(), status, kWaitMs);
    QCOMPARE(task->gb77_label_2->text(), message);
    QCOMPARE(task->gb77_progressBar->value(), progress);
    QVERIFY(!task->isRequestInFlight());
    const int asked = server->requests().size();
    QTest::qWait(2 * VyrClock::delay(kTaskWindowPauseMs));
    QCOMPARE(server->requests().size(), asked);
    task->close();
    QTRY_VERIFY_WITH_TIMEOUT(task.isNull(), kWaitMs);
}

VYR_WINDOW_TEST_MAIN(TestCloudTasks)
#include "tst_cloudtasks.moc"
