// A stop request of a later start that reaches vyrcom while its window is still starting:
// kept, it ends the start-up at the next step, or the event loop as soon as it runs; the
// window is never left running.
#include "mainwindow.h"

#include "clock.h"
#include "customsplashscreen.h"
#include "localhttpserver.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "platform/model/platformaddress.h"
#include "qtsingleapplication.h"
#include "startup.h"
#include "startupdetection.h"
#include "windowtestmain.h"

#include <QProcess>
#include <QTimer>

#include <memory>

namespace {

const char kStop[] = "STOP_REQUEST";
const char kInstance[] = "vyrcom-startup-stop-test";
const char kEnded[] = "Start-up ended: another instance asked this one to stop";

// What a later start's message does in the window: the same slot the component calls.
void sendStop(MainWindow &window)
{
    QVERIFY(QMetaObject::invokeMethod(&window, "closeRequest", Q_ARG(QString, QString::fromLatin1(kStop))));
}

// Counts the times the window was shown. With endLoop, a window shown ends the event loop
// that follows with 99: a start-up that should have ended fails the test instead of running.
class ShowCount : public QObject
{
public:
    explicit ShowCount(QWidget &window, bool endLoop = false)
    {
        window.installEventFilter(this);
        if (endLoop) {
            connect(&m_loopWatch, &QTimer::timeout, this, [&window] {
                if (window.isVisible())
                    QCoreApplication::exit(99);
            });
            m_loopWatch.start(10);
        }
    }
    int shown = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        return false;
    }

private:
    QTimer m_loopWatch;
};

} // namespace

class TestStartUpStop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keptBeforeTheStepsEndsStartUp();
    void duringThePingEndsStartUpAfterIt();
    void keptDuringSignSearchEndsEventLoop();
    void shownWindowClosesAtOnce();
    void laterStartGivingUpLeavesThisOneRunning();
    void laterStartStillWaitingTakesOver();

private:
    // The window takes the instance's messages, as the program's window does.
    void receiveLaterStarts()
    {
        QVERIFY(connect(instance.get(), SIGNAL(messageReceived(QString)), window.get(), SLOT(closeRequest(QString))));
    }

    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<customSplashScreen> splash;
    std::unique_ptr<QtSingleApplication> instance;
};

void TestStartUpStop::init()
{
    server = std::make_unique<LocalHttpServer>(LocalHttpServer::Https);
    QVERIFY(server->isListening());
    PlatformAddress::setForTesting(server->baseUrl(), "127.0.0.1");
    server->setReply("ping", LocalHttpServer::Reply::text("pong"));
    window = std::make_unique<MainWindow>("fr_FR", nullptr, nullptr);
    splash = std::make_unique<customSplashScreen>(QPixmap(40, 20));
    instance = std::make_unique<QtSingleApplication>(QString::fromLatin1(kInstance));
}

void TestStartUpStop::cleanup()
{
    instance.reset();
    splash.reset();
    window.reset();
    server.reset();
    VyrClock::holdLimits(false);
}

void TestStartUpStop::keptBeforeTheStepsEndsStartUp()
{
    ShowCount shows(*window, true);
    ModalAnswer detection(QMessageBox::No, 20000);
    MessageCapture messages;
    sendStop(*window);
    QVERIFY(window->stopRequested());

    QCOMPARE(runWindowSteps(*window, *splash, *instance), 0);

    QVERIFY(messages.contains(kEnded));
    QVERIFY(server->requests().isEmpty()); // not even the internet check
    QVERIFY(!detection.answered());
    QCOMPARE(shows.shown, 0);
}

void TestStartUpStop::duringThePingEndsStartUpAfterIt()
{
    // The platform holds the ping without answering; the request comes then, and the ping's
    // limit ends the wait.
    server->setReply("ping", LocalHttpServer::Reply::silent());
    VyrClock::holdLimits(true);
    QTimer pingHeld;
    bool sent = false;
    connect(&pingHeld, &QTimer::timeout, this, [&] {
        if (server->requests().isEmpty() || VyrClock::heldLimits() == 0)
            return;
        pingHeld.stop();
        sendStop(*window);
        sent = true;
        VyrClock::fireFirstHeldLimits();
    });
    pingHeld.start(2);
    ShowCount shows(*window, true);
    ModalAnswer detection(QMessageBox::No, 20000);
    MessageCapture messages;

    QCOMPARE(runWindowSteps(*window, *splash, *instance), 0);

    QVERIFY(sent);
    QVERIFY(messages.contains(kEnded));
    QCOMPARE(server->requests().size(), 1);
    QVERIFY(!detection.answered()); // the sign search never began
    QCOMPARE(shows.shown, 0);
}

// Kept while the sign is searched for: the window shows, and its event loop ends at once.
void TestStartUpStop::keptDuringSignSearchEndsEventLoop()
{
    sendStop(*window);
    ShowCount shows(*window);
    ModalAnswer detection(QMessageBox::No, 20000);
    QTimer loopGoesOn; // should the loop not end by itself
    loopGoesOn.setSingleShot(true);
    connect(&loopGoesOn, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
    loopGoesOn.start(60000);

    QCOMPARE(detectSignAndRun(*window, *splash, *instance), 0);

    QVERIFY(detection.answered());
    QCOMPARE(shows.shown, 1);
    QVERIFY(!window->isVisible());
}

// Once the window is up the request closes it at once, as before.
void TestStartUpStop::shownWindowClosesAtOnce()
{
    window->show();
    MessageCapture messages;
    sendStop(*window);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->stopRequested());
    QVERIFY(messages.contains("Closing main window"));
}

namespace {

// A later start in a process of its own once the platform holds the ping; `scale` shrinks or
// stretches its wait of 5 s.
void startLaterOnceThePingIsHeld(QProcess &later, LocalHttpServer &server, const char *scale)
{
    if (later.state() != QProcess::NotRunning || server.requests().isEmpty() || VyrClock::heldLimits() == 0)
        return;
    later.start(QStringLiteral(VYR_LATER_START_BINARY), {QString::fromLatin1(kInstance), QLatin1String(scale)});
}

} // namespace

// The ping outlasts the later start's whole wait: the later start says that the request
// failed and ends, and this one, which kept the request, drops it and runs.
void TestStartUpStop::laterStartGivingUpLeavesThisOneRunning()
{
    receiveLaterStarts();
    server->setReply("ping", LocalHttpServer::Reply::silent());
    VyrClock::holdLimits(true);
    QProcess later;
    bool launched = false;
    QTimer steps;
    connect(&steps, &QTimer::timeout, this, [&] {
        if (!launched) {
            startLaterOnceThePingIsHeld(later, *server, "0.1");
            launched = later.state() != QProcess::NotRunning;
            return;
        }
        if (later.state() != QProcess::NotRunning)
            return;
        steps.stop();
        VyrClock::holdLimits(false); // the ping's limit ends it now
    });
    steps.start(2);
    ShowCount shows(*window);
    ModalAnswer detection(QMessageBox::No, 20000);
    QTimer running; // the window runs: its event loop ends here
    connect(&running, &QTimer::timeout, this, [this] {
        if (window->isVisible())
            QCoreApplication::exit(7);
    });
    running.start(10);
    MessageCapture messages;

    QCOMPARE(runWindowSteps(*window, *splash, *instance), 7);

    QCOMPARE(later.exitCode(), 1);
    const QString told = QString::fromUtf8(later.readAllStandardOutput());
    QVERIFY2(told.contains(QString::fromUtf8("box La demande d'arrêt de l'instance VyrCom précédente a échoué")),
             qPrintable(told));
    QVERIFY(told.endsWith("claimed 0\n"));
    QVERIFY(messages.contains("kept until start-up can stop"));
    QVERIFY(messages.contains("the later start no longer waits"));
    QVERIFY(!messages.contains(kEnded));
    QCOMPARE(shows.shown, 1);
    QVERIFY(!window->stopRequested());
    QVERIFY(!instance->isRunning()); // still this process's instance
}

// The later start still waits when the start-up reaches its next step: this one ends, and
// the later one goes on once it has.
void TestStartUpStop::laterStartStillWaitingTakesOver()
{
    receiveLaterStarts();
    server->setReply("ping", LocalHttpServer::Reply::silent());
    VyrClock::holdLimits(true);
    QProcess later;
    QTimer steps;
    connect(&steps, &QTimer::timeout, this, [&] {
        startLaterOnceThePingIsHeld(later, *server, "10"); // a wait of 50 s: it still waits
        if (!window->stopRequested())
            return;
        steps.stop();
        VyrClock::holdLimits(false);
    });
    steps.start(2);
    ShowCount shows(*window, true);
    ModalAnswer detection(QMessageBox::No, 20000);
    MessageCapture messages;

    QCOMPARE(runWindowSteps(*window, *splash, *instance), 0);

    QVERIFY(messages.contains(kEnded));
    QCOMPARE(shows.shown, 0);
    QCOMPARE(later.state(), QProcess::Running); // until this instance has ended
    instance.reset();
    QVERIFY(later.waitForFinished(20000));
    QCOMPARE(later.exitCode(), 0);
    const QStringList told = QString::fromUtf8(later.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(told.size(), 2);
    QVERIFY(told.at(0).startsWith(QString::fromUtf8("box Une instance de VyrCom est déjà en cours d'exécution")));
    QCOMPARE(told.at(1), QString("claimed 1"));
}

VYR_WINDOW_TEST_MAIN(TestStartUpStop)
#include "tst_startupstop.moc"
