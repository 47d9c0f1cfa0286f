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

#include <QTimer>

#include <memory>

namespace {

const char kStop[] = "STOP_REQUEST";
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

private:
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
    instance = std::make_unique<QtSingleApplication>(QStringLiteral("vyrcom-startup-stop-test"));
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
        VyrClock::fireHeldLimits();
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

VYR_WINDOW_TEST_MAIN(TestStartUpStop)
#include "tst_startupstop.moc"
