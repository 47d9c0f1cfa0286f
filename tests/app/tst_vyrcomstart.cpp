/*
 * Runs the vyrcom binary as a child process and judges it by its standard output, exit code and
 * the files it leaves. Starts with "-v" end by themselves and go through run(). The others would
 * stay in the main window, so runUntilWindow() waits for the application database to appear and
 * then kills the process.
 */
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

// The vyrcom program's first start-up steps, seen from outside.
class TestVyrcomStart : public QObject
{
    Q_OBJECT

private slots:
    void versionExitsAfterDirectories();
    void optionsPrintTheirLines_data();
    void optionsPrintTheirLines();
    void versionLeavesOldLog();
    void noLogFileUnderQtCreator();

private:
    // Runs a start that goes on to the main window: reads what the options printed once the
    // window is being built, then ends the program it started.
    QByteArray runUntilWindow(const QStringList &arguments,
                              const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    QByteArray run(const QStringList &arguments, int *exitCode = nullptr,
                   const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    QString dataRoot() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vyrcom/";
    }
};

// Returns the child's whole output, or "timed out", which matches no expected output. In that case
// exitCode keeps the caller's value, so callers start it at -1 to tell this from a real 0.
QByteArray TestVyrcomStart::run(const QStringList &arguments, int *exitCode,
                                const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(VYRCOM_BINARY, arguments);
    if (!process.waitForFinished(20000))
        return "timed out";
    if (exitCode)
        *exitCode = process.exitCode();
    return process.readAllStandardOutput();
}

QByteArray TestVyrcomStart::runUntilWindow(const QStringList &arguments, const QProcessEnvironment &environment)
{
    const QString database = dataRoot() + "data/vyrxx.db";
    // The file's existence is the signal waited for below, so one from an earlier run would end
    // the wait before the options were printed.
    QFile::remove(database); // left by an earlier run
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(VYRCOM_BINARY, arguments);
    if (!process.waitForStarted())
        return "not started";
    // The window opens the application database first, after the options were printed and
    // before any box it may show (the debug warning).
    const bool reached = QTest::qWaitFor([&] { return QFile::exists(database); }, 20000);
    // The process is ended by force, so its exit code means nothing here. What it had already
    // written to the pipe can still be read afterwards.
    process.kill();
    process.waitForFinished();
    return reached ? process.readAllStandardOutput() : QByteArray("no window");
}

void TestVyrcomStart::versionExitsAfterDirectories()
{
    int exitCode = -1;
    QCOMPARE(run({"-v"}, &exitCode), QByteArray("Vyrcom 5.58\n"));
    QCOMPARE(exitCode, 0);
    QVERIFY(QFileInfo(dataRoot() + "log").isDir());
    QVERIFY(QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                      + "/vyrcom/configuration").isDir());
}

void TestVyrcomStart::optionsPrintTheirLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("-d -D") << QStringList{"-d", "-D"}
                           << QByteArray("Debug mode activated\nDebug mode activated\n");
    QTest::newRow("-dD") << QStringList{"-dD"} << QByteArray("Debug mode activated\nDebug mode activated\n");
    QTest::newRow("-x") << QStringList{"-x"} << QByteArray("HighSpeed mode activated\n");
    QTest::newRow("-h") << QStringList{"-h"} << QByteArray();
    // "-v" ends the program while the options are being read, so the "-x" after it prints no line.
    QTest::newRow("-d then -v") << QStringList{"-d", "-v", "-x"}
                                << QByteArray("Debug mode activated\nVyrcom 5.58\n");
}

void TestVyrcomStart::optionsPrintTheirLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, output);
    // "-v" never creates the window, so waiting for the database would last the full 20 s and
    // return "no window".
    QCOMPARE(arguments.contains("-v") ? run(arguments) : runUntilWindow(arguments), output);
}

// The old log goes only once the start is the running instance, which "-v" never reaches.
void TestVyrcomStart::versionLeavesOldLog()
{
    QVERIFY(QDir().mkpath(dataRoot() + "log"));
    QFile old(dataRoot() + "log/log.txt");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous run\n");
    old.close();

    int exitCode = -1;
    run({"-v"}, &exitCode);
    QCOMPARE(exitCode, 0);
    // "previous run\n" is 12 characters and a line feed, 13 bytes: the log was neither removed,
    // emptied nor added to.
    QCOMPARE(QFileInfo(dataRoot() + "log/log.txt").size(), qint64(13));
}

void TestVyrcomStart::noLogFileUnderQtCreator()
{
    const QString log = dataRoot() + "log/log.txt";
    // Removed first, so that a log found at the end can only come from this start.
    QFile::remove(log);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable's presence is what matters here; the path need not exist.
    environment.insert("QTDIR", "/somewhere");
    QCOMPARE(runUntilWindow({"-d", "-D"}, environment), QByteArray("Debug mode activated\nDebug mode activated\n"));
    QVERIFY(!QFile::exists(log));
}

VYR_TEST_CORE_MAIN(TestVyrcomStart)
#include "tst_vyrcomstart.moc"
