/*
 * Checks the command line options at two levels: parseOptions() called in this process with a
 * built argument vector, and the real program started with -v. The first level compares the return
 * value, the printed text and the global mode flags for each combination of letters. The second
 * runs in an empty home directory and looks at which directories the start-up leaves behind.
 */
#include "graphoptions.h"
#include "graphpaths.h"
#include "testmain.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace vyrgraph;

class TestGraphOptions : public QObject
{
    Q_OBJECT

private slots:
    void letters_data();
    void letters();
    void versionRunCreatesTree();
};

void TestGraphOptions::letters_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("record");
    const QString debugLine = "Debug mode activated\n";
    QTest::newRow("none") << QStringList{} << true << "" << false << false;
    QTest::newRow("-d") << QStringList{"-d"} << true << debugLine << true << false;
    // The capital letter sets the record flag and leaves the debug flag off, yet prints the same
    // line.
    QTest::newRow("-D") << QStringList{"-D"} << true << debugLine << false << true;
    // Letters can share one argument, and each prints its own line, so the text appears twice.
    QTest::newRow("-dD") << QStringList{"-dD"} << true << debugLine + debugLine << true << true;
    QTest::newRow("-h -x") << QStringList{"-h", "-x"} << true << "" << false << false;
    QTest::newRow("-v") << QStringList{"-v"} << false << "Vyrgraph 4.13\n" << false << false;
    QTest::newRow("-dv") << QStringList{"-dv"} << false << debugLine + "Vyrgraph 4.13\n" << true << false;
    // Letters are taken from left to right and v ends the parsing: -dv sets debug before stopping,
    // while -vd never reaches the d.
    QTest::newRow("-vd") << QStringList{"-vd"} << false << "Vyrgraph 4.13\n" << false << false;
}

void TestGraphOptions::letters()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, goOn);
    QFETCH(QString, printed);
    QFETCH(bool, debug);
    QFETCH(bool, record);
    // The flags are global and outlive a row, so a value left by the row before would spoil the
    // comparison.
    QORV_DEBUGMODE() = false;
    QORV_RECORDMODE() = false;

    // Owns the bytes that argv points into, so it must be complete before the pointers are taken
    // and must outlive the call. The first entry stands in the place of the program name.
    QList<QByteArray> storage{"vyrgraph"};
    for (const QString &argument : arguments)
        storage << argument.toLocal8Bit();
    QVector<char *> argv;
    for (QByteArray &argument : storage)
        argv << argument.data();
    argv << nullptr;

    std::FILE *out = std::tmpfile();
    QVERIFY(out);
    // The closing null is not counted: for -d the vector holds three pointers and the count passed
    // is 2.
    QCOMPARE(parseOptions(argv.size() - 1, argv.data(), out), goOn);
    // The position is at the end after writing, so without this the read would return nothing.
    std::rewind(out);
    char buffer[256] = {};
    const size_t length = std::fread(buffer, 1, sizeof buffer - 1, out);
    std::fclose(out);
    QCOMPARE(QString::fromLocal8Bit(buffer, int(length)), printed);
    QCOMPARE(QORV_DEBUGMODE(), debug);
    QCOMPARE(QORV_RECORDMODE(), record);
    QVERIFY(!QORV_VERBOSEMODE());
}

void TestGraphOptions::versionRunCreatesTree()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    // With these variables gone the directories fall back to their defaults under the temporary
    // HOME, away from the user's own files.
    environment.remove("XDG_DATA_HOME");
    environment.remove("XDG_DOCUMENTS_DIR");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(VYRGRAPH_BINARY, {"-v"});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardOutput(), QByteArray("Vyrgraph 4.13\n"));
    for (const char *directory :
         {"Documents/vyrcom/configuration", "Documents/vyrcom/stats", "Documents/vyrcom/share",
          ".local/share/vyrcom/data", ".local/share/vyrcom/log", ".local/share/vyrcom/fonts"})
        QVERIFY2(QDir(home.filePath(directory)).exists(), directory);
    // The cache directory is not part of the tree made at start-up, and a -v run leaves the log
    // directory without a log file.
    QVERIFY(!QDir(home.filePath(".local/share/vyrcom/cache")).exists());
    QVERIFY(!QFile::exists(home.filePath(".local/share/vyrcom/log/log_graph.txt")));
}

VYR_TEST_CORE_MAIN(TestGraphOptions)
#include "tst_graphoptions.moc"
