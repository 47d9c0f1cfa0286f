/*
 * Sends Qt messages through graphMessageHandler and compares what lands in the log file with the
 * expected text. Paths, directories and a fixed clock are set up once, so the timestamp is a
 * constant. Each test then starts with no log file, the debug flag off and the handler installed,
 * and cleanup() puts the earlier handler back. Tests that expect output must turn the flag on
 * first.
 */
#include "graphclock.h"
#include "graphlog.h"
#include "graphpaths.h"
#include "testmain.h"

#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vyrgraph;

class TestGraphLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void silentWhileOff();
    void lines_data();
    void lines();
    void appendsAcrossRuns();
    void lineFeedOnly();
    void fatalWritesThenAborts();

private:
    QStringList fileLines() const;
    QtMessageHandler m_previous = nullptr;
};

void TestGraphLog::initTestCase()
{
    // The roots come first, and QORV_LOGFILE() is filled only by createDirectories(), so this
    // order is needed before a test can use the log path.
    QVERIFY(setGraphRoots());
    qInstallMessageHandler(nullptr);
    createDirectories();
    GraphClock::setFixedNow(QDateTime(QDate(2025, 10, 14), QTime(14, 5, 9)));
}

void TestGraphLog::init()
{
    QFile::remove(QORV_LOGFILE());
    fDebugMode() = false;
    m_previous = qInstallMessageHandler(graphMessageHandler);
}

void TestGraphLog::cleanup()
{
    qInstallMessageHandler(m_previous);
    fDebugMode() = false;
}

// A missing file and an empty one both give an empty list. The empty piece after the last line
// feed is skipped.
QStringList TestGraphLog::fileLines() const
{
    QFile file(QORV_LOGFILE());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

void TestGraphLog::silentWhileOff()
{
    qDebug("quiet debug");
    qWarning("quiet warning");
    qCritical("quiet critical");
    // Checks for the file itself, since fileLines() could not tell an absent log from an empty
    // one.
    QVERIFY(!QFile::exists(QORV_LOGFILE()));
}

void TestGraphLog::lines_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("debug") << int(QtDebugMsg) << "2025/10/14 14:05:09: Debug : abc";
    QTest::newRow("warning") << int(QtWarningMsg) << "2025/10/14 14:05:09: Warning : abc";
    // The critical label has its space before the colon and none after it, unlike debug and
    // warning.
    QTest::newRow("critical") << int(QtCriticalMsg) << "2025/10/14 14:05:09: Critical :abc";
}

void TestGraphLog::lines()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    fDebugMode() = true;
    switch (type) {
    case QtDebugMsg:
        qDebug("abc");
        break;
    case QtWarningMsg:
        qWarning("abc");
        break;
    default:
        qCritical("abc");
        break;
    }
    QCOMPARE(fileLines(), QStringList{expected});
    // The fatal label is asked for directly because sending a fatal message would end the test
    // process.
    QCOMPARE(graphLogLabel(QtFatalMsg), QStringLiteral(": Fatal :"));
}

void TestGraphLog::appendsAcrossRuns()
{
    fDebugMode() = true;
    qDebug() << "first run";
    // A new run installs the handler again on the same file.
    qInstallMessageHandler(nullptr);
    qInstallMessageHandler(graphMessageHandler);
    qDebug() << "second run";
    fDebugMode() = false;
    qDebug() << "dropped";
    QCOMPARE(fileLines(), (QStringList{"2025/10/14 14:05:09: Debug : first run",
                                       "2025/10/14 14:05:09: Debug : second run"}));
}

void TestGraphLog::lineFeedOnly()
{
    fDebugMode() = true;
    qDebug("x");
    QFile file(QORV_LOGFILE());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("2025/10/14 14:05:09: Debug : x\n"));
}

void TestGraphLog::fatalWritesThenAborts()
{
    fDebugMode() = true;
    // The abort must kill only a child process, so the parent survives to read the log.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        // A core size limit of zero keeps the expected abort from leaving a core file.
        setrlimit(RLIMIT_CORE, &noCore);
        qFatal("fatal text");
        _exit(0); // not reached: the handler aborts
    }
    int status = 0;
    // Waiting first ensures that the child has finished writing before the log is read.
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGABRT);
    QCOMPARE(fileLines(), QStringList{"2025/10/14 14:05:09: Fatal :fatal text"});
}

VYR_TEST_CORE_MAIN(TestGraphLog)
#include "tst_graphlog.moc"
