#include "apppaths.h"
#include "clock.h"
#include "qtsingleapplication.h"
#include "startup.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Presses OK in every message box that opens while it lives and keeps their texts.
class BoxAnswers : public QObject
{
public:
    BoxAnswers()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m_texts << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_timer.start(10);
    }
    QStringList texts() const { return m_texts; }

private:
    QTimer m_timer;
    QStringList m_texts;
};

const char runningText[] = "Une instance de VyrCom est déjà en cours d'exécution";
const char failedText[] = "La demande d'arrêt de l'instance VyrCom précédente a échoué";

} // namespace

// The running-instance protocol of vyrcom's entry, against a first instance in a process
// of its own.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aloneTakesTheInstance();
    void runningInstanceStopsOnRequest();
    void otherMessagesOnlyLogged();
    void stopRequestBeforeWindowCarriedOut();
    void instanceInItsWelcomeDialogKeepsRunning();
    void instanceWithModalBoxKeepsRunning();

private:
    bool startFirstInstance(const QStringList &arguments = QStringList());
    bool logHolds(const char *text) const;
    QByteArray nextLine();
    QString settingsFile() const { return QORV_SETTINGSFILE(); }

    QProcess m_first;
};

void TestSingleInstance::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
    VyrClock::setDelayScale(0.1);
}

void TestSingleInstance::init()
{
    QFile old(QORV_LOGFILE());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous run\n");
    old.close();
    QFile settings(settingsFile());
    QVERIFY(settings.open(QIODevice::WriteOnly));
}

void TestSingleInstance::cleanup()
{
    if (m_first.state() != QProcess::NotRunning) {
        m_first.kill();
        m_first.waitForFinished();
    }
}

bool TestSingleInstance::logHolds(const char *text) const
{
    QFile log(QORV_LOGFILE());
    return log.open(QIODevice::ReadOnly) && log.readAll().contains(text);
}

bool TestSingleInstance::startFirstInstance(const QStringList &arguments)
{
    m_first.setProcessChannelMode(QProcess::SeparateChannels);
    m_first.start(QStringLiteral(VYR_HELPER_BINARY), arguments);
    if (!m_first.waitForStarted())
        return false;
    while (!m_first.canReadLine()) {
        if (!m_first.waitForReadyRead(20000))
            return false;
    }
    return m_first.readLine() == "listening\n";
}

void TestSingleInstance::aloneTakesTheInstance()
{
    BoxAnswers boxes;
    QtSingleApplication instance(QStringLiteral(VYR_INSTANCE_IDENTITY));
    QVERIFY(claimRunningInstance(instance));
    QVERIFY(boxes.texts().isEmpty());
    QVERIFY(!QFile::exists(QORV_LOGFILE()));
    QVERIFY(!instance.isRunning());
    QVERIFY(!instance.sendMessage("STOP_REQUEST", 100)); // a running instance sends nothing
}

void TestSingleInstance::runningInstanceStopsOnRequest()
{
    QVERIFY(startFirstInstance());
    QtSingleApplication second(QStringLiteral(VYR_INSTANCE_IDENTITY));
    QVERIFY(second.isRunning());

    // The first instance is up, its window shown (a request that comes earlier is kept:
    // stopRequestBeforeWindowCarriedOut).
    QTRY_VERIFY_WITH_TIMEOUT(logHolds("First instance window shown"), 20000);
    BoxAnswers boxes;
    QVERIFY(claimRunningInstance(second));

    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY(boxes.texts().first().startsWith(QString::fromUtf8(runningText)));
    // The first instance wrote its last line before it ended, and the log went after that.
    QVERIFY(m_first.waitForFinished(5000));
    QCOMPARE(m_first.exitCode(), 0);
    QVERIFY(!QFile::exists(QORV_LOGFILE()));
    QVERIFY(!second.isRunning());
}

QByteArray TestSingleInstance::nextLine()
{
    while (!m_first.canReadLine()) {
        if (!m_first.waitForReadyRead(20000))
            return QByteArray();
    }
    return m_first.readLine();
}

// The messages come as soon as the first instance holds the instance, while its window is
// still being built: they are handled once it is there, in order.
void TestSingleInstance::otherMessagesOnlyLogged()
{
    QVERIFY(startFirstInstance());
    QtSingleApplication second(QStringLiteral(VYR_INSTANCE_IDENTITY));
    QVERIFY(second.sendMessage("stop_request", 5000));
    // The window has handled the message and is still open: only the exact text stops it.
    QCOMPARE(nextLine(), QByteArray("handled stop_request open=1\n"));
    QVERIFY(second.isRunning());
    QVERIFY(second.sendMessage("STOP_REQUEST", 5000));
    QVERIFY(m_first.waitForFinished(20000));
    QCOMPARE(m_first.exitCode(), 0);
    QVERIFY(logHolds("First instance stopped"));
}

// A stop request taken before the first instance has any window is kept and carried out
// once its window is up.
void TestSingleInstance::stopRequestBeforeWindowCarriedOut()
{
    QVERIFY(startFirstInstance({QStringLiteral("--window-on-go")}));
    QtSingleApplication second(QStringLiteral(VYR_INSTANCE_IDENTITY));
    QVERIFY(second.sendMessage("STOP_REQUEST", 5000));
    QVERIFY(!logHolds("First instance window shown"));
    m_first.write("go\n");
    QVERIFY(m_first.waitForFinished(20000));
    QCOMPARE(m_first.exitCode(), 0);
    QVERIFY(logHolds("First instance window shown"));
    QVERIFY(logHolds("First instance stopped"));
    QVERIFY(!second.isRunning());
}

void TestSingleInstance::instanceInItsWelcomeDialogKeepsRunning()
{
    QVERIFY(QFile::remove(settingsFile()));
    QVERIFY(startFirstInstance());
    QtSingleApplication second(QStringLiteral(VYR_INSTANCE_IDENTITY));

    BoxAnswers boxes;
    QVERIFY(!claimRunningInstance(second));

    QCOMPARE(boxes.texts().size(), 2);
    QVERIFY(boxes.texts().at(1).startsWith(QString::fromUtf8(failedText)));
    QCOMPARE(m_first.state(), QProcess::Running);
    const QByteArray log = readAll(QORV_LOGFILE());
    QVERIFY(log.startsWith("previous run\n"));
    QVERIFY(log.contains("First instance running"));
}

// A box of the running window waits for its user: the stop request does not cut it, and the
// later start gives up with its warning (the start then ends with 1).
void TestSingleInstance::instanceWithModalBoxKeepsRunning()
{
    QVERIFY(startFirstInstance({QStringLiteral("--about")}));
    QtSingleApplication second(QStringLiteral(VYR_INSTANCE_IDENTITY));
    QTRY_VERIFY_WITH_TIMEOUT(logHolds("First instance modal box shown"), 20000);

    BoxAnswers boxes;
    QVERIFY(!claimRunningInstance(second));

    QCOMPARE(boxes.texts().size(), 2);
    QVERIFY(boxes.texts().at(0).startsWith(QString::fromUtf8(runningText)));
    QVERIFY(boxes.texts().at(1).startsWith(QString::fromUtf8(failedText)));
    QVERIFY(logHolds("Close request from another instance refused"));
    // Still the running instance, and still listening.
    QCOMPARE(m_first.state(), QProcess::Running);
    QVERIFY(second.isRunning());
    QVERIFY(second.sendMessage(QStringLiteral("still running?"), 5000));
    QVERIFY(!logHolds("First instance stopped"));
}

VYR_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
