/*
 * Sends messages through the ordinary Qt logging macros with messageHandler() installed, then
 * reads the log file back to see which lines passed and in what form. Before each test init()
 * removes the old file, turns the three mode flags off and installs the handler; the test then
 * changes flags, pattern or path as it needs. No test closes the log before reading it, so the
 * checks also rely on a line being in the file once its logging call has returned.
 */
#include "messagehandler.h"
#include "modeflags.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

class TestMessageHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void levelTest_data();
    void levelTest();
    void shortPatternExact();
    void longPatternNamesFunction();
    void debugAppearsOnlyWithFirstPassingLine();
    void firstLineWrittenOnce();
    void missingDirectoryRetriedLater();
    void linesFromTwoThreadsStayWhole();

private:
    QStringList fileLines() const;
    QString m_path;
    // The handler found by init(), which cleanup() puts back so that messages between tests go
    // where they went before.
    QtMessageHandler m_previous = nullptr;
};

void TestMessageHandler::init()
{
    // Set anew for each test, because missingDirectoryRetriedLater() points it to another
    // directory.
    m_path = QDir::tempPath() + "/log/log.txt";
    QDir().mkpath(QDir::tempPath() + "/log");
    QFile::remove(m_path);
    closeMessageLog();
    setMessageLogFile(m_path);
    QORV_DEBUGMODE() = false;
    QORV_RECORDMODE() = false;
    QORV_VERBOSEMODE() = false;
    // Comes after the flags are reset, as the pattern depends on verbose mode.
    applyMessagePattern();
    m_previous = qInstallMessageHandler(messageHandler);
}

void TestMessageHandler::cleanup()
{
    // The handler is taken out first, so that no message reaches it after the log is closed.
    qInstallMessageHandler(m_previous);
    closeMessageLog();
    qSetMessagePattern(QString());
}

// A file that can't be opened gives an empty list, the same as an empty file. Tests that care
// about the difference ask QFile::exists().
QStringList TestMessageHandler::fileLines() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    // The file is opened without QIODevice::Text, so a carriage return would still be visible
    // here. Lines must end in a bare '\n'.
    Q_ASSERT(!all.contains('\r'));
    QStringList lines = QString::fromUtf8(all).split('\n');
    // The newline that ends the last line makes split() add an empty entry: "a\nb\n" gives "a",
    // "b" and "".
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TestMessageHandler::levelTest_data()
{
    QTest::addColumn<bool>("debugMode");
    QTest::addColumn<bool>("recordMode");
    QTest::addColumn<QStringList>("levels");
    const QStringList severe{"warning", "critical"};
    // Debug and info lines need both flags together; one flag alone changes nothing. Warnings and
    // critical messages pass in each row.
    QTest::newRow("no flags") << false << false << severe;
    QTest::newRow("-d only") << true << false << severe;
    QTest::newRow("-D only") << false << true << severe;
    QTest::newRow("-d -D") << true << true << QStringList{"debug", "info", "warning", "critical"};
}

void TestMessageHandler::levelTest()
{
    QFETCH(bool, debugMode);
    QFETCH(bool, recordMode);
    QFETCH(QStringList, levels);
    QORV_DEBUGMODE() = debugMode;
    QORV_RECORDMODE() = recordMode;

    qDebug() << "a debug line";
    qInfo() << "an info line";
    qWarning() << "a warning line";
    qCritical() << "a critical line";

    const QStringList lines = fileLines();
    // The sizes are compared first, since the loop uses the index of a line to look into levels as
    // well.
    QCOMPARE(lines.size(), levels.size());
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(lines.at(i).contains(" : " + levels.at(i) + " : "), qPrintable(lines.at(i)));
}

void TestMessageHandler::shortPatternExact()
{
    QORV_DEBUGMODE() = true;
    QORV_RECORDMODE() = true;
    qDebug() << "Verdict" << QString("text") << 42;
    const QStringList lines = fileLines();
    QCOMPARE(lines.size(), 1);
    // QDebug puts a space between items and quotes round a QString, but not round a char literal,
    // hence Verdict "text" 42.
    static const QRegularExpression shortLine(
        R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3} : debug : Verdict "text" 42$)");
    QVERIFY2(shortLine.match(lines.first()).hasMatch(), qPrintable(lines.first()));
}

void TestMessageHandler::longPatternNamesFunction()
{
    QORV_VERBOSEMODE() = true;
    // Needed again because init() applied the pattern while verbose mode was still off.
    applyMessagePattern();
    qWarning() << "with function";
    const QStringList lines = fileLines();
    QCOMPARE(lines.size(), 1);
    // The name is matched loosely, as compilers differ in how they spell a function's signature.
    static const QRegularExpression longLine(
        R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3} : warning : .*longPatternNamesFunction.* with function$)");
    QVERIFY2(longLine.match(lines.first()).hasMatch(), qPrintable(lines.first()));
}

void TestMessageHandler::debugAppearsOnlyWithFirstPassingLine()
{
    qDebug() << "dropped before the flags";
    QVERIFY(!QFile::exists(m_path)); // no line passed: no file
    QORV_DEBUGMODE() = true;
    QORV_RECORDMODE() = true;
    qDebug() << "first kept";
    QORV_RECORDMODE() = false; // record mode off at run time stops debug lines at once
    qDebug() << "dropped again";
    QORV_RECORDMODE() = true;
    qDebug() << "resumed";
    const QStringList lines = fileLines();
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).endsWith("first kept"));
    QVERIFY(lines.at(1).endsWith("resumed"));
}

void TestMessageHandler::firstLineWrittenOnce()
{
    closeMessageLog();
    setMessageLogFile(m_path, "Ready to start logging...");
    qWarning() << "one";
    qWarning() << "two";
    const QStringList lines = fileLines();
    // The opening line plus "one" and "two"; a repeat of the opening line before "two" would make
    // four.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.first(), QString("Ready to start logging..."));
}

void TestMessageHandler::missingDirectoryRetriedLater()
{
    const QString dir = QDir::tempPath() + "/later";
    QDir(dir).removeRecursively();
    closeMessageLog();
    // fileLines() reads m_path, so it has to follow the log to the new place.
    m_path = dir + "/log.txt";
    setMessageLogFile(m_path);
    qWarning() << "lost";
    QVERIFY(!QFile::exists(m_path));
    QVERIFY(QDir().mkpath(dir));
    qWarning() << "kept";
    const QStringList lines = fileLines();
    // The line logged while the directory was missing is dropped, not held back: after mkpath()
    // only "kept" arrives, through a new attempt to open the file.
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().endsWith("kept"));
}

class LoggingThread : public QThread
{
public:
    explicit LoggingThread(char mark) : m_mark(mark) {}
    // Writes 500 lines of 400 equal letters, so a piece of the other thread's line inside one of
    // them is easy to spot. Without noquote() the payload would stand in quotes and the pattern in
    // the test would not match.
    void run() override
    {
        const QString payload(400, QChar::fromLatin1(m_mark));
        for (int i = 0; i < 500; ++i)
            qWarning().noquote() << payload;
    }

private:
    char m_mark;
};

void TestMessageHandler::linesFromTwoThreadsStayWhole()
{
    LoggingThread a('a');
    LoggingThread b('b');
    a.start();
    b.start();
    // Both threads must have ended before the file is read, and before the QThread objects go out
    // of scope.
    QVERIFY(a.wait(30000));
    QVERIFY(b.wait(30000));
    const QStringList lines = fileLines();
    QCOMPARE(lines.size(), 1000);
    // Matches a line only if its 400 letters are all from one thread. With the count of 1000 (2 x
    // 500) this rules out lost, split and mixed lines.
    static const QRegularExpression whole(R"(^\S+ \S+ : warning : (a{400}|b{400})$)");
    for (const QString &line : lines)
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line.left(80)));
}

VYR_TEST_CORE_MAIN(TestMessageHandler)
#include "tst_messagehandler.moc"
